// Embedded recalls: records start workers that find the target's scene
// manager, wait out the delay and send one recall; settings and status.
#include "KRX/StageBox/Core/EmbeddedPatchRecall.h"

#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "QZNet/Core/QZNetMethods.h"

#include <cstring>
#include <memory>

namespace {

class EmbeddedPatchRecallTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mRecall = std::make_unique<cEmbeddedPatchRecall>();
        mScenes = std::make_unique<cProbeNetObject>("StageBox Scene Manager", 4);
        mSender = std::make_unique<cProbeNetObject>("Rack Scene Store", 1);
    }
    void DestroyObjects() override
    {
        mRecall.reset();
        mScenes.reset();
        mSender.reset();
    }
    static std::vector<UBYTE> Record(UWORD number, UWORD delay, const char* unit, UBYTE version = 1)
    {
        std::vector<UBYTE> bytes{version, UBYTE(number >> 8), UBYTE(number), UBYTE(delay >> 8), UBYTE(delay)};
        bytes.insert(bytes.end(), unit, unit + strlen(unit) + 1);
        return bytes;
    }
    void Recall(const std::vector<UBYTE>& record)
    {
        mSender->Send(0, mRecall->GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
        Pump();
    }
    std::vector<std::vector<UBYTE>> Recalls() const { return mScenes->DataReceivedWithMethod(0x1002); }

    std::unique_ptr<cEmbeddedPatchRecall> mRecall;
    std::unique_ptr<cProbeNetObject> mScenes;
    std::unique_ptr<cProbeNetObject> mSender;
};

TEST_F(EmbeddedPatchRecallTest, LocalRecallWaitsItsDelayThenSendsOnceAndIsFreed)
{
    Recall(Record(4, 0, "Local Unit"));
    Tick();
    EXPECT_EQ(Recalls(), (std::vector<std::vector<UBYTE>>{Word(4)}));
    Tick(2);
    EXPECT_EQ(Recalls().size(), 1u);
    EXPECT_TRUE(mRecall->GetWorkers().empty());

    // 256/256 s is 50 ticks; 5/256 s rounds down to none.
    mScenes->ClearReceived();
    Recall(Record(7, 256, "Local Unit"));
    ASSERT_EQ(mRecall->GetWorkers().size(), 1u);
    EXPECT_EQ(mRecall->GetWorkers()[0]->GetDelayTicks(), 50);
    Tick(50);
    EXPECT_TRUE(Recalls().empty());
    Tick();
    EXPECT_EQ(Recalls(), (std::vector<std::vector<UBYTE>>{Word(7)}));
    Tick();
    Recall(Record(8, 5, "Local Unit"));
    EXPECT_EQ(mRecall->GetWorkers()[0]->GetDelayTicks(), 0);
}

TEST_F(EmbeddedPatchRecallTest, TwoRecordsRunTwoNumberedWorkers)
{
    Recall(Record(1, 256, "Local Unit"));
    Recall(Record(2, 256, "Local Unit"));
    ASSERT_EQ(mRecall->GetWorkers().size(), 2u);
    EXPECT_STREQ(mRecall->GetWorkers()[0]->GetObjectName(), "Embedded Scene Recall Worker 01");
    EXPECT_STREQ(mRecall->GetWorkers()[1]->GetObjectName(), "Embedded Scene Recall Worker 02");
    Tick(52);
    EXPECT_EQ(Recalls(), (std::vector<std::vector<UBYTE>>{Word(1), Word(2)}));
    EXPECT_TRUE(mRecall->GetWorkers().empty());
}

TEST_F(EmbeddedPatchRecallTest, RecordsThatRecallNothing)
{
    mRecall->SetOwnUnitName("Rack A");
    Recall(Record(3, 0, "Rack A"));      // this rack by name
    Recall(Record(3, 0, "Nobody Here")); // not found by discovery: silent
    EXPECT_TRUE(mRecall->GetWorkers().empty());
    ExpectError("Mismatched version numbers");
    Recall(Record(3, 0, "Local Unit", 2));
    ExpectError("without a terminated unit name");
    Recall({1, 0, 3, 0, 0, 'L', 'o'});
    Tick(2);
    EXPECT_TRUE(mRecall->GetWorkers().empty());
    EXPECT_TRUE(Recalls().empty());
}

TEST_F(EmbeddedPatchRecallTest, WorkersAreCapped)
{
    for (size_t i = 0; i < cEmbeddedPatchRecall::kMaxWorkers; ++i)
        Recall(Record(UWORD(i), 0xFFFF, "Local Unit"));
    ExpectError("recalls already running");
    Recall(Record(99, 0, "Local Unit"));
    EXPECT_EQ(mRecall->GetWorkers().size(), cEmbeddedPatchRecall::kMaxWorkers);
}

TEST_F(EmbeddedPatchRecallTest, StatusHoldsTheSettingsNotTheRecalledRecord)
{
    std::vector<UBYTE> settings{0, 12, 1, 0};
    const char* unit = "A Unit With A Long Name";
    settings.insert(settings.end(), unit, unit + strlen(unit) + 1);
    mSender->Send(0, mRecall->GetHandle(), 256, settings);
    Pump();
    Recall(Record(4, 0, "Local Unit"));
    mSender->Send(0, mRecall->GetHandle(), M_ALL_GET_CURRENT_STORE, {});
    Pump();
    const auto replies = mSender->DataReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0], Record(12, 256, "A Unit With A Lo"));
}

} // namespace
