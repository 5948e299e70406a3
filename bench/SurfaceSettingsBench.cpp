// The surface's settings managers: one edit by message on each manager (custom
// meter page, quick name, preference, south screen layout), from the message
// to its file written aside and renamed into place. Baseline in the same run:
// the same bytes written to the same path with QSaveFile alone.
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

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace SurfaceSettingsBench

static void BM_SurfaceSettingsEdit(benchmark::State& state)
{
    SurfaceSettingsBench::cScratchData scratch;
    SurfaceSettingsBench::sEditTarget target = SurfaceSettingsBench::MakeTarget(int(state.range(0)));
    gRegistryRouter->SyscallPoll();
    int edit = 0;
    for (auto _ : state) {
        SurfaceSettingsBench::Deliver(target, target.mEdits[edit]);
        edit ^= 1;
    }
    state.SetLabel(SurfaceSettingsBench::TargetName(int(state.range(0))));
    state.counters["file_bytes"] = double(SurfaceSettingsBench::FileBytes(target.mPath).size());
    target.mManager.reset();
}
BENCHMARK(BM_SurfaceSettingsEdit)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The same file contents the edits produce, written with QSaveFile alone.
static void BM_SurfaceSettingsEdit_Baseline(benchmark::State& state)
{
    SurfaceSettingsBench::cScratchData scratch;
    SurfaceSettingsBench::sEditTarget target = SurfaceSettingsBench::MakeTarget(int(state.range(0)));
    QByteArray contents[2];
    for (int edit = 0; edit < 2; ++edit) {
        SurfaceSettingsBench::Deliver(target, target.mEdits[edit]);
        contents[edit] = SurfaceSettingsBench::FileBytes(target.mPath);
    }
    const QString path = target.mPath;
    target.mManager.reset();
    int edit = 0;
    for (auto _ : state) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(contents[edit]) != contents[edit].size() ||
            !file.commit())
            state.SkipWithError("baseline write failed");
        edit ^= 1;
    }
    state.SetLabel(SurfaceSettingsBench::TargetName(int(state.range(0))));
    state.counters["file_bytes"] = double(contents[0].size());
}
BENCHMARK(BM_SurfaceSettingsEdit_Baseline)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
