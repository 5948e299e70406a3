#include "KRX/KRXCommon/OptionCards/PortBPlusWaves3.h"

#include "Common/Qt/DebugTrace.h"

const UBYTE cPortBPlusWaves3::mFPGAImage[cPortBPlusWaves3::kFPGAImageBytes] = {};

cPortBPlusWaves3::cPortBPlusWaves3(cUSBManager* manager, UBYTE firstAddress, UBYTE secondAddress)
    : cOptionCardDriverBase(manager, secondAddress, false), mFirstAddress(firstAddress),
      mSecondAddress(secondAddress), mProgrammingPending(true)
{
    AddDriver(kDriverId, 0);
    USBStart();
}

cPortBPlusWaves3::~cPortBPlusWaves3()
{
    RemoveDriver();
}

bool cPortBPlusWaves3::USBSetup()
{
    if (!mProgrammingPending)
        return false;
    if (!WriteSerialByte(mFirstAddress, kProgrammingValue))
        QZ_ERROR("Error Tx File");
    mProgrammingPending = false;
    return true;
}
