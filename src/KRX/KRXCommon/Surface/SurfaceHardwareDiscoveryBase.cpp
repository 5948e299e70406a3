#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"

#include "Common/Qt/DebugTrace.h"

namespace SurfaceHardwareDiscoveryLocal {
using sEntry = cSurfaceHardwareDiscoveryBase::sBankEntry;
constexpr sEntry kKestrowBanks[cSurfaceHardwareDiscoveryBase::kNumberOfBanks] = {
    {true, 0, 11, 12, 0, eBankLeft}, {false, 0, 0, 0, 255, eBankRight}, {true, 12, 19, 8, 1, eBankRight}};
constexpr sEntry kLindaroBanks[cSurfaceHardwareDiscoveryBase::kNumberOfBanks] = {
    {true, 0, 11, 12, 0, eBankLeft}, {true, 12, 19, 8, 1, eBankMiddle}, {true, 20, 27, 8, 2, eBankRight}};
constexpr sEntry kMavrelBanks[cSurfaceHardwareDiscoveryBase::kNumberOfBanks] = {
    {true, 0, 11, 12, 0, eBankLeft}, {true, 12, 23, 12, 1, eBankMiddle}, {true, 24, 35, 12, 2, eBankRight}};
} // namespace SurfaceHardwareDiscoveryLocal

cSurfaceHardwareDiscoveryBase::cSurfaceHardwareDiscoveryBase()
    : mUnitType(eUnitTypeNone), mBankTable(SurfaceHardwareDiscoveryLocal::kKestrowBanks), mNumberOfBanks(2),
      mTotalNumberOfStrips(20)
{
}

void cSurfaceHardwareDiscoveryBase::SetUnitType(eUnitType type)
{
    mUnitType = type;
    switch (type) {
    case eUnitTypeKestrowSurface:
        mBankTable = SurfaceHardwareDiscoveryLocal::kKestrowBanks;
        mNumberOfBanks = 2;
        mTotalNumberOfStrips = 20;
        break;
    case eUnitTypeLindaroSurface:
        mBankTable = SurfaceHardwareDiscoveryLocal::kLindaroBanks;
        mNumberOfBanks = 3;
        mTotalNumberOfStrips = 28;
        break;
    case eUnitTypeMavrelSurface:
        mBankTable = SurfaceHardwareDiscoveryLocal::kMavrelBanks;
        mNumberOfBanks = 3;
        mTotalNumberOfStrips = 36;
        break;
    default: break;
    }
    // Each entry names the bank standing at its index of the list, so the
    // Kestrow list reads left, right.
    for (int i = 0; i < mNumberOfBanks; ++i)
        mBankList.append(mBankTable[i].mBankAtIndex);
}

UBYTE cSurfaceHardwareDiscoveryBase::GetNumberOfStripsForBank(eBank bank) const
{
    return bank < kNumberOfBanks ? mBankTable[bank].mNumberOfStrips : 0;
}

UBYTE cSurfaceHardwareDiscoveryBase::GetStripOffsetForBank(eBank bank) const
{
    return bank < kNumberOfBanks ? mBankTable[bank].mFirstStrip : 0;
}

QString cSurfaceHardwareDiscoveryBase::GetBankSwitcherName(eBank bank) const
{
    switch (bank) {
    case eBankLeft: return QStringLiteral("Channel Left Bank Switcher");
    case eBankMiddle: return QStringLiteral("Channel Middle Bank Switcher");
    case eBankRight: return QStringLiteral("Channel Right Bank Switcher");
    default: QZ_ERROR("Unknown Bank %d", static_cast<int>(bank)); return QString("");
    }
}
