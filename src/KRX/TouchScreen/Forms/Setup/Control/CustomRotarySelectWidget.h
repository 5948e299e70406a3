/*
 * Declares the editor and the holder of its laid-out widgets. The unsaved edit lives in the
 * function list and channel picker, not in a member: GetCustomRotarySetting assembles it on
 * demand, and Held fetches the stored side for comparison. Just the two results, mDirty and
 * mValid, are remembered.
 */
#pragma once
// The editor of one of the surface's four custom rotaries: its function from
// a list, the send's mix for "Send Level", and Apply and Cancel against the
// definition the custom rotary manager holds.
#include "KRX/KRXCommon/Surface/CustomRotaryTypes.h"

#include <QWidget>

class cChannelSelectForm;
class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cSwitchWidget;
class QHBoxLayout;
class QVBoxLayout;

class Ui_cCustomRotarySelectWidget
{
public:
    void setupUi(QWidget* form);

    QVBoxLayout* verticalLayout = nullptr;
    QWidget* mCustomRotaryPanel = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    cLabeledComponent* mFunctionComponent = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* mChannelSelectFrame = nullptr;
    QHBoxLayout* mApplyResetLayout = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mResetButton = nullptr;
};

class cCustomRotarySelectWidget : public QWidget
{
    Q_OBJECT
public:
    // The program-wide mode names, by mode.
    static const char* const kModeNames[6];

    cCustomRotarySelectWidget(eCustomRotaryId id, cFormBase* form, QWidget* parent);
    ~cCustomRotarySelectWidget() override;

    sCustomRotaryDefinition GetCustomRotarySetting() const;
    // Changes what the widgets show; nothing reaches the manager until ApplyChanges.
    void SetCustomRotarySetting(sCustomRotaryDefinition setting);
    bool IsSelectionValid() const;
    bool IsFormDirty() const;
    // Works from the remembered flags and does not recompute them. After a change in the widgets,
    // call UpdateIsDirtyState or UpdateIsValidState, which end here.
    void UpdateApplyCancelEnabled();

    Ui_cCustomRotarySelectWidget* GetUI() const { return mUI; }
    cListSelectionWidget* GetFunctionList() const { return mFunctionList; }
    cChannelSelectForm* GetChannelSelect() const { return mChannelSelect; }
    eCustomRotaryId GetId() const { return mId; }

public slots:
    void ApplyChanges();
    void ResetChanges();
    void FunctionChanged(int Index);
    void UpdateIsDirtyState();
    void UpdateIsValidState();

private:
    void CreateUI();
    void ConnectSignalSlots();
    sCustomRotaryDefinition Held() const;

    eCustomRotaryId mId;
    // Passed on to the function list's setup and the channel picker; the destructor leaves it
    // alone.
    cFormBase* mForm;
    Ui_cCustomRotarySelectWidget* mUI;
    cListSelectionWidget* mFunctionList = nullptr;
    cChannelSelectForm* mChannelSelect = nullptr;
    cListboxControlDriverWrapper* mFunctionDriver = nullptr;
    bool mDirty = false;
    // Starts true because the list starts at index 0, which needs no channel.
    bool mValid = true;
};
