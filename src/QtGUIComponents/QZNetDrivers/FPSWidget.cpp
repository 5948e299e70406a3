#include "QtGUIComponents/QZNetDrivers/FPSWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/OverlayLayerHost.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>
#include <QTime>

#include <algorithm>
#include <cmath>

cFPSNetObject::cFPSNetObject(const char* name, cFPSWidget* widget) : cNetObject(name, 0, true, false), mWidget(widget)
{
}

cFPSNetObject::~cFPSNetObject()
{
    Unregister();
}

void cFPSNetObject::ActionTick()
{
    mWidget->Tick();
}

cFPSWidget::cFPSWidget(const char* name, bool onGlobalLayer, tClock clock)
    : QWidget(nullptr), mOnGlobalLayer(onGlobalLayer), mNetObject(nullptr), mFramesPainted(0), mFramesMissed(0),
      mMeasurementStart(0), mAverageTickPeriod(0), mTicksSincePaint(0), mTicksSinceMeasurement(0), mStdDev(0),
      mLongestTickPeriod(0), mClock(std::move(clock))
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    mMeasurementStart = Now();

    const QRect geometry(0, 0, 200, 10);
    if (onGlobalLayer) {
        if (cOverlayLayerHost* host = cOverlayLayerHost::Instance())
            host->PublicAddToGlobalLayer(this, geometry, kGlobalLayer, false);
        else
            QZ_ERROR("Request to AddToGlobalLayer when user interface dialog is NULL");
    } else {
        setGeometry(geometry);
    }

    cSyscallPollLocker lock;
    mNetObject = new cFPSNetObject(name, this);
}

cFPSWidget::~cFPSWidget()
{
    if (mOnGlobalLayer) {
        if (cOverlayLayerHost* host = cOverlayLayerHost::Instance())
            host->PublicRemoveFromGlobalLayer(this);
        else
            QZ_ERROR("Request to RemoveFromGlobalLayer when user interface dialog is NULL");
    }
    cSyscallPollLocker lock;
    delete mNetObject;
}

int cFPSWidget::Now() const
{
    if (mClock)
        return mClock();
    const QTime now = QTime::currentTime();
    return now.isValid() ? now.msecsSinceStartOfDay() : 0;
}

void cFPSWidget::Tick()
{
    {
        QMutexLocker lock(&mTickTimesMutex);
        mTickTimes.append(Now());
    }
    mTicksSinceMeasurement.fetch_add(1, std::memory_order_relaxed);
    if (isVisible())
        mTicksSincePaint.fetch_add(1, std::memory_order_relaxed);
    cDrawingUtility::Update(this);
}

double cFPSWidget::CalcStdDev(const QList<int>& values)
{
    if (values.isEmpty())
        return 0;
    double sum = 0;
    double squares = 0;
    for (int v : values) {
        sum += v;
        squares += double(v) * v;
    }
    const double mean = sum / values.size();
    return std::sqrt(std::max(0.0, squares / values.size() - mean * mean));
}

void cFPSWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(240, 50, 60));
    painter.setFont(QFont("Arial", 7));
    painter.setPen(Qt::black);

    const int missed = std::max(0, mTicksSincePaint.load(std::memory_order_relaxed) - 1);
    mFramesMissed.fetch_add(missed, std::memory_order_relaxed);
    mFramesPainted.fetch_add(1, std::memory_order_relaxed);

    const int ticks = mTicksSinceMeasurement.load(std::memory_order_relaxed);
    if (ticks >= kMeasurementTicks) {
        const int now = Now();
        int elapsed = now - mMeasurementStart;
        if (elapsed < 0)
            elapsed += 24 * 60 * 60 * 1000; // past midnight
        mAverageTickPeriod = elapsed / ticks;
        mMeasurementStart = now;
        mTicksSinceMeasurement.fetch_sub(ticks, std::memory_order_relaxed);
        QList<int> times;
        {
            QMutexLocker lock(&mTickTimesMutex);
            times.swap(mTickTimes);
        }
        if (times.size() >= 2) {
            QList<int> periods;
            for (int i = 1; i < times.size(); ++i)
                periods.append(times[i] - times[i - 1]);
            mLongestTickPeriod = *std::max_element(periods.begin(), periods.end());
            mStdDev = CalcStdDev(periods);
        }
    }

    const int painted = mFramesPainted.load(std::memory_order_relaxed);
    const int allMissed = mFramesMissed.load(std::memory_order_relaxed);
    const double fps = 50.0 * painted / (painted + allMissed);
    mLastText = QString("FPS: %1, AT: %2, %3, %4, M: %5, C: %6")
                    .arg(fps, 0, 'f', 1)
                    .arg(double(mAverageTickPeriod), 0, 'f', 1)
                    .arg(mStdDev, 4, 'f', 1)
                    .arg(double(mLongestTickPeriod), 0, 'f', 1)
                    .arg(allMissed)
                    .arg(painted);
    painter.drawText(2, 8, mLastText);
    mTicksSincePaint.store(0, std::memory_order_relaxed);
}
