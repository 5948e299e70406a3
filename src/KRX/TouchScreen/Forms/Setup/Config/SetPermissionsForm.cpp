/*
 * Shows one group of permissions at a time as list rows and collects the user's changes in
 * mWorkingProfile. Edits come in by three ways, a press on a row's icon, the Enabled button for
 * the selected row, and the two buttons for the whole list, and each writes the row's state and
 * the working profile together. Changes made from outside go the other way: the form updates the
 * profile and signals the rows. Rows live only as long as their tab is shown, so the profile is
 * what carries edits from one tab to the next.
 */
#include "KRX/TouchScreen/Forms/Setup/Config/SetPermissionsForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UserPermissionGroups.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Margin and text width of a permission row, computed on the first paint.
int gPermissionRowMargin = -1;
// Both values stay at -1 until they are computed and are then shared by all rows, so the scaling
// factor has to be settled before the first row is painted.
int gPermissionRowTextWidth = -1;

// The context "QObject" and the note "Button label" are part of the translation key. Changing
// either makes Qt miss the entry and return the English text.
QString SetPermissionsButtonLabel(const char* text)
{
    return QCoreApplication::translate("QObject", text, "Button label");
}

} // namespace

cPermissionListItem::cPermissionListItem(eUserPermissions permission, bool active, bool modificationsEnabled,
                                         cListboxWidget* list)
    : cAbstractListItem(list), mPermission(permission), mActive(active), mModificationsEnabled(modificationsEnabled)
{
}

QString cPermissionListItem::GetDescription() { return cProjectUIUtility::GetUserPermissionName(mPermission); }

// The form's signal reaches each row in the list, so a row must pick out its own permission. It
// does not emit UserChangedPermission, which keeps a change from outside from coming back as a
// user edit.
void cPermissionListItem::PermissionStateChanged(eUserPermissions Permission, bool Active)
{
    if (Permission != mPermission)
        return;
    mActive = Active;
    emit NeedsRepaint();
}

// Needs no repaint, because nothing CustomPaint draws depends on this flag.
void cPermissionListItem::ModificationsEnabledChanged(bool Enabled) { mModificationsEnabled = Enabled; }

// Tests only the horizontal position, so a press at any height of the row counts. With an icon
// painted from 234 to 261, x = 234 toggles the row and x = 233 returns false with nothing changed.
// Before the first paint mIconRect is a null rectangle, left 0 and right -1, which no x can fall
// within.
bool cPermissionListItem::MousePressed(int x)
{
    if (x < mIconRect.left() || x > mIconRect.right() || !mModificationsEnabled)
        return false;
    mActive = !mActive;
    emit NeedsRepaint();
    emit UserChangedPermission(mPermission, mActive);
    return true;
}

// Draws the name on the left and the icon after it, and records where the icon went for
// MousePressed. At scale 1, in a row from (0, 0) with height 40, the margin is 4 and the text
// width 227: the text spans x 8 to 230, and an icon 28 high starts at x = 8 + 227 - 1 = 234 and y
// = 4 + (40 - 12 - 28) / 2 = 4.
void cPermissionListItem::CustomPaint(QPainter& painter, QRect& rect)
{
    if (gPermissionRowMargin < 0) {
        gPermissionRowMargin = int(4 * cScreenScaling::GetScalingFactor());
        gPermissionRowTextWidth = int(227 * cScreenScaling::GetScalingFactor());
    }
    const int m = gPermissionRowMargin;
    const int w = gPermissionRowTextWidth;
    const int x = rect.left(), y = rect.top(), b = rect.bottom();
    painter.drawText(QRect(QPoint(x + 2 * m, y + m), QPoint(x + m + w - 1, b - 2 * m)), Qt::AlignLeft | Qt::AlignVCenter,
                     GetDescription());
    const int s = int(std::lround(28 * cScreenScaling::GetScalingFactor()));
    const QPixmap icon = cGraphicsFactory::Instance()->GetIcon(QSize(s, s), mActive ? "TICK" : "CROSS");
    const int left = x + 2 * m + w - 1;
    // QRect::bottom() is the last row inside the rectangle, hence b + 1 for the height. The icon
    // is centred in what remains after one margin above and two below.
    const int top = y + m + (b + 1 - y - 3 * m - icon.height()) / 2;
    painter.drawPixmap(left, top, icon);
    // Must follow each paint, since the press test relies on the icon's latest position.
    mIconRect = QRect(QPoint(left, top), QPoint(left + icon.width() - 1, top + icon.height() - 1));
}

// Positions are design coordinates at scale 1; the constructor scales the children afterwards.
void Ui_cSetPermissionsForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cSetPermissionsForm");
    form->resize(650, 443);
    form->setWindowTitle(QString());
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    mMainPanel = new cStyledPanel(form);
    mMainPanel->setObjectName("mMainPanel");
    verticalLayout->addWidget(mMainPanel);
    mTabBar = new cTabBar(mMainPanel);
    mTabBar->setObjectName("mTabBar");
    mTabBar->setGeometry(10, 10, 631, 40);
    mTabPanel = new cStyledPanel(mMainPanel);
    mTabPanel->setObjectName("mTabPanel");
    mTabPanel->setGeometry(10, 50, 631, 384);
    mPermissionsSelect = new cKRXListboxWidget(mTabPanel);
    mPermissionsSelect->setObjectName("mPermissionsSelect");
    mPermissionsSelect->setGeometry(10, 10, 290, 364);
    mDetailsPanel = new cStyledPanel(mTabPanel);
    mDetailsPanel->setObjectName("mDetailsPanel");
    mDetailsPanel->setGeometry(310, 10, 311, 261);
    verticalLayout_2 = new QVBoxLayout(mDetailsPanel);
    verticalLayout_2->setContentsMargins(9, 9, 9, 9);
    mDetailsTextDisplay = new cTextDisplay(mDetailsPanel);
    mDetailsTextDisplay->setObjectName("mDetailsTextDisplay");
    verticalLayout_2->addWidget(mDetailsTextDisplay);
    // The buttons are children of mTabPanel, so their coordinates count from that panel's corner
    // and not from the form's.
    auto button = [&](const char* name, QRect geometry) {
        auto* made = new cSwitchWidget(mTabPanel);
        made->setObjectName(name);
        made->setGeometry(geometry);
        return made;
    };
    mActiveButton = button("mActiveButton", {310, 280, 100, 40});
    mEnableAllButton = button("mEnableAllButton", {415, 280, 100, 40});
    mDisableAllButton = button("mDisableAllButton", {520, 280, 100, 40});
    mApplyButton = button("mApplyButton", {415, 340, 100, 40});
    mCancelButton = button("mCancelButton", {520, 339, 100, 40});
}

// The order matters. Scaling needs the widgets to exist, and ConnectSignalSlots fills the list
// with rows built from the still default working profile. SetUserProfile comes last and corrects
// those rows through PermissionStateChanged, which works only once they are connected.
cSetPermissionsForm::cSetPermissionsForm(cUserProfile& profile, QWidget* parent)
    : QWidget(parent), mUi(new Ui_cSetPermissionsForm)
{
    CreateUI();
    cScreenScaling::ScaleWidgetUIChildren(this);
    ConnectSignalSlots();
    SetUserProfile(profile);
}

cSetPermissionsForm::~cSetPermissionsForm() { delete mUi; }

void cSetPermissionsForm::CreateUI()
{
    mUi->setupUi(this);
    const cTouchScreenFontManager& fonts = *cTouchScreenFontManager::Instance();
    mUi->mMainPanel->SetStyle("TRANSPARENT");
    mUi->mTabPanel->SetStyle("TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER");
    mUi->mDetailsPanel->SetStyle("GREY_INNER_SUB_PANEL");
    mUi->mTabBar->SetStyle(cTabWidgetStyles::top_edge_tab_widget_style());
    // Tabs are added in group order, which lets TabChanged use the tab index directly as the group
    // number.
    for (int group = 0; group < kGroups; ++group)
        mUi->mTabBar->AddTab(
            new cTab(cUserPermissionGroups::GetPermissionGroupName(eUserPermissionGroups(group)), nullptr));
    mUi->mTabBar->SetActiveTabIndex(0);

    mUi->mPermissionsSelect->SetFontStyles(fonts.mListSelectedStyle, fonts.mListStyle, fonts.mListPopupStyle);
    // Without a UI manager holder the driver is created with a null controller manager, so the
    // form can still be built.
    mListDriver = new cListboxControlDriverWrapper(
        mUi->mPermissionsSelect, "User Profile Permission Select",
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr,
        cListboxControlDriverWrapper::CC_DELTA_DRIVER);
    mUi->mDetailsTextDisplay->SetFontStyle(fonts.mLabelStyle);
    mUi->mDetailsTextDisplay->SetAlignment(Qt::AlignLeft | Qt::AlignTop);

    ApplySwitchStyleByName(mUi->mActiveButton, "LATCHING_GREY_GREEN");
    mUi->mActiveButton->SetLabelText(SetPermissionsButtonLabel("Disabled"), SetPermissionsButtonLabel("Enabled"));
    ApplySwitchStyleByName(mUi->mEnableAllButton, "MOMENTARY_DEFAULT");
    mUi->mEnableAllButton->SetLabelText(SetPermissionsButtonLabel("Enable All"));
    ApplySwitchStyleByName(mUi->mDisableAllButton, "MOMENTARY_DEFAULT");
    mUi->mDisableAllButton->SetLabelText(SetPermissionsButtonLabel("Disable All"));
    ApplySwitchStyleByName(mUi->mApplyButton, "MOMENTARY_GREEN");
    mUi->mApplyButton->SetLabelText(SetPermissionsButtonLabel("Apply"));
    ApplySwitchStyleByName(mUi->mCancelButton, "MOMENTARY_RED");
    mUi->mCancelButton->SetLabelText(SetPermissionsButtonLabel("Cancel"));
}

void cSetPermissionsForm::ConnectSignalSlots()
{
    connect(mUi->mTabBar, &cTabBar::TabSelected, this, &cSetPermissionsForm::TabChanged);
    connect(mUi->mPermissionsSelect, &cListboxWidget::SelectedItemChanged, this,
            &cSetPermissionsForm::PermissionSelectionChanged);
    connect(mUi->mActiveButton, &cSwitchWidget::StateChangedSignal, this,
            &cSetPermissionsForm::ActiveButtonStateChanged);
    connect(mUi->mEnableAllButton, &cSwitchWidget::Released, this, &cSetPermissionsForm::EnableAllPressed);
    connect(mUi->mDisableAllButton, &cSwitchWidget::Released, this, &cSetPermissionsForm::DisableAllPressed);
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cSetPermissionsForm::ApplyButtonPressed);
    connect(mUi->mCancelButton, &cSwitchWidget::Released, this, &cSetPermissionsForm::CancelButtonPressed);
    mCurrentGroup = 0;
    // Filled after the connections above, so that the first selection can reach
    // PermissionSelectionChanged and set the button and the details text.
    UpdatePermissionList();
}

// Walks through all permissions, also those of groups not on show, and signals only the flags that
// differ. Rows of the current tab repaint through that signal; other tabs read the profile when
// they are next opened.
void cSetPermissionsForm::SetUserProfile(const cUserProfile& profile)
{
    for (int p = 0; p < eUP_NumberOfPermissions; ++p) {
        const eUserPermissions permission = eUserPermissions(p);
        const bool flag = profile.HasPermission(permission);
        if (flag != mWorkingProfile.HasPermission(permission)) {
            mWorkingProfile.SetPermission(flag, permission);
            emit PermissionStateChanged(permission, flag);
        }
        if (permission == mSelectedPermission)
            mUi->mActiveButton->SetState(flag ? 1 : 0);
    }
    // Copies whatever else the profile holds besides the flags. It has to come after the loop:
    // done first, each flag would already match and no row would hear of a change.
    mWorkingProfile = profile;
}

// Single-flag counterpart of SetUserProfile. The button is set even if the flag was already right,
// so it cannot lag behind the profile.
void cSetPermissionsForm::SetUserPermission(bool active, eUserPermissions permission)
{
    if (mWorkingProfile.HasPermission(permission) != active) {
        mWorkingProfile.SetPermission(active, permission);
        emit PermissionStateChanged(permission, active);
    }
    if (permission == mSelectedPermission)
        mUi->mActiveButton->SetState(active ? 1 : 0);
}

// Switches between editing and viewing. Rows already in the list learn of it from the signal, and
// rows built later get the flag in their constructor. In view mode Apply is hidden, and the
// remaining button reads "Close" because there is nothing to cancel.
void cSetPermissionsForm::SetModificationsEnabled(bool enabled)
{
    if (enabled == mModificationsEnabled)
        return;
    mModificationsEnabled = enabled;
    mUi->mActiveButton->setEnabled(enabled);
    mUi->mEnableAllButton->setEnabled(enabled);
    mUi->mDisableAllButton->setEnabled(enabled);
    mUi->mApplyButton->setVisible(enabled);
    mUi->mCancelButton->SetLabelText(SetPermissionsButtonLabel(enabled ? "Cancel" : "Close"));
    emit ModificationsEnabledChanged(enabled);
}

void cSetPermissionsForm::TabChanged(UBYTE TabIndex)
{
    mUi->mTabBar->SetActiveTabIndex(TabIndex);
    mCurrentGroup = TabIndex;
    UpdatePermissionList();
}

// Rebuilds the list for the current group from the working profile, so edits made on a tab are
// still there on return. Selection starts again at the first row.
void cSetPermissionsForm::UpdatePermissionList()
{
    cKRXListboxWidget* list = mUi->mPermissionsSelect;
    // Cleared before the rows are deleted, since mSelectedRow is a plain pointer into the list and
    // would otherwise dangle until the next selection.
    mSelectedRow = nullptr;
    list->RemoveAndDeleteAllItems();
    for (eUserPermissions permission :
         cUserPermissionGroups::GetPermissionListForGroup(eUserPermissionGroups(mCurrentGroup))) {
        auto* row = new cPermissionListItem(permission, mWorkingProfile.HasPermission(permission),
                                            mModificationsEnabled, list);
        // These connections need no undoing: Qt drops them when a row is destroyed.
        connect(this, &cSetPermissionsForm::PermissionStateChanged, row, &cPermissionListItem::PermissionStateChanged);
        connect(this, &cSetPermissionsForm::ModificationsEnabledChanged, row,
                &cPermissionListItem::ModificationsEnabledChanged);
        connect(row, &cPermissionListItem::UserChangedPermission, this, &cSetPermissionsForm::UserChangedPermission);
        list->AddItemLater(row);
    }
    list->UpdateList();
    list->SetSelectedIndex(0);
}

// Makes the selected row the target of the Enabled button. With no valid row the pointer is
// cleared, which turns ActiveButtonStateChanged into a no-op, while mSelectedPermission and the
// details text keep their last values.
void cSetPermissionsForm::PermissionSelectionChanged()
{
    cKRXListboxWidget* list = mUi->mPermissionsSelect;
    const int index = list->GetSelectedIndex();
    auto* row = list->IndexIsInBounds(index) ? qobject_cast<cPermissionListItem*>(list->GetItems().at(index)) : nullptr;
    if (!row) {
        mSelectedRow = nullptr;
        QZ_ERROR("Selected list item is NULL");
        return;
    }
    mSelectedRow = row;
    mSelectedPermission = row->GetPermission();
    mUi->mActiveButton->SetState(row->IsActive() ? 1 : 0);
    mUi->mDetailsTextDisplay->SetText(cProjectUIUtility::GetUserPermissionDescription(mSelectedPermission));
}

// Called when a row's icon was pressed; the row has already flipped itself, so only the button and
// the profile remain. The button follows only for the selected row: with permission 3 selected, a
// press on the icon of 5 changes the profile and leaves the button alone.
void cSetPermissionsForm::UserChangedPermission(eUserPermissions Permission, bool Active)
{
    auto* row = qobject_cast<cPermissionListItem*>(mSelectedRow);
    if (row && row->GetPermission() == Permission)
        mUi->mActiveButton->SetState(Active ? 1 : 0);
    mWorkingProfile.SetPermission(Active, Permission);
}

void cSetPermissionsForm::ActiveButtonStateChanged(UBYTE State)
{
    auto* row = qobject_cast<cPermissionListItem*>(mSelectedRow);
    if (!row)
        return;
    row->SetActive(State != 0);
    // SetActive only stores the flag, so the repaint has to be asked for here.
    emit row->NeedsRepaint();
    mWorkingProfile.SetPermission(State != 0, row->GetPermission());
}

// Affects only the rows now in the list, that is, the current group. Permissions on the other tabs
// keep their values.
void cSetPermissionsForm::SetAllShown(bool active)
{
    for (cAbstractListItem* item : mUi->mPermissionsSelect->GetItems()) {
        auto* row = qobject_cast<cPermissionListItem*>(item);
        if (!row)
            continue;
        row->SetActive(active);
        emit row->NeedsRepaint();
        mWorkingProfile.SetPermission(active, row->GetPermission());
    }
    // The selected row may have changed in the loop, so the button is brought into line with it.
    if (auto* row = qobject_cast<cPermissionListItem*>(mSelectedRow))
        mUi->mActiveButton->SetState(row->IsActive() ? 1 : 0);
}

void cSetPermissionsForm::EnableAllPressed() { SetAllShown(true); }
void cSetPermissionsForm::DisableAllPressed() { SetAllShown(false); }

// Does nothing, and emits nothing, until SetParentForm has been given a form. The list is
// disconnected and the form taken off the layer before the signal goes out, and no member is used
// after it. Cancelling does not roll mWorkingProfile back, so its edits count only if the opener
// reads it after Applied().
void cSetPermissionsForm::Close(bool applied)
{
    if (!mParentForm)
        return;
    mUi->mPermissionsSelect->PublicRequestDisconnection();
    mParentForm->RemoveFromLocalLayer(this);
    if (applied)
        emit Applied();
    else
        emit Cancelled();
}

void cSetPermissionsForm::ApplyButtonPressed() { Close(true); }
void cSetPermissionsForm::CancelButtonPressed() { Close(false); }
void cSetPermissionsForm::ExternalCloseRequest(QPoint Pos) { (void)Pos; }
