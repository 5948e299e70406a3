#pragma once
// A diagnostic overlay: how regularly the network tick arrives (average,
// spread and longest period) and how many ticks the interface painted.
#include "QZNet/Core/NetObject.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QWidget>

#include <atomic>
#include <functional>

class cFPSWidget;

class cFPSNetObject : public cNetObject
{
public:
    cFPSNetObject(const char* name, cFPSWidget* widget);
    ~cFPSNetObject() override;
    void ActionTick() override;

private:
    cFPSWidget* mWidget;
};

class cFPSWidget : public QWidget
{
    Q_OBJECT
public:
    // Milliseconds since midnight.
    using tClock = std::function<int()>;
    static constexpr int kMeasurementTicks = 50;
    static constexpr int kGlobalLayer = 10;

    cFPSWidget(const char* name, bool onGlobalLayer, tClock clock = tClock());
    ~cFPSWidget() override;

    // Syscall thread, every network tick.
    void Tick();

    static double CalcStdDev(const QList<int>& values);

    // The text of the last paint.
    QString GetLastText() const { return mLastText; }
    int GetFramesPainted() const { return mFramesPainted.load(std::memory_order_relaxed); }
    int GetFramesMissed() const { return mFramesMissed.load(std::memory_order_relaxed); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int Now() const;

    bool mOnGlobalLayer;
    cFPSNetObject* mNetObject;
    // Written on the syscall thread and read by the paint: atomic, no lock.
    std::atomic<int> mFramesPainted;
    std::atomic<int> mFramesMissed;
    int mMeasurementStart;
    int mAverageTickPeriod;
    std::atomic<int> mTicksSincePaint;
    std::atomic<int> mTicksSinceMeasurement;
    QMutex mTickTimesMutex;
    QList<int> mTickTimes;
    double mStdDev;
    int mLongestTickPeriod;
    tClock mClock;
    QString mLastText;
};
