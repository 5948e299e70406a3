#pragma once
// The console's own fonts and text styles, on top of the widget library's font
// manager. Made once at start-up with the font scale factor (through the
// touch-screen font manager's Init) and destroyed after the application loop;
// GUI thread only.

class cFontManager;

class cProjectFontManager
{
public:
    cProjectFontManager(const cProjectFontManager&) = delete;
    cProjectFontManager& operator=(const cProjectFontManager&) = delete;

    // Makes the widget library's font manager first, then this one; later
    // calls do nothing, whatever their factor.
    static void Init(float factor);
    // The singleton; stops the program when Init has not run.
    static cProjectFontManager* Instance();
    // Destroys this manager, then the widget library's; nothing when there is none.
    static void Cleanup();

    // The widget library's font manager, fetched first.
    cFontManager* const mFontManager;

private:
    cProjectFontManager();

    static cProjectFontManager* instance;
};
