// The quick-name client against the surface's real manager: the names the
// links bring, a stored name shown at once and then as the manager keeps it,
// and what is refused.
#include "KRX/KRXCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"
#include "QZNet/Core/QZNetMethods.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <memory>

namespace {

class QuickNameManagerClientTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mManager = std::make_unique<cQuickNameManager>();
        for (int index = 0; index < 15; ++index)
            mManager->SetQuickNameAndInform(0, index, QString("Name %1").arg(index));
    }
    void MakeClient()
    {
        mClient = std::make_unique<cQuickNameManagerClient>();
        QObject::connect(mClient.get(), &cQuickNameManagerClient::QuickNamesChanged,
                         [this](eQuickNameType type) { mChanges.push_back(type); });
        LinkAll();
        Pump();
    }
    void DestroyObjects() override
    {
        mProbe.reset();
        mClient.reset();
        mManager.reset();
        cUIManagerHolder::DeleteInstance();
    }
    QString Name(int index) const { return mClient->GetQuickNames(QUICK_NAME_TYPE_CHANNEL).value(index); }

    std::unique_ptr<cQuickNameManager> mManager;
    std::unique_ptr<cQuickNameManagerClient> mClient;
    // The type of each QuickNamesChanged, in order.
    std::vector<eQuickNameType> mChanges;
    std::unique_ptr<cProbeNetObject> mProbe;
};

TEST_F(QuickNameManagerClientTest, LinksBringEveryNameOfTheManager)
{
    MakeClient();
    EXPECT_STREQ(mClient->GetObjectName(), "Quick Name Manager Client");
    EXPECT_STREQ(mClient->GetManagerPath(), "Quick Name Manager");
    EXPECT_TRUE(mClient->IsManagerFound());
    QStringList expected;
    for (int index = 0; index < 15; ++index)
        expected << mManager->GetQuickName(index);
    EXPECT_EQ(mClient->GetQuickNames(QUICK_NAME_TYPE_CHANNEL), expected);
    // Each name that arrived changed an empty one.
    EXPECT_EQ(int(mChanges.size()), 15);
    EXPECT_EQ(mChanges.at(0), QUICK_NAME_TYPE_CHANNEL);
    // A type the client does not hold has no names.
    EXPECT_TRUE(mClient->GetQuickNames(NUMBER_OF_QUICK_NAME_TYPES).isEmpty());
}

TEST_F(QuickNameManagerClientTest, StoredNameIsShownAtOnceThenAsTheManagerKeepsIt)
{
    MakeClient();
    struct sCase {
        QString typed;
        QString kept;
    };
    // The manager keeps whole characters within 8 bytes of UTF-8.
    const sCase cases[] = {
        {"Kick Drum1", "Kick Dru"},
        {QString::fromUtf8("Ges\xC3\xA4ng\xE2\x82\xAC" "1"), QString::fromUtf8("Ges\xC3\xA4ng")},
        {"Vox", "Vox"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        mChanges.clear();
        mClient->SetQuickNameAtIndex(QUICK_NAME_TYPE_CHANNEL, c.typed, 3);
        EXPECT_EQ(Name(3), c.typed);
        EXPECT_EQ(int(mChanges.size()), 1);
        Pump();
        EXPECT_EQ(mManager->GetQuickName(3), c.kept);
        EXPECT_EQ(Name(3), c.kept);
        // A cut name is announced again; a name kept whole only once.
        EXPECT_EQ(int(mChanges.size()), c.typed == c.kept ? 1 : 2);
    }
}

TEST_F(QuickNameManagerClientTest, UnchangedOrRefusedNamesSendAndAnnounceNothing)
{
    MakeClient();
    const QStringList before = mClient->GetQuickNames(QUICK_NAME_TYPE_CHANNEL);
    mChanges.clear();

    mClient->SetQuickNameAtIndex(QUICK_NAME_TYPE_CHANNEL, before[5], 5);
    EXPECT_EQ(Pump(), 0);

    ExpectError("Invalid quick name index: 15");
    mClient->SetQuickNameAtIndex(QUICK_NAME_TYPE_CHANNEL, "Bass", 15);
    ExpectError("Invalid quick name type: 1");
    mClient->SetQuickNameAtIndex(NUMBER_OF_QUICK_NAME_TYPES, "Bass", 2);
    ExpectError("Invalid quick name index: 200");
    mClient->NewQuickNameSet(QUICK_NAME_TYPE_CHANNEL, 200, "Bass");
    EXPECT_EQ(Pump(), 0);

    EXPECT_EQ(int(mChanges.size()), 0);
    EXPECT_EQ(mClient->GetQuickNames(QUICK_NAME_TYPE_CHANNEL), before);
}

TEST_F(QuickNameManagerClientTest, ReportsReachEveryIndexAndBadOnesAreDropped)
{
    MakeClient();
    mManager->SetQuickNameAndInform(0, 14, "Last");
    Pump();
    EXPECT_EQ(Name(14), "Last");

    mProbe = std::make_unique<cProbeNetObject>("Quick Name Test Sender");
    struct sCase {
        UWORD method;
        std::vector<UBYTE> data;
    };
    // No terminator within the field, a name cut inside a character, nothing at all.
    const sCase bad[] = {
        {0x1000, {'A', 'B', 'C'}},
        {0x1001, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 0}},
        {0x1002, {'A', 0xC3, 0}},
        {0x1003, {}},
    };
    ExpectError("holds no whole terminated name");
    for (const sCase& c : bad)
        mProbe->Send(LOCAL_CONNECTION, mClient->GetHandle(), c.method, c.data);
    mChanges.clear();
    Pump();
    EXPECT_EQ(ErrorCount("holds no whole terminated name"), 4);
    EXPECT_EQ(int(mChanges.size()), 0);
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(Name(index), mManager->GetQuickName(index));
}

TEST_F(QuickNameManagerClientTest, HolderMakesTheClientOnceTheRackHasAnswered)
{
    // The surface's Setup key, which the holder's setup switch manager links to.
    mProbe = std::make_unique<cProbeNetObject>("Surface Switch Manager", 1);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    EXPECT_EQ(holder->GetQuickNameManagerClient(), nullptr);
    holder->InitialEnquiryComplete();
    ASSERT_NE(holder->GetQuickNameManagerClient(), nullptr);
    LinkAll();
    Pump();
    EXPECT_EQ(holder->GetQuickNameManagerClient()->GetQuickNames(QUICK_NAME_TYPE_CHANNEL).value(7), "Name 7");
}

} // namespace
