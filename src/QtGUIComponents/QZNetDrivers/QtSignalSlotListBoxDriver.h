#pragma once
// A list choice on a switch object: the value is one of a fixed list of
// switch values, and Qt sees it as the index of its first row. Rotary deltas
// move through the rows in 8.8 fixed point, faster for short lists. The value
// and the index position cross threads as relaxed atomics; the list is
// written only by the constructor.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/SwitchObject.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <map>

class cQtSignalSlotListBoxDriver : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ GetNetObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(int currentIndex READ GetCurrentIndex WRITE SetCurrentIndex NOTIFY CurrentIndexChanged)
    Q_PROPERTY(UBYTE Value READ GetValue WRITE SetValue NOTIFY ValueChanged)
public:
    static constexpr UBYTE kDefaultReadSignalDivider = 50;
    static constexpr UWORD kNotInList = 0xFF00;

    cQtSignalSlotListBoxDriver(const char* name, const QList<UBYTE>& values,
                               UBYTE readSignalDivider = kDefaultReadSignalDivider, QObject* parent = nullptr);
    ~cQtSignalSlotListBoxDriver() override;

    UBYTE ReadSwitch() override;
    void WriteSwitch(UBYTE value) override;
    void WriteSwitchDelta(SWORD delta) override;

    QString GetNetObjectName() const;
    void setNetObjectName(const QString& name);
    const char* GetObjectName() const;
    // The first row holding the value, -1 when none does.
    int GetCurrentIndex() const { return IndexOf(GetValue()); }
    UBYTE GetValue() const { return mValue.load(std::memory_order_relaxed); }
    UWORD GetIndexPosition() const { return mIndexPosition.load(std::memory_order_relaxed); }
    void DestroyDriver();

public slots:
    void SetCurrentIndex(int index);
    void SetValue(UBYTE value);

signals:
    void SwitchRead(int Value);
    void ValueChanged(int Value);
    void CurrentIndexChanged();
    void netObjectNameChanged();

private:
    int IndexOf(UBYTE value) const;
    // 256 times the value's row, or the not-in-list mark.
    void StorePositionOf(UBYTE value);

    std::atomic<UBYTE> mValue;
    std::map<int, UBYTE> mValueMap;
    std::atomic<UWORD> mIndexPosition;
    UBYTE mReadSignalDivider;
    UBYTE mReadCounter;
};
