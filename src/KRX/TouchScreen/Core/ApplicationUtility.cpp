#include "KRX/TouchScreen/Core/ApplicationUtility.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/FontNames.h"
#include "KRX/KRXQtGUIComponents/ProjectResources.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <utility>

namespace {
const QString kSansStandIn = QStringLiteral("Liberation Sans");
const QString kNarrowStandIn = QStringLiteral("Liberation Sans Narrow");
const QString kSevenSegmentStandIn = QStringLiteral("DSEG7 Classic");
const QString kOtherStandIn = QStringLiteral("DejaVu Sans");
// The effects' handwriting families (fonts-comic-neue) and their label
// tape family.
const QString kHandStandIn = QStringLiteral("Comic Neue");
const QString kMonoStandIn = QStringLiteral("Liberation Mono");
const QString kNoStandIn;

// Families of the Swiss 721 files that no font manager names but the QML
// pages and two processing forms ask for by name.
const QString kSwissFamily = QStringLiteral("Swis721 BT");
const QString kSwissCondensedFamily = QStringLiteral("Swis721 Cn BT");
const QString kSwissBlackCondensedFamily = QStringLiteral("Swis721 BlkCn BT");
const QString kChineseFamily = QStringLiteral("WenQuanYi Micro Hei");

// Where Debian's fonts-wqy-microhei puts the Chinese font the project
// installs in place of the resource file.
const char* const kDebianChineseFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// One resource font file: the family it carries, the free stand-in that
// draws that family when the file is not shipped (none for the Chinese
// font, which is installed from Debian and loaded from there), and the
// installed file to load in its place.
struct sApplicationFontFile
{
    const char* mPath;
    const QString* mFamily;
    const QString* mStandIn;
    const char* mInstalledPath;
};

const sApplicationFontFile kApplicationFontFiles[] = {
    {":/arial.ttf", &FONT_ARIAL, &kSansStandIn, nullptr},
    {":/arialbd.ttf", &FONT_ARIAL, &kSansStandIn, nullptr},
    {":/arialn.ttf", &FONT_ARIAL_NARROW, &kNarrowStandIn, nullptr},
    {":/arialnb.ttf", &FONT_ARIAL_NARROW, &kNarrowStandIn, nullptr},
    {":/arlrdbd.ttf", &FONT_ARIAL_ROUNDED, &kSansStandIn, nullptr},
    {":/ariblk.ttf", &FONT_ARIAL_BLACK, &kSansStandIn, nullptr},
    {":/swiss.ttf", &kSwissFamily, &kSansStandIn, nullptr},
    {":/swissb.ttf", &kSwissFamily, &kSansStandIn, nullptr},
    {":/swissi.ttf", &kSwissFamily, &kSansStandIn, nullptr},
    {":/swissbi.ttf", &kSwissFamily, &kSansStandIn, nullptr},
    {":/swissc.ttf", &kSwissCondensedFamily, &kNarrowStandIn, nullptr},
    {":/swisscb.ttf", &kSwissCondensedFamily, &kNarrowStandIn, nullptr},
    {":/swisscbi.ttf", &kSwissCondensedFamily, &kNarrowStandIn, nullptr},
    {":/swissci.ttf", &kSwissCondensedFamily, &kNarrowStandIn, nullptr},
    {":/swissck.ttf", &kSwissBlackCondensedFamily, &kNarrowStandIn, nullptr},
    {":/swisscl.ttf", &FONT_SWISS_LIGHT_CONDENSED, &kNarrowStandIn, nullptr},
    {":/EE03014T.ttf", &FONT_ERAS_TEE_MEDIUM, &kSansStandIn, nullptr},
    {":/ERASMD.ttf", &FONT_ERAS_MEDIUM, &kSansStandIn, nullptr},
    {":/hndwr.ttf", &FONT_HANDWRITING, &kHandStandIn, nullptr},
    {":/GOODTIME.ttf", &FONT_GOOD_TIMES, &kSansStandIn, nullptr},
    {":/DymoFontInvers.ttf", &FONT_ORDNER_INVERTED, &kMonoStandIn, nullptr},
    {":/ME25096D.ttf", &FONT_MICROGRAMMA, &kSansStandIn, nullptr},
    {":/raavi.ttf", &FONT_RAAVI, &kOtherStandIn, nullptr},
    {":/digital-7.ttf", &FONT_DIGITAL_7, &kSevenSegmentStandIn, nullptr},
    {":/digital7mono.ttf", &FONT_DIGITAL_7_MONO, &kSevenSegmentStandIn, nullptr},
    {":/Bradley_Hand_ITC_TT_Bold.ttf", &FONT_BRADLEY_HAND, &kHandStandIn, nullptr},
    {":/wqy-microhei-lite.ttc", &kChineseFamily, &kNoStandIn, kDebianChineseFontFile},
};

// Families that no font file carries (a platform's dialog alias) and the
// stand-in that draws them.
const std::pair<const QString*, const QString*> kFamilyOnlyStandIns[] = {
    {&FONT_SHELL_DLG, &kSansStandIn},
};

// Paths already reported missing and families already reported drawn by
// their stand-in: a second registration after a clean-up does not repeat
// them.
QMutex gMissingFontMutex;

// Whether the process's fonts are registered; the GUI thread only.
bool& FontsRegistered()
{
    static bool registered = false;
    return registered;
}
QSet<QString>& MissingFontPaths()
{
    static QSet<QString> paths;
    return paths;
}
QSet<QString>& NotedStandInFamilies()
{
    static QSet<QString> families;
    return families;
}

// Whether a family is installed, each family asked of the font database once
// while the answers hold: every question lists all of the database's
// families, and the 26 absent files share six stand-ins. A loaded file may
// add a family, so whoever loads one clears the answers.
using tInstalledFamilies = QHash<QString, bool>;
bool IsInstalled(const QString& family, tInstalledFamilies& answers)
{
    const auto known = answers.constFind(family);
    if (known != answers.constEnd())
        return known.value();
    const bool installed = QFontDatabase().hasFamily(family);
    answers.insert(family, installed);
    return installed;
}

bool LoadFontOrStandInAsking(const QString& path, const QString& family, const QString& standIn,
                             tInstalledFamilies& installed)
{
    // A file that is shipped, or whose family has no stand-in, is loaded
    // (and a failure logged as before).
    if (QFile::exists(path) || standIn.isEmpty() || !IsInstalled(standIn, installed)) {
        cApplicationUtility::LoadFont(path);
        installed.clear();
        return false;
    }
    if (!QFont::substitutes(family).contains(standIn))
        QFont::insertSubstitution(family, standIn);
    QMutexLocker lock(&gMissingFontMutex);
    if (!NotedStandInFamilies().contains(family)) {
        NotedStandInFamilies().insert(family);
        QZ_EVENT("Font family \"%s\" is not shipped: drawn in the free stand-in \"%s\"", qPrintable(family),
                 qPrintable(standIn));
    }
    return true;
}
} // namespace

QStringList cApplicationUtility::FontFiles()
{
    QStringList files;
    for (const sApplicationFontFile& file : kApplicationFontFiles)
        files << QString::fromLatin1(file.mPath);
    return files;
}

QString cApplicationUtility::StandInFamily(const QString& family)
{
    for (const sApplicationFontFile& file : kApplicationFontFiles)
        if (*file.mFamily == family)
            return *file.mStandIn;
    for (const auto& standIn : kFamilyOnlyStandIns)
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

bool cApplicationUtility::LoadFontOrStandIn(const QString& path, const QString& family, const QString& standIn)
{
    tInstalledFamilies installed;
    return LoadFontOrStandInAsking(path, family, standIn, installed);
}

void cApplicationUtility::RegisterFonts()
{
    InitProjectResources();
    if (FontsRegistered())
        return;
    FontsRegistered() = true;
    tInstalledFamilies installed;
    for (const sApplicationFontFile& file : kApplicationFontFiles) {
        const QString path = QString::fromLatin1(file.mPath);
        if (file.mInstalledPath && !QFile::exists(path) && QFile::exists(QString::fromLatin1(file.mInstalledPath))) {
            LoadFont(QString::fromLatin1(file.mInstalledPath));
            installed.clear();
        } else {
            LoadFontOrStandInAsking(path, *file.mFamily, *file.mStandIn, installed);
        }
    }
    // A family that is not installed is drawn by its stand-in; a family that
    // is installed keeps drawing itself, because substitutes are only tried
    // when the family itself is absent.
    for (const sApplicationFontFile& file : kApplicationFontFiles)
        if (!file.mStandIn->isEmpty() && !QFont::substitutes(*file.mFamily).contains(*file.mStandIn))
            QFont::insertSubstitution(*file.mFamily, *file.mStandIn);
    for (const auto& standIn : kFamilyOnlyStandIns)
        QFont::insertSubstitution(*standIn.first, *standIn.second);
}

void cApplicationUtility::UnRegisterFonts()
{
    FontsRegistered() = false;
    QFontDatabase::removeAllApplicationFonts();
    for (const sApplicationFontFile& file : kApplicationFontFiles)
        QFont::removeSubstitutions(*file.mFamily);
    for (const auto& standIn : kFamilyOnlyStandIns)
        QFont::removeSubstitutions(*standIn.first);
}
