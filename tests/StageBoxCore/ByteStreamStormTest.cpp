// Malformed MIDI byte streams as a MIDI-over-TCP client sends them: cut into
// reads anywhere, running status, SysEx cut across reads or without end,
// real-time bytes inside messages, stray data bytes, flipped bits and noise.
// What a bridge parses and passes on must not depend on where the reads were
// cut, nor on which of its two parsing paths ran; the rack's manager takes
// the same streams from the network and still acts on a good message after.
#include "KRX/KRXCommon/MIDI/AbstractMIDISendReceiver.h"
#include "KRX/KRXCommon/MIDI/MIDIManager.h"

#include "StageBoxMIDITestSupport.h"
#include "support/ByteStreams.h"
#include "support/NetObjectFixture.h"

#include <cstring>
#include <deque>

namespace {

using tStream = cByteStreams::tStream;

constexpr unsigned kStreamSeed = 0x5EED3;

// A client's bytes, one read per tick.
class cReadsSource : public cAbstractMIDISendReceiver
{
public:
    UWORD GetData(UBYTE* buffer) override
    {
        if (mReads.empty())
            return 0;
        tStream read = std::move(mReads.front());
        mReads.pop_front();
        if (read.size() > kMaxReceiveBytes) {
            // The rest waits for the next read, as the socket's buffer does.
            mReads.emplace_front(read.begin() + kMaxReceiveBytes, read.end());
            read.resize(kMaxReceiveBytes);
        }
        memcpy(buffer, read.data(), read.size());
        return static_cast<UWORD>(read.size());
    }
    void SendData(const UBYTE*, UWORD) override {}

    std::deque<tStream> mReads;
};

// The same bridge class but for its type: its ticks parse byte by byte.
class cByteWiseMIDIManager : public cMIDIManager
{
public:
    using cMIDIManager::cMIDIManager;
};

// The good messages the storm is made of.
std::vector<tStream> GoodMessages()
{
    const UBYTE* id = cStageBoxMIDIManager::kSysexId;
    return {
        {0x90, 0x20, 0x7F},
        {0x80, 0x21, 0x00},
        {0xB3, 0x07, 0x64, 0x0A, 0x40},         // running status
        {0xC5, 0x11, 0x12, 0x13},               // program changes under running status
        {0xD0, 0x40},
        {0xE0, 0x00, 0x40},
        {0x92, 0x30, 0xF8, 0x7F},               // a clock inside a note on
        {0xF0, id[0], id[1], id[2], id[3], id[4], 0x01, 0x00, 0x00, 0x03, 0x20, 'K', 'i', 'c', 'k', 0xF7},
        {0xF0, id[0], id[1], id[2], id[3], id[4], 0x01, 0x00, 0x00, 0x01, 0x20, 0xF7},
        {0xF0, 0x7E, 0x7F, 0xFE, 0x06, 0x01, 0xF7}, // active sensing inside an identity request
        {0xF1, 0x25},
        {0xF2, 0x10, 0x20},
        {0xF3, 0x05},
        {0xF6},
        {0xF4, 0x01},
        {0xF7},
        {0xFA}, {0xFC}, {0xFF},
        {0x33, 0x44},                           // stray data bytes
    };
}

// What a probe received on the pass-on method: real-time bytes apart, since
// they are passed on at once and the rest at the end of the tick.
struct sPassedOn {
    tStream mRealTime;
    tStream mOther;
    bool operator==(const sPassedOn& other) const { return mRealTime == other.mRealTime && mOther == other.mOther; }
};

class ByteStreamStormTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        // Endless SysEx in the storm.
        AllowError("SysEx longer than");
        mOut = Probe("Storm Out", 3);
        mPlain = Own(std::make_unique<cMIDIManager>("TCP MIDI Manager 00", &mPlainSource, 3));
        mByteWise = Own(std::make_unique<cByteWiseMIDIManager>("TCP MIDI Manager 01", &mByteWiseSource, 3));
        for (const char* bridge : {"TCP MIDI Manager 00", "TCP MIDI Manager 01"})
            CreateAssignmentsUtility(bridge, cMIDIManager::M_MIDI_PASS_ON, mOut->GetObjectName(),
                                     cMIDIManager::M_MIDI_PASS_ON, false, 0, 0);
        LinkAll();
        mOut->ClearReceived();
    }

    // The reads through a bridge, one per tick, and a tick after; what it passed on.
    sPassedOn Through(cReadsSource& source, const cByteStreams::tReads& reads)
    {
        mOut->ClearReceived();
        source.mReads.assign(reads.begin(), reads.end());
        for (int guard = 0; !source.mReads.empty() && guard < 100000; ++guard)
            Tick();
        Tick();
        EXPECT_TRUE(source.mReads.empty());
        sPassedOn out;
        for (const auto& data : mOut->DataReceivedWithMethod(cMIDIManager::M_MIDI_PASS_ON))
            for (UBYTE b : data)
                (b >= 0xF8 ? out.mRealTime : out.mOther).push_back(b);
        return out;
    }

    // A stream through both bridges, whole and in the given reads: all four the same.
    // Each bridge starts from its state after the same stream, so a stream
    // ends on a status byte that resets what it collects.
    void ExpectSameWhereverCut(const tStream& stream, const cByteStreams::tReads& reads, const char* what)
    {
        tStream closed = stream;
        closed.push_back(0xF6);
        cByteStreams::tReads closedReads = reads;
        closedReads.push_back({0xF6});
        const sPassedOn whole = Through(mPlainSource, {closed});
        EXPECT_EQ(Through(mPlainSource, closedReads), whole) << what << " of " << stream.size() << " bytes";
        EXPECT_EQ(Through(mByteWiseSource, {closed}), whole) << what << " byte by byte";
        EXPECT_EQ(Through(mByteWiseSource, closedReads), whole) << what << " byte by byte, cut";
    }

    cReadsSource mPlainSource;
    cReadsSource mByteWiseSource;
    cProbeNetObject* mOut = nullptr;
    cMIDIManager* mPlain = nullptr;
    cMIDIManager* mByteWise = nullptr;
};

TEST_F(ByteStreamStormTest, GoodMessagesCutAtEveryByteParseAsWhole)
{
    tStream all;
    for (const tStream& message : GoodMessages())
        all.insert(all.end(), message.begin(), message.end());
    // The bridges pass on the real-time bytes at once, the rest at the end of
    // the tick with running status written out; the data byte after 0xF4, the
    // lone 0xF7 and the stray data bytes are dropped.
    const sPassedOn whole = Through(mPlainSource, {all});
    EXPECT_EQ(whole.mRealTime, (tStream{0xF8, 0xFE, 0xFA, 0xFC, 0xFF}));
    const tStream channelMessages{0x90, 0x20, 0x7F, 0x80, 0x21, 0x00, 0xB3, 0x07, 0x64, 0xB3, 0x0A, 0x40,
                                  0xC5, 0x11, 0xC5, 0x12, 0xC5, 0x13, 0xD0, 0x40, 0xE0, 0x00, 0x40, 0x92, 0x30, 0x7F};
    ASSERT_GE(whole.mOther.size(), channelMessages.size());
    EXPECT_EQ(tStream(whole.mOther.begin(), whole.mOther.begin() + static_cast<long>(channelMessages.size())),
              channelMessages);
    EXPECT_EQ(whole.mOther.size(), all.size() - 5 + 3 - 4);
    for (const cByteStreams::tReads& reads : cByteStreams::CutsInTwo(all))
        ExpectSameWhereverCut(all, reads, "cut in two");
    // Every prefix, then the rest of the stream: nothing of a cut message leaks into the next.
    for (const tStream& message : GoodMessages())
        for (const tStream& prefix : cByteStreams::Prefixes(message)) {
            tStream stream = prefix;
            stream.insert(stream.end(), all.begin(), all.end());
            ExpectSameWhereverCut(stream, {prefix, all}, "prefix");
        }
}

TEST_F(ByteStreamStormTest, SeededMalformedStreamsParseTheSameWhereverCut)
{
    cByteStreams streams(kStreamSeed);
    for (int round = 0; round < 600; ++round) {
        const tStream stream = streams.Mix(GoodMessages(), 40);
        ExpectSameWhereverCut(stream, streams.Split(stream, 1 + streams.Below(16)), "mixed");
        const tStream noise = streams.Noise(200 + streams.Below(2000));
        ExpectSameWhereverCut(noise, streams.Split(noise, 1 + streams.Below(1500)), "noise");
    }
}

TEST_F(ByteStreamStormTest, EndlessSysExIsAbandonedBoundedAndTheNextMessageParses)
{
    cByteStreams streams(kStreamSeed + 1);
    tStream stream{0xF0};
    for (int i = 0; i < 20 * cMIDIManager::kBufferSize; ++i)
        stream.push_back(static_cast<UBYTE>(streams.Below(0x80)));
    // Exactly at the buffer's edge, and one past: the end byte where the buffer ends.
    for (int length : {cMIDIManager::kBufferSize - 1, cMIDIManager::kBufferSize, cMIDIManager::kBufferSize + 1}) {
        tStream edge(stream.begin(), stream.begin() + length);
        edge.push_back(0xF7);
        ExpectSameWhereverCut(edge, streams.Split(edge, 700), "SysEx at the edge");
    }
    stream.insert(stream.end(), {0xF7, 0x90, 0x20, 0x7F});
    ExpectError("SysEx longer than");
    const sPassedOn out = Through(mPlainSource, streams.Split(stream, cMIDIManager::kBufferSize));
    // Only the note on is passed on: what the SysEx held was never kept past its buffer.
    EXPECT_EQ(out.mOther, (tStream{0x90, 0x20, 0x7F}));
    ExpectSameWhereverCut(stream, streams.Split(stream, 900), "endless SysEx");
}

// The rack's manager takes the storm from the network, as the bridges pass it on.
class ByteStreamStormRackTest : public cStageBoxMIDITest
{
};

TEST_F(ByteStreamStormRackTest, MalformedStreamsFromTheNetworkLeaveItActingOnTheNextGoodMessage)
{
    AllowError("MIDI data byte");
    AllowError("SysEx of");
    AllowError("MIDI string");
    AllowError("Invalid MIDI status byte");
    cByteStreams streams(kStreamSeed + 2);
    for (const tStream& message : GoodMessages())
        for (const tStream& prefix : cByteStreams::Prefixes(message))
            MIDIIn(prefix);
    for (int round = 0; round < 1500; ++round) {
        MIDIIn(streams.Mix(GoodMessages(), 1 + static_cast<int>(streams.Below(30))));
        MIDIIn(streams.Noise(streams.Below(cMIDIManager::kBufferSize + 64)));
    }
    tStream huge{0xF0};
    huge.resize(3 * cMIDIManager::kBufferSize, 0x11);
    huge.push_back(0xF7);
    MIDIIn(huge);
    Tick(3);
    
    // An input the storm left alone is still muted by a good note on.
    MIDIIn({0x90, 0x20 + 40, 0x01});
    Tick();
    EXPECT_FALSE(mMixer->GetInputMute(40));
    MIDIIn({0x90, 0x20 + 40, 0x7F});
    Tick();
    EXPECT_TRUE(mMixer->GetInputMute(40));
}

} // namespace
