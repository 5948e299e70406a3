#pragma once
// The fonts and the global painters a benchmark needs, made for one run and
// taken down at its end only where this run made them. The benchmarks of one
// process share them: a run that took down what an earlier one had left (the
// widget library's fonts from under the project's) left the next run drawing
// with freed fonts, and the whole run stopped in Qt's font engine.
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

class cBenchFontsAndPainters
{
public:
    // The widget library's fonts alone, or the project's with them.
    enum eFonts { eWidgetFonts, eProjectFonts };

    explicit cBenchFontsAndPainters(eFonts fonts)
        : mMadeWidgetFonts(!cFontManager::IsInitialised()),
          mMadeProjectFonts(fonts == eProjectFonts && !cProjectFontManager::IsInitialised()),
          mMadePainters(gProjectGraphicsFactory == nullptr)
    {
        if (fonts == eProjectFonts)
            cProjectFontManager::Init(1.0f);
        else
            cFontManager::Init(1.0f);
        if (mMadePainters)
            InitGraphicsGlobals();
    }
    ~cBenchFontsAndPainters()
    {
        if (mMadePainters)
            UnInitGraphicsGlobals();
        // The project's fonts go only with the widget library's, which they
        // point into; fonts found here are left to whoever made them.
        if (mMadeProjectFonts && mMadeWidgetFonts)
            cProjectFontManager::Cleanup();
        else if (mMadeWidgetFonts && !cProjectFontManager::IsInitialised())
            cFontManager::Cleanup();
    }
    cBenchFontsAndPainters(const cBenchFontsAndPainters&) = delete;
    cBenchFontsAndPainters& operator=(const cBenchFontsAndPainters&) = delete;

private:
    const bool mMadeWidgetFonts;
    const bool mMadeProjectFonts;
    const bool mMadePainters;
};
