/*
 * Splits the form in two: a plain struct that holds the widgets of the fixed layout, and a Qt form
 * that fills them with pickers, lists and drivers and ties them to a manager. The manager is the
 * source of the stored values, and mFunctions translates between list rows and key functions. The
 * getters hand out the form's own objects, which callers must not delete.
 */
#pragma once
// The "Quick Setup Options" menu of the strip assignment page of one side:
// what a channel dropped on a remote controller's strip is given. The key
// functions, the PAFL number (mix rack only) and the rotary shift function
// take effect at once; the default mix only with "Apply", and leaving with a
// changed mix asks first.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/SoftSettings/SoftFunction.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"

#include <QList>

// Forward declarations are enough because these classes appear here only as pointers;
// sChannelStripKey is passed by value and needs its full definition.
class cChannelSelectForm;
class cIPCtlrUIManager;
class cLabeledComponent;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cStyledPanel;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;

// The pointers are null until setupUi has run. The struct owns none of the widgets; they hang in
// the form's child tree.
class Ui_cIPCtlrQuickSetupOptionsForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mMixPanel = nullptr;
    QWidget* mChannelSelectFrame = nullptr;
    cSwitchWidget* mMixApplySwitch = nullptr;
    cSwitchWidget* mMixCancelSwitch = nullptr;
    cStyledPanel* mSoftControlsPanel = nullptr;
    cLabeledComponent* mUpperKeysLabeledComponent = nullptr;
    cLabeledComponent* mPAFLNumberComponent = nullptr;
    cLabeledComponent* mLowerKeysLabeledComponent = nullptr;
    cLabeledComponent* mCCLabeledComponent = nullptr;
};

class cIPCtlrQuickSetupOptionsForm : public cFormBase, public cFormContextMenuCloseInterface
{
    Q_OBJECT
public:
    cIPCtlrQuickSetupOptionsForm(bool mixRackSide, QWidget* parent);
    ~cIPCtlrQuickSetupOptionsForm() override;

    // A plain test without side effects; it shows no popup and ignores mClosingConfirmed.
    bool CanClose() override;
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;
    // May show a popup and uses up a confirmation, so call it only for a real attempt to close.
    bool CheckClose() override;
    bool IsMixPanelDirty() const;

    const Ui_cIPCtlrQuickSetupOptionsForm& GetUi() const { return *mUi; }
    const QList<eSoftFunction>& GetFunctions() const { return mFunctions; }
    cChannelSelectForm* GetMixSelect() const { return mMixSelect; }
    cListSelectionWidget* GetUpperList() const { return mUpperList; }
    cListSelectionWidget* GetLowerList() const { return mLowerList; }
    cListSelectionWidget* GetShiftList() const { return mShiftList; }
    // Null on the surface side, as is GetPAFLDriver.
    cValueWidget* GetPAFLNumber() const { return mPAFLNumber; }
    cUserControlDriverWrapper* GetPAFLDriver() const { return mPAFLDriver; }
    cSwitchWidget* GetCloseSwitch() const { return mCloseSwitch; }
    cPopupMessage* GetUnsavedPopup() const { return mUnsavedPopup; }
    cPopupMessage* GetInvalidPopup() const { return mInvalidPopup; }

signals:
    // Only a request: the form does not close itself. It comes from the Close switch and again
    // after a popup answer that allows closing.
    void RequestClose();

public slots:
    void SelectedUnitChanged();
    void UpdateMixPanelSwitches();
    void DefaultMixChangedSlot(sChannelStripKey MixKey);
    void SelectedMixChannelTypeChanged(eChannelStripType MixChannelType);
    // To be called after the form has closed, so that the next use starts without a confirmation.
    void HasBeenClosed();
    void UpperKeyFunctionChanged();
    void LowerKeyFunctionChanged();
    void PAFLNumberChanged();
    void CCShiftFunctionChanged();
    void MixApplySwitchPressed();
    void MixCancelSwitchPressed();

private:
    void CreateUI();
    void InitialiseSoftControlsPanelWidgets();
    void ConnectSignals();
    void CreatePopups();
    void CheckForPAFLSelection();
    cListSelectionWidget* MakeList(cLabeledComponent* holder, const QString& label, const char* driverName,
                                   cListboxControlDriverWrapper*& driver);
    // The stored mix shown in the picker: the main mix as Main.
    void ShowStoredMix();
    // The picker's choice in the form the manager stores, with Main as a default key.
    sChannelStripKey SelectedMix() const;

    Ui_cIPCtlrQuickSetupOptionsForm* mUi;
    // Fixed for the form's life, since the function list, the driver names and the PAFL editor are
    // all chosen from it during construction.
    const bool mMixRackSide;
    // Taken from the UI manager holder and not deleted here; null when there is no holder.
    cIPCtlrUIManager* mManager = nullptr;
    // Row n of the upper and lower lists is entry n here, so it must not change once the lists are
    // filled.
    QList<eSoftFunction> mFunctions;
    cChannelSelectForm* mMixSelect = nullptr;
    cListSelectionWidget* mUpperList = nullptr;
    cListSelectionWidget* mLowerList = nullptr;
    cListSelectionWidget* mShiftList = nullptr;
    cListboxControlDriverWrapper* mUpperDriver = nullptr;
    cListboxControlDriverWrapper* mLowerDriver = nullptr;
    cListboxControlDriverWrapper* mShiftDriver = nullptr;
    cValueWidget* mPAFLNumber = nullptr;
    cUserControlDriverWrapper* mPAFLDriver = nullptr;
    cSwitchWidget* mCloseSwitch = nullptr;
    cPopupMessage* mUnsavedPopup = nullptr;
    cPopupMessage* mInvalidPopup = nullptr;
    // True between a popup answer that allows closing and the CheckClose or HasBeenClosed that
    // clears it.
    bool mClosingConfirmed = false;
};
