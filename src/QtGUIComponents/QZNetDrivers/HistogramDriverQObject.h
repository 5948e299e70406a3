#pragma once
// Feeds a histogram: keeps the history of levels on the GUI thread. Every
// level of every channel's gain reduction arrives on the network's delivery
// thread each tick, whether or not a histogram is shown, so the levels wait
// in a locked ring of the history's length and reach the GUI thread in one
// queued flush only while something listens to CacheUpdated; otherwise they
// are taken when the history is next read.
#include "Common/Qt/SpinLock.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/Widgets/CircularBuffer.h"

#include <QObject>

#include <atomic>

// Aligned to a cache line, so that where its members lie in the lines is known
// (see mDriverStorage).
class alignas(64) cHistogramDriverQObject : public QObject, public cMeterDriverBase
{
    Q_OBJECT
public:
    cHistogramDriverQObject(QObject* parent, const char* name, UWORD historyLength);
    ~cHistogramDriverQObject() override;

    void LinkMeteringParameter(const char* path, UWORD parameter, UBYTE remove);
    void LinkBypassParameter(const char* path, UWORD parameter, UBYTE remove);
    // Any thread (the network's delivery thread, normally).
    void NewMeterValueLog(GAIN level, GAIN peak) override;
    // The slot of the waiting ring that the next level is written to.
    void FetchWhatALevelReads() const override;
    void SetDisplayStateToggle(bool state) override;
    void SetName(const char* name) override;
    bool UseDisplayValueNoBallistics() override { return false; }
    // GUI thread.
    void Reset();

    // GUI thread: the history with every level received so far.
    const circular_buffer<short>* GetHistory();
    bool GetDisplayState() const { return mDisplayState; }
    cMeterWidgetDisplayDriver* GetDisplayDriver() const { return mDriver; }

signals:
    void CacheUpdated(GAIN value);
    void EnabledChanged(bool enabled);

public slots:
    // GUI thread: one level into the history, told to CacheUpdated's listeners.
    void NetworkValueRecieved(GAIN value);

protected:
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    // GUI thread: moves the waiting levels into the history, each told to
    // CacheUpdated's listeners in order.
    void FlushPending();
    void UpdateListening();

    // The display driver is built in here, under the poll lock, and destroyed
    // under it, rather than on the heap of its own. A level goes from the net
    // object to the driver, from it to this object and into the waiting ring:
    // the driver and this object's first bytes share this object's first
    // line, and what a level reads of the ring (its lock, the flags, where
    // the ring is and stands) fills the second, two lines for a level where
    // a cycle that left them all cold took three.
    alignas(cMeterWidgetDisplayDriver) unsigned char mDriverStorage[sizeof(cMeterWidgetDisplayDriver)];

    // Held for a push, or for a copy of at most the history's length: a
    // byte beside the ring, where a level's other reads are, instead of a
    // mutex of its own cache line's worth and two library calls per level.
    cSpinLock mPendingLock;
    bool mFlushPosted = false;       // under mPendingLock
    std::atomic<bool> mListening{false};
    // Set by a disconnection: the next level asks Qt again.
    std::atomic<bool> mRecheckListening{false};
    circular_buffer<short> mPending; // under mPendingLock
    // mPending's next slot, set after every change of the ring, for the
    // fetch ahead of a level, which takes no lock: a slot it reads stale
    // costs only a miss.
    std::atomic<const short*> mNextPendingSlot{nullptr};

    cMeterWidgetDisplayDriver* mDriver = nullptr;
    circular_buffer<short>* mHistory;
    UWORD mHistoryLength;
    bool mDisplayState = false;
};
