#include "KRX/StageBox/Core/FPGAAudioProc.h"

#include "KRX/StageBox/Core/FirmwareImages.h"

cFPGAAudioProc::cFPGAAudioProc(cUSBDriverFDSP* transport, eFPGAProcessors processor)
    : mTransport(transport), mProcessor(processor)
{
    // Word 0 goes straight to the constants memory's first address.
    const ULONG unity = 0x10000000;
    Write(kConstantsBase, &unity, 1);
    cFPGAAudioProc::WriteConstantsMemory(1, 0xF0000000);
    cFPGAAudioProc::WriteConstantsMemory(2, 0);
    cFPGAAudioProc::WriteConstantsMemory(5, 0x4000000);
    cFPGAAudioProc::WriteConstantsMemory(4, 0x40000000);
}

cFPGAAudioProc::~cFPGAAudioProc()
{
}

void cFPGAAudioProc::WriteConstantsMemory(UWORD word, ULONG value)
{
    Write(UWORD(kConstantsBase + word), &value, 1);
}

void cFPGAAudioProc::WriteCoefficientMemory(UWORD address, ULONG value)
{
    Write(address, &value, 1);
}

void cFPGAAudioProc::WriteOneBiquad(UWORD address, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4)
{
    const ULONG words[5] = {c0, c1, c2, c3, c4};
    Write(address, words, 5);
}

void cFPGAAudioProc::WriteMathsTable(const ULONG* table)
{
    for (int k = 0; k < kMathsTableWords; ++k)
        WriteConstantsMemory(UWORD(kMathsTableBase + k), table[k]);
}

void cFPGAAudioProc::USBStart()
{
    if (mTransport)
        mTransport->USBStart();
}

void cFPGAAudioProc::LoadProgramAndMathsTable(const unsigned long long* program)
{
    if (mTransport) {
        mTransport->WriteAudioProcessorMicroCode(mProcessor);
        mTransport->LoadDSPProgramCode(mProcessor, program);
    }
    WriteMathsLookupTable();
}

void cFPGAAudioProc::WriteConstants(const sConstantWord* constants, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        WriteConstantsMemory(constants[i].mWord, constants[i].mValue);
}
