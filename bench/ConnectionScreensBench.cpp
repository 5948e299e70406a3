// The touch screen's connection screens and system pages, each against a
// baseline in the same run:
//  - a 1,000-event history merged into the event log page (sorted, pruned to
//    100, one repaint), against making the same rows, adding 100 of them bare
//    to a list and deleting the rest;
//  - the connection-failed screen replaced through the not-connected driver,
//    against the same screen's form built and deleted without the driver;
//  - the system information file written by the event log page, against the
//    same lines from a fresh firmware versions object through a bare stream.
#include "BenchNullEventLogger.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ProjectResources.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/EventLogForm.h"
#include "KRX/TouchScreen/Forms/EventLogListItem.h"
#include "KRX/TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"
#include "KRX/TouchScreen/Forms/Unconnected/UnconnectedRootForm.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

namespace {

// The network, the pictures and fonts and a local mix rack; data files in a
// folder of the run's own.
struct sConnectionScreensBench {
    // The members are built before this body runs, so the temporary folder and the logger already
    // exist when they are used here. HOME is redirected before any other set-up, so a path worked
    // out from it later falls inside that folder.
    sConnectionScreensBench()
    {
        qputenv("HOME", mHome.path().toUtf8());
        cEventLogger::SetInstance(&mLogger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        InitProjectResources();
        cTouchScreenFontManager::Init(1.0f);
        InitGraphicsGlobals();
        cDiscovery::Instance()->Connect("", nullptr, false);
        gRegistryRouter->SyscallPoll();
    }
    // Discovery goes first, while the network layer is still up, and the poll after the abort runs
    // before the pictures, fonts and network are taken down. The logger is uninstalled last: it is
    // a member and dies as soon as this body ends, so the instance pointer must not outlive it.
    ~sConnectionScreensBench()
    {
        cDiscovery::DeleteInstance();
        gSystemBuilder->AbortAllLinksAndExitbusy();
        gRegistryRouter->SyscallPoll();
        UnInitGraphicsGlobals();
        cTouchScreenFontManager::Cleanup();
        UninitialiseSyscall();
        cEventLogger::SetInstance(nullptr);
    }

    // Removed from disk with its contents when the fixture is destroyed, so files written by a
    // benchmark last only as long as its fixture.
    QTemporaryDir mHome;
    cBenchNullEventLogger mLogger;
};

// Builds the same 1,000 events on every call, because the generator starts from a fixed seed. Both
// event log benchmarks therefore work on identical input.
QList<sTraceEvent> History()
{
    QList<sTraceEvent> events;
    const QDateTime start(QDate(2016, 3, 1), QTime(14, 0, 0));
    ULONG x = 13579;
    for (int i = 0; i < 1000; ++i) {
        // The low bits of a generator like this repeat after short periods, so the time below is
        // taken from the bits above the lowest eight.
        x = x * 1103515245u + 12345u;
        sTraceEvent event;
        // Offsets run from 0 to 99,999 seconds, so times fall between 14:00:00 on 1 March and
        // 17:46:39 on 2 March. They come in no order and two events may share one, which leaves
        // the sorting to the receiver.
        event.mTime = start.addSecs(qint64((x >> 8) % 100000));
        // The index keeps every text different, even where times are equal; levels cycle through
        // 0, 1 and 2, so event 4 gets level 1.
        event.SetText(QByteArray("Fader moved on layer ") + QByteArray::number(i));
        event.mLevel = SLONG(i % 3);
        events.append(event);
    }
    return events;
}

void BM_EventLog_1000EventHistoryMerged(benchmark::State& state)
{
    sConnectionScreensBench bench;
    const QList<sTraceEvent> history = History();
    // One form serves every pass, so its construction is not timed. Being declared after the
    // fixture, it is also destroyed before the fonts and pictures are released.
    cEventLogForm form(nullptr);
    for (auto _ : state) {
        form.HistoricEventsSlot(history, true, EVENT_LOG_SOURCE_STAGEBOX, "StageBox");
        state.PauseTiming();
        if (form.GetItems(EVENT_LOG_SOURCE_STAGEBOX).size() != 100)
            state.SkipWithError("not pruned to 100");
        // Empties the log outside the timing, so the next pass again merges into an empty list and
        // not into the 100 rows kept from this one.
        form.ClearLogs(EVENT_LOG_SOURCE_STAGEBOX);
        // Timing resumed after a failed check would stop the whole program.
        if (state.error_occurred())
            break;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EventLog_1000EventHistoryMerged)->Unit(benchmark::kMicrosecond);

void BM_EventLog_RowsMadeHundredAddedBaseline(benchmark::State& state)
{
    sConnectionScreensBench bench;
    const QList<sTraceEvent> history = History();
    cSortedListboxWidget list(nullptr);
    list.resize(757, 450);
    for (auto _ : state) {
        QList<cEventLogListItem*> rows;
        for (const sTraceEvent& event : history)
            rows.append(new cEventLogListItem(event, "StageBox", true));
        // Takes the first 100 rows in generated order, not the latest by time, since no choosing
        // or sorting belongs in the baseline. The other 900 are deleted inside the timing.
        for (int i = 0; i < rows.size(); ++i) {
            if (i < 100)
                list.AddItemLater(rows[i]);
            else
                delete rows[i];
        }
        list.RepaintList();
        state.PauseTiming();
        // The rows leave the list before they are deleted, so it keeps no pointers to freed rows.
        // The loop below must stop at 100, because the later entries of the array were already
        // deleted above.
        list.RemoveAllItems();
        for (int i = 0; i < 100; ++i)
            delete rows[i];
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EventLog_RowsMadeHundredAddedBaseline)->Unit(benchmark::kMicrosecond);

void BM_FailureScreen_ReplacedThroughTheDriver(benchmark::State& state)
{
    sConnectionScreensBench bench;
    cUnconnectedDisplayDriver driver(eTouchScreenUnified, nullptr, nullptr);
    for (auto _ : state) {
        driver.ShowConnectionFailedScreen(TSCFST_STAGEBOX_UNIT_TYPE_INVALID);
        benchmark::DoNotOptimize(driver.GetCurrentForm());
    }
    // The last screen has no successor to replace it, so it is deleted here, while the fixture's
    // fonts and pictures still exist.
    driver.DeleteCurrentForm();
}
BENCHMARK(BM_FailureScreen_ReplacedThroughTheDriver)->Unit(benchmark::kMicrosecond);

void BM_FailureScreen_RootFormBuiltAndDeletedBaseline(benchmark::State& state)
{
    sConnectionScreensBench bench;
    for (auto _ : state) {
        // Uses the same failure code as the driver benchmark, so both make the same screen. The
        // form has no parent, and its deletion is part of the timing.
        auto* form = new cUnconnectedRootForm(TSCFST_STAGEBOX_UNIT_TYPE_INVALID, nullptr);
        benchmark::DoNotOptimize(form);
        delete form;
    }
}
BENCHMARK(BM_FailureScreen_RootFormBuiltAndDeletedBaseline)->Unit(benchmark::kMicrosecond);

void BM_SystemInfo_Dumped(benchmark::State& state)
{
    sConnectionScreensBench bench;
    cEventLogForm form(nullptr);
    for (auto _ : state)
        if (!form.DumpSystemInfo())
            state.SkipWithError("not written");
}
BENCHMARK(BM_SystemInfo_Dumped)->Unit(benchmark::kMicrosecond);

void BM_SystemInfo_BareStreamBaseline(benchmark::State& state)
{
    sConnectionScreensBench bench;
    const QString folder = cFileLocations::EventExportParentDirectory();
    // The folder is made once, before the loop, so only the writing of the file is timed.
    QDir().mkpath(folder);
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    for (auto _ : state) {
        // Truncating makes each pass write the whole file afresh instead of adding to the last
        // one. The file is declared before the stream, so it outlives it and is closed at the end
        // of the pass, inside the timing.
        QFile file(QDir(folder).filePath("SystemInfoBaseline"));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        QTextStream stream(&file);
        // Made anew in each pass, so gathering the versions counts towards the time.
        cUIFirmwareVersions versions;
        stream << "System Info\r\n===========\r\n" << versions.GetAllVersionInfo() << "\r\n";
        stream << "TouchScreen State: NYI\r\nSurface State: Unknown or Invalid State\r\n\r\n";
        stream << "MixRack Hardware State:\r\n" << cUnconnectedRootForm::GetErrorString(rack->GetBootStatus())
               << "\r\n\r\nMixer Configuration\r\n===================\r\n";
        const sMixerConfigurationSettings& m = rack->GetMixerConfiguration();
        // The int casts make the counts print as figures even where a field has a character type.
        // The mix mode and LR lines are fixed text, not read from the rack.
        stream << "Number of PAFLs: " << int(m.mNumberOfPAFLs) << "\r\nNumber of Mono Groups: " << int(m.mNumberOfMonoGroups)
               << "\r\nNumber of Stereo Groups: " << int(m.mNumberOfStereoGroups) << "\r\nNumber of Mono FX Sends: "
               << int(m.mNumberOfMonoFXSends) << "\r\nNumber of Stereo FX Sends: " << int(m.mNumberOfStereoFXSends)
               << "\r\nNumber of Mono Auxes: " << int(m.mNumberOfMonoAuxes) << "\r\nNumber of Stereo Auxes: "
               << int(m.mNumberOfStereoAuxes) << "\r\nMain Mix Mode: None\r\nMain LR channels are Mono\r\n"
               << "Number of Mono Matrix: " << int(m.mNumberOfMonoMatrices) << "\r\nNumber of Stereo Matrix: "
               << int(m.mNumberOfStereoMatrices) << "\r\n\r\nInput Stereo Configuration\r\n"
               << "==========================\r\n";
        // Pair 0 writes "Inputs 1/2" and pair 63 "Inputs 127/128", so 128 inputs are covered.
        for (int pair = 0; pair < 64; ++pair)
            stream << "Inputs " << 2 * pair + 1 << "/" << 2 * pair + 2 << " are mono\r\n";
        stream.flush();
    }
}
BENCHMARK(BM_SystemInfo_BareStreamBaseline)->Unit(benchmark::kMicrosecond);

} // namespace
