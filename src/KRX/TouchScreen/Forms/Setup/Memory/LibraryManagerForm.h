#pragma once
// The library manager page: the processing libraries of the console's store
// on the left and of the USB drive on the right, each side with Delete and
// Rename, and copies from one side to the other. The page keeps no library
// data: it asks the library manager client and rebuilds both lists whenever
// the client reports a change, selecting again what a copy just made.
#include "KRX/KRXCommon/Surface/LibraryData.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QList>

class cImageWidget;
class cKRXListboxWidget;
class cKeyboardForm;
class cLibraryListWidgetPainter;
class cLibraryManagerClient;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;

class Ui_cLibraryManagerForm
{
public:
    struct sSide {
        cStyledPanel* mPanel = nullptr;
        cKRXListboxWidget* mList = nullptr;
        cSwitchWidget* mDeleteButton = nullptr;
        cSwitchWidget* mRenameButton = nullptr;
        cImageWidget* mDeleteIcon = nullptr;
        cImageWidget* mRenameIcon = nullptr;
    };
    sSide mSBC;
    sSide mUSB;
    cStyledPanel* mLibraryManipulationPanel = nullptr;
    cSwitchWidget* mCopyToSBCButton = nullptr;
    cSwitchWidget* mCopyToUSBButton = nullptr;

    void setupUi(QWidget* form);
};

class cLibraryManagerForm : public cFormBase
{
    Q_OBJECT
public:
    enum ePopup {
        ePopupDeleteSBCConfirm,
        ePopupDeleteUSBConfirm,
        ePopupNameError,
        ePopupCopyNote,
        ePopupEmptyName,
        eNumberOfPopups
    };
    static constexpr int kMaxNameLength = 18;

    explicit cLibraryManagerForm(QWidget* parent);
    ~cLibraryManagerForm() override;

    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

    const Ui_cLibraryManagerForm& Ui() const { return *mUi; }
    cPopupMessage* GetPopup(ePopup popup) const { return mPopups[popup]; }
    cKeyboardForm* GetRenameKeyboard(bool usb) const { return mKeyboards[usb ? 1 : 0]; }
    bool IsUSBPresent() const { return mUSBPresent; }

public slots:
    void LibraryChangedSlot(eLibraryLocation LibraryLocation);
    void USBHotplugChanged(bool USBPresent);
    void DeleteButtonClicked();
    void ReNameButtonClicked();
    void CopyButtonClicked();
    void LibraryListSelectedItemChanged();
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void ReNameLibraryApplyButtonPressed(QString Name);
    void ReNameLibraryCancelButtonPressed(cKeyboardForm* KeyboardForm);

private:
    void CreateUI();
    void ConnectSignals();
    void CreatePopupMessages();
    void RefreshLibraryLists();
    void FillSide(int side, const QList<sLibraryKey>& keys, bool shown);
    void EnableTransferButtons(bool enable);
    void EnableSBCButtons(bool enable);
    void EnableUSBButtons(bool enable);
    void EnableSideButtons(const Ui_cLibraryManagerForm::sSide& side, bool enable);
    const Ui_cLibraryManagerForm::sSide& Side(int side) const { return side ? mUi->mUSB : mUi->mSBC; }
    int SideOf(QObject* sender) const;
    sLibraryKey SelectedLibrary(int side) const;
    cLibraryManagerClient* Client() const;

    Ui_cLibraryManagerForm* mUi;
    QList<cLibraryListWidgetPainter*> mPainters[2];
    sLibraryKey mReselect[2];
    cPopupMessage* mPopups[eNumberOfPopups] = {};
    cKeyboardForm* mKeyboards[2] = {};
    cKeyboardForm* mResultKeyboard = nullptr;
    cListboxControlDriverWrapper* mListDrivers[2] = {};
    cPermissionBlockingWidget* mPermissionOverlay = nullptr;
    bool mUSBPresent = false;
};
