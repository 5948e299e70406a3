// The selection and talkback listeners against a stand-in of the surface's
// bank switcher manager: a channel chosen on the touch screen goes to the
// surface and to the holder at once, the surface's echo changes nothing, and
// the surface's selections and the talkback state reach the holder's signals.
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIChannelMapperListener.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"
#include "UIManagers/NameColourEngineStandIn.h"
#include "UIManagers/SurfaceStandIn.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using cSelect = cUIChannelSelectListener;

// Both listeners run against the holder singleton, and each of the four holder signals is
// flattened into a string in one log. A test can therefore check kind, count and order of the
// signals with a single comparison.
class UIChannelSelectListenerTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mSurface = std::make_unique<sSurfaceStandIn>();
        mSurface->Preset({12, 8, 8});
        // The holder's name manager links to the engine's at once.
        mEngineNames = std::make_unique<cNameColourEngineStandIn>();
        mHolder = cUIManagerHolder::Instance();
        // A null channel gets its own text, so "no channel" proves the signal was sent with
        // nullptr, which an empty log would not.
        QObject::connect(mHolder, &cUIManagerHolder::ChannelChanged,
                         [this](cChannel* channel) { mSignals.push_back(channel ? "channel" : "no channel"); });
        QObject::connect(mHolder, &cUIManagerHolder::MixChannelChanged,
                         [this](cChannel* channel) { mSignals.push_back(channel ? "mix" : "no mix"); });
        QObject::connect(mHolder, &cUIManagerHolder::StripSelected, [this](UBYTE strip, eBank bank, UBYTE layer) {
            mSignals.push_back("strip " + std::to_string(strip) + " " + std::to_string(bank) + " " +
                               std::to_string(layer));
        });
        QObject::connect(mHolder, &cUIManagerHolder::TalkbackStateChanged,
                         [this](bool on) { mSignals.push_back(on ? "talkback on" : "talkback off"); });
        mSelect = std::make_unique<cSelect>(mHolder);
        mMapper = std::make_unique<cUIChannelMapperListener>(mHolder);
        LinkAll();
        // Whatever the linking left in the signal log and in the surface's record is dropped, so
        // the tests can compare whole lists and exact counts.
        mSignals.clear();
        mSurface->mManager->ClearReceived();
    }
    void DestroyObjects() override
    {
        // The listeners were given the holder's pointer, so they go before it. Deleting the holder
        // also ends the connections whose lambdas capture this fixture.
        mSelect.reset();
        mMapper.reset();
        cUIManagerHolder::DeleteInstance();
        cSurfaceDiscovery::DeleteInstance();
        mSurface.reset();
        mEngineNames.reset();
    }

    std::unique_ptr<sSurfaceStandIn> mSurface;
    std::unique_ptr<cNameColourEngineStandIn> mEngineNames;
    // Not owned through this pointer: DestroyObjects ends the instance with DeleteInstance.
    cUIManagerHolder* mHolder = nullptr;
    std::unique_ptr<cSelect> mSelect;
    std::unique_ptr<cUIChannelMapperListener> mMapper;
    std::vector<std::string> mSignals;
};

TEST_F(UIChannelSelectListenerTest, SelectChannelTellsTheSurfaceAndTheHolderAtOnceAndTheEchoChangesNothing)
{
    // A selection that the channel model does not know becomes none.
    cChannel dca(cChannel::eDCA, 0, nullptr);
    // Starting from a selected channel makes the fall back to none a real change that the log can
    // show.
    mHolder->SetCurrentlySelectedChannel(&dca);
    mSignals.clear();
    mSelect->SelectChannel(sChannelStripKey(eStereoAuxChannelStrip, 200));
    // Checked before Pump, so the signal must come from the SelectChannel call itself and not from
    // a message that returned.
    EXPECT_EQ(mSignals, std::vector<std::string>({"no channel"}));
    EXPECT_EQ(mHolder->GetCurrentlySelectedChannel(), nullptr);
    Pump();
    // The bytes are strip type, strip number and metering index: the key (eStereoAuxChannelStrip,
    // 200) goes out as 5, 200, with index 0.
    EXPECT_EQ(mSurface->mManager->DataReceivedWithMethod(cSelect::M_SURFACE_SELECTED_CHANNEL),
              std::vector<std::vector<UBYTE>>({{5, 200, 0}}));

    // The surface reports the selection back with its metering index.
    mSurface->mManager->SetParameter(cSelect::M_SURFACE_SELECTED_CHANNEL, {5, 200, 17}, true);
    // No mix channel is selected and this key also resolves to none, so "no mix" must not appear.
    mSurface->mManager->SetParameter(cSelect::M_SURFACE_SELECTED_MIX_CHANNEL, {5, 200, 0}, true);
    Pump();
    EXPECT_EQ(mSignals, std::vector<std::string>({"no channel"}));
    // Still one message: a report from the surface is not answered with another selection, which
    // could otherwise go round in a loop.
    EXPECT_EQ(mSurface->mManager->DataReceivedWithMethod(cSelect::M_SURFACE_SELECTED_CHANNEL).size(), 1u);
}

TEST_F(UIChannelSelectListenerTest, StripsAndTalkbackAlwaysReachTheHolderAndShortMessagesAreDropped)
{
    // The same strip is reported twice and must signal twice; a strip report is not compared with
    // the one before it.
    for (int i = 0; i < 2; ++i)
        mSurface->mManager->SetParameter(cSelect::M_SURFACE_SELECTED_STRIP, {7, 2, 4}, true);
    mSurface->mHome->Send(0, mMapper->GetHandle(), cUIChannelMapperListener::M_TALKBACK_STATE, {1});
    Pump();
    EXPECT_EQ(mSignals, std::vector<std::string>({"strip 7 2 4", "strip 7 2 4", "talkback on"}));
    // The bytes 7, 2, 4 are strip, bank and layer, and bank 2 is eBankRight.
    EXPECT_EQ(mHolder->GetSelectedStripNumber(), 7);
    EXPECT_EQ(mHolder->GetSelectedStripBank(), eBankRight);

    // A selection one byte short leaves the selected channel as it is.
    cChannel dca(cChannel::eDCA, 0, nullptr);
    // Both selections hold a channel, so a short message wrongly taken as "none" would show in the
    // pointers as well as in the log.
    mHolder->SetCurrentlySelectedChannel(&dca);
    mHolder->SetCurrentMixChannel(&dca);
    mSignals.clear();
    ExpectError("UI Channel Select Listener");
    mSurface->mManager->SetParameter(cSelect::M_SURFACE_SELECTED_STRIP, {7, 2}, true);
    mSurface->mManager->SetParameter(cSelect::M_SURFACE_SELECTED_CHANNEL, {1}, true);
    mSurface->mManager->SetParameter(cSelect::M_SURFACE_SELECTED_MIX_CHANNEL, {1}, true);
    Pump();
    EXPECT_TRUE(mSignals.empty());
    EXPECT_EQ(ErrorCount("UI Channel Select Listener"), 3);
    EXPECT_EQ(mHolder->GetCurrentlySelectedChannel(), &dca);
    EXPECT_EQ(mHolder->GetCurrentMixChannel(), &dca);
    // The channel lives on this test's stack while the holder lives until DestroyObjects, so the
    // holder must let go of it here.
    mHolder->SetCurrentlySelectedChannel(nullptr);
    mHolder->SetCurrentMixChannel(nullptr);
}

TEST_F(UIChannelSelectListenerTest, ATalkbackByteOtherThanZeroOrOneIsReportedAndTakenAsOn)
{
    cProbeNetObject talker("Talkback Source", 1);
    talker.Send(0, mMapper->GetHandle(), cUIChannelMapperListener::M_TALKBACK_STATE, {0});
    ExpectError("UI Channel Mapper Listener");
    talker.Send(0, mMapper->GetHandle(), cUIChannelMapperListener::M_TALKBACK_STATE, {});
    ExpectError("Bad conversion to boolean for UBYTE with value 0x2");
    talker.Send(0, mMapper->GetHandle(), cUIChannelMapperListener::M_TALKBACK_STATE, {2});
    Pump();
    // Three messages give two signals: 0 is off, the empty one is only logged, and 2 is logged but
    // still switches on.
    EXPECT_EQ(mSignals, std::vector<std::string>({"talkback off", "talkback on"}));
}

} // namespace
