/*
 * Builds a page that edits a MIDI channel and works transport switches, and acts on the net as an
 * object of its own. Construction lays out the widgets, then makes their drivers, then links the
 * drivers, in that order. Field edits arrive as net messages and change the pending channel; Apply
 * copies pending to applied and informs the linked object, while Cancel copies applied back and
 * refreshes the field. Channels are 0 to 15 in the members and 1 to 16 in the field, and IsDirty
 * enables the two buttons while the values differ.
 */
#include "KRX/TouchScreen/Forms/Setup/Control/MIDIForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeyOptionFormUtility.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>

namespace {

// With no stage box object the prefix stays empty and the bare name comes back. The result owns
// its bytes, so a caller using constData() must keep it alive.
QByteArray MIDIFormRackObject(const char* name)
{
    const char* prefix = "";
    if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        prefix = rack->GetHostPrefix();
    return QByteArray(prefix) + name;
}

QHBoxLayout* MIDIFormRow(QWidget* parent, const char* widgetName, const char* layoutName, QRect place)
{
    auto* row = new QWidget(parent);
    row->setObjectName(widgetName);
    row->setGeometry(place);
    auto* layout = new QHBoxLayout(row);
    layout->setObjectName(layoutName);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

cSwitchWidget* MIDIFormButton(QHBoxLayout* row, const char* name, int w, int h)
{
    auto* button = new cSwitchWidget(row->parentWidget());
    button->setObjectName(name);
    button->setMinimumSize(w, h);
    row->addWidget(button);
    return button;
}

} // namespace

void Ui_cMIDIForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cMIDIForm");
    form->resize(780, 500);
    mMIDIControlsPanel = new cStyledPanel(form);
    mMIDIControlsPanel->setObjectName("mMIDIControlsPanel");
    mMIDIControlsPanel->setGeometry(7, 7, 756, 240);
    QHBoxLayout* transport = MIDIFormRow(mMIDIControlsPanel, "widget", "horizontalLayout", QRect(12, 124, 741, 61));
    transport->addStretch();
    mScrubBackwardButton = MIDIFormButton(transport, "mScrubBackwardButton", 58, 44);
    mScrubForwardButton = MIDIFormButton(transport, "mScrubForwardButton", 58, 44);
    mStopButton = MIDIFormButton(transport, "mStopButton", 58, 44);
    mPlayPauseButton = MIDIFormButton(transport, "mPlayPauseButton", 58, 44);
    transport->addSpacing(30);
    mRecordButton = MIDIFormButton(transport, "mRecordButton", 58, 44);
    transport->addStretch();
    mMIDIChannelPanel = new cStyledPanel(form);
    mMIDIChannelPanel->setObjectName("mMIDIChannelPanel");
    mMIDIChannelPanel->setGeometry(7, 253, 756, 242);
    QHBoxLayout* channel =
        MIDIFormRow(mMIDIChannelPanel, "layoutWidget1", "horizontalLayout_2", QRect(10, 51, 741, 92));
    channel->addStretch();
    mMIDIChannelTextField = new cLabeledComponent(channel->parentWidget());
    mMIDIChannelTextField->setObjectName("mMIDIChannelTextField");
    mMIDIChannelTextField->setMinimumSize(100, 90);
    channel->addWidget(mMIDIChannelTextField);
    channel->addStretch();
    QHBoxLayout* buttons =
        MIDIFormRow(mMIDIChannelPanel, "layoutWidget2", "horizontalLayout_3", QRect(10, 150, 741, 51));
    buttons->addStretch();
    mApplyButton = MIDIFormButton(buttons, "mApplyButton", 80, 30);
    buttons->addSpacing(20);
    mCancelButton = MIDIFormButton(buttons, "mCancelButton", 80, 30);
    buttons->addStretch();
}

// CreateUI runs after the scaling, so it has to scale the sizes of the widgets it adds.
// CreateAssignments comes last because it dereferences the drivers made by CreateUI.
cMIDIForm::cMIDIForm(QWidget* parent)
    : cFormBase(parent), cNetObject(kObjectName, 3, false, false), mUI(new Ui_cMIDIForm)
{
    mUI->setupUi(this);
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
    SetHelpTag("MIDI");
    CreateUI();
    CreateAssignments();
}

// Unregister comes first, while the members used by the message handlers still exist. Deleting mUI
// frees only the struct of pointers; the widgets go with their Qt parents.
cMIDIForm::~cMIDIForm()
{
    Unregister();
    delete mUI;
}

void cMIDIForm::CreateUI()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mUI->mMIDIControlsPanel->SetStyle("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mUI->mMIDIControlsPanel->SetFont(fonts->mPanelTitleStyle);
    mUI->mMIDIControlsPanel->SetTitle(tr("MIDI Controls"), UBYTE(32 * cScreenScaling::GetScalingFactor()),
                                      Qt::Vertical, Qt::AlignHCenter);
    mUI->mMIDIChannelPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");

    const std::pair<cSwitchWidget*, const char*> transport[] = {
        {mUI->mScrubBackwardButton, "TRANSPORT_SCRUB_BACKWARD_BUTTON"},
        {mUI->mScrubForwardButton, "TRANSPORT_SCRUB_FORWARD_BUTTON"},
        {mUI->mStopButton, "TRANSPORT_STOP_BUTTON"},
        {mUI->mPlayPauseButton, "TRANSPORT_PLAY_BUTTON"},
        {mUI->mRecordButton, "TRANSPORT_RECORD_BUTTON"}};
    for (const auto& button : transport) {
        button.first->SetStyle(button.second);
        button.first->SetMomentary(true);
    }
    mBackwardDriver = new cSwitchControlDriverWrapper(mUI->mScrubBackwardButton, "MIDI Transport Backward Switch");
    mForwardDriver = new cSwitchControlDriverWrapper(mUI->mScrubForwardButton, "MIDI Transport Forward Switch");
    mStopDriver = new cSwitchControlDriverWrapper(mUI->mStopButton, "MIDI Stop Switch");
    mRecordDriver = new cSwitchControlDriverWrapper(mUI->mRecordButton, "MIDI Record Switch");
    // This button has no driver of its own: its presses go to PlayPauseButtonPressed, which sets
    // the two hidden switches below, and those carry the play and pause drivers.
    connect(mUI->mPlayPauseButton, &cSwitchWidget::Pressed, this, &cMIDIForm::PlayPauseButtonPressed);
    // The play and pause states are switches of their own, off the layout.
    mPlaySwitch = new cSwitchWidget(this);
    mPlaySwitch->hide();
    mPauseSwitch = new cSwitchWidget(this);
    mPauseSwitch->hide();
    mPlayDriver = new cSwitchControlDriverWrapper(mPlaySwitch, "MIDI Play Switch");
    mPauseDriver = new cSwitchControlDriverWrapper(mPauseSwitch, "MIDI Pause Switch");

    mChannelField = new cValueWidget(this);
    mChannelField->Init(fonts->mProjectFontManager->mStyleArial14_FFFFFF, cValueWidget::DISPLAY_STYLE_NORMAL);
    mChannelField->setFixedSize(cScreenScaling::Scaled(80), cScreenScaling::Scaled(40));
    // The driver works in the 1 to 16 that the user reads, so the net handlers convert to and from
    // the stored 0 to 15.
    mChannelDriver = new cUserControlDriverWrapper(&FORMAT_NO_UNITS, mChannelField, "MIDI Form Channel TextField", 1,
                                                   16, false, cSoftkeyOptionFormUtility::Controllers(),
                                                   cUserControl::LINEAR_DELTA);
    mChannelField->ConnectToValueInterpreter(mChannelDriver->GetValueInterpreter());
    mUI->mMIDIChannelTextField->Init(tr("MIDI Channel"), fonts->mLabelStyle, mChannelField, 10, LABEL_ABOVE);

    ApplySwitchStyleByName(mUI->mApplyButton, "MOMENTARY_GREEN");
    mUI->mApplyButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Apply", "Button label"));
    ApplySwitchStyleByName(mUI->mCancelButton, "MOMENTARY_RED");
    mUI->mCancelButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"));
    connect(mUI->mApplyButton, &cSwitchWidget::Released, this, &cMIDIForm::ApplyPressed);
    connect(mUI->mCancelButton, &cSwitchWidget::Released, this, &cMIDIForm::CancelPressed);
    connect(this, &cMIDIForm::IsDirty, mUI->mApplyButton, &QWidget::setEnabled);
    connect(this, &cMIDIForm::IsDirty, mUI->mCancelButton, &QWidget::setEnabled);
    // Sent once the connections exist, so that both buttons start disabled; applied and pending
    // are both 0 at this point.
    emit IsDirty(false);
    for (QWidget* guarded : {static_cast<QWidget*>(mUI->mMIDIChannelTextField), static_cast<QWidget*>(mUI->mApplyButton),
                             static_cast<QWidget*>(mUI->mCancelButton)})
        new cPermissionBlockingWidget(guarded, this, eUP_ControlSetup);
}

void cMIDIForm::CreateAssignments()
{
    const QByteArray manager = MIDIFormRackObject("MIDI Manager");
    const QByteArray mediator = MIDIFormRackObject("MIDI MMC Mediator");
    CreateAssignmentsUtility(manager.constData(), 0x1000, kObjectName, kChannelParameter, true, 0, 1);
    CreateAssignmentsUtility(kObjectName, kOffNodeParameter, manager.constData(), 0x1001, false, 0, 0);
    // The field is linked to this form and not to the rack, so turning it changes the pending
    // channel and leaves the rack alone until Apply.
    mChannelDriver->Link(kObjectName, kFieldParameter, 0, true);
    // Play and pause are linked through the hidden switches. The numbers do not follow the button
    // order on the page: forward is 0x1003 and backward 0x1004.
    const std::pair<cSwitchControlDriverWrapper*, UWORD> switches[] = {
        {mBackwardDriver, 0x1004}, {mPlayDriver, 0x1000},    {mPauseDriver, 0x1001},
        {mStopDriver, 0x1002},     {mForwardDriver, 0x1003}, {mRecordDriver, 0x1005}};
    for (const auto& s : switches)
        s.first->Link(mediator.constData(), s.second, 0, 0);
}

// The channel parameter carries the stored channel in one byte, the field parameter the shown
// number in two. Methods outside the form's own constants go to the base class.
void cMIDIForm::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case kChannelParameter: NewMidiChannelNumber(message); break;
    case kFieldParameter: NewCCMidiChannelNumber(message); break;
    case kOffNodeParameter: QZ_ERROR("M_MIDI_FORM_OFF_NODE_MESSAGE not implemented"); break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}

// A channel from the net replaces both values, so an edit not yet applied is lost. A byte of 9
// makes both 9 and the field show 10. A message that fails the length check changes nothing.
void cMIDIForm::NewMidiChannelNumber(cQZNetMessage& message)
{
    if (!message.RequireLength(1, GetObjectName()))
        return;
    const UBYTE channel = message.GetDataBufferUBYTE(0);
    mApplied = channel;
    mPending = channel;
    SendField(0, 0, true);
    emit IsDirty(false);
}

void cMIDIForm::NewCCMidiChannelNumber(cQZNetMessage& message)
{
    if (!message.RequireLength(2, GetObjectName()))
        return;
    // Shown 1 becomes 0 and 16 becomes 15. Shown 17 gives 16 and is refused; shown 0 wraps to 255
    // and is refused by the same test. A refused value leaves the pending channel as it was.
    const UBYTE channel = UBYTE(message.GetDataBufferUWORD(0) - 1);
    if (channel > 15) {
        QZ_ERROR("MIDI channel out of range");
        return;
    }
    mPending = channel;
    Validate();
}

// Compares the two values instead of noting that an edit took place, so turning the field back to
// the applied channel disables the buttons again.
void cMIDIForm::Validate()
{
    emit IsDirty(mPending != mApplied);
}

// The high byte goes first: pending 15 is shown as 16 and sent as 0x00, 0x10. With toAll set, the
// connection and handle are unused, so callers pass zeros.
void cMIDIForm::SendField(UWORD connectionId, UWORD handle, bool toAll)
{
    const UWORD shown = UWORD(mPending + 1);
    const UBYTE bytes[2] = {UBYTE(shown >> 8), UBYTE(shown & 0xFF)};
    if (toAll)
        InformBytes(kFieldParameter, bytes, 2);
    else
        SendBytes(connectionId, handle, kFieldParameter, bytes, 2);
}

// Sends the current field value to a single connection, on the destination method passed in and
// not on kFieldParameter, which is why SendField does not serve here.
void cMIDIForm::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != kFieldParameter) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const UWORD shown = UWORD(mPending + 1);
    const UBYTE bytes[2] = {UBYTE(shown >> 8), UBYTE(shown & 0xFF)};
    SendBytes(connectionId, handle, destinationMethod, bytes, 2);
}

void cMIDIForm::ApplyPressed()
{
    {
        cSyscallPollLocker lock;
        // Both members are atomic, so the value is loaded explicitly, and a plain copy supplies
        // the address InformBytes needs. The lock ends before the signal, so directly called slots
        // run without it.
        mApplied = mPending.load();
        const UBYTE channel = mApplied;
        InformBytes(kChannelParameter, &channel, 1);
    }
    emit IsDirty(false);
}

void cMIDIForm::CancelPressed()
{
    {
        cSyscallPollLocker lock;
        // The reverse of ApplyPressed: applied overwrites pending. The field has to be informed
        // because it still shows the abandoned number; the channel parameter is not sent, as the
        // applied value did not change.
        mPending = mApplied.load();
        SendField(0, 0, true);
    }
    emit IsDirty(false);
}

// The first press finds mPlaying false and sets pause to 0 and play to 1; the next sets pause to 1
// and play to 0. The flag is flipped last because both lines read its old value.
void cMIDIForm::PlayPauseButtonPressed()
{
    mPauseSwitch->SetState(mPlaying ? 1 : 0);
    mPlaySwitch->SetState(mPlaying ? 0 : 1);
    mPlaying = !mPlaying;
}
