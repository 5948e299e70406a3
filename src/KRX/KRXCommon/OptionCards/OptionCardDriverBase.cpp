#include "KRX/KRXCommon/OptionCards/OptionCardDriverBase.h"

#include "KTS-Standards/ValueEncodings.h"

#include <vector>

// The cards' FPGA images are opaque data of a known size that nothing on this
// system writes; they are held zero-filled.
const UBYTE cDanteOptionCardDriver::mDante_FPGA_n[cDanteOptionCardDriver::kFPGAImageBytes] = {};
const UBYTE cWavesOptionCardDriver::mWaves_FPGA_n[cWavesOptionCardDriver::kFPGAImageBytes] = {};

cOptionCardDriverBase::cOptionCardDriverBase(cUSBManager* manager, UBYTE slotAddress, bool flag)
    : cUSBDriverBase(manager), mSlotAddress(slotAddress), mFirmwareVersion(0), mFlag(flag)
{
}

void cOptionCardDriverBase::WaitForCard(int milliseconds)
{
    Wait(milliseconds);
}

bool cOptionCardDriverBase::WriteCardFrame(UBYTE address, UBYTE command, const UBYTE* data, UBYTE count)
{
    constexpr UBYTE kHeader = 10;
    std::vector<UBYTE> frame = {0x00, UBYTE(count + kHeader), 0x02, 0x00, 0x00, 0x00, count, address, command, 0x00};
    frame.insert(frame.end(), data, data + count);
    return WriteFrame(kDriverId, frame.data(), UWORD(frame.size()));
}
