#pragma once
// The interface's own typefaces, made available to the whole process before
// any widget is built and released after the last one is gone. The font files
// the screens were designed with are not shipped by design: a family whose
// free stand-in is installed (Liberation for the sans and narrow families,
// DSEG for the seven-segment ones, DejaVu for the rest) is drawn in it, noted
// once per process in the event log; a file with no installed stand-in is
// logged as an error once per process. The Chinese font is the one Debian
// installs (fonts-wqy-microhei), loaded from where Debian puts it. GUI thread
// only.
#include <QString>
#include <QStringList>

class cApplicationUtility
{
public:
    cApplicationUtility() = delete;

    // Loads the resource font files in order, each absent one replaced by its
    // installed file or stand-in, then installs the stand-ins. Once until
    // UnRegisterFonts: each launcher pass asks again, and a font added again
    // is a second copy that clears the whole font database and its caches.
    static void RegisterFonts();
    // Removes every application font and every stand-in RegisterFonts installed.
    static void UnRegisterFonts();
    // Adds one font file to the application font database; a failure is logged
    // (once per path for the life of the process) and the caller goes on.
    static void LoadFont(const QString& path);
    // Loads the file when it is there or its family has no installed
    // stand-in (a failure logged as LoadFont does); otherwise draws the family
    // in the stand-in and notes it, once per family for the life of the
    // process, in the event log. True when the stand-in was taken.
    static bool LoadFontOrStandIn(const QString& path, const QString& family, const QString& standIn);

    // The resource font files, in registration order.
    static QStringList FontFiles();
    // The stand-in family of a font family constant; empty for other names.
    static QString StandInFamily(const QString& family);
};
