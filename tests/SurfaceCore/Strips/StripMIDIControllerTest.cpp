/*
 * Drives MIDI channel strips on a test surface from three sides (panel events, messages from
 * linked objects and incoming rack MIDI) and compares the bytes they send and the state they keep.
 * The fixture installs a strip factory whose builder makes real MIDI strips, and watches strip 0's
 * MIDI output through a probe. BuildMIDI must come before a strip is fetched or Sent() is called,
 * because it creates both the strips and the probe. Sent() and Status() clear old traffic, so a
 * check sees just what its own step caused. Settings persist in a storage image, which one test
 * reopens with a second surface.
 */
#include "StripBuilderTestFactory.h"
#include "SurfaceChannelsTestSupport.h"

#include "KRX/Surface/Core/MIDI/SurfaceMIDIManager.h"
#include "KRX/Surface/Core/Strips/StripMIDIController.h"
#include "QZNet/Core/QZNetMethods.h"

#include <functional>
#include <gtest/gtest.h>

namespace StripMIDIControllerTestFile {
typedef std::vector<UBYTE> tMIDIBytes;

// Builds the MIDI strips for real; every other strip type as the base control.
class cMIDITestBuilder : public cSurfaceStripBuilder
{
public:
    explicit cMIDITestBuilder(cStripRackContext* rack) : mRack(rack) {}
    // The unnamed flag is ignored, and the base control gets false in its place. The caller owns
    // the strip that is returned.
    std::unique_ptr<cChannelStripControl> CreateStrip(const char* name, sStripConfig config, bool,
                                                      cBankSwitcherManager* manager,
                                                      cNonVolatileStorageManager& storage) override
    {
        // The type alone picks the class. The unchecked casts in SetMIDIStripRecallFilter and in
        // the fixture's Strip() rely on eMIDIChannelStrip giving a cStripMIDIController here.
        if (config.mType == eMIDIChannelStrip)
            return std::make_unique<cStripMIDIController>(name, config, manager, mRack, storage);
        return std::make_unique<cChannelStripControl>(name, cChannelStripControl::kNumberOfParameters, false, config,
                                                      manager, mRack);
    }
    void SetMIDIStripRecallFilter(cChannelStripControl& strip, bool filtered) override
    {
        // Valid just for a strip from the first branch of CreateStrip; the cast does no check of
        // its own.
        static_cast<cStripMIDIController&>(strip).SetRecallFilter(filtered);
    }

private:
    // Borrowed from the fixture, so it has to outlive the builder and the strips made with it.
    cStripRackContext* mRack;
};

} // namespace StripMIDIControllerTestFile

// Fixture that adds real MIDI strips, a MIDI manager and two named engine objects to the channel
// tests. Strip numbers count from 0 here, while the strips' object names count from 1.
class cStripMIDIControllerTest : public cSurfaceChannelsTest
{
protected:
    typedef StripMIDIControllerTestFile::tMIDIBytes tMIDIBytes;

    void SetUp() override
    {
        cSurfaceChannelsTest::SetUp();
        mStripBuilder = std::make_unique<StripMIDIControllerTestFile::cMIDITestBuilder>(&mRack);
        // The factory is handed a raw pointer to the builder, so the builder is created first and
        // destroyed after it.
        mMIDIFactory = std::make_unique<cBuilderTestFactory>(&mRack, mStripBuilder.get());
        // Has to be set before a surface is built, as the build takes its strips from this
        // factory. The pointer does not own it.
        mFactoryOverride = mMIDIFactory.get();
        mMIDIManager = std::make_unique<cSurfaceMIDIManager>();
        mNameColours = std::make_unique<cChannelsTestEngine>("MIDI Strip Name Colour Manager", 0x40);
        mSafes = std::make_unique<cChannelsTestEngine>("Surface Scene Safe Manager", 0x40);
    }
    void DestroyObjects() override
    {
        // The base goes first, while the factory and builder behind mFactoryOverride still exist.
        // Freeing them earlier would leave the surface with dangling pointers during its own
        // teardown.
        cSurfaceChannelsTest::DestroyObjects();
        mMIDIFactory.reset();
        mStripBuilder.reset();
        mMIDIManager.reset();
        mNameColours.reset();
        mSafes.reset();
    }
    // Builds a surface and watches strip 0's MIDI output. Passing false keeps the storage image,
    // so the new strips start from what the previous surface stored; call DestroySurface first in
    // that case.
    void BuildMIDI(bool clearStorage = true)
    {
        if (clearStorage) {
            Build();
        } else {
            BuildSurface(eUnitTypeKestrowSurface, false);
            LinkAll(2000);
            // Frees the probes that watched the previous surface. Pointers from earlier
            // WatchParameter calls, mOut among them, are dead from here, and mOut is set again
            // below.
            mParameterWatches.clear();
        }
        // Only strip 0 is watched, so Sent() says nothing about bytes from other strips.
        mOut = WatchParameter(Strip(0), cStripMIDIController::M_MIDI_OUT);
    }
    // Looks the strip up in the factory's channel container at each call. Fetch it again after a
    // rebuild, since the old pointer belongs to the destroyed surface.
    cStripMIDIController* Strip(int n) const
    {
        return static_cast<cStripMIDIController*>(mMIDIFactory->mChannels->GetChannel(eMIDIChannelStrip, UBYTE(n)));
    }
    // The MIDI the strip sent since the last call.
    std::vector<tMIDIBytes> Sent()
    {
        // WatchParameter links the watched value to the probe's parameter 0x1000, so each inform
        // arrives under that method number.
        auto sent = mOut->DataReceivedWithMethod(0x1000);
        mOut->ClearReceived();
        return sent;
    }
    void FromRack(const tMIDIBytes& bytes)
    {
        // Hands the bytes to the MIDI manager as passed-on MIDI. The pump delivers them before the
        // return, so a test can check the strip at once.
        mSender->Send(0, mMIDIManager->GetHandle(), cMIDIManager::M_MIDI_PASS_ON, bytes);
        Pump();
    }
    tMIDIBytes Status(cStripMIDIController* strip)
    {
        // Old replies are dropped first, so the last M_REPLY_OK is the answer to this request.
        // Without a reply the result is empty, which no valid block is, as a block has at least
        // its version byte.
        mSender->ClearReceived();
        SendTo(strip, M_ALL_GET_CURRENT_STORE, {});
        auto replies = mSender->DataReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? tMIDIBytes() : replies.back();
    }

    std::unique_ptr<StripMIDIControllerTestFile::cMIDITestBuilder> mStripBuilder;
    std::unique_ptr<cBuilderTestFactory> mMIDIFactory;
    std::unique_ptr<cSurfaceMIDIManager> mMIDIManager;
    std::unique_ptr<cChannelsTestEngine> mNameColours, mSafes;
    // Owned by mParameterWatches and null until BuildMIDI has run; Sent() uses it without a check.
    cProbeNetObject* mOut = nullptr;
};

// Every control of strip 0 with the default messages: the value each event
// gives and the bytes it sends, or nothing when the value is the last one.
TEST_F(cStripMIDIControllerTest, ControlsSendTheirMessagesWithTheValue)
{
    BuildMIDI();
    cStripMIDIController* strip = Strip(0);
    struct sCase {
        const char* mWhat;
        std::function<void()> mEvent;
        std::vector<tMIDIBytes> mBytes;
    };
    // The rows share one strip and run in order, so "same value" rows depend on the row before.
    // Faders send half their raw value: 200 gives 100 (0x64), 201 gives 100 again and sends
    // nothing. Rotaries send the value as it is. Keys differ from both: a repeated mute press
    // sends its bytes again.
    const std::vector<sCase> cases = {
        {"fader 200", [&] { strip->SurfaceFaderRaw(200, nullptr); }, {{0xB1, 0x00, 0x64}}},
        {"fader 201, same value", [&] { strip->SurfaceFaderRaw(201, nullptr); }, {}},
        {"fader 0", [&] { strip->SurfaceFaderRaw(0, nullptr); }, {{0xB1, 0x00, 0x00}}},
        {"gain 5", [&] { strip->SurfaceGainRotary(5, nullptr); }, {{0xB2, 0x00, 0x05}}},
        {"gain 5 again", [&] { strip->SurfaceGainRotary(5, nullptr); }, {}},
        {"pan 7", [&] { strip->SurfacePanRotary(7, nullptr); }, {{0xB2, 0x20, 0x07}}},
        {"custom 0", [&] { strip->SurfaceCustomRotaryValue(eCustomRotary1, 9, nullptr); }, {{0xB2, 0x40, 0x09}}},
        {"custom 1", [&] { strip->SurfaceCustomRotaryValue(eCustomRotary2, 9, nullptr); }, {{0xB2, 0x60, 0x09}}},
        {"custom 2", [&] { strip->SurfaceCustomRotaryValue(eCustomRotary3, 10, nullptr); }, {{0xB2, 0x40, 0x0A}}},
        {"custom 3", [&] { strip->SurfaceCustomRotaryValue(eCustomRotary4, 10, nullptr); }, {{0xB2, 0x60, 0x0A}}},
        {"mute press", [&] { strip->SurfaceMute(true, nullptr); }, {{0x91, 0x00, 0x7F}}},
        {"mute press again", [&] { strip->SurfaceMute(true, nullptr); }, {{0x91, 0x00, 0x7F}}},
        {"PAFL press", [&] { strip->SurfacePAFL(true, nullptr); }, {{0x91, 0x40, 0x7F}}},
        {"mix press", [&] { strip->SurfaceMix(true, nullptr); }, {{0x91, 0x20, 0x7F}}},
        {"fader position from a linked object",
         [&] { SendTo(strip, cStripMIDIController::M_FADER_POSITION, {0x00, 0x50}); }, {{0xB1, 0x00, 0x28}}},
        {"pan from a linked object", [&] { SendTo(strip, cStripMIDIController::M_PAN_VALUE, {0x00, 0x11}); },
         {{0xB2, 0x20, 0x11}}},
        {"mute pressed from a linked object", [&] { SendTo(strip, cStripMIDIController::M_MUTE_PRESSED, {1}); },
         {{0x91, 0x00, 0x7F}}},
        {"mute state from a linked object sends nothing",
         [&] { SendTo(strip, cStripMIDIController::M_MUTE_STATE, {1}); }, {}},
    };
    // Throws away whatever was sent during the build, so the first row is compared with its own
    // bytes alone.
    Sent();
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        c.mEvent();
        // The sent bytes reach the probe only when messages are pumped, so this has to come before
        // Sent().
        Pump();
        EXPECT_EQ(Sent(), c.mBytes);
    }
    // The last row sent no MIDI, yet it did set the mute state.
    EXPECT_TRUE(strip->GetMute());
}

// With is-local a key keeps its own state and sends 127 or 63; the state is
// informed. A message of length 0 sends nothing, but keeps the value.
TEST_F(cStripMIDIControllerTest, LocalKeysAndEmptyMessages)
{
    BuildMIDI();
    cStripMIDIController* strip = Strip(0);
    cProbeNetObject* state = WatchParameter(strip, cStripMIDIController::M_MUTE_STATE);
    // Switches the mute key to local, which is flag 0 of the three is-local flags.
    SendTo(strip, cStripMIDIController::M_MUTE_IS_LOCAL, {1});
    EXPECT_TRUE(strip->GetIsLocal(0));
    Sent();
    strip->SurfaceMute(true, nullptr);
    strip->SurfaceMute(false, nullptr);
    Pump();
    // Press and release each send: on gives 0x7F (127), off gives 0x3F (63).
    EXPECT_EQ(Sent(), (std::vector<tMIDIBytes>{{0x91, 0x00, 0x7F}, {0x91, 0x00, 0x3F}}));
    EXPECT_EQ(state->DataReceivedWithMethod(0x1000), (std::vector<tMIDIBytes>{{1}, {0}}));
    EXPECT_FALSE(strip->GetMute());

    // A setting is a length byte followed by the message, so a single 0 is an empty message. The
    // control's index is added to M_SETTING_FIRST to address it.
    SendTo(strip, cStripMIDIController::M_SETTING_FIRST + cStripMIDIController::eGain, {0});
    strip->SurfaceGainRotary(44, nullptr);
    Pump();
    EXPECT_TRUE(Sent().empty());
    // The value 44 is kept although there was no message to carry it.
    EXPECT_EQ(44, strip->GetMessage(cStripMIDIController::eGain).mLastValue);
}

// Incoming MIDI matched for strip 0 moves its controls; fader values are
// dropped until 26 ticks after a movement; key values 1-63 switch off,
// 64-127 on, 0 leaves the state.
TEST_F(cStripMIDIControllerTest, MatchedMIDIFollowsBackAfterTheFaderHoldOff)
{
    BuildMIDI();
    cStripMIDIController* strip = Strip(0);
    cProbeNetObject* fader = WatchParameter(strip, cStripMIDIController::M_FADER_POSITION);
    cProbeNetObject* gain = WatchParameter(strip, cStripMIDIController::M_GAIN_VALUE);

    FromRack({0xB1, 0x00, 0x40});
    EXPECT_EQ(0x40, strip->GetMessage(cStripMIDIController::eFader).mLastValue);
    // The position is informed as two bytes, high byte first, at twice the MIDI value: 0x40
    // becomes 0x0080. The gain below is not doubled, so 0x21 stays 0x0021.
    EXPECT_EQ(fader->DataReceivedWithMethod(0x1000), (std::vector<tMIDIBytes>{{0x00, 0x80}}));
    FromRack({0xB2, 0x00, 0x21});
    EXPECT_EQ(gain->DataReceivedWithMethod(0x1000), (std::vector<tMIDIBytes>{{0x00, 0x21}}));
    // Values that came in as MIDI are not echoed back out.
    EXPECT_TRUE(Sent().empty());

    EXPECT_TRUE(strip->IsTickedOnlyWhenMarked()) << "ticked only while the hold-off runs";
    // Moved on the surface, or by a fader position from its link: either way
    // the MIDI fader is held off for 26 ticks.
    const std::function<void()> moves[2] = {
        [&] { strip->SurfaceFaderRaw(20, nullptr); },
        [&] {
            // The position 0x0014 is 20, which halves to 10 just like the surface move above, so
            // both moves share the expected value in the loop.
            mSender->Send(0, strip->GetHandle(), cStripMIDIController::M_FADER_POSITION, {0x00, 0x14});
            Pump();
        },
    };
    for (const auto& move : moves) {
        move();
        // At tick 25 the value 0x30 is still dropped and the fader keeps 10. One more tick ends
        // the hold-off and 0x31 is taken. The second pass starts from 0x31, so seeing 10 again
        // proves that the second move registered.
        Tick(25);
        FromRack({0xB1, 0x00, 0x30});
        EXPECT_EQ(10, strip->GetMessage(cStripMIDIController::eFader).mLastValue);
        Tick(1);
        FromRack({0xB1, 0x00, 0x31});
        EXPECT_EQ(0x31, strip->GetMessage(cStripMIDIController::eFader).mLastValue);
    }

    struct sKeyCase {
        UBYTE mValue;
        bool mMute;
    };
    // The order matters. The 0x00 row follows an on, so staying on shows that 0 leaves the state
    // alone. 0x40 (64) is the lowest value that switches on, and 0x3F (63) the highest that
    // switches off.
    const std::vector<sKeyCase> keys = {{0x40, true}, {0x00, true}, {0x10, false}, {0x7F, true}, {0x3F, false}};
    for (const sKeyCase& k : keys) {
        FromRack({0x91, 0x00, k.mValue});
        EXPECT_EQ(k.mMute, strip->GetMute()) << int(k.mValue);
    }
    // Strip 0's mix key (note 32) reaches the mix state, not the mute.
    FromRack({0x91, 0x20, 0x7F});
    EXPECT_TRUE(strip->GetMixState());
    EXPECT_FALSE(strip->GetMute());
    // What the strip sends itself on the parse-only parameter is not matched.
    mSender->Send(0, mMIDIManager->GetHandle(), cMIDIManager::M_MIDI_BASE_PARSE_ONLY, {0x91, 0x20, 0x10});
    Pump();
    // A matched 0x10 (16) would have switched the mix state off, so still being on shows that the
    // message was not matched.
    EXPECT_TRUE(strip->GetMixState());
}

// Defaults per strip number, kept in the image across a restart; settings
// reach the matcher and the image.
TEST_F(cStripMIDIControllerTest, DefaultSettingsAndStorage)
{
    BuildMIDI();
    struct sDefault {
        int mStrip;
        int mControl;
        tMIDIBytes mBytes;
    };
    // The second byte is the strip number plus an offset per control. For controllers that is 0
    // for fader and gain, 32 for pan, 64 for custom 0 and 2, and 96 for custom 1 and 3: strip 5
    // pan is 37, strip 31 custom 3 is 127. Key notes add 0 for mute, 32 for mix and 64 for PAFL.
    // 0xFF holds the place of the value.
    const std::vector<sDefault> defaults = {
        {0, cStripMIDIController::eFader, {0xB1, 0, 0xFF}},     {5, cStripMIDIController::eFader, {0xB1, 5, 0xFF}},
        {5, cStripMIDIController::eGain, {0xB2, 5, 0xFF}},      {5, cStripMIDIController::ePan, {0xB2, 37, 0xFF}},
        {5, cStripMIDIController::eCustom0, {0xB2, 69, 0xFF}},  {5, cStripMIDIController::eCustom0 + 1, {0xB2, 101, 0xFF}},
        {5, cStripMIDIController::eCustom0 + 2, {0xB2, 69, 0xFF}}, {31, cStripMIDIController::eCustom0 + 3, {0xB2, 127, 0xFF}},
        {5, cStripMIDIController::eMute, {0x91, 5, 0xFF}},      {5, cStripMIDIController::ePAFL, {0x91, 69, 0xFF}},
        {5, cStripMIDIController::eMix, {0x91, 37, 0xFF}},
    };
    for (const sDefault& d : defaults) {
        // Just the first mLength bytes of mBytes belong to the message, so the comparison stops
        // there.
        const auto& message = Strip(d.mStrip)->GetMessage(d.mControl);
        EXPECT_EQ(tMIDIBytes(message.mBytes, message.mBytes + message.mLength), d.mBytes)
            << d.mStrip << " " << d.mControl;
    }
    EXPECT_STREQ("Surface Strip, MIDI 32", Strip(31)->GetObjectName());

    // A two-byte message: the length 2, then 0xC3 and the value's place. The value is therefore
    // read from the second byte of what comes in.
    SendTo(Strip(3), cStripMIDIController::M_SETTING_FIRST + cStripMIDIController::eFader, {2, 0xC3, 0xFF});
    SendTo(Strip(3), cStripMIDIController::M_PAFL_IS_LOCAL, {1});
    // The matcher took the new fader pattern: a program change now moves strip 3.
    FromRack({0xC3, 0x22});
    EXPECT_EQ(0x22, Strip(3)->GetMessage(cStripMIDIController::eFader).mLastValue);

    // The old surface has to be gone before the second one opens the same storage.
    DestroySurface();
    BuildMIDI(false);
    const auto& kept = Strip(3)->GetMessage(cStripMIDIController::eFader);
    EXPECT_EQ(tMIDIBytes(kept.mBytes, kept.mBytes + kept.mLength), (tMIDIBytes{0xC3, 0xFF}));
    // Flag 1 is the PAFL key, set above through M_PAFL_IS_LOCAL.
    EXPECT_TRUE(Strip(3)->GetIsLocal(1));
    // Settings survive the restart but values do not: the 0x22 received before it is back to 0.
    EXPECT_EQ(0, kept.mLastValue);
}

// The status block round trip, and what a block that is wrong does: nothing,
// with the log text.
TEST_F(cStripMIDIControllerTest, StatusBlock)
{
    BuildMIDI();
    cStripMIDIController* strip = Strip(0);
    tMIDIBytes status = Status(strip);
    // One version byte, ten messages of a length byte plus three bytes, and three is-local flags:
    // 1 + 40 + 3 = 44.
    ASSERT_EQ(size_t(1 + 10 * 4 + 3), status.size());
    EXPECT_EQ(1, status[0]);
    EXPECT_EQ((tMIDIBytes{3, 0xB1, 0x00, 0xFF}), tMIDIBytes(status.begin() + 1, status.begin() + 5));

    // One probe per setting and per flag, in the strip's own order, so that index k names the
    // control that was informed.
    std::vector<cProbeNetObject*> settings;
    for (int k = 0; k < 10; ++k)
        settings.push_back(WatchParameter(strip, UWORD(cStripMIDIController::M_SETTING_FIRST + k)));
    std::vector<cProbeNetObject*> locals;
    for (int k = 0; k < 3; ++k)
        locals.push_back(WatchParameter(strip, UWORD(cStripMIDIController::M_MUTE_IS_LOCAL + k)));
    auto clear = [&] {
        for (cProbeNetObject* p : settings)
            p->ClearReceived();
        for (cProbeNetObject* p : locals)
            p->ClearReceived();
    };
    // Drops what arrived while the probes were being linked, so that "nothing informed" can be
    // tested.
    clear();

    // Only the fader message changes: only its setting is informed; the
    // is-local flags always are.
    tMIDIBytes changed = status;
    // Index 0 is the version, 1 the fader's length and 2 its 0xB1, so index 3 is the fader
    // message's second byte. The block's last byte is the third flag, read back by GetIsLocal(2).
    changed[3] = 0x07;
    changed[changed.size() - 1] = 1;
    SendTo(strip, M_ALL_SET_CURRENT_STORE, changed);
    EXPECT_EQ(settings[0]->DataReceivedWithMethod(0x1000), (std::vector<tMIDIBytes>{{3, 0xB1, 0x07, 0xFF}}));
    for (int k = 1; k < 10; ++k)
        EXPECT_TRUE(settings[size_t(k)]->Received().empty()) << k;
    for (cProbeNetObject* p : locals)
        EXPECT_EQ(1u, p->DataReceivedWithMethod(0x1000).size());
    EXPECT_TRUE(strip->GetIsLocal(2));
    // Reading the block back gives exactly the bytes that were written.
    EXPECT_EQ(changed, Status(strip));

    // A scene recall under the recall filter leaves everything.
    clear();
    // The filter is tested with the recall method. The same block is sent again after the filter
    // is lifted and then takes effect, so it was the filter that held it back.
    strip->SetRecallFilter(true);
    SendTo(strip, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    EXPECT_EQ(changed, Status(strip));
    strip->SetRecallFilter(false);
    SendTo(strip, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    EXPECT_EQ(status, Status(strip));

    // Wrong version, blocks that end early: refused whole.
    struct sBad {
        const char* mWhat;
        tMIDIBytes mBlock;
        const char* mError;
    };
    // The bad blocks are cut from "changed" while the strip holds "status". Had any part of one
    // been applied, the status comparison in the loop would differ.
    tMIDIBytes noFlags = changed;
    noFlags.resize(noFlags.size() - 1);
    // Three bytes hold the version, the length 3 and just one of the three message bytes.
    tMIDIBytes cutMessage(changed.begin(), changed.begin() + 3);
    tMIDIBytes wrongVersion = changed;
    wrongVersion[0] = 2;
    const std::vector<sBad> bad = {
        {"wrong version", wrongVersion, "Mismatch version numbers"},
        {"no switch options", noFlags, "lacks its switch options"},
        {"message cut short", cutMessage, "ends inside its messages"},
        {"only a version", {1}, "ends inside its messages"},
    };
    for (const sBad& b : bad) {
        SCOPED_TRACE(b.mWhat);
        clear();
        // Announced before the send, since the error is logged while the message is handled.
        ExpectError(b.mError);
        SendTo(strip, M_ALL_SET_CURRENT_STORE, b.mBlock);
        VerifyAndClearErrors();
        EXPECT_EQ(status, Status(strip));
        EXPECT_TRUE(settings[0]->Received().empty());
    }
}

// A length above 15, in a status block or a setting, is never kept: it is
// logged and becomes 3; a setting whose length passes its data likewise.
TEST_F(cStripMIDIControllerTest, CorruptMessageLengthsBecomeThree)
{
    BuildMIDI();
    cStripMIDIController* strip = Strip(0);
    cProbeNetObject* matcherSide = WatchParameter(strip, cStripMIDIController::M_SETTING_FIRST);

    tMIDIBytes status = Status(strip);
    // Version 1, then a fader message with length 16, one more than a control can keep.
    tMIDIBytes corrupt = {1, 16};
    for (int i = 0; i < 16; ++i)
        corrupt.push_back(UBYTE(0xB0 + (i & 7)));
    // Skips the version and the original four-byte fader entry, so the gain entry follows directly
    // on the 16 bytes.
    corrupt.insert(corrupt.end(), status.begin() + 5, status.end());
    ExpectError("Corrupt CustomMIDI Message");
    SendTo(strip, M_ALL_SET_CURRENT_STORE, corrupt);
    VerifyAndClearErrors();
    EXPECT_EQ(3, strip->GetMessage(cStripMIDIController::eFader).mLength);
    // The repaired message is the first three of the 16 bytes, and it is informed with its new
    // length in front.
    EXPECT_EQ(matcherSide->DataReceivedWithMethod(0x1000), (std::vector<tMIDIBytes>{{3, 0xB0, 0xB1, 0xB2}}));
    // The rest of the block was read after the 16 bytes.
    EXPECT_EQ(status.size(), Status(strip).size());

    struct sCase {
        const char* mWhat;
        tMIDIBytes mSetting;
        tMIDIBytes mKept;
    };
    // The first row has all 16 bytes but is too long, the second has an allowed length with only
    // three bytes behind it, and the third fails both ways. Each row has its own first byte, so a
    // message left from the row before would show.
    const std::vector<sCase> cases = {
        {"length 16", {16, 0xB5, 0x01, 0xFF, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, {0xB5, 0x01, 0xFF}},
        {"length past the data", {9, 0xB6, 0x02, 0xFF}, {0xB6, 0x02, 0xFF}},
        {"length 200", {200, 0xB7, 0x03, 0xFF}, {0xB7, 0x03, 0xFF}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        matcherSide->ClearReceived();
        ExpectError("Corrupt CustomMIDI Message");
        SendTo(strip, cStripMIDIController::M_SETTING_FIRST, c.mSetting);
        VerifyAndClearErrors();
        const auto& kept = strip->GetMessage(cStripMIDIController::eFader);
        EXPECT_EQ(tMIDIBytes(kept.mBytes, kept.mBytes + kept.mLength), c.mKept);
        tMIDIBytes informed = {3};
        informed.insert(informed.end(), c.mKept.begin(), c.mKept.end());
        EXPECT_EQ(matcherSide->DataReceivedWithMethod(0x1000), (std::vector<tMIDIBytes>{informed}));
    }
    // Sending with the repaired message stays within its three bytes.
    Sent();
    strip->SurfaceFaderRaw(100, nullptr);
    Pump();
    // Raw 100 halves to 50 (0x32) and goes where 0xFF stood in the last row's message.
    EXPECT_EQ(Sent(), (std::vector<tMIDIBytes>{{0xB7, 0x03, 0x32}}));
}

// Fifteen bytes is the longest message a control keeps, and it is kept whole.
TEST_F(cStripMIDIControllerTest, AMessageOfTheLongestLengthIsKeptWhole)
{
    BuildMIDI();
    cStripMIDIController* strip = Strip(0);
    const tMIDIBytes status = Status(strip);
    // Version 1 and a fader length of 15, the upper limit. The bytes vary, and none is 0xFF, so
    // shifted or shortened data would show in the comparison.
    tMIDIBytes block = {1, 15};
    for (int i = 0; i < 15; ++i)
        block.push_back(UBYTE(0xF0 + (i == 0 ? 0 : 1 + i % 7)));
    block.insert(block.end(), status.begin() + 5, status.end());
    SendTo(strip, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_EQ(15, strip->GetMessage(cStripMIDIController::eFader).mLength);
    // The longer block comes back unchanged: 2 + 15 bytes, nine messages of four and three flags,
    // 56 in all.
    EXPECT_EQ(block, Status(strip));
}

// Loading defaults sends every key message with 63, even after 63, and the
// other messages with 0 only where the value was not 0 already.
TEST_F(cStripMIDIControllerTest, LoadingDefaultValues)
{
    BuildMIDI();
    cStripMIDIController* strip = Strip(0);
    // Gives one control other than a key a value that is not 0. Fader, pan and the custom rotaries
    // stay at 0 and so must stay silent when the defaults load.
    strip->SurfaceGainRotary(12, nullptr);
    // Local mode is set first because the release below has to send 63, and a local key does that.
    SendTo(strip, cStripMIDIController::M_MUTE_IS_LOCAL, {1});
    strip->SurfaceMute(false, nullptr); // last value 63
    Pump();
    // Removes the bytes of the preparation, so the list below is the work of the default load
    // alone.
    Sent();
    SendTo(strip, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    // Mute, PAFL and mix come first, each with 63, though mute already had 63. Gain follows with
    // 0, as it was at 12.
    EXPECT_EQ(Sent(), (std::vector<tMIDIBytes>{
                          {0x91, 0x00, 0x3F}, {0x91, 0x40, 0x3F}, {0x91, 0x20, 0x3F}, {0xB2, 0x00, 0x00}}));
    // The load resets values, not the is-local option.
    EXPECT_TRUE(strip->GetIsLocal(0));
}

// A connected strip shows the last matched values; a fader move on one
// listener moves the other strip showing the channel.
TEST_F(cStripMIDIControllerTest, ListenersShowTheMatchedValues)
{
    BuildMIDI();
    // Arrives before a listener is connected, so the listeners below can show 0x33 only if the
    // strip kept it.
    FromRack({0xB2, 0x00, 0x33});
    // Two surface strips show the same MIDI channel, so one strip has two listeners to keep in
    // step.
    AssignLeftLayer0({{eMIDIChannelStrip, 0}, {eMIDIChannelStrip, 0}});
    LinkAll(2000);
    cChannelListener* first = Bank(eBankLeft)->GetListener(0);
    cChannelListener* second = Bank(eBankLeft)->GetListener(1);
    ASSERT_EQ(Strip(0), first->GetConnectedControl());
    EXPECT_EQ(0x33, first->GetGainRotaryValue());
    EXPECT_EQ(127, first->GetGainRotaryRangeUpper());
    EXPECT_EQ(eMIDIChannelStrip, first->GetChannelStripType());
    EXPECT_EQ(eLowerDisplayGeneric, first->GetLowerDisplayType());

    // Passes the first listener as the one that made the move; the second has to follow.
    Strip(0)->SurfaceGainRotary(0x34, first);
    EXPECT_EQ(0x34, second->GetGainRotaryValue());
    // The matched fader value drives both motor faders to twice the value.
    ClearProbes();
    // 0x20 on the MIDI side is a fader position of 0x40, the reverse of the halving on the way
    // out.
    FromRack({0xB1, 0x00, 0x20});
    for (int s : {0, 1}) {
        const auto moves = Got(StripProbe("Control Surface Motor Fader %02d", s));
        // Stops the test before moves.back() is called on an empty list.
        ASSERT_FALSE(moves.empty()) << s;
        EXPECT_EQ((tMIDIBytes{0x00, 0x40}), moves.back()) << s;
    }
}
