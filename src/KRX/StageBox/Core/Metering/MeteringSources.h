#pragma once
// "Metering Sources": sends the whole meter store, converted to 1/256 dB, as
// 23 blocks on every tick. The rack's metering repeater is linked to the
// blocks and serves the surface and the screens from them.
#include "QZNet/Core/NetObject.h"

#include <vector>

class cMeteringDriver;
class cUSBManager;

enum eMeteringSourcesMethod : UWORD {
    M_METERING_ENABLE = 0x1000,
    M_METERING_FIRST_BLOCK = 0x1001,
    M_METERING_INPUT_GATE_REDUCTION = 0x1008,
    M_METERING_INPUT_COMP_REDUCTION = 0x1009,
    M_METERING_FIRST_MIX_BLOCK = 0x100A,
    M_METERING_MIX_COMP_REDUCTION = 0x1012,
    M_METERING_MONITOR_DSP = 0x1013,
    M_METERING_RTA = 0x1014,
    M_METERING_FX = 0x1015,
    M_METERING_FX_OUTPUTS_1 = 0x1016,
    M_METERING_FX_OUTPUTS_2 = 0x1017,
};

class cMeteringSources : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 24;
    static constexpr int kBlocks = 23;

    // One block: the store words it is made of and the shift that brings them
    // to the table's 15 bits.
    struct sBlock {
        UWORD mMethod;
        UWORD mFirstWord;
        UWORD mCount;
        UBYTE mShift;
    };
    static const sBlock kBlockTable[kBlocks];

    cMeteringSources(const char* name, cMeteringDriver* driver, cUSBManager* manager);
    ~cMeteringSources() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;

    // Fills `out` (big-endian SWORDs) with one block's values; answers its length in bytes.
    UWORD BuildBlock(const sBlock& block, UBYTE* out) const;

    bool IsMeteringEnabled() const { return mMeteringEnabled; }

private:
    // Meters mostly rest between two ticks: each block's store words and the
    // bytes made of them are kept, and a block whose words and table are those
    // of the last tick sends the kept bytes instead of converting every meter
    // again. Both are laid out block after block, in the table's order.
    bool SendKeptBlock(const sBlock& block, size_t kept, UBYTE* out);
    static UWORD ConvertBlock(const sBlock& block, const ULONG* words, UBYTE* out);

    cMeteringDriver* mDriver;
    cUSBManager* mUSBManager;
    bool mMeteringEnabled;
    std::vector<ULONG> mKeptWords;
    std::vector<UBYTE> mKeptBytes;
    const void* mKeptLookup = nullptr;
    bool mKeptValid = false;
};
