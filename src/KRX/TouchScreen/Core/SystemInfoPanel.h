#pragma once
// The body of the home screen: the system's units in a status column (mix
// rack, surface and up to three expanders, each with its status icon and a
// notification page that slides out over the middle), the product logo with
// the firmware, current user, last show and last scene, and the clock column.
// What the event logs report is filed as notifications on the page of its
// unit. The lock, power-down and switch-user buttons of the clock column are
// built hidden; their handlers stay connected.
#include "KRX/KRXCommon/EventLog/EventLogSources.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ScreenState.h"

#include <QList>

class QParallelAnimationGroup;
class QStackedWidget;
class cCorvelDeviceStatusWidget;
class cDeviceStatusWidget;
class cImageWidget;
class cKeyboardForm;
class cLoginForm;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUIUserProfileManager;
struct Ui_cSystemInfoPanel;

class cSystemInfoPanel : public cFormBase
{
    Q_OBJECT
public:
    static constexpr const char* kMixRackPLLName = "PLL Locked Source";
    static constexpr const char* kSurfacePLLName = "Surface PLL Locked";
    static constexpr int kSlideMs = 400;
    static constexpr int kExpanderSlots = 3;

    explicit cSystemInfoPanel(QWidget* parent);
    ~cSystemInfoPanel() override;

    void AboutToHideForm() override;
    void AboutToShowForm() override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    // A notification in a unit's log, with the screen a tap on it opens.
    void NotificationReported(eEventLogSources source, QString text, eScreenState screenState);
    // An error in a unit's log: the unit's page shows an error line, with
    // the error's text when there is one.
    void ErrorReported(eEventLogSources source, const QString& reason = QString());
    void ClearErrorNotifications();

    void ShowProblemDeviceStatusPanel();
    void HandleDeviceButtonPress(cSwitchWidget* button);
    void DisplaySelectedDevice();
    void ShowStatusSlideout();
    void HideStatusSlideout();
    // Locks the surface at once, without asking.
    void LockSurface();
    void DisplayWrongPasswordPopup();
    void DisplaySurfaceLockPasswordKeyboard();
    // The users the panel follows; the UI manager holder's by default.
    void SetUserProfileManager(cUIUserProfileManager* manager);

    bool IsShown() const { return IsShowing(); }
    Ui_cSystemInfoPanel* GetUi() const { return mUi; }
    cDeviceStatusWidget* GetMixRackStatus() const { return mMixRackPage; }
    cDeviceStatusWidget* GetSurfaceStatus() const { return mSurfacePage; }
    const QList<cCorvelDeviceStatusWidget*>& GetExpanderStatus() const { return mExpanderPages; }
    cSwitchWidget* GetExpanderButton(int slot) const;
    cImageWidget* GetExpanderIcon(int slot) const;
    cSwitchWidget* GetPressedButton() const { return mPressedButton; }
    QWidget* GetSelectedPage() const { return mSelectedPage; }
    cStyledPanel* GetSlideout() const { return mSlideout; }
    QStackedWidget* GetDeviceStack() const { return mDeviceStack; }
    QParallelAnimationGroup* GetAnimationGroup() const { return mAnimationGroup; }
    bool IsGeometryReady() const { return mGeometryReady; }
    int GetSlideoutX() const { return mSlideoutX; }
    int GetOpenWidth() const { return mOpenWidth; }
    cPopupMessage* GetLockPopup() const { return mLockPopup; }
    cPopupMessage* GetPowerDownPopup() const { return mPowerDownPopup; }
    cPopupMessage* GetWrongPasswordPopup() const { return mWrongPasswordPopup; }
    cKeyboardForm* GetPasswordKeyboard() const { return mPasswordKeyboard; }
    cLoginForm* GetLoginForm() const { return mLoginForm; }

public slots:
    void CurrentUserChanged(UWORD UserID);
    void UserProfileChanged(UWORD UserID);
    void SceneRecalled(QString SceneName, UWORD SceneNumber);
    void DeviceButtonPressed();
    void StageBoxStatusChanged();
    void SurfaceStatusChanged();
    void NotificationClicked(eScreenState ScreenState);
    void CorvexDeviceStatusChanged();
    void CorvexDeviceDescriptionChanged(QString Description);
    void CorvexDeviceIsPresentChanged(bool IsPresent);
    void PowerDownButtonPressed();
    void LockSurfaceButtonPressed();
    void UsersButtonPressed();
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateUI();
    void CreateSystemStatus();
    void StartSlide(int width, int stackX, bool closing);
    void ShowCurrentUser();
    int SlotOf(QObject* sender) const;
    cDeviceStatusWidget* PageOf(eEventLogSources source) const;

    Ui_cSystemInfoPanel* mUi;
    cPopupMessage* mPowerDownPopup = nullptr;
    cPopupMessage* mLockPopup = nullptr;
    cLoginForm* mLoginForm = nullptr;
    cKeyboardForm* mPasswordKeyboard = nullptr;
    cPopupMessage* mWrongPasswordPopup = nullptr;
    cDeviceStatusWidget* mMixRackPage = nullptr;
    cDeviceStatusWidget* mSurfacePage = nullptr;
    QList<cCorvelDeviceStatusWidget*> mExpanderPages;
    QWidget* mSelectedPage = nullptr;
    QList<cSwitchWidget*> mExpanderButtons;
    cSwitchWidget* mPressedButton = nullptr;
    QList<cImageWidget*> mExpanderIcons;
    cStyledPanel* mSlideout = nullptr;
    QStackedWidget* mDeviceStack = nullptr;
    UWORD mSlideoutX = 0;
    UWORD mOpenWidth = 0;
    QParallelAnimationGroup* mAnimationGroup = nullptr;
    bool mGeometryReady = false;
    cUIUserProfileManager* mUsers = nullptr;
};
