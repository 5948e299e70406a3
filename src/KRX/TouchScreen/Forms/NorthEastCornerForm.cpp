/*
 * Builds the widgets that the screen type calls for and keeps the next scene's name up to date.
 * Scene reports arrive from the scene client through queued connections; the Go scene's number is
 * stored, turned into a name and laid out over the panel's three texts. Slides and the red flash
 * are not started here but requested through slots, and those slots do nothing on a screen without
 * the next-scene panel.
 */
#include "KRX/TouchScreen/Forms/NorthEastCornerForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/MixChannelIndicationToolbarWidget.h"
#include "KRX/TouchScreen/Forms/CornerSceneDisplay.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QPropertyAnimation>

namespace {
const cProjectFontManager& NextSceneFonts() { return *cProjectFontManager::Instance(); }
} // namespace

// A client passed in wins over the holder's. With neither, mScenes stays null and the form still
// builds, but its scene name stays empty and unconnected.
cNorthEastCornerForm::cNorthEastCornerForm(eTouchScreenType type, QWidget* parent,
                                           cSceneManagerIntermediateClient* scenes)
    : cFormBaseTouchScreenTypeAware(type, parent),
      mScenes(scenes                               ? scenes
              : cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient()
                                                : nullptr)
{
    setObjectName("cNorthEastCornerForm");
    switch (type) {
    case eTouchScreenProcessing:
        CreateMixChannelIndicationToolbarWidget();
        break;
    case eTouchScreenSettings:
    case eTouchScreenExternal:
        CreateCurrentSceneWidgets();
        break;
    case eTouchScreenUnified:
        CreateMixChannelIndicationToolbarWidget();
        CreateCurrentSceneWidgets();
        // Hidden above the form until the first slide.
        mNextPanel->hide();
        // With a scale of 1.5 the product is 82.5, cut to 82, so the panel waits at y = -82.
        mNextPanel->move(0, -int(55 * cScreenScaling::GetScalingFactor()));
        break;
    default:
        QZ_ERROR("Unhandled TouchScreenAppType: %d", int(type));
        break;
    }
}

cNorthEastCornerForm::~cNorthEastCornerForm()
{
    // Slides, children that go after this form's own part (a finished one
    // may still wait for its deletion), must not call back into it.
    for (QPropertyAnimation* animation : findChildren<QPropertyAnimation*>())
        QObject::disconnect(animation, nullptr, this, nullptr);
}

void cNorthEastCornerForm::CreateMixChannelIndicationToolbarWidget()
{
    mMixToolbar = new cMixChannelIndicationToolbarWidget(this);
    mMixToolbar->setObjectName("mMixChannelIndicationToolbarWidget");
    mMixToolbar->setGeometry(cScreenScaling::GetScaledGeometry(0, 0, 112, 55));
    mMixToolbar->show();
    // The toolbar needs the current mix at once, as it would otherwise show none of the holder's
    // state until told of a change.
    if (cUIManagerHolder::HasInstance())
        mMixToolbar->ChangeMixChannel(cUIManagerHolder::Instance()->GetCurrentMixChannel());
}

void cNorthEastCornerForm::CreateCurrentSceneWidgets()
{
    const double s = cScreenScaling::GetScalingFactor();
    // The labels start 2 design units from the left and end at the panel's right edge: with scale
    // 1.5 they start at 3 and are 165 wide, which reaches 168 = 1.5 * 112.
    const int labelLeft = int(2 * s);
    const int labelWidth = int(112 * s - 2 * s);
    const sFontStyle& nameStyle = NextSceneFonts().mStyleArial12Bold_39B54A;

    mNextPanel = new cStyledPanel(this);
    mNextPanel->setObjectName("mNextWidget");
    mNextPanel->setGeometry(cScreenScaling::GetScaledGeometry(0, 0, 112, 55));
    mNextPanel->SetStyle("NORTH_EAST_MAIN", true);
    mNextPanel->SetTitle("", 40, Qt::Horizontal, Qt::AlignHCenter);

    mNextTitle = new cTextDisplay(tr("Next"), NextSceneFonts().mStyleArial10Bold_39B54A, mNextPanel);
    mNextTitle->setObjectName("mNextSceneTitle");
    mNextTitle->setGeometry(cScreenScaling::GetScaledGeometry(0, 4, 112, 20));
    mNextTitle->SetAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mNextTitle->OccupyMinimumHeight(true);

    mNextLabel = new cTextDisplay(QString(), nameStyle, mNextPanel);
    mNextLabel->setObjectName("mNextSceneLabel");
    mNextLabel->setGeometry(labelLeft, cScreenScaling::Scaled(20), labelWidth, int(26 * s));
    mNextLabel->SetAlignment(Qt::AlignCenter);
    mNextLabel->OccupyMinimumHeight(true);

    // The same object name as the north-west corner's second line: styles and
    // help address both by it.
    mNextLine2 = new cTextDisplay(QString(), nameStyle, mNextPanel);
    mNextLine2->setObjectName("mCurrentSceneLabelLine2");
    // The second line starts 10 design units below the first label, which is 26 high, so the two
    // areas overlap. ShowSceneName is given both and fills them for each name.
    mNextLine2->setGeometry(labelLeft, cScreenScaling::Scaled(30), labelWidth, int(26 * s));
    mNextLine2->SetAlignment(Qt::AlignCenter);
    mNextLine2->SetTextWrapMode(Qt::TextWrapAnywhere);

    if (!mScenes)
        return;
    // Fills the name before any signal arrives. Zeros do for the other arguments because the slot
    // uses the Go scene number alone.
    SceneIndexesChanged(0, 0, 0, mScenes->SceneIndexToNumber(mScenes->GetGoSceneIndex()));
    // Queued, so the slot runs from this form's event loop and not inside the client's emit.
    connect(mScenes, &cSceneManagerIntermediateClient::SceneIndexesChanged, this,
            &cNorthEastCornerForm::SceneIndexesChanged, Qt::QueuedConnection);
    connect(mScenes, QOverload<UWORD>::of(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
            &cNorthEastCornerForm::SceneHeaderChanged, Qt::QueuedConnection);
}

void cNorthEastCornerForm::SetSceneName(QString name)
{
    // A processing screen has no next-scene panel, and its text pointers are null as well.
    if (mNextPanel)
        ShowSceneName(name, NextSceneFonts().mStyleArial12Bold_39B54A.mFont->mQFont, mNextTitle, mNextLabel,
                      mNextLine2);
}

// Unlike the north-west corner, every report is shown, changed or not.
void cNorthEastCornerForm::SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber,
                                               UWORD GoSceneIndex, UWORD GoSceneNumber)
{
    Q_UNUSED(CurrentSceneIndex);
    Q_UNUSED(CurrentSceneNumber);
    Q_UNUSED(GoSceneIndex);
    // Stored before the name is shown, because SceneHeaderChanged compares against it to tell
    // whether a changed header belongs to the scene on display.
    mGoSceneNumber = GoSceneNumber;
    SetSceneName(SceneNameOf(GoSceneNumber));
}

void cNorthEastCornerForm::SceneHeaderChanged(UWORD SceneNumber)
{
    if (SceneNumber == mGoSceneNumber)
        SetSceneName(SceneNameOf(SceneNumber));
}

void cNorthEastCornerForm::SetNameStyle(const sFontStyle& style)
{
    // Both name lines are created together, so testing the first one covers the second.
    if (!mNextLabel)
        return;
    mNextLabel->SetFontStyle(style);
    mNextLine2->SetFontStyle(style);
}

void cNorthEastCornerForm::GoTimerStarted() { SetNameStyle(NextSceneFonts().mStyleArial12Bold_FF0000); }
void cNorthEastCornerForm::GoTimerComplete() { SetNameStyle(NextSceneFonts().mStyleArial12Bold_39B54A); }

void cNorthEastCornerForm::AnimateSceneIndication(bool AnimateDown)
{
    if (!mNextPanel)
        return;
    // A request made during a slide does not start a second one: the running slide goes on in its
    // own direction, even if the request was for the other.
    if (!mAnimation) {
        mAnimation = StartCornerSlide(mNextPanel, AnimateDown, this);
        connect(mAnimation, &QAbstractAnimation::finished, this, &cNorthEastCornerForm::FinishedAnimating);
        connect(mAnimation, &QObject::destroyed, this, &cNorthEastCornerForm::AnimationDeleted);
    }
    mNextPanel->setVisible(true);
}

// Clearing the pointer is what allows the next request to start a slide; the finished animation
// itself is not deleted here.
void cNorthEastCornerForm::FinishedAnimating() { mAnimation = nullptr; }
void cNorthEastCornerForm::AnimationDeleted() { mAnimation = nullptr; }
