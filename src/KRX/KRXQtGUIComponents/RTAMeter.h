#pragma once
// One third-octave bar of the RTA layer under an EQ graph. The level arrives
// on the network thread and is only stored there; the bar is drawn on the GUI
// thread when it is dirty.
#include "Common/Qt/QZTypes.h"

#include <QRectF>

#include <atomic>

class QPainter;

class cRTAMeter
{
public:
    // -38 dB: an empty bar; 40 dB span the graph's height.
    static constexpr SWORD kFloor = -9728;
    static constexpr int kBottomMargin = 16;

    // The bar spans columns x - 2 to x + 2 and reaches down to height - 16.
    void SetHOffset(double x, const UWORD& height);
    // Draws the bar when dirty, replacing what was under it.
    void Paint(QPainter& painter, const float& scale, const UWORD& height);
    // True when the level changed.
    bool SetValue(SWORD value);

    QRectF GetRect() const { return mRect; }
    void SetRect(const QRectF& rect) { mRect = rect; }
    SWORD GetValue() const { return mValue.load(std::memory_order_relaxed); }
    bool IsDirty() const { return mDirty.load(std::memory_order_relaxed); }
    void SetDirty() { mDirty.store(true, std::memory_order_relaxed); }

private:
    QRectF mRect{0, 0, 4, 0};
    std::atomic<SWORD> mValue{kFloor};
    std::atomic<bool> mDirty{true};
};
