#pragma once
// The widgets' fonts: built once at start-up, scaled to the screen, and shared
// by pointer. A widget never builds a font; it holds an sFontStyle, two
// pointers into the font manager and the palette, so changing its style is a
// pointer assignment and a font's metrics are measured once for the run.
// Fonts live on the GUI thread only.

#include <QColor>
#include <QFont>
#include <QString>

// One font and its lazily measured metrics. The metrics are a cache filled on
// first use by CacheFontMetrics, which readers holding the record through a
// const style may call, hence mutable.
struct sFont
{
    QFont mQFont;
    mutable bool mMetricsCached = false;
    mutable int mAscent = 0;
    mutable int mDescent = 0;
    // Line height: ascent + descent + 1.
    mutable int mHeight = 0;
};

// What a text-drawing widget takes: a font record owned by a font manager and
// a palette colour, neither owned. Styles compare by these pointers, so a
// widget handed the same style again can tell that nothing changed.
struct sFontStyle
{
    const sFont* mFont = nullptr;
    const QColor* mColour = nullptr;

    bool operator==(const sFontStyle& other) const
    {
        return mFont == other.mFont && mColour == other.mColour;
    }
    bool operator!=(const sFontStyle& other) const { return !(*this == other); }
};

// A record of the base font's family, weight and italic flag at the scaled
// size: trunc(p x factor + 2) in single precision, at least 4, in pixels (the
// points of the console's 72-dpi screen), so the screen's density does not
// change it. Metrics not yet measured.
sFont CreateScaledFont(const QFont& base, float scalingFactor);
// The scaled size alone, in pixels.
int ScaledPointSize(int pointSize, float scalingFactor);
// Measures the record's ascent, descent and height unless already measured.
void CacheFontMetrics(const sFont& font);

// Stops the program: the font singletons are made by the program entry, so a
// use before that (from a global's constructor, say) is a programming fault.
// `file` is the caller's __FILE__, shown as its trace path.
[[noreturn]] void FatalFontsUsedBeforeInit(const char* file);

// The widget library's font manager: the plain Arial set, its scaled records
// and the ready-made styles on them. Made by Init from the program entry and
// destroyed by Cleanup after the application loop; nothing changes after
// construction.
class cFontManager
{
public:
    explicit cFontManager(float scalingFactor);
    cFontManager(const cFontManager&) = delete;
    cFontManager& operator=(const cFontManager&) = delete;

    // Creates the singleton; later calls do nothing, whatever their factor.
    static void Init(float scalingFactor);
    // The singleton; stops the program when Init has not run.
    static cFontManager* Instance();
    // Destroys the singleton; nothing when there is none.
    static void Cleanup();
    static bool IsInitialised() { return instance != nullptr; }

    // The family the font database draws `family` with. A family that is not
    // installed is drawn by its metric-compatible stand-in where one is
    // installed; any other substitute is logged and used.
    static QString ResolveFamily(const QString& family);

    // Base fonts, not scaled.
    const QFont mBaseFont6;
    const QFont mBaseFont6Bold;
    const QFont mBaseFont7;
    const QFont mBaseFont7Bold;
    const QFont mBaseFont8;
    const QFont mBaseFont8DemiBold;
    const QFont mBaseFont8Bold;
    const QFont mBaseFont9;
    const QFont mBaseFont9Bold;
    const QFont mBaseFont10;
    const QFont mBaseFont10Bold;
    const QFont mBaseFont11;
    const QFont mBaseFont12;
    const QFont mBaseFont12Bold;
    const QFont mBaseFont13;
    const QFont mBaseFont14;
    const QFont mBaseFont14Bold;
    const QFont mBaseFont15;
    const QFont mBaseFont16;
    const QFont mBaseFont20;
    const QFont mBaseFont20Bold;
    const QFont mBaseFont24Bold;
    const QFont mBaseFont24;

    // Scaled records, one per base font, in the same order.
    const sFont mFont6;
    const sFont mFont6Bold;
    const sFont mFont7;
    const sFont mFont7Bold;
    const sFont mFont8;
    const sFont mFont8DemiBold;
    const sFont mFont8Bold;
    const sFont mFont9;
    const sFont mFont9Bold;
    const sFont mFont10;
    const sFont mFont10Bold;
    const sFont mFont11;
    const sFont mFont12;
    const sFont mFont12Bold;
    const sFont mFont13;
    const sFont mFont14;
    const sFont mFont14Bold;
    const sFont mFont15;
    const sFont mFont16;
    const sFont mFont20;
    const sFont mFont20Bold;
    const sFont mFont24Bold;
    const sFont mFont24;

    // Ready-made styles.
    const sFontStyle mStyleWhite6;
    const sFontStyle mStyleWhite7Bold;
    const sFontStyle mStyleWhite8DemiBold;
    const sFontStyle mStyleWhite9;
    const sFontStyle mStyleWhite10;
    const sFontStyle mStyleWhite10Bold;
    const sFontStyle mStyleWhite11;
    const sFontStyle mStyleWhite12;
    const sFontStyle mStyleWhite12Bold;
    const sFontStyle mStyleWhite13;
    const sFontStyle mStyleWhite14;
    const sFontStyle mStyleWhite14Bold;
    const sFontStyle mStyleWhite20;
    const sFontStyle mStyleSilver8DemiBold;
    const sFontStyle mStyleSilver9;
    const sFontStyle mStyleSilver10;
    const sFontStyle mStyleSilver12;
    const sFontStyle mStyleGrey6Bold;
    const sFontStyle mStyleGrey7Bold;
    const sFontStyle mStyleGrey8DemiBold;
    const sFontStyle mStyleGrey10;
    const sFontStyle mStyleGrey12;
    const sFontStyle mStyleLightGrey8DemiBold;
    const sFontStyle mStyleLightGrey13;
    const sFontStyle mStyleSlate10;
    const sFontStyle mStyleSlate12;
    const sFontStyle mStyleBlack6Bold;
    const sFontStyle mStyleBlack7Bold;
    const sFontStyle mStyleBlack8DemiBold;
    const sFontStyle mStyleBlack9;
    const sFontStyle mStyleBlack10;
    const sFontStyle mStyleBlack12;
    const sFontStyle mStyleBlack16;
    const sFontStyle mStyleYellow7Bold;
    const sFontStyle mStyleYellow8DemiBold;
    const sFontStyle mStyleYellow9;
    const sFontStyle mStyleYellow10;
    const sFontStyle mStyleYellow12;

private:
    static cFontManager* instance;
};
