/*
 * Builds and tears down the single font manager in step with the widget library's, which is made
 * first and destroyed last; the static pointer guards both paths.
 */
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"

#include "QtGUIComponents/Widgets/FontManager.h"

cProjectFontManager* cProjectFontManager::instance = nullptr;

cProjectFontManager::cProjectFontManager()
    : mFontManager(cFontManager::Instance())
{
}

void cProjectFontManager::Init(float factor)
{
    if (instance)
        return;
    cFontManager::Init(factor);
    instance = new cProjectFontManager();
}

cProjectFontManager* cProjectFontManager::Instance()
{
    if (!instance)
        FatalFontsUsedBeforeInit(__FILE__);
    return instance;
}

void cProjectFontManager::Cleanup()
{
    if (!instance)
        return;
    delete instance;
    // Null again, so a later Init can build both managers afresh.
    instance = nullptr;
    cFontManager::Cleanup();
}
