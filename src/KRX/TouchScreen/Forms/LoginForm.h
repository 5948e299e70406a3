#pragma once
// The login screen: the operator picks one of the active user profiles and
// logs in, typing the profile's password on the on-screen keyboard when it
// has one. The check, the change of user and any scene recall are the
// profile manager's; this form asks, confirms and reports.
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cImageWidget;
class cKeyboardForm;
class cKRXListboxWidget;
class cListboxControlDriverWrapper;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class QHBoxLayout;

class cLoginForm : public cFormBase, public cUserLoginListener
{
    Q_OBJECT
public:
    // The keyboard's size, not scaled.
    static constexpr int kKeyboardWidth = 734;
    static constexpr int kKeyboardHeight = 327;
    static constexpr int kPasswordLength = 16;

    // `GlobalLayer`: the keyboard and popups go on the screen's global layer,
    // the login reports to no listener and the Login key is never disabled
    // (the full-screen login). `Parent`: the form that opens and closes this
    // one on its local layer, if any. `manager` defaults to the holder's.
    cLoginForm(bool GlobalLayer, bool ShowCancel, cFormBase* Parent, cUIUserProfileManager* manager = nullptr);
    ~cLoginForm() override;

    struct sUi {
        QHBoxLayout* mMainLayout = nullptr;
        cImageWidget* mBackgroundImage = nullptr;
        cStyledPanel* mBasePlatePanel = nullptr;
        cStyledPanel* mUserProfilePanel = nullptr;
        cKRXListboxWidget* mUserProfileSelect = nullptr;
        cStyledPanel* mDetailsPanel = nullptr;
        cTextDisplay* mUserNameLabel = nullptr;
        cTextDisplay* mUserNameDisplay = nullptr;
        cTextDisplay* mCommentLabel = nullptr;
        cTextDisplay* mCommentDisplay = nullptr;
        cTextDisplay* mSceneLabel = nullptr;
        cTextDisplay* mSceneDisplay = nullptr;
        cSwitchWidget* mLoginButton = nullptr;
        cSwitchWidget* mCancelButton = nullptr;
    };
    const sUi& GetUi() const { return *mUi; }

    bool IsGlobalLayer() const { return mGlobalLayer; }
    bool IsCancelShown() const { return mShowCancel; }
    cFormBase* GetParentForm() const { return mParentForm; }
    bool IsOpen() const { return mOpen; }
    bool IsKeyboardShown() const { return mKeyboardShown; }
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    cPopupMessage* GetIncorrectPopup() const { return mIncorrectPopup; }
    cPopupMessage* GetConfirmPopup() const { return mConfirmPopup; }
    cPopupMessage* GetSuccessPopup() const { return mSuccessPopup; }
    UWORD GetSelectedUserID() const { return mSelectedUserID; }
    int GetSelectedRow() const { return mSelectedRow; }
    ULONG GetEnteredHash() const { return mEnteredHash; }
    cListboxControlDriverWrapper* GetListDriver() const { return mListDriver; }

    void AddToLayer();
    void RemoveFromLayer();
    void RefreshUsersList();
    void DisplayPasswordKeyboard();
    void ShowKeyboard();
    void HideKeyboard();
    QRect KeyboardPosition() const;
    QString GetLoginString(UWORD UserID) const;
    void SetBackgroundImage(QImage image);
    void SetBackgroundMargin(int margin);
    void CreateDrivers();

    bool event(QEvent* event) override;
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;
    void LoginResult(UWORD UserID, bool Success) override;

signals:
    // A login made on this form succeeded; the user is now the current one.
    void LoginCompleted(UWORD UserID);
    // The form was closed with Cancel.
    void LoginCancelled();

public slots:
    void Open();
    void Close();
    void ExternalCloseRequest(QPoint Point);
    void UserProfileSelectionChanged(bool IndexChanged);
    void LoginButtonPressed();
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void UserProfileChanged();
    void SceneNameChanged(UWORD SceneNumber);

private:
    void CreateUI();
    void CreatePopups();
    void SetUIFromUserProfile(const cUserProfile& profile);
    void SetUISceneNameFromUserProfile(const cUserProfile& profile);
    // After the password is known: confirm a scene recall, else log in.
    void ContinueLogin();
    void PerformLogin();
    void ShowLoginSuccessPopup(UWORD UserID);
    UWORD CurrentUserID() const;

    sUi* mUi;
    cUIUserProfileManager* mManager;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    int mSelectedRow = 0;
    cUserProfile mSelectedProfile;
    UWORD mSelectedUserID = cUIUserProfileManager::kNoUser;
    cKeyboardForm* mKeyboard = nullptr;
    ULONG mEnteredHash;
    cPopupMessage* mIncorrectPopup = nullptr;
    cPopupMessage* mConfirmPopup = nullptr;
    cPopupMessage* mSuccessPopup = nullptr;
    const bool mGlobalLayer;
    const bool mShowCancel;
    bool mKeyboardShown = false;
    bool mOpen = false;
    cFormBase* mParentForm;
};
