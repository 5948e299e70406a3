/*
 * Shows the selected scene or the last recalled one, in fixed panels or, on a unified screen, in
 * panels that slide down for a while. Queued reports from the scene client update the names first
 * and then trigger the slide, and mIndicationTimer slides the panel up again. A Go flashes the
 * selected scene's name red for the time of mGoTimer. If a slide is running or the panel is up,
 * the Go is kept in mGoPending and FinishedAnimating serves it once the panel is down. Each slide
 * request that goes ahead and each flash is also signalled, so that another corner can follow.
 */
#include "KRX/TouchScreen/Forms/NorthWestCornerForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/ChannelIndicationToolbarWidget.h"
#include "KRX/TouchScreen/Forms/CornerSceneDisplay.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QPropertyAnimation>

namespace {
const cProjectFontManager& CornerFonts() { return *cProjectFontManager::Instance(); }

// Testing HasInstance first lets the form be built without a holder; the null result then makes
// the constructor skip the scene connections.
cSceneManagerIntermediateClient* HoldersSceneClient()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient()
                                           : nullptr;
}

cPreferencesManagerClient* HoldersPreferences()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetPreferencesManagerClient() : nullptr;
}
} // namespace

cNorthWestCornerForm::cNorthWestCornerForm(eTouchScreenType type, QWidget* parent,
                                           cSceneManagerIntermediateClient* scenes,
                                           cPreferencesManagerClient* preferences)
    : cFormBaseTouchScreenTypeAware(type, parent), mScenes(scenes ? scenes : HoldersSceneClient()),
      mPreferences(preferences ? preferences : HoldersPreferences())
{
    setObjectName("cNorthWestCornerForm");
    // This timer repeats, so HideSceneIndication has to stop it, or the panel would be told to
    // slide up again after each interval. The Go timer fires once per start.
    mIndicationTimer.setInterval(kIndicationMsec);
    mGoTimer.setInterval(kGoFlashMsec);
    mGoTimer.setSingleShot(true);

    switch (type) {
    case eTouchScreenProcessing:
        CreateChannelIndicationToolbarWidget();
        break;
    case eTouchScreenSettings:
    case eTouchScreenExternal:
        CreateCurrentSceneWidgets();
        CreateLastSceneWidgets();
        if (mPreferences) {
            connect(mPreferences, &cPreferencesManagerClient::SceneDisplayLastRecalledChange, this,
                    &cNorthWestCornerForm::SceneDisplayLastRecalledChange, Qt::QueuedConnection);
            // Called directly to choose the visible panel now, as the connection only reports
            // later changes. Both panels have to exist by this point.
            SceneDisplayLastRecalledChange(mPreferences->GetSceneDisplayLastRecalled());
        } else {
            SceneDisplayLastRecalledChange(false);
        }
        break;
    case eTouchScreenUnified: {
        CreateChannelIndicationToolbarWidget();
        CreateCurrentSceneWidgets();
        CreateLastSceneWidgets();
        // Both panels wait at the same place above the form's top edge; with scale 1.0 that is y =
        // -55. Code further down reads a negative y as not being down.
        const QPoint hidden(0, -int(55 * cScreenScaling::GetScalingFactor()));
        for (cStyledPanel* panel : {mCurrentPanel, mLastPanel}) {
            panel->hide();
            panel->move(hidden);
        }
        connect(&mIndicationTimer, &QTimer::timeout, this, &cNorthWestCornerForm::HideSceneIndication);
        // After the connection of the current panel, so the name is new when the panel slides.
        if (mScenes)
            connect(mScenes, &cSceneManagerIntermediateClient::SceneIndexesChanged, this,
                    &cNorthWestCornerForm::ShowSceneIndication, Qt::QueuedConnection);
        if (mPreferences) {
            connect(mPreferences, &cPreferencesManagerClient::SceneDisplayLastRecalledChange, this,
                    &cNorthWestCornerForm::SceneDisplayLastRecalledChange, Qt::QueuedConnection);
            // Only the choice is stored: on this screen type the slides decide which panel is
            // seen, not the preference itself.
            mShowLastRecalled = mPreferences->GetSceneDisplayLastRecalled();
        }
        break;
    }
    default:
        QZ_ERROR("Unhandled TouchScreenAppType: %d", int(type));
        break;
    }
    // Made for every screen type, after the type's own widgets.
    CreatePermissionBlockedPopup();
    // No timer redraws the form: a slide moves its panel, which repaints what
    // it uncovers, and a flash restyles its texts, which repaint themselves.
    // At rest the corner draws nothing.
}

cNorthWestCornerForm::~cNorthWestCornerForm()
{
    mIndicationTimer.stop();
    mGoTimer.stop();
    // Slides, children that go after this form's own part (a finished one
    // may still wait for its deletion), must not call back into it.
    for (QPropertyAnimation* animation : findChildren<QPropertyAnimation*>())
        QObject::disconnect(animation, nullptr, this, nullptr);
    // The toolbar is also a child of this form. Deleting it takes it off the child list, so the
    // base destructor does not delete it a second time.
    delete mChannelToolbar;
}

// ---------------------------------------------------------------- widgets

void cNorthWestCornerForm::CreateChannelIndicationToolbarWidget()
{
    mChannelToolbar = new cChannelIndicationToolbarWidget(this);
    mChannelToolbar->setObjectName("mChannelIndicationToolbarWidget");
    mChannelToolbar->setGeometry(cScreenScaling::GetScaledGeometry(0, 0, 112, 55));
}

// Builds one scene panel, used for both the selected and the last recalled scene. The three text
// pointers are passed by reference and filled in for the caller; the texts belong to the panel and
// the panel to the form.
cStyledPanel* cNorthWestCornerForm::CreateScenePanel(const char* panelName, const char* titleName,
                                                     const QString& title, const sFontStyle& titleStyle,
                                                     const char* labelName, const char* line2Name,
                                                     const sFontStyle& nameStyle, cTextDisplay*& titleDisplay,
                                                     cTextDisplay*& label, cTextDisplay*& line2)
{
    const double s = cScreenScaling::GetScalingFactor();
    // The name lines start at the left edge and stop 2 design units short of the right one: 110 of
    // 112 with scale 1.0.
    const int labelWidth = int(112 * s - 2 * s);
    auto* panel = new cStyledPanel(this);
    panel->setObjectName(panelName);
    panel->setGeometry(cScreenScaling::GetScaledGeometry(0, 0, 112, 55));
    panel->SetStyle("NORTH_WEST_MAIN", true);
    panel->SetTitle("", 40, Qt::Horizontal, Qt::AlignHCenter);

    titleDisplay = new cTextDisplay(title, titleStyle, panel);
    titleDisplay->setObjectName(titleName);
    titleDisplay->setGeometry(cScreenScaling::GetScaledGeometry(0, 4, 112, 20));
    titleDisplay->SetAlignment(Qt::AlignTop | Qt::AlignHCenter);
    titleDisplay->OccupyMinimumHeight(true);

    label = new cTextDisplay(QString(), nameStyle, panel);
    label->setObjectName(labelName);
    label->setGeometry(0, cScreenScaling::Scaled(20), labelWidth, int(26 * s));
    label->SetAlignment(Qt::AlignCenter);
    label->OccupyMinimumHeight(true);

    line2 = new cTextDisplay(QString(), nameStyle, panel);
    line2->setObjectName(line2Name);
    line2->setGeometry(0, cScreenScaling::Scaled(30), labelWidth, int(26 * s));
    line2->SetAlignment(Qt::AlignCenter);
    line2->SetTextWrapMode(Qt::TextWrapAnywhere);
    return panel;
}

void cNorthWestCornerForm::CreateCurrentSceneWidgets()
{
    mCurrentPanel = CreateScenePanel("mCurrentWidget", "mCurrentSceneTitle", tr("Selected"),
                                     CornerFonts().mStyleArial10Bold_F9ED32, "mCurrentSceneLabel",
                                     "mCurrentSceneLabelLine2", CornerFonts().mStyleArial12Bold_F9ED32, mCurrentTitle,
                                     mCurrentLabel, mCurrentLine2);
    // Puts the name up before the first signal. The Go number is seeded as 0, so a first report
    // with another Go number counts as a change even if the current scene is the same.
    if (mScenes)
        SceneIndexesChanged(0, mScenes->SceneIndexToNumber(mScenes->GetCurrentSceneIndex()), 0, 0);
    if (mScenes) {
        connect(mScenes, &cSceneManagerIntermediateClient::SceneIndexesChanged, this,
                &cNorthWestCornerForm::SceneIndexesChanged, Qt::QueuedConnection);
        connect(mScenes, QOverload<UWORD>::of(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
                &cNorthWestCornerForm::SceneHeaderChanged, Qt::QueuedConnection);
        connect(mScenes, &cSceneManagerIntermediateClient::GoPerformedSignal, this,
                &cNorthWestCornerForm::SceneGoButtonPressed, Qt::QueuedConnection);
    }
    // Slots run in the order of their connection, so the name has its normal colour back before
    // GoTimerComplete is reached.
    connect(&mGoTimer, &QTimer::timeout, this, &cNorthWestCornerForm::GoTimeout);
    connect(&mGoTimer, &QTimer::timeout, this, &cNorthWestCornerForm::GoTimerComplete);
}

void cNorthWestCornerForm::CreateLastSceneWidgets()
{
    mLastPanel = CreateScenePanel("mLastSceneWidget", "mLastSceneTitle", tr("Last Recalled"),
                                  CornerFonts().mStyleArial10Bold_4B4BE6, "mLastSceneLabel", "mLastSceneLabelLine2",
                                  CornerFonts().mStyleArial12Bold_4B4BE6, mLastTitle, mLastLabel, mLastLine2);
    // Called once here to fill the name, then again for each recall the client reports.
    SetLastSceneName();
    if (mScenes)
        connect(mScenes, &cSceneManagerIntermediateClient::SceneRecalledSignal, this,
                &cNorthWestCornerForm::SetLastSceneName, Qt::QueuedConnection);
}

void cNorthWestCornerForm::CreatePermissionBlockedPopup()
{
    // A second call keeps the existing popup, so no duplicate is left among the children.
    if (mPermissionPopup)
        return;
    mPermissionPopup = new cPopupMessage(this, tr("User Permissions"),
                                         tr("Current user does not have permission to modify these settings"),
                                         POPUP_BUTTONS_OK, MESSAGE_ICON_WARNING, false, true);
}

void cNorthWestCornerForm::PermissionBlocked()
{
    if (mPermissionPopup)
        mPermissionPopup->Display();
}

// ---------------------------------------------------------------- names

void cNorthWestCornerForm::SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber,
                                               UWORD GoSceneIndex, UWORD GoSceneNumber)
{
    Q_UNUSED(CurrentSceneIndex);
    Q_UNUSED(GoSceneIndex);
    // Both numbers have to match for a report to be dropped. With 5 and 6 held, a report of 5 and
    // 7 goes on and sets the mark, though the selected name stays the same.
    if (CurrentSceneNumber == mCurrentSceneNumber && GoSceneNumber == mGoSceneNumber)
        return;
    // AnimateSceneIndication uses up this mark: one change allows one slide down of the selected
    // scene's panel.
    mIndexesChanged = true;
    mCurrentSceneNumber = CurrentSceneNumber;
    mGoSceneNumber = GoSceneNumber;
    SetCurrentSceneName(SceneNameOf(mCurrentSceneNumber));
}

void cNorthWestCornerForm::SceneHeaderChanged(UWORD SceneNumber)
{
    // Headers of other scenes are ignored, since only the current scene's name is on this panel.
    if (SceneNumber == mCurrentSceneNumber)
        SetCurrentSceneName(SceneNameOf(SceneNumber));
}

void cNorthWestCornerForm::SetCurrentSceneName(QString name)
{
    if (mCurrentPanel)
        ShowSceneName(name, CornerFonts().mStyleArial12Bold_F9ED32.mFont->mQFont, mCurrentTitle, mCurrentLabel,
                      mCurrentLine2);
}

void cNorthWestCornerForm::SetLastSceneName()
{
    if (!mLastPanel)
        return;
    // Without a client there is no number to ask for, and 0xFFFF is passed to SceneNameOf in its
    // place.
    const UWORD last = mScenes ? mScenes->GetLastSceneRecalled() : UWORD(0xFFFF);
    ShowSceneName(SceneNameOf(last), CornerFonts().mStyleArial12Bold_4B4BE6.mFont->mQFont, mLastTitle, mLastLabel,
                  mLastLine2);
    // A recall shows itself only when the last recalled scene is the one to display. The mark for
    // changed numbers is not consulted in that mode, so recalling the same scene twice slides the
    // panel for both.
    if (mShowLastRecalled && !mSuppressed) {
        AnimateSceneIndication(true);
        mIndicationTimer.start(kIndicationMsec);
    }
}

void cNorthWestCornerForm::SceneDisplayLastRecalledChange(bool State)
{
    mShowLastRecalled = State;
    // A unified screen keeps just the stored choice, which the next slide reads. Elsewhere exactly
    // one of the two panels is made visible, and a screen without them has nothing to switch.
    if (GetTouchScreenType() == eTouchScreenUnified || !mLastPanel)
        return;
    mLastPanel->setVisible(State);
    mCurrentPanel->setVisible(!State);
}

// ---------------------------------------------------------------- slides

void cNorthWestCornerForm::ShowSceneIndication()
{
    if (mSuppressed)
        return;
    AnimateSceneIndication(true);
    // Starting a running timer begins its interval anew, so a further report keeps the panel down
    // for a full period from now.
    mIndicationTimer.start(kIndicationMsec);
}

void cNorthWestCornerForm::HideSceneIndication()
{
    AnimateSceneIndication(false);
    mIndicationTimer.stop();
}

// Requests a slide of the panel the preference selects. Sliding up needs no changed numbers;
// sliding down does, unless the last recalled scene is displayed.
void cNorthWestCornerForm::AnimateSceneIndication(bool AnimateDown)
{
    if (!mCurrentPanel)
        return;
    if (AnimateDown && !mShowLastRecalled) {
        // The same scenes again: nothing new to show.
        if (!mIndexesChanged)
            return;
        mIndexesChanged = false;
    }
    // Sent before this form's own slide starts, so that a follower begins in the same pass. It is
    // sent even when a slide is already running and no new one is started below.
    emit StartAnimateSceneIndication(AnimateDown);
    if (!mAnimation) {
        // The panel is fixed when the slide starts. A preference that changes midway does not move
        // the later visibility and position tests to the other panel.
        mAnimatedPanel = mShowLastRecalled ? mLastPanel : mCurrentPanel;
        mAnimation = StartCornerSlide(mAnimatedPanel, AnimateDown, this);
        connect(mAnimation, &QAbstractAnimation::finished, this, &cNorthWestCornerForm::FinishedAnimating);
        connect(mAnimation, &QObject::destroyed, this, &cNorthWestCornerForm::AnimationDeleted);
    }
    // Also when sliding up: the panel stays visible above the form's top edge.
    mAnimatedPanel->setVisible(true);
}

void cNorthWestCornerForm::FinishedAnimating()
{
    // Has to be cleared before SlideDownForGo, which could not start a slide while the pointer is
    // set.
    mAnimation = nullptr;
    if (!mGoPending || mShowLastRecalled)
        return;
    // Example: a Go arrives while the panel slides up. The slide ends with y below 0, so the panel
    // is sent down again with the Go still pending; when that slide ends at y = 0 this branch
    // flashes the name and clears the mark.
    if (mCurrentPanel->y() >= 0) {
        FlashGo();
        mGoPending = false;
    } else if (!mSuppressed) {
        SlideDownForGo();
    }
}

void cNorthWestCornerForm::AnimationDeleted() { mAnimation = nullptr; }

// ---------------------------------------------------------------- Go

void cNorthWestCornerForm::SetCurrentNameStyle(const sFontStyle& style)
{
    mCurrentLabel->SetFontStyle(style);
    mCurrentLine2->SetFontStyle(style);
}

void cNorthWestCornerForm::FlashGo()
{
    SetCurrentNameStyle(CornerFonts().mStyleArial12Bold_FF0000);
    // A second Go during the flash restarts the single-shot timer: the name stays red for a full
    // period after the latest Go, and the end is reported once.
    mGoTimer.start(kGoFlashMsec);
    emit GoTimerStarted();
}

// A Go is worth showing even when the scene numbers did not change: without
// the mark the slide would be skipped and the pending flash never served.
void cNorthWestCornerForm::SlideDownForGo()
{
    mIndexesChanged = true;
    AnimateSceneIndication(true);
    mIndicationTimer.start(kIndicationMsec);
}

// Flashes at once if the panel is at rest and not above the edge. Otherwise the Go is only marked,
// because a flash on a moving or hidden panel could pass unseen.
void cNorthWestCornerForm::SceneGoButtonPressed()
{
    if (mAnimation) {
        mGoPending = true;
        return;
    }
    // mAnimatedPanel is set when a slide starts, so it has to be tested before its position is
    // read.
    if (mAnimatedPanel && mAnimatedPanel->y() < 0) {
        mGoPending = true;
        // While slides are suppressed the Go stays marked, and a later finished slide can still
        // serve it.
        if (!mSuppressed)
            SlideDownForGo();
        return;
    }
    if (!mCurrentPanel)
        return;
    FlashGo();
    // A panel that is due to slide up gets a full period again, so the flash has time to be seen.
    // An idle timer is left idle, as starting it would ask for a slide up that nobody requested.
    if (mIndicationTimer.isActive())
        mIndicationTimer.start(kIndicationMsec);
}

// Restores the same style that the labels were created with.
void cNorthWestCornerForm::GoTimeout() { SetCurrentNameStyle(CornerFonts().mStyleArial12Bold_F9ED32); }
