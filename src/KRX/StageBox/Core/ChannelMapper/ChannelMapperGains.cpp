// What engine objects change in the channel map by call: the digital gains of
// the analogue inputs (held in the coefficient table), the polarity of the
// outputs, and the side-chain inputs of the dynamics blocks.
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapper.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/ChannelMapper/ExpanderCardStatus.h"
#include "KRX/StageBox/Core/ChannelMapper/OutputPolarity.h"

namespace ChannelMapperGains {
constexpr int kSockets = 64;
constexpr int kExpanderInputs = 64;
constexpr int kSocketCoefficientBase = 2;
constexpr int kExpanderCoefficientBase = 130;
constexpr int kCardsPerDevice = 4;
constexpr int kInputsPerCard = 8;
constexpr int kInputsPerDevice = 32;
} // namespace ChannelMapperGains

// Stores a gain as two neighbouring coefficients, the plain value at index and its negative at
// index + 1, so a factor of 1.0 gives 134217728 and -134217728. The index must be the even start
// of a pair, or the neighbour's values are overwritten.
void cChannelMapper::StoreCoefficientPair(UWORD index, SWORD gain)
{
    const SLONG k = gCoeffLookup.GetCoeffS4d27(gain, 0, 0);
    // The lock spans the compare and both writes, so a transfer cycle holding the same lock can't
    // see one half of a pair renewed and the other still old.
    std::lock_guard<std::recursive_mutex> lock(mCoefficientLock);
    if (mCoefficients[index].mCoefficient == k && mCoefficients[index + 1].mCoefficient == -k)
        return;
    mCoefficients[index] = {1, k};
    mCoefficients[index + 1] = {1, -k};
    mCoefficientsChanged = true;
}

void cChannelMapper::SetStageBoxInputGain(UBYTE socket, SWORD gain)
{
    if (socket >= ChannelMapperGains::kSockets) {
        QZ_ERROR("Socket number out of range = %d", int(socket));
        return;
    }
    // Sockets 0 to 63 use coefficients 2 to 129, directly below the expander inputs. Socket 5
    // takes 12 and 13.
    StoreCoefficientPair(UWORD(ChannelMapperGains::kSocketCoefficientBase + 2 * socket), gain);
}

void cChannelMapper::SetCorvexInputGain(UBYTE input, SWORD gain)
{
    using namespace ChannelMapperGains;
    if (input >= kExpanderInputs) {
        QZ_ERROR("Expander input out of range = %d", int(input));
        return;
    }
    // Splits the flat input number into device and card: input 45 is device 1, and its remainder
    // 13 gives card 1. Its coefficients are 220 and 221.
    const UBYTE device = UBYTE(input / kInputsPerDevice);
    const UBYTE card = UBYTE((input % kInputsPerDevice) / kInputsPerCard);
    // Without an expander status, or on a card that isn't an analogue input card, the gain is
    // dropped and the stored pair stays.
    if (!mExpanderStatus || !mExpanderStatus->IsAnalogueInputCard(device, card))
        return;
    StoreCoefficientPair(UWORD(kExpanderCoefficientBase + 2 * input), gain);
}

// Puts gain 0 on the inputs of each card that isn't an analogue input card, so a gain left from an
// earlier card doesn't act on them. With no expander status this covers all 32 inputs of the
// device.
void cChannelMapper::CorvexDeviceStatusChanged(UBYTE device)
{
    using namespace ChannelMapperGains;
    if (device >= 2) {
        QZ_ERROR("Expander device out of range = %d", int(device));
        return;
    }
    // Analogue cards keep their gains: their driver sends them again.
    for (int card = 0; card < kCardsPerDevice; ++card) {
        if (mExpanderStatus && mExpanderStatus->IsAnalogueInputCard(device, UBYTE(card)))
            continue;
        for (int i = 0; i < kInputsPerCard; ++i) {
            // Device 1, card 2, position 3 is input 32 + 16 + 3 = 51, whose pair starts at
            // coefficient 232.
            const int input = kInputsPerDevice * device + kInputsPerCard * card + i;
            StoreCoefficientPair(UWORD(kExpanderCoefficientBase + 2 * input), 0);
        }
    }
}

// Routes the unchanged patch entry again with the polarity flag read from mPolarity, so the flag
// must be updated there before this call.
void cChannelMapper::NewLocalOutputPolarity(UBYTE output)
{
    if (output >= cOutputPolarity::kOutputs)
        return;
    ConfigurePatchBay(mTables[eTableLocalOutputs][output], Slot(eMapperPortLocalSockets, output), 0,
                      mPolarity->GetLocalFlags()[output] != 0);
}

void cChannelMapper::NewCorvex1Polarity(UBYTE output)
{
    if (output >= cOutputPolarity::kOutputs)
        return;
    ConfigurePatchBay(mTables[eTableExpander1Outputs][output], Slot(eMapperPortExpander, output), 0,
                      mPolarity->GetExpander1Flags()[output] != 0);
}

void cChannelMapper::NewCorvex2Polarity(UBYTE output)
{
    if (output >= cOutputPolarity::kOutputs)
        return;
    // Both expanders share one port, the second starting at index 32, so its output 5 uses index
    // 37.
    ConfigurePatchBay(mTables[eTableExpander2Outputs][output], Slot(eMapperPortExpander, UWORD(32 + output)), 0,
                      mPolarity->GetExpander2Flags()[output] != 0);
}

void cChannelMapper::SetSideChainSelect(bool compressor, eAudioChannelType channelType, UBYTE channel, bool stereo,
                                        eAudioChannelType sourceType, UBYTE sourceNumber)
{
    // Each source kind is given as port, base address and element count; the count bounds
    // sourceNumber further down.
    sInputSource source;
    switch (sourceType) {
    case eAudioChannelInput: source = {eMapperPortInputProcessor, 768, 128}; break;
    case eAudioChannelMix: source = {eMapperPortMixProcessor, 512, 64}; break;
    default:
        QZ_ERROR("SetSideChainSelect called using target eAudioChannelType of %d, which is unsupported as a sidechain",
                 int(sourceType));
        return;
    }
    UWORD slotA = 0, slotB = 0;
    switch (channelType) {
    case eAudioChannelInput:
        if (channel >= 128) {
            QZ_ERROR("Side chain channel out of range = %d", int(channel));
            return;
        }
        // Each input has two side-chain slots per dynamics block, 128 apart. Input 10 uses 522 and
        // 650 for the compressor, 266 and 394 for the gate.
        slotA = Slot(eMapperPortInputProcessor, UWORD((compressor ? 512 : 256) + channel));
        slotB = Slot(eMapperPortInputProcessor, UWORD((compressor ? 640 : 384) + channel));
        break;
    case eAudioChannelMix:
        // Mix channels have slots for a compressor side chain only, so a gate request is refused
        // before any slot is worked out.
        if (!compressor) {
            QZ_ERROR("Attempting to set gate sidechain in Mix Channel. Compressor: %d", 0);
            return;
        }
        if (channel >= kMixBuses) {
            QZ_ERROR("Side chain channel out of range = %d", int(channel));
            return;
        }
        slotA = Slot(eMapperPortMixProcessor, UWORD(128 + channel));
        slotB = Slot(eMapperPortMixProcessor, UWORD(192 + channel));
        break;
    default:
        QZ_ERROR("SetSideChainSelect called using eAudioChannelType of %d, which has no sidechain-related functionality",
                 int(channelType));
        return;
    }
    auto outOfRange = [&](int number) {
        QZ_ERROR("Source number out of range, InputSource.mPortNumber = %d, TargetChannelNumber = %d, "
                 "InputSource.mNumberOfElements = %d",
                 int(source.mPortNumber), number, int(source.mNumberOfElements));
    };
    if (sourceNumber >= source.mNumberOfElements) {
        outOfRange(sourceNumber);
        return;
    }
    WriteFixed(slotA, UBYTE(source.mPortNumber), UWORD(source.mBaseAddress + sourceNumber));
    // A mono side chain feeds the same source to both slots, which leaves no slot on an earlier
    // stereo partner.
    if (!stereo) {
        WriteFixed(slotB, UBYTE(source.mPortNumber), UWORD(source.mBaseAddress + sourceNumber));
        return;
    }
    if (sourceNumber + 1 >= source.mNumberOfElements) {
        outOfRange(sourceNumber + 1);
        return;
    }
    WriteFixed(slotB, UBYTE(source.mPortNumber), UWORD(source.mBaseAddress + sourceNumber + 1));
}
