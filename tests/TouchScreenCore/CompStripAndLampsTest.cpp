// The 16T face's LED strips and the threshold lamps of the skinned
// compressors: which LEDs and lamps a level lights.
#include "KRX/TouchScreen/Forms/Processing/Compressor/CompStripLEDWidgetDriver.h"
#include "KRX/TouchScreen/Forms/Processing/Compressor/CompThresholdMeterWidget.h"

#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "support/QZTestFixture.h"

#include <QSignalSpy>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

// Feeds meter values straight into the LED strip driver and the threshold lamp widget and checks
// what lights. The first fixture builds a row of LEDs and a strip that compares each value with a
// table. The second needs no LEDs: it records the three lamp signals as text. Levels are in steps
// of 1/256 dB, so -512 is -2 dB. The strip and the lamps both keep their last level, which is why
// reconnecting or changing the knee updates them without a new value.
const GAIN kLevelTable[20] = {-32767, -14848, -12288, -9728, -8448, -7168, -6656, -6144, -5888, -5632, -5376,
                              -5120,  -4864,  -4608,  -4352, -4096, -3584, -3072, -2048, -512};
// LED i lights by entry i + 1, and entry 0 is a floor that lights nothing. A table is therefore
// one longer than its strip: 13 entries for 12 LEDs here, 20 for 19 above.
const GAIN kReductionTable[13] = {-32767, -10240, -7680, -5120, -3840, -2560, -2048,
                                  -1536,  -1280,  -1024, -768,  -512,  -256};

class CompStripTest : public cTraceTest
{
protected:
    // The LEDs belong to mParent, and the list only points at them. The strip belongs to the
    // caller's unique_ptr, which goes at the end of the test body, before the fixture's mParent.
    std::unique_ptr<cCompStripLEDWidgetDriver> MakeStrip(int count, const GAIN* table, bool inverted)
    {
        mLEDs.clear();
        for (int i = 0; i < count; ++i) {
            auto* led = new cLEDWidget(&mParent);
            led->SetInverted(inverted);
            mLEDs.push_back(led);
        }
        return std::make_unique<cCompStripLEDWidgetDriver>(mLEDs.data(), UBYTE(count), table, &mParent);
    }
    // Counts the LEDs by the state they show, which for inverted ones is the opposite of what the
    // strip drives.
    int Lit() const
    {
        int lit = 0;
        for (cLEDWidget* led : mLEDs)
            lit += led->GetState() ? 1 : 0;
        return lit;
    }
    // The lit LEDs as a string of 0 and 1, LED 0 first.
    std::string Pattern() const
    {
        std::string out;
        for (cLEDWidget* led : mLEDs)
            out += led->GetState() ? '1' : '0';
        return out;
    }

    QWidget mParent;
    std::vector<cLEDWidget*> mLEDs;
};

TEST_F(CompStripTest, LevelStripLightsTheRunOfReachedThresholds)
{
    auto strip = MakeStrip(19, kLevelTable, false);
    // Level 0 until the first value: every LED of an all-negative table lit.
    EXPECT_TRUE(strip->IsSetupDone());
    EXPECT_EQ(Lit(), 19);
    struct sCase {
        GAIN level;
        int lit;
    };
    // A level equal to an entry reaches it: -4608 is entry 13 and lights 13, -4609 falls back to
    // 12, and -4582 stays at 13 because entry 14 is -4352.
    for (const sCase& c : {sCase{-4608, 13}, sCase{-4582, 13}, sCase{-4609, 12}, sCase{-14874, 0},
                           sCase{-14848, 1}, sCase{-512, 19}, sCase{0, 19}, sCase{-32767, 0}}) {
        strip->NewMeterValueLog(c.level, 0);
        EXPECT_EQ(Lit(), c.lit) << "level " << c.level;
        EXPECT_EQ(strip->GetLEDIndex(), c.lit) << "level " << c.level;
        EXPECT_EQ(Pattern(), std::string(size_t(c.lit), '1') + std::string(size_t(19 - c.lit), '0'));
    }
}

TEST_F(CompStripTest, GainReductionStripIsInvertedSoItLightsFromTheRight)
{
    auto strip = MakeStrip(12, kReductionTable, true);
    // -1536 is entry 7, so the strip drives LEDs 0 to 6 on. Being inverted, those show dark and
    // the remaining five show lit. At 0 all 12 are driven, so none shows.
    strip->NewMeterValueLog(-1536, 0);
    EXPECT_EQ(strip->GetLEDIndex(), 7);
    // The LEDs labelled 5 to 1 dB show lit.
    EXPECT_EQ(Pattern(), "000000011111");
    strip->NewMeterValueLog(0, 0);
    EXPECT_EQ(Lit(), 0);
    strip->NewMeterValueLog(-10240, 0);
    EXPECT_EQ(Pattern(), "011111111111");
}

TEST_F(CompStripTest, DisconnectingDarkensAndReconnectingRestoresTheStoredLevel)
{
    auto strip = MakeStrip(19, kLevelTable, false);
    strip->NewMeterValueLog(-5120, 0);
    ASSERT_EQ(Lit(), 11);
    strip->SetConnected(false);
    EXPECT_EQ(Lit(), 0);
    // No value is sent while disconnected, so the 11 comes from the stored -5120, which is entry
    // 11.
    strip->SetConnected(true);
    EXPECT_EQ(Lit(), 11);
}

TEST_F(CompStripTest, LosingAnLEDAnnouncesTheStripsDeletion)
{
    auto strip = MakeStrip(3, kLevelTable, false);
    QSignalSpy spy(strip.get(), &cMeterWidgetBase::AboutToBeDeleted);
    // An ordinary value must not raise the signal, so that the count below can be put down to the
    // lost LED.
    strip->NewMeterValueLog(-20000, 0);
    EXPECT_EQ(spy.count(), 0);
    delete mLEDs[1];
    // The deleted LED's pointer has to leave the list before Lit or Pattern could walk it.
    mLEDs.erase(mLEDs.begin() + 1);
    // The LED may announce itself more than once on its way out.
    EXPECT_GE(spy.count(), 1);
}

class CompThresholdLampsTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        QObject::connect(&mWidget, &cCompThresholdMeterWidget::GreenLEDState, [this](bool on) { Record('G', on); });
        QObject::connect(&mWidget, &cCompThresholdMeterWidget::OrangeLEDState, [this](bool on) { Record('O', on); });
        QObject::connect(&mWidget, &cCompThresholdMeterWidget::RedLEDState, [this](bool on) { Record('R', on); });
    }
    // Adds a letter and a digit per signal, so the text shows the order too: "G1O0R0" is one full
    // update, green on and the others off.
    void Record(char lamp, bool on)
    {
        mEvents += lamp;
        mEvents += on ? '1' : '0';
    }
    static GAIN dB(double value) { return GAIN(value * 256); }

    cCompThresholdMeterWidget mWidget;
    std::string mEvents;
};

TEST_F(CompThresholdLampsTest, SoftKneeGivesGreenOrangeRedAroundTheHeldThreshold)
{
    mWidget.SetKnee(1);
    mWidget.SetThreshold(dB(-10));
    // The threshold is held 18 dB below the one set: -10 becomes -28.
    EXPECT_EQ(mWidget.GetThreshold(), dB(-28));
    struct sCase {
        double level;
        const char* lamps;
    };
    // The soft knee reaches 6 dB either side of -28. Its ends belong to the outer lamps: -34 is
    // still green and -22 already red, while -33.9 and -22.1 are orange.
    for (const sCase& c : {sCase{-34, "G1O0R0"}, sCase{-25, "G0O1R0"}, sCase{-22, "G0O0R1"}, sCase{-33.9, "G0O1R0"},
                           sCase{-22.1, "G0O1R0"}}) {
        mEvents.clear();
        mWidget.NewMeterValueLog(dB(c.level), 0);
        EXPECT_EQ(mEvents, c.lamps) << "level " << c.level;
    }
}

TEST_F(CompThresholdLampsTest, HardKneeHasNoMiddleLampAndKneeChangesReEvaluate)
{
    mWidget.SetThreshold(dB(-10));
    mWidget.NewMeterValueLog(dB(-25), 0);
    mEvents.clear();
    // With the hard knee a level exactly at the threshold is still green; only one above it turns
    // red.
    mWidget.NewMeterValueLog(dB(-28), 0);
    EXPECT_EQ(mEvents, "G1O0R0");
    mEvents.clear();
    mWidget.NewMeterValueLog(dB(-25), 0);
    EXPECT_EQ(mEvents, "G0O0R1");
    mEvents.clear();
    // The stored -25 is judged again at once: above a hard -28 it was red, within the soft knee it
    // is orange.
    mWidget.SetKnee(1);
    EXPECT_EQ(mEvents, "G0O1R0");
    mEvents.clear();
    // A knee of 5 emits nothing and leaves the orange lamp as it was, until 0 brings the hard knee
    // and red back.
    mWidget.SetKnee(5);
    EXPECT_EQ(mEvents, "");
    mWidget.SetKnee(0);
    EXPECT_EQ(mEvents, "G0O0R1");
}

TEST_F(CompThresholdLampsTest, TheSameThresholdTwiceIsSilentAndDisconnectingDarkensAll)
{
    mWidget.SetThreshold(dB(-10));
    mEvents.clear();
    mWidget.SetThreshold(dB(-10));
    EXPECT_EQ(mEvents, "");
    mWidget.SetConnected(false);
    EXPECT_EQ(mEvents, "G0O0R0");
    mEvents.clear();
    mWidget.SetConnected(true);
    // Three signals of two characters each: reconnecting announces every lamp again.
    EXPECT_EQ(mEvents.size(), 6u);
    EXPECT_TRUE(mWidget.isHidden() || !mWidget.isVisible());
    // The widget is only a source of signals, so it stays at one pixel and out of sight.
    EXPECT_EQ(mWidget.size(), QSize(1, 1));
}

} // namespace
