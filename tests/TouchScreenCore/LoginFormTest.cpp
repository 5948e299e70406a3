// The login form: the list of active users, the selected user's details, the
// login with and without a password, the scene-recall confirmation, and the
// popups and keyboard it shows on its holder's layers.
#include "KRX/KRXCommon/Security/Encryption.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/GlobalLayerHost.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/LoginForm.h"
#include "KRX/TouchScreen/Forms/UserProfileDisplayListItem.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "SceneNamesTestSupport.h"
#include "UnitPanelsTestSupport.h"


#include <memory>
#include <thread>

namespace {

class cRecordingGlobalLayer : public cGlobalLayerHost
{
public:
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) override { mShown.append(detail); }
    void PublicRemoveFromGlobalLayer(QWidget* widget) override
    {
        for (int i = 0; i < mShown.size(); ++i)
            if (mShown[i].mWidget == widget)
                mShown.removeAt(i--);
    }
    bool Shows(QWidget* widget) const
    {
        for (const sLayeredWidgetDetail& d : mShown)
            if (d.mWidget == widget)
                return true;
        return false;
    }
    QList<sLayeredWidgetDetail> mShown;
};

cUserProfile User(const char* name, ULONG hash = BLANK_PASSWORD_HASH, UWORD scene = cUserProfile::kNoScene)
{
    cUserProfile profile;
    profile.SetName(name);
    profile.SetActive(true);
    profile.SetPasswordHash(hash);
    profile.SetSceneToRecall(scene);
    return profile;
}

// The surface's user identification the manager links to is not built here.
class LoginFormTest : public cUnitPanelsTest
{
protected:
    void SetUp() override
    {
        cUnitPanelsTest::SetUp();
        mUsers = new cUIUserProfileManager("");
        cUserProfile none;
        // The Admin's active flag is not the interface's to change: an
        // inactive Admin arrives from the rack like any profile it reports.
        cQZNetMessage admin;
        cUserProfile::PackQZNetMessage(none, admin);
        admin.mMethod = cUIUserProfileManager::M_FIRST_PROFILE;
        mUsers->EntrypointMessage(admin);
        for (UWORD id = 1; id < 10; ++id)
            mUsers->SetUserProfile(id, none);
        cUserProfile alice = User("Alice"), bob = User("Bob", cProjectUIUtility::EncryptPassword("open sesame")),
                     carol = User("Carol", BLANK_PASSWORD_HASH, 0);
        mUsers->SetUserProfile(1, alice);
        mUsers->SetUserProfile(4, bob);
        mUsers->SetUserProfile(7, carol);
        mScenes.mNames[0] = "Opening";
        mScenes.mNames[5] = "Interval";
        cSceneListSource::Publish(&mScenes);
        cGlobalLayerHost::RegisterSecondDialog(&mGlobal);
    }
    void DestroyObjects() override
    {
        mHolder.reset();
        cGlobalLayerHost::RegisterSecondDialog(nullptr);
        cSceneListSource::Publish(nullptr);
        delete mUsers;
        cUnitPanelsTest::DestroyObjects();
    }
    // A form in a holder of the full screen, as the login page holds it.
    cLoginForm* Make(bool globalLayer)
    {
        auto* form = new cLoginForm(globalLayer, !globalLayer, nullptr, mUsers);
        mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, form, QSize(1024, 768));
        form->setGeometry(0, 0, 1024, 768);
        return form;
    }
    // A form opened on the local layer of a panel in a holder, with Cancel.
    cLoginForm* OpenOnAPanel()
    {
        auto* panel = new cFormBase(nullptr);
        mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, panel, QSize(790, 600));
        auto* form = new cLoginForm(false, true, panel, mUsers);
        form->setGeometry(45, 50, 700, 500);
        // The panel passes its holder down, so the form's popups have layers.
        form->SetFormHolder(mHolder.get());
        form->Open();
        return form;
    }
    static QStringList Rows(cLoginForm* form)
    {
        QStringList rows;
        for (cAbstractListItem* item : form->GetUi().mUserProfileSelect->GetItems())
            rows << item->GetDescription();
        return rows;
    }
    static void Select(cLoginForm* form, int row) { form->GetUi().mUserProfileSelect->SetSelectedIndex(row); }
    static void Login(cLoginForm* form)
    {
        Tap(form->GetUi().mLoginButton);
        QCoreApplication::processEvents();
    }
    // Bob (row 1) selected and his login key pressed: the password keyboard.
    static cKeyboardForm* AskBobsPassword(cLoginForm* form)
    {
        Select(form, 1);
        Login(form);
        return form->GetKeyboard();
    }

    cUIUserProfileManager* mUsers = nullptr;
    cTestSceneNames mScenes;
    cRecordingGlobalLayer mGlobal;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(LoginFormTest, ListsTheActiveUsersAndFollowsProfileChanges)
{
    cLoginForm* form = Make(true);
    EXPECT_EQ(Rows(form), (QStringList{"Alice", "Bob", "Carol"}));
    Select(form, 1);
    EXPECT_EQ(form->GetSelectedUserID(), 4);
    EXPECT_EQ(form->GetUi().mUserNameDisplay->GetText(), "Bob");

    // Deactivated elsewhere: the row goes at once; nobody is logged in, so the
    // remembered row is selected again.
    cUserProfile gone = mUsers->GetUserProfile(1);
    gone.SetActive(false);
    mUsers->SetUserProfile(1, gone);
    EXPECT_EQ(Rows(form), (QStringList{"Bob", "Carol"}));
    EXPECT_EQ(form->GetUi().mUserProfileSelect->GetSelectedIndex(), 0);

    // Logged in, the current user's row is selected on every refresh.
    ASSERT_TRUE(mUsers->LoginUser(7, BLANK_PASSWORD_HASH, nullptr));
    cUserProfile back = User("Alice");
    mUsers->SetUserProfile(1, back);
    EXPECT_EQ(Rows(form), (QStringList{"Alice", "Bob", "Carol"}));
    EXPECT_EQ(form->GetSelectedRow(), 2);
    EXPECT_EQ(form->GetSelectedUserID(), 7);
}

TEST_F(LoginFormTest, RowsMarkPasswordSceneAndTheCurrentUser)
{
    ASSERT_TRUE(mUsers->LoginUser(1, BLANK_PASSWORD_HASH, nullptr));
    cLoginForm* form = Make(true);
    QList<cUserProfileDisplayListItem*> rows;
    for (cAbstractListItem* item : form->GetUi().mUserProfileSelect->GetItems())
        rows << qobject_cast<cUserProfileDisplayListItem*>(item);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0]->IsCurrentUser());
    EXPECT_FALSE(rows[0]->HasPassword() || rows[0]->HasScene());
    EXPECT_TRUE(rows[1]->HasPassword());
    EXPECT_FALSE(rows[1]->HasScene());
    EXPECT_TRUE(rows[2]->HasScene());
    ASSERT_TRUE(mUsers->LoginUser(7, BLANK_PASSWORD_HASH, nullptr));
    EXPECT_FALSE(rows[0]->IsCurrentUser());
    EXPECT_TRUE(rows[2]->IsCurrentUser());
}

TEST_F(LoginFormTest, SceneTextNamesTheLoginSceneAndFollowsItsHeader)
{
    cLoginForm* form = Make(true);
    cTextDisplay* scene = form->GetUi().mSceneDisplay;
    Select(form, 0);
    EXPECT_EQ(scene->GetText(), "No Scene Recall");
    Select(form, 2);
    EXPECT_EQ(scene->GetText(), "1)  Opening");

    mScenes.mNames[0] = "Overture";
    mScenes.mNames[5] = "Finale";
    emit mScenes.SceneHeaderChanged(5);
    QCoreApplication::processEvents();
    EXPECT_EQ(scene->GetText(), "1)  Opening");
    emit mScenes.SceneHeaderChanged(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(scene->GetText(), "1)  Overture");
}

TEST_F(LoginFormTest, NoPasswordLogsInWithOneTouch)
{
    cLoginForm* form = Make(true);
    Select(form, 0);
    Login(form);
    EXPECT_EQ(mUsers->GetCurrentUserID(), 1);
    EXPECT_EQ(form->GetKeyboard(), nullptr);
    // The full-screen login passes no listener: no success popup.
    EXPECT_EQ(form->GetSuccessPopup(), nullptr);
    EXPECT_FALSE(form->GetIncorrectPopup()->IsDisplaying());
}

TEST_F(LoginFormTest, PasswordGoesThroughTheKeyboard)
{
    cLoginForm* form = Make(true);
    cKeyboardForm* keyboard = AskBobsPassword(form);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(mUsers->GetCurrentUserID(), cUIUserProfileManager::kNoUser);
    EXPECT_TRUE(mGlobal.Shows(keyboard));
    EXPECT_EQ(mGlobal.mShown.last().mRect, QRect(145, 220, 734, 327));
    EXPECT_EQ(mGlobal.mShown.last().mLayer, 6);

    // Cancelled: nothing changes and the form stays.
    form->KeyboardResult(keyboard, MESSAGE_RESULT_NO_ACTION);
    EXPECT_FALSE(mGlobal.Shows(keyboard));
    EXPECT_EQ(mUsers->GetCurrentUserID(), cUIUserProfileManager::kNoUser);
    EXPECT_EQ(form->GetEnteredHash(), BLANK_PASSWORD_HASH);

    // Wrong: "Incorrect Password"; its Yes opens the keyboard again, cleared.
    Login(form);
    keyboard->SetText("guess");
    form->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(mGlobal.Shows(form->GetIncorrectPopup()));
    EXPECT_EQ(form->GetIncorrectPopup()->GetTitleLabel()->GetText(), "Incorrect Password");
    EXPECT_EQ(form->GetEnteredHash(), BLANK_PASSWORD_HASH);
    EXPECT_EQ(mUsers->GetCurrentUserID(), cUIUserProfileManager::kNoUser);
    form->ActionPopupResult(form->GetIncorrectPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(mGlobal.Shows(keyboard));
    EXPECT_EQ(keyboard->GetText(), "");

    keyboard->SetText("open sesame");
    form->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_FALSE(mGlobal.Shows(keyboard));
    EXPECT_EQ(mUsers->GetCurrentUserID(), 4);
    EXPECT_EQ(form->GetEnteredHash(), BLANK_PASSWORD_HASH);
}

// A password the form took but the manager refuses, because the rack changed
// it on the network's thread an instant before: "Incorrect Password", nobody
// logged in, and the typed password's hash is not kept for the next attempt.
TEST_F(LoginFormTest, ALoginTheManagerRefusesForgetsTheTypedPassword)
{
    cLoginForm* form = Make(true);
    cKeyboardForm* keyboard = AskBobsPassword(form);
    ASSERT_NE(keyboard, nullptr);
    // The form hears of the change only on its next pass of the event loop.
    std::thread rack([this] {
        cUserProfile bob = User("Bob", cProjectUIUtility::EncryptPassword("new secret"));
        mUsers->SetUserProfile(4, bob);
    });
    rack.join();
    ASSERT_EQ(form->GetSelectedUserID(), 4);
    keyboard->SetText("open sesame");
    form->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(mUsers->GetCurrentUserID(), cUIUserProfileManager::kNoUser);
    EXPECT_TRUE(mGlobal.Shows(form->GetIncorrectPopup()));
    EXPECT_EQ(form->GetEnteredHash(), BLANK_PASSWORD_HASH);
    QCoreApplication::processEvents();
}

// The right password, then "No" to the scene recall it would bring: nobody new
// is logged in and the typed password's hash does not outlive the attempt.
TEST_F(LoginFormTest, NoToTheSceneRecallForgetsTheTypedPassword)
{
    ASSERT_TRUE(mUsers->LoginUser(1, BLANK_PASSWORD_HASH, nullptr));
    cUserProfile dave = User("Dave", cProjectUIUtility::EncryptPassword("cue nine"), 5);
    mUsers->SetUserProfile(9, dave);
    cLoginForm* form = Make(true);
    Select(form, 3);
    ASSERT_EQ(form->GetSelectedUserID(), 9);
    ASSERT_TRUE(mUsers->LoginWillCauseSceneRecall(9));
    Login(form);
    cKeyboardForm* keyboard = form->GetKeyboard();
    ASSERT_NE(keyboard, nullptr);
    keyboard->SetText("cue nine");
    form->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE_ACTION);
    ASSERT_TRUE(form->GetConfirmPopup()->IsDisplaying());
    EXPECT_NE(form->GetEnteredHash(), BLANK_PASSWORD_HASH);

    form->ActionPopupResult(form->GetConfirmPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_EQ(mUsers->GetCurrentUserID(), 1);
    EXPECT_EQ(form->GetEnteredHash(), BLANK_PASSWORD_HASH);
}

TEST_F(LoginFormTest, SceneRecallAsksFirstAndListenerGetsTheSuccessPopup)
{
    // User 1 was last: a login as user 7 will recall scene 0.
    ASSERT_TRUE(mUsers->LoginUser(1, BLANK_PASSWORD_HASH, nullptr));
    cLoginForm* form = Make(false);
    form->GetUi().mUserProfileSelect->SetSelectedIndex(0);
    // On its own row the current user cannot log in again; elsewhere they can.
    EXPECT_FALSE(form->GetUi().mLoginButton->isEnabled());
    Select(form, 2);
    EXPECT_TRUE(form->GetUi().mLoginButton->isEnabled());
    ASSERT_TRUE(mUsers->LoginWillCauseSceneRecall(7));

    Login(form);
    EXPECT_TRUE(form->GetConfirmPopup()->IsDisplaying());
    EXPECT_EQ(mUsers->GetCurrentUserID(), 1);
    form->ActionPopupResult(form->GetConfirmPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_EQ(mUsers->GetCurrentUserID(), 1);

    Login(form);
    form->ActionPopupResult(form->GetConfirmPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(mUsers->GetCurrentUserID(), 7);
    ASSERT_NE(form->GetSuccessPopup(), nullptr);
    EXPECT_TRUE(form->GetSuccessPopup()->IsDisplaying());
    EXPECT_EQ(form->GetLoginString(7), "The user Carol has logged in");
    EXPECT_EQ(form->GetSuccessPopup()->GetMessageLines().value(0)->GetText(), "The user Carol has logged in");
}

TEST_F(LoginFormTest, OpenedOnItsParentsLayerAndClosedByALogin)
{
    cLoginForm* form = OpenOnAPanel();
    auto* panel = static_cast<cFormBase*>(form->parentWidget());
    EXPECT_FALSE(form->GetUi().mCancelButton->isHidden());
    EXPECT_TRUE(form->IsOpen());
    ASSERT_EQ(panel->GetLocalLayerWidgets().size(), 1);
    EXPECT_EQ(panel->GetLocalLayerWidgets()[0]->mWidget, form);
    EXPECT_EQ(panel->GetLocalLayerWidgets()[0]->mLayer, 2);

    Select(form, 0);
    form->LoginButtonPressed();
    EXPECT_EQ(mUsers->GetCurrentUserID(), 1);
    EXPECT_FALSE(form->IsOpen());
    form->Close();
    EXPECT_FALSE(form->IsOpen());
}

TEST_F(LoginFormTest, AWrongPasswordKeepsTheFormOpenAndTriesNoLogin)
{
    cLoginForm* form = OpenOnAPanel();
    QSignalSpy completed(form, &cLoginForm::LoginCompleted);

    Select(form, 1);
    form->LoginButtonPressed();
    cKeyboardForm* keyboard = form->GetKeyboard();
    ASSERT_NE(keyboard, nullptr);
    keyboard->SetText("guess");
    form->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(form->IsOpen());
    EXPECT_EQ(mUsers->GetCurrentUserID(), cUIUserProfileManager::kNoUser);
    EXPECT_EQ(completed.count(), 0);
    EXPECT_EQ(form->GetEnteredHash(), BLANK_PASSWORD_HASH);

    // Right the second time: logged in, and the form closes.
    keyboard->SetText("open sesame");
    form->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(mUsers->GetCurrentUserID(), 4);
    EXPECT_FALSE(form->IsOpen());
    ASSERT_EQ(completed.count(), 1);
    EXPECT_EQ(completed[0][0].value<UWORD>(), 4);
}

TEST_F(LoginFormTest, SwallowsTouchesAndHidesCancelOnTheFullScreen)
{
    cLoginForm* form = Make(true);
    EXPECT_TRUE(form->GetUi().mCancelButton->isHidden());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(form->event(&press));
}

} // namespace
