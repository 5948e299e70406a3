#pragma once
// A continuous controller for QML and other Qt code: the owned controller net
// object reads the code held here on the tick after it was set and sends it
// when it changed;
// codes from the network are stored here and announced by signals. QML sees
// the code as a position 0..1 in the range ("value") and as itself
// ("network_value").
//
// The code is written on the GUI thread and read on the dispatch thread (and
// the other way round), so it is one relaxed atomic, and the mark that follows
// its store has the next tick read it.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/ContinuousControllerDriver.h"

#include <QObject>
#include <QString>

#include <atomic>

class cQtSignalSlotContinuousControllerDriver : public QObject, public cContinuousControllerDriver
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ GetNetObjectName WRITE setNetObjectName NOTIFY NetObjectNameChanged)
    Q_PROPERTY(float value READ GetValue WRITE SetValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(int network_value READ GetNetworkValue WRITE SetNetworkValue NOTIFY ValuePropertyChanged)
public:
    static constexpr UBYTE kDefaultReadSignalDivider = 50;

    // The QML type: unnamed, 0..0xFFFF, not a level.
    explicit cQtSignalSlotContinuousControllerDriver(QObject* parent = nullptr);
    cQtSignalSlotContinuousControllerDriver(const char* name, UWORD minimum, UWORD maximum, bool levelType,
                                            UBYTE readSignalDivider, QObject* parent = nullptr);
    ~cQtSignalSlotContinuousControllerDriver() override;

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;

    QString GetNetObjectName() const { return QString::fromLocal8Bit(GetObjectName()); }
    void setNetObjectName(const QString& name);
    // The same from a name already in the network's 8-bit form.
    void NameNetObject(const char* name);
    // The net object's name, empty when there is none.
    const char* GetObjectName() const;

    float GetValue() const { return GetFloatForUWORD(mValue.load(std::memory_order_relaxed)); }
    int GetNetworkValue() const { return mValue.load(std::memory_order_relaxed); }
    float GetFloatForUWORD(UWORD code) const;
    UWORD GetUWORDForFloat(float position) const;

    Q_INVOKABLE void setRange(UWORD minimum, UWORD maximum, bool levelType);
    Q_INVOKABLE void setValue(float value) { SetValue(value); }

public slots:
    void SetNetworkValue(int value);
    void SetValue(float value);

signals:
    void ControllerValueRead(int Value);
    void ValueChanged(int Value);
    void ValueChanged(float Value);
    void ValuePropertyChanged();
    void NetObjectNameChanged();

protected:
    // A listener to the reads keeps the control read on every tick.
    void connectNotify(const QMetaMethod& signal) override;

private:
    std::atomic<UWORD> mValue;
    UBYTE mReadSignalDivider;
    UBYTE mReadCounter;
};
