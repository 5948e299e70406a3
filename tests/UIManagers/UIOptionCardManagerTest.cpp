// The option card records of the touch screen: what the units' card lists
// make of each port, a port reported again, the port sizes, and a Vek card's
// mode against a stand-in of its status object.
#include "KRX/KRXCommon/OptionCards/OptionCardDiscoveryNetObject.h"
#include "KRX/KRXCommon/TouchScreen/OptionCards/VekOptionCard.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <map>
#include <memory>

namespace {

using tBytes = std::vector<UBYTE>;

struct sPortSizes : cIOPortSizeSink
{
    void SetIOPortSize(UBYTE port, int size) override { mSizes[port] = size; }
    std::map<int, int> mSizes;
};

TEST(OptionCardTypeTest, CardIDsNamesAndChannels)
{
    struct sCase
    {
        UBYTE mID;
        eOptionCardType mType;
        const char* mName;
        int mChannels;
    };
    const sCase cases[] = {
        {0, eNoOptionCard, "No I/O Port Card Fitted", 0}, {2, eEthersoundOptionCard, "Ethersound", 64},
        {8, eEthersoundOptionCard, "Ethersound", 64},     {3, eVekOptionCard, "Vek", 64},
        {4, eMADIOptionCard, "MADI", 64},                 {6, eMiniMultiOutOptionCard, "MMO", 64},
        {11, eDanteOptionCard, "Dante", 64},              {14, eWavesOptionCard, "Waves", 64},
        {15, eWavesOptionCard, "Waves", 64},              {17, eGigaVekOptionCard, "gigaVek", 128},
        {18, eWaves3OptionCard, "Waves Mk 3", 128},       {25, eGigaVekOpticOptionCard, "gigaVek Optic", 128},
        {5, eNoOptionCard, "No I/O Port Card Fitted", 0}, {255, eNoOptionCard, "No I/O Port Card Fitted", 0},
    };
    for (const sCase& c : cases) {
        EXPECT_EQ(cOptionCard::TypeFromCardID(c.mID), c.mType) << int(c.mID);
        cOptionCard card(cOptionCard::TypeFromCardID(c.mID), "Card", 1, false);
        EXPECT_EQ(card.GetOptionCardName(), QString(c.mName)) << int(c.mID);
        EXPECT_EQ(card.GetMaximumSupportedChannels(), c.mChannels) << int(c.mID);
    }
}

class UIOptionCardManagerTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mSender = std::make_unique<cProbeNetObject>("Card List Sender");
        // Units with no ports to report, and a status object for a Vek card in
        // any port; the tests send their own lists.
        mRack = std::make_unique<cOptionCardDiscoveryNetObject>("Stagebox Option Card Discovery", 0, 0, nullptr);
        mSurface = std::make_unique<cOptionCardDiscoveryNetObject>("Surface Option Card Discovery", 0, 3, nullptr);
        for (int port = 1; port <= 5; ++port) {
            const std::string name = "Vek Option Card Status. Option Card, 0" + std::to_string(port);
            mStatuses.push_back(std::make_unique<cProbeNetObject>(name.c_str(), 5));
            mStatuses.back()->SetParameter(0x1003, {0}, false);
            mStatuses.back()->SetParameter(0x1004, {1}, false);
        }
        mManager = std::make_unique<cUIOptionCardManager>();
        mManager->SetIOPortSizeSink(&mSizes);
        LinkAll();
    }
    void DestroyObjects() override
    {
        mManager.reset();
        mStatuses.clear();
        mSender.reset();
        mRack.reset();
        mSurface.reset();
    }
    void List(const tBytes& list)
    {
        mSender->Send(0, mManager->GetHandle(), 0x1000, list);
        Pump();
    }

    std::unique_ptr<cOptionCardDiscoveryNetObject> mRack, mSurface;
    std::unique_ptr<cProbeNetObject> mSender;
    std::vector<std::unique_ptr<cProbeNetObject>> mStatuses;
    std::unique_ptr<cUIOptionCardManager> mManager;
    sPortSizes mSizes;
};

TEST_F(UIOptionCardManagerTest, CardListGivesEachPortItsRecordAndSize)
{
    List({2, 0, 3, 3, 17});
    LinkAll();
    cVekOptionCard* vek = mManager->GetVekOptionCard(0);
    ASSERT_NE(vek, nullptr);
    EXPECT_STREQ(vek->GetObjectName(), "Vek Option Card, Port 1");
    EXPECT_EQ(vek->GetMode(), eVekModeRedundancyOffSplit);
    ASSERT_NE(mManager->GetOptionCard(3), nullptr);
    EXPECT_STREQ(mManager->GetOptionCard(3)->GetObjectName(), "No Option Card, Port 4");
    EXPECT_EQ(mManager->GetOptionCard(3)->GetType(), eGigaVekOptionCard);
    EXPECT_EQ(mManager->GetOptionCardID(3), 17);
    EXPECT_EQ(mManager->GetOptionCard(1), nullptr);
    EXPECT_EQ(mSizes.mSizes, (std::map<int, int>{{0, 64}, {3, 128}}));

    ExpectError("Option card is not Vek");
    EXPECT_EQ(mManager->GetVekOptionCard(3), nullptr);
    EXPECT_EQ(mManager->GetVekOptionCard(1), nullptr);
}

TEST_F(UIOptionCardManagerTest, PortReportedAgainReplacesItsRecordUnderTheSameName)
{
    List({1, 4, 3});
    cOptionCard* first = mManager->GetOptionCard(4);
    ASSERT_NE(first, nullptr);
    List({1, 4, 3});
    cOptionCard* second = mManager->GetOptionCard(4);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The old record left the network, so the new one could register its name.
    EXPECT_FALSE(first->IsRegistered());
    EXPECT_TRUE(second->IsRegistered());
    List({1, 4, 6});
    EXPECT_EQ(mManager->GetOptionCard(4)->GetType(), eMiniMultiOutOptionCard);
    EXPECT_TRUE(mManager->GetOptionCard(4)->IsRegistered());
    EXPECT_EQ(ErrorCount("already"), 0);
}

TEST_F(UIOptionCardManagerTest, ListsFromBothUnitsArriveThroughTheLinks)
{
    const UBYTE rackIDs[3] = {4, 0, 11};
    const UBYTE surfaceIDs[2] = {0, 25};
    mManager.reset();
    mRack.reset();
    mSurface.reset();
    mRack = std::make_unique<cOptionCardDiscoveryNetObject>("Stagebox Option Card Discovery", 3, 0, rackIDs);
    mSurface = std::make_unique<cOptionCardDiscoveryNetObject>("Surface Option Card Discovery", 2, 3, surfaceIDs);
    mManager = std::make_unique<cUIOptionCardManager>();
    mManager->SetIOPortSizeSink(&mSizes);
    LinkAll();
    EXPECT_EQ(mManager->GetOptionCard(0)->GetType(), eMADIOptionCard);
    EXPECT_EQ(mManager->GetOptionCard(2)->GetType(), eDanteOptionCard);
    EXPECT_EQ(mManager->GetOptionCard(4)->GetType(), eGigaVekOpticOptionCard);
    EXPECT_EQ(mSizes.mSizes, (std::map<int, int>{{0, 64}, {1, 0}, {2, 64}, {3, 0}, {4, 128}}));
}

TEST_F(UIOptionCardManagerTest, ShortListsOutOfRangePortsAndNoSocketsAreLogged)
{
    ExpectError("card list of 3 bytes is too short for its 2 ports");
    ExpectError("UI Option Card Manager\" Method: 4096, Length: 0");
    ExpectError("port 5 out of range");
    List({2, 0, 3});
    List({});
    List({1, 5, 4});
    EXPECT_TRUE(mSizes.mSizes.empty());
    for (UBYTE port = 0; port < 5; ++port)
        EXPECT_EQ(mManager->GetOptionCard(port), nullptr);
    VerifyAndClearErrors();
    // Without the socket keeper the record is still made.
    ExpectError("Socket Manager not constructed");
    mManager->SetIOPortSizeSink(nullptr);
    List({1, 1, 4});
    EXPECT_NE(mManager->GetOptionCard(1), nullptr);
}

// A Vek card in port 2 against a stand-in of its status object on the rack.
class VekOptionCardTest : public UIOptionCardManagerTest
{
protected:
    void SetUp() override
    {
        UIOptionCardManagerTest::SetUp();
        mStatus = mStatuses.at(1).get();
        List({1, 1, 3});
        LinkAll();
        mCard = mManager->GetVekOptionCard(1);
        ASSERT_NE(mCard, nullptr);
        QObject::connect(mCard, &cVekOptionCard::ModeChanged, [this](eVekMode mode) { mModes.push_back(mode); });
        mStatus->ClearReceived();
    }
    cProbeNetObject* mStatus = nullptr;
    cVekOptionCard* mCard = nullptr;
    std::vector<int> mModes;
};

TEST_F(VekOptionCardTest, CardReportsBecomeModes)
{
    struct sCase
    {
        const char* mName;
        UWORD mMethod;
        UBYTE mValue;
        std::vector<int> mModes; // ModeChanged after the report
        int mMode;
    };
    const sCase cases[] = {
        {"redundancy on, routing 1: no mode", 0x1003, 1, {}, 2},
        {"routing 0 with redundancy on", 0x1004, 0, {0}, 0},
        {"redundancy off, routing 0", 0x1003, 0, {1}, 1},
        {"redundancy byte above 1 counts as on (logged)", 0x1003, 7, {0}, 0},
        {"redundancy off, routing 1", 0x1003, 0, {1}, 1},
        {"routing split", 0x1004, 1, {2}, 2},
    };
    ExpectError("Bad conversion to boolean for UBYTE with value 0x7");
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        mModes.clear();
        mStatus->SetParameter(c.mMethod, {c.mValue}, true);
        Pump();
        EXPECT_EQ(mModes, c.mModes);
        EXPECT_EQ(mCard->GetMode(), c.mMode);
    }
    EXPECT_STREQ(mCard->GetCurrentModeInfo().mName, "3- Redundancy Off: In1-32 Link1, 33-64 Link2");
}

TEST_F(VekOptionCardTest, ChoosingAModeSendsItsSettingsToTheCard)
{
    mStatus->Send(0, mCard->GetHandle(), 0x1002, {1});
    Pump();
    EXPECT_EQ(mStatus->DataReceivedWithMethod(0x1003), std::vector<tBytes>{{0}});
    EXPECT_EQ(mStatus->DataReceivedWithMethod(0x1004), std::vector<tBytes>{{0}});
    EXPECT_EQ(mModes, std::vector<int>{1});
    EXPECT_EQ(mCard->GetMode(), 1);

    // A subscriber of the mode gets it when it links.
    cProbeNetObject page("Port Page", 1);
    CreateAssignmentsUtility("Vek Option Card, Port 2", 0x1002, "Port Page", 0x1000, false, 0, 1);
    LinkAll();
    EXPECT_EQ(page.DataReceivedWithMethod(0x1000), std::vector<tBytes>{{1}});

    // A mode the card does not have is refused.
    ExpectError("Vek mode 3 refused");
    mStatus->ClearReceived();
    mStatus->Send(0, mCard->GetHandle(), 0x1002, {3});
    Pump();
    EXPECT_TRUE(Params(mStatus).empty());
    EXPECT_EQ(mCard->GetMode(), 1);
    EXPECT_EQ(mModes.size(), 1u);
}

TEST_F(VekOptionCardTest, SettingsCannotBeSyncedFromTheCard)
{
    ExpectError("Cannot sync to source on M_Vek_OPTION_CARD_ENABLE_REDUNDANT");
    ExpectError("Cannot sync to source on M_Vek_OPTION_CARD_INPUT_ROUTING_MODE");
    cProbeNetObject page("Port Page", 2);
    CreateAssignmentsUtility("Vek Option Card, Port 2", 0x1000, "Port Page", 0x1000, false, 0, 1);
    CreateAssignmentsUtility("Vek Option Card, Port 2", 0x1001, "Port Page", 0x1001, false, 0, 1);
    LinkAll();
    EXPECT_TRUE(Params(&page).empty());
}

} // namespace
