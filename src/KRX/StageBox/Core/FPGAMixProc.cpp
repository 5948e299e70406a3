/*
 * Sets up the mix processor with its microcode and constants, then serves two kinds of access.
 * Per-channel words in coefficient memory are found by adding an offset to the channel's base, and
 * source pointers in constants memory are found by send or listen unit alone. The methods that
 * switch PAFL channels on and set direct outputs write the same word of a channel, so the last
 * call decides its value.
 */
#include "KRX/StageBox/Core/FPGAMixProc.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/FirmwareImages.h"

namespace {
// Indexed by eMixChannelSourcePoint. The start-up values of words 23 to 26 below equal the entries
// of points 0, 1, 4 and 5, for example 0x7B0 = 1968.
const ULONG kMixSourcePointValues[6] = {16, 1968, 240, 1616, 1856, 2016};

// Start-up constants of the mix microcode, in the order it expects them.
const cFPGAAudioProc::sConstantWord kMixConstants[] = {
    {36, 0x100000},  {37, 0x100},      {23, 0x10},      {24, 0x7B0},     {25, 0x740},     {26, 0x7E0},
    {3, 0x8000000},  {15, 0x10},       {16, 0x20},      {17, 0x30},      {18, 0x40},      {19, 0x90},
    {6, 0x24DA0},    {8, 0xFDD06760},  {7, 0x439AB40},  {9, 0xFD156540}, {10, 0xE0A540},  {12, 0xFFFEF40},
    {11, 0xFFBB960}, {13, 0x7D3ED00},  {14, 0x2162860}, {20, 0x10},      {21, 0x500},     {22, 0xFF4FFFFF},
};
} // namespace

cFPGAMixProc::cFPGAMixProc(cUSBDriverFDSP* transport) : cFPGAAudioProc(transport, eFPGAMixProcessor)
{
    LoadProgramAndMathsTable(MIX_FDSP_CODE);
    WriteConstants(kMixConstants, sizeof(kMixConstants) / sizeof(kMixConstants[0]));
}

void cFPGAMixProc::SetAttenuationCoefficient(UWORD address, ULONG value)
{
    // The shift drops the two highest bits of value; 0x100 goes out as 0x400.
    WriteCoefficientMemory(address, value << 2);
}

void cFPGAMixProc::WriteMathsLookupTable()
{
    WriteMathsTable(MIX_MATHS_TABLE);
}

UWORD cFPGAMixProc::GetChannelBaseAddress(UBYTE channel)
{
    return UWORD(channel * kChannelStride);
}

UWORD cFPGAMixProc::GetPEQCoeffBase(UBYTE channel)
{
    return UWORD(GetChannelBaseAddress(channel) + 0);
}

UWORD cFPGAMixProc::GetCompSideChainPEQAddress(UBYTE channel)
{
    return UWORD(GetChannelBaseAddress(channel) + 162);
}

UWORD cFPGAMixProc::GetCompParameterBase(UBYTE channel)
{
    return UWORD(GetChannelBaseAddress(channel) + 172);
}

UWORD cFPGAMixProc::GetCompBypassParameterBase(UBYTE channel)
{
    return UWORD(GetChannelBaseAddress(channel) + 172);
}

UWORD cFPGAMixProc::GetInsertReturnParameterBase(UBYTE channel)
{
    // The return word comes before the send word here, the reverse of the input processor's order.
    return UWORD(GetChannelBaseAddress(channel) + 191);
}

UWORD cFPGAMixProc::GetInsertSendParameterBase(UBYTE channel)
{
    return UWORD(GetChannelBaseAddress(channel) + 192);
}

UWORD cFPGAMixProc::GetInsertBypassParameterBase(UBYTE channel)
{
    return UWORD(GetChannelBaseAddress(channel) + 193);
}

UWORD cFPGAMixProc::GetListenPointSelectPtrBase(UBYTE unit)
{
    // Point pointers start at 28 and unit pointers at 32, so units 0 to 3 fit before the two
    // ranges meet.
    return UWORD(28 + unit);
}

UWORD cFPGAMixProc::GetListenUnitSelectPtrBase(UBYTE unit)
{
    return UWORD(32 + unit);
}

ULONG cFPGAMixProc::SourcePointValue(eMixChannelSourcePoint point)
{
    return unsigned(point) < 6 ? kMixSourcePointValues[point] : 0;
}

void cFPGAMixProc::SetMixSendSourcePoint(UBYTE send, eMixChannelSourcePoint point)
{
    if (send >= kMixSends) {
        // The words after the send pointers are the listen pointers.
        QZ_ERROR("Mix Send %d out of range", send);
        return;
    }
    ULONG value = 0;
    if (unsigned(point) > 5)
        QZ_ERROR("Unknown Mix Send Source - SendPoint %d", send);
    else
        value = kMixSourcePointValues[point];
    // Reached for an unknown point too, which writes 0 after the message.
    WriteConstantsMemory(UWORD(kMixSendSourceWord + send), value);
}

void cFPGAMixProc::SetPAFLMixChannelsOn(UBYTE count, UBYTE first)
{
    // Counting in int keeps first + count from wrapping at 256. Count 2 from channel 14 writes
    // words 3778 and 4034; count 0 writes nothing.
    for (int channel = first; channel < first + count; ++channel) {
        if (channel >= kChannels) {
            // Past the last mix channel the address would run into other memory.
            QZ_ERROR("PAFL mix channel %d out of range", channel);
            // Channels below the limit have already been switched on and stay so.
            return;
        }
        WriteCoefficientMemory(UWORD(GetChannelBaseAddress(UBYTE(channel)) + kDirectOutOffset), kPAFLOn);
    }
}

void cFPGAMixProc::SetMixDirectOutCoefficient(UBYTE channel, ULONG value)
{
    if (channel >= kChannels) {
        QZ_ERROR("Mix direct output channel %d out of range", channel);
        return;
    }
    // The value goes out unshifted, unlike in SetAttenuationCoefficient. Channel 5 uses word 5 x
    // 256 + 194 = 1474.
    WriteCoefficientMemory(UWORD(GetChannelBaseAddress(channel) + kDirectOutOffset), value);
}
