/*
 * The struct holds the widget pointers, null until setupUi has run, and the form adds the
 * behaviour. Which editor is visible depends on the list's current row and mPreviousRotary
 * together: they agree normally and part while an unsaved-changes popup waits for its answer. The
 * link state of the banks is not stored in the form, which asks the manager for it.
 */
#pragma once
// The surface preferences: the four custom rotaries (a list and the editor
// of the one chosen, which is not left with unapplied edits without asking),
// two preference switches linked to the surface's bank switcher manager, and
// the layer link of each fader bank.
#include "KRX/KRXCommon/Surface/CustomRotaryTypes.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <map>

class cCustomRotarySelectWidget;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class QVBoxLayout;

class Ui_cSurfacePreferencesForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mCustomRotaryPanel = nullptr;
    cListSelectionWidget* mCustomRotarySelectionList = nullptr;
    QVBoxLayout* mCustomRotaryLayout = nullptr;
    cStyledPanel* mSettingsPanel = nullptr;
    cTextDisplay* mParameterOnLCDLabel = nullptr;
    cSwitchWidget* mParameterOnLCDSwitch = nullptr;
    cTextDisplay* mNoSendsOnFadersLabel = nullptr;
    cSwitchWidget* mNoSendsOnFadersSwitch = nullptr;
    cStyledPanel* mLayerLinkPanel = nullptr;
    cSwitchWidget* mLeftBankLinkSwitch = nullptr;
    cSwitchWidget* mMiddleBankLinkSwitch = nullptr;
    cSwitchWidget* mRightBankLinkSwitch = nullptr;
};

class cSurfacePreferencesForm : public cFormBase
{
    Q_OBJECT
public:
    // Parameter numbers on the bank switcher manager. CreateStaticAssignments links one switch to
    // each, so both ends must use the same numbers.
    static constexpr UWORD kParameterOnLCDParameter = 0x1011;
    static constexpr UWORD kNoSendsOnFadersParameter = 0x1013;

    explicit cSurfacePreferencesForm(QWidget* parent);
    ~cSurfacePreferencesForm() override;

    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;
    // Pass 0 to make the links and 1 to take them down; the constructor has already made them.
    void CreateStaticAssignments(UBYTE remove);
    // This and the next two return null when no editor matches.
    cCustomRotarySelectWidget* GetSelectedRotary() const;
    cCustomRotarySelectWidget* GetPreviousRotary() const;
    cCustomRotarySelectWidget* GetRotary(int id) const;
    // Shared end of the three switch slots below, which differ only in the bank they pass.
    void BankLinkSwitchStateChanged(eBank bank, bool linked);

    Ui_cSurfacePreferencesForm* GetUI() const { return mUI; }
    cPopupMessage* GetUnsavedPopup() const { return mUnsavedPopup; }
    cPopupMessage* GetInvalidPopup() const { return mInvalidPopup; }

public slots:
    void SelectedRotaryChanged(int Index);
    void CustomRotarySettingChanged(eCustomRotaryId Id, sCustomRotaryDefinition Setting);
    void LeftBankLinkSwitchStateChanged(UBYTE State);
    void MiddleBankLinkSwitchStateChanged(UBYTE State);
    void RightBankLinkSwitchStateChanged(UBYTE State);
    void LayerLinkChanged(UBYTE BankIndex, bool Linked);

private:
    void CreateUI();
    void ConnectSignalSlots();
    cSwitchWidget* BankSwitch(UBYTE bank) const;

    Ui_cSurfacePreferencesForm* mUI;
    std::map<int, cCustomRotarySelectWidget*> mRotaries;
    // Row of the editor on show. It moves on only once that editor has no unapplied edits.
    int mPreviousRotary = 0;
    cPopupMessage* mUnsavedPopup = nullptr;
    cPopupMessage* mInvalidPopup = nullptr;
    cListboxControlDriverWrapper* mRotaryListDriver = nullptr;
    cSwitchControlDriverWrapper* mParameterOnLCDDriver = nullptr;
    cSwitchControlDriverWrapper* mNoSendsOnFadersDriver = nullptr;
};
