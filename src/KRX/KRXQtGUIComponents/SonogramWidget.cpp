/*
 * Stores incoming RTA frames in a ring and condenses them in stages. A few frames average into one
 * picture line, a full ring of frames gives one short history line, and a full short history gives
 * one long history line. Storing only counts what is pending; the pixmaps are painted when a paint
 * event or a getter asks for them. The bar widget keeps just the latest frame and draws it from
 * two prepared colour columns.
 */
#include "KRX/KRXQtGUIComponents/SonogramWidget.h"

#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int kSonogramEntries = sSonogramData::kEntries;

SWORD SonogramRange(short minimum, short maximum)
{
    // Subtracted as int because two 16-bit limits can lie up to 65535 apart. The result stays
    // within 1 to 32767, so it can be used as a divisor.
    const int range = int(maximum) - int(minimum);
    return SWORD(range <= 0 ? 1 : std::min(range, 32767));
}
} // namespace

void sSonogramLineRing::Allocate(int length)
{
    length = std::max(1, length);
    mLevels.assign(size_t(length) * kSonogramEntries, sSonogramData::kSilence);
    mPixmaps.assign(size_t(length), QPixmap(kSonogramEntries, 1));
    for (QPixmap& pixmap : mPixmaps)
        pixmap.fill(Qt::black);
    mPicture = QPixmap(kSonogramEntries, length);
    mPicture.fill(Qt::black);
    Clear();
}

void sSonogramLineRing::Clear()
{
    // The paint position and pending count are left alone; ResetData then marks the whole ring
    // pending, which repaints every line from wherever mNextLine stands.
    std::fill(mLevels.begin(), mLevels.end(), sSonogramData::kSilence);
    mWriteIndex = 0;
}

void sSonogramLineRing::Append(const SWORD* levels)
{
    std::copy(levels, levels + kSonogramEntries, mLevels.begin() + mWriteIndex * kSonogramEntries);
    mWriteIndex = (mWriteIndex + 1) % Length();
    // Once the ring has gone round unpainted, the older lines are overwritten, so no more than a
    // full ring can be pending.
    mPending = std::min(mPending + 1, Length());
}

cSonogramWidget::cSonogramWidget(short minimum, short maximum, UWORD width, UWORD height, UBYTE framesPerLine,
                                 UBYTE shortHistoryLength, UBYTE longHistoryLength, UWORD shortHistoryGroup,
                                 QWidget* parent)
    : QWidget(parent), mFramesPerLine(std::max<UBYTE>(1, framesPerLine)), mLines(std::max<UWORD>(1, height)),
      mShortHistoryLength(std::max<UBYTE>(1, shortHistoryLength)),
      mLongHistoryLength(std::max<UBYTE>(1, longHistoryLength)), mShortHistoryGroup(std::max<UWORD>(1, shortHistoryGroup))
{
    setFixedSize(width, height);
    // A whole number of lines, one per pixel row: 4 frames per line at height 200 give 800 frames.
    mFrameCapacity = UWORD(mFramesPerLine * mLines);
    mFrames.assign(size_t(mFrameCapacity) * kSonogramEntries, sSonogramData::kSilence);
    mPictureLines.Allocate(mLines);
    mShortHistory.Allocate(mShortHistoryLength);
    mLongHistory.Allocate(mLongHistoryLength);
    ResetData(minimum, maximum, true);
}

QColor cSonogramWidget::GetColourForMeterGain(short level) const
{
    // With limits -16384 and 0, level -4096 gives 12288 / 16384 = 0.75. If the limits are equal or
    // reversed, one of the first two branches catches every level and the division is not reached.
    double x;
    if (level <= mMinimum)
        x = 0;
    else if (level >= mMaximum)
        x = 1;
    else
        x = double(level - mMinimum) / mRange;
    return cProjectUIUtility::GetSonogramColour(x);
}

void cSonogramWidget::ResetData(short minimum, short maximum, bool clear)
{
    mMinimum = minimum;
    mMaximum = maximum;
    mRange = SonogramRange(minimum, maximum);
    if (clear) {
        std::fill(mFrames.begin(), mFrames.end(), sSonogramData::kSilence);
        mShortHistory.Clear();
        mLongHistory.Clear();
        // The write index and the frame counter restart together, which keeps short history
        // summaries aligned with slot 0.
        mWriteIndex = 0;
        mFramesSinceShortHistory = 0;
        mShortHistoriesSinceLong = 0;
    }
    // Everything is painted again in the new colours.
    mPendingFrames = mFrameCapacity;
    mShortHistory.mPending = mShortHistory.Length();
    mLongHistory.mPending = mLongHistory.Length();
    update();
    emit ShortHistoryChanged();
    emit LongHistoryChanged();
}

void cSonogramWidget::SetFrameData(sSonogramData& frame)
{
    std::copy(frame.mLevels, frame.mLevels + kSonogramEntries, mFrames.begin() + mWriteIndex * kSonogramEntries);
    mWriteIndex = (mWriteIndex + 1) % mFrameCapacity;
    mPendingFrames = std::min<int>(mPendingFrames + 1, mFrameCapacity);
    // A repaint is worthwhile only when at least one complete line is waiting; leftover frames
    // stay pending.
    if (mPendingFrames >= mFramesPerLine)
        update();
    if (++mFramesSinceShortHistory < mFrameCapacity)
        return;
    // The counter and mWriteIndex advance in step, so the index has just wrapped to 0 and slots 0
    // upward run from oldest to newest.
    mFramesSinceShortHistory = 0;
    // Per band, the mean of the loudest level of each group of frames.
    sSonogramData line;
    for (int band = 0; band < sSonogramData::kBands; ++band) {
        const int entry = 2 * band;
        long sum = 0;
        int groups = 0;
        // The last group may be shorter but weighs the same: 800 frames in groups of 300 give
        // peaks over 300, 300 and 200 frames, and the sum is divided by 3.
        for (int start = 0; start < mFrameCapacity; start += mShortHistoryGroup) {
            const int end = std::min<int>(start + mShortHistoryGroup, mFrameCapacity);
            int peak = sSonogramData::kSilence;
            for (int slot = start; slot < end; ++slot)
                peak = std::max<int>(peak, mFrames[size_t(slot) * kSonogramEntries + entry]);
            sum += peak;
            ++groups;
        }
        line.mLevels[entry] = SWORD(sum / groups);
    }
    line.FillBetweenBands();
    SetShortHistoryFrameData(line);
}

void cSonogramWidget::SetShortHistoryFrameData(sSonogramData& line)
{
    mShortHistory.Append(line.mLevels);
    ++mShortHistoryLinesWritten;
    emit ShortHistoryChanged();
    if (++mShortHistoriesSinceLong < mShortHistoryLength)
        return;
    // Every slot has been rewritten since the previous long line, so the plain mean over all slots
    // covers each short line once, whatever the slot order.
    mShortHistoriesSinceLong = 0;
    sSonogramData summary;
    for (int band = 0; band < sSonogramData::kBands; ++band) {
        long sum = 0;
        for (int slot = 0; slot < mShortHistoryLength; ++slot)
            sum += mShortHistory.Line(slot)[2 * band];
        summary.mLevels[2 * band] = SWORD(sum / mShortHistoryLength);
    }
    summary.FillBetweenBands();
    SetLongHistoryFrameData(summary);
}

void cSonogramWidget::SetLongHistoryFrameData(sSonogramData& line)
{
    mLongHistory.Append(line.mLevels);
    ++mLongHistoryLinesWritten;
    emit LongHistoryChanged();
}

void cSonogramWidget::PaintLine(QPixmap& pixmap, const SWORD* levels) const
{
    QImage image(kSonogramEntries, 1, QImage::Format_RGB32);
    for (int i = 0; i < kSonogramEntries; ++i)
        image.setPixelColor(i, 0, GetColourForMeterGain(levels[i]));
    pixmap = QPixmap::fromImage(image);
}

void cSonogramWidget::ComposePicture(sSonogramLineRing& ring, QPixmap& picture)
{
    QPainter painter(&picture);
    const int length = ring.Length();
    for (int i = 0; i < length; ++i)
        painter.drawPixmap(0, i, ring.mPixmaps[size_t((ring.mNextLine + i) % length)]);
}

void cSonogramWidget::PaintPendingLines()
{
    while (mPendingFrames >= mFramesPerLine) {
        // With capacity 800, 4 frames per line, write index 2 and 5 pending, this gives -3, hence
        // slot 797. The line averages slots 797, 798, 799 and 0, and one frame stays pending.
        int oldest = mWriteIndex - mPendingFrames;
        if (oldest < 0)
            oldest += mFrameCapacity;
        SWORD averaged[kSonogramEntries];
        for (int e = 0; e < kSonogramEntries; ++e) {
            long sum = 0;
            for (int f = 0; f < mFramesPerLine; ++f)
                sum += mFrames[size_t((oldest + f) % mFrameCapacity) * kSonogramEntries + e];
            averaged[e] = SWORD(sum / mFramesPerLine);
        }
        PaintLine(mPictureLines.mPixmaps[size_t(mPictureLines.mNextLine)], averaged);
        mPictureLines.mNextLine = (mPictureLines.mNextLine + 1) % mLines;
        mPendingFrames -= mFramesPerLine;
    }
    ComposePicture(mPictureLines, mPictureLines.mPicture);
}

QPixmap cSonogramWidget::GetPicture()
{
    PaintPendingLines();
    // QPixmap is implicitly shared, so composing the next picture detaches and leaves the caller's
    // copy unchanged.
    return mPictureLines.mPicture;
}

QPixmap cSonogramWidget::PaintHistory(sSonogramLineRing& ring)
{
    const int length = ring.Length();
    while (ring.mPending > 0) {
        // Pending lines are the last ones before the write index: length 10, index 2 and 3 pending
        // visit slots 9, 0 and 1. One correction is enough because mPending never exceeds the
        // length.
        int slot = ring.mWriteIndex - ring.mPending;
        if (slot < 0)
            slot += length;
        PaintLine(ring.mPixmaps[size_t(ring.mNextLine)], ring.Line(slot));
        ring.mNextLine = (ring.mNextLine + 1) % length;
        --ring.mPending;
    }
    ComposePicture(ring, ring.mPicture);
    return ring.mPicture;
}

QPixmap cSonogramWidget::GetShortHistory() { return PaintHistory(mShortHistory); }

QPixmap cSonogramWidget::GetLongHistory() { return PaintHistory(mLongHistory); }

void cSonogramWidget::paintEvent(QPaintEvent*)
{
    PaintPendingLines();
    QPainter painter(this);
    painter.drawPixmap(rect(), mPictureLines.mPicture);
}

cSonogramRTAWidget::cSonogramRTAWidget(short minimum, short maximum, UWORD width, UWORD height, QWidget* parent)
    : QWidget(parent)
{
    // The size must be fixed first, since the column pixmap and the scale in ResetData both use
    // height(), which must not be zero.
    setFixedSize(width, std::max<UWORD>(1, height));
    mColumns = QPixmap(kSonogramEntries, this->height());
    mColumns.fill(Qt::black);
    ResetData(minimum, maximum);
}

void cSonogramRTAWidget::ResetData(short minimum, short maximum)
{
    mMinimum = minimum;
    mMaximum = maximum;
    mRange = SonogramRange(minimum, maximum);
    mPixelsPerStep = float(height()) / mRange;
    std::fill(std::begin(mValues), std::end(mValues), sSonogramData::kSilence);
    mDimHeatMap = GetSonogramMeterHeatMap(true);
    mHeatMap = GetSonogramMeterHeatMap(false);
    update();
}

void cSonogramRTAWidget::SetFrameData(sSonogramData& frame)
{
    std::copy(frame.mLevels, frame.mLevels + kSonogramEntries, mValues);
    update();
}

QPixmap cSonogramRTAWidget::GetSonogramMeterHeatMap(bool dim) const
{
    const int h = height();
    QPixmap map(1, h);
    map.fill(dim ? Qt::black : Qt::transparent);
    QPainter painter(&map);
    for (int y = 0; y < h; ++y) {
        // The top row gets position 1 and the bottom row 1/h. The dim version blends the same
        // colours at alpha 100 over black.
        QColor colour = cProjectUIUtility::GetSonogramColour(double(h - y) / h);
        if (dim)
            colour.setAlpha(100);
        painter.fillRect(0, y, 1, 1, colour);
    }
    return map;
}

void cSonogramRTAWidget::paintEvent(QPaintEvent*)
{
    const int h = height();
    {
        // This painter's scope ends before mColumns is drawn to the widget. Source mode replaces
        // pixels, so nothing of the previous bars shows through.
        QPainter columns(&mColumns);
        columns.setCompositionMode(QPainter::CompositionMode_Source);
        for (int i = 0; i < kSonogramEntries; ++i) {
            // At height 128 and limits -16384 to 0, level -4096 gives a bar of 96: rows 0 to 31
            // come from the dim map and 32 to 127 from the bright one, each from its own row.
            const int bar = std::max(0, std::min(h, int((mValues[i] - mMinimum) * mPixelsPerStep)));
            const int top = h - bar;
            if (top > 0)
                columns.drawPixmap(i, 0, mDimHeatMap, 0, 0, 1, top);
            if (bar > 0)
                columns.drawPixmap(i, top, mHeatMap, 0, top, 1, bar);
        }
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), mColumns);
}
