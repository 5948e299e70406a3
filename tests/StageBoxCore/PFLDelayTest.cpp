/*
 * Checks the DSP words that cPFLDelayDriver writes for one side of a PFL delay, first by direct
 * calls and then through its cDelay object, messages and ticks. A delay is spread over two stages,
 * and a third address takes the mute level.
 */
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/Monitor/PFLDelayDriver.h"
#include "KRX/StageBox/Core/Processing/Delay.h"

#include "AudioObjectTestSupport.h"

namespace {

// The stage words carry the first value in their command and the mute words the second.
constexpr ULONG kPFLDelayX = 0x500000;
constexpr ULONG kPFLDelayY = 0x100000;

class PFLDelayTest : public cProcessingTest
{
protected:
    // Reads and empties the sink, so each comparison sees just the writes since the last call.
    std::vector<std::pair<ULONG, ULONG>> Take()
    {
        std::vector<std::pair<ULONG, ULONG>> out;
        for (const auto& w : mSink.DSPWrites(0, 0))
            out.push_back({w.mCommand, w.mData});
        mSink.Clear();
        return out;
    }
};

using tPairs = std::vector<std::pair<ULONG, ULONG>>;

} // namespace

TEST_F(PFLDelayTest, TheDelayIsSplitOverTwoStagesOfTheSide)
{
    struct sCase {
        UWORD delay;
        ULONG first, second;
    };
    // The first stage takes delay + 1 up to 8191 and the second the rest, but at least 1. For
    // 10000 that is 8191 and 1811, together delay + 2.
    const std::vector<sCase> cases = {{0, 1, 1}, {1, 2, 1}, {8190, 8191, 1}, {8191, 8191, 2},
                                      {10000, 8191, 1811}, {65535, 8191, 57346}};
    for (UBYTE side = 0; side < 2; ++side) {
        cPFLDelayDriver driver(side ? "PFL 01 Delay Right" : "PFL 01 Delay Left", side, mDSP.get(), *mStorage);
        for (const sCase& c : cases) {
            driver.SetDelay(c.delay);
            EXPECT_EQ(Take(),
                      (tPairs{{(0x1050 + side) | kPFLDelayX, c.first}, {(0x1052 + side) | kPFLDelayX, c.second}}))
                << "side " << int(side) << " delay " << c.delay;
        }
        driver.MuteDelay(-16384);
        driver.UnMuteDelay();
        EXPECT_EQ(Take(), (tPairs{{(0x8AA + side) | kPFLDelayY, ULONG(gCoeffLookup.GetCoeffSd23(-16384))},
                                  {(0x8AA + side) | kPFLDelayY, 0x7FFFFF}}));
    }
}

TEST_F(PFLDelayTest, TheDelayObjectDrivesTheDSPOnItsTicks)
{
    auto driver = Own(std::make_unique<cPFLDelayDriver>("PFL 02 Delay Right", 1, mDSP.get(), *mStorage));
    cDelay* delay = driver->GetDelay();
    EXPECT_STREQ(delay->GetObjectName(), "PFL 02 Delay Right");
    cProbeNetObject* ui = Probe("UI", 3);
    Tick(2);
    EXPECT_EQ(Take(), (tPairs{{0x1051 | kPFLDelayX, 1}, {0x1053 | kPFLDelayX, 1}, {0x8AB | kPFLDelayY, 0x7FFFFF}}));

    Send(ui, delay, M_DELAY_MUTE_ON_CHANGE, {1});
    Send(ui, delay, M_DELAY_AMOUNT, Word(9000));
    Tick();
    // The first tick only mutes. The new delay follows on the fourth, just before the mute is
    // lifted: 9000 becomes 8191 and 811.
    EXPECT_EQ(Take(), (tPairs{{0x8AB | kPFLDelayY, ULONG(gCoeffLookup.GetCoeffSd23(-16384))}}));
    Tick(2);
    EXPECT_TRUE(Take().empty());
    Tick();
    EXPECT_EQ(Take(), (tPairs{{0x1051 | kPFLDelayX, 8191}, {0x1053 | kPFLDelayX, 811}, {0x8AB | kPFLDelayY, 0x7FFFFF}}));
}

TEST_F(PFLDelayTest, WithoutACoreNothingIsWritten)
{
    cPFLDelayDriver driver("PFL 01 Delay Left", 0, nullptr, *mStorage);
    driver.SetDelay(100);
    driver.MuteDelay(0);
    driver.UnMuteDelay();
    EXPECT_TRUE(mSink.DSPWrites().empty());
}
