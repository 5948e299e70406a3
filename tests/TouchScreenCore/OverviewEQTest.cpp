// The overview's filter, parametric EQ and graphic EQ blocks: their links to
// the channel selector, what reaches the graphs and fields, the GEQ type's
// fader look and the output meters following channels that have the block.
#include "OverviewTestSupport.h"
#include "KRX/KRXQtGUIComponents/GraphicEQWidget.h"
#include "KRX/KRXQtGUIComponents/PFBand.h"
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/EQOverviewForms.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QtGUIComponents/QZNetDrivers/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <memory>

namespace {

// Builds the filter, PEQ and GEQ blocks side by side and drives them through one shared object,
// mSelector. A test writes a selector parameter or selects a channel, settles, then reads back
// what the graphs, field, faders or meter drivers hold. Build() has to run before a block is
// touched, because the pointers are empty until then. With all three blocks alive, a link count on
// the selector is the sum over them, so a new link in one block changes the expected numbers.
class OverviewEQTest : public cOverviewTest
{
protected:
    void DestroyPages() override
    {
        mFilters.reset();
        mPEQ.reset();
        mGEQ.reset();
    }
    void Build()
    {
        mFilters = std::make_unique<cFiltersOverviewForm>(nullptr);
        mFilters->Init("Input", "Filter");
        mPEQ = std::make_unique<cPEQOverviewForm>(nullptr);
        mPEQ->Init("Input");
        mGEQ = std::make_unique<cGEQOverviewForm>(nullptr);
        // One Settle() serves all three blocks, so the links of each are in place before a test
        // counts them or writes a parameter.
        Settle();
    }

    std::unique_ptr<cFiltersOverviewForm> mFilters;
    std::unique_ptr<cPEQOverviewForm> mPEQ;
    std::unique_ptr<cGEQOverviewForm> mGEQ;
};

TEST_F(OverviewEQTest, TheBlocksLinkEveryEqualisationParameterOfTheSelector)
{
    Build();
    // Filters: both blocks' filter bands, the filters' two fields.
    EXPECT_EQ(mSelector->GetNumberOfInformListItems(4098), 3);
    // Three is the band in the filters' graph, the hidden band in the PEQ's graph and one text
    // field. The parameters expected at two have the two bands but no field.
    EXPECT_EQ(mSelector->GetNumberOfInformListItems(4101), 3);
    for (UWORD p : {4099, 4100, 4102})
        EXPECT_EQ(mSelector->GetNumberOfInformListItems(p), 2) << p;
    for (UWORD p = 4135; p <= 4157; ++p)
        EXPECT_EQ(mSelector->GetNumberOfInformListItems(p), 1) << p;
    for (UWORD p = 4178; p <= 4207; ++p)
        EXPECT_EQ(mSelector->GetNumberOfInformListItems(p), 1) << p;
    for (const char* name : {"Input Preamp HPF Graph", "Input Preamp LPF Graph", "Input PEQ Graph Widget",
                             "Input HPF Graph Widget", "Mix Overview GEQ Widget", "Mix Overview GEQ Widget Fader 01",
                             "Mix Overview GEQ Widget Fader 28", "GEQ Overview Type Driver"})
        EXPECT_NE(gRegistryRouter->FindObjectByName(name), nullptr) << name;
}

TEST_F(OverviewEQTest, ThePEQsHiddenFilterBandsStillTakeTheirValues)
{
    Build();
    // Stops the test here if the band is missing, as the next line dereferences it.
    ASSERT_NE(mPEQ->GetGraph()->GetPreampHPFBand(), nullptr);
    EXPECT_FALSE(mPEQ->GetGraph()->GetPreampHPFBand()->IsVisible());
    EXPECT_FALSE(mPEQ->GetGraph()->GetPreampLPFBand()->IsVisible());
    mSelector->SetParameter(4098, Word(30000), true);
    Settle();
    EXPECT_EQ(mPEQ->GetGraph()->GetHPFGraphFreq(), 30000);
    EXPECT_EQ(mFilters->GetGraph()->GetHPFGraphFreq(), 30000);
    EXPECT_FALSE(mFilters->GetHighPassValue()->GetText().isEmpty());
}

// Each band's frequency and gain reach the overview PEQ graph's own band.
TEST_F(OverviewEQTest, EachPEQBandsFrequencyAndGainReachItsOwnGraphBand)
{
    Build();
    for (UWORD b = 0; b < 4; ++b) {
        // Each band gets values of its own, so a crossed link shows up. Band 0 writes 0x5000 to
        // 4136 and 0x8100 to 4137; band 3 writes 0x9800 to 4151 and 0x8400 to 4152.
        mSelector->SetParameter(UWORD(4136 + 5 * b), Word(UWORD(0x5000 + 0x1800 * b)), true);
        mSelector->SetParameter(UWORD(4137 + 5 * b), Word(UWORD(0x8000 + 0x100 * (b + 1))), true);
    }
    Settle();
    for (UBYTE b = 0; b < 4; ++b) {
        EXPECT_EQ(mPEQ->GetGraph()->GetGraphFreq(b), UWORD(0x5000 + 0x1800 * b)) << int(b);
        // The parameter carries gain offset by 0x8000 and the graph holds it without the offset:
        // 0x8400 sent for band 3 reads back as 0x400.
        EXPECT_EQ(mPEQ->GetGraph()->GetGraphGain(b), GAIN(0x100 * (b + 1))) << int(b);
    }
}

TEST_F(OverviewEQTest, TheGEQTypeSetsTheOverviewFaderLook)
{
    Build();
    struct sCase {
        UBYTE type;
        const char* style;
    };
    // Types 0 and 4 both end in the black look, so type 2 comes between them. Without it, a type 4
    // that was ignored would still pass.
    for (const sCase& c : {sCase{1, "BRUSHED_ALU_OVERVIEW_FADER"}, sCase{2, "MINORITY_REPORT_OVERVIEW_FADER"},
                           sCase{3, "BAD_SCIENCE_OVERVIEW_FADER"}, sCase{0, "BACK_IN_BLACK_OVERVIEW_FADER"},
                           sCase{2, "MINORITY_REPORT_OVERVIEW_FADER"}, sCase{4, "BACK_IN_BLACK_OVERVIEW_FADER"}}) {
        if (c.type > 3)
            ExpectError("UnhandledGEQType");
        mSelector->SetParameter(4207, {c.type}, true);
        Settle();
        EXPECT_EQ(mGEQ->GetGEQWidget()->GetStyle(), c.style) << int(c.type);
    }
}

TEST_F(OverviewEQTest, TheMetersFollowOnlyChannelsWithTheirBlock)
{
    Build();
    Select(Input(0));
    EXPECT_TRUE(mPEQ->GetOutputMeterDriver()->IsStereo());
    // An input has no GEQ: the mix page's block keeps what it had.
    EXPECT_EQ(mGEQ->GetChannel(), nullptr);
    cChannel* stereoMix = nullptr;
    // Any valid stereo output with a GEQ will do, so the test does not depend on a channel number.
    for (cChannel* channel : mChannels->GetAllMixOutputChannels())
        if (channel->IsValid() && channel->HasGEQ() && channel->IsStereo()) {
            stereoMix = channel;
            break;
        }
    ASSERT_NE(stereoMix, nullptr);
    Select(stereoMix);
    EXPECT_EQ(mGEQ->GetChannel(), stereoMix);
    EXPECT_TRUE(mGEQ->GetOutputMeterDriver()->IsStereo());
    // A mono input moves the PEQ's meter to mono, while the GEQ block keeps both its mix and its
    // stereo meter.
    Select(Input(3));
    EXPECT_FALSE(mPEQ->GetOutputMeterDriver()->IsStereo());
    EXPECT_EQ(mGEQ->GetChannel(), stereoMix);
    EXPECT_TRUE(mGEQ->GetOutputMeterDriver()->IsStereo());
}

} // namespace
