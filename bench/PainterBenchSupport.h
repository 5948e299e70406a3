#pragma once
// The painters a paint benchmark needs, set up for each run of it: other
// benchmarks of the same process clean the fonts up and take the global
// painters down as they end, and a factory kept from an earlier run painted
// with fonts since freed (the run stopped at "Cannot use fonts before Init").
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

class cPainterBenchSetUp
{
public:
    cPainterBenchSetUp() : mInstalledPainters(SetUp()) {}
    ~cPainterBenchSetUp()
    {
        if (mInstalledPainters)
            UnInitGraphicsGlobals();
    }
    cPainterBenchSetUp(const cPainterBenchSetUp&) = delete;
    cPainterBenchSetUp& operator=(const cPainterBenchSetUp&) = delete;

    // A factory of this run's own, never the global one.
    cProjectGraphicsFactory& Factory() { return mFactory; }

private:
    // True when the global painters were made here, to be taken down again.
    static bool SetUp()
    {
        // The scale is set once a process: a second setting is refused.
        static const bool sScaled = [] {
            cScreenScaling::SetScalingFactor(1.0);
            return true;
        }();
        (void)sScaled;
        cProjectFontManager::Init(1.0f);
        const bool install = gProjectGraphicsFactory == nullptr;
        if (install)
            InitGraphicsGlobals();
        return install;
    }

    const bool mInstalledPainters;
    cProjectGraphicsFactory mFactory;
};
