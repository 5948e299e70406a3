/*
 * Declares three cooperating types: a list row that paints one profile and takes presses on it, a
 * holder for the page's widgets, and the form that ties both to the keyboards, popups and manager.
 * Row and form each have slots for a changed profile and a changed current user, so both can
 * follow the manager without asking each other. The form's edits revolve around mSelectedUserID.
 * The password dialogue keeps its place in mPasswordState between events, because its keyboards
 * and popups answer later through KeyboardResult and ActionPopupResult.
 */
#pragma once
// The ten user profiles, edited by the Admin: name, password, comment, the
// scene recalled at login, the permissions and whether the user may log in.
// Every change is stored at once in the UI user profile manager, which sends
// it on to the mix rack. Anyone but the Admin sees the page view-only. A
// password is changed through a table-driven machine over the password
// keyboard and two popups; only codes of typed texts are kept, never texts.
#include "KRX/KRXCommon/TouchScreen/KeyCharSets.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/ListItems.h"

class cKRXListboxWidget;
class cKeyboardForm;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cListboxWidget;
class cSetPermissionsForm;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUIUserProfileManager;

// A row holds no profile, just the name and three flags drawn from it. After a profile changes,
// these copies have to be refreshed before the row is painted again.
class cUserProfileEditListItem : public cAbstractListItem
{
    Q_OBJECT
public:
    cUserProfileEditListItem(cUserProfile profile, UWORD id, cListboxWidget* list, cUIUserProfileManager* manager);

    QString GetDescription() override;
    void CustomPaint(QPainter& painter, QRect& rect) override;
    bool MousePressed(int x) override;

    void SetUserProfile(const cUserProfile& profile);
    void SetModificationsEnabled(bool enabled) { mModificationsEnabled = enabled; }
    UWORD GetUserID() const { return mUserID; }
    bool IsActive() const { return mActive; }
    bool HasPassword() const { return mHasPassword; }
    bool HasUserScene() const { return mHasUserScene; }
    bool AreModificationsEnabled() const { return mModificationsEnabled; }
    // Built from two corner points, which QRect counts as inside the rectangle, so the width is
    // right - left + 1. With the starting values 0, 0, -1, -1 width and height are 0 and the
    // rectangle contains no point.
    QRect GetToggleRect() const { return QRect(QPoint(mToggleLeft, mToggleTop), QPoint(mToggleRight, mToggleBottom)); }

signals:
    // Carries the row's own id, so a toggle can concern a profile other than the selected one.
    void UserActiveChanged(UWORD UserID, bool Active);

public slots:
    void UserProfileChanged(UWORD UserID);
    void CurrentUserChanged(UWORD UserID);

private:
    cUIUserProfileManager* mManager;
    UWORD mUserID;
    QString mName;
    bool mActive = false;
    bool mHasPassword = false;
    bool mHasUserScene = false;
    bool mModificationsEnabled = false;
    // Right and bottom start at -1, not 0: a corner pair of 0, 0 and 0, 0 would already be a
    // rectangle of one pixel.
    int mToggleLeft = 0, mToggleTop = 0, mToggleRight = -1, mToggleBottom = -1;
};

// The pointers are null until setupUi has run, so nothing may reach through them before that.
class Ui_cUserProfilesForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mUserProfilePanel = nullptr;
    cKRXListboxWidget* mUserProfileSelect = nullptr;
    cSwitchWidget* mActiveButton = nullptr;
    cStyledPanel* mSettingsPanel = nullptr;
    cTextDisplay* mUserNameLabel = nullptr;
    cTextDisplay* mPasswordLabel = nullptr;
    cTextDisplay* mCommentLabel = nullptr;
    cTextDisplay* mSceneLabel = nullptr;
    cSwitchWidget* mUserNameEdit = nullptr;
    cSwitchWidget* mPasswordEdit = nullptr;
    cSwitchWidget* mCommentEdit = nullptr;
    cListSelectionWidget* mSceneSelect = nullptr;
    cSwitchWidget* mSetPermissionsButton = nullptr;
};

class cUserProfilesForm : public cFormBase
{
    Q_OBJECT
public:
    // The values are spelled out because they match the kEvents columns of the two password
    // tables. A new event needs the next free number, a larger kEvents and a further column in
    // both tables.
    enum eEvent { EVENT_BUTTON = 0, EVENT_MATCH = 1, EVENT_MISMATCH = 2, EVENT_CANCEL = 3 };
    // One table cell. Both members are plain numbers that the compiler does not check, so
    // mNextState has to stay within 0 to kStates - 1 to name a row.
    struct sTransition {
        qint32 mNextState;
        qint32 mAction;
    };
    static constexpr int kStates = 6;
    static constexpr int kEvents = 4;
    // Both tables have the same shape, so one state number and one set of events fit either of
    // them.
    static const sTransition mAdminPasswordFSM[kStates][kEvents];
    static const sTransition mUserPasswordFSM[kStates][kEvents];
    static constexpr int kNumberOfUsers = 10;
    static constexpr int kNumberOfScenes = 500;

    // The UI manager holder's user profile manager.
    explicit cUserProfilesForm(QWidget* parent);
    cUserProfilesForm(QWidget* parent, cUIUserProfileManager* manager);
    ~cUserProfilesForm() override;

    void AboutToHideForm() override;
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;
    void ProcessEvent(eEvent event);

    const Ui_cUserProfilesForm* GetUi() const { return mUi; }
    UWORD GetSelectedUserID() const { return mSelectedUserID; }
    UWORD GetLoggedInUserID() const { return mLoggedInUserID; }
    bool AreModificationsEnabled() const { return mModificationsEnabled; }
    int GetPasswordState() const { return mPasswordState; }
    bool IsPasswordKeyboardOpen() const { return mPasswordKeyboardOpen; }
    cKeyboardForm* GetUserNameKeyboard() const { return mUserNameKeyboard; }
    cKeyboardForm* GetCommentKeyboard() const { return mCommentKeyboard; }
    cKeyboardForm* GetPasswordKeyboard() const { return mPasswordKeyboard; }
    cPopupMessage* GetMismatchPopup() const { return mMismatchPopup; }
    cPopupMessage* GetIncorrectPopup() const { return mIncorrectPopup; }
    cSetPermissionsForm* GetSetPermissionsForm() const { return mSetPermissionsForm; }
    cListboxControlDriverWrapper* GetUserListDriver() const { return mUserListDriver; }
    cListboxControlDriverWrapper* GetSceneListDriver() const { return mSceneListDriver; }
    cUserProfileEditListItem* GetRow(int id) const;

public slots:
    // Source names the keyboard that answered, which lets one slot serve the name, password and
    // comment keyboards, each held in its own member.
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void SelectedUserProfileChanged(bool IndexChanged);
    void UserNameButtonPressed();
    void PasswordButtonPressed();
    void CommentButtonPressed();
    void SelectedSceneChanged();
    void SetPermissionsButtonPressed();
    // Has no argument, unlike UserActiveChanged below, so the user it concerns has to come from
    // the selection.
    void ActiveButtonStateChanged();
    void PermissionsSet();
    void PermissionsFormCancelled();
    void UserActiveChanged(UWORD UserID, bool Active);
    void UserProfileChanged(UWORD UserID);
    void LoggedInUserChanged(UWORD UserID);

private:
    void CreateUI();
    void ConnectSignalSlots();
    void SetUIFromUserProfile(const cUserProfile& profile);
    void UpdateControlsEnabled();
    void SetUserName(const QString& text);
    void SetComment(const QString& text);
    void SetPassword(ULONG code);
    void StoreSelected(cUserProfile& profile);
    // Returns by value: editing the result changes a copy, and the edit has to be handed to the
    // manager to take effect.
    cUserProfile SelectedProfile() const;
    void ShowPasswordKeyboard();
    void HidePasswordKeyboard();
    void AskForPassword(const QString& title, ULONG expected);
    cKeyboardForm* MakeKeyboard(const QString& title, eCharSet set, int maxLength);
    void OpenKeyboard(cKeyboardForm* keyboard, QRect base);

    // This pointer and mManager have no default value, so each constructor has to set both.
    Ui_cUserProfilesForm* mUi;
    cUIUserProfileManager* mManager;
    cListboxControlDriverWrapper* mUserListDriver = nullptr;
    cListboxControlDriverWrapper* mSceneListDriver = nullptr;
    UWORD mSelectedUserID = 0;
    // Starts at 0xFFFF so that it does not match profile 0, which mSelectedUserID starts with.
    UWORD mLoggedInUserID = 0xFFFF;
    bool mModificationsEnabled = false;
    cPopupMessage* mMismatchPopup = nullptr;
    cPopupMessage* mIncorrectPopup = nullptr;
    cKeyboardForm* mUserNameKeyboard = nullptr;
    cKeyboardForm* mPasswordKeyboard = nullptr;
    cKeyboardForm* mCommentKeyboard = nullptr;
    cSetPermissionsForm* mSetPermissionsForm = nullptr;
    ULONG mEnteredCode = 0;
    ULONG mExpectedCode = 0;
    // The expected code has a value to match (a code of 0 is a code like any other).
    bool mCheckExpected = false;
    // Kept apart from mPasswordKeyboard: the pointer tells which keyboard there is, this flag
    // whether it is open.
    bool mPasswordKeyboardOpen = false;
    // The current row of the password tables, 0 to kStates - 1.
    int mPasswordState = 0;
};
