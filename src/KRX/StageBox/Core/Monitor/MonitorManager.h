#pragma once
// "Monitor Manager": point listening on the two monitor buses. A request
// names a processing point of a channel, or a listen point inside an FX unit;
// the mixers' sends into that PAFL bus are muted at once and, three ticks
// later so that the mute has reached the audio, the FPGA (or the FX DSP) is
// switched to the new point. Nothing of it is stored: every listen starts off.
#include "KRX/KRXCommon/ChannelMapper/AudioChannelType.h"
#include "KRX/StageBox/Core/FX/FXMonitorListenControl.h"
#include "KRX/KRXCommon/Monitor/MonitorSourcePoint.h"
#include "QZNet/Core/NetObject.h"

class cMonitorManagerDriver;
class cPAFLBussMuter;

enum eMonitorManagerMethod : UWORD {
    M_MONITOR_LISTEN_PAFL0 = 0x1000,
    M_MONITOR_LISTEN_PAFL1 = 0x1001,
};

class cMonitorManager : public cNetObject, public cFXMonitorListenControl
{
public:
    static constexpr UWORD kNumberOfParameters = 2;
    static constexpr int kPAFLBuses = 2;
    static constexpr UBYTE kCountdownTicks = 3;

    enum eUpdateState : ULONG { eIdle = 0, eCountingDown = 1, eDue = 2 };

    // The listen of one monitor bus.
    struct sListen {
        eUpdateState mUpdateState;
        UBYTE mCountdown;
        eAudioChannelType mChannelType;
        UBYTE mLeftChannel;
        UBYTE mRightChannel;
        UBYTE mFXUnit;
        UBYTE mPoint;
    };

    // The mixers whose PAFL sends a point listen mutes; any may be absent.
    cMonitorManager(cMonitorManagerDriver* driver, cPAFLBussMuter* inputMixer, cPAFLBussMuter* fxReturnMixer,
                    cPAFLBussMuter* mixMixer, cPAFLBussMuter* fxSendMixer);
    ~cMonitorManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Runs a listen request (method 0x1000 + PAFL number); false when the
    // request was refused and nothing changed.
    bool NewMonitorSourceMessage(const cQZNetMessage& message);
    // Called by an FX manager that loads a new program: a listen on that
    // unit's point goes off, and every linked object is told.
    void ClearFXMonitorListen(UBYTE fxUnit, eMonitorSourcePoint point, UBYTE paflNumber);
    void ClearFXMonitorListen(UBYTE fxUnit, UBYTE point, UBYTE selection) override
    {
        ClearFXMonitorListen(fxUnit, eMonitorSourcePoint(point), selection);
    }

    const sListen& GetListen(UBYTE paflNumber) const { return mListen[paflNumber & 1]; }

private:
    void MutePAFLSends(bool mute, UBYTE paflNumber);

    cMonitorManagerDriver* mDriver;
    cPAFLBussMuter* mInputMixer;
    cPAFLBussMuter* mFXReturnMixer;
    cPAFLBussMuter* mMixMixer;
    cPAFLBussMuter* mFXSendMixer;
    sListen mListen[kPAFLBuses];
};
