/*
 * Builds the device page and turns list, tab and button events into calls on the side's UI
 * manager, status manager and popups. A row or tab choice goes to the UI manager, whose
 * SelectedUnitChanged signal brings the page back to refresh its buttons and unit panel. Status
 * changes come from the status manager: the row is renewed first, then the controls. Lists,
 * drivers, popups and tabs are indexed by controller type, so eIPControllerLumo6 and
 * eIPControllerLumo8 must be 0 and 1. Without a UI manager holder both manager pointers stay null.
 */
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrSelectForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUINetworkSettingsManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IPCtlrUnitNameNetObject.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrAvailableUnitsForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrMainBackgroundForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrManagerSlotListboxItem.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrNetworkForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrUnitNameForm.h"
#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/QT/UnitFinder.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>

namespace IPCtlrSelectFormLocal {
// The names that differ between the two sides. mHolder is appended to the host prefix to form the
// path given to both net objects; each list name serves as the list's object name and as the name
// of its control driver.
struct sSide {
    const char* mHolder;
    const char* mLumo6Units;
    const char* mLumo8Units;
    const char* mNetwork;
    const char* mUnitName;
    const char* mLumo6List;
    const char* mLumo8List;
};
// Index: true for the mix rack.
const sSide kSides[2] = {
    {"Surface IP Ctlr Manager Holder", "IPCtlr Surface UI Available Lumo6s Listbox",
     "IPCtlr Surface UI Available Lumo8s Listbox", "IPCtlr Surface UI Network Manager",
     "IPCtlr Surface UI Unit Name NetObject", "Lumo6 Surface UI Units List", "Lumo8 Surface UI Units List"},
    {"StageBox IP Ctlr Manager Holder", "IPCtlr StageBox UI Available Lumo6s Listbox",
     "IPCtlr StageBox UI Available Lumo8s Listbox", "IPCtlr StageBox UI Network Manager",
     "IPCtlr StageBox UI Unit Name NetObject", "Lumo6 StageBox UI Units List", "Lumo8 StageBox UI Units List"},
};

// The pointer belongs to the discovery object or is a literal; the constructor copies the text
// into mHolderPath at once. A side with no discovery object still yields a string, never null.
const char* HostPrefix(bool mixRack)
{
    if (mixRack) {
        const cStageBoxDiscoveryObjectBase* object = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        return object ? object->GetHostPrefix() : "";
    }
    const cSurfaceDiscoveryObjectBase* object = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return object ? object->GetHostPrefix() : "";
}
} // namespace IPCtlrSelectFormLocal

// Positions are unscaled design coordinates; the constructor scales the page once CreateUI has
// finished.
void Ui_cIPCtlrSelectForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cIPCtlrSelectForm"));
    form->resize(775, 513);
    form->setWindowTitle(QCoreApplication::translate("cIPCtlrSelectForm", "Form"));
    mBackgroundFrame = new QWidget(form);
    mBackgroundFrame->setObjectName(QStringLiteral("mBackgroundFrame"));
    mBackgroundFrame->setGeometry(7, 7, 758, 488);
    // Covers the same rectangle as mBackgroundFrame. Being created later under the same parent, it
    // is stacked above it, so the controls lie over the background.
    mMainFrame = new QWidget(form);
    mMainFrame->setObjectName(QStringLiteral("mMainFrame"));
    mMainFrame->setGeometry(7, 7, 758, 488);
    mUnitsTabWidget = new cTabWidget(mMainFrame);
    mUnitsTabWidget->setObjectName(QStringLiteral("mUnitsTabWidget"));
    mUnitsTabWidget->setGeometry(30, 45, 380, 370);
    mUnitsTabWidget->setMinimumSize(380, 370);
    mUnitSettingsPanel = new cStyledPanel(mMainFrame);
    mUnitSettingsPanel->setObjectName(QStringLiteral("mUnitSettingsPanel"));
    mUnitSettingsPanel->setGeometry(490, 150, 220, 201);
    mUnitSettingsPanel->setMinimumSize(150, 201);
    auto button = [](QWidget* parent, const char* name, int x, int y, int w) {
        auto* widget = new cSwitchWidget(parent);
        widget->setObjectName(QString::fromLatin1(name));
        widget->setGeometry(x, y, w, 35);
        widget->setMinimumSize(120, 30);
        return widget;
    };
    // These two are children of the panel, so enabling or disabling the panel does the same to
    // them, and their positions count from its corner: (50, 60) in a panel at (490, 150) is (540,
    // 210) in mMainFrame. The assign and remove switches sit outside and are unaffected.
    mNameSwitch = button(mUnitSettingsPanel, "mNameSwitch", 50, 60, 120);
    mNetworkSettingsSwitch = button(mUnitSettingsPanel, "mNetworkSettingsSwitch", 50, 130, 120);
    mAssignUnitSwitch = button(mMainFrame, "mAssignUnitSwitch", 70, 430, 130);
    mRemoveUnitSwitch = button(mMainFrame, "mRemoveUnitSwitch", 240, 430, 130);
}

cIPCtlrSelectForm::cIPCtlrSelectForm(bool mixRackSide, QWidget* parent)
    : cFormBase(parent), mUi(new Ui_cIPCtlrSelectForm), mMixRackSide(mixRackSide)
{
    using namespace IPCtlrSelectFormLocal;
    SetHelpTag("IPCtrlrDeviceManager");
    const sSide& side = kSides[mixRackSide];
    if (cUIManagerHolder::HasInstance()) {
        mUIManager = cUIManagerHolder::Instance()->GetIPCtlrUIManager(mixRackSide);
        mStatusManager = cUIManagerHolder::Instance()->GetIPCtlrStatusManager(mixRackSide);
    }
    // Kept as a member because both net objects below are given a raw pointer into it; it must not
    // be changed while they may still use that pointer.
    mHolderPath = QByteArray(HostPrefix(mixRackSide)) + side.mHolder;
    {
        // The block limits the lock to the creation of the two net objects; the widgets are built
        // after it is released. The destructor takes the same lock to delete them.
        cSyscallPollLocker lock;
        mNetworkSettingsManager = new cIPCtlrUINetworkSettingsManager(side.mNetwork, mHolderPath.constData());
        mUnitNameNetObject = new cIPCtlrUnitNameNetObject(side.mUnitName, mHolderPath.constData());
    }
    CreateUI();
    // CreateUI reports the first slot to the UI manager before any signal is connected, so the
    // page has to bring its own controls up to date here.
    UpdateSwitches();
    UpdateUnitPanel();
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    if (cTabBar* bar = mUi->mUnitsTabWidget->GetTabBar())
        bar->UpdateFixedDimension();
    // The popup panels scale themselves: made after the page's own scaling.
    mAvailableUnitsForms[0] =
        new cIPCtlrAvailableUnitsForm(side.mLumo6Units, eIPControllerLumo6, mStatusManager, this, this);
    mAvailableUnitsForms[1] =
        new cIPCtlrAvailableUnitsForm(side.mLumo8Units, eIPControllerLumo8, mStatusManager, this, this);
    for (cIPCtlrAvailableUnitsForm* form : mAvailableUnitsForms)
        form->hide();
    // The finders' signals tell only of changes after ConnectSignals, so units already found are
    // fetched now. Both calls use the popups without a null check and must follow their creation.
    UpdateAvailableLumo6Units();
    UpdateAvailableLumo8Units();
    mNetworkForm = new cIPCtlrNetworkForm(this, mNetworkSettingsManager, this);
    mNetworkForm->hide();
    mUnitNameForm = new cIPCtlrUnitNameForm(this, mUnitNameNetObject, this);
    mUnitNameForm->hide();
    // Has to come after both popups exist, since they are receivers of this page's signals.
    ConnectSignals();
    InitListElements();
}

cIPCtlrSelectForm::~cIPCtlrSelectForm()
{
    {
        // The net objects are not deleted by a parent here, so the page deletes them itself, under
        // the lock used to create them.
        cSyscallPollLocker lock;
        delete mNetworkSettingsManager;
        delete mUnitNameNetObject;
    }
    // The tab widget owns the group.
    delete mUi;
}

// Relies on the manager pointers the constructor has already fetched. setupUi must run first, as
// everything after it works on the widgets it makes.
void cIPCtlrSelectForm::CreateUI()
{
    using namespace IPCtlrSelectFormLocal;
    const sSide& side = kSides[mMixRackSide];
    mUi->setupUi(this);
    mBackground = new cIPCtlrMainBackgroundForm(mUIManager, mStatusManager, mUi->mBackgroundFrame);
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    cExternalControllerManagerBase* controllers =
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
    const char* listNames[2] = {side.mLumo6List, side.mLumo8List};
    // The loop index doubles as the controller type: 0 fills the Lumo6 list and 1 the Lumo8 list,
    // and GetList later indexes mLists with the enumerator itself.
    for (int type = 0; type < 2; ++type) {
        auto* list = new cKRXListboxWidget(mUi->mUnitsTabWidget);
        list->setObjectName(QString::fromLatin1(listNames[type]));
        list->SetFontStyles(fonts->mListSelectedStyle, fonts->mListStyle, fonts->mListStyle);
        // Rows are added in slot order, which lets GetRow use a slot number as an item index. One
        // UpdateList call follows for all sixteen, before SetIndex selects a row.
        for (int slot = 0; slot < kSlots; ++slot)
            list->AddItemLater(new cIPCtlrManagerSlotListboxItem(UBYTE(slot), list));
        list->UpdateList();
        mLists[type] = list;
        mListDrivers[type] = new cListboxControlDriverWrapper(list, listNames[type], controllers,
                                                              cListboxControlDriverWrapper::SWITCH_DRIVER);
        // Starts each list on its first slot. SelectedItemChanged is not connected yet, so the
        // page's own handlers do not run for this.
        list->SetIndex(0, true);
    }
    mTabGroup = new cTabGroup;
    // The order of the tabs matters: TabChanged casts the tab number straight to a controller
    // type, so Lumo 6 must be tab 0 and Lumo 8 tab 1.
    mTabGroup->AddTab(tr("Lumo 6", "Tab label"), mLists[0]);
    mTabGroup->AddTab(tr("Lumo 8", "Tab label"), mLists[1]);
    mUi->mUnitsTabWidget->Init(32, 0, cTabWidgetStyles::top_edge_tab_widget_style());
    mUi->mUnitsTabWidget->AddTabGroup(mTabGroup);
    mUi->mUnitsTabWidget->ShowTabGroup(mTabGroup);
    // Hands the initial choice to the UI manager by hand, because the list and tab signals that
    // normally do it are connected later. The Lumo6 list is the one reported, as its tab is added
    // first.
    if (mUIManager)
        mUIManager->SelectedSlotChanged(eIPControllerLumo6, UWORD(SelectedRow(eIPControllerLumo6)));

    mUi->mUnitSettingsPanel->SetStyle("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mUi->mUnitSettingsPanel->SetFont(fonts->mPanelTitleStyle);
    // The height is passed as a UBYTE, so 32 times the scaling factor has to stay below 256: a
    // factor of 1.5 gives 48, while 8 would no longer fit.
    mUi->mUnitSettingsPanel->SetTitle(QString(), UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                                      Qt::AlignHCenter);
    const struct {
        cSwitchWidget* mSwitch;
        const char* mStyle;
        QString mLabel;
    } buttons[] = {{mUi->mNameSwitch, "MOMENTARY_YELLOW", tr("Unit Name", "Button label")},
                   {mUi->mNetworkSettingsSwitch, "MOMENTARY_BLUE", tr("Network", "Button label")},
                   {mUi->mAssignUnitSwitch, "MOMENTARY_GREEN", tr("Add Device", "Button label")},
                   {mUi->mRemoveUnitSwitch, "MOMENTARY_RED", tr("Remove Device", "Button label")}};
    for (const auto& button : buttons) {
        ApplySwitchStyleByName(button.mSwitch, button.mStyle);
        button.mSwitch->SetLabelText(button.mLabel);
    }
}

// Called once, at the end of construction; a second call would connect every signal twice and run
// each handler twice. Sources that may be null are tested first. As the page or its popups are the
// receivers, Qt drops the connections when those are destroyed.
void cIPCtlrSelectForm::ConnectSignals()
{
    if (gLumo6UnitFinder) {
        // Found and lost units share one slot, because it replaces the popup's contents with the
        // finder's whole list instead of adding or removing a single entry.
        connect(gLumo6UnitFinder, &cUnitFinder::UnitFound, this, &cIPCtlrSelectForm::UpdateAvailableLumo6Units);
        connect(gLumo6UnitFinder, &cUnitFinder::UnitLost, this, &cIPCtlrSelectForm::UpdateAvailableLumo6Units);
    }
    if (gLumo8UnitFinder) {
        connect(gLumo8UnitFinder, &cUnitFinder::UnitFound, this, &cIPCtlrSelectForm::UpdateAvailableLumo8Units);
        connect(gLumo8UnitFinder, &cUnitFinder::UnitLost, this, &cIPCtlrSelectForm::UpdateAvailableLumo8Units);
    }
    connect(mLists[0], &cListboxWidget::SelectedItemChanged, this,
            &cIPCtlrSelectForm::Lumo6ListboxSelectedItemChanged);
    connect(mLists[1], &cListboxWidget::SelectedItemChanged, this,
            &cIPCtlrSelectForm::Lumo8ListboxSelectedItemChanged);
    // The handlers named Pressed run when the switch is let go, not when it goes down.
    connect(mUi->mAssignUnitSwitch, &cSwitchWidget::Released, this, &cIPCtlrSelectForm::AssignUnitSwitchPressed);
    connect(mUi->mNetworkSettingsSwitch, &cSwitchWidget::Released, this,
            &cIPCtlrSelectForm::NetworkSettingsSwitchPressed);
    connect(mUi->mNameSwitch, &cSwitchWidget::Released, this, &cIPCtlrSelectForm::UnitNameSwitchPressed);
    connect(mUi->mRemoveUnitSwitch, &cSwitchWidget::Released, this, &cIPCtlrSelectForm::RemoveUnitSwitchPressed);
    connect(mUi->mUnitsTabWidget, &cTabWidget::TabChanged, this, &cIPCtlrSelectForm::TabChanged);
    if (mStatusManager)
        connect(mStatusManager, &cIPCtlrStatusManager::IPCtlrStatusChanged, this,
                &cIPCtlrSelectForm::IPCtlrStatusChanged);
    if (mUIManager)
        connect(mUIManager, &cIPCtlrUIManager::SelectedUnitChanged, this, &cIPCtlrSelectForm::SelectedUnitChangedSlot);
    // The page's own signals carry the chosen type and slot to the popups; the button handlers
    // emit them just before showing the popup.
    connect(this, &cIPCtlrSelectForm::UpdateNetworkSettingsForm, mNetworkForm,
            &cIPCtlrNetworkForm::SelectedManagerSlotChanged);
    connect(this, &cIPCtlrSelectForm::UpdateUnitNameForm, mUnitNameForm,
            &cIPCtlrUnitNameForm::SelectedManagerSlotChanged);
}

// Fetches the state of all 32 slots once, since IPCtlrStatusChanged covers only later changes. The
// rows are used without a null check, so CreateUI must already have filled both lists with kSlots
// rows. Without a status manager the rows keep the state they were created with.
void cIPCtlrSelectForm::InitListElements()
{
    if (!mStatusManager)
        return;
    for (int type = 0; type < 2; ++type)
        for (int slot = 0; slot < kSlots; ++slot)
            GetRow(eIPControllerManagerType(type), slot)
                ->NewSettings(mStatusManager->GetIPStatus(eIPControllerManagerType(type), UWORD(slot)));
}

// Another type gives null instead of an index outside the two-element array; GetListDriver and
// GetAvailableUnitsForm follow the same rule.
cKRXListboxWidget* cIPCtlrSelectForm::GetList(eIPControllerManagerType type) const
{
    return type == eIPControllerLumo6 || type == eIPControllerLumo8 ? mLists[type] : nullptr;
}

cListboxControlDriverWrapper* cIPCtlrSelectForm::GetListDriver(eIPControllerManagerType type) const
{
    return type == eIPControllerLumo6 || type == eIPControllerLumo8 ? mListDrivers[type] : nullptr;
}

// Accepts any slot number, so callers can pass the result of SelectedRow directly: -1 gives null,
// as does 16 in a list of sixteen, whose last slot is 15. An item of another class gives null
// through qobject_cast. Callers have to test the result.
cIPCtlrManagerSlotListboxItem* cIPCtlrSelectForm::GetRow(eIPControllerManagerType type, int slot) const
{
    cKRXListboxWidget* list = GetList(type);
    if (!list || slot < 0 || slot >= list->GetItems().size())
        return nullptr;
    return qobject_cast<cIPCtlrManagerSlotListboxItem*>(list->GetItems().at(slot));
}

cIPCtlrAvailableUnitsForm* cIPCtlrSelectForm::GetAvailableUnitsForm(eIPControllerManagerType type) const
{
    return type == eIPControllerLumo6 || type == eIPControllerLumo8 ? mAvailableUnitsForms[type] : nullptr;
}

// A type without a list gives -1, which the slot handlers and GetRow turn away.
int cIPCtlrSelectForm::SelectedRow(eIPControllerManagerType type) const
{
    cKRXListboxWidget* list = GetList(type);
    return list ? list->GetSelectedIndex() : -1;
}

bool cIPCtlrSelectForm::CurrentType(eIPControllerManagerType& type) const
{
    if (!mUIManager)
        return false;
    // The argument is written before it is tested, so on false it may hold a type that has no
    // list, or be left untouched when there is no UI manager. Use it only after a true result.
    type = mUIManager->GetModel();
    return type == eIPControllerLumo6 || type == eIPControllerLumo8;
}

// Passes on a full snapshot of the units; with no finder the popup gets an empty list.
void cIPCtlrSelectForm::UpdateAvailableLumo6Units()
{
    mAvailableUnitsForms[0]->UpdateItems(gLumo6UnitFinder ? gLumo6UnitFinder->GetFoundUnits() : QList<sUnit>());
}

void cIPCtlrSelectForm::UpdateAvailableLumo8Units()
{
    mAvailableUnitsForms[1]->UpdateItems(gLumo8UnitFinder ? gLumo8UnitFinder->GetFoundUnits() : QList<sUnit>());
}

// Only reports the choice. The switches and the unit panel are not touched here; they follow in
// SelectedUnitChangedSlot when the UI manager signals. A negative row is dropped, as it would
// become a large number when cast to UWORD: -1 turns into 65535.
void cIPCtlrSelectForm::Lumo6ListboxSelectedItemChanged()
{
    const int row = SelectedRow(eIPControllerLumo6);
    if (mUIManager && row >= 0)
        mUIManager->SelectedSlotChanged(eIPControllerLumo6, UWORD(row));
}

void cIPCtlrSelectForm::Lumo8ListboxSelectedItemChanged()
{
    const int row = SelectedRow(eIPControllerLumo8);
    if (mUIManager && row >= 0)
        mUIManager->SelectedSlotChanged(eIPControllerLumo8, UWORD(row));
}

// Each list keeps its own selected row, so changing tabs reports the row already selected in the
// list now shown. With row 4 selected in the Lumo8 list, tab 1 reports eIPControllerLumo8 and slot
// 4; tab 2 is logged and ignored.
void cIPCtlrSelectForm::TabChanged(UBYTE Tab)
{
    if (Tab > eIPControllerLumo8) {
        QZ_ERROR("Unhandled Tab: %d", int(Tab));
        return;
    }
    const auto type = eIPControllerManagerType(Tab);
    const int row = SelectedRow(type);
    if (mUIManager && row >= 0)
        mUIManager->SelectedSlotChanged(type, UWORD(row));
}

void cIPCtlrSelectForm::SelectedUnitChangedSlot()
{
    UpdateSwitches();
    UpdateUnitPanel();
}

void cIPCtlrSelectForm::UpdateSwitches()
{
    if (!mUIManager || !mStatusManager) {
        mUi->mRemoveUnitSwitch->setEnabled(false);
        return;
    }
    const eIPControllerManagerType type = mUIManager->GetModel();
    if (type != eIPControllerLumo6 && type != eIPControllerLumo8) {
        mUi->mRemoveUnitSwitch->setEnabled(true);
        return;
    }
    // Removal depends on an assigned name, not on a connection, so a unit that is offline can
    // still be taken out of its slot. The status is asked of the manager itself, not of the list
    // row.
    const sIPStatus status = mStatusManager->GetIPStatus(type, mUIManager->GetSlot());
    mUi->mRemoveUnitSwitch->setEnabled(!status.mTargetName.isEmpty());
}

// Blanks and disables the panel first, so each early way out leaves it off; only a connected unit
// in the selected row turns it on again. It reads the status stored in the row, so a row must get
// NewSettings before this is called.
void cIPCtlrSelectForm::UpdateUnitPanel()
{
    mUi->mUnitSettingsPanel->SetTitle(QString(), UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                                      Qt::AlignHCenter);
    mUi->mUnitSettingsPanel->setEnabled(false);
    eIPControllerManagerType type;
    if (!CurrentType(type))
        return;
    cIPCtlrManagerSlotListboxItem* row = GetRow(type, SelectedRow(type));
    if (row && row->GetStatus().mState == eIPConnected) {
        mUi->mUnitSettingsPanel->SetTitle(row->GetStatus().mTargetName,
                                          UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                                          Qt::AlignHCenter);
        mUi->mUnitSettingsPanel->setEnabled(true);
    }
}

// Handles a change in any slot, selected or not; a slot without a row is skipped. The status
// manager is used unchecked because the connection to this slot is made only when it exists. The
// row is renewed before UpdateUnitPanel, which reads the row's copy of the status.
void cIPCtlrSelectForm::IPCtlrStatusChanged(eIPControllerManagerType IPControllerManagerType, UWORD Slot)
{
    if (IPControllerManagerType == eIPControllerLumo6 || IPControllerManagerType == eIPControllerLumo8) {
        if (cIPCtlrManagerSlotListboxItem* row = GetRow(IPControllerManagerType, Slot))
            row->NewSettings(mStatusManager->GetIPStatus(IPControllerManagerType, Slot));
    } else {
        QZ_ERROR("Unhandled eIPControllerManagerType %d", int(IPControllerManagerType));
    }
    UpdateSwitches();
    UpdateUnitPanel();
}

// Only opens the popup of the current type; nothing is assigned here. CurrentType has limited the
// type to 0 or 1, so it can index the popups directly. The name now in the slot is put in the edit
// field before the popup is shown.
void cIPCtlrSelectForm::AssignUnitSwitchPressed()
{
    eIPControllerManagerType type;
    if (!CurrentType(type))
        return;
    cIPCtlrManagerSlotListboxItem* row = GetRow(type, SelectedRow(type));
    if (!row)
        return;
    mAvailableUnitsForms[type]->SetNameEditText(row->GetStatus().mTargetName);
    mAvailableUnitsForms[type]->SetTargetSlotAndDisplay(row->GetSlot());
}

void cIPCtlrSelectForm::RemoveUnitSwitchPressed()
{
    eIPControllerManagerType type;
    if (CurrentType(type))
        if (cIPCtlrManagerSlotListboxItem* row = GetRow(type, SelectedRow(type))) {
            // An empty target name marks a free slot, the same test UpdateSwitches uses for the
            // remove switch.
            if (mStatusManager)
                mStatusManager->AssignUnitToSlot(type, row->GetSlot(), QString());
            // Clears the row at once instead of waiting for the status manager to report the
            // change.
            row->Reset();
        }
    mUi->mUnitSettingsPanel->SetTitle(QString(), UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                                      Qt::AlignHCenter);
    mUi->mUnitSettingsPanel->setEnabled(false);
}

// Shared by the network and name buttons. The type is meaningful only when a row is returned; an
// empty or offline slot gives null and the button then does nothing.
cIPCtlrManagerSlotListboxItem* cIPCtlrSelectForm::ConnectedSelectedRow(eIPControllerManagerType& type) const
{
    if (!CurrentType(type))
        return nullptr;
    cIPCtlrManagerSlotListboxItem* row = GetRow(type, SelectedRow(type));
    return row && row->GetStatus().mState == eIPConnected ? row : nullptr;
}

void cIPCtlrSelectForm::NetworkSettingsSwitchPressed()
{
    eIPControllerManagerType type;
    if (cIPCtlrManagerSlotListboxItem* row = ConnectedSelectedRow(type)) {
        // The popup lives in the same thread, so the signal runs its slot before emit returns, and
        // it knows the chosen slot by the time it is displayed. Swapping the two lines would show
        // it with the previous slot.
        emit UpdateNetworkSettingsForm(type, row->GetSlot());
        mNetworkForm->Display();
    }
}

void cIPCtlrSelectForm::UnitNameSwitchPressed()
{
    eIPControllerManagerType type;
    if (cIPCtlrManagerSlotListboxItem* row = ConnectedSelectedRow(type)) {
        // Keeps the same order as the network popup: slot first, then display.
        emit UpdateUnitNameForm(type, row->GetSlot());
        mUnitNameForm->Display();
    }
}
