#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"

#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"

cTouchScreenFontManager* cTouchScreenFontManager::instance = nullptr;
float cTouchScreenFontManager::mStaticRunTimePointSizeAdjust = 1.0f;

cTouchScreenFontManager::cTouchScreenFontManager(float scale)
    : mFontManager(cFontManager::Instance())
    , mProjectFontManager(cProjectFontManager::Instance())
    , mKeyboardTitleStyle(mProjectFontManager->mStyleArial16_FFFFFF)
    , mKeyboardKeyStyle(mProjectFontManager->mStyleArial14_1E1E1E)
    , mKeyboardSmallKeyStyle(mProjectFontManager->mStyleArial10_1D1D1D)
    , mQuickNameStyle(mProjectFontManager->mStyleArial12_1D1D1D)
{
    mStaticRunTimePointSizeAdjust = scale;
}

void cTouchScreenFontManager::Init(float scale)
{
    if (instance)
        return;
    cProjectFontManager::Init(scale);
    instance = new cTouchScreenFontManager(scale);
}

cTouchScreenFontManager* cTouchScreenFontManager::Instance()
{
    if (!instance)
        FatalFontsUsedBeforeInit(__FILE__);
    return instance;
}

void cTouchScreenFontManager::Cleanup()
{
    if (!instance)
        return;
    delete instance;
    instance = nullptr;
    cProjectFontManager::Cleanup();
}
