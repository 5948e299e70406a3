#include "KRX/StageBox/Core/FPGADelayUnit.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/FirmwareImages.h"
#include "KRX/StageBox/Core/USBDriverFDSP.h"

cFPGADelayUnit::cFPGADelayUnit(cUSBDriverFDSP* transport) : mTransport(transport), mNumberOfChannels(kChannels)
{
    if (mTransport) {
        mTransport->LoadDSPProgramCode(eFPGADelayUnit, DELAY_UNIT_SEQUENCE);
        mTransport->LoadDSPProgramCode(eFPGADelayUnitInit, DELAY_UNIT_INIT_SEQUENCE);
    }
    StartSDRAMInitSequence();
}

void cFPGADelayUnit::StartSDRAMInitSequence()
{
    const ULONG zero = 0;
    if (mTransport)
        mTransport->SetDSPCommand(eFPGADelayUnit, cUSBDriverFDSP::kConstantsBase, &zero, 1);
}

UWORD cFPGADelayUnit::GetChannelAddress(UBYTE channel) const
{
    if (channel >= mNumberOfChannels)
        return kInvalidAddress;
    // The unit's address space has a gap of 32 before the last 32 channels.
    return channel < 160 ? UWORD(channel) : UWORD(channel + 32);
}

ULONG cFPGADelayUnit::GetMaximumDelay(UWORD address)
{
    return address < 128 ? 32767 : 65535;
}

void cFPGADelayUnit::WriteDelayAmount(UWORD channel, ULONG samples)
{
    if (channel >= mNumberOfChannels) {
        QZ_ERROR("ChannelNumber out of range");
        return;
    }
    const UWORD address = GetChannelAddress(UBYTE(channel));
    if (samples > GetMaximumDelay(address)) {
        QZ_ERROR("Delay value too high");
        return;
    }
    if (mTransport)
        mTransport->SetDSPCommand(eFPGADelayUnit, address, &samples, 1);
}

void cFPGADelayUnit::USBStart()
{
    if (mTransport)
        mTransport->USBStart();
}
