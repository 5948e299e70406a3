/*
 * Builds the surface preferences page and keeps it in step with the custom rotary and bank
 * switcher managers. The constructor makes the widgets, scales them, links the two preference
 * switches and only then connects the signals, so filling the page does not run its slots.
 * Choosing a row in the rotary list leads to SelectedRotaryChanged, which either swaps the editors
 * or raises a popup; the answer comes back through ActionPopupResult, which may run the swap
 * again. The bank switches form a loop: a press is written to the bank switcher manager, and the
 * manager's report sets the switch.
 */
#include "KRX/TouchScreen/Forms/Setup/Control/SurfacePreferencesForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/UnitType.h"
#include "KRX/KRXCommon/TouchScreen/RemoteSurfaceHardwareDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SurfacePrefix.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Setup/Control/CustomRotarySelectWidget.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeyOptionFormUtility.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// A switch 5 pixels below the top of its holder, as wide as the holder: the
// holder has no layout, so the form layout gives it its minimum width and a
// wider switch loses its label's ends under the holder's edge.
QWidget* SurfacePrefsSwitchHolder(QWidget* parent, const char* name, cSwitchWidget*& button, const char* buttonName)
{
    // With no layout to place it, the switch keeps the geometry given here: from 5 down, 30 high,
    // which leaves 5 pixels free at the bottom of the 40-pixel holder.
    auto* holder = new QWidget(parent);
    holder->setObjectName(name);
    holder->setMinimumSize(40, 40);
    // The reference lets the caller pass its own member pointer, so the new switch is stored there
    // while the holder is what goes into the form layout.
    button = new cSwitchWidget(holder);
    button->setObjectName(buttonName);
    button->setMinimumSize(40, 30);
    button->setGeometry(0, 5, 40, 30);
    return holder;
}

} // namespace

// The widgets get the form, or a panel or holder inside it, as parent, so Qt deletes them with the
// form and the pointers stored here own nothing. Run it once per form, before anything reads those
// pointers.
void Ui_cSurfacePreferencesForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cSurfacePreferencesForm");
    form->resize(788, 510);
    form->setWindowTitle(QString());
    auto* main = new QHBoxLayout(form);
    main->setObjectName("mMainLayout");
    main->setSpacing(6);
    main->setContentsMargins(7, 7, 7, 7);
    mCustomRotaryPanel = new cStyledPanel(form);
    mCustomRotaryPanel->setObjectName("mCustomRotaryPanel");
    auto* rotary = new QVBoxLayout(mCustomRotaryPanel);
    rotary->setObjectName("verticalLayout");
    rotary->setSpacing(5);
    // A margin of -1 leaves that side at the style's default. The 38 at the top clears the
    // 32-pixel title bar that CreateUI puts on this panel, before scaling.
    rotary->setContentsMargins(-1, 38, -1, -1);
    auto* list = new QHBoxLayout;
    list->setObjectName("horizontalLayout");
    list->setContentsMargins(6, 35, 6, 6);
    // This stretch and the one after the list take equal shares of the spare width, which centres
    // the list.
    list->addStretch();
    mCustomRotarySelectionList = new cListSelectionWidget(mCustomRotaryPanel);
    mCustomRotarySelectionList->setObjectName("mCustomRotarySelectionList");
    mCustomRotarySelectionList->setMinimumSize(197, 35);
    list->addWidget(mCustomRotarySelectionList);
    list->addStretch();
    rotary->addLayout(list);
    mCustomRotaryLayout = new QVBoxLayout;
    mCustomRotaryLayout->setObjectName("mCustomRotaryLayout");
    mCustomRotaryLayout->setContentsMargins(6, 6, 6, 6);
    rotary->addLayout(mCustomRotaryLayout, 1);
    // Stretch 1 here against none for the right-hand column: extra width goes to the rotary
    // editors.
    main->addWidget(mCustomRotaryPanel, 1);

    auto* right = new QVBoxLayout;
    right->setObjectName("mAltViewLayout");
    right->setSpacing(6);
    right->setContentsMargins(0, -1, 0, -1);
    mSettingsPanel = new cStyledPanel(form);
    mSettingsPanel->setObjectName("mSettingsPanel");
    mSettingsPanel->setMinimumHeight(60);
    auto* rows = new QFormLayout(mSettingsPanel);
    rows->setObjectName("formLayout");
    rows->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    rows->setVerticalSpacing(18);
    rows->setContentsMargins(-1, 18, -1, -1);
    mParameterOnLCDLabel = new cTextDisplay(mSettingsPanel);
    mParameterOnLCDLabel->setObjectName("mParameterOnLCDLabel");
    mParameterOnLCDLabel->setFixedWidth(140);
    mParameterOnLCDLabel->setMinimumHeight(40);
    rows->addRow(mParameterOnLCDLabel,
                 SurfacePrefsSwitchHolder(mSettingsPanel, "widget", mParameterOnLCDSwitch, "mParameterOnLCDSwitch"));
    mNoSendsOnFadersLabel = new cTextDisplay(mSettingsPanel);
    mNoSendsOnFadersLabel->setObjectName("mNoSendsOnFadersLabel");
    mNoSendsOnFadersLabel->setFixedWidth(140);
    mNoSendsOnFadersLabel->setMinimumHeight(40);
    rows->addRow(mNoSendsOnFadersLabel,
                 SurfacePrefsSwitchHolder(mSettingsPanel, "widget_2", mNoSendsOnFadersSwitch, "mNoSendsOnFadersSwitch"));
    // Both right-hand panels are added with stretch 1, so they share the spare height of the
    // column equally.
    right->addWidget(mSettingsPanel, 1);
    mLayerLinkPanel = new cStyledPanel(form);
    mLayerLinkPanel->setObjectName("mLayerLinkPanel");
    auto* links = new QVBoxLayout(mLayerLinkPanel);
    links->setObjectName("verticalLayout_5");
    links->setSpacing(9);
    links->setContentsMargins(5, 50, 5, 0);
    auto* banks = new QHBoxLayout;
    banks->setObjectName("mBankSwitchLayout");
    banks->setSpacing(5);
    banks->setContentsMargins(-1, -1, 0, 0);
    // The order left, middle, right matches the bank numbers 0, 1 and 2 that BankSwitch
    // translates. Pointers to the members are stored, because the loop has to assign the members
    // themselves.
    cSwitchWidget** switches[] = {&mLeftBankLinkSwitch, &mMiddleBankLinkSwitch, &mRightBankLinkSwitch};
    const char* names[] = {"mLeftBankLinkSwitch", "mMiddleBankLinkSwitch", "mRightBankLinkSwitch"};
    for (int b = 0; b < 3; ++b) {
        *switches[b] = new cSwitchWidget(mLayerLinkPanel);
        (*switches[b])->setObjectName(names[b]);
        (*switches[b])->setMinimumHeight(30);
        banks->addWidget(*switches[b]);
    }
    links->addLayout(banks);
    links->addStretch();
    right->addWidget(mLayerLinkPanel, 1);
    main->addLayout(right);
}

// The order of the calls matters: CreateUI makes the drivers that CreateStaticAssignments links
// and the widgets that ConnectSignalSlots connects.
cSurfacePreferencesForm::cSurfacePreferencesForm(QWidget* parent)
    : cFormBase(parent), mUI(new Ui_cSurfacePreferencesForm)
{
    SetHelpTag("AltViewCustomRotary");
    CreateUI();
    cScreenScaling::ScaleWidgetUIChildren(this);
    CreateStaticAssignments(0);
    ConnectSignalSlots();
}

cSurfacePreferencesForm::~cSurfacePreferencesForm()
{
    // Frees only the struct of pointers. The widgets are children of the form and go later, in the
    // base class destructor.
    delete mUI;
}

void cSurfacePreferencesForm::CreateUI()
{
    mUI->setupUi(this);
    cScreenScaling::ScaleWidget(this);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    // SetTitle takes the height as a byte, so the scaled value must stay below 256: a factor of
    // 1.5 gives 48, and a factor of 8 would no longer fit.
    const UBYTE titleHeight = UBYTE(32 * cScreenScaling::GetScalingFactor());
    auto titled = [&](cStyledPanel* panel, const QString& title) {
        panel->SetStyle("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
        panel->SetFont(fonts->mPanelTitleStyle);
        panel->SetTitle(title, titleHeight, Qt::Horizontal, Qt::AlignHCenter);
    };
    titled(mUI->mCustomRotaryPanel, tr("Custom Rotary Functions"));
    cSoftkeyOptionFormUtility::InitList(mUI->mCustomRotarySelectionList, this);
    cUICustomRotaryManager* manager = cUIManagerHolder::Instance()->GetUICustomRotaryManager();
    // One list row and one editor are made per rotary, in id order, so the row number is also the
    // rotary id and the key in mRotaries. GetSelectedRotary depends on this; a row added elsewhere
    // or sorted would select the wrong editor.
    for (int id = 0; id < kNumberOfCustomRotaries; ++id) {
        mUI->mCustomRotarySelectionList->AddItem(
            QCoreApplication::translate("cUICommonTr", "Custom Rotary %1").arg(id + 1), true);
        auto* editor = new cCustomRotarySelectWidget(eCustomRotaryId(id), this, mUI->mCustomRotaryPanel);
        // Without a manager the editor keeps whatever it was constructed with.
        if (manager)
            editor->SetCustomRotarySetting(manager->GetCustomRotarySetting(eCustomRotaryId(id)));
        mRotaries[id] = editor;
        mUI->mCustomRotaryLayout->addWidget(editor);
        // Hidden widgets take no room in a layout, so the one editor shown later gets the whole
        // area.
        editor->hide();
    }
    mRotaryListDriver = new cListboxControlDriverWrapper(mUI->mCustomRotarySelectionList->GetUserControl(),
                                                         "Surface Prefs Custom Rotary Select",
                                                         cSoftkeyOptionFormUtility::Controllers(),
                                                         cListboxControlDriverWrapper::SWITCH_DRIVER);
    // The list is not connected to SelectedRotaryChanged yet, so the first editor has to be shown
    // by hand and mPreviousRotary set to the same row.
    mUI->mCustomRotarySelectionList->SetCurrentIndex(0);
    mPreviousRotary = 0;
    if (cCustomRotarySelectWidget* shown = GetSelectedRotary())
        shown->show();

    // Two popups, because edits that are not a valid selection cannot be applied: the second one
    // offers only discard or return. SelectedRotaryChanged picks between them.
    mUnsavedPopup = new cPopupMessage(this, tr("Unsaved Changes"),
                                      tr("Settings for this rotary have not been applied.\nApply now?"),
                                      POPUP_BUTTONS_APPLY_DISCARD_CANCEL, MESSAGE_ICON_WARNING, true, true);
    mUnsavedPopup->SetSelfClosing(true);
    mInvalidPopup = new cPopupMessage(this, tr("Invalid Unsaved Changes"),
                                      tr("Discard changes or Return and continue editing."),
                                      POPUP_BUTTONS_DISCARD_RETURN, MESSAGE_ICON_WARNING, true, true);
    mInvalidPopup->SetSelfClosing(true);

    mUI->mSettingsPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    for (cTextDisplay* label : {mUI->mParameterOnLCDLabel, mUI->mNoSendsOnFadersLabel}) {
        label->SetFontStyle(fonts->mLabelStyle);
        label->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    mUI->mParameterOnLCDLabel->SetText(tr("Display Parameter Values On LCD"));
    mUI->mNoSendsOnFadersLabel->SetText(tr("No Sends On Faders"));
    for (cSwitchWidget* button : {mUI->mParameterOnLCDSwitch, mUI->mNoSendsOnFadersSwitch}) {
        ApplySwitchStyleByName(button, "LATCHING_GREY_GREEN");
        button->SetLabelText(QCoreApplication::translate("cUICommonTr", "OFF", "Button label"),
                             QCoreApplication::translate("cUICommonTr", "ON", "Button label"));
    }
    mParameterOnLCDDriver =
        new cSwitchControlDriverWrapper(mUI->mParameterOnLCDSwitch, "Surface Prefs Display Parameter On LCD Switch");
    mNoSendsOnFadersDriver =
        new cSwitchControlDriverWrapper(mUI->mNoSendsOnFadersSwitch, "Surface Prefs No Sends On Faders Switch");

    titled(mUI->mLayerLinkPanel, tr("Layer Link"));
    for (UBYTE bank = 0; bank < 3; ++bank)
        ApplySwitchStyleByName(BankSwitch(bank), "LATCHING_GREY_GREEN");
    // Type 0 stands in when there is no surface object or it has no hardware discovery; the switch
    // below then decides on that value like on a reported one.
    eUnitType type = eUnitType(0);
    if (cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        if (surface->GetRemoteSurfaceHardwareDiscovery())
            type = surface->GetRemoteSurfaceHardwareDiscovery()->GetUnitType();
    auto label = [](int number) {
        return QCoreApplication::translate("cUICommonTr", "Bank %1", "%1:Bank number").arg(number);
    };
    switch (type) {
    // This surface shows two banks, on the outer switches. The right one reads "Bank 2" but keeps
    // bank index 2, where the three-bank surfaces label index 2 as "Bank 3". Labels must therefore
    // not be used to work out an index.
    case eUnitTypeKestrowSurface:
        mUI->mLeftBankLinkSwitch->SetLabelText(label(1));
        mUI->mMiddleBankLinkSwitch->hide();
        mUI->mRightBankLinkSwitch->SetLabelText(label(2));
        break;
    case eUnitTypeLindaroSurface:
    case eUnitTypeMavrelSurface:
        for (UBYTE bank = 0; bank < 3; ++bank)
            BankSwitch(bank)->SetLabelText(label(bank + 1));
        break;
    default: QZ_ERROR("Unhandled unit type"); break;
    }
    new cPermissionBlockingWidget(this, eUP_ControlSetup);
}

void cSurfacePreferencesForm::ConnectSignalSlots()
{
    connect(mUI->mCustomRotarySelectionList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cSurfacePreferencesForm::SelectedRotaryChanged);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    // Queued, so an editor is updated from the form's own event loop and not inside the manager's
    // emit. Qt must know both argument types as meta types to store them for the queue.
    if (cUICustomRotaryManager* rotaries = holder->GetUICustomRotaryManager())
        connect(rotaries, &cUICustomRotaryManager::CustomRotarySettingChanged, this,
                &cSurfacePreferencesForm::CustomRotarySettingChanged, Qt::QueuedConnection);
    connect(mUI->mLeftBankLinkSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cSurfacePreferencesForm::LeftBankLinkSwitchStateChanged);
    // Connected on each surface type, also where the middle switch is hidden.
    connect(mUI->mMiddleBankLinkSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cSurfacePreferencesForm::MiddleBankLinkSwitchStateChanged);
    connect(mUI->mRightBankLinkSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cSurfacePreferencesForm::RightBankLinkSwitchStateChanged);
    // Connecting before reading the states means a change reported in between is not missed.
    // Should setting a switch raise its signal, BankLinkSwitchStateChanged finds the manager
    // already in that state and writes nothing.
    if (cUIBankSwitcherManager* banks = holder->GetUIBankSwitcherManager()) {
        connect(banks, &cUIBankSwitcherManager::LayerLinkChanged, this, &cSurfacePreferencesForm::LayerLinkChanged);
        for (UBYTE bank = 0; bank < 3; ++bank)
            BankSwitch(bank)->SetState(banks->GetBankLayerLinked(bank) ? 1 : 0);
    }
}

// Links both drivers to the bank switcher manager of the surface named by the current prefix. The
// name is built at each call, so links must be taken down while the prefix is the one they were
// made with.
void cSurfacePreferencesForm::CreateStaticAssignments(UBYTE remove)
{
    const QByteArray manager = QByteArray(cSurfacePrefix::Get()) + "Bank Switcher Manager";
    mParameterOnLCDDriver->Link(manager.constData(), kParameterOnLCDParameter, remove, 1);
    mNoSendsOnFadersDriver->Link(manager.constData(), kNoSendsOnFadersParameter, remove, 1);
}

// Gives null for an id without an editor, for example -1 from a list with no selection, so callers
// test the result.
cCustomRotarySelectWidget* cSurfacePreferencesForm::GetRotary(int id) const
{
    const auto found = mRotaries.find(id);
    return found == mRotaries.end() ? nullptr : found->second;
}

cCustomRotarySelectWidget* cSurfacePreferencesForm::GetSelectedRotary() const
{
    return GetRotary(mUI->mCustomRotarySelectionList->CurrentIndex());
}

cCustomRotarySelectWidget* cSurfacePreferencesForm::GetPreviousRotary() const
{
    return GetRotary(mPreviousRotary);
}

// By the time this runs the list is already on the new row, while mPreviousRotary still names the
// editor on show. Say row 0 has edits and row 2 is chosen: a popup comes up, editor 0 stays
// visible and mPreviousRotary stays 0. With no edits, editor 0 is hidden, editor 2 shown and
// mPreviousRotary becomes 2.
void cSurfacePreferencesForm::SelectedRotaryChanged(int Index)
{
    cCustomRotarySelectWidget* previous = GetPreviousRotary();
    if (previous && previous->IsFormDirty()) {
        (previous->IsSelectionValid() ? mUnsavedPopup : mInvalidPopup)->Display();
        // Returning before mPreviousRotary changes is what lets ActionPopupResult find both the
        // editor in question and the row to go back to.
        return;
    }
    if (previous)
        previous->hide();
    if (cCustomRotarySelectWidget* shown = GetSelectedRotary())
        shown->show();
    mPreviousRotary = Index;
}

// Finishes a change of row that SelectedRotaryChanged held up. Results from other popups are
// ignored.
void cSurfacePreferencesForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source != mUnsavedPopup && source != mInvalidPopup)
        return;
    cCustomRotarySelectWidget* previous = GetPreviousRotary();
    switch (result) {
    case MESSAGE_RESULT_NO_ACTION: {
        // Puts the list back on the row whose editor is still visible. The signals are blocked
        // because that editor still has its edits, and a second run of SelectedRotaryChanged would
        // ask the same question again.
        const QSignalBlocker quiet(mUI->mCustomRotarySelectionList);
        mUI->mCustomRotarySelectionList->SetCurrentIndex(mPreviousRotary);
        break;
    }
    case MESSAGE_RESULT_NEGATIVE_ACTION:
        if (previous)
            previous->ResetChanges();
        // The list still holds the row the user wanted, so the held-up change is simply run again.
        // If the editor still reports edits after the reset, the popup returns.
        SelectedRotaryChanged(mUI->mCustomRotarySelectionList->CurrentIndex());
        break;
    case MESSAGE_RESULT_POSITIVE_ACTION:
        // Applying comes before the rerun, which would otherwise stop at the same unapplied edits.
        if (previous)
            previous->ApplyChanges();
        SelectedRotaryChanged(mUI->mCustomRotarySelectionList->CurrentIndex());
        break;
    default: break;
    }
}

// Passes a setting reported by the manager to its editor, whether or not that editor is the one on
// show. An unknown id is logged and dropped.
void cSurfacePreferencesForm::CustomRotarySettingChanged(eCustomRotaryId Id, sCustomRotaryDefinition Setting)
{
    cCustomRotarySelectWidget* editor = GetRotary(Id);
    if (!editor) {
        QZ_ERROR("Unknown Custom Rotary ID %d", int(Id));
        return;
    }
    editor->SetCustomRotarySetting(Setting);
}

// Writes to the manager only when the value differs. This ends the loop in which a press changes
// the manager, its LayerLinkChanged report sets the switch, and the switch signals again. The
// bank's numeric value is used as the index, so it must agree with BankSwitch.
void cSurfacePreferencesForm::BankLinkSwitchStateChanged(eBank bank, bool linked)
{
    cUIBankSwitcherManager* banks = cUIManagerHolder::Instance()->GetUIBankSwitcherManager();
    if (banks && banks->GetBankLayerLinked(UBYTE(bank)) != linked)
        banks->SetBankLayerLinked(UBYTE(bank), linked);
}

void cSurfacePreferencesForm::LeftBankLinkSwitchStateChanged(UBYTE State)
{
    BankLinkSwitchStateChanged(eBankLeft, State != 0);
}

void cSurfacePreferencesForm::MiddleBankLinkSwitchStateChanged(UBYTE State)
{
    BankLinkSwitchStateChanged(eBankMiddle, State != 0);
}

void cSurfacePreferencesForm::RightBankLinkSwitchStateChanged(UBYTE State)
{
    BankLinkSwitchStateChanged(eBankRight, State != 0);
}

// Maps a bank index to its switch, null from 3 up. The loops in this class pass 0 to 2 and use the
// result untested.
cSwitchWidget* cSurfacePreferencesForm::BankSwitch(UBYTE bank) const
{
    switch (bank) {
    case 0: return mUI->mLeftBankLinkSwitch;
    case 1: return mUI->mMiddleBankLinkSwitch;
    case 2: return mUI->mRightBankLinkSwitch;
    default: return nullptr;
    }
}

// Shows a link state reported by the manager, including one that began as a press here, where the
// switch is already right.
void cSurfacePreferencesForm::LayerLinkChanged(UBYTE BankIndex, bool Linked)
{
    cSwitchWidget* button = BankSwitch(BankIndex);
    if (!button) {
        QZ_ERROR("Unknown bank %d", int(BankIndex));
        return;
    }
    button->SetState(Linked ? 1 : 0);
}
