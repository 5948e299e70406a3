/*
 * Loads the input processor's microcode, maths table and start-up constants, then turns later
 * settings into memory writes. The address getters add a fixed word offset to a channel's base and
 * write nothing themselves, while the setters send their value through the base class. Source
 * points go to constants memory at addresses with no channel part, so one write moves the pick-off
 * for all input channels.
 */
#include "KRX/StageBox/Core/FPGAInputProc.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/FirmwareImages.h"

namespace {
// Indexed by eInputChannelSourcePoint, so the order must follow that enum. The start-up values of
// words 36 to 39 below equal the entries of points 0, 3, 4 and 7: 0x10 is 16 and 0x410 is 1040.
const ULONG kInputSourcePointValues[8] = {16, 192, 448, 1040, 672, 912, 1056, 1280};

// Start-up constants of the input microcode, in the order it expects them.
const cFPGAAudioProc::sConstantWord kInputConstants[] = {
    {36, 0x10},       {37, 0x410},      {38, 0x2A0},      {39, 0x500},       {3, 0x8000000},
    {15, 0x10},       {16, 0x20},       {17, 0x30},       {18, 0x40},        {19, 0x90},
    {6, 0x24DA0},     {8, 0xFDD06760},  {7, 0x439AB40},   {9, 0xFD156540},   {10, 0xE0A540},
    {12, 0xFFFEF40},  {11, 0xFFBB960},  {13, 0x7D3ED00},  {14, 0x2162860},   {20, 0x3D2F1A9},
    {21, 0xFC2D0E57}, {22, 0x8802392},  {23, 0x10},       {24, 0x10},        {25, 0x500},
    {26, 0xFF4FFFFF}, {27, 0x2A791F5},  {28, 0x2A791F5},  {29, 0xAB0DC15},   {30, 0xF2A791F5},
    {31, 0xD586E0B},  {32, 0xAB0DC15},  {33, 0xF0020277}, {34, 0xFFDFD89},   {35, 0xFFBFB11},
};
} // namespace

cFPGAInputProc::cFPGAInputProc(cUSBDriverFDSP* transport) : cFPGAAudioProc(transport, eFPGAInputProcessor)
{
    LoadProgramAndMathsTable(INPUT_FDSP_CODE);
    // The count comes from the array itself, so a row can be added without another edit.
    WriteConstants(kInputConstants, sizeof(kInputConstants) / sizeof(kInputConstants[0]));
}

void cFPGAInputProc::SetAttenuationCoefficient(UWORD address, ULONG value)
{
    WriteCoefficientMemory(address, value << 2);
}

void cFPGAInputProc::WriteMathsLookupTable()
{
    WriteMathsTable(INPUT_MATHS_TABLE);
}

UWORD cFPGAInputProc::GetChannelBaseAddress(UBYTE channel)
{
    // Channel 3 starts at 3 x 128 = 384. The channel is not checked here, so callers keep it below
    // kChannels.
    return UWORD(channel * kChannelStride);
}

UWORD cFPGAInputProc::GetInsertSendParameterBase(UBYTE channel)
{
    return UWORD(GetChannelBaseAddress(channel) + 54);
}

UWORD cFPGAInputProc::GetInsertReturnParameterBase(UBYTE channel)
{
    return UWORD(GetChannelBaseAddress(channel) + 56);
}

UWORD cFPGAInputProc::GetInsertBypassParameterBase(UBYTE channel)
{
    return UWORD(GetChannelBaseAddress(channel) + 58);
}

UWORD cFPGAInputProc::GetPEQCoeffBase(UBYTE channel)
{
    return UWORD(GetChannelBaseAddress(channel) + 34);
}

UWORD cFPGAInputProc::GetCompSideChainPEQAddress(UBYTE channel)
{
    return UWORD(GetChannelBaseAddress(channel) + 60);
}

UWORD cFPGAInputProc::GetCompParameterBase(UBYTE channel)
{
    return UWORD(GetChannelBaseAddress(channel) + 70);
}

// Answers the same word as GetCompParameterBase, so a write through one address is seen through
// the other.
UWORD cFPGAInputProc::GetCompBypassParameterBase(UBYTE channel)
{
    return UWORD(GetChannelBaseAddress(channel) + 70);
}

UWORD cFPGAInputProc::GetListenPointSelectPtrBase(UBYTE unit)
{
    return UWORD(41 + unit);
}

UWORD cFPGAInputProc::GetListenUnitSelectPtrBase(UBYTE unit)
{
    return UWORD(45 + unit);
}

ULONG cFPGAInputProc::SourcePointValue(eInputChannelSourcePoint point)
{
    // The unsigned cast turns a negative point into a large number, so one comparison rejects both
    // ends.
    return unsigned(point) < 8 ? kInputSourcePointValues[point] : 0;
}

void cFPGAInputProc::SetMixSendSourcePoint(UBYTE send, eInputChannelSourcePoint point)
{
    if (send >= kMixSends) {
        // The words after the send pointers are the direct output's and the listen pointers.
        QZ_ERROR("Mix Send %d out of range", send);
        return;
    }
    ULONG value = 0;
    if (unsigned(point) > 7)
        QZ_ERROR("Unknown Mix Send Source - Send %d", send);
    else
        value = kInputSourcePointValues[point];
    // An unknown point has been logged but still writes 0. Send 2 with point 4 writes 672 to word
    // 38.
    WriteConstantsMemory(UWORD(kMixSendSourceWord + send), value);
}

void cFPGAInputProc::SetDirectOutSourcePoint(eInputChannelSourcePoint point)
{
    ULONG value = 0;
    if (unsigned(point) > 7)
        QZ_ERROR("Unknown Direct Output Source");
    else
        value = kInputSourcePointValues[point];
    WriteConstantsMemory(kDirectOutSourceWord, value);
}
