#include "KRX/KRXCommon/OptionCards/PortBAdapter.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/OptionCards/MADIOptionCardDriver.h"
#include "KRX/KRXCommon/OptionCards/VekOptionCardDriver.h"
#include "KRX/KRXCommon/SettingsKeys.h"

#include <QSettings>
#include <QStringList>

const UBYTE cPortBAdapter::mFPGAImage[cPortBAdapter::kFPGAImageBytes] = {};

cPortBAdapter::cPortBAdapter(cUSBManager* manager, UBYTE firstAddress, UBYTE secondAddress, UBYTE unitSlot)
    : cOptionCardDriverBase(manager, secondAddress, false), mPin(firstAddress), mAddress(secondAddress),
      mProgrammingPending(true), mReadBack{false, false, false}, mCardId(0), mCardDriver(nullptr)
{
    AddDriver(kDriverId, 0);
    USBStart();
    mCardId = ReadCardId(unitSlot);
}

cPortBAdapter::~cPortBAdapter()
{
    delete mCardDriver;
    RemoveDriver();
}

UBYTE cPortBAdapter::ReadCardId(const QString& key, int element)
{
    const QStringList list = QSettings().value(key).toStringList();
    if (element < 0 || element >= list.size())
        return 0;
    bool ok = false;
    const uint id = list[element].trimmed().toUInt(&ok, 16);
    return ok ? UBYTE(id) : 0;
}

UBYTE cPortBAdapter::ReadCardId(UBYTE unitSlot)
{
    if (unitSlot < kRackSlots)
        return ReadCardId(SETTING_MIX_RACK_OPTION_CARDS, unitSlot);
    return ReadCardId(SETTING_SURFACE_OPTION_CARDS, unitSlot - kRackSlots);
}

void cPortBAdapter::SetupCard()
{
    delete mCardDriver;
    mCardDriver = nullptr;
    switch (mCardId) {
    case 2:
    case 8:
        mCardDriver = new cEthersoundOptionCardDriver(mUSBManager, mAddress);
        return;
    case 3:
        mCardDriver = new cVekOptionCardDriver(mUSBManager, mAddress);
        return;
    case 4:
        mCardDriver = new cMADIOptionCardDriver(mUSBManager, mAddress);
        mCardDriver->SetupCard();
        return;
    case 6:
        QZ_ERROR("Option card NYI, mOptionCardId = 0x%X", unsigned(mCardId));
        return;
    case 11:
        mCardDriver = new cDanteOptionCardDriver(mUSBManager, mAddress);
        return;
    case 14:
    case 15:
        mCardDriver = new cWavesOptionCardDriver(mUSBManager, mAddress);
        return;
    default:
        return;
    }
}

void cPortBAdapter::CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE slot)
{
    if (mCardDriver)
        mCardDriver->CreateNetObjects(storage, slot);
}

cNetObject* cPortBAdapter::GetNetObject() const
{
    return mCardDriver ? mCardDriver->GetNetObject() : nullptr;
}

void cPortBAdapter::SetRecallFilter(bool filtered)
{
    if (mCardDriver)
        mCardDriver->SetRecallFilter(filtered);
}

bool cPortBAdapter::USBSetup()
{
    if (!mProgrammingPending)
        return false;
    if (!WriteSerialByte(mPin, kProgrammingValue))
        QZ_ERROR("Error Tx File");
    mProgrammingPending = false;
    return true;
}
