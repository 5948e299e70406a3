#pragma once
// The hardware side of point listening: the listen outputs of the FPGA input
// and mix processors (a unit select and a point select each), the FPGA
// mixer's listen channels into the monitor buses, and the listen words inside
// the FX units' DSP programs. Owns the monitor manager.
#include "KRX/KRXCommon/ChannelMapper/AudioChannelType.h"
#include "KRX/KRXCommon/Monitor/MonitorSourcePoint.h"

class cDSPManager;
class cFPGAInputProc;
class cFPGAMixProc;
class cFPGAMixer;
class cMonitorManager;
class cPAFLBussMuter;

class cMonitorManagerDriver
{
public:
    static constexpr ULONG kFXListenBaseEven = 0x800;
    static constexpr ULONG kFXListenBaseOdd = 0x890;
    static constexpr ULONG kFXListenOn = 0x7FFFFF;
    static constexpr UWORD kNoPickOff = 0xFFFF;

    // Any of the mixers, processors and the DSP manager may be absent; what is
    // absent is skipped.
    cMonitorManagerDriver(cPAFLBussMuter* inputMixer, cPAFLBussMuter* fxReturnMixer, cPAFLBussMuter* mixMixer,
                          cPAFLBussMuter* fxSendMixer, cFPGAInputProc* inputProcessor, cFPGAMixProc* mixProcessor,
                          cFPGAMixer* fpgaMixer, cDSPManager* dspManager);
    ~cMonitorManagerDriver();

    cMonitorManager* GetMonitorManager() const { return mMonitorManager; }

    void NewMonitorSettings(eAudioChannelType channelType, UBYTE left, UBYTE right, UBYTE fxUnit,
                            eMonitorSourcePoint point, UBYTE paflNumber);
    void ClearFXMonitorSettings(UBYTE fxUnit, eMonitorSourcePoint point, UBYTE paflNumber);
    void ClearFPGAProcessorListenPoints(UBYTE paflNumber);

    // The unit select word of a channel number: its low three bits above the rest, the whole shifted by 4.
    static UWORD UnitSelect(UBYTE channel);
    // The point select word of a processor point; kNoPickOff for a point without one.
    static UWORD InputPickOff(UBYTE point);
    static UWORD MixPickOff(UBYTE point);

private:
    void WriteFXListenWord(UBYTE fxUnit, UBYTE point, UBYTE paflNumber, ULONG value);

    cMonitorManager* mMonitorManager;
    cFPGAInputProc* mInputProcessor;
    cFPGAMixProc* mMixProcessor;
    cFPGAMixer* mFPGAMixer;
    cDSPManager* mDSPManager;

    cMonitorManagerDriver(const cMonitorManagerDriver&) = delete;
    cMonitorManagerDriver& operator=(const cMonitorManagerDriver&) = delete;
};
