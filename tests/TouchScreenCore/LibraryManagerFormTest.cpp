// The library manager page over the holder's real library manager client:
// both lists and their buttons, the USB drive coming and going, delete,
// rename (a clash only within one type) and copy with the reselection that
// follows it.
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/LibraryListWidgetPainters.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/Setup/Memory/LibraryManagerForm.h"
#include "MemoryPageTestSupport.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QDir>
#include <QTest>
#include <QTimerEvent>

#include <memory>

namespace {

// Drives the page the way a user does and reads the result back as plain text. A test puts
// libraries into the client with Hold, builds the page with Make, then selects rows, presses
// buttons and answers the rename keyboard. Side 0 is the mSBC half of the page and side 1 the mUSB
// half, in every helper that takes a side. Those helpers go through mForm, which is null until
// Make has run, so Make comes before them.
class LibraryManagerFormTest : public cMemoryPageTest
{
protected:
    cLibraryManagerClient* Client() const { return mHolder->GetLibraryManagerClient(); }
    // The assertion leaves only this helper: if the client refuses the library, the test is marked
    // failed but runs on without it.
    void Hold(const char* name, eLibraryLocation location, eLibraryType type)
    {
        ASSERT_TRUE(Client()->AddLibrary(new cLibraryData(name, location, type)));
    }
    cLibraryManagerForm* Make()
    {
        mForm = new cLibraryManagerForm(nullptr);
        return Show(mForm);
    }
    const Ui_cLibraryManagerForm& Ui() const { return mForm->Ui(); }
    // Gives one "name/type" string per row, in list order, so comparing with a QStringList checks
    // the sorting as well as the contents. The cast is unchecked and relies on every item in these
    // two lists being a cLibraryListWidgetPainter.
    QStringList Entries(int side) const
    {
        QStringList entries;
        for (cAbstractListItem* item : (side ? Ui().mUSB.mList : Ui().mSBC.mList)->GetItems()) {
            const sLibraryKey& key = static_cast<cLibraryListWidgetPainter*>(item)->GetLibraryKey();
            entries << key.mName + "/" + sLibraryKey::GetTypeAlias(key.mType);
        }
        return entries;
    }
    // An index outside the list, as when nothing is selected, gives an empty string, which tests
    // compare with QString(). The text comes from Entries at the same index, so Entries must keep
    // exactly one string per item.
    QString Selected(int side) const
    {
        const cKRXListboxWidget* list = side ? Ui().mUSB.mList : Ui().mSBC.mList;
        const int index = list->GetSelectedIndex();
        return list->IndexIsInBounds(index) ? Entries(side).at(index) : QString();
    }
    void Select(int side, int index)
    {
        (side ? Ui().mUSB.mList : Ui().mSBC.mList)->SetSelectedIndex(index);
        // Runs whatever the selection change has queued, so buttons and icons are up to date when
        // the test looks at them.
        QCoreApplication::processEvents();
    }
    // Renames whichever row is selected on that side, so a Select has to come first. The result
    // signal is emitted by hand in place of a touch on the keyboard's Apply key.
    void Rename(int side, const QString& name)
    {
        Press(side ? Ui().mUSB.mRenameButton : Ui().mSBC.mRenameButton);
        cKeyboardForm* keyboard = mForm->GetRenameKeyboard(side != 0);
        ASSERT_NE(keyboard, nullptr);
        ASSERT_TRUE(keyboard->IsOpen());
        keyboard->SetText(name);
        emit keyboard->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE_ACTION);
        Settle();
    }

    cLibraryManagerForm* mForm = nullptr;
};

TEST_F(LibraryManagerFormTest, TheUSBSideFollowsTheDriveAndTheButtonsFollowTheSelection)
{
    Hold("vocal", eLibraryLocationUser, eLibraryTypeComp);
    Hold("Bass", eLibraryLocationUser, eLibraryTypeGate);
    Hold("Stick", eLibraryLocationUSB, eLibraryTypePEQ);
    Hold("Factory", eLibraryLocationFactory, eLibraryTypePEQ);
    Make();
    EXPECT_EQ(mForm->GetHelpTag(), "LibraryManagerClient");
    // vocal was added first yet comes second, so rows go by name and not by order of adding. The
    // factory library appears on neither side, and Stick is held by the client but not listed
    // until the drive is in.
    EXPECT_EQ(Entries(0), QStringList({"Bass/Gate", "vocal/Comp"}));
    EXPECT_TRUE(Entries(1).isEmpty());
    EXPECT_FALSE(Ui().mCopyToSBCButton->isEnabled());
    EXPECT_FALSE(Ui().mCopyToUSBButton->isEnabled());
    for (const Ui_cLibraryManagerForm::sSide* side : {&Ui().mSBC, &Ui().mUSB}) {
        EXPECT_FALSE(side->mDeleteButton->isEnabled());
        EXPECT_FALSE(side->mRenameIcon->isVisible());
    }
    Select(0, 1);
    EXPECT_TRUE(Ui().mSBC.mDeleteButton->isEnabled());
    EXPECT_TRUE(Ui().mSBC.mRenameIcon->isVisible());
    PlugUSB(true);
    EXPECT_EQ(Entries(1), QStringList({"Stick/PEQ"}));
    EXPECT_TRUE(Ui().mCopyToSBCButton->isEnabled());
    Select(1, 0);
    EXPECT_TRUE(Ui().mUSB.mRenameButton->isEnabled());
    // The drive goes while its row is still selected: the buttons that depended on that row must
    // go off with it.
    PlugUSB(false);
    EXPECT_TRUE(Entries(1).isEmpty());
    EXPECT_FALSE(Ui().mCopyToUSBButton->isEnabled());
    EXPECT_FALSE(Ui().mUSB.mRenameButton->isEnabled());
    EXPECT_FALSE(Ui().mUSB.mDeleteIcon->isVisible());
}

TEST_F(LibraryManagerFormTest, ARenameClashesOnlyWithALibraryOfTheSameType)
{
    Hold("Kick", eLibraryLocationUser, eLibraryTypeGate);
    Hold("Snare", eLibraryLocationUser, eLibraryTypeGate);
    Hold("Snare", eLibraryLocationUser, eLibraryTypeComp);
    Make();
    // Rows with equal names are told apart by type, the gate before the compressor. The row
    // numbers used below rest on this order.
    EXPECT_EQ(Entries(0), QStringList({"Kick/Gate", "Snare/Gate", "Snare/Comp"}));
    Select(0, 0);
    Rename(0, "Snare");
    EXPECT_TRUE(mForm->GetPopup(cLibraryManagerForm::ePopupNameError)->IsDisplaying());
    EXPECT_EQ(mForm->GetPopup(cLibraryManagerForm::ePopupNameError)->GetMessageLines().at(0)->GetText(),
              "Library name already exists");
    // Closed here so that the check after the next rename sees only what that rename raised.
    mForm->GetPopup(cLibraryManagerForm::ePopupNameError)->Close();
    EXPECT_EQ(Entries(0), QStringList({"Kick/Gate", "Snare/Gate", "Snare/Comp"}));
    // The compressor may take the name of the other type's gate; the name
    // seen, without spaces at either end, which no library file holds.
    Select(0, 2);
    Rename(0, " Kick  ");
    EXPECT_FALSE(mForm->GetPopup(cLibraryManagerForm::ePopupNameError)->IsDisplaying());
    // The new name also moves the row: Kick/Comp goes from row 2 to row 1 and pushes Snare/Gate
    // down to row 2, the row selected next.
    EXPECT_EQ(Entries(0), QStringList({"Kick/Gate", "Kick/Comp", "Snare/Gate"}));
    // Cancelling changes nothing.
    Select(0, 2);
    Press(Ui().mSBC.mRenameButton);
    // The keyboard opens with the selected library's name, not with the text typed for the
    // previous rename.
    EXPECT_EQ(mForm->GetRenameKeyboard(false)->GetText(), "Snare");
    emit mForm->GetRenameKeyboard(false)->KeyboardResult(mForm->GetRenameKeyboard(false), MESSAGE_RESULT_NO_ACTION);
    EXPECT_FALSE(mForm->GetRenameKeyboard(false)->IsOpen());
    EXPECT_EQ(Entries(0), QStringList({"Kick/Gate", "Kick/Comp", "Snare/Gate"}));
}

// A library is stored under a name: a rename to no name (only spaces, or
// every letter taken back) asks for one and leaves the library as it was,
// where it was shown renamed while the file kept the old name.
TEST_F(LibraryManagerFormTest, ARenameToNoNameAsksForANameAndChangesNothing)
{
    Hold("Vocal Warm", eLibraryLocationUser, eLibraryTypePEQ);
    Hold("Stick", eLibraryLocationUSB, eLibraryTypeGate);
    Make();
    PlugUSB(true);
    for (int side : {0, 1}) {
        SCOPED_TRACE(side);
        const QStringList before = Entries(side);
        for (const char* typed : {"", "   "}) {
            // Selected anew for each name, so that Rename has a row to work on whatever the
            // refused attempt before it left selected.
            Select(side, 0);
            Rename(side, typed);
            cPopupMessage* popup = mForm->GetPopup(cLibraryManagerForm::ePopupEmptyName);
            ASSERT_TRUE(popup->IsDisplaying()) << "typed \"" << typed << "\"";
            EXPECT_EQ(popup->GetMessageLines().at(0)->GetText(), "Please enter a name");
            // Without this the popup of the first name would still be up and would satisfy the
            // check for the second.
            popup->Close();
            EXPECT_EQ(Entries(side), before);
            EXPECT_FALSE(mForm->GetPopup(cLibraryManagerForm::ePopupNameError)->IsDisplaying());
        }
    }
}

TEST_F(LibraryManagerFormTest, ACopySelectsTheSourceAndItsCopyAndADeleteClearsItsSide)
{
    Hold("Lead", eLibraryLocationUser, eLibraryTypePEQ);
    Hold("Pad", eLibraryLocationUser, eLibraryTypeFX);
    Hold("Pad", eLibraryLocationUSB, eLibraryTypeFX);
    Make();
    PlugUSB(true);
    // Onto a library of the same name and type: refused.
    Select(0, 1);
    Press(Ui().mCopyToUSBButton);
    Settle();
    EXPECT_TRUE(mForm->GetPopup(cLibraryManagerForm::ePopupNameError)->IsDisplaying());
    mForm->GetPopup(cLibraryManagerForm::ePopupNameError)->Close();
    Select(0, 0);
    Press(Ui().mCopyToUSBButton);
    Settle();
    EXPECT_FALSE(mForm->GetPopup(cLibraryManagerForm::ePopupCopyNote)->IsDisplaying());
    // The copy is sorted in at row 0, above the Pad that was there, so the selection checked next
    // has to follow the copy itself and not a row number.
    EXPECT_EQ(Entries(1), QStringList({"Lead/PEQ", "Pad/FX"}));
    EXPECT_EQ(Selected(1), "Lead/PEQ");
    EXPECT_EQ(Selected(0), "Lead/PEQ");
    // A delete on the USB side leaves it without a selection; the other side keeps its own.
    Press(Ui().mUSB.mDeleteButton);
    ASSERT_TRUE(mForm->GetPopup(cLibraryManagerForm::ePopupDeleteUSBConfirm)->IsDisplaying());
    // Button 0 is the one that confirms the delete.
    Press(mForm->GetPopup(cLibraryManagerForm::ePopupDeleteUSBConfirm)->GetButtons().at(0));
    Settle();
    EXPECT_EQ(Entries(1), QStringList({"Pad/FX"}));
    // Pad/FX has moved up into row 0, where the deleted library was, and must not inherit its
    // selection: a second press of delete would otherwise aim at a library nobody chose.
    EXPECT_EQ(Selected(1), QString());
    EXPECT_FALSE(Ui().mUSB.mDeleteButton->isEnabled());
    EXPECT_EQ(Selected(0), "Lead/PEQ");
    EXPECT_EQ(Entries(0), QStringList({"Lead/PEQ", "Pad/FX"}));
}

} // namespace
