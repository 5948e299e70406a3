/*
 * Gives the rest of the program word addresses for each mix channel's processing and a few setters
 * that write to the processor. The getters only compute, so a caller pairs them with a write of
 * its own. Send sources and listen pointers are addressed without a channel and therefore apply to
 * the processor as a whole.
 */
#pragma once
// The FPGA processor of the 64 mix channels: 256 coefficient words per channel.
#include "KRX/StageBox/Core/FPGAAudioProc.h"

// A point of a mix channel's chain a send takes its signal from.
enum eMixChannelSourcePoint {
    // These values index a table of six pointer values, so a new point needs a new table entry and
    // wider range checks.
    eMixSourcePoint0 = 0,
    eMixSourcePoint1 = 1,
    eMixSourcePoint2 = 2,
    eMixSourcePoint3 = 3,
    eMixSourcePoint4 = 4,
    eMixSourcePoint5 = 5,
};

class cFPGAMixProc : public cFPGAAudioProc
{
public:
    static constexpr int kChannels = 64;
    static constexpr UWORD kChannelStride = 256;
    static constexpr int kMixSends = 4;
    // Sends 0 to 3 use words 23 to 26 of constants memory.
    static constexpr UWORD kMixSendSourceWord = 23;
    // Used both for direct output levels and for switching PAFL channels on.
    static constexpr UWORD kDirectOutOffset = 194;
    static constexpr ULONG kPAFLOn = 0x4000000;

    explicit cFPGAMixProc(cUSBDriverFDSP* transport);

    void SetAttenuationCoefficient(UWORD address, ULONG value) override;
    void WriteMathsLookupTable() override;

    virtual UWORD GetInsertSendParameterBase(UBYTE channel);
    virtual UWORD GetInsertReturnParameterBase(UBYTE channel);
    virtual UWORD GetInsertBypassParameterBase(UBYTE channel);
    virtual UWORD GetPEQCoeffBase(UBYTE channel);
    virtual UWORD GetCompSideChainPEQAddress(UBYTE channel);
    virtual UWORD GetCompParameterBase(UBYTE channel);
    virtual UWORD GetCompBypassParameterBase(UBYTE channel);
    virtual UWORD GetChannelBaseAddress(UBYTE channel);
    virtual UWORD GetListenPointSelectPtrBase(UBYTE unit);
    virtual UWORD GetListenUnitSelectPtrBase(UBYTE unit);

    // The offsets must stay below kChannelStride, or a word would fall into the next channel's
    // block.
    UWORD GetGEQCoeffBase(UBYTE channel) { return UWORD(GetChannelBaseAddress(channel) + 20); }
    UWORD GetGEQBypassBase(UBYTE channel) { return UWORD(GetChannelBaseAddress(channel) + 160); }
    UWORD GetExternalInputTrimCoefficientAddress(UBYTE channel) { return UWORD(GetChannelBaseAddress(channel) + 195); }
    UWORD GetCompSideChainFlagBase(UBYTE channel) { return UWORD(GetChannelBaseAddress(channel) + 196); }

    void SetMixSendSourcePoint(UBYTE send, eMixChannelSourcePoint point);
    // Switches `count` mix channels from `first` on as PAFL channels.
    void SetPAFLMixChannelsOn(UBYTE count, UBYTE first);
    void SetMixDirectOutCoefficient(UBYTE channel, ULONG value);

    static ULONG SourcePointValue(eMixChannelSourcePoint point);
};
