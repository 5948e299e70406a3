/*
 * Runs the ganging screen: one driver per gang holds that gang's record, and a single pair of
 * panels edits the current gang. LoadGang copies a record into the panels, edits stay there until
 * Apply writes them back through the driver, and Cancel loads the record again. A tab touched
 * while there are unapplied edits is parked in mBlockedTab until the popup is answered. Records
 * arriving from the engine refresh the tab highlight and, for the current gang, the panels.
 * Drivers are created and deleted under the network's poll lock.
 */
#include "KRX/TouchScreen/Forms/GangingForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"
#include "KRX/KRXQtGUIComponents/ToolbarWidget.h"
#include "KRX/KRXQtGUIComponents/UserPermissionSource.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Ganging/GangAttributeAssignmentForm.h"
#include "KRX/TouchScreen/Forms/Ganging/GangDriverQObject.h"
#include "KRX/TouchScreen/Forms/Ganging/GangMemberAssignmentForm.h"
#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace GangingFormLocal {
// The member panel uses the same two values for the overlays on its tiles. Changed here alone, the
// attributes panel and the tiles would follow different permissions.
constexpr eUserPermissions kInputGanging = eUserPermissions(15);
constexpr eUserPermissions kMixGanging = eUserPermissions(22);

// The object names are built from the given name: "GangFull" yields mGangFullFrame, mGangFullIcon
// and mGangFullLabel. The notice starts hidden and is shown by the member panel's signals, which
// CreateUI connects.
QFrame* Notice(QWidget* parent, const char* name, QRect frame, int textX, int textWidth, const QString& text)
{
    auto* notice = new QFrame(parent);
    notice->setObjectName(QString("m%1Frame").arg(name));
    notice->setGeometry(frame);
    auto* icon = new cImageWidget(notice);
    icon->setObjectName(QString("m%1Icon").arg(name));
    icon->setGeometry(0, 10, 22, 22);
    icon->SetIcon("INFORMATION");
    auto* label = new cTextDisplay(text, cTouchScreenFontManager::Instance()->mLabelStyle, notice);
    label->setObjectName(QString("m%1Label").arg(name));
    label->setGeometry(textX, 0, textWidth, 40);
    label->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    notice->hide();
    return notice;
}

cStyledPanel* TitledPanel(QWidget* parent, const char* name, const QString& title)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(name);
    panel->SetStyle("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    // The title height is scaled by hand here, whereas setupUi gives plain sizes and leaves them
    // to the scaling calls in the constructor. The result has to fit a UBYTE: a factor of 7 gives
    // 252.
    panel->SetTitle(title, UBYTE(int(36 * cScreenScaling::GetScalingFactor())));
    return panel;
}

cSwitchWidget* Button(QWidget* parent, const char* name, const char* style, const QString& label, int y)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(name);
    button->setGeometry(22, y, 100, 30);
    button->setMinimumSize(100, 30);
    ApplySwitchStyleByName(button, style);
    button->SetLabelText(label);
    // Starts disabled; ValidateState enables it once there is something to apply or cancel.
    button->setEnabled(false);
    return button;
}

// Groups count with the inputs for permissions, although the member panel shows their tiles under
// the "Mix" tab.
bool IsInputSide(eChannelStripType type)
{
    return type == eInputChannelStrip || type == eMonoGroupChannelStrip || type == eStereoGroupChannelStrip;
}

// A type on neither side, such as eNoChannelStrip, is not blocked by UpdatePermissionBlocking.
bool IsMixSide(eChannelStripType type)
{
    return type == eMonoAuxChannelStrip || type == eStereoAuxChannelStrip || type == eMainChannelStrip ||
           type == eMonoMatrixChannelStrip || type == eStereoMatrixChannelStrip;
}
} // namespace GangingFormLocal

// Builds the widget tree in unscaled sizes. The constructor scales the finished tree in one go, so
// factors must not be applied to the geometry here as well.
void Ui_cGangingForm::setupUi(QWidget* form)
{
    using namespace GangingFormLocal;
    if (form->objectName().isEmpty())
        form->setObjectName("cGangingForm");
    form->resize(811, 598);
    auto* column = new QVBoxLayout(form);
    column->setObjectName("verticalLayout_2");
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto* top = new QHBoxLayout;
    top->setObjectName("horizontalLayout");
    top->setSpacing(6);
    mTitleToolbar = new cTitleToolbar(form);
    mTitleToolbar->setObjectName("mTitleToolbar");
    mTitleToolbar->setFixedWidth(115);
    mTitleToolbar->setMinimumHeight(36);
    top->addWidget(mTitleToolbar);
    auto* tabColumn = new QVBoxLayout;
    tabColumn->setContentsMargins(0, 1, 0, 0);
    mTabBar = new cTabBar(form);
    mTabBar->setObjectName("mTabBar");
    mTabBar->setMinimumHeight(36);
    tabColumn->addWidget(mTabBar);
    top->addLayout(tabColumn, 1);
    top->addStretch();
    column->addLayout(top);

    mBasePlatePanel = new cStyledPanel(form);
    mBasePlatePanel->setObjectName("mBasePlatePanel");
    mBasePlatePanel->SetStyle("TRANSPARENT");
    auto* plate = new QVBoxLayout(mBasePlatePanel);
    plate->setContentsMargins(10, 10, 10, 10);
    column->addWidget(mBasePlatePanel, 1);

    mMembersPanel = TitledPanel(mBasePlatePanel, "mMembersPanel", cGangingForm::tr("Members"));
    mMembersPanel->setMinimumHeight(330);
    plate->addWidget(mMembersPanel, 1);
    mMemberAssignmentForm = new cGangMemberAssignmentForm(mMembersPanel);
    mMemberAssignmentForm->setObjectName("mMemberAssignmentForm");
    mMemberAssignmentForm->setGeometry(0, 1, 763, 341);
    // Both notices are created after the member panel, their sibling, so they are stacked above it
    // and stay readable over the tiles.
    mGangFullFrame =
        Notice(mMembersPanel, "GangFull", QRect(553, -6, 115, 40), 25, 90, cGangingForm::tr("Gang is full"));
    mGangHasHiddenMembersFrame =
        Notice(mMembersPanel, "GangHasHiddenMembers", QRect(368, 50, 401, 40), 30, 371,
               cGangingForm::tr("This gang contains channels which are not part of the current\nmixer config - "
                                "pressing Apply will remove them from the gang"));

    auto* lower = new QHBoxLayout;
    lower->setObjectName("horizontalLayout_2");
    mAttributesPanel = TitledPanel(mBasePlatePanel, "mAttributesPanel", cGangingForm::tr("Attributes"));
    mAttributesPanel->setMinimumSize(619, 190);
    mAttributeAssignmentForm = new cGangAttributeAssignmentForm(mAttributesPanel);
    mAttributeAssignmentForm->setObjectName("mAttributeAssignmentForm");
    mAttributeAssignmentForm->setGeometry(0, 32, 619, 157);
    lower->addWidget(mAttributesPanel);
    mApplyCancelPanel = new cStyledPanel(mBasePlatePanel);
    mApplyCancelPanel->setObjectName("mApplyCancelPanel");
    mApplyCancelPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mApplyCancelPanel->setMinimumWidth(145);
    mApplyButton = Button(mApplyCancelPanel, "mApplyButton", "MOMENTARY_GREEN",
                          QCoreApplication::translate("cUICommonTr", "Apply", "Button label"), 50);
    // The reset button is labelled "Cancel": it drops the edit and loads the gang's record again,
    // and does not empty the gang.
    mResetButton = Button(mApplyCancelPanel, "mResetButton", "MOMENTARY_RED",
                          QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"), 110);
    lower->addWidget(mApplyCancelPanel);
    plate->addLayout(lower);
}

cGangingForm::cGangingForm(QWidget* parent) : cFormBase(parent), mUi(new Ui_cGangingForm)
{
    SetHelpTag("Ganging");
    // The steps depend on each other: the widgets must exist before they are scaled, CreateUI
    // fills them with tabs and connects the notices, and Init then loads the first gang into them.
    mUi->setupUi(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    cScreenScaling::ScaleWidget(this);
    CreateUI();
    Init();
}

cGangingForm::~cGangingForm()
{
    // The panels go with the widgets; the drivers leave the network under its lock.
    delete mUi;
    // The drivers have no QObject parent, so they have to be deleted here. The loop takes each
    // pointer by reference so that the array entry itself becomes null.
    cSyscallPollLocker lock;
    for (cGangDriverQObject*& driver : mDrivers) {
        delete driver;
        driver = nullptr;
    }
}

void cGangingForm::CreateUI()
{
    mUi->mTitleToolbar->SetTitle(tr("Ganging", "Page title"));
    mUi->mTabBar->SetStyle(cTabWidgetStyles::ganging_title_tab_widget_style());
    // The tabs carry no page. They merely choose a gang, and the same two panels are reloaded for
    // whichever is chosen.
    for (int gang = 0; gang < kGangs; ++gang)
        mTabs.append(new cTab(tr("%1", "%1:Gang number").arg(gang + 1), nullptr));
    mUi->mTabBar->ShowTabList(mTabs);
    // The form becomes the owner once the bar has been given the tabs.
    for (cTab* tab : mTabs)
        tab->setParent(this);

    mAttributeBlocker = new cBlockingWidget(mUi->mAttributesPanel, this);
    mAttributeBlocker->SetBlockingEnabled(false);
    mUnsavedChangesPopup =
        new cPopupMessage(this, tr("Unsaved Changes"), tr("Settings for this gang have not been applied.\nApply now?"),
                          POPUP_BUTTONS_APPLY_DISCARD_CANCEL, MESSAGE_ICON_WARNING, true, true);
    mBlockedTab = kNoBlockedTab;

    // Connected before Init loads the first gang, so that a full gang or hidden members show their
    // notice from the start.
    connect(mUi->mMemberAssignmentForm, &cGangMemberAssignmentForm::InformGangIsFull, mUi->mGangFullFrame,
            &QWidget::setVisible);
    connect(mUi->mMemberAssignmentForm, &cGangMemberAssignmentForm::InformGangHasHiddenMembers,
            mUi->mGangHasHiddenMembersFrame, &QWidget::setVisible);
}

void cGangingForm::Init()
{
    {
        // The driver's constructor requires the poll lock. The inner block ends the lock before
        // the panels are loaded.
        cSyscallPollLocker lock;
        for (UBYTE gang = 0; gang < kGangs; ++gang) {
            mDrivers[gang] = new cGangDriverQObject(gang, nullptr);
            connect(mDrivers[gang], &cGangDriverQObject::ReceivedNewGangSettings, this,
                    &cGangingForm::ExternalStateChange);
        }
    }
    mUi->mMemberAssignmentForm->Init(this);
    connect(mUi->mMemberAssignmentForm, &cGangMemberAssignmentForm::StateChanged, this,
            &cGangingForm::InternalStateChange);
    connect(mUi->mAttributeAssignmentForm, &cGangAttributeAssignmentForm::StateChanged, this,
            &cGangingForm::InternalStateChange);
    // Connected before the first LoadGang, so the attributes panel hears the type of the first
    // gang too.
    connect(mUi->mMemberAssignmentForm, &cGangMemberAssignmentForm::GangChannelStripTypeChanged,
            mUi->mAttributeAssignmentForm, &cGangAttributeAssignmentForm::SetGangChannelStripType);
    connect(mUi->mTabBar, &cTabBar::TabSelected, this, &cGangingForm::GangTabSelected);
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cGangingForm::ApplyButtonPressed);
    connect(mUi->mResetButton, &cSwitchWidget::Released, this, &cGangingForm::ResetButtonPressed);
    // Marks the gangs that already have members; later changes come through ApplyButtonPressed and
    // ExternalStateChange.
    for (UBYTE gang = 0; gang < kGangs; ++gang)
        HighlightGangTab(gang, !mDrivers[gang]->GetGangMembers().isEmpty());
    MakeTabActive(0);
    LoadGang(0);
    // Without a permission source both flags keep their initial values.
    if (cUserPermissionSource* permissions = cUserPermissionSource::Get()) {
        connect(permissions, &cUserPermissionSource::PermissionChanged, this, &cGangingForm::PermissionChanged);
        mInputGanging = permissions->GetCurrentUserPermission(GangingFormLocal::kInputGanging);
        mMixGanging = permissions->GetCurrentUserPermission(GangingFormLocal::kMixGanging);
    }
    // LoadGang has already updated the blocking, but before the permissions were read, so it is
    // worked out again.
    UpdatePermissionBlocking();
}

QList<sChannelStripKey> cGangingForm::GetGangMembers(UBYTE gang) const
{
    // An unknown gang number or a missing driver gives an empty list, which the member panel shows
    // as an empty gang.
    return gang < kGangs && mDrivers[gang] ? mDrivers[gang]->GetGangMembers() : QList<sChannelStripKey>();
}

void cGangingForm::HighlightGangTab(UBYTE gang, bool highlight)
{
    mUi->mTabBar->HighlightTab(gang, highlight);
}

bool cGangingForm::IsGangTabHighlighted(UBYTE gang) const
{
    const auto& tabs = mUi->mTabBar->GetStyledTabs();
    return gang < tabs.size() && tabs.at(gang)->IsHighlighted();
}

void cGangingForm::MakeTabActive(UBYTE gang)
{
    mUi->mTabBar->SetActiveTabIndex(gang);
}

UBYTE cGangingForm::GetActiveGangTab() const
{
    // If the active tab is not in the list, indexOf gives -1 and the cast makes it 255, which is
    // no gang number.
    return UBYTE(mTabs.indexOf(mUi->mTabBar->GetActiveTab()));
}

// Replaces whatever is being edited without asking; callers that must keep unsaved edits check
// StateIsDirty first.
void cGangingForm::LoadGang(UBYTE gang)
{
    if (gang >= kGangs)
        return;
    // Set before the panels are filled, because the permission check below reads the record of the
    // current gang.
    mCurrentGang = gang;
    // Members go first: loading them announces the gang's strip type to the attributes panel,
    // which then receives the attributes.
    mUi->mMemberAssignmentForm->SetGangMembers(mDrivers[gang]->GetGangMembers());
    mUi->mAttributeAssignmentForm->SetGangAttributes(mDrivers[gang]->GetGangAttributes());
    ValidateState();
    UpdatePermissionBlocking();
}

// Compares tile pointers in list order, so two lists with the same tiles in a different order
// count as different.
bool cGangingForm::MembersDiffer() const
{
    return mUi->mMemberAssignmentForm->GetEditedMembers() != mUi->mMemberAssignmentForm->GetAppliedMembers();
}

bool cGangingForm::AttributesDiffer() const
{
    return mUi->mAttributeAssignmentForm->GetEditedAttributes() !=
           mUi->mAttributeAssignmentForm->GetAppliedAttributes();
}

// True for edits made by the user. Hidden members are left out, so they neither enable Cancel nor
// hold up a change of tab.
bool cGangingForm::StateIsDirty() const
{
    return MembersDiffer() || AttributesDiffer();
}

// Adds hidden members, because applying would remove them. For a gang of three with one hidden,
// both lists hold the same two tiles: Apply is enabled, Cancel is not.
bool cGangingForm::StateIsUnsaved() const
{
    return StateIsDirty() || mUi->mMemberAssignmentForm->HasHiddenMembers();
}

void cGangingForm::ValidateState()
{
    mUi->mApplyButton->setEnabled(StateIsUnsaved());
    mUi->mResetButton->setEnabled(StateIsDirty());
}

void cGangingForm::InternalStateChange()
{
    ValidateState();
}

void cGangingForm::ApplyButtonPressed()
{
    cGangMemberAssignmentForm* members = mUi->mMemberAssignmentForm;
    cGangAttributeAssignmentForm* attributes = mUi->mAttributeAssignmentForm;
    // Both flags are taken before anything is written, because SetLastAppliedState clears the
    // hidden flag and levels the lists they are worked out from.
    const bool sendMembers = MembersDiffer() || members->HasHiddenMembers();
    const bool sendAttributes = AttributesDiffer();
    // Holds the keys of the edited tiles, so hidden members are missing from it and leave the gang
    // with this Apply.
    const QList<sChannelStripKey> list = members->GetGangMembers();
    cGangDriverQObject* driver = mDrivers[mCurrentGang];
    // When both parts changed they go to the driver in one call; otherwise just the changed part
    // is written and the other is left as it stands in the record.
    if (sendMembers && sendAttributes)
        driver->SetGangAndInform(list, attributes->GetEditedAttributes());
    else if (sendAttributes)
        driver->SetGangAttributesAndInform(attributes->GetEditedAttributes());
    else if (sendMembers)
        driver->SetGangMembersAndInform(list);
    if (sendMembers) {
        HighlightGangTab(mCurrentGang, !list.isEmpty());
        // The panels take the sent values as their new applied state, so that ValidateState below
        // finds nothing left to apply.
        members->SetLastAppliedState(list);
        mUi->mGangHasHiddenMembersFrame->hide();
    }
    if (sendAttributes)
        attributes->SetAppliedAttributes(attributes->GetEditedAttributes());
    ValidateState();
}

void cGangingForm::ResetButtonPressed()
{
    // The driver's record already includes what was applied earlier, so this returns to the last
    // applied state or to a newer record from the engine.
    LoadGang(mCurrentGang);
}

void cGangingForm::GangTabSelected(UBYTE TabIndex)
{
    if (TabIndex >= kGangs)
        return;
    if (StateIsDirty()) {
        // Parks the wanted gang. Touching the fourth tab while gang 0 has edits stores 3, returns
        // the bar to 0 and asks; applying or discarding then goes on to 3.
        mBlockedTab = TabIndex;
        // The bar keeps showing the current gang until the answer.
        MakeTabActive(mCurrentGang);
        mUnsavedChangesPopup->Display();
        return;
    }
    MakeTabActive(TabIndex);
    LoadGang(TabIndex);
}

void cGangingForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // The popup's Apply arrives as the positive result and Discard as the negative one. The popup
    // is compared because the form has more than one, and an answer to the rival gang message must
    // not move to another tab.
    switch (result) {
    case MESSAGE_RESULT_POSITIVE_ACTION:
        if (popup == mUnsavedChangesPopup) {
            // Applied while mCurrentGang is still the old gang, so the edits go to the driver they
            // belong to.
            ApplyButtonPressed();
            PerformBlockedTabChange();
        }
        return;
    case MESSAGE_RESULT_NEGATIVE_ACTION:
        if (popup == mUnsavedChangesPopup) {
            // Loading the old gang again discards its edits, so the state is no longer dirty when
            // the tab changes.
            LoadGang(mCurrentGang);
            PerformBlockedTabChange();
        }
        return;
    default:
        // On Cancel the parked tab is forgotten, while the edits and the current gang remain.
        mBlockedTab = kNoBlockedTab;
        return;
    }
}

void cGangingForm::PerformBlockedTabChange()
{
    // Expects GangTabSelected to have parked a tab. Without one there is no gang to load, so it
    // logs and leaves the screen as it is.
    if (mBlockedTab == kNoBlockedTab) {
        QZ_ERROR("No blocked tab change to resume!");
        return;
    }
    const UBYTE tab = mBlockedTab;
    MakeTabActive(tab);
    LoadGang(tab);
    mBlockedTab = kNoBlockedTab;
}

void cGangingForm::ExternalStateChange()
{
    // The driver is found through sender(), so this slot works only when invoked by a signal; a
    // direct call ends in the error branch.
    auto* driver = qobject_cast<cGangDriverQObject*>(sender());
    if (!driver) {
        QZ_ERROR("Received gang change from non-cGangDriverQObject. This should not happen.");
        return;
    }
    const UBYTE gang = driver->GetGangNumber();
    HighlightGangTab(gang, !driver->GetGangMembers().isEmpty());
    // A record for the gang on screen replaces the panels' contents, unapplied edits included. For
    // other gangs the tab highlight is enough, as their records are read when they are selected.
    if (gang == mCurrentGang)
        LoadGang(gang);
}

// Besides answering, it tells the user: a true result means the message is already on screen. The
// check uses the drivers' records, and the first other gang found with the key ends the search.
bool cGangingForm::PotentialMemberIsPartOfRivalGang(sChannelStripKey key)
{
    for (UBYTE gang = 0; gang < kGangs; ++gang) {
        // The current gang is skipped, since the member panel handles its own members as a toggle.
        if (gang == mCurrentGang || !mDrivers[gang] || !mDrivers[gang]->Contains(key))
            continue;
        // The message names the gang, so it is made anew each time and the previous one is deleted
        // first. Gang index 4 is shown as gang 5, matching the tab labels.
        delete mRivalGangPopup;
        mRivalGangPopup = new cPopupMessage(
            this, tr("Channel Already In Gang"), tr("This channel is already part of gang %1", "%1:Gang number").arg(gang + 1),
            POPUP_BUTTONS_OK, MESSAGE_ICON_WARNING, true, true);
        mRivalGangPopup->Display();
        return true;
    }
    return false;
}

// Other permissions return early, so the blocking is worked out again just for the two that matter
// here.
void cGangingForm::PermissionChanged(bool granted, eUserPermissions permission)
{
    if (permission == GangingFormLocal::kInputGanging)
        mInputGanging = granted;
    else if (permission == GangingFormLocal::kMixGanging)
        mMixGanging = granted;
    else
        return;
    UpdatePermissionBlocking();
}

void cGangingForm::UpdatePermissionBlocking()
{
    // The type comes from the gang's record, not from the tiles being edited. This blocks the
    // attributes panel alone; the member tiles have overlays of their own.
    const eChannelStripType type = mCurrentGang < kGangs && mDrivers[mCurrentGang]
                                       ? mDrivers[mCurrentGang]->GetGang().mChannelStripType
                                       : eNoChannelStrip;
    bool block = false;
    if (GangingFormLocal::IsInputSide(type))
        block = !mInputGanging;
    else if (GangingFormLocal::IsMixSide(type))
        block = !mMixGanging;
    mAttributeBlocker->SetBlockingEnabled(block);
}
