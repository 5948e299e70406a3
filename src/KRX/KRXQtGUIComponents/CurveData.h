#pragma once
// One band of an EQ graph as it is drawn and dragged: the band's values as the
// engine sends them, the rectangle its handle may move in, its response and
// curve row per pixel column, the handle's position and the curve colour.
//
// The driver writes values on the syscall thread while the GUI thread paints
// and drags. Every writer holds the mutex of the one value it writes, never
// two at once; readers take no lock, so every value is a relaxed atomic. The
// per-column arrays are only touched on the GUI thread (resize and paint).
#include "Common/Qt/QZTypes.h"

#include <QColor>
#include <QMutex>

#include <atomic>
#include <vector>

class cNetObject;
class cParametricWidgetBase;
class cPEQGraph;

class cCurveData
{
public:
    explicit cCurveData(cParametricWidgetBase* parent);
    virtual ~cCurveData();
    cCurveData(const cCurveData&) = delete;
    cCurveData& operator=(const cCurveData&) = delete;

    // Clears the pending flag, then fills the response and rows of every column.
    virtual void UpdateSPlaneCalculation(const cPEQGraph* graph) = 0;

    void SetPixelWidth(const cPEQGraph* graph);
    void SetRange(UWORD minFreq, UWORD maxFreq, SWORD minGain, SWORD maxGain);
    void SetFreqRange(UWORD minFreq, UWORD maxFreq);
    void SetGainRange(SWORD minGain, SWORD maxGain);
    void SetRangeCoords();
    void SetFreqRangeCoords();
    void SetGainRangeCoords();
    // Clamps the handle into the range rectangle; callers hold the position
    // mutex where another thread may move it.
    void SanitiseCoords();
    void SetColour(QColor colour);
    void Cleanup();

    // The net object that sends this band's values (its graph's driver),
    // marked for its tick after every write of a value it sends, so that it
    // compares them with what it sent only then. None clears it.
    void SetValueWatcher(cNetObject* watcher) { mValueWatcher.store(watcher, std::memory_order_release); }

    // Band values, stored under their own mutex.
    void StoreGain(GAIN gain);
    void StoreFreq(UWORD freq);
    void StoreWidth(UWORD width);
    // The handle, stored under the position mutex.
    void StorePointX(SLONG x);
    void StorePointY(SLONG y);
    // For a caller that already holds the position mutex.
    void StorePointXUnlocked(SLONG x) { mPointX.store(x, std::memory_order_relaxed); }
    void StorePointYUnlocked(SLONG y) { mPointY.store(y, std::memory_order_relaxed); }

    bool IsCalculationPending() const { return mCalculationPending.load(std::memory_order_relaxed); }
    void SetCalculationPending(bool pending) { mCalculationPending.store(pending, std::memory_order_relaxed); }
    bool IsPixelWidthSet() const { return mPixelWidthSet.load(std::memory_order_relaxed); }
    cParametricWidgetBase* GetParent() const { return mParent; }

    GAIN GetGain() const { return mGain.load(std::memory_order_relaxed); }
    UWORD GetFreq() const { return mFreq.load(std::memory_order_relaxed); }
    UWORD GetWidth() const { return mWidth.load(std::memory_order_relaxed); }
    UWORD GetMinFreq() const { return mMinFreq.load(std::memory_order_relaxed); }
    UWORD GetMaxFreq() const { return mMaxFreq.load(std::memory_order_relaxed); }
    double GetMinGain() const { return mMinGain.load(std::memory_order_relaxed); }
    double GetMaxGain() const { return mMaxGain.load(std::memory_order_relaxed); }
    SWORD GetMinFreqX() const { return mMinFreqX.load(std::memory_order_relaxed); }
    SWORD GetMaxFreqX() const { return mMaxFreqX.load(std::memory_order_relaxed); }
    SWORD GetMaxGainY() const { return mMaxGainY.load(std::memory_order_relaxed); }
    SWORD GetMinGainY() const { return mMinGainY.load(std::memory_order_relaxed); }
    SLONG GetPointX() const { return mPointX.load(std::memory_order_relaxed); }
    SLONG GetPointY() const { return mPointY.load(std::memory_order_relaxed); }
    QColor GetColour() const { return mColour; }

    // GUI thread: one element per column of the graph, empty before SetPixelWidth.
    const std::vector<double>& GetResponse() const { return mResponse; }
    const std::vector<float>& GetYCoords() const { return mYCoords; }

    QMutex& GainMutex() { return mGainMutex; }
    QMutex& FreqMutex() { return mFreqMutex; }
    QMutex& WidthMutex() { return mWidthMutex; }
    QMutex& TypeMutex() { return mTypeMutex; }
    QMutex& FreqRangeMutex() { return mFreqRangeMutex; }
    QMutex& PositionMutex() { return mPositionMutex; }
    QMutex& BypassMutex() { return mBypassMutex; }

protected:
    // Asks the owner for a recalculation once the arrays exist; before the
    // first SetPixelWidth a setter only stores its value.
    void RequestCalculationIfSized();
    // Stores the magnitude of one column in dB (exactly -80 for silence) and its row.
    void StoreColumn(const cPEQGraph* graph, size_t column, double magnitude);
    // After each write of a value the watcher sends.
    void ValueWritten() const;

    std::atomic<bool> mCalculationPending{true};
    cParametricWidgetBase* mParent;
    std::atomic<bool> mPixelWidthSet{false};
    QMutex mGainMutex;
    QMutex mFreqMutex;
    QMutex mWidthMutex;
    QMutex mTypeMutex;
    QMutex mFreqRangeMutex;
    QMutex mPositionMutex;
    QMutex mBypassMutex;
    std::atomic<UWORD> mMinFreq{0};
    std::atomic<UWORD> mMaxFreq{0};
    std::atomic<double> mMinGain{0.0};
    std::atomic<double> mMaxGain{0.0};
    std::atomic<SWORD> mMinFreqX{0};
    std::atomic<SWORD> mMaxFreqX{0};
    std::atomic<SWORD> mMaxGainY{0};
    std::atomic<SWORD> mMinGainY{0};
    std::atomic<GAIN> mGain{0};
    std::atomic<UWORD> mFreq{0};
    std::atomic<UWORD> mWidth{0};
    std::vector<double> mResponse;
    std::vector<float> mYCoords;
    std::atomic<SLONG> mPointX{0};
    std::atomic<SLONG> mPointY{0};
    QColor mColour;
    std::atomic<cNetObject*> mValueWatcher{nullptr};
};
