#pragma once
// "Monitor Mixer": the levels of the monitor outputs (wedge and IEM gain and
// mute), the PFL trim of each monitor bus and whether talkback dims the
// monitor buses by 20 dB.
#include "KRX/StageBox/Core/Mixers/DCAMixerClients.h"
#include "QZNet/Core/NetObject.h"

class cMonitorMixerDriver;
class cDCALevelsAndMutes;
class cNonVolatileStorageManager;

enum eMonitorMixerMethod : UWORD {
    M_MONITOR_WEDGE_GAIN = 0x1000,
    M_MONITOR_WEDGE_MUTE = 0x1001,
    M_MONITOR_IEM_GAIN = 0x1002,
    M_MONITOR_IEM_MUTE = 0x1003,
    M_MONITOR_PFL_TRIM_PAFL0 = 0x1004,
    M_MONITOR_PFL_TRIM_PAFL1 = 0x1005,
    M_MONITOR_DIM_ON_TALKBACK = 0x1006,
    M_MONITOR_TALKBACK_ACTIVE = 0x1007,
};

class cMonitorMixer : public cNetObject, public cDCAMonitorMixer
{
public:
    static constexpr UWORD kNumberOfParameters = 8;
    // The talkback dim: 20 dB.
    static constexpr GAIN kTalkbackDim = 5120;
    // The channel mapper's talkback-active parameter.
    static constexpr UWORD kMapperTalkbackActive = 0x105E;

    // Registers with the DCA object, which asks it to follow PAFL activity.
    cMonitorMixer(cMonitorMixerDriver* driver, cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dca);
    ~cMonitorMixer() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Recomputes and writes the PFL trim attenuation of PAFL 0 or 1.
    void SetPFLTrim(UBYTE paflNumber) override;
    // A PFL was pressed on a channel with these monitor flags.
    void ControlMonitorChannels(bool wedge, bool iem) override;
    void SetWedgeAndIEMGains();
    void Reset();
    // The attenuation SetPFLTrim writes.
    GAIN PFLTrimAttenuation(UBYTE paflNumber) const;

    void WedgeGain(const cQZNetMessage& message);
    void WedgeMute(const cQZNetMessage& message);
    void IEMGain(const cQZNetMessage& message);
    void IEMMute(const cQZNetMessage& message);
    void PFLTrim(const cQZNetMessage& message);
    void DimPAFLonTalkBack(const cQZNetMessage& message);
    void TalkbackActive(const cQZNetMessage& message);

    GAIN GetWedgeGain() const { return *mWedgeGain; }
    bool GetWedgeMute() const { return *mWedgeMute != 0; }
    GAIN GetIEMGain() const { return *mIEMGain; }
    bool GetIEMMute() const { return *mIEMMute != 0; }
    GAIN GetPFLTrim(UBYTE paflNumber) const { return mPFLTrim[paflNumber & 1]; }
    bool GetDimOnTalkback() const { return *mDimOnTalkback != 0; }
    bool IsTalkbackActive() const { return mTalkbackActive; }

private:
    void WriteWedge();
    void WriteIEM();
    // Mutes or unmutes an output when it is not already so, telling every linked object.
    void SetOutputMute(UBYTE* mute, bool muted, UWORD method);

    cMonitorMixerDriver* mDriver;
    cDCALevelsAndMutes* mDCA;
    bool mTalkbackActive;
    UWORD* mHeadGuard;
    SWORD* mWedgeGain;
    UBYTE* mWedgeMute;
    SWORD* mIEMGain;
    UBYTE* mIEMMute;
    SWORD* mPFLTrim;
    UBYTE* mDimOnTalkback;
    UWORD* mTailGuard;
};
