#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"

#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"

#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"

std::atomic<cTouchScreenFontManager*> cTouchScreenFontManager::instance{nullptr};
float cTouchScreenFontManager::mStaticRunTimePointSizeAdjust = 1.0f;
qint64 cTouchScreenFontManager::mApplicationStartTime = 0;

cTouchScreenFontManager::cTouchScreenFontManager(float scale)
    : mFontManager(cFontManager::Instance())
    , mProjectFontManager(cProjectFontManager::Instance())
    , mKeyboardTitleStyle(mProjectFontManager->mStyleArial16_FFFFFF)
    , mKeyboardKeyStyle(mProjectFontManager->mStyleArial14_1E1E1E)
    , mKeyboardSmallKeyStyle(mProjectFontManager->mStyleArial10_1D1D1D)
    , mQuickNameStyle(mProjectFontManager->mStyleArial12_1D1D1D)
    , mPanelTitleStyle(mProjectFontManager->mStyleArial14_D1D3D4)
    // The ordinary rows of a list lie on the dark item background: light text.
    , mListStyle(mProjectFontManager->mStyleArial12_D1D3D4_13)
    // The selected row lies on the light selected item background (blue, or
    // yellow in the scene lists): dark text, as the login list's selected user.
    , mListSelectedStyle(mProjectFontManager->mStyleArial12_1D1D1D_3)
    , mListPopupStyle(mProjectFontManager->mStyleArial12_1D1D1D_3)
    , mLabelStyle(mProjectFontManager->mStyleArial12_D1D3D4)
    , mTextEntryStyle(mProjectFontManager->mStyleShellDlg11_1D1D1D)
    , mValueStyle(mProjectFontManager->mStyleArial14_FFFFFF)
    , mButtonStyle(mProjectFontManager->mStyleArial12_FFFFFF)
    , mSplashTextStyle(mProjectFontManager->mStyleArial20_D1D3D4)
    , mTabStyle(mProjectFontManager->mStyleArial12_D1D3D4)
    , mTabActiveStyle(mProjectFontManager->mStyleArial12_1D1D1D)
    // A highlighted tab marks a gang or a range holding members. White beside
    // the light grey of a plain tab cannot be told apart at a glance; the
    // console's bold yellow can, on the dark plain tab and the blue active one.
    , mTabHighlightStyle(mProjectFontManager->mStyleArial12Bold_F9ED32)
{
    mStaticRunTimePointSizeAdjust = scale;
}

void cTouchScreenFontManager::Init(float scale)
{
    if (instance.load(std::memory_order_acquire))
        return;
    cProjectFontManager::Init(scale);
    auto* made = new cTouchScreenFontManager(scale);
    instance.store(made, std::memory_order_release);
}

cTouchScreenFontManager* cTouchScreenFontManager::Instance()
{
    cTouchScreenFontManager* current = instance.load(std::memory_order_acquire);
    if (!current)
        FatalFontsUsedBeforeInit(__FILE__);
    return current;
}

void cTouchScreenFontManager::Cleanup()
{
    cTouchScreenFontManager* current = instance.exchange(nullptr, std::memory_order_acq_rel);
    if (!current)
        return;
    // The cached tab styles hold the project font records deleted below.
    cTabWidgetStyles::Forget();
    delete current;
    cProjectFontManager::Cleanup();
}
