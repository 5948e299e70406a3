/*
 * Splits a graph's description into line positions, labels and look. A
 * sGainFreqGraphLineDataWithLegend points to a sGainFreqGraphLineData and adds label arrays, so
 * one set of lines can serve several labellings. Arrays are held as bare pointers with separate
 * counts, stored unchecked: each count must match its array, and the arrays must outlive the
 * record. By contrast, sGraphStyleData holds its font and colours by value.
 */
#pragma once
// Plain records describing the grid, the axis labels and the look of a
// gain-over-frequency graph. The effect screens build them once as constants;
// nothing they point at is owned.
#include "Common/Qt/QZTypes.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QColor>
#include <QString>

struct sGainFreqGraphLineData
{
    // The counts follow the order of the pointers: frequency, gain, major frequency, major gain.
    // They share one type, so swapped counts still compile.
    sGainFreqGraphLineData(const UWORD* frequencyLines, const int32_t* gainLines, const UWORD* majorFrequencyLines,
                           const int32_t* majorGainLines, int32_t numFrequencyLines, int32_t numGainLines,
                           int32_t numMajorFrequencyLines, int32_t numMajorGainLines)
        : mFrequencyLines(frequencyLines), mGainLines(gainLines), mMajorFrequencyLines(majorFrequencyLines),
          mMajorGainLines(majorGainLines), mNumFrequencyLines(numFrequencyLines), mNumGainLines(numGainLines),
          mNumMajorFrequencyLines(numMajorFrequencyLines), mNumMajorGainLines(numMajorGainLines)
    {
    }
    virtual ~sGainFreqGraphLineData() {}

    const UWORD* mFrequencyLines;
    const int32_t* mGainLines;
    const UWORD* mMajorFrequencyLines;
    const int32_t* mMajorGainLines;
    int32_t mNumFrequencyLines;
    int32_t mNumGainLines;
    int32_t mNumMajorFrequencyLines;
    int32_t mNumMajorGainLines;
};

// Without a constructor, entries can be written as brace lists of value and text; a plain local
// one leaves mValue indeterminate.
struct sGraphLegend
{
    // A frequency code on the frequency axis, dB on the gain axis.
    int32_t mValue;
    QString mText;
};

struct sGainFreqGraphLineDataWithLegend
{
    sGainFreqGraphLineDataWithLegend(const sGainFreqGraphLineData* lineData, const sGraphLegend* frequencyLegend,
                                     const sGraphLegend* gainLegend, int32_t numFrequencyLegend,
                                     int32_t numGainLegend)
        : mLineData(lineData), mFrequencyLegend(frequencyLegend), mGainLegend(gainLegend),
          mNumFrequencyLegend(numFrequencyLegend), mNumGainLegend(numGainLegend)
    {
    }
    virtual ~sGainFreqGraphLineDataWithLegend() {}

    // Copying this record copies only the pointer, so the copies share one set of lines.
    const sGainFreqGraphLineData* mLineData;
    const sGraphLegend* mFrequencyLegend;
    const sGraphLegend* mGainLegend;
    int32_t mNumFrequencyLegend;
    int32_t mNumGainLegend;
};

struct sGraphStyleData
{
    // Because the font is copied, the style stays usable after cFontManager::Cleanup destroys the
    // record it came from. If that record was unmeasured at the time, the copy needs its own
    // CacheFontMetrics call.
    sGraphStyleData(const sFont& font, int32_t gainLegendLeftMargin, int32_t gainLegendGap,
                    int32_t frequencyLegendGap, int32_t frequencyLegendBottomMargin, QColor gridColour,
                    QColor majorGridColour, QColor backgroundColour, QColor textColour)
        : mFont(font), mGainLegendLeftMargin(gainLegendLeftMargin), mGainLegendGap(gainLegendGap),
          mFrequencyLegendGap(frequencyLegendGap), mFrequencyLegendBottomMargin(frequencyLegendBottomMargin),
          mGridColour(gridColour), mMajorGridColour(majorGridColour), mBackgroundColour(backgroundColour),
          mTextColour(textColour)
    {
    }
    virtual ~sGraphStyleData() {}

    // A copy, metrics cache included: a copied style measures no text again.
    sFont mFont;
    int32_t mGainLegendLeftMargin;
    int32_t mGainLegendGap;
    int32_t mFrequencyLegendGap;
    int32_t mFrequencyLegendBottomMargin;
    QColor mGridColour;
    QColor mMajorGridColour;
    QColor mBackgroundColour;
    QColor mTextColour;
};
