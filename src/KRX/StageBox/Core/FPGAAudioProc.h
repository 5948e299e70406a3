#pragma once
// The common base of the FPGA audio processors. Every write becomes one entry
// in the processor's command buffer of the FPGA transport. Coefficient memory
// is addressed 0x0000 to 0xDFFF, constants word n at 0xE000 + n.
#include "Common/Qt/QZTypes.h"

#include <cstddef>
#include "KRX/StageBox/Core/USBDriverFDSP.h"

class cFPGAAudioProc
{
public:
    static constexpr UWORD kConstantsBase = 0xE000;
    static constexpr int kMathsTableBase = 0x100;

    // One start-up constant: the word of constants memory and its value.
    struct sConstantWord {
        UWORD mWord;
        ULONG mValue;
    };

    cFPGAAudioProc(cUSBDriverFDSP* transport, eFPGAProcessors processor);
    virtual ~cFPGAAudioProc();

    virtual void WriteConstantsMemory(UWORD word, ULONG value);
    virtual void WriteCoefficientMemory(UWORD address, ULONG value);
    // One entry of five sequential words in the order given.
    virtual void WriteOneBiquad(UWORD address, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4);
    virtual void SetAttenuationCoefficient(UWORD address, ULONG value) = 0;
    virtual void WriteMathsLookupTable() = 0;

    // One transfer cycle of the transport.
    void USBStart();

    cUSBDriverFDSP* GetTransport() const { return mTransport; }
    eFPGAProcessors GetProcessor() const { return mProcessor; }

protected:
    // The start of every processor: its microcode and program when there is a
    // transport, then its maths lookup table.
    void LoadProgramAndMathsTable(const unsigned long long* program);
    void WriteConstants(const sConstantWord* constants, size_t count);

    // Writes `count` sequential words from `address` as one entry. Inline:
    // every word an engine object writes passes through it.
    void Write(UWORD address, const ULONG* data, UBYTE count)
    {
        if (mTransport)
            mTransport->SetDSPCommand(mProcessor, address, data, count);
    }
    void WriteMathsTable(const ULONG* table);

    cUSBDriverFDSP* mTransport;
    eFPGAProcessors mProcessor;
};
