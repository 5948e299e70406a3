#pragma once
// The interface's own typefaces, made available to the whole process before
// any widget is built and released after the last one is gone. The font files
// the screens were designed with are not shipped: each missing file is
// logged once per process, and every family the font managers ask for is
// given a free stand-in (Liberation for the sans and narrow families, DSEG for
// the seven-segment ones, DejaVu for the rest). GUI thread only.
#include <QString>
#include <QStringList>

class cApplicationUtility
{
public:
    cApplicationUtility() = delete;

    // Loads the resource font files in order, then installs the stand-ins.
    static void RegisterFonts();
    // Removes every application font and every stand-in RegisterFonts installed.
    static void UnRegisterFonts();
    // Adds one font file to the application font database; a failure is logged
    // (once per path for the life of the process) and the caller goes on.
    static void LoadFont(const QString& path);

    // The resource font files, in registration order.
    static QStringList FontFiles();
    // The stand-in family of a font family constant; empty for other names.
    static QString StandInFamily(const QString& family);
};
