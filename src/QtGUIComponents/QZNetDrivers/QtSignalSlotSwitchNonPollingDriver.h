#pragma once
// A switch for QML that loses no change: every new value is queued for the
// net object, which sends all queued values, oldest first, on the next tick.
// A key that acts on release sets true and false at once; a polling driver
// would see only the last value, this one sends both.
#include "Common/Qt/QZTypes.h"

#include <QMutex>
#include <QObject>
#include <QString>

class cQtSignalSlotSwitchNonPollingNetObject;

class cQtSignalSlotSwitchNonPollingDriver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(bool value READ getValue WRITE setValue NOTIFY valuePropertyChanged)
    Q_PROPERTY(int integerValue READ getIntegerValue WRITE setIntegerValue NOTIFY valuePropertyChanged)
public:
    explicit cQtSignalSlotSwitchNonPollingDriver(const QString& name = QString());
    ~cQtSignalSlotSwitchNonPollingDriver() override;

    // A second name replaces the net object (and its links) by a new one.
    void setNetObjectName(const QString& name);
    // The same from a name already in the network's 8-bit form.
    void NameNetObject(const char* name);
    QString netObjectName() const;

    // Either thread: the GUI writes, the network stores what it receives.
    void SetValue(UBYTE value);
    UBYTE GetValue() const;

    bool getValue() const;
    Q_INVOKABLE void setValue(bool Value);
    int getIntegerValue() const;
    void setIntegerValue(int value);

signals:
    void valuePropertyChanged();
    void netObjectNameChanged();

private:
    void AnnounceValue();

    cQtSignalSlotSwitchNonPollingNetObject* mNetObject = nullptr;
    mutable QMutex mMutex;
    UBYTE mValue = 0;
};
