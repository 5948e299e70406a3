#pragma once
// The sonogram: RTA frames as lines of colour-coded band levels, the newest
// at the bottom, with a short and a long history that summarise longer
// spans; and the bar display of the current frame. Everything is drawn
// 61 pixels wide and stretched to the widget.
#include "KRX/KRXQtGUIComponents/SonogramData.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <vector>

// One ring of picture lines: the levels of each line, its 61 x 1 pixmap, and
// the lines stored but not yet painted.
struct sSonogramLineRing
{
    void Allocate(int length);
    void Clear();
    // Stores a line; true when it is stored.
    void Append(const SWORD* levels);
    const SWORD* Line(int slot) const { return &mLevels[size_t(slot) * sSonogramData::kEntries]; }
    int Length() const { return int(mPixmaps.size()); }

    std::vector<SWORD> mLevels;
    std::vector<QPixmap> mPixmaps;
    QPixmap mPicture;
    int mWriteIndex = 0;
    int mNextLine = 0;
    int mPending = 0;
};

class cSonogramWidget : public QWidget
{
    Q_OBJECT
public:
    cSonogramWidget(short minimum, short maximum, UWORD width, UWORD height, UBYTE framesPerLine,
                    UBYTE shortHistoryLength, UBYTE longHistoryLength, UWORD shortHistoryGroup, QWidget* parent);

    void SetFrameData(sSonogramData& frame);
    void ResetData(short minimum, short maximum, bool clear);
    QPixmap GetShortHistory();
    QPixmap GetLongHistory();
    void SetShortHistoryFrameData(sSonogramData& line);
    void SetLongHistoryFrameData(sSonogramData& line);
    QColor GetColourForMeterGain(short level) const;

    // The picture as the next paint composes it.
    QPixmap GetPicture();
    int GetPendingFrames() const { return mPendingFrames; }
    int GetShortHistoryLinesWritten() const { return mShortHistoryLinesWritten; }
    int GetLongHistoryLinesWritten() const { return mLongHistoryLinesWritten; }
    const SWORD* GetShortHistoryLine(int slot) const { return mShortHistory.Line(slot); }
    const SWORD* GetLongHistoryLine(int slot) const { return mLongHistory.Line(slot); }

signals:
    void ShortHistoryChanged();
    void LongHistoryChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintPendingLines();
    void PaintLine(QPixmap& pixmap, const SWORD* levels) const;
    QPixmap PaintHistory(sSonogramLineRing& ring);
    void ComposePicture(sSonogramLineRing& ring, QPixmap& picture);

    UBYTE mFramesPerLine;
    UWORD mFrameCapacity;
    UWORD mLines;
    UBYTE mShortHistoryLength;
    UBYTE mLongHistoryLength;
    UWORD mShortHistoryGroup;
    // The lines of the picture: their levels are the frames' averages.
    sSonogramLineRing mPictureLines;
    int mPendingFrames = 0;
    std::vector<SWORD> mFrames;
    int mWriteIndex = 0;
    int mFramesSinceShortHistory = 0;
    sSonogramLineRing mShortHistory;
    int mShortHistoriesSinceLong = 0;
    sSonogramLineRing mLongHistory;
    int mShortHistoryLinesWritten = 0;
    int mLongHistoryLinesWritten = 0;
    SWORD mMinimum = 0, mMaximum = 0, mRange = 1;
};

class cSonogramRTAWidget : public QWidget
{
    Q_OBJECT
public:
    cSonogramRTAWidget(short minimum, short maximum, UWORD width, UWORD height, QWidget* parent);

    void ResetData(short minimum, short maximum);
    void SetFrameData(sSonogramData& frame);
    QPixmap GetSonogramMeterHeatMap(bool dim) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap mDimHeatMap;
    QPixmap mHeatMap;
    QPixmap mColumns;
    SWORD mValues[sSonogramData::kEntries];
    SWORD mMinimum = 0, mMaximum = 0, mRange = 1;
    float mPixelsPerStep = 0;
};
