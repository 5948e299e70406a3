#include "KRX/TouchScreen/Core/ApplicationUtility.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/FontNames.h"
#include "KRX/KRXQtGUIComponents/ProjectResources.h"

#include <QFont>
#include <QFontDatabase>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <utility>

namespace {
const char* const kApplicationFontFiles[] = {
    ":/arial.ttf",       ":/arialbd.ttf",  ":/arialn.ttf",  ":/arialnb.ttf",   ":/arlrdbd.ttf",
    ":/ariblk.ttf",      ":/swiss.ttf",    ":/swissb.ttf",  ":/swissi.ttf",    ":/swissbi.ttf",
    ":/swissc.ttf",      ":/swisscb.ttf",  ":/swisscbi.ttf", ":/swissci.ttf",  ":/swissck.ttf",
    ":/swisscl.ttf",     ":/EE03014T.ttf", ":/ERASMD.ttf",  ":/hndwr.ttf",     ":/GOODTIME.ttf",
    ":/DymoFontInvers.ttf", ":/ME25096D.ttf", ":/raavi.ttf", ":/digital-7.ttf", ":/digital7mono.ttf",
    ":/Bradley_Hand_ITC_TT_Bold.ttf", ":/wqy-microhei-lite.ttc",
};

const QString kSansStandIn = QStringLiteral("Liberation Sans");
const QString kNarrowStandIn = QStringLiteral("Liberation Sans Narrow");
const QString kSevenSegmentStandIn = QStringLiteral("DSEG7 Classic");
const QString kOtherStandIn = QStringLiteral("DejaVu Sans");
// The effects' handwriting families (fonts-comic-neue).
const QString kHandStandIn = QStringLiteral("Comic Neue");
const QString kMonoSansStandIn = QStringLiteral("Liberation Mono");

const std::pair<const QString*, const QString*> kFamilyStandIns[] = {
    {&FONT_ARIAL, &kSansStandIn},
    {&FONT_ARIAL_NARROW, &kNarrowStandIn},
    {&FONT_ARIAL_ROUNDED, &kSansStandIn},
    {&FONT_ARIAL_BLACK, &kSansStandIn},
    {&FONT_SHELL_DLG, &kSansStandIn},
    {&FONT_SWISS_LIGHT_CONDENSED, &kNarrowStandIn},
    {&FONT_ERAS_TEE_MEDIUM, &kSansStandIn},
    {&FONT_ERAS_MEDIUM, &kSansStandIn},
    {&FONT_HANDWRITING, &kHandStandIn},
    {&FONT_GOOD_TIMES, &kSansStandIn},
    {&FONT_ORDNER_INVERTED, &kMonoSansStandIn},
    {&FONT_MICROGRAMMA, &kSansStandIn},
    {&FONT_DIGITAL_7, &kSevenSegmentStandIn},
    {&FONT_DIGITAL_7_MONO, &kSevenSegmentStandIn},
    {&FONT_RAAVI, &kOtherStandIn},
    {&FONT_BRADLEY_HAND, &kHandStandIn},
};

// Paths already reported missing: a second registration after a clean-up
// does not repeat them.
QMutex gMissingFontMutex;
QSet<QString>& MissingFontPaths()
{
    static QSet<QString> paths;
    return paths;
}
} // namespace

QStringList cApplicationUtility::FontFiles()
{
    QStringList files;
    for (const char* path : kApplicationFontFiles)
        files << QString::fromLatin1(path);
    return files;
}

QString cApplicationUtility::StandInFamily(const QString& family)
{
    for (const auto& standIn : kFamilyStandIns)
        if (*standIn.first == family)
            return *standIn.second;
    return QString();
}

void cApplicationUtility::LoadFont(const QString& path)
{
    if (QFontDatabase::addApplicationFont(path) != -1)
        return;
    QMutexLocker lock(&gMissingFontMutex);
    if (MissingFontPaths().contains(path))
        return;
    MissingFontPaths().insert(path);
    QZ_ERROR("Font could not be loaded. Path: \"%s\"", path.toLocal8Bit().constData());
}

void cApplicationUtility::RegisterFonts()
{
    InitProjectResources();
    for (const QString& path : FontFiles())
        LoadFont(path);
    // A family that is not installed is drawn by its stand-in; a family that
    // is installed keeps drawing itself, because substitutes are only tried
    // when the family itself is absent.
    for (const auto& standIn : kFamilyStandIns)
        QFont::insertSubstitution(*standIn.first, *standIn.second);
}

void cApplicationUtility::UnRegisterFonts()
{
    QFontDatabase::removeAllApplicationFonts();
    for (const auto& standIn : kFamilyStandIns)
        QFont::removeSubstitutions(*standIn.first);
}
