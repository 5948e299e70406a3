#pragma once
// A started mix rack with a simulated controller linked to one of its
// controller managers as the remote-controller setup's simulator page links
// it: keys to the manager's key parameters, the manager's LEDs, encoder values
// (both ways) and ranges to the simulator, each LCD screen manager's 13
// parameters to its simulated screen; and the brightness key and value, which
// a real controller links through its manager.
#include "IPCtlrSimTestSupport.h"

#include "KRX/KRXCommon/IPController/IPCtlrLCDScreenManager.h"
#include "KRX/KRXCommon/IPController/IPCtlrManagerBase.h"
#include "KRX/StageBox/Core/AudioCore/MixRackHost.h"
#include "KRX/StageBox/Core/NolbaBox.h"

class cIPCtlrSimRackHost : public cMixRackHost
{
public:
    UWORD GetMIDIServerPort() const override { return 0; }
};

class cIPCtlrSimLinkedTest : public cIPCtlrSimTest
{
protected:
    static constexpr int kRackPumpLimit = 20000000;
    static constexpr int kRackLinkTicks = 5000;

    void SetUp() override
    {
        cIPCtlrSimTest::SetUp();
        mBox = std::make_unique<cNolbaBox>(&mHost);
        Pump(kRackPumpLimit);
        LinkAll(kRackLinkTicks);
    }
    void DestroyObjects() override
    {
        cIPCtlrSimTest::DestroyObjects();
        mBox.reset();
    }

    cIPCtlrManagerBase* Manager(const char* name) const
    {
        return static_cast<cIPCtlrManagerBase*>(gRegistryRouter->FindObjectByName(name));
    }

    void Link(cIPCtlrSimWidget& sim, cIPCtlrManagerBase& manager, UBYTE remove = 0)
    {
        const auto local = [](const QString& name) { return name.toLocal8Bit(); };
        const char* self = manager.GetObjectName();
        for (UWORD screen = 0; screen < manager.GetNumberOfLCDScreens(); ++screen)
            manager.GetLCDScreenManager(screen)->LinkToLCDScreen(local(sim.GetLCDScreenNetObjectName(screen)), remove);
        LinkAll(kRackLinkTicks);
        for (int key = 0; key < sim.GetNumberOfKeys(); ++key) {
            CreateAssignmentsUtility(local(sim.GetSoftSwitchNetObjectName(key)), 0x1000, self,
                                     UWORD(manager.GetKeyStateBase() + key), false, remove, 1);
            CreateAssignmentsUtility(self, UWORD(manager.GetLEDStateBase() + key),
                                     local(sim.GetSoftLEDNetObjectName(key)), 0x1000, false, remove, 1);
        }
        for (int encoder = 0; encoder < sim.GetNumberOfEncoders(); ++encoder) {
            CreateAssignmentsUtility(self, UWORD(manager.GetEncoderValueBase() + encoder),
                                     local(sim.GetCCNetObjectName(encoder)), 0x1000, true, remove, 1);
            CreateAssignmentsUtility(self, UWORD(manager.GetEncoderRangeBase() + encoder),
                                     local(sim.GetCCNetObjectName(encoder)), 0x1002, false, remove, 1);
        }
        CreateAssignmentsUtility(self, cIPCtlrManagerBase::kBrightnessValueParameter,
                                 local(sim.GetBrightnessObjectName()), 0x1000, false, remove, 1);
        CreateAssignmentsUtility(local(sim.GetDimmerSwitchNetObjectName()), 0x1000, self,
                                 cIPCtlrManagerBase::kBrightnessKeyParameter, false, remove, 0);
        LinkAll(kRackLinkTicks);
        Settle();
    }
    // Lets the switch objects poll their drivers and the managers rebuild what changed.
    void Run(int ticks = 3)
    {
        for (int t = 0; t < ticks; ++t) {
            Tick();
            Settle();
        }
    }
    void Click(QQuickItem* item)
    {
        Mouse(QEvent::MouseButtonPress, Centre(item));
        Run();
        Mouse(QEvent::MouseButtonRelease, Centre(item));
        Run();
    }

    cIPCtlrSimRackHost mHost;
    std::unique_ptr<cNolbaBox> mBox;
};
