// The East panel's gate and compressor pictures: what each layout links for
// each behaviour, the selected channel it follows, and the side-chain source
// text.
#include "EastTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/HistogramManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/TouchScreen/Forms/East/EastSpecialBlock.h"
#include "KRX/KRXQtGUIComponents/CompressorGraphWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <memory>

namespace {

// Builds one East block at a time for a layout type and a behaviour, then counts subscribers on
// probe objects, the selector and the meters to see what the block linked. Make replaces the
// previous block and settles the new one. Tests then change the selected channel or the side-chain
// source and read back texts, keys and meter visibility. Rack objects and parameters that a block
// should pick up are set up before Make is called.
class EastSpecialBlockTest : public cEastTest
{
protected:
    // The block belongs to this class, so the base fixture can destroy it only through this
    // override.
    void DestroyPages() override { mBlock.reset(); }
    // The returned pointer does not own the block and dangles after the next Make or reset.
    cEastSpecialBlock* Make(UBYTE type, UBYTE behaviour, sChannelStripKey locked = {})
    {
        // The old block goes first. Assignment alone would build the new one while the old still
        // lived, and their links would be counted together.
        mBlock.reset();
        mBlock = std::make_unique<cEastSpecialBlock>(1, false, Block(type, behaviour, locked), nullptr);
        Settle();
        return mBlock.get();
    }
    cChannel* FirstOfType(eChannelStripType type) const
    {
        // Looks through numbers 0 to 63 and skips those that are missing or not valid. The result
        // is null when the model has no channel of the type, which the caller must handle.
        for (UBYTE n = 0; n < 64; ++n)
            if (cChannel* channel = mChannels->GetChannel(type, n))
                if (channel->IsValid())
                    return channel;
        return nullptr;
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
    // Types 1 and 3 have repeater meters. Types 2 and 4 have none, so their empty lists leave only
    // the selector to check.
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
        // Make goes straight from reset to building. Settling in between lets the old block's
        // removal finish before the next case links and counts.
        mBlock.reset();
        Settle();
    }
    // The in switch reaches the graph and the reduction meter's display state.
    Make(1, eSoftRotaryFollowSel);
    // Two subscribers are expected here, which is why 4127 is not in the table, where each
    // parameter has one.
    EXPECT_EQ(Subscribers(mSelector, 4127), 2);
    EXPECT_EQ(mBlock->ChildName("GateGraph"), "East Page 2 Bottom GateGraph");
}

TEST_F(EastSpecialBlockTest, ChannelLockedLinksFollowTheChannelKind)
{
    cChannel* input = Input(2);
    // Input() counts from zero and Gate() from one, so Input(2) and Gate(3) are the same channel.
    cProbeNetObject* gate = Gate(3);
    Make(1, eSoftRotaryChannelLocked, input->GetChannelStripKey());
    EXPECT_EQ(Subscribers(gate, 4101), 2);
    EXPECT_EQ(Subscribers(gate, 4099), 1);
    EXPECT_EQ(Subscribers(gate, 4096), 1);
    // A locked block uses the channel's own meter, so the number is worked out from its meter
    // point and is not a fixed one such as 6232.
    EXPECT_EQ(Subscribers(mMeters, cMeteringUtility::GetParamPoint(input->GetGateGRMeterPoint())), 1);

    // A mix has no gate and no gate meters: nothing is linked.
    cChannel* mix = FirstMix();
    ASSERT_NE(mix, nullptr);
    // A mix offers no gate meter number to count subscribers on, so the size of the list is
    // compared before and after the mix's block is built.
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
        // The compressor is still the one linked above, so a count of zero also shows that the
        // previous block's links are gone.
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
    // The source is set to the third input before the block is built. Once that same input is
    // selected, source and own channel match and the text reads "Self Keyed".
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
    // Number 1 is the right side of the first pair, so the text carries the name of Input(0) with
    // the stereo prefix. Passing all three strings to one arg() call keeps a percent sign in a
    // name from being expanded again.
    const QString stereoInput = QString("%1 - %2 %3")
                                    .arg(Input(0)->GetName(), cProjectUIUtility::GetChannelTypeShortStereoPrefix(),
                                         cProjectUIUtility::GetChannelTypeShortName(eInputChannelStrip, true));
    // The mix is still selected at this point, so its own key gives "Self Keyed". Number 250 does
    // not exist and shows as type and number.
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
    // A marker text: without it, a refresh to the same words could not be told from no refresh.
    mBlock->GetSourceText()->SetText("stale");
    // The signal is emitted by hand and the channel keeps its name. Getting the earlier text back
    // shows that the block reads the name from the channel, not from the signal's argument.
    emit third->NameChanged(QString("Renamed"));
    EXPECT_EQ(mBlock->GetSourceText()->GetText(), before);
    // Moving to another source must end the link to the third input's name.
    mBlock->SetTargetChannelStripKey(sChannelStripKey(eInputChannelStrip, 250));
    mBlock->GetSourceText()->SetText("stale");
    emit third->NameChanged(QString("Renamed"));
    EXPECT_EQ(mBlock->GetSourceText()->GetText(), "stale");
    // The histories are local and would be destroyed at the end of this body, before TearDown.
    // Resetting here makes the block go first.
    mBlock.reset();
}

TEST_F(EastSpecialBlockTest, AStereoSelectionShowsTheRightOutputMeter)
{
    Make(3, eSoftRotaryFollowSel);
    // isVisible() is false while a parent is hidden, so the block has to be shown before its meter
    // is checked.
    mBlock->show();
    mBlock->SetSelectedChannel(Input(0));
    EXPECT_TRUE(mBlock->GetRightOutputMeter()->isVisible());
    mBlock->SetSelectedChannel(Input(2));
    EXPECT_FALSE(mBlock->GetRightOutputMeter()->isVisible());
    // Channel Locked keeps it whatever is selected.
    Compressor("Input", 3);
    Make(3, eSoftRotaryChannelLocked, Input(2)->GetChannelStripKey());
    mBlock->show();
    // The same selections that hid the meter above, ending on the mono input.
    mBlock->SetSelectedChannel(Input(0));
    mBlock->SetSelectedChannel(Input(2));
    EXPECT_TRUE(mBlock->GetRightOutputMeter()->isVisible());
}

TEST_F(EastSpecialBlockTest, LockedSideChainsAndOutputsLinkTheirOwnChannelsObjects)
{
    // The third input's gate side chain: its filter and its source.
    cProbeNetObject* filter = Rack(Name("SCF Gate, Input Channel %02d - Intermediate", 3), {4099});
    cProbeNetObject* gateSource = Rack(Name("SC Select Gate, Input Channel %02d - Intermediate", 3));
    // The parameter holds a key numbered from zero, while the rack name counts from one: 2 here
    // and 03 in the name are the same input, so it keys itself.
    gateSource->SetParameter(4096, {UBYTE(eInputChannelStrip), 2}, false);
    Make(2, eSoftRotaryChannelLocked, Input(2)->GetChannelStripKey());
    for (UWORD p : {4099, 4104, 4105})
        EXPECT_EQ(Subscribers(filter, p), 1) << p;
    EXPECT_EQ(Subscribers(gateSource, 4096), 1);
    EXPECT_EQ(mBlock->GetSourceText()->GetText(), "Self Keyed");

    // A mix's compressor side chain is the mix's, not the input's of that number.
    cChannel* mix = FirstMix();
    ASSERT_NE(mix, nullptr);
    // Turns the channel's zero-based number into the one-based number of the rack names.
    const int number = mix->GetChannelNumber() + 1;
    cProbeNetObject* compressor = Compressor("Mix", number);
    compressor->SetParameter(4115, {0}, false);
    cProbeNetObject* compSource = Rack(Name("SC Select Compressor, Mix Channel %02d - Intermediate", number));
    const sChannelStripKey mixKey = mix->GetChannelStripKey();
    // The source is the mix's own key, which is what "Self Keyed" below depends on.
    compSource->SetParameter(4096, {UBYTE(mixKey.mType), mixKey.mNumber}, false);
    Make(4, eSoftRotaryChannelLocked, mixKey);
    for (UWORD p : {4115, 4118, 4119})
        EXPECT_EQ(Subscribers(compressor, p), 1) << p;
    EXPECT_EQ(Subscribers(compSource, 4096), 1);
    EXPECT_EQ(mBlock->GetSourceText()->GetText(), "Self Keyed");

    // A stereo input's compressor picture meters both its sides.
    Compressor("Input", 1);
    cChannel* stereo = Input(0);
    ASSERT_TRUE(stereo->IsStereo());
    const sMeterPoint left = stereo->GetPostCompMeterPoint();
    sMeterPoint right;
    // The right side's meter point is derived from the left one. The assertion stops the test if
    // there is none, as the counts below would mean nothing.
    ASSERT_TRUE(cGUIMeteringUtility::GetRHSMeterPoint(left, right));
    Make(3, eSoftRotaryChannelLocked, stereo->GetChannelStripKey());
    EXPECT_EQ(Subscribers(mMeters, cMeteringUtility::GetParamPoint(left)), 1);
    EXPECT_EQ(Subscribers(mMeters, cMeteringUtility::GetParamPoint(right)), 1);
}

TEST_F(EastSpecialBlockTest, SourceTextsByTheSourcesKind)
{
    Make(2, eSoftRotaryFollowSel);
    // The block's own channel is the third input. Choosing it as the source would give "Self
    // Keyed" and not its name.
    mBlock->SetSelectedChannel(Input(2));
    const auto named = [](cChannel* channel, const QString& kind) {
        return QString("%1 - %2").arg(channel->GetName(), kind);
    };
    struct sCase {
        eChannelStripType type;
        bool unhandled;
    };
    // The last two kinds are channels with names, yet the block shows only their type and number.
    const sCase cases[] = {
        {eInputChannelStrip, false},       {eMonoGroupChannelStrip, false}, {eStereoGroupChannelStrip, false},
        {eMonoAuxChannelStrip, false},     {eStereoAuxChannelStrip, false}, {eMonoFXSendChannelStrip, false},
        {eStereoFXSendChannelStrip, false}, {eMonoMatrixChannelStrip, false}, {eStereoMatrixChannelStrip, false},
        {eMainChannelStrip, false},        {eDCAChannelStrip, true},        {eFXReturnChannelStrip, true},
    };
    int shown = 0;
    for (const sCase& c : cases) {
        // Kinds that the model lacks are skipped, and the count at the end guards against skipping
        // too many.
        cChannel* source = FirstOfType(c.type);
        if (!source)
            continue;
        ++shown;
        // A mono input other than the block's own.
        if (c.type == eInputChannelStrip)
            source = Input(3);
        // For inputs this is now Input(3). The first input is part of a stereo pair, whose text
        // would need the prefix, and Input(2) is the block's own.
        const sChannelStripKey key = source->GetChannelStripKey();
        // The casts print the values as numbers; a byte would be printed as a character.
        SCOPED_TRACE(testing::Message() << "type " << int(key.mType) << " number " << int(key.mNumber));
        mBlock->SetTargetChannelStripKey(key);
        QString expected;
        if (c.unhandled)
            expected = QString("Unhandled: %1, %2").arg(int(key.mType)).arg(int(key.mNumber));
        else if (c.type == eMainChannelStrip)
            expected = named(source, cProjectUIUtility::GetMainChannelTypeDescription(key.mNumber));
        else
            expected = named(source, cProjectUIUtility::GetChannelTypeShortName(key.mType, true));
        EXPECT_EQ(mBlock->GetSourceText()->GetText(), expected);
        // A named source's rename is followed.
        mBlock->GetSourceText()->SetText("stale");
        // The signal carries the current name, so a followed source returns to the expected text.
        // An unhandled one is not followed and leaves "stale" in place.
        emit source->NameChanged(source->GetName());
        EXPECT_EQ(mBlock->GetSourceText()->GetText(), c.unhandled ? QString("stale") : expected);
    }
    // The model has most kinds; a table that met none would prove nothing.
    EXPECT_GE(shown, 8);
}

TEST_F(EastSpecialBlockTest, OnlyTheFiveCompressorTypesShowTheGraph)
{
    Make(3, eSoftRotaryFollowSel);
    mBlock->show();
    cCompressorGraphWidget* graph = mBlock->GetCompressorGraph();
    ASSERT_NE(graph, nullptr);
    // Hidden by hand, so that only the calls below can bring it back. Type 5 is the first value
    // past the five types 0 to 4 and must leave it hidden, while type 4, the last of them, must
    // show it.
    graph->hide();
    mBlock->CompressorTypeChanged(eCompressType(5));
    EXPECT_FALSE(graph->isVisible());
    mBlock->CompressorTypeChanged(eCompressType(4));
    EXPECT_TRUE(graph->isVisible());
}

} // namespace
