#pragma once
// The FPGA processor of the 128 input channels: 128 coefficient words per channel.
#include "KRX/StageBox/Core/FPGAAudioProc.h"

// A point of an input channel's chain a send or direct output takes its signal from.
// Sized: a send source selector stores and reports a point outside these as
// it was received.
enum eInputChannelSourcePoint : int {
    eInputSourcePostPreamp = 0,
    eInputSourcePostLPF = 1,
    eInputSourcePostGate = 2,
    eInputSourcePostInsertAReturn = 3,
    eInputSourcePostPEQ = 4,
    eInputSourcePostCompressor = 5,
    eInputSourcePostInsertBReturn = 6,
    eInputSourcePostDelay = 7,
};

class cFPGAInputProc : public cFPGAAudioProc
{
public:
    static constexpr int kChannels = 128;
    static constexpr UWORD kChannelStride = 128;
    static constexpr int kMixSends = 4;
    static constexpr UWORD kMixSendSourceWord = 36;
    static constexpr UWORD kDirectOutSourceWord = 40;

    explicit cFPGAInputProc(cUSBDriverFDSP* transport);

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

    UWORD GetInputTrimCoefficientAddress(UBYTE channel) { return UWORD(GetChannelBaseAddress(channel) + 0); }
    UWORD GetHPFCoeffBase(UBYTE channel) { return UWORD(GetChannelBaseAddress(channel) + 1); }
    UWORD GetLPFCoeffBase(UBYTE channel) { return UWORD(GetChannelBaseAddress(channel) + 11); }
    UWORD GetGateSideChainPEQAddress(UBYTE channel) { return UWORD(GetChannelBaseAddress(channel) + 16); }
    UWORD GetGateParameterBase(UBYTE channel) { return UWORD(GetChannelBaseAddress(channel) + 26); }
    UWORD GetGateBypassParameterBase(UBYTE channel) { return UWORD(GetChannelBaseAddress(channel) + 32); }
    UWORD GetDirectOutTrimAddress(UBYTE channel) { return UWORD(GetChannelBaseAddress(channel) + 89); }
    UWORD GetPreampModelCoeffBase(UBYTE channel) { return UWORD(GetChannelBaseAddress(channel) + 90); }
    UWORD GetStereoImageCoeffBase(UBYTE channel) { return UWORD(GetChannelBaseAddress(channel) + 106); }
    UWORD GetGateSideChainFlagBase(UBYTE channel) { return UWORD(GetChannelBaseAddress(channel) + 111); }
    UWORD GetCompSideChainFlagBase(UBYTE channel) { return UWORD(GetChannelBaseAddress(channel) + 114); }

    // Sends 0 to 3 of every input take their signal from this point.
    void SetMixSendSourcePoint(UBYTE send, eInputChannelSourcePoint point);
    void SetDirectOutSourcePoint(eInputChannelSourcePoint point);

    // The value written to a source pointer for a point; 0 for an unknown point.
    static ULONG SourcePointValue(eInputChannelSourcePoint point);
};
