// The Bank page's FX strip back end: its index set once, the effect type of
// the channel's FX unit followed for the logo, the links it queues for an FX
// send or return (the EQ for a return only), the pan the selected mix gives
// the strip, and channel changes paced by the system builder.
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelFXStripBackEnd.h"
#include "MultiChannelStripBackEndTestSupport.h"
#include "QtGUIComponents/QZNetDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"

#include <string>

namespace {

using tFXBackEnd = cMultiChannelFXStripBackEnd;

class MultiChannelFXStripBackEndTest : public cMultiChannelStripBackEndTest<tFXBackEnd>
{
protected:
    // A back end with every driver the QML strip gives it.
    void MakeBackEnd(int strip)
    {
        tFXBackEnd* b = NewBackEnd(strip, true);
        b->setPEQGraphDriverWrapper(FourBandCurve());
        b->setPanDriver(Make<cQtSignalSlotContinuousControllerDriver>());
        b->setChannelMeterLeftDriver(Make<cQtSignalSlotMeterDriver>());
        b->setChannelMeterRightDriver(Make<cQtSignalSlotMeterDriver>());
        Settle();
    }
    cChannel* FX(eChannelStripType type, UBYTE number) { return StripChannel(type, number); }
    cFXUnit* UnitOf(cChannel* channel) const { return mHolder->GetFXRack()->GetFXUnit(channel->GetFXUnitNumber()); }
};

TEST_F(MultiChannelFXStripBackEndTest, TheIndexIsSetOnceAndNamesEachDriver)
{
    tFXBackEnd backEnd;
    QSignalSpy index(&backEnd, &tFXBackEnd::stripIndexChanged);
    backEnd.setStripIndex(-1);
    backEnd.setStripIndex(4);
    backEnd.setStripIndex(4);
    EXPECT_EQ(index.count(), 1);
    // A later index is logged, and taken.
    ExpectError("Strip index should not be changed");
    backEnd.setStripIndex(6);
    EXPECT_EQ(backEnd.GetStripIndex(), 6);
    backEnd.setStripIndex(-1);
    EXPECT_EQ(backEnd.GetStripIndex(), 6);

    cPEQQmlDriverWrapper wrapper;
    cQtSignalSlotContinuousControllerDriver pan;
    cQtSignalSlotMeterDriver left, right;
    backEnd.setPEQGraphDriverWrapper(&wrapper);
    backEnd.setPanDriver(&pan);
    backEnd.setChannelMeterLeftDriver(&left);
    backEnd.setChannelMeterRightDriver(&right);
    EXPECT_EQ(wrapper.netObjectName(), "MultiChannel FX Return PEQ 6");
    EXPECT_EQ(pan.GetNetObjectName(), "MultiChannel FX Channel Pan 6");
    EXPECT_EQ(left.GetNetObjectName(), "MultiChannel FX Channel Meter Left 6");
    EXPECT_EQ(right.GetNetObjectName(), "MultiChannel FX Channel Meter Right 6");
    EXPECT_EQ(backEnd.GetFXUnitType(), 0);
    EXPECT_FALSE(backEnd.GetHasPan());
    backEnd.setPEQGraphDriverWrapper(nullptr);
    backEnd.setPanDriver(nullptr);
    backEnd.setChannelMeterLeftDriver(nullptr);
    backEnd.setChannelMeterRightDriver(nullptr);
}

TEST_F(MultiChannelFXStripBackEndTest, TheLogoFollowsTheUnitOfTheChannelOnTheStrip)
{
    MakeBackEnd(0);
    cChannel* ret = FX(eFXReturnChannelStrip, 0);
    cChannel* send = FX(eStereoFXSendChannelStrip, 0);
    ASSERT_TRUE(ret && ret->IsVisible() && send && send->IsVisible());
    cFXUnit* returnUnit = UnitOf(ret);
    cFXUnit* sendUnit = UnitOf(send);
    ASSERT_NE(returnUnit, sendUnit);
    ASSERT_EQ(returnUnit->GetEFXUnitType(), 0);

    // An empty unit: no effect to show.
    QSignalSpy types(mBackEnd.get(), &tFXBackEnd::fxUnitTypeChanged);
    mBackEnd->setFXChannel(ret);
    EXPECT_EQ(mBackEnd->GetFXChannel(), ret);
    EXPECT_EQ(mBackEnd->GetFXUnitNumber(), ret->GetFXUnitNumber());
    EXPECT_EQ(mBackEnd->GetFXUnitType(), 0);
    // An effect loaded into the unit changes the logo without a channel change.
    returnUnit->UpdateProgramType(IFX_PROG_DOUBLER);
    Pump();
    EXPECT_EQ(mBackEnd->GetFXUnitType(), 5);
    const int before = types.count();
    // Another unit's effect is not the strip's.
    sendUnit->UpdateProgramType(IFX_PROG_TWO_TAP_DELAY_SUB_TS);
    Pump();
    EXPECT_EQ(mBackEnd->GetFXUnitType(), 5);
    EXPECT_EQ(types.count(), before);
    Settle();

    // To the send: its own unit; the return's unit is no longer followed.
    mBackEnd->setFXChannel(send);
    EXPECT_EQ(mBackEnd->GetFXUnitType(), 7);
    returnUnit->UpdateProgramType(IFX_PROG_TWO_TAP_DELAY);
    Pump();
    EXPECT_EQ(mBackEnd->GetFXUnitType(), 7);
    Settle();

    // A channel that is no FX channel shows nothing.
    mBackEnd->setFXChannel(Channel(eInputChannelStrip, 2));
    EXPECT_EQ(mBackEnd->GetFXChannel(), nullptr);
    EXPECT_EQ(mBackEnd->GetFXUnitType(), 0);
    EXPECT_EQ(mBackEnd->GetFXUnitNumber(), -1);
    Settle();
}

TEST_F(MultiChannelFXStripBackEndTest, AReturnLinksItsEQPanAndMetersASendNoEQ)
{
    mHolder->SetCurrentMixChannel(Channel(eMainChannelStrip, 0));
    MakeBackEnd(5);
    cChannel* ret = FX(eFXReturnChannelStrip, 1);
    ASSERT_TRUE(ret && ret->IsVisible());
    mBackEnd->setFXChannel(ret);
    const std::vector<tStripLink> links = QueuedStripLinks();
    const std::string surfaceMeters = "Metering Repeater";
    using L = tStripLink;
    EXPECT_EQ(StripLinksOf(links, "MultiChannel FX Channel Pan 5", false),
              (std::vector<L>{L{"Channel Left Bank Switcher", 4262, "MultiChannel FX Channel Pan 5", 4096, 0, 1}}));
    EXPECT_EQ(StripLinksOf(links, "MultiChannel FX Channel Meter Left 5", false),
              (std::vector<L>{L{surfaceMeters, cMeteringUtility::GetParamPoint(ret->GetMainMeterPoint()),
                                "MultiChannel FX Channel Meter Left 5", 4097, 0, 0}}));
    cChannel* right = ret->GetPairedChannel();
    EXPECT_EQ(StripLinksOf(links, "MultiChannel FX Channel Meter Right 5", false).size(), right ? 1u : 0u);
    const std::vector<L> eq = StripLinksOf(links, ret->GetFXUnitPEQIntermediateName(), true);
    ASSERT_FALSE(eq.empty());
    for (const L& link : eq)
        EXPECT_EQ(std::get<2>(link), "MultiChannel FX Return PEQ 5");
    // The return's overall bypass, then its bands.
    EXPECT_EQ(std::get<1>(eq.front()), 4099);
    EXPECT_TRUE(mBackEnd->GetHasPan());
    EXPECT_EQ(mBackEnd->GetPanType(), tFXBackEnd::MainPan);
    Settle();

    // To a send: the return's links all go, the send's come, without an EQ.
    cChannel* send = FX(eMonoFXSendChannelStrip, 0);
    ASSERT_TRUE(send && send->IsVisible());
    mBackEnd->setFXChannel(send);
    const std::vector<tStripLink> change = QueuedStripLinks();
    EXPECT_EQ(RemovedStripLinks(change), links.size());
    const std::vector<tStripLink> eqChange = StripLinksOf(change, "MultiChannel FX Return PEQ 5", false);
    EXPECT_EQ(RemovedStripLinks(eqChange), eqChange.size());
    EXPECT_EQ(eqChange.size(), eq.size());
    EXPECT_EQ(StripLinksOf(change, "MultiChannel FX Channel Meter Left 5", false).size(), 2u);
    // A mono send has no pan.
    EXPECT_FALSE(mBackEnd->GetHasPan());
    Settle();
}

TEST_F(MultiChannelFXStripBackEndTest, ThePanFollowsTheStripAndTheSelectedMix)
{
    using P = tFXBackEnd::ePanType;
    struct sCase {
        int mStrip;
        int mMix;
        bool mHasPan;
        P mType;
    };
    const sCase cases[] = {
        {eStereoFXSendChannelStrip, eInputChannelStrip, true, tFXBackEnd::InputPan},
        {eStereoFXSendChannelStrip, eMonoGroupChannelStrip, true, tFXBackEnd::GroupPan},
        {eStereoFXSendChannelStrip, eStereoGroupChannelStrip, true, tFXBackEnd::GroupPan},
        {eStereoFXSendChannelStrip, eFXReturnChannelStrip, true, tFXBackEnd::FXReturnPan},
        {eStereoFXSendChannelStrip, eMainChannelStrip, false, tFXBackEnd::MainPan},
        {eFXReturnChannelStrip, eNoChannelStrip, true, tFXBackEnd::MainPan},
        {eFXReturnChannelStrip, eMainChannelStrip, true, tFXBackEnd::MainPan},
        {eFXReturnChannelStrip, eStereoAuxChannelStrip, true, tFXBackEnd::AuxPan},
        {eFXReturnChannelStrip, eStereoFXSendChannelStrip, true, tFXBackEnd::AuxPan},
        {eFXReturnChannelStrip, eMonoGroupChannelStrip, false, tFXBackEnd::MainPan},
        {eFXReturnChannelStrip, eStereoMatrixChannelStrip, false, tFXBackEnd::MainPan},
        {eFXReturnChannelStrip, 13, false, tFXBackEnd::MainPan},
        {eMonoFXSendChannelStrip, eInputChannelStrip, false, tFXBackEnd::MainPan},
    };
    for (const sCase& c : cases) {
        P type = tFXBackEnd::GroupPan;
        EXPECT_EQ(tFXBackEnd::PanFor(c.mStrip, c.mMix, &type), c.mHasPan) << c.mStrip << " " << c.mMix;
        EXPECT_EQ(type, c.mType) << c.mStrip << " " << c.mMix;
    }

    // A return on the strip while a stereo aux is the selected mix.
    MakeBackEnd(0);
    mBackEnd->setFXChannel(FX(eFXReturnChannelStrip, 0));
    mHolder->SetCurrentMixChannel(Channel(eStereoAuxChannelStrip, 0));
    Pump();
    EXPECT_TRUE(mBackEnd->GetHasPan());
    EXPECT_EQ(mBackEnd->GetPanType(), tFXBackEnd::AuxPan);
    Settle();
}

TEST_F(MultiChannelFXStripBackEndTest, ChannelChangesReturnAtOnceAndTheLastWaitsForTheBuilder)
{
    MakeBackEnd(0);
    qint64 now = 1000;
    mBackEnd->GetChannelChangeGate()->SetClock([&now] { return now; });
    cChannel* a = FX(eFXReturnChannelStrip, 0);
    cChannel* b = FX(eFXReturnChannelStrip, 1);
    cChannel* c = FX(eStereoFXSendChannelStrip, 0);
    cChannel* d = FX(eMonoFXSendChannelStrip, 1);
    mBackEnd->setFXChannel(a);
    mBackEnd->setFXChannel(b);
    EXPECT_EQ(mBackEnd->GetFXChannel(), b);
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    // While b's links are queued the calls return and are kept; the last wins.
    mBackEnd->setFXChannel(c);
    mBackEnd->setFXChannel(d);
    EXPECT_EQ(mBackEnd->GetFXChannel(), b);
    EXPECT_EQ(mBackEnd->GetFXUnitNumber(), b->GetFXUnitNumber());
    // The builder's idle report applies the kept change.
    Settle();
    EXPECT_EQ(mBackEnd->GetFXChannel(), d);
    EXPECT_EQ(mBackEnd->GetFXUnitNumber(), d->GetFXUnitNumber());
    Settle();
}

} // namespace
