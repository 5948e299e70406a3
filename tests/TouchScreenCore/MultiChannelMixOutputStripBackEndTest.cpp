// The Bank page's mix output strip back end: how it names its drivers, the
// links it queues for the mix on its strip (removed and made as one set, none
// for an FX send or a right-hand side), the pan the selected mix gives the
// strip, and channel changes paced by the system builder without blocking.
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelMixOutputStripBackEnd.h"
#include "MultiChannelStripBackEndTestSupport.h"
#include "QtGUIComponents/QZNetDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

#include <string>

namespace {

using tMixBackEnd = cMultiChannelMixOutputStripBackEnd;

// Each test body makes its mixes and one back end with its drivers; the base fixture owns them and
// destroys them in DestroyStrips, before the page and the holder go.
class MultiChannelMixOutputStripBackEndTest : public cMultiChannelStripBackEndTest<tMixBackEnd>
{
protected:
    // A back end with every driver the QML strip gives it.
    void MakeBackEnd(int strip, bool withPage = true)
    {
        using M = cQtSignalSlotMeterDriver;
        using C = cQtSignalSlotContinuousControllerDriver;
        using S = cQtSignalSlotSwitchDriver;
        // NewBackEnd sets the strip index before any driver is handed over. That order matters
        // because a driver takes its name from the index at hand-over and keeps it when the index
        // changes later.
        tMixBackEnd* b = NewBackEnd(strip, withPage);
        b->setPreampMeterLeftDriver(Make<M>());
        b->setPreampMeterRightDriver(Make<M>());
        b->setPreampDriver(Make<C>());
        b->setPadDriver(Make<S>());
        b->setPhantomPowerDriver(Make<S>());
        b->setPolDriver(Make<S>());
        b->setSRCBypassDriver(Make<S>());
        // The wrapper already has its four bands when the back end receives it, so the band links
        // have somewhere to go.
        b->setPEQGraphDriverWrapper(FourBandCurve());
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
        // Works off whatever the hand-over queued, so that a test which then sets a channel reads
        // the commands of that change alone.
        Settle();
    }
    // Goes through StripChannel rather than Channel, so the attenuator, compressor and PEQ probes
    // of a visible non-FX mix exist before a strip links to them.
    cChannel* Mix(eChannelStripType type, UBYTE number = 0) { return StripChannel(type, number); }
};

TEST_F(MultiChannelMixOutputStripBackEndTest, EachDriverIsNamedOnceAfterTheStripIndex)
{
    // Made without a page: the names depend on the strip index and not on a bank.
    MakeBackEnd(3, false);
    const auto* b = mBackEnd.get();
    const std::vector<std::pair<QString, QString>> names = {
        {b->Get_preampMeterLeftDriver()->GetNetObjectName(), "MultiChannel Mo Preamp Meter Left 3"},
        {b->Get_preampMeterRightDriver()->GetNetObjectName(), "MultiChannel Mo Preamp Meter Right 3"},
        {b->Get_preampDriver()->GetNetObjectName(), "MultiChannel Mo Preamp 3"},
        {b->Get_padDriver()->GetNetObjectName(), "MultiChannel Mo Pad 3"},
        {b->Get_phantomPowerDriver()->GetNetObjectName(), "MultiChannel Mo 48V 3"},
        {b->Get_polDriver()->GetNetObjectName(), "MultiChannel Mo Pol 3"},
        {b->Get_srcBypassDriver()->GetNetObjectName(), "MultiChannel Mo SRC Bypass 3"},
        {b->Get_peqGraphDriverWrapper()->netObjectName(), "MultiChannel Mo PEQ 3"},
        {b->Get_compGraphThresholdDriver()->GetNetObjectName(), "MultiChannel Mo Comp Threshold 3"},
        {b->Get_compGraphGainDriver()->GetNetObjectName(), "MultiChannel Mo Comp Gain 3"},
        {b->Get_compGraphRatioDriver()->GetNetObjectName(), "MultiChannel Mo Comp Ratio 3"},
        {b->Get_compGraphKneeDriver()->GetNetObjectName(), "MultiChannel Mo Comp Knee 3"},
        {b->Get_compGraphBypassDriver()->GetNetObjectName(), "MultiChannel Mo Comp Bypass 3"},
        {b->Get_compGraphTypeDriver()->GetNetObjectName(), "MultiChannel Mo Comp Type 3"},
        {b->Get_compGRMeterDriver()->GetNetObjectName(), "MultiChannel Mo Comp GR Meter 3"},
        {b->Get_panDriver()->GetNetObjectName(), "MultiChannel Mo Pan 3"},
        {b->Get_channelMeterLeftDriver()->GetNetObjectName(), "MultiChannel Mo Channel Meter Left 3"},
        {b->Get_channelMeterRightDriver()->GetNetObjectName(), "MultiChannel Mo Channel Meter Right 3"},
    };
    for (const auto& name : names)
        EXPECT_EQ(name.first, name.second);
    // The spy is made after the first hand-over, so its count starts at 0. Handing over the same
    // driver again must neither notify nor rename it: the index is 5 by then, yet the name still
    // ends in 3.
    QSignalSpy notified(mBackEnd.get(), &tMixBackEnd::panDriverChanged);
    mBackEnd->setStripIndex(5);
    mBackEnd->setPanDriver(mBackEnd->Get_panDriver());
    EXPECT_EQ(notified.count(), 0);
    EXPECT_EQ(mBackEnd->Get_panDriver()->GetNetObjectName(), "MultiChannel Mo Pan 3");
    // Without a mix nothing is linked and there is no pan.
    EXPECT_TRUE(QueuedStripLinks().empty());
    EXPECT_FALSE(mBackEnd->GetHasPan());
}

TEST_F(MultiChannelMixOutputStripBackEndTest, AStereoGroupLinksEveryGroupAndAnFXSendOrRightSideNone)
{
    // Selected before the back end exists. A stereo group strip with the main mix selected has a
    // pan, which is why the table below expects a Pan link.
    mHolder->SetCurrentMixChannel(Mix(eMainChannelStrip));
    MakeBackEnd(2);
    cChannel* group = Mix(eStereoGroupChannelStrip);
    // Both are preconditions of the table: StripEngineStandIns makes no probes for an invisible
    // channel, and the right-hand meter rows need the paired channel.
    ASSERT_TRUE(group->IsStereo() && group->IsVisible());
    cChannel* right = group->GetPairedChannel();
    ASSERT_NE(right, nullptr);
    mBackEnd->setMixOutputChannel(group);
    // Read before Settle, which has the builder work the queue off. The result is a copy, so its
    // size can still be compared with later changes.
    const std::vector<tStripLink> links = QueuedStripLinks();
    const std::string pre = "MultiChannel Mo ";
    // Selects by destination: to("Pol") returns the links that end at "MultiChannel Mo Pol 2".
    auto to = [&links, &pre](const char* driver) { return StripLinksOf(links, pre + driver + " 2", false); };
    using L = tStripLink;
    const std::string meters = "Metering Repeater";
    const std::string comp = group->GetCompIntermediateName();
    // Each row is the complete set for one driver, so a second link to the same driver fails as
    // well as a wrong one. The last two numbers of a link are remove and sync: controls are made
    // with sync 1, meters with 0. The pan's source parameter is 4257 plus the strip index, here
    // 4257 + 2 = 4259.
    const struct {
        const char* mDriver;
        std::vector<tStripLink> mLinks;
    } expected[] = {
        {"Pol", {L{group->GetDigitalAttenuatorName().toStdString(), 4097, pre + "Pol 2", 4096, 0, 1}}},
        {"Comp Threshold", {L{comp, 4096, pre + "Comp Threshold 2", 4096, 0, 1}}},
        {"Comp Gain", {L{comp, 4102, pre + "Comp Gain 2", 4096, 0, 1}}},
        {"Comp Ratio", {L{comp, 4098, pre + "Comp Ratio 2", 4096, 0, 1}}},
        {"Comp Knee", {L{comp, 4097, pre + "Comp Knee 2", 4096, 0, 1}}},
        {"Comp Bypass", {L{comp, 4103, pre + "Comp Bypass 2", 4096, 0, 1}}},
        {"Comp Type", {L{comp, 4104, pre + "Comp Type 2", 4096, 0, 1}}},
        // Gain reduction keeps the meter's ballistics; levels do not.
        {"Comp GR Meter",
         {L{meters, cMeteringUtility::GetParamPoint(group->GetCompGRMeterPoint()), pre + "Comp GR Meter 2", 4096, 0, 0}}},
        {"Preamp Meter Left",
         {L{meters, cMeteringUtility::GetParamPoint(group->GetPostDigitalAttenMeterPoint()), pre + "Preamp Meter Left 2",
            4097, 0, 0}}},
        {"Preamp Meter Right",
         {L{meters, cMeteringUtility::GetParamPoint(right->GetPostDigitalAttenMeterPoint()), pre + "Preamp Meter Right 2",
            4097, 0, 0}}},
        {"Channel Meter Left",
         {L{meters, cMeteringUtility::GetParamPoint(group->GetMainMeterPoint()), pre + "Channel Meter Left 2", 4097, 0, 0}}},
        {"Channel Meter Right",
         {L{meters, cMeteringUtility::GetParamPoint(right->GetMainMeterPoint()), pre + "Channel Meter Right 2", 4097, 0, 0}}},
        // The page shows the left bank: the pan rotary of its strip 2.
        {"Pan", {L{"Channel Left Bank Switcher", 4259, pre + "Pan 2", 4096, 0, 1}}},
    };
    for (const auto& e : expected)
        EXPECT_EQ(to(e.mDriver), e.mLinks) << e.mDriver;
    // The EQ curve's bands come from the mix's PEQ.
    EXPECT_FALSE(StripLinksOf(links, group->GetPEQIntermediateName(), true).empty());
    // The strip showed no mix before, so there is nothing to take down and the whole set consists
    // of new links.
    EXPECT_EQ(RemovedStripLinks(links), 0u);
    Settle();

    // To an FX send, then to the pair's right-hand side: every link goes and
    // none is made.
    for (cChannel* none : {Mix(eStereoFXSendChannelStrip), right}) {
        mBackEnd->GetChannelChangeGate()->Poll();
        mBackEnd->setMixOutputChannel(none);
        // Fatal, because a change the gate had kept back would leave the old channel in place and
        // the counts below would describe the wrong change.
        ASSERT_EQ(mBackEnd->GetMixOutputChannel(), none);
        const std::vector<tStripLink> change = QueuedStripLinks();
        // The remove flags are summed, so the sum equals the size just when every command is a
        // removal. From the group to the FX send that is the full count of links made above, EQ
        // bands included; from the FX send to the right-hand side nothing was linked, so the queue
        // stays empty.
        EXPECT_EQ(RemovedStripLinks(change), change.size());
        EXPECT_EQ(change.size(), none == right ? 0u : links.size());
        EXPECT_FALSE(mBackEnd->GetHasPan());
        Settle();
    }
}

TEST_F(MultiChannelMixOutputStripBackEndTest, ThePanFollowsTheStripsMixAndTheSelectedMix)
{
    using P = tMixBackEnd::ePanType;
    // mStrip and mMix are plain ints so that a row can hold a number such as 13 beside the
    // enumerators. mType is checked in rows without a pan too, where MainPan is expected.
    struct sCase {
        int mStrip;
        bool mStereo;
        int mMix;
        bool mHasPan;
        P mType;
    };
    // The same selected mix can give different answers by strip: with the main mix selected a
    // group has a pan and an aux has none. Stereo matters as well: with an input selected a stereo
    // main strip has a pan and a mono one does not, while a stereo matrix gives even the mono main
    // strip one.
    const sCase cases[] = {
        {eStereoGroupChannelStrip, true, eMainChannelStrip, true, tMixBackEnd::MainPan},
        {eMonoGroupChannelStrip, false, eNoChannelStrip, true, tMixBackEnd::MainPan},
        {eStereoGroupChannelStrip, true, eStereoMatrixChannelStrip, true, tMixBackEnd::StereoMatrixPan},
        {eStereoGroupChannelStrip, true, eStereoFXSendChannelStrip, true, tMixBackEnd::AuxPan},
        {eMonoGroupChannelStrip, false, eMonoAuxChannelStrip, false, tMixBackEnd::MainPan},
        {eStereoGroupChannelStrip, true, eMonoMatrixChannelStrip, false, tMixBackEnd::MainPan},
        {eStereoGroupChannelStrip, true, 13, false, tMixBackEnd::MainPan},
        {eStereoAuxChannelStrip, true, eInputChannelStrip, true, tMixBackEnd::InputPan},
        {eStereoAuxChannelStrip, true, eMonoGroupChannelStrip, true, tMixBackEnd::GroupPan},
        {eStereoAuxChannelStrip, true, eFXReturnChannelStrip, true, tMixBackEnd::FXReturnPan},
        {eStereoAuxChannelStrip, true, eStereoMatrixChannelStrip, true, tMixBackEnd::StereoMatrixPan},
        {eStereoAuxChannelStrip, true, eMainChannelStrip, false, tMixBackEnd::MainPan},
        {eMainChannelStrip, true, eMonoMatrixChannelStrip, false, tMixBackEnd::MainPan},
        {eMainChannelStrip, true, eInputChannelStrip, true, tMixBackEnd::MainPan},
        {eMainChannelStrip, false, eInputChannelStrip, false, tMixBackEnd::MainPan},
        {eMainChannelStrip, false, eStereoMatrixChannelStrip, true, tMixBackEnd::StereoMatrixPan},
        {eMonoAuxChannelStrip, false, eStereoMatrixChannelStrip, true, tMixBackEnd::StereoMatrixPan},
        {eMonoAuxChannelStrip, false, eMainChannelStrip, false, tMixBackEnd::MainPan},
        {eStereoFXSendChannelStrip, true, eInputChannelStrip, false, tMixBackEnd::MainPan},
        {eStereoMatrixChannelStrip, true, eInputChannelStrip, false, tMixBackEnd::MainPan},
    };
    for (const sCase& c : cases) {
        // Starts at a value that just one row expects, so the other rows also prove that PanFor
        // writes the type, even when it returns false.
        P type = tMixBackEnd::GroupPan;
        EXPECT_EQ(tMixBackEnd::PanFor(c.mStrip, c.mStereo, c.mMix, &type), c.mHasPan) << c.mStrip << " " << c.mMix;
        EXPECT_EQ(type, c.mType) << c.mStrip << " " << c.mMix;
    }

    // The live strip follows the holder's selected mix, telling QML only on
    // a change.
    MakeBackEnd(1);
    mBackEnd->setMixOutputChannel(Mix(eStereoGroupChannelStrip));
    Settle();
    // Counts from here on. Selecting the main mix leaves the type at MainPan and is silent; the
    // stereo matrix then gives the single notification checked below.
    QSignalSpy types(mBackEnd.get(), &tMixBackEnd::panTypeChanged);
    mHolder->SetCurrentMixChannel(Mix(eMainChannelStrip));
    Pump();
    EXPECT_TRUE(mBackEnd->GetHasPan());
    EXPECT_EQ(mBackEnd->GetPanType(), tMixBackEnd::MainPan);
    mHolder->SetCurrentMixChannel(Mix(eStereoMatrixChannelStrip));
    Pump();
    EXPECT_EQ(mBackEnd->GetPanType(), tMixBackEnd::StereoMatrixPan);
    EXPECT_EQ(types.count(), 1);
    mBackEnd->GetChannelChangeGate()->Poll();
    mBackEnd->setMixOutputChannel(Mix(eStereoAuxChannelStrip));
    // Numbers count from 0, so this is the third input, outside the stereo pair of inputs 1 and 2.
    mHolder->SetCurrentMixChannel(Channel(eInputChannelStrip, 2));
    Pump();
    EXPECT_TRUE(mBackEnd->GetHasPan());
    EXPECT_EQ(mBackEnd->GetPanType(), tMixBackEnd::InputPan);
    mHolder->SetCurrentMixChannel(Mix(eMainChannelStrip));
    Pump();
    // Losing the pan also puts the type back, from InputPan to MainPan, as in the table's row for
    // an aux strip and the main mix.
    EXPECT_FALSE(mBackEnd->GetHasPan());
    EXPECT_EQ(mBackEnd->GetPanType(), tMixBackEnd::MainPan);
    Settle();
}

TEST_F(MultiChannelMixOutputStripBackEndTest, ChannelChangesReturnAtOnceAndTheLastWaitsForTheBuilder)
{
    MakeBackEnd(0);
    qint64 now = 1000;
    // The gate reads this local by reference, so the test moves time by changing now and never
    // sleeps. The variable must outlive the gate's calls to the clock.
    mBackEnd->GetChannelChangeGate()->SetClock([&now] { return now; });
    cChannel* a = Mix(eMonoGroupChannelStrip, 0);
    cChannel* b = Mix(eMonoGroupChannelStrip, 1);
    cChannel* c = Mix(eStereoGroupChannelStrip);
    cChannel* d = Mix(eMainChannelStrip);
    mBackEnd->setMixOutputChannel(a);
    mBackEnd->setMixOutputChannel(b);
    EXPECT_EQ(mBackEnd->GetMixOutputChannel(), b);
    // Precondition of the next step: with an idle builder c would be applied at once and nothing
    // would be kept.
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    // While b's links are queued the calls return and are kept; the last wins.
    mBackEnd->setMixOutputChannel(c);
    mBackEnd->setMixOutputChannel(d);
    EXPECT_EQ(mBackEnd->GetMixOutputChannel(), b);
    Settle();
    mBackEnd->GetChannelChangeGate()->Poll();
    EXPECT_EQ(mBackEnd->GetMixOutputChannel(), d);
    // Settle links first and polls afterwards, so the commands queued by applying d are still
    // waiting here. One with c's compressor as its source would show that c had been applied on
    // the way to d.
    EXPECT_TRUE(StripLinksOf(QueuedStripLinks(), c->GetCompIntermediateName(), true).empty());
    // A builder still busy at the bound: logged, then the kept change applies.
    mBackEnd->setMixOutputChannel(a);
    EXPECT_EQ(mBackEnd->GetMixOutputChannel(), d);
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    // Has to be announced before the Poll that logs it.
    ExpectError("system builder still busy");
    // The clock has stood at 1000 since the change was kept, so one millisecond past the bound is
    // enough to end the wait.
    now += cStripChannelChangeGate::kBuilderWaitBoundMs + 1;
    mBackEnd->GetChannelChangeGate()->Poll();
    // No linking ran in between, so the change came through because of the elapsed time and not
    // because the builder had finished.
    EXPECT_EQ(mBackEnd->GetMixOutputChannel(), a);
    Settle();
}

} // namespace
