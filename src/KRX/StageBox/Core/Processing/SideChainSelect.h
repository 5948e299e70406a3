#pragma once
// "Gate/Compressor side chain source, ...": which channel a gate or compressor
// detects on. It keeps the chosen source, decides whether it can be used (an
// FX, a mix that does not exist or an unroutable source fall back to the
// channel's own signal), asks the channel mapper to route it, and sets the
// driver's flags.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "QZNet/Core/NetObject.h"

class cNonVolatileStorageManager;
class cSideChainSelectDriver;

class cSideChainSelect : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 1;
    static constexpr UWORD kSource = 0x1000;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 3;

    cSideChainSelect(const char* name, cSideChainSelectDriver* driver, cChannelMapper* mapper, eAudioChannelType type,
                     UBYTE number, bool compressor, cNonVolatileStorageManager& storage, bool forceDefaults);
    ~cSideChainSelect() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetStatus(const cQZNetMessage& message);
    void GetStatus(const cQZNetMessage& request);
    void Reset();
    void LoadDefaults();
    void IdentifyAndRefresh();
    void IdentifySelf();
    void RefreshSource();
    void SetSource(eChannelStripType type, UBYTE number);
    void SetRecallFilter(bool filtered) { mRecallFilter = filtered; }

    sChannelStripKey GetSource() const { return sChannelStripKey(eChannelStripType(*mSourceType), *mSourceNumber); }
    sChannelStripKey GetOwnKey() const { return mOwnKey; }
    bool IsOwnStereo() const { return mOwnStereo; }
    // Whether the last refresh chose the channel's own signal.
    bool UsesOwnSignal() const { return mOwn; }

private:
    bool SetChannelMapperForSource();
    bool MixExists(eChannelStripType type, UBYTE number) const;
    const sMixerConfigurationSettings& Mixes() const;
    void InformSource();

    UWORD* mHeadGuard;
    SLONG* mSourceType;
    UBYTE* mSourceNumber;
    UWORD* mTailGuard;
    cSideChainSelectDriver* mDriver;
    cChannelMapper* mMapper;
    eAudioChannelType mChannelType;
    UBYTE mChannelNumber;
    bool mCompressor;
    sChannelStripKey mOwnKey;
    bool mOwnStereo;
    bool mOwnPrimary;
    bool mRecallFilter;
    bool mOwn;
};
