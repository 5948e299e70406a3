/*
 * Shows a list of users beside the settings of the selected one, and lets user 0 edit them while
 * others can mostly only view. The manager holds the profiles: an edit fetches a copy, changes one
 * part and stores the whole copy back, and the manager's signals refresh the rows and the
 * controls. The selected user ID decides which profile the controls show and write to. Keyboards
 * and popups report back to the form, and a password change runs through a table-driven state
 * machine fed by their results. The manager may be null, in which case default profiles are shown
 * and nothing is stored.
 */
#include "KRX/TouchScreen/Forms/Setup/Config/UserProfilesForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/CharSet/LocalTextCut.h"
#include "KRX/KRXCommon/Security/Encryption.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SceneListWidgetPainters.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/SetPermissionsForm.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QPainter>

// Rows: states 0 idle, 1 current password, 2 "Incorrect Password", 3 new
// password, 4 confirmation, 5 "Passwords Do Not Match". Columns: events 0
// button, 1 match or OK, 2 mismatch or not OK, 3 keyboard Cancel.
const cUserProfilesForm::sTransition cUserProfilesForm::mAdminPasswordFSM[kStates][kEvents] = {
    {{1, 1}, {0, 0}, {0, 0}, {0, 0}}, {{0, 0}, {3, 3}, {2, 2}, {0, 0}}, {{0, 0}, {1, 1}, {0, 0}, {0, 0}},
    {{0, 0}, {4, 4}, {4, 4}, {0, 0}}, {{0, 0}, {0, 6}, {5, 5}, {0, 0}}, {{0, 0}, {3, 3}, {0, 0}, {0, 0}},
};
// For users other than 0. It differs from the table above in one entry: the button in state 0 goes
// straight to state 3, so user 0 can give another user a new password without knowing the current
// one. Each pair is the next state, then the action to run on entering it.
const cUserProfilesForm::sTransition cUserProfilesForm::mUserPasswordFSM[kStates][kEvents] = {
    {{3, 3}, {0, 0}, {0, 0}, {0, 0}}, {{0, 0}, {3, 3}, {2, 2}, {0, 0}}, {{0, 0}, {1, 1}, {0, 0}, {0, 0}},
    {{0, 0}, {4, 4}, {4, 4}, {0, 0}}, {{0, 0}, {0, 6}, {5, 5}, {0, 0}}, {{0, 0}, {3, 3}, {0, 0}, {0, 0}},
};

namespace {

// Marks a profile that recalls no scene; other values are zero-based scene numbers.
constexpr UWORD kUserProfilesNoScene = 0xFFFF;
// Limit on the text typed into the password keyboard, not on what is stored, which is a numeric
// code.
constexpr int kUserProfilesPasswordLength = 16;

// Asks HasInstance first, so that a form built without the holder gets null instead of calling
// Instance.
cUIUserProfileManager* UserProfilesHolderManager()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetUIUserProfileManager() : nullptr;
}

cExternalControllerManagerBase* UserProfilesControllers()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
}

} // namespace

// Each row listens to the manager itself, so it follows changes to its user whichever control made
// them. Without a manager the row stays read-only and keeps the profile it was given.
cUserProfileEditListItem::cUserProfileEditListItem(cUserProfile profile, UWORD id, cListboxWidget* list,
                                                   cUIUserProfileManager* manager)
    : cAbstractListItem(list), mManager(manager), mUserID(id)
{
    SetUserProfile(profile);
    mModificationsEnabled = manager && manager->GetCurrentUserID() == 0;
    if (manager) {
        connect(manager, &cUIUserProfileManager::UserProfileChanged, this,
                &cUserProfileEditListItem::UserProfileChanged);
        connect(manager, &cUIUserProfileManager::CurrentUserChanged, this,
                &cUserProfileEditListItem::CurrentUserChanged);
    }
}

QString cUserProfileEditListItem::GetDescription() { return mName; }

// Caches only what CustomPaint draws, so painting needs no profile lookup. The name length is
// bounded by kNameLength because a name that fills the field may have no terminator. This does not
// ask for a repaint; UserProfileChanged does that after calling it.
void cUserProfileEditListItem::SetUserProfile(const cUserProfile& profile)
{
    mName = QString::fromLocal8Bit(profile.GetName(), int(qstrnlen(profile.GetName(), cUserProfile::kNameLength)));
    mActive = profile.IsActive();
    mHasPassword = profile.GetPasswordHash() != cEncryption::BlankPasswordHash();
    mHasUserScene = profile.GetSceneToRecall() != kUserProfilesNoScene;
}

// The manager announces changes for every user to every row, so a row drops those that are not its
// own.
void cUserProfileEditListItem::UserProfileChanged(UWORD UserID)
{
    if (UserID != mUserID || !mManager)
        return;
    SetUserProfile(mManager->GetUserProfile(mUserID));
    emit NeedsRepaint();
}

void cUserProfileEditListItem::CurrentUserChanged(UWORD UserID) { mModificationsEnabled = UserID == 0; }

// Only x is tested, against the toggle edges left by the last CustomPaint. User 0 has no toggle
// and cannot be deactivated here. The return value tells whether the press was used by the toggle.
bool cUserProfileEditListItem::MousePressed(int x)
{
    if (mUserID == 0 || x < mToggleLeft || x > mToggleRight || !mModificationsEnabled)
        return false;
    mActive = !mActive;
    emit NeedsRepaint();
    // The row changes only its own display; the form's UserActiveChanged writes the flag to the
    // profile.
    emit UserActiveChanged(mUserID, mActive);
    return true;
}

// Lays the row out from right to left: toggle, scene mark, lock mark, then the name in whatever
// width remains. The toggle edges stored on the way are what MousePressed tests, so moving the
// drawing moves the touch area with it.
void cUserProfileEditListItem::CustomPaint(QPainter& painter, QRect& rect)
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    const int L = rect.left(), T = rect.top(), R = rect.right(), B = rect.bottom();
    const QPixmap toggle = factory->GetIcon(QSize(30, 30), mActive ? "ON" : "OFF");
    const int w = toggle.width(), h = toggle.height();
    mToggleLeft = R - 7 - w;
    mToggleTop = T + 4 + (B - T - h - 11) / 2;
    // Last pixel column of the toggle, inclusive. With R = 309 and a 30 pixel icon the left edge
    // is 309 - 7 - 30 = 272 and the right edge is 301, which is 30 columns.
    mToggleRight = R - 8;
    mToggleBottom = mToggleTop + h - 1;
    // The space stays reserved for user 0 as well, so that the columns line up across all rows.
    if (mUserID != 0)
        painter.drawPixmap(mToggleLeft, mToggleTop, toggle);
    // The dividers sit 28 pixels apart, leaving a 20 pixel icon 4 pixels clear of the divider on
    // its right. With the toggle at 272 they fall at 268, 240 and 212, and the scene icon covers
    // 244 to 263.
    const int first = mToggleLeft - 4;
    painter.fillRect(first, T + 6, 1, 20, Qt::gray);
    const int markTop = T + 4 + (B - T - 31) / 2;
    if (mHasUserScene)
        painter.drawPixmap(first - 24, markTop, factory->GetIcon(QSize(20, 20), "SCENE"));
    const int second = first - 28;
    painter.fillRect(second, T + 6, 1, 20, Qt::gray);
    if (mHasPassword)
        painter.drawPixmap(second - 24, markTop, factory->GetIcon(QSize(20, 20), "LOCK"));
    const int third = second - 28;
    painter.fillRect(third, T + 6, 1, 20, Qt::gray);
    painter.drawText(QRect(QPoint(L + 8, T + 4), QPoint(third - 4, B - 8)), Qt::AlignLeft | Qt::AlignVCenter, mName);
}

// Geometry is in unscaled design pixels, and children of a panel are placed relative to that
// panel. CreateUI and the constructor scale it afterwards, so scaled values must not be entered
// here.
void Ui_cUserProfilesForm::setupUi(QWidget* form)
{
    // The constructor names the form before this runs, so the fallback name applies only to a form
    // that has none.
    if (form->objectName().isEmpty())
        form->setObjectName("cUserProfilesForm");
    form->resize(780, 510);
    form->setWindowTitle(QString());
    auto place = [](QWidget* widget, const char* name, QRect geometry) {
        widget->setObjectName(name);
        widget->setGeometry(geometry);
    };
    mUserProfilePanel = new cStyledPanel(form);
    place(mUserProfilePanel, "mUserProfilePanel", {7, 7, 344, 488});
    mUserProfileSelect = new cKRXListboxWidget(mUserProfilePanel);
    place(mUserProfileSelect, "mUserProfileSelect", {10, 40, 324, 391});
    mActiveButton = new cSwitchWidget(mUserProfilePanel);
    place(mActiveButton, "mActiveButton", {102, 450, 140, 30});
    mSettingsPanel = new cStyledPanel(form);
    place(mSettingsPanel, "mSettingsPanel", {357, 7, 406, 488});
    mUserNameLabel = new cTextDisplay(mSettingsPanel);
    place(mUserNameLabel, "mUserNameLabel", {10, 47, 100, 30});
    mPasswordLabel = new cTextDisplay(mSettingsPanel);
    place(mPasswordLabel, "mPasswordLabel", {10, 87, 101, 30});
    mCommentLabel = new cTextDisplay(mSettingsPanel);
    place(mCommentLabel, "mCommentLabel", {10, 127, 101, 30});
    mSceneLabel = new cTextDisplay(mSettingsPanel);
    place(mSceneLabel, "mSceneLabel", {10, 270, 101, 30});
    mUserNameEdit = new cSwitchWidget(mSettingsPanel);
    place(mUserNameEdit, "mUserNameEdit", {120, 47, 250, 30});
    mPasswordEdit = new cSwitchWidget(mSettingsPanel);
    place(mPasswordEdit, "mPasswordEdit", {120, 87, 250, 30});
    mCommentEdit = new cSwitchWidget(mSettingsPanel);
    place(mCommentEdit, "mCommentEdit", {120, 127, 250, 121});
    mSceneSelect = new cListSelectionWidget(mSettingsPanel);
    place(mSceneSelect, "mSceneSelect", {120, 270, 250, 35});
    mSceneSelect->setMinimumWidth(35);
    mSceneSelect->setFixedHeight(35);
    mSetPermissionsButton = new cSwitchWidget(mSettingsPanel);
    place(mSetPermissionsButton, "mSetPermissionsButton", {170, 340, 140, 30});
    mSetPermissionsButton->setMinimumHeight(30);
    mSetPermissionsButton->setFixedHeight(30);
}

cUserProfilesForm::cUserProfilesForm(QWidget* parent) : cUserProfilesForm(parent, UserProfilesHolderManager()) {}

// The order matters: the widgets must exist before their signals are connected, and the children
// are scaled only after CreateUI has given them their content.
cUserProfilesForm::cUserProfilesForm(QWidget* parent, cUIUserProfileManager* manager)
    : cFormBase(parent), mUi(new Ui_cUserProfilesForm), mManager(manager)
{
    setObjectName(QString("cUserProfilesForm - %1").arg(parent ? parent->objectName() : QString("NULL")));
    SetHelpTag("UserProfiles");
    CreateUI();
    ConnectSignalSlots();
    cScreenScaling::ScaleWidgetUIChildren(this);
    // The rows are measured in screen pixels already: the list takes their
    // height once its design size is scaled, or it is scaled twice and runs
    // under the Active button.
    cKRXListboxWidget* users = mUi->mUserProfileSelect;
    users->setFixedHeight(cListboxWidget::GetListItemMargin() + kNumberOfUsers * users->GetItemHeight());
}

// Only the structure of pointers is deleted here. The widgets in it were created with parents
// inside this form, so Qt destroys them with it.
cUserProfilesForm::~cUserProfilesForm() { delete mUi; }

void cUserProfilesForm::CreateUI()
{
    mUi->setupUi(this);
    cScreenScaling::ScaleWidget(this);
    const cTouchScreenFontManager& fonts = *cTouchScreenFontManager::Instance();
    // The fraction is dropped: a scaling factor of 1.28 gives 40.96 and so a title size of 40.
    const UBYTE titleSize = UBYTE(32 * cScreenScaling::GetScalingFactor());
    mUi->mUserProfilePanel->SetStyle("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER", false);
    mUi->mUserProfilePanel->SetFont(fonts.mPanelTitleStyle, true);
    mUi->mUserProfilePanel->SetTitle(tr("Users"), titleSize, Qt::Horizontal, Qt::AlignHCenter);
    mUi->mSettingsPanel->SetStyle("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER", false);
    mUi->mSettingsPanel->SetFont(fonts.mPanelTitleStyle, true);
    mUi->mSettingsPanel->SetTitle(tr("Settings"), titleSize, Qt::Horizontal, Qt::AlignHCenter);

    cKRXListboxWidget* users = mUi->mUserProfileSelect;
    users->SetFontStyles(fonts.mListSelectedStyle, fonts.mListStyle, fonts.mListPopupStyle);
    // Rows are added in ID order, so a row's index is its user ID. SelectedUserProfileChanged
    // relies on this when it turns the selected index into mSelectedUserID.
    for (UWORD id = 0; id < kNumberOfUsers; ++id) {
        const cUserProfile profile = mManager ? mManager->GetUserProfile(id) : cUserProfile();
        auto* row = new cUserProfileEditListItem(profile, id, users, mManager);
        connect(row, &cUserProfileEditListItem::UserActiveChanged, this, &cUserProfilesForm::UserActiveChanged);
        users->AddItemLater(row);
    }
    users->UpdateList();
    mUserListDriver = new cListboxControlDriverWrapper(users, "User Profile User Select", UserProfilesControllers(),
                                                       cListboxControlDriverWrapper::CC_DELTA_DRIVER);

    ApplySwitchStyleByName(mUi->mActiveButton, "LATCHING_GREY_GREEN");
    // The texts follow the switch states, 0 for inactive and 1 for active, as SetUIFromUserProfile
    // and ActiveButtonStateChanged use them.
    mUi->mActiveButton->SetLabelText(tr("Inactive"), tr("Active"));

    const struct {
        cTextDisplay* mLabel;
        QString mText;
    } labels[] = {{mUi->mUserNameLabel, tr("User Name")},
                  {mUi->mPasswordLabel, tr("Password")},
                  {mUi->mCommentLabel, tr("Comment")},
                  {mUi->mSceneLabel, tr("User Scene")}};
    for (const auto& label : labels) {
        label.mLabel->SetFontStyle(fonts.mLabelStyle);
        label.mLabel->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label.mLabel->SetText(label.mText);
    }
    const sFontStyle& edit = fonts.mProjectFontManager->mStyleShellDlg11_FFFFFF;
    for (cSwitchWidget* button : {mUi->mUserNameEdit, mUi->mPasswordEdit, mUi->mCommentEdit}) {
        button->SetStyle("TEXT_EDIT_BUTTON");
        // One state only: these switches act as buttons that show the current value and open a
        // keyboard when released.
        button->SetNumberOfStates(1);
        button->SetFonts(edit, edit, fonts.mProjectFontManager->mStyleShellDlg11_787878);
        button->SetLabelText(QString());
    }

    cListSelectionWidget* scenes = mUi->mSceneSelect;
    scenes->Init(this, this, fonts.mButtonStyle, fonts.mListSelectedStyle, fonts.mListStyle, fonts.mListPopupStyle);
    AddListSelectionWidget(scenes);
    // Takes entry 0, which shifts every scene by one: scene 0 is entry 1 and scene 5 is entry 6.
    // SetUIFromUserProfile and SelectedSceneChanged both convert with this offset and must change
    // together with it.
    scenes->AddItemLater(tr("No Scene"), true);
    for (UWORD scene = 0; scene < kNumberOfScenes; ++scene)
        scenes->AddItemLater(new cSceneListWidgetPainter(scene, scenes), true);
    scenes->UpdateList();
    mSceneListDriver = new cListboxControlDriverWrapper(scenes->GetUserControl(), "User Profile Scene Select",
                                                        UserProfilesControllers(),
                                                        cListboxControlDriverWrapper::CC_DELTA_DRIVER);

    ApplySwitchStyleByName(mUi->mSetPermissionsButton, "MOMENTARY_DEFAULT");
    mUi->mSetPermissionsButton->SetLabelText(tr("Set Permissions"));

    // Both popups are built once and shown again as needed by actions 2 and 5 of ProcessEvent.
    // Their answers arrive in ActionPopupResult, which tells them apart from other popups by
    // pointer.
    mMismatchPopup = new cPopupMessage(this, tr("Passwords Do Not Match"), tr("Try again?"), POPUP_BUTTONS_OK_CANCEL,
                                       MESSAGE_ICON_WARNING, true, true);
    mMismatchPopup->SetSelfClosing(true);
    mIncorrectPopup = new cPopupMessage(this, tr("Incorrect Password"), tr("Try again?"), POPUP_BUTTONS_OK_CANCEL,
                                        MESSAGE_ICON_WARNING, true, true);
    mIncorrectPopup->SetSelfClosing(true);
}

void cUserProfilesForm::ConnectSignalSlots()
{
    connect(mUi->mUserProfileSelect, &cListboxWidget::SelectedItemChanged, this,
            &cUserProfilesForm::SelectedUserProfileChanged);
    connect(mUi->mUserNameEdit, &cSwitchWidget::Released, this, &cUserProfilesForm::UserNameButtonPressed);
    connect(mUi->mPasswordEdit, &cSwitchWidget::Released, this, &cUserProfilesForm::PasswordButtonPressed);
    connect(mUi->mCommentEdit, &cSwitchWidget::Released, this, &cUserProfilesForm::CommentButtonPressed);
    connect(mUi->mSceneSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cUserProfilesForm::SelectedSceneChanged);
    connect(mUi->mSetPermissionsButton, &cSwitchWidget::Released, this,
            &cUserProfilesForm::SetPermissionsButtonPressed);
    connect(mUi->mActiveButton, &cSwitchWidget::StateChangedSignal, this,
            &cUserProfilesForm::ActiveButtonStateChanged);
    if (mManager) {
        // Queued, so the form refreshes from the event loop and not in the middle of a setter that
        // is still storing a profile and updating its own label.
        connect(mManager, &cUIUserProfileManager::UserProfileChanged, this, &cUserProfilesForm::UserProfileChanged,
                Qt::QueuedConnection);
        connect(mManager, &cUIUserProfileManager::CurrentUserChanged, this, &cUserProfilesForm::LoggedInUserChanged,
                Qt::QueuedConnection);
    }
    mUi->mUserProfileSelect->SetSelectedIndex(0);
    // Called directly to fill the controls and set what is enabled at the start, since
    // CurrentUserChanged reports only later logins.
    LoggedInUserChanged(mManager ? mManager->GetCurrentUserID() : cUIUserProfileManager::kNoUser);
}

// Gives null for an index outside the list, such as -1 for no selection, and for an item of
// another type, so callers must test the result.
cUserProfileEditListItem* cUserProfilesForm::GetRow(int id) const
{
    const auto& items = mUi->mUserProfileSelect->GetItems();
    return id >= 0 && id < items.size() ? qobject_cast<cUserProfileEditListItem*>(items.at(id)) : nullptr;
}

// Returns a copy: changes to it have no effect until StoreSelected is called. Fetching it anew for
// each edit keeps fields that were changed elsewhere in the meantime.
cUserProfile cUserProfilesForm::SelectedProfile() const
{
    return mManager ? mManager->GetUserProfile(mSelectedUserID) : cUserProfile();
}

void cUserProfilesForm::StoreSelected(cUserProfile& profile)
{
    if (mManager)
        mManager->SetUserProfile(mSelectedUserID, profile);
}

// The permissions page is placed on this form's local layer, so it has to be taken off when the
// form goes away.
void cUserProfilesForm::AboutToHideForm()
{
    if (mSetPermissionsForm)
        RemoveFromLocalLayer(mSetPermissionsForm);
    cFormBase::AboutToHideForm();
}

void cUserProfilesForm::LoggedInUserChanged(UWORD UserID)
{
    mLoggedInUserID = UserID;
    SetUIFromUserProfile(SelectedProfile());
    mModificationsEnabled = UserID == 0;
    // Needed although SetUIFromUserProfile has already called it, because that call still used the
    // previous value of mModificationsEnabled.
    UpdateControlsEnabled();
    mUi->mSetPermissionsButton->SetLabelText(mModificationsEnabled ? tr("Set Permissions") : tr("View Permissions"));
    if (mSetPermissionsForm)
        mSetPermissionsForm->SetModificationsEnabled(mModificationsEnabled);
}

// Fills the controls from a profile without reading the manager. It runs on a new selection, on a
// change to the selected user and on a login.
void cUserProfilesForm::SetUIFromUserProfile(const cUserProfile& profile)
{
    mUi->mUserNameEdit->SetLabelText(
        QString::fromLocal8Bit(profile.GetName(), int(qstrnlen(profile.GetName(), cUserProfile::kNameLength))));
    // The hash is only compared with that of a blank password, to choose between setting a first
    // password and changing an existing one.
    mUi->mPasswordEdit->SetLabelText(profile.GetPasswordHash() == cEncryption::BlankPasswordHash()
                                         ? tr("Set Password")
                                         : tr("Change Password"));
    mUi->mCommentEdit->SetLabelText(QString::fromLocal8Bit(
        profile.GetDescription(), int(qstrnlen(profile.GetDescription(), cUserProfile::kDescriptionLength))));
    const UWORD scene = profile.GetSceneToRecall();
    {
        // Showing the stored scene is no choice of the user's to store again.
        const QSignalBlocker quiet(mUi->mSceneSelect);
        // Entry 0 stands for no scene, so a stored scene 0 selects entry 1 and scene 5 selects
        // entry 6.
        mUi->mSceneSelect->SetCurrentIndex(scene == kUserProfilesNoScene ? 0 : qMin<int>(scene, kNumberOfScenes) + 1);
    }
    // Stores the same flag again, which changes nothing.
    mUi->mActiveButton->SetState(profile.IsActive() ? 1 : 0);
    mUi->mSetPermissionsButton->setEnabled(mSelectedUserID != 0);
    UpdateControlsEnabled();
}

// Derives what is usable from two facts: whether user 0 is logged in and whether the selected row
// is user 0. User 0 can edit its own password, comment and scene, but not its name or active flag.
void cUserProfilesForm::UpdateControlsEnabled()
{
    const bool admin = mModificationsEnabled;
    const bool notAdminRow = mSelectedUserID != 0;
    mUi->mUserNameEdit->setEnabled(admin && notAdminRow);
    mUi->mActiveButton->setEnabled(admin && notAdminRow);
    mUi->mPasswordEdit->setEnabled(admin);
    mUi->mCommentEdit->setEnabled(admin);
    // The selector is made to ignore the mouse instead of being disabled, so it still shows the
    // scene as usual to someone who may only look.
    mUi->mSceneSelect->setAttribute(Qt::WA_TransparentForMouseEvents, !admin);
    // Does not depend on who is logged in, because others may open the page to view permissions.
    // User 0 has no permissions to set here.
    mUi->mSetPermissionsButton->setEnabled(notAdminRow);
}

// Selecting the same row again changes nothing, and an index outside the user range leaves the
// previous user selected.
void cUserProfilesForm::SelectedUserProfileChanged(bool IndexChanged)
{
    if (!IndexChanged)
        return;
    const int index = mUi->mUserProfileSelect->GetSelectedIndex();
    if (index < 0 || index >= kNumberOfUsers)
        return;
    mSelectedUserID = UWORD(index);
    SetUIFromUserProfile(SelectedProfile());
}

// Changes to other users matter only to their rows, which listen to the manager themselves.
void cUserProfilesForm::UserProfileChanged(UWORD UserID)
{
    if (UserID == mSelectedUserID)
        SetUIFromUserProfile(SelectedProfile());
}

// Makes a hidden keyboard owned by this form. Each one is created on first use and kept, and all
// of them report to KeyboardResult, which recognises them by pointer.
cKeyboardForm* cUserProfilesForm::MakeKeyboard(const QString& title, eCharSet set, int maxLength)
{
    auto* keyboard = new cKeyboardForm(QString(), KEYBOARD_BUTTONS_APPLY_CANCEL.data(), set, maxLength, this);
    keyboard->SetTitleText(title);
    keyboard->hide();
    connect(keyboard, &cKeyboardForm::KeyboardResult, this, &cUserProfilesForm::KeyboardResult);
    return keyboard;
}

// The rectangle is given in design pixels and scaled here, so callers pass unscaled values.
void cUserProfilesForm::OpenKeyboard(cKeyboardForm* keyboard, QRect base)
{
    keyboard->Open(cScreenScaling::GetScaledGeometry(base), this, false);
}

void cUserProfilesForm::UserNameButtonPressed()
{
    if (!mUserNameKeyboard) {
        mUserNameKeyboard = MakeKeyboard(tr("User Name"), eCS_AlphaNumeric, cUserProfile::kNameLength);
    }
    // The button label doubles as the current value, so editing starts from the name on show.
    mUserNameKeyboard->SetText(mUi->mUserNameEdit->GetLabelText());
    OpenKeyboard(mUserNameKeyboard, QRect(28, 155, 734, 327));
}

void cUserProfilesForm::CommentButtonPressed()
{
    if (!mCommentKeyboard)
        mCommentKeyboard = MakeKeyboard(tr("Comment"), eCS_FullKeyboard, cUserProfile::kDescriptionLength);
    mCommentKeyboard->SetText(mUi->mCommentEdit->GetLabelText());
    OpenKeyboard(mCommentKeyboard, QRect(28, 155, 734, 327));
}

void cUserProfilesForm::PasswordButtonPressed()
{
    // The keyboard must exist before the event is processed, because AskForPassword uses it
    // without a test. It gets no title here, as each step sets its own.
    if (!mPasswordKeyboard) {
        mPasswordKeyboard = MakeKeyboard(QString(), eCS_AlphaNumeric, kUserProfilesPasswordLength);
        mPasswordKeyboard->SetPasswordEchoMode(true);
    }
    ProcessEvent(EVENT_BUTTON);
}

// Name and comment are stored and their keyboards closed at once. The password keyboard is never
// closed here: the state machine decides whether it stays up for the next step, and
// HidePasswordKeyboard keeps the open flag in step.
void cUserProfilesForm::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Result == MESSAGE_RESULT_POSITIVE_ACTION) {
        if (Source == mUserNameKeyboard) {
            SetUserName(Source->GetText());
            Source->Close();
        } else if (Source == mCommentKeyboard) {
            SetComment(Source->GetText());
            Source->Close();
        } else if (Source == mPasswordKeyboard) {
            // Codes are compared, not texts. In state 3 nothing is checked, so even a code of 0
            // moves on to state 4. There the test for 0 catches it: entering a refused text twice
            // gives 0 and 0, which match, yet still count as a mismatch.
            mEnteredCode = cProjectUIUtility::EncryptPassword(Source->GetText());
            // A code of 0 is what a refused text gives: never a new password.
            const bool mismatch =
                (mCheckExpected && mEnteredCode != mExpectedCode) || (mPasswordState == 4 && mEnteredCode == 0);
            ProcessEvent(mismatch ? EVENT_MISMATCH : EVENT_MATCH);
        }
    } else if (Result == MESSAGE_RESULT_NO_ACTION) {
        if (Source == mPasswordKeyboard)
            ProcessEvent(EVENT_CANCEL);
        else if (Source)
            Source->Close();
    }
}

// The answer reuses the keyboard's events: OK goes back to asking, from state 2 to 1 or from 5 to
// 3, and anything else ends in state 0.
void cUserProfilesForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source != mMismatchPopup && source != mIncorrectPopup)
        return;
    ProcessEvent(result == MESSAGE_RESULT_POSITIVE_ACTION ? EVENT_MATCH : EVENT_MISMATCH);
}

// Does nothing if the keyboard is already up, so it stays in place between the steps while
// AskForPassword changes its title and clears its text.
void cUserProfilesForm::ShowPasswordKeyboard()
{
    if (mPasswordKeyboardOpen || !mPasswordKeyboard)
        return;
    OpenKeyboard(mPasswordKeyboard, QRect(28, 135, 734, 347));
    mPasswordKeyboardOpen = true;
}

void cUserProfilesForm::HidePasswordKeyboard()
{
    if (!mPasswordKeyboardOpen)
        return;
    mPasswordKeyboard->Close();
    mPasswordKeyboardOpen = false;
}

// Prepares one password step. The expected code counts only while mCheckExpected is set, so the
// caller sets that flag first.
void cUserProfilesForm::AskForPassword(const QString& title, ULONG expected)
{
    mExpectedCode = expected;
    mPasswordKeyboard->SetText(QString());
    mPasswordKeyboard->SetTitleText(title);
    ShowPasswordKeyboard();
}

// Looks up the entry for the current state and event, moves to the next state and then runs the
// action. The selected user picks the table, not the one logged in. A first password for user 0
// goes 0, 1, 3, 4 and back to 0.
void cUserProfilesForm::ProcessEvent(eEvent event)
{
    if (mPasswordState < 0 || mPasswordState >= kStates || event < 0 || event >= kEvents)
        return;
    const auto& table = mSelectedUserID == 0 ? mAdminPasswordFSM : mUserPasswordFSM;
    const sTransition entry = table[mPasswordState][event];
    // Must be set before the action runs, because action 1 can call ProcessEvent again and that
    // call has to start from the new state.
    mPasswordState = entry.mNextState;
    switch (entry.mAction) {
    case 0: HidePasswordKeyboard(); break;
    case 1: {
        mEnteredCode = 0;
        const ULONG stored = SelectedProfile().GetPasswordHash();
        if (stored == cEncryption::BlankPasswordHash()) {
            // Nothing to ask for.
            mCheckExpected = false;
            // With no password stored, state 1 is passed at once: the nested call finds state 1,
            // moves to 3 and asks for the new password.
            ProcessEvent(EVENT_MATCH);
            break;
        }
        mCheckExpected = true;
        AskForPassword(tr("Enter Current Password"), stored);
        break;
    }
    case 2:
        HidePasswordKeyboard();
        mIncorrectPopup->Display();
        break;
    case 3:
        mCheckExpected = false;
        // The 0 is only a filler, as checking has just been switched off.
        AskForPassword(tr("Enter New Password"), 0);
        break;
    case 4:
        mCheckExpected = true;
        // What was entered in state 3 becomes the expected code, so the confirmation is compared
        // with it in KeyboardResult.
        AskForPassword(tr("Confirm New Password"), mEnteredCode);
        break;
    case 5:
        HidePasswordKeyboard();
        mMismatchPopup->Display();
        break;
    case 6:
        // Reached only after the confirmation matched. The text is read before the keyboard is
        // closed.
        SetPassword(cProjectUIUtility::EncryptPassword(mPasswordKeyboard->GetText()));
        HidePasswordKeyboard();
        mCheckExpected = false;
        break;
    default: QZ_ERROR("Unknown action: %d", int(entry.mAction)); break;
    }
}

// The label is set at once, as the manager's change signal reaches the form only through the event
// queue.
void cUserProfilesForm::SetUserName(const QString& text)
{
    cUserProfile profile = SelectedProfile();
    profile.SetName(LocalTextCut(text, cUserProfile::kNameLength).constData());
    StoreSelected(profile);
    mUi->mUserNameEdit->SetLabelText(text);
}

void cUserProfilesForm::SetComment(const QString& text)
{
    cUserProfile profile = SelectedProfile();
    profile.SetDescription(LocalTextCut(text, cUserProfile::kDescriptionLength).constData());
    StoreSelected(profile);
    mUi->mCommentEdit->SetLabelText(text);
}

void cUserProfilesForm::SetPassword(ULONG code)
{
    cUserProfile profile = SelectedProfile();
    profile.SetPasswordHash(code);
    StoreSelected(profile);
    mUi->mPasswordEdit->SetLabelText(code == cEncryption::BlankPasswordHash() ? tr("Set Password")
                                                                               : tr("Change Password"));
}

// Reverses the offset of the list: entry 0 stores the no-scene mark and entry 6 stores scene 5. A
// negative index means no selection and stores nothing.
void cUserProfilesForm::SelectedSceneChanged()
{
    const int entry = mUi->mSceneSelect->CurrentIndex();
    if (entry < 0)
        return;
    cUserProfile profile = SelectedProfile();
    profile.SetSceneToRecall(entry == 0 ? kUserProfilesNoScene : UWORD(entry - 1));
    StoreSelected(profile);
}

// Also runs when code moves the switch with SetState, as SetUIFromUserProfile does, and then
// writes back the flag that is already stored.
void cUserProfilesForm::ActiveButtonStateChanged()
{
    cUserProfile profile = SelectedProfile();
    profile.SetActive(mUi->mActiveButton->GetCurrentState() != 0);
    StoreSelected(profile);
    if (cUserProfileEditListItem* row = GetRow(mUi->mUserProfileSelect->GetSelectedIndex()))
        row->SetUserProfile(profile);
}

// Handles a toggle pressed in a row, which need not be the selected one, so the profile is fetched
// by the given ID and not through SelectedProfile.
void cUserProfilesForm::UserActiveChanged(UWORD UserID, bool Active)
{
    if (!mManager)
        return;
    cUserProfile profile = mManager->GetUserProfile(UserID);
    profile.SetActive(Active);
    // Stored before the button is moved: moving it can run ActiveButtonStateChanged, which reads
    // the profile again and must find the new flag.
    mManager->SetUserProfile(UserID, profile);
    if (UserID == mSelectedUserID)
        mUi->mActiveButton->SetState(Active ? 1 : 0);
}

// The page works on a copy, and nothing reaches the manager until PermissionsSet. It is created
// once and reused, so it is given the selected profile again on each opening. The help tag is
// cleared while it is up and put back by PermissionsSet or PermissionsFormCancelled.
void cUserProfilesForm::SetPermissionsButtonPressed()
{
    cUserProfile copy = SelectedProfile();
    SetHelpTag(QString());
    const QRect rect = cScreenScaling::GetScaledGeometry(75, 78, 650, 443);
    if (!mSetPermissionsForm) {
        mSetPermissionsForm = new cSetPermissionsForm(copy, this);
        mSetPermissionsForm->SetParentForm(this);
        mSetPermissionsForm->SetLocation(rect);
        mSetPermissionsForm->SetModificationsEnabled(mModificationsEnabled);
        connect(mSetPermissionsForm, &cSetPermissionsForm::Applied, this, &cUserProfilesForm::PermissionsSet);
        connect(mSetPermissionsForm, &cSetPermissionsForm::Cancelled, this,
                &cUserProfilesForm::PermissionsFormCancelled);
    }
    // PermissionsSet writes to whichever user is selected at that moment, so the user list is
    // detached from the external controllers before the page goes up.
    if (cExternalControllerManagerBase* controllers = UserProfilesControllers())
        controllers->DisconnectThisWidget(mUi->mUserProfileSelect);
    mSetPermissionsForm->SetUserProfile(copy);
    AddToLocalLayer(mSetPermissionsForm, rect, eUILayer(5), true);
}

void cUserProfilesForm::PermissionsSet()
{
    // Tested again because the login can change while the page is open; someone who may only view
    // stores nothing.
    if (mModificationsEnabled) {
        cUserProfile profile = SelectedProfile();
        // Only the permissions are taken over, into a freshly fetched profile, so a name or scene
        // changed while the page was open is kept.
        profile.CopyPermissions(mSetPermissionsForm->GetWorkingProfile());
        StoreSelected(profile);
    }
    SetHelpTag("UserProfiles");
}

void cUserProfilesForm::PermissionsFormCancelled() { SetHelpTag("UserProfiles"); }
