#pragma once
// "Output Socket Polarity": normal or inverted polarity of every output socket
// of the mix rack (32 local outputs, 32 on each expander link). The channel
// mapper owns it, reads the flags when it routes an output, and is told of
// every change.
#include "QZNet/Core/NetObject.h"

class cChannelMapper;
class cNonVolatileStorageManager;

enum eOutputPolarityMethod : UWORD {
    M_OUTPUT_POLARITY_LOCAL = 0x1000,     // + output 0 to 31
    M_OUTPUT_POLARITY_EXPANDER_1 = 0x1020, // + output 0 to 31
    M_OUTPUT_POLARITY_EXPANDER_2 = 0x1040, // + output 0 to 31
};

class cOutputPolarity : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 96;
    static constexpr int kOutputs = 32;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 97;

    cOutputPolarity(const char* name, cNonVolatileStorageManager& storage, cChannelMapper* mapper);
    ~cOutputPolarity() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);
    void Reset();
    // Method 12: the same as a reset.
    void LoadDefaults() { Reset(); }
    void SetRecallFilter(bool filtered) { mRecallFiltered = filtered; }

    // Store one flag and tell the channel mapper, without informing subscribers.
    void NewLocalOutputPolarity(UBYTE output, bool inverted);
    void NewCorvex1Polarity(UBYTE output, bool inverted);
    void NewCorvex2Polarity(UBYTE output, bool inverted);

    const UBYTE* GetLocalFlags() const { return mFlags[0]; }
    const UBYTE* GetExpander1Flags() const { return mFlags[1]; }
    const UBYTE* GetExpander2Flags() const { return mFlags[2]; }

private:
    // Flag `index` (0 to 95: group × 32 + output) changed: tell the mapper.
    void TellMapper(int index);
    void StoreAndTell(int index, bool inverted);
    void Inform(int index, UBYTE value);

    cChannelMapper* mMapper;
    UWORD* mHeadGuard;
    UBYTE* mFlags[3];
    UWORD* mTailGuard;
    bool mRecallFiltered;
};
