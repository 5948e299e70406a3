/*
 * Offers the record's fields to QML as read-only properties; a new value comes in through the back
 * ends or the setter slots. The bank's name and its two Contains flags are not stored but worked
 * out from the bank number at each read. They have no setters, and setBank announces them along
 * with the bank.
 */
#pragma once
// The settings of a meter bank view: which bank, and the meter points of its
// inputs and of its mixes. The setup popup edits them through three list-box
// back ends of its own.
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigBase.h"

#include <QString>

class cQMLListBoxBackend;

class cSouthMeterConfig : public cSouthConfigBase
{
    Q_OBJECT
    Q_PROPERTY(int Bank READ GetBank NOTIFY BankChanged)
    Q_PROPERTY(int InputMeterPoint READ GetInputMeterPoint NOTIFY InputMeterPointChanged)
    Q_PROPERTY(int MixMeterPoint READ GetMixMeterPoint NOTIFY MixMeterPointChanged)
    Q_PROPERTY(QString BankName READ GetBankName NOTIFY BankNameChanged)
    Q_PROPERTY(bool ContainsInputs READ GetContainsInputs NOTIFY ContainsInputsChanged)
    Q_PROPERTY(bool ContainsMixes READ GetContainsMixes NOTIFY ContainsMixesChanged)
    Q_PROPERTY(QObject* MeterTypeBackend READ GetMeterTypeBackend CONSTANT)
    Q_PROPERTY(QObject* InputMeterPointBackend READ GetInputMeterPointBackend CONSTANT)
    Q_PROPERTY(QObject* MixMeterPointBackend READ GetMixMeterPointBackend CONSTANT)
public:
    using eSouthMeterBank = cSouthMeterConfigData::eSouthMeterBank;

    explicit cSouthMeterConfig(QObject* parent = nullptr);
    cSouthMeterConfig(const cQZNetMessage& message, int& position, QObject* parent = nullptr);
    // The base takes ownership of the record, so pass one that nothing else will delete.
    cSouthMeterConfig(cSouthConfigDataBase* record, QObject* parent = nullptr);
    ~cSouthMeterConfig() override;

    int GetBank() const;
    int GetInputMeterPoint() const;
    int GetMixMeterPoint() const;
    QString GetBankName() const { return BankName(GetBank()); }
    bool GetContainsInputs() const { return BankContainsInputs(GetBank()); }
    bool GetContainsMixes() const { return BankContainsMixes(GetBank()); }
    // The back end stays owned by this configuration and goes with it, so the pointer must not be
    // kept longer.
    QObject* GetMeterTypeBackend() const;
    QObject* GetInputMeterPointBackend() const;
    QObject* GetMixMeterPointBackend() const;

    // "" for a bank outside the seven.
    static QString BankName(int bank);
    // For banks 0 to 6, this and the next test give inputs only for 0, neither for 1, mixes only
    // for 2, and both for 3 to 6.
    static bool BankContainsInputs(int bank) { return bank != 1 && bank != 2; }
    static bool BankContainsMixes(int bank) { return bank > 1; }
    // The number the last meter configuration gave its back ends.
    static ULONG LastSequenceNumber();

signals:
    void BankChanged(cSouthMeterConfigData::eSouthMeterBank);
    void BankNameChanged(QString);
    void ContainsInputsChanged(bool);
    void ContainsMixesChanged(bool);
    void InputMeterPointChanged(eMeterType);
    void MixMeterPointChanged(eMeterType);

public slots:
    void setBank(UBYTE Bank);
    void setInputMeterPoint(UBYTE MeterType);
    void setMixMeterPoint(UBYTE MeterType);

private:
    // Called once, at the end of each constructor; a second call would make another set of back
    // ends and double the connections.
    void SetUp();

    // The base's own record seen as its real type, not a second copy, so it must not be deleted
    // here. Null when the record is of another kind.
    cSouthMeterConfigData* mTypedData = nullptr;
    // The three back ends are made in SetUp and deleted in the destructor.
    cQMLListBoxBackend* mBankBackend = nullptr;
    cQMLListBoxBackend* mInputPointBackend = nullptr;
    cQMLListBoxBackend* mMixPointBackend = nullptr;
};
