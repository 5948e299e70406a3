#pragma once
// The full screen shown while the surface is locked, with "Unlock Surface" on
// the screens that may unlock it. Without a password the current user unlocks
// at once; otherwise only a login completed on this screen, by the user who
// was current when the surface was locked or by the administrator, unlocks.
// A login elsewhere or a user named over the network does not.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class QVBoxLayout;
class cImageWidget;
class cLoginForm;
class cSwitchWidget;
class cUIUserProfileManager;

struct Ui_cSurfaceLockForm {
    QVBoxLayout* verticalLayout;
    cImageWidget* mBackgroundImage;
    cSwitchWidget* mUnlockButton;

    void setupUi(QWidget* form);
};

class cSurfaceLockForm : public cFormBaseTouchScreenTypeAware
{
    Q_OBJECT
public:
    static constexpr const char* kLockPicture = "://Backgrounds/Lock screen.png";
    // The administrator's profile.
    static constexpr UWORD kAdminUserID = 0;

    cSurfaceLockForm(eTouchScreenType type, QWidget* parent);
    ~cSurfaceLockForm() override;

    void AboutToShowForm() override;
    void ConnectSignalSlots();
    // The users the form asks; the UI manager holder's by default.
    void SetUserProfileManager(cUIUserProfileManager* manager);

    Ui_cSurfaceLockForm* GetUi() const { return mUi; }
    cLoginForm* GetLoginForm() const { return mLoginForm; }
    UWORD GetLockingUser() const { return mLockingUser; }
    bool IsWaitingForLogin() const { return mWaitingForLogin; }

public slots:
    void ExternalCloseRequest(QPoint Point) { Q_UNUSED(Point); }
    void UnlockSurfaceButtonPressed();
    void UserLogin(UWORD UserID);
    void LoginCancelled();

private:
    void CreateUI();

    Ui_cSurfaceLockForm* mUi;
    cLoginForm* mLoginForm = nullptr;
    cUIUserProfileManager* mUsers = nullptr;
    UWORD mLockingUser;
    bool mWaitingForLogin = false;
};
