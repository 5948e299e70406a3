// The plain parameter panel every effect without a panel of its own shows:
// 48 slots on two pages, each bound to the unit's FX manager (range first,
// then the value both ways), its meters and library controller by name, the
// preset of a fixed slot sent before the external controller is kept away,
// and a program change of the same effect type that only refreshes.
#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/TestFXControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FXCCFormat.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "QZNet/Core/ContinuousController.h"
#include "FXScreenTestSupport.h"
#include "QZNet/Core/ContinuousControllerDriver.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlCCDriver.h"
#include "QtGUIComponents/QZNetDrivers/UserControlCCDriverQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "support/ProbeNetObject.h"

#include <QTest>

#include <cstring>

namespace {

// Builds the panel for a chosen program and compares its widgets, controllers, meters and link
// commands with the program tables. A test calls Make, which loads the program into the unit and
// then constructs the screen, leaving the link commands queued. The tests that need live values
// then drain that queue with LinkAll and drive the probe manager, while others read the queue
// itself or step through it one poll at a time. The screen sits in mScreen, so a pointer returned
// by Make stays valid until that member is reset or assigned again.
class GenericFXScreenTest : public cFXScreenTest
{
protected:
    // The screen is a child of the widget in mOwner but is owned by this pointer. It has to go
    // first: a Qt parent deletes its remaining children, and the pointer would then delete the
    // screen a second time.
    void DestroyScreens() override { mScreen.reset(); }
    // The owner text becomes the prefix of the network names, so "FXForm" with the overdrive gives
    // "FXForm Overdrive". Tests that search by name depend on the text they passed here.
    cTestFXControlUnit* Make(eIFXDSPProgType program, const char* owner = "FXForm")
    {
        // The program is loaded before construction because the constructor is handed the unit and
        // lays out its slots for the program found there.
        Load(program);
        mScreen = std::make_unique<cTestFXControlUnit>(owner, mOwner.get(), Unit());
        return mScreen.get();
    }
    // The first slot of a program whose marker fixes it, or -1.
    static int FixedSlot(eIFXDSPProgType program)
    {
        // Scans upward, so the result is the lowest fixed slot: a result of 5 also proves that
        // slots 0 to 4 are not fixed.
        for (UWORD slot = 0; slot < 48; ++slot)
            if (cFXScreenKit::Slot(program, slot).meMode == IFX_MODE_FIXED)
                return slot;
        return -1;
    }
    // Reads the value back from the widget through the driver's linear mapping, not from the
    // controller, so a match shows that the value travelled all the way to the visible field.
    static UWORD ControlValue(cTestFXControlUnit* screen, int slot)
    {
        return UserControlLinearMapping::ReadValue(screen->GetValueControl(slot),
                                                   *screen->GetControllerDriver(slot));
    }

    std::unique_ptr<cTestFXControlUnit> mScreen;
};

TEST_F(GenericFXScreenTest, TheOverdrivesPanelLaysOutTwoPagesOf24SlotsAndItsMeters)
{
    cTestFXControlUnit* screen = Make(IFX_PROG_OVERDRIVE);
    EXPECT_STREQ(screen->GetName(), "FXForm Overdrive");
    EXPECT_EQ(screen->GetFXUnitType(), eFXUnitOverdrive);
    EXPECT_EQ(screen->GetBackground().size(), QSize(790, 272));
    EXPECT_EQ(screen->GetProgramName()->GetText(), cFXGUIIdentity::GetNameAsQString(IFX_PROG_OVERDRIVE));
    EXPECT_EQ(screen->GetEffectTypeName()->GetText(), "Overdrive");
    EXPECT_EQ(screen->GetProgramName()->geometry(), QRect(270, 240, 120, 16));
    EXPECT_EQ(screen->GetEffectTypeName()->geometry(), QRect(270, 256, 120, 16));
    EXPECT_EQ(QString(screen->GetLibraryDriver()->GetAudioObject()->GetObjectName()), "FXForm Overdrive Library Driver 3");
    EXPECT_EQ(screen->GetLibraryDriver()->GetType(), cUserControl::LINEAR_DELTA);
    EXPECT_EQ(screen->GetLibraryDriver()->GetControllerRangeUpper(), 256);

    for (int page = 0; page < 2; ++page)
        EXPECT_EQ(screen->GetPage(page)->geometry(), QRect(0, 0, 755, 230));
    EXPECT_EQ(screen->GetPageSwitch(0)->geometry(), QRect(30, 235, 110, 31));
    EXPECT_EQ(screen->GetPageSwitch(1)->geometry(), QRect(155, 235, 110, 31));
    EXPECT_EQ(screen->GetPageSwitch(0)->GetLabelText(), "Params 1 to 24");
    EXPECT_EQ(screen->GetPageSwitch(1)->GetLabelText(), "Params 25 to 48");

    // Slot n: page n / 24, row (n mod 24) / 6, column n mod 6.
    struct sCell {
        int slot, page, x, y;
    };
    // The cells cover the first and last slot of both pages and one inside each. Slot 41 is on
    // page 41 / 24 = 1 with remainder 17, so row 17 / 6 = 2 and column 17 mod 6 = 5, giving x = 5
    // * 118 = 590 and y = 2 * 56 = 112.
    for (const sCell& cell : {sCell{0, 0, 0, 0}, sCell{7, 0, 118, 56}, sCell{23, 0, 590, 168},
                              sCell{24, 1, 0, 0}, sCell{41, 1, 590, 112}, sCell{47, 1, 590, 168}}) {
        cValueWidget* value = screen->GetValueControl(cell.slot);
        EXPECT_EQ(value->parentWidget(), screen->GetPage(cell.page)) << cell.slot;
        EXPECT_EQ(value->geometry(), QRect(cell.x + 50, cell.y + 8, 91, 30)) << cell.slot;
        EXPECT_EQ(screen->GetParameterName(cell.slot)->geometry(), QRect(cell.x + 50, cell.y + 38, 91, 18));
        // The number labels are found by their text among the page's children. Slots count from 0
        // and labels from 1, so slot 7 looks for "8)". The flag stays false both when no label has
        // that text and when the label is misplaced.
        bool labelled = false;
        for (cTextDisplay* label : screen->GetPage(cell.page)->findChildren<cTextDisplay*>())
            if (label->GetText() == QString("%1)").arg(cell.slot + 1))
                labelled = label->geometry() == QRect(cell.x + 30, cell.y + 18, 20, 15);
        EXPECT_TRUE(labelled) << cell.slot;
    }

    // Meters: names, meter points and places.
    struct sMeter {
        int k;
        const char* name;
        int point;
        QRect place;
    };
    // Meters 0 and 2 share point 31, and meters 1 and 3 share point 32, so one signal feeds two
    // displays. The output meters run from index 4 to 11 on points 36 to 43, and only the two ends
    // of that run are checked.
    const sMeter meters[] = {
        {0, "FXForm Overdrive 3 Left Tap Meter", 31, QRect(740, 2, 5, 30)},
        {1, "FXForm Overdrive 3 Right Tap Meter", 32, QRect(745, 2, 5, 30)},
        {2, "FXForm Overdrive FXUnit 3 Left Tap Led Meter", 31, QRect(740, 32, 5, 30)},
        {3, "FXForm Overdrive FXUnit 3 Right Tap LED Meter", 32, QRect(740, 62, 5, 30)},
        {4, "FXForm Overdrive 3 Output Meter 1", 36, QRect(760, 2, 5, 30)},
        {11, "FXForm Overdrive 3 Output Meter 8", 43, QRect(760, 240, 5, 30)},
    };
    for (const sMeter& m : meters) {
        EXPECT_STREQ(screen->GetMeterDriver(m.k)->GetObjectName(), m.name);
        EXPECT_STREQ(screen->GetMeterDriver(m.k)->GetLink().mPath, "Metering Repeater");
        // The expected parameter is computed from the meter point and the unit number together, so
        // a meter linked to the right point of another unit fails here.
        EXPECT_EQ(screen->GetMeterDriver(m.k)->GetLink().mParameter,
                  cMeteringUtility::GetParamPoint(eMeterType(m.point), kUnit))
            << m.name;
        EXPECT_EQ(screen->GetMeter(m.k)->geometry(), m.place) << m.name;
    }

    // One page at a time; the buttons are one radio group.
    mOwner->resize(800, 300);
    screen->show();
    mOwner->show();
    // isVisible is true only when every ancestor is shown too, so the page checks mean nothing
    // until the owner window is up. The simulated click below needs the window as well.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mOwner.get()));
    EXPECT_TRUE(screen->GetPage(0)->isVisible());
    EXPECT_FALSE(screen->GetPage(1)->isVisible());
    QTest::mouseClick(screen->GetPageSwitch(1), Qt::LeftButton);
    Pump();
    EXPECT_EQ(screen->GetPageGroup()->GetSelectedButtonIndex(), 1);
    EXPECT_FALSE(screen->GetPage(0)->isVisible());
    EXPECT_TRUE(screen->GetPage(1)->isVisible());
    EXPECT_EQ(screen->GetPageSwitch(1)->GetCurrentState(), 1);
    EXPECT_EQ(screen->GetPageSwitch(0)->GetCurrentState(), 0);
    // Switches the page back by a direct call instead of a click, to show that the call alone
    // hides one page and shows the other.
    screen->SetParamPageVisible(0);
    EXPECT_TRUE(screen->GetPage(0)->isVisible());
    EXPECT_FALSE(screen->GetPage(1)->isVisible());
}

TEST_F(GenericFXScreenTest, EverySlotLinksItsRangeThenItsValueToTheFXManager)
{
    const eIFXDSPProgType program = IFX_PROG_CLASSIC;
    cTestFXControlUnit* screen = Make(program, "FXUnitForm");
    // A copy of the queue taken before anything is polled. The position of a command in it stands
    // for the order of linking, which is what the range and value indices below record.
    const std::vector<sParameterLinkingCommand> queued = gSystemBuilder->GetQueuedCommands();
    for (int slot = 0; slot < 48; ++slot) {
        const std::string name = "FXUnitForm Zorel 3 ParamControl " + std::to_string(slot + 1);
        EXPECT_STREQ(screen->GetControllerDriver(slot)->GetController()->GetObjectName(), name.c_str());
        int range = -1, value = -1;
        for (size_t i = 0; i < queued.size(); ++i) {
            const sParameterLinkingCommand& c = queued[i];
            // The whole name has to match. A search for part of the name would let "ParamControl
            // 1" also pick up the commands of "ParamControl 10" to "ParamControl 19".
            const bool mine = std::strcmp(c.mSourcePath, name.c_str()) == 0 ||
                              std::strcmp(c.mDestinationPath, name.c_str()) == 0;
            if (!mine)
                continue;
            const bool toManager = std::strstr(c.mSourcePath, "FX Manager 03") ||
                                   std::strstr(c.mDestinationPath, "FX Manager 03");
            EXPECT_TRUE(toManager) << name;
            EXPECT_EQ(c.mSync, 1) << name;
            EXPECT_EQ(c.mRemove, 0) << name;
            // A command may name the control as source or as destination, so the two parameter
            // numbers are sorted into the control's own and the manager's before they are
            // compared.
            const UWORD own = std::strcmp(c.mSourcePath, name.c_str()) == 0 ? c.mSourceParameter
                                                                            : c.mDestinationParameter;
            const UWORD theirs = own == c.mSourceParameter && std::strcmp(c.mSourcePath, name.c_str()) == 0
                                     ? c.mDestinationParameter
                                     : c.mSourceParameter;
            // The same number means different things at the two ends: 0x1002 on the control is its
            // range, while 0x1002 (4098) on the manager is the value of slot 0. The manager's
            // ranges follow its 48 values, at 4098 + 48 = 4146, so slot 3 uses 4101 for the value
            // and 4149 for the range.
            if (own == 0x1002) {
                range = int(i);
                EXPECT_EQ(theirs, 4146 + slot) << name;
                // The range travels one way only, while the value link further down is
                // bidirectional so that the control can also write to the manager.
                EXPECT_EQ(c.mBidirectional, 0) << name;
            } else {
                value = int(i);
                EXPECT_EQ(own, 0x1000) << name;
                EXPECT_EQ(theirs, 4098 + slot) << name;
                EXPECT_EQ(c.mBidirectional, 1) << name;
            }
        }
        ASSERT_GE(range, 0) << name;
        // Both indices start at -1, so a missing value link fails here as well as one queued ahead
        // of its range.
        EXPECT_GT(value, range) << name;

        // Names, kinds and ranges from the program table.
        const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(program, UWORD(slot));
        const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter);
        EXPECT_EQ(screen->GetParameterName(slot)->GetText(), cFXGUIIdentity::GetParameterNameAsQString(parameter));
        EXPECT_EQ(screen->GetControllerDriver(slot)->GetLowerLimit(), type.mMin) << slot;
        EXPECT_EQ(screen->GetControllerDriver(slot)->GetUpperLimit(), type.mMax) << slot;
        // The two kinds of controller differ only by class here, so the cast tells them apart: a
        // null result means the slot does not use the delta driver.
        const bool delta = dynamic_cast<cUserControlCCDeltaDriverQObject*>(screen->GetController(slot)) != nullptr;
        EXPECT_EQ(delta, cFXProgramDefine::IsPrecisionControl(parameter)) << slot;
        EXPECT_EQ(screen->GetValueControl(slot)->IsExternalControlSuspended(), parameter.meMode == IFX_MODE_FIXED);
    }
    // The reverb leaves its second page empty: "Null", 0 to 0, still linked.
    EXPECT_EQ(screen->GetParameterName(47)->GetText(), "Null");
    EXPECT_EQ(screen->GetControllerDriver(47)->GetUpperLimit(), 0);

    // Once linked, the engine's value reaches the slot's field.
    LinkAll(2000);
    // The payload is the lower limit, the upper limit, each high byte first, and a closing zero
    // byte: 0x0000 to 0x0064 is 0 to 100. It is set before the value so that 0x32, or 50, already
    // lies inside the range when it arrives.
    Manager()->SetParameter(0x1032 + 3, {0x00, 0x00, 0x00, 0x64, 0}, true);
    Manager()->SetParameter(0x1002 + 3, {0x00, 0x32}, true);
    Pump();
    Tick(2);
    EXPECT_EQ(ControlValue(screen, 3), 0x32);
}

TEST_F(GenericFXScreenTest, AFixedSlotGetsItsPresetBeforeTheExternalControllerIsKeptAway)
{
    // A program with a fixed slot whose preset lies inside its range.
    eIFXDSPProgType program = IFX_PROG_EMPTY_RACK;
    int fixed = -1;
    for (int p = 2; p < IFX_NUMBER_OF_PROGRAMS && fixed < 0; ++p) {
        const int slot = FixedSlot(eIFXDSPProgType(p));
        if (slot < 0)
            continue;
        const sIFXCCParameter parameter = cFXScreenKit::Slot(eIFXDSPProgType(p), UWORD(slot));
        const sIFXDSPParameterType type = cFXScreenKit::Type(parameter);
        // The lower bound is strict on purpose. The manager is later given the minimum as its
        // value, so a preset equal to the minimum could not be told from the manager's own value.
        if (parameter.mFixedValue > type.mMin && parameter.mFixedValue <= type.mMax) {
            program = eIFXDSPProgType(p);
            fixed = slot;
        }
    }
    ASSERT_GE(fixed, 0);
    // The engine holds the slot's real range and another value, which it
    // sends once linked; the posted preset comes first.
    const sIFXCCParameter parameter = cFXScreenKit::Slot(program, UWORD(fixed));
    const sIFXDSPParameterType type = cFXScreenKit::Type(parameter);
    // Range and value are placed in the manager before the screen is made, so they are already
    // there when the links complete. Each word is split high byte first: 0x1234 becomes 0x12,
    // 0x34.
    Manager()->SetParameter(UWORD(0x1032 + fixed),
                            {UBYTE(type.mMin >> 8), UBYTE(type.mMin), UBYTE(type.mMax >> 8), UBYTE(type.mMax), 0},
                            false);
    Manager()->SetParameter(UWORD(0x1002 + fixed), {UBYTE(type.mMin >> 8), UBYTE(type.mMin)}, false);
    cTestFXControlUnit* screen = Make(program);
    cContinuousController* controller = screen->GetControllerDriver(fixed)->GetController();
    bool presetSeen = false;
    // Polls one step at a time and looks at the controller after each. A larger batch could
    // deliver the preset and the manager's value together, and the preset would be overwritten
    // unseen. The step limit ends the loop if the queue never empties.
    for (int step = 0; step < 10000 && Queued() > 0; ++step) {
        gRegistryRouter->SyscallPollSome(1);
        presetSeen = presetSeen || controller->GetValue() == parameter.mFixedValue;
    }
    EXPECT_TRUE(presetSeen);
    LinkAll(2000);
    // Once everything is linked the manager's value has replaced the preset. The two are known to
    // differ, since the chosen preset lies above the minimum.
    EXPECT_EQ(controller->GetValue(), type.mMin);
    EXPECT_TRUE(screen->GetValueControl(fixed)->IsExternalControlSuspended());
    // A slot that is not fixed keeps its lower limit and the external controller.
    const int free = FixedSlot(program) == 0 ? 47 : 0;
    EXPECT_FALSE(screen->GetValueControl(free)->IsExternalControlSuspended());
}

TEST_F(GenericFXScreenTest, AProgramChangeRefreshesNamesFormatsAndSuspensionsAndSendsNothing)
{
    // Two reverbs of the same effect type whose fixed slots differ.
    cTestFXControlUnit* screen = Make(IFX_PROG_CLASSIC);
    // Linking must be finished before the received list is cleared and the objects are counted;
    // otherwise late link traffic would be taken for something the refresh sent.
    LinkAll(2000);
    Tick(2);
    // Remembers which driver class each slot got for the first program, to check later that the
    // refresh keeps the controllers it has and changes only their format and limits on outside
    // control.
    std::vector<bool> wasDelta;
    for (int slot = 0; slot < 48; ++slot)
        wasDelta.push_back(dynamic_cast<cUserControlCCDeltaDriverQObject*>(screen->GetController(slot)) != nullptr);
    Manager()->ClearReceived();
    const int objects = cNetObject::LiveObjectCount();

    // The unit gets its new program first, and the panel is then told to refresh; called the other
    // way round, the refresh would still find the old program.
    Unit()->UpdateProgramType(IFX_PROG_ROOM);
    screen->ResetControlUnit();
    Pump();
    Tick(2);
    EXPECT_EQ(screen->GetProgramName()->GetText(), cFXGUIIdentity::GetNameAsQString(IFX_PROG_ROOM));
    EXPECT_EQ(screen->GetEffectTypeName()->GetText(), "Zorel");
    int differing = 0;
    for (int slot = 0; slot < 48; ++slot) {
        const sIFXCCParameter now = cFXProgramDefine::GetIFXParameter(IFX_PROG_ROOM, UWORD(slot));
        const sIFXCCParameter before = cFXProgramDefine::GetIFXParameter(IFX_PROG_CLASSIC, UWORD(slot));
        // Counts the slots whose table entries really changed. If the two programs were identical,
        // every comparison in this loop would pass without any refresh, so the count must end
        // above zero.
        differing += !(now == before);
        EXPECT_EQ(screen->GetParameterName(slot)->GetText(), cFXGUIIdentity::GetParameterNameAsQString(now));
        EXPECT_EQ(screen->GetValueControl(slot)->IsExternalControlSuspended(), now.meMode == IFX_MODE_FIXED) << slot;
        EXPECT_EQ(screen->GetController(slot)->GetFormat(),
                  sFXCCFormat::GetQZCCFormat(cFXProgramDefine::GetParameterType(now).meFormat))
            << slot;
        EXPECT_EQ(dynamic_cast<cUserControlCCDeltaDriverQObject*>(screen->GetController(slot)) != nullptr,
                  wasDelta[size_t(slot)]);
    }
    EXPECT_GT(differing, 0);
    // Nothing posted, nothing made or linked anew.
    EXPECT_TRUE(Manager()->Received().empty());
    // An unchanged count rules out network objects being added on balance, and the idle system
    // builder below rules out links still waiting.
    EXPECT_EQ(cNetObject::LiveObjectCount(), objects);
    EXPECT_FALSE(gSystemBuilder->IsBusy());
}

TEST_F(GenericFXScreenTest, AProgramBeyondTheTableReadsEmptySlotsQuietly)
{
    cTestFXControlUnit* screen = Make(eIFXDSPProgType(45));
    // These are the first and last slots of each page, so both pages are shown to cope with a
    // program that has no table entry.
    for (int slot : {0, 23, 24, 47}) {
        EXPECT_EQ(screen->GetParameterName(slot)->GetText(), "Null");
        EXPECT_EQ(screen->GetControllerDriver(slot)->GetUpperLimit(), 0);
    }
    EXPECT_EQ(screen->GetProgramName()->GetText(), "");
    // The refresh reads the slots by its own call, so it is tried with the same program too, not
    // just the constructor.
    screen->ResetControlUnit();
    EXPECT_EQ(screen->GetParameterName(5)->GetText(), "Null");
}

TEST_F(GenericFXScreenTest, DestroyingThePanelRemovesItsControllersFromTheNetwork)
{
    // Taken before the panel exists, so objects belonging to the fixture are part of the baseline
    // and do not disturb the comparison at the end.
    const int before = cNetObject::LiveObjectCount();
    Make(IFX_PROG_DISTORTION);
    // At least 61 new objects are expected: 48 slot controllers, 12 meter drivers and one library
    // driver. It is a lower bound, so further helper objects are allowed, but after the reset the
    // count must return exactly to the baseline.
    EXPECT_GE(cNetObject::LiveObjectCount(), before + 48 + 12 + 1);
    mScreen.reset();
    EXPECT_EQ(cNetObject::LiveObjectCount(), before);
}

} // namespace
