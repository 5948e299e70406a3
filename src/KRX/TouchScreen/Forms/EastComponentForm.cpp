/*
 * Shows one of three soft-rotary pages in a narrow panel and animates the change between them. A
 * swipe does not move the pages itself: it asks the soft rotary manager for a page, and the
 * manager's page signal leads to SetCurrentPage, which starts the slide. AnimationFinished then
 * puts the pages in their rest positions, and is called directly when a slide is cut short. The
 * overlay covers the pages while the setup switch is on and opens the setup form when pressed.
 * Configuration changes close that form and reset the pages; a user change only resets the pages.
 */
#include "KRX/TouchScreen/Forms/EastComponentForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXQtGUIComponents/SetupSwitchAccess.h"
#include "KRX/TouchScreen/Core/TFTSoftRotaryManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/East/EastComponentBlock.h"
#include "KRX/TouchScreen/Forms/East/EastComponentPage.h"
#include "KRX/TouchScreen/Forms/East/EastSetupForm.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/PageControl.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QEasingCurve>
#include <QPropertyAnimation>

#include <cmath>

cEastComponentForm::cEastComponentForm(eTouchScreenType type, QWidget* parent)
    : cFormBaseTouchScreenTypeAware(type, parent)
{
    setObjectName("cEastComponentForm");
    const double s = cScreenScaling::GetScalingFactor();
    const QRect area = cScreenScaling::GetScaledGeometry(0, 0, 112, 541);
    resize(area.size());
    mPanel = new cStyledPanel(this);
    mPanel->setGeometry(area);
    mPanel->SetStyle("EAST_MAIN");
    mPanel->SetTitle(QString(), UBYTE(40 * s), Qt::Horizontal, Qt::AlignHCenter);

    mOverlay = new cColouredWidget(this, QColor(255, 50, 50, 190).dark(200));
    mOverlay->setObjectName("mSetupOverlay");
    mOverlay->setGeometry(area);
    mOverlay->SetRoundedCornerFlags(5);
    mOverlay->SetCornerRadius(int(10 * s) - 1, 0);
    mOverlay->SetMouseReportingEnabled(true);
    auto* label = new cTextDisplay(tr("Setup"), cTouchScreenFontManager::Instance()
                                                    ? cTouchScreenFontManager::Instance()->mPanelTitleStyle
                                                    : sFontStyle(),
                                   mOverlay);
    label->setObjectName("mSetupText");
    label->setFixedSize(cScreenScaling::GetScaledGeometry(0, 0, 200, 30).size());
    label->SetAlignment(Qt::AlignCenter);
    label->move((area.width() - label->width()) / 2, area.height() / 2 - label->height());
    auto* icon = new cImageWidget(mOverlay);
    const QSize iconSize = cScreenScaling::GetScaledGeometry(0, 0, 240, 40).size();
    if (cGraphicsFactory* factory = cGraphicsFactory::Instance())
        icon->SetImage(factory->GetIcon(iconSize, "OPTIONS_INDICATOR_ICON").toImage());
    icon->setGeometry((area.width() - iconSize.width()) / 2, area.height() / 2 + int(5 * s), iconSize.width(),
                      iconSize.height());
    mOverlay->hide();

    mSetupForm = new cEastSetupForm(this);
    for (UBYTE index = 0; index < kPages; ++index) {
        mPages[index] = new cEastComponentPage(this, index, mPanel);
        mPages[index]->setGeometry(area);
        connect(mPages[index], &cEastComponentPage::PageLeft, this, &cEastComponentForm::PageLeft);
        connect(mPages[index], &cEastComponentPage::PageRight, this, &cEastComponentForm::PageRight);
    }
    for (int a = 0; a < 2; ++a) {
        // Only pages 1 and 2 get an animation: in a change between two pages the higher one moves,
        // so page 0 never does. Animation a drives page a + 1.
        mAnimations[a] = new QPropertyAnimation(mPages[a + 1], "pos", this);
        mAnimations[a]->setDuration(kAnimationMs);
        connect(mAnimations[a], &QPropertyAnimation::finished, this, &cEastComponentForm::AnimationFinished);
    }
    connect(mOverlay, &cColouredWidget::Pressed, this, &cEastComponentForm::SetupRequested);
    // Above the pages, so it stays in sight over them.
    mIndicator = new cPageControl(this);
    mIndicator->setObjectName("mPageIndicator");
    const int pip = int(std::lround(11 * s));
    mIndicator->SetPipSize(QSize(pip, pip));
    mIndicator->SetPipSpace(UBYTE(5));
    mIndicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    mIndicator->setGeometry(cScreenScaling::GetScaledGeometry(64, 10, 48, 12));
    mOverlay->raise();

    mSoftRotaries = cEastComponentBlock::SoftRotaryManager(type);
    if (mSoftRotaries)
        connect(mSoftRotaries, &cTFTSoftRotaryManager::SoftRotaryPage, this, &cEastComponentForm::SetCurrentPage,
                Qt::QueuedConnection);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cEastComponentForm::MixerConfigurationChanged);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this, &cEastComponentForm::InputConfigurationChanged);
    if (cUIUserProfileManager* users = holder->GetUIUserProfileManager())
        connect(users, &cUIUserProfileManager::CurrentUserChanged, this, &cEastComponentForm::CurrentUserChanged);
    if (cSetupSwitchAccess* access = cSetupSwitchAccess::Instance())
        connect(access, &cSetupSwitchAccess::SetupSwitchState, this, &cEastComponentForm::SetupSwitchState,
                Qt::QueuedConnection);

    // Read after the connection above, so a page change in between is not missed; if it is
    // reported twice, SetCurrentPage ignores the repeat. Without a manager, or with a stored page
    // of 3 or more, page 0 is shown.
    const UBYTE stored = mSoftRotaries ? mSoftRotaries->GetCurrentPage() : 0;
    mCurrentPage = mPreviousPage = stored < kPages ? stored : 0;
    mIndicator->Init(kPages, mCurrentPage, false);
    for (UBYTE index = 0; index < kPages; ++index)
        mPages[index]->move(index == mCurrentPage ? 0 : PageWidth(), 0);
    mPages[mCurrentPage]->SetActive(true);
    mPages[mCurrentPage]->SetVisible(true);
}

cEastComponentForm::~cEastComponentForm()
{
    mSetupForm->ForceCloseAndDestroy();
    // Stopped before the pages are deleted, since the animations move them; AnimationFinished does
    // not run here, as no finished() is sent.
    for (QPropertyAnimation* animation : mAnimations)
        animation->stop();
    for (cEastComponentPage*& page : mPages) {
        delete page;
        page = nullptr;
    }
}

int cEastComponentForm::PageWidth() const
{
    return int(112 * cScreenScaling::GetScalingFactor());
}

bool cEastComponentForm::IsAnimating() const
{
    for (QPropertyAnimation* animation : mAnimations)
        if (animation->state() == QAbstractAnimation::Running)
            return true;
    return false;
}

void cEastComponentForm::FinishAnimations()
{
    bool running = false;
    for (QPropertyAnimation* animation : mAnimations)
        if (animation->state() == QAbstractAnimation::Running) {
            running = true;
            // Stopping sends no finished(): the end is run here.
            animation->stop();
        }
    // Brings the pages to rest as if the slide had run out: without this the old page would stay
    // visible and the new one inactive.
    if (running)
        AnimationFinished();
}

void cEastComponentForm::SetCurrentPage(UBYTE CurrentPage)
{
    // A repeated page would make previous and current the same and slide a page over itself; a
    // number of 3 or more would index past mPages.
    if (CurrentPage == mCurrentPage || CurrentPage >= kPages)
        return;
    // Must come before the two page numbers change, because AnimationFinished uses them to hide
    // the page left by the slide it cuts short.
    FinishAnimations();
    mPages[mCurrentPage]->SetActive(false);
    mPreviousPage = mCurrentPage;
    mCurrentPage = CurrentPage;
    mIndicator->SetActivePage(mCurrentPage);
    // Both pages are in sight during the slide. The new one becomes active only in
    // AnimationFinished, which also ends the forcing for both.
    for (cEastComponentPage* page : {mPages[mPreviousPage], mPages[mCurrentPage]}) {
        page->SetVisible(true);
        page->ForceControls(true);
    }
    const int w = PageWidth();
    const auto slide = [this](int page, QPoint from, QPoint to) {
        // The page passed in is the higher of the two, so at least 1, and the index is never below
        // 0. From page 0 to 2 the second animation moves page 2 from x = 112 to 0 at scale 1; back
        // from 2 to 0 it moves page 2 from 0 to 112.
        QPropertyAnimation* animation = mAnimations[page - 1];
        animation->setEasingCurve(QEasingCurve::OutCubic);
        animation->setStartValue(from);
        animation->setEndValue(to);
        mPages[page]->move(from);
        mPages[page]->raise();
        animation->start();
    };
    mPages[mPreviousPage]->move(0, 0);
    if (mCurrentPage > mPreviousPage) {
        // A higher page slides in from the right over a lower one.
        slide(mCurrentPage, QPoint(w, 0), QPoint(0, 0));
    } else {
        // ... and slides out to the right to uncover it.
        mPages[mCurrentPage]->move(0, 0);
        mPages[mCurrentPage]->lower();
        slide(mPreviousPage, QPoint(0, 0), QPoint(w, 0));
    }
    // The order matters: the overlay is raised last, so it covers the indicator while setup is on.
    mIndicator->raise();
    mOverlay->raise();
}

void cEastComponentForm::AnimationFinished()
{
    const int w = PageWidth();
    for (UBYTE index = 0; index < kPages; ++index)
        mPages[index]->move(index == mCurrentPage ? 0 : w, 0);
    // The two are equal when no page change has taken place; hiding the previous page would then
    // hide the one on show.
    if (mPreviousPage != mCurrentPage) {
        mPages[mPreviousPage]->SetVisible(false);
        mPages[mPreviousPage]->ForceControls(false);
    }
    mPages[mCurrentPage]->SetActive(true);
    mPages[mCurrentPage]->ForceControls(false);
}

void cEastComponentForm::AboutToHideForm()
{
    // Leaves the hidden form at rest, with the current page in place and active, rather than
    // halfway through a slide.
    FinishAnimations();
    cFormBase::AboutToHideForm();
}

void cEastComponentForm::RequestPage(UBYTE page)
{
    // Changes nothing here: mCurrentPage moves only when the manager reports the page, and without
    // a manager a swipe has no effect.
    if (mSoftRotaries)
        mSoftRotaries->SetCurrentPage(page);
}

void cEastComponentForm::PageLeft()
{
    // The pages do not wrap round: a left request on page 0 is dropped, as is a right one on page
    // 2.
    if (mCurrentPage > 0)
        RequestPage(UBYTE(mCurrentPage - 1));
}

void cEastComponentForm::PageRight()
{
    if (mCurrentPage < kPages - 1)
        RequestPage(UBYTE(mCurrentPage + 1));
}

void cEastComponentForm::ResetPages()
{
    for (cEastComponentPage* page : mPages)
        page->ResetPage();
}

void cEastComponentForm::MixerConfigurationChanged(bool ShowRestore)
{
    // With ShowRestore set, neither the setup form nor the pages are touched.
    if (ShowRestore)
        return;
    mSetupForm->ForceCloseAndDestroy();
    ResetPages();
}

void cEastComponentForm::InputConfigurationChanged()
{
    mSetupForm->ForceCloseAndDestroy();
    ResetPages();
}

void cEastComponentForm::CurrentUserChanged(UWORD)
{
    ResetPages();
}

void cEastComponentForm::SetupSwitchState(bool Active)
{
    mOverlay->setVisible(Active);
    if (Active)
        mOverlay->raise();
}

void cEastComponentForm::SetupRequested()
{
    mSetupForm->Display();
}
