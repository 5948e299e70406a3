// The small items of the processing and sync pages: the side-chain source
// selection against a stand-in of the surface's channel selector, and the
// texts of the source group and word clock list entries.
#include "KRX/KRXCommon/TouchScreen/UIManagers/SideChainSelectQObject.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SourcesListItem.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/WordClockOutListItem.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <memory>

namespace {

using tBytes = std::vector<UBYTE>;

// Checks the side-chain source selection in both directions against a probe of the channel
// selector, and then the texts of two kinds of list entry, which need no network.
// LinkToChannelSelector only queues a link, so a test must call LinkAll before values flow. After
// that a source chosen here goes to the selector on Pump, and one changed there comes back; both
// end in NetworkSelectedSource, which the fixture collects in mKeys.
class SideChainSelectTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        // 0x52 parameters counted from 0x1000 just reach 0x1051, the highest one used here.
        mSelector = std::make_unique<cProbeNetObject>("Control Surface Channel Selector Lite", 0x52);
        // The two sources hold different values, so a received key tells which link brought it.
        mSelector->SetParameter(0x1020, {1, 2}, false);
        mSelector->SetParameter(0x1051, {1, 4}, false);
        mSelect = std::make_unique<cSideChainSelectQObject>(nullptr, "East Page 1 Top SideChainSource");
        QObject::connect(mSelect.get(), &cSideChainSelectQObject::NetworkSelectedSource,
                         [this](sChannelStripKey key) { mKeys.push_back(key); });
    }
    void DestroyObjects() override
    {
        // Destroyed before the selector it is linked to.
        mSelect.reset();
        mSelector.reset();
    }
    std::unique_ptr<cProbeNetObject> mSelector;
    std::unique_ptr<cSideChainSelectQObject> mSelect;
    std::vector<sChannelStripKey> mKeys;
};

TEST_F(SideChainSelectTest, LinksTheCompressorOrGateSourceAndKeepsEarlierLinks)
{
    mSelect->LinkToChannelSelector(false);
    mSelect->LinkToChannelSelector(true);
    // Read before LinkAll, while the two commands are still waiting. The second call has added its
    // link and not replaced the first.
    const auto links = gSystemBuilder->GetQueuedCommands();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links.at(0).mSourceParameter, 0x1020);
    EXPECT_EQ(links.at(1).mSourceParameter, 0x1051);
    for (const sParameterLinkingCommand& link : links) {
        EXPECT_STREQ(link.mSourcePath, "Control Surface Channel Selector Lite");
        EXPECT_STREQ(link.mDestinationPath, "East Page 1 Top SideChainSource");
        // Both links end at the same parameter, so the object cannot tell from it which source has
        // spoken.
        EXPECT_EQ(link.mDestinationParameter, 0x1000);
        EXPECT_EQ(link.mRemove, 0);
        EXPECT_NE(link.mSync, 0);
    }
    LinkAll();
    // One key for each link: a link made with mSync set delivers the value its source already
    // holds, without waiting for a change.
    ASSERT_EQ(mKeys.size(), 2u);
    EXPECT_TRUE(mKeys.at(0) == sChannelStripKey(eChannelStripType(1), 2));
    EXPECT_TRUE(mKeys.at(1) == sChannelStripKey(eChannelStripType(1), 4));
}

TEST_F(SideChainSelectTest, ChosenSourceReachesTheSelectorAndIsAnnounced)
{
    mSelect->LinkToChannelSelector(true);
    LinkAll();
    mKeys.clear();
    mSelector->ClearReceived();
    // The selector already holds {1, 4}, yet choosing it again is still sent and announced.
    mSelect->SetChannel(sChannelStripKey(eChannelStripType(1), 4));
    EXPECT_TRUE(mKeys.empty()); // handled on the dispatch thread
    Pump();
    ASSERT_EQ(mKeys.size(), 1u);
    EXPECT_TRUE(mKeys.at(0) == sChannelStripKey(eChannelStripType(1), 4));
    // One message of two bytes, the strip type and then its number.
    EXPECT_EQ(mSelector->DataReceivedWithMethod(0x1051), (std::vector<tBytes>{{1, 4}}));
    // A change on the surface is announced and not sent back.
    mSelector->ClearReceived();
    mSelector->SetParameter(0x1051, {3, 9}, true);
    Pump();
    EXPECT_TRUE(mKeys.back() == sChannelStripKey(eChannelStripType(3), 9));
    EXPECT_TRUE(Params(mSelector.get()).empty());
    ExpectError("East Page 1 Top SideChainSource");
    // One byte is too short for a type and a number: it is logged and no key is announced.
    mSelector->Send(0, mSelect->GetHandle(), 0x1000, {3});
    Pump();
    // One key from SetChannel and one from the change on the surface; the short message added
    // none.
    EXPECT_EQ(mKeys.size(), 2u);
}

TEST(ListItemTextsTest, SourceGroupsAndWordClockChoices)
{
    const char* const sources[] = {"Unassigned",         "Surface Sockets",    "Surface Zv 5/6",
                                   "Surface I/O Port 4", "Surface I/O Port 5", "MixRack Sockets",
                                   "MixRack Zv 1/2",     "MixRack Zv 3/4",     "MixRack I/O Port 1",
                                   "MixRack I/O Port 2", "MixRack I/O Port 3", "Rack FX"};
    // The value is the index in the table, so putting a selection in the middle of the enum shifts
    // the texts after it.
    for (int i = 0; i < 12; ++i) {
        cSourcesListItem item{eSourceSelection(i)};
        EXPECT_EQ(item.GetDescription(), QString(sources[i])) << i;
        EXPECT_EQ(item.GetSelection(), i);
    }
    // 12 is the first value past the table and -1 lies before it: both give an empty text.
    EXPECT_TRUE(cSourcesListItem::CreateDescription(eSourceSelection(12)).isEmpty());
    EXPECT_TRUE(cSourcesListItem::CreateDescription(eSourceSelection(-1)).isEmpty());

    const char* const clocks[] = {"Off", "44.1kHz", "48kHz", "96kHz (internal)"};
    for (int i = 0; i < 4; ++i) {
        cWordClockOutListItem item{eWordClockOut(i)};
        EXPECT_EQ(item.GetDescription(), QString(clocks[i])) << i;
        EXPECT_EQ(item.GetWordClockOut(), i);
    }
    // An entry with an unknown value has no text but keeps the value it was given.
    cWordClockOutListItem none{eWordClockOut(4)};
    EXPECT_TRUE(none.GetDescription().isEmpty());
    EXPECT_EQ(none.GetWordClockOut(), 4);
}

} // namespace
