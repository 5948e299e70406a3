#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "QZNet/Core/ObjectHandleCache.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/QZString.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/SeekObject.h"
#include "QZNet/Core/Syscall.h"

#include <memory>
#include <string>
#include <vector>

namespace {
struct sFound {
    std::string mPath;
    UWORD mConnectionId;
    UWORD mHandle;
};

class cTestSeeker : public cSeekObject
{
public:
    cTestSeeker(UWORD cacheSize) : cSeekObject("Seeker", 0, false, cacheSize) {}
    ~cTestSeeker() override { Unregister(); }
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override
    {
        mFound.push_back({path, connectionId, handle});
    }
    std::vector<sFound> mFound;
};

// An OK answer to the seeker as it arrives over the given connection.
cQZNetMessage OkReplyTo(const cTestSeeker& seeker, UWORD connectionId, const char* data, UWORD length)
{
    cQZNetMessage reply;
    reply.mConnectionId = connectionId;
    reply.mDestination = seeker.GetHandle();
    reply.mSource = 0;
    reply.mMethod = M_REPLY_OK;
    reply.SetData(data, length);
    return reply;
}
} // namespace

class SeekObjectTest : public cQZNetTest
{
protected:
    bool CreateSystemBuilder() const override { return false; }
    void DestroyObjects() override { targets.clear(); }
    void MakeTargets(int n)
    {
        for (int i = 0; i < n; ++i)
            targets.push_back(std::make_unique<cProbeNetObject>(("Target " + std::to_string(i)).c_str()));
    }
    std::vector<std::unique_ptr<cProbeNetObject>> targets;
};

TEST_F(SeekObjectTest, ASecondSearchForTheSamePathIsAnsweredFromTheCache)
{
    MakeTargets(1);
    cTestSeeker seeker(40);
    EXPECT_FALSE(seeker.SeekObject("Target 0"));
    EXPECT_TRUE(seeker.IsSeekPending());
    Pump();
    ASSERT_EQ(seeker.mFound.size(), 1u);
    EXPECT_EQ(seeker.mFound[0].mHandle, targets[0]->GetHandle());
    EXPECT_EQ(seeker.mFound[0].mConnectionId, 0);
    EXPECT_EQ(seeker.GetHandleCache()->GetValidCount(), 1);
    EXPECT_EQ(seeker.GetHandleCache()->GetInsertPosition(), 1);

    // Remove the object from the registry: only the cache can still answer.
    const UWORD handle = targets[0]->GetHandle();
    targets.clear();
    EXPECT_FALSE(seeker.SeekObject("Target 0"));
    Pump();
    ASSERT_EQ(seeker.mFound.size(), 2u);
    EXPECT_EQ(seeker.mFound[1].mHandle, handle);
    EXPECT_EQ(seeker.GetHandleCache()->GetInsertPosition(), 1); // a 3-byte reply is not entered again

    seeker.ClearObjectCache();
    seeker.SeekObject("Target 0");
    Pump();
    EXPECT_EQ(seeker.mFound[2].mHandle, 0xFFFF);
    EXPECT_EQ(seeker.mFound[2].mConnectionId, 0xFFFF);
}

// An object found on another unit is answered from the cache with that
// unit's connection: the caller sends its links over it, not to a local
// object that happens to hold the same handle.
TEST_F(SeekObjectTest, AnAnswerFromAnotherUnitIsCachedWithItsConnection)
{
    cTestSeeker seeker(4);
    seeker.SeekObject("Remote Input");
    // The other unit's answer, as its connection posts it; it overtakes the
    // local registry's failure, which then finds nothing pending.
    cQZNetMessage reply = OkReplyTo(seeker, 3, "\x00\x42", 2);
    gRegistryRouter->PostLocalMessage(reply);
    Pump();
    ASSERT_EQ(seeker.mFound.size(), 1u);
    EXPECT_EQ(seeker.mFound[0].mConnectionId, 3);
    EXPECT_EQ(seeker.mFound[0].mHandle, 0x42);

    seeker.SeekObject("Remote Input");
    Pump();
    ASSERT_EQ(seeker.mFound.size(), 2u);
    EXPECT_EQ(seeker.mFound[1].mConnectionId, 3);
    EXPECT_EQ(seeker.mFound[1].mHandle, 0x42);
}

TEST_F(SeekObjectTest, TheCacheIsARingAndAConnectionLossEmptiesIt)
{
    MakeTargets(41);
    cTestSeeker seeker(40);
    for (int i = 0; i < 41; ++i) {
        seeker.SeekObject(("Target " + std::to_string(i)).c_str());
        Pump();
    }
    EXPECT_EQ(seeker.GetHandleCache()->GetInsertPosition(), 1);
    UWORD connection = 0, handle = 0;
    EXPECT_FALSE(seeker.GetHandleCache()->TryCacheFind("Target 0", connection, handle)); // overwritten
    EXPECT_TRUE(seeker.GetHandleCache()->TryCacheFind("Target 40", connection, handle));
    EXPECT_EQ(handle, targets[40]->GetHandle());

    seeker.ConnectionTerminated(5);
    EXPECT_EQ(seeker.GetHandleCache()->GetValidCount(), 0);
}

TEST_F(SeekObjectTest, ASearchWhilePendingIsRefusedAndRepliesWhileIdleAreDropped)
{
    MakeTargets(2);
    cTestSeeker seeker(0);
    EXPECT_FALSE(seeker.SeekObject("Target 0"));
    EXPECT_TRUE(seeker.SeekObject("Target 1"));
    EXPECT_STREQ(seeker.GetSeekPath(), "Target 0");
    Pump();
    ASSERT_EQ(seeker.mFound.size(), 1u);
    EXPECT_EQ(seeker.mFound[0].mPath, "Target 0");

    // Without a cache every search asks the registry; a stray reply is ignored.
    seeker.FindObject("Target 1");
    Pump();
    EXPECT_EQ(seeker.mFound.size(), 1u);
    seeker.SeekObject("Target 0");
    EXPECT_EQ(Queued(), 1);
    Pump();
    EXPECT_EQ(seeker.mFound.size(), 2u);
}

TEST_F(SeekObjectTest, AShortOkReplyEndsTheSearchAsNotFound)
{
    cTestSeeker seeker(4);
    seeker.SeekObject("Anything");
    // A one-byte OK queued behind the find request arrives before the registry's answer.
    cQZNetMessage reply = OkReplyTo(seeker, 0, "\x01", 1);
    SyscallSendMessage(reply);
    ExpectError("Message too short: \"Seeker\" Method: 2, Length: 1, Needed: 2");
    Pump();
    ASSERT_EQ(seeker.mFound.size(), 1u); // the registry's later FAIL finds nothing pending
    EXPECT_EQ(seeker.mFound[0].mHandle, 0xFFFF);
    EXPECT_FALSE(seeker.IsSeekPending());
    EXPECT_EQ(seeker.GetHandleCache()->GetValidCount(), 0);
}

TEST(QZStringTest, BoundedCopyAndAppend)
{
    char buffer[4];
    EXPECT_EQ(strlcpy(buffer, "0123456789", sizeof(buffer)), 10u);
    EXPECT_STREQ(buffer, "012");
    EXPECT_EQ(strlcpy(buffer, "ab", 0), 2u);
    EXPECT_STREQ(buffer, "012");

    char text[8] = "abc";
    EXPECT_EQ(strlcat(text, "defgh", sizeof(text)), 8u);
    EXPECT_STREQ(text, "abcdefg");
    char full[3] = {'x', 'y', 'z'}; // not terminated within size
    EXPECT_EQ(strlcat(full, "ab", sizeof(full)), 5u);
}
