// The East panel on the touch screen's holder: a soft page arriving for the
// shown page, its two compressor blocks rebuilt and linked until the builder
// is idle, against the same blocks' widgets built without drivers plus the
// same link commands queued bare; and a Follow Sel send block relinked on a
// selection, against the same link commands queued bare. Each against its
// baseline in the same run; the surface's objects stand in silently.
#include "BuilderBenchSupport.h"
#include "KRX/KRXCommon/Surface/SoftPage.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXQtGUIComponents/CompressorGraphWidget.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/TFTSoftRotaryManager.h"
#include "KRX/TouchScreen/Forms/East/EastComponentBlock.h"
#include "KRX/TouchScreen/Forms/East/EastComponentPage.h"
#include "KRX/TouchScreen/Forms/EastComponentForm.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/Widgets/HistogramWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "support/ProbeNetObject.h"
#include "support/SoftRotaryTestSupport.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace EastPanelBenchFile {

using tBytes = std::vector<UBYTE>;

sSoftPage Page(UBYTE upper, UBYTE lower, const UBYTE colours[6])
{
    return SoftPageOf(upper, lower, eSoftRotaryFollowSel, colours);
}

// A widget of a built block as the baseline makes it again: its class, its
// parent's place in the list (-1 for the block itself) and its geometry.
struct sWidgetRecord {
    // The name from Qt's meta-object, which BuildBare compares as text to choose the constructor.
    std::string mClass;
    // An index into the same list; it is smaller than the record's own index, because a parent is
    // added before its children.
    int mParent;
    QRect mGeometry;
};

// Walks the tree depth first and appends each widget before going down into it. Children that are
// not widgets, such as layouts or timers, are skipped.
void Record(const QWidget* widget, int parent, std::vector<sWidgetRecord>& records)
{
    for (const QObject* child : widget->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (!w)
            continue;
        records.push_back({w->metaObject()->className(), parent, w->geometry()});
        // The index of the record just added, worked out before the call below adds more.
        Record(w, int(records.size()) - 1, records);
    }
}

// The same widgets, made bare: no drivers, no links, no pictures asked for.
QWidget* BuildBare(const std::vector<sWidgetRecord>& records, QRect area, QWidget* parent)
{
    cProjectFontManager* fonts = cProjectFontManager::Instance();
    auto* block = new QWidget(parent);
    block->setGeometry(area);
    // Runs parallel to the records: made[i] is the widget for records[i], so a parent index can be
    // looked up directly.
    std::vector<QWidget*> made;
    made.reserve(records.size());
    for (const sWidgetRecord& r : records) {
        QWidget* into = r.mParent < 0 ? block : made[size_t(r.mParent)];
        QWidget* w = nullptr;
        // The comparison is exact, so a class that is not listed, even one derived from a listed
        // class, becomes a plain QWidget with the same geometry.
        if (r.mClass == "cTextDisplay")
            w = new cTextDisplay(QString(), fonts->mStyleArial10_D1D3D4, into);
        else if (r.mClass == "cValueWidget")
            w = new cValueWidget(fonts->mStyleArial10_D1D3D4, fonts->mStyleArial10_D1D3D4,
                                 cValueWidgetBase::DISPLAY_STYLE_TEXT_ONLY, into);
        else if (r.mClass == "cRotaryWidget")
            w = new cRotaryWidget(into);
        else if (r.mClass == "cMeterWidget")
            w = new cMeterWidget(into);
        else if (r.mClass == "cHistogramWidget")
            w = new cHistogramWidget(into);
        else if (r.mClass == "cImageWidget")
            w = new cImageWidget(into);
        else if (r.mClass == "cCompressorGraphWidget")
            w = new cCompressorGraphWidget(into);
        else
            w = new QWidget(into);
        // The recorded geometry is relative to the parent, and the parents are the same here, so
        // it can be used unchanged.
        w->setGeometry(r.mGeometry);
        made.push_back(w);
    }
    // A child added to a parent that is already visible stays hidden until it is shown; this shows
    // the block and the widgets inside it.
    block->show();
    return block;
}

// Shared by both kinds of page. The derived constructors run after this one, so they find the form
// built, its links settled and input 1 selected.
struct sEastBench {
    // The manager's parameter that holds the shown page's soft page; six consecutive parameters
    // from here are filled below.
    static constexpr UWORD kFirstPage = 4096;

    sEastBench() : environment(WorkedExampleMixerConfiguration()), holder(environment.holder)
    {
        first = holder->GetChannelManager()->GetChannel(eInputChannelStrip, 0);
        second = holder->GetChannelManager()->GetChannel(eInputChannelStrip, 1);
        holder->SetCurrentlySelectedChannel(first);
        // The manager and the surface objects are made before the form, so the names it links to
        // already exist.
        manager = std::make_unique<cProbeNetObject>("Soft Rotaries Control Manager", 6);
        for (UWORD p = kFirstPage; p < kFirstPage + 6; ++p)
            manager->SetParameter(p, tBytes(28, 0), false);
        // The surface's rotaries, keys and LEDs the screen's manager links to.
        for (const char* object : kSoftRotarySurfaceObjects) {
            surface.push_back(std::make_unique<cProbeNetObject>(
                (std::string("Control Surface Processing ") + object).c_str(), 5));
            // The rotaries' positions are words; keys and LEDs single bytes.
            const bool rotary = std::string(object).find("Rotary") != std::string::npos &&
                                std::string(object).find("LED") == std::string::npos;
            // Five parameters, 4096 to 4100, to match the count of 5 given to each probe.
            for (UWORD p = 4096; p < 4101; ++p)
                surface.back()->SetParameter(p, rotary ? tBytes{0x80, 0} : tBytes{0}, false);
        }
        {
            // The rotary manager is created, and later destroyed, with polling locked. The braces
            // release the lock before the network is run.
            cSyscallPollLocker lock;
            rotaries = std::make_unique<cTFTSoftRotaryManager>(eTouchScreenProcessing);
        }
        // Kept as a plain pointer for access only; the form is handed to formHolder and is not
        // deleted by this fixture.
        form = new cEastComponentForm(eTouchScreenProcessing, nullptr);
        formHolder = std::make_unique<cFormHolder>(eTouchScreenProcessing, form, QSize(112, 541));
        formHolder->show();
        RunNetworkUntilBuilderIdle();
    }
    ~sEastBench()
    {
        formHolder.reset();
        RunNetworkUntilBuilderIdle();
        {
            cSyscallPollLocker lock;
            rotaries.reset();
        }
        objects.clear();
        surface.clear();
        manager.reset();
        RunNetworkUntilBuilderIdle();
    }
    cEastComponentPage* Shown() const { return form->GetPage(0); }
    // A page built straight from its soft page, its link commands kept.
    std::vector<sParameterLinkingCommand> Build(const sSoftPage& page)
    {
        Shown()->CreatePage(page);
        // Read between creating the page and running the network, while the commands are still
        // queued.
        std::vector<sParameterLinkingCommand> commands = Queued();
        RunNetworkUntilBuilderIdle();
        return commands;
    }
    // The builder's queued commands, every object they name made to exist.
    std::vector<sParameterLinkingCommand> Queued()
    {
        std::vector<sParameterLinkingCommand> commands = gSystemBuilder->GetQueuedCommands();
        for (const sParameterLinkingCommand& c : commands)
            for (const char* name : {c.mSourcePath, c.mDestinationPath})
                if (!gRegistryRouter->FindObjectByName(name))
                    objects.push_back(std::make_unique<cSilentBenchObject>(name));
        return commands;
    }
    // The mixers' stand-ins answer a link with a membership byte; the send
    // levels and pans the commands name are words.
    void SendLevelsAsWords(const std::vector<sParameterLinkingCommand>& commands)
    {
        for (const sParameterLinkingCommand& c : commands)
            for (int end = 0; end < 2; ++end)
                if (auto* mixer = dynamic_cast<cProbeNetObject*>(
                        gRegistryRouter->FindObjectByName(end ? c.mDestinationPath : c.mSourcePath))) {
                    const UWORD method = end ? c.mDestinationParameter : c.mSourceParameter;
                    // The membership is cleared first, then the word is stored under the same
                    // parameter.
                    if (auto* members = dynamic_cast<cDCAMixerStandIn*>(mixer))
                        members->SetMember(method, false);
                    mixer->SetParameter(method, {0x80, 0}, false);
                }
    }
    // The surface tells the shown page its new soft page.
    void Arrive(const sSoftPage& page) { manager->SetParameter(kFirstPage, SoftPageBytes(page), true); }

    // The first member, so it is built before the holder pointer is read from it and destroyed
    // after the rest.
    sHolderBenchEnvironment environment;
    cUIManagerHolder* holder = nullptr;
    cChannel* first = nullptr;
    cChannel* second = nullptr;
    std::unique_ptr<cProbeNetObject> manager;
    std::vector<std::unique_ptr<cProbeNetObject>> surface;
    std::unique_ptr<cTFTSoftRotaryManager> rotaries;
    std::vector<std::unique_ptr<cSilentBenchObject>> objects;
    cEastComponentForm* form = nullptr;
    std::unique_ptr<cFormHolder> formHolder;
};

// Two compressor pages that differ by their ring colours, so each arrival
// is a new page.
const UBYTE kColours[2][6] = {{6, 2, 1, 6, 5, 3}, {1, 2, 6, 3, 5, 6}};

struct sCompressorBench : sEastBench {
    sCompressorBench()
    {
        // Builds colours 1 first and 0 last, so the panel ends on the page that is then stored as
        // the shown one. Each command list keeps the index of its colours.
        for (int i : {1, 0})
            commands[i] = Build(Page(3, 4, kColours[i]));
        // Stored as the shown page, so the first arrival in the loop differs.
        Arrive(Page(3, 4, kColours[0]));
        RunNetworkUntilBuilderIdle();
        for (cEastComponentBlock* block : {Shown()->GetUpperBlock(), Shown()->GetLowerBlock()}) {
            // Taken after the builder is idle, so the blocks are complete. One recording serves
            // both pages, as they differ only in colours.
            std::vector<sWidgetRecord> records;
            Record(block, -1, records);
            widgets.push_back(records);
            areas.push_back(block->geometry());
        }
    }
    std::vector<sParameterLinkingCommand> commands[2];
    // One list per block, upper first; areas uses the same order.
    std::vector<std::vector<sWidgetRecord>> widgets;
    std::vector<QRect> areas;
};

void BM_EastPanel_CompressorPageArrivesUntilIdle(benchmark::State& state)
{
    sCompressorBench bench;
    // Colours 0 are shown at the start, so the first arrival brings colours 1.
    int next = 1;
    int rebuilt = 0;
    for (auto _ : state) {
        const cEastComponentBlock* before = bench.Shown()->GetUpperBlock();
        bench.Arrive(Page(3, 4, kColours[next]));
        if (!RunNetworkUntilBuilderIdle())
            state.SkipWithError("the builder never settled");
        // Adds 1 when the upper block is a different object from before and is linked. Divided by
        // the iterations below, a result of 1.0 means that each arrival rebuilt and linked it.
        rebuilt += bench.Shown()->GetUpperBlock() != before && bench.Shown()->GetUpperBlock()->IsLinked();
        next ^= 1;
    }
    state.counters["links"] = double(bench.commands[0].size());
    state.counters["rebuilt"] = double(rebuilt) / double(state.iterations());
}
BENCHMARK(BM_EastPanel_CompressorPageArrivesUntilIdle)->Unit(benchmark::kMicrosecond);

void BM_EastPanel_SameWidgetsBuiltBareAndLinksQueued(benchmark::State& state)
{
    sCompressorBench bench;
    // The bare blocks are placed in the real page, so they have the same parent as the blocks they
    // imitate.
    QWidget* page = bench.Shown();
    std::vector<QWidget*> bare;
    int next = 1;
    size_t widgets = 0;
    for (auto _ : state) {
        // Deleting the previous blocks is part of the timed work, as replacing a page also removes
        // its old blocks. The first iteration has none to delete.
        for (QWidget* block : bare)
            delete block;
        bare.clear();
        for (size_t b = 0; b < bench.widgets.size(); ++b)
            bare.push_back(BuildBare(bench.widgets[b], bench.areas[b], page));
        // Replays the commands captured for this page, with the direction taken from each command.
        for (const sParameterLinkingCommand& command : bench.commands[next])
            gSystemBuilder->AddLinkCommandToList(command, command.mBidirectional != 0);
        if (!RunNetworkUntilBuilderIdle())
            state.SkipWithError("the builder never settled");
        next ^= 1;
    }
    // Counts the widgets inside the blocks; the two block widgets themselves are not in the
    // records.
    for (const std::vector<sWidgetRecord>& block : bench.widgets)
        widgets += block.size();
    for (QWidget* block : bare)
        delete block;
    state.counters["links"] = double(bench.commands[0].size());
    state.counters["widgets"] = double(widgets);
}
BENCHMARK(BM_EastPanel_SameWidgetsBuiltBareAndLinksQueued)->Unit(benchmark::kMicrosecond);

// A send levels page following the selection: inputs 1 and 2 selected in turn.
struct sSendsBench : sEastBench {
    sSendsBench()
    {
        sSoftPage page = Page(7, 7, kColours[0]);
        for (int r = 0; r < 3; ++r) {
            // Each send takes two fields, strip type and channel number, hence the step of 2: the
            // third send lies 4 fields after the first. The upper block gets three mono auxes and
            // the lower one three stereo auxes.
            page.mUpper.mFields[sSoftControlBlock::eSend1ChannelStripType + 2 * r] = eMonoAuxChannelStrip;
            page.mUpper.mFields[sSoftControlBlock::eSend1ChannelNumber + 2 * r] = UBYTE(r);
            page.mLower.mFields[sSoftControlBlock::eSend1ChannelStripType + 2 * r] = eStereoAuxChannelStrip;
            page.mLower.mFields[sSoftControlBlock::eSend1ChannelNumber + 2 * r] = UBYTE(r);
        }
        Build(page);
        Arrive(page);
        RunNetworkUntilBuilderIdle();
        // The first channel is already selected, so starting with the second makes both selections
        // real changes. The loop ends with the first channel selected again, which is the state
        // the benchmarks start from.
        for (cChannel* channel : {second, first}) {
            holder->SetCurrentlySelectedChannel(channel);
            // The comparison gives the index: 0 holds the commands for the second channel and 1
            // those for the first.
            commands[channel == first] = Queued();
            RunNetworkUntilBuilderIdle();
        }
        // Comes after both captures, when the objects named by either selection exist.
        for (const std::vector<sParameterLinkingCommand>& selection : commands)
            SendLevelsAsWords(selection);

    }
    std::vector<sParameterLinkingCommand> commands[2];
};

void BM_EastPanel_SendBlockFollowsASelectionUntilIdle(benchmark::State& state)
{
    sSendsBench bench;
    // Starts at 0, which selects the second channel, since the first is selected when the fixture
    // is ready.
    int next = 0;
    for (auto _ : state) {
        bench.holder->SetCurrentlySelectedChannel(next ? bench.first : bench.second);
        if (!RunNetworkUntilBuilderIdle())
            state.SkipWithError("the builder never settled");
        next ^= 1;
    }
    state.counters["links"] = double(bench.commands[0].size());
    // Shows as 1 if the upper block's first control is linked at the end, and as 0 if not.
    state.counters["linked"] = bench.Shown()->GetUpperBlock()->IsControlLinked(0);
}
BENCHMARK(BM_EastPanel_SendBlockFollowsASelectionUntilIdle)->Unit(benchmark::kMicrosecond);

void BM_EastPanel_SelectionLinksQueuedBare(benchmark::State& state)
{
    sSendsBench bench;
    int next = 0;
    for (auto _ : state) {
        // The selection itself stays as it is; only the commands that a change of selection would
        // queue are sent, in the same alternation as above.
        for (const sParameterLinkingCommand& command : bench.commands[next])
            gSystemBuilder->AddLinkCommandToList(command, command.mBidirectional != 0);
        if (!RunNetworkUntilBuilderIdle())
            state.SkipWithError("the builder never settled");
        next ^= 1;
    }
    state.counters["links"] = double(bench.commands[0].size());
}
BENCHMARK(BM_EastPanel_SelectionLinksQueuedBare)->Unit(benchmark::kMicrosecond);

} // namespace EastPanelBenchFile
