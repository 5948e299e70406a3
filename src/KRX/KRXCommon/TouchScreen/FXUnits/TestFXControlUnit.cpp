/*
 * Shows every parameter slot of an effect as a plain value field, spread over two pages, with
 * meters and program details beside them. The constructor creates the widgets, lays them out,
 * gives each slot a controller and finally shows the page of the selected button. From then on the
 * radio buttons switch pages through SetParamPageVisible, and ResetControlUnit rewrites names and
 * values for the current program. The controllers are also used by the syscall thread, so they are
 * created and deleted under cSyscallPollLocker.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/TestFXControlUnit.h"

#include "KRX/KRXCommon/FX/FXTapUtility.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FXCCFormat.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlCCDriverQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <cstdio>

namespace TestFXControlUnitLocal {
// Meter slots of the screen.
constexpr int kLeftTap = 0;
// These numbers index mMeters and mMeterDrivers; the output meters follow from kFirstOutputMeter.
constexpr int kRightTap = 1;
constexpr int kLeftTapLED = 2;
constexpr int kRightTapLED = 3;
// The meter points of outputs 1 to 8 follow one another from here.
constexpr int kFirstOutputPoint = 36;

// Gives a null image when there are no FX images, and the constructor then sets no background.
QImage NullBackground()
{
    cFXImages* images = cFXScreenKit::Images();
    return images ? images->GetNullFXUnitBackground() : QImage();
}
} // namespace TestFXControlUnitLocal

// Takes the type from the unit itself, so unit must not be null even before the base class is
// built.
cTestFXControlUnit::cTestFXControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cTestFXControlUnit(name, parent, unit, unit->GetEFXUnitType(), TestFXControlUnitLocal::NullBackground(), true)
{
}

cTestFXControlUnit::cTestFXControlUnit(const char* name, cFormBase* parent, cFXUnit* unit, eFXUnitType type,
                                       const QImage& background, bool tapLEDMeters)
    : cFXControlUnitBase(name, parent, unit, type)
{
    if (!background.isNull())
        CreateBackgroundPixmap(background);
    CreateComponents(tapLEDMeters);
    LayoutComponents();
    CreateControls();
    // The pages are created hidden and the group signals only changes, so the starting page has to
    // be shown by hand.
    SetParamPageVisible(mPageGroup->GetSelectedButtonIndex());
}

// mControllers and mControllerDrivers point to the same objects, so deleting through one array is
// enough and through both would free them twice. They go before the value widgets they drive,
// which Qt deletes later with their parents.
cTestFXControlUnit::~cTestFXControlUnit()
{
    // The controllers are net objects the syscall thread ticks.
    cSyscallPollLocker lock;
    for (cQZCCValueInterpreterQObject*& controller : mControllers) {
        delete controller;
        controller = nullptr;
    }
}

// The name is a printf format taking panel name, unit number and output number. The tap formats
// use the first two, and the surplus argument is ignored. The first output meter gets number 1.
void cTestFXControlUnit::MakeMeter(int k, const char* name, int point, bool stepped)
{
    auto* meter = new cMeterWidget(this);
    mMeters[size_t(k)] = meter;
    cFXImages* images = cFXScreenKit::Images();
    if (stepped) {
        // Both LED meters share this one threshold; it depends only on the program, so the second
        // call writes the same value.
        mLEDThreshold[0] = cFXTapUtility::GetTapDelayMeterOnThreshold(mFXUnit->GetIFXDSPProgType());
        meter->SetStepped(1, mLEDThreshold, cBasicMeterWidget::eAlignment(0));
    }
    meter->Init(-12288, 0, cMeterWidget::eMeterStyleDefault,
                stepped && images ? images->GetDigitalDelayMeterImages() : nullptr, 4608);
    meter->DisableOverlay(true);
    char full[cFXUnit::kNetObjectNameLength];
    std::snprintf(full, sizeof(full), name, GetName(), mFXUnit->GetFXUnitNumber() + 1, k - kFirstOutputMeter + 1);
    mMeterDrivers[size_t(k)] = cFXScreenKit::BindMeter(this, meter, full, eMeterType(point));
    // Level meters keep the attack and decay that BindMeter gave them.
    if (stepped)
        mMeterDrivers[size_t(k)]->SetAttackAndDecayStep(32767, -32767);
}

void cTestFXControlUnit::CreateComponents(bool tapLEDMeters)
{
    using namespace TestFXControlUnitLocal;
    const cFontManager* fonts = cFontManager::Instance();
    mProgramName = new cTextDisplay(cFXScreenKit::ProgramName(mFXUnit->GetIFXDSPProgType()),
                                    fonts->mStyleWhite9, this);
    mEffectTypeName = new cTextDisplay(mFXUnit->GetSFXUnitType().name, fonts->mStyleWhite9, this);
    mLibraryScroller = cFXScreenKit::CreateLibraryScroller(this, fonts->mStyleWhite11, &mLibraryDriver);
    for (int slot = 0; slot < kSlots; ++slot) {
        // Made without a parent; LayoutComponents hands each one to its page, which then owns it.
        mValueControls[size_t(slot)] = new cValueWidget(fonts->mStyleWhite10, fonts->mStyleWhite8DemiBold,
                                                        cValueWidget::DISPLAY_STYLE_SLIDER);
        mParameterNames[size_t(slot)] = new cTextDisplay(QString(), fonts->mStyleWhite8DemiBold, this);
    }
    MakeMeter(kLeftTap, "%s %d Left Tap Meter", 31, false);
    MakeMeter(kRightTap, "%s %d Right Tap Meter", 32, false);
    if (tapLEDMeters) {
        MakeMeter(kLeftTapLED, "%s FXUnit %d Left Tap Led Meter", 31, true);
        MakeMeter(kRightTapLED, "%s FXUnit %d Right Tap LED Meter", 32, true);
    }
    // Output 1 reads meter point 36, output 2 reads 37, and so on.
    for (int k = kFirstOutputMeter; k < kMeters; ++k)
        MakeMeter(k, "%s %d Output Meter %d", kFirstOutputPoint + k - kFirstOutputMeter, false);

    mPageGroup = new cRadioButtonContainer(this);
    const QString labels[kPages] = {tr("Params 1 to 24"), tr("Params 25 to 48")};
    for (int page = 0; page < kPages; ++page) {
        auto* widget = new QWidget(this);
        QPalette palette = widget->palette();
        palette.setBrush(QPalette::Window, QColor(0, 0, 0, 0));
        widget->setPalette(palette);
        // Qt reads four values only as rgba.
        widget->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 0);"));
        widget->hide();
        mPages[size_t(page)] = widget;
        auto* button = new cSwitchWidget(this);
        ApplySwitchStyleByName(button, QStringLiteral("LATCHING_GREY_GREEN"));
        button->SetFonts(fonts->mStyleWhite10, fonts->mStyleBlack10);
        button->SetLabelText(labels[page], labels[page]);
        // Buttons are added in page order, because the group's button index is used directly as
        // the page index.
        mPageGroup->AddButton(button);
        mPageSwitches[size_t(page)] = button;
    }
    connect(mPageGroup, QOverload<UBYTE>::of(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cTestFXControlUnit::SetParamPageVisible);
}

// Skips a slot without a meter, as the two LED slots are when the panel is built without them.
void cTestFXControlUnit::PlaceMeter(int k, int x, int y)
{
    if (cMeterWidget* meter = mMeters[size_t(k)])
        meter->setGeometry(x, y, 5, 30);
}

// Fills each page row by row, six fields to a row. Slot 31 goes to page 31 / 24 = 1, column 31 % 6
// = 1 and row (31 % 24) / 6 = 1, so x is 118, y is 56 and its label reads "32)".
void cTestFXControlUnit::LayoutComponents()
{
    using namespace TestFXControlUnitLocal;
    const cFontManager* fonts = cFontManager::Instance();
    for (QWidget* page : mPages)
        page->setGeometry(0, 0, 755, 230);
    mPageSwitches[0]->setGeometry(30, 235, 110, 31);
    mPageSwitches[1]->setGeometry(155, 235, 110, 31);
    mLibraryScroller->setGeometry(270, 222, 120, 20);
    mProgramName->setGeometry(270, 240, 120, 16);
    mEffectTypeName->setGeometry(270, 256, 120, 16);
    PlaceMeter(kLeftTap, 740, 2);
    PlaceMeter(kRightTap, 745, 2);
    PlaceMeter(kLeftTapLED, 740, 32);
    PlaceMeter(kRightTapLED, 740, 62);
    for (int k = kFirstOutputMeter; k < kMeters; ++k)
        PlaceMeter(k, 760, 2 + 34 * (k - kFirstOutputMeter));
    for (int slot = 0; slot < kSlots; ++slot) {
        QWidget* page = mPages[size_t(slot / kSlotsPerPage)];
        const int x = 118 * (slot % 6);
        const int y = 56 * ((slot % kSlotsPerPage) / 6);
        // The number labels are created here and not kept in a member, so every call adds a new
        // set; run this once per panel.
        auto* number = new cTextDisplay(QStringLiteral("%1)").arg(slot + 1), fonts->mStyleWhite11, page);
        number->setGeometry(x + 30, y + 18, 20, 15);
        cValueWidget* value = mValueControls[size_t(slot)];
        value->setParent(page);
        value->setFixedSize(91, 30);
        value->move(x + 50, y + 8);
        // Changing the parent hides a widget and moves it to the page's origin, so it is placed
        // and shown again afterwards. It still appears only while its page is visible.
        value->show();
        cTextDisplay* name = mParameterNames[size_t(slot)];
        name->setParent(page);
        name->setFixedSize(91, 18);
        name->move(x + 50, y + 38);
        name->show();
    }
}

void cTestFXControlUnit::CreateControls()
{
    cFXUnit* unit = mFXUnit;
    const eIFXDSPProgType program = unit->GetIFXDSPProgType();
    cExternalControllerManagerBase* manager = cUIManagerHolder::Instance()->GetExternalControllerManager();
    for (int slot = 0; slot < kSlots; ++slot) {
        const QByteArray name = cFXScreenKit::ParamControlName(this, UWORD(slot));
        const sIFXCCParameter parameter = cFXScreenKit::Slot(program, UWORD(slot));
        const sIFXDSPParameterType type = cFXScreenKit::Type(parameter);
        mParameterNames[size_t(slot)]->SetText(cFXGUIIdentity::GetParameterNameAsQString(parameter));
        cValueWidget* control = mValueControls[size_t(slot)];
        const cQZCCFormat* format = sFXCCFormat::GetQZCCFormat(type.meFormat);
        {
            // Held until the controller is complete and tied to its widget, so the syscall thread
            // cannot tick it half set up.
            cSyscallPollLocker lock;
            // Precision parameters are driven by changes, the others by absolute values, and the
            // widget's type must match the driver's class.
            if (cFXProgramDefine::IsPrecisionControl(parameter)) {
                control->SetContinuousControllerType(cUserControl::LINEAR_DELTA);
                auto* driver = new cUserControlCCDeltaDriverQObject(format, control, name.constData(), type.mMin,
                                                                    type.mMax, false, manager);
                // One object is stored under two base types: as interpreter for display and
                // refresh, as driver for linking and posting.
                mControllers[size_t(slot)] = driver;
                mControllerDrivers[size_t(slot)] = driver;
            } else {
                control->SetContinuousControllerType(cUserControl::LINEAR);
                auto* driver = new cUserControlCCDriverQObject(format, control, name.constData(), type.mMin,
                                                               type.mMax, false, manager);
                mControllers[size_t(slot)] = driver;
                mControllerDrivers[size_t(slot)] = driver;
            }
            control->ConnectToValueInterpreter(mControllers[size_t(slot)]);
        }
        cFXScreenKit::LinkToSlot(unit, mControllerDrivers[size_t(slot)], UWORD(slot));
        // A fixed parameter shows its preset and is closed to the external controller. With a
        // range of 0 to 100, a preset of 120 is posted as 100.
        if (parameter.meMode == IFX_MODE_FIXED) {
            // A few presets of the program table lie outside their type's
            // range; the controller would only clamp them with a complaint.
            mControllerDrivers[size_t(slot)]->PostContinuousControllerValue(
                cFXProgramDefine::RangeLimitValue(parameter.mFixedValue, type.mMin, type.mMax));
            control->SetExternalControlSuspended(true);
        }
    }
}

// Reuses the controllers made in CreateControls, so the links between widgets and controllers stay
// in place.
void cTestFXControlUnit::ResetControlUnit()
{
    const eIFXDSPProgType program = mFXUnit->GetIFXDSPProgType();
    mProgramName->SetText(cFXScreenKit::ProgramName(program));
    for (int slot = 0; slot < kSlots; ++slot) {
        mParameterNames[size_t(slot)]->SetText(
            cFXGUIIdentity::GetParameterNameAsQString(cFXScreenKit::Slot(program, UWORD(slot))));
        cFXScreenKit::RefreshSlot(this, mControllers[size_t(slot)], mValueControls[size_t(slot)], UWORD(slot));
    }
}

// Hides the other page before showing the chosen one, so the two never overlap. An index past the
// last page hides both and shows none, and the final test keeps it from reading outside mPages.
void cTestFXControlUnit::SetParamPageVisible(UBYTE Page)
{
    if (Page != 0)
        mPages[0]->hide();
    if (Page != 1)
        mPages[1]->hide();
    if (Page < kPages)
        mPages[Page]->show();
}
