#pragma once
// A Unified touch screen with its interface built, on the tests' stand-ins
// for the surface and rack objects it links to; links to objects that are
// not here are dropped. Shared by the touch screen's benchmarks.
#include "BenchNullEventLogger.h"
#include "UIManagers/HolderPeersStandIn.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"
#include "KRX/Surface/Core/Identity/SurfaceIdentification.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <QCoreApplication>

#include <climits>
#include <memory>

// Polls the registry until no message is left and the builder is idle.
inline void PollRegistryUntilIdle()
{
    for (int round = 0; round < 1000000; ++round) {
        const int count = gRegistryRouter->SyscallPollSome(INT_MAX);
        if (count == 0 && !gSystemBuilder->IsBusy())
            break;
    }
}

struct sUnifiedDialogBench {
    sUnifiedDialogBench()
    {
        cEventLogger::SetInstance(&logger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        cScreenScaling::SetScalingFactor(1.0);
        cTouchScreenFontManager::Init(1.0f);
        InitGraphicsGlobals();
        identification = std::make_unique<cSurfaceIdentification>(nullptr, eUnitTypeMavrelSurface);
        identification->SetBootStatus(eHardwareOK);
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        PollRegistryUntilIdle();
        peers = std::make_unique<sHolderPeersStandIn>();
        // The Admin logged in: no login page before the interface.
        peers->mManagerPeers.mUserIdentification.SetParameter(0x1000, {0, 0}, false);
        cUIManagerHolder::Instance()->InitialEnquiryComplete();
        Settle();
        dialog = std::make_unique<cUserInterfaceDialog>(eTouchScreenUnified, nullptr);
        dialog->InitialEnquiryComplete();
        Settle();
    }
    ~sUnifiedDialogBench()
    {
        dialog.reset();
        cUIManagerHolder::DeleteInstance();
        peers.reset();
        cSurfaceDiscovery::DeleteInstance();
        identification.reset();
        PollRegistryUntilIdle();
        UnInitGraphicsGlobals();
        cImageManager::DeleteInstance();
        cTouchScreenFontManager::Cleanup();
        UninitialiseSyscall();
        cEventLogger::SetInstance(nullptr);
    }
    void Settle()
    {
        for (int round = 0; round < 50; ++round) {
            gRegistryRouter->SyscallPollSome(INT_MAX);
            QCoreApplication::processEvents();
        }
        gSystemBuilder->AbortAllLinksAndExitbusy();
        PollRegistryUntilIdle();
        QCoreApplication::processEvents();
    }

    cBenchNullEventLogger logger;
    std::unique_ptr<cSurfaceIdentification> identification;
    std::unique_ptr<sHolderPeersStandIn> peers;
    std::unique_ptr<cUserInterfaceDialog> dialog;
};
