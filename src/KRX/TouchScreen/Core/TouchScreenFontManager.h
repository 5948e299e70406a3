#pragma once
// The touch screen's table of text styles, gathered from the project font
// manager. Its Init is how the program entry makes every font manager (the
// widget library's, then the project's, then this one) and its Cleanup how it
// destroys them in reverse. Made and destroyed on the GUI thread; the
// instance may be read from any thread once made.

#include "QtGUIComponents/Widgets/FontManager.h"

#include <atomic>

class cProjectFontManager;

class cTouchScreenFontManager
{
public:
    cTouchScreenFontManager(const cTouchScreenFontManager&) = delete;
    cTouchScreenFontManager& operator=(const cTouchScreenFontManager&) = delete;

    // Initialises the project font manager with the same scale, then makes
    // this one; later calls do nothing, whatever their scale.
    static void Init(float scale);
    // The singleton; stops the program when Init has not run.
    static cTouchScreenFontManager* Instance();
    // Destroys this manager, then the project's and the library's; nothing
    // when there is none.
    static void Cleanup();

    cFontManager* const mFontManager;
    cProjectFontManager* const mProjectFontManager;

    // Text roles of the on-screen keyboards and name entry.
    // The keyboard's title line.
    const sFontStyle mKeyboardTitleStyle;
    // One-legend keys and the Caps and Shift labels.
    const sFontStyle mKeyboardKeyStyle;
    // Two-legend keys and the "<VAR>" key.
    const sFontStyle mKeyboardSmallKeyStyle;
    // The cells of the quick-name grid.
    const sFontStyle mQuickNameStyle;

    // Text roles of the shell's forms.
    // Titles of the styled panels (login's "Users" and "Settings").
    const sFontStyle mPanelTitleStyle;
    // The three list fonts of a list box: its rows, its selected row, its
    // popup's rows (the login's users, the language list).
    const sFontStyle mListStyle;
    const sFontStyle mListSelectedStyle;
    const sFontStyle mListPopupStyle;
    // Labels beside values and selects.
    const sFontStyle mLabelStyle;
    // Text in a text-entry panel.
    const sFontStyle mTextEntryStyle;
    // The values of value fields, light on their dark faces (the processing
    // pages' fields, the scene pages' crossfade and update range fields).
    const sFontStyle mValueStyle;
    // Legends of the shell's keys and selects.
    const sFontStyle mButtonStyle;
    // The large line of a splash screen ("No Channel Selected").
    const sFontStyle mSplashTextStyle;
    // The three label fonts of every tab bar: an inactive tab, the active
    // tab, a highlighted tab.
    const sFontStyle mTabStyle;
    const sFontStyle mTabActiveStyle;
    const sFontStyle mTabHighlightStyle;

    // The font scale this manager was made with; fixed for the run.
    static float mStaticRunTimePointSizeAdjust;
    // When the program started, in milliseconds since the epoch, as its
    // entry records it (0 until then); the dialog reports its build time
    // from it. GUI thread.
    static qint64 mApplicationStartTime;

private:
    explicit cTouchScreenFontManager(float scale);

    // Published only once complete, so another thread never sees it half made.
    static std::atomic<cTouchScreenFontManager*> instance;
};
