// The stereo tap delay's panel: tap intervals into the delays (whole
// intervals, the last 20 % past the longest clamped), the pads and note
// selectors each switch setting shows, link driving the left slots from the
// right side, the global pads on the system's tap tempo, and the tempo shown
// to the note selectors.
#include "FXScreenTestSupport.h"
#include "KRX/KRXCommon/FX/FXTapUtility.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/StereoBeatDelayControlUnit.h"
#include "KRX/KRXQtGUIComponents/FXTapNoteWidget.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "KRX/TouchScreen/Forms/FXForm.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

namespace {

using cUnit = cStereoBeatDelayControlUnit;

class StereoBeatDelayScreenTest : public cFXScreenTest
{
protected:
    void DestroyScreens() override
    {
        mScreen.reset();
        mGlobal.reset();
    }
    void SetUp() override
    {
        cFXScreenTest::SetUp();
        if (IsSkipped())
            return;
        mGlobal = std::make_unique<cProbeNetObject>("FX Global Tap Tempo", 1);
        mGlobal->SetParameter(0x1000, {0x01, 0xF4}, false);
        for (UWORD slot : {UWORD(0), UWORD(1)}) {
            const sIFXDSPParameterType type = cFXScreenKit::Type(cFXScreenKit::Slot(IFX_PROG_STEREO_BEAT_DELAY, slot));
            Manager()->SetParameter(UWORD(0x1032 + slot),
                                    {UBYTE(type.mMin >> 8), UBYTE(type.mMin), UBYTE(type.mMax >> 8),
                                     UBYTE(type.mMax), 0},
                                    false);
            Manager()->SetParameter(UWORD(0x1002 + slot), {0x00, 0x64}, false);
        }
        Load(IFX_PROG_STEREO_BEAT_DELAY);
        mScreen.reset(dynamic_cast<cUnit*>(cFXForm::CreateFXControlUnit("FXForm", mOwner.get(), Unit())));
        ASSERT_NE(mScreen, nullptr);
        LinkAll(2000);
        Tick(2);
        mOwner->resize(800, 300);
        mOwner->show();
        mScreen->show();
        Pump();
        Manager()->ClearReceived();
        mGlobal->ClearReceived();
    }
    static std::vector<UWORD> Words(const std::vector<std::vector<UBYTE>>& data)
    {
        std::vector<UWORD> values;
        for (const std::vector<UBYTE>& d : data)
            if (d.size() == 2)
                values.push_back(UWORD(d[0] << 8 | d[1]));
        return values;
    }
    // What reached the delay slot (0 or 1), or the global tempo (-1).
    std::vector<UWORD> Sent(int slot)
    {
        Pump();
        Tick(2);
        const std::vector<UWORD> values =
            Words(slot < 0 ? mGlobal->DataReceivedWithMethod(0x1000) : Manager()->DataReceivedWithMethod(UWORD(0x1002 + slot)));
        Manager()->ClearReceived();
        mGlobal->ClearReceived();
        return values;
    }
    void SetSwitch(int which, UBYTE state)
    {
        mScreen->GetSwitch(which)->SetState(state);
        Pump();
    }
    std::vector<int> VisiblePads() const
    {
        std::vector<int> pads;
        for (int pad = 0; pad < cUnit::kPads; ++pad)
            if (mScreen->GetPad(pad)->isVisible())
                pads.push_back(pad);
        return pads;
    }
    std::vector<int> VisibleSelectors() const
    {
        std::vector<int> selectors;
        for (int s = 0; s < cUnit::kSelectors; ++s)
            if (mScreen->GetSelector(s)->isVisible())
                selectors.push_back(s);
        return selectors;
    }

    std::unique_ptr<cProbeNetObject> mGlobal;
    std::unique_ptr<cUnit> mScreen;
};

TEST_F(StereoBeatDelayScreenTest, ItsDriversAreNamedAndTheGlobalPadsWriteTheSystemsTapTempo)
{
    struct sName {
        int pad;
        const char* name;
    };
    for (const sName& n : {sName{cUnit::eLeftPad, "FXForm Stereo Tap Delay 3 ParamControl 1"},
                           sName{cUnit::eLeftLinkedPad, "FXForm Stereo Tap Delay 3 ParamControl 49"},
                           sName{cUnit::eBPMPad, "FXForm Stereo Tap Delay 3 ParamControl 50"},
                           sName{cUnit::eRightPad, "FXForm Stereo Tap Delay 3 ParamControl 2"},
                           sName{cUnit::eGlobalLeftPad, "FXForm Stereo Tap Delay 3 AltControl 1"},
                           sName{cUnit::eGlobalBPMPad, "FXForm Stereo Tap Delay 3 AltControl 3"}}) {
        EXPECT_STREQ(mScreen->GetPadDriver(n.pad)->GetAudioObject()->GetObjectName(), n.name);
        EXPECT_EQ(mScreen->GetPadDriver(n.pad)->GetType(), cUserControl::LINEAR_DELTA) << n.name;
    }
    EXPECT_STREQ(mScreen->GetSelectorDriver(cUnit::eLinkedRightFraction)->GetAudioObject()->GetObjectName(),
                 "FXForm Stereo Tap Delay 3 ParamControl 156");
    EXPECT_STREQ(mScreen->GetLampDriver(true)->GetObjectName(), "FXForm Stereo Tap Delay 3 Right Tap Meter");
    EXPECT_EQ(mScreen->GetPadDriver(cUnit::eGlobalRightPad)->GetControllerRangeUpper(), 2700);
    EXPECT_EQ(mScreen->GetPadDriver(cUnit::eGlobalRightPad)->GetControllerRangeLower(), 5);
    SetSwitch(cUnit::eGlobalSwitch, 1);
    mScreen->GlobalLeftTapPressed(1000);
    mScreen->GlobalLeftTapPressed(1600);
    EXPECT_EQ(Sent(-1), (std::vector<UWORD>{600}));
    EXPECT_TRUE(Sent(0).empty());
}

TEST_F(StereoBeatDelayScreenTest, TapIntervalsPostTheDelayWithinItsLimits)
{
    struct sCase {
        const char* what;
        long gap;
        std::vector<UWORD> posted;
    };
    const sCase cases[] = {
        {"500 ms", 500, {500}},
        {"3000 ms, within a fifth past the longest", 3000, {2700}},
        {"3241 ms", 3241, {}},
        {"4 ms", 4, {}},
        {"66036 ms, not cut to 16 bits", 66036, {}},
        {"a clock that went back", -20, {}},
        {"1200 ms", 1200, {1200}},
    };
    long now = 1700000000000L;
    mScreen->LeftTapPressed(now);
    EXPECT_TRUE(Sent(0).empty()) << "first press";
    for (const sCase& c : cases) {
        now += c.gap;
        mScreen->LeftTapPressed(now);
        EXPECT_EQ(Sent(0), c.posted) << c.what;
    }
    // The right pad has its own memory and its own slot.
    mScreen->RightTapPressed(now + 10);
    EXPECT_TRUE(Sent(1).empty());
    mScreen->RightTapPressed(now + 760);
    EXPECT_EQ(Sent(1), (std::vector<UWORD>{750}));
    // Losing the external controller forgets the previous press.
    EXPECT_TRUE(mScreen->IsTapKnown(cUnit::eRightPad));
    mScreen->RightTapConnectionChanged(true);
    EXPECT_TRUE(mScreen->IsTapKnown(cUnit::eRightPad));
    mScreen->RightTapConnectionChanged(false);
    EXPECT_FALSE(mScreen->IsTapKnown(cUnit::eRightPad));
    mScreen->RightTapPressed(now + 1260);
    EXPECT_TRUE(Sent(1).empty());
}

TEST_F(StereoBeatDelayScreenTest, TheSwitchesChooseThePadsAndSelectorsOnScreen)
{
    struct sCase {
        UBYTE tempo, link, global, note;
        std::vector<int> pads;
        std::vector<int> selectors;
    };
    const sCase cases[] = {
        {0, 0, 0, 0, {cUnit::eLeftPad, cUnit::eRightPad}, {}},
        {0, 1, 0, 0, {cUnit::eLeftPad, cUnit::eLeftLinkedPad}, {}},
        {0, 0, 1, 0, {cUnit::eGlobalLeftPad, cUnit::eGlobalRightPad}, {}},
        {1, 0, 0, 0, {cUnit::eBPMPad}, {cUnit::eLeftFraction, cUnit::eRightFraction}},
        {1, 1, 0, 1, {cUnit::eBPMPad}, {cUnit::eLeftNote, cUnit::eLinkedRightNote}},
        {1, 0, 1, 1, {cUnit::eGlobalBPMPad}, {cUnit::eLeftNote, cUnit::eRightNote}},
    };
    for (const sCase& c : cases) {
        SetSwitch(cUnit::eTimeModeSwitch, c.tempo);
        SetSwitch(cUnit::eLinkSwitch, c.link);
        SetSwitch(cUnit::eGlobalSwitch, c.global);
        SetSwitch(cUnit::eNoteSwitch, c.note);
        const std::string which = std::to_string(c.tempo) + std::to_string(c.link) + std::to_string(c.global) +
                                  std::to_string(c.note);
        EXPECT_EQ(VisiblePads(), c.pads) << which;
        EXPECT_EQ(VisibleSelectors(), c.selectors) << which;
        EXPECT_EQ(mScreen->GetSwitch(cUnit::eNoteSwitch)->isVisible(), c.tempo != 0) << which;
        EXPECT_EQ(mScreen->GetLabel(cUnit::eLabelLTap)->isVisible(), c.tempo == 0) << which;
        EXPECT_EQ(mScreen->GetLabel(cUnit::eLabelTap)->isVisible(), c.tempo != 0) << which;
    }
    // Linked, the right side's pad drives the left delay.
    SetSwitch(cUnit::eTimeModeSwitch, 0);
    SetSwitch(cUnit::eGlobalSwitch, 0);
    SetSwitch(cUnit::eLinkSwitch, 1);
    mScreen->LeftLinkedTapPressed(100);
    mScreen->LeftLinkedTapPressed(900);
    EXPECT_EQ(Sent(0), (std::vector<UWORD>{800}));
    EXPECT_TRUE(Sent(1).empty());
}

TEST_F(StereoBeatDelayScreenTest, TheTempoPadsTimeGivesTheNoteSelectorsTheirTempo)
{
    struct sCase {
        UWORD ms;
        UWORD bpm;
    };
    for (const sCase& c : {sCase{2700, 23}, sCase{5, 12000}, sCase{500, 120}}) {
        Manager()->SetParameter(0x1002, {UBYTE(c.ms >> 8), UBYTE(c.ms)}, true);
        Pump();
        Tick(2);
        for (int s = 0; s < cUnit::kSelectors; ++s)
            EXPECT_EQ(mScreen->GetSelector(s)->GetBPM(), c.bpm) << c.ms;
    }
}

} // namespace
