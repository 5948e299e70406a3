/*
 * Tracks the menu's current form index and holder, and passes the holder to the dialog for its
 * main position. Leaving a form is only requested here: the holder's CanClose() receives this
 * handler and the wanted index. Such a request needs a holder to exist already.
 */
#include "KRX/KRXQtGUIComponents/MenuHandlerBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/ChangeMenuLayerWrapper.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/MenuHandlerParent.h"

cMenuHandlerBase::cMenuHandlerBase(cMenuHandlerParent* parent, eTouchScreenType type)
    : mParent(parent), mTouchScreenType(type)
{
}

cMenuHandlerBase::~cMenuHandlerBase() { delete mCurrentFormHolder; }

void cMenuHandlerBase::SetCurrentForm(UBYTE formIndex)
{
    // Stored before GetCurrentForm() runs, so an override can read the new index.
    mCurrentFormIndex = formIndex;
    mCurrentFormHolder = GetCurrentForm();
    if (mParent)
        mParent->ShowForm(mCurrentFormHolder, FORM_POSITION_MAIN);
}

void cMenuHandlerBase::RequestFormChange(int formIndex)
{
    if (!mCurrentFormHolder) {
        QZ_ERROR("Form change to %d requested before the menu's form was shown", formIndex);
        return;
    }
    mCurrentFormHolder->CanClose(this, formIndex);
}

void cMenuHandlerBase::ClearChangeMenuLayerWrappers()
{
    for (cChangeMenuLayerWrapper* wrapper : qAsConst(mChangeMenuLayerWrappers))
        wrapper->Disconnect();
    mChangeMenuLayerWrappers.clear();
}
