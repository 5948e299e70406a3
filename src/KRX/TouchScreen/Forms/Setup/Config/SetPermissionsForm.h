/*
 * Declares the list row and the form that owns the working profile, linked by signals in both
 * directions. The form's PermissionStateChanged and ModificationsEnabledChanged go out to the
 * rows, and a row's UserChangedPermission comes back when its icon is pressed. An opener gives the
 * form a profile and a parent form, then waits for Applied() or Cancelled().
 */
#pragma once
// The 40 permission flags of one user profile, one permission group per tab,
// each permission a row with a tick or a cross. The page edits a working copy
// that its opener reads back on Applied(); in view-only mode (anyone but the
// Admin logged in) nothing can be changed. Permissions in no group keep the
// values of the profile given.
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "QtGUIComponents/Widgets/ListItems.h"

#include <QRect>
#include <QWidget>

class QVBoxLayout;
class cFormBase;
class cKRXListboxWidget;
class cListboxControlDriverWrapper;
class cListboxWidget;
class cStyledPanel;
class cSwitchWidget;
class cTabBar;
class cTextDisplay;

// One permission in the list. It holds its own copy of the flag for painting, so whoever changes
// the profile must also update the row.
class cPermissionListItem : public cAbstractListItem
{
    Q_OBJECT
public:
    cPermissionListItem(eUserPermissions permission, bool active, bool modificationsEnabled, cListboxWidget* list);

    QString GetDescription() override;
    void CustomPaint(QPainter& painter, QRect& rect) override;
    bool MousePressed(int x) override;

    eUserPermissions GetPermission() const { return mPermission; }
    bool IsActive() const { return mActive; }
    // Stores the flag without a repaint or a signal; callers emit NeedsRepaint themselves.
    void SetActive(bool active) { mActive = active; }
    QRect GetIconRect() const { return mIconRect; }

signals:
    // Emitted only for a press on the icon, after the row has taken its new state.
    void UserChangedPermission(eUserPermissions Permission, bool Active);

public slots:
    void PermissionStateChanged(eUserPermissions Permission, bool Active);
    void ModificationsEnabledChanged(bool Enabled);

private:
    eUserPermissions mPermission;
    bool mActive;
    bool mModificationsEnabled;
    // Set by CustomPaint, in the coordinates of the rectangle it was given; empty until the row is
    // first painted.
    QRect mIconRect;
};

class Ui_cSetPermissionsForm
{
public:
    void setupUi(QWidget* form);

    QVBoxLayout* verticalLayout = nullptr;
    cStyledPanel* mMainPanel = nullptr;
    cTabBar* mTabBar = nullptr;
    cStyledPanel* mTabPanel = nullptr;
    cKRXListboxWidget* mPermissionsSelect = nullptr;
    cStyledPanel* mDetailsPanel = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    cTextDisplay* mDetailsTextDisplay = nullptr;
    cSwitchWidget* mActiveButton = nullptr;
    cSwitchWidget* mEnableAllButton = nullptr;
    cSwitchWidget* mDisableAllButton = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
};

class cSetPermissionsForm : public QWidget
{
    Q_OBJECT
public:
    // Number of tabs; their indexes 0 to 8 are cast straight to eUserPermissionGroups, so it must
    // match the groups defined there.
    static constexpr int kGroups = 9;

    // Copies the profile and keeps no reference, so the caller's object is not changed by edits
    // here.
    cSetPermissionsForm(cUserProfile& profile, QWidget* parent);
    ~cSetPermissionsForm() override;

    void SetUserProfile(const cUserProfile& profile);
    void SetUserPermission(bool active, eUserPermissions permission);
    // Needed before Apply or Cancel can close the form; the pointer is not owned.
    void SetParentForm(cFormBase* form) { mParentForm = form; }
    // Only stored for GetLocation; it does not move the widget.
    void SetLocation(QRect location) { mLocation = location; }
    void SetModificationsEnabled(bool enabled);
    void UpdatePermissionList();

    const cUserProfile& GetWorkingProfile() const { return mWorkingProfile; }
    const Ui_cSetPermissionsForm* GetUi() const { return mUi; }
    eUserPermissions GetSelectedPermission() const { return mSelectedPermission; }
    // Null while the list is being rebuilt or has no valid selection. The row is deleted on the
    // next tab change, so do not keep it.
    cAbstractListItem* GetSelectedRow() const { return mSelectedRow; }
    UBYTE GetCurrentGroup() const { return mCurrentGroup; }
    bool AreModificationsEnabled() const { return mModificationsEnabled; }
    QRect GetLocation() const { return mLocation; }
    cListboxControlDriverWrapper* GetListDriver() const { return mListDriver; }

signals:
    void Applied();
    void Cancelled();
    void PermissionStateChanged(eUserPermissions Permission, bool Active);
    void ModificationsEnabledChanged(bool Enabled);

public slots:
    void PermissionSelectionChanged();
    void ApplyButtonPressed();
    void CancelButtonPressed();
    void ExternalCloseRequest(QPoint Pos);
    void TabChanged(UBYTE TabIndex);
    void UserChangedPermission(eUserPermissions Permission, bool Active);
    void ActiveButtonStateChanged(UBYTE State);
    void EnableAllPressed();
    void DisableAllPressed();

private:
    void CreateUI();
    void ConnectSignalSlots();
    void SetAllShown(bool active);
    void Close(bool applied);

    Ui_cSetPermissionsForm* mUi;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    // Holds the flags of all groups, while the rows cover just the tab on show.
    cUserProfile mWorkingProfile;
    // Kept apart from mSelectedRow and still set when that is null.
    eUserPermissions mSelectedPermission = eUserPermissions(0);
    QRect mLocation;
    UBYTE mCurrentGroup = 0;
    cFormBase* mParentForm = nullptr;
    // Starts as true to match the freshly built buttons, as SetModificationsEnabled returns early
    // when the value is unchanged.
    bool mModificationsEnabled = true;
    cAbstractListItem* mSelectedRow = nullptr;
};
