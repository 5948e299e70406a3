#pragma once
// Reads and writes the unit name of the remote controller in one slot of a
// holder; names are at most 16 bytes, cut at a whole character.
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrHolderSeekClient.h"

#include <QMutex>
#include <QString>

class cIPCtlrUnitNameNetObject : public cIPCtlrHolderSeekClient
{
    Q_OBJECT
public:
    static constexpr UWORD M_SET_UNIT_NAME = 260;
    static constexpr UWORD M_GET_UNIT_NAME = 261;
    static constexpr int kUnitNameLength = 16;

    cIPCtlrUnitNameNetObject(const char* Name, const char* HolderPath);

    void EntrypointMessage(cQZNetMessage& message) override;

    // GUI thread.
    void SetSelectedDevice(eIPControllerManagerType type, UBYTE Slot);
    void SetUnitName(QString Name);
    QString GetUnitName() const;

    // The name's bytes, at most 16, never ending inside a character.
    static QByteArray CutUnitName(const QByteArray& bytes);

signals:
    void UnitNameChanged(QString UnitName);

private:
    void StoreUnitName(cQZNetMessage& message);

    mutable QMutex mMutex;
    QByteArray mUnitName;
};
