/*
 * Collects the card's settings and exchanges them for its status over USB. Each setter updates the
 * bytes to send and raises a pending flag; USBSetup sends them when the flag is up, and USBReturn
 * takes in the reply. Asking for the status raises the same flag, so polling also resends the
 * settings.
 */
#include "KRX/KRXCommon/OptionCards/MADIOptionCardDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/OptionCards/MADIOptionCardStatus.h"

#include <cstdio>

const UBYTE cMADIOptionCardDriver::mMADI_OPTION_CARD_FPGA_U[cMADIOptionCardDriver::kFPGAImageBytes] = {};

cMADIOptionCardDriver::cMADIOptionCardDriver(cUSBManager* manager, UBYTE slotAddress)
    : cOptionCardDriverBase(manager, slotAddress, true), mNetObject(nullptr), mTransferPending(true),
      mSyncSource(eMADISyncSource0), mRedundant(true), mAuxBNCMode(eMADIAuxBNCMode3), mDefaultRXPort(eMADILinkA),
      mConfigByte(0), mStatus{0, 0, 0}, mInputRouting(0), mFirstTransferDone(false)
{
    // Packs the initial settings into 0x1C: source 0, redundant on (0x04), aux BNC mode 3 (0x18),
    // link A.
    UpdateConfigByte();
    AddDriver(kDriverId, 0);
}

cMADIOptionCardDriver::~cMADIOptionCardDriver()
{
    // The net object holds a pointer to this driver, so it goes first.
    delete mNetObject;
    RemoveDriver();
}

// Bits 0-1 hold the sync source, bit 2 redundancy, bits 3-4 the aux BNC mode and bit 5 the port.
// Source 2, redundancy off, mode 1 and link B give 0x2A. The masks keep an oversized value out of
// its neighbours' bits.
void cMADIOptionCardDriver::UpdateConfigByte()
{
    mConfigByte = UBYTE((mSyncSource & 3) | (mRedundant ? 0x04 : 0) | ((mAuxBNCMode & 3) << 3) |
                        ((mDefaultRXPort & 1) << 5));
}

void cMADIOptionCardDriver::SetSyncSource(eMADISyncSource source)
{
    mSyncSource = source;
    UpdateConfigByte();
    mTransferPending = true;
}

void cMADIOptionCardDriver::SetEnableRedundant(bool on)
{
    mRedundant = on;
    UpdateConfigByte();
    mTransferPending = true;
}

void cMADIOptionCardDriver::SetAuxBNCMode(eMADIAuxBNCMode mode)
{
    mAuxBNCMode = mode;
    UpdateConfigByte();
    mTransferPending = true;
}

void cMADIOptionCardDriver::SetDefaultRXPort(eMADILink port)
{
    mDefaultRXPort = port;
    UpdateConfigByte();
    mTransferPending = true;
}

void cMADIOptionCardDriver::SetInputRoutingByte(UBYTE routing)
{
    mInputRouting = routing;
    mTransferPending = true;
}

// Answers the bytes of the last successful read, first byte lowest: 1, 2, 3 give 0x030201.
ULONG cMADIOptionCardDriver::GetMADIStatus()
{
    mTransferPending = true;
    return ULONG(mStatus[0]) | (ULONG(mStatus[1]) << 8) | (ULONG(mStatus[2]) << 16);
}

void cMADIOptionCardDriver::SetupCard()
{
    USBStart();
}

// Slot 0 is named "01". The new object's constructor calls this driver's setters with the stored
// settings.
void cMADIOptionCardDriver::CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE slot)
{
    char name[64];
    snprintf(name, sizeof(name), "MADI Set-up Option Card, %02d", slot + 1);
    delete mNetObject;
    mNetObject = new cMADIOptionCardStatus(storage, name, this);
}

cNetObject* cMADIOptionCardDriver::GetNetObject() const
{
    return mNetObject;
}

// Has no effect until CreateNetObjects has run; the value is not remembered.
void cMADIOptionCardDriver::SetRecallFilter(bool filtered)
{
    if (mNetObject)
        mNetObject->SetRecallFilter(filtered);
}

bool cMADIOptionCardDriver::USBSetup()
{
    // False tells the caller there is nothing to send.
    if (!mTransferPending)
        return false;
    mTransferPending = false;
    // One exchange writes the settings and brings the status back.
    const UBYTE data[2] = {mConfigByte, mInputRouting};
    if (!WriteCardFrame(mSlotAddress, kCardWrite, data, sizeof(data)))
        QZ_ERROR("Error Tx File");
    return true;
}

void cMADIOptionCardDriver::USBReturn()
{
    UBYTE status[kStatusBytes];
    // A failed read leaves the previous status in place.
    if (ReadFrame(kDriverId, status, kStatusBytes))
        for (int i = 0; i < kStatusBytes; ++i)
            mStatus[i] = status[i];
    mFirstTransferDone = true;
}
