// The audio setup pages. A mixer configuration change on the PAFL page (5.1
// mains: the kept mains columns relabelled and every PAFL link of the page,
// the twelve mains fields' among them, taken down and made again until the
// builder is idle) against as many link commands queued bare and made. And the talkback assign page built on 64 mix strips, with
// its switch objects and their links made until the builder is idle, against
// the same grid of strips without switch objects or links. Each against its
// baseline in the same run; deletion is not timed.
#include "BuilderBenchSupport.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/TouchScreen/AssignGrid/ChannelStripAssignContainerWidget.h"
#include "KRX/TouchScreen/AssignGrid/ChannelStripAssignWidget.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/MixAssignmentFormBase.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/PAFLForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <benchmark/benchmark.h>

#include <QGridLayout>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace AudioSetupPagesBenchFile {

// The engine objects the PAFL page links to, standing in where the holder's
// peers do not.
std::vector<std::unique_ptr<cSilentBenchObject>> PAFLEngineObjects()
{
    std::vector<std::unique_ptr<cSilentBenchObject>> objects;
    for (const char* name : {"DCA Levels and Mutes", "Monitor Mixer", "PFL 01 Delay Left",
                             "External Talk To PAFL Digital Attenuator 01", "Main PAFL Gains", "Delay Settings"})
        objects.push_back(std::make_unique<cSilentBenchObject>(name, 0x200));
    return objects;
}

// 5.1 mains, so the page shows six columns of two fields each.
sMixerConfigurationSettings SurroundConfiguration()
{
    return MakeMixerConfiguration(2, 1, 2, 1, 2, 1, eMainMix51Surround, 1, 2, 1);
}

struct sPAFLBench : sHolderBenchEnvironment {
    sPAFLBench() : sHolderBenchEnvironment(SurroundConfiguration()) {}
    std::vector<std::unique_ptr<cSilentBenchObject>> engine = PAFLEngineObjects();
};

// The links one configuration change takes down and makes again.
ULONG PAFLLinksPerChange(cPAFLForm& page)
{
    const ULONG before = gSystemBuilder->GetMadeCount();
    page.MixerConfigurationChanged();
    RunNetworkUntilBuilderIdle();
    return gSystemBuilder->GetMadeCount() - before;
}

void BM_PAFLMixerConfigurationChange(benchmark::State& state)
{
    sPAFLBench bench;
    auto page = std::make_unique<cPAFLForm>(nullptr);
    if (!RunNetworkUntilBuilderIdle()) {
        state.SkipWithError("the page's links never settled");
        return;
    }
    ULONG made = 0;
    for (auto _ : state)
        made = PAFLLinksPerChange(*page);
    if (!page->GetMainsDriver(5) || !page->GetMainsDriver(cPAFLForm::kMainsSlots + 5))
        state.SkipWithError("the 5.1 mains columns were not built");
    state.counters["links"] = double(made);
    page.reset();
    RunNetworkUntilBuilderIdle();
}
BENCHMARK(BM_PAFLMixerConfigurationChange)->Unit(benchmark::kMicrosecond);

// As many link commands as one change makes, queued bare between the same
// engine mixer and one object, made and taken down in turn.
void BM_PAFLMixerConfigurationChange_BareLinkCommands(benchmark::State& state)
{
    sPAFLBench bench;
    int commands = 0;
    {
        auto page = std::make_unique<cPAFLForm>(nullptr);
        RunNetworkUntilBuilderIdle();
        commands = int(PAFLLinksPerChange(*page));
        page.reset();
        RunNetworkUntilBuilderIdle();
    }
    RunBareLinkBaseline(state, "Main PAFL Gains", commands, "PAFL Bench Target");
}
BENCHMARK(BM_PAFLMixerConfigurationChange_BareLinkCommands)->Unit(benchmark::kMicrosecond);

// 42 mono groups, 12 mono auxes and 10 mono matrices: 64 mix strips, every
// bus used, no mains.
sMixerConfigurationSettings SixtyFourStripsConfiguration()
{
    return MakeMixerConfiguration(42, 0, 0, 0, 12, 0, eMainMixNone, 0, 10, 0);
}

constexpr int kStrips = 64;

// The holder's peers stand in for the mix rack's channel mapper.
struct sAssignBench : sHolderBenchEnvironment {
    sAssignBench() : sHolderBenchEnvironment(SixtyFourStripsConfiguration()) {}
};

void BM_TalkbackAssignPageBuild_64Strips(benchmark::State& state)
{
    sAssignBench bench;
    int tiles = 0;
    for (auto _ : state) {
        auto* page = new cTalkbackAssignmentForm(true, nullptr);
        RunNetworkUntilBuilderIdle();
        state.PauseTiming();
        tiles = page->GetContainer()->GetTiles().size();
        delete page;
        RunNetworkUntilBuilderIdle();
        state.ResumeTiming();
    }
    if (tiles != kStrips)
        state.SkipWithError("the page does not show 64 strips");
    state.counters["strips"] = tiles;
}
BENCHMARK(BM_TalkbackAssignPageBuild_64Strips)->Unit(benchmark::kMicrosecond);

// The same page frame and grid of strips, laid out as the page lays them,
// with no switch objects and no links.
void BM_TalkbackAssignPageBuild_64StripsWithoutSwitchesBaseline(benchmark::State& state)
{
    sAssignBench bench;
    QList<cChannel*> channels;
    const QList<cChannel*> mixes = bench.holder->GetChannelManager()->GetVisibleMixOutputChannels();
    for (eChannelStripType type : cMixAssignmentFormBase::AssignableTypes())
        for (cChannel* channel : mixes)
            if (channel->GetChannelStripKey().mType == type)
                channels.append(channel);
    if (channels.size() != kStrips) {
        state.SkipWithError("the configuration does not give 64 strips");
        return;
    }
    for (auto _ : state) {
        auto* page = new cFormBase(nullptr);
        page->resize(cMixAssignmentFormBase::kWidth, cMixAssignmentFormBase::kHeight);
        auto* panel = new cStyledPanel(page);
        panel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
        panel->setGeometry(7, 7, cMixAssignmentFormBase::kWidth - 14, cMixAssignmentFormBase::kHeight - 12);
        auto* panelLayout = new QVBoxLayout(panel);
        auto* grid = new QGridLayout();
        panelLayout->addLayout(grid);
        int row = 0;
        int column = 0;
        for (cChannel* channel : channels) {
            auto* tile = new cChannelStripAssignWidget(QSize(89, 56), channel, Qt::Horizontal, panel);
            grid->addWidget(tile, row, column, 1, 1, Qt::AlignCenter);
            if (++column == 8) {
                column = 0;
                ++row;
            }
        }
        panel->show();
        RunNetworkUntilBuilderIdle();
        state.PauseTiming();
        delete page;
        RunNetworkUntilBuilderIdle();
        state.ResumeTiming();
    }
    state.counters["strips"] = channels.size();
}
BENCHMARK(BM_TalkbackAssignPageBuild_64StripsWithoutSwitchesBaseline)->Unit(benchmark::kMicrosecond);

} // namespace AudioSetupPagesBenchFile
