// The Bank page's input strip back end: how it names its drivers, the links
// it queues for the channel on its strip (removed and made as one set), the
// preamp group following the socket patched to the input, pan visibility
// following the selected mix, the pan link following the page's bank, and
// channel changes paced by the system builder without blocking.
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelInputStripBackEnd.h"
#include "MultiChannelStripBackEndTestSupport.h"
#include "MultiChannelTestSupport.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

#include <set>
#include <string>
#include <tuple>

namespace {

using tLink = std::tuple<std::string, UWORD, std::string, UWORD, int, int>; // source, parameter, destination, parameter, remove, sync

// Builds one back end with a full set of drivers, gives it channels, and compares the link
// commands left in the system builder's queue with expected tuples. Nothing is drawn: the queue is
// the evidence, so a test reads it before settling and settles before the next step, or commands
// of two steps would mix. The mix, the socket patch and the page's bank are shared state of the
// fixture, set before the channel when its first links must already reflect them. Where a channel
// change may be held back, the test drives the gate's clock and polls itself.
class MultiChannelInputStripBackEndTest : public cMultiChannelStripBackEndTest<cMultiChannelInputStripBackEnd>
{
protected:
    // A back end on strip `strip` with every driver the QML strip gives it.
    void MakeBackEnd(int strip, bool withPage = true)
    {
        // The index goes in before any driver, because a driver takes its name when it is handed
        // over: with strip 3 the pan driver becomes "MultiChannel Ip Pan 3", and an index set
        // afterwards does not rename it.
        mBackEnd = std::make_unique<cMultiChannelInputStripBackEnd>();
        mBackEnd->setStripIndex(strip);
        if (withPage) {
            // The page stands on the left bank before the back end gets it, so the pan links tests
            // expect start from "Channel Left Bank Switcher". With withPage false the back end has
            // no page to ask for a bank.
            cMultiChannelWidget* page = MakePage();
            page->StripSelected(0, eBankLeft, 0);
            page->ReleaseUpdateThrottle();
            mBackEnd->setMultiChannelWidget(page);
        }
        using M = cQtSignalSlotMeterDriver;
        using C = cQtSignalSlotContinuousControllerDriver;
        using S = cQtSignalSlotSwitchDriver;
        auto* b = mBackEnd.get();
        b->setPreampMeterLeftDriver(Make<M>());
        b->setPreampMeterRightDriver(Make<M>());
        b->setPreampDriver(Make<C>());
        b->setPadDriver(Make<S>());
        b->setPhantomPowerDriver(Make<S>());
        b->setPolDriver(Make<S>());
        b->setSRCBypassDriver(Make<S>());
        b->setPrempModelTypeDriver(Make<S>());
        b->setGateGRMeterDriver(Make<M>());
        b->setGateGraphThresholdDriver(Make<C>());
        b->setGateGraphDepthDriver(Make<C>());
        b->setGateGraphByPassDriver(Make<S>());
        b->setFiltersGraphDriverWrapper(Make<cPEQQmlDriverWrapper>());
        b->setPEQGraphDriverWrapper(Make<cPEQQmlDriverWrapper>());
        b->setCompGraphThresholdDriver(Make<C>());
        b->setCompGraphGainDriver(Make<C>());
        b->setCompGraphRatioDriver(Make<C>());
        b->setCompGraphKneeDriver(Make<S>());
        b->setCompGraphBypassDriver(Make<S>());
        b->setCompGraphTypeDriver(Make<S>());
        b->setCompGRMeterDriver(Make<M>());
        b->setPanDriver(Make<C>());
        b->setChannelMeterLeftDriver(Make<M>());
        b->setChannelMeterRightDriver(Make<M>());
        // Setup ends with a settled builder, so the first Queued() of a test holds what the test
        // itself caused.
        Settle();
    }
    // Lets the builder make what was queued; a kept channel change waits for
    // the test's own poll.
    void Settle()
    {
        LinkAll();
        Pump();
    }
    // The link commands queued since the last settle, each as a tuple.
    std::vector<tLink> Queued() const
    {
        // A snapshot in queue order. The remove flag is stored as an int, 0 for a link to make and
        // 1 for one to take away, so a test can add the flags up to count removals.
        std::vector<tLink> links;
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands())
            links.emplace_back(c.mSourcePath, c.mSourceParameter, c.mDestinationPath, c.mDestinationParameter, c.mRemove,
                               c.mSync);
        return links;
    }
    // Filters by source path and keeps the queue's order, so a comparison with a whole vector also
    // checks the order in which links were queued. Removals pass the filter as well as new links.
    static std::vector<tLink> From(const std::vector<tLink>& links, const std::string& source)
    {
        std::vector<tLink> out;
        for (const tLink& link : links)
            if (std::get<0>(link) == source)
                out.push_back(link);
        return out;
    }
    // The same filter by destination, the driver's net object name. As removals are kept, a result
    // of one new link also shows that the driver had no earlier link to take away.
    static std::vector<tLink> To(const std::vector<tLink>& links, const std::string& destination)
    {
        std::vector<tLink> out;
        for (const tLink& link : links)
            if (std::get<2>(link) == destination)
                out.push_back(link);
        return out;
    }
    // Patches the input and lets the change arrive. Without a right socket the right source is
    // null, which is a mono patch.
    void Patch(cChannel* channel, cSocket* socket, cSocket* right = nullptr)
    {
        channel->SetInputSource(socket->GetSendPoint(), right ? right->GetSendPoint() : nullptr);
        Pump();
    }
};

TEST_F(MultiChannelInputStripBackEndTest, EachDriverIsNamedOnceAfterTheStripIndex)
{
    MakeBackEnd(3, false);
    const auto* b = mBackEnd.get();
    // The names are read here, before the later index is tried below, so this table checks the
    // naming done at hand-over with index 3.
    const std::vector<std::pair<QString, QString>> names = {
        {b->Get_preampMeterLeftDriver()->GetNetObjectName(), "MultiChannel Ip Preamp Meter Left 3"},
        {b->Get_preampMeterRightDriver()->GetNetObjectName(), "MultiChannel Ip Preamp Meter Right 3"},
        {b->Get_preampDriver()->GetNetObjectName(), "MultiChannel Ip Preamp 3"},
        {b->Get_padDriver()->GetNetObjectName(), "MultiChannel Ip Pad 3"},
        {b->Get_phantomPowerDriver()->GetNetObjectName(), "MultiChannel Ip 48V 3"},
        {b->Get_polDriver()->GetNetObjectName(), "MultiChannel Ip Pol 3"},
        {b->Get_srcBypassDriver()->GetNetObjectName(), "MultiChannel Ip SRC Bypass 3"},
        {b->Get_prempModelTypeDriver()->GetNetObjectName(), "MultiChannel Ip Preamp Model Type 3"},
        {b->Get_gateGRMeterDriver()->GetNetObjectName(), "MultiChannel Ip Gate GR Meter 3"},
        {b->Get_gateGraphThresholdDriver()->GetNetObjectName(), "MultiChannel Ip Gate Threshold 3"},
        {b->Get_gateGraphDepthDriver()->GetNetObjectName(), "MultiChannel Ip Gate Depth 3"},
        {b->Get_gateGraphByPassDriver()->GetNetObjectName(), "MultiChannel Ip Gate Bypass 3"},
        {b->Get_filtersGraphDriverWrapper()->netObjectName(), "MultiChannel Ip HPF 3"},
        {b->Get_peqGraphDriverWrapper()->netObjectName(), "MultiChannel Ip PEQ 3"},
        {b->Get_compGraphThresholdDriver()->GetNetObjectName(), "MultiChannel Ip Comp Threshold 3"},
        {b->Get_compGraphGainDriver()->GetNetObjectName(), "MultiChannel Ip Comp Gain 3"},
        {b->Get_compGraphRatioDriver()->GetNetObjectName(), "MultiChannel Ip Comp Ratio 3"},
        {b->Get_compGraphKneeDriver()->GetNetObjectName(), "MultiChannel Ip Comp Knee 3"},
        {b->Get_compGraphBypassDriver()->GetNetObjectName(), "MultiChannel Ip Comp Bypass 3"},
        {b->Get_compGraphTypeDriver()->GetNetObjectName(), "MultiChannel Ip Comp Type 3"},
        {b->Get_compGRMeterDriver()->GetNetObjectName(), "MultiChannel Ip Comp GR Meter 3"},
        {b->Get_panDriver()->GetNetObjectName(), "MultiChannel Ip Pan 3"},
        {b->Get_channelMeterLeftDriver()->GetNetObjectName(), "MultiChannel Ip Channel Meter Left 3"},
        {b->Get_channelMeterRightDriver()->GetNetObjectName(), "MultiChannel Ip Channel Meter Right 3"},
    };
    for (const auto& name : names)
        EXPECT_EQ(name.first, name.second);
    // Handing the same driver again, or a later index, renames nothing.
    QSignalSpy notified(mBackEnd.get(), &cMultiChannelInputStripBackEnd::panDriverChanged);
    // After index 5 the pan driver must still end in 3: links refer to a driver by this name, so a
    // rename would leave them pointing at the old one. The spy staying at 0 shows that the same
    // pointer handed in again does not notify QML either.
    mBackEnd->setStripIndex(5);
    mBackEnd->setPanDriver(mBackEnd->Get_panDriver());
    EXPECT_EQ(notified.count(), 0);
    EXPECT_EQ(mBackEnd->Get_panDriver()->GetNetObjectName(), "MultiChannel Ip Pan 3");
    // Without a channel nothing is linked and there is no pan.
    EXPECT_TRUE(Queued().empty());
    EXPECT_FALSE(mBackEnd->GetHasPan());
}

TEST_F(MultiChannelInputStripBackEndTest, AMonoInputLinksEveryGroupAndAStereoOneItsPartnersMeters)
{
    // The main mix is selected before the back end exists, so the strip has its pan when the mono
    // input is linked.
    mHolder->SetCurrentMixChannel(Channel(eMainChannelStrip, 0));
    MakeBackEnd(2);
    cSocket* preamp = FindSocket(true);
    ASSERT_NE(preamp, nullptr);
    cChannel* mono = Channel(eInputChannelStrip, 2);
    EngineOf(mono);
    EngineOf(Channel(eInputChannelStrip, 0));
    // Patched before the channel is put on the strip, so the preamp links are made once from this
    // socket. A patch afterwards would add commands to the queue and break the exact comparisons
    // below.
    Patch(mono, preamp);
    mBackEnd->setInputChannel(mono);
    // This copy is used twice: for the checks of the mono input, and after the change to the pair
    // as the count of links that have to go.
    const std::vector<tLink> links = Queued();
    const std::string pre = "MultiChannel Ip ";
    // Gain, pad and 48V, in that order. Each tuple ends in 0, 1: a link to make, with sync, so the
    // driver takes on the value the source already holds.
    EXPECT_EQ(From(links, preamp->GetPreampName()),
              (std::vector<tLink>{tLink{preamp->GetPreampName(), 4097, pre + "Preamp 2", 4096, 0, 1},
                                  tLink{preamp->GetPreampName(), 4099, pre + "Pad 2", 4096, 0, 1},
                                  tLink{preamp->GetPreampName(), 4098, pre + "48V 2", 4096, 0, 1}}));
    EXPECT_EQ(To(links, pre + "Pol 2"),
              (std::vector<tLink>{tLink{mono->GetDigitalAttenuatorName().toStdString(), 4097, pre + "Pol 2", 4096, 0, 1}}));
    const std::string gate = mono->GetGateIntermediateName();
    EXPECT_EQ(From(links, gate), (std::vector<tLink>{tLink{gate, 4096, pre + "Gate Threshold 2", 4096, 0, 1},
                                                     tLink{gate, 4099, pre + "Gate Depth 2", 4096, 0, 1},
                                                     tLink{gate, 4101, pre + "Gate Bypass 2", 4096, 0, 1}}));
    // Six matches the compressor's threshold, gain, ratio, knee, bypass and type drivers. Its gain
    // reduction meter is checked by destination below.
    EXPECT_EQ(From(links, mono->GetCompIntermediateName()).size(), 6u);
    // The graphs' wrappers have no bands yet: no PEQ net object, no links.
    EXPECT_TRUE(From(links, mono->GetPEQIntermediateName()).empty());
    // Levels go to a meter's plain value; gain reduction to its value with
    // ballistics.
    const struct {
        // The end of the driver's name; the common prefix is put in front for the lookup.
        const char* mMeter;
        // The source parameter, worked out from the channel's own meter point.
        UWORD mMeterParameter;
        // The driver's parameter that receives the level: 4097 for the two level meters, 4096 for
        // the two gain reduction meters.
        UWORD mDriverParameter;
    } kMeters[] = {
        {"Channel Meter Left 2", cMeteringUtility::GetParamPoint(mono->GetMainMeterPoint()), 4097},
        {"Preamp Meter Left 2", cMeteringUtility::GetParamPoint(mono->GetPostPreampModelMeterPoint()), 4097},
        {"Gate GR Meter 2", cMeteringUtility::GetParamPoint(mono->GetGateGRMeterPoint()), 4096},
        {"Comp GR Meter 2", cMeteringUtility::GetParamPoint(mono->GetCompGRMeterPoint()), 4096},
    };
    for (const auto& m : kMeters) {
        const std::vector<tLink> meter = To(links, pre + m.mMeter);
        ASSERT_EQ(meter.size(), 1u) << m.mMeter;
        // Guards the next comparison: if a meter point gave parameter 0, a link from 0 would match
        // it and prove nothing.
        EXPECT_NE(m.mMeterParameter, 0) << m.mMeter;
        EXPECT_EQ(std::get<1>(meter[0]), m.mMeterParameter) << m.mMeter;
        EXPECT_EQ(std::get<3>(meter[0]), m.mDriverParameter) << m.mMeter;
        // Meters are linked without sync, unlike the controls above, which have 1 here.
        EXPECT_EQ(std::get<5>(meter[0]), 0) << m.mMeter;
    }
    // Mono: nothing on the right meters.
    EXPECT_TRUE(To(links, pre + "Channel Meter Right 2").empty());
    EXPECT_TRUE(To(links, pre + "Preamp Meter Right 2").empty());
    // The page shows the left bank: the pan rotary of its strip 2.
    EXPECT_EQ(To(links, pre + "Pan 2"),
              (std::vector<tLink>{tLink{"Channel Left Bank Switcher", 4259, pre + "Pan 2", 4096, 0, 1}}));
    EXPECT_TRUE(mBackEnd->GetHasPreamp());
    EXPECT_TRUE(mBackEnd->GetHasPan());
    // Empties the queue, so that the next copy holds the change to the pair and nothing of the
    // mono input's first linking.
    Settle();

    // To the stereo pair: every link of the mono input goes, the pair's come,
    // its right meters from the partner's meter points.
    cChannel* left = Channel(eInputChannelStrip, 0);
    // Input 1 is the partner of input 0. It is not put on the strip itself; it serves to show
    // where the right meters must read from.
    cChannel* right = Channel(eInputChannelStrip, 1);
    mBackEnd->setInputChannel(left);
    const std::vector<tLink> change = Queued();
    size_t removed = 0;
    for (const tLink& link : change)
        removed += std::get<4>(link);
    // Adding up the remove flags gives the number of links taken away. It must equal the number
    // made for the mono input, or a link of the old channel would go on feeding this strip.
    EXPECT_EQ(removed, links.size());
    const std::vector<tLink> rightMeter = To(change, pre + "Channel Meter Right 2");
    // Exactly one command: the mono input had no right meter link, so there is none to remove
    // before the new one.
    ASSERT_EQ(rightMeter.size(), 1u);
    EXPECT_EQ(std::get<1>(rightMeter[0]), cMeteringUtility::GetParamPoint(right->GetMainMeterPoint()));
    EXPECT_EQ(std::get<0>(rightMeter[0]), "Metering Repeater");
    const std::vector<tLink> preampRight = To(change, pre + "Preamp Meter Right 2");
    ASSERT_EQ(preampRight.size(), 1u);
    EXPECT_EQ(std::get<1>(preampRight[0]), cMeteringUtility::GetParamPoint(right->GetPostPreampModelMeterPoint()));
    Settle();
}

TEST_F(MultiChannelInputStripBackEndTest, APatchToASocketWithoutPreampDropsThePreampLinksAndBack)
{
    MakeBackEnd(0);
    cSocket* withPreamp = FindSocket(true);
    cSocket* without = FindSocket(false);
    ASSERT_NE(withPreamp, nullptr);
    // Whether such a socket exists depends on the configuration, so its absence skips the test and
    // does not fail it.
    if (!without)
        GTEST_SKIP() << "this configuration has no input socket without a preamp";
    cChannel* input = Channel(eInputChannelStrip, 4);
    EngineOf(input);
    // The input starts on the socket without a preamp, so the strip's first linking has no preamp
    // group and the later patch has to add it.
    Patch(input, without);
    mBackEnd->setInputChannel(input);
    EXPECT_FALSE(mBackEnd->GetHasPreamp());
    const std::vector<tLink> first = Queued();
    EXPECT_TRUE(To(first, "MultiChannel Ip Preamp 0").empty());
    Settle();

    // Re-patched: the preamp group is made from the new socket.
    QSignalSpy preamp(mBackEnd.get(), &cMultiChannelInputStripBackEnd::hasPreampChanged);
    // Called directly and not through Patch(), because the queue is read before Pump(): the preamp
    // link must already be queued when SetInputSource returns.
    input->SetInputSource(withPreamp->GetSendPoint(), nullptr);
    const std::vector<tLink> made = To(Queued(), "MultiChannel Ip Preamp 0");
    Pump();
    EXPECT_TRUE(mBackEnd->GetHasPreamp());
    // At least one notification; the test does not fix how many a patch may cause.
    EXPECT_GE(preamp.count(), 1);
    ASSERT_FALSE(made.empty());
    // The last command for the driver decides what it ends up linked to, so that one must be a new
    // link (remove flag 0) from the new socket's preamp.
    EXPECT_EQ(std::get<0>(made.back()), withPreamp->GetPreampName());
    EXPECT_EQ(std::get<4>(made.back()), 0);
    Settle();
}

// The two flags are separate: a mono aux has no pan, yet still counts as an aux.
TEST_F(MultiChannelInputStripBackEndTest, PanFollowsTheSelectedMixAndThePagesBank)
{
    struct sCase {
        eChannelStripType mMix;
        bool mHasPan;
        bool mAux;
    };
    // Strip 1 carries input 2, so strip index and channel number differ. The pan parameter follows
    // the strip: 4257 + 1 = 4258, not 4259.
    MakeBackEnd(1);
    EngineOf(Channel(eInputChannelStrip, 2));
    EngineOf(Channel(eInputChannelStrip, 3));
    mBackEnd->setInputChannel(Channel(eInputChannelStrip, 2));
    Settle();
    for (const sCase& c : {sCase{eMainChannelStrip, true, false}, sCase{eStereoAuxChannelStrip, true, true},
                           sCase{eMonoAuxChannelStrip, false, true}, sCase{eStereoGroupChannelStrip, true, false}}) {
        cChannel* mix = MixOfType(c.mMix);
        // A configuration without a mix of this type leaves the case out.
        if (!mix)
            continue;
        mHolder->SetCurrentMixChannel(mix);
        Pump();
        EXPECT_EQ(mBackEnd->GetHasPan(), c.mHasPan) << c.mMix;
        EXPECT_EQ(mBackEnd->GetPanIsAux(), c.mAux) << c.mMix;
    }

    // The page moves to the middle bank; the strip's next channel takes its
    // pan from that bank's switcher.
    FillMiddleBank(EightInputs());
    // The page moves before the channel changes, because the back end looks up the bank when it
    // links the new channel.
    cMultiChannelWidget* page = mForm->GetWidget();
    page->ReleaseUpdateThrottle();
    page->StripSelected(0, eBankMiddle, 0);
    ASSERT_EQ(page->GetCurrentBank(), eBankMiddle);
    mBackEnd->setInputChannel(Channel(eInputChannelStrip, 3));
    const std::vector<tLink> pan = To(Queued(), "MultiChannel Ip Pan 1");
    // The parameter stays 4258, as the strip is the same; the switcher alone changes. The removal
    // has to name the left switcher, the source the link was made from, although the page already
    // reports the middle bank. It also comes before the new link.
    EXPECT_EQ(pan, (std::vector<tLink>{tLink{"Channel Left Bank Switcher", 4258, "MultiChannel Ip Pan 1", 4096, 1, 1},
                                       tLink{"Channel Middle Bank Switcher", 4258, "MultiChannel Ip Pan 1", 4096, 0, 1}}));
    Settle();
}

TEST_F(MultiChannelInputStripBackEndTest, ChannelChangesReturnAtOnceAndTheLastWaitsForTheBuilder)
{
    MakeBackEnd(0);
    qint64 now = 1000;
    // The gate reads the test's own time, so the wait passes by adding to now and not by sleeping.
    mBackEnd->GetChannelChangeGate()->SetClock([&now] { return now; });
    cChannel* a = Channel(eInputChannelStrip, 2);
    cChannel* b = Channel(eInputChannelStrip, 3);
    cChannel* c = Channel(eInputChannelStrip, 4);
    cChannel* d = Channel(eInputChannelStrip, 5);
    for (cChannel* channel : {a, b, c, d})
        EngineOf(channel);
    // The first channel never waits, nor does the change after it; no
    // channel where there was none is no change.
    mBackEnd->setInputChannel(nullptr);
    mBackEnd->setInputChannel(a);
    EXPECT_EQ(mBackEnd->GetInputChannel(), a);
    mBackEnd->setInputChannel(b);
    EXPECT_EQ(mBackEnd->GetInputChannel(), b);
    // The precondition for the next steps: with an idle builder, c would be applied at once and
    // nothing would be kept.
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    // While b's links are queued, further changes are kept; the last wins.
    mBackEnd->setInputChannel(c);
    mBackEnd->setInputChannel(d);
    EXPECT_EQ(mBackEnd->GetInputChannel(), b);
    // A poll while the builder is busy and the time has not moved must leave b in place.
    mBackEnd->GetChannelChangeGate()->Poll();
    EXPECT_EQ(mBackEnd->GetInputChannel(), b);
    // The builder idles: d is applied, c never was.
    Settle();
    // Settling idles the builder, and this poll then applies the kept change.
    mBackEnd->GetChannelChangeGate()->Poll();
    EXPECT_EQ(mBackEnd->GetInputChannel(), d);
    // Had c been applied on the way to d, links from its gate would show up here.
    for (const tLink& link : Queued())
        EXPECT_EQ(std::get<2>(link).find("Gate") != std::string::npos && std::get<0>(link) == c->GetGateIntermediateName(),
                  false);

    // A builder that stays busy past the bound: logged, then the last applies.
    mBackEnd->setInputChannel(a);
    // The links of d are still queued, as nothing has settled since the poll, so a is kept.
    EXPECT_EQ(mBackEnd->GetInputChannel(), d);
    // The clock has stood at 1000 until now, so this is 1000 + bound - 1, one millisecond short: d
    // stays.
    now += cStripChannelChangeGate::kBuilderWaitBoundMs - 1;
    mBackEnd->GetChannelChangeGate()->Poll();
    EXPECT_EQ(mBackEnd->GetInputChannel(), d);
    // Still busy, so what lets a through below is the elapsed time and not an idle builder.
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    // Announced before the poll that logs it. The next step takes the clock to 1000 + bound + 1,
    // just past the bound.
    ExpectError("system builder still busy");
    now += 2;
    mBackEnd->GetChannelChangeGate()->Poll();
    EXPECT_EQ(mBackEnd->GetInputChannel(), a);
    Settle();
}

} // namespace
