// The DCA member switches: one per DCA and possible member, linked with the
// mixers' assignment parameters, made per DCA on demand or for all at once,
// reporting membership changes, rebuilt from scratch on a new configuration,
// and never made on a settings screen.
#include "KRX/KRXCommon/TouchScreen/UIManagers/MultiChannelDCADriverHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "DCAMixersStandIn.h"
#include "PatchModelFixture.h"

#include <cstdio>
#include <functional>
#include <tuple>

namespace {

using tReport = std::tuple<int, cChannel*, int, bool>;

class MultiChannelDCADriverHolderTest : public PatchModelTest
{
protected:
    void SetUp() override
    {
        PatchModelTest::SetUp();
        mMixers = std::make_unique<cDCAMixersStandIn>();
    }
    // The holder goes before the mixers its switches link to, and the fixture's channel model goes
    // last.
    void DestroyObjects() override
    {
        mDCA.reset();
        mMixers.reset();
        PatchModelTest::DestroyObjects();
    }
    // The tests call this themselves and not SetUp, because the settings screen test must set the
    // screen type before the holder is made.
    cMultiChannelDCADriverHolder* Make()
    {
        mDCA = std::make_unique<cMultiChannelDCADriverHolder>();
        QObject::connect(mDCA.get(), qOverload<int, cChannel*, int, bool>(
                                         &cMultiChannelDCADriverHolder::DriverValueChanged),
                         [this](int dca, cChannel* channel, int index, bool value) {
                             mReports.emplace_back(dca, channel, index, value);
                         });
        QObject::connect(mDCA.get(), &cMultiChannelDCADriverHolder::ResyncRequired, [this] { ++mResyncs; });
        return mDCA.get();
    }
    // Looks a switch up by its registered name, so it also notices one that the holder no longer
    // counts but that is still registered. The index is the channel's position in
    // GetRelevantChannels().
    static bool Exists(int dca, int index)
    {
        char name[64];
        std::snprintf(name, sizeof(name), "MultiChannel DCA Member %d %d", dca, index);
        return gRegistryRouter->FindObjectByName(name) != nullptr;
    }
    int CountSwitches() const
    {
        int count = 0;
        for (int dca = 0; dca < cMultiChannelDCADriverHolder::kNumberOfDCAs; ++dca)
            count += mDCA->GetNumberOfDrivers(dca);
        return count;
    }

    std::unique_ptr<cDCAMixersStandIn> mMixers;
    std::unique_ptr<cMultiChannelDCADriverHolder> mDCA;
    std::vector<tReport> mReports;
    int mResyncs = 0;
};

TEST_F(MultiChannelDCADriverHolderTest, AMemberOnTheEngineIsReportedAndListedForItsDCAOnly)
{
    cMultiChannelDCADriverHolder* dca = Make();
    EXPECT_TRUE(dca->IsCreateAllDriversPending());
    EXPECT_EQ(CountSwitches(), 0);
    // An index into this list is also the switch's index in its name, in the reports and in what
    // GetOnChannelList fills in.
    const QList<cChannel*> relevant = dca->GetRelevantChannels();
    cChannel* input5 = Input(5);
    cChannel* group = mChannels->GetChannel(eMonoGroupChannelStrip, 0);
    const int inputIndex = relevant.indexOf(input5);
    const int groupIndex = relevant.indexOf(group);
    ASSERT_GE(inputIndex, 0);
    ASSERT_GE(groupIndex, 0);
    // Nothing but channels that can join a DCA: no DCA, no monitor.
    for (cChannel* channel : relevant)
        EXPECT_TRUE(channel->GetChannelType() == cChannel::eInput || channel->GetChannelType() == cChannel::eMix ||
                    channel->GetChannelType() == cChannel::eFXReturn)
            << channel->GetChannelType();

    // The 99 shows that the caller's list is emptied even when the DCA has no members.
    QList<int> indices{99};
    EXPECT_TRUE(dca->GetOnChannelList(3, indices).isEmpty());
    EXPECT_TRUE(indices.isEmpty());
    LinkAll();
    EXPECT_EQ(dca->GetNumberOfDrivers(3), relevant.size());
    // The total equals DCA 3's own number, so asking for DCA 3 made switches for no other DCA.
    EXPECT_EQ(CountSwitches(), relevant.size());
    EXPECT_TRUE(Exists(3, 0));
    EXPECT_TRUE(Exists(3, relevant.size() - 1));
    EXPECT_FALSE(Exists(2, 0));

    // Input 5 and the first group join DCA 3 on the engine.
    mMixers->Find("Input Mixer")->SetMember(UWORD(0xDA00 + 5 * 32 + 3), true);
    // The two mixers number their parameters differently. An input has 32 in a row, one per DCA,
    // so input 5 with DCA 3 is 0xDA00 + 163 = 0xDAA3. The mix mixer has 64 in a row for each DCA,
    // so DCA 3 starts at 0xA500 + 192 = 0xA5C0 and the mix number is added.
    mMixers->Find("Mix Mixer")->SetMember(UWORD(0xA500 + group->GetMixNumber() + 3 * 64), true);
    Pump();
    EXPECT_EQ(mReports, std::vector<tReport>({tReport{3, input5, inputIndex, true}, tReport{3, group, groupIndex, true}}));
    QList<cChannel*> members = dca->GetOnChannelList(3, indices);
    // The expected lists below rest on the input standing before the group among the relevant
    // channels.
    ASSERT_LT(inputIndex, groupIndex);
    EXPECT_EQ(members, QList<cChannel*>({input5, group}));
    EXPECT_EQ(indices, QList<int>({inputIndex, groupIndex}));
    // The same parameters for DCA 4 are other parameters: DCA 4 has no members.
    EXPECT_TRUE(dca->GetOnChannelList(4, indices).isEmpty());
    // Asking for DCA 4 has made its switches, which link here. The reports are cleared only
    // afterwards, so the next comparison sees just the change that follows.
    LinkAll();

    mReports.clear();
    mMixers->Find("Input Mixer")->SetMember(UWORD(0xDA00 + 5 * 32 + 3), false);
    Pump();
    EXPECT_EQ(mReports, std::vector<tReport>({tReport{3, input5, inputIndex, false}}));
    EXPECT_EQ(dca->GetOnChannelList(3, indices), QList<cChannel*>({group}));
}

TEST_F(MultiChannelDCADriverHolderTest, DCANumbersOutsideTheTwentyFourAreRefused)
{
    cMultiChannelDCADriverHolder* dca = Make();
    ExpectError("DCANumber out of range");
    ExpectError("DCANumber of range");
    // Valid numbers run from 0 to 23, so -1 and 24 are the nearest ones outside. The caller's list
    // is emptied for a refused number too, and no switch is made on demand.
    for (int number : {-1, 24, 1000}) {
        SCOPED_TRACE(number);
        QList<int> indices{1, 2};
        EXPECT_TRUE(dca->GetOnChannelList(number, indices).isEmpty());
        EXPECT_TRUE(indices.isEmpty());
        dca->CreateDriversOnDemand(number);
    }
    EXPECT_EQ(CountSwitches(), 0);
}

TEST_F(MultiChannelDCADriverHolderTest, ANewConfigurationThrowsEverySwitchAwayAndTheNextAskMakesThemAgainFromIndexZero)
{
    // Both kinds of new configuration must have the same effect, so each runs through the same
    // steps on the same holder.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"mixer", [] { cUIManagerHolder::Instance()->NewMixerConfiguration(false); }},
        {"input", [] { cUIManagerHolder::Instance()->NewInputConfiguration(); }},
    };
    cMultiChannelDCADriverHolder* dca = Make();
    for (const auto& change : changes) {
        SCOPED_TRACE(change.first);
        // The start's timer makes every DCA's switches.
        dca->CreateAllDrivers();
        LinkAll(2000);
        const int relevant = dca->GetRelevantChannels().size();
        // In the second round DCA 5 still has its switches from the end of the first. The total is
        // nevertheless one switch per DCA and channel, so those that exist are not made twice.
        EXPECT_EQ(CountSwitches(), cMultiChannelDCADriverHolder::kNumberOfDCAs * relevant);
        EXPECT_TRUE(Exists(23, relevant - 1));
        mResyncs = 0;

        change.second();
        // The rebuild waits for the channel model's own.
        EXPECT_EQ(mResyncs, 0);
        Pump();
        // One resync for the whole change, not one per DCA or switch.
        EXPECT_EQ(mResyncs, 1);
        EXPECT_EQ(CountSwitches(), 0);
        // The old names must be gone from the registry as well, since the new switches start at
        // index 0 again and take the same names.
        EXPECT_FALSE(Exists(23, 0));
        EXPECT_FALSE(Exists(5, 0));
        EXPECT_EQ(dca->GetRelevantChannels().size(), relevant);

        QList<int> indices;
        dca->GetOnChannelList(5, indices);
        LinkAll();
        EXPECT_TRUE(Exists(5, 0));
        EXPECT_FALSE(Exists(4, 0));
        // After the rebuild only the DCA that was asked for has switches; the other 23 wait until
        // they are needed.
        EXPECT_EQ(CountSwitches(), relevant);
    }
}

TEST_F(MultiChannelDCADriverHolderTest, ASettingsScreenBuildsNothing)
{
    // Must come before Make(), so that the holder finds the settings type from its start.
    cUIManagerHolder::Instance()->SetTouchScreenType(eTouchScreenSettings);
    cMultiChannelDCADriverHolder* dca = Make();
    EXPECT_TRUE(dca->GetRelevantChannels().isEmpty());
    dca->CreateAllDrivers();
    for (int number = 0; number < cMultiChannelDCADriverHolder::kNumberOfDCAs; ++number) {
        QList<int> indices;
        EXPECT_TRUE(dca->GetOnChannelList(number, indices).isEmpty());
    }
    cUIManagerHolder::Instance()->NewMixerConfiguration(false);
    Pump();
    // There are no switches to throw away, so a new configuration does not ask for a resync
    // either.
    EXPECT_EQ(mResyncs, 0);
    EXPECT_EQ(CountSwitches(), 0);
    EXPECT_FALSE(Exists(0, 0));
}

} // namespace
