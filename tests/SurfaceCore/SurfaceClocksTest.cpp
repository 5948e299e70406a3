/*
 * Checks the surface's clock source, word clock output and AES rate through the config bytes their
 * drivers hold. The first two follow rack objects, played by probes, through lookup tables. The
 * AES rate is the surface's own, kept in the storage image, and it also switches the preamp
 * driver's output converter by a parameter link. LinkAll has to run before values cross those
 * links.
 */
#include "SurfaceAudioTestSupport.h"

#include "KRX/Surface/Core/AudioIO/SurfaceClockSourceSelectorDriver.h"
#include "KRX/Surface/Core/AudioIO/SurfaceDigitalSampleRateController.h"
#include "KRX/Surface/Core/AudioIO/SurfaceMicPreDriver.h"
#include "KRX/Surface/Core/AudioIO/SurfaceWordClockOutSelectorDriver.h"
#include "QZNet/Core/QZNetMethods.h"

namespace {

class SurfaceClocksTest : public cSurfaceAudioTest
{
};

} // namespace

TEST_F(SurfaceClocksTest, TheClockAndWordClockFollowTheRacksObjectsThroughTheirTables)
{
    // The rack in this process: an empty path prefix.
    cProbeNetObject* clock = Probe("Audio Clock Source");
    cProbeNetObject* wordClock = Probe("Word Clock Out");
    // Set before the drivers exist, so these values arrive with the first synchronisation in
    // LinkAll: 11 becomes 5 and 3 becomes 0.
    clock->SetParameter(0x1000, {11}, false);
    wordClock->SetParameter(0x1000, {3}, false);
    auto* source = Own(std::make_unique<cSurfaceClockSourceSelectorDriver>(nullptr, ""));
    auto* out = Own(std::make_unique<cSurfaceWordClockOutSelectorDriver>(nullptr, ""));
    EXPECT_EQ(out->GetConfigByte(), 7) << "off until the rack answers";
    LinkAll();
    EXPECT_EQ(source->GetConfigByte(), 5) << "the surface's own BNC";
    EXPECT_EQ(out->GetConfigByte(), 0);
    EXPECT_TRUE(source->GetConfigPending());
    EXPECT_TRUE(source->USBSetup());
    EXPECT_FALSE(source->USBSetup());

    // Sources 0, 3 and 8 share byte 0. Ending on 11 leaves the byte at 5, so the fall back to 0
    // for the unknown 14 further down is visible.
    const std::pair<UBYTE, UBYTE> clockCases[] = {{3, 0}, {0, 0}, {8, 0}, {9, 1}, {10, 2}, {12, 3}, {13, 4}, {11, 5}};
    for (const auto& c : clockCases) {
        clock->SetParameter(0x1000, {c.first}, true);
        Pump();
        EXPECT_EQ(source->GetConfigByte(), c.second) << int(c.first);
    }
    const std::pair<UBYTE, UBYTE> wordClockCases[] = {{0, 7}, {1, 2}, {2, 1}, {3, 0}};
    for (const auto& c : wordClockCases) {
        wordClock->SetParameter(0x1000, {c.first}, true);
        Pump();
        EXPECT_EQ(out->GetConfigByte(), c.second) << int(c.first);
    }
    ExpectError("Unhandled eSurfaceSyncSource");
    ExpectError("Unhandled eWordClockOut");
    // Values outside the tables are logged and take the defaults: 0 for the clock, and 7, the off
    // value, for the word clock.
    clock->SetParameter(0x1000, {14}, true);
    wordClock->SetParameter(0x1000, {4}, true);
    Pump();
    EXPECT_EQ(source->GetConfigByte(), 0);
    EXPECT_EQ(out->GetConfigByte(), 7);
}

TEST_F(SurfaceClocksTest, PLLLockedReadsOneForTheWholeRunAndRefusesWritesWithALog)
{
    Probe("Audio Clock Source")->SetParameter(0x1000, {0}, false);
    auto* source = Own(std::make_unique<cSurfaceClockSourceSelectorDriver>(nullptr, ""));
    cProbeNetObject* panel = Probe("Device Status");
    Listen("Surface PLL Locked", panel, 0x1000, 1, 1);
    Tick(30);
    // The switch reads 1 independently of GetPLLLocked, which stays false here.
    EXPECT_EQ(source->GetPLLStatus()->ReadSwitch(), 1);
    EXPECT_FALSE(source->GetPLLLocked()) << "no board has answered the lock query";
    ExpectError("PLL Locked should be read only");
    source->GetPLLStatus()->WriteSwitch(0);
    EXPECT_EQ(source->GetPLLStatus()->ReadSwitch(), 0) << "taken all the same";
}

TEST_F(SurfaceClocksTest, TheAESRateIsStoredAndSwitchesTheOutputConverterThroughItsLink)
{
    MakeMapper();
    auto* aes = Own(std::make_unique<cSurfaceAESSampleRateSelectorDriver>(nullptr, *mStorage));
    auto* micPre = Own(std::make_unique<cSurfaceMicPreDriver>(nullptr, *mStorage, mMapper));
    LinkAll();
    cSurfaceAESSampleRateSelector* selector = aes->GetSelector();
    // Version 2, the rate, then two flags. Rate 2 is 96kHz and maps to byte 0, rate 1 is 48kHz and
    // maps to 1, rate 0 maps to 2.
    EXPECT_EQ(Status(selector), (std::vector<UBYTE>{2, 2, 1, 1}));
    EXPECT_EQ(aes->GetConfigByte(), 0);
    EXPECT_EQ(micPre->GetSRCControl() & 0x04, 0x04) << "96kHz bypasses the output converter";

    cProbeNetObject* screen = Probe("Screen", 3);
    Listen(selector->GetObjectName(), screen, 0x1000, 3);
    Send(screen, selector, 0x1000, {1});
    EXPECT_EQ(aes->GetConfigByte(), 1);
    EXPECT_EQ(micPre->GetSRCControl() & 0x04, 0) << "48kHz turns it on";

    // A rate-only status keeps the flags; the full one informs what changed.
    cProbeNetObject* scenes = Probe("Scenes");
    screen->ClearReceived();
    Send(scenes, selector, M_ALL_SET_CURRENT_STORE, {1, 0});
    EXPECT_EQ(aes->GetConfigByte(), 2);
    EXPECT_EQ(Status(selector), (std::vector<UBYTE>{2, 0, 1, 1}));
    Send(scenes, selector, M_ALL_SET_CURRENT_STORE, {2, 0, 1, 0});
    const auto informs = Params(screen);
    // Two messages, two informs: the rate went from 1 to 0, then the last flag from 1 to 0. The
    // first flag stayed 1, so 0x1001 is silent.
    ASSERT_EQ(informs.size(), 2u);
    EXPECT_EQ(informs[0].mMethod, 0x1000);
    EXPECT_EQ(informs[1].mMethod, 0x1002);

    ExpectError("cSurfaceAESSampleRateSelector - Mismatch version numbers");
    Send(scenes, selector, M_ALL_SET_CURRENT_STORE, {3, 2, 0, 0});
    AllowError("too short");
    // A version 2 store needs its four bytes; two are refused whole, so the rate isn't taken
    // either.
    Send(scenes, selector, M_ALL_SET_CURRENT_STORE, {2, 2});
    EXPECT_EQ(Status(selector), (std::vector<UBYTE>{2, 0, 1, 0}));
    ExpectError("Unhandled eAESSampleRate");
    Send(screen, selector, 0x1000, {5});
    EXPECT_EQ(aes->GetConfigByte(), 0);

    // Stored across a restart; defaults only on bad guard words.
    Send(screen, selector, 0x1000, {1});
    // Everything built on the old storage manager goes before it is replaced.
    Drop(micPre);
    Drop(aes);
    Drop(mMapper);
    mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Surface SRAM", 0x10000, false, true);
    MakeMapper();
    aes = Own(std::make_unique<cSurfaceAESSampleRateSelectorDriver>(nullptr, *mStorage));
    // Nothing is linked after the restart, so rate 1 and the flags 1, 0 come from the image; the
    // defaults would read 2, 1, 1.
    EXPECT_EQ(Status(aes->GetSelector()), (std::vector<UBYTE>{2, 1, 1, 0}));
    EXPECT_EQ(aes->GetConfigByte(), 1);
}
