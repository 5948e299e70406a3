/*
 * Starts a rack box on top of the simulator fixture, pumps it and completes its own links before a
 * test body runs. Link then queues the links between a simulated controller and a manager, has
 * them made and lets the result settle.
 */
#pragma once
// A started mix rack with a simulated controller linked to one of its
// controller managers (IPCtlrSimLinks).
#include "IPCtlrSimLinks.h"
#include "IPCtlrSimTestSupport.h"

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
        // The simulator side is taken down first, while the rack it is linked to still exists.
        cIPCtlrSimTest::DestroyObjects();
        mBox.reset();
    }

    cIPCtlrManagerBase* Manager(const char* name) const
    {
        // The cast is unchecked: an unknown name gives nullptr, so callers test for it.
        return static_cast<cIPCtlrManagerBase*>(gRegistryRouter->FindObjectByName(name));
    }

    void Link(cIPCtlrSimWidget& sim, cIPCtlrManagerBase& manager, UBYTE remove = 0)
    {
        IPCtlrSimLinks::QueueLinks(sim, manager, remove);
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
        // Switches are polled, so the press must last some ticks before the release or it could be
        // missed.
        Run();
        Mouse(QEvent::MouseButtonRelease, Centre(item));
        Run();
    }

    cIPCtlrSimRackHost mHost;
    std::unique_ptr<cNolbaBox> mBox;
};
