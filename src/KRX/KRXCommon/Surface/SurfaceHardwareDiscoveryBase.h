#pragma once
// The physical layout of a control surface model: its fader banks, the strips
// of each bank and the number of soft keys.
#include "KRX/KRXCommon/Surface/UnitType.h"

#include <QString>
#include <QVector>

enum eBank : UBYTE { eBankLeft = 0, eBankMiddle = 1, eBankRight = 2 };

class cSurfaceHardwareDiscoveryBase
{
public:
    static constexpr int kNumberOfBanks = 3;
    static constexpr UBYTE kNumberOfSoftKeys = 26;

    struct sBankEntry {
        bool mPresent;
        UBYTE mFirstStrip;
        UBYTE mLastStrip;
        UBYTE mNumberOfStrips;
        ULONG mPosition; // among the present banks; 255 when absent
        eBank mBankAtIndex;
    };

    cSurfaceHardwareDiscoveryBase();
    virtual ~cSurfaceHardwareDiscoveryBase() = default;

    virtual QString GetBankSwitcherName(eBank bank) const;

    void SetUnitType(eUnitType type);
    eUnitType GetUnitType() const { return mUnitType; }
    const QVector<eBank>& GetBankList() const { return mBankList; }
    UBYTE GetNumberOfBanks() const { return mNumberOfBanks; }
    UBYTE GetTotalNumberOfStrips() const { return mTotalNumberOfStrips; }
    UBYTE GetNumberOfStripsForBank(eBank bank) const;
    UBYTE GetStripOffsetForBank(eBank bank) const;
    UBYTE GetNumberOfSoftKeys() const { return kNumberOfSoftKeys; }

protected:
    eUnitType mUnitType;
    const sBankEntry* mBankTable;
    UBYTE mNumberOfBanks;
    UBYTE mTotalNumberOfStrips;
    QVector<eBank> mBankList;
};
