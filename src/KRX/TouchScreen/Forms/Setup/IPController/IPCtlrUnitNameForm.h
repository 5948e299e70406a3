/*
 * Declares the form and the class holding pointers to its widgets. The form creates and deletes
 * that holder, while the widgets belong to their Qt parents. Signals from the name button,
 * keyboard and switches enter through the public slots, and the private helpers keep label, stored
 * name and button state in step.
 */
#pragma once
// Renames the connected remote controller of the selected slot: the name the
// unit reports, edited on the keyboard; a blank name and a name any slot of
// the system already uses are refused, "Apply" sends the new name.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/SoftControls/IPControllerManagerType.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"

#include <QRect>
#include <QWidget>

class cFormBase;
class cIPCtlrUnitNameNetObject;
class cKeyboardForm;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;

class Ui_cIPCtlrUnitNameForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mMainPanel = nullptr;
    cSwitchWidget* mUnitNameEdit = nullptr;
    cSwitchWidget* mApplySwitch = nullptr;
    cSwitchWidget* mCancelSwitch = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
};

class cIPCtlrUnitNameForm : public QWidget
{
    Q_OBJECT
public:
    // Passed to the keyboard as its length limit; SetUnitName does not check the length itself.
    static constexpr int kMaxNameLength = 16;

    cIPCtlrUnitNameForm(cFormBase* owner, cIPCtlrUnitNameNetObject* netObject, QWidget* parent);
    ~cIPCtlrUnitNameForm() override;

    void Display();
    void Close();
    // Enables Apply and Cancel while the label differs from the stored name.
    void UpdateFormDirtyState();
    void SetUnitNameKeyboardLocation(QPoint point);

    const Ui_cIPCtlrUnitNameForm& GetUi() const { return *mUi; }
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    QRect GetKeyboardRect() const { return mKeyboardRect; }
    QRect GetDisplayedRect() const { return mDisplayedRect; }
    cPopupMessage* GetBlankNamePopup() const { return mBlankNamePopup; }
    cPopupMessage* GetUnsavedChangesPopup() const { return mUnsavedChangesPopup; }
    // Null until a name has been refused for the first time. Each further refusal deletes the old
    // popup, so a pointer from here must not be kept.
    cPopupMessage* GetNotUniquePopup() const { return mNotUniquePopup; }

public slots:
    void SelectedManagerSlotChanged(eIPControllerManagerType Type, UBYTE Index);
    void UpdateUnitNameSlot(QString UnitName);
    void UnitNamePressed();
    void UnitNameKeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void ApplyPressed();
    void CancelPressed();
    void ClosePressed();
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void ExternalCloseRequest(QPoint Pos);

private:
    void CreateUI();
    void CreatePopups();
    void ConnectSignals();
    void SetUnitName(QString name);
    void Cancel();
    bool IsFormDirty() const;
    void DisplayNameNotUniqueMessage(const QString& name);
    QString StoredName() const;

    Ui_cIPCtlrUnitNameForm* mUi;
    cFormBase* mOwner;
    // May be null: each use in the form tests it first.
    cIPCtlrUnitNameNetObject* mNetObject;
    // Set by Display() and empty before that.
    QRect mDisplayedRect;
    // Where the keyboard opens, already scaled when the form is constructed.
    QRect mKeyboardRect;
    cKeyboardForm* mKeyboard = nullptr;
    cPopupMessage* mBlankNamePopup = nullptr;
    cPopupMessage* mUnsavedChangesPopup = nullptr;
    cPopupMessage* mNotUniquePopup = nullptr;
};
