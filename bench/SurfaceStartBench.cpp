// Surface start: the root's first phase, then its second phase for the
// largest model and mixer configuration until the system builder is idle,
// with the real soft controls and remote-controller managers; against as
// many bare registrations and link commands in the same run.
#include "BenchNullEventLogger.h"
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/Surface/Core/Root/Surface.h"
#include "KRX/Surface/Core/Root/SurfaceApplicationServices.h"
#include "KRX/Surface/Core/Root/SurfaceHardwareDiscovery.h"
#include "KRX/Surface/Core/Strips/StripServices.h"
#include "KRX/Surface/SoftControls/IPCtlrSurfaceManagerHolder.h"
#include "KRX/Surface/SoftControls/MixRackConfigurationSource.h"
#include "KRX/Surface/SoftControls/SurfaceSoftControlsCreator.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "KRX/KRXCommon/SettingsKeys.h"

#include <benchmark/benchmark.h>

#include <QSettings>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SurfaceStartBench {

// A rack or panel object stand-in: it has no values, so a new link gets none,
// and the requests of its own clients (the scene intermediary asking the
// rack's scene manager for its headers) go unanswered.
class cStartBenchObject : public cNetObject
{
public:
    static constexpr UWORD kFirstClientMethod = 0x0100;
    cStartBenchObject(const char* name, UWORD parameters) : cNetObject(name, parameters, false, false) {}
    ~cStartBenchObject() override { Unregister(); }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
    void EntrypointMessage(cQZNetMessage& message) override
    {
        // Methods below 0x0100 reach the base class, which keeps links and parameters working;
        // 0x0100 and above are dropped here without a reply. So 0x00FF is passed on and 0x0100 is
        // not.
        if (message.mMethod < kFirstClientMethod)
            cNetObject::EntrypointMessage(message);
    }
};

// Returns its two configurations by reference, so whatever the world writes into mMixer before a
// surface starts is what that surface reads. The rack must therefore outlive each surface given
// it. The input configuration keeps its default values.
class cStartBenchRack : public cStripRackContext
{
public:
    const char* GetMixRackPrefix() const override { return ""; }
    const sMixerConfigurationSettings& GetMixerConfiguration() const override { return mMixer; }
    const sInputConfigurationSettings& GetInputConfiguration() const override { return mInputs; }
    UBYTE GetChannelSelectorInstanceNumber() const override { return 0; }
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInputs;
};

class cStartBenchApplication : public cSurfaceApplicationServices
{
public:
    void ShutDownRequested(bool) override {}
    void StageboxConnectionCancelRequested() override {}
    cSurfaceRootServices* GetSurfaceRootServices() override { return nullptr; }
    bool GetCurrentUserPermission(eUserPermissions) override { return true; }
    void PermissionBlocked() override {}
};

// Gives up after 100000 rounds rather than hanging, so a return does not prove that the builder is
// idle; a caller that depends on it has to ask IsBusy() again.
void PollUntilIdle()
{
    for (int round = 0; round < 100000 && gSystemBuilder->IsBusy(); ++round)
        gRegistryRouter->SyscallPoll();
    // The loop stops as soon as the builder is idle, or never runs if it was idle already; this
    // extra poll handles messages still waiting at that point.
    gRegistryRouter->SyscallPoll();
}

// A private data and settings folder, the largest model and configuration,
// and a stand-in for every object outside the surface that it links to.
struct sStartBenchWorld {
    sStartBenchWorld()
    {
        mOldData = qgetenv("XDG_DATA_HOME");
        mOldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_DATA_HOME", (mFolder.path() + "/data").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (mFolder.path() + "/config").toLocal8Bit());
        // QSettings may have worked out its paths before the environment changed, so the user path
        // is set explicitly too. It only affects QSettings objects made afterwards, hence its
        // place before the next line.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mFolder.path() + "/config");
        QSettings().setValue(SETTING_CONSOLE_ID, int(eUnitTypeMavrelSurface));
        cEventLogger::SetInstance(&mLogger);
        mFactories.mSoftControls = &mSoftControls;
        mFactories.mIPCtlrHolder = cIPCtlrSurfaceManagerHolder::Factory(mRackSource);
        // 62 mixes: every kind of bus, 5.1 mains, all inputs mono.
        sMixerConfigurationSettings& m = mRack.mMixer;
        // The total of 62 counts two for each stereo bus and for the PAFL, and six for the 5.1
        // mains: 12 + 8 + 8 + 8 + 8 + 8 + 6 + 2 + 2.
        m.mNumberOfMonoGroups = 12;
        m.mNumberOfStereoGroups = 4;
        m.mNumberOfMonoFXSends = 8;
        m.mNumberOfStereoFXSends = 4;
        m.mNumberOfMonoAuxes = 8;
        m.mNumberOfStereoAuxes = 4;
        m.mMainMixMode = eMainMix51Surround;
        m.mNumberOfPAFLs = 1;
        m.mNumberOfMonoMatrices = 2;
        m.mNumberOfStereoMatrices = 0;

        // A first start finds what the surface links to outside itself.
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        {
            cSurface surface(&mApplication, nullptr, mFactories);
            surface.InitialEnquiryComplete(mRack);
            // Read before any poll in this block, while the commands from both phases are still
            // queued. Their number becomes the link count that the baseline repeats.
            const std::vector<sParameterLinkingCommand> commands = gSystemBuilder->GetQueuedCommands();
            mLinks = long(commands.size());
            std::map<std::string, bool> own;
            for (const sParameterLinkingCommand& c : commands) {
                for (const auto& end : {std::make_pair(std::string(c.mSourcePath), c.mSourceParameter),
                                        std::make_pair(std::string(c.mDestinationPath), c.mDestinationParameter)}) {
                    own[end.first] = gRegistryRouter->FindObjectByName(end.first.c_str()) != nullptr;
                    UWORD& parameters = mOutside[end.first];
                    // Keeps the highest offset seen, plus one, as the size. Links to
                    // PARAMETER_BASE + 2 and PARAMETER_BASE + 9 give 10 parameters, whichever
                    // comes first.
                    parameters = std::max<UWORD>(parameters, UWORD(end.second - PARAMETER_BASE + 1));
                }
            }
            // Counts distinct names, however many links use them. A surface object that no link
            // mentions is not counted.
            for (const auto& entry : own)
                if (entry.second) {
                    mOutside.erase(entry.first);
                    ++mSurfaceObjects;
                }
        }
        UninitialiseSyscall();
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        for (const auto& entry : mOutside)
            mStandIns.push_back(std::make_unique<cStartBenchObject>(entry.first.c_str(), entry.second));
    }
    ~sStartBenchWorld()
    {
        mStandIns.clear();
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
        cEventLogger::SetInstance(nullptr);
        qputenv("XDG_DATA_HOME", mOldData);
        qputenv("XDG_CONFIG_HOME", mOldConfig);
    }

    // Declared first so that it is destroyed last: the folder is removed only after the other
    // members are gone.
    QTemporaryDir mFolder;
    QByteArray mOldData;
    QByteArray mOldConfig;
    cBenchNullEventLogger mLogger;
    cStartBenchRack mRack;
    cRackContextConfigurationSource mRackSource{mRack};
    cStartBenchApplication mApplication;
    cSurfaceSoftControlsCreator mSoftControls;
    sSurfaceFactories mFactories;
    std::map<std::string, UWORD> mOutside;
    std::vector<std::unique_ptr<cStartBenchObject>> mStandIns;
    long mLinks = 0;
    long mSurfaceObjects = 0;
};

// Timed from construction of the surface until polling ends. The world is built once beforehand,
// and destroying the surface is left out of the time.
void BM_SurfaceStart(benchmark::State& state)
{
    sStartBenchWorld world;
    for (auto _ : state) {
        auto surface = std::make_unique<cSurface>(&world.mApplication, nullptr, world.mFactories);
        surface->InitialEnquiryComplete(world.mRack);
        PollUntilIdle();
        state.PauseTiming();
        if (gSystemBuilder->IsBusy())
            state.SkipWithError("builder still busy");
        surface.reset();
        // Clears what the teardown left queued, so the next iteration does not pay for it.
        gRegistryRouter->SyscallPoll();
        // Timing resumed after a failed check would stop the whole program.
        if (state.error_occurred())
            break;
        state.ResumeTiming();
    }
    state.counters["links"] = double(world.mLinks);
    state.counters["surface objects"] = double(world.mSurfaceObjects);
}
BENCHMARK(BM_SurfaceStart)->Unit(benchmark::kMillisecond)->UseRealTime();

// As many bare objects registered, and as many links made among them.
void BM_SurfaceStartBaseline(benchmark::State& state)
{
    sStartBenchWorld world;
    // At least two, so that a link's ends are different objects; with one, both indexes below
    // would be 0.
    const long objects = std::max(2L, world.mSurfaceObjects);
    std::vector<std::string> names;
    for (long i = 0; i < objects; ++i)
        names.push_back("Start Bench Bare " + std::to_string(i));
    for (auto _ : state) {
        std::vector<std::unique_ptr<cStartBenchObject>> bare;
        for (const std::string& name : names)
            bare.push_back(std::make_unique<cStartBenchObject>(name.c_str(), 64));
        // Links run round a ring of objects. With 10 objects, link 13 joins object 3 to object 4
        // at PARAMETER_BASE + 13, and link 19 joins 9 back to 0. Offsets stay within 0 to 63,
        // matching the 64 parameters each object is made with.
        for (long l = 0; l < world.mLinks; ++l)
            CreateAssignmentsUtility(names[size_t(l % objects)].c_str(), UWORD(PARAMETER_BASE + l % 64),
                                     names[size_t((l + 1) % objects)].c_str(), UWORD(PARAMETER_BASE + l % 64),
                                     (l % 2) != 0, 0, 1);
        PollUntilIdle();
        state.PauseTiming();
        // The names are used again in the next iteration, so the objects are destroyed and the
        // queue polled first, outside the timing.
        bare.clear();
        gRegistryRouter->SyscallPoll();
        state.ResumeTiming();
    }
    state.counters["links"] = double(world.mLinks);
}
BENCHMARK(BM_SurfaceStartBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace SurfaceStartBench
