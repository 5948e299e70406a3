#pragma once
// The library browser of one kind of processing, pulled out from the bottom
// edge of the page that owns it. It lists the factory, user and USB libraries
// of its type; from there a library is recalled into the selected channel,
// the channel is stored as a new user library (named on the keyboard), or a
// user library is overwritten or deleted. Whole-channel libraries recall the
// preamp and trim only while Recall Preamp is latched. The surface's library
// key opens and closes it through the library switch intermediate while its
// page is shown and its channel suits the type.
//
// The owner may go while the browser is open: its destructors may already
// have run when the browser hears of it, so from then on the browser never
// calls it again. Open on the holder's layer, the browser is no child of its
// owner there; it takes itself off that layer and goes too.
#include "KRX/KRXCommon/Surface/LibraryKey.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Core/PopupMenuBase.h"

#include <QList>
#include <QPoint>
#include <QPointer>

class cChannel;
class cFormBase;
class cFormHolder;
class cKeyboardForm;
class cKRXListboxWidget;
class cLayeredWidgetLayout;
class cLibraryListWidgetPainter;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cStyledPanel;
class cSwitchWidget;

class cLibraryForm : public cPopupMenuBase
{
    Q_OBJECT
public:
    static constexpr int kWidth = 340;
    static constexpr int kHeight = 300;
    static constexpr int kLayer = 3;

    // A page built as widgets alone makes its browser without the list's
    // driver: that net object belongs to the page that drives.
    // Only one page of each type at a time has the list driver, named after
    // the type: a later page of that type, while the first lives, has none.
    cLibraryForm(cFormBase* owner, eLibraryType type, bool withListDriver = true);
    cListboxControlDriverWrapper* GetListDriver() const { return mListDriver; }
    ~cLibraryForm() override;

    eLibraryType GetLibraryType() const { return mLibraryType; }
    cFormBase* GetOwner() const { return mOwner; }
    cChannel* GetChannel() const { return mChannel; }
    // Open or opening.
    bool IsPopupOpen() const { return IsOpen() || IsOpening(); }
    // Opens the browser, or closes it at once (the pages close it so while
    // they are still whole).
    void SetPopupState(bool open);

    void RefreshLibraryLists();
    void SelectLibraryByNameAndLocation(sLibraryKey key);
    bool IsChannelValidForLibraryType(cChannel* channel) const;
    QList<QString> GetLibraryObjectTargetNames(eLibraryObject object, bool forStore) const;
    QList<QString> GetAllLibraryObjectTargetNamesForStore() const;
    void PerformAdd(QString name);
    void ActionAdd(QString name, QList<QString>& names);
    void PerformOverwrite();
    void PerformRecall();
    void PerformDelete();
    void CreateConfirmOverwriteMessage(sLibraryKey key);
    void CreateConfirmDeleteMessage(sLibraryKey key);
    void KeyboardApplyButtonPressed(QString text);
    void KeyboardCancelButtonPressed();
    void SetRecallPermission();
    void DisableLibrarySwitchAction(bool disable);

    bool IsLibrarySwitchDisabled() const { return mLibrarySwitchDisabled; }
    bool IsOwnerShown() const { return mOwnerShown; }
    cStyledPanel* GetPanel() const { return mPanel; }
    cKRXListboxWidget* GetList() const { return mList; }
    const QList<cLibraryListWidgetPainter*>& GetPainters() const { return mPainters; }
    cSwitchWidget* GetRecallButton() const { return mRecallButton; }
    cSwitchWidget* GetStoreNewButton() const { return mStoreNewButton; }
    cSwitchWidget* GetOverwriteButton() const { return mOverwriteButton; }
    cSwitchWidget* GetDeleteButton() const { return mDeleteButton; }
    cSwitchWidget* GetPreampButton() const { return mPreampButton; }
    cPermissionBlockingWidget* GetRecallPermissionBlock() const { return mRecallBlock; }
    cPermissionBlockingWidget* GetLibrariesBlock() const { return mLibrariesBlock; }
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    cPopupMessage* GetRecallErrorPopup() const { return mRecallErrorPopup; }
    cPopupMessage* GetOverwriteErrorPopup() const { return mOverwriteErrorPopup; }
    cPopupMessage* GetDeleteErrorPopup() const { return mDeleteErrorPopup; }
    cPopupMessage* GetEmptyNamePopup() const { return mEmptyNamePopup; }
    cPopupMessage* GetMemoryErrorPopup() const { return mMemoryErrorPopup; }
    cPopupMessage* GetConfirmOverwritePopup() const { return mConfirmOverwritePopup; }
    cPopupMessage* GetConfirmDeletePopup() const { return mConfirmDeletePopup; }

signals:
    void LibrarySwitchDisabled(bool Disabled, bool Shown);

public slots:
    void RecallButtonClicked();
    void StoreNewButtonClicked();
    void OverwriteButtonClicked();
    void DeleteButtonClicked();
    void LibrariesChanged();
    void SelectedLibraryChanged();
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void ChangeChannel(cChannel* Channel);
    void UserChanged();
    void LibrarySwitchStatusChanged(bool LibrarySwitchPressed);
    void AboutToHideForm();
    void AboutToShowForm();
    void ResetEnabledStatus();

protected:
    void AddToLayer() override;
    void RemoveFromLayer() override;

private slots:
    void OwnerDestroyed(QObject* owner);

private:
    void CreateUI(bool withListDriver);
    void CreateMessagePopups();
    void ConnectSignals();
    bool HasPreampKey() const { return mLibraryType == eLibraryTypeInput || mLibraryType == eLibraryTypeMix; }
    bool PreampLatched() const;
    // The selected library when it is one that may change; with none
    // selected, `error` says so.
    bool SelectedUserKey(cPopupMessage* error, sLibraryKey& key) const;
    // Shows a confirmation with the list let go of the surface's rotary first.
    void AskFirst(cPopupMessage* popup);

    QPointer<cFormBase> mOwner;
    // The holder the browser was opened on, to leave it when the owner goes.
    QPointer<cFormHolder> mHolder;
    QPointer<cLayeredWidgetLayout> mHolderLayout;
    const eLibraryType mLibraryType;
    cChannel* mChannel = nullptr;
    // The offset of the owner in its holder when the browser went up, and
    // where the browser stood among the owner's children before.
    QPoint mLayerOffset;
    QPoint mHomePosition;
    bool mOnLayer = false;
    bool mOwnerShown = false;
    bool mLibrarySwitchDisabled = false;

    cStyledPanel* mPanel = nullptr;
    cKRXListboxWidget* mList = nullptr;
    cSwitchWidget* mRecallButton = nullptr;
    cSwitchWidget* mStoreNewButton = nullptr;
    cSwitchWidget* mOverwriteButton = nullptr;
    cSwitchWidget* mDeleteButton = nullptr;
    cSwitchWidget* mPreampButton = nullptr;
    QList<cLibraryListWidgetPainter*> mPainters;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    cKeyboardForm* mKeyboard = nullptr;
    cPermissionBlockingWidget* mLibrariesBlock = nullptr;
    cPermissionBlockingWidget* mRecallBlock = nullptr;
    // The popups are the owner's children: they go with it.
    QPointer<cPopupMessage> mRecallErrorPopup;
    QPointer<cPopupMessage> mOverwriteErrorPopup;
    QPointer<cPopupMessage> mDeleteErrorPopup;
    QPointer<cPopupMessage> mEmptyNamePopup;
    QPointer<cPopupMessage> mMemoryErrorPopup;
    cPopupMessage* mConfirmOverwritePopup = nullptr;
    cPopupMessage* mConfirmDeletePopup = nullptr;
};
