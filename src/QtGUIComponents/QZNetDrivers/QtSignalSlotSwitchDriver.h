#pragma once
// A switch for QML and other Qt code: the owned switch object reads the value
// held here on the tick after it was set and sends it when it changed; values from the
// network are stored here and announced. The value crosses between the GUI
// and dispatch threads as atomics; a value set here that no tick has read
// before the next one is held for one read, so a quick tap is never lost.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/SwitchObject.h"

#include <QObject>
#include <QString>

#include <atomic>

class cQtSignalSlotSwitchDriver;

// Hears the values the network writes to the switch drivers it was given
// to: an owner of hundreds of drivers hears them all through itself, not
// through a connection made for each.
class cSwitchDriverWatcher
{
public:
    // On the thread that wrote the value, after the driver's ValueChanged
    // signals; only for a value that changed.
    virtual void SwitchDriverWritten(cQtSignalSlotSwitchDriver* driver, UBYTE value) = 0;

protected:
    ~cSwitchDriverWatcher() = default;
};

class cQtSignalSlotSwitchDriver : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ GetNetObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(bool value READ GetValue WRITE setValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(int integerValue READ GetIntegerValue WRITE SetValue NOTIFY IntegerValuePropertyChanged)
public:
    static constexpr UBYTE kDefaultReadSignalDivider = 50;

    explicit cQtSignalSlotSwitchDriver(QObject* parent = nullptr);
    cQtSignalSlotSwitchDriver(const char* name, UBYTE readSignalDivider, QObject* parent = nullptr);
    // Watched from the start: the watcher is set before the net object can
    // hear anything, and must outlive the driver.
    cQtSignalSlotSwitchDriver(const char* name, UBYTE readSignalDivider, cSwitchDriverWatcher* watcher);
    ~cQtSignalSlotSwitchDriver() override;

    UBYTE ReadSwitch() override;
    void WriteSwitch(UBYTE value) override;

    QString GetNetObjectName() const;
    // The same name in the network layer's 8-bit form, empty without an object.
    const char* GetObjectName() const;
    void setNetObjectName(const QString& name);
    // The same from a name already in the network's 8-bit form.
    void NameNetObject(const char* name) { CreateNetObject(name); }
    bool GetValue() const;
    UBYTE GetIntegerValue() const { return mValue.load(std::memory_order_relaxed); }
    // Destroys the net object early; the driver keeps its value.
    void DestroyDriver();

public slots:
    void SetValue(int value);
    void setValue(bool value);

signals:
    void SwitchRead(int Value);
    void ValueChanged(int Value);
    void ValueChanged(bool Value);
    void ValuePropertyChanged();
    void IntegerValuePropertyChanged();
    void netObjectNameChanged();

protected:
    // A listener to the reads keeps the switch read on every tick.
    void connectNotify(const QMetaMethod& signal) override;

private:
    void EmitValuePropertiesChanged();
    // Creates the switch object under the name, in its 8-bit network form.
    void CreateNetObject(const char* name);

    std::atomic<UBYTE> mValue;
    // Set from the Qt side and not yet read; the first such value replaced
    // before its read (-1 when none), returned by the next read.
    std::atomic<bool> mUnread{false};
    std::atomic<int> mHeld{-1};
    UBYTE mReadSignalDivider;
    UBYTE mReadCounter;
    cSwitchDriverWatcher* const mWatcher = nullptr;
};
