#pragma once
// The text styles of the effect screens and the universal back panel: 77
// slots, each a scaled font of the widget library's or the project's font
// manager and a constant colour. Owns no font. One instance, made by Init
// from the program entry right after the touch screen's fonts and destroyed
// by Cleanup after the interface is gone; the styles never change. GUI
// thread only.
#include "QtGUIComponents/Widgets/FontManager.h"

class cProjectFontManager;

class cFXGUIFontManager
{
public:
    static constexpr int kNumberOfStyles = 77;

    explicit cFXGUIFontManager(float scale);
    cFXGUIFontManager(const cFXGUIFontManager&) = delete;
    cFXGUIFontManager& operator=(const cFXGUIFontManager&) = delete;

    // Makes the project font manager (and through it the widget library's)
    // with the same scale, then this one; later calls do nothing.
    static void Init(float scale);
    // Stops the program when Init has not run.
    static cFXGUIFontManager* Instance();
    // Deletes the manager, then cleans up the project font manager; nothing
    // when there is none.
    static void Cleanup();
    static bool HasInstance();

    cFontManager* const mFontManager;
    cProjectFontManager* const mProjectFontManager;

    // The styles by slot; the effect screens address them by number.
    sFontStyle mStyles[kNumberOfStyles];
};
