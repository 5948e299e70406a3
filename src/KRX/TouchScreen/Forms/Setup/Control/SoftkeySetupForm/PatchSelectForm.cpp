/*
 * Shows a list of scenes and keeps the chosen one as a patch number that counts from 1. A choice
 * in the list runs SelectedPatchChanged, which turns the row into a number and emits
 * FormControlsChanged; the setter goes the other way, from number to row. Row and number differ by
 * one throughout. The list has to be filled before a row is selected.
 */
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/PatchSelectForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeyOptionFormUtility.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>

void Ui_cPatchSelectForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cPatchSelectForm");
    form->resize(251, 58);
    mPatchLabel = new cTextDisplay(form);
    mPatchLabel->setObjectName("mPatchLabel");
    mPatchLabel->setGeometry(0, 0, 250, 22);
    mPatchSelect = new cListSelectionWidget(form);
    mPatchSelect->setObjectName("mPatchSelect");
    mPatchSelect->setGeometry(0, 22, 250, 35);
}

cPatchSelectForm::cPatchSelectForm(QString prefix, cFormBase* page, QWidget* parent)
    : QWidget(parent), mUI(new Ui_cPatchSelectForm), mPage(page)
{
    mUI->setupUi(this);
    CreateUI();
    CreateDrivers(prefix);
    connect(mUI->mPatchSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cPatchSelectForm::SelectedPatchChanged);
    mUI->mPatchSelect->SetCurrentIndex(0);
}

cPatchSelectForm::~cPatchSelectForm()
{
    delete mUI;
}

void cPatchSelectForm::CreateUI()
{
    mUI->mPatchLabel->SetFontStyle(cTouchScreenFontManager::Instance()->mLabelStyle);
    mUI->mPatchLabel->SetText(QCoreApplication::translate("cUICommonTr", "Scene", "Button label"));
    cSoftkeyOptionFormUtility::InitList(mUI->mPatchSelect, mPage);
    cSoftkeyOptionFormUtility::AddSceneEntries(mUI->mPatchSelect, this);
}

void cPatchSelectForm::CreateDrivers(QString prefix)
{
    mSceneDriver = new cListboxControlDriverWrapper(
        mUI->mPatchSelect->GetUserControl(),
        cSoftkeyOptionFormUtility::DriverName(prefix, " Scene Select Driver").constData(),
        cSoftkeyOptionFormUtility::Controllers(), cListboxControlDriverWrapper::CC_DELTA_DRIVER);
}

void cPatchSelectForm::Reset()
{
    // The number is set directly as well, so it is right even when the list is on row 0 already
    // and has no change to report.
    mSelectedPatch = kFirstPatch;
    mUI->mPatchSelect->SetCurrentIndex(0);
}

void cPatchSelectForm::SetSelectedPatch(UWORD patch)
{
    // A number outside 1 to 500 is logged and dropped, and the former selection stays. The check
    // also keeps patch - 1 from becoming -1 for patch 0.
    if (patch < kFirstPatch || patch > kLastPatch) {
        QZ_ERROR("Patch Number %d not in range %d to %d", int(patch), int(kFirstPatch), int(kLastPatch));
        return;
    }
    mSelectedPatch = patch;
    // Patch 1 is row 0 and patch 500 is row 499.
    mUI->mPatchSelect->SetCurrentIndex(patch - 1);
}

void cPatchSelectForm::SelectedPatchChanged()
{
    mSelectedPatch = UWORD(mUI->mPatchSelect->CurrentIndex() + 1);
    emit FormControlsChanged();
}
