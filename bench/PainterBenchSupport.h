#pragma once
// The painters a paint benchmark needs, set up for each run of it: other
// benchmarks of the same process clean the fonts up and take the global
// painters down as they end, and a factory kept from an earlier run painted
// with fonts since freed (the run stopped at "Cannot use fonts before Init").
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/ProjectGraphicsFactory.h"

#include "BenchFontsAndPainters.h"

class cPainterBenchSetUp
{
public:
    cPainterBenchSetUp() : mScaled(ScaleOnce()), mGlobals(cBenchFontsAndPainters::eProjectFonts) {}
    cPainterBenchSetUp(const cPainterBenchSetUp&) = delete;
    cPainterBenchSetUp& operator=(const cPainterBenchSetUp&) = delete;

    // A factory of this run's own, never the global one.
    cProjectGraphicsFactory& Factory() { return mFactory; }

private:
    // The scale is set once a process: a second setting is refused.
    static bool ScaleOnce()
    {
        static const bool sScaled = [] {
            cScreenScaling::SetScalingFactor(1.0);
            return true;
        }();
        return sScaled;
    }

    const bool mScaled;
    cBenchFontsAndPainters mGlobals;
    cProjectGraphicsFactory mFactory;
};
