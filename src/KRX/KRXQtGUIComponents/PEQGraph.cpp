/*
 * Maps frequency codes to columns and gains to rows, and back again. Setting a range or size
 * stores the scalars first and then rebuilds what depends on them: UpdateYAxis the pixels per dB,
 * UpdateXAxis the angular frequency of each column. The position methods work from those scalars,
 * and the overloads taking a band add the band's own limits.
 */
#include "KRX/KRXQtGUIComponents/PEQGraph.h"

#include "KRX/KRXQtGUIComponents/CurveData.h"
#include "KTS-Standards/ValueEncodings.h"

cPEQGraph::cPEQGraph() : mMinFreqCode(FreqToUWORD(20.0)), mMaxFreqCode(FreqToUWORD(20000.0)) {}

cPEQGraph::~cPEQGraph() = default;

void cPEQGraph::SetGainRange(SBYTE bottom, SBYTE top)
{
    mBottomGain.store(bottom, std::memory_order_relaxed);
    mTopGain.store(top, std::memory_order_relaxed);
    UpdateYAxis();
}

void cPEQGraph::UpdateYAxis()
{
    // An empty gain range has no scale; the last one stays rather than
    // dividing by zero.
    const int span = int(GetTopGain()) - int(GetBottomGain());
    // A range of -15 to 15 dB over 300 rows gives 10 pixels per dB.
    if (span != 0)
        mPixelsPerDB.store(double(GetRows()) / span, std::memory_order_relaxed);
}

void cPEQGraph::SetFreqRange(UWORD minimum, UWORD maximum)
{
    mMinFreqCode.store(minimum, std::memory_order_relaxed);
    mMaxFreqCode.store(maximum, std::memory_order_relaxed);
    mMinHz.store(UWORDToFreq(minimum), std::memory_order_relaxed);
    mMaxHz.store(UWORDToFreq(maximum), std::memory_order_relaxed);
    UpdateXAxis();
}

void cPEQGraph::Resize(QSize size)
{
    const UWORD columns = UWORD(qBound(0, size.width(), 0xFFFF));
    const UWORD rows = UWORD(qBound(0, size.height(), 0xFFFF));
    if (columns == GetColumns() && rows == GetRows())
        return;
    mColumns.store(columns, std::memory_order_relaxed);
    mRows.store(rows, std::memory_order_relaxed);
    UpdateYAxis();
    UpdateXAxis();
}

void cPEQGraph::UpdateXAxis()
{
    const int columns = GetColumns();
    const qint64 minimum = GetMinFreqCode();
    const qint64 span = qint64(GetMaxFreqCode()) - minimum;
    mOmega.assign(size_t(columns), 0.0);
    mOmegaSquared.assign(size_t(columns), 0.0);
    for (int i = 0; i < columns; ++i) {
        // Each column takes the code at its left edge: codes 10000 to 50000 over 400 columns put
        // 20000 at column 100, and the maximum falls one column past the last. The 64-bit span
        // keeps the product from overflowing.
        const double f = UWORDToFreq(UWORD(minimum + span * i / columns));
        const double omega = (f + f) * 3.141592654;
        mOmega[size_t(i)] = omega;
        mOmegaSquared[size_t(i)] = omega * omega;
    }
}

float cPEQGraph::GetGraphPosFromFreq(UWORD code) const
{
    const int span = int(GetMaxFreqCode()) - int(GetMinFreqCode());
    if (span == 0)
        return 0.0f;
    // Codes outside the range are not clamped: one below the minimum gives a negative position.
    const qint64 scaled = (qint64(code) - GetMinFreqCode()) * GetColumns();
    return float(scaled) / float(span);
}

UWORD cPEQGraph::GetFreqFromGraphPos(UWORD column) const
{
    const int columns = GetColumns();
    if (columns == 0)
        return GetMinFreqCode();
    const qint64 span = qint64(GetMaxFreqCode()) - GetMinFreqCode();
    return UWORD(GetMinFreqCode() + qint64(column) * span / columns);
}

float cPEQGraph::GetGraphPosFromGain(double dB) const
{
    // Rows grow downwards from the top gain: with a top of 15 dB and 10 pixels per dB, 5 dB lands
    // at 100.5.
    return float((GetTopGain() - dB) * GetPixelsPerDB() + 0.5);
}

double cPEQGraph::GetGainFromGraphPos(UWORD row) const
{
    const double perDB = GetPixelsPerDB();
    if (perDB == 0.0)
        return GetTopGain() * 256.0;
    return (GetTopGain() - row / perDB) * 256.0;
}

float cPEQGraph::YOrigin() const
{
    return float(GetTopGain() * GetPixelsPerDB());
}

UWORD cPEQGraph::GetFreqFromGraphPos(const cCurveData* band) const
{
    const SLONG x = band->GetPointX();
    // The limits are tested on the signed position, before the cast to UWORD could wrap a negative
    // one, and give the exact limit rather than a value rounded to a column.
    if (x <= band->GetMinFreqX())
        return band->GetMinFreq();
    if (x >= band->GetMaxFreqX())
        return band->GetMaxFreq();
    return GetFreqFromGraphPos(UWORD(x));
}

double cPEQGraph::GetGainFromGraphPos(const cCurveData* band) const
{
    const SLONG y = band->GetPointY();
    // The maximum gain has the smaller y, so this test catches a handle dragged above the top.
    if (y <= band->GetMaxGainY())
        return band->GetMaxGain() * 256.0;
    if (y >= band->GetMinGainY())
        return band->GetMinGain() * 256.0;
    return GetGainFromGraphPos(UWORD(y));
}
