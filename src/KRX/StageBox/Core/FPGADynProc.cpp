#include "KRX/StageBox/Core/FPGADynProc.h"

#include "KRX/StageBox/Core/FirmwareImages.h"

cFPGADynProc::cFPGADynProc(cUSBDriverFDSP* transport) : cFPGAAudioProc(transport, eFPGADynamicsProcessor)
{
    LoadProgramAndMathsTable(DYN_FDSP_CODE);
    // Channel 0's block: its first twelve words set, the next four cleared.
    for (UWORD word = 0; word < 12; ++word)
        WriteCoefficientMemory(word, 0x4000000);
    for (UWORD word = 12; word < 16; ++word)
        WriteCoefficientMemory(word, 0);
    WriteConstantsMemory(3, 64);
    WriteConstantsMemory(4, 256);
}

void cFPGADynProc::WriteCoefficientMemory(UWORD address, ULONG value)
{
    if (mTransport)
        mTransport->SetDSPCommand(eFPGADynamicsProcessor, address, &value, 1);
}

void cFPGADynProc::WriteOneBiquad(UWORD, ULONG, ULONG, ULONG, ULONG, ULONG)
{
}

void cFPGADynProc::SetAttenuationCoefficient(UWORD, ULONG)
{
}

void cFPGADynProc::WriteMathsLookupTable()
{
    WriteMathsTable(DYN_MATHS_TABLE);
}
