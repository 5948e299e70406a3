#pragma once
// Assigns a remote controller to one slot: the units of one model found on
// the network, or an address typed on the address keyboard, applied to the
// slot chosen on the selection page. A unit may sit in one slot of the whole
// system only: a name already used by any slot, of either model and side,
// is offered to be moved, and "OK" frees the old slot before assigning.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/SoftControls/IPControllerManagerType.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"
#include "QZNet/QT/UnitFinder.h"

#include <QHostAddress>
#include <QList>
#include <QRect>
#include <QWidget>

class cIPCtlrStatusManager;
class cIPKeyboardForm;
class cKRXListboxWidget;
class cLayeredParent;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;

class Ui_cIPCtlrAvailableUnitsForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mMainPanel = nullptr;
    cSwitchWidget* mTargetNameEdit = nullptr;
    cKRXListboxWidget* mUnitsListbox = nullptr;
    cSwitchWidget* mApplySwitch = nullptr;
    cSwitchWidget* mCloseSwitch = nullptr;
};

class cIPCtlrAvailableUnitsForm : public QWidget
{
    Q_OBJECT
public:
    // No model yet: the clash search found nothing.
    static constexpr int kNoModel = 2;
    static constexpr int kMaxTargetLength = 16;

    cIPCtlrAvailableUnitsForm(const char* name, eIPControllerManagerType type, cIPCtlrStatusManager* statusManager,
                              cLayeredParent* layeredParent, QWidget* parent);
    ~cIPCtlrAvailableUnitsForm() override;

    void UpdateItems(QList<sUnit> units);
    void SetNameEditText(QString text);
    void SetTargetSlotAndDisplay(UBYTE slot);
    void Display();
    void Close();

    const Ui_cIPCtlrAvailableUnitsForm& GetUi() const { return *mUi; }
    cIPKeyboardForm* GetKeyboard() const { return mKeyboard; }
    cPopupMessage* GetAlreadyAssignedPopup() const { return mPopup; }
    cListboxControlDriverWrapper* GetListDriver() const { return mListDriver; }
    QRect GetDisplayedRect() const { return mDisplayedRect; }
    UBYTE GetTargetSlot() const { return mTargetSlot; }
    QString GetNameEditText() const;
    // A target a slot can hold: printable, no "/" (it would be read as a
    // unit's path), at most 16 bytes.
    static bool IsAcceptableTarget(const QString& name);

public slots:
    void SelectedItemChanged();
    void ShowIPAddressKeyboard();
    void KeyboardResult(cIPKeyboardForm* Source, eMessageResult Result);
    void ApplySwitchPressed();
    void CloseSwitchPressed();
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void ExternalCloseRequest(QPoint Pos);

private:
    void SetHostAddress(QHostAddress address);
    bool IsUnitAlreadyAssigned();
    void CreateAndDisplayAlreadyAssignedMessage(bool onMixRack, UBYTE slot, eIPControllerManagerType type);
    static cIPCtlrStatusManager* StatusManager(bool mixRack);

    Ui_cIPCtlrAvailableUnitsForm* mUi;
    eIPControllerManagerType mTargetType;
    cIPCtlrStatusManager* mStatusManager;
    cLayeredParent* mLayeredParent;
    QRect mDisplayedRect;
    QString mChosenName;
    cIPKeyboardForm* mKeyboard = nullptr;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    cPopupMessage* mPopup = nullptr;
    UBYTE mTargetSlot = 0;
    bool mFoundOnMixRack = false;
    UBYTE mFoundSlot = 0;
    int mFoundType = kNoModel;
};
