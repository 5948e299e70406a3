#pragma once
// The widths of texts in a few fonts, each measured once. The Bank page's
// name bars shorten their names to fit by measuring them, and a layer shown
// again would shape the same names again; shaping is the costly part.
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <vector>

class cTextAdvanceCache
{
public:
    // Past these, the oldest entries are dropped wholesale: names change
    // rarely, so a full cache means fonts or texts no longer shown.
    static constexpr int kMaximumFonts = 4;
    static constexpr int kMaximumTextsPerFont = 1024;

    // As QFontMetricsF(font).horizontalAdvance(text).
    qreal Advance(const QFont& font, const QString& text);
    // A name bar's text: the full text when it fits the width, else the name
    // alone, else the name losing one character at a time from its end with
    // "..." appended until that fits. Measured as Advance measures.
    QString Shortened(const QFont& font, const QString& full, const QString& name, qreal available);
    int CountOfTexts() const;

private:
    struct sFont {
        explicit sFont(const QFont& font) : mFont(font), mMetrics(font) {}
        QFont mFont;
        QFontMetricsF mMetrics;
        QHash<QString, qreal> mAdvances;
    };
    std::vector<sFont> mFonts;
};
