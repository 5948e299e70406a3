/*
 * Builds a shared set of Arial fonts at one scaling factor, after settling which installed family
 * will draw them. Init first runs ResolveFamily, which may register a substitute family with Qt,
 * and then constructs the single manager. The constructor works in three layers: unscaled base
 * fonts, scaled records made from them, and styles holding the addresses of those records and of
 * palette colours. Metrics stay unmeasured until CacheFontMetrics is called on a record. Instance
 * hands out the manager between Init and Cleanup, and pointers to its fonts must not be used after
 * Cleanup.
 */
#include "QtGUIComponents/Widgets/FontManager.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/WidgetKitColours.h"
#include "QtGUIComponents/Widgets/WidgetKitFontFamily.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>

#include <utility>

cFontManager* cFontManager::instance = nullptr;

namespace {
// Weights on Qt 5's 0 to 99 scale, where 50 is normal; they equal QFont::DemiBold and QFont::Bold.
constexpr int kFontWeightDemiBold = 63;
constexpr int kFontWeightBold = 75;

// Families whose metric-compatible free stand-in draws them where they are not
// installed: texts keep the widths the layouts were designed for.
const std::pair<const char*, const char*> kFontStandIns[] = {
    {"Arial", "Liberation Sans"},
};

// Gives null for a family without an entry, so the result must be tested before a string is made
// of it.
const char* FontStandInFor(const QString& family)
{
    for (const auto& standIn : kFontStandIns)
        if (family == QLatin1String(standIn.first))
            return standIn.second;
    return nullptr;
}

QFont ArialFont(int pointSize, int weight = -1)
{
    return QFont(FONT_ARIAL, pointSize, weight);
}

// Keeps the addresses of both arguments, so each must outlive the style; a temporary colour would
// leave a dangling pointer.
sFontStyle FontStyleOf(const sFont& font, const QColor& colour)
{
    return sFontStyle{&font, &colour};
}
} // namespace

int ScaledPointSize(int pointSize, float scalingFactor)
{
    // The 2 is added after scaling, so size 10 gives 12 at factor 1.0 and 22 at 2.0, not 24.
    const float size = static_cast<float>(pointSize) * scalingFactor + 2.0f;
    // Size 6 at factor 0.25 comes to 3.5 and is raised to 4. A NaN fails the comparison too, so it
    // gives 4 and never reaches the cast.
    return size > 4.0f ? static_cast<int>(size) : 4;
}

sFont CreateScaledFont(const QFont& base, float scalingFactor)
{
    // The console's point sizes are laid out for a 72-dpi screen, where a
    // point is a pixel: sized in pixels, a text keeps the room it was laid out
    // for on a screen of any density.
    sFont font;
    // Only these four properties carry over; an underline or letter spacing set on the base is
    // lost. The base must be sized in points, as one sized in pixels reports a point size of -1
    // and would end at the minimum of 4.
    font.mQFont = QFont(base.family(), base.pointSize(), base.weight(), base.italic());
    // This replaces the point size set just above, so pointSize() on the result reports -1.
    font.mQFont.setPixelSize(ScaledPointSize(base.pointSize(), scalingFactor));
    return font;
}

void CacheFontMetrics(const sFont& font)
{
    // The flag is never cleared, so changing mQFont after the first measurement would leave stale
    // metrics behind.
    if (font.mMetricsCached)
        return;
    const QFontMetrics metrics(font.mQFont);
    font.mAscent = metrics.ascent();
    font.mDescent = metrics.descent();
    // An ascent of 15 and a descent of 4 give a height of 20.
    font.mHeight = font.mAscent + font.mDescent + 1;
    font.mMetricsCached = true;
}

void FatalFontsUsedBeforeInit(const char* file)
{
    // qFatal aborts the process, which is what keeps the [[noreturn]] promise of the declaration.
    qFatal("%s Cannot use fonts before Init in main e.g. globals", TraceSourcePath(file));
}

// Members are initialised in the order the class declares them, whatever the order written here,
// so the base fonts must stay declared ahead of the scaled records that read them. At factor 1.0,
// mBaseFont12Bold becomes the 14-pixel mFont12Bold, to which mStyleWhite12Bold points. The styles
// point into this very object, so a copied manager would refer to the original's fonts.
cFontManager::cFontManager(float f)
    : mBaseFont6(ArialFont(6))
    , mBaseFont6Bold(ArialFont(6, kFontWeightBold))
    , mBaseFont7(ArialFont(7))
    , mBaseFont7Bold(ArialFont(7, kFontWeightBold))
    , mBaseFont8(ArialFont(8))
    , mBaseFont8DemiBold(ArialFont(8, kFontWeightDemiBold))
    , mBaseFont8Bold(ArialFont(8, kFontWeightBold))
    , mBaseFont9(ArialFont(9))
    , mBaseFont9Bold(ArialFont(9, kFontWeightBold))
    , mBaseFont10(ArialFont(10))
    , mBaseFont10Bold(ArialFont(10, kFontWeightBold))
    , mBaseFont11(ArialFont(11))
    , mBaseFont12(ArialFont(12))
    , mBaseFont12Bold(ArialFont(12, kFontWeightBold))
    , mBaseFont13(ArialFont(13))
    , mBaseFont14(ArialFont(14))
    , mBaseFont14Bold(ArialFont(14, kFontWeightBold))
    , mBaseFont15(ArialFont(15))
    , mBaseFont16(ArialFont(16))
    , mBaseFont20(ArialFont(20))
    , mBaseFont20Bold(ArialFont(20, kFontWeightBold))
    , mBaseFont24Bold(ArialFont(24, kFontWeightBold))
    , mBaseFont24(ArialFont(24))
    , mFont6(CreateScaledFont(mBaseFont6, f))
    , mFont6Bold(CreateScaledFont(mBaseFont6Bold, f))
    , mFont7(CreateScaledFont(mBaseFont7, f))
    , mFont7Bold(CreateScaledFont(mBaseFont7Bold, f))
    , mFont8(CreateScaledFont(mBaseFont8, f))
    , mFont8DemiBold(CreateScaledFont(mBaseFont8DemiBold, f))
    , mFont8Bold(CreateScaledFont(mBaseFont8Bold, f))
    , mFont9(CreateScaledFont(mBaseFont9, f))
    , mFont9Bold(CreateScaledFont(mBaseFont9Bold, f))
    , mFont10(CreateScaledFont(mBaseFont10, f))
    , mFont10Bold(CreateScaledFont(mBaseFont10Bold, f))
    , mFont11(CreateScaledFont(mBaseFont11, f))
    , mFont12(CreateScaledFont(mBaseFont12, f))
    , mFont12Bold(CreateScaledFont(mBaseFont12Bold, f))
    , mFont13(CreateScaledFont(mBaseFont13, f))
    , mFont14(CreateScaledFont(mBaseFont14, f))
    , mFont14Bold(CreateScaledFont(mBaseFont14Bold, f))
    , mFont15(CreateScaledFont(mBaseFont15, f))
    , mFont16(CreateScaledFont(mBaseFont16, f))
    , mFont20(CreateScaledFont(mBaseFont20, f))
    , mFont20Bold(CreateScaledFont(mBaseFont20Bold, f))
    , mFont24Bold(CreateScaledFont(mBaseFont24Bold, f))
    , mFont24(CreateScaledFont(mBaseFont24, f))
    , mStyleWhite6(FontStyleOf(mFont6, COLOUR_FFFFFF))
    , mStyleWhite7Bold(FontStyleOf(mFont7Bold, COLOUR_FFFFFF))
    , mStyleWhite8DemiBold(FontStyleOf(mFont8DemiBold, COLOUR_FFFFFF))
    , mStyleWhite9(FontStyleOf(mFont9, COLOUR_FFFFFF))
    , mStyleWhite10(FontStyleOf(mFont10, COLOUR_FFFFFF))
    , mStyleWhite10Bold(FontStyleOf(mFont10Bold, COLOUR_FFFFFF))
    , mStyleWhite11(FontStyleOf(mFont11, COLOUR_FFFFFF))
    , mStyleWhite12(FontStyleOf(mFont12, COLOUR_FFFFFF))
    , mStyleWhite12Bold(FontStyleOf(mFont12Bold, COLOUR_FFFFFF))
    , mStyleWhite13(FontStyleOf(mFont13, COLOUR_FFFFFF))
    , mStyleWhite14(FontStyleOf(mFont14, COLOUR_FFFFFF))
    , mStyleWhite14Bold(FontStyleOf(mFont14Bold, COLOUR_FFFFFF))
    , mStyleWhite20(FontStyleOf(mFont20, COLOUR_FFFFFF))
    , mStyleSilver8DemiBold(FontStyleOf(mFont8DemiBold, COLOUR_D1D3D4))
    , mStyleSilver9(FontStyleOf(mFont9, COLOUR_D1D3D4))
    , mStyleSilver10(FontStyleOf(mFont10, COLOUR_D1D3D4))
    , mStyleSilver12(FontStyleOf(mFont12, COLOUR_D1D3D4))
    , mStyleGrey6Bold(FontStyleOf(mFont6Bold, COLOUR_646464))
    , mStyleGrey7Bold(FontStyleOf(mFont7Bold, COLOUR_646464))
    , mStyleGrey8DemiBold(FontStyleOf(mFont8DemiBold, COLOUR_646464))
    , mStyleGrey10(FontStyleOf(mFont10, COLOUR_646464))
    , mStyleGrey12(FontStyleOf(mFont12, COLOUR_646464))
    , mStyleLightGrey8DemiBold(FontStyleOf(mFont8DemiBold, COLOUR_E1E1E1))
    , mStyleLightGrey13(FontStyleOf(mFont13, COLOUR_E1E1E1))
    , mStyleSlate10(FontStyleOf(mFont10, COLOUR_52575C))
    , mStyleSlate12(FontStyleOf(mFont12, COLOUR_52575C))
    , mStyleBlack6Bold(FontStyleOf(mFont6Bold, COLOUR_000000))
    , mStyleBlack7Bold(FontStyleOf(mFont7Bold, COLOUR_000000))
    , mStyleBlack8DemiBold(FontStyleOf(mFont8DemiBold, COLOUR_000000))
    , mStyleBlack9(FontStyleOf(mFont9, COLOUR_000000))
    , mStyleBlack10(FontStyleOf(mFont10, COLOUR_000000))
    , mStyleBlack12(FontStyleOf(mFont12, COLOUR_000000))
    , mStyleBlack16(FontStyleOf(mFont16, COLOUR_000000))
    , mStyleYellow7Bold(FontStyleOf(mFont7Bold, COLOUR_FFFF00))
    , mStyleYellow8DemiBold(FontStyleOf(mFont8DemiBold, COLOUR_FFFF00))
    , mStyleYellow9(FontStyleOf(mFont9, COLOUR_FFFF00))
    , mStyleYellow10(FontStyleOf(mFont10, COLOUR_FFFF00))
    , mStyleYellow12(FontStyleOf(mFont12, COLOUR_FFFF00))
{
}

void cFontManager::Init(float scalingFactor)
{
    if (instance)
        return;
    ResolveFamily(FONT_ARIAL);
    instance = new cFontManager(scalingFactor);
}

cFontManager* cFontManager::Instance()
{
    // The fatal call does not return, so callers never receive null.
    if (!instance)
        FatalFontsUsedBeforeInit(__FILE__);
    return instance;
}

void cFontManager::Cleanup()
{
    delete instance;
    // Clearing the pointer lets a later Init build a new manager, possibly with another factor.
    instance = nullptr;
}

QString cFontManager::ResolveFamily(const QString& family)
{
    // The font database needs a QGuiApplication. With no application, or only a QCoreApplication,
    // the name comes back unchecked and no substitution is registered.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QZ_ERROR("No font database before the application exists: font family %s not checked",
                 qPrintable(family));
        return family;
    }
    const QFontDatabase database;
    if (database.hasFamily(family))
        return family;
    if (const char* standIn = FontStandInFor(family)) {
        const QString standInFamily = QString::fromLatin1(standIn);
        if (database.hasFamily(standInFamily)) {
            // Qt's substitution table is global to the process, so this entry also affects fonts
            // built outside the manager.
            if (!QFont::substitutes(family).contains(standInFamily))
                QFont::insertSubstitution(family, standInFamily);
            return standInFamily;
        }
    }
    // QFontInfo reports the family Qt actually matched, whereas QFont::family() would only repeat
    // the requested name.
    const QString substitute = QFontInfo(QFont(family)).family();
    QZ_ERROR("Font family %s is not installed: texts are drawn in %s", qPrintable(family),
             qPrintable(substitute));
    return substitute;
}
