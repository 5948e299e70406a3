// The process's typefaces registered and released, as every launcher pass
// does: 27 font files tried, 26 of them drawn by one of six installed
// stand-ins, the Chinese font loaded from Debian's file; against the font
// database asked once, then the same file loaded and 18 families given a
// stand-in, in the same run (the order the registration keeps: a question
// after a load is dearer).
#include "BenchNullEventLogger.h"
#include "KRX/KRXQtGUIComponents/ProjectResources.h"
#include "KRX/TouchScreen/Core/ApplicationUtility.h"

#include <benchmark/benchmark.h>

#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace ApplicationFontsBenchFile {
cBenchNullEventLogger gLogger;
} // namespace ApplicationFontsBenchFile

void BM_ApplicationFontsRegistered(benchmark::State& state)
{
    cEventLogger::SetInstance(&ApplicationFontsBenchFile::gLogger);
    for (auto _ : state) {
        cApplicationUtility::RegisterFonts();
        cApplicationUtility::UnRegisterFonts();
    }
}
BENCHMARK(BM_ApplicationFontsRegistered)->Unit(benchmark::kMillisecond);

void BM_ApplicationFontsRegistered_OneQueryBaseline(benchmark::State& state)
{
    InitProjectResources();
    for (auto _ : state) {
        benchmark::DoNotOptimize(QFontDatabase().hasFamily(QStringLiteral("Liberation Sans")));
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
        for (int family = 0; family < 18; ++family)
            QFont::insertSubstitution(QStringLiteral("Absent Family %1").arg(family), QStringLiteral("Liberation Sans"));
        QFontDatabase::removeAllApplicationFonts();
        for (int family = 0; family < 18; ++family)
            QFont::removeSubstitutions(QStringLiteral("Absent Family %1").arg(family));
    }
}
BENCHMARK(BM_ApplicationFontsRegistered_OneQueryBaseline)->Unit(benchmark::kMillisecond);
