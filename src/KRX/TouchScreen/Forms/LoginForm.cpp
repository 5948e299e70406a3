/*
 * Shows the active users in a list, fills the details from the selected row and runs the login.
 * The Login key leads to the password keyboard if the profile has a password, then to a question
 * if a scene would be recalled, and last to PerformLogin. These steps are separate callbacks that
 * share mSelectedUserID, mSelectedProfile and mEnteredHash, so the typed hash is reset to the
 * blank one wherever an attempt ends early or the selection changes. mGlobalLayer decides which
 * layer the keyboard and popups use.
 */
#include "KRX/TouchScreen/Forms/LoginForm.h"

#include "KRX/KRXCommon/Security/Encryption.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SceneListSource.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/CornerSceneDisplay.h"
#include "KRX/TouchScreen/Forms/UserProfileDisplayListItem.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// Fallback for a constructor call without a manager. The result may be null, and the form then
// works with an empty user list.
cUIUserProfileManager* HoldersUserProfileManager()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetUIUserProfileManager() : nullptr;
}

const char* kUserPanelStyle = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";

// Builds a framed text field. The panel is returned for the caller's layout, while the text
// display inside it is handed back through the reference; both belong to the widget tree under
// parent.
cStyledPanel* LoginEntryPanel(QWidget* parent, const char* name, const char* layoutName, QSize minimum,
                              cTextDisplay*& display)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(name);
    panel->SetStyle("TEXT_ENTRY");
    panel->setMinimumSize(minimum);
    auto* layout = new QVBoxLayout(panel);
    layout->setObjectName(layoutName);
    layout->setContentsMargins(4, 4, 4, 4);
    display = new cTextDisplay(panel);
    layout->addWidget(display);
    return panel;
}
} // namespace

// The order matters. The widgets must exist before they are scaled and connected, and the
// selection signal is connected before RefreshUsersList, so that the first selection can already
// fill the details. The popups are made after the scaling call, which therefore does not walk over
// them.
cLoginForm::cLoginForm(bool GlobalLayer, bool ShowCancel, cFormBase* Parent, cUIUserProfileManager* manager)
    : cFormBase(Parent), mUi(new sUi), mManager(manager ? manager : HoldersUserProfileManager()),
      mEnteredHash(BLANK_PASSWORD_HASH), mGlobalLayer(GlobalLayer), mShowCancel(ShowCancel), mParentForm(Parent)
{
    setObjectName("cLoginForm");
    SetHelpTag("Login");
    CreateUI();
    cScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();

    connect(mUi->mUserProfileSelect, &cListboxWidget::SelectedItemChanged, this,
            &cLoginForm::UserProfileSelectionChanged);
    // Queued, so the login starts from the event loop after the key has finished its own release
    // handling. PerformLogin may close the form that holds this key.
    connect(mUi->mLoginButton, &cSwitchWidget::Released, this, &cLoginForm::LoginButtonPressed, Qt::QueuedConnection);
    // Qt runs slots in the order they were connected, so the form is already closed when
    // LoginCancelled goes out.
    connect(mUi->mCancelButton, &cSwitchWidget::Released, this, &cLoginForm::Close);
    connect(mUi->mCancelButton, &cSwitchWidget::Released, this, &cLoginForm::LoginCancelled);
    if (mManager)
        connect(mManager, &cUIUserProfileManager::UserProfileChanged, this, &cLoginForm::UserProfileChanged);
    if (cSceneListSource* scenes = cSceneListSource::Instance())
        connect(scenes, &cSceneListSource::SceneHeaderChanged, this, &cLoginForm::SceneNameChanged,
                Qt::QueuedConnection);

    RefreshUsersList();
    if (!mGlobalLayer)
        CreateDrivers();
}

cLoginForm::~cLoginForm()
{
    // Must come first: it takes the keyboard off its layer while the form and its members are
    // still whole.
    HideKeyboard();
    // Frees just the struct of pointers. The widgets are children of the form and go with it.
    delete mUi;
}

void cLoginForm::CreateDrivers()
{
    // This method is public and the constructor may already have called it; a second call keeps
    // the existing driver.
    if (mListDriver)
        return;
    cExternalControllerManagerBase* controllers =
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
    mListDriver = new cListboxControlDriverWrapper(mUi->mUserProfileSelect, "Login User Select", controllers,
                                                   cListboxControlDriverWrapper::CC_DELTA_DRIVER);
}

void cLoginForm::CreateUI()
{
    cProjectFontManager* fonts = cProjectFontManager::Instance();
    resize(780, 468);

    mUi->mMainLayout = new QHBoxLayout(this);
    mUi->mMainLayout->setObjectName("mMainLayout");
    mUi->mMainLayout->setSpacing(5);
    mUi->mMainLayout->setContentsMargins(0, 0, 0, 0);
    mUi->mBackgroundImage = new cImageWidget(this);
    mUi->mBackgroundImage->setObjectName("mBackgroundImage");
    mUi->mMainLayout->addWidget(mUi->mBackgroundImage);
    auto* backgroundLayout = new QVBoxLayout(mUi->mBackgroundImage);
    backgroundLayout->setObjectName("verticalLayout");
    backgroundLayout->setSpacing(0);
    backgroundLayout->setContentsMargins(0, 0, 0, 0);

    mUi->mBasePlatePanel = new cStyledPanel(mUi->mBackgroundImage);
    mUi->mBasePlatePanel->setObjectName("mBasePlatePanel");
    mUi->mBasePlatePanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    backgroundLayout->addWidget(mUi->mBasePlatePanel);
    auto* plateLayout = new QHBoxLayout(mUi->mBasePlatePanel);
    plateLayout->setObjectName("horizontalLayout");

    // The users.
    mUi->mUserProfilePanel = new cStyledPanel(mUi->mBasePlatePanel);
    mUi->mUserProfilePanel->setObjectName("mUserProfilePanel");
    mUi->mUserProfilePanel->SetStyle(kUserPanelStyle);
    mUi->mUserProfilePanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    mUi->mUserProfilePanel->setMinimumWidth(340);
    plateLayout->addWidget(mUi->mUserProfilePanel);
    auto* usersLayout = new QVBoxLayout(mUi->mUserProfilePanel);
    usersLayout->setObjectName("mUsersLayout");
    // The top margin of 50 leaves room for the title bar, which is 32 high before scaling. The
    // details panel uses the same margin.
    usersLayout->setContentsMargins(9, 50, 9, 9);
    mUi->mUserProfileSelect = new cKRXListboxWidget(mUi->mUserProfilePanel);
    mUi->mUserProfileSelect->setObjectName("mUserProfileSelect");
    mUi->mUserProfileSelect->setMinimumWidth(300);
    usersLayout->addWidget(mUi->mUserProfileSelect);

    // The selected user's details and the keys.
    mUi->mDetailsPanel = new cStyledPanel(mUi->mBasePlatePanel);
    mUi->mDetailsPanel->setObjectName("mDetailsPanel");
    mUi->mDetailsPanel->SetStyle(kUserPanelStyle);
    plateLayout->addWidget(mUi->mDetailsPanel);
    auto* detailsLayout = new QVBoxLayout(mUi->mDetailsPanel);
    detailsLayout->setObjectName("verticalLayout_2");
    detailsLayout->setSpacing(10);
    detailsLayout->setContentsMargins(9, 50, 9, 9);
    auto* form = new QFormLayout();
    form->setObjectName("formLayout_2");
    detailsLayout->addLayout(form);

    // Describes one label and field pair. The double pointers are addresses of members of sUi, so
    // the loop can store the new widgets there.
    struct sRow {
        cTextDisplay** label;
        const char* labelName;
        QString text;
        QSize labelMinimum;
        int labelMaximumWidth;
        cTextDisplay** display;
        const char* panelName;
        const char* layoutName;
        QSize panelMinimum;
    };
    // The third row, for example, puts its label in mSceneLabel and its field in mSceneDisplay.
    // QWIDGETSIZE_MAX leaves the first label without a width limit, while the other two stop at
    // 80.
    const sRow rows[] = {
        {&mUi->mUserNameLabel, "mUserNameLabel", tr("User Name"), {80, 40}, QWIDGETSIZE_MAX, &mUi->mUserNameDisplay,
         "mUserNamePanel", "verticalLayout_5", {250, 40}},
        {&mUi->mCommentLabel, "mCommentLabel", tr("Comment"), {80, 30}, 80, &mUi->mCommentDisplay, "mCommentPanel",
         "verticalLayout_3", {250, 120}},
        {&mUi->mSceneLabel, "mSceneLabel", tr("Scene"), {80, 15}, 80, &mUi->mSceneDisplay, "mScenePanel",
         "verticalLayout_4", {250, 40}},
    };
    for (const sRow& row : rows) {
        auto* label = new cTextDisplay(mUi->mDetailsPanel);
        label->setObjectName(row.labelName);
        label->setMinimumSize(row.labelMinimum);
        label->setMaximumWidth(row.labelMaximumWidth);
        label->SetFontStyle(fonts->mStyleArial12_D1D3D4);
        label->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->SetText(row.text);
        *row.label = label;
        // Also fills the display pointer of the row, so the lines after it may use it.
        cStyledPanel* panel =
            LoginEntryPanel(mUi->mDetailsPanel, row.panelName, row.layoutName, row.panelMinimum, *row.display);
        (*row.display)->SetFontStyle(fonts->mStyleShellDlg11_1D1D1D);
        (*row.display)->SetAlignment(Qt::AlignCenter);
        form->addRow(label, panel);
    }
    // LoginEntryPanel names the panel and its layout but not the display, so the displays get
    // their names here.
    mUi->mUserNameDisplay->setObjectName("mUserNameDisplay");
    mUi->mCommentDisplay->setObjectName("mCommentDisplay");
    mUi->mCommentDisplay->setMinimumHeight(60);
    mUi->mSceneDisplay->setObjectName("mSceneDisplay");

    auto* keysColumn = new QVBoxLayout();
    keysColumn->setObjectName("verticalLayout_6");
    detailsLayout->addLayout(keysColumn, 1);
    auto* keys = new QHBoxLayout();
    keys->setObjectName("mButtonLayout");
    keysColumn->addLayout(keys);
    // Takes the spare height below the keys, which keeps them right under the fields.
    keysColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // This spacer and its twin after the keys share the spare width and so centre them.
    keys->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mUi->mLoginButton = new cSwitchWidget(mUi->mDetailsPanel);
    mUi->mLoginButton->setObjectName("mLoginButton");
    ApplySwitchStyleByName(mUi->mLoginButton, "MOMENTARY_GREEN");
    mUi->mLoginButton->setFixedSize(100, 30);
    mUi->mLoginButton->SetLabelText(tr("Login"));
    keys->addWidget(mUi->mLoginButton);
    // Made even when it is not wanted, because the constructor connects to it either way. Without
    // Cancel it stays hidden and outside the layout.
    mUi->mCancelButton = new cSwitchWidget(mUi->mDetailsPanel);
    mUi->mCancelButton->setObjectName("mCancelButton");
    ApplySwitchStyleByName(mUi->mCancelButton, "MOMENTARY_RED");
    mUi->mCancelButton->setMinimumWidth(100);
    mUi->mCancelButton->setFixedHeight(30);
    mUi->mCancelButton->SetLabelText(tr("Cancel"));
    // Without Cancel the gap before it goes too, so Login stays centred.
    if (mShowCancel) {
        keys->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        keys->addWidget(mUi->mCancelButton);
    } else {
        mUi->mCancelButton->hide();
    }
    keys->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    // The bar height is scaled by hand and cut to whole pixels: a factor of 1.5 gives 48. The
    // result has to fit in a UBYTE.
    const int titleHeight = int(32 * cScreenScaling::GetScalingFactor());
    mUi->mUserProfilePanel->SetTitle(tr("Users"), UBYTE(titleHeight), Qt::Horizontal, Qt::AlignHCenter);
    mUi->mUserProfilePanel->SetFont(fonts->mStyleArial14_D1D3D4);
    mUi->mDetailsPanel->SetTitle(tr("Settings"), UBYTE(titleHeight), Qt::Horizontal, Qt::AlignHCenter);
    mUi->mDetailsPanel->SetFont(fonts->mStyleArial14_D1D3D4);
    mUi->mUserProfileSelect->SetFontStyles(fonts->mStyleArial12_1D1D1D, fonts->mStyleArial12_D1D3D4,
                                           fonts->mStyleArial12_1D1D1D);
}

void cLoginForm::CreatePopups()
{
    // The answers arrive in ActionPopupResult, which tells the popups apart by these pointers.
    // Each is made once and shown again when needed, since its text does not change.
    mIncorrectPopup = new cPopupMessage(this, tr("Incorrect Password"), tr("Try Again?"), POPUP_BUTTONS_YES_NO,
                                        MESSAGE_ICON_WARNING, !mGlobalLayer, true);
    mConfirmPopup = new cPopupMessage(this, tr("Login?"), tr("This will cause a scene recall.\nContinue?"),
                                      POPUP_BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, !mGlobalLayer, true);
    // ActionPopupResult has no call that closes them, so they are set to close themselves.
    for (cPopupMessage* popup : {mIncorrectPopup, mConfirmPopup})
        popup->SetSelfClosing(true);
}

// Gives kNoUser without a manager, so the comparison with a selected user still works.
UWORD cLoginForm::CurrentUserID() const
{
    return mManager ? mManager->GetCurrentUserID() : cUIUserProfileManager::kNoUser;
}

// ---------------------------------------------------------------- layers

void cLoginForm::Open() { AddToLayer(); }
void cLoginForm::Close() { RemoveFromLayer(); }
// Closes as Close does, whatever the point, and does not emit LoginCancelled.
void cLoginForm::ExternalCloseRequest(QPoint Point)
{
    Q_UNUSED(Point);
    RemoveFromLayer();
}

void cLoginForm::AddToLayer()
{
    // Without a parent form there is no local layer to go on. mOpen then stays false, and a later
    // Close does nothing.
    if (!mParentForm)
        return;
    mParentForm->AddToLocalLayer(this, geometry(), eUILayer(2), true);
    mOpen = true;
}

void cLoginForm::RemoveFromLayer()
{
    // Makes a repeated close harmless, for example when Cancel is pressed on a form that was never
    // opened through AddToLayer.
    if (!mOpen)
        return;
    if (mParentForm)
        mParentForm->RemoveFromLocalLayer(this);
    mOpen = false;
}

bool cLoginForm::event(QEvent* event)
{
    // Touches on the form never reach the widgets beneath it.
    if (cUIUtility::IsPointerEvent(event))
        return true;
    return QWidget::event(event);
}

// ---------------------------------------------------------------- users

void cLoginForm::RefreshUsersList()
{
    // Rebuilds all rows and moves the selection to the current user, so a choice the operator had
    // made by hand is lost. Rows count active profiles only and thus differ from user IDs, which
    // is why each item carries its ID. With users 0, 2 and 5 active and 5 current, mSelectedRow
    // becomes 2.
    cKRXListboxWidget* list = mUi->mUserProfileSelect;
    list->RemoveAndDeleteAllItems();
    if (mManager) {
        const UWORD current = mManager->GetCurrentUserID();
        int added = 0;
        for (UWORD id = 0; id < cUIUserProfileManager::kNumberOfUsers; ++id) {
            const cUserProfile profile = mManager->GetUserProfile(id);
            if (!profile.IsActive())
                continue;
            // If no active profile is the current user, mSelectedRow keeps its earlier value,
            // which is 0 at the start.
            if (id == current)
                mSelectedRow = added;
            list->AddItemLater(new cUserProfileDisplayListItem(profile, id, list, mManager));
            ++added;
        }
    }
    list->UpdateList();
    // Has to follow UpdateList, so that the rows just added are there to be selected.
    list->SetSelectedIndex(mSelectedRow);
}

void cLoginForm::UserProfileChanged() { RefreshUsersList(); }

void cLoginForm::UserProfileSelectionChanged(bool IndexChanged)
{
    Q_UNUSED(IndexChanged);
    // Done before anything else, so a hash typed for one user is not carried over to another.
    mEnteredHash = BLANK_PASSWORD_HASH;
    auto* item = qobject_cast<cUserProfileDisplayListItem*>(mUi->mUserProfileSelect->GetSelectedItem());
    // With no usable row, the previous user and profile stay selected and the details stay as they
    // are.
    if (!item || !mManager)
        return;
    mSelectedUserID = item->GetUserID();
    // Kept as a member because the password check and the scene display use it later, without
    // asking the manager again.
    mSelectedProfile = mManager->GetUserProfile(mSelectedUserID);
    SetUIFromUserProfile(mSelectedProfile);
    // On a local layer the user who is already logged in cannot log in again. The full-screen
    // login leaves the key enabled, even for the current user.
    if (!mGlobalLayer)
        mUi->mLoginButton->setEnabled(mSelectedUserID != CurrentUserID());
}

void cLoginForm::SetUIFromUserProfile(const cUserProfile& profile)
{
    // The name and the description are read as Latin-1, one byte per character.
    mUi->mUserNameDisplay->SetText(QString::fromLatin1(profile.GetName()));
    mUi->mCommentDisplay->SetText(QString::fromLatin1(profile.GetDescription()));
    SetUISceneNameFromUserProfile(profile);
}

void cLoginForm::SetUISceneNameFromUserProfile(const cUserProfile& profile)
{
    const UWORD scene = profile.GetSceneToRecall();
    // Tested first, because the marker would otherwise be shown as an ordinary scene number.
    if (scene == cUserProfile::kNoScene) {
        mUi->mSceneDisplay->SetText(tr("No Scene Recall"));
        return;
    }
    // Scenes count from 0 inside and from 1 on the screen: scene 4 is shown as "5)" followed by
    // its name.
    mUi->mSceneDisplay->SetText(QString::number(scene + 1) + ")  " + SceneNameOf(scene));
}

void cLoginForm::SceneNameChanged(UWORD SceneNumber)
{
    // Only a change to the scene that the selected profile recalls needs new text. The first test
    // skips the profile member as long as no user has been selected.
    if (mSelectedUserID != cUIUserProfileManager::kNoUser && SceneNumber == mSelectedProfile.GetSceneToRecall())
        SetUISceneNameFromUserProfile(mSelectedProfile);
}

// ---------------------------------------------------------------- logging in

void cLoginForm::LoginButtonPressed()
{
    if (mSelectedUserID == cUIUserProfileManager::kNoUser)
        return;
    // A stored blank hash means the profile has no password, so the keyboard is skipped.
    if (mSelectedProfile.GetPasswordHash() != BLANK_PASSWORD_HASH) {
        DisplayPasswordKeyboard();
        return;
    }
    mEnteredHash = BLANK_PASSWORD_HASH;
    ContinueLogin();
}

void cLoginForm::ContinueLogin()
{
    // Reached from the Login key or from a correct password. The hash stays in mEnteredHash while
    // the question is shown. A Yes goes straight to PerformLogin, since coming back here would ask
    // the same question again.
    if (mManager && mManager->LoginWillCauseSceneRecall(mSelectedUserID)) {
        mConfirmPopup->Display();
        return;
    }
    PerformLogin();
}

void cLoginForm::PerformLogin()
{
    // Copied because the login can bring a UserProfileChanged, which refills the list and may
    // change mSelectedUserID before the signal below is sent.
    const UWORD user = mSelectedUserID;
    // The form passes itself as listener on a local layer only, so the full-screen login gets no
    // LoginResult from this call. A missing manager counts as a failed login.
    const bool success = mManager && mManager->LoginUser(user, mEnteredHash, mGlobalLayer ? nullptr : this);
    if (!success) {
        mIncorrectPopup->Display();
        mEnteredHash = BLANK_PASSWORD_HASH;
    }
    // Runs after a failure as well. A form that was not opened through AddToLayer stays where it
    // is.
    if (mOpen)
        Close();
    // Sent last, so receivers find the form already closed if it was open.
    if (success)
        emit LoginCompleted(user);
}

void cLoginForm::LoginResult(UWORD UserID, bool Success)
{
    // The hash is dropped whatever the outcome. A failure needs no message here, because
    // PerformLogin shows one from the value LoginUser returns.
    mEnteredHash = BLANK_PASSWORD_HASH;
    if (Success)
        ShowLoginSuccessPopup(UserID);
}

QString cLoginForm::GetLoginString(UWORD UserID) const
{
    // Without a manager the name is empty, but the sentence is still returned.
    const QString name = mManager ? QString::fromLatin1(mManager->GetUserProfile(UserID).GetName()) : QString();
    //: %1:User name
    return tr("The user %1 has logged in").arg(name);
}

void cLoginForm::ShowLoginSuccessPopup(UWORD UserID)
{
    // The user's name is part of the text, so the popup is built anew for each login. On the first
    // call the pointer is null and the delete does nothing.
    delete mSuccessPopup;
    mSuccessPopup = new cPopupMessage(this, tr("Login Successful"), GetLoginString(UserID), POPUP_BUTTONS_OK,
                                      MESSAGE_ICON_INFORMATION, !mGlobalLayer, true);
    mSuccessPopup->SetSelfClosing(true);
    mSuccessPopup->Display();
}

void cLoginForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (result != MESSAGE_RESULT_POSITIVE_ACTION) {
        // "No" to the scene recall ends the attempt: the typed password's
        // hash is not kept until the next one.
        if (source == mConfirmPopup)
            mEnteredHash = BLANK_PASSWORD_HASH;
        return;
    }
    // A Yes to the scene recall logs in with the hash kept since the password was typed. A Yes
    // after a wrong password opens the keyboard again for the user still selected. The OK of the
    // success popup matches neither case and needs no action.
    if (source == mConfirmPopup)
        PerformLogin();
    else if (source == mIncorrectPopup)
        DisplayPasswordKeyboard();
}

// ---------------------------------------------------------------- keyboard

void cLoginForm::DisplayPasswordKeyboard()
{
    // Made on first use and then kept. The connection belongs inside this block, as repeating it
    // would handle one key press several times.
    if (!mKeyboard) {
        mKeyboard = new cKeyboardForm(QString(), KEYBOARD_BUTTONS_APPLY_CANCEL.data(), eCS_AlphaNumeric,
                                      kPasswordLength, this);
        mKeyboard->SetPasswordEchoMode(true);
        mKeyboard->SetTitleText(tr("Enter Password"));
        connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cLoginForm::KeyboardResult);
    }
    // Clears what was typed in an earlier attempt, which the kept keyboard would still hold.
    mKeyboard->SetText(QString());
    ShowKeyboard();
}

QRect cLoginForm::KeyboardPosition() const
{
    // Centres the keyboard on the form, in the coordinates of the form's parent widget. For a form
    // at 0,0 of 780 by 468 the centre is 389,233, and the keyboard's top left corner lands on
    // 23,70.
    QRect rect(0, 0, kKeyboardWidth, kKeyboardHeight);
    rect.moveCenter(geometry().center());
    return rect;
}

void cLoginForm::ShowKeyboard()
{
    // Without a form holder or a keyboard nothing is shown, and mKeyboardShown stays false.
    if (!mFormHolder || !mKeyboard)
        return;
    // Taken off first so that it is not put on the layer twice. It then reappears at a position
    // worked out from the form's present geometry.
    if (mKeyboardShown)
        HideKeyboard();
    if (mGlobalLayer)
        AddToGlobalLayer(mKeyboard, KeyboardPosition(), eUILayer(6), true);
    else
        AddToLocalLayer(mKeyboard, KeyboardPosition(), eUILayer(6), true);
    mKeyboardShown = true;
}

void cLoginForm::HideKeyboard()
{
    // Also covers a keyboard that was never made, since the flag is set only after ShowKeyboard
    // has found one. The destructor relies on this.
    if (!mKeyboardShown)
        return;
    // Must pick the same layer as ShowKeyboard did; mGlobalLayer is const, so the two cannot
    // differ.
    if (mGlobalLayer)
        RemoveFromGlobalLayer(mKeyboard);
    else
        RemoveFromLocalLayer(mKeyboard);
    mKeyboardShown = false;
}

void cLoginForm::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    Q_UNUSED(Source);
    // Leaving the keyboard ends the attempt, with no popup and no login.
    if (Result != MESSAGE_RESULT_POSITIVE_ACTION) {
        mEnteredHash = BLANK_PASSWORD_HASH;
        HideKeyboard();
        return;
    }
    // Just the hash of the typed text is kept, and that hash is what LoginUser gets later.
    mEnteredHash = cProjectUIUtility::EncryptPassword(mKeyboard->GetText());
    HideKeyboard();
    // Compared here with the selected profile, so a wrong password is reported at once and neither
    // the scene question nor LoginUser is reached.
    if (mEnteredHash != mSelectedProfile.GetPasswordHash()) {
        mIncorrectPopup->Display();
        mEnteredHash = BLANK_PASSWORD_HASH;
        return;
    }
    ContinueLogin();
}

// ---------------------------------------------------------------- background

void cLoginForm::SetBackgroundImage(QImage image) { mUi->mBackgroundImage->SetImage(image, cImageWidget::NATURAL_SIZE); }

void cLoginForm::SetBackgroundMargin(int margin)
{
    // Sets the margin of the layout inside the image widget, so a strip of the image this wide
    // shows around the base plate. The layout exists from CreateUI on.
    mUi->mBackgroundImage->layout()->setContentsMargins(margin, margin, margin, margin);
}
