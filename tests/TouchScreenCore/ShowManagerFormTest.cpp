// The show manager page over the holder's real show manager client, whose
// "Show File Manager" is a recording probe: the lists and their buttons, the
// requests each operation sends, and the popup each answer of the manager
// shows, with the deferred actions behind an overwrite, the busy wait of a
// recall, the USB drive coming and going and the notes that time out.
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/LibraryListWidgetPainters.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Core/SystemBusyStatusClient.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"
#include "MemoryPageTestSupport.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "support/ProbeNetObject.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <QTimerEvent>

#include <memory>
#include <string>

namespace {

using ePopup = cShowManagerForm::ePopup;

class ShowManagerFormTest : public cMemoryPageTest
{
protected:
    void DestroyObjects() override
    {
        mHolderWidget.reset();
        mBusy.reset();
        cMemoryPageTest::DestroyObjects();
    }
    cShowManagerForm* Make()
    {
        mForm = new cShowManagerForm(nullptr);
        mForm->SetClock([this] { return mNow; });
        Show(mForm);
        // The client's own list request when it found the manager.
        Requests();
        return mForm;
    }
    cShowManagerClient* Client() const { return mHolder->GetShowManagerClient(); }
    cProbeNetObject* Manager() const { return mPeers->mEngineClientPeers.mShows; }
    const Ui_cShowManagerForm& Ui() const { return mForm->Ui(); }

    // The manager reports a show in its lists.
    void AddShow(const char* name, eShowLocation location, UWORD size = 42)
    {
        cQZNetMessage message;
        ASSERT_TRUE(sShowKey(name, location, size, "19.12.26  10:00:00AM")
                        .PutShowKeyInMessage(message, cShowManagerClient::P_SHOW_ADDED));
        Manager()->SetParameter(cShowManagerClient::P_SHOW_ADDED, cProbeNetObject::Bytes(message), true);
        Settle();
    }
    void RemoveShow(const char* name, eShowLocation location)
    {
        cQZNetMessage message;
        ASSERT_TRUE(sShowKey(name, location, 42, "19.12.26  10:00:00AM")
                        .PutShowKeyInMessage(message, cShowManagerClient::P_SHOW_REMOVED));
        Manager()->SetParameter(cShowManagerClient::P_SHOW_REMOVED, cProbeNetObject::Bytes(message), true);
        Settle();
    }
    // The requests the client sent the manager since the last call, as
    // "method name@location", in order.
    std::vector<std::string> Requests()
    {
        Tick();
        Pump();
        std::vector<std::string> out;
        for (const cQZNetMessage& message : Manager()->Received()) {
            if (message.mMethod < cShowManagerClient::M_LIST_SHOWS || message.mMethod > cShowManagerClient::M_FREE_SPACE)
                continue;
            std::string entry = std::to_string(message.mMethod);
            if (message.mMethod != cShowManagerClient::M_FREE_SPACE && message.mMethod != cShowManagerClient::M_LIST_SHOWS) {
                const sShowKey key = sShowKey::GetShowKeyFromMessage(message);
                entry += " " + key.mName.toStdString() + "@" + std::to_string(int(key.mLocation));
            }
            out.push_back(entry);
        }
        Manager()->ClearReceived();
        return out;
    }
    static std::string Req(UWORD method, const char* name, int location)
    {
        return std::to_string(method) + " " + name + "@" + std::to_string(location);
    }
    QStringList Names(const cKRXListboxWidget* list) const
    {
        QStringList names;
        for (cAbstractListItem* item : list->GetItems())
            names << static_cast<cShowListWidgetPainter*>(item)->GetShowKey().mName;
        return names;
    }
    void Select(int side, int index)
    {
        (side ? Ui().mUSB.mList : Ui().mSBC.mList)->SetSelectedIndex(index);
        QCoreApplication::processEvents();
    }
    // The popups shown, by their place in the page's list.
    std::vector<int> Shown() const
    {
        std::vector<int> shown;
        for (int i = 0; i < cShowManagerForm::eNumberOfPopups; ++i)
            if (mForm->GetPopup(ePopup(i))->IsDisplaying())
                shown.push_back(i);
        return shown;
    }
    void Answer(cPopupMessage* popup, eMessageResult result)
    {
        ASSERT_TRUE(popup->IsDisplaying());
        // The buttons come in the set's order: positive first, then negative.
        Press(popup->GetButtons().at(result == MESSAGE_RESULT_POSITIVE_ACTION ? 0 : 1));
    }
    void Yes(ePopup popup) { Answer(mForm->GetPopup(popup), MESSAGE_RESULT_POSITIVE_ACTION); }
    void CloseAll()
    {
        for (int i = 0; i < cShowManagerForm::eNumberOfPopups; ++i)
            if (mForm->GetPopup(ePopup(i))->IsDisplaying())
                mForm->GetPopup(ePopup(i))->Close();
    }
    void Type(cKeyboardForm* keyboard, const QString& text, eMessageResult result = MESSAGE_RESULT_POSITIVE_ACTION)
    {
        ASSERT_NE(keyboard, nullptr);
        ASSERT_TRUE(keyboard->IsOpen());
        keyboard->SetText(text);
        emit keyboard->KeyboardResult(keyboard, result);
        QCoreApplication::processEvents();
    }
    // Copy To Vorda with the USB list's selection: the page asks for room
    // on the desk first, and the manager answers.
    void CopyToDeskAnsweringRoom(bool room)
    {
        Press(Ui().mCopyToSBCButton);
        EXPECT_EQ(Requests(), std::vector<std::string>{std::to_string(cShowManagerClient::M_FREE_SPACE)});
        emit Client()->QueryShowSpaceResponseReceived(room);
        QCoreApplication::processEvents();
    }
    // The manager's answer, as the client passes it on from the delivery thread.
    template <class tSignal> void Reply(tSignal signal, UBYTE result)
    {
        emit(Client()->*signal)(result);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<cSystemBusyStatusClient> mBusy;
    cShowManagerForm* mForm = nullptr;
    qint64 mNow = 0;
};

TEST_F(ShowManagerFormTest, TheInternalListShowsFactoryShowsFirstEachSortedAndAFactoryShowOnlyRecallsAndInforms)
{
    AddShow("zeta", eShowLocationUser);
    AddShow("Alpha", eShowLocationUser);
    AddShow("Factory B", eShowLocationFactory);
    AddShow("factory a", eShowLocationFactory);
    Make();
    EXPECT_EQ(Names(Ui().mSBC.mList), QStringList({"factory a", "Factory B", "Alpha", "zeta"}));
    EXPECT_EQ(mForm->GetHelpTag(), "ShowManager");
    // No selection: every button of both sides off, icons hidden.
    for (const Ui_cShowManagerForm::sSide* side : {&Ui().mSBC, &Ui().mUSB}) {
        EXPECT_FALSE(side->mRecallButton->isEnabled());
        EXPECT_FALSE(side->mInfoButton->isEnabled());
        EXPECT_FALSE(side->mDeleteButton->isEnabled());
        EXPECT_FALSE(side->mRecallIcon->isVisible());
    }
    Select(0, 1);
    EXPECT_TRUE(Ui().mSBC.mRecallButton->isEnabled());
    EXPECT_TRUE(Ui().mSBC.mInfoButton->isEnabled());
    EXPECT_TRUE(Ui().mSBC.mRecallIcon->isVisible());
    for (cSwitchWidget* button : {Ui().mSBC.mDeleteButton, Ui().mSBC.mRenameButton, Ui().mSBC.mUpdateButton})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    for (cImageWidget* icon : {Ui().mSBC.mDeleteIcon, Ui().mSBC.mRenameIcon})
        EXPECT_FALSE(icon->isVisible());
    Select(0, 3);
    EXPECT_TRUE(Ui().mSBC.mDeleteButton->isEnabled());
    EXPECT_TRUE(Ui().mSBC.mDeleteIcon->isVisible());

    // The information popup of a factory show.
    Select(0, 0);
    Press(Ui().mSBC.mInfoButton);
    ASSERT_NE(mForm->GetInfoPopup(), nullptr);
    EXPECT_TRUE(mForm->GetInfoPopup()->IsDisplaying());
    EXPECT_EQ(mForm->GetInfoPopup()->GetTitleLabel()->GetText(), "Factory Show Info");

    // A change of one group rebuilds the list and keeps the other group's entries.
    cAbstractListItem* factoryEntry = Ui().mSBC.mList->GetItems().at(0);
    AddShow("beta", eShowLocationUser);
    EXPECT_EQ(Names(Ui().mSBC.mList), QStringList({"factory a", "Factory B", "Alpha", "beta", "zeta"}));
    EXPECT_EQ(Ui().mSBC.mList->GetItems().at(0), factoryEntry);
    ExpectError("Unhandled Show Location: 3");
    mForm->ShowsChanged(eShowLocationInvalid);
}

TEST_F(ShowManagerFormTest, AShowStoredAgainUnderItsNameShowsItsNewDetails)
{
    AddShow("Gig", eShowLocationUser, 42);
    AddShow("Other", eShowLocationUser, 7);
    Make();
    cAbstractListItem* other = Ui().mSBC.mList->GetItems().at(1);
    RemoveShow("Gig", eShowLocationUser);
    AddShow("Gig", eShowLocationUser, 99);
    ASSERT_EQ(Names(Ui().mSBC.mList), QStringList({"Gig", "Other"}));
    // The unchanged show keeps its entry; the stored one shows its new size.
    EXPECT_EQ(Ui().mSBC.mList->GetItems().at(1), other);
    Select(0, 0);
    Press(Ui().mSBC.mInfoButton);
    ASSERT_NE(mForm->GetInfoPopup(), nullptr);
    QStringList lines;
    for (cTextDisplay* line : mForm->GetInfoPopup()->GetMessageLines())
        lines << line->GetText();
    EXPECT_TRUE(lines.contains("Show Size: 99KB")) << lines.join('|').toStdString();
    EXPECT_EQ(mForm->GetInfoPopup()->GetTitleLabel()->GetText(), "User Show Info");
}

TEST_F(ShowManagerFormTest, TheUSBSideFollowsTheDriveAndACopyNoteClosesWhenItGoes)
{
    AddShow("OnStick", eShowLocationUSB);
    AddShow("Local", eShowLocationUser);
    Make();
    EXPECT_FALSE(mForm->IsUSBPresent());
    EXPECT_TRUE(Names(Ui().mUSB.mList).isEmpty());
    EXPECT_FALSE(Ui().mCopyToSBCButton->isEnabled());
    EXPECT_FALSE(Ui().mCopyToUSBButton->isEnabled());
    EXPECT_TRUE(Ui().mArchiveNewShowButton->isEnabled());
    PlugUSB(true);
    EXPECT_TRUE(mForm->IsUSBPresent());
    EXPECT_EQ(Names(Ui().mUSB.mList), QStringList({"OnStick"}));
    EXPECT_TRUE(Ui().mCopyToSBCButton->isEnabled());
    EXPECT_TRUE(Ui().mCopyToUSBButton->isEnabled());

    // A delete on the USB side takes the USB show, whatever the internal
    // list has selected.
    Select(0, 0);
    Select(1, 0);
    Press(Ui().mUSB.mDeleteButton);
    Yes(cShowManagerForm::ePopupDeleteUSBConfirm);
    EXPECT_EQ(Requests(), std::vector<std::string>{Req(cShowManagerClient::M_DELETE, "OnStick", eShowLocationUSB)});
    Reply(&cShowManagerClient::ShowDeleteResultRecieved, 0);
    CloseAll();

    // Copying to USB never asks for space; the drive going closes the note.
    Select(0, 0);
    Press(Ui().mCopyToUSBButton);
    EXPECT_EQ(Requests(), std::vector<std::string>{Req(cShowManagerClient::M_COPY, "Local", 1)});
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupCopyNote});
    ExpectError("USB drive removed during a show copy");
    PlugUSB(false);
    VerifyAndClearErrors();
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupCopyError});
    EXPECT_TRUE(Names(Ui().mUSB.mList).isEmpty());
    EXPECT_FALSE(Ui().mCopyToUSBButton->isEnabled());
    EXPECT_FALSE(Ui().mUSB.mDeleteButton->isEnabled());
}

// The user chooses another drive, one not there yet, while a show is being
// copied to the first: the copy ends with its error at once and the page
// shows no drive, drawn as a fresh page with that drive missing is; the
// folder appearing later is offered at the next poll.
TEST_F(ShowManagerFormTest, ChoosingAnotherDriveEndsACopyToTheFirstAndShowsNoDrive)
{
    AddShow("OnStick", eShowLocationUSB);
    AddShow("Local", eShowLocationUser);
    Make();
    PlugUSB(true);
    Select(0, 0);
    Press(Ui().mCopyToUSBButton);
    ASSERT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupCopyNote});

    const QString later = TempPath() + "/later drive";
    ExpectError("USB drive removed during a show copy");
    mUSB->SetUSBFileLocations(later, later);
    QCoreApplication::processEvents();
    VerifyAndClearErrors();
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupCopyError});
    EXPECT_FALSE(mForm->IsUSBPresent());
    EXPECT_TRUE(Names(Ui().mUSB.mList).isEmpty());
    EXPECT_FALSE(Ui().mCopyToUSBButton->isEnabled());
    EXPECT_FALSE(Ui().mCopyToSBCButton->isEnabled());
    CloseAll();
    Settle();
    const QImage chosen = mHolderWidget->grab().toImage();

    mHolderWidget.reset();
    Make();
    Select(0, 0);
    Settle();
    EXPECT_FALSE(mForm->IsUSBPresent());
    EXPECT_EQ(mHolderWidget->grab().toImage(), chosen);

    ASSERT_TRUE(QDir().mkpath(later));
    QTimerEvent poll(mUSB->GetPollTimerId());
    QCoreApplication::sendEvent(mUSB.get(), &poll);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mForm->IsUSBPresent());
    EXPECT_EQ(Names(Ui().mUSB.mList), QStringList({"OnStick"}));
    EXPECT_TRUE(Ui().mCopyToUSBButton->isEnabled());
    Settle();
    EXPECT_NE(mHolderWidget->grab().toImage(), chosen) << "the drive's show is drawn";
}

// Each answer of the manager against the popup it leaves shown.
TEST_F(ShowManagerFormTest, EachResultCodeShowsItsPopup)
{
    using F = cShowManagerForm;
    using C = cShowManagerClient;
    struct sCase {
        const char* mWhat;
        void (C::*mSignal)(UBYTE);
        int mOpen; // the popup the request left open, -1 for none
        UBYTE mResult;
        std::vector<int> mShown;
    };
    const std::vector<sCase> cases = {
        {"archive 0", &C::ShowArchiveResultRecieved, F::ePopupStoreProgress, 0, {F::ePopupStoreProgress}},
        {"archive 1", &C::ShowArchiveResultRecieved, F::ePopupStoreProgress, 1, {F::ePopupStoreError}},
        {"archive 2", &C::ShowArchiveResultRecieved, F::ePopupStoreProgress, 2, {}},
        {"archive 3", &C::ShowArchiveResultRecieved, F::ePopupStoreProgress, 3, {F::ePopupStoreError}},
        {"archive 4", &C::ShowArchiveResultRecieved, F::ePopupStoreProgress, 4, {F::ePopupStoreProgress}},
        {"stored 0", &C::ShowArchived, F::ePopupStoreProgress, 0, {F::ePopupStoreDone}},
        {"stored 1", &C::ShowArchived, F::ePopupStoreProgress, 1, {F::ePopupStoreError}},
        {"recall 0", &C::ShowRecallResultRecieved, F::ePopupRecallProgress, 0, {F::ePopupRecallProgress}},
        {"recall 1", &C::ShowRecallResultRecieved, F::ePopupRecallProgress, 1, {F::ePopupRecallError1}},
        {"recall 2", &C::ShowRecallResultRecieved, F::ePopupRecallProgress, 2, {F::ePopupRecallError2}},
        {"recall 3", &C::ShowRecallResultRecieved, F::ePopupRecallProgress, 3, {F::ePopupRecallError3}},
        {"recall 4", &C::ShowRecallResultRecieved, F::ePopupRecallProgress, 4, {F::ePopupRecallError4}},
        {"recall 5", &C::ShowRecallResultRecieved, F::ePopupRecallProgress, 5, {F::ePopupLegacyConfirm}},
        {"recall 6", &C::ShowRecallResultRecieved, F::ePopupRecallProgress, 6, {F::ePopupRecallProgress}},
        {"recalled 1", &C::ShowRecallComplete, F::ePopupRecallProgress, 1, {F::ePopupRecallFailed}},
        {"delete 0", &C::ShowDeleteResultRecieved, F::ePopupDeleteNote, 0, {}},
        {"delete 1", &C::ShowDeleteResultRecieved, F::ePopupDeleteNote, 1, {F::ePopupDeleteError}},
        {"delete 2", &C::ShowDeleteResultRecieved, F::ePopupDeleteNote, 2, {F::ePopupDeleteError}},
        {"copy 0", &C::ShowCopyResultRecieved, F::ePopupCopyNote, 0, {}},
        {"copy 1", &C::ShowCopyResultRecieved, F::ePopupCopyNote, 1, {F::ePopupCopyError}},
        {"copy 2", &C::ShowCopyResultRecieved, F::ePopupCopyNote, 2, {F::ePopupCopyError}},
        {"copy 3", &C::ShowCopyResultRecieved, F::ePopupCopyNote, 3, {F::ePopupCopyError}},
        {"rename 0", &C::ShowRenameResultRecieved, F::ePopupRenameNote, 0, {}},
        {"rename 1", &C::ShowRenameResultRecieved, F::ePopupRenameNote, 1, {F::ePopupRenameRefusal}},
        {"rename 2", &C::ShowRenameResultRecieved, F::ePopupRenameNote, 2, {F::ePopupRenameRefusal}},
        {"rename 3", &C::ShowRenameResultRecieved, F::ePopupRenameNote, 3, {F::ePopupRenameRefusal}},
    };
    Make();
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        CloseAll();
        mForm->GetPopup(ePopup(c.mOpen))->Display();
        Reply(c.mSignal, c.mResult);
        EXPECT_EQ(Shown(), c.mShown);
    }
    // No room for a new show.
    CloseAll();
    Press(Ui().mArchiveNewShowButton);
    EXPECT_EQ(Requests(), std::vector<std::string>{std::to_string(cShowManagerClient::M_FREE_SPACE)});
    emit Client()->QueryShowSpaceResponseReceived(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown(), std::vector<int>{F::ePopupStoreNoSpace});
    EXPECT_EQ(mForm->GetPopup(F::ePopupStoreNoSpace)->GetTitleLabel()->GetText(), "Not enough disk space");
    // An answer nobody asked for does nothing.
    CloseAll();
    emit Client()->QueryShowSpaceResponseReceived(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ShowManagerFormTest, StoringOverAnExistingShowDeletesItFirstAndAFailedDeleteCancelsTheStore)
{
    AddShow("Gig", eShowLocationUser);
    Make();
    for (bool deleteFails : {false, true}) {
        SCOPED_TRACE(deleteFails);
        CloseAll();
        Press(Ui().mArchiveNewShowButton);
        Requests();
        emit Client()->QueryShowSpaceResponseReceived(true);
        QCoreApplication::processEvents();
        Type(mForm->GetStoreKeyboard(), "Gig");
        EXPECT_FALSE(mForm->GetStoreKeyboard()->IsOpen());
        EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupStoreOverwriteConfirm});
        Yes(cShowManagerForm::ePopupStoreOverwriteConfirm);
        EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupDeleteNote});
        EXPECT_EQ(Requests(), std::vector<std::string>{Req(cShowManagerClient::M_DELETE, "Gig", 1)});
        Reply(&cShowManagerClient::ShowDeleteResultRecieved, deleteFails ? 1 : 0);
        if (deleteFails) {
            EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupDeleteError});
            EXPECT_TRUE(Requests().empty());
            // A later successful delete does not bring the cancelled store back.
            Reply(&cShowManagerClient::ShowDeleteResultRecieved, 0);
            EXPECT_TRUE(Requests().empty());
        } else {
            EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupStoreProgress});
            EXPECT_EQ(Requests(), std::vector<std::string>{Req(cShowManagerClient::M_STORE, "Gig", 1)});
            Reply(&cShowManagerClient::ShowArchived, 0);
            EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupStoreDone});
        }
    }
    // An empty name closes the keyboard and says so.
    CloseAll();
    Press(Ui().mArchiveNewShowButton);
    Requests();
    emit Client()->QueryShowSpaceResponseReceived(true);
    QCoreApplication::processEvents();
    Type(mForm->GetStoreKeyboard(), "");
    EXPECT_FALSE(mForm->GetStoreKeyboard()->IsOpen());
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupEmptyName});
    EXPECT_EQ(mForm->GetPopup(cShowManagerForm::ePopupEmptyName)->GetTitleLabel()->GetText(), "Empty Name");
}

TEST_F(ShowManagerFormTest, RenamingToItsOwnNameIsPreventedAndToAnotherShowsNameOverwritesIt)
{
    AddShow("Band", eShowLocationUser);
    AddShow("Choir", eShowLocationUser);
    Make();
    Select(0, 0);
    Press(Ui().mSBC.mRenameButton);
    cKeyboardForm* keyboard = mForm->GetRenameKeyboard(false);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->GetText(), "Band");
    Type(keyboard, "");
    EXPECT_TRUE(keyboard->IsOpen());
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupEmptyName});
    CloseAll();
    Type(keyboard, "Band");
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupRenameRefusal});
    EXPECT_TRUE(Requests().empty());
    CloseAll();
    // Another case only is a rename.
    Press(Ui().mSBC.mRenameButton);
    Type(keyboard, "BAND");
    EXPECT_EQ(Requests(), std::vector<std::string>{Req(cShowManagerClient::M_RENAME, "Band", 1)});
    EXPECT_TRUE(Shown().empty());
    // Onto another show: confirmed, that show goes first, then the rename.
    Press(Ui().mSBC.mRenameButton);
    Type(keyboard, "Choir");
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupRenameOverwriteConfirm});
    Yes(cShowManagerForm::ePopupRenameOverwriteConfirm);
    EXPECT_EQ(Requests(), std::vector<std::string>{Req(cShowManagerClient::M_DELETE, "Choir", 1)});
    Reply(&cShowManagerClient::ShowDeleteResultRecieved, 0);
    EXPECT_EQ(Requests(), std::vector<std::string>{Req(cShowManagerClient::M_RENAME, "Band", 1)});
}

// The name typed is the name the user sees: spaces at either end (the
// keyboard's length cut can leave one after a word) are not kept, and spaces
// alone are no name.
TEST_F(ShowManagerFormTest, ANameIsTakenWithoutSpacesAtEitherEndAndSpacesAloneAreNoName)
{
    AddShow("Band", eShowLocationUser);
    AddShow("Choir", eShowLocationUser);
    Make();
    auto openStore = [this] {
        CloseAll();
        Press(Ui().mArchiveNewShowButton);
        Requests();
        emit Client()->QueryShowSpaceResponseReceived(true);
        QCoreApplication::processEvents();
    };
    openStore();
    Type(mForm->GetStoreKeyboard(), "Sunday Live Set ");
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupStoreProgress});
    EXPECT_EQ(Requests(), std::vector<std::string>{Req(cShowManagerClient::M_STORE, "Sunday Live Set", 1)});
    openStore();
    Type(mForm->GetStoreKeyboard(), "   ");
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupEmptyName});
    // Stored over the show of the name seen: the store after the delete takes that name.
    openStore();
    Type(mForm->GetStoreKeyboard(), " Choir  ");
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupStoreOverwriteConfirm});
    Yes(cShowManagerForm::ePopupStoreOverwriteConfirm);
    EXPECT_EQ(Requests(), std::vector<std::string>{Req(cShowManagerClient::M_DELETE, "Choir", 1)});
    Reply(&cShowManagerClient::ShowDeleteResultRecieved, 0);
    EXPECT_EQ(Requests(), std::vector<std::string>{Req(cShowManagerClient::M_STORE, "Choir", 1)});

    CloseAll();
    Select(0, 0);
    Press(Ui().mSBC.mRenameButton);
    cKeyboardForm* keyboard = mForm->GetRenameKeyboard(false);
    ASSERT_NE(keyboard, nullptr);
    Type(keyboard, "  ");
    EXPECT_TRUE(keyboard->IsOpen());
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupEmptyName});
    CloseAll();
    Type(keyboard, "Band ");
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupRenameRefusal}) << "its own name";
    EXPECT_TRUE(Requests().empty());
}

// A name no show file may have never reaches the manager: the client's own
// refusal comes back on the tick that would have sent it, and the page tells
// the user at once instead of waiting for an answer that cannot come.
TEST_F(ShowManagerFormTest, ANameNoShowFileMayHaveIsRefusedOnThePageAtOnce)
{
    AddShow("Band", eShowLocationUser);
    Make();
    AllowError("refused");
    for (const char* name : {"a/b", ".."}) {
        SCOPED_TRACE(name);
        CloseAll();
        Press(Ui().mArchiveNewShowButton);
        Requests();
        emit Client()->QueryShowSpaceResponseReceived(true);
        QCoreApplication::processEvents();
        Type(mForm->GetStoreKeyboard(), name);
        EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupStoreProgress});
        EXPECT_TRUE(Requests().empty()); // the tick that takes the request
        QCoreApplication::processEvents();
        EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupStoreError});
        EXPECT_EQ(mForm->GetPopup(cShowManagerForm::ePopupStoreError)->GetTitleLabel()->GetText(), "Error Storing");

        CloseAll();
        Select(0, 0);
        Press(Ui().mSBC.mRenameButton);
        Type(mForm->GetRenameKeyboard(false), name);
        EXPECT_TRUE(Requests().empty());
        QCoreApplication::processEvents();
        EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupRenameRefusal});
        EXPECT_EQ(mForm->GetPopup(cShowManagerForm::ePopupRenameRefusal)->GetTitleLabel()->GetText(),
                  "Rename Prevented");
    }
}

TEST_F(ShowManagerFormTest, ARecallWhileBusyStartsWhenTheBusyStateEndsAndOnlyItsOwnCompletionIsReported)
{
    AddShow("Matinee", eShowLocationUser);
    Make();
    mBusy = std::make_unique<cSystemBusyStatusClient>();
    mForm->SetSystemBusyStatusClient(mBusy.get());
    mBusy->SetSystemBusy(true);
    ASSERT_TRUE(mBusy->IsSystemBusy());
    Select(0, 0);
    Press(Ui().mSBC.mRecallButton);
    Yes(cShowManagerForm::ePopupRecallConfirm);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Requests().empty());
    mForm->SystemBusyNotification(true);
    EXPECT_TRUE(Requests().empty());
    mForm->SystemBusyNotification(false);
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupRecallProgress});
    EXPECT_EQ(Requests(), std::vector<std::string>{Req(cShowManagerClient::M_RECALL, "Matinee", 1)});
    // An older show: asked again, then recalled with the legacy flag from 0.
    Reply(&cShowManagerClient::ShowRecallResultRecieved, 5);
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupLegacyConfirm});
    mForm->GetPopup(cShowManagerForm::ePopupRecallProgress)->UpdateProgress(60);
    mForm->SetSystemBusyStatusClient(nullptr);
    Yes(cShowManagerForm::ePopupLegacyConfirm);
    Tick();
    Pump();
    const std::vector<cQZNetMessage> recalls = Manager()->ReceivedWithMethod(cShowManagerClient::M_RECALL);
    ASSERT_EQ(recalls.size(), 1u);
    EXPECT_TRUE(sShowKey::GetLegacyBoolFromMessage(recalls[0]));
    Manager()->ClearReceived();
    Reply(&cShowManagerClient::ShowRecallComplete, 0);
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupRecallDone});
    // A recall started elsewhere.
    CloseAll();
    mForm->GetPopup(cShowManagerForm::ePopupRecallProgress)->Display();
    Reply(&cShowManagerClient::ShowRecallComplete, 0);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ShowManagerFormTest, ANoteWithoutAnAnswerClosesAfterTwoMinutesWithAnError)
{
    AddShow("Late", eShowLocationUser);
    Make();
    Select(0, 0);
    Press(Ui().mSBC.mDeleteButton);
    Yes(cShowManagerForm::ePopupDeleteSBCConfirm);
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupDeleteNote});
    mNow += cShowManagerForm::kNoteTimeoutMs - 1;
    mForm->CheckNoteTimeouts();
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupDeleteNote});
    mNow += 1;
    ExpectError("No answer to \"Delete\" after 120000 ms");
    mForm->CheckNoteTimeouts();
    VerifyAndClearErrors();
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupTimedOut});

    // A recall that is never answered does not leave its note up either.
    CloseAll();
    Press(Ui().mSBC.mRecallButton);
    Yes(cShowManagerForm::ePopupRecallConfirm);
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupRecallProgress});
    mNow += cShowManagerForm::kNoteTimeoutMs;
    ExpectError("No answer to \"Recalling Show\" after 120000 ms");
    mForm->CheckNoteTimeouts();
    VerifyAndClearErrors();
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupTimedOut});
}

TEST_F(ShowManagerFormTest, CopyingFromUSBAsksForSpaceAndOverwritesAfterAConfirmedDelete)
{
    AddShow("Tour", eShowLocationUSB);
    AddShow("Tour", eShowLocationUser);
    AddShow("New", eShowLocationUSB);
    Make();
    PlugUSB(true);
    // No room on the desk for a new show.
    Select(1, 0);
    ASSERT_EQ(Names(Ui().mUSB.mList).at(0), "New");
    CopyToDeskAnsweringRoom(false);
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupCopyNoSpace});
    CloseAll();
    // Over an existing show too the room is asked for first, as that show is
    // deleted before the copy: with none, nothing is deleted.
    Select(1, 1);
    CopyToDeskAnsweringRoom(false);
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupCopyNoSpace});
    EXPECT_TRUE(Requests().empty());
    CloseAll();
    // With room: confirmation, delete, copy.
    CopyToDeskAnsweringRoom(true);
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupCopyOverwriteConfirm});
    Yes(cShowManagerForm::ePopupCopyOverwriteConfirm);
    EXPECT_EQ(Requests(), std::vector<std::string>{Req(cShowManagerClient::M_DELETE, "Tour", 1)});
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupCopyNote});
    RemoveShow("Tour", eShowLocationUser);
    Reply(&cShowManagerClient::ShowDeleteResultRecieved, 0);
    EXPECT_EQ(Requests(), std::vector<std::string>{Req(cShowManagerClient::M_COPY, "Tour", 2)});
    Reply(&cShowManagerClient::ShowCopyResultRecieved, 0);
    EXPECT_TRUE(Shown().empty());
    // Overwriting a USB show stores it again on the drive, without a space query.
    Select(1, 1);
    Press(Ui().mUSB.mUpdateButton);
    Yes(cShowManagerForm::ePopupUpdateConfirm);
    EXPECT_EQ(Requests(), std::vector<std::string>{Req(cShowManagerClient::M_DELETE, "Tour", 2)});
    Reply(&cShowManagerClient::ShowDeleteResultRecieved, 0);
    EXPECT_EQ(Requests(), std::vector<std::string>{Req(cShowManagerClient::M_STORE, "Tour", 2)});
}

// The drive is pulled while the user is asked whether its show may replace the
// desk's show of the same name: a "Yes" then has nothing to copy, and the
// desk's show must stay. With the drive back the same copy overwrites as usual.
TEST_F(ShowManagerFormTest, ADrivePulledWhileACopyOverwriteIsAskedKeepsTheDesksShow)
{
    AddShow("Tour", eShowLocationUSB);
    AddShow("Tour", eShowLocationUser);
    Make();
    PlugUSB(true);
    const auto askToOverwrite = [this] {
        Select(1, 0);
        CopyToDeskAnsweringRoom(true);
        EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupCopyOverwriteConfirm});
    };
    askToOverwrite();
    // The page hears of the drive when the watcher's poll misses it, the
    // manager's emptied list may come later still, and a "Yes" pressed just
    // after the pull comes before either: each way alone must keep the show.
    enum eWay { kPageTold, kListEmptied, kFolderGoneBeforePoll };
    for (eWay way : {kPageTold, kListEmptied, kFolderGoneBeforePoll}) {
        SCOPED_TRACE(int(way));
        if (way == kPageTold) {
            PlugUSB(false);
        } else {
            CloseAll();
            PlugUSB(true);
            askToOverwrite();
            if (way == kListEmptied)
                RemoveShow("Tour", eShowLocationUSB);
            else
                ASSERT_TRUE(QDir(TempPath() + "/stick").removeRecursively());
        }
        ExpectError("Show \"Tour\" to copy has gone: the show it would replace is kept");
        Yes(cShowManagerForm::ePopupCopyOverwriteConfirm);
        VerifyAndClearErrors();
        EXPECT_TRUE(Requests().empty());
        EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupCopyError});
        Reply(&cShowManagerClient::ShowDeleteResultRecieved, 0);
        EXPECT_TRUE(Requests().empty());
        EXPECT_EQ(Names(Ui().mSBC.mList), QStringList({"Tour"}));
        AddShow("Tour", eShowLocationUSB);
    }
    CloseAll();
    PlugUSB(true);
    askToOverwrite();
    Yes(cShowManagerForm::ePopupCopyOverwriteConfirm);
    EXPECT_EQ(Requests(), std::vector<std::string>{Req(cShowManagerClient::M_DELETE, "Tour", 1)});
    Reply(&cShowManagerClient::ShowDeleteResultRecieved, 0);
    EXPECT_EQ(Requests(), std::vector<std::string>{Req(cShowManagerClient::M_COPY, "Tour", 2)});
    Reply(&cShowManagerClient::ShowCopyResultRecieved, 0);
    // The desk's show, there all along, still goes over the drive's.
    Select(0, 0);
    Press(Ui().mCopyToUSBButton);
    EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupCopyOverwriteConfirm});
    Yes(cShowManagerForm::ePopupCopyOverwriteConfirm);
    EXPECT_EQ(Requests(), std::vector<std::string>{Req(cShowManagerClient::M_DELETE, "Tour", 2)});
}

// An internal show is deleted before it is stored again: without room on the
// desk the store would fail with the show gone, so the room is asked for first.
TEST_F(ShowManagerFormTest, OverwritingAnInternalShowAsksForSpaceBeforeItDeletesTheShow)
{
    AddShow("Early", eShowLocationUser);
    AddShow("Late", eShowLocationUser);
    Make();
    Select(0, 1);
    ASSERT_EQ(Names(Ui().mSBC.mList).at(1), "Late");
    for (bool room : {false, true}) {
        SCOPED_TRACE(room);
        CloseAll();
        Press(Ui().mSBC.mUpdateButton);
        Yes(cShowManagerForm::ePopupUpdateConfirm);
        EXPECT_EQ(Requests(), std::vector<std::string>{std::to_string(cShowManagerClient::M_FREE_SPACE)});
        emit Client()->QueryShowSpaceResponseReceived(room);
        QCoreApplication::processEvents();
        if (!room) {
            EXPECT_EQ(Shown(), std::vector<int>{cShowManagerForm::ePopupStoreNoSpace});
            EXPECT_TRUE(Requests().empty());
            // A delete answered later does not store anything.
            Reply(&cShowManagerClient::ShowDeleteResultRecieved, 0);
            EXPECT_TRUE(Requests().empty());
            continue;
        }
        EXPECT_EQ(Requests(), std::vector<std::string>{Req(cShowManagerClient::M_DELETE, "Late", 1)});
        Reply(&cShowManagerClient::ShowDeleteResultRecieved, 0);
        EXPECT_EQ(Requests(), std::vector<std::string>{Req(cShowManagerClient::M_STORE, "Late", 1)});
    }
}

} // namespace
