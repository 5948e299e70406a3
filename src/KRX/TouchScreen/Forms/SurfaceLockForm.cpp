#include "KRX/TouchScreen/Forms/SurfaceLockForm.h"

#include "KRX/KRXCommon/Security/Encryption.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/LoginForm.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QPixmap>
#include <QVBoxLayout>

void Ui_cSurfaceLockForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cSurfaceLockForm");
    form->resize(1024, 768);
    form->setWindowTitle(QString());
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    mBackgroundImage = new cImageWidget(form);
    mBackgroundImage->setObjectName("mBackgroundImage");
    verticalLayout->addWidget(mBackgroundImage);
    mUnlockButton = new cSwitchWidget(mBackgroundImage);
    mUnlockButton->setObjectName("mUnlockButton");
    mUnlockButton->setGeometry(422, 490, 180, 30);
    mUnlockButton->setMinimumSize(180, 30);
    mUnlockButton->setMaximumSize(180, 30);
}

cSurfaceLockForm::cSurfaceLockForm(eTouchScreenType type, QWidget* parent)
    : cFormBaseTouchScreenTypeAware(type, parent), mUi(new Ui_cSurfaceLockForm),
      mLockingUser(cUIUserProfileManager::kNoUser)
{
    CreateUI();
    connect(mUi->mUnlockButton, &cSwitchWidget::Released, this, &cSurfaceLockForm::UnlockSurfaceButtonPressed);
    if (cUIManagerHolder::HasInstance())
        SetUserProfileManager(cUIManagerHolder::Instance()->GetUIUserProfileManager());
}

cSurfaceLockForm::~cSurfaceLockForm() { delete mUi; }

void cSurfaceLockForm::CreateUI()
{
    mUi->setupUi(this);
    mUi->mBackgroundImage->SetPixmap(QPixmap(kLockPicture), cImageWidget::NATURAL_SIZE);
    cProjectFontManager* fonts = cTouchScreenFontManager::Instance()->mProjectFontManager;
    mUi->mUnlockButton->SetStyle("MOMENTARY_YELLOW_ICON_YELLOW_LOCK_BUTTON");
    mUi->mUnlockButton->SetFonts(fonts->mStyleArial12_E1C800, fonts->mStyleArial12_1D1D1D, fonts->mStyleArial12_505050);
    mUi->mUnlockButton->SetLabelText(tr("Unlock Surface"));
    // Only the settings and unified screens may unlock.
    mUi->mUnlockButton->setVisible(mTouchScreenType == eTouchScreenSettings || mTouchScreenType == eTouchScreenUnified);
}

void cSurfaceLockForm::ConnectSignalSlots()
{
    connect(mUi->mUnlockButton, &cSwitchWidget::Released, this, &cSurfaceLockForm::UnlockSurfaceButtonPressed,
            Qt::UniqueConnection);
}

void cSurfaceLockForm::SetUserProfileManager(cUIUserProfileManager* manager)
{
    mUsers = manager;
    mLockingUser = mUsers ? mUsers->GetCurrentUserID() : cUIUserProfileManager::kNoUser;
}

void cSurfaceLockForm::AboutToShowForm()
{
    // Shown as the surface locks: whoever is current now locked it.
    if (mUsers)
        mLockingUser = mUsers->GetCurrentUserID();
    mWaitingForLogin = false;
    cFormBaseTouchScreenTypeAware::AboutToShowForm();
}

void cSurfaceLockForm::UnlockSurfaceButtonPressed()
{
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    if (!mUsers || mUsers->GetCurrentUserProfile().GetPasswordHash() == BLANK_PASSWORD_HASH) {
        if (surface)
            surface->SetSurfaceLock(false);
        return;
    }
    if (!mLoginForm) {
        mLoginForm = new cLoginForm(true, true, this, mUsers);
        const QRect screen = cScreenScaling::GetScaledGeometry(0, 0, 1024, 768);
        mLoginForm->setFixedSize(cScreenScaling::GetScaledGeometry(0, 0, 700, 500).size());
        mLoginForm->move((screen.width() - mLoginForm->width()) / 2, (screen.height() - mLoginForm->height()) / 2);
        mLoginForm->SetFormHolder(GetFormHolder());
        connect(mLoginForm, &cLoginForm::LoginCompleted, this, &cSurfaceLockForm::UserLogin);
        connect(mLoginForm, &cLoginForm::LoginCancelled, this, &cSurfaceLockForm::LoginCancelled);
    }
    mWaitingForLogin = true;
    mLoginForm->Open();
}

void cSurfaceLockForm::LoginCancelled() { mWaitingForLogin = false; }

void cSurfaceLockForm::UserLogin(UWORD UserID)
{
    if (!mWaitingForLogin)
        return;
    mWaitingForLogin = false;
    if (UserID != mLockingUser && UserID != kAdminUserID)
        return;
    if (cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        surface->SetSurfaceLock(false);
}
