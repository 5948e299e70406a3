#include "KRX/KRXCommon/OptionCards/VekOptionCardDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/OptionCards/VekOptionCardStatus.h"

#include <cstdio>
#include <cstring>

cVekOptionCardDriver::cVekOptionCardDriver(cUSBManager* manager, UBYTE slotAddress)
    : cOptionCardDriverBase(manager, slotAddress, false), mSettings(kDefaultSettings), mInputRouting(0),
      mWritePending(false), mAwaitingReply(false), mStatusRead(false), mState(eWriteSettings), mStatusObject(nullptr)
{
    memset(mMAC.mBytes, 0xFF, sizeof(mMAC.mBytes));
    AddDriver(kDriverId, 1);
    USBStart();
}

cVekOptionCardDriver::~cVekOptionCardDriver()
{
    delete mStatusObject;
    RemoveDriver();
}

void cVekOptionCardDriver::SetSettingsBits(UBYTE mask, UBYTE bits)
{
    mSettings = UBYTE((mSettings & ~mask) | (bits & mask));
    mWritePending = true;
    mState = eWriteSettings;
}

void cVekOptionCardDriver::SetVekTXConnectionType(UBYTE type) { SetSettingsBits(0x03, UBYTE(type & 3)); }
void cVekOptionCardDriver::SetInterfaceMode(UBYTE mode) { SetSettingsBits(0x0C, UBYTE((mode & 3) << 2)); }
void cVekOptionCardDriver::SetDefaultRXPort(bool port) { SetSettingsBits(0x10, port ? 0x10 : 0); }
void cVekOptionCardDriver::SetPLLEnabled(bool on) { SetSettingsBits(0x20, on ? 0x20 : 0); }
void cVekOptionCardDriver::SetBridgeEnabled(bool on) { SetSettingsBits(0x40, on ? 0x40 : 0); }
void cVekOptionCardDriver::SetEnableRedundant(bool on) { SetSettingsBits(0x80, on ? 0x80 : 0); }

void cVekOptionCardDriver::SetInputRouting(UBYTE routing)
{
    mInputRouting = routing;
    mWritePending = true;
    mState = eWriteSettings;
}

void cVekOptionCardDriver::SetMAC(const sVekMAC& mac)
{
    mMAC = mac;
    mWritePending = true;
    mState = eWriteEnable;
    if (mStatusObject)
        mStatusObject->DistributeNewMAC(mac);
}

cVekOptionCardDriver::sVekStatus cVekOptionCardDriver::GetVekStatus()
{
    mState = eReadStatus;
    mWritePending = true;
    return mStatus;
}

void cVekOptionCardDriver::CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE slot)
{
    char name[64];
    snprintf(name, sizeof(name), "Vek Option Card Status. Option Card, %02d", slot + 1);
    delete mStatusObject;
    mStatusObject = new cVekOptionCardStatus(storage, name, this);
}

cNetObject* cVekOptionCardDriver::GetNetObject() const
{
    return mStatusObject;
}

void cVekOptionCardDriver::SetRecallFilter(bool filtered)
{
    if (mStatusObject)
        mStatusObject->SetRecallFilter(filtered);
}

void cVekOptionCardDriver::SendStateFrame()
{
    // The data after the prefix 00 04 00 are serial-EEPROM instructions on the
    // memory that holds the MAC: write enable, write status register, write,
    // write disable, read.
    const UBYTE* m = mMAC.mBytes;
    bool whole = true;
    switch (mState) {
    case eWriteEnable:
    case eWriteEnableAgain: {
        const UBYTE data[] = {0x00, 0x04, 0x00, 0x06};
        whole = WriteCardFrame(mSlotAddress, kCardWrite, data, sizeof(data));
        break;
    }
    case eClearProtection: {
        const UBYTE data[] = {0x00, 0x04, 0x00, 0x01, 0x00};
        whole = WriteCardFrame(mSlotAddress, kCardWrite, data, sizeof(data));
        break;
    }
    case eWriteMAC: {
        const UBYTE data[] = {0x00, 0x04, 0x00, 0x02, 0x00, 0x00, m[0], m[1], m[2], m[3], m[4], m[5]};
        whole = WriteCardFrame(mSlotAddress, kCardWrite, data, sizeof(data));
        break;
    }
    case eWriteDisable: {
        const UBYTE data[] = {0x00, 0x04, 0x00, 0x04};
        whole = WriteCardFrame(mSlotAddress, kCardWrite, data, sizeof(data));
        break;
    }
    case eReadMAC: {
        const UBYTE data[12] = {0x00, 0x04, 0x00, 0x03};
        whole = WriteCardFrame(mSlotAddress, kCardRead, data, sizeof(data));
        break;
    }
    case eWriteSettings: {
        const UBYTE data[] = {0x00, 0x01, 0x00, mSettings, mInputRouting, m[3], m[4], m[5]};
        whole = WriteCardFrame(mSlotAddress, kCardWrite, data, sizeof(data));
        break;
    }
    case eReadStatus:
    default: {
        const UBYTE data[kStatusReplyBytes] = {};
        whole = WriteCardFrame(mSlotAddress, kCardRead, data, sizeof(data));
        break;
    }
    }
    if (!whole)
        QZ_ERROR("Error Tx File ");
}

bool cVekOptionCardDriver::USBSetup()
{
    mAwaitingReply = false;
    if (!mWritePending)
        return false;
    mWritePending = false;
    SendStateFrame();
    mAwaitingReply = true;
    return true;
}

void cVekOptionCardDriver::USBReturn()
{
    if (!mAwaitingReply)
        return;
    switch (mState) {
    case eReadMAC: {
        UBYTE reply[kMACReplyBytes] = {};
        if (ReadFrame(kDriverId, reply, kMACReplyBytes)) {
            memcpy(mMAC.mBytes, reply + 6, sizeof(mMAC.mBytes));
            if (reply[9] == 0xFF && reply[10] == 0xFF && reply[11] == 0xFF)
                QZ_ERROR("Vek MAC address not set");
        }
        mState = eWriteSettings;
        mWritePending = true;
        break;
    }
    case eWriteEnable:
        mState = eClearProtection;
        mWritePending = true;
        break;
    case eWriteEnableAgain:
        mState = eWriteMAC;
        mWritePending = true;
        break;
    case eWriteDisable:
        mState = eReadMAC;
        mWritePending = true;
        break;
    case eClearProtection:
    case eWriteMAC:
        // The EEPROM needs its write cycle before the next instruction.
        WaitForCard(kSerialWaitMs);
        mState = mState == eClearProtection ? eWriteEnableAgain : eWriteDisable;
        mWritePending = true;
        break;
    case eWriteSettings:
        if (!mStatusRead) {
            mState = eReadStatus;
            mWritePending = true;
        }
        break;
    case eReadStatus: {
        UBYTE reply[kStatusReplyBytes] = {};
        if (ReadFrame(kDriverId, reply, kStatusReplyBytes)) {
            mStatus.mS1 = reply[4];
            mStatus.mS2 = reply[5];
            mStatus.mS3 = reply[6];
            mStatus.mS4 = reply[7];
            mStatus.mV1 = (ULONG(reply[8]) << 16) | (ULONG(reply[9]) << 8) | reply[10];
            mStatus.mV2 = UWORD((reply[11] << 8) | reply[12]);
            mStatus.mV3 = (ULONG(reply[13]) << 16) | (ULONG(reply[14]) << 8) | reply[15];
            mFirmwareVersion = UWORD((reply[16] << 8) | reply[17]);
        }
        mStatusRead = true;
        mAwaitingReply = false;
        break;
    }
    default:
        break;
    }
}
