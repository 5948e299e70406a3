#pragma once
// The show manager page: the factory and internal shows on the left, the
// shows of the USB drive on the right, and the operations on them (recall,
// store, overwrite, delete, rename, inspect, copy between the two sides).
// The page keeps no show data: it asks the show manager client, takes its
// answers through queued connections and rebuilds a list on every change.
// An overwrite deletes the old show first and carries on when the delete is
// reported. Notes without buttons close with the answer that ends their
// operation, or with an error once no answer came within two minutes.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Surface/ShowKey.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QList>
#include <QMap>

#include <functional>

class cImageWidget;
class cKRXListboxWidget;
class cKeyboardForm;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cShowListWidgetPainter;
class cShowManagerClient;
class cStyledPanel;
class cSwitchWidget;
class cSystemBusyStatusClient;
class cUserInterfaceDialog;
class QTimer;

class Ui_cShowManagerForm
{
public:
    // One side's list and buttons, each button with its icon.
    struct sSide {
        cStyledPanel* mPanel = nullptr;
        cKRXListboxWidget* mList = nullptr;
        cSwitchWidget* mRecallButton = nullptr;
        cImageWidget* mRecallIcon = nullptr;
        cSwitchWidget* mUpdateButton = nullptr;
        cImageWidget* mUpdateIcon = nullptr;
        cSwitchWidget* mInfoButton = nullptr;
        cImageWidget* mInfoIcon = nullptr;
        cSwitchWidget* mDeleteButton = nullptr;
        cImageWidget* mDeleteIcon = nullptr;
        cSwitchWidget* mRenameButton = nullptr;
        cImageWidget* mRenameIcon = nullptr;
    };
    sSide mSBC;
    sSide mUSB;
    cStyledPanel* mShowsManipulationPanel = nullptr;
    cSwitchWidget* mArchiveNewShowButton = nullptr;
    cSwitchWidget* mCopyToSBCButton = nullptr;
    cSwitchWidget* mCopyToUSBButton = nullptr;

    void setupUi(QWidget* form);
};

class cShowManagerForm : public cFormBase
{
    Q_OBJECT
public:
    enum ePopup {
        ePopupDeleteSBCConfirm,
        ePopupDeleteUSBConfirm,
        ePopupDeleteNote,
        ePopupDeleteError,
        ePopupRenameOverwriteConfirm,
        ePopupRenameRefusal,
        ePopupStoreOverwriteConfirm,
        ePopupCopyOverwriteConfirm,
        ePopupCopyNote,
        ePopupCopyError,
        ePopupRecallConfirm,
        ePopupStoreNoSpace,
        ePopupCopyNoSpace,
        ePopupStoreProgress,
        ePopupStoreError,
        ePopupRecallProgress,
        ePopupRecallError1,
        ePopupRecallError2,
        ePopupRecallError3,
        ePopupRecallError4,
        ePopupLegacyConfirm,
        ePopupStoreDone,
        ePopupRecallDone,
        ePopupRecallFailed,
        ePopupUpdateConfirm,
        ePopupEmptyName,
        ePopupRenameNote,
        ePopupTimedOut,
        eNumberOfPopups
    };
    enum eDiskQueryPurpose { eDiskQueryCopy = 0, eDiskQueryStore = 1, eDiskQueryNone = 2, eDiskQueryUpdate = 3 };
    // How long a note without buttons waits for the answer that closes it.
    static constexpr qint64 kNoteTimeoutMs = 120000;
    static constexpr const char* kSBCListDriverName = "SBC Show List Box";
    static constexpr const char* kUSBListDriverName = "USB Show List Box";

    explicit cShowManagerForm(QWidget* parent);
    ~cShowManagerForm() override;

    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;
    void AboutToShowForm() override;

    // The busy state that a recall waits for; found through the dialog the
    // page is shown in unless given.
    void SetSystemBusyStatusClient(cSystemBusyStatusClient* client);
    // The clock of the note timeouts, in milliseconds.
    void SetClock(std::function<qint64()> clock) { mClock = std::move(clock); }
    // Closes every note without buttons that waited longer than the bound.
    void CheckNoteTimeouts();

    const Ui_cShowManagerForm& Ui() const { return *mUi; }
    cPopupMessage* GetPopup(ePopup popup) const { return mPopups[popup]; }
    cPopupMessage* GetInfoPopup() const { return mInfoPopup; }
    cKeyboardForm* GetStoreKeyboard() const { return mStoreKeyboard; }
    cKeyboardForm* GetRenameKeyboard(bool usb) const { return usb ? mUSBRenameKeyboard : mSBCRenameKeyboard; }
    bool IsUSBPresent() const { return mUSBPresent; }

public slots:
    void ShowsChanged(eShowLocation ShowLocation);
    void ArchiveRequestResponse(UBYTE Result);
    void ArchiveComplete(UBYTE Result);
    void RecallRequestResponse(UBYTE Result);
    void RecallComplete(UBYTE Result);
    void DeleteComplete(UBYTE Result);
    void ReNameComplete(UBYTE Result);
    void CopyComplete(UBYTE Result);
    void ShowSpaceAvailable(bool EnoughSpace);
    void USBHotplugChanged(bool USBPresent);
    void SystemBusyNotification(bool SystemBusy);
    void RecallButtonClicked();
    void DeleteButtonClicked();
    void ReNameButtonClicked();
    void UpdateButtonClicked();
    void InfoButtonClicked();
    void CopyButtonClicked();
    void ArchiveButtonClicked();
    void ShowListSelectedItemChanged();
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void ReNameShowApplyButtonPressed(QString Name);

private:
    void CreateUI();
    void ConnectSignals();
    void CreatePopupMessages();
    void RefreshFactoryShowList();
    void RefreshLocalShowLists();
    void RefreshUSBShowLists();
    void RebuildPainters(QList<cShowListWidgetPainter*>& painters, eShowLocation location);
    void FillSBCList();
    void EnableSideButtons(const Ui_cShowManagerForm::sSide& side, bool enable);
    void EnableSBCButtons(bool enable);
    void EnableUSBButtons(bool enable);
    bool IsShowUnique(const sShowKey& key) const;
    void StartRecall();
    void ActionRecall();
    void PerformShowUpdate();
    void DeleteShowToUpdate();
    void AskForRoom(eDiskQueryPurpose purpose);
    void PerformArchive(QString name);
    void ArchiveButtonClickedPostDiskCheck();
    void CopyButtonClickedPostDiskCheck();
    void PerformCopy();
    bool IsCopySourceThere() const;
    void StartStore(const sShowKey& key);

    // Which side a button or keyboard belongs to; -1 for neither.
    int SideOf(QObject* sender) const;
    const Ui_cShowManagerForm::sSide& Side(int side) const { return side ? mUi->mUSB : mUi->mSBC; }
    // The selected show of a side, or the invalid key.
    sShowKey SelectedShow(int side) const;
    // The selected show of the side whose button sent the signal, the invalid
    // key for none (or for a factory show unless allowed); `side` is set.
    sShowKey SenderSelection(int& side, bool factoryAllowed) const;
    void Show(ePopup popup);
    void Close(ePopup popup);
    void OpenKeyboard(cKeyboardForm* keyboard);
    cKeyboardForm* MakeKeyboard(const QString& text);
    void DisableScreenTransition(bool disable);
    cUserInterfaceDialog* Dialog() const;
    cShowManagerClient* Client() const;

    Ui_cShowManagerForm* mUi;
    QList<cShowListWidgetPainter*> mFactoryPainters;
    QList<cShowListWidgetPainter*> mInternalPainters;
    QList<cShowListWidgetPainter*> mUSBPainters;
    cPopupMessage* mPopups[eNumberOfPopups] = {};
    cPopupMessage* mInfoPopup = nullptr;
    cKeyboardForm* mSBCRenameKeyboard = nullptr;
    cKeyboardForm* mUSBRenameKeyboard = nullptr;
    cKeyboardForm* mStoreKeyboard = nullptr;
    cKeyboardForm* mResultKeyboard = nullptr;
    cListboxControlDriverWrapper* mListDrivers[2] = {};
    cPermissionBlockingWidget* mPermissionOverlay = nullptr;
    cSystemBusyStatusClient* mBusyClient = nullptr;

    sShowKey mOverwriteTarget;
    sShowKey mShowToUpdate;
    sShowKey mCopySource;
    sShowKey mShowToRecall;
    sShowKey mKeyToStore;
    sShowKey mRenameSource;
    sShowKey mCopyDestination;
    bool mStoreAfterDelete = false;
    bool mUpdateAfterDelete = false;
    bool mCopyAfterDelete = false;
    bool mRenameAfterDelete = false;
    bool mRecallWaiting = false;
    bool mLegacyRecall = false;
    bool mRecallStarted = false;
    eDiskQueryPurpose mDiskQueryPurpose = eDiskQueryNone;
    bool mUSBPresent = false;

    std::function<qint64()> mClock;
    QMap<ePopup, qint64> mNoteShownAt;
    QTimer* mNoteTimer = nullptr;
};
