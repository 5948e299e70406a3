/*
 * Lays out six overview blocks in two rows and turns a touch on one of them into a request to the
 * processing screen. The constructor creates, places and initialises the blocks, then scales them
 * together. Afterwards the page's own work is in eventFilter, which pairs each block with the tab
 * it opens.
 */
#include "KRX/TouchScreen/Forms/Processing/MixOverviewForm.h"

#include "KRX/KRXCommon/Surface/LibraryKey.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/TouchScreen/Forms/LibraryForm.h"
#include "KRX/TouchScreen/Forms/ProcessingForm.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/DelayOverviewForm.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/DynamicsOverviewForms.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/EQOverviewForms.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/InsertOverviewForm.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/OverviewPage.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/PreampOverviewForm.h"

#include <QCoreApplication>

cMixOverviewForm::cMixOverviewForm(cProcessingForm* screen, QWidget* parent) : cFormBase(parent), mScreen(screen)
{
    using OverviewPage::PlaceBlock;
    SetHelpTag("Overview");
    setObjectName("cMixOverviewForm");
    OverviewPage::SetPageSize(this);

    // The first argument is false for the blocks that come in variants; for the delay block that
    // means the full height of 267 rather than the short one.
    mExtIn = new cPreampOverviewForm(false, this);
    mPEQ = new cPEQOverviewForm(this);
    mGEQ = new cGEQOverviewForm(this);
    mCompressor = new cCompressorOverviewForm(this);
    mInsert = new cInsertOverviewForm(false, this);
    mDelay = new cDelayOverviewForm(false, this);
    const auto common = [](const char* text) { return QCoreApplication::translate("cUICommonTr", text); };

    // Init makes each block's links: their order follows this one.
    PlaceBlock(this, mExtIn, "mExtInOverview", QRect(10, 10, 320, 267));
    // "Mix" becomes the start of the names of the block's network objects, which keeps them apart
    // from those of another page's blocks.
    mExtIn->Init("Mix", common("Ext In"));
    PlaceBlock(this, mInsert, "mInsertOverview", QRect(660, 10, 120, 267));
    mInsert->Init("Mix", cChannel::eInsertA, common("Insert"));
    PlaceBlock(this, mPEQ, "mPEQOverview", QRect(335, 10, 320, 267));
    mPEQ->Init("Mix");
    PlaceBlock(this, mGEQ, "mGEQOverview", QRect(10, 283, 320, 267));
    PlaceBlock(this, mCompressor, "mCompressorOverview", QRect(335, 283, 320, 267));
    mCompressor->Init("Mix");
    PlaceBlock(this, mDelay, "mDelayOverview", QRect(660, 283, 120, 267));
    mDelay->Init("Mix");

    // The rectangles above are in unscaled pixels, so scaling has to wait until the last block is
    // placed. Across, 10 + 320 + 5 = 335 and 335 + 320 + 5 = 660.
    cScreenScaling::ScaleWidgetUIChildren(this);
    // Owned by the page through Qt; nothing here needs it again.
    new cLibraryForm(this, eLibraryTypeMix);
}

bool cMixOverviewForm::eventFilter(QObject* watched, QEvent* event)
{
    cProcessingForm* s = mScreen;
    // A mix has one insert: the insert A tab.
    const OverviewPage::tRequests requests = {
        {mExtIn, [s] { s->ShowExtInTab(); }},  {mInsert, [s] { s->ShowInsertATab(); }},
        {mPEQ, [s] { s->ShowPEQTab(); }},      {mGEQ, [s] { s->ShowGEQTab(); }},
        {mCompressor, [s] { s->ShowCompTab(); }}, {mDelay, [s] { s->ShowDelayTab(); }},
    };
    // The actions use the screen pointer unchecked, so without a screen they are never offered and
    // the event goes to the base class.
    if (mScreen && OverviewPage::HandleBlockTouch(watched, event, requests))
        return true;
    return cFormBase::eventFilter(watched, event);
}
