// The custom metering client against the surface's real manager: the views
// the links bring, a view sent and informed back, the wire form, and what is
// refused (bad indexes, sets too large, sends before the manager is found,
// reports shorter than their counts).
#include "KRX/KRXCommon/TouchScreen/UIManagers/CustomMeteringManagerClient.h"
#include "KRX/Surface/Core/Settings/CustomMeteringManager.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <memory>

namespace {

using tBytes = std::vector<UBYTE>;

sChannelStripKey Key(int type, int number)
{
    return sChannelStripKey(eChannelStripType(type), UBYTE(number));
}

class CustomMeteringManagerClientTest : public cQZNetTest
{
protected:
    void MakeClient()
    {
        mClient = std::make_unique<cCustomMeteringManagerClient>();
        QObject::connect(mClient.get(), &cCustomMeteringManagerClient::CustomMeteringChanged,
                         [this](tCustomMeterSet set, UBYTE index) { mChanges.push_back({index, set}); });
    }
    void DestroyObjects() override
    {
        mProbe.reset();
        mClient.reset();
        mManager.reset();
    }

    std::unique_ptr<cCustomMeteringManager> mManager;
    std::unique_ptr<cCustomMeteringManagerClient> mClient;
    std::unique_ptr<cProbeNetObject> mProbe;
    std::vector<std::pair<int, tCustomMeterSet>> mChanges;
};

TEST(CustomMeterWireTest, SetsInTheirWireForm)
{
    struct sCase
    {
        const char* mName;
        tCustomMeterSet mSet;
        tBytes mBytes;
    };
    const sCase cases[] = {
        {"no rows", {}, {0}},
        {"rows of 3 and 0 strips", {{Key(1, 0), Key(3, 2), Key(9, 7)}, {}}, {2, 3, 1, 0, 3, 2, 9, 7, 0}},
        {"one empty row", {{}}, {1, 0}},
    };
    for (const sCase& c : cases) {
        cQZNetMessage message;
        ASSERT_TRUE(cCustomMeteringManagerClient::AddCustomeMetersToMessage(message, c.mSet)) << c.mName;
        EXPECT_EQ(cProbeNetObject::Bytes(message), c.mBytes) << c.mName;
        tCustomMeterSet back;
        ASSERT_TRUE(cCustomMeteringManagerClient::ReadCustomMeters(message, back)) << c.mName;
        EXPECT_EQ(back.size(), c.mSet.size()) << c.mName;
        for (int r = 0; r < back.size(); ++r)
            EXPECT_TRUE(back.at(r) == c.mSet.at(r)) << c.mName << " row " << r;
    }
}

class CustomMeterReadTest : public cTraceTest
{
};

TEST_F(CustomMeterReadTest, ReportsShorterThanTheirCountsAreRefused)
{
    AllowError("Custom meter set");
    const tBytes bad[] = {{}, {1}, {2, 1, 1, 0}, {1, 2, 1, 0, 3}, {3, 0, 0}};
    for (const tBytes& bytes : bad) {
        cQZNetMessage message;
        message.SetData(bytes.data(), UWORD(bytes.size()));
        tCustomMeterSet set{{Key(1, 1)}};
        EXPECT_FALSE(cCustomMeteringManagerClient::ReadCustomMeters(message, set)) << bytes.size();
        EXPECT_TRUE(set.isEmpty());
    }
    EXPECT_EQ(ErrorCount("Custom meter set"), 5);
    // The length decides, not what the buffer holds past it: a row count
    // just past the end is never read.
    {
        const tBytes bytes{3, 0, 0, 0};
        cQZNetMessage message;
        message.SetData(bytes.data(), UWORD(bytes.size()));
        message.SetLength(3);
        tCustomMeterSet set{{Key(1, 1)}};
        EXPECT_FALSE(cCustomMeteringManagerClient::ReadCustomMeters(message, set));
        EXPECT_TRUE(set.isEmpty());
        EXPECT_EQ(ErrorCount("Custom meter set ends at row 2 of 3"), 2);
    }
    // Too many strips to count in a byte is not sent at all.
    ExpectError("Custom meter set of 2 rows and 256 strips is too large to send");
    QList<sChannelStripKey> row;
    for (int i = 0; i < 128; ++i)
        row.append(Key(1, i));
    cQZNetMessage message;
    message.SetData("x", 1);
    EXPECT_FALSE(cCustomMeteringManagerClient::AddCustomeMetersToMessage(message, {row, row}));
    EXPECT_EQ(message.GetLength(), 1);
}

TEST_F(CustomMeteringManagerClientTest, ViewSentIsInformedBackFromTheManager)
{
    mManager = std::make_unique<cCustomMeteringManager>();
    MakeClient();
    LinkAll();
    Pump();
    ASSERT_TRUE(mClient->IsManagerFound());
    // The links brought the manager's four views.
    ASSERT_EQ(mChanges.size(), 4u);
    mChanges.clear();
    const tCustomMeterSet set = {{Key(1, 0), Key(1, 1), Key(3, 0)}, {}};
    mClient->SetCustomMetering(set, 2);
    // Not stored here until the manager informs it back.
    EXPECT_TRUE(mClient->GetCustomMetering(2).isEmpty() || mClient->GetCustomMetering(2) != set);
    Pump();
    ASSERT_EQ(mChanges.size(), 1u);
    EXPECT_EQ(mChanges.at(0).first, 2);
    EXPECT_TRUE(mChanges.at(0).second == set);
    EXPECT_TRUE(mClient->GetCustomMetering(2) == set);
}

TEST_F(CustomMeteringManagerClientTest, RefusedBeforeTheManagerIsFoundAndForBadIndexes)
{
    // The search for the manager has not been answered yet.
    MakeClient();
    ASSERT_FALSE(mClient->IsManagerFound());
    ExpectError("Custom meter view 1 not sent: the manager has not been found");
    const int queued = Queued();
    mClient->SetCustomMetering({{Key(1, 0)}}, 1);
    EXPECT_EQ(Queued(), queued);
    VerifyAndClearErrors();
    ExpectError("Invalid Custom Metering index: 4");
    mClient->SetCustomMetering({}, 4);
    mClient->NewCustomMeteringSet({{Key(1, 0)}}, 4);
    EXPECT_TRUE(mChanges.empty());
    EXPECT_TRUE(mClient->GetCustomMetering(4).isEmpty());
    gSystemBuilder->AbortAllLinksAndExitbusy(); // no manager here to link to
}

TEST_F(CustomMeteringManagerClientTest, ShortReportFromTheLinkChangesNothing)
{
    mProbe = std::make_unique<cProbeNetObject>("Custom Metering Manager Name", 4);
    for (UWORD n = 0; n < 4; ++n)
        mProbe->SetParameter(UWORD(0x1000 + n), {1, 1, 5, 3}, false);
    MakeClient();
    LinkAll();
    Pump();
    ASSERT_EQ(mChanges.size(), 4u);
    ExpectError("Custom meter set ends inside row 0 of 2 strips");
    mProbe->SetParameter(0x1001, {1, 2, 5, 3}, true);
    Pump();
    EXPECT_EQ(mChanges.size(), 4u);
    ASSERT_EQ(mClient->GetCustomMetering(1).size(), 1);
    EXPECT_TRUE(mClient->GetCustomMetering(1).at(0).at(0) == Key(5, 3));
}

} // namespace
