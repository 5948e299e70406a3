// The effect screens made by the FX forms' factory and the rack tile: the echo's knobs bound
// two-way to their slots of the unit's FX manager, its meters on the tap
// meter, its unit-input name and library scroller; the empty unit's panel,
// which puts nothing on the network.
#include "KRX/KRXCommon/Surface/LibraryData.h"
#include "KRX/KRXCommon/Surface/LibraryKey.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/EchoControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXUnitButton.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/ModulatorControlUnits.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/ModulatorFlangerControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/NullFXControlUnit.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FXGUIFontManager.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/TestFXControlUnit.h"
#include "KRX/TouchScreen/Forms/FXForm.h"
#include "KRX/TouchScreen/Forms/Processing/FXUnitForm.h"
#include "FXPageTestSupport.h"
#include "ScreenFactorTestSupport.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/LevelLEDWidgets.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "support/ProbeNetObject.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSet>
#include <QMouseEvent>
#include <QTest>

namespace {

class FXScreensTest : public cFXPageTest
{
protected:
    static constexpr UBYTE kUnit = 2;

    void SetUp() override
    {
        cFXPageTest::SetUp();
        if (IsSkipped())
            return;
        mOwner = std::make_unique<cFormBase>(nullptr);
        mOwner->resize(1600, 700);
        // Each echo slot: the linear-offset range 32768 to 33280, its value.
        for (UWORD slot = 0; slot < 7; ++slot) {
            Manager()->SetParameter(0x1032 + slot, {0x80, 0x00, 0x82, 0x00, 0}, false);
            Manager()->SetParameter(0x1002 + slot, Word(UWORD(32768 + 64 * slot)), false);
        }
        Manager()->SetParameter(0x1000, Word(36), true);
        Manager()->SetParameter(0x1001, {'T', 'a', 'p', 'e', 0}, true);
        Pump();
        ASSERT_EQ(Unit()->GetEFXUnitType(), eFXUnitEcho);
    }
    void DestroyPages() override
    {
        mScreens.clear();
        mOwner.reset();
    }
    cProbeNetObject* Manager() const { return mPeers->mFXManagers.Manager(kUnit); }
    cFXUnit* Unit() const { return mHolder->GetFXRack()->GetFXUnit(kUnit); }
    cFXControlUnitBase* Make(const char* owner)
    {
        mScreens.emplace_back(cFXForm::CreateFXControlUnit(owner, mOwner.get(), Unit()));
        return mScreens.back().get();
    }
    // The FX manager passes a value it is sent on to the others linked to it.
    void Forward()
    {
        for (const cQZNetMessage& message : Manager()->Received())
            if (message.mMethod >= 0x1002 && message.mMethod < 0x1002 + 48)
                Manager()->SetParameter(message.mMethod, cProbeNetObject::Bytes(message), true);
        Manager()->ClearReceived();
        Pump();
    }
    static void Drag(QWidget* knob, int pixels)
    {
        const QPoint centre = knob->rect().center();
        QTest::mousePress(knob, Qt::LeftButton, Qt::NoModifier, centre);
        QMouseEvent move(QEvent::MouseMove, centre + QPoint(pixels, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(knob, &move);
        QTest::mouseRelease(knob, Qt::LeftButton, Qt::NoModifier, centre + QPoint(pixels, 0));
    }

    std::unique_ptr<cFormBase> mOwner;
    std::vector<std::unique_ptr<cFXControlUnitBase>> mScreens;
};

TEST_F(FXScreensTest, TheEchoScreensKnobsFollowTheirSlotsBothWays)
{
    auto* front = dynamic_cast<cEchoControlUnit*>(Make("FXForm"));
    ASSERT_NE(front, nullptr);
    EXPECT_STREQ(front->GetName(), "FXForm Echo");
    EXPECT_EQ(front->size(), cFXGUIIdentity::GetFXSize());
    // At a scaling of 1 the design rectangles stand as they are.
    EXPECT_EQ(front->GetKnob(2)->geometry(), QRect(298, 108, 60, 60));
    EXPECT_EQ(front->GetKnob(6)->geometry(), QRect(616, 159, 50, 50));
    EXPECT_EQ(front->GetVUMeter()->geometry(), QRect(115, 77, 106, 47));
    EXPECT_EQ(front->GetLibraryScroller()->geometry(), QRect(586, 83, 122, 23));
    for (int slot = 0; slot < cEchoControlUnit::kNumberOfKnobs; ++slot)
        EXPECT_EQ(QString(front->GetKnobDriver(slot)->GetAudioObject()->GetObjectName()),
                  QString("FXForm Echo 3 ParamControl %1").arg(slot + 1));
    EXPECT_STREQ(front->GetLEDDriver()->GetObjectName(), "FXForm Echo 3 Left Tap Meter");
    EXPECT_STREQ(front->GetVUDriver()->GetObjectName(), "FXForm Echo 3 Right Tap Meter");
    // Both meters carry the left tap meter.
    EXPECT_EQ(front->GetLEDDriver()->GetLink().mParameter, front->GetVUDriver()->GetLink().mParameter);
    EXPECT_STREQ(front->GetVUDriver()->GetLink().mPath, "Metering Repeater");

    auto* insert = dynamic_cast<cEchoControlUnit*>(Make("Insert A FX 3"));
    ASSERT_NE(insert, nullptr);
    LinkAll(2000);
    Tick(2);
    // Each knob took its range and value from the FX manager: slot s sits at
    // 64 s of a 512 range.
    for (int slot = 0; slot < cEchoControlUnit::kNumberOfKnobs; ++slot) {
        EXPECT_NEAR(front->GetKnob(slot)->GetPosition(), slot / 8.0, 0.01) << slot;
        EXPECT_NEAR(insert->GetKnob(slot)->GetPosition(), slot / 8.0, 0.01) << slot;
    }

    // A drag on the first screen's repeat rate reaches the manager, and
    // through it the same slot on the other screen.
    insert->hide();
    mOwner->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mOwner.get()));
    Manager()->ClearReceived();
    Drag(front->GetKnob(1), 135);
    Tick(2);
    const auto sent = Manager()->DataReceivedWithMethod(0x1003);
    ASSERT_FALSE(sent.empty());
    Forward();
    Tick(2);
    EXPECT_NEAR(front->GetKnob(1)->GetPosition(), 0.625, 0.02);
    EXPECT_NEAR(insert->GetKnob(1)->GetPosition(), front->GetKnob(1)->GetPosition(), 0.005);
    // The engine moves every screen's knob.
    Manager()->SetParameter(0x1002 + 5, Word(33280), true);
    Pump();
    Tick(2);
    EXPECT_FLOAT_EQ(front->GetKnob(5)->GetPosition(), 1.0f);
    EXPECT_FLOAT_EQ(insert->GetKnob(5)->GetPosition(), 1.0f);

    // The unit-input name follows a repatch; the scroller shows the program.
    EXPECT_EQ(front->GetLibraryScroller()->GetTextDisplay()->GetText(), "Tape");
    mHolder->GetAudioSendReceivePointManager()->PerformTaskSetTargetToHaveSource(
        TARGET_FX_UNIT_INPUT, UWORD(2 * kUnit), SOURCE_MIXRACK_LOCAL_INPUT, 3);
    Pump();
    EXPECT_EQ(front->GetUnitInputName()->GetText(), Unit()->GetFirstReceivePointName());
    EXPECT_FALSE(front->GetUnitInputName()->GetText().isEmpty());
    EXPECT_EQ(insert->GetUnitInputName()->GetText(), front->GetUnitInputName()->GetText());
}

TEST_F(FXScreensTest, TheLibraryScrollerPicksPresetsOfItsTypeAndRecallsEachOnce)
{
    auto* screen = dynamic_cast<cEchoControlUnit*>(Make("FXForm"));
    ASSERT_NE(screen, nullptr);
    cFXLibraryScroller* scroller = screen->GetLibraryScroller();
    EXPECT_EQ(scroller->GetTargetName(), "FX Manager 03");
    // No echo presets in this system: nothing is recalled at any position.
    EXPECT_TRUE(scroller->GetPresets().isEmpty());
    scroller->UpdateToPos(0.5f);
    EXPECT_EQ(scroller->GetLastRecalledIndex(), -1);
}

// Ten echo presets and one overdrive: the position picks one of the ten by
// truncating position x 10 - 1, a pick already recalled recalls nothing, and a
// distortion scroller leaves out the overdrive of its class.
TEST_F(FXScreensTest, TheLibraryScrollerSpreadsTenPresetsOverItsPositions)
{
    cLibraryManagerClient* client = mHolder->GetLibraryManagerClient();
    ASSERT_NE(client, nullptr);
    auto hold = [client](const QString& name, UBYTE program) {
        auto* library = new cLibraryData(name, eLibraryLocationUser, eLibraryTypeFX);
        QList<QList<UBYTE>> data{{0, 0, program}};
        library->AddAllLibraryData(data);
        ASSERT_TRUE(client->AddLibrary(library));
    };
    for (int i = 9; i >= 0; --i)
        hold(QString("Echo %1").arg(i), IFX_PROG_SPACE_ECHO);
    hold("Crunch", IFX_PROG_OVERDRIVE);

    auto* screen = dynamic_cast<cEchoControlUnit*>(Make("FXForm"));
    ASSERT_NE(screen, nullptr);
    cFXLibraryScroller* scroller = screen->GetLibraryScroller();
    ASSERT_EQ(scroller->GetPresets().size(), 10);
    EXPECT_EQ(scroller->GetPresets().first().mName, "Echo 0");
    EXPECT_EQ(scroller->GetPresets().last().mName, "Echo 9");

    // Each new pick is one recall command; a pick equal to the last recalls nothing.
    const struct {
        float position;
        int index;
        bool recalled;
    } cases[] = {{0.15f, 0, true}, {0.0f, 0, false}, {0.2f, 1, true}, {0.55f, 4, true},
                 {1.0f, 9, true},  {1.7f, 9, false}, {0.05f, 0, true}};
    for (const auto& c : cases) {
        const int before = client->GetQueuedCommandCount();
        scroller->UpdateToPos(c.position);
        EXPECT_EQ(scroller->GetLastRecalledIndex(), c.index) << c.position;
        EXPECT_EQ(client->GetQueuedCommandCount() - before, c.recalled ? 1 : 0) << c.position;
    }

    cFXLibraryScroller distortion(mOwner.get(), Unit(), eFXUnitDistortion, cFXGUIFontManager::Instance()->mStyles[0]);
    EXPECT_TRUE(distortion.GetPresets().isEmpty());
}

TEST_F(FXScreensTest, TheEmptyUnitsPanelPutsNothingOnTheNetwork)
{
    for (eIFXDSPProgType program : {IFX_PROG_EMPTY_RACK, IFX_PROG_BYPASS, eIFXDSPProgType(39)}) {
        Unit()->UpdateProgramType(program);
        const int objects = cNetObject::LiveObjectCount();
        cFXControlUnitBase* screen = Make("FXUnitForm");
        ASSERT_NE(dynamic_cast<cNullFXControlUnit*>(screen), nullptr) << program;
        EXPECT_EQ(screen->GetFXUnitType(), eFXUnitEmptyRack);
        EXPECT_EQ(screen->GetHelpTag(), "FXEmptyRack");
        EXPECT_FALSE(gSystemBuilder->IsBusy());
        EXPECT_EQ(cNetObject::LiveObjectCount(), objects);
        EXPECT_EQ(screen->GetBackground().size(), QSize(790, 272));
        mScreens.pop_back();
    }
    // A type without a screen of its own gets the plain parameter panel.
    Unit()->UpdateProgramType(eIFXDSPProgType(33));
    EXPECT_NE(dynamic_cast<cTestFXControlUnit*>(Make("FXUnitForm")), nullptr);
}

// The modulation screens: switches inset by 5 design units, mapped onto their
// slots' linear-offset values, never kept from the external controller.
TEST_F(FXScreensTest, ModulationScreensBindKnobsAndSwitchesToTheirSlots)
{
    // The engine side of the chorus program: every slot's range from the table.
    for (UWORD slot = 0; slot < 12; ++slot) {
        const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(IFX_PROG_CHORUS, slot);
        Manager()->SetParameter(0x1032 + slot,
                                {UBYTE(type.mMin >> 8), UBYTE(type.mMin), UBYTE(type.mMax >> 8), UBYTE(type.mMax), 0},
                                false);
        Manager()->SetParameter(0x1002 + slot, Word(type.mMin), false);
    }
    Unit()->UpdateProgramType(IFX_PROG_CHORUS);
    auto* chorus = dynamic_cast<cModulatorChorusControlUnit*>(Make("FXForm"));
    ASSERT_NE(chorus, nullptr);
    EXPECT_EQ(chorus->GetHelpTag(), "FXChorus");
    ASSERT_EQ(chorus->GetControls().size(), 8);
    EXPECT_EQ(chorus->GetControls()[0]->geometry(), QRect(326, 104, 84, 84));
    EXPECT_EQ(chorus->GetLibraryScroller()->geometry(), QRect(55, 100, 220, 28));
    auto* lfo = dynamic_cast<cUserControlSwitch*>(chorus->GetControls()[4]);
    ASSERT_NE(lfo, nullptr);
    EXPECT_EQ(lfo->geometry(), QRect(335, 195, 68, 38));
    EXPECT_EQ(lfo->GetOffsetTop(), 5);
    EXPECT_EQ(lfo->GetOffsetLeft(), 5);
    EXPECT_EQ(lfo->GetOffsetRight(), 5);
    EXPECT_EQ(lfo->GetOffsetBottom(), 5);
    EXPECT_STREQ(chorus->GetDrivers()[4]->GetAudioObject()->GetObjectName(), "FXForm Chorus 3 ParamControl 1");
    LinkAll(2000);
    Tick(2);
    // LFO selection 32768 is state 0; 32784 and any higher selection state 1.
    EXPECT_EQ(lfo->GetCurrentState(), 0);
    for (UWORD value : {UWORD(32784), UWORD(32832)}) {
        Manager()->SetParameter(0x1002, Word(value), true);
        Pump();
        Tick(2);
        EXPECT_EQ(lfo->GetCurrentState(), 1) << value;
    }
    // A touch in state 1 sets the selection back to 32768.
    Manager()->ClearReceived();
    lfo->AdvanceState();
    Tick(2);
    const auto sent = Manager()->DataReceivedWithMethod(0x1002);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), Word(32768));
    // A width of a higher step shows as state 1.
    Manager()->SetParameter(0x1002 + 4, Word(32768 + 16 * 5), true);
    Pump();
    Tick(2);
    EXPECT_EQ(static_cast<cUserControlSwitch*>(chorus->GetControls()[6])->GetCurrentState(), 1);

    // The doubler's and the symphonic's tables; the symphonic's preset name
    // reads from the left.
    Unit()->UpdateProgramType(IFX_PROG_DOUBLER);
    auto* doubler = dynamic_cast<cModulatorDoublerControlUnit*>(Make("FXUnitForm"));
    ASSERT_NE(doubler, nullptr);
    ASSERT_EQ(doubler->GetControls().size(), 6);
    EXPECT_EQ(doubler->GetControls()[1]->geometry(), QRect(416, 174, 68, 32));
    EXPECT_STREQ(doubler->GetDrivers()[1]->GetAudioObject()->GetObjectName(), "FXUnitForm Doubler 3 ParamControl 5");
    Unit()->UpdateProgramType(IFX_PROG_SYMPH_CHORUS);
    auto* symphonic = dynamic_cast<cModulatorSymphonicControlUnit*>(Make("FXUnitForm"));
    ASSERT_NE(symphonic, nullptr);
    EXPECT_EQ(symphonic->GetControls().size(), 2);
    EXPECT_EQ(symphonic->GetLibraryScroller()->GetTextDisplay()->Alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignLeft);
    EXPECT_EQ(chorus->GetLibraryScroller()->GetTextDisplay()->Alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);

    // The phaser's switch fills its widget; its LEDs pulse with the tap meters.
    Unit()->UpdateProgramType(IFX_PROG_PHASER);
    auto* phaser = dynamic_cast<cModulatorPhaserControlUnit*>(Make("FXForm"));
    ASSERT_NE(phaser, nullptr);
    ASSERT_EQ(phaser->GetControls().size(), 8);
    auto* phase = static_cast<cUserControlSwitch*>(phaser->GetControls()[7]);
    EXPECT_EQ(phase->geometry(), QRect(565, 150, 39, 55));
    EXPECT_EQ(phase->GetOffsetTop() + phase->GetOffsetLeft() + phase->GetOffsetRight() + phase->GetOffsetBottom(), 0);
    EXPECT_STREQ(phaser->GetDrivers()[7]->GetAudioObject()->GetObjectName(), "FXForm Phaser 3 ParamControl 2");
    EXPECT_EQ(phaser->GetLED(1)->geometry(), QRect(589, 127, 16, 17));
    const auto* right = phaser->GetLED(1)->findChild<cMeterWidgetDriverWrapper*>();
    ASSERT_NE(right, nullptr);
    EXPECT_STREQ(right->GetObjectName(), "FXForm Phaser 3 Right Tap Meter");
    EXPECT_EQ(right->GetLink().mParameter, cMeteringUtility::GetParamPoint(cFXScreenKit::kRightTapMeter, kUnit));
}

// The flanger's button rows: each a radio group driving a hidden stepped
// switch bound to its slot; the manual LFO swaps the LFO knobs.
TEST_F(FXScreensTest, TheFlangersButtonRowsCarryTheirSlotsAndTheManualLFOSwapsTheKnobs)
{
    for (UWORD slot = 0; slot < 13; ++slot) {
        const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(IFX_PROG_FLANGER, slot);
        Manager()->SetParameter(0x1032 + slot,
                                {UBYTE(type.mMin >> 8), UBYTE(type.mMin), UBYTE(type.mMax >> 8), UBYTE(type.mMax), 0},
                                false);
        Manager()->SetParameter(0x1002 + slot, Word(type.mMin), false);
    }
    // The manual LFO is current; a pre-delay of step 5 was set elsewhere.
    Manager()->SetParameter(0x1002, Word(32768 + 16 * 4), false);
    Manager()->SetParameter(0x1002 + 11, Word(32784 + 16 * 4), false);
    Unit()->UpdateProgramType(IFX_PROG_FLANGER);
    auto* flanger = dynamic_cast<cModulatorFlangerControlUnit*>(Make("FXForm"));
    ASSERT_NE(flanger, nullptr);
    EXPECT_EQ(flanger->GetHelpTag(), "FXFlanger");
    EXPECT_EQ(flanger->GetLFOButton(4)->geometry(), QRect(49, 31, 57, 34));
    EXPECT_EQ(flanger->GetLFOButtonLED(1)->geometry(), QRect(102, 129, 15, 14));
    EXPECT_EQ(flanger->GetPreDelayButton(2)->geometry(), QRect(684, 177, 57, 34));
    mOwner->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mOwner.get()));
    LinkAll(2000);
    Tick(2);
    Pump();
    EXPECT_EQ(flanger->GetLFOStateSwitch()->GetCurrentState(), 4);
    EXPECT_EQ(flanger->GetLFOButton(4)->GetCurrentState(), 1);
    EXPECT_EQ(flanger->GetLFOButton(0)->GetCurrentState(), 0);
    EXPECT_TRUE(flanger->GetManualLFOKnob()->isVisible());
    EXPECT_FALSE(flanger->GetLFOSpeedKnob()->isVisible());
    EXPECT_EQ(flanger->GetPreDelayButton(2)->GetCurrentState(), 1);

    // LFO button 2: the selection becomes 32800 and the speed knob returns.
    Manager()->ClearReceived();
    QTest::mouseClick(flanger->GetLFOButton(2), Qt::LeftButton, Qt::NoModifier, QPoint(28, 17));
    Tick(2);
    Pump();
    auto sent = Manager()->DataReceivedWithMethod(0x1002);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), Word(32800));
    EXPECT_EQ(flanger->GetLFOButton(4)->GetCurrentState(), 0);
    EXPECT_FALSE(flanger->GetManualLFOKnob()->isVisible());
    EXPECT_TRUE(flanger->GetLFOSpeedKnob()->isVisible());
    // The first pre-delay button sets step 1.
    QTest::mouseClick(flanger->GetPreDelayButton(0), Qt::LeftButton, Qt::NoModifier, QPoint(28, 17));
    Tick(2);
    Pump();
    sent = Manager()->DataReceivedWithMethod(0x1002 + 11);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), Word(32784));
    EXPECT_EQ(flanger->GetPreDelayButton(2)->GetCurrentState(), 0);
}

// The rack tile: meters by the patch, logos by effect type, touches told to
// the owner.
TEST_F(FXScreensTest, TheRackButtonShowsItsMetersByThePatchAndTellsItsOwner)
{
    struct cOwner : cFXUnitParent {
        void FXUnitSelected(UBYTE unit, bool selected) override { picks.push_back({unit, selected}); }
        std::vector<std::pair<int, bool>> picks;
    } owner;
    cAudioSendReceivePointManager* points = mHolder->GetAudioSendReceivePointManager();
    cFXUnitButton button(&owner, Unit(), nullptr);
    EXPECT_EQ(button.size(), QSize(92, 78));
    EXPECT_STREQ(button.GetMeterDriver(1)->GetObjectName(), "FX Unit 03 Button Meter Right");
    EXPECT_EQ(button.GetMeterDriver(0)->GetLink().mParameter,
              cMeteringUtility::GetParamPoint(cFXUnitButton::kLeftMeter, kUnit));
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    auto shown = [&] {
        return std::make_pair(button.GetMeter(0)->isVisible(), button.GetMeter(1)->isVisible());
    };
    // Output 1 into its FX return (stereo): both meters.
    EXPECT_EQ(shown(), std::make_pair(true, true));
    // Fed by an FX send, output 1 to a target that returns into no channel
    // (talkback): a send effect shows none.
    points->PerformTaskSetTargetToHaveSource(TARGET_FX_UNIT_INPUT, UWORD(2 * kUnit), SOURCE_FX_SEND, 0);
    points->PerformTaskSetTargetToHaveSource(TARGET_TALKBACK, 0, SOURCE_FX_UNIT_OUTPUT, UWORD(2 * kUnit));
    Pump();
    ASSERT_EQ(Unit()->GetAudioTargetForFirstAudioSendPoint().meType, TARGET_TALKBACK);
    EXPECT_EQ(shown(), std::make_pair(false, false));
    // Output 1 into mono input 9's input: the left meter only.
    points->PerformTaskUnassignReceivePoint(TARGET_TALKBACK, 0);
    points->PerformTaskSetTargetToHaveSource(TARGET_INPUT_CHANNEL_SOURCE, 9, SOURCE_FX_UNIT_OUTPUT, UWORD(2 * kUnit));
    Pump();
    EXPECT_EQ(shown(), std::make_pair(true, false));
    // Nothing on input 1 either: still the left meter only.
    points->PerformTaskUnassignReceivePoint(TARGET_FX_UNIT_INPUT, UWORD(2 * kUnit));
    Pump();
    EXPECT_EQ(shown(), std::make_pair(true, false));
    // A dual-mono insert shows both, its first target a mono insert return.
    points->PerformTasks(Unit()->CreateFullyUnassignTasks());
    points->PerformTasks(Unit()->CreateDualMonoChannelInsertTasks(Channel(eInputChannelStrip, 3),
                                                                   Channel(eInputChannelStrip, 8), cChannel::eInsertA));
    Pump();
    ASSERT_TRUE(Unit()->IsFXDualMonoInsert());
    EXPECT_EQ(shown(), std::make_pair(true, true));
    // An expanded-I/O program hides both whatever the patch.
    Unit()->UpdateProgramType(IFX_PROG_SPKR_MATRIX);
    Pump();
    EXPECT_EQ(shown(), std::make_pair(false, false));
    EXPECT_EQ(button.GetFXUnitType(), eFXUnitSpeakerMatrix);

    // Logos by type; another program of the same type keeps them.
    AllowError("Unandled EFXUnitType");
    Unit()->UpdateProgramType(IFX_PROG_CLASSIC);
    const qint64 logo = button.GetLogo(true).cacheKey();
    Unit()->UpdateProgramType(IFX_PROG_HALL);
    EXPECT_EQ(button.GetLogo(true).cacheKey(), logo);
    EXPECT_EQ(button.GetLogo(true).toImage().convertToFormat(QImage::Format_ARGB32),
              cFXScreenKit::Images()->GetZorel1ButtonON().convertToFormat(QImage::Format_ARGB32));
    // A touch tells the owner; the owner lights the tile.
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
    QTest::mouseClick(&button, Qt::RightButton, Qt::NoModifier, QPoint(40, 20));
    EXPECT_EQ(owner.picks, (std::vector<std::pair<int, bool>>{{kUnit, true}}));
    button.SetOn(true);
    EXPECT_TRUE(button.IsOn());
}

// An effect's panel stretches its picture to the panel's size at the
// screen's factor as a picture widget of that size shows it, smoothly: at
// 0.7 the lettering printed on the pictures lost whole pixel columns.
TEST_F(FXScreensTest, TheEffectPanelDrawsItsPictureSmoothlyAtTheScreensFactor)
{
    cScalingFactorScope restore;
    for (const double factor : {0.7, 1.4}) {
        SCOPED_TRACE(factor);
        cScalingFactorScope::Use(factor);
        cFXControlUnitBase* screen = Make("FXForm");
        ASSERT_NE(screen, nullptr);
        const QPixmap& picture = screen->GetBackground();
        ASSERT_FALSE(picture.isNull());
        ASSERT_NE(picture.size(), screen->size());
        // The controls drawn over the picture are left out.
        for (QWidget* child : screen->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->hide();
        cImageWidget fresh;
        fresh.resize(screen->size());
        fresh.SetPixmap(picture, cImageWidget::STRETCHED);
        const QImage expected = fresh.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shown = screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(shown == expected) << "the picture is drawn otherwise than a picture of its size shows it";
        DestroyPages();
        mOwner = std::make_unique<cFormBase>(nullptr);
    }
}

// The rack tile draws the effect's logo at the screen's factor as a picture
// of that size shows it, smoothly: at 0.7 the tile dropped whole pixel
// columns, so "EMPTY" read "E|PTY".
TEST_F(FXScreensTest, TheRackButtonDrawsItsLogoSmoothlyAtTheScreensFactor)
{
    struct cOwner : cFXUnitParent {
        void FXUnitSelected(UBYTE, bool) override {}
    } owner;
    cScalingFactorScope restore;
    for (const double factor : {0.7, 1.4}) {
        SCOPED_TRACE(factor);
        cScalingFactorScope::Use(factor);
        cFXUnitButton button(&owner, Unit(), nullptr);
        button.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
        const QPixmap& logo = button.GetLogo(false);
        ASSERT_FALSE(logo.isNull());
        const int x = int(cFXScreenKit::Images()->GetFXUnitLabelNumberOff().width() * factor);
        const QSize size(int(logo.width() * factor), int(logo.height() * factor));
        cImageWidget fresh;
        fresh.resize(size);
        fresh.SetPixmap(logo, cImageWidget::STRETCHED);
        const QImage expected = fresh.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shown =
            button.grab(QRect(QPoint(x, 0), size)).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(shown == expected) << "the logo is drawn otherwise than a picture of its size shows it";
    }
}

// The FX Unit page with FX send 1 selected: unit 1 runs the echo through
// "FX Manager 01"; the page shows the echo's picture, its seven knobs, VU, LED,
// unit-input name and scroller text; a drag on a knob there moves the same
// slot on the unit's other screen. The capture is kept beside the binary.
class FXUnitPageMilestoneTest : public FXScreensTest
{
protected:
    static constexpr UBYTE kFirstUnit = 0;
};

TEST_F(FXUnitPageMilestoneTest, TheFXUnitPageShowsTheEchoAndItsKnobsMoveTheUnitsOtherScreen)
{
    cProbeNetObject* manager = mPeers->mFXManagers.Manager(kFirstUnit);
    for (UWORD slot = 0; slot < 7; ++slot) {
        manager->SetParameter(0x1032 + slot, {0x80, 0x00, 0x82, 0x00, 0}, false);
        manager->SetParameter(0x1002 + slot, Word(UWORD(32768 + 32 * slot)), false);
    }
    manager->SetParameter(0x1000, Word(36), true);
    manager->SetParameter(0x1001, {'S', 'l', 'a', 'p', 'b', 'a', 'c', 'k', 0}, true);
    Pump();
    cFXUnit* unit = mHolder->GetFXRack()->GetFXUnit(kFirstUnit);
    ASSERT_EQ(unit->GetEFXUnitType(), eFXUnitEcho);

    auto page = std::make_unique<cFXUnitForm>(nullptr);
    Select(Channel(eMonoFXSendChannelStrip, 0));
    page->resize(cFXGUIIdentity::GetFXSize() + QSize(40, 120));
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    auto* echo = dynamic_cast<cEchoControlUnit*>(page->GetPanel(kFirstUnit));
    ASSERT_NE(echo, nullptr);
    ASSERT_TRUE(echo->isVisible());
    // The unit's other screen, as the FX page would make it.
    mScreens.emplace_back(cFXForm::CreateFXControlUnit("FXForm", mOwner.get(), unit));
    auto* other = dynamic_cast<cEchoControlUnit*>(mScreens.back().get());
    ASSERT_NE(other, nullptr);
    LinkAll(2000);
    Tick(2);
    QTest::qWait(50);

    const QImage shot = page->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString picture = QCoreApplication::applicationDirPath() + "/FXUnitPageEcho.png";
    shot.save(picture);
    std::printf("FX Unit page: %s\n", qPrintable(picture));
    const QPoint origin = echo->mapTo(page.get(), QPoint(0, 0));
    auto at = [&](QWidget* w, QPoint p) { return QColor(shot.pixel(w->mapTo(page.get(), p))); };
    // The echo's face between its controls.
    const QImage face = cFXScreenKit::Images()->GetEchoFXUnitBackground().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(QColor(shot.pixel(origin + QPoint(400, 240))), QColor(face.pixel(400, 240)));
    // Seven knobs on their bodies, the VU's frame, the LED, both texts.
    for (int slot = 0; slot < cEchoControlUnit::kNumberOfKnobs; ++slot) {
        ASSERT_TRUE(echo->GetKnob(slot)->isVisible()) << slot;
        EXPECT_NE(at(echo->GetKnob(slot), echo->GetKnob(slot)->rect().center()), QColor(face.pixel(0, 0))) << slot;
    }
    EXPECT_TRUE(echo->GetVUMeter()->isVisible());
    EXPECT_TRUE(echo->GetLEDMeter()->isVisible());
    QSet<QRgb> vu;
    for (int x = 0; x < echo->GetVUMeter()->width(); x += 3)
        vu.insert(at(echo->GetVUMeter(), QPoint(x, echo->GetVUMeter()->height() / 2)).rgb());
    EXPECT_GT(vu.size(), 1);
    EXPECT_EQ(echo->GetLibraryScroller()->GetTextDisplay()->GetText(), "Slapback");
    EXPECT_EQ(echo->GetUnitInputName()->GetText(), unit->GetFirstReceivePointName());
    EXPECT_FALSE(echo->GetUnitInputName()->GetText().isEmpty());

    // A drag on the page's intensity knob moves the other screen's.
    const float before = other->GetKnob(3)->GetPosition();
    manager->ClearReceived();
    Drag(echo->GetKnob(3), 90);
    Tick(2);
    ASSERT_FALSE(manager->DataReceivedWithMethod(0x1002 + 3).empty());
    for (const cQZNetMessage& message : manager->Received())
        if (message.mMethod == 0x1002 + 3)
            manager->SetParameter(message.mMethod, cProbeNetObject::Bytes(message), true);
    Pump();
    Tick(2);
    EXPECT_GT(other->GetKnob(3)->GetPosition(), before + 0.2f);
    EXPECT_NEAR(other->GetKnob(3)->GetPosition(), echo->GetKnob(3)->GetPosition(), 0.005);
    page.reset();
}

} // namespace
