/*
 * Shows the desk's status, last show, last scene and current user, and leads to power down,
 * surface lock and user switch. Pages in a stack hold the notifications of the mix rack, the
 * surface and the expanders; a device button selects a page, and a slide-out panel brings it into
 * view. The selected button and page are shared state: presses, clicked notifications, vanished
 * expanders and showing the form all go through them before a slide starts. Sliding also waits for
 * the first resize, which fixes the panel's measures. Locking runs through a popup and, for a user
 * with a password, a keyboard.
 */
#include "KRX/TouchScreen/Core/SystemInfoPanel.h"

#include "KRX/KRXCommon/Security/Encryption.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SceneListSource.h"
#include "KRX/TouchScreen/Core/DeviceStatusWidget.h"
#include "KRX/TouchScreen/Core/SystemInfoPanelUi.h"
#include "KRX/TouchScreen/Core/TouchScreenApplicationServices.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/LoginForm.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QHBoxLayout>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The screen a notification's screen state asks for first, or -1 for none.
int SystemInfoPanelTFTStateFor(eScreenState screen)
{
    // The first six states share one switch. State 3 gives TFT_SWITCH_SETUP_UTILITY, while 8 has
    // no case and gives -1, so NotificationClicked then leaves the switch state alone.
    if (screen >= 0 && screen <= 5)
        return TFT_SWITCH_SETUP_UTILITY;
    switch (screen) {
    case 6: return TFT_SWITCH_HOME;
    case 7: return TFT_SWITCH_IO;
    case 10: return TFT_SWITCH_SETUP_MIXRACK;
    case 11: return TFT_SWITCH_SETUP_SURFACE;
    default: return -1;
    }
}

// Null when the manager holder does not exist, so callers test the result and the panel can run
// without it.
cNotificationWidgetState* SystemInfoPanelNotificationState()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetNotificationWidgetState() : nullptr;
}

void SystemInfoPanelSetSurfaceLock(bool locked)
{
    // Without a surface discovery object the request is dropped.
    if (cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        surface->SetSurfaceLock(locked);
}

} // namespace

cSystemInfoPanel::cSystemInfoPanel(QWidget* parent) : cFormBase(parent), mUi(new Ui_cSystemInfoPanel)
{
    setFocusPolicy(Qt::ClickFocus);
    mUi->setupUi(this);
    // Scales the widgets that setupUi made. Those added in CreateUI come after this pass, so their
    // sizes are scaled there one by one.
    cScreenScaling::ScaleWidgetUIChildren(this);
    CreateUI();
}

cSystemInfoPanel::~cSystemInfoPanel()
{
    // A slide still running goes while the panel is whole: its end clears
    // the panel's pointer to it, which the widget's teardown of its children
    // would otherwise do on a panel already half gone.
    delete mAnimationGroup;
    if (mPasswordKeyboard && mPasswordKeyboard->IsOpen())
        mPasswordKeyboard->Close();
    delete mUi;
}

// The pages are made before their icons and buttons, which take the first status and title from
// them. It runs at the start of CreateUI.
void cSystemInfoPanel::CreateSystemStatus()
{
    const double s = cScreenScaling::GetScalingFactor();
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mSlideout = new cStyledPanel(this);
    mSlideout->setObjectName("mStatusSlideout");
    mSlideout->SetStyle("STATUS_SLIDEOUT");
    // Each lower() puts its widget beneath its siblings, so the order counts: the information
    // panel ends at the bottom, with the slide-out just above it and under the rest.
    mSlideout->lower();
    mUi->mSystemInfoPanel->lower();
    mDeviceStack = new QStackedWidget(mSlideout);
    // Out of sight while the slide-out is closed: nothing of it is drawn.
    mDeviceStack->hide();

    mUi->mSystemStatusPanel->SetStyle("SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mUi->mSystemStatusPanel->SetFont(fonts->mPanelTitleStyle);
    // The scaled size is squeezed into a UBYTE: a scale of 7 gives 252, while 8 would give 288 and
    // wrap.
    mUi->mSystemStatusPanel->SetTitle(tr("System Status"), UBYTE(int(36 * s)), Qt::Vertical, Qt::AlignHCenter);
    for (cImageWidget* icon : {mUi->mStageBoxStatusIcon, mUi->mSurfaceStatusIcon})
        icon->setFixedSize(cScreenScaling::GetScaledGeometry(0, 0, 30, 30).size());

    // Without a discovery object the prefix stays empty and the lock name is used bare.
    const char* rackPrefix = "";
    if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        rackPrefix = rack->GetHostPrefix();
    const char* surfacePrefix = "";
    if (cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        surfacePrefix = surface->GetHostPrefix();
    mMixRackPage = new cDeviceStatusWidget(QCoreApplication::translate("cDeviceStatusWidget", "MixRack"), mDeviceStack);
    mDeviceStack->addWidget(mMixRackPage);
    // The joined name is a temporary that lives until the end of this call.
    mMixRackPage->AddAudioSyncLockNotification((QByteArray(rackPrefix) + kMixRackPLLName).constData(), 0x1000,
                                               SCREEN_STATE_MIX_RACK_AUDIO_SYNC);
    mSurfacePage = new cDeviceStatusWidget(QCoreApplication::translate("cDeviceStatusWidget", "Surface"), mDeviceStack);
    mDeviceStack->addWidget(mSurfacePage);
    mSurfacePage->AddAudioSyncLockNotification((QByteArray(surfacePrefix) + kSurfacePLLName).constData(), 0x1000,
                                               SCREEN_STATE_MIX_RACK_AUDIO_SYNC);
    connect(mMixRackPage, &cDeviceStatusWidget::CurrentStatusChanged, this, &cSystemInfoPanel::StageBoxStatusChanged);
    connect(mSurfacePage, &cDeviceStatusWidget::CurrentStatusChanged, this, &cSystemInfoPanel::SurfaceStatusChanged);
    for (cDeviceStatusWidget* page : {mMixRackPage, mSurfacePage})
        connect(page, &cDeviceStatusWidget::NotificationClicked, this, &cSystemInfoPanel::NotificationClicked);

    // The signals connected above report later changes, so the first icons are set by hand.
    mUi->mStageBoxStatusIcon->SetPixmap(cDeviceStatusWidget::GetStatusIcon(mMixRackPage->GetCurrentStatus()),
                                        cImageWidget::STRETCHED);
    mUi->mSurfaceStatusIcon->SetPixmap(cDeviceStatusWidget::GetStatusIcon(mSurfacePage->GetCurrentStatus()),
                                       cImageWidget::STRETCHED);
    const sFontStyle& buttonStyle = fonts->mButtonStyle;
    // Shared by the two fixed buttons and the expander buttons, so they all end in
    // DeviceButtonPressed, which tells them apart by their sender.
    auto styleDeviceButton = [&](cSwitchWidget* button, const char* style, const QString& label) {
        button->SetStyle(style);
        button->SetFonts(buttonStyle, buttonStyle, buttonStyle);
        button->SetLabelText(label);
        button->SetAlignment(Qt::Alignment(0x481));
        button->SetLabelXOffset(15);
        connect(button, &cSwitchWidget::Pressed, this, &cSystemInfoPanel::DeviceButtonPressed);
    };
    styleDeviceButton(mUi->mStageBoxDeviceButton, "SYSTEM_STATUS_PANEL_FIRST_BUTTON", mMixRackPage->GetTitle());
    styleDeviceButton(mUi->mSurfaceDeviceButton, "SYSTEM_STATUS_PANEL_BUTTON", mSurfacePage->GetTitle());

    // Slots 0 and 1 are the mix rack's expanders, slot 2 the surface's.
    const struct {
        cCorvelDeviceStatusWidget::eZvPortNode mNode;
        UBYTE mDevice;
    } expanders[kExpanderSlots] = {{cCorvelDeviceStatusWidget::ZV_PORT_NODE_MIX_RACK, 0},
                               {cCorvelDeviceStatusWidget::ZV_PORT_NODE_MIX_RACK, 1},
                               {cCorvelDeviceStatusWidget::ZV_PORT_NODE_SURFACE, 0}};
    // Page, button and icon are appended in the same pass, so one index names the same expander in
    // all three lists. SlotOf and HandleDeviceButtonPress depend on that.
    for (int k = 0; k < kExpanderSlots; ++k) {
        auto* page = new cCorvelDeviceStatusWidget(expanders[k].mNode, expanders[k].mDevice, UBYTE(k), mDeviceStack);
        mDeviceStack->addWidget(page);
        mExpanderPages.append(page);
        auto* button = new cSwitchWidget(mUi->mSystemStatusPanel);
        button->setFixedHeight(int(50 * s));
        styleDeviceButton(button, "SYSTEM_STATUS_PANEL_BUTTON", page->GetTitle());
        auto* icon = new cImageWidget(button);
        icon->setGeometry(cScreenScaling::GetScaledGeometry(180, 10, 18, 18));
        icon->SetPixmap(cDeviceStatusWidget::GetStatusIcon(page->GetCurrentStatus()), cImageWidget::STRETCHED);
        mUi->mCorvelDevicesLayout->addWidget(button, 1);
        // Hidden until the page reports its expander as present.
        button->hide();
        mExpanderButtons.append(button);
        mExpanderIcons.append(icon);
        connect(page, &cDeviceStatusWidget::CurrentStatusChanged, this, &cSystemInfoPanel::CorvexDeviceStatusChanged);
        connect(page, &cCorvelDeviceStatusWidget::DescriptionChanged, this,
                &cSystemInfoPanel::CorvexDeviceDescriptionChanged);
        connect(page, &cCorvelDeviceStatusWidget::IsPresentChanged, this, &cSystemInfoPanel::CorvexDeviceIsPresentChanged);
        // Follows the connections, so a presence, status or description reported as a result of
        // the links already finds its slot.
        page->CreateAssignments(0);
        page->AddAudioSyncLockNotification(SCREEN_STATE_SURFACE_AUDIO_SYNC);
        page->AddFirmwareUpdateNotification();
    }
}

void cSystemInfoPanel::CreateUI()
{
    CreateSystemStatus();
    const double s = cScreenScaling::GetScalingFactor();
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mUi->mSystemInfoPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mUi->mClockPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mUi->mKRXLogo->setFixedSize(int(254 * s), int(71 * s));
    mUi->mKRXLogo->SetIcon("VORDA_LOGO", cImageWidget::STRETCHED);

    // QT_TR_NOOP merely marks the texts for the translation tools; the tr() in the loop looks them
    // up at run time.
    const struct {
        cTextDisplay* mLabel;
        const char* mText;
    } labels[] = {{mUi->mFirmwareVersionLabel, QT_TR_NOOP("Firmware:")},
                  {mUi->mCurrentUserLabel, QT_TR_NOOP("Current User:")},
                  {mUi->mLastShowLabel, QT_TR_NOOP("Last Show:")},
                  {mUi->mLastSceneLabel, QT_TR_NOOP("Last Scene:")}};
    for (const auto& label : labels) {
        label.mLabel->SetFontStyle(fonts->mProjectFontManager->mStyleArial12_808080);
        label.mLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label.mLabel->SetText(tr(label.mText));
    }
    for (cTextDisplay* value : {mUi->mFirmwareVersionText, mUi->mCurrentUserText, mUi->mLastShowText,
                                mUi->mLastSceneText}) {
        value->SetFontStyle(fonts->mLabelStyle);
        value->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    mUi->mFirmwareVersionText->SetText(cUIFirmwareVersions::kTouchScreenFirmware);

    // Without the holder the user, show and scene texts stay empty and the panel works on without
    // them.
    if (cUIManagerHolder::HasInstance()) {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        SetUserProfileManager(holder->GetUIUserProfileManager());
        if (cShowManagerClient* shows = holder->GetShowManagerClient()) {
            mUi->mLastShowText->SetText(shows->GetLastRecalledShowName());
            // The present name is read once and later recalls arrive by signal. Queued, so the
            // text changes from the event loop and not inside the manager's own call.
            connect(shows, &cShowManagerClient::ShowRecalled, mUi->mLastShowText, &cTextDisplay::SetText,
                    Qt::QueuedConnection);
        }
        if (cSceneManagerIntermediateClient* scenes = holder->GetSceneManagerIntermediateClient()) {
            // The client supplies just a number, which the scene list turns into a name. Without a
            // list the text stays empty until the next recall, whose signal carries the name.
            if (cSceneListSource* list = cSceneListSource::Instance())
                mUi->mLastSceneText->SetText(list->GetSceneName(scenes->GetLastSceneRecalled()));
            connect(scenes, &cSceneManagerIntermediateClient::SceneRecalledSignal, this,
                    &cSystemInfoPanel::SceneRecalled, Qt::QueuedConnection);
        }
    }

    const struct {
        cSwitchWidget* mButton;
        const char* mStyle;
        cTextDisplay* mLabel;
        QString mText;
        void (cSystemInfoPanel::*mSlot)();
    } round[] = {{mUi->mLockButton, "ROUND_ICON_YELLOW_WHITE_LOCK", mUi->mLockLabel, tr("Lock\nSurface"),
                  &cSystemInfoPanel::LockSurfaceButtonPressed},
                 {mUi->mPowerDownButton, "ROUND_ICON_RED_POWER", mUi->mPowerDownLabel,
                  QCoreApplication::translate("cUICommonTr", "Power\nDown"), &cSystemInfoPanel::PowerDownButtonPressed},
                 {mUi->mUsersButton, "ROUND_ICON_GREEN_WHITE_USER", mUi->mUsersLabel,
                  QCoreApplication::translate("cUICommonTr", "Switch\nUser"), &cSystemInfoPanel::UsersButtonPressed}};
    for (const auto& r : round) {
        r.mButton->SetStyle(r.mStyle);
        r.mLabel->SetFontStyle(fonts->mLabelStyle);
        r.mLabel->SetAlignment(Qt::AlignCenter);
        r.mLabel->SetText(r.mText);
        r.mButton->hide();
        r.mLabel->hide();
        // These buttons act on release, unlike the device buttons, which act on press.
        connect(r.mButton, &cSwitchWidget::Released, this, r.mSlot);
    }

    // Both popups are made once and reused; ActionPopupResult recognises them by pointer.
    mPowerDownPopup = new cPopupMessage(
        this, QCoreApplication::translate("cUICommonTr", "Power Down?"),
        QCoreApplication::translate("Common Popup Messages", "Shut down the desk.\nContinue?"), POPUP_BUTTONS_YES_NO,
        MESSAGE_ICON_POWER, false, true);
    mLockPopup = new cPopupMessage(this, tr("Lock Surface?"), tr("Lock surface.\nContinue?"), POPUP_BUTTONS_YES_NO,
                                   MESSAGE_ICON_QUESTION, false, true);

    // Takes the profile manager as it is now, so SetUserProfileManager has to come earlier in this
    // method.
    mLoginForm = new cLoginForm(false, true, this, mUsers);
    AddChildForm(mLoginForm);
    mLoginForm->setFixedSize(int(std::lround(700 * s)), int(std::lround(500 * s)));
    const QRect area = cScreenScaling::GetScaledGeometry(0, 0, 790, 600);
    // Centred in the form area: at scale 1 the 700 by 500 form lands at (790 - 700) / 2 = 45 and
    // (600 - 500) / 2 = 50.
    mLoginForm->move((area.width() - mLoginForm->width()) / 2, (area.height() - mLoginForm->height()) / 2);
    mLoginForm->hide();
}

// Drops every connection from the old manager to this panel before taking the new one, so a
// replaced manager no longer changes the display. Null is allowed and blanks the user name.
void cSystemInfoPanel::SetUserProfileManager(cUIUserProfileManager* manager)
{
    if (mUsers)
        disconnect(mUsers, nullptr, this, nullptr);
    mUsers = manager;
    if (mUsers) {
        connect(mUsers, &cUIUserProfileManager::CurrentUserChanged, this, &cSystemInfoPanel::CurrentUserChanged);
        connect(mUsers, &cUIUserProfileManager::UserProfileChanged, this, &cSystemInfoPanel::UserProfileChanged);
    }
    ShowCurrentUser();
}

void cSystemInfoPanel::ShowCurrentUser()
{
    mUi->mCurrentUserText->SetText(mUsers ? QString::fromUtf8(mUsers->GetCurrentUserProfile().GetName()) : QString());
}

void cSystemInfoPanel::CurrentUserChanged(UWORD UserID)
{
    Q_UNUSED(UserID);
    // The name is read back from the manager, so the ID in the signal is not needed.
    ShowCurrentUser();
}

void cSystemInfoPanel::UserProfileChanged(UWORD UserID)
{
    // Changes to other users' profiles do not alter what is shown.
    if (mUsers && UserID == mUsers->GetCurrentUserID())
        ShowCurrentUser();
}

void cSystemInfoPanel::SceneRecalled(QString SceneName, UWORD SceneNumber)
{
    Q_UNUSED(SceneNumber);
    mUi->mLastSceneText->SetText(SceneName);
}

// value() gives null for a slot out of range, where operator[] would need a valid index.
cSwitchWidget* cSystemInfoPanel::GetExpanderButton(int slot) const { return mExpanderButtons.value(slot); }
cImageWidget* cSystemInfoPanel::GetExpanderIcon(int slot) const { return mExpanderIcons.value(slot); }

// Gives -1 when the sender is not one of the expander pages; the cast then yields null, which the
// list does not hold. It is meant for slots reached by a signal, since they pass sender().
int cSystemInfoPanel::SlotOf(QObject* sender) const
{
    return mExpanderPages.indexOf(qobject_cast<cCorvelDeviceStatusWidget*>(sender));
}

// --- Device selection and the slide-out ----------------------------------

void cSystemInfoPanel::HandleDeviceButtonPress(cSwitchWidget* button)
{
    // Keeps one device button on at a time: the earlier one is switched off before the new one is
    // remembered.
    if (mPressedButton && mPressedButton->GetIsOn())
        mPressedButton->SetState(0);
    // Pressing the selected button again clears the selection. Mix rack then surface selects the
    // surface page; surface once more leaves no button and no page, and DisplaySelectedDevice then
    // closes the slide-out.
    mPressedButton = mPressedButton == button ? nullptr : button;
    if (!mPressedButton)
        mSelectedPage = nullptr;
    else if (mPressedButton == mUi->mStageBoxDeviceButton)
        mSelectedPage = mMixRackPage;
    else if (mPressedButton == mUi->mSurfaceDeviceButton)
        mSelectedPage = mSurfacePage;
    else if (mExpanderButtons.contains(mPressedButton))
        mSelectedPage = mExpanderPages[mExpanderButtons.indexOf(mPressedButton)];
}

void cSystemInfoPanel::DisplaySelectedDevice()
{
    // The page is brought to the front before the slide, so the right contents move into view.
    if (mSelectedPage) {
        mDeviceStack->setCurrentWidget(mSelectedPage);
        ShowStatusSlideout();
    } else {
        HideStatusSlideout();
    }
}

void cSystemInfoPanel::DeviceButtonPressed()
{
    if (auto* button = qobject_cast<cSwitchWidget*>(sender()))
        HandleDeviceButtonPress(button);
    DisplaySelectedDevice();
}

// Moves the panel's width and the stack's x position together, with the same duration and curve,
// so the contents travel with the panel's edge.
void cSystemInfoPanel::StartSlide(int width, int stackX, bool closing)
{
    // A group still running is left to finish; the new one takes over.
    auto* group = new QParallelAnimationGroup(this);
    auto* geometry = new QPropertyAnimation(mSlideout, "geometry", group);
    geometry->setDuration(kSlideMs);
    geometry->setEasingCurve(QEasingCurve::OutCubic);
    // Starts from the present geometry, not from a fixed end, so a slide begun while the panel is
    // part-way does not jump.
    geometry->setStartValue(mSlideout->geometry());
    geometry->setEndValue(QRect(mSlideout->x(), mSlideout->y(), width, mSlideout->height()));
    auto* position = new QPropertyAnimation(mDeviceStack, "pos", group);
    position->setDuration(kSlideMs);
    position->setEasingCurve(QEasingCurve::OutCubic);
    position->setStartValue(mDeviceStack->pos());
    position->setEndValue(QPoint(stackX, mDeviceStack->y()));
    group->addAnimation(geometry);
    group->addAnimation(position);
    mAnimationGroup = group;
    connect(group, &QObject::destroyed, this, [this, group] {
        // An older group may end after a newer one has started, so the pointer is cleared only if
        // it still names this group.
        if (mAnimationGroup == group)
            mAnimationGroup = nullptr;
    });
    if (closing)
        connect(group, &QAbstractAnimation::finished, mDeviceStack, &QWidget::hide);
    else
        mDeviceStack->show();
    // The group deletes itself when it stops, and that fires the destroyed handler connected
    // above.
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void cSystemInfoPanel::ShowStatusSlideout() { StartSlide(mOpenWidth, 10, false); }

// Closed leaves a strip 10 pixels wide, with the stack wholly beyond its left edge: a stack 300
// wide goes to x -300.
void cSystemInfoPanel::HideStatusSlideout() { StartSlide(10, -mDeviceStack->width(), true); }

void cSystemInfoPanel::resizeEvent(QResizeEvent* event)
{
    cFormBase::resizeEvent(event);
    // Measured once, at the first resize; later resizes leave the slide-out's size and position
    // alone.
    if (mGeometryReady)
        return;
    mGeometryReady = true;
    // The slide-out starts 10 pixels under the status panel's right edge. With panels 200 and 500
    // wide it sits at x 190, opens to 516 and holds a stack 506 wide. The values are unsigned, so
    // the status panel must be at least 10 wide.
    mSlideoutX = UWORD(mUi->mSystemStatusPanel->width() - 10);
    mOpenWidth = UWORD(mUi->mSystemInfoPanel->width() + 16);
    mSlideout->move(mSlideoutX, 0);
    mSlideout->resize(10, mUi->mSystemStatusPanel->height());
    mDeviceStack->resize(mOpenWidth - 10, mSlideout->height());
    mDeviceStack->move(mSlideout->width() - mOpenWidth + 10, 0);
    // A page selected before the measures were known opens now; AboutToShowForm had to skip it.
    if (mSelectedPage) {
        mDeviceStack->setCurrentWidget(mSelectedPage);
        ShowStatusSlideout();
    }
}

// Selects the page with the highest status. The comparisons are strict, so on a tie the earlier
// one wins, in the order mix rack, surface, expander slots: statuses 2, 2 and 1 pick the mix rack,
// while 2, 2 and 3 pick the expander.
void cSystemInfoPanel::ShowProblemDeviceStatusPanel()
{
    int worst = 0;
    cSwitchWidget* candidate = nullptr;
    if (mMixRackPage->GetCurrentStatus() > 0) {
        worst = mMixRackPage->GetCurrentStatus();
        candidate = mUi->mStageBoxDeviceButton;
    }
    if (mSurfacePage->GetCurrentStatus() > worst) {
        worst = mSurfacePage->GetCurrentStatus();
        candidate = mUi->mSurfaceDeviceButton;
    }
    for (int k = 0; k < kExpanderSlots; ++k) {
        // A hidden button means an absent expander. isHidden() looks at the button's own flag, so
        // it works while the form is not yet on screen, when isVisible() would be false for all of
        // them.
        if (mExpanderButtons[k]->isHidden())
            continue;
        const int status = mExpanderPages[k]->GetCurrentStatus();
        if (status > worst) {
            candidate = mExpanderButtons[k];
            worst = status;
        }
    }
    // A button already selected is left out, because handling it again would clear the selection.
    if (candidate && worst > 0 && candidate != mPressedButton) {
        // No finger pressed this button, so its on state is set by hand.
        candidate->SetState(1);
        HandleDeviceButtonPress(candidate);
    }
}

void cSystemInfoPanel::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    if (cNotificationWidgetState* state = SystemInfoPanelNotificationState())
        if (state->HasNewNotification() || state->HasNewError()) {
            // Chooses the page before the slide below opens it. NotificationsChecked then marks
            // the news as seen, so the next showing keeps the user's own selection unless
            // something new has come.
            ShowProblemDeviceStatusPanel();
            state->NotificationsChecked();
        }
    // Before the first resize there are no measures to slide by; resizeEvent opens the page in
    // that case.
    if (mGeometryReady && mSelectedPage) {
        mDeviceStack->setCurrentWidget(mSelectedPage);
        ShowStatusSlideout();
    }
}

void cSystemInfoPanel::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    // Closes the slide-out but keeps the selection, so the next showing opens the same page.
    if (mGeometryReady && mSelectedPage)
        HideStatusSlideout();
    if (mLoginForm)
        mLoginForm->Close();
}

// --- Notifications -------------------------------------------------------

cDeviceStatusWidget* cSystemInfoPanel::PageOf(eEventLogSources source) const
{
    // Sources 0 and 4 belong to the mix rack page, the others from 1 to 7 to the surface page. A
    // source outside that range gives null, and the callers then add no entry.
    switch (int(source)) {
    case 0:
    case 4: return mMixRackPage;
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7: return mSurfacePage;
    default: return nullptr;
    }
}

void cSystemInfoPanel::NotificationReported(eEventLogSources source, QString text, eScreenState screenState)
{
    // Noted before the page is looked up, so a source without a page still counts as news when the
    // form is next shown.
    if (cNotificationWidgetState* state = SystemInfoPanelNotificationState())
        state->NotificationReported();
    if (cDeviceStatusWidget* page = PageOf(source))
        page->AddNotification(text, DEVICE_STATUS_INFORMATION, screenState, cDeviceStatusWidget::PERSISTENCE_TEMPORARY,
                              false, "failed", "recovered");
}

void cSystemInfoPanel::ErrorReported(eEventLogSources source, const QString& reason)
{
    if (cNotificationWidgetState* state = SystemInfoPanelNotificationState())
        state->ErrorReported();
    cDeviceStatusWidget* page = PageOf(source);
    // The page decides which event log screen the entry leads to. A source without a page adds
    // nothing.
    if (page == mMixRackPage)
        page->AddErrorNotification(SCREEN_STATE_EVENT_LOG_MIX_RACK_ERROR, reason);
    else if (page)
        page->AddErrorNotification(SCREEN_STATE_EVENT_LOG_SURFACE_ERROR, reason);
}

void cSystemInfoPanel::ClearErrorNotifications()
{
    mMixRackPage->ClearGenericError();
    mSurfacePage->ClearGenericError();
}

void cSystemInfoPanel::StageBoxStatusChanged()
{
    // The signal carries no status, so it is read back from the page.
    mUi->mStageBoxStatusIcon->SetPixmap(cDeviceStatusWidget::GetStatusIcon(mMixRackPage->GetCurrentStatus()),
                                        cImageWidget::STRETCHED);
}

void cSystemInfoPanel::SurfaceStatusChanged()
{
    mUi->mSurfaceStatusIcon->SetPixmap(cDeviceStatusWidget::GetStatusIcon(mSurfacePage->GetCurrentStatus()),
                                       cImageWidget::STRETCHED);
}

void cSystemInfoPanel::CorvexDeviceStatusChanged()
{
    // The expander pages share this slot, so the sender tells which icon to renew; a sender that
    // is not one of them is ignored.
    const int slot = SlotOf(sender());
    if (slot >= 0)
        mExpanderIcons[slot]->SetPixmap(cDeviceStatusWidget::GetStatusIcon(mExpanderPages[slot]->GetCurrentStatus()),
                                        cImageWidget::STRETCHED);
}

void cSystemInfoPanel::CorvexDeviceDescriptionChanged(QString Description)
{
    const int slot = SlotOf(sender());
    if (slot >= 0)
        mExpanderButtons[slot]->SetLabelText(Description);
}

void cSystemInfoPanel::CorvexDeviceIsPresentChanged(bool IsPresent)
{
    const int slot = SlotOf(sender());
    if (slot < 0)
        return;
    cSwitchWidget* button = mExpanderButtons[slot];
    button->setVisible(IsPresent);
    // An expander that goes away while its page is open must not leave it showing. Handling its
    // own button again clears the selection, and DisplaySelectedDevice then closes the slide-out.
    if (!IsPresent && button == mPressedButton) {
        HandleDeviceButtonPress(button);
        DisplaySelectedDevice();
    }
}

void cSystemInfoPanel::NotificationClicked(eScreenState ScreenState)
{
    // Closes the slide-out and forgets the selection, so coming back to this form later does not
    // open the page again. The button is switched off while the pointer to it is still held.
    HideStatusSlideout();
    if (mPressedButton)
        mPressedButton->SetState(0);
    mPressedButton = nullptr;
    mSelectedPage = nullptr;
    cUserInterfaceDialog* dialog = cTouchScreenApplicationServices::Dialog();
    if (!dialog)
        return;
    // The switch state goes first, where the screen has one, and the exact screen follows. Without
    // a dialog the method has already ended with the selection cleared.
    const int tft = SystemInfoPanelTFTStateFor(ScreenState);
    if (tft >= 0)
        dialog->SetTFTState(eTFTSwitchStates(tft));
    dialog->SetScreenState(ScreenState);
}

// --- Power down, lock and switch user ------------------------------------

void cSystemInfoPanel::PowerDownButtonPressed() { mPowerDownPopup->Display(); }
void cSystemInfoPanel::LockSurfaceButtonPressed() { mLockPopup->Display(); }
void cSystemInfoPanel::UsersButtonPressed() { mLoginForm->Open(); }
void cSystemInfoPanel::LockSurface() { SystemInfoPanelSetSurfaceLock(true); }

void cSystemInfoPanel::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // A refusal ends here for all the popups, with nothing changed.
    if (result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    if (popup == mPowerDownPopup) {
        if (cUserInterfaceDialog* dialog = cTouchScreenApplicationServices::Dialog())
            dialog->ShutDown();
    } else if (popup == mLockPopup) {
        // With no profile manager, or a user whose hash is the blank one, the surface locks at
        // once. Otherwise the password is asked for, and KeyboardResult does the locking.
        if (!mUsers || mUsers->GetCurrentUserProfile().GetPasswordHash() == BLANK_PASSWORD_HASH)
            LockSurface();
        else
            DisplaySurfaceLockPasswordKeyboard();
    } else if (popup == mWrongPasswordPopup) {
        DisplaySurfaceLockPasswordKeyboard();
    }
}

void cSystemInfoPanel::DisplaySurfaceLockPasswordKeyboard()
{
    // Made on first use and kept, so its signal is connected once. Title and text are set anew at
    // each call, since the user may have changed.
    if (!mPasswordKeyboard) {
        mPasswordKeyboard = new cKeyboardForm(QString(), KEYBOARD_BUTTONS_APPLY_CANCEL.data(), eCharSet(2), 16, this);
        mPasswordKeyboard->SetPasswordEchoMode(true);
        connect(mPasswordKeyboard, &cKeyboardForm::KeyboardResult, this, &cSystemInfoPanel::KeyboardResult);
    }
    const QString name = mUsers ? QString::fromUtf8(mUsers->GetCurrentUserProfile().GetName()) : QString();
    mPasswordKeyboard->SetTitleText(tr("Enter Password for %1", "%1:User name").arg(name));
    mPasswordKeyboard->SetText(QString());
    if (!mPasswordKeyboard->IsOpen())
        mPasswordKeyboard->Open(cScreenScaling::GetScaledGeometry(145, 210, 734, 347), this, false);
}

void cSystemInfoPanel::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    // Results from any other keyboard are ignored.
    if (Source != mPasswordKeyboard)
        return;
    bool wrong = false;
    if (Result == MESSAGE_RESULT_POSITIVE_ACTION) {
        // The entered text is hashed and compared with the stored hash. Without a profile manager
        // nothing matches, so the entry counts as wrong; a cancel leaves wrong at false and locks
        // nothing.
        const ULONG entered = cProjectUIUtility::EncryptPassword(mPasswordKeyboard->GetText());
        if (mUsers && entered == mUsers->GetCurrentUserProfile().GetPasswordHash())
            LockSurface();
        else
            wrong = true;
    }
    // The typed password is not kept.
    mPasswordKeyboard->SetText(QString());
    mPasswordKeyboard->Close();
    // Shown after the keyboard is cleared and closed, because a retry opens the keyboard only when
    // it finds it closed.
    if (wrong)
        DisplayWrongPasswordPopup();
}

void cSystemInfoPanel::DisplayWrongPasswordPopup()
{
    // Made on first use. Its yes returns through ActionPopupResult to the keyboard, and its no
    // ends the attempt with the surface not locked.
    if (!mWrongPasswordPopup)
        mWrongPasswordPopup = new cPopupMessage(this, tr("Incorrect Password"), tr("Try Again?"), POPUP_BUTTONS_YES_NO,
                                                MESSAGE_ICON_WARNING, true, true);
    mWrongPasswordPopup->Display();
}
