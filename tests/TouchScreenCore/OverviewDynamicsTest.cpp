// The overview's compressor and gate blocks: the compressor's model title,
// their links to the channel selector, the gate's fixed names and the output
// meter's mode following channels that have a compressor.
#include "OverviewTestSupport.h"
#include "KRX/KRXQtGUIComponents/CompressorGraphWidget.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/DynamicsOverviewForms.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QtGUIComponents/QZNetDrivers/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <memory>

namespace {

class OverviewDynamicsTest : public cOverviewTest
{
protected:
    void DestroyPages() override
    {
        mCompressor.reset();
        mGate.reset();
    }
    cCompressorOverviewForm* Compressor()
    {
        if (!mCompressor) {
            mCompressor = std::make_unique<cCompressorOverviewForm>(nullptr);
            mCompressor->Init("Input");
            Settle();
        }
        return mCompressor.get();
    }
    QString Title() { return Compressor()->GetPanel()->GetTitle(); }

    std::unique_ptr<cCompressorOverviewForm> mCompressor;
    std::unique_ptr<cGateOverviewForm> mGate;
};

TEST_F(OverviewDynamicsTest, TheTitleNamesTheModelAndOnlyAChangeRetitles)
{
    const struct {
        int model;
        const char* title;
    } titles[] = {{0, "Compressor Manual Peak"}, {1, "Compressor Manual RMS"}, {2, "Compressor Opto"},
                  {3, "Compressor 16T"},         {4, "Compressor 16 VU"},      {5, "Compressor"},
                  {255, "Compressor"},           {-1, "Compressor"}};
    for (const auto& t : titles)
        EXPECT_EQ(cCompressorOverviewForm::TitleOfModel(t.model), t.title) << t.model;

    // The watcher starts on Manual RMS; the selector's same value read at
    // link time changes nothing.
    mSelector->SetParameter(4169, {1}, false);
    EXPECT_EQ(Title(), "Compressor Manual RMS");
    const struct {
        UBYTE model;
        const char* title;
    } steps[] = {{3, "Compressor 16T"}, {5, "Compressor"}, {0, "Compressor Manual Peak"}};
    for (const auto& step : steps) {
        // The graph refuses a model it cannot draw; the title still follows.
        if (step.model > 4)
            ExpectError("compressor type 5 out of range");
        mSelector->SetParameter(4169, {step.model}, true);
        Settle();
        EXPECT_EQ(Title(), step.title);
        if (step.model <= 4)
            EXPECT_EQ(Compressor()->GetGraph()->GetCompressType(), eCompressType(step.model));
    }
}

TEST_F(OverviewDynamicsTest, TheBlocksLinkTheSelectorsDynamicsParameters)
{
    Compressor();
    mGate = std::make_unique<cGateOverviewForm>(nullptr);
    Settle();
    // The model reaches both the graph and the title's watcher.
    EXPECT_EQ(mSelector->GetNumberOfInformListItems(4169), 2);
    for (UWORD p : {4158, 4159, 4162, 4163, 4164, 4165, 4167})
        EXPECT_EQ(mSelector->GetNumberOfInformListItems(p), 1) << p;
    // Compressor in: its graph and its meter's toggle.
    EXPECT_EQ(mSelector->GetNumberOfInformListItems(4168), 2);
    for (UWORD p : {4119, 4120, 4123, 4124, 4126})
        EXPECT_EQ(mSelector->GetNumberOfInformListItems(p), 1) << p;
    EXPECT_EQ(mSelector->GetNumberOfInformListItems(4127), 2);
    for (const char* name : {"Input Overview Gate SCF Graph", "Input Overview Gate Graph Widget",
                             "Input Overview Gate GR Meter", "Input Comp Type Watcher", "Input Comp Graph Widget"})
        EXPECT_NE(gRegistryRouter->FindObjectByName(name), nullptr) << name;
}

TEST_F(OverviewDynamicsTest, TheOutputMeterFollowsOnlyChannelsWithACompressor)
{
    cChannel* stereo = Input(0);
    ASSERT_TRUE(stereo->IsStereo());
    Select(Input(3));
    EXPECT_FALSE(Compressor()->GetOutputMeterDriver()->IsStereo());
    Select(stereo);
    EXPECT_TRUE(Compressor()->GetOutputMeterDriver()->IsStereo());
    EXPECT_EQ(Compressor()->GetChannel(), stereo);
    for (cChannel* channel : mChannels->GetAllMixOutputChannels())
        if (channel->IsValid() && !channel->HasComp()) {
            Select(channel);
            break;
        }
    EXPECT_TRUE(Compressor()->GetOutputMeterDriver()->IsStereo());
    EXPECT_EQ(Compressor()->GetChannel(), stereo);
}

} // namespace
