#include "KRX/KRXCommon/OptionCards/PortBPlusGigaVek.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/OptionCards/PortBGigaVekMACAddressNetObject.h"

#include <cstdio>

const UBYTE cPortBPlusGigaVek::mFPGAImageLX9[cPortBPlusGigaVek::kFPGAImageBytes] = {};

cPortBPlusGigaVek::cPortBPlusGigaVek(cUSBManager* manager, UBYTE firstAddress, UBYTE secondAddress)
    : cOptionCardDriverBase(manager, secondAddress, false), mFirstAddress(firstAddress),
      mSecondAddress(secondAddress), mProgrammingPending(true), mMacUpdatePending(false), mWrite(false),
      mUpdateAction(0), mMacAddress(0), mNetObject(nullptr)
{
    AddDriver(kDriverId, 0);
    USBStart();
}

cPortBPlusGigaVek::~cPortBPlusGigaVek()
{
    delete mNetObject;
    RemoveDriver();
}

void cPortBPlusGigaVek::CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE slot)
{
    char name[64];
    snprintf(name, sizeof(name), "PORT B GIGA VEK MAC Address Setup. Option Card, %02d", slot + 1);
    delete mNetObject;
    mNetObject = new cPortBGigaVekMACAddressNetObject(storage, name, this);
}

void cPortBPlusGigaVek::StoreMacAddress(cMacAddress mac)
{
    cMacAddress reversed = 0;
    for (int i = 0; i < 6; ++i)
        reversed |= cMacAddress((mac >> (8 * i)) & 0xFF) << (8 * (5 - i));
    mMacAddress = reversed;
    mWrite = true;
    mMacUpdatePending = true;
    mUpdateAction = 0;
}

void cPortBPlusGigaVek::StartMacRead()
{
    mWrite = false;
    mMacUpdatePending = true;
    mUpdateAction = 0;
}

bool cPortBPlusGigaVek::WriteSecondByte(UBYTE value)
{
    return WriteCardFrame(mSecondAddress, kCardWrite, &value, 1);
}

bool cPortBPlusGigaVek::SendMacWrite()
{
    UBYTE data[9] = {0x02, 0x00, 0x00};
    for (int i = 0; i < 6; ++i)
        data[3 + i] = UBYTE(mMacAddress >> (8 * i));
    return WriteCardFrame(mSecondAddress, kCardWrite, data, sizeof(data));
}

bool cPortBPlusGigaVek::SendMacRead()
{
    const UBYTE data[9] = {0x03};
    return WriteCardFrame(mSecondAddress, kCardRead, data, sizeof(data));
}

bool cPortBPlusGigaVek::StepAllowed() const
{
    if (mUpdateAction < 0 || mUpdateAction > kLastStep)
        return false;
    if (mWrite)
        return mUpdateAction != 1;
    return mUpdateAction < 2 || mUpdateAction > 5;
}

// One step of the write sequence; the read sequence shares the closing steps.
bool cPortBPlusGigaVek::WriteMAC()
{
    if (!StepAllowed()) {
        QZ_ERROR("Invalid mUpdateAction");
        return false;
    }
    bool whole = true;
    const char* error = "Error Tx File";
    switch (mUpdateAction) {
    case 0: whole = WriteSerialByte(mFirstAddress, 0x7F); break;
    case 1: whole = SendMacRead(); error = "Error Tx File "; break;
    case 2: whole = WriteSecondByte(0x06); break;
    case 3: whole = SendMacWrite(); error = "Error Tx File "; break;
    case 4: whole = WriteSecondByte(0x04); break;
    case 5: whole = SendMacRead(); error = "Error Tx File "; break;
    case 6: whole = WriteSerialByte(mFirstAddress, 0x3F); break;
    case 7: whole = WriteSerialByte(mFirstAddress, 0xBF); break;
    case 8: break;
    default: whole = WriteSerialByte(mFirstAddress, 0x3F); break;
    }
    if (!whole)
        QZ_ERROR("%s", error);
    return true;
}

bool cPortBPlusGigaVek::ReadMAC()
{
    return WriteMAC();
}

bool cPortBPlusGigaVek::USBSetup()
{
    if (mProgrammingPending) {
        if (!WriteSerialByte(mFirstAddress, kProgrammingValue))
            QZ_ERROR("Error Tx File");
        return true;
    }
    if (!mMacUpdatePending)
        return false;
    return mWrite ? WriteMAC() : ReadMAC();
}

void cPortBPlusGigaVek::ReadMACSPITransactionRx()
{
    UBYTE answer[kMACAnswerBytes];
    if (!ReadFrame(kDriverId, answer, kMACAnswerBytes))
        return;
    cMacAddress low = 0;
    for (int i = 0; i < 6; ++i)
        low |= cMacAddress(answer[3 + i]) << (8 * i);
    mMacAddress = (mMacAddress & ~0xFFFFFFFFFFFFULL) | low;
    if (answer[8] == 0xFF && answer[7] == 0xFF && answer[6] == 0xFF)
        QZ_ERROR("Vek MAC address not set");
}

void cPortBPlusGigaVek::USBReturn()
{
    if (mProgrammingPending) {
        mProgrammingPending = false;
        return;
    }
    if (!mMacUpdatePending)
        return;
    switch (mUpdateAction) {
    case 0: mUpdateAction = mWrite ? 2 : 1; return;
    case 1: ReadMACSPITransactionRx(); mUpdateAction = 6; return;
    case 2: WaitForCard(kSerialWaitMs); mUpdateAction = 3; return;
    case 3: WaitForCard(kSerialWaitMs); mUpdateAction = 4; return;
    case 4: mUpdateAction = 5; return;
    case 5: ReadMACSPITransactionRx(); mUpdateAction = 7; return;
    case 6: mUpdateAction = 7; return;
    case 7: mUpdateAction = 8; return;
    case 8: mUpdateAction = 9; return;
    case 9:
        mMacUpdatePending = false;
        mWrite = false;
        return;
    default:
        QZ_ERROR("Invalid  mUpdateAction");
        return;
    }
}
