/*
 * Checks the MIDI manager's parser in both directions with a fake device on one side and a probe
 * object on the network side. Device bytes come in through a tick or straight through Feed, reach
 * the handlers, and whatever is not consumed collects in a pass-on buffer that reaches the probe.
 * Messages the probe sends take the opposite path: the manager parses them, calls the same
 * handlers and transmits what is left to the fake device. Tests compare the logged handler calls,
 * the probe's received messages and the device's sent chunks. The assignments must exist and be
 * linked before any traffic can reach the probe.
 */
#include "KRX/KRXCommon/MIDI/MIDIManager.h"

#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {
using Bytes = std::vector<UBYTE>;

// Stands in for the device. Tests fill mPending by hand and read mSent, where every SendData call
// stays a separate entry, so a comparison also checks how the output was split into messages.
class cFakeMIDISource : public cAbstractMIDISendReceiver
{
public:
    UWORD GetData(UBYTE* buffer) override
    {
        // One read hands over at most kMaxReceiveBytes; the rest stays queued for the next read,
        // so a long stream needs several ticks.
        const size_t n = mPending.size() < kMaxReceiveBytes ? mPending.size() : kMaxReceiveBytes;
        std::copy(mPending.begin(), mPending.begin() + static_cast<long>(n), buffer);
        mPending.erase(mPending.begin(), mPending.begin() + static_cast<long>(n));
        return static_cast<UWORD>(n);
    }
    void SendData(const UBYTE* data, UWORD length) override { mSent.push_back(Bytes(data, data + length)); }

    Bytes mPending;
    std::vector<Bytes> mSent;
};

// Records every handler call as text; `consume` makes the handlers take what they see.
class cRecordingMIDIManager : public cMIDIManager
{
public:
    cRecordingMIDIManager(cAbstractMIDISendReceiver* source) : cMIDIManager("MIDI Test Manager", source, 3) {}

    bool ProcessNoteOff(UBYTE n, UBYTE v) override { return Log("off", n, v); }
    bool ProcessNoteOn(UBYTE n, UBYTE v) override { return Log("on", n, v); }
    bool ProcessPolyphonicKeyPressure(UBYTE n, UBYTE p) override { return Log("poly", n, p); }
    // The flag tells where the controller came from: the network path logs "cc-net", the device
    // path "cc".
    bool ProcessControlChange(UBYTE c, UBYTE v, bool net) override { return Log(net ? "cc-net" : "cc", c, v); }
    bool ProcessProgramChange(UBYTE p) override { return Log("pc", p); }
    bool ProcessChannelPressure(UBYTE p) override { return Log("cp", p); }
    bool ProcessPitchChange(UBYTE l, UBYTE h) override { return Log("pitch", l, h); }
    bool ProcessMTCQFrame(UBYTE v) override { return Log("mtc", v); }
    bool ProcessSongPositionPointer(UBYTE l, UBYTE h) override { return Log("spp", l, h); }
    bool ProcessSongSelect(UBYTE s) override { return Log("song", s); }
    bool TuneRequest() override { return Log("tune"); }
    bool SystemRealtime(UBYTE s) override { return Log("rt", s); }
    bool ProcessSysex() override
    {
        // The SysEx is copied while the handler runs, so a test can still compare it after the
        // parser has moved on to other bytes.
        mSysex = Bytes(GetSysexBuffer(), GetSysexBuffer() + GetSysexLength());
        return Log("sysex", static_cast<int>(GetSysexLength()));
    }

    // The message goes to the base class whether or not it is logged; without that call no network
    // data would be parsed.
    void OffNodeMessage(cQZNetMessage& message) override
    {
        if (mLogOverride)
            Log("override");
        cMIDIManager::OffNodeMessage(message);
    }

    // Drives the byte parser directly, with neither the source nor a tick involved. What is passed
    // on can still wait in the buffer until the next Tick.
    void Feed(const Bytes& bytes)
    {
        for (UBYTE b : bytes)
            ProcessMessage(b);
    }

    std::vector<std::string> mCalls;
    Bytes mSysex;
    // The return value of every handler. True means the message was taken, so it is neither passed
    // on to the network nor transmitted to the device.
    bool mConsume = false;
    bool mLogOverride = false;

private:
    // Builds the text the tests compare. -1 marks an argument as absent, which no UBYTE can equal,
    // so a zero is still printed: ("on", 60, 0) becomes "on 60 0", while ("tune") stays a bare
    // name.
    bool Log(const char* name, int a = -1, int b = -1)
    {
        std::string text = name;
        if (a >= 0)
            text += " " + std::to_string(a);
        if (b >= 0)
            text += " " + std::to_string(b);
        mCalls.push_back(text);
        return mConsume;
    }
};
} // namespace

// Links one manager, the source of M_MIDI_PASS_ON, to one probe that receives it as parameter
// 0x1001. Each test starts with that link in place and an empty record.
class MidiParserTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mManager = std::make_unique<cRecordingMIDIManager>(&mSource);
        mProbe = std::make_unique<cProbeNetObject>("MIDI Probe", 3);
        // The assignment refers to both objects by name, so the strings must match the names given
        // to their constructors.
        CreateAssignmentsUtility("MIDI Test Manager", cMIDIManager::M_MIDI_PASS_ON, "MIDI Probe", 0x1001, false, 0, 0);
        LinkAll();
        // Drops whatever arrived while linking, so that tests count only their own traffic.
        mProbe->ClearReceived();
    }
    void DestroyObjects() override
    {
        mManager.reset();
        mProbe.reset();
    }

    // Every pass-on message the probe received, in order.
    std::vector<Bytes> PassedOn()
    {
        // The probe's record is not cleared here: a second call returns the earlier messages
        // again, followed by the new ones.
        std::vector<Bytes> out;
        for (const cQZNetMessage& m : mProbe->ReceivedWithMethod(0x1001))
            out.push_back(cProbeNetObject::Bytes(m));
        return out;
    }
    // Sends from the probe to the manager and pumps until it is handled. The method chooses
    // between the overridable path and the base-only one.
    void FromNetwork(const Bytes& bytes, UWORD method = cMIDIManager::M_MIDI_PASS_ON)
    {
        mProbe->Send(LOCAL_CONNECTION, mManager->GetHandle(), method, bytes);
        Pump();
    }

    // Declared before the manager, which keeps a pointer to it: members are destroyed in reverse
    // order, so the source outlives the manager.
    cFakeMIDISource mSource;
    std::unique_ptr<cRecordingMIDIManager> mManager;
    std::unique_ptr<cProbeNetObject> mProbe;
};

TEST_F(MidiParserTest, RunningStatusNotesArePassedOnTogetherAtTheTick)
{
    // The second pair has no status byte and reuses 0x90. On the way out the status is written
    // again, so five bytes in become six bytes out.
    mSource.mPending = {0x90, 0x3C, 0x64, 0x3C, 0x00};
    Tick();
    EXPECT_EQ(mManager->mCalls, (std::vector<std::string>{"on 60 100", "on 60 0"}));
    EXPECT_EQ(PassedOn(), (std::vector<Bytes>{{0x90, 0x3C, 0x64, 0x90, 0x3C, 0x00}}));
    EXPECT_EQ(mManager->GetPassOnLength(), 0);
}

TEST_F(MidiParserTest, ChannelMessagesOfEveryKind)
{
    const struct {
        Bytes mInput;
        const char* mCall;
    } cases[] = {
        {{0x80, 1, 2}, "off 1 2"},  {{0x90, 3, 4}, "on 3 4"},   {{0xA0, 5, 6}, "poly 5 6"},
        {{0xB0, 7, 8}, "cc 7 8"},   {{0xC0, 9}, "pc 9"},        {{0xD0, 10}, "cp 10"},
        {{0xE0, 11, 12}, "pitch 11 12"},
    };
    for (const auto& c : cases) {
        // Without this, each comparison would also see the calls of the earlier rows.
        mManager->mCalls.clear();
        mManager->Feed(c.mInput);
        EXPECT_EQ(mManager->mCalls, std::vector<std::string>{c.mCall});
    }
    Tick();
    Bytes all;
    for (const auto& c : cases)
        all.insert(all.end(), c.mInput.begin(), c.mInput.end());
    // Program change and channel pressure take one data byte, the other kinds two. All seven
    // messages, 5 * 3 + 2 * 2 = 19 bytes, leave in a single network message.
    EXPECT_EQ(PassedOn(), std::vector<Bytes>{all});
}

TEST_F(MidiParserTest, OtherChannelsAndConsumedMessages)
{
    mManager->Feed({0x91, 0x3C, 0x64}); // channel 2 on a channel-1 manager
    EXPECT_TRUE(mManager->mCalls.empty());
    mManager->mConsume = true;
    mManager->Feed({0x90, 0x3E, 0x10});
    EXPECT_EQ(mManager->mCalls, std::vector<std::string>{"on 62 16"});
    // Channels count from 0, so channel 1 matches status 0x91, which was ignored at the start of
    // the test.
    mManager->SetMIDIChannel(1);
    mManager->Feed({0x91, 0x40, 0x01});
    Tick();
    // Only the first message is left: a message for another channel is passed on without a
    // handler, while the two consumed ones are dropped.
    EXPECT_EQ(PassedOn(), (std::vector<Bytes>{{0x91, 0x3C, 0x64}}));
}

TEST_F(MidiParserTest, RealTimeIsPassedOnAtOnceWithoutBreakingAMessage)
{
    // 0xF8 falls between the status and the first data byte, 0xFE between the two data bytes; the
    // note must still come out as 60 100.
    mManager->Feed({0x90, 0xF8, 0x3C, 0xFE, 0x64});
    EXPECT_EQ(mManager->mCalls, (std::vector<std::string>{"rt 248", "rt 254", "on 60 100"}));
    // Pumping alone, without a tick, is enough for the real-time bytes. The note stays in the
    // buffer until the Tick below.
    Pump();
    EXPECT_EQ(PassedOn(), (std::vector<Bytes>{{0xF8}, {0xFE}}));
    Tick();
    EXPECT_EQ(PassedOn(), (std::vector<Bytes>{{0xF8}, {0xFE}, {0x90, 0x3C, 0x64}}));
}

TEST_F(MidiParserTest, SysexIsCollectedWhole)
{
    mManager->Feed({0xF0, 0x41, 0x10, 0x42, 0xF7});
    EXPECT_EQ(mManager->mCalls, std::vector<std::string>{"sysex 5"});
    EXPECT_EQ(mManager->mSysex, (Bytes{0xF0, 0x41, 0x10, 0x42, 0xF7}));
    // After a SysEx no running status is left: data bytes are dropped.
    mManager->Feed({0x10, 0x20, 0xF7});
    Tick();
    EXPECT_EQ(PassedOn(), (std::vector<Bytes>{{0xF0, 0x41, 0x10, 0x42, 0xF7}}));
}

TEST_F(MidiParserTest, ChannelStatusDropsASysexBeingCollected)
{
    // The 0x90 ends the collection of 0xF0 0x01, and the final 0xF7 then has nothing to close.
    mManager->Feed({0xF0, 0x01, 0x90, 0x3C, 0x64, 0xF7});
    EXPECT_EQ(mManager->mCalls, std::vector<std::string>{"on 60 100"});
}

TEST_F(MidiParserTest, OverlongSysexIsAbandoned)
{
    ExpectError("SysEx longer than 1023 bytes abandoned");
    Bytes sysex = {0xF0};
    // 0xF0 plus 1023 data bytes already makes 1024, which leaves no room for the closing 0xF7.
    sysex.insert(sysex.end(), 1023, 0x11);
    sysex.push_back(0xF7);
    mManager->Feed(sysex);
    EXPECT_TRUE(mManager->mCalls.empty());
    // The longest SysEx that fits (1024 bytes with its ends) is kept.
    Bytes fits = {0xF0};
    fits.insert(fits.end(), 1022, 0x22);
    fits.push_back(0xF7);
    mManager->Feed(fits);
    EXPECT_EQ(mManager->mCalls, std::vector<std::string>{"sysex 1024"});
    EXPECT_EQ(mManager->mSysex, fits);
}

TEST_F(MidiParserTest, SystemCommonOnTheInput)
{
    mManager->Feed({0xF2, 0x10, 0x20});
    mManager->Feed({0xF1, 0x05});
    mManager->Feed({0xF3, 0x07});
    EXPECT_EQ(mManager->mCalls, (std::vector<std::string>{"spp 16 32", "mtc 5", "song 7"}));
    mManager->mCalls.clear();
    // Tune request and the undefined 0xF4/0xF5 are passed on at once without a handler.
    mManager->Feed({0xF6, 0xF4, 0xF5});
    EXPECT_TRUE(mManager->mCalls.empty());
    // Data after a complete system common message has no status.
    mManager->Feed({0x01, 0x02});
    Tick();
    // Unlike real-time bytes, these messages share the buffer: ten bytes arrive as one message,
    // without the stray 0x01 0x02.
    EXPECT_EQ(PassedOn(), (std::vector<Bytes>{{0xF2, 0x10, 0x20, 0xF1, 0x05, 0xF3, 0x07, 0xF6, 0xF4, 0xF5}}));
}

TEST_F(MidiParserTest, DataWithoutStatusAndStrayEndOfExclusiveAreIgnored)
{
    // No status has been seen, so the data bytes have no meaning, and 0xF7 has no open SysEx to
    // end.
    mManager->Feed({0x3C, 0x64, 0xF7, 0x01});
    Tick();
    EXPECT_TRUE(mManager->mCalls.empty());
    EXPECT_TRUE(PassedOn().empty());
}

TEST_F(MidiParserTest, PassOnBufferGrowsWithoutLosingBytes)
{
    Bytes expected;
    for (int i = 0; i < 3000; ++i) {
        // The counter is split into two 7-bit halves so that both stay valid data bytes and every
        // note differs: 200 gives 72 and 1. Status 0x92 is on another channel, so no handler runs,
        // yet all of it is passed on.
        const Bytes note = {0x92, static_cast<UBYTE>(i & 0x7F), static_cast<UBYTE>((i >> 7) & 0x7F)};
        mManager->Feed(note);
        expected.insert(expected.end(), note.begin(), note.end());
    }
    EXPECT_EQ(mManager->GetPassOnLength(), 9000);
    Tick();
    EXPECT_EQ(PassedOn(), std::vector<Bytes>{expected});
}

TEST_F(MidiParserTest, PassOnIsSentBeforeItReaches40000Bytes)
{
    Bytes sysex = {0xF0};
    sysex.insert(sysex.end(), 998, 0x33);
    sysex.push_back(0xF7); // 1000 bytes
    for (int i = 0; i < 41; ++i)
        mManager->Feed(sysex);
    Pump();
    const std::vector<Bytes> first = PassedOn();
    ASSERT_EQ(first.size(), 1u);
    // The fortieth SysEx would bring the buffer to 40000 bytes, so the 39 collected before it are
    // sent first. The fortieth and forty-first, 2000 bytes, wait for the tick.
    EXPECT_EQ(first[0].size(), 39000u);
    Tick();
    const std::vector<Bytes> all = PassedOn();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].size(), 2000u);
}

TEST_F(MidiParserTest, TickReadsTheSourceUnlessSuspended)
{
    mManager->SetSuspended(true);
    mSource.mPending = {0x90, 1, 2};
    Tick();
    EXPECT_TRUE(mManager->mCalls.empty());
    // The bytes were left in the source while suspended, so the next tick reads the same three.
    mManager->SetSuspended(false);
    Tick();
    EXPECT_EQ(mManager->mCalls, std::vector<std::string>{"on 1 2"});
}

TEST_F(MidiParserTest, NetworkMessagesAreParsedAndTheRestTransmitted)
{
    // The note on 0x91 calls no handler but is still transmitted. Unlike device input, a tune
    // request from the network does reach its handler.
    FromNetwork({0x90, 0x3C, 0x64, 0x3C, 0x00, 0xB0, 0x07, 0x7F, 0x91, 0x01, 0x02, 0xF8, 0xF6, 0xF2, 0x01, 0x02});
    EXPECT_EQ(mManager->mCalls,
              (std::vector<std::string>{"on 60 100", "on 60 0", "cc-net 7 127", "rt 248", "tune", "spp 1 2"}));
    EXPECT_EQ(mSource.mSent, (std::vector<Bytes>{{0x90, 0x3C, 0x64},
                                                 {0x3C, 0x00}, // as it stands: without its running status
                                                 {0xB0, 0x07, 0x7F},
                                                 {0x91, 0x01, 0x02},
                                                 {0xF8},
                                                 {0xF6},
                                                 {0xF2, 0x01, 0x02}}));
}

TEST_F(MidiParserTest, NetworkMessagesArePassedToOtherSubscribersNotBack)
{
    cProbeNetObject other("MIDI Other", 3);
    CreateAssignmentsUtility("MIDI Test Manager", cMIDIManager::M_MIDI_PASS_ON, "MIDI Other", 0x1001, false, 0, 0);
    // The new assignment needs a second linking pass; the one in SetUp ran before this probe
    // existed.
    LinkAll();
    FromNetwork({0x90, 0x01, 0x02});
    // The sender subscribes to the same parameter, so without the exclusion it would receive its
    // own message back.
    EXPECT_TRUE(PassedOn().empty());
    ASSERT_EQ(other.ReceivedWithMethod(0x1001).size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(other.ReceivedWithMethod(0x1001)[0]), (Bytes{0x90, 0x01, 0x02}));
}

TEST_F(MidiParserTest, NetworkSysex)
{
    FromNetwork({0xF0, 0x01, 0x02, 0xF7});
    EXPECT_EQ(mManager->mSysex, (Bytes{0xF0, 0x01, 0x02, 0xF7}));
    EXPECT_EQ(mSource.mSent, (std::vector<Bytes>{{0xF0, 0x01, 0x02, 0xF7}}));
    mSource.mSent.clear();
    mManager->mCalls.clear();
    // Cut short by another status: dropped, and the walk goes on there.
    FromNetwork({0xF0, 0x01, 0x90, 0x05, 0x06});
    EXPECT_EQ(mManager->mCalls, std::vector<std::string>{"on 5 6"});
    EXPECT_EQ(mSource.mSent, (std::vector<Bytes>{{0x90, 0x05, 0x06}}));
    mSource.mSent.clear();
    mManager->mCalls.clear();
    // Unterminated at the end of the data: transmitted as it is, without the handler.
    FromNetwork({0xF0, 0x01, 0x02});
    EXPECT_TRUE(mManager->mCalls.empty());
    EXPECT_EQ(mSource.mSent, (std::vector<Bytes>{{0xF0, 0x01, 0x02}}));
    mSource.mSent.clear();
    // Consumed SysEx is not transmitted.
    mManager->mConsume = true;
    FromNetwork({0xF0, 0x05, 0xF7});
    EXPECT_TRUE(mSource.mSent.empty());
}

TEST_F(MidiParserTest, NetworkSysexLongerThanTheBufferIsRefused)
{
    ExpectError("exceeds the 1024 byte buffer");
    Bytes sysex = {0xF0};
    // 1 + 1023 + 1 = 1025 bytes, one more than fits. The SysEx is neither handled nor transmitted,
    // and parsing resumes after its 0xF7 with the note.
    sysex.insert(sysex.end(), 1023, 0x11);
    sysex.push_back(0xF7);
    sysex.insert(sysex.end(), {0x90, 0x01, 0x02});
    FromNetwork(sysex);
    EXPECT_EQ(mManager->mCalls, std::vector<std::string>{"on 1 2"});
    EXPECT_EQ(mSource.mSent, (std::vector<Bytes>{{0x90, 0x01, 0x02}}));
}

TEST_F(MidiParserTest, NetworkDataFaults)
{
    ExpectError("without a status");
    FromNetwork({0x3C, 0x64});
    EXPECT_TRUE(mManager->mCalls.empty());
    EXPECT_TRUE(mSource.mSent.empty());
    VerifyAndClearErrors();

    const char* texts[] = {"Invalid MIDI status byte: 0xF4", "Invalid MIDI status byte: 0xF5",
                           "Invalid MIDI status byte: 0xF9", "Invalid MIDI status byte: 0xFD"};
    const UBYTE bad[] = {0xF4, 0xF5, 0xF9, 0xFD};
    // The four texts are counted one by one below, so the common part is allowed for the whole
    // loop.
    AllowError("Invalid MIDI status byte");
    for (int i = 0; i < 4; ++i) {
        FromNetwork({0x90, 0x01, 0x02, bad[i], 0x90, 0x03, 0x04});
        EXPECT_EQ(ErrorCount(texts[i]), 1) << texts[i];
        // The note before the bad byte has already gone out; the one after it is given up with the
        // rest of the message.
        EXPECT_EQ(mSource.mSent.size(), 1u) << texts[i]; // the rest is not parsed
        mSource.mSent.clear();
    }
    // Incomplete at the end: dropped. After system common, data has no status.
    AllowError("without a status");
    FromNetwork({0x90, 0x01});
    // 0xF3 takes one data byte, so 0x02 is left without a status.
    FromNetwork({0xF3, 0x01, 0x02});
    EXPECT_EQ(mSource.mSent, (std::vector<Bytes>{{0xF3, 0x01}}));
}

TEST_F(MidiParserTest, NetworkSystemCommonAndSysexEndTheRunningStatus)
{
    AllowError("without a status");
    FromNetwork({0x90, 0x01, 0x02, 0xF6, 0x03, 0x04});
    FromNetwork({0x90, 0x05, 0x06, 0xF0, 0x07, 0xF7, 0x08, 0x09});
    EXPECT_EQ(mManager->mCalls, (std::vector<std::string>{"on 1 2", "tune", "on 5 6", "sysex 3"}));
    EXPECT_EQ(mSource.mSent, (std::vector<Bytes>{{0x90, 0x01, 0x02}, {0xF6}, {0x90, 0x05, 0x06}, {0xF0, 0x07, 0xF7}}));
    // One error for each message, not for each byte: 0x03 0x04 counts once, and so does 0x08 0x09.
    EXPECT_EQ(ErrorCount("without a status"), 2);
}

TEST_F(MidiParserTest, NetworkSystemCommonCutByTheMessageLengthIsNotReadPastIt)
{
    // The bytes a complete message would need lie in the buffer, past the length.
    struct sCase {
        Bytes buffer;
        UWORD length;
    };
    // A song position needs two data bytes, so both cuts leave it incomplete: length 2 keeps one
    // data byte, length 1 none. The other two keep only their status.
    const sCase cases[] = {{{0xF3, 0x05}, 1}, {{0xF1, 0x05}, 1}, {{0xF2, 0x01, 0x02}, 2}, {{0xF2, 0x01, 0x02}, 1}};
    for (const sCase& c : cases) {
        cQZNetMessage message;
        message.SetData(c.buffer.data(), static_cast<UWORD>(c.buffer.size()));
        // Shortening the length after the data is set leaves the cut bytes readable behind it, so
        // a parser that ignored the length would log a call.
        message.SetLength(c.length);
        // Handed over directly instead of sent from the probe, so the parser gets exactly this
        // buffer and length.
        mManager->OffNodeMessage(message);
        EXPECT_TRUE(mManager->mCalls.empty()) << int(c.buffer[0]) << " cut to " << c.length;
        EXPECT_TRUE(mSource.mSent.empty()) << int(c.buffer[0]) << " cut to " << c.length;
        mManager->mCalls.clear();
        mSource.mSent.clear();
    }
}

TEST_F(MidiParserTest, BaseParseOnlySkipsTheOverride)
{
    mManager->mLogOverride = true;
    // Parameter 4097 goes through the override, 4098 straight to the base parser
    // (whose own dispatch still calls the handlers).
    FromNetwork({0x90, 0x01, 0x02});
    EXPECT_EQ(mManager->mCalls, (std::vector<std::string>{"override", "on 1 2"}));
    mManager->mCalls.clear();
    FromNetwork({0x90, 0x01, 0x02}, cMIDIManager::M_MIDI_BASE_PARSE_ONLY);
    EXPECT_EQ(mManager->mCalls, std::vector<std::string>{"on 1 2"});
}

TEST_F(MidiParserTest, NewSubscriberOfTheChannelGetsItsValue)
{
    // The channel is set before the subscription exists, so the one value received comes from
    // linking, not from a change.
    mManager->SetMIDIChannel(5);
    CreateAssignmentsUtility("MIDI Test Manager", cMIDIManager::M_MIDI_CHANNEL, "MIDI Probe", 0x1000, false, 0, 1);
    LinkAll();
    const std::vector<cQZNetMessage> got = mProbe->ReceivedWithMethod(0x1000);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(got[0]), Bytes{5});
}

// A plain manager (the MIDI bridges) and a subclass that overrides the byte handler
// parse a tick's bytes alike: the override sees every byte, both pass on the same.
TEST_F(MidiParserTest, APlainManagerAndAnOverridingOneParseTheTickAlike)
{
    class cCountingMIDIManager : public cMIDIManager
    {
    public:
        explicit cCountingMIDIManager(cAbstractMIDISendReceiver* source)
            : cMIDIManager("MIDI Counting Manager", source, 3)
        {
        }
        // Notes the byte before the base class parses it. The forwarding call is what keeps this
        // manager's output equal to the plain one's.
        void ProcessMessage(UBYTE byte) override
        {
            mSeen.push_back(byte);
            cMIDIManager::ProcessMessage(byte);
        }
        Bytes mSeen;
    };
    cFakeMIDISource plainSource, countingSource;
    auto plain = std::make_unique<cMIDIManager>("MIDI Plain Manager", &plainSource, 3);
    auto counting = std::make_unique<cCountingMIDIManager>(&countingSource);
    cProbeNetObject plainProbe("MIDI Plain Probe", 3), countingProbe("MIDI Counting Probe", 3);
    CreateAssignmentsUtility("MIDI Plain Manager", cMIDIManager::M_MIDI_PASS_ON, "MIDI Plain Probe", 0x1001, false, 0,
                             0);
    CreateAssignmentsUtility("MIDI Counting Manager", cMIDIManager::M_MIDI_PASS_ON, "MIDI Counting Probe", 0x1001,
                             false, 0, 0);
    LinkAll();

    // Running status with a clock inside, a program change, SysEx with a clock inside,
    // a song position, stray data after it, a cut-short SysEx, notes on another channel.
    Bytes stream = {0x90, 60, 100, 62, 0xF8, 101, 64, 0, 0xC0, 5, 6, 0xF0, 1, 2, 0xF8, 3, 0xF7, 0xF2, 1, 2, 9, 9};
    // 0xB0 cuts the SysEx short, 9 10 is a second controller by running status, and the last 0xF7
    // is a stray end.
    stream.insert(stream.end(), {0xF0, 4, 5, 0xB0, 7, 8, 9, 10, 0x93, 1, 2, 0xF6, 0xFE, 0xF7});
    // Nine bytes a round, 1350 in all. From round 128 on, UBYTE(round) is 0x80 or higher and so
    // acts as a status byte, which adds cut-short messages for both parsers to agree on.
    for (int round = 0; round < 150; ++round) // past one tick's read
        stream.insert(stream.end(), {0x80, UBYTE(round), 64, UBYTE(round), 0, 0xF0, 0x7D, UBYTE(round), 0xF7});
    // A SysEx too long for the message buffer, across a read's end, then the
    // longest that fits: both kept within the buffer, the first abandoned.
    ExpectError("SysEx longer than 1023 bytes abandoned");
    stream.push_back(0xF0);
    stream.insert(stream.end(), 1500, 0x33);
    stream.insert(stream.end(), {0xF7, 0xF0});
    stream.insert(stream.end(), 1022, 0x44);
    stream.insert(stream.end(), {0xF7, 0x90, 1, 2});
    plainSource.mPending = countingSource.mPending = stream;
    // Several ticks are needed to drain the 3915 bytes, as each read is capped; the mSeen
    // comparison below shows that none were left.
    Tick(6);
    // One overlong SysEx in each of the two streams, reported once by each manager.
    EXPECT_EQ(ErrorCount("SysEx longer than 1023 bytes abandoned"), 2);
    EXPECT_EQ(counting->mSeen, stream);
    const auto plainOut = plainProbe.ReceivedWithMethod(0x1001);
    const auto countingOut = countingProbe.ReceivedWithMethod(0x1001);
    ASSERT_EQ(plainOut.size(), countingOut.size());
    // Two empty results would also be equal; this makes sure there is output to compare.
    ASSERT_GT(plainOut.size(), 4u);
    for (size_t i = 0; i < plainOut.size(); ++i)
        EXPECT_EQ(cProbeNetObject::Bytes(plainOut[i]), cProbeNetObject::Bytes(countingOut[i])) << "message " << i;
    // The managers go first, while the probes and sources they are connected to still exist. Left
    // to scope exit, the probes, declared last, would be destroyed before them.
    counting.reset();
    plain.reset();
    Pump();
}
