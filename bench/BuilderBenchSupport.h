#pragma once
// What the benchmarks of pages and views that link to engine objects share: a
// silent stand-in for such an object, a loop that delivers network messages
// and Qt events until the system builder has made every queued link, and the
// touch screen's holder made on a mixer configuration with its peers' stand-ins.
#include "BenchNullEventLogger.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/RemoteSurfaceHardwareDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ProjectResources.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include "UIManagers/HolderPeersStandIn.h"
#include "support/MixerConfigurations.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <climits>
#include <memory>
#include <vector>

// An engine or surface object a page links to: answers current-value requests
// with nothing.
class cSilentBenchObject : public cNetObject
{
public:
    explicit cSilentBenchObject(const char* name, UWORD parameters = 0x400)
        : cNetObject(name, parameters, false, false)
    {
    }
    ~cSilentBenchObject() override { Unregister(); }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }
};

// Delivers messages and events until the builder is idle; false when it never settles.
inline bool RunNetworkUntilBuilderIdle()
{
    for (int round = 0; round < 1000000; ++round) {
        QCoreApplication::processEvents();
        const int count = gRegistryRouter->SyscallPollSome(INT_MAX);
        if (count == 0 && !gSystemBuilder->IsBusy())
            return true;
    }
    return !gSystemBuilder->IsBusy();
}

// The baseline of a page's relinking, for every iteration: as many link
// commands, from consecutive parameters of one object to one parameter of a
// silent target, queued bare and made or taken down in turn until the builder
// is idle.
inline void RunBareLinkBaseline(benchmark::State& state, const char* source, int count, const char* targetName)
{
    cSilentBenchObject target(targetName, 0x10);
    UBYTE remove = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            CreateAssignmentsUtility(source, UWORD(0x1000 + i), target.GetObjectName(), 0x1000, true, remove, 1);
        RunNetworkUntilBuilderIdle();
        remove = remove ? 0 : 1;
    }
    state.counters["links"] = double(count);
}

// Until the builder is idle and a page's builder wait has run its work. The
// wait's timer looks every few milliseconds, which is its own pace and not
// the page's work: the bench looks itself as soon as the network is quiet.
template <class tWait> void RunNetworkUntilWaitDone(tWait* wait)
{
    RunNetworkUntilBuilderIdle();
    for (int round = 0; round < 100000 && wait->IsWaiting(); ++round) {
        wait->Look();
        RunNetworkUntilBuilderIdle();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The tab styles copy the fonts of the font manager they were built with:
// built again from this run's manager, and dropped before it goes.
struct sTabStylesOfThisRun {
    sTabStylesOfThisRun() { cTabWidgetStyles::ResetForTests(); }
    ~sTabStylesOfThisRun() { cTabWidgetStyles::ResetForTests(); }
};

// The network, the pictures and fonts, the mix rack's configuration and the
// holder with every peer it links to standing in; the benches keep their own
// objects as members after this one, so those go first.
struct sHolderBenchEnvironment {
    // With a surface model, the surface's layout is known before the holder
    // (and its bank switcher manager) is made.
    explicit sHolderBenchEnvironment(const sMixerConfigurationSettings& mixerConfiguration,
                                     eUnitType surface = eUnitTypeNone)
    {
        cEventLogger::SetInstance(&logger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        InitProjectResources();
        cTouchScreenFontManager::Init(1.0f);
        InitGraphicsGlobals();
        cDiscovery::Instance()->Connect("", nullptr, false);
        cQZNetMessage mixer = MixerConfigurationMessage(mixerConfiguration);
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&mixer);
        if (surface != eUnitTypeNone) {
            cSurfaceDiscovery::Instance()->Connect("", nullptr);
            cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetRemoteSurfaceHardwareDiscovery()
                ->SetSurfaceUnitType(surface);
        }
        quickNames = std::make_unique<cQuickNameManager>();
        peers = std::make_unique<sHolderPeersStandIn>(std::vector<int>{12, 12, 12},
                                                      cTouchScreenPeersStandIn::kRealQuickNameManager);
        holder = cUIManagerHolder::Instance();
        holder->InitialEnquiryComplete();
        RunNetworkUntilBuilderIdle();
    }
    ~sHolderBenchEnvironment()
    {
        cUIManagerHolder::DeleteInstance();
        peers.reset();
        quickNames.reset();
        cSurfaceDiscovery::DeleteInstance();
        cDiscovery::DeleteInstance();
        RunNetworkUntilBuilderIdle();
        UnInitGraphicsGlobals();
        cTouchScreenFontManager::Cleanup();
        UninitialiseSyscall();
        cEventLogger::SetInstance(nullptr);
    }

    cBenchNullEventLogger logger;
    std::unique_ptr<cQuickNameManager> quickNames;
    std::unique_ptr<sHolderPeersStandIn> peers;
    cUIManagerHolder* holder = nullptr;
};
