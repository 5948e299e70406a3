/*
 * Lets the user pick a channel type and a range of channels, then rename or recolour them through
 * the name and colour manager. The type list, the two range controls and a changed mixer
 * configuration lead to UpdateNameAndColourControls, which shows the stored name and colour if the
 * range is a single channel and subscribes to its changes. Edits and confirmed resets become task
 * lists built from the selected channels, each handed to the manager in one call. The manager can
 * be absent, in which case changes are skipped and defaults are shown.
 */
#include "KRX/TouchScreen/Forms/Setup/Control/NameAndColourForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/ChannelColourSelectWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/NamePopup.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/AudioSetupPageUtility.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>
#include <QThread>

// The order is that of the type list: CreateUI adds one item per entry, and ChannelTypeChanged and
// CurrentDefaultColour index this table with the list position. Each permission is the one
// UpdatePermissions puts on the name and colour controls for that type.
const cNameAndColourForm::sTypeEntry cNameAndColourForm::kTypes[kNumberOfTypes] = {
    {eInputChannelStrip, eUP_InputNameAndColour},      {eMonoGroupChannelStrip, eUP_InputNameAndColour},
    {eStereoGroupChannelStrip, eUP_InputNameAndColour}, {eMonoAuxChannelStrip, eUP_MixNameAndColour},
    {eStereoAuxChannelStrip, eUP_MixNameAndColour},    {eMonoFXSendChannelStrip, eUP_FXNameAndColour},
    {eStereoFXSendChannelStrip, eUP_FXNameAndColour},  {eMainChannelStrip, eUP_MixNameAndColour},
    {eMonoMatrixChannelStrip, eUP_MixNameAndColour},   {eStereoMatrixChannelStrip, eUP_MixNameAndColour},
    {eFXReturnChannelStrip, eUP_FXNameAndColour},      {eDCAChannelStrip, eUP_DCANameAndColour},
    {eMonoWedgeChannelStrip, eUP_AudioSettings},       {eStereoIEMChannelStrip, eUP_AudioSettings},
    {eMIDIChannelStrip, eUP_MIDINameAndColour},
};

namespace NameAndColourFormLocal {
constexpr const char* kPanelStyle = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
constexpr const char* kGreyBackground = "background-color: rgb(155, 155, 155);";

// The colour names, made once for the program's life.
const QString* ColourNames()
{
    // Indexed by the eLCDBacklightColours value, so the entries must follow the enum's order up to
    // white. The translations are fixed at the first call; a later change of language does not
    // reach them.
    static const QString names[] = {
        QCoreApplication::translate("cNameAndColourForm", "Off"),
        QCoreApplication::translate("cNameAndColourForm", "Red"),
        QCoreApplication::translate("cNameAndColourForm", "Green"),
        QCoreApplication::translate("cNameAndColourForm", "Yellow"),
        QCoreApplication::translate("cNameAndColourForm", "Blue"),
        QCoreApplication::translate("cNameAndColourForm", "Magenta"),
        QCoreApplication::translate("cNameAndColourForm", "Cyan"),
        QCoreApplication::translate("cNameAndColourForm", "White"),
    };
    return names;
}

// Null while the UI manager holder does not exist, so callers test the result before using it.
cUINameColourManager* NameColours()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetUINameColourManager() : nullptr;
}

cExternalControllerManagerBase* NameColourControllers()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
}

// A minimum above the given size would make Qt enlarge the widget, so the geometry should be at
// least as large as the minimum, as it is in the calls in setupUi.
template <typename tWidget>
tWidget* NameColourPlace(QWidget* parent, const char* name, QRect geometry, QSize minimum)
{
    auto* widget = new tWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    widget->setMinimumSize(minimum);
    return widget;
}
} // namespace NameAndColourFormLocal

void Ui_cNameAndColourForm::setupUi(QWidget* form)
{
    using NameAndColourFormLocal::NameColourPlace;
    if (form->objectName().isEmpty())
        form->setObjectName("cNameAndColourForm");
    form->resize(800, 518);
    mChannelPanel = NameColourPlace<cStyledPanel>(form, "mChannelPanel", {7, 7, 756, 240}, {756, 134});
    mTypeSelectEdit =
        NameColourPlace<cLabeledComponent>(mChannelPanel, "mTypeSelectEdit", {134, 75, 170, 60}, {60, 30});
    // Select All is centred under the two range edits: they span 440 to 622, whose middle is 531,
    // and 471 + 120 / 2 is 531 as well. Moving one calls for moving the others.
    mSelectAllButton = NameColourPlace<cSwitchWidget>(mChannelPanel, "mSelectAllButton", {471, 163, 120, 30}, {120, 30});
    mRangeStartEdit = NameColourPlace<cLabeledComponent>(mChannelPanel, "mRangeStartEdit", {440, 75, 80, 70}, {0, 40});
    mRangeEndEdit = NameColourPlace<cLabeledComponent>(mChannelPanel, "mRangeEndEdit", {542, 75, 80, 70}, {0, 40});
    mNamePanel = NameColourPlace<cStyledPanel>(form, "mNamePanel", {7, 253, 300, 242}, {200, 0});
    mNameEditButton = NameColourPlace<cSwitchWidget>(mNamePanel, "mNameEditButton", {27, 95, 246, 30}, {150, 30});
    mNameResetButton = NameColourPlace<cSwitchWidget>(mNamePanel, "mNameResetButton", {100, 163, 100, 30}, {100, 30});
    mColourPanel = NameColourPlace<cStyledPanel>(form, "mColourPanel", {313, 253, 450, 242}, {200, 0});
    mColourSelect =
        NameColourPlace<cChannelColourSelectWidget>(mColourPanel, "mColourSelect", {-3, 75, 455, 60}, {300, 60});
    mColourResetButton =
        NameColourPlace<cSwitchWidget>(mColourPanel, "mColourResetButton", {175, 163, 100, 30}, {100, 30});
    for (QWidget* widget : std::initializer_list<QWidget*>{mTypeSelectEdit, mRangeStartEdit, mRangeEndEdit, mColourSelect})
        widget->setStyleSheet(NameAndColourFormLocal::kGreyBackground);
}

cNameAndColourForm::cNameAndColourForm(QWidget* parent) : cFormBase(parent), mUi(new Ui_cNameAndColourForm)
{
    cScreenScaling::ScaleWidget(this);
    SetHelpTag("NameAndColour");
    // Cleared before CreateUI, which can already subscribe to the first channel and so reads the
    // flag. CreateUI gives its sizes unscaled, and the children are scaled once it has made them.
    mListening = false;
    CreateUI();
    cScreenScaling::ScaleWidgetUIChildren(this);
}

// The subscriptions were made with this object as the listener, so they are withdrawn before its
// members go. Deleting mUi frees only the struct of pointers; the widgets belong to their Qt
// parents.
cNameAndColourForm::~cNameAndColourForm()
{
    StopListeningToNameAndColourChanges();
    delete mUi;
}

QString cNameAndColourForm::ColourName(eLCDBacklightColours colour)
{
    const int index = int(colour);
    return index >= 0 && index <= int(eLCDBacklightWhite) ? NameAndColourFormLocal::ColourNames()[index] : QString();
}

void cNameAndColourForm::CreateUI()
{
    using namespace NameAndColourFormLocal;
    using U = cAudioSetupPageUtility;
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mUi->setupUi(this);
    mUi->mChannelPanel->SetStyle(kPanelStyle);
    U::SetPanelTitle(mUi->mChannelPanel, tr("Channel Selection"));

    mStartControl = new cValueWidget(mUi->mChannelPanel);
    mStartControl->setObjectName("mStartControl");
    mStartControl->Init(fonts->mListStyle, cValueWidget::eDisplayStyle(0));
    mStartControl->setFixedSize(80, 40);
    mUi->mRangeStartEdit->Init(U::CommonText("Start"), fonts->mLabelStyle, mStartControl);
    // Both representers start on the input channels' data; ChannelTypeChanged swaps in the data of
    // the chosen type.
    mStartRepresenter = new cUserControlDataRepresenter(
        mStartControl, "ColourForm Range Lower Edit", cProjectUIUtility::GetRepresentedData(eInputChannelStrip),
        NameColourControllers(), cUserControl::eContinuousControllerType(0), false, nullptr);
    mEndControl = new cValueWidget(mUi->mChannelPanel);
    mEndControl->setObjectName("mEndControl");
    mEndControl->Init(fonts->mListStyle, cValueWidget::eDisplayStyle(0));
    mEndControl->setFixedSize(80, 40);
    mUi->mRangeEndEdit->Init(U::CommonText("End"), fonts->mLabelStyle, mEndControl);
    mEndRepresenter = new cUserControlDataRepresenter(
        mEndControl, "ColourForm Range Upper Edit", cProjectUIUtility::GetRepresentedData(eInputChannelStrip),
        NameColourControllers(), cUserControl::eContinuousControllerType(0), false, nullptr);

    ApplySwitchStyleByName(mUi->mSelectAllButton, "MOMENTARY_DEFAULT");
    mUi->mSelectAllButton->SetLabelText(U::CommonText("Select All", "Button label"));
    connect(mUi->mSelectAllButton, &cSwitchWidget::Released, this, &cNameAndColourForm::SelectAllChannels);

    mTypeList = new cListSelectionWidget(this);
    mTypeList->setObjectName("mTypeList");
    mTypeList->Init(this, this, fonts->mListStyle, fonts->mListSelectedStyle, fonts->mListStyle,
                    fonts->mListPopupStyle);
    if (mTypeList->GetPopup())
        mTypeList->GetPopup()->SetHelpTag("ChannelTypeSelect");
    mTypeList->setFixedSize(170, 35);
    mUi->mTypeSelectEdit->Init(tr("Type"), fonts->mLabelStyle, mTypeList);
    connect(mTypeList, &cListSelectionWidget::CurrentIndexChanged, this, &cNameAndColourForm::ChannelTypeChanged);
    for (const sTypeEntry& entry : kTypes)
        mTypeList->AddItem(cProjectUIUtility::GetChannelTypeFullName(entry.mType, true), true);
    mTypeListDriver = new cListboxControlDriverWrapper(mTypeList->GetUserControl(), "ColourForm Type Select Driver",
                                                       NameColourControllers(),
                                                       cListboxControlDriverWrapper::SWITCH_DRIVER);

    mUi->mColourPanel->SetStyle(kPanelStyle);
    U::SetPanelTitle(mUi->mColourPanel, tr("Colour"));
    // The four blocks on the name and colour controls take their permission from UpdatePermissions
    // when the type changes; the input permission is a starting value. They must exist before the
    // ChannelTypeChanged call below, which dereferences them.
    mColourSelectBlock = new cPermissionBlockingWidget(mUi->mColourSelect, this, eUP_InputNameAndColour);
    mColourResetBlock = new cPermissionBlockingWidget(mUi->mColourResetButton, this, eUP_InputNameAndColour);
    mUi->mColourSelect->SetButtonSize(50);
    // Centres the select from the widths as they are now: 410 wide in a panel of 450 would give x
    // 20. The y from setupUi is kept.
    mUi->mColourSelect->move((mUi->mColourPanel->width() - mUi->mColourSelect->width()) / 2, mUi->mColourSelect->y());
    connect(mUi->mColourSelect, &cChannelColourSelectWidget::UserColourSelection, this,
            &cNameAndColourForm::ApplyColour);
    ApplySwitchStyleByName(mUi->mColourResetButton, "MOMENTARY_DEFAULT");
    mUi->mColourResetButton->SetLabelText(U::CommonText("Reset", "Button label"));
    connect(mUi->mColourResetButton, &cSwitchWidget::Released, this, &cNameAndColourForm::ColourResetButtonPressed);

    mUi->mNamePanel->SetStyle(kPanelStyle);
    U::SetPanelTitle(mUi->mNamePanel, tr("Name"));
    mNameEditBlock = new cPermissionBlockingWidget(mUi->mNameEditButton, this, eUP_InputNameAndColour);
    mNameResetBlock = new cPermissionBlockingWidget(mUi->mNameResetButton, this, eUP_InputNameAndColour);
    ApplySwitchStyleByName(mUi->mNameEditButton, "TEXT_EDIT_BUTTON");
    mUi->mNameEditButton->SetNumberOfStates(1);
    mUi->mNameEditButton->SetLabelText(tr("Channel Name"));
    connect(mUi->mNameEditButton, &cSwitchWidget::Released, this, &cNameAndColourForm::NameEditButtonPressed);
    ApplySwitchStyleByName(mUi->mNameResetButton, "MOMENTARY_DEFAULT");
    mUi->mNameResetButton->SetLabelText(U::CommonText("Reset"));
    connect(mUi->mNameResetButton, &cSwitchWidget::Released, this, &cNameAndColourForm::NameResetButtonPressed);

    mNamePopup = new cNamePopup(this);
    mNamePopup->hide();
    mNamePopup->SetFormBase(this);
    connect(mNamePopup, &cNamePopup::NameApplied, this, &cNameAndColourForm::ApplyName);

    // Selecting the first type opens the page on Input before the channel
    // slots are connected, so the first choice runs neither of them.
    mTypeList->SetCurrentIndex(0);
    // The direct call fills the page without relying on the list to signal index 0. It comes this
    // late because it uses the representers, the permission blocks and the widgets set up above.
    ChannelTypeChanged(0);
    connect(mStartRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cNameAndColourForm::StartChannelChanged);
    connect(mEndRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cNameAndColourForm::EndChannelChanged);
    if (cUIManagerHolder::HasInstance())
        connect(cUIManagerHolder::Instance(), &cUIManagerHolder::MixerConfigurationChanged, this,
                &cNameAndColourForm::MixerConfigurationChanged);
    new cPermissionBlockingWidget(this, eUP_ControlSetup);
}

// Also run when the mixer configuration changes, with the type unchanged. An index outside the
// table, such as -1 for no selection, is ignored and leaves the page as it is.
void cNameAndColourForm::ChannelTypeChanged(int ChannelType)
{
    if (ChannelType < 0 || ChannelType >= kNumberOfTypes)
        return;
    mChannelType = kTypes[ChannelType].mType;
    sRepresentedData* data = cProjectUIUtility::GetRepresentedData(mChannelType);
    if (data) {
        // A channel the new type also has stays picked; otherwise its first.
        mEndRepresenter->SetDataSet(data, mEndChannel);
        mStartRepresenter->SetDataSet(data, mStartChannel);
    }
    // Read back because SetDataSet may have settled on another channel than the one passed in.
    // Without a data set the representers were not touched and keep what they had.
    mStartChannel = mStartRepresenter->GetSelectedData();
    mEndChannel = mEndRepresenter->GetSelectedData();
    UpdateNameAndColourControls();
    // A type with a single channel has no range to choose, so both edits and Select All are
    // hidden. A null data set leaves them visible.
    const bool single = data && data->mCount == 1;
    mUi->mRangeEndEdit->setVisible(!single);
    mUi->mRangeStartEdit->setVisible(!single);
    mUi->mSelectAllButton->setVisible(!single);
    UpdatePermissions();
}

void cNameAndColourForm::StartChannelChanged()
{
    // Stored before the drag test, because the end's new minimum is taken from it. Dragging the
    // start to 6 gives the end a minimum of 6, which keeps the range in order.
    mStartChannel = mStartRepresenter->GetSelectedData();
    // Dragging the start pulls the end with it; the external controller does not.
    if (mStartRepresenter->IsChangeByDrag())
        mEndRepresenter->SetMinimumDataAndValue(mStartChannel);
    UpdateNameAndColourControls();
}

void cNameAndColourForm::EndChannelChanged()
{
    mEndChannel = mEndRepresenter->GetSelectedData();
    UpdateNameAndColourControls();
}

void cNameAndColourForm::SelectAllChannels()
{
    if (cExternalControllerManagerBase* controllers = NameAndColourFormLocal::NameColourControllers())
        controllers->DisconnectThisWidget(mStartControl);
    // An earlier drag of the start can have raised the end's minimum, so it goes back to 0 first.
    // The stored start and end are not written here; they follow through the SelectedDataChanged
    // slots.
    mEndRepresenter->SetMinimumDataAndValue(0);
    mEndRepresenter->SetSelectedDataToMax();
    mStartRepresenter->SetSelectedDataToMin();
}

// A single channel shows its stored name and colour and is followed for changes. A longer range
// shows an empty, disabled name and the type's default colour, since its channels may differ, and
// drops the subscription.
void cNameAndColourForm::UpdateNameAndColourControls()
{
    cUINameColourManager* manager = NameAndColourFormLocal::NameColours();
    eLCDBacklightColours colour = cProjectUIUtility::GetChannelStripDefaultColour(mChannelType);
    if (mStartChannel == mEndChannel) {
        const sChannelStripKey key(mChannelType, UBYTE(mStartChannel));
        mUi->mNameEditButton->SetLabelText(manager ? manager->GetName(key) : QString());
        mUi->mNameEditButton->setEnabled(true);
        if (manager)
            colour = manager->GetLCDBacklightColour(key);
        ListenToNameAndColourChanges(mChannelType, UBYTE(mStartChannel));
    } else {
        mUi->mNameEditButton->SetLabelText(QString());
        mUi->mNameEditButton->setEnabled(false);
        StopListeningToNameAndColourChanges();
    }
    mUi->mColourSelect->SetSelectedColour(colour);
    // Must stay after the range branches, because it overrides the enabling done there: these two
    // types get neither name editing nor name reset, while their colour controls are left alone.
    if (mChannelType == eMonoWedgeChannelStrip || mChannelType == eStereoIEMChannelStrip) {
        mUi->mNameEditButton->setEnabled(false);
        mUi->mNameResetButton->setEnabled(false);
    } else {
        mUi->mNameResetButton->setEnabled(true);
    }
}

void cNameAndColourForm::ListenToNameAndColourChanges(eChannelStripType type, UBYTE number)
{
    cUINameColourManager* manager = NameAndColourFormLocal::NameColours();
    if (!manager)
        return;
    // The old subscription has to be cancelled before mListenedKey is overwritten, since that
    // member is the record of what to cancel. The flag is set once both new subscriptions are
    // made.
    StopListeningToNameAndColourChanges();
    mListenedKey = sChannelStripKey(type, number);
    manager->ListenToColourChanged(this, mListenedKey);
    manager->ListenToNameChanges(this, mListenedKey);
    mListening = true;
}

// A repeated call does nothing, because the flag is cleared at the end. It is cleared even if the
// manager has gone, as there is then nothing to cancel with.
void cNameAndColourForm::StopListeningToNameAndColourChanges()
{
    if (!mListening)
        return;
    if (cUINameColourManager* manager = NameAndColourFormLocal::NameColours()) {
        manager->StopListeningToColourChanged(this, mListenedKey);
        manager->StopListeningToNameChanges(this, mListenedKey);
    }
    mListening = false;
}

void cNameAndColourForm::NameChanged(sChannelStripKey key, QString name)
{
    if (key.mType != mListenedKey.mType || key.mNumber != mListenedKey.mNumber)
        QZ_ERROR("Listening to wrong channel strip key");
    // Changes from the engine arrive on the dispatch thread: the label is the GUI thread's.
    if (QThread::currentThread() != thread()) {
        // The name is captured by value because the lambda runs after this call has returned. With
        // the form as context, Qt runs it on the form's thread and drops it if the form is
        // destroyed first.
        QMetaObject::invokeMethod(this, [this, name] { mUi->mNameEditButton->SetLabelText(name); }, Qt::QueuedConnection);
        return;
    }
    mUi->mNameEditButton->SetLabelText(name);
}

void cNameAndColourForm::ColourChanged(sChannelStripKey key, eLCDBacklightColours colour)
{
    if (key.mType != mListenedKey.mType || key.mNumber != mListenedKey.mNumber)
        QZ_ERROR("Listening to wrong channel strip key");
    // The same hand-over as in NameChanged: the colour is copied into a queued call, so the select
    // is updated on the form's own thread.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, colour] { mUi->mColourSelect->SetSelectedColour(colour); },
                                  Qt::QueuedConnection);
        return;
    }
    mUi->mColourSelect->SetSelectedColour(colour);
}

// Called before a popup opens, so that an external controller does not go on changing the range
// the popup is about. Without a controller manager there is nothing to detach.
void cNameAndColourForm::DetachChannelControls()
{
    if (cExternalControllerManagerBase* controllers = NameAndColourFormLocal::NameColourControllers()) {
        controllers->DisconnectThisWidget(mStartControl);
        controllers->DisconnectThisWidget(mEndControl);
    }
}

void cNameAndColourForm::NameEditButtonPressed()
{
    DetachChannelControls();
    cUINameColourManager* manager = NameAndColourFormLocal::NameColours();
    // The start channel is enough, as UpdateNameAndColourControls enables the button for a single
    // channel and disables it for a range. The text comes from the manager and not from the
    // button's label.
    mNamePopup->SetText(manager ? manager->GetName(mChannelType, UBYTE(mStartChannel)) : QString());
    mNamePopup->Display();
}

void cNameAndColourForm::ApplyName(QString name)
{
    ApplyNameChanges(name);
    mNamePopup->Close();
}

// Integer division gives both channels of a pair the same index: 4 and 5 give 2, 6 and 7 give 3.
// Without a rack the answer is false, so inputs count as unpaired.
bool cNameAndColourForm::IsInputPairStereo(UWORD channel)
{
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack && rack->GetInputConfiguration().IsPairStereo(channel / 2);
}

void cNameAndColourForm::ApplyNameChanges(QString name)
{
    cUINameColourManager* manager = NameAndColourFormLocal::NameColours();
    if (!manager)
        return;
    QList<cUINameColourManager::sUINCMNameTask> tasks;
    // The typed name goes to the start channel and not to a range, because editing is open for a
    // single channel. With start 4 and pair 2 stereo the list holds 4 and 5; otherwise 4 alone.
    tasks.append({sChannelStripKey(mChannelType, UBYTE(mStartChannel)), name});
    // Both channels of a stereo input pair carry the pair's name.
    if (mChannelType == eInputChannelStrip && IsInputPairStereo(mStartChannel))
        tasks.append({sChannelStripKey(eInputChannelStrip, UBYTE(mStartChannel + 1)), name});
    manager->PerformNameTasks(tasks);
}

void cNameAndColourForm::Ask(QPointer<cPopupMessage>& popup, const QString& title, const QString& text)
{
    DetachChannelControls();
    // The parameter refers to the caller's member, which lets ActionPopupResult tell which
    // question was answered. A QPointer turns null when its popup is destroyed, so this removes a
    // question that still exists and otherwise does nothing.
    delete popup.data();
    popup = new cPopupMessage(this, title, text, POPUP_BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true);
    popup->SetSelfClosing(true);
    popup->Display();
}

void cNameAndColourForm::NameResetButtonPressed() { Ask(mNameResetPopup, tr("Reset Name?"), NameResetMessage()); }

void cNameAndColourForm::ColourResetButtonPressed()
{
    Ask(mColourResetPopup, tr("Reset Colour?"), ColourResetMessage());
}

QString cNameAndColourForm::NameResetMessage() const
{
    return tr("Reset the name of %1 to default.\nContinue?", "%1:Channel description").arg(SelectedChannelsString());
}

// Goes by the list position, so that the colour fits the type text used in the reset message.
// mChannelType steps in when the list has no valid position.
eLCDBacklightColours cNameAndColourForm::CurrentDefaultColour() const
{
    const int position = mTypeList->CurrentIndex();
    const eChannelStripType type = position >= 0 && position < kNumberOfTypes ? kTypes[position].mType : mChannelType;
    return cProjectUIUtility::GetChannelStripDefaultColour(type);
}

QString cNameAndColourForm::ColourResetMessage() const
{
    return tr("Reset the colour of %1 to %2.\nContinue?", "%1:Channel description, %2:Colour")
        .arg(SelectedChannelsString())
        .arg(ColourName(CurrentDefaultColour()));
}

// The numbers are the representers' texts, so the message reads as the controls do and not as the
// stored channel values. A type text of Input with texts 3 and 8 gives "Input Channels 3 to 8".
QString cNameAndColourForm::SelectedChannelsString() const
{
    const QString type = mTypeList->GetSelectedItemText();
    if (mStartChannel == mEndChannel)
        return tr("%1 Channel %2", "%1:Channel type, %2:Channel number").arg(type).arg(mStartRepresenter->GetText());
    return tr("%1 Channels %2 to %3", "%1:Channel type, %2%3:Channel number")
        .arg(type)
        .arg(mStartRepresenter->GetText())
        .arg(mEndRepresenter->GetText());
}

void cNameAndColourForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    // The null test matters for the comparisons below: a QPointer whose popup is gone is null and
    // would equal a null source. A result other than the positive one changes nothing.
    if (!source || result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    if (source == mNameResetPopup) {
        ResetNames();
        // The name is read back through the manager to show the new default, whereas the colour
        // branch already knows its value and sets it directly.
        UpdateNameAndColourControls();
    } else if (source == mColourResetPopup) {
        const eLCDBacklightColours colour = CurrentDefaultColour();
        ApplyColourChanges(colour);
        mUi->mColourSelect->SetSelectedColour(colour);
    }
}

void cNameAndColourForm::ResetNames()
{
    cUINameColourManager* manager = NameAndColourFormLocal::NameColours();
    if (!manager)
        return;
    QList<cUINameColourManager::sUINCMNameTask> tasks;
    // Both ends are included, so a single channel gives one task. With 2 to 4 selected and input
    // pair 2 stereo, the list holds 2, 3 and 4, and then 5 from the test below.
    for (int n = mStartChannel; n <= int(mEndChannel); ++n)
        tasks.append(cUINameColourManager::MakeDefaultNameTask(sChannelStripKey(mChannelType, UBYTE(n))));
    // A range ending on a stereo input pair takes the pair's right channel too.
    if (mChannelType == eInputChannelStrip && IsInputPairStereo(mEndChannel))
        tasks.append(cUINameColourManager::MakeDefaultNameTask(sChannelStripKey(eInputChannelStrip, UBYTE(mEndChannel + 1))));
    manager->PerformNameTasks(tasks);
}

void cNameAndColourForm::ApplyColour(eLCDBacklightColours colour)
{
    // The user's pick goes to the whole selected range. The select is set afterwards in any case,
    // so it shows the pick even when there is no manager to store it.
    ApplyColourChanges(colour);
    mUi->mColourSelect->SetSelectedColour(colour);
}

void cNameAndColourForm::ApplyColourChanges(eLCDBacklightColours colour)
{
    cUINameColourManager* manager = NameAndColourFormLocal::NameColours();
    if (!manager)
        return;
    QList<cUINameColourManager::sUINCMColourTask> tasks;
    for (int n = mStartChannel; n <= int(mEndChannel); ++n)
        tasks.append({sChannelStripKey(mChannelType, UBYTE(n)), colour});
    // The extra channel must lie below the type's maximum: with a maximum of 48, an end of 46 may
    // add 47, while an end of 47 adds nothing. The bound is tested before the pair is looked up.
    if (mChannelType == eInputChannelStrip &&
        mEndChannel + 1 < cProjectUIUtility::GetMaximumNumberOfChannelStripType(eInputChannelStrip) &&
        IsInputPairStereo(mEndChannel))
        tasks.append({sChannelStripKey(eInputChannelStrip, UBYTE(mEndChannel + 1)), colour});
    manager->PerformColourTasks(tasks);
}

// Finds the current type's entry in kTypes and passes its permission on. A type missing from the
// table would leave the blocks with their earlier permission.
void cNameAndColourForm::UpdatePermissions()
{
    for (const sTypeEntry& entry : kTypes)
        if (entry.mType == mChannelType)
            SetPermissionBlockingWidgets(entry.mPermission);
}

void cNameAndColourForm::SetPermissionBlockingWidgets(eUserPermissions permission)
{
    for (cPermissionBlockingWidget* block : {mNameEditBlock, mNameResetBlock, mColourSelectBlock, mColourResetBlock}) {
        block->SetEnabled(true);
        block->SetPermission(permission);
    }
}

// Running the type change again with the same index fetches the data set anew, so the range limits
// and the visibility of the range controls follow the new configuration.
void cNameAndColourForm::MixerConfigurationChanged() { ChannelTypeChanged(mTypeList->CurrentIndex()); }
