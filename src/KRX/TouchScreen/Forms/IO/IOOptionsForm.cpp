/*
 * Builds a column of four labelled switches and keeps them in step with the preferences client.
 * The constructor lays out the widgets through setupUi, scales them, and then CreateUI styles
 * them, wires them and loads the current values. From then on a press goes straight to the
 * client's setter, while a change signal from the client comes back through a queued slot that
 * sets the switch and emits the form's own signal. Without a client the form still appears, but
 * its switches are connected to nothing.
 */
#include "KRX/TouchScreen/Forms/IO/IOOptionsForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace IOOptionsFormLocal {

// Builds one option, a label above a centred switch, and appends it to the parent layout. The new
// label, switch and inner layout are handed back through the reference parameters, so setupUi can
// store them in the Ui struct. The widgets are children of the form, and the layouts are taken
// over by the layout they are added to, so nothing here needs deleting by hand.
QVBoxLayout* Row(QVBoxLayout* parent, const char* rowName, cTextDisplay*& label, const char* labelName,
                 cSwitchWidget*& switchWidget, const char* switchName, QHBoxLayout*& switchRow,
                 const char* switchRowName, QWidget* form)
{
    auto* row = new QVBoxLayout();
    row->setObjectName(rowName);
    label = new cTextDisplay(form);
    label->setObjectName(labelName);
    row->addWidget(label);
    switchRow = new QHBoxLayout();
    switchRow->setObjectName(switchRowName);
    // Equal expanding spacers on both sides of the switch share the spare width and keep it
    // centred.
    switchRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    switchWidget = new cSwitchWidget(form);
    switchWidget->setObjectName(switchName);
    switchWidget->setFixedSize(40, 28);
    switchRow->addWidget(switchWidget);
    switchRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addLayout(switchRow);
    parent->addLayout(row);
    return row;
}

} // namespace IOOptionsFormLocal

void Ui_cIOOptionsForm::setupUi(QWidget* form)
{
    using IOOptionsFormLocal::Row;
    form->setObjectName("cIOOptionsForm");
    form->resize(400, 350);
    form->setWindowTitle("Form");
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName("verticalLayout");
    const QMargins margins = verticalLayout->contentsMargins();
    // Replaces the top margin alone; the other three stay as the style gave them.
    verticalLayout->setContentsMargins(margins.left(), 41, margins.right(), margins.bottom());
    verticalLayout_2 = Row(verticalLayout, "verticalLayout_2", mWarnReassigningLabel, "mWarnReassigningLabel",
                           mWarnReassigningSwitch, "mWarnReassigningSwitch", horizontalLayout, "horizontalLayout", form);
    verticalLayout_3 = Row(verticalLayout, "verticalLayout_3", mAssignModeButtonLabel, "mAssignModeButtonLabel",
                           mAssignModeButtonSwitch, "mAssignModeButtonSwitch", horizontalLayout_2,
                           "horizontalLayout_2", form);
    verticalLayout_4 = Row(verticalLayout, "verticalLayout_4", mFullScreenLabel, "mFullScreenLabel",
                           mFullScreenSwitch, "mFullScreenSwitch", horizontalLayout_3, "horizontalLayout_3", form);
    verticalLayout_5 = Row(verticalLayout, "verticalLayout_5", mRadioModeLabel, "mRadioModeLabel", mRadioModeSwitch,
                           "mRadioModeSwitch", horizontalLayout_6, "horizontalLayout_6", form);
}

// The form takes its parent's size divided by the scaling factor, so a parent 800 wide with a
// factor of 2 gives 400. This happens before ScaleWidget runs, while sizes are still in unscaled
// units. CreateUI comes last because it uses the widgets that setupUi makes.
cIOOptionsForm::cIOOptionsForm(QWidget* parent) : cFormBase(parent), mUi(new Ui_cIOOptionsForm)
{
    const double s = cScreenScaling::GetScalingFactor();
    if (parent)
        setFixedSize(qRound(parent->width() / s), qRound(parent->height() / s));
    mUi->setupUi(this);
    cScreenScaling::ScaleWidget(this);
    CreateUI();
}

// Frees just the struct of pointers. The widgets are children of the form and go with it in the
// base destructor.
cIOOptionsForm::~cIOOptionsForm() { delete mUi; }

void cIOOptionsForm::CreateUI()
{
    cSwitchWidget* switches[] = {mUi->mWarnReassigningSwitch, mUi->mAssignModeButtonSwitch, mUi->mFullScreenSwitch,
                                 mUi->mRadioModeSwitch};
    for (cSwitchWidget* switchWidget : switches) {
        // Sets the unscaled size again, because ScaleWidget has already run over the switches by
        // now; ScaleWidgetUIChildren follows at the end.
        switchWidget->setFixedSize(40, 28);
        ApplySwitchStyleByName(switchWidget, "LATCHING_GREY_GREEN");
        switchWidget->SetLabelText("Off", "On");
    }
    // The label offers multiple tabs, which is the opposite of radio mode, so the switch displays
    // the reverse of the stored preference. The value exchanged with the client is still the radio
    // mode itself.
    mUi->mRadioModeSwitch->SetInverted(true);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const struct {
        cTextDisplay* label;
        QString text;
    } labels[] = {
        {mUi->mWarnReassigningLabel, tr("Confirm when reassigning")},
        {mUi->mAssignModeButtonLabel, tr("Only patch when the \"Patch\" button is pressed")},
        {mUi->mFullScreenLabel, tr("Use full screen for Input/Output patching")},
        {mUi->mRadioModeLabel, tr("Allow multiple tabs")},
    };
    for (const auto& label : labels) {
        // Without a font manager the labels keep their default font but still get their text.
        if (fonts)
            label.label->SetFontStyle(fonts->mLabelStyle);
        label.label->SetText(label.text);
    }
    // Checks for the holder before asking for it, so that building this form does not depend on
    // the managers being there.
    cUIManagerHolder* holder = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance() : nullptr;
    cPreferencesManagerClient* client = holder ? holder->GetPreferencesManagerClient() : nullptr;
    if (client) {
        // Queued, so the slot runs from the event loop and not inside the client call that a
        // switch press makes directly. The switch is therefore not set again while it is still
        // emitting its own signal.
        connect(client, &cPreferencesManagerClient::IOConfirmReassignChanged, this,
                &cIOOptionsForm::WarnReassignChangedSlot, Qt::QueuedConnection);
        connect(client, &cPreferencesManagerClient::IOAssignModeChanged, this, &cIOOptionsForm::AssignModeChangedSlot,
                Qt::QueuedConnection);
        connect(client, &cPreferencesManagerClient::IOFullscreenChanged, this, &cIOOptionsForm::FullScreenChangedSlot,
                Qt::QueuedConnection);
        connect(client, &cPreferencesManagerClient::IORadioModeChanged, this, &cIOOptionsForm::RadioModeChangedSlot,
                Qt::QueuedConnection);
        // Direct, so the client has the new value before the switch's signal returns.
        connect(mUi->mWarnReassigningSwitch, &cSwitchWidget::StateChangedSignal, client,
                &cPreferencesManagerClient::SetIOConfirmReassign, Qt::DirectConnection);
        connect(mUi->mAssignModeButtonSwitch, &cSwitchWidget::StateChangedSignal, client,
                &cPreferencesManagerClient::SetIOAssignMode, Qt::DirectConnection);
        connect(mUi->mFullScreenSwitch, &cSwitchWidget::StateChangedSignal, client,
                &cPreferencesManagerClient::SetIOFullscreen, Qt::DirectConnection);
        connect(mUi->mRadioModeSwitch, &cSwitchWidget::StateChangedSignal, client,
                &cPreferencesManagerClient::SetIORadioMode, Qt::DirectConnection);
        // The change signals report later changes, so the starting values have to be fetched here.
        // They go out through the form's signals in the same order as in the slots: switch first,
        // then signal.
        mUi->mWarnReassigningSwitch->SetState(client->GetIOConfirmReassign() ? 1 : 0);
        emit WarnReassignChanged(client->GetIOConfirmReassign());
        mUi->mAssignModeButtonSwitch->SetState(client->GetIOAssignMode() ? 1 : 0);
        emit AssignModeChanged(client->GetIOAssignMode());
        mUi->mFullScreenSwitch->SetState(client->GetIOFullscreen() ? 1 : 0);
        emit FullScreenChanged(client->GetIOFullscreen());
        mUi->mRadioModeSwitch->SetState(client->GetIORadioMode() ? 1 : 0);
        emit RadioModeChanged(client->GetIORadioMode());
    }
    // Runs with or without a client, after the sizes, styles and texts above are in place.
    cScreenScaling::ScaleWidgetUIChildren(this);
}

// The four getters read the switches and not the client, so their answers depend on the slots
// below keeping the switches up to date.
bool cIOOptionsForm::GetWarnReassign() const { return mUi->mWarnReassigningSwitch->GetIsOn(); }
bool cIOOptionsForm::GetAssignMode() const { return mUi->mAssignModeButtonSwitch->GetIsOn(); }
bool cIOOptionsForm::GetFullScreen() const { return mUi->mFullScreenSwitch->GetIsOn(); }
bool cIOOptionsForm::GetRadioMode() const { return mUi->mRadioModeSwitch->GetIsOn(); }

// Sets the switch before emitting, so a listener that calls GetWarnReassign from the signal reads
// the updated switch. The three slots below keep the same order for their own switches.
void cIOOptionsForm::WarnReassignChangedSlot(bool value)
{
    mUi->mWarnReassigningSwitch->SetState(value ? 1 : 0);
    emit WarnReassignChanged(value);
}

void cIOOptionsForm::AssignModeChangedSlot(bool value)
{
    mUi->mAssignModeButtonSwitch->SetState(value ? 1 : 0);
    emit AssignModeChanged(value);
}

void cIOOptionsForm::FullScreenChangedSlot(bool value)
{
    mUi->mFullScreenSwitch->SetState(value ? 1 : 0);
    emit FullScreenChanged(value);
}

void cIOOptionsForm::RadioModeChangedSlot(bool value)
{
    mUi->mRadioModeSwitch->SetState(value ? 1 : 0);
    emit RadioModeChanged(value);
}
