/*
 * Keeps one band's values, its handle position and its per-column curve in step with the graph's
 * size. SetPixelWidth sizes the arrays and places the handle, then asks the parent for a
 * calculation; StoreColumn takes the result column by column. The value setters store under a
 * mutex and then mark the watcher, which sends the change on.
 */
#include "KRX/KRXQtGUIComponents/CurveData.h"

#include "KRX/KRXQtGUIComponents/PEQGraph.h"
#include "KRX/KRXQtGUIComponents/ParametricWidgetBase.h"
#include "QZNet/Core/NetObject.h"
#include "QtGUIComponents/Widgets/WidgetRepaint.h"

#include <cmath>

cCurveData::cCurveData(cParametricWidgetBase* parent) : mParent(parent) {}

cCurveData::~cCurveData() = default;

void cCurveData::SetPixelWidth(const cPEQGraph* graph)
{
    Cleanup();
    const float zeroRow = float(int(graph->GetGraphPosFromGain(0)));
    // Every column starts on the 0 dB row, so a paint before the first calculation finds a flat
    // line.
    const size_t columns = graph->GetColumns();
    mYCoords.assign(columns, zeroRow);
    mResponse.assign(columns, 0.0);
    // The pixel limits must be refreshed first, because SanitiseCoords below clamps against them.
    SetRangeCoords();
    {
        // The points are stored directly here: StorePointX would lock this non-recursive mutex
        // again and deadlock.
        QMutexLocker lock(&mPositionMutex);
        mPointX.store(SLONG(graph->GetGraphPosFromFreq(GetFreq())), std::memory_order_relaxed);
        // Gain is held in 1/256 dB, so a stored 384 is placed at 1.5 dB.
        mPointY.store(SLONG(graph->GetGraphPosFromGain(GetGain() / 256.0)), std::memory_order_relaxed);
        SanitiseCoords();
    }
    mPixelWidthSet.store(true, std::memory_order_relaxed);
    mParent->RequestSPlaneCalculation(this);
}

void cCurveData::SetRange(UWORD minFreq, UWORD maxFreq, SWORD minGain, SWORD maxGain)
{
    SetFreqRange(minFreq, maxFreq);
    SetGainRange(minGain, maxGain);
}

// Leaves the pixel limits alone; SetFreqRangeCoords derives them from the new range.
void cCurveData::SetFreqRange(UWORD minFreq, UWORD maxFreq)
{
    QMutexLocker lock(&mFreqRangeMutex);
    mMinFreq.store(minFreq, std::memory_order_relaxed);
    mMaxFreq.store(maxFreq, std::memory_order_relaxed);
}

void cCurveData::SetGainRange(SWORD minGain, SWORD maxGain)
{
    mMinGain.store(minGain / 256.0, std::memory_order_relaxed);
    mMaxGain.store(maxGain / 256.0, std::memory_order_relaxed);
    SetGainRangeCoords();
}

void cCurveData::SetRangeCoords()
{
    SetFreqRangeCoords();
    SetGainRangeCoords();
}

void cCurveData::SetFreqRangeCoords()
{
    mMinFreqX.store(SWORD(mParent->GetGraphPosFromFreq(GetMinFreq())), std::memory_order_relaxed);
    mMaxFreqX.store(SWORD(mParent->GetGraphPosFromFreq(GetMaxFreq())), std::memory_order_relaxed);
}

void cCurveData::SetGainRangeCoords()
{
    mMaxGainY.store(SWORD(mParent->GetGraphPosFromGain(GetMaxGain())), std::memory_order_relaxed);
    mMinGainY.store(SWORD(mParent->GetGraphPosFromGain(GetMinGain())), std::memory_order_relaxed);
}

void cCurveData::SanitiseCoords()
{
    const SLONG x = GetPointX();
    if (x > GetMaxFreqX())
        mPointX.store(GetMaxFreqX(), std::memory_order_relaxed);
    else if (x < GetMinFreqX())
        mPointX.store(GetMinFreqX(), std::memory_order_relaxed);
    // Rows grow downwards, so the minimum gain has the larger row: with limits 10 and 110, a
    // handle at 150 moves to 110.
    const SLONG y = GetPointY();
    if (y > GetMinGainY())
        mPointY.store(GetMinGainY(), std::memory_order_relaxed);
    else if (y < GetMaxGainY())
        mPointY.store(GetMaxGainY(), std::memory_order_relaxed);
}

void cCurveData::SetColour(QColor colour)
{
    mColour = colour;
    RequestWidgetRepaint(mParent);
}

void cCurveData::Cleanup()
{
    // Swapping with an empty temporary releases the memory, which clear() would keep.
    std::vector<double>().swap(mResponse);
    std::vector<float>().swap(mYCoords);
}

void cCurveData::StoreGain(GAIN gain)
{
    {
        QMutexLocker lock(&mGainMutex);
        mGain.store(gain, std::memory_order_relaxed);
    }
    // Marked after the store and with the mutex released, so the watcher's tick can find the new
    // value and no lock is held during the call.
    ValueWritten();
}

void cCurveData::StoreFreq(UWORD freq)
{
    {
        QMutexLocker lock(&mFreqMutex);
        mFreq.store(freq, std::memory_order_relaxed);
    }
    ValueWritten();
}

void cCurveData::StoreWidth(UWORD width)
{
    {
        QMutexLocker lock(&mWidthMutex);
        mWidth.store(width, std::memory_order_relaxed);
    }
    ValueWritten();
}

void cCurveData::ValueWritten() const
{
    // The acquire pairs with the release in SetValueWatcher; without a watcher the write stays
    // local.
    if (cNetObject* watcher = mValueWatcher.load(std::memory_order_acquire))
        watcher->MarkForTick();
}

void cCurveData::StorePointX(SLONG x)
{
    QMutexLocker lock(&mPositionMutex);
    mPointX.store(x, std::memory_order_relaxed);
}

void cCurveData::StorePointY(SLONG y)
{
    QMutexLocker lock(&mPositionMutex);
    mPointY.store(y, std::memory_order_relaxed);
}

void cCurveData::RequestCalculationIfSized()
{
    if (IsPixelWidthSet())
        mParent->RequestSPlaneCalculation(this);
}

void cCurveData::StoreColumn(const cPEQGraph* graph, size_t column, double magnitude)
{
    // Zero is caught because its logarithm is minus infinity. The -80 is no floor: 0.5 gives about
    // -6 dB, and 0.00001 gives -100 dB.
    const double dB = magnitude == 0.0 ? -80.0 : 20.0 * std::log10(magnitude);
    mResponse[column] = dB;
    mYCoords[column] = graph->GetGraphPosFromGain(dB);
}
