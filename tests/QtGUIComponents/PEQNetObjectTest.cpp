// The parametric EQ net object: every method of a four-band object reaches
// its own handler, gains cross the wire in their encoding, short messages are
// dropped, edits go out to the linked engine, unlinked values take defaults,
// and the QML wrapper makes its object once name and band count are known.
#include "QtGUIComponents/QZNetDrivers/PEQNetObject.h"
#include "QtGUIComponents/QZNetDrivers/PEQQmlDriverWrapper.h"

#include "SignalLog.h"
#include "support/NetObjectFixture.h"

#include "QZNet/Core/RegistryRouter.h"

namespace {

// Sends raw method numbers and byte payloads between a probe that plays the engine and a four-band
// EQ object, then reads the outcome from signals, getters or the bytes the probe received. Methods
// start at 4096 with one object-wide bypass, followed by blocks of four, so a band's method is its
// block's first number plus the band index. Outgoing edits reach the probe only after Listen or a
// link has been set up, and Pump must run before the probe is read. An error that a test provokes
// is announced with ExpectError before the call that causes it.
class PEQNetObjectTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first because Probe and Own, used next, come from it.
        cNetObjectFixture::SetUp();
        mEngine = Probe("Engine PEQ", 40);
        mPeq = Own(std::make_unique<cPEQNetObject>(nullptr, "Strip PEQ", 4));
    }
    static std::vector<UBYTE> Byte(UBYTE value) { return {value}; }

    cProbeNetObject* mEngine = nullptr;
    // A plain pointer: the object itself was handed to the fixture through a unique_ptr, so tests
    // must not delete it.
    cPEQNetObject* mPeq = nullptr;
};

TEST_F(PEQNetObjectTest, FourBandsAnswerTheirMethods)
{
    // One object-wide bypass plus eight blocks of four bands: 1 + 8 * 4 = 33, which makes 4128 the
    // last valid method.
    EXPECT_EQ(mPeq->GetNumberOfParameters(), 33);
    auto gains = RecordSignal(mPeq, &cPEQDriverInterface::GainChanged);
    auto freqs = RecordSignal(mPeq, &cPEQDriverInterface::FreqChanged);
    auto widths = RecordSignal(mPeq, &cPEQDriverInterface::WidthChanged);
    auto types = RecordSignal(mPeq, &cPEQDriverInterface::TypeChanged);
    auto ranges = RecordSignal(mPeq, &cPEQDriverInterface::FreqRangeChanged);
    auto bypasses = RecordSignal(mPeq, &cPEQDriverInterface::BypassChanged);
    auto full = RecordSignal(mPeq, &cPEQDriverInterface::FullyBypassedChanged);

    // The payload is 7 rather than 1 to show that a nonzero byte other than 1 also reads as
    // bypassed.
    Send(mEngine, mPeq, 4096, Byte(7));
    // Gain travels as an unsigned word offset by 0x8000, so 0x8000 + 1536 must come back as 1536.
    // The gain block starts at 4097, and adding 3 addresses the last band.
    Send(mEngine, mPeq, 4097 + 3, Word(0x8000 + 1536));
    Send(mEngine, mPeq, 4101 + 1, Word(23000));
    Send(mEngine, mPeq, 4105 + 2, Word(0x0A00));
    Send(mEngine, mPeq, 4109 + 3, Byte(2));
    // A frequency range is two words in one message, minimum first and high byte first: 29 CB
    // gives 0x29CB and DD 2E gives 0xDD2E.
    Send(mEngine, mPeq, 4117 + 1, {0x29, 0xCB, 0xDD, 0x2E});
    Send(mEngine, mPeq, 4125, Byte(1));

    ASSERT_EQ(full->size(), 1u);
    EXPECT_TRUE(std::get<0>(full->at(0)));
    EXPECT_TRUE(mPeq->IsFullyBypassed());
    ASSERT_EQ(gains->size(), 1u);
    EXPECT_EQ(std::get<0>(gains->at(0)), 3u);
    EXPECT_EQ(mPeq->GetGain(3), 1536);
    ASSERT_EQ(freqs->size(), 1u);
    EXPECT_EQ(std::get<0>(freqs->at(0)), 1u);
    EXPECT_EQ(mPeq->GetFreq(1), 23000);
    ASSERT_EQ(widths->size(), 1u);
    EXPECT_EQ(mPeq->GetWidth(2), 0x0A00);
    ASSERT_EQ(types->size(), 1u);
    EXPECT_EQ(mPeq->GetType(3), 2);
    ASSERT_EQ(ranges->size(), 1u);
    EXPECT_EQ(std::get<0>(ranges->at(0)), 1u);
    EXPECT_EQ(mPeq->GetFreqMin(1), 0x29CB);
    EXPECT_EQ(mPeq->GetFreqMax(1), 0xDD2E);
    // 4125 is band 0's bypass, not the last band's Q range.
    ASSERT_EQ(bypasses->size(), 1u);
    EXPECT_EQ(std::get<0>(bypasses->at(0)), 0u);
    EXPECT_TRUE(mPeq->IsBypassed(0));
    EXPECT_FALSE(mPeq->IsBypassed(3));

    // The blocks at 4113 and 4121 belong to the 33 methods but only log an error, while 4129 is
    // one past the end and falls through to the unknown-method error.
    ExpectError("PEQ Graph Driver ConstQ. Handling NYI");
    Send(mEngine, mPeq, 4113, Word(1));
    ExpectError("PEQ Graph Driver QRanges. Handling NYI");
    Send(mEngine, mPeq, 4121, Word(1));
    ExpectError("Unknown Method: 4129");
    Send(mEngine, mPeq, 4129, Word(1));
    // Six value kinds signalled once each above. The three messages that only logged an error must
    // not have added a signal.
    EXPECT_EQ(gains->size() + freqs->size() + widths->size() + types->size() + ranges->size() + bypasses->size(),
              6u);
}

TEST_F(PEQNetObjectTest, GainWordZeroIsMinusInfinityBothWays)
{
    // Covers the four gain methods, 4097 to 4100, so both edits below are delivered to the probe.
    Listen("Strip PEQ", mEngine, 4097, 4);
    Send(mEngine, mPeq, 4098, Word(0));
    // Word 0 is a reserved code. Plain offset decoding would give 0 - 0x8000 = -32768, but the
    // object reports -32767.
    EXPECT_EQ(mPeq->GetGain(1), -32767);

    mPeq->SetBandGain(2, MINUS_INFINITY);
    mPeq->SetBandGain(0, -768);
    Pump();
    auto sent = mEngine->DataReceivedWithMethod(4099);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Word(0));
    // An ordinary negative gain still uses the offset: 0x8000 - 768 = 32000 on the wire.
    EXPECT_EQ(mEngine->DataReceivedWithMethod(4097), std::vector<std::vector<UBYTE>>{Word(0x8000 - 768)});
}

TEST_F(PEQNetObjectTest, MessageTooShortForItsValueIsDropped)
{
    auto gains = RecordSignal(mPeq, &cPEQDriverInterface::GainChanged);
    auto ranges = RecordSignal(mPeq, &cPEQDriverInterface::FreqRangeChanged);
    auto full = RecordSignal(mPeq, &cPEQDriverInterface::FullyBypassedChanged);
    ExpectError("Message too short");
    // Each payload falls short of its method's value: one byte of a two-byte gain, two bytes of a
    // four-byte range, and nothing at all for the two bypass flags.
    Send(mEngine, mPeq, 4097, Byte(0x85));
    Send(mEngine, mPeq, 4117, Word(0x2000));
    Send(mEngine, mPeq, 4096, {});
    Send(mEngine, mPeq, 4125, {});
    EXPECT_TRUE(gains->empty());
    EXPECT_TRUE(ranges->empty());
    EXPECT_TRUE(full->empty());
    EXPECT_EQ(mPeq->GetGain(0), 0);
    EXPECT_EQ(mPeq->GetFreqMin(0), 0);
    // One error per message. For the empty band bypass at 4125 this count is the only check, since
    // no signal recorder watches it.
    EXPECT_EQ(ErrorCount("Message too short"), 4);
}

TEST_F(PEQNetObjectTest, EditsGoOutOnTheirMethodsAndReSendSkipsTypeAndBypass)
{
    Listen("Strip PEQ", mEngine, 4096, 33);
    mPeq->SetBandFreq(1, 30000);
    mPeq->SetBandWidth(2, 0x0500);
    mPeq->SetBandFreqRange(3, 0x1111, 0x2222);
    mPeq->SetBandType(0, 4);
    mPeq->SetBandBypassed(1, true);
    mPeq->SetFullyBypassed(true);
    Pump();
    // Listed in the order of the setter calls, since messages must arrive in that order. Each
    // method is block start plus band, for example 4101 + 1 = 4102 for band 1's frequency and 4117
    // + 3 = 4120 for band 3's range.
    const std::vector<std::pair<UWORD, std::vector<UBYTE>>> expected = {
        {4102, Word(30000)}, {4107, Word(0x0500)},        {4120, {0x11, 0x11, 0x22, 0x22}},
        {4109, Byte(4)},     {4126, Byte(1)},             {4096, Byte(1)}};
    auto received = Params(mEngine);
    ASSERT_EQ(received.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(received[i].mMethod, expected[i].first) << i;
        EXPECT_EQ(cProbeNetObject::Bytes(received[i]), expected[i].second) << i;
    }

    mEngine->ClearReceived();
    mPeq->ReSend();
    Pump();
    received = Params(mEngine);
    // Four bands times gain, frequency, width and range gives 16. The messages go band by band, so
    // the first four are band 0's and the last is band 3's range.
    ASSERT_EQ(received.size(), 16u);
    EXPECT_EQ(received[0].mMethod, 4097);
    EXPECT_EQ(received[1].mMethod, 4101);
    EXPECT_EQ(received[2].mMethod, 4105);
    EXPECT_EQ(received[3].mMethod, 4117);
    EXPECT_EQ(received[15].mMethod, 4120);
    EXPECT_EQ(cProbeNetObject::Bytes(received[15]), (std::vector<UBYTE>{0x11, 0x11, 0x22, 0x22}));

    mEngine->ClearReceived();
    ExpectError("Band index out of range");
    // Valid bands are 0 to 3. An index beyond them reads as 0 or false and sends nothing.
    mPeq->SetBandGain(4, 100);
    EXPECT_EQ(mPeq->GetGain(4), 0);
    EXPECT_FALSE(mPeq->IsBypassed(200));
    Pump();
    EXPECT_TRUE(Params(mEngine).empty());
}

TEST_F(PEQNetObjectTest, LinkedBandFollowsTheEngineAndEditsGoBack)
{
    // Engine numbering for one band of a four-band EQ.
    mEngine->SetParameter(4102, Word(0x8000 + 512), false);
    mEngine->SetParameter(4106, Word(20000), false);
    mEngine->SetParameter(4110, Word(0x0300), false);
    mEngine->SetParameter(4114, Byte(1), false);
    mEngine->SetParameter(4122, Byte(0), false);
    mEngine->SetParameter(4126, {0x29, 0xCB, 0xDD, 0x2E}, false);
    mEngine->SetParameter(4099, Byte(1), false);
    mPeq->LinkBypass("Engine PEQ", 4099, 0);
    // The numbers 1 to 6 at the end are defaults. They differ from the values the engine holds, so
    // a default that displaced a linked value would show in the checks below.
    mPeq->LinkBand(0, "Engine PEQ", 4122, 4126, 4106, 4110, 4102, 4114, 0, true, 1, 2, 3, 4, 5, 6);
    LinkAll();
    EXPECT_EQ(mPeq->GetGain(0), 512);
    EXPECT_EQ(mPeq->GetFreq(0), 20000);
    EXPECT_EQ(mPeq->GetWidth(0), 0x0300);
    EXPECT_EQ(mPeq->GetType(0), 1);
    EXPECT_FALSE(mPeq->IsBypassed(0));
    EXPECT_EQ(mPeq->GetFreqMin(0), 0x29CB);
    EXPECT_TRUE(mPeq->IsFullyBypassed());

    mEngine->ClearReceived();
    mPeq->SetBandGain(0, 256);
    mPeq->SetBandType(0, 2);        // one way: the engine does not hear it
    mPeq->SetBandFreqRange(0, 1, 2); // one way
    mPeq->SetBandBypassed(0, true);
    Pump();
    auto received = Params(mEngine);
    // Four edits but two messages: only gain and bypass travel back, in the order they were made,
    // and on the engine's method numbers rather than the object's own.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].mMethod, 4102);
    EXPECT_EQ(cProbeNetObject::Bytes(received[0]), Word(0x8000 + 256));
    EXPECT_EQ(received[1].mMethod, 4122);
}

TEST_F(PEQNetObjectTest, UnlinkedValuesTakeDefaultsAndSignalOnlyChanges)
{
    auto gains = RecordSignal(mPeq, &cPEQDriverInterface::GainChanged);
    auto freqs = RecordSignal(mPeq, &cPEQDriverInterface::FreqChanged);
    auto ranges = RecordSignal(mPeq, &cPEQDriverInterface::FreqRangeChanged);
    auto types = RecordSignal(mPeq, &cPEQDriverInterface::TypeChanged);
    auto bypasses = RecordSignal(mPeq, &cPEQDriverInterface::BypassChanged);
    auto widths = RecordSignal(mPeq, &cPEQDriverInterface::WidthChanged);
    const int queuedBefore = Queued();
    // Frequency already 0 and width already 0: only the others change.
    mPeq->LinkBand(1, "Engine PEQ", 0, 0, 0, 0, 0, 0, 0, true, 10699, 56622, 0, 0, UWORD(-768), 3);
    EXPECT_EQ(Queued(), queuedBefore);
    EXPECT_EQ(bypasses->size(), 1u);
    ASSERT_EQ(ranges->size(), 1u);
    EXPECT_EQ(std::get<1>(ranges->at(0)), 10699);
    EXPECT_EQ(std::get<2>(ranges->at(0)), 56622);
    EXPECT_TRUE(freqs->empty());
    EXPECT_TRUE(widths->empty());
    ASSERT_EQ(gains->size(), 1u);
    EXPECT_EQ(std::get<1>(gains->at(0)), -768);
    EXPECT_EQ(types->size(), 1u);

    // The same defaults again change nothing.
    mPeq->LinkBand(1, "Engine PEQ", 0, 0, 0, 0, 0, 0, 0, true, 10699, 56622, 0, 0, UWORD(-768), 3);
    // Still the four signals of the first call, one each for gain, range, type and bypass.
    EXPECT_EQ(gains->size() + ranges->size() + types->size() + bypasses->size(), 4u);
    LinkAll();
    // Completing the links must not send the engine anything for a band that has none.
    EXPECT_TRUE(Params(mEngine).empty());
}

TEST_F(PEQNetObjectTest, WrapperMakesItsObjectOnceBothAreKnown)
{
    {
        cPEQQmlDriverWrapper wrapper;
        auto changed = RecordSignal(&wrapper, &cPEQQmlDriverWrapper::driverChanged);
        // The band count alone is not enough; the object appears when the name arrives, with a
        // single driverChanged.
        wrapper.setNumberOfBands(6);
        EXPECT_EQ(wrapper.driver(), nullptr);
        wrapper.setNetObjectName("MultiChannel Ip PEQ 1");
        ASSERT_NE(wrapper.driver(), nullptr);
        EXPECT_EQ(changed->size(), 1u);
        EXPECT_EQ(wrapper.driver()->NumberOfBands(), 6);
        EXPECT_EQ(gRegistryRouter->FindObjectByName("MultiChannel Ip PEQ 1"), wrapper.driver());
        // Once the object exists, name and band count are both fixed: a later setter logs an error
        // and leaves the object as it was.
        ExpectError("Cannot change net object name once set");
        wrapper.setNetObjectName("Other");
        ExpectError("Cannot change number of bands once net object has been created");
        wrapper.setNumberOfBands(2);
        EXPECT_EQ(wrapper.driver()->NumberOfBands(), 6);
    }
    // The inner scope has destroyed the wrapper, and its object must have left the registry with
    // it.
    EXPECT_EQ(gRegistryRouter->FindObjectByName("MultiChannel Ip PEQ 1"), nullptr);

    cPEQQmlDriverWrapper nameFirst;
    nameFirst.setNetObjectName("MultiChannel FX Return PEQ 2");
    EXPECT_EQ(nameFirst.driver(), nullptr);
    nameFirst.setNumberOfBands(4);
    ASSERT_NE(nameFirst.driver(), nullptr);
    EXPECT_EQ(nameFirst.driver()->NumberOfBands(), 4);

    // A band count of 0 counts as not known, so a name given to the constructor is kept but makes
    // no object.
    cPEQQmlDriverWrapper noBands(nullptr, 0, "No Bands PEQ");
    EXPECT_EQ(noBands.netObjectName(), QString("No Bands PEQ"));
    EXPECT_EQ(noBands.driver(), nullptr);
}

} // namespace
