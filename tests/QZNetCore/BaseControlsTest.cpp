#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"
#include "support/QueuedDeltaDriver.h"

#include "QZNet/Core/AudioDriver.h"
#include "QZNet/Core/ContinuousController.h"
#include "QZNet/Core/ContinuousControllerDriver.h"
#include "QZNet/Core/ContinuousControllerWithDelta.h"
#include "QZNet/Core/ContinuousControllerWithDeltaDriver.h"
#include "QZNet/Core/LEDObject.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/SwitchObject.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QZNet/Core/Syscall.h"

#include <memory>
#include <thread>

namespace {

using Bytes = std::vector<UBYTE>;

// A fader whose device state the test sets; records every write.
class cTestFaderDriver : public cContinuousControllerDriver
{
public:
    cTestFaderDriver(const char* name, UWORD lower, UWORD upper, bool levelType = false, bool create = true)
        : cContinuousControllerDriver(name, lower, upper, levelType, create)
    {
    }

    UBYTE ReadControllerTouched() override { return mTouched; }
    UWORD ReadControllerValue() override { return mDevice; }
    void WriteControllerValue(UWORD value) override
    {
        mWrites.push_back(value);
        mDevice = (mClampWrites && value > GetUpperLimit()) ? GetUpperLimit() : value;
    }
    void WriteControllerFaderNULL(bool faderNull) override
    {
        cContinuousControllerDriver::WriteControllerFaderNULL(faderNull);
        mFaderNullWrites.push_back(faderNull);
    }

    UWORD mDevice = 0;
    UBYTE mTouched = 0;
    bool mClampWrites = false;
    std::vector<UWORD> mWrites;
    std::vector<bool> mFaderNullWrites;
};

class cTestDeltaDriver : public cQueuedDeltaDriver<cContinuousControllerWithDeltaDriver>
{
public:
    cTestDeltaDriver(const char* name, bool create = true)
        : cQueuedDeltaDriver<cContinuousControllerWithDeltaDriver>(name, 0, 1023, false, create)
    {
    }
};

class cTestSwitchDriver : public cSwitchBaseDriver
{
public:
    explicit cTestSwitchDriver(const char* name) : cSwitchBaseDriver(name) {}
    UBYTE ReadSwitch() override { return mDevice; }
    void WriteSwitch(UBYTE value) override
    {
        mWrites.push_back(value);
        mDevice = value;
    }
    void WriteSwitchDelta(SWORD delta) override { mDeltaWrites.push_back(delta); }

    UBYTE mDevice = 0;
    std::vector<UBYTE> mWrites;
    std::vector<SWORD> mDeltaWrites;
};

class cTestLEDDriver : public cLEDBaseDriver
{
public:
    explicit cTestLEDDriver(const char* name) : cLEDBaseDriver(name) {}
    void WriteLed(UBYTE value) override { mWrites.push_back(value); }
    std::vector<UBYTE> mWrites;
};

// A driver that forgets to destroy its object.
class cCarelessDriver : public cAudioDriver
{
public:
    explicit cCarelessDriver(cNetObject* object) { mAudioObject = object; }
};

} // namespace

class BaseControlsTest : public cQZNetTest
{
protected:
    void DestroyObjects() override
    {
        mFader.reset();
        mDelta.reset();
        mSwitch.reset();
        mLED.reset();
        mProbes.clear();
    }

    cProbeNetObject* Probe(const char* name, UWORD parameters = 4)
    {
        mProbes.push_back(std::make_unique<cProbeNetObject>(name, parameters));
        return mProbes.back().get();
    }

    // Links are made by messages alone; no tick is needed (and none is wanted,
    // so that the controls' first tick stays under the test's control).
    void MakeLinks()
    {
        Pump();
        ASSERT_FALSE(gSystemBuilder->IsBusy()) << gSystemBuilder->DescribeCurrentLink();
    }

    void ExpectOneMessage(cProbeNetObject* probe, UWORD method, const Bytes& data, UWORD source)
    {
        ASSERT_EQ(Params(probe).size(), 1u);
        const cQZNetMessage message = Params(probe)[0];
        EXPECT_EQ(message.mMethod, method);
        EXPECT_EQ(message.mConnectionId, 0);
        EXPECT_EQ(message.mDestination, probe->GetHandle());
        EXPECT_EQ(message.mSource, source);
        EXPECT_EQ(cProbeNetObject::Bytes(message), data);
    }

    std::unique_ptr<cTestFaderDriver> mFader;
    std::unique_ptr<cTestDeltaDriver> mDelta;
    std::unique_ptr<cTestSwitchDriver> mSwitch;
    std::unique_ptr<cTestLEDDriver> mLED;
    std::vector<std::unique_ptr<cProbeNetObject>> mProbes;
};

TEST_F(BaseControlsTest, FaderSendsNothingOnFirstTickThenOnlyChanges)
{
    mFader = std::make_unique<cTestFaderDriver>("Test Fader", 0, 1023);
    mFader->mDevice = 500;
    cProbeNetObject* probe = Probe("Fader Probe");
    CreateAssignmentsUtility("Test Fader", 0x1000, "Fader Probe", 0x1000, false, 0, 0);
    CreateAssignmentsUtility("Test Fader", 0x1001, "Fader Probe", 0x1001, false, 0, 0);
    MakeLinks();
    probe->ClearReceived();
    const UWORD fader = mFader->GetController()->GetHandle();

    Tick();
    EXPECT_TRUE(Params(probe).empty());
    EXPECT_EQ(mFader->GetController()->GetValue(), 500);

    Tick(3);
    EXPECT_TRUE(Params(probe).empty());

    mFader->mDevice = 600;
    Tick();
    ExpectOneMessage(probe, 0x1000, Word(600), fader);
    probe->ClearReceived();
    Tick();
    EXPECT_TRUE(Params(probe).empty());

    mFader->mTouched = 1;
    Tick();
    ExpectOneMessage(probe, 0x1001, Bytes{1}, fader);
    probe->ClearReceived();

    // Value and touched changing on one tick: the value goes first.
    mFader->mDevice = 0x1234;
    mFader->mTouched = 0;
    Tick();
    ASSERT_EQ(Params(probe).size(), 2u);
    EXPECT_EQ(Params(probe)[0].mMethod, 0x1000);
    EXPECT_EQ(cProbeNetObject::Bytes(Params(probe)[0]), (Bytes{0x12, 0x34}));
    EXPECT_EQ(Params(probe)[1].mMethod, 0x1001);
    EXPECT_EQ(cProbeNetObject::Bytes(Params(probe)[1]), Bytes{0});
}

TEST_F(BaseControlsTest, ValueFromNetworkIsWrittenReadBackAndPassedOnButNotToItsSender)
{
    mFader = std::make_unique<cTestFaderDriver>("Test Fader", 0, 1023);
    mFader->mClampWrites = true;
    cProbeNetObject* sender = Probe("Sender");
    cProbeNetObject* listener = Probe("Listener");
    sender->SetParameter(0x1000, Word(0), false);
    mFader->Link("Sender", 0x1000, 0, true);
    mFader->ReverseLink("Listener", 0x1000, 0, false);
    MakeLinks();
    Tick();
    sender->ClearReceived();
    listener->ClearReceived();
    mFader->mWrites.clear();

    sender->Send(0, mFader->GetController()->GetHandle(), 0x1000, Word(1200));
    Pump();
    EXPECT_EQ(mFader->mWrites, std::vector<UWORD>{1200});
    // The driver clamped: the object keeps what the driver reads back.
    EXPECT_EQ(mFader->GetController()->GetValue(), 1023);
    // The message is passed on as received.
    ExpectOneMessage(listener, 0x1000, Word(1200), mFader->GetController()->GetHandle());
    EXPECT_TRUE(Params(sender).empty());
    // The next tick finds the device where the object already is: nothing new to tell.
    listener->ClearReceived();
    Tick();
    EXPECT_TRUE(Params(listener).empty());
}

TEST_F(BaseControlsTest, ShortOrReadOnlyMessagesAreRefusedAndLogged)
{
    mFader = std::make_unique<cTestFaderDriver>("Test Fader", 0, 1023);
    cProbeNetObject* sender = Probe("Sender");
    cProbeNetObject* listener = Probe("Listener");
    for (UWORD parameter = 0x1000; parameter <= 0x1003; ++parameter)
        CreateAssignmentsUtility("Test Fader", parameter, "Listener", parameter, false, 0, 0);
    MakeLinks();
    const UWORD fader = mFader->GetController()->GetHandle();

    ExpectError("Message too short");
    sender->Send(0, fader, 0x1000, Bytes{0x01});
    sender->Send(0, fader, 0x1002, Bytes{0, 0, 0, 100});
    sender->Send(0, fader, 0x1003, Bytes{});
    Pump();
    EXPECT_EQ(ErrorCount("Message too short"), 3);
    EXPECT_TRUE(mFader->mWrites.empty());
    EXPECT_TRUE(mFader->mFaderNullWrites.empty());
    EXPECT_EQ(mFader->GetUpperLimit(), 1023);

    ExpectError("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only");
    sender->Send(0, fader, 0x1001, Bytes{1});
    Pump();
    EXPECT_EQ(mFader->GetController()->GetTouched(), 0);
    EXPECT_TRUE(Params(listener).empty());
}

TEST_F(BaseControlsTest, RangeMessages)
{
    struct sCase {
        const char* mName;
        Bytes mData;
        UWORD mLower, mUpper;
        bool mLevelType;
        std::vector<UWORD> mWrites;
        UWORD mValue;
        const char* mError;
    };
    const sCase cases[] = {
        // Five bytes: the stored value is clamped into the new range.
        {"five bytes clamp down", {0, 100, 0x01, 0x00, 0xFF}, 100, 256, true, {256}, 256, nullptr},
        {"five bytes clamp up", {0x02, 0x00, 0x03, 0x00, 0x00}, 512, 768, false, {512}, 512, nullptr},
        {"five bytes inside", {0, 0, 0x03, 0xFF, 0x00}, 0, 1023, false, {500}, 500, nullptr},
        // Seven bytes: the value given is written even outside the range.
        {"seven bytes outside", {0, 100, 0x01, 0x00, 0x01, 0x01, 0x2C}, 100, 256, true, {300}, 300, nullptr},
        // Upper below lower: nothing changes, the message still goes on.
        {"inverted", {0x01, 0x00, 0, 100, 0}, 0, 1023, false, {}, 500,
         "ControllerRangeUpper = 100, is lower than ControllerRangeLower = 256"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        mFader = std::make_unique<cTestFaderDriver>("Test Fader", 0, 1023);
        mFader->mDevice = 500;
        cProbeNetObject* sender = Probe("Sender");
        cProbeNetObject* listener = Probe("Listener");
        CreateAssignmentsUtility("Test Fader", 0x1002, "Listener", 0x1002, false, 0, 0);
        MakeLinks();
        Tick();
        listener->ClearReceived();
        if (c.mError)
            ExpectError(c.mError);

        sender->Send(0, mFader->GetController()->GetHandle(), 0x1002, c.mData);
        Pump();
        EXPECT_EQ(mFader->GetLowerLimit(), c.mLower);
        EXPECT_EQ(mFader->GetUpperLimit(), c.mUpper);
        EXPECT_EQ(mFader->GetLevelType(), c.mLevelType);
        EXPECT_EQ(mFader->GetSpan(), UWORD(c.mUpper - c.mLower));
        EXPECT_EQ(mFader->mWrites, c.mWrites);
        EXPECT_EQ(mFader->GetController()->GetValue(), c.mValue);
        ExpectOneMessage(listener, 0x1002, c.mData, mFader->GetController()->GetHandle());

        VerifyAndClearErrors();
        mFader.reset();
        mProbes.clear();
        Pump();
    }
}

TEST_F(BaseControlsTest, SpanIsOneForAnEmptyOrInvertedRange)
{
    mFader = std::make_unique<cTestFaderDriver>("Test Fader", 300, 300);
    EXPECT_EQ(mFader->GetSpan(), 1);
    mFader->WriteControllerRange(10, 5, false);
    EXPECT_EQ(mFader->GetSpan(), 1);
    mFader->WriteControllerRange(10, 1033, true);
    EXPECT_EQ(mFader->GetSpan(), 1023);
}

TEST_F(BaseControlsTest, FaderNullIsWrittenAndPassedOn)
{
    mFader = std::make_unique<cTestFaderDriver>("Test Fader", 0, 1023);
    cProbeNetObject* sender = Probe("Sender");
    cProbeNetObject* listener = Probe("Listener");
    CreateAssignmentsUtility("Test Fader", 0x1003, "Listener", 0x1003, false, 0, 0);
    MakeLinks();
    const UWORD fader = mFader->GetController()->GetHandle();

    sender->Send(0, fader, 0x1003, Bytes{0x20});
    Pump();
    EXPECT_TRUE(mFader->GetFaderNull());
    sender->Send(0, fader, 0x1003, Bytes{0});
    Pump();
    EXPECT_FALSE(mFader->GetFaderNull());
    EXPECT_EQ(mFader->mFaderNullWrites, (std::vector<bool>{true, false}));
    ASSERT_EQ(Params(listener).size(), 2u);
    EXPECT_EQ(cProbeNetObject::Bytes(Params(listener)[0]), Bytes{0x20});
}

TEST_F(BaseControlsTest, SyncRepliesCarryValueTouchedAndRange)
{
    mFader = std::make_unique<cTestFaderDriver>("Test Fader", 10, 1000, true);
    mFader->mDevice = 0x0203;
    mFader->mTouched = 1;
    Tick();
    cProbeNetObject* probe = Probe("Sync Probe");
    CreateAssignmentsUtility("Test Fader", 0x1000, "Sync Probe", 0x1000, false, 0, 1);
    CreateAssignmentsUtility("Test Fader", 0x1001, "Sync Probe", 0x1001, false, 0, 1);
    CreateAssignmentsUtility("Test Fader", 0x1002, "Sync Probe", 0x1002, false, 0, 1);
    MakeLinks();

    const UWORD fader = mFader->GetController()->GetHandle();
    const auto value = probe->ReceivedWithMethod(0x1000);
    const auto touched = probe->ReceivedWithMethod(0x1001);
    const auto range = probe->ReceivedWithMethod(0x1002);
    ASSERT_EQ(value.size(), 1u);
    ASSERT_EQ(touched.size(), 1u);
    ASSERT_EQ(range.size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(value[0]), (Bytes{0x02, 0x03}));
    EXPECT_EQ(cProbeNetObject::Bytes(touched[0]), Bytes{1});
    EXPECT_EQ(cProbeNetObject::Bytes(range[0]), (Bytes{0x00, 0x0A, 0x03, 0xE8, 0xFF}));
    EXPECT_EQ(value[0].mSource, fader);

    // No reply for fader null: the base logs the request.
    ExpectError("UpdateNewObject needs overloading");
    CreateAssignmentsUtility("Test Fader", 0x1003, "Sync Probe", 0x1003, false, 0, 1);
    MakeLinks();
    EXPECT_TRUE(probe->ReceivedWithMethod(0x1003).empty());
}

TEST_F(BaseControlsTest, LinkHelpersMakeTheDocumentedLinks)
{
    mFader = std::make_unique<cTestFaderDriver>("Test Fader", 0, 1023);
    mFader->mDevice = 7;
    Tick();
    cProbeNetObject* source = Probe("Source", 4);
    cProbeNetObject* destination = Probe("Destination", 4);
    source->SetParameter(0x1001, Word(99), false);
    source->SetParameter(0x1002, Bytes{0, 1, 0, 200, 0xFF}, false);

    // Link: source parameter -> object value (the sync brings the source's value in).
    mFader->Link("Source", 0x1001, 0, false);
    // ReverseLink: object value -> destination parameter.
    mFader->ReverseLink("Destination", 0x1001, 0, false);
    // LinkRange: source parameter -> object range.
    mFader->LinkRange("Source", 0x1002, 0);
    // ReverseLinkRange: object range -> destination parameter.
    mFader->ReverseLinkRange("Destination", 0x1002, 0);
    MakeLinks();

    EXPECT_EQ(mFader->mWrites.size() >= 1u, true);
    EXPECT_EQ(mFader->mWrites.front(), 99);
    EXPECT_EQ(mFader->GetLowerLimit(), 1);
    EXPECT_EQ(mFader->GetUpperLimit(), 200);
    EXPECT_TRUE(mFader->GetLevelType());
    ASSERT_FALSE(destination->ReceivedWithMethod(0x1001).empty());
    ASSERT_FALSE(destination->ReceivedWithMethod(0x1002).empty());
    EXPECT_EQ(cProbeNetObject::Bytes(destination->ReceivedWithMethod(0x1002).back()), (Bytes{0, 1, 0, 200, 0xFF}));

    // The object tells the reverse-linked destination of a device change.
    destination->ClearReceived();
    mFader->mDevice = 150;
    Tick();
    ASSERT_EQ(destination->ReceivedWithMethod(0x1001).size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(destination->ReceivedWithMethod(0x1001)[0]), Word(150));

    // Removing the reverse link stops that.
    mFader->ReverseLink("Destination", 0x1001, 1, false);
    MakeLinks();
    destination->ClearReceived();
    mFader->mDevice = 160;
    Tick();
    EXPECT_TRUE(destination->ReceivedWithMethod(0x1001).empty());
}

TEST_F(BaseControlsTest, PostedValueIsClampedOnceLoggedAndDeliveredOnTheDispatchThread)
{
    mFader = std::make_unique<cTestFaderDriver>("Test Fader", 0, 1023);
    cProbeNetObject* listener = Probe("Listener");
    mFader->ReverseLink("Listener", 0x1000, 0, false);
    MakeLinks();
    Tick();
    listener->ClearReceived();

    ExpectError("PostCCValue provided out of range value. Min:0, Max:1023, Val:1200, \"Test Fader\"");
    // Posted from another thread, as a driver with its own device thread would.
    std::thread poster([this] { mFader->PostContinuousControllerValue(1200); });
    poster.join();
    EXPECT_TRUE(mFader->mWrites.empty());
    Pump();
    EXPECT_EQ(ErrorCount("PostCCValue"), 1);
    EXPECT_EQ(mFader->mWrites, std::vector<UWORD>{1023});
    ExpectOneMessage(listener, 0x1000, Word(1023), mFader->GetController()->GetHandle());

    // Below the lower limit.
    mFader->WriteControllerRange(100, 200, false);
    listener->ClearReceived();
    ExpectError("PostCCValue provided out of range value. Min:100, Max:200, Val:5, \"Test Fader\"");
    mFader->PostContinuousControllerValue(5);
    Pump();
    EXPECT_EQ(mFader->mWrites.back(), 100);
    ExpectOneMessage(listener, 0x1000, Word(100), mFader->GetController()->GetHandle());
}

TEST_F(BaseControlsTest, PostedRangeAndValueSendsRangeThenValue)
{
    mFader = std::make_unique<cTestFaderDriver>("Test Fader", 0, 1023, true);
    cProbeNetObject* listener = Probe("Listener");
    mFader->ReverseLink("Listener", 0x1000, 0, false);
    mFader->ReverseLinkRange("Listener", 0x1002, 0);
    MakeLinks();
    Tick();
    listener->ClearReceived();

    ExpectError("PostContinuousControllerRangeAndValue provided out of range values. Min:100, Max:200, Val:250");
    mFader->PostContinuousControllerRangeAndValue(100, 200, 250);
    Pump();
    ASSERT_EQ(Params(listener).size(), 2u);
    EXPECT_EQ(Params(listener)[0].mMethod, 0x1002);
    EXPECT_EQ(cProbeNetObject::Bytes(Params(listener)[0]), (Bytes{0, 100, 0, 200, 0xFF, 0, 200}));
    EXPECT_EQ(Params(listener)[1].mMethod, 0x1000);
    EXPECT_EQ(cProbeNetObject::Bytes(Params(listener)[1]), Word(200));
    EXPECT_EQ(mFader->GetLowerLimit(), 100);
    EXPECT_EQ(mFader->GetUpperLimit(), 200);
    EXPECT_EQ(mFader->GetController()->GetValue(), 200);
}

TEST_F(BaseControlsTest, DeltaControllerNormalAndSlowGeneration)
{
    mDelta = std::make_unique<cTestDeltaDriver>("Test Rotary");
    cProbeNetObject* listener = Probe("Listener", 5);
    CreateAssignmentsUtility("Test Rotary", 0x1004, "Listener", 0x1004, false, 0, 0);
    MakeLinks();

    mDelta->mDeltas = {3, 0, -2};
    Tick(3);
    auto deltas = listener->ReceivedWithMethod(0x1004);
    ASSERT_EQ(deltas.size(), 2u);
    EXPECT_EQ(cProbeNetObject::Bytes(deltas[0]), Word(3));
    EXPECT_EQ(cProbeNetObject::Bytes(deltas[1]), Word(0xFFFE));
    EXPECT_EQ(deltas[0].mSource, mDelta->GetController()->GetHandle());

    listener->ClearReceived();
    mDelta->UseSlowDeltaGeneration();
    mDelta->mDeltas = {3, 0, 2, 5};
    std::vector<size_t> countAfterTick;
    for (int i = 0; i < 4; ++i) {
        Tick();
        countAfterTick.push_back(listener->ReceivedWithMethod(0x1004).size());
    }
    EXPECT_EQ(countAfterTick, (std::vector<size_t>{0, 1, 1, 2}));
    deltas = listener->ReceivedWithMethod(0x1004);
    ASSERT_EQ(deltas.size(), 2u);
    EXPECT_EQ(cProbeNetObject::Bytes(deltas[0]), Word(3));
    EXPECT_EQ(cProbeNetObject::Bytes(deltas[1]), Word(7));

    // Two moves that cancel send nothing; sums that pass the 16-bit range saturate.
    listener->ClearReceived();
    mDelta->mDeltas = {4, -4, 0x7000, 0x7000};
    Tick(4);
    deltas = listener->ReceivedWithMethod(0x1004);
    ASSERT_EQ(deltas.size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(deltas[0]), Word(0x7FFF));
}

TEST_F(BaseControlsTest, DeltaMessageIsWrittenAndPassedOn)
{
    mDelta = std::make_unique<cTestDeltaDriver>("Test Rotary");
    cProbeNetObject* sender = Probe("Sender", 5);
    cProbeNetObject* listener = Probe("Listener", 5);
    CreateAssignmentsUtility("Test Rotary", 0x1004, "Listener", 0x1004, false, 0, 0);
    MakeLinks();
    const UWORD rotary = mDelta->GetController()->GetHandle();

    sender->Send(0, rotary, 0x1004, Word(0xFFF6));
    Pump();
    EXPECT_EQ(mDelta->mDeltaWrites, std::vector<SWORD>{-10});
    ExpectOneMessage(listener, 0x1004, Word(0xFFF6), rotary);

    ExpectError("Message too short");
    sender->Send(0, rotary, 0x1004, Bytes{1});
    Pump();
    EXPECT_EQ(mDelta->mDeltaWrites.size(), 1u);

    // The value parameter still works as on a plain controller.
    sender->Send(0, rotary, 0x1000, Word(321));
    Pump();
    EXPECT_EQ(mDelta->GetController()->GetValue(), 321);
}

TEST_F(BaseControlsTest, DeltaDriverWithoutObjectLogsSlowDeltaRequest)
{
    mDelta = std::make_unique<cTestDeltaDriver>("Test Rotary", false);
    EXPECT_EQ(mDelta->GetAudioObject(), nullptr);
    ExpectError("Audio object not created!");
    mDelta->UseSlowDeltaGeneration();
    mDelta->Link("Anything", 0x1000, 0, false);
    EXPECT_EQ(ErrorCount("Audio object not created!"), 2);
    EXPECT_FALSE(gSystemBuilder->IsBusy());
}

TEST_F(BaseControlsTest, SwitchPollsDeviceAndPassesOnEverySet)
{
    mSwitch = std::make_unique<cTestSwitchDriver>("Test Key");
    mSwitch->mDevice = 1;
    cProbeNetObject* peer = Probe("Key Peer", 2);
    peer->SetParameter(0x1000, Bytes{0}, false);
    cProbeNetObject* listener = Probe("Listener", 2);
    CreateAssignmentsUtility("Test Key", 0x1000, "Listener", 0x1000, false, 0, 0);
    MakeLinks();
    const UWORD key = mSwitch->GetAudioObject()->GetHandle();

    Tick();
    EXPECT_TRUE(Params(listener).empty());
    EXPECT_EQ(mSwitch->GetSwitchObject()->GetValue(), 1);
    mSwitch->mDevice = 0;
    Tick();
    ExpectOneMessage(listener, 0x1000, Bytes{0}, key);
    listener->ClearReceived();

    // A set to the value the switch already has is still passed on.
    peer->Send(0, key, 0x1000, Bytes{0});
    Pump();
    EXPECT_EQ(mSwitch->mWrites, Bytes{0});
    ExpectOneMessage(listener, 0x1000, Bytes{0}, key);
    listener->ClearReceived();

    // A delta goes to the driver only.
    peer->Send(0, key, 0x1001, Word(0xFFFF));
    Pump();
    EXPECT_EQ(mSwitch->mDeltaWrites, std::vector<SWORD>{-1});
    EXPECT_TRUE(Params(listener).empty());

    // SetValue writes the driver and tells nobody.
    mSwitch->GetSwitchObject()->SetValue(1);
    Pump();
    EXPECT_EQ(mSwitch->mWrites.back(), 1);
    EXPECT_TRUE(Params(listener).empty());

    ExpectError("Message too short");
    peer->Send(0, key, 0x1000, Bytes{});
    peer->Send(0, key, 0x1001, Bytes{1});
    Pump();
    EXPECT_EQ(mSwitch->mWrites.size(), 2u);
    EXPECT_EQ(mSwitch->mDeltaWrites.size(), 1u);
}

TEST_F(BaseControlsTest, SwitchSyncBeforeFirstTickCarriesTheDeviceState)
{
    mSwitch = std::make_unique<cTestSwitchDriver>("Test Key");
    mSwitch->mDevice = 1;
    cProbeNetObject* listener = Probe("Listener", 2);
    CreateAssignmentsUtility("Test Key", 0x1000, "Listener", 0x1000, false, 0, 1);
    MakeLinks();
    // No tick has run, yet the reply carries what the device reads.
    ExpectOneMessage(listener, 0x1000, Bytes{1}, mSwitch->GetAudioObject()->GetHandle());
    EXPECT_EQ(mSwitch->GetSwitchObject()->GetValue(), 1);

    // That reply was the first tick: a later tick sends only a real change.
    listener->ClearReceived();
    Tick();
    EXPECT_TRUE(Params(listener).empty());

    ExpectError("Method undefined at this level");
    CreateAssignmentsUtility("Test Key", 0x1001, "Listener", 0x1001, false, 0, 1);
    MakeLinks();
}

TEST_F(BaseControlsTest, SwitchLinkIsBidirectionalAndSyncsFromThePeer)
{
    mSwitch = std::make_unique<cTestSwitchDriver>("Test Key");
    cProbeNetObject* peer = Probe("Key Peer", 2);
    peer->SetParameter(0x1000, Bytes{1}, false);
    mSwitch->Link("Key Peer", 0x1000, 0, 1);
    MakeLinks();
    // The peer's current value arrived with the link.
    EXPECT_EQ(mSwitch->mWrites, Bytes{1});
    Tick();
    peer->ClearReceived();

    // And the switch tells the peer of device changes.
    mSwitch->mDevice = 0;
    Tick();
    ExpectOneMessage(peer, 0x1000, Bytes{0}, mSwitch->GetAudioObject()->GetHandle());
}

TEST_F(BaseControlsTest, LedTellsOnlyChangesButAlwaysWritesTheDriver)
{
    mLED = std::make_unique<cTestLEDDriver>("Test LED");
    cProbeNetObject* sender = Probe("Sender", 1);
    cProbeNetObject* listener = Probe("Listener", 1);
    CreateAssignmentsUtility("Test LED", 0x1000, "Listener", 0x1000, false, 0, 1);
    MakeLinks();
    const UWORD led = mLED->GetAudioObject()->GetHandle();
    // Sync reply: the stored value, 0 at creation.
    ExpectOneMessage(listener, 0x1000, Bytes{0}, led);
    listener->ClearReceived();

    sender->Send(0, led, 0x1000, Bytes{0});
    Pump();
    EXPECT_EQ(mLED->mWrites, Bytes{0});
    EXPECT_TRUE(Params(listener).empty());

    sender->Send(0, led, 0x1000, Bytes{3});
    Pump();
    EXPECT_EQ(mLED->mWrites, (Bytes{0, 3}));
    ExpectOneMessage(listener, 0x1000, Bytes{3}, led);
    EXPECT_EQ(mLED->GetLEDObject()->GetValue(), 3);

    ExpectError("Message too short");
    sender->Send(0, led, 0x1000, Bytes{});
    Pump();
    EXPECT_EQ(mLED->mWrites.size(), 2u);

    // LEDs are not on the tick scan.
    Tick(2);
    EXPECT_EQ(mLED->mWrites.size(), 2u);
}

TEST_F(BaseControlsTest, DriverDestructorRemovesAnObjectLeftBehind)
{
    ExpectError("ERROR - The audio object should have been destroyed by now");
    {
        cCarelessDriver driver(new cProbeNetObject("Left Behind"));
        EXPECT_EQ(cNetObject::LiveObjectCount() > 0, true);
    }
    // The fixture checks that no net object outlives the test.
    mFader = std::make_unique<cTestFaderDriver>("Test Fader", 0, 10);
    mFader->DestroyAudioObject();
    EXPECT_EQ(mFader->GetAudioObject(), nullptr);
    mFader->DestroyAudioObject();
}
