/*
 * Shows the stored shows on one side and those of the USB drive on the other, and turns button
 * presses into requests to the show manager client. The answers come back later as signals, which
 * close the waiting note and report the result. An action that replaces a show runs in two halves:
 * the old show is deleted first, an "AfterDelete" flag remembers what follows, and DeleteComplete
 * starts it. Stores, and copies and updates that write to the internal shows, first ask for disk
 * space and go on in ShowSpaceAvailable. The lists are rebuilt from the client's keys when it
 * reports a change, and a timer closes notes whose answer fails to come.
 */
#include "KRX/TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"

#include "KRX/KRXCommon/Surface/StoredNameRules.h"
#include "KRX/TouchScreen/Forms/Setup/Memory/MemoryPageWidgets.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/LibraryListWidgetPainters.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/PopupMessages.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/SystemBusyStatusClient.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTimer>

#include <cmath>

namespace ShowManagerFormLocal {
using namespace MemoryPageWidgets;
// The two side numbers are passed to Side() and also index mListDrivers, so they have to stay 0
// and 1.
constexpr int kSBC = 0;
constexpr int kUSB = 1;
// The limit handed to the store keyboard and to both rename keyboards by MakeKeyboard.
constexpr int kMaxNameLength = 16;

// Looks the text up in the context of the shared popups instead of this form's own. The UTF-8 copy
// is a temporary that lives until the translate call has returned, so the pointer into it must not
// be kept.
QString CommonPopupText(const QString& text)
{
    return QCoreApplication::translate("Common Popup Messages", text.toUtf8().constData());
}

// Builds one side of the page; both sides have the same layout and differ only in x and in the
// prefix of their object names. With prefix "SBC" the first button is named "mSBCRecallButton" and
// its icon "mSBCRecallIcon". Places are unscaled, as the constructor scales the finished page.
void BuildShowSide(Ui_cShowManagerForm::sSide& side, QWidget* form, const QString& prefix, int x)
{
    side.mPanel = MakePanel(form, "m" + prefix + "ShowsPanel", QRect(x, 7, 292, 488),
                                "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    side.mList = new cKRXListboxWidget(side.mPanel);
    side.mList->setObjectName("m" + prefix + "ShowsList");
    side.mList->setGeometry(10, 45, 272, 311);
    struct sButton {
        const char* mName;
        QRect mPlace;
        QRect mIconPlace;
        cSwitchWidget** mButton;
        cImageWidget** mIcon;
    };
    // Each row carries the addresses of the side's button and icon pointers, so that the loop can
    // store the new widgets in the struct. The icon is a child of its button, so its place counts
    // from the button's corner, not the panel's.
    for (const sButton& b : {sButton{"Recall", {85, 366, 120, 30}, {5, 4, 20, 20}, &side.mRecallButton, &side.mRecallIcon},
                             sButton{"Update", {10, 406, 120, 30}, {5, 5, 28, 21}, &side.mUpdateButton, &side.mUpdateIcon},
                             sButton{"Info", {162, 406, 120, 30}, {5, 5, 20, 20}, &side.mInfoButton, &side.mInfoIcon},
                             sButton{"Delete", {10, 446, 120, 30}, {5, 4, 20, 20}, &side.mDeleteButton, &side.mDeleteIcon},
                             sButton{"Rename", {162, 446, 120, 30}, {5, 4, 20, 20}, &side.mRenameButton,
                                     &side.mRenameIcon}}) {
        *b.mButton = MakeButton(side.mPanel, "m" + prefix + b.mName + "Button", b.mPlace);
        *b.mIcon = MakeIcon(*b.mButton, "m" + prefix + b.mName + "Icon", b.mIconPlace);
    }
}

// One row of the popup table. mShared picks the translation context: true for the shared popup
// texts, false for the texts of this form. mProgress is handed to the popup's constructor and is
// set for the two popups that receive progress updates, store and recall.
struct sShowPopup {
    const char* mTitle;
    const char* mText;
    eMessageIcon mIcon;
    const tPopupButtons* mButtons;
    bool mProgress;
    bool mShared;
};

// In the order of cShowManagerForm::ePopup.
const sShowPopup kShowPopups[] = {
    {"Delete?", "Delete Vorda show.\nContinue?", MESSAGE_ICON_QUESTION, &POPUP_BUTTONS_YES_NO, false, false},
    {"Delete?", "Delete USB show.\nContinue?", MESSAGE_ICON_QUESTION, &POPUP_BUTTONS_YES_NO, false, false},
    {"Delete", "Deleting show", MESSAGE_ICON_WARNING, &POPUP_BUTTONS_NONE, false, false},
    {"Error", "Could not delete show", MESSAGE_ICON_WARNING, &POPUP_BUTTONS_OK, false, false},
    {"Overwrite?", "Overwrite existing show.\nContinue?", MESSAGE_ICON_QUESTION, &POPUP_BUTTONS_YES_NO, false, false},
    {"Rename Prevented", "Show name not changed.", MESSAGE_ICON_WARNING, &POPUP_BUTTONS_OK, false, false},
    {"Overwrite?", "Overwrite existing show.\nContinue?", MESSAGE_ICON_QUESTION, &POPUP_BUTTONS_YES_NO, false, false},
    {"Overwrite?", "Overwrite existing show.\nContinue?", MESSAGE_ICON_QUESTION, &POPUP_BUTTONS_YES_NO, false, false},
    {"Copy", "Copying show - do not remove USB", MESSAGE_ICON_WARNING, &POPUP_BUTTONS_NONE, false, false},
    {"Error Copying", "Error copying show", MESSAGE_ICON_WARNING, &POPUP_BUTTONS_OK, false, false},
    {"Recall?", "This will overwrite all current settings.\nContinue?", MESSAGE_ICON_QUESTION, &POPUP_BUTTONS_YES_NO,
     false, false},
    {"Not enough disk space",
     "Not enough disk space to store a new show.\nPlease delete some existing shows to free disk space.",
     MESSAGE_ICON_WARNING, &POPUP_BUTTONS_OK, false, false},
    {"Not enough disk space",
     "Not enough disk space to copy the show to the desk.\nPlease delete some existing shows to free disk space.",
     MESSAGE_ICON_WARNING, &POPUP_BUTTONS_OK, false, false},
    {"Storing Show", "Please wait...", MESSAGE_ICON_INFORMATION, &POPUP_BUTTONS_NONE, true, true},
    {"Error Storing", "Error storing show", MESSAGE_ICON_WARNING, &POPUP_BUTTONS_OK, false, false},
    {"Recalling Show", "Please wait...", MESSAGE_ICON_INFORMATION, &POPUP_BUTTONS_NONE, true, true},
    {"Error Recalling", "Failed to extract show file", MESSAGE_ICON_WARNING, &POPUP_BUTTONS_OK, false, false},
    {"Error Recalling", "Corrupt show file", MESSAGE_ICON_WARNING, &POPUP_BUTTONS_OK, false, false},
    {"Error Recalling", "Invalid show version", MESSAGE_ICON_WARNING, &POPUP_BUTTONS_OK, false, false},
    {"Error Recalling", "Show not found", MESSAGE_ICON_WARNING, &POPUP_BUTTONS_OK, false, false},
    {"Legacy Show", "New features will not be reset.\nContinue?", MESSAGE_ICON_INFORMATION, &POPUP_BUTTONS_YES_NO,
     false, false},
    {"Show Stored", "Store complete", MESSAGE_ICON_INFORMATION, &POPUP_BUTTONS_OK, false, false},
    {"Show Recalled", "Recall complete", MESSAGE_ICON_INFORMATION, &POPUP_BUTTONS_OK, false, false},
    {"Error Recalling", "Error recalling show", MESSAGE_ICON_WARNING, &POPUP_BUTTONS_OK, false, false},
    {"Update?", "This will overwrite all show settings.\nContinue?", MESSAGE_ICON_QUESTION, &POPUP_BUTTONS_YES_NO,
     false, false},
    {"Empty Name", "Please enter a name", MESSAGE_ICON_WARNING, &POPUP_BUTTONS_OK, false, true},
    {"Rename", "Renaming show", MESSAGE_ICON_WARNING, &POPUP_BUTTONS_NONE, false, false},
    {"Error", "No answer from the show manager", MESSAGE_ICON_WARNING, &POPUP_BUTTONS_OK, false, false},
};
// Rows are matched to the enum by position alone. The check catches a missing or surplus row but
// not two rows in the wrong order, so a new popup needs its row at the same place as its
// enumerator.
static_assert(sizeof(kShowPopups) / sizeof(kShowPopups[0]) == cShowManagerForm::eNumberOfPopups,
              "one popup description per popup");

// The notes that wait for an answer: a timeout closes them.
const cShowManagerForm::ePopup kShowNotes[] = {cShowManagerForm::ePopupDeleteNote, cShowManagerForm::ePopupCopyNote,
                                               cShowManagerForm::ePopupStoreProgress,
                                               cShowManagerForm::ePopupRecallProgress,
                                               cShowManagerForm::ePopupRenameNote};

// Milliseconds since the first call, which starts the clock and so returns about 0. Only the
// difference between two readings has a meaning. An elapsed timer is used and not the time of day,
// so that setting the system clock does not make a note time out early or late.
qint64 SteadyClockMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}
} // namespace ShowManagerFormLocal

void Ui_cShowManagerForm::setupUi(QWidget* form)
{
    using namespace ShowManagerFormLocal;
    // A name given by the creator of the form is kept.
    if (form->objectName().isEmpty())
        form->setObjectName("cShowManagerForm");
    form->resize(780, 500);
    form->setWindowTitle(QString());
    // The three columns stand side by side with gaps of 6: this side covers x from 7 to 299, the
    // middle panel 305 to 465 and the USB side 471 to 763, within a form 780 wide. Widening one
    // column means moving those to its right.
    BuildShowSide(mSBC, form, "SBC", 7);
    mShowsManipulationPanel =
        MakePanel(form, "mShowsManipulationPanel", QRect(305, 38, 160, 325), "GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mArchiveNewShowButton = MakeButton(mShowsManipulationPanel, "mArchiveNewShowButton", QRect(10, 40, 140, 30));
    mCopyToSBCButton = MakeButton(mShowsManipulationPanel, "mCopyToSBCButton", QRect(10, 190, 140, 30));
    mCopyToUSBButton = MakeButton(mShowsManipulationPanel, "mCopyToUSBButton", QRect(10, 250, 140, 30));
    BuildShowSide(mUSB, form, "USB", 471);
}

cShowManagerForm::cShowManagerForm(QWidget* parent)
    : cFormBase(parent), mUi(new Ui_cShowManagerForm), mClock(&ShowManagerFormLocal::SteadyClockMs)
{
    // The places in setupUi are unscaled, so scaling follows at once and happens a single time.
    // Widgets placed later are not covered by it and have to bring scaled geometry of their own,
    // as the keyboards do with KeyboardRect.
    mUi->setupUi(this);
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    SetHelpTag("ShowManager");
    CreateUI();
    ConnectSignals();
    CreatePopupMessages();
    // Filling the lists needs the widgets and fonts from the calls above. Both of these calls
    // write to the same list box: the second empties it and adds the factory shows again together
    // with the user shows.
    RefreshFactoryShowList();
    RefreshLocalShowLists();
    // Has to be read before RefreshUSBShowLists, which decides by mUSBPresent whether the list is
    // filled and which title the panel gets. Without a hotplug manager the flag keeps its initial
    // value.
    if (cUSBHotPlugFileManager* usb = cUSBHotPlugFileManager::Current())
        mUSBPresent = usb->IsUSBPresent();
    RefreshUSBShowLists();
    mUi->mCopyToSBCButton->setEnabled(mUSBPresent);
    mUi->mCopyToUSBButton->setEnabled(mUSBPresent);
    ShowListSelectedItemChanged();
    mPermissionOverlay = new cPermissionBlockingWidget(this, eUP_ShowManager);
    // Only set up here; Show starts it with the first waiting note and Close stops it with the
    // last. Show and Close use the timer without testing for null, so neither may be called before
    // this point.
    mNoteTimer = new QTimer(this);
    mNoteTimer->setInterval(1000);
    connect(mNoteTimer, &QTimer::timeout, this, &cShowManagerForm::CheckNoteTimeouts);
}

// mUi is a plain struct and needs its own delete; the widgets it points to are children of the
// form and go with it. The painters are created without a parent and belong to these three lists,
// so they are deleted here.
cShowManagerForm::~cShowManagerForm()
{
    delete mUi;
    qDeleteAll(mFactoryPainters);
    qDeleteAll(mInternalPainters);
    qDeleteAll(mUSBPainters);
}

// Looked up for each use and not stored. It is null while there is no manager holder, so callers
// test it: the lists then come out empty and no request is sent.
cShowManagerClient* cShowManagerForm::Client() const
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetShowManagerClient() : nullptr;
}

// Walks up the parents to the dialog that holds this page. Returns null when the page is not
// placed in one, in which case DisableScreenTransition does nothing and AboutToShowForm sets no
// busy client.
cUserInterfaceDialog* cShowManagerForm::Dialog() const
{
    for (QObject* p = parent(); p; p = p->parent())
        if (auto* dialog = qobject_cast<cUserInterfaceDialog*>(p))
            return dialog;
    return nullptr;
}

void cShowManagerForm::CreateUI()
{
    using namespace ShowManagerFormLocal;
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const UBYTE titleSize = MemoryPageWidgets::TitleSize();
    for (int side : {kSBC, kUSB}) {
        const Ui_cShowManagerForm::sSide& s = Side(side);
        s.mPanel->SetFont(fonts->mPanelTitleStyle);
        // The USB title is only a starting value; RefreshUSBShowLists replaces it once it is known
        // whether a drive is present.
        s.mPanel->SetTitle(side == kSBC ? tr("Vorda Shows") : tr("USB - Unplugged"), titleSize, Qt::Horizontal,
                           Qt::AlignHCenter);
        s.mList->SetFontStyles(fonts->mListSelectedStyle, fonts->mListStyle, fonts->mListStyle);
        struct sStyle {
            cSwitchWidget* mButton;
            const char* mStyle;
            QString mLabel;
        };
        // The button that the code calls Update is labelled "Overwrite" for the user. Its slot,
        // popup and flags keep the name Update.
        for (const sStyle& b : {sStyle{s.mRecallButton, "MOMENTARY_GREEN", CommonButton("Recall")},
                                sStyle{s.mUpdateButton, "MOMENTARY_YELLOW", CommonButton("Overwrite")},
                                sStyle{s.mInfoButton, "MOMENTARY_DEFAULT", tr("Info")},
                                sStyle{s.mDeleteButton, "MOMENTARY_RED", CommonButton("Delete")},
                                sStyle{s.mRenameButton, "MOMENTARY_BLUE", CommonButton("Rename")}}) {
            StyleButton(b.mButton, b.mStyle, b.mLabel);
        }
        s.mRecallIcon->SetIcon("RECALL");
        s.mDeleteIcon->SetIcon("DELETE");
        s.mRenameIcon->SetIcon("EDIT");
    }
    mUi->mShowsManipulationPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    StyleButton(mUi->mArchiveNewShowButton, "MOMENTARY_YELLOW", tr("Store Show"));
    StyleButton(mUi->mCopyToSBCButton, "MOMENTARY_DEFAULT", tr("<< Copy To Vorda"));
    StyleButton(mUi->mCopyToUSBButton, "MOMENTARY_DEFAULT", tr("Copy To USB >>"));
    cExternalControllerManagerBase* controllers =
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
    // Held until the function returns, so both list drivers are created under the lock.
    cSyscallPollLocker lock;
    mListDrivers[kSBC] = new cListboxControlDriverWrapper(mUi->mSBC.mList, kSBCListDriverName, controllers,
                                                          cListboxControlDriverWrapper::SWITCH_DRIVER);
    mListDrivers[kUSB] = new cListboxControlDriverWrapper(mUi->mUSB.mList, kUSBListDriverName, controllers,
                                                          cListboxControlDriverWrapper::SWITCH_DRIVER);
}

void cShowManagerForm::ConnectSignals()
{
    if (cShowManagerClient* client = Client()) {
        // The answers are queued, so they run from the event loop and not inside the request that
        // caused them. Code that sends a delete and sets its "AfterDelete" flag on a later line
        // depends on this: with direct connections DeleteComplete could run before the flag is
        // set.
        const auto queued = Qt::QueuedConnection;
        connect(client, &cShowManagerClient::ShowsChanged, this, &cShowManagerForm::ShowsChanged, queued);
        connect(client, &cShowManagerClient::ShowArchiveResultRecieved, this,
                &cShowManagerForm::ArchiveRequestResponse, queued);
        connect(client, &cShowManagerClient::ShowArchived, this, &cShowManagerForm::ArchiveComplete, queued);
        connect(client, &cShowManagerClient::ShowRecallResultRecieved, this, &cShowManagerForm::RecallRequestResponse,
                queued);
        connect(client, &cShowManagerClient::ShowRecallComplete, this, &cShowManagerForm::RecallComplete, queued);
        connect(client, &cShowManagerClient::ShowDeleteResultRecieved, this, &cShowManagerForm::DeleteComplete,
                queued);
        connect(client, &cShowManagerClient::ShowRenameResultRecieved, this, &cShowManagerForm::ReNameComplete,
                queued);
        connect(client, &cShowManagerClient::ShowCopyResultRecieved, this, &cShowManagerForm::CopyComplete, queued);
        connect(client, &cShowManagerClient::QueryShowSpaceResponseReceived, this,
                &cShowManagerForm::ShowSpaceAvailable, queued);
    }
    if (cUSBHotPlugFileManager* usb = cUSBHotPlugFileManager::Current())
        connect(usb, &cUSBHotPlugFileManager::USBHotplugChanged, this, &cShowManagerForm::USBHotplugChanged);
    // Both sides share the same slots. A slot finds its side by comparing sender() with the side's
    // widgets, so a button added here must be added to SideOf as well, or its presses are ignored.
    for (int side : {ShowManagerFormLocal::kSBC, ShowManagerFormLocal::kUSB}) {
        const Ui_cShowManagerForm::sSide& s = Side(side);
        connect(s.mRecallButton, &cSwitchWidget::Released, this, &cShowManagerForm::RecallButtonClicked);
        connect(s.mDeleteButton, &cSwitchWidget::Released, this, &cShowManagerForm::DeleteButtonClicked);
        connect(s.mRenameButton, &cSwitchWidget::Released, this, &cShowManagerForm::ReNameButtonClicked);
        connect(s.mUpdateButton, &cSwitchWidget::Released, this, &cShowManagerForm::UpdateButtonClicked);
        connect(s.mInfoButton, &cSwitchWidget::Released, this, &cShowManagerForm::InfoButtonClicked);
        connect(s.mList, &cListboxWidget::SelectedItemChanged, this, &cShowManagerForm::ShowListSelectedItemChanged);
    }
    connect(mUi->mCopyToSBCButton, &cSwitchWidget::Released, this, &cShowManagerForm::CopyButtonClicked);
    connect(mUi->mCopyToUSBButton, &cSwitchWidget::Released, this, &cShowManagerForm::CopyButtonClicked);
    connect(mUi->mArchiveNewShowButton, &cSwitchWidget::Released, this, &cShowManagerForm::ArchiveButtonClicked);
}

// Creates the popups once, up front; they are shown and closed again as needed and told apart by
// their pointers in ActionPopupResult. The index in mPopups is the ePopup value and the row of
// kShowPopups at once.
void cShowManagerForm::CreatePopupMessages()
{
    using namespace ShowManagerFormLocal;
    for (int i = 0; i < eNumberOfPopups; ++i) {
        const sShowPopup& p = kShowPopups[i];
        const QString title = p.mShared ? CommonPopupText(p.mTitle) : tr(p.mTitle);
        const QString text = p.mShared ? CommonPopupText(p.mText) : tr(p.mText);
        mPopups[i] = new cPopupMessage(this, title, text, *p.mButtons, p.mIcon, true, true, nullptr, p.mProgress);
        mPopups[i]->setObjectName(QString("Show Manager Popup %1").arg(i));
    }
    // Progress goes from the client straight to the two progress popups without passing through a
    // method of this form. StartStore and ActionRecall therefore only set the bar back to 0 before
    // a new run.
    if (cShowManagerClient* client = Client()) {
        connect(client, &cShowManagerClient::ArchiveProgressUpdated, mPopups[ePopupStoreProgress],
                &cPopupMessage::UpdateProgress, Qt::QueuedConnection);
        connect(client, &cShowManagerClient::RestoreProgressUpdated, mPopups[ePopupRecallProgress],
                &cPopupMessage::UpdateProgress, Qt::QueuedConnection);
    }
}

// Setting the same client again returns early, as a second connect would deliver its signal twice.
// When the client changes, only the connections from the old one to this form are cut. Null is
// accepted: a recall then starts without waiting for an idle system.
void cShowManagerForm::SetSystemBusyStatusClient(cSystemBusyStatusClient* client)
{
    if (mBusyClient == client)
        return;
    if (mBusyClient)
        disconnect(mBusyClient, nullptr, this, nullptr);
    mBusyClient = client;
    if (mBusyClient)
        connect(mBusyClient, &cSystemBusyStatusClient::SystemBusyChanged, this,
                &cShowManagerForm::SystemBusyNotification);
}

void cShowManagerForm::AboutToShowForm()
{
    // Only looked up while no client is set, so one passed in earlier is kept. If no dialog is
    // found, the next showing tries again.
    if (!mBusyClient)
        if (cUserInterfaceDialog* dialog = Dialog())
            SetSystemBusyStatusClient(dialog->GetSystemBusyStatusClient());
    cFormBase::AboutToShowForm();
}

void cShowManagerForm::DisableScreenTransition(bool disable)
{
    if (cUserInterfaceDialog* dialog = Dialog())
        dialog->DisableScreenTransition(disable);
}

// ---- lists -------------------------------------------------------------------

// After RebuildPainters, which emptied the list.
void cShowManagerForm::FillSBCList()
{
    // Factory shows come first and user shows after them in the same list box. Nothing works out
    // the group from the index: SelectedShow asks the painter for its key, and the key holds the
    // location.
    for (cShowListWidgetPainter* painter : mFactoryPainters)
        mUi->mSBC.mList->AddItemLater(painter);
    for (cShowListWidgetPainter* painter : mInternalPainters)
        mUi->mSBC.mList->AddItemLater(painter);
    mUi->mSBC.mList->UpdateList();
}

// Brings the painters of one location in line with the client's keys. With painters for A and B
// and keys B and C, B's painter is reused if B is unchanged, C gets a new one and A's is deleted.
// The list box is left empty and the caller has to fill it; for the factory and user locations
// that means adding both groups again.
void cShowManagerForm::RebuildPainters(QList<cShowListWidgetPainter*>& painters, eShowLocation location)
{
    QList<sShowKey> keys;
    if (cShowManagerClient* client = Client())
        client->GetShows(keys, location);
    // The list boxes only show the painters: empty them before the painters go.
    (location == eShowLocationUSB ? mUi->mUSB.mList : mUi->mSBC.mList)->RemoveAllItems();
    // A painter showing a key that is still there, unchanged, is kept.
    QHash<QString, cShowListWidgetPainter*> kept;
    for (cShowListWidgetPainter* painter : painters)
        kept.insert(painter->GetShowKey().mName, painter);
    QList<cShowListWidgetPainter*> rebuilt;
    rebuilt.reserve(keys.size());
    for (const sShowKey& key : keys) {
        // take() removes the painter from the hash, so what is left at the end belongs to shows
        // that are gone. For a new name it returns null, which the comparison and the delete below
        // both allow for.
        cShowListWidgetPainter* painter = kept.take(key.mName);
        // Size and date are compared in addition to the key itself, so a show stored again under
        // its old name gets a new painter with the new details.
        const bool same = painter && painter->GetShowKey() == key && painter->GetShowKey().mSize == key.mSize &&
                          painter->GetShowKey().mLastModified == key.mLastModified;
        if (!same) {
            delete painter;
            painter = new cShowListWidgetPainter(key);
        }
        rebuilt << painter;
    }
    // Deletes the painters whose names no longer occur in the keys. The ones reused or replaced
    // above have already left the hash, so none is deleted twice.
    qDeleteAll(kept);
    painters = rebuilt;
}

// Only the factory painters are rebuilt, but that empties the list box they share with the user
// shows, so FillSBCList puts both groups back. The buttons are then set again, as the selection
// may have changed.
void cShowManagerForm::RefreshFactoryShowList()
{
    RebuildPainters(mFactoryPainters, eShowLocationFactory);
    FillSBCList();
    ShowListSelectedItemChanged();
}

void cShowManagerForm::RefreshLocalShowLists()
{
    RebuildPainters(mInternalPainters, eShowLocationUser);
    FillSBCList();
    ShowListSelectedItemChanged();
}

void cShowManagerForm::RefreshUSBShowLists()
{
    // The painters are rebuilt even without a drive, but are only added to the list box while
    // mUSBPresent is set. After an unplug the user thus sees an empty list, whatever keys the
    // client still reports.
    RebuildPainters(mUSBPainters, eShowLocationUSB);
    const UBYTE titleSize = MemoryPageWidgets::TitleSize();
    if (mUSBPresent) {
        for (cShowListWidgetPainter* painter : mUSBPainters)
            mUi->mUSB.mList->AddItemLater(painter);
        mUi->mUSB.mList->UpdateList();
        mUi->mUSB.mPanel->SetTitle(tr("USB Shows"), titleSize, Qt::Horizontal, Qt::AlignHCenter);
    } else {
        mUi->mUSB.mList->UpdateList();
        mUi->mUSB.mPanel->SetTitle(tr("USB - Unplugged"), titleSize, Qt::Horizontal, Qt::AlignHCenter);
    }
    ShowListSelectedItemChanged();
}

void cShowManagerForm::ShowsChanged(eShowLocation ShowLocation)
{
    switch (ShowLocation) {
    case eShowLocationFactory: RefreshFactoryShowList(); break;
    case eShowLocationUser: RefreshLocalShowLists(); break;
    case eShowLocationUSB: RefreshUSBShowLists(); break;
    // Listed so that a change there is not logged as an error; this page has no list for that
    // location.
    case eShowLocationInternal: break;
    default: QZ_ERROR("Unhandled Show Location: %d", int(ShowLocation)); break;
    }
}

// The key of the show selected on one side, or an invalid key if nothing is selected, the index
// lies outside the list or the item is not a show painter. Callers test IsValid() and need no
// check of the index.
sShowKey cShowManagerForm::SelectedShow(int side) const
{
    const cKRXListboxWidget* list = Side(side).mList;
    const int index = list->GetSelectedIndex();
    if (!list->IndexIsInBounds(index) || index >= list->GetItems().size())
        return sShowKey();
    auto* painter = qobject_cast<cShowListWidgetPainter*>(list->GetItems().at(index));
    return painter ? painter->GetShowKey() : sShowKey();
}

// Covers the five buttons of a side and their icons. The copy buttons are not among them: they
// follow the presence of the USB drive, and CopyButtonClicked itself ignores a press without a
// selection.
void cShowManagerForm::EnableSideButtons(const Ui_cShowManagerForm::sSide& side, bool enable)
{
    for (cSwitchWidget* button :
         {side.mRecallButton, side.mUpdateButton, side.mInfoButton, side.mDeleteButton, side.mRenameButton})
        button->setEnabled(enable);
    for (cImageWidget* icon : {side.mRecallIcon, side.mUpdateIcon, side.mInfoIcon, side.mDeleteIcon, side.mRenameIcon})
        icon->setVisible(enable);
}

void cShowManagerForm::EnableSBCButtons(bool enable) { EnableSideButtons(mUi->mSBC, enable); }

void cShowManagerForm::EnableUSBButtons(bool enable) { EnableSideButtons(mUi->mUSB, enable); }

// Sets the buttons of both sides from the current selections. The order matters on the internal
// side: everything is enabled first, then Delete, Rename and Update are taken back for a factory
// show, which leaves Recall and Info. SenderSelection checks the same rule again when a button is
// pressed.
void cShowManagerForm::ShowListSelectedItemChanged()
{
    using namespace ShowManagerFormLocal;
    const sShowKey internal = SelectedShow(kSBC);
    EnableSBCButtons(internal.IsValid());
    if (internal.IsValid() && internal.mLocation == eShowLocationFactory) {
        const Ui_cShowManagerForm::sSide& s = mUi->mSBC;
        for (cSwitchWidget* button : {s.mDeleteButton, s.mRenameButton, s.mUpdateButton})
            button->setEnabled(false);
        for (cImageWidget* icon : {s.mDeleteIcon, s.mRenameIcon, s.mUpdateIcon})
            icon->setVisible(false);
    }
    EnableUSBButtons(SelectedShow(kUSB).IsValid());
}

// Asks the client for the shows of the key's own location, so a factory show does not block a user
// show of the same name. Callers pass keys made from a name and location only, so the search
// relies on key equality leaving out size and date. Without a client the list is empty and every
// key counts as unique.
bool cShowManagerForm::IsShowUnique(const sShowKey& key) const
{
    QList<sShowKey> keys;
    if (cShowManagerClient* client = Client())
        client->GetShows(keys, key.mLocation);
    return !keys.contains(key);
}

int cShowManagerForm::SideOf(QObject* sender) const
{
    using namespace ShowManagerFormLocal;
    for (int side : {kSBC, kUSB}) {
        const Ui_cShowManagerForm::sSide& s = Side(side);
        if (sender == s.mRecallButton || sender == s.mUpdateButton || sender == s.mInfoButton ||
            sender == s.mDeleteButton || sender == s.mRenameButton || sender == s.mList)
            return side;
    }
    // The rename keyboards are null until first used. Without the test of sender, a call with no
    // sender would match such a null pointer and be taken for a side.
    if (sender && sender == mSBCRenameKeyboard)
        return kSBC;
    if (sender && sender == mUSBRenameKeyboard)
        return kUSB;
    // Callers treat a negative side as "not ours" and stop there; it must not be passed to Side().
    return -1;
}

// Gives the selected show of the side whose widget sent the signal, and the side itself through
// the reference. An unknown sender gives side -1 and an invalid key. A factory show with
// factoryAllowed false also gives an invalid key, though side is then set, so callers go by the
// key.
sShowKey cShowManagerForm::SenderSelection(int& side, bool factoryAllowed) const
{
    side = SideOf(sender());
    if (side < 0)
        return sShowKey();
    const sShowKey key = SelectedShow(side);
    return factoryAllowed || key.mLocation != eShowLocationFactory ? key : sShowKey();
}

// ---- popups and keyboards -------------------------------------------------------

void cShowManagerForm::Show(ePopup popup)
{
    using namespace ShowManagerFormLocal;
    // Only the notes in kShowNotes are timed; popups the user answers stay open as long as needed.
    // Showing a note again restarts its time. The timer is left alone if already running, since a
    // restart would put off the check of the other notes.
    for (ePopup note : kShowNotes)
        if (note == popup) {
            mNoteShownAt[popup] = mClock();
            if (!mNoteTimer->isActive())
                mNoteTimer->start();
        }
    mPopups[popup]->Display();
}

void cShowManagerForm::Close(ePopup popup)
{
    // The entry is removed even if the popup is not on screen, so a late or repeated answer can
    // call this freely. The timer stops once no timed note is left.
    mNoteShownAt.remove(popup);
    if (mNoteShownAt.isEmpty())
        mNoteTimer->stop();
    if (mPopups[popup]->IsDisplaying())
        mPopups[popup]->Close();
}

// Runs once a second while a timed note is up, so a note closes up to about a second after its
// limit, which counts from the call of Show.
void cShowManagerForm::CheckNoteTimeouts()
{
    const qint64 now = mClock();
    // The loop works on a copy of the keys, because Close removes entries from mNoteShownAt while
    // it runs.
    const QList<ePopup> notes = mNoteShownAt.keys();
    for (ePopup note : notes) {
        if (now - mNoteShownAt.value(note) < kNoteTimeoutMs)
            continue;
        QZ_ERROR("No answer to \"%s\" after %lld ms: note closed", qPrintable(ShowManagerFormLocal::kShowPopups[note].mTitle),
                 static_cast<long long>(kNoteTimeoutMs));
        Close(note);
        // StartRecall blocked the change of screens and the answer that would release it has not
        // come. Without this the user would be held on the page.
        if (note == ePopupRecallProgress)
            DisableScreenTransition(false);
        Show(ePopupTimedOut);
    }
}

// Shared by the store keyboard and the two rename keyboards. They all report to KeyboardResult,
// which tells them apart by the Source pointer.
cKeyboardForm* cShowManagerForm::MakeKeyboard(const QString& text)
{
    auto* keyboard = new cKeyboardForm(text, KEYBOARD_BUTTONS_APPLY_CANCEL.data(), eCS_AlphaNumeric,
                                       ShowManagerFormLocal::kMaxNameLength, this);
    connect(keyboard, &cKeyboardForm::KeyboardResult, this, &cShowManagerForm::KeyboardResult);
    return keyboard;
}

void cShowManagerForm::OpenKeyboard(cKeyboardForm* keyboard)
{
    keyboard->Open(MemoryPageWidgets::KeyboardRect(), this, false);
}

void cShowManagerForm::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    // This result closes the keyboard and changes nothing. For a positive result the keyboard is
    // closed later, by PerformArchive or ReNameShowApplyButtonPressed.
    if (Result == MESSAGE_RESULT_NO_ACTION) {
        Source->Close();
        return;
    }
    if (Result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    // The name is taken through TypedName before anything else sees it, so the tests for an empty
    // name and for an existing show work on the result and not on the raw text.
    const QString name = StoredNameRules::TypedName(Source->GetText());
    if (Source == mStoreKeyboard)
        PerformArchive(name);
    else if (Source == mSBCRenameKeyboard || Source == mUSBRenameKeyboard) {
        // The rename tells its side by the keyboard that sent the result.
        mResultKeyboard = Source;
        ReNameShowApplyButtonPressed(name);
        mResultKeyboard = nullptr;
    }
}

// ---- recall ----------------------------------------------------------------------

void cShowManagerForm::RecallButtonClicked()
{
    int side = -1;
    const sShowKey key = SenderSelection(side, true);
    if (!key.IsValid())
        return;
    // The key is copied, so the recall does not depend on what is selected when the user confirms.
    // It is used a second time if the show turns out to be a legacy one and the user agrees to go
    // on.
    mShowToRecall = key;
    Show(ePopupRecallConfirm);
}

// Screen changes are blocked before the busy test, so the user also stays on the page while the
// recall waits. RecallRequestResponse, RecallComplete or the time-out of the progress note
// releases them. With no busy client the recall starts at once.
void cShowManagerForm::StartRecall()
{
    const bool busy = mBusyClient && mBusyClient->IsSystemBusy();
    DisableScreenTransition(true);
    if (busy) {
        mRecallWaiting = true;
        return;
    }
    ActionRecall();
}

void cShowManagerForm::SystemBusyNotification(bool SystemBusy)
{
    // Idle reports are frequent enough to need the flag: only one that finds a recall waiting
    // starts it.
    if (!SystemBusy && mRecallWaiting)
        ActionRecall();
}

void cShowManagerForm::ActionRecall()
{
    // Cleared first, so that the next idle report does not start the same recall again.
    mRecallWaiting = false;
    mPopups[ePopupRecallProgress]->UpdateProgress(0);
    Show(ePopupRecallProgress);
    // Lets RecallComplete show "Recall complete" only for a recall begun on this page; a success
    // reported without one closes the note and says nothing.
    mRecallStarted = true;
    if (mBusyClient)
        mBusyClient->SetSystemBusy(true);
    if (cShowManagerClient* client = Client())
        client->RecallShow(mShowToRecall, mLegacyRecall);
}

void cShowManagerForm::RecallRequestResponse(UBYTE Result)
{
    // Indexed by Result - 1: a Result of 1 gives the first error and 5 gives the legacy question.
    // The range test keeps the index within the five entries, and 0 leaves the progress note up
    // until RecallComplete.
    static const ePopup kErrors[] = {ePopupRecallError1, ePopupRecallError2, ePopupRecallError3, ePopupRecallError4,
                                     ePopupLegacyConfirm};
    if (Result < 1 || Result > 5)
        return;
    Close(ePopupRecallProgress);
    Show(kErrors[Result - 1]);
    // Released for the legacy question too, as the user may answer "No". A "Yes" goes through
    // StartRecall, which blocks screen changes again.
    DisableScreenTransition(false);
}

// Closes the note and releases the screen whatever the result; 1 and 0 also bring up a message.
void cShowManagerForm::RecallComplete(UBYTE Result)
{
    Close(ePopupRecallProgress);
    if (Result == 1) {
        Show(ePopupRecallFailed);
    } else if (Result == 0 && mRecallStarted) {
        mRecallStarted = false;
        Show(ePopupRecallDone);
    }
    DisableScreenTransition(false);
}

// ---- store -----------------------------------------------------------------------

void cShowManagerForm::ArchiveButtonClicked() { AskForRoom(eDiskQueryStore); }

// There is one purpose at a time: a new question replaces the purpose of one still open. It is set
// before the query goes out.
void cShowManagerForm::AskForRoom(eDiskQueryPurpose purpose)
{
    // The answer, in ShowSpaceAvailable, goes on with what asked.
    mDiskQueryPurpose = purpose;
    if (cShowManagerClient* client = Client())
        client->SendDiskSpaceQuery();
}

void cShowManagerForm::ShowSpaceAvailable(bool EnoughSpace)
{
    // The purpose is taken and cleared before it is acted on, so one question leads to one action.
    // An answer nobody here asked for finds eDiskQueryNone and does nothing.
    const eDiskQueryPurpose purpose = mDiskQueryPurpose;
    mDiskQueryPurpose = eDiskQueryNone;
    if (purpose == eDiskQueryStore) {
        if (EnoughSpace)
            ArchiveButtonClickedPostDiskCheck();
        else
            Show(ePopupStoreNoSpace);
    } else if (purpose == eDiskQueryCopy) {
        if (EnoughSpace)
            CopyButtonClickedPostDiskCheck();
        else
            Show(ePopupCopyNoSpace);
    } else if (purpose == eDiskQueryUpdate) {
        if (EnoughSpace)
            DeleteShowToUpdate();
        else
            Show(ePopupStoreNoSpace);
    }
}

void cShowManagerForm::ArchiveButtonClickedPostDiskCheck()
{
    // The keyboard is made on first use and kept. It is emptied each time, so the name typed for
    // the previous store does not appear again.
    if (!mStoreKeyboard)
        mStoreKeyboard = MakeKeyboard(QString());
    else
        mStoreKeyboard->SetText(QString());
    OpenKeyboard(mStoreKeyboard);
}

void cShowManagerForm::StartStore(const sShowKey& key)
{
    // The popup is reused, and would otherwise open with the bar where the last store left it.
    mPopups[ePopupStoreProgress]->UpdateProgress(0);
    Show(ePopupStoreProgress);
    if (cShowManagerClient* client = Client())
        client->CreateShow(key);
}

// Stores at once under a free name. If a user show has the name already, the key waits in
// mOverwriteTarget while the user is asked; a "Yes" deletes the old show, and DeleteComplete then
// calls StartStore.
void cShowManagerForm::PerformArchive(QString name)
{
    mStoreKeyboard->Close();
    if (name.isEmpty()) {
        Show(ePopupEmptyName);
        return;
    }
    const sShowKey key(name, eShowLocationUser, 0, QString());
    if (IsShowUnique(key)) {
        StartStore(key);
        return;
    }
    mOverwriteTarget = key;
    Show(ePopupStoreOverwriteConfirm);
}

// The answer to the request, as opposed to ArchiveComplete, which reports the end of the store. A
// Result of 0 returns here and leaves the progress note open for ArchiveComplete to close.
void cShowManagerForm::ArchiveRequestResponse(UBYTE Result)
{
    if (Result < 1 || Result > 3)
        return;
    Close(ePopupStoreProgress);
    // 3 is also the answer to a name no show file can have: the user is told
    // the store failed, not left with a note that merely vanishes.
    if (Result == 1 || Result == 3)
        Show(ePopupStoreError);
}

void cShowManagerForm::ArchiveComplete(UBYTE Result)
{
    Close(ePopupStoreProgress);
    if (Result == 0)
        Show(ePopupStoreDone);
    else if (Result == 1)
        Show(ePopupStoreError);
}

// ---- overwrite, delete, rename, information -----------------------------------------

void cShowManagerForm::UpdateButtonClicked()
{
    int side = -1;
    const sShowKey key = SenderSelection(side, false);
    if (!key.IsValid())
        return;
    // The key is kept because the show leaves the list when it is deleted; the store that follows
    // could no longer read it from the selection.
    mShowToUpdate = key;
    Side(side).mList->PublicRequestDisconnection();
    Show(ePopupUpdateConfirm);
}

void cShowManagerForm::PerformShowUpdate()
{
    if (!mShowToUpdate.IsValid())
        return;
    // The show is deleted before it is stored again: on a full disk the store
    // would fail with the old show gone. The query looks at the volume of the
    // internal shows, so only those are held to it, as a new store is.
    if (mShowToUpdate.mLocation == eShowLocationUser) {
        AskForRoom(eDiskQueryUpdate);
        return;
    }
    DeleteShowToUpdate();
}

void cShowManagerForm::DeleteShowToUpdate()
{
    if (cShowManagerClient* client = Client())
        client->DeleteShow(mShowToUpdate);
    // Set after the request, which works because the answer is queued. DeleteComplete then stores
    // the current settings under the key in mShowToUpdate.
    mUpdateAfterDelete = true;
}

void cShowManagerForm::DeleteButtonClicked()
{
    int side = -1;
    const sShowKey key = SenderSelection(side, false);
    if (!key.IsValid())
        return;
    Side(side).mList->PublicRequestDisconnection();
    // No key is kept here: ActionPopupResult reads the selection again when the user confirms, and
    // deletes what is selected then. The two popups tell it which side to read.
    Show(side == ShowManagerFormLocal::kSBC ? ePopupDeleteSBCConfirm : ePopupDeleteUSBConfirm);
}

void cShowManagerForm::ReNameButtonClicked()
{
    using namespace ShowManagerFormLocal;
    int side = -1;
    const sShowKey key = SenderSelection(side, false);
    if (!key.IsValid())
        return;
    // A reference to the member itself, so a keyboard made below is stored for the next time. Each
    // side has its own, and that is how SideOf later knows which side a typed name belongs to.
    cKeyboardForm*& keyboard = side == kSBC ? mSBCRenameKeyboard : mUSBRenameKeyboard;
    if (keyboard)
        keyboard->SetText(key.mName);
    else
        keyboard = MakeKeyboard(key.mName);
    Side(side).mList->PublicRequestDisconnection();
    OpenKeyboard(keyboard);
}

void cShowManagerForm::ReNameShowApplyButtonPressed(QString Name)
{
    // Returns before the keyboard is closed, so the user can correct the name. The store path
    // differs: PerformArchive closes its keyboard first.
    if (Name.isEmpty()) {
        Show(ePopupEmptyName);
        return;
    }
    // KeyboardResult sets mResultKeyboard around its call; if this runs directly as a slot,
    // sender() is used instead.
    QObject* source = mResultKeyboard ? static_cast<QObject*>(mResultKeyboard) : sender();
    const int side = SideOf(source);
    // SideOf also accepts buttons and lists, so a valid side alone is not enough. The comparison
    // with the two keyboards is what makes the cast below correct.
    if (side < 0 || (source != mSBCRenameKeyboard && source != mUSBRenameKeyboard))
        return;
    static_cast<cKeyboardForm*>(source)->Close();
    const sShowKey selected = SelectedShow(side);
    if (!selected.IsValid())
        return;
    // Three outcomes for a selected show "A": a free name "B" is renamed at once, "A" again is
    // refused as no change, and a "B" that exists is put to the user. After a "Yes", "B" is
    // deleted and DeleteComplete renames "A".
    const sShowKey renamed(Name, selected.mLocation, 0, QString());
    if (IsShowUnique(renamed)) {
        if (cShowManagerClient* client = Client())
            client->RenameShow(selected, Name);
    } else if (Name == selected.mName) {
        Show(ePopupRenameRefusal);
    } else {
        mRenameSource = selected;
        mOverwriteTarget = renamed;
        Show(ePopupRenameOverwriteConfirm);
    }
}

void cShowManagerForm::ReNameComplete(UBYTE Result)
{
    Close(ePopupRenameNote);
    // A done rename shows up in the list; a refused one would show nothing at all.
    if (Result != 0)
        Show(ePopupRenameRefusal);
}

void cShowManagerForm::InfoButtonClicked()
{
    using namespace ShowManagerFormLocal;
    int side = -1;
    const sShowKey key = SenderSelection(side, true);
    if (!key.IsValid())
        return;
    Side(side).mList->PublicRequestDisconnection();
    const QString where =
        side == kUSB ? tr("USB") : (key.mLocation == eShowLocationFactory ? tr("Factory") : tr("User"));
    // The call with several arguments fills the markers in one pass, so a show named "Mix%2"
    // appears as it is. With three chained calls, the "%2" in the name would be replaced by the
    // size.
    const QString text = QString("%1\n%2\n%3")
                             .arg(tr("Show Name: %1").arg(key.mName), tr("Show Size: %1KB").arg(key.mSize),
                                  tr("Last Modified: %1").arg(key.mLastModified));
    // Title and text differ from show to show, so this popup is built anew each time. The old one
    // is deleted from the event loop and not on the spot, in case it still has events to handle.
    if (mInfoPopup)
        mInfoPopup->deleteLater();
    mInfoPopup = new cPopupMessage(this, tr("%1 Show Info").arg(where), text, POPUP_BUTTONS_OK,
                                   MESSAGE_ICON_INFORMATION, true, true);
    mInfoPopup->setObjectName("Show Manager Info Popup");
    mInfoPopup->Display();
}

// ---- copy --------------------------------------------------------------------------

void cShowManagerForm::CopyButtonClicked()
{
    using namespace ShowManagerFormLocal;
    // The button gives the direction, and the show is read from the opposite side. Any other
    // sender is ignored.
    const bool toInternal = sender() == mUi->mCopyToSBCButton;
    if (!toInternal && sender() != mUi->mCopyToUSBButton)
        return;
    const sShowKey source = SelectedShow(toInternal ? kUSB : kSBC);
    if (!source.IsValid())
        return;
    mCopySource = source;
    const bool fromUSB = source.mLocation == eShowLocationUSB;
    // A show "Gig" on the USB drive goes to the user shows as "Gig"; a user or factory "Gig" goes
    // to the drive. The destination key serves the search for an existing show and the delete
    // before an overwrite; the copy request itself takes only the source.
    mCopyDestination = sShowKey(source.mName, fromUSB ? eShowLocationUser : eShowLocationUSB, 0, QString());
    // Onto the desk the room is asked for over an existing show too: that
    // show is deleted before the copy, which a full disk would then fail.
    if (fromUSB) {
        AskForRoom(eDiskQueryCopy);
        return;
    }
    CopyButtonClickedPostDiskCheck();
}

// Reached directly for a copy to the drive, and from ShowSpaceAvailable for one to the internal
// shows. Source and destination wait in their members, so a change of selection in between has no
// effect.
void cShowManagerForm::CopyButtonClickedPostDiskCheck()
{
    if (IsShowUnique(mCopyDestination)) {
        PerformCopy();
        return;
    }
    mOverwriteTarget = mCopyDestination;
    Show(ePopupCopyOverwriteConfirm);
}

// The show to copy can go while its overwrite is being confirmed (its drive
// pulled): the page hears of the drive on the watcher's next poll, the
// manager's list may follow later, and a "Yes" pressed just after the pull
// comes before both, so the drive itself is looked at too.
bool cShowManagerForm::IsCopySourceThere() const
{
    if (mCopySource.mLocation == eShowLocationUSB) {
        if (!mUSBPresent)
            return false;
        // Without a hotplug manager this look at the drive is skipped, and mUSBPresent and the
        // client's list decide.
        const cUSBHotPlugFileManager* usb = cUSBHotPlugFileManager::Current();
        if (usb && !usb->IsDriveThereNow())
            return false;
    }
    // "Not unique" means that the client still lists the source. This test also covers a source
    // among the internal shows, where the drive plays no part.
    return !IsShowUnique(mCopySource);
}

void cShowManagerForm::PerformCopy()
{
    // After a confirmed overwrite the note is already up from the delete. It is not shown again,
    // so its time limit covers delete and copy together.
    if (!mPopups[ePopupCopyNote]->IsDisplaying())
        Show(ePopupCopyNote);
    if (cShowManagerClient* client = Client())
        client->CopyShow(mCopySource);
}

void cShowManagerForm::CopyComplete(UBYTE Result)
{
    Close(ePopupCopyNote);
    // A success only closes the note and shows no message.
    if (Result >= 1 && Result <= 3)
        Show(ePopupCopyError);
}

// ---- deferred actions --------------------------------------------------------------

void cShowManagerForm::DeleteComplete(UBYTE Result)
{
    // Every delete answer arrives here, whether for a plain delete or for the first half of an
    // overwrite. The flags tell which: with none set the work is done, otherwise the matching
    // second half starts now that the old show is gone.
    Close(ePopupDeleteNote);
    if (Result == 1 || Result == 2) {
        // An overwriting copy shows the copy note during its delete in place of the delete note,
        // so both are closed on failure.
        Close(ePopupCopyNote);
        Show(ePopupDeleteError);
        // The second half must not run when the delete failed. A flag left set would also make the
        // next plain delete start a store, copy or rename that nobody asked for.
        mStoreAfterDelete = mUpdateAfterDelete = mCopyAfterDelete = mRenameAfterDelete = false;
        return;
    }
    if (Result != 0)
        return;
    cShowManagerClient* client = Client();
    // One answer starts one action. The flag is cleared before the action, so a later delete
    // answer does not repeat it.
    if (mStoreAfterDelete) {
        mStoreAfterDelete = false;
        StartStore(mKeyToStore);
    } else if (mCopyAfterDelete) {
        mCopyAfterDelete = false;
        PerformCopy();
    } else if (mUpdateAfterDelete) {
        mUpdateAfterDelete = false;
        StartStore(mShowToUpdate);
    } else if (mRenameAfterDelete) {
        mRenameAfterDelete = false;
        if (client)
            client->RenameShow(mRenameSource, mOverwriteTarget.mName);
    }
}

void cShowManagerForm::USBHotplugChanged(bool USBPresent)
{
    // Set first, because RefreshUSBShowLists and IsCopySourceThere read it.
    mUSBPresent = USBPresent;
    // A copy cannot finish without the drive; its answer would never come.
    if (!USBPresent && mPopups[ePopupCopyNote]->IsDisplaying()) {
        QZ_ERROR("USB drive removed during a show copy");
        Close(ePopupCopyNote);
        Show(ePopupCopyError);
    }
    RefreshUSBShowLists();
    mUi->mCopyToSBCButton->setEnabled(USBPresent);
    mUi->mCopyToUSBButton->setEnabled(USBPresent);
    ShowListSelectedItemChanged();
}

void cShowManagerForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    using namespace ShowManagerFormLocal;
    // A "No" leaves the remembered keys as they are; they are written again before their next use,
    // and no flag has been set yet. An "OK" on a plain message passes this test but matches none
    // of the branches below.
    if (result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    cShowManagerClient* client = Client();
    if (source == mPopups[ePopupDeleteSBCConfirm] || source == mPopups[ePopupDeleteUSBConfirm]) {
        // The selection is read now, so a show that vanished while the question was open gives an
        // invalid key and no request goes out.
        const sShowKey key = SelectedShow(source == mPopups[ePopupDeleteSBCConfirm] ? kSBC : kUSB);
        if (!key.IsValid())
            return;
        Show(ePopupDeleteNote);
        if (client)
            client->DeleteShow(key);
    } else if (source == mPopups[ePopupStoreOverwriteConfirm]) {
        if (client)
            client->DeleteShow(mOverwriteTarget);
        // Made from name and location only, like the key PerformArchive uses for a store under a
        // free name.
        mKeyToStore = sShowKey(mOverwriteTarget.mName, mOverwriteTarget.mLocation, 0, QString());
        mStoreAfterDelete = true;
        Show(ePopupDeleteNote);
    } else if (source == mPopups[ePopupCopyOverwriteConfirm]) {
        // The show at the destination is deleted before the copy: with
        // nothing left to copy, the user would lose it for nothing.
        if (!IsCopySourceThere()) {
            QZ_ERROR("Show \"%s\" to copy has gone: the show it would replace is kept",
                     qPrintable(mCopySource.mName));
            Show(ePopupCopyError);
            return;
        }
        if (client)
            client->DeleteShow(mOverwriteTarget);
        mCopyAfterDelete = true;
        // Shown during the delete already. If the drive is pulled between delete and copy,
        // USBHotplugChanged finds the note on screen and reports the failed copy.
        Show(ePopupCopyNote);
    } else if (source == mPopups[ePopupRenameOverwriteConfirm]) {
        if (client)
            client->DeleteShow(mOverwriteTarget);
        // mRenameSource was set when the question was asked; DeleteComplete renames that show to
        // the name in mOverwriteTarget.
        mRenameAfterDelete = true;
    } else if (source == mPopups[ePopupRecallConfirm]) {
        // Reset for each ordinary recall, so that a legacy show confirmed earlier does not make
        // the next recall a legacy one without asking.
        mLegacyRecall = false;
        StartRecall();
    } else if (source == mPopups[ePopupLegacyConfirm]) {
        // Runs the recall of mShowToRecall a second time, now with the flag that tells the client
        // the user has agreed.
        mLegacyRecall = true;
        StartRecall();
    } else if (source == mPopups[ePopupUpdateConfirm]) {
        PerformShowUpdate();
    }
}
