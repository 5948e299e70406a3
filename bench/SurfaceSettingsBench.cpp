// The surface's settings managers: one edit by message on each manager (custom
// meter page, quick name, preference, south screen layout), from the message
// to its file written aside and renamed into place. Baseline in the same run:
// the same bytes written beside it with QSaveFile alone.
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/Surface/Core/Settings/CustomMeteringManager.h"
#include "KRX/Surface/Core/Settings/PreferencesManager.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"
#include "KRX/Surface/Core/Settings/SouthConfigManager.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

namespace SurfaceSettingsBench {

// Points the data folders at a temporary folder for the run, so that the
// user's own settings files are never touched.
class cScratchData
{
public:
    cScratchData() : mOldHome(qgetenv("HOME")), mOldData(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("HOME", QFile::encodeName(mDir.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(mDir.path() + "/data"));
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
    }
    ~cScratchData()
    {
        UninitialiseSyscall();
        qputenv("HOME", mOldHome);
        qputenv("XDG_DATA_HOME", mOldData);
    }

private:
    QTemporaryDir mDir;
    QByteArray mOldHome;
    QByteArray mOldData;
};

// One manager, the two edits it alternates between (so that every edit
// changes something and is written) and the file they land in.
struct sEditTarget {
    std::unique_ptr<cNetObject> mManager;
    UWORD mMethod;
    std::vector<UBYTE> mEdits[2];
    QString mPath;
};

sEditTarget MakeTarget(int which)
{
    sEditTarget target;
    switch (which) {
    case 0: {
        auto* manager = new cCustomMeteringManager();
        target.mManager.reset(manager);
        target.mMethod = cCustomMeteringManager::M_EDIT_PAGE;
        // Four rows of eight inputs, then the same page with the mains added.
        std::vector<UBYTE> page = {4};
        for (int row = 0; row < 4; ++row) {
            page.push_back(8);
            for (int key = 0; key < 8; ++key) {
                page.push_back(1);
                page.push_back(UBYTE(8 * row + key));
            }
        }
        target.mEdits[0] = page;
        page[0] = 5;
        page.insert(page.end(), {2, 8, 0, 8, 1});
        target.mEdits[1] = page;
        target.mPath = cCustomMeteringManager::GetFile(0, cFileLocations::CustomMetersDirectory());
        break;
    }
    case 1:
        target.mManager.reset(new cQuickNameManager());
        target.mMethod = cQuickNameManager::M_SET_NAME;
        target.mEdits[0] = {0, 4, 'V', 'o', 'c', 'a', 'l', 0};
        target.mEdits[1] = {0, 4, 'G', 'u', 'i', 't', 'a', 'r', 0};
        target.mPath = cQuickNameManager::GetFile(0, cFileLocations::QuickNameDirectory());
        break;
    case 2:
        target.mManager.reset(new cPreferencesManager());
        target.mMethod = cPreferencesManager::M_PREFERENCE;
        target.mEdits[0] = {1};
        target.mEdits[1] = {0};
        target.mPath = cFileLocations::PreferencesFilePath();
        break;
    default: {
        auto* manager =
            new cSouthConfigManager(cSouthConfigManager::kSettingsName, cSouthConfigManager::eSettingsScreen);
        target.mManager.reset(manager);
        target.mMethod = cSouthConfigManager::M_CONFIG;
        target.mEdits[0] = {1, 3, 0, 5, 15, 3, 2, 5, 15, 3, 3, 5, 15};
        target.mEdits[1] = {1, 3, 0, 5, 15, 3, 2, 5, 15};
        target.mPath = manager->GetFilePath();
        break;
    }
    }
    return target;
}

const char* TargetName(int which)
{
    static const char* const kNames[] = {"custom meter page", "quick name", "preference", "south layout"};
    return kNames[which];
}

void Deliver(const sEditTarget& target, const std::vector<UBYTE>& data)
{
    cQZNetMessage message;
    message.mConnectionId = LOCAL_CONNECTION;
    message.mDestination = target.mManager->GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = target.mMethod;
    message.SetData(data.data(), UWORD(data.size()));
    SyscallSendMessage(message);
    gRegistryRouter->SyscallPoll();
}

// Wall and this thread's processor time, in microseconds.
struct sTimes {
    double mWall = 0;
    double mCPU = 0;
    void Add(const sTimes& from, const sTimes& to)
    {
        mWall += to.mWall - from.mWall;
        mCPU += to.mCPU - from.mCPU;
    }
};

sTimes Now()
{
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    const auto wall = std::chrono::steady_clock::now().time_since_epoch();
    sTimes t;
    t.mWall = double(std::chrono::duration_cast<std::chrono::nanoseconds>(wall).count()) / 1000.0;
    t.mCPU = double(cpu.tv_sec) * 1e6 + double(cpu.tv_nsec) / 1000.0;
    return t;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace SurfaceSettingsBench

// Each iteration makes one edit on the manager and writes the same bytes to a
// file beside it with QSaveFile alone, timing both; the two alternate so that
// the disk's moods fall on both alike. The iteration time is their sum; the
// counters give each side (wall and this thread's processor time, per edit)
// and their ratios.
static void BM_SurfaceSettingsEdit(benchmark::State& state)
{
    using SurfaceSettingsBench::Now;
    SurfaceSettingsBench::cScratchData scratch;
    SurfaceSettingsBench::sEditTarget target = SurfaceSettingsBench::MakeTarget(int(state.range(0)));
    gRegistryRouter->SyscallPoll();
    // The bytes each edit leaves in the file, for the baseline to write.
    QByteArray contents[2];
    for (int edit = 0; edit < 2; ++edit) {
        SurfaceSettingsBench::Deliver(target, target.mEdits[edit]);
        contents[edit] = SurfaceSettingsBench::FileBytes(target.mPath);
    }
    const QString baselinePath = target.mPath + ".baseline";
    SurfaceSettingsBench::sTimes edits, baseline;
    int edit = 0;
    for (auto _ : state) {
        const SurfaceSettingsBench::sTimes t0 = Now();
        SurfaceSettingsBench::Deliver(target, target.mEdits[edit]);
        const SurfaceSettingsBench::sTimes t1 = Now();
        QSaveFile file(baselinePath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(contents[edit]) != contents[edit].size() ||
            !file.commit())
            state.SkipWithError("baseline write failed");
        const SurfaceSettingsBench::sTimes t2 = Now();
        edits.Add(t0, t1);
        baseline.Add(t1, t2);
        edit ^= 1;
    }
    const double n = double(state.iterations() ? state.iterations() : 1);
    state.SetLabel(SurfaceSettingsBench::TargetName(int(state.range(0))));
    state.counters["edit_us"] = edits.mWall / n;
    state.counters["savefile_us"] = baseline.mWall / n;
    state.counters["ratio"] = baseline.mWall > 0 ? edits.mWall / baseline.mWall : 0;
    state.counters["edit_cpu_us"] = edits.mCPU / n;
    state.counters["savefile_cpu_us"] = baseline.mCPU / n;
    state.counters["cpu_ratio"] = baseline.mCPU > 0 ? edits.mCPU / baseline.mCPU : 0;
    state.counters["file_bytes"] = double(contents[0].size());
    target.mManager.reset();
}
BENCHMARK(BM_SurfaceSettingsEdit)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond)->UseRealTime();
