#pragma once
// Ties a listen key of an effect screen to the mix rack's PAFL listening: the
// key lights while the PAFL bus the surface uses listens to this unit's
// point, and a press asks the rack to listen to it (or to stop). Messages and
// ticks run on the network's delivery thread; the switch takes its state
// from there through its own thread-safe SetState.
#include "KRX/KRXCommon/Monitor/MonitorSourcePoint.h"
#include "QZNet/Core/NetObject.h"

#include <atomic>

class cSwitchControl;

class cFXListenSwitchWidgetDriver : public cNetObject
{
public:
    static constexpr UWORD M_PAFL_NUMBER = 0x1000;
    static constexpr UWORD M_LISTEN_SOURCE_BUS0 = 0x1001;
    static constexpr UWORD M_LISTEN_SOURCE_BUS1 = 0x1002;
    static constexpr UWORD kNumberOfParameters = 3;
    // The PAFL number meaning the surface uses no bus.
    static constexpr UBYTE kNoPAFLBus = 2;

    cFXListenSwitchWidgetDriver(const char* name, cSwitchControl* control, eMonitorSourcePoint point, UBYTE detail);
    ~cFXListenSwitchWidgetDriver() override;

    void CreateAssignments();
    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;

    void StorePAFLNumber(cQZNetMessage& message);
    void ExtractMonitorSourceInfoFromMessage(cQZNetMessage& message, UBYTE bus);
    void SetSwitchState();

    UBYTE GetPAFLNumber() const { return mPAFLNumber.load(std::memory_order_relaxed); }
    bool GetShownState() const { return mShownState; }

private:
    cSwitchControl* mControl;
    eMonitorSourcePoint mPoint;
    UBYTE mDetail;
    std::atomic<UBYTE> mPAFLNumber{kNoPAFLBus};
    bool mShownState = false;
    int mListenSources[2] = {0, 0};
    UBYTE mListenSourceDetails[2] = {0, 0};
};
