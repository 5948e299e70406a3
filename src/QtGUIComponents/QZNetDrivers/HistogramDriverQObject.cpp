#include "QtGUIComponents/QZNetDrivers/HistogramDriverQObject.h"

#include "QZNet/Core/CacheLineFetch.h"
#include "QZNet/Core/MeterNet.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"

#include <QMetaMethod>

#include <mutex>
#include <new>
#include <vector>

// The driver, behind the two pointers of the bases, must end within this
// object's first cache line for a level to read driver and target in one.
static_assert(sizeof(cMeterWidgetDisplayDriver) <= 64 - sizeof(QObject) - sizeof(cMeterDriverBase),
              "the display driver no longer fits beside the bases in one line");

cHistogramDriverQObject::cHistogramDriverQObject(QObject* parent, const char* name, UWORD historyLength)
    : QObject(parent), mPending(0), mHistory(nullptr), mHistoryLength(historyLength)
{
    cSyscallPollLocker lock;
    mDriver = new (mDriverStorage) cMeterWidgetDisplayDriver(this, name, PLUS_INFINITY, MINUS_INFINITY, false, 0);
    // The rings only after the driver's net object, so that it and this
    // object, which every level passes through, lie close together.
    mPending = circular_buffer<short>(historyLength);
    mNextPendingSlot.store(mPending.NextSlot(), std::memory_order_relaxed);
    mHistory = new circular_buffer<short>(historyLength);
}

cHistogramDriverQObject::~cHistogramDriverQObject()
{
    {
        cSyscallPollLocker lock;
        mDriver->~cMeterWidgetDisplayDriver();
        mDriver = nullptr;
    }
    delete mHistory;
}

void cHistogramDriverQObject::LinkMeteringParameter(const char* path, UWORD parameter, UBYTE remove)
{
    if (mDriver && mDriver->GetNetObject())
        CreateAssignmentsUtility(path, parameter, mDriver->GetNetObject()->GetObjectName(), M_METER_VALUE, false,
                                 remove, 0);
}

void cHistogramDriverQObject::LinkBypassParameter(const char* path, UWORD parameter, UBYTE remove)
{
    if (mDriver && mDriver->GetNetObject())
        CreateAssignmentsUtility(path, parameter, mDriver->GetNetObject()->GetObjectName(),
                                 M_METER_DISPLAY_STATE_TOGGLE, false, remove, 0xFF);
}

void cHistogramDriverQObject::NewMeterValueLog(GAIN level, GAIN)
{
    if (mRecheckListening.exchange(false, std::memory_order_acq_rel))
        UpdateListening();
    {
        std::lock_guard<cSpinLock> guard(mPendingLock);
        // Older levels than the history holds would fall out of it at once:
        // the ring drops them here.
        mPending.PushBack(level);
        mNextPendingSlot.store(mPending.NextSlot(), std::memory_order_relaxed);
        if (mFlushPosted || !mListening.load(std::memory_order_acquire))
            return;
        mFlushPosted = true;
    }
    QMetaObject::invokeMethod(this, [this] { FlushPending(); }, Qt::QueuedConnection);
}

void cHistogramDriverQObject::FetchWhatALevelReads() const
{
    if (const short* slot = mNextPendingSlot.load(std::memory_order_relaxed))
        FetchCacheLine(slot);
}

void cHistogramDriverQObject::FlushPending()
{
    std::vector<short> levels;
    // Reserved before the lock, which the delivery thread spins on.
    levels.reserve(mHistoryLength);
    {
        std::lock_guard<cSpinLock> guard(mPendingLock);
        for (unsigned i = 0; i < mPending.Size(); ++i)
            levels.push_back(mPending.At(i));
        mPending.Clear();
        mNextPendingSlot.store(mPending.NextSlot(), std::memory_order_relaxed);
        mFlushPosted = false;
    }
    // A listener gone while its receiver was being destroyed may have been
    // asked about before Qt removed it: the flush finds out.
    UpdateListening();
    for (short level : levels)
        NetworkValueRecieved(level);
}

void cHistogramDriverQObject::NetworkValueRecieved(GAIN value)
{
    mHistory->PushBack(value);
    emit CacheUpdated(value);
}

const circular_buffer<short>* cHistogramDriverQObject::GetHistory()
{
    FlushPending();
    return mHistory;
}

void cHistogramDriverQObject::UpdateListening()
{
    mListening.store(isSignalConnected(QMetaMethod::fromSignal(&cHistogramDriverQObject::CacheUpdated)),
                     std::memory_order_release);
}

// Qt calls connectNotify after the connection is made, with no lock held:
// Qt is asked at once.
void cHistogramDriverQObject::connectNotify(const QMetaMethod&) { UpdateListening(); }

// A receiver being destroyed calls this holding its own connection lock,
// which may be the very lock (Qt keeps a small pool of them) that asking
// Qt takes for this object: asking here could wait on itself forever. The
// next level asks instead (and each flush asks again, as the destroyed
// receiver's connection goes only after this returns).
void cHistogramDriverQObject::disconnectNotify(const QMetaMethod&)
{
    mRecheckListening.store(true, std::memory_order_release);
}

void cHistogramDriverQObject::SetDisplayStateToggle(bool state)
{
    if (state == mDisplayState)
        return;
    mDisplayState = state;
    emit EnabledChanged(state);
}

void cHistogramDriverQObject::SetName(const char* name)
{
    setObjectName(QString::fromUtf8(name ? name : ""));
}

void cHistogramDriverQObject::Reset()
{
    FlushPending();
    for (UWORD i = 0; i < mHistoryLength; ++i)
        mHistory->PushBack(MINUS_INFINITY);
}
