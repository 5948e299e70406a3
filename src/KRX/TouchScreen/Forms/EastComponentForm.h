#pragma once
// The East panel: the strip beside the surface's two soft-rotary blocks. It
// holds the three soft-rotary pages, shows one with a page indicator, slides
// between them when the surface's page changes, turns a swipe on a page into
// a page request to the surface, and opens the soft rotary setup from an
// overlay shown while the Setup key is on.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class QPropertyAnimation;
class cColouredWidget;
class cEastComponentPage;
class cEastSetupForm;
class cPageControl;
class cStyledPanel;
class cTFTSoftRotaryManager;

class cEastComponentForm : public cFormBaseTouchScreenTypeAware
{
    Q_OBJECT
public:
    static constexpr int kPages = 3;
    static constexpr int kAnimationMs = 400;

    cEastComponentForm(eTouchScreenType type, QWidget* parent);
    ~cEastComponentForm() override;

    void AboutToHideForm() override;

    UBYTE GetCurrentPage() const { return mCurrentPage; }
    cEastComponentPage* GetPage(int index) const { return mPages[index]; }
    cEastSetupForm* GetSetupForm() const { return mSetupForm; }
    cColouredWidget* GetSetupOverlay() const { return mOverlay; }
    cPageControl* GetPageIndicator() const { return mIndicator; }
    bool IsAnimating() const;

public slots:
    void SetCurrentPage(UBYTE CurrentPage);
    void MixerConfigurationChanged(bool ShowRestore);
    void InputConfigurationChanged();
    void CurrentUserChanged(UWORD);
    void SetupSwitchState(bool Active);
    void SetupRequested();
    void AnimationFinished();
    void PageLeft();
    void PageRight();

private:
    void FinishAnimations();
    void ResetPages();
    void RequestPage(UBYTE page);
    int PageWidth() const;

    cStyledPanel* mPanel = nullptr;
    cPageControl* mIndicator = nullptr;
    cColouredWidget* mOverlay = nullptr;
    cEastSetupForm* mSetupForm = nullptr;
    cEastComponentPage* mPages[kPages] = {};
    QPropertyAnimation* mAnimations[2] = {};
    cTFTSoftRotaryManager* mSoftRotaries = nullptr;
    UBYTE mCurrentPage = 0;
    UBYTE mPreviousPage = 0;
};
