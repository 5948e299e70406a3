/*
 * Drives the copy, paste and reset manager, and the interpreter that feeds it, with real messages
 * between net objects, and checks the messages that come out. Fake store objects take the place of
 * the audio objects: a copy asks them for their blocks, a paste sends those blocks to another
 * channel's objects, and a reset asks for defaults. A probe plays the touch screen, sending
 * requests and collecting completion reports and refusals. Requests only travel when the fixture
 * pumps or ticks, so a test can stop between two steps and look at the manager's state.
 */
#include "support/NetObjectFixture.h"

#include "CopyPasteTestSupport.h"
#include "SurfaceServicesRecorder.h"

#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "KRX/Surface/Core/CopyPaste/CopyPasteResetHelpers.h"
#include "KRX/Surface/Core/CopyPaste/CopyPasteResetManager.h"
#include "KRX/Surface/Core/CopyPaste/CopyPasteResetSwitchInterpreter.h"
#include "QZNet/Core/QZNetMethods.h"

#include <map>
#include <string>

namespace {
using tBytes = std::vector<UBYTE>;

// Stands in for an engine object: answers a status request with its block
// (or M_REPLY_FAIL, or not at all until told), and records what it is sent.
class cFakeStoreObject : public cNetObject
{
public:
    // With eAnswerLater the request stays outstanding until the test calls AnswerNow, which is how
    // timeouts and late replies are produced.
    enum eAnswer { eAnswerBlock, eAnswerFail, eAnswerLater };
    cFakeStoreObject(const char* name, tBytes block) : cNetObject(name, 16, false, false), mBlock(std::move(block)) {}
    ~cFakeStoreObject() override { Unregister(); }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        const tBytes data(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
        if (message.mMethod == M_ALL_GET_CURRENT_STORE) {
            mRequests.push_back(data);
            // The whole request is kept because its connection and source address the reply,
            // possibly much later. A newer request overwrites it, so AnswerNow can only answer the
            // latest one.
            mAsker = message;
            if (mAnswer == eAnswerBlock)
                AnswerNow();
            else if (mAnswer == eAnswerFail)
                SendBytes(message.mConnectionId, message.mSource, M_REPLY_FAIL, nullptr, 0);
            return;
        }
        // Sets, default resets and the objects' own methods from 0x1000 up are recorded, not
        // carried out, so mBlock stays as it was built. Other messages go on to the base class.
        if (message.mMethod == M_ALL_SET_CURRENT_STORE || message.mMethod == M_ALL_COPY_DEFAULT_TO_CURRENT_STORE ||
            message.mMethod >= 0x1000) {
            mReceived.push_back({message.mMethod, data});
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    // Needs a status request to have arrived first, since the reply is addressed from mAsker.
    void AnswerNow() { SendBytes(mAsker.mConnectionId, mAsker.mSource, M_REPLY_OK, mBlock.data(), UWORD(mBlock.size())); }
    // What arrived with `method`, in order.
    std::vector<tBytes> With(UWORD method) const
    {
        std::vector<tBytes> out;
        for (const auto& r : mReceived)
            if (r.first == method)
                out.push_back(r.second);
        return out;
    }

    // The manager keeps the first byte apart from the rest: a block {1, 1, 0, 6, 0} is stored with
    // the body {1, 0, 6, 0}, and the leading 1 is put back when it is pasted.
    tBytes mBlock;
    eAnswer mAnswer = eAnswerBlock;
    cQZNetMessage mAsker;
    std::vector<tBytes> mRequests;
    std::vector<std::pair<UWORD, tBytes>> mReceived;
};

sChannelStripKey CPRMKey(int type, int number) { return sChannelStripKey(eChannelStripType(type), UBYTE(number)); }
} // namespace

class CopyPasteResetManagerTest : public cNetObjectFixture
{
protected:
    // The helpers keep working from mContext after this, so a test may change the context later,
    // for example its prefix, and the next name lookup follows it. The screen has to listen before
    // the first request, or Reports and Statuses would miss messages.
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mContext.mMixer.mNumberOfMonoGroups = 4;
        mContext.mMixer.mNumberOfMonoAuxes = 4;
        mContext.mMixer.mMainMixMode = eMainMixLR;
        mContext.mMixer.mMainLRStereo = true;
        mContext.mStereo.mStereo[1] = 1; // inputs 3 and 4 (2 and 3 counted from 0)
        mHelpers.SetHelpers(&mContext);
        mManager = Own(std::make_unique<cCopyPasteResetManager>(&mHelpers, &mApplication));
        mScreen = Probe("Touch Screen CPR", 4);
        Listen(cCopyPasteResetManager::kObjectName, mScreen, 0x1003, 2);
    }
    // The engine objects of every data type of the channel's Channel, Preamp
    // and Mix Assignments targets, each with a block naming its channel.
    void MakeObjects(sChannelStripKey key)
    {
        // Both sides of every data type are tried. Some names do not depend on the channel, such
        // as the metering repeater's, so a second call for another channel finds the name taken
        // and keeps the first object.
        for (int dataType = 1; dataType < eCPRNumberOfDataTypes; ++dataType)
            for (bool right : {false, true}) {
                char name[cCopyPasteResetHelpers::kNameSize];
                AllowError("");
                // The name is looked up in the map only when the helper found one; data types the
                // channel lacks are passed over.
                if (!mHelpers.GetDataNetObjectName(UBYTE(dataType), key, right, name) || mObjects.count(name))
                    continue;
                // The block spells out its origin: channel type, channel number, data type and
                // side after a leading 1. A block found on another channel therefore tells which
                // object it was copied from.
                mObjects[name] = Own(std::make_unique<cFakeStoreObject>(
                    name, tBytes{1, UBYTE(key.mType), key.mNumber, UBYTE(dataType), UBYTE(right)}));
            }
        // Clears what the missing data types logged, so that it does not count in the test that
        // follows.
        VerifyAndClearErrors();
    }
    // Gives null when the object was never made or has been dropped. Most tests use the result
    // directly, so MakeObjects must have run for that channel.
    cFakeStoreObject* Obj(int dataType, sChannelStripKey key, bool right = false)
    {
        char name[cCopyPasteResetHelpers::kNameSize];
        EXPECT_TRUE(mHelpers.GetDataNetObjectName(UBYTE(dataType), key, right, name));
        const auto it = mObjects.find(name);
        return it == mObjects.end() ? nullptr : it->second;
    }
    // Deletes one engine object: the unit no longer has it.
    void DropObject(int dataType, sChannelStripKey key)
    {
        cFakeStoreObject* object = Obj(dataType, key);
        ASSERT_NE(object, nullptr);
        // The map entry goes before the object, because its key is read from the object and the
        // map would otherwise keep a dangling pointer.
        mObjects.erase(object->GetObjectName());
        Drop(object);
    }
    // Only queues the message. Several posts before one Pump reach the manager as a backlog,
    // whereas Request lets each one run before the next.
    void Post(UWORD method, int target, sChannelStripKey key)
    {
        mScreen->Send(0, mManager->GetHandle(), method, {UBYTE(target), UBYTE(key.mType), key.mNumber});
    }
    void Request(UWORD method, int target, sChannelStripKey key)
    {
        Post(method, target, key);
        Pump();
    }
    // Each report holds the operation (1 copy, 2 paste, 3 reset), the target, the channel type and
    // the channel number.
    std::vector<tBytes> Reports() const { return mScreen->DataReceivedWithMethod(0x1003); }
    // A refusal is a single byte: 1 for a copy, 3 for a paste, 5 for a reset.
    std::vector<tBytes> Statuses() const { return mScreen->DataReceivedWithMethod(0x1004); }
    // Forgets received messages but not mRequests, so counts of status requests run from the start
    // of the test. What the manager has copied is untouched, and a paste after this still works.
    void ClearAll()
    {
        mScreen->ClearReceived();
        for (auto& o : mObjects)
            o.second->mReceived.clear();
    }

    cFakeCopyPasteContext mContext;
    cCopyPasteResetHelpers mHelpers;
    cRecordingSurfaceApplication mApplication;
    cCopyPasteResetManager* mManager = nullptr;
    cProbeNetObject* mScreen = nullptr;
    // Keyed by object name. The pointers do not own; the fixture does, through Own.
    std::map<std::string, cFakeStoreObject*> mObjects;
};

TEST_F(CopyPasteResetManagerTest, ChannelCopyOfAnInputPastesEveryObjectOntoAnother)
{
    MakeObjects(CPRMKey(1, 0));
    MakeObjects(CPRMKey(1, 1));
    Request(0x1000, 1, CPRMKey(1, 0));
    EXPECT_EQ(Reports(), (std::vector<tBytes>{{1, 1, 1, 0}}));
    // The double braces make one empty entry: exactly one status request, carrying no data.
    EXPECT_EQ(Obj(2, CPRMKey(1, 0))->mRequests, (std::vector<tBytes>{{}}));
    Request(0x1001, 1, CPRMKey(1, 1));
    EXPECT_EQ(Reports(), (std::vector<tBytes>{{1, 1, 1, 0}, {2, 1, 1, 1}}));
    // The pasted block still has channel number 0, the source's, although it arrives at channel 1.
    // That proves the data came from the copy and not from the destination itself.
    for (int dataType : {2, 3, 4, 5, 6, 7, 8, 10, 16, 18})
        EXPECT_EQ(Obj(dataType, CPRMKey(1, 1))->With(M_ALL_SET_CURRENT_STORE),
                  (std::vector<tBytes>{{1, 1, 0, UBYTE(dataType), 0}}))
            << dataType;
    // Objects outside the target are left alone; the source is not written.
    EXPECT_TRUE(Obj(19, CPRMKey(1, 1))->mReceived.empty());
    EXPECT_TRUE(Obj(2, CPRMKey(1, 0))->mReceived.empty());
    // State 0 is idle, with no request left waiting.
    EXPECT_EQ(mManager->GetState(), 0);
    EXPECT_EQ(mManager->GetQueueLength(), 0u);

    // Any number of pastes from one copy; a reset asks each object for its defaults.
    ClearAll();
    // Target 6 covers data type 3 alone on an input. The defaults message has no data, since the
    // object knows its own defaults.
    Request(0x1002, 6, CPRMKey(1, 1));
    EXPECT_EQ(Obj(3, CPRMKey(1, 1))->With(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE), (std::vector<tBytes>{{}}));
    EXPECT_EQ(Reports(), (std::vector<tBytes>{{3, 6, 1, 1}}));
}

TEST_F(CopyPasteResetManagerTest, RefusalsByTargetAndChannelType)
{
    MakeObjects(CPRMKey(1, 0));
    // Without this copy each paste below would be refused for having nothing to paste, and the
    // rules for target and type would go untested.
    Request(0x1000, 1, CPRMKey(1, 0)); // something to paste
    // The rows share one manager and run in order. The paste of target 13 is accepted because the
    // copy of target 1 above includes its data type 10, so the row that copies target 18 comes
    // after it.
    struct sCase {
        UWORD mMethod;
        int mTarget;
        sChannelStripKey mKey;
        int mStatus; // 0: accepted and completed
    } cases[] = {
        {0x1000, 1, CPRMKey(13, 0), 1},  {0x1000, 1, CPRMKey(6, 0), 1},  {0x1000, 1, CPRMKey(14, 0), 1},
        {0x1000, 14, CPRMKey(1, 0), 1},  {0x1000, 2, CPRMKey(8, 0), 1},  {0x1000, 3, CPRMKey(6, 0), 1},
        {0x1001, 1, CPRMKey(15, 0), 3},  {0x1001, 21, CPRMKey(12, 0), 3}, {0x1001, 1, CPRMKey(2, 0), 3},
        {0x1001, 18, CPRMKey(1, 0), 3},  {0x1002, 1, CPRMKey(7, 0), 5},  {0x1002, 5, CPRMKey(6, 0), 5},
        {0x1002, 2, CPRMKey(16, 0), 5},  {0x1002, 2, CPRMKey(8, 0), 0},  {0x1002, 2, CPRMKey(14, 0), 0},
        {0x1002, 14, CPRMKey(1, 0), 0},  {0x1001, 13, CPRMKey(1, 0), 0}, {0x1000, 18, CPRMKey(1, 0), 0},
    };
    for (const auto& c : cases) {
        ClearAll();
        // Accepted rows also reach channels whose objects were not made, such as type 8. The
        // missing objects are logged, yet the request must still complete and be reported.
        AllowError("Failed to find object");
        Request(c.mMethod, c.mTarget, c.mKey);
        const std::string what = std::to_string(c.mMethod) + " target " + std::to_string(c.mTarget) + " type " +
                                 std::to_string(c.mKey.mType);
        if (c.mStatus) {
            EXPECT_EQ(Statuses(), std::vector<tBytes>{{UBYTE(c.mStatus)}}) << what;
            EXPECT_TRUE(Reports().empty()) << what;
        } else {
            EXPECT_TRUE(Statuses().empty()) << what;
            // The operation number follows from the method: 0x1000 - 0x0FFF = 1 for a copy, up to
            // 3 for a reset.
            EXPECT_EQ(Reports(), (std::vector<tBytes>{{UBYTE(c.mMethod - 0x0FFF), UBYTE(c.mTarget),
                                                       UBYTE(c.mKey.mType), c.mKey.mNumber}}))
                << what;
        }
        VerifyAndClearErrors();
    }
}

TEST_F(CopyPasteResetManagerTest, NothingToPasteAndMissingChannels)
{
    MakeObjects(CPRMKey(1, 0));
    // The channel and target are fine here; status 3 comes from nothing having been copied yet.
    Request(0x1001, 1, CPRMKey(1, 0));
    EXPECT_EQ(Statuses(), (std::vector<tBytes>{{3}}));

    Request(0x1000, 1, CPRMKey(1, 0));
    // A new mixer configuration discards the copy, so the same paste is refused again.
    mManager->NewMixerConfiguration();
    ClearAll();
    Request(0x1001, 1, CPRMKey(1, 0));
    EXPECT_EQ(Statuses(), (std::vector<tBytes>{{3}}));

    // A channel that does not exist is logged and nothing is reported.
    ClearAll();
    // The mixer has four mono auxes, so number 9 of type 4 is out of range, as is input 200.
    // Unlike a refusal, this sends the screen no status at all.
    ExpectError("Requested channel does not exist. Type: 4 Number: 9");
    Request(0x1000, 1, CPRMKey(4, 9));
    ExpectError("Requested channel does not exist. Type: 1 Number: 200");
    Request(0x1002, 1, CPRMKey(1, 200));
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(Statuses().empty());

    // The metering repeater is reset whatever the channel.
    cFakeStoreObject* repeater = Obj(27, CPRMKey(1, 0));
    // The repeater was looked up through input 0 but is reset through type 13 number 40. Its name
    // ignores the channel, and the channel check must not stop target 25.
    Request(0x1002, 25, CPRMKey(13, 40));
    EXPECT_EQ(repeater->With(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE), (std::vector<tBytes>{{}}));
    EXPECT_EQ(Reports(), (std::vector<tBytes>{{3, 25, 13, 40}}));
}

TEST_F(CopyPasteResetManagerTest, RequestsWithoutAChannelNumberAreRefused)
{
    MakeObjects(CPRMKey(1, 0));
    AllowError("Message too short");
    // Target and strip type only: the channel number is missing.
    for (UWORD method : {UWORD(0x1000), UWORD(0x1001), UWORD(0x1002)}) {
        // Errors add up over the loop, so each method is measured as one more than the count
        // before it.
        const int before = ErrorCount("Message too short");
        // One byte short of the three that Post sends. The message must be dropped before the
        // channel number is read, with neither a report nor a status.
        mScreen->Send(0, mManager->GetHandle(), method, {1, 1});
        Pump();
        EXPECT_EQ(before + 1, ErrorCount("Message too short")) << std::hex << method;
    }
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(Statuses().empty());
    for (const auto& o : mObjects)
        EXPECT_TRUE(o.second->mReceived.empty()) << o.first;
}

TEST_F(CopyPasteResetManagerTest, StereoPairsWorkOnTheirLeftChannel)
{
    MakeObjects(CPRMKey(1, 2));
    MakeObjects(CPRMKey(1, 0));
    Request(0x1000, 3, CPRMKey(1, 0)); // preamp and trim of a mono input
    ClearAll();
    // Channel 3 is the right half of the pair, so the request is moved to channel 2, and the
    // report names 2 as well.
    Request(0x1001, 3, CPRMKey(1, 3));
    EXPECT_EQ(Reports(), (std::vector<tBytes>{{2, 3, 1, 2}}));
    // The last byte is the side and stays 0 in both expected blocks: a mono source has one block,
    // and it is written to the left and the right object alike.
    const tBytes preamp{1, 1, 0, 1, 0};
    const tBytes trim{1, 1, 0, 2, 0};
    EXPECT_EQ(Obj(1, CPRMKey(1, 2))->With(M_ALL_SET_CURRENT_STORE), (std::vector<tBytes>{preamp}));
    EXPECT_EQ(Obj(1, CPRMKey(1, 2), true)->With(M_ALL_SET_CURRENT_STORE), (std::vector<tBytes>{preamp}));
    EXPECT_EQ(Obj(2, CPRMKey(1, 2))->With(M_ALL_SET_CURRENT_STORE), (std::vector<tBytes>{trim}));
    EXPECT_EQ(Obj(2, CPRMKey(1, 2), true)->With(M_ALL_SET_CURRENT_STORE), (std::vector<tBytes>{trim}));

    // A copy of the right channel copies the left one.
    ClearAll();
    Request(0x1000, 1, CPRMKey(1, 3));
    // Channel 3 was asked for, but the report and the status requests name channel 2.
    EXPECT_EQ(Reports(), (std::vector<tBytes>{{1, 1, 1, 2}}));
    EXPECT_EQ(Obj(10, CPRMKey(1, 2))->mRequests.size(), 1u);
    // A Channel paste onto the pair: both attenuators, every other object once.
    ClearAll();
    Request(0x1001, 1, CPRMKey(1, 2));
    // Data type 2 has an object per side, data type 10 a single one for the pair, and data type 1
    // is no part of target 1.
    EXPECT_EQ(Obj(2, CPRMKey(1, 2), true)->With(M_ALL_SET_CURRENT_STORE).size(), 1u);
    EXPECT_EQ(Obj(10, CPRMKey(1, 2))->With(M_ALL_SET_CURRENT_STORE).size(), 1u);
    EXPECT_TRUE(Obj(1, CPRMKey(1, 2))->mReceived.empty());
}

TEST_F(CopyPasteResetManagerTest, RequestsRunInArrivalOrder)
{
    for (int n : {0, 1, 4})
        MakeObjects(CPRMKey(1, n));
    // All three are posted before the pump, so the paste arrives while nothing has been copied. It
    // must be judged when its turn comes; judged on arrival it would be refused with status 3.
    Post(0x1000, 5, CPRMKey(1, 0));
    Post(0x1001, 5, CPRMKey(1, 1));
    Post(0x1000, 5, CPRMKey(1, 4));
    Pump();
    // The paste measured against the first copy, and filled by it.
    EXPECT_EQ(Obj(2, CPRMKey(1, 1))->With(M_ALL_SET_CURRENT_STORE), (std::vector<tBytes>{{1, 1, 0, 2, 0}}));
    EXPECT_EQ(Reports(), (std::vector<tBytes>{{1, 5, 1, 0}, {2, 5, 1, 1}, {1, 5, 1, 4}}));
    ClearAll();
    // Now the third request's copy is the one held, and the pasted block shows channel number 4 in
    // place of 0.
    Request(0x1001, 5, CPRMKey(1, 1));
    EXPECT_EQ(Obj(2, CPRMKey(1, 1))->With(M_ALL_SET_CURRENT_STORE), (std::vector<tBytes>{{1, 1, 4, 2, 0}}));
}

TEST_F(CopyPasteResetManagerTest, FailedAndMissingObjectsSkipTheirStepOnly)
{
    MakeObjects(CPRMKey(1, 0));
    MakeObjects(CPRMKey(1, 1));
    // Two kinds of failure on the source: data type 5 answers with a failure, and the object of
    // data type 6 does not exist.
    Obj(5, CPRMKey(1, 0))->mAnswer = cFakeStoreObject::eAnswerFail;
    DropObject(6, CPRMKey(1, 0));
    ExpectError("Failed to find object for get status: Highpass Filter Input Channel 01");
    ExpectError("Failed to find object: Lowpass Filter Input Channel 01");
    // Target 8 consists of just these two data types, so no block is gained, and the copy still
    // reports completion.
    Request(0x1000, 8, CPRMKey(1, 0));
    EXPECT_EQ(Reports(), (std::vector<tBytes>{{1, 8, 1, 0}}));
    // Meets the same two failures again, but stores the other data types of target 1 for the paste
    // below.
    Request(0x1000, 1, CPRMKey(1, 0));
    ClearAll();
    ExpectError("Trying to set status with no data");
    Request(0x1001, 1, CPRMKey(1, 1));
    EXPECT_TRUE(Obj(5, CPRMKey(1, 1))->mReceived.empty());
    EXPECT_TRUE(Obj(6, CPRMKey(1, 1))->mReceived.empty());
    // Data type 7 comes after the two empty steps, which shows that the paste carries on past
    // them.
    EXPECT_EQ(Obj(7, CPRMKey(1, 1))->With(M_ALL_SET_CURRENT_STORE).size(), 1u);
    EXPECT_EQ(Reports(), (std::vector<tBytes>{{2, 1, 1, 1}}));

    // A set or reset of an object that is not there is logged and skipped.
    DropObject(18, CPRMKey(1, 1));
    ExpectError("Failed to find object for set status: Delay, Input Channel 02");
    Request(0x1001, 1, CPRMKey(1, 1));
    ExpectError("Failed to find object for reset status: Delay, Input Channel 02");
    Request(0x1002, 1, CPRMKey(1, 1));
    EXPECT_EQ(Reports().back(), (tBytes{3, 1, 1, 1}));
}

TEST_F(CopyPasteResetManagerTest, BandGainResetSetsZeroDecibels)
{
    MakeObjects(CPRMKey(1, 0));
    MakeObjects(CPRMKey(12, 2));
    // These data types are not reset through the defaults message. Each gets a method of its own,
    // 0x1006 or 0x1009, with a two-byte value; the fake records them because they lie at 0x1000 or
    // above.
    Request(0x1002, 14, CPRMKey(1, 0));
    Request(0x1002, 24, CPRMKey(12, 2));
    EXPECT_EQ(Obj(11, CPRMKey(1, 0))->With(0x1006), (std::vector<tBytes>{{0x80, 0x00}}));
    EXPECT_EQ(Obj(26, CPRMKey(12, 2))->With(0x1009), (std::vector<tBytes>{{0x80, 0x00}}));
    EXPECT_EQ(Reports(), (std::vector<tBytes>{{3, 14, 1, 0}, {3, 24, 12, 2}}));
}

TEST_F(CopyPasteResetManagerTest, MixAssignmentsCarryTheirChannels)
{
    auto* mix = Own(std::make_unique<cFakeStoreObject>("Mix Assignments Copy Paste Reset Manager",
                                                        tBytes{1, 1, 0, 0xAA, 0xBB}));
    MakeObjects(CPRMKey(1, 0));
    Request(0x1000, 2, CPRMKey(1, 0));
    // One object serves all channels, so the status request has to say which channel is meant:
    // type 1, number 0.
    EXPECT_EQ(mix->mRequests, (std::vector<tBytes>{{1, 0}}));
    Request(0x1001, 2, CPRMKey(12, 5));
    // The destination {12, 5} is inserted after the leading byte, and the copied body {1, 0, 0xAA,
    // 0xBB} follows with its source channel intact.
    EXPECT_EQ(mix->With(M_ALL_SET_CURRENT_STORE), (std::vector<tBytes>{{1, 12, 5, 1, 0, 0xAA, 0xBB}}));
    Request(0x1002, 2, CPRMKey(14, 0));
    EXPECT_EQ(mix->With(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE), (std::vector<tBytes>{{14, 0}}));
}

TEST_F(CopyPasteResetManagerTest, UnpermittedDataTypesAreNotPastedOrReset)
{
    MakeObjects(CPRMKey(1, 0));
    MakeObjects(CPRMKey(1, 1));
    Request(0x1000, 1, CPRMKey(1, 0));
    // Denied only after the copy, so all blocks are held and the paste alone is restricted. Data
    // types 5, 6 and 10 depend on this permission for an input.
    mApplication.mDenied = eUP_InputEQ;
    Request(0x1001, 1, CPRMKey(1, 1));
    for (int dataType : {5, 6, 10})
        EXPECT_TRUE(Obj(dataType, CPRMKey(1, 1))->mReceived.empty()) << dataType;
    for (int dataType : {2, 3, 4, 7, 8, 16, 18})
        EXPECT_EQ(Obj(dataType, CPRMKey(1, 1))->With(M_ALL_SET_CURRENT_STORE).size(), 1u) << dataType;
    // All removed: still runs and completes.
    ClearAll();
    // Target 8 holds only data types 5 and 6, both withheld, so the list of steps is empty.
    Request(0x1002, 8, CPRMKey(1, 1));
    EXPECT_TRUE(Obj(5, CPRMKey(1, 1))->mReceived.empty());
    EXPECT_EQ(Reports(), (std::vector<tBytes>{{3, 8, 1, 1}}));
}

TEST_F(CopyPasteResetManagerTest, UnansweredRequestTimesOutAndLateAnswersAreDropped)
{
    MakeObjects(CPRMKey(1, 0));
    MakeObjects(CPRMKey(1, 1));
    cFakeStoreObject* silent = Obj(5, CPRMKey(1, 0));
    silent->mAnswer = cFakeStoreObject::eAnswerLater;
    Request(0x1000, 8, CPRMKey(1, 0));
    // State 2 means a status request is waiting for its reply.
    EXPECT_EQ(mManager->GetState(), 2);
    // One tick short of the limit nothing may have been given up yet.
    Tick(cCopyPasteResetManager::kTimeOutTicks - 1);
    EXPECT_TRUE(Reports().empty());
    ExpectError("Copy paste reset step timed out: Highpass Filter Input Channel 01");
    // The last tick drops the step for data type 5 and moves on to data type 6, whose object
    // answers at once, so the copy completes.
    Tick();
    EXPECT_EQ(Reports(), (std::vector<tBytes>{{1, 8, 1, 0}}));
    EXPECT_EQ(Obj(6, CPRMKey(1, 0))->mRequests.size(), 1u);

    // The late block is not taken for another step: the next copy's status
    // request to the low-pass filter is outstanding when it arrives.
    Obj(6, CPRMKey(1, 0))->mAnswer = cFakeStoreObject::eAnswerLater;
    Request(0x1000, 10, CPRMKey(1, 0));
    EXPECT_EQ(mManager->GetState(), 2);
    // Replies to the request that timed out. The state must stay 2, since taking this block would
    // store data type 5's content as data type 6.
    silent->AnswerNow();
    Pump();
    EXPECT_EQ(mManager->GetState(), 2);
    Obj(6, CPRMKey(1, 0))->AnswerNow();
    Pump();
    EXPECT_EQ(mManager->GetState(), 0);
    EXPECT_EQ(mManager->GetStoredStatus(6).mBody, (tBytes{1, 0, 6, 0}));
    // Neither the step that timed out nor its late block may leave data behind.
    EXPECT_FALSE(mManager->GetStoredStatus(5).mPresent);
}

TEST_F(CopyPasteResetManagerTest, StaleFindAfterAConfigurationResetIsDropped)
{
    MakeObjects(CPRMKey(1, 0));
    // Hands the request straight to the manager without pumping. Replies stay queued, so the test
    // can look at the state between two steps.
    auto direct = [&](UWORD method, UBYTE target) {
        cQZNetMessage request(3);
        const UBYTE data[3] = {target, 1, 0};
        request.SetData(data, 3);
        request.mMethod = method;
        mManager->EntrypointMessage(request);
    };
    // A remote mix rack: the find goes to the registry and is outstanding
    // when the configuration changes.
    mContext.mPrefix = "rack/";
    direct(0x1000, 9);
    // State 1 means the manager is waiting for an object to be found.
    EXPECT_EQ(mManager->GetState(), 1);
    // Abandons the running copy. The manager must be ready for a new request at once, although the
    // answer to the old find is still on its way.
    mManager->NewInputConfiguration();
    // The next copy's status request is outstanding when the old find's
    // answer arrives: that answer is no reply to it.
    mContext.mPrefix = "";
    direct(0x1000, 9);
    EXPECT_EQ(mManager->GetState(), 2);
    // Delivers the old find's answer as well as the status reply.
    Pump();
    EXPECT_EQ(mManager->GetState(), 0);
    EXPECT_EQ(mManager->GetStoredStatus(5).mBody, (tBytes{1, 0, 5, 0}));
    // A single report: the abandoned copy never completes.
    EXPECT_EQ(Reports(), (std::vector<tBytes>{{1, 9, 1, 0}}));
}

// Runs the real interpreter between probes that play the switches, the strip banks and the
// manager, so the requests it sends can be read directly.
class CopyPasteResetSwitchInterpreterTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        // The interpreter's partners exist before it is linked. The right bank's probe is not
        // kept, because no test sends from it.
        mSwitches = Probe("Surface Switch Manager", 8);
        mBank = Probe("Channel Left Bank Switcher", 4);
        Probe("Channel Right Bank Switcher", 4);
        mManager = Probe(cCopyPasteResetManager::kObjectName, 3);
        mHardware.SetUnitType(eUnitTypeKestrowSurface);
        mInterpreter = Own(std::make_unique<cCopyPasteResetSwitchInterpreter>(&mHardware));
        LinkAll();
        mScreen = Probe("Touch Screen Pending");
        Listen(cCopyPasteResetSwitchInterpreter::kObjectName, mScreen, 0x1018, 1);
        // Drops whatever linking sent, so that each test starts from an empty record.
        mManager->ClearReceived();
    }
    // Value 1 is a key going down, 0 its release.
    void Key(UWORD parameter, UBYTE value)
    {
        mSwitches->SetParameter(parameter, {value}, true);
        Pump();
    }
    void Strip(UWORD parameter, UBYTE type, UBYTE number)
    {
        mBank->SetParameter(parameter, {type, number}, true);
        Pump();
    }

    cSurfaceHardwareDiscoveryBase mHardware;
    cProbeNetObject* mSwitches = nullptr;
    cProbeNetObject* mBank = nullptr;
    cProbeNetObject* mManager = nullptr;
    cProbeNetObject* mScreen = nullptr;
    cCopyPasteResetSwitchInterpreter* mInterpreter = nullptr;
};

TEST_F(CopyPasteResetSwitchInterpreterTest, KeysAndStripsBecomeRequests)
{
    // With no key held, touching a strip sends no request.
    Strip(0x1000, 1, 4);
    EXPECT_TRUE(Params(mManager).empty());

    Key(0x1002, 1); // Copy
    EXPECT_EQ(mScreen->DataReceivedWithMethod(0x1018), (std::vector<tBytes>{{1}}));
    Strip(0x1000, 1, 4);
    // The strip parameter chooses the target: 0x1000 gives target 1, 0x1003 below gives target 2.
    // The strip's type and number follow.
    EXPECT_EQ(mManager->DataReceivedWithMethod(0x1000), (std::vector<tBytes>{{1, 1, 4}}));
    Key(0x1002, 0);
    Key(0x1003, 1); // Paste
    Key(0x1002, 1); // Copy while Paste is pending: ignored
    // The first key wins: 2 is Paste, and it stays pending.
    EXPECT_EQ(mInterpreter->GetPendingTask(), 2);
    Strip(0x1003, 12, 3);
    EXPECT_EQ(mManager->DataReceivedWithMethod(0x1001), (std::vector<tBytes>{{2, 12, 3}}));
    Key(0x1003, 0);
    // The ignored Copy left no entry. Releasing Paste ends at 0 even though the Copy switch is
    // still down, so that key does not take over afterwards.
    EXPECT_EQ(mScreen->DataReceivedWithMethod(0x1018), (std::vector<tBytes>{{1}, {0}, {2}, {0}}));

    // The screen names the target itself. The message is dropped while no task is pending, and
    // passed on unchanged once Reset is held.
    mScreen->Send(0, mInterpreter->GetHandle(), 0x101A, {25, 13, 2});
    Pump();
    EXPECT_TRUE(mManager->DataReceivedWithMethod(0x1002).empty());
    Key(0x1004, 1); // Reset
    mScreen->Send(0, mInterpreter->GetHandle(), 0x101A, {25, 13, 2});
    Pump();
    EXPECT_EQ(mManager->DataReceivedWithMethod(0x1002), (std::vector<tBytes>{{25, 13, 2}}));
}
