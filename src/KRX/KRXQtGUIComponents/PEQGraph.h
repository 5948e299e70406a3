#pragma once
// The coordinate system every EQ graph and its bands share: a logarithmic
// frequency axis, linear in the network's frequency codes, left to right, and
// a gain axis in dB growing upwards, with the angular frequency of every pixel
// column kept so that a band's response costs a few multiplications a column.
//
// The drivers place handles from the syscall thread while the GUI thread
// resizes, so the scalars are relaxed atomics; the per-column arrays are only
// rebuilt and read on the GUI thread.
#include "Common/Qt/QZTypes.h"

#include <QSize>

#include <atomic>
#include <vector>

class cCurveData;

class cPEQGraph
{
public:
    cPEQGraph();
    virtual ~cPEQGraph();
    cPEQGraph(const cPEQGraph&) = delete;
    cPEQGraph& operator=(const cPEQGraph&) = delete;

    void SetGainRange(SBYTE bottom, SBYTE top);
    void UpdateYAxis();
    void SetFreqRange(UWORD minimum, UWORD maximum);
    // Re-lays the axes when the size differs from the current one.
    void Resize(QSize size);

    float GetGraphPosFromFreq(UWORD code) const;
    UWORD GetFreqFromGraphPos(UWORD column) const;
    float GetGraphPosFromGain(double dB) const;
    // In 1/256 dB.
    double GetGainFromGraphPos(UWORD row) const;
    float YOrigin() const;
    // What a dragged band's handle stands for: a range edge at or beyond it.
    UWORD GetFreqFromGraphPos(const cCurveData* band) const;
    double GetGainFromGraphPos(const cCurveData* band) const;

    UWORD GetColumns() const { return mColumns.load(std::memory_order_relaxed); }
    UWORD GetRows() const { return mRows.load(std::memory_order_relaxed); }
    double GetMinHz() const { return mMinHz.load(std::memory_order_relaxed); }
    double GetMaxHz() const { return mMaxHz.load(std::memory_order_relaxed); }
    double GetPixelsPerDB() const { return mPixelsPerDB.load(std::memory_order_relaxed); }
    UWORD GetMinFreqCode() const { return mMinFreqCode.load(std::memory_order_relaxed); }
    UWORD GetMaxFreqCode() const { return mMaxFreqCode.load(std::memory_order_relaxed); }
    SBYTE GetBottomGain() const { return mBottomGain.load(std::memory_order_relaxed); }
    SBYTE GetTopGain() const { return mTopGain.load(std::memory_order_relaxed); }
    // GUI thread only; one element per column.
    const std::vector<double>& GetOmega() const { return mOmega; }
    const std::vector<double>& GetOmegaSquared() const { return mOmegaSquared; }

private:
    void UpdateXAxis();

    std::atomic<UWORD> mColumns{0};
    std::atomic<UWORD> mRows{0};
    std::atomic<double> mMinHz{20.0};
    std::atomic<double> mMaxHz{20000.0};
    std::atomic<double> mPixelsPerDB{1.0};
    std::vector<double> mOmega;
    std::vector<double> mOmegaSquared;
    std::atomic<UWORD> mMinFreqCode;
    std::atomic<UWORD> mMaxFreqCode;
    std::atomic<SBYTE> mBottomGain{0};
    std::atomic<SBYTE> mTopGain{0};
};
