#pragma once
// Writes a side chain's two FPGA flags (own channel stereo, own signal used)
// and owns its "side chain source" net object.
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "QZNet/Core/AudioDriver.h"

class cFPGAAudioProc;
class cNonVolatileStorageManager;
class cSideChainSelect;

class cSideChainSelectDriver : public cAudioDriver
{
public:
    cSideChainSelectDriver(const char* name, cChannelMapper* mapper, eAudioChannelType type, UBYTE number,
                           bool compressor, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                           UWORD flagBase, bool forceDefaults);
    ~cSideChainSelectDriver() override;

    void IdentifyAndRefresh();
    void Reset();
    void RefreshSource();
    void SetRecallFilter(bool filtered);
    void SetSource(bool stereo, bool own);
    cSideChainSelect* GetSideChainSelect() const;

private:
    cFPGAAudioProc* mProcessor;
    UWORD mFlagBase;
};
