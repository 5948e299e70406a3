/*
 * Manages two lists of libraries side by side, one for the SBC side and one for USB, with delete,
 * rename and copy between them. The lists are rebuilt from the client in RefreshLibraryLists,
 * which runs at start, on a library change, on a USB hot-plug event and after a successful copy.
 * Handlers work out their side from the signal's sender and read the library from the current
 * selection. Deleting takes a second step through a confirmation popup, and renaming through a
 * keyboard made for each side. mReselect carries the libraries to select across a rebuild.
 */
#include "KRX/TouchScreen/Forms/Setup/Memory/LibraryManagerForm.h"

#include "KRX/KRXCommon/Surface/StoredNameRules.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/LibraryListWidgetPainters.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/Setup/Memory/MemoryPageWidgets.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>

#include <algorithm>

namespace LibraryManagerFormLocal {
using namespace MemoryPageWidgets;
// The two sides are array indexes for the painters, keyboards, reselect keys, list drivers and
// driver names, so they must stay 0 and 1. DeleteButtonClicked also relies on kSBC being 0.
constexpr int kSBC = 0;
constexpr int kUSB = 1;
const char* const kListDriverNames[2] = {"Library Manager SBC Library List Box", "Library Manager USB Library List Box"};

// Builds one side; both sides differ just in the prefix of the object names and in x. At x = 7 the
// panel ends at 299, ahead of the middle panel at 305, and at x = 471 it ends at 763 within the
// form's 780.
void BuildLibrarySide(Ui_cLibraryManagerForm::sSide& side, QWidget* form, const QString& prefix, int x)
{
    side.mPanel = MakePanel(form, "m" + prefix + "LibrariesPanel", QRect(x, 7, 292, 488),
                            "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    side.mList = new cKRXListboxWidget(side.mPanel);
    side.mList->setObjectName("m" + prefix + "LibrariesList");
    side.mList->setGeometry(10, 45, 272, 311);
    side.mDeleteButton = MakeButton(side.mPanel, "m" + prefix + "DeleteButton", QRect(10, 406, 120, 30));
    side.mRenameButton = MakeButton(side.mPanel, "m" + prefix + "RenameButton", QRect(162, 406, 120, 30));
    // The icons lie on top of the buttons, 5 pixels in from their corner, so they are created
    // after them: Qt stacks later siblings higher.
    side.mDeleteIcon = MakeIcon(side.mPanel, "m" + prefix + "DeleteIcon", QRect(15, 411, 20, 20));
    side.mRenameIcon = MakeIcon(side.mPanel, "m" + prefix + "RenameIcon", QRect(167, 411, 20, 20));
}
} // namespace LibraryManagerFormLocal

void Ui_cLibraryManagerForm::setupUi(QWidget* form)
{
    using namespace LibraryManagerFormLocal;
    if (form->objectName().isEmpty())
        form->setObjectName("cLibraryManagerForm");
    form->resize(780, 510);
    BuildLibrarySide(mSBC, form, "SBC", 7);
    mLibraryManipulationPanel = MakePanel(form, "mLibraryManipulationPanel", QRect(305, 38, 160, 325),
                                          "GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mLibraryManipulationPanel->setMinimumWidth(160);
    mCopyToSBCButton = MakeButton(mLibraryManipulationPanel, "mCopyToSBCButton", QRect(10, 190, 140, 30));
    mCopyToUSBButton = MakeButton(mLibraryManipulationPanel, "mCopyToUSBButton", QRect(10, 250, 140, 30));
    BuildLibrarySide(mUSB, form, "USB", 471);
}

// Popups and widgets must exist before the first refresh, which fills the lists and sets the state
// of the buttons. Scaling comes right after setupUi(), so widgets made later, such as the rename
// keyboards, have to be scaled on their own.
cLibraryManagerForm::cLibraryManagerForm(QWidget* parent) : cFormBase(parent), mUi(new Ui_cLibraryManagerForm)
{
    mUi->setupUi(this);
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    SetHelpTag("LibraryManagerClient");
    CreateUI();
    ConnectSignals();
    CreatePopupMessages();
    // Read before the refresh, because the USB list is filled and titled according to this flag.
    // Later changes arrive through USBHotplugChanged.
    if (cUSBHotPlugFileManager* usb = cUSBHotPlugFileManager::Current())
        mUSBPresent = usb->IsUSBPresent();
    RefreshLibraryLists();
    EnableTransferButtons(mUSBPresent);
    LibraryListSelectedItemChanged();
    mPermissionOverlay = new cPermissionBlockingWidget(this, eUP_LibraryManager);
}

cLibraryManagerForm::~cLibraryManagerForm()
{
    delete mUi;
    // The painters are owned by this form through mPainters, not by the lists that show them.
    for (QList<cLibraryListWidgetPainter*>& painters : mPainters)
        qDeleteAll(painters);
}

// Looked up at each use instead of being stored, and null when there is no manager holder; callers
// have to test the result.
cLibraryManagerClient* cLibraryManagerForm::Client() const
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetLibraryManagerClient() : nullptr;
}

void cLibraryManagerForm::CreateUI()
{
    using namespace LibraryManagerFormLocal;
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    for (int side : {kSBC, kUSB}) {
        const Ui_cLibraryManagerForm::sSide& s = Side(side);
        s.mPanel->SetFont(fonts->mPanelTitleStyle);
        // The USB title is provisional: the first refresh replaces it according to mUSBPresent.
        s.mPanel->SetTitle(side == kSBC ? tr("Vorda Libraries") : tr("USB - Unplugged"), TitleSize(), Qt::Horizontal,
                           Qt::AlignHCenter);
        s.mList->SetFontStyles(fonts->mListSelectedStyle, fonts->mListStyle, fonts->mListStyle);
        StyleButton(s.mDeleteButton, "MOMENTARY_RED", CommonButton("Delete"));
        StyleButton(s.mRenameButton, "MOMENTARY_BLUE", CommonButton("Rename"));
        s.mDeleteIcon->SetIcon("DELETE");
        s.mRenameIcon->SetIcon("EDIT");
    }
    StyleButton(mUi->mCopyToSBCButton, "MOMENTARY_DEFAULT", tr("<< Copy To Vorda"));
    StyleButton(mUi->mCopyToUSBButton, "MOMENTARY_DEFAULT", tr("Copy To USB >>"));
    cExternalControllerManagerBase* controllers =
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
    // Held until the end of the function, so both list drivers are constructed under the lock.
    cSyscallPollLocker lock;
    for (int side : {kSBC, kUSB})
        mListDrivers[side] = new cListboxControlDriverWrapper(Side(side).mList, kListDriverNames[side], controllers,
                                                              cListboxControlDriverWrapper::SWITCH_DRIVER);
}

void cLibraryManagerForm::ConnectSignals()
{
    // The queued connection makes the refresh run from the event loop and not inside the client's
    // call. A handler that is deleting or renaming therefore finishes before the painters it has
    // read from are destroyed.
    if (cLibraryManagerClient* client = Client())
        connect(client, &cLibraryManagerClient::LibraryChangedSignal, this, &cLibraryManagerForm::LibraryChangedSlot,
                Qt::QueuedConnection);
    if (cUSBHotPlugFileManager* usb = cUSBHotPlugFileManager::Current())
        connect(usb, &cUSBHotPlugFileManager::USBHotplugChanged, this, &cLibraryManagerForm::USBHotplugChanged);
    // Both sides share the same slots; SideOf(sender()) tells them apart afterwards.
    for (int side : {LibraryManagerFormLocal::kSBC, LibraryManagerFormLocal::kUSB}) {
        const Ui_cLibraryManagerForm::sSide& s = Side(side);
        connect(s.mDeleteButton, &cSwitchWidget::Released, this, &cLibraryManagerForm::DeleteButtonClicked);
        connect(s.mRenameButton, &cSwitchWidget::Released, this, &cLibraryManagerForm::ReNameButtonClicked);
        connect(s.mList, &cListboxWidget::SelectedItemChanged, this,
                &cLibraryManagerForm::LibraryListSelectedItemChanged);
    }
    connect(mUi->mCopyToSBCButton, &cSwitchWidget::Released, this, &cLibraryManagerForm::CopyButtonClicked);
    connect(mUi->mCopyToUSBButton, &cSwitchWidget::Released, this, &cLibraryManagerForm::CopyButtonClicked);
}

void cLibraryManagerForm::CreatePopupMessages()
{
    struct sLibraryPopup {
        QString mTitle;
        QString mText;
        eMessageIcon mIcon;
        const tPopupButtons* mButtons;
    };
    // The rows must follow the order of the popup enumerators, since the row number becomes the
    // index in mPopups. An enumerator without a row would leave mButtons null, and the loop below
    // dereferences it.
    const sLibraryPopup popups[eNumberOfPopups] = {
        {tr("Delete?"), tr("Delete Vorda library.\nContinue?"), MESSAGE_ICON_QUESTION, &POPUP_BUTTONS_YES_NO},
        {tr("Delete?"), tr("Delete USB library.\nContinue?"), MESSAGE_ICON_QUESTION, &POPUP_BUTTONS_YES_NO},
        {tr("Error"), tr("Library name already exists"), MESSAGE_ICON_WARNING, &POPUP_BUTTONS_OK},
        {tr("Copying"), tr("Copying libraries - do not remove USB..."), MESSAGE_ICON_WARNING, &POPUP_BUTTONS_NONE},
        {QCoreApplication::translate("Common Popup Messages", "Empty Name"),
         QCoreApplication::translate("Common Popup Messages", "Please enter a name"), MESSAGE_ICON_WARNING,
         &POPUP_BUTTONS_OK},
    };
    for (int i = 0; i < eNumberOfPopups; ++i) {
        mPopups[i] = new cPopupMessage(this, popups[i].mTitle, popups[i].mText, *popups[i].mButtons, popups[i].mIcon,
                                       true, true);
        mPopups[i]->setObjectName(QString("Library Manager Popup %1").arg(i));
    }
}

// Makes one painter for each key, sorts them and, if the side is shown, puts them in the list.
// Painters are made even for a hidden side; its list then stays empty and yields no selection. The
// caller must have emptied mPainters[side] before, as new painters are appended.
void cLibraryManagerForm::FillSide(int side, const QList<sLibraryKey>& keys, bool shown)
{
    QList<cLibraryListWidgetPainter*>& painters = mPainters[side];
    cLibraryListWidgetPainter* reselect = nullptr;
    for (const sLibraryKey& key : keys) {
        auto* painter = new cLibraryListWidgetPainter(key, true);
        painters << painter;
        // The pointer stays usable after the sort below, which moves the pointers in the list and
        // not the painters themselves.
        if (key == mReselect[side])
            reselect = painter;
    }
    // A stable sort keeps entries that compare equal in the order the client gave them, so they do
    // not swap places between refreshes.
    std::stable_sort(painters.begin(), painters.end(), &cLibraryListWidgetPainter::CaseInsensitiveLibraryCompare);
    if (!shown)
        return;
    cKRXListboxWidget* list = Side(side).mList;
    for (cLibraryListWidgetPainter* painter : painters)
        list->AddItemLater(painter);
    list->UpdateList();
    // mReselect is not cleared here, so later refreshes select the same library again until a copy
    // or a delete changes the key. A key that is no longer listed selects nothing.
    if (reselect)
        list->SetSelectedItem(reselect);
}

// Rebuilds both sides from scratch. Without a client the key lists stay empty and so do both
// lists.
void cLibraryManagerForm::RefreshLibraryLists()
{
    using namespace LibraryManagerFormLocal;
    QList<sLibraryKey> keys[2];
    if (cLibraryManagerClient* client = Client()) {
        client->GetLibraries(keys[kSBC], eLibraryLocationUser);
        client->GetLibraries(keys[kUSB], eLibraryLocationUSB);
    }
    for (int side : {kSBC, kUSB}) {
        // The list has to let go of its items before the painters are deleted, or it would be left
        // with dangling pointers.
        Side(side).mList->RemoveAllItems();
        qDeleteAll(mPainters[side]);
        mPainters[side].clear();
    }
    FillSide(kSBC, keys[kSBC], true);
    FillSide(kUSB, keys[kUSB], mUSBPresent);
    mUi->mUSB.mPanel->SetTitle(mUSBPresent ? tr("USB Libraries") : tr("USB - Unplugged"), TitleSize(),
                               Qt::Horizontal, Qt::AlignHCenter);
    // The rebuild may have changed or dropped the selection, so the delete and rename buttons are
    // set again.
    LibraryListSelectedItemChanged();
}

// The location is ignored: a change on either side rebuilds both lists.
void cLibraryManagerForm::LibraryChangedSlot(eLibraryLocation LibraryLocation)
{
    Q_UNUSED(LibraryLocation);
    RefreshLibraryLists();
}

void cLibraryManagerForm::USBHotplugChanged(bool USBPresent)
{
    // Must be set before the refresh, which reads it for the contents and the title of the USB
    // side.
    mUSBPresent = USBPresent;
    RefreshLibraryLists();
    EnableTransferButtons(USBPresent);
    LibraryListSelectedItemChanged();
}

// Returns the key of the selected entry, or a default key if the index is out of range or the item
// is of another type. Callers test IsValid() before they use it.
sLibraryKey cLibraryManagerForm::SelectedLibrary(int side) const
{
    const cKRXListboxWidget* list = Side(side).mList;
    const int index = list->GetSelectedIndex();
    if (!list->IndexIsInBounds(index) || index >= list->GetItems().size())
        return sLibraryKey();
    auto* painter = qobject_cast<cLibraryListWidgetPainter*>(list->GetItems().at(index));
    return painter ? painter->GetLibraryKey() : sLibraryKey();
}

// Both directions need the USB device, so the two buttons switch together. They do not follow the
// selection; CopyButtonClicked checks that itself.
void cLibraryManagerForm::EnableTransferButtons(bool enable)
{
    mUi->mCopyToSBCButton->setEnabled(enable);
    mUi->mCopyToUSBButton->setEnabled(enable);
}

void cLibraryManagerForm::EnableSideButtons(const Ui_cLibraryManagerForm::sSide& side, bool enable)
{
    side.mDeleteButton->setEnabled(enable);
    side.mRenameButton->setEnabled(enable);
    // The icons are separate widgets above the buttons, so they are hidden explicitly when the
    // buttons are disabled.
    side.mDeleteIcon->setVisible(enable);
    side.mRenameIcon->setVisible(enable);
}

void cLibraryManagerForm::EnableSBCButtons(bool enable) { EnableSideButtons(mUi->mSBC, enable); }

void cLibraryManagerForm::EnableUSBButtons(bool enable) { EnableSideButtons(mUi->mUSB, enable); }

void cLibraryManagerForm::LibraryListSelectedItemChanged()
{
    EnableSBCButtons(SelectedLibrary(LibraryManagerFormLocal::kSBC).IsValid());
    EnableUSBButtons(SelectedLibrary(LibraryManagerFormLocal::kUSB).IsValid());
}

// Maps a delete button, a rename button or a rename keyboard to its side, and anything else to -1.
int cLibraryManagerForm::SideOf(QObject* sender) const
{
    for (int side : {LibraryManagerFormLocal::kSBC, LibraryManagerFormLocal::kUSB}) {
        const Ui_cLibraryManagerForm::sSide& s = Side(side);
        // A keyboard pointer is null until the first rename on its side. The extra test keeps a
        // null sender from matching such an empty entry.
        if (sender == s.mDeleteButton || sender == s.mRenameButton || (sender && sender == mKeyboards[side]))
            return side;
    }
    return -1;
}

// Just asks for confirmation; the deletion itself happens in ActionPopupResult.
void cLibraryManagerForm::DeleteButtonClicked()
{
    const int side = SideOf(sender());
    if (side < 0 || !SelectedLibrary(side).IsValid())
        return;
    Side(side).mList->PublicRequestDisconnection();
    mPopups[side ? ePopupDeleteUSBConfirm : ePopupDeleteSBCConfirm]->Display();
}

void cLibraryManagerForm::ReNameButtonClicked()
{
    const int side = SideOf(sender());
    if (side < 0)
        return;
    const sLibraryKey key = SelectedLibrary(side);
    if (!key.IsValid())
        return;
    // A reference to the array entry, so that the keyboard created below is stored for reuse and
    // SideOf() can recognise it.
    cKeyboardForm*& keyboard = mKeyboards[side];
    if (keyboard) {
        keyboard->SetText(key.mName);
    } else {
        keyboard =
            new cKeyboardForm(key.mName, KEYBOARD_BUTTONS_APPLY_CANCEL.data(), eCS_AlphaNumeric, kMaxNameLength, this);
        cScreenScaling::ScaleWidget(keyboard);
        // Connected once, at creation. Doing it at each opening would deliver one result several
        // times.
        connect(keyboard, &cKeyboardForm::KeyboardResult, this, &cLibraryManagerForm::KeyboardResult);
    }
    Side(side).mList->PublicRequestDisconnection();
    keyboard->Open(MemoryPageWidgets::KeyboardRect(), this, false);
}

// Results other than cancel and apply are ignored and leave the keyboard open.
void cLibraryManagerForm::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Result == MESSAGE_RESULT_NO_ACTION) {
        ReNameLibraryCancelButtonPressed(Source);
    } else if (Result == MESSAGE_RESULT_POSITIVE_ACTION) {
        // Tells the apply handler which keyboard the name came from. It is set just for this call
        // and cleared afterwards, so that a later direct call falls back to sender().
        mResultKeyboard = Source;
        ReNameLibraryApplyButtonPressed(StoredNameRules::TypedName(Source->GetText()));
        mResultKeyboard = nullptr;
    }
}

void cLibraryManagerForm::ReNameLibraryCancelButtonPressed(cKeyboardForm* KeyboardForm)
{
    if (KeyboardForm)
        KeyboardForm->Close();
}

void cLibraryManagerForm::ReNameLibraryApplyButtonPressed(QString Name)
{
    QObject* source = mResultKeyboard ? static_cast<QObject*>(mResultKeyboard) : sender();
    const int side = SideOf(source);
    // SideOf() also accepts the delete and rename buttons, so a side alone is not enough: the
    // source must be the keyboard of that side.
    if (side < 0 || source != mKeyboards[side])
        return;
    // Closed before the checks, so an empty or refused name ends the entry too, and the user
    // starts again with the rename button.
    mKeyboards[side]->Close();
    const sLibraryKey key = SelectedLibrary(side);
    cLibraryManagerClient* client = Client();
    if (!key.IsValid() || !client)
        return;
    // No library file holds a library without a name, and the file manager
    // refuses one: renamed in the list only, it was shown as done while the
    // file kept the old name. Asked for a name instead, as a store is.
    if (Name.isEmpty()) {
        mPopups[ePopupEmptyName]->Display();
        return;
    }
    // A result of 1 is reported as a name that already exists. The lists are not touched here;
    // they are rebuilt when the client signals a change.
    if (client->ReNameLibrary(key, Name) == 1)
        mPopups[ePopupNameError]->Display();
}

// Copies the library selected on the opposite side: the button for the SBC side takes its key from
// the USB list and the other way round. A sender other than the two copy buttons is ignored.
void cLibraryManagerForm::CopyButtonClicked()
{
    using namespace LibraryManagerFormLocal;
    const bool toInternal = sender() == mUi->mCopyToSBCButton;
    if (!toInternal && sender() != mUi->mCopyToUSBButton)
        return;
    const sLibraryKey key = SelectedLibrary(toInternal ? kUSB : kSBC);
    cLibraryManagerClient* client = Client();
    if (!key.IsValid() || !client)
        return;
    const eLibraryLocation destination = toInternal ? eLibraryLocationUser : eLibraryLocationUSB;
    // The note is up for the duration of the CopyLibrary call and is closed before the result is
    // handled, so it does not cover a following error popup.
    mPopups[ePopupCopyNote]->Display();
    const cLibraryManagerClient::eLibraryCopyResult result = client->CopyLibrary(key, destination);
    mPopups[ePopupCopyNote]->Close();
    if (result == cLibraryManagerClient::eCopied) {
        // The copy differs from the original in its location, which has to match the key the
        // client lists for the destination. After a copy from USB, mReselect[0] holds the copy and
        // mReselect[1] the original, so the refresh selects both.
        sLibraryKey copy = key;
        copy.mLocation = destination;
        mReselect[toInternal ? kSBC : kUSB] = copy;
        mReselect[toInternal ? kUSB : kSBC] = key;
        RefreshLibraryLists();
        return;
    }
    // Without a copy there is nothing to bring back, so keys from an earlier copy are dropped as
    // well.
    mReselect[kSBC] = mReselect[kUSB] = sLibraryKey();
    if (result == cLibraryManagerClient::eAlreadyExists)
        mPopups[ePopupNameError]->Display();
}

// Carries out a confirmed deletion. The popup tells the side, while the library is read from the
// selection again, so nothing happens if that is gone by now.
void cLibraryManagerForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    using namespace LibraryManagerFormLocal;
    if (result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    // A positive answer can also come from a popup that merely informs; such a source gives -1 and
    // is ignored.
    const int side = source == mPopups[ePopupDeleteSBCConfirm] ? kSBC
                     : source == mPopups[ePopupDeleteUSBConfirm] ? kUSB
                                                                 : -1;
    if (side < 0)
        return;
    const sLibraryKey key = SelectedLibrary(side);
    if (!key.IsValid())
        return;
    // Forgets the key to reselect, so that a library stored later under the same key is not
    // selected by a refresh.
    mReselect[side] = sLibraryKey();
    if (cLibraryManagerClient* client = Client())
        client->DeleteLibrary(key);
}
