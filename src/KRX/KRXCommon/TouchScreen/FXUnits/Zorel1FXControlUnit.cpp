/*
 * Shows the program's first slots as main controls and those from slot 6 on as expert controls,
 * which appear a page at a time. Widgets are created, placed and bound once; after that a reset
 * re-reads names and usage from the program table for the unit's current program. Two pieces of
 * state, the expert flag and the page number, decide what the lower right row shows, and
 * SetExpertControls turns them into visibility. It has to run after any change to either, and
 * after the slots have been reset.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/Zorel1FXControlUnit.h"

#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

namespace Zorel1FXControlUnitLocal {
// FX font slots: Swiss light condensed 14 light italic, Eras 14 black,
// Swiss 14 green, Swiss 14, 12 and 11 light, Swiss 12 grey.
constexpr int kTitleFont = 20;
constexpr int kInputFont = 17;
constexpr int kLibraryFont = 19;
constexpr int kValueFont = 21;
constexpr int kUnitsFont = 18;
constexpr int kLabelFont = 23;
constexpr int kOffFont = 26;
// The program whose first expert page holds its decay delay.
constexpr eIFXDSPProgType kDecayDelayProgram = IFX_PROG_EMT;
} // namespace Zorel1FXControlUnitLocal

cZorel1FXControlUnit::cZorel1FXControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cFXControlUnitBase(name, parent, unit, eFXUnitZorel)
{
    SetHelpTag(QStringLiteral("FXZorel1"));
    if (cFXImages* images = cFXScreenKit::Images())
        CreateBackgroundPixmap(images->GetZorel1FXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
    // Comes last because it takes the value interpreter from each driver, and the drivers are made
    // by CreateControls.
    ResetControlUnit();
}

// The flag picks between the two image sets; fonts are the same for both.
cValueWidget* cZorel1FXControlUnit::MakeControl(bool main)
{
    using namespace Zorel1FXControlUnitLocal;
    cFXImages* images = cFXScreenKit::Images();
    return new cValueWidget(cFXScreenKit::FontStyle(kValueFont), cFXScreenKit::FontStyle(kUnitsFont),
                            main ? images->GetZorel1MainTFTControlImages() : images->GetZorel1DarkTFTControlImages(),
                            this);
}

// Starts empty; ResetSlot fills in the parameter name.
cTextDisplay* cZorel1FXControlUnit::MakeLabel()
{
    return new cTextDisplay(QString(), cFXScreenKit::FontStyle(Zorel1FXControlUnitLocal::kLabelFont), this);
}

void cZorel1FXControlUnit::CreateComponents()
{
    using namespace Zorel1FXControlUnitLocal;
    cFXImages* images = cFXScreenKit::Images();
    mTitle = new cTextDisplay(QString(), cFXScreenKit::FontStyle(kTitleFont), this);
    mTitle->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mUnitInputName = cFXScreenKit::CreateUnitInputName(this, cFXScreenKit::FontStyle(kInputFont));
    mLibraryScroller = cFXScreenKit::CreateLibraryScroller(this, cFXScreenKit::FontStyle(kLibraryFont), &mLibraryDriver);
    for (int k = 0; k < kMainControls; ++k) {
        // The first two controls, below the title, get the dark images like the expert row; those
        // from index 2 on, along the top, get the main images.
        mMainControls[size_t(k)] = MakeControl(k >= 2);
        mMainLabels[size_t(k)] = MakeLabel();
    }
    for (cValueWidget*& placeholder : mPlaceholders) {
        placeholder = MakeControl(false);
        placeholder->setEnabled(false);
    }
    for (int i = 0; i < kExpertControls; ++i) {
        mExpertControls[size_t(i)] = MakeControl(false);
        mExpertLabels[size_t(i)] = MakeLabel();
    }
    for (cValueWidget* control : mMainControls)
        control->ConnectTextDisplayToExternalControlState();
    for (cValueWidget* control : mExpertControls)
        control->ConnectTextDisplayToExternalControlState();

    mExpertSwitch = new cSwitchWidget(this);
    mExpertSwitch->SetSwitchImages(images->GetZorel1ExpertSwitch());
    mExpertSwitch->SetFonts(cFXScreenKit::FontStyle(kOffFont), cFXScreenKit::FontStyle(kUnitsFont));
    mExpertSwitch->SetLabelText(tr("Expert"));
    // This switch is not made momentary, so the handler takes the mode from the reported state.
    connect(mExpertSwitch, &cSwitchWidget::StateChangedSignal, this, &cZorel1FXControlUnit::ExpertStateChanged);
    mPageName = new cTextDisplay(QString(), cFXScreenKit::FontStyle(kUnitsFont), this);
    mPageName->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mPageNameSpacer = new cImageWidget(this);
    mPageNameSpacer->SetImage(images->GetZorel1PageNameSpacer(), cImageWidget::STRETCHED);
    mPageSwitch = new cSwitchWidget(this);
    mPageSwitch->SetSwitchImages(images->GetZorel1PageSwitch());
    mPageSwitch->SetFonts(cFXScreenKit::FontStyle(kUnitsFont), cFXScreenKit::FontStyle(kUnitsFont));
    // Momentary, and connected through Pressed, so that one press advances one page.
    mPageSwitch->SetMomentary(true);
    mPageSwitch->SetLabelText(tr("Page"));
    connect(mPageSwitch, &cSwitchWidget::Pressed, this, &cZorel1FXControlUnit::PagePressed);
}

void cZorel1FXControlUnit::LayoutComponents()
{
    cFXScreenKit::Place(mTitle, 21, 109, 140, 51);
    cFXScreenKit::Place(mLibraryScroller, 22, 109, 268, 50);
    cFXScreenKit::Place(mUnitInputName, 10, 79, 290, 21);
    cFXScreenKit::Place(mMainControls[0], 33, 177, 92, 62);
    cFXScreenKit::Place(mMainLabels[0], 30, 238, 98, 17);
    cFXScreenKit::Place(mMainControls[1], 186, 177, 92, 62);
    cFXScreenKit::Place(mMainLabels[1], 183, 238, 98, 17);
    // Columns are 115 pixels apart: k = 5 puts the control at 331 + 345 = 676. The label starts 3
    // pixels further left and is 6 wider, which centres it under the control.
    for (int k = 2; k < kMainControls; ++k) {
        cFXScreenKit::Place(mMainControls[size_t(k)], 331 + 115 * (k - 2), 16, 92, 62);
        cFXScreenKit::Place(mMainLabels[size_t(k)], 328 + 115 * (k - 2), 77, 98, 17);
    }
    cFXScreenKit::Place(mExpertSwitch, 334, 116, 86, 45);
    cFXScreenKit::Place(mPageName, 425, 116, 220, 45);
    cFXScreenKit::Place(mPageNameSpacer, 646, 131, 33, 15);
    cFXScreenKit::Place(mPageSwitch, 679, 116, 86, 45);
    for (int n = 0; n < kPlaceholders; ++n)
        cFXScreenKit::Place(mPlaceholders[size_t(n)], 331 + 115 * n, 178, 92, 62);
    // Pages lie on top of each other, four columns wide: i = 5 lands at x 446, the same place as i
    // = 1. A page must therefore show no more than four controls, and the pages must not be
    // visible together.
    for (int i = 0; i < kExpertControls; ++i) {
        cFXScreenKit::Place(mExpertControls[size_t(i)], 331 + 115 * (i % 4), 178, 92, 62);
        cFXScreenKit::Place(mExpertLabels[size_t(i)], 328 + 115 * (i % 4), 239, 98, 17);
    }
}

void cZorel1FXControlUnit::CreateControls()
{
    // The marker is applied by the reset that follows.
    for (int k = 0; k < kMainControls; ++k) {
        mMainDrivers[size_t(k)] = cFXScreenKit::BindToSlot(this, mMainControls[size_t(k)], UWORD(k), false);
        mMainControls[size_t(k)]->ConnectToValueInterpreter(mMainDrivers[size_t(k)]->GetValueInterpreter());
    }
    for (int i = 0; i < kExpertControls; ++i) {
        // The offset of 6 must match the one in ResetControlUnit, or a control would show the name
        // and state of a different slot from the one it is bound to.
        mExpertDrivers[size_t(i)] = cFXScreenKit::BindToSlot(this, mExpertControls[size_t(i)], UWORD(6 + i), false);
        mExpertControls[size_t(i)]->ConnectToValueInterpreter(mExpertDrivers[size_t(i)]->GetValueInterpreter());
    }
}

// Brings one control and its label into line with the current program. A slot of type
// IFX_PARAM_NULL leaves the control disabled. The label visibility set here is final for main
// controls; for expert controls SetExpertControls decides it again.
void cZorel1FXControlUnit::ResetSlot(cValueWidget* control, cTextDisplay* label, cUserControlDriverWrapper* driver,
                                     UWORD slot)
{
    const sIFXCCParameter parameter = cFXScreenKit::Slot(mFXUnit->GetIFXDSPProgType(), slot);
    cFXScreenKit::RefreshSlot(this, driver->GetValueInterpreter(), control, slot);
    label->SetText(cFXGUIIdentity::GetParameterNameAsQString(parameter));
    const bool used = parameter.meType != IFX_PARAM_NULL;
    control->setEnabled(used);
    label->setVisible(used);
}

// Can be run again when the program changes, since it looks up the program type afresh and makes
// no widgets or drivers. The page and the expert mode are kept.
void cZorel1FXControlUnit::ResetControlUnit()
{
    mTitle->SetText(cFXScreenKit::ProgramName(mFXUnit->GetIFXDSPProgType()) + QStringLiteral(" :"));
    for (int k = 0; k < kMainControls; ++k)
        ResetSlot(mMainControls[size_t(k)], mMainLabels[size_t(k)], mMainDrivers[size_t(k)], UWORD(k));
    for (int i = 0; i < kExpertControls; ++i)
        ResetSlot(mExpertControls[size_t(i)], mExpertLabels[size_t(i)], mExpertDrivers[size_t(i)], UWORD(6 + i));
    SetPageName();
    // Must follow the loop above: ResetSlot can show labels belonging to other pages, and this
    // call hides them again.
    SetExpertControls();
}

// The names go by page number, apart from page 0 of the decay delay program. The remainder keeps
// the index inside the array.
void cZorel1FXControlUnit::SetPageName()
{
    const QString names[kPages] = {tr("Reflections"), tr("Echoes"), tr("Decay Texture"), tr("Decay Spectrum"),
                                   tr("Reflection/Decay Level")};
    if (mPage == 0 && mFXUnit->GetIFXDSPProgType() == Zorel1FXControlUnitLocal::kDecayDelayProgram)
        mPageName->SetText(tr("Decay Delay"));
    else
        mPageName->SetText(names[mPage % kPages]);
}

// Starts from a clean slate: all expert controls are disconnected and hidden, then the current
// page is shown. A control on the page that stays visible thus loses its connection too, on a
// reset as well as on a page change.
void cZorel1FXControlUnit::SetExpertControls()
{
    mPageName->setVisible(mExpert);
    mPageNameSpacer->setVisible(mExpert);
    mPageSwitch->setEnabled(mExpert);
    for (cValueWidget* placeholder : mPlaceholders)
        placeholder->setVisible(!mExpert);
    for (int i = 0; i < kExpertControls; ++i) {
        mExpertControls[size_t(i)]->PublicRequestDisconnection();
        mExpertControls[size_t(i)]->hide();
        mExpertLabels[size_t(i)]->hide();
    }
    if (!mExpert)
        return;
    // The second bound stops the loop at the end of the arrays if the last page is not full. On
    // page 1 it starts at i = kControlsPerPage.
    for (int i = kControlsPerPage * mPage; i < kControlsPerPage * (mPage + 1) && i < kExpertControls; ++i) {
        mExpertControls[size_t(i)]->show();
        mExpertLabels[size_t(i)]->show();
    }
}

// The page number is left alone, so switching expert mode off and on returns to the same page.
void cZorel1FXControlUnit::ExpertStateChanged(UBYTE NewState)
{
    mExpert = NewState != 0;
    SetExpertControls();
}

void cZorel1FXControlUnit::PagePressed()
{
    // Wraps from the last page to page 0. The cast is needed because the sum is an int.
    mPage = mPage >= kPages - 1 ? 0 : UBYTE(mPage + 1);
    SetPageName();
    SetExpertControls();
}
