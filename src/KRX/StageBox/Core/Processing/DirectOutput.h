#pragma once
// The direct output of one input channel: a tap of the channel's signal with
// its own trim, whose level can follow the channel's fader and mute in the
// input mixer and can make up for changes of the preamp gain.
#include "KRX/StageBox/Core/FPGAInputProc.h"
#include "QZNet/Core/NetObject.h"

class cDirectOutputDriver;
class cNonVolatileStorageManager;

enum eDirectOutputMethod : UWORD {
    M_DIRECT_OUTPUT_FADER_LEVEL = 256,
    M_DIRECT_OUTPUT_CHANNEL_MUTE = 257,
    M_DIRECT_OUTPUT_PREAMP_GAIN = 258,
    M_DIRECT_OUTPUT_SOURCE = 0x1000,
    M_DIRECT_OUTPUT_TRIM = 0x1001,
    M_DIRECT_OUTPUT_FOLLOW_FADER = 0x1002,
    M_DIRECT_OUTPUT_FOLLOW_MUTE = 0x1003,
    M_DIRECT_OUTPUT_GAIN_COMPENSATION = 0x1004,
};

class cDirectOutput : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 5;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 3;
    static constexpr GAIN kCompensationMinimum = -25600;
    static constexpr GAIN kCompensationMaximum = 2560;
    // The input mixer's parameters of input n: its fader level and its mute.
    static constexpr UWORD kInputMixerFader = 0x3000;
    static constexpr UWORD kInputMixerMute = 0x3180;

    cDirectOutput(const char* name, cDirectOutputDriver* driver, UBYTE channel, cNonVolatileStorageManager& storage);
    ~cDirectOutput() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void Reset();
    void LoadDefaults();
    void SetTrim(GAIN trim);
    void SetSource(eInputChannelSourcePoint point);
    void UpdateDriverTrim();
    void UpdateDriverSource();
    // Queues, or with remove set takes away, the two input-mixer links.
    void CreateAssignments(bool remove);
    void NewInputStereoConfiguration();
    void NewPreAmpGain(const cQZNetMessage& message);
    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);

    // The trim the driver is given for the current state.
    GAIN DriverTrim() const;


    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    GAIN GetTrim() const { return *mTrim; }
    eInputChannelSourcePoint GetSource() const { return mSource; }
    bool IsStereo() const { return mStereo; }

private:
    void InformTrim();
    bool PairIsStereo() const;
    UBYTE MixerChannel(bool stereo) const;

    cDirectOutputDriver* mDriver;
    UWORD* mHeadGuard;
    SWORD* mTrim;
    UWORD* mTailGuard;
    eInputChannelSourcePoint mSource;
    UBYTE mChannel;
    bool mStereo;
    bool mFollowFader;
    bool mFollowMute;
    bool mGainCompensation;
    GAIN mFaderLevel;
    bool mChannelMuted;
    GAIN mLastPreampGain;
    bool mFirstPreampMessage;
    bool mRecallFilter;
};
