/*
 * Keeps a switch value together with its place in a fixed list of rows, so that Qt can choose by
 * index, the network by value and a rotary by delta. Each accepted change stores the value first
 * and then derives the fixed-point position from it; only a rotary turn afterwards puts back a
 * position between rows. The switch object fetches the value through ReadSwitch.
 */
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotListBoxDriver.h"

#include "QtGUIComponents/QZNetDrivers/QtSignalSlotDriverSupport.h"
#include "QZNet/Core/Syscall.h"

#include <cmath>

cQtSignalSlotListBoxDriver::cQtSignalSlotListBoxDriver(const char* name, const QList<UBYTE>& values,
                                                       UBYTE readSignalDivider, QObject* parent)
    : QObject(parent), cSwitchBaseDriver(nullptr), mValue(0), mIndexPosition(0),
      mReadSignalDivider(readSignalDivider), mReadCounter(0)
{
    for (int i = 0; i < values.size(); ++i)
        mValueMap[i] = values.at(i);
    // Runs before the net object exists, so its first read already finds the first row's value. If
    // that value is 0, or the list is empty, the initial members already fit and nothing is
    // stored.
    SetCurrentIndex(0);
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotListBoxDriver::~cQtSignalSlotListBoxDriver() { DestroyDriver(); }

void cQtSignalSlotListBoxDriver::DestroyDriver()
{
    cSyscallPollLocker lock;
    DestroyAudioObject();
}

const char* cQtSignalSlotListBoxDriver::GetObjectName() const
{
    return QtSignalSlotDriverSupport::NameOf(mAudioObject);
}

QString cQtSignalSlotListBoxDriver::GetNetObjectName() const { return QString::fromLocal8Bit(GetObjectName()); }

void cQtSignalSlotListBoxDriver::setNetObjectName(const QString& name)
{
    if (QtSignalSlotDriverSupport::CreateNetObjectOnce(
            mAudioObject, name, [this](const char* objectName) { return new cSwitchObject(objectName, this); }))
        emit netObjectNameChanged();
}

int cQtSignalSlotListBoxDriver::IndexOf(UBYTE value) const
{
    // The map runs in ascending row order, so a value held by several rows resolves to the lowest.
    for (const auto& entry : mValueMap)
        if (entry.second == value)
            return entry.first;
    return -1;
}

void cQtSignalSlotListBoxDriver::StorePositionOf(UBYTE value)
{
    const int index = IndexOf(value);
    mIndexPosition.store(index < 0 ? kNotInList : UWORD(index * 256), std::memory_order_relaxed);
}

UBYTE cQtSignalSlotListBoxDriver::ReadSwitch()
{
    const UBYTE value = mValue.load(std::memory_order_relaxed);
    if (QtSignalSlotDriverSupport::CountRead(mReadCounter, mReadSignalDivider))
        emit SwitchRead(value);
    return value;
}

void cQtSignalSlotListBoxDriver::SetCurrentIndex(int index)
{
    const auto entry = mValueMap.find(index);
    // An index outside the list selects value 0, whether or not a row holds it.
    const UBYTE value = entry == mValueMap.end() ? 0 : entry->second;
    if (value == mValue.load(std::memory_order_relaxed))
        return;
    mValue.store(value, std::memory_order_relaxed);
    StorePositionOf(value);
    emit CurrentIndexChanged();
}

void cQtSignalSlotListBoxDriver::SetValue(UBYTE value)
{
    if (value == mValue.load(std::memory_order_relaxed) || IndexOf(value) < 0)
        return;
    mValue.store(value, std::memory_order_relaxed);
    StorePositionOf(value);
    emit ValueChanged(int(value));
}

void cQtSignalSlotListBoxDriver::WriteSwitch(UBYTE value)
{
    // A network value is taken even when no row holds it; the current index is then -1.
    mValue.store(value, std::memory_order_relaxed);
    StorePositionOf(value);
    emit ValueChanged(int(value));
    emit CurrentIndexChanged();
}

void cQtSignalSlotListBoxDriver::WriteSwitchDelta(SWORD delta)
{
    const int entries = int(mValueMap.size());
    // The gain grows with the list up to 256: five rows give 12, and 87 or more reach the cap.
    // From position 0, a delta of 10 moves to 120, still row 0; a second one moves to 240, which
    // rounds to row 1.
    const int gain = entries == 1 ? 1 : qMin(3 * (entries - 1), 256);
    const SWORD step = SWORD(int(delta) * gain);
    const int limit = 256 * qMax(entries - 1, 0);
    const int position = qBound(0, int(mIndexPosition.load(std::memory_order_relaxed)) + step, limit);
    // Must come before the store below, because a changed value makes it reset the position to a
    // whole row.
    SetCurrentIndex(int(std::lround(position / 256.0)));
    // The fraction between rows is kept, so slow turns add up to a step.
    mIndexPosition.store(UWORD(position), std::memory_order_relaxed);
}
