#pragma once
// "Global Direct Outputs": the settings all direct outputs share (tap point,
// follow fader, follow mute, gain compensation), pushed to every channel's
// direct output by links.
#include "KRX/StageBox/Core/FPGAInputProc.h"
#include "QZNet/Core/NetObject.h"

class cNonVolatileStorageManager;

enum eGlobalDirectOutputsMethod : UWORD {
    M_GLOBAL_DIRECT_OUTPUTS_SOURCE = 0x1000,
    M_GLOBAL_DIRECT_OUTPUTS_FOLLOW_FADER = 0x1001,
    M_GLOBAL_DIRECT_OUTPUTS_FOLLOW_MUTE = 0x1002,
    M_GLOBAL_DIRECT_OUTPUTS_GAIN_COMPENSATION = 0x1003,
};

class cDirectOutputGlobal : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 4;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 5;
    static constexpr int kChannels = 128;

    explicit cDirectOutputGlobal(cNonVolatileStorageManager& storage);
    ~cDirectOutputGlobal() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Stores the tap point without informing; true when it changed.
    bool SetGlobalSource(eInputChannelSourcePoint point);
    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);

    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    eInputChannelSourcePoint GetSource() const { return eInputChannelSourcePoint(*mSource); }
    bool GetFollowFader() const { return *mFollowFader != 0; }
    bool GetFollowMute() const { return *mFollowMute != 0; }
    bool GetGainCompensation() const { return *mGainCompensation != 0; }

private:
    void Inform(UWORD method, UBYTE value);
    UBYTE* FlagOf(UWORD method) const;

    UWORD* mHeadGuard;
    ULONG* mSource;
    UBYTE* mFollowMute;
    UBYTE* mFollowFader;
    UBYTE* mGainCompensation;
    UWORD* mTailGuard;
    bool mRecallFilter;
};
