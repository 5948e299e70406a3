/*
 * Keeps one gang current through an index, mCurrentGang, beside a fixed array of driver pointers
 * and a list of tabs. A second index, mBlockedTab, holds either a tab or the value kNoBlockedTab.
 * Tab choices, the two buttons, and state and permission changes come in through the slots. The
 * getters let other code read the drivers, popups and widgets without replacing the pointers the
 * form holds.
 */
#pragma once
// The channel ganging screen: sixteen gang tabs, the member and attribute
// panels of the gang shown, Apply and Cancel. It owns one gang driver per
// gang; edits stay here until Apply, and a tab change with unapplied edits
// waits behind an "Unsaved Changes" popup.
#include "KRX/KRXCommon/Configuration/ChannelGang.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QList>

class cBlockingWidget;
class cGangAttributeAssignmentForm;
class cGangDriverQObject;
class cGangMemberAssignmentForm;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTab;
class cTabBar;
class cTabGroup;
class cTitleToolbar;
class QFrame;

// The screen's widgets, as its design lays them out.
struct Ui_cGangingForm
{
    cTitleToolbar* mTitleToolbar = nullptr;
    cTabBar* mTabBar = nullptr;
    cStyledPanel* mBasePlatePanel = nullptr;
    cStyledPanel* mMembersPanel = nullptr;
    cGangMemberAssignmentForm* mMemberAssignmentForm = nullptr;
    QFrame* mGangFullFrame = nullptr;
    QFrame* mGangHasHiddenMembersFrame = nullptr;
    cStyledPanel* mAttributesPanel = nullptr;
    cGangAttributeAssignmentForm* mAttributeAssignmentForm = nullptr;
    cStyledPanel* mApplyCancelPanel = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mResetButton = nullptr;

    void setupUi(QWidget* form);
};

class cGangingForm : public cFormBase
{
    Q_OBJECT
public:
    // Sizes mDrivers and bounds GetGangDriver(), so gang indexes run from 0 to 15: 15 reaches the
    // last slot and 16 gives null.
    static constexpr UBYTE kGangs = 16;
    // Can't collide with a real gang index: even the largest count a UBYTE holds, 255, would give
    // indexes only up to 254.
    static constexpr UBYTE kNoBlockedTab = 255;

    explicit cGangingForm(QWidget* parent);
    ~cGangingForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    QList<sChannelStripKey> GetGangMembers(UBYTE gang) const;
    void LoadGang(UBYTE gang);
    void PerformBlockedTabChange();
    bool StateIsDirty() const;
    bool StateIsUnsaved() const;
    void ValidateState();
    bool PotentialMemberIsPartOfRivalGang(sChannelStripKey key);
    void UpdatePermissionBlocking();

    UBYTE GetCurrentGang() const { return mCurrentGang; }
    UBYTE GetBlockedTab() const { return mBlockedTab; }
    // Null has two causes, an index of 16 or more or a slot that is still unfilled, so a check on
    // the range alone is not enough.
    cGangDriverQObject* GetGangDriver(UBYTE gang) const { return gang < kGangs ? mDrivers[gang] : nullptr; }
    const Ui_cGangingForm& Ui() const { return *mUi; }
    cPopupMessage* GetUnsavedChangesPopup() const { return mUnsavedChangesPopup; }
    cPopupMessage* GetRivalGangPopup() const { return mRivalGangPopup; }
    cBlockingWidget* GetAttributeBlocker() const { return mAttributeBlocker; }
    bool IsGangTabHighlighted(UBYTE gang) const;
    UBYTE GetActiveGangTab() const;

public slots:
    void GangTabSelected(UBYTE TabIndex);
    void ApplyButtonPressed();
    void ResetButtonPressed();
    void InternalStateChange();
    void ExternalStateChange();
    void PermissionChanged(bool granted, eUserPermissions permission);

private:
    void CreateUI();
    void Init();
    bool MembersDiffer() const;
    bool AttributesDiffer() const;
    void HighlightGangTab(UBYTE gang, bool highlight);
    void MakeTabActive(UBYTE gang);

    // Has no default, unlike the pointers below it, so the constructor must set it before Ui()
    // dereferences it.
    Ui_cGangingForm* mUi;
    cGangDriverQObject* mDrivers[kGangs] = {};
    UBYTE mCurrentGang = 0;
    cPopupMessage* mUnsavedChangesPopup = nullptr;
    cPopupMessage* mRivalGangPopup = nullptr;
    UBYTE mBlockedTab = kNoBlockedTab;
    bool mInputGanging = true;
    bool mMixGanging = true;
    cBlockingWidget* mAttributeBlocker = nullptr;
    cTabGroup* mGangTabs = nullptr;
    // Holds plain pointers: clearing the list does not delete the tabs.
    QList<cTab*> mTabs;
};
