// The East panel's gate and compressor pictures: what each layout links for
// each behaviour, the selected channel it follows, and the side-chain source
// text.
#include "EastTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/HistogramManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/TouchScreen/Forms/East/EastSpecialBlock.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <memory>

namespace {

class EastSpecialBlockTest : public cEastTest
{
protected:
    void DestroyPages() override { mBlock.reset(); }
    cEastSpecialBlock* Make(UBYTE type, UBYTE behaviour, sChannelStripKey locked = {})
    {
        mBlock.reset();
        mBlock = std::make_unique<cEastSpecialBlock>(1, false, Block(type, behaviour, locked), nullptr);
        Settle();
        return mBlock.get();
    }
    std::unique_ptr<cEastSpecialBlock> mBlock;
};

TEST_F(EastSpecialBlockTest, FollowSelLayoutsLinkTheSelectorAndRepeater)
{
    struct sCase {
        UBYTE type;
        std::vector<UWORD> selector; // selector parameters with one subscriber
        std::vector<UWORD> meters;   // selected-channel meters of the repeater
    };
    const sCase cases[] = {
        {1, {4124, 4123}, {6232, 6233}},
        {3, {4167, 4163, 4165, 4164, 4169}, {6234, 6235, 6236, 6237}},
        {2, {4126, 4119, 4120}, {}},
        {4, {4162, 4158, 4159}, {}},
    };
    for (const sCase& c : cases) {
        Make(c.type, eSoftRotaryFollowSel);
        for (UWORD p : c.selector)
            EXPECT_EQ(Subscribers(mSelector, p), 1) << int(c.type) << " " << p;
        for (UWORD p : c.meters)
            EXPECT_EQ(Subscribers(mMeters, p), 1) << int(c.type) << " " << p;
        mBlock.reset();
        Settle();
    }
    // The in switch reaches the graph and the reduction meter's display state.
    Make(1, eSoftRotaryFollowSel);
    EXPECT_EQ(Subscribers(mSelector, 4127), 2);
    EXPECT_EQ(mBlock->ChildName("GateGraph"), "East Page 2 Bottom GateGraph");
}

TEST_F(EastSpecialBlockTest, ChannelLockedLinksFollowTheChannelKind)
{
    cChannel* input = Input(2);
    cProbeNetObject* gate = Gate(3);
    Make(1, eSoftRotaryChannelLocked, input->GetChannelStripKey());
    EXPECT_EQ(Subscribers(gate, 4101), 2);
    EXPECT_EQ(Subscribers(gate, 4099), 1);
    EXPECT_EQ(Subscribers(gate, 4096), 1);
    EXPECT_EQ(Subscribers(mMeters, cMeteringUtility::GetParamPoint(input->GetGateGRMeterPoint())), 1);

    // A mix has no gate and no gate meters: nothing is linked.
    cChannel* mix = FirstMix();
    ASSERT_NE(mix, nullptr);
    const int repeaterLinks = mMeters->GetDeleteListSize();
    Make(1, eSoftRotaryChannelLocked, mix->GetChannelStripKey());
    EXPECT_EQ(mMeters->GetDeleteListSize(), repeaterLinks);

    // The right-hand side of a stereo pair works on its left-hand side; the
    // compressor's six parameters reach the graph.
    cProbeNetObject* compressor = Compressor("Input", 1);
    Make(3, eSoftRotaryChannelLocked, Input(1)->GetChannelStripKey());
    for (UWORD p : {4102, 4096, 4098, 4097, 4104})
        EXPECT_EQ(Subscribers(compressor, p), 1) << p;
    EXPECT_EQ(Subscribers(compressor, 4103), 2);
    EXPECT_TRUE(mBlock->GetRightOutputMeter() != nullptr);

    // A channel that does not exist links nothing, and Follow Mix nothing either.
    AllowError("Channel number out of range: type 1, number 200");
    for (UBYTE behaviour : {UBYTE(eSoftRotaryChannelLocked), UBYTE(eSoftRotaryFollowMix)}) {
        Make(3, behaviour, sChannelStripKey(eInputChannelStrip, 200));
        for (UWORD p = 4096; p < 4105; ++p)
            EXPECT_EQ(Subscribers(compressor, p), 0) << p;
        for (UWORD p : {6234, 6235, 6236, 6237})
            EXPECT_EQ(Subscribers(mMeters, p), 0);
    }
}

TEST_F(EastSpecialBlockTest, FollowSelSideChainFollowsTheSelectionAndNamesTheSource)
{
    cChannel* third = Input(2);
    mSelector->SetParameter(4128, {UBYTE(eInputChannelStrip), 2}, false);
    Make(2, eSoftRotaryFollowSel);
    // The application's histories link to rack objects this test does not build.
    AllowError("Can't find");
    AllowError("mSourcePath");
    AllowError("SourceParam");
    AllowError("Channel number out of range: type 1, number 250");
    auto histories = std::make_unique<cHistogramManager>();
    mBlock->SetSelectedChannel(third);
    EXPECT_EQ(mBlock->GetHistoryChannel(), third);
    EXPECT_EQ(mBlock->GetSourceText()->GetText(), "Self Keyed");

    // A mix has no gate: the history stays on the input, the own key moves.
    cChannel* mix = FirstMix();
    mBlock->SetSelectedChannel(mix);
    EXPECT_EQ(mBlock->GetHistoryChannel(), third);
    EXPECT_EQ(mBlock->GetOwnKey(), mix->GetChannelStripKey());

    struct sCase {
        sChannelStripKey key;
        QString text;
    };
    const QString stereoInput = QString("%1 - %2 %3")
                                    .arg(Input(0)->GetName(), cProjectUIUtility::GetChannelTypeShortStereoPrefix(),
                                         cProjectUIUtility::GetChannelTypeShortName(eInputChannelStrip, true));
    const sCase cases[] = {
        {sChannelStripKey(eInputChannelStrip, 1), stereoInput},
        {sChannelStripKey(eInputChannelStrip, 250), "Unknown: 1, 250"},
        {mix->GetChannelStripKey(), "Self Keyed"},
    };
    for (const sCase& c : cases) {
        mBlock->SetTargetChannelStripKey(c.key);
        EXPECT_EQ(mBlock->GetSourceText()->GetText(), c.text) << int(c.key.mType) << " " << int(c.key.mNumber);
    }

    // A rename of the source refreshes the text; one of an earlier source does not.
    mBlock->SetTargetChannelStripKey(third->GetChannelStripKey());
    const QString before = mBlock->GetSourceText()->GetText();
    EXPECT_TRUE(before.startsWith(third->GetName() + " - ")) << before.toStdString();
    mBlock->GetSourceText()->SetText("stale");
    emit third->NameChanged(QString("Renamed"));
    EXPECT_EQ(mBlock->GetSourceText()->GetText(), before);
    mBlock->SetTargetChannelStripKey(sChannelStripKey(eInputChannelStrip, 250));
    mBlock->GetSourceText()->SetText("stale");
    emit third->NameChanged(QString("Renamed"));
    EXPECT_EQ(mBlock->GetSourceText()->GetText(), "stale");
    mBlock.reset();
}

TEST_F(EastSpecialBlockTest, AStereoSelectionShowsTheRightOutputMeter)
{
    Make(3, eSoftRotaryFollowSel);
    mBlock->show();
    mBlock->SetSelectedChannel(Input(0));
    EXPECT_TRUE(mBlock->GetRightOutputMeter()->isVisible());
    mBlock->SetSelectedChannel(Input(2));
    EXPECT_FALSE(mBlock->GetRightOutputMeter()->isVisible());
    // Channel Locked keeps it whatever is selected.
    Compressor("Input", 3);
    Make(3, eSoftRotaryChannelLocked, Input(2)->GetChannelStripKey());
    mBlock->show();
    mBlock->SetSelectedChannel(Input(0));
    mBlock->SetSelectedChannel(Input(2));
    EXPECT_TRUE(mBlock->GetRightOutputMeter()->isVisible());
}

} // namespace
