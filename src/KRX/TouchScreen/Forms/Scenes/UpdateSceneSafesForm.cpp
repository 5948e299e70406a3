/*
 * Lets the user pick a range of scenes and a filter of what to update in them, then sends that
 * update to the scene client. The base class supplies the table, the model here holds a rack
 * filter and a surface filter, and two linked fields hold the range as zero-based scene indexes.
 * Apply either asks first or goes straight to PerformUpdateScenes, which splits the range around
 * locked scenes and sends one request for each unlocked run. Closing and applying both write the
 * filters to a file, and LoadFilters brings them back. Busy reports from the client drive a
 * progress message while scenes are being worked on.
 */
#include "KRX/TouchScreen/Forms/Scenes/UpdateSceneSafesForm.h"

#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/SaveFileCommit.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProgressBar.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/UpdateSceneSafesFormPopup.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QSaveFile>
#include <QVBoxLayout>

namespace UpdateSceneSafesFormLocal {
// ReadFilters accepts exactly this value. A change to what WriteFilters puts out needs a new
// number here, or files in the old layout would be read as if they were in the new one.
constexpr UBYTE kFileVersion = 1;

const sMixerConfigurationSettings& CurrentMixerConfiguration()
{
    // Static because the function returns a reference, which has to stay valid after the call. It
    // stands in when there is no discovery or no rack, so callers get a default configuration and
    // need no null check.
    static const sMixerConfigurationSettings none;
    if (cDiscovery* discovery = cDiscovery::Instance())
        if (cStageBoxDiscoveryObjectBase* rack = discovery->GetStageBoxDiscoveryObject())
            return rack->GetMixerConfiguration();
    return none;
}

cExternalControllerManagerBase* ExternalControllers()
{
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetExternalControllerManager() : nullptr;
}
} // namespace UpdateSceneSafesFormLocal

// ---- the table model -------------------------------------------------------------

cUpdateSceneSafesTableModel::cUpdateSceneSafesTableModel(QObject* parent) : cRecallSceneSafesTableModelBase(parent)
{
}

// Here and in the five methods below, one item of each strip kind is switched off and the rest
// stay on. The items are compared as plain numbers, so inserting a value earlier in one of these
// enums would silently switch off a different item.
bool cUpdateSceneSafesTableModel::InputSafeTypeEnabled(tTypes::eInputSafeType item) const { return int(item) != 15; }
bool cUpdateSceneSafesTableModel::MixSafeTypeEnabled(tTypes::eMixSafeType item) const { return int(item) != 12; }
bool cUpdateSceneSafesTableModel::FXSendSafeTypeEnabled(tTypes::eFXSendSafeType item) const { return int(item) != 4; }
bool cUpdateSceneSafesTableModel::FXReturnSafeTypeEnabled(tTypes::eFXReturnSafeType item) const
{
    return int(item) != 5;
}
bool cUpdateSceneSafesTableModel::MIDISafeTypeEnabled(tTypes::eMIDIStripSafeType item) const { return int(item) != 1; }
bool cUpdateSceneSafesTableModel::DCASafeTypeEnabled(tTypes::eDCASafeType item) const { return int(item) != 3; }

void cUpdateSceneSafesTableModel::SetStageBoxSceneSafesOrRecallFilter(const cStageBoxSceneSafesOrRecallFilter& filter)
{
    mStageBoxFilter = filter;
    // A filter can come from a file saved under another mixer configuration, so it is fitted to
    // the current one as soon as it is taken in.
    mStageBoxFilter.FitFilterToMixerConfig(UpdateSceneSafesFormLocal::CurrentMixerConfiguration());
}

void cUpdateSceneSafesTableModel::MixerConfigurationChanged()
{
    // Fitted before the base class reacts, so that whatever the base refreshes already reads the
    // adjusted filter.
    mStageBoxFilter.FitFilterToMixerConfig(UpdateSceneSafesFormLocal::CurrentMixerConfiguration());
    cRecallSceneSafesTableModelBase::MixerConfigurationChanged();
}

// ---- the form --------------------------------------------------------------------

cUpdateSceneSafesForm::cUpdateSceneSafesForm(cUpdateSceneSafesFormPopup* popup, cSceneManagerIntermediateClient* client)
    : cRecallSceneSafesFormBase(new cUpdateSceneSafesTableModel(nullptr), popup), mPopup(popup),
      mModelTyped(static_cast<cUpdateSceneSafesTableModel*>(mRecallModel)),
      mClient(client ? client
                     : (cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient()
                                                        : nullptr)),
      mFilePath(cFileLocations::SceneUpdateFiltersFilePath())
{
    using namespace UpdateSceneSafesFormLocal;
    SetHelpTag("UpdateSceneSafes");
    setObjectName("cUpdateSceneSafesForm");
    // Comes before the lines below because they use the panel and the buttons in mUi.
    CreateUI(tr("Update", "Table button label"), tr("Ignore", "Table button label"), "RECALL_FILTER_BUTTON");
    const double s = cScreenScaling::GetScalingFactor();
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mUi->mMainPanel->SetStyle("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER", true);
    mUi->mMainPanel->SetFont(fonts->mPanelTitleStyle, true);
    mUi->mMainPanel->SetTitle(tr("Update Scene Range"), UBYTE(int(36 * s)), Qt::Horizontal, Qt::AlignHCenter);
    mUi->mCloseButton->show();
    mUi->mSetAllButton->hide();
    mUi->mResetAllButton->hide();
    mUi->mSoftkeyButton->setEnabled(false);

    auto makeField = [this, fonts](const char* name, cUserControlDataRepresenter*& representer) {
        auto* field = new cValueWidget(mUi->mMainPanel);
        field->setObjectName(name);
        field->setFixedSize(cScreenScaling::Scaled(80), cScreenScaling::Scaled(40));
        // The value font: the text entry style's near-black digits did not
        // show on the field's dark face.
        field->Init(fonts->mValueStyle, cValueWidget::DISPLAY_STYLE_SLIDER);
        return field;
    };
    mStartField = makeField("mStartSceneField", mStartRepresenter);
    mEndField = makeField("mEndSceneField", mEndRepresenter);
    {
        // The braces limit the lock to the creation of the two representers, and it is gone again
        // before the fields are connected.
        cSyscallPollLocker lock;
        mStartRepresenter = new cUserControlDataRepresenter(
            mStartField, "Scene Form Update Scenes Start Field", cProjectUIUtility::GetSceneNumberRepresentedData(),
            ExternalControllers(), cUserControl::LINEAR, false, nullptr);
        mEndRepresenter = new cUserControlDataRepresenter(
            mEndField, "Scene Form Update Scenes End Field", cProjectUIUtility::GetSceneNumberRepresentedData(),
            ExternalControllers(), cUserControl::LINEAR, false, nullptr);
    }
    mStartField->ConnectToValueInterpreter(mStartRepresenter->GetValueInterpreter());
    mEndField->ConnectToValueInterpreter(mEndRepresenter->GetValueInterpreter());
    // Both ends start at index 0, which the user knows as scene 1. No signal is wanted for these
    // starting values.
    mStartRepresenter->SetSelectedDataNoEmit(0);
    mEndRepresenter->SetSelectedDataNoEmit(0);
    auto* startLabel = new cTextDisplay(tr("Start Scene:"), fonts->mLabelStyle, mUi->mMainPanel);
    auto* endLabel = new cTextDisplay(tr("End Scene:"), fonts->mLabelStyle, mUi->mMainPanel);
    mApplyButton = new cSwitchWidget(mUi->mMainPanel);
    mApplyButton->setObjectName("ApplyButton");
    // Copies the size of the close button, which sits beside it in the same row.
    mApplyButton->setFixedSize(mUi->mCloseButton->size());
    ApplySwitchStyleByName(mApplyButton, "MOMENTARY_GREEN");
    mApplyButton->SetLabelText(tr("Apply", "Button label"));
    new cPermissionBlockingWidget(mApplyButton, this, eUP_SceneStore);

    auto* fields = new QHBoxLayout;
    fields->addWidget(startLabel);
    fields->addSpacing(int(10 * s));
    fields->addWidget(mStartField);
    fields->addSpacing(int(50 * s));
    fields->addWidget(endLabel);
    fields->addSpacing(int(10 * s));
    fields->addWidget(mEndField);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mApplyButton);
    buttons->addSpacing(int(10 * s));
    buttons->addWidget(mUi->mCloseButton);
    buttons->addSpacing(int(5 * s));
    auto* outer = new QHBoxLayout;
    // Of the spare width, two thirds go to the left of the fields and one third between the fields
    // and the buttons.
    outer->addStretch(2);
    outer->addLayout(fields);
    outer->addStretch(1);
    outer->addLayout(buttons);
    if (auto* panelLayout = qobject_cast<QVBoxLayout*>(mUi->mMainPanel->layout())) {
        panelLayout->insertLayout(1, outer);
        // Inserted at the same position after the row, which pushes the row down to position 2 and
        // leaves the gap above it.
        panelLayout->insertSpacing(1, int(5 * s));
    }

    // Queued, so the three slots run from the event loop and not inside the client's own call, and
    // they keep the order in which the signals were sent. With no client the form still opens, but
    // it gets no busy reports and SendUpdate does nothing.
    if (mClient) {
        connect(mClient, &cSceneManagerIntermediateClient::DisplaySceneAddingObjectsBusyStatus, this,
                &cUpdateSceneSafesForm::DisplaySceneAddingObjectsBusyStatusSlot, Qt::QueuedConnection);
        connect(mClient, &cSceneManagerIntermediateClient::RemoveSceneAddingObjectsBusyStatus, this,
                &cUpdateSceneSafesForm::RemoveSceneAddingObjectsBusyStatusSlot, Qt::QueuedConnection);
        connect(mClient, &cSceneManagerIntermediateClient::SceneAddingObjectsBusyStatusChanged, this,
                &cUpdateSceneSafesForm::SceneAddingObjectsBusyStatusChangedSlot, Qt::QueuedConnection);
    }
    // Forwards the button to the form's own ApplyPressed signal, which is connected to
    // UpdateScenesApply a few lines below. Emitting that signal therefore has the same effect as
    // the button.
    connect(mApplyButton, &cSwitchWidget::Released, this, &cUpdateSceneSafesForm::ApplyPressed);
    connect(mStartRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cUpdateSceneSafesForm::StartSceneSelectedDataChanged);
    connect(mEndRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cUpdateSceneSafesForm::EndSceneSelectedDataChanged);
    connect(this, &cSceneSafesFormBase::RequestToClose, this, &cUpdateSceneSafesForm::UpdateScenesClosing);
    connect(this, &cUpdateSceneSafesForm::ApplyPressed, this, &cUpdateSceneSafesForm::UpdateScenesApply);
    // Made once and shown again for each busy period, unlike the question and the locked notice,
    // which are rebuilt every time. It has no buttons, so RemoveSceneAddingObjectsBusyStatusSlot
    // has to close it.
    mBusyMessage = new cPopupMessage(this, tr("Scenes Busy"), tr("Please wait"), POPUP_BUTTONS_NONE,
                                     MESSAGE_ICON_INFORMATION, false, true, nullptr, true);
}

// Goes through the signalling setter, so the end field follows when needed. To set a whole range,
// set the start first: with the start still at 10, an end of 7 would be put back to 10.
void cUpdateSceneSafesForm::SetStartScene(UWORD scene) { mStartRepresenter->SetSelectedData(scene); }
UWORD cUpdateSceneSafesForm::GetStartScene() const { return mStartRepresenter->GetSelectedData(); }
void cUpdateSceneSafesForm::SetEndScene(UWORD scene) { mEndRepresenter->SetSelectedData(scene); }
UWORD cUpdateSceneSafesForm::GetEndScene() const { return mEndRepresenter->GetSelectedData(); }

// Keeps the end from falling below the start by moving the end up. With a range of 2 to 5, a new
// start of 8 gives 8 to 8. The end is set without a signal, so EndSceneSelectedDataChanged is not
// run in turn.
void cUpdateSceneSafesForm::StartSceneSelectedDataChanged(UWORD SceneNumber)
{
    if (GetEndScene() < SceneNumber)
        mEndRepresenter->SetSelectedDataNoEmit(SceneNumber);
}

// The start always wins: with a start of 8, choosing 3 as the end puts the end back to 8 and
// leaves the start alone.
void cUpdateSceneSafesForm::EndSceneSelectedDataChanged(UWORD SceneNumber)
{
    if (SceneNumber < GetStartScene())
        mEndRepresenter->SetSelectedDataNoEmit(GetStartScene());
}

void cUpdateSceneSafesForm::SetBlocked(bool blocked)
{
    if (mPopup)
        mPopup->SetBlocked(blocked);
}

// Called on both ways out of the form, so that no external controller stays attached to a field of
// a closed popup.
void cUpdateSceneSafesForm::ReleaseExternalControl()
{
    if (cExternalControllerManagerBase* manager = UpdateSceneSafesFormLocal::ExternalControllers())
        manager->DisconnectCurrentWidget();
}

// ---- layers: everything of this form goes on the dialog, above the pull-out -------------

void cUpdateSceneSafesForm::AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking)
{
    if (!widget)
        return;
    const double s = cScreenScaling::GetScalingFactor();
    // Uses the size of the rectangle and ignores its position, centring it on a 1024 by 768 area
    // times the scaling factor. At factor 1, a widget of 400 by 200 lands at 312, 284.
    const QRect centred(int((s * 1024 - rect.width()) * 0.5), int((s * 768 - rect.height()) * 0.5), rect.width(),
                        rect.height());
    if (cUserInterfaceDialog* dialog = mPopup ? mPopup->GetDialog() : nullptr) {
        dialog->PublicAddToGlobalLayer(sLayeredWidgetDetail{widget, centred, int(layer), blocking});
        return;
    }
    // No dialog (a form on its own): shown over the form itself.
    widget->setGeometry(centred);
    widget->show();
    widget->raise();
}

void cUpdateSceneSafesForm::RemoveFromGlobalLayer(QWidget* widget)
{
    if (!widget)
        return;
    if (cUserInterfaceDialog* dialog = mPopup ? mPopup->GetDialog() : nullptr)
        dialog->PublicRemoveFromGlobalLayer(widget);
    // Hidden and made a child of this form again, whichever parent the layer gave it, so it is
    // deleted along with the form.
    widget->hide();
    widget->setParent(this);
}

void cUpdateSceneSafesForm::AddToLocalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking)
{
    AddToGlobalLayer(widget, rect, layer, blocking);
}

void cUpdateSceneSafesForm::RemoveFromLocalLayer(QWidget* widget) { RemoveFromGlobalLayer(widget); }

// ---- closing and applying ----------------------------------------------------------

void cUpdateSceneSafesForm::UpdateScenesClosing()
{
    // Closing without applying still saves the filters, so the choices in the table are kept
    // although no scene was updated.
    ReleaseExternalControl();
    SaveFilters();
    if (mPopup)
        mPopup->Close();
}

void cUpdateSceneSafesForm::UpdateScenesApply()
{
    cPreferencesManagerClient* preferences =
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetPreferencesManagerClient() : nullptr;
    // Without a preferences client there is no question and the update starts at once. When the
    // question is shown, the update waits for PopupResult, while the release, the save and the
    // close below go ahead in either case.
    if (preferences && preferences->GetSceneEditingConifmration())
        DisplayConfirmUpdateScenesMessage();
    else
        PerformUpdateScenes();
    ReleaseExternalControl();
    SaveFilters();
    if (mPopup)
        mPopup->Close();
}

void cUpdateSceneSafesForm::DisplayConfirmUpdateScenesMessage()
{
    delete mConfirmation;
    // The fields hold indexes and the user sees numbers, hence the added 1: a start of 4 and an
    // end of 6 ask about scenes 5 to 7. When both are equal the wording names one scene.
    const UWORD start = GetStartScene(), end = GetEndScene();
    const QString text = start == end ? tr("Update scene %1\nContinue?").arg(start + 1)
                                      : tr("Update scenes %1 to %2\nContinue?").arg(start + 1).arg(end + 1);
    mConfirmation = new cPopupMessage(this, tr("Updates Scenes?"), text, POPUP_BUTTONS_YES_NO, MESSAGE_ICON_QUESTION,
                                      false, true, nullptr, false);
    SetBlocked(true);
    mConfirmation->Display();
    // Tells the client that an answer is pending. PopupResult takes this back for any answer, and
    // a path that skipped it would leave the client waiting.
    if (mClient)
        mClient->InformWaitingForSceneEditConfirmation(true);
}

void cUpdateSceneSafesForm::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    // The source is compared because the locked-scenes notice is made with this form as well, and
    // its OK must not start another update. The null test matters too, since a null source would
    // otherwise equal a question that was never made.
    if (Result == MESSAGE_RESULT_POSITIVE_ACTION && Source && Source == mConfirmation)
        PerformUpdateScenes();
    if (mClient)
        mClient->InformWaitingForSceneEditConfirmation(false);
    SetBlocked(false);
}

// Reads the range and the filters at the time of the update, not at the time the question was
// shown.
void cUpdateSceneSafesForm::PerformUpdateScenes()
{
    const UWORD start = GetStartScene(), end = GetEndScene();
    // Both filters are copied once, so every run of the range is sent with the same values.
    const cStageBoxSceneSafesOrRecallFilter rack = *GetStageBoxSceneSafesOrRecallFilter();
    const cSurfaceSceneSafesOrRecallFilter surface = *GetSurfaceSceneSafesOrRecallFilter();
    // Here first is the start of the run being gathered and last the latest unlocked scene seen.
    // With 3 to 7 chosen and 5 locked, the loop reaches 5 with first 3 and last 4 and sends 3 to
    // 4. It then sets first to 6, and the send after the loop covers 6 to 7.
    int first = start, last = start;
    bool told = false;
    // The end is included in the range, and the second test stops the loop at index 499, the last
    // scene.
    for (int i = start; i <= end && i < 500; ++i) {
        if (!SceneLocked(UWORD(i))) {
            last = i;
            continue;
        }
        // After a locked scene first is beyond last, so a second locked scene in a row sends
        // nothing. The test against i covers a locked scene at the very start, where first and
        // last are both still equal to it and it would otherwise be sent.
        if (first <= last && first != i)
            SendUpdate(UWORD(first), UWORD(last), rack, surface);
        first = i + 1;
        // One notice for the whole range, however many locked scenes are met. The notice from an
        // earlier update is deleted before the new one is made.
        if (!told) {
            told = true;
            delete mLockedMessage;
            mLockedMessage = new cPopupMessage(this, tr("Some scenes are locked"),
                                               tr("Some of the selected scenes are\nlocked and will not be updated"),
                                               POPUP_BUTTONS_OK, MESSAGE_ICON_WARNING, false, true, nullptr, false);
            mLockedMessage->Display();
            SetBlocked(true);
        }
    }
    // Sends the run still open at the end of the range. If the last scene was locked, first is one
    // past it and nothing is left to send.
    if (first <= last)
        SendUpdate(UWORD(first), UWORD(last), rack, surface);
}

bool cUpdateSceneSafesForm::SceneLocked(UWORD scene) const
{
    cStageBoxSceneManagerIntermediateData* data = mClient ? mClient->GetStageBoxIntermediateData() : nullptr;
    // Without a client or its data a scene counts as unlocked, so the range is not split and no
    // notice appears.
    return data && data->GetSceneLocked(scene);
}

void cUpdateSceneSafesForm::SendUpdate(UWORD first, UWORD last, const cStageBoxSceneSafesOrRecallFilter& rack,
                                       const cSurfaceSceneSafesOrRecallFilter& surface)
{
    // Both ends are zero-based indexes and belong to the range, so a single scene is sent with
    // first equal to last.
    if (mClient)
        mClient->UpdateScenes(first, last, rack, surface);
}

// ---- the busy message --------------------------------------------------------------

void cUpdateSceneSafesForm::DisplaySceneAddingObjectsBusyStatusSlot()
{
    // Clearing the maximum makes the first positive count of the new period the full amount. The
    // bar is set back to 0 before the message shows, so the end of the last period does not
    // appear.
    mBusyMaximum = 0;
    mBusyMessage->UpdateProgress(0);
    SetBlocked(true);
    mBusyMessage->Display();
}

void cUpdateSceneSafesForm::SceneAddingObjectsBusyStatusChangedSlot(int NumberOfAddObjects)
{
    // The count is what is still left to do, and the highest one seen stands for the whole. A new
    // high moves the maximum and leaves the bar where it is.
    if (NumberOfAddObjects > mBusyMaximum) {
        mBusyMaximum = NumberOfAddObjects;
        return;
    }
    const int maximum = mBusyMessage->GetProgressBar() ? mBusyMessage->GetProgressBar()->maximum() : 100;
    // Turns what is left into what is done. With a bar up to 100 and a maximum of 40, a count of
    // 30 gives 100 - 30 / 40 * 100 = 25, and a count of 0 gives 100.
    const double progress = maximum - double(NumberOfAddObjects) / mBusyMaximum * maximum;
    mBusyMessage->UpdateProgress(UBYTE(int(progress)));
}

void cUpdateSceneSafesForm::RemoveSceneAddingObjectsBusyStatusSlot()
{
    SetBlocked(false);
    mBusyMessage->Close();
}

// ---- the filters file --------------------------------------------------------------

void cUpdateSceneSafesForm::RefreshFromFilters()
{
    // ReadFilters changes the model alone, so the states, side indicators and headers are brought
    // into line with it here.
    UpdateStageBoxOtherState();
    UpdateSurfaceOtherState();
    UpdateStageBoxRelatedSideButtonIndicators();
    UpdateSurfaceRelatedSideButtonIndicators();
    UpdateHeaders();
}

bool cUpdateSceneSafesForm::ReadFilters(QIODevice& device)
{
    // Starts at 0 so that an empty device, which leaves it untouched, is logged as version 0.
    char version = 0;
    if (device.read(&version, 1) != 1 || UBYTE(version) != UpdateSceneSafesFormLocal::kFileVersion) {
        QZ_ERROR("Invalid Scene Update Filters Version: %d", int(UBYTE(version)));
        return false;
    }
    cStageBoxSceneSafesOrRecallFilter rack;
    cSurfaceSceneSafesOrRecallFilter surface;
    // Both records or neither: a record the reader refuses keeps the filters shown.
    if (!rack.Read(device) || !surface.Read(device))
        return false;
    // The rack filter goes in through the setter, which also fits it to the current mixer
    // configuration. The surface filter has no such step and is assigned directly.
    mModelTyped->SetStageBoxSceneSafesOrRecallFilter(rack);
    *mModelTyped->GetSurfaceFilter() = surface;
    return true;
}

// The order is version, rack filter, surface filter, and ReadFilters depends on exactly that order
// because nothing in between marks where a record begins.
void cUpdateSceneSafesForm::WriteFilters(QIODevice& device) const
{
    const char version = char(UpdateSceneSafesFormLocal::kFileVersion);
    device.write(&version, 1);
    mModelTyped->StageBoxFilter().Write(device);
    mModelTyped->SurfaceFilter().Write(device);
}

void cUpdateSceneSafesForm::LoadFilters()
{
    // No file yet is an ordinary case, so it is not logged and the filters stay as they are.
    if (!QFile::exists(mFilePath))
        return;
    QFile file(mFilePath);
    if (!file.open(QIODevice::ReadOnly)) {
        QZ_ERROR("Could not open file %s", qPrintable(mFilePath));
        return;
    }
    // Read whole first, so that a short or damaged file changes nothing.
    QByteArray bytes = file.readAll();
    file.close();
    // The buffer reads from the byte array without owning it, so the array has to outlive it, as
    // it does here.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The table is refreshed after a complete read. After a refused one the model is unchanged and
    // there is nothing to refresh.
    if (ReadFilters(buffer))
        RefreshFromFilters();
}

void cUpdateSceneSafesForm::SaveFilters()
{
    const QString folder = QFileInfo(mFilePath).absolutePath();
    // The folder may not exist on the first save. If it cannot be made, opening the file below
    // fails and that is what gets logged.
    if (!QFileInfo(folder).isDir())
        QDir().mkpath(folder);
    // Written aside and renamed into place: a failed write leaves the old file whole.
    QSaveFile file(mFilePath);
    if (!file.open(QIODevice::WriteOnly)) {
        QZ_ERROR("Could not open file %s", qPrintable(mFilePath));
        return;
    }
    WriteFilters(file);
    // Has to come after the last write. QSaveFile replaces the target on commit, and without one
    // it discards what was written.
    if (!cSaveFileCommit::Commit(file))
        QZ_ERROR("Could not write to file %s", qPrintable(mFilePath));
}

// Fills the model from the device and leaves RefreshFromFilters to others, whereas LoadFilters
// runs it itself. The device is returned so that calls can be chained.
QIODevice& operator>>(QIODevice& device, cUpdateSceneSafesForm& form)
{
    form.ReadFilters(device);
    return device;
}

QIODevice& operator<<(QIODevice& device, const cUpdateSceneSafesForm& form)
{
    form.WriteFilters(device);
    return device;
}
