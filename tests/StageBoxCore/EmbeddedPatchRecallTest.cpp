// Embedded recalls: records start workers that find the target's scene
// manager, wait out the delay and send one recall; settings and status.
#include "KRX/StageBox/Core/EmbeddedPatchRecall.h"

#include "support/FakeNetworkLayer.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/QT/UnitFinder.h"

#include <cstring>
#include <memory>

namespace {

// Puts the recall object between two probes. mSender plays the object that fires a record, and
// mScenes plays the local scene manager. Its name, "StageBox Scene Manager", is the same one
// sought on a remote unit that answered "KRX Find".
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
    // Releases the recall object before the probes it exchanges messages with. Left to the
    // members' own destruction, the order would be the reverse of their declaration, with mRecall
    // last.
    void DestroyObjects() override
    {
        mRecall.reset();
        mScenes.reset();
        mSender.reset();
    }
    // Lays out a record as version, number and delay (both high byte first) and the unit name with
    // its closing zero. Record(7, 256, "Local Unit") starts 1, 0, 7, 1, 0. The delay counts 1/256
    // s.
    static std::vector<UBYTE> Record(UWORD number, UWORD delay, const char* unit, UBYTE version = 1)
    {
        std::vector<UBYTE> bytes{version, UBYTE(number >> 8), UBYTE(number), UBYTE(delay >> 8), UBYTE(delay)};
        // strlen + 1 takes in the terminator, without which the record would be refused for its
        // name.
        bytes.insert(bytes.end(), unit, unit + strlen(unit) + 1);
        return bytes;
    }
    // Pumps after sending, so the record has been handled and its worker, if any, exists on
    // return. The recall itself still needs a Tick, even with a delay of 0.
    void Recall(const std::vector<UBYTE>& record)
    {
        mSender->Send(0, mRecall->GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
        Pump();
    }
    // Gives the data of each recall that reached the local scene manager, in order of arrival.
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
    // The tick after the send frees the worker; the second one shows that nothing is sent again.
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
    // The 50 ticks of delay pass in silence and the recall leaves on tick 51.
    Tick();
    EXPECT_EQ(Recalls(), (std::vector<std::vector<UBYTE>>{Word(7)}));
    // Frees the worker of record 7, so that index 0 below is the worker of record 8. Its delay is
    // 5 * 50 / 256 = 0.98, cut to 0.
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
    // Covers 50 ticks of delay, one to send and one to free. Both workers run side by side; one
    // after the other they would need about twice as long.
    Tick(52);
    EXPECT_EQ(Recalls(), (std::vector<std::vector<UBYTE>>{Word(1), Word(2)}));
    EXPECT_TRUE(mRecall->GetWorkers().empty());
}

TEST_F(EmbeddedPatchRecallTest, RecordsThatRecallNothing)
{
    mRecall->SetOwnUnitName([] { return QStringLiteral("Rack A"); });
    Recall(Record(3, 0, "Rack A"));      // this rack by name
    Recall(Record(3, 0, "Nobody Here")); // not found by discovery: silent
    EXPECT_TRUE(mRecall->GetWorkers().empty());
    ExpectError("Mismatched version numbers");
    Recall(Record(3, 0, "Local Unit", 2));
    ExpectError("without a terminated unit name");
    Recall({1, 0, 3, 0, 0, 'L', 'o'});
    // Two ticks are enough for a recall without delay to be sent and its worker freed, so an empty
    // list here means that none was started.
    Tick(2);
    EXPECT_TRUE(mRecall->GetWorkers().empty());
    EXPECT_TRUE(Recalls().empty());
}

TEST_F(EmbeddedPatchRecallTest, WorkersAreCapped)
{
    // A delay of 0xFFFF is 65535 * 50 / 256, about 12800 ticks, so none of these workers can
    // finish and make room before the last record arrives.
    for (size_t i = 0; i < cEmbeddedPatchRecall::kMaxWorkers; ++i)
        Recall(Record(UWORD(i), 0xFFFF, "Local Unit"));
    ExpectError("recalls already running");
    Recall(Record(99, 0, "Local Unit"));
    EXPECT_EQ(mRecall->GetWorkers().size(), cEmbeddedPatchRecall::kMaxWorkers);
}

TEST_F(EmbeddedPatchRecallTest, StatusHoldsTheSettingsNotTheRecalledRecord)
{
    // Settings carry no version byte: number 12, delay 256, then the unit name. The status reply
    // puts the version in front.
    std::vector<UBYTE> settings{0, 12, 1, 0};
    const char* unit = "A Unit With A Long Name";
    settings.insert(settings.end(), unit, unit + strlen(unit) + 1);
    mSender->Send(0, mRecall->GetHandle(), 256, settings);
    Pump();
    // Recalls something other than the settings, so a status that followed the last record would
    // show number 4 and "Local Unit".
    Recall(Record(4, 0, "Local Unit"));
    mSender->Send(0, mRecall->GetHandle(), M_ALL_GET_CURRENT_STORE, {});
    Pump();
    const auto replies = mSender->DataReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    // The name comes back cut to 16 characters plus the terminator.
    EXPECT_EQ(replies[0], Record(12, 256, "A Unit With A Lo"));
}

TEST_F(EmbeddedPatchRecallTest, RemoteUnitsAreSoughtAndRecalledInTheirFamilysForm)
{
    cFakeNetworkLayer network;
    cMultiUnitFinder finder;
    mRecall->SetUnitFinder(&finder);
    struct sCase {
        const char* mFindString;
        const char* mUnit;
        const char* mAddress;
        UWORD mNumber;
        std::string mObject;
        UWORD mMethod;
        std::vector<UBYTE> mData;
    };
    // The first three families get the number plus one, as one byte or as a high and low byte. The
    // last gets it unchanged, as the local scene manager does: 4 travels as {0, 4}.
    const std::vector<sCase> cases = {
        // Patch numbers travel counted from 1; a byte keeps only the low 8 bits.
        {"Zembla Find", "Zembla Desk", "10.0.0.1", 255, "Patch Manager", 0x4002, {0}},
        {"Ulvane Stagebox Find", "Ulvane Box", "10.0.0.2", 4, "Stage Box Patch Manager", 0x8000, {5}},
        {"Wexo Find", "Wexo Rack", "10.0.0.3", 0, "Patch Manager", 0x1009, {0, 1}},
        {"KRX Find", "Other Rack", "10.0.0.4", 4, "StageBox Scene Manager", 0x1002, {0, 4}},
    };
    // Hands out connections 7 to 10 in the order of the cases. The loop below counts through them
    // again, so both loops must walk the table in the same order.
    UWORD connection = 7;
    for (const sCase& c : cases) {
        finder.SingleUnitFound(sUnit{QHostAddress(QString(c.mAddress)), c.mUnit, c.mFindString});
        network.mHosts[c.mAddress] = connection++;
    }
    // A unit that answered a find string of no family this rack recalls.
    finder.SingleUnitFound(sUnit{QHostAddress(QString("10.0.0.9")), "Stranger", "Other Find"});
    // The unit has a reachable host, so it is the find string alone that keeps a worker from
    // starting.
    network.mHosts["10.0.0.9"] = 20;
    Recall(Record(1, 0, "Stranger"));
    EXPECT_TRUE(mRecall->GetWorkers().empty());
    EXPECT_TRUE(network.mSent.empty());

    connection = 7;
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mUnit);
        network.mSent.clear();
        Recall(Record(c.mNumber, 0, c.mUnit));
        ASSERT_EQ(network.mSent.size(), 1u);
        // Taken as a copy because mSent is cleared before the find is answered; a reference would
        // dangle.
        const cQZNetMessage find = network.mSent[0];
        EXPECT_EQ(find.mConnectionId, connection);
        EXPECT_EQ(find.mMethod, M_REG_FIND_OBJECT);
        // The find carries the object's name with a closing zero, which push_back adds since the
        // string's range leaves it out.
        std::vector<UBYTE> path(c.mObject.begin(), c.mObject.end());
        path.push_back(0);
        EXPECT_EQ(cProbeNetObject::Bytes(find), path);

        // The unit's registry answers with the object's handle there.
        network.mSent.clear();
        cFakeNetworkLayer::AnswerFind(find, 0x55);
        // Pump delivers the answer to the worker, and the tick after it sends the recall to handle
        // 0x55 on the same connection.
        Pump();
        Tick();
        ASSERT_EQ(network.mSent.size(), 1u);
        const cQZNetMessage& recall = network.mSent[0];
        EXPECT_EQ(recall.mConnectionId, connection);
        EXPECT_EQ(recall.mDestination, 0x55);
        EXPECT_EQ(recall.mMethod, c.mMethod);
        EXPECT_EQ(cProbeNetObject::Bytes(recall), c.mData);
        Tick();
        EXPECT_TRUE(mRecall->GetWorkers().empty());
        ++connection;
    }
    // The "KRX Find" case seeks an object with the local probe's name, yet the recall must go out
    // on the network and not to the probe.
    EXPECT_TRUE(Recalls().empty());
}

TEST_F(EmbeddedPatchRecallTest, ASeekThatNeverAnswersIsGivenUpAndFreesItsWorker)
{
    cFakeNetworkLayer network;
    cMultiUnitFinder finder;
    mRecall->SetUnitFinder(&finder);
    finder.SingleUnitFound(sUnit{QHostAddress(QString("10.0.0.4")), "Silent Rack", "KRX Find"});
    network.mHosts["10.0.0.4"] = 7;
    Recall(Record(2, 0, "Silent Rack"));
    ASSERT_EQ(network.mSent.size(), 1u);
    // The worker is still there after the full timeout. It gives up and is freed within the next
    // two ticks.
    Tick(cEmbeddedPatchRecallWorker::kSeekTimeoutTicks);
    ASSERT_EQ(mRecall->GetWorkers().size(), 1u);
    ExpectError("recall given up");
    Tick(2);
    EXPECT_TRUE(mRecall->GetWorkers().empty());
    // The one message is the find; giving up sends no recall.
    EXPECT_EQ(network.mSent.size(), 1u);
}

} // namespace
