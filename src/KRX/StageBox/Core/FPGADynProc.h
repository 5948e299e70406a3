#pragma once
// The FPGA dynamics processor. Complete, but the engine builds none: its own
// writes always go to processor 3 and its block getters answer 0.
#include "KRX/StageBox/Core/FPGAAudioProc.h"

class cFPGADynProc : public cFPGAAudioProc
{
public:
    static constexpr UWORD kChannelStride = 256;

    explicit cFPGADynProc(cUSBDriverFDSP* transport);

    void WriteCoefficientMemory(UWORD address, ULONG value) override;
    void WriteOneBiquad(UWORD address, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4) override;
    void SetAttenuationCoefficient(UWORD address, ULONG value) override;
    void WriteMathsLookupTable() override;

    virtual UWORD GetListenPointSelectPtrBase(UBYTE unit) { return 0; }
    virtual UWORD GetListenUnitSelectPtrBase(UBYTE unit) { return 0; }
    virtual UWORD GetChannelBaseAddress(UBYTE channel) { return UWORD(channel * kChannelStride); }
    virtual UWORD GetInsertSendParameterBase(UBYTE channel) { return 0; }
    virtual UWORD GetInsertReturnParameterBase(UBYTE channel) { return 0; }
    virtual UWORD GetInsertBypassParameterBase(UBYTE channel) { return 0; }
    virtual UWORD GetPEQCoeffBase(UBYTE channel) { return 0; }
    virtual UWORD GetCompSideChainPEQAddress(UBYTE channel) { return 0; }
    virtual UWORD GetCompParameterBase(UBYTE channel) { return 0; }
    virtual UWORD GetCompBypassParameterBase(UBYTE channel) { return 0; }
};
