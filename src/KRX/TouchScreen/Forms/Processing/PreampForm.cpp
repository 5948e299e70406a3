/*
 * Lays out the preamp page and keeps it on the selected channel: it shows the source that feeds
 * the channel, takes another choice and patches it on Apply. A channel or patch change runs
 * UpdateToReceivePoint, which caches the channel's source and moves the source list and socket
 * field to it. The user's choice goes the other way, through SocketSelectChanged and
 * SocketViewChanged, and leaves the patch alone until ApplyPressed. Both paths end in
 * TestForDirtyStatus, which compares choice and patch and is held back while several controls
 * move. An entry's index in a source list doubles as its eSource value, so both orders must agree.
 */
#include "KRX/TouchScreen/Forms/Processing/PreampForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SocketManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/KRXQtGUIComponents/UserPermissionSource.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/LibraryForm.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>

namespace PreampFormLocal {
const char* const kTitledPanelStyle = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
// The number that, together with eAudioSourceMonitorDSP, picks the send point behind the SigGen
// entry. The constructor looks the point up once.
constexpr UWORD kSignalGeneratorNumber = 9;

// The source list's entry of each socket location; -1: no entry (MixRack Xq).
const int kSourceSelectOfLocation[cSocket::NUMBER_OF_SOCKET_LOCATIONS] = {
    cPreampForm::eSourceSurfaceSockets,  cPreampForm::eSourceSurfaceZv56,    cPreampForm::eSourceSurfaceIOPort4,
    cPreampForm::eSourceSurfaceIOPort5,  cPreampForm::eSourceMixRackSockets, cPreampForm::eSourceMixRackZv12,
    cPreampForm::eSourceMixRackZv34,     -1,                                 cPreampForm::eSourceMixRackIOPort1,
    cPreampForm::eSourceMixRackIOPort2,  cPreampForm::eSourceMixRackIOPort3, cPreampForm::eSourceUSB,
};

// The entries' texts, shared with every form that names a source.
const char* const kSourceSelectTexts[cPreampForm::kNumberOfSourceSelects] = {
    QT_TRANSLATE_NOOP("cUICommonTr", "Unassigned"),         QT_TRANSLATE_NOOP("cUICommonTr", "MixRack Sockets"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Surface Sockets"),    QT_TRANSLATE_NOOP("cUICommonTr", "Surface Zv 5/6"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Surface I/O Port 4"), QT_TRANSLATE_NOOP("cUICommonTr", "Surface I/O Port 5"),
    QT_TRANSLATE_NOOP("cUICommonTr", "USB"),                QT_TRANSLATE_NOOP("cUICommonTr", "MixRack Zv 1/2"),
    QT_TRANSLATE_NOOP("cUICommonTr", "MixRack Zv 3/4"),     QT_TRANSLATE_NOOP("cUICommonTr", "MixRack I/O Port 1"),
    QT_TRANSLATE_NOOP("cUICommonTr", "MixRack I/O Port 2"), QT_TRANSLATE_NOOP("cUICommonTr", "MixRack I/O Port 3"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Rack FX"),            QT_TRANSLATE_NOOP("cUICommonTr", "SigGen"),
};

// Looks the text up at run time in the cUICommonTr context, the one the source texts are marked
// with above; another context here would leave them untranslated. The comment is part of the
// lookup key.
QString CommonText(const char* text, const char* comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

// Asked for at each use rather than kept. The callers test the result for null and then work with
// an empty list or plain data.
cSocketManager* Sockets()
{
    return cUIManagerHolder::Instance()->GetSocketManager();
}

// May be null as well; ChosenSources then refuses every choice.
cAudioSendReceivePointManager* Points()
{
    return cUIManagerHolder::Instance()->GetAudioSendReceivePointManager();
}

// Places a child in unscaled base units relative to its parent, which owns it from then on. The
// object name is set here so that a widget can be found by it.
template <typename tWidget> tWidget* Place(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* widget = new tWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}
} // namespace PreampFormLocal

// Builds the widget tree in base units and does nothing else: no texts, styles or drivers. The
// constructor scales the tree once afterwards, so a position changed here must stay unscaled.
void Ui_cPreampForm::setupUi(QWidget* form)
{
    using PreampFormLocal::Place;
    // A name given by the creator of the form is kept.
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cPreampForm"));
    form->resize(cPreampForm::kDesignWidth, cPreampForm::kDesignHeight);

    mSourceSelectPanel = Place<cStyledPanel>(form, "mSourceSelectPanel", 10, 10, 484, 130);
    mSourceSelectMono = Place<cListSelectionWidget>(mSourceSelectPanel, "mSourceSelectMono", 10, 60, 200, 35);
    // Lies exactly on the mono list. ChangeChannel shows one of the two by the channel's width, so
    // both must keep the same place.
    mSourceSelectStereo = Place<cListSelectionWidget>(mSourceSelectPanel, "mSourceSelectStereo", 10, 60, 200, 35);
    mApplyButton = Place<cSwitchWidget>(mSourceSelectPanel, "mApplyButton", 350, 40, 100, 30);
    mCancelButton = Place<cSwitchWidget>(mSourceSelectPanel, "mCancelButton", 350, 80, 100, 30);
    mSocketLabel = Place<cTextDisplay>(mSourceSelectPanel, "mSocketLabel", 190, 40, 160, 15);
    mSocketField = Place<cValueWidget>(mSourceSelectPanel, "mSocketField", 230, 60, 80, 40);
    mSocketDescription = Place<cTextDisplay>(mSourceSelectPanel, "mSocketDescription", 225, 110, 90, 15);

    mPreampOptionPanel = Place<cStyledPanel>(form, "mPreampOptionPanel", 500, 10, 280, 130);
    mPreampOnSurfaceButton = Place<cSwitchWidget>(mPreampOptionPanel, "mPreampOnSurfaceButton", 60, 61, 160, 30);

    mPreampPanel = Place<cStyledPanel>(form, "mPreampPanel", 10, 146, 335, 276);
    m48VSwitch = Place<cSwitchWidget>(mPreampPanel, "m48VSwitch", 201, 50, 80, 60);
    mGainValue = Place<cValueWidget>(mPreampPanel, "mGainValue", 201, 124, 80, 62);
    mPadSwitch = Place<cSwitchWidget>(mPreampPanel, "mPadSwitch", 201, 210, 80, 60);
    mSceneSafeSwitch = Place<cSwitchWidget>(mPreampPanel, "mSceneSafeSwitch", 40, 50, 100, 60);
    // Covers the whole area of m48VSwitch (x 169 to 310 against 201 to 281, same height), so the
    // two cannot be used at the same time.
    mSRCBypassSwitch = Place<cSwitchWidget>(mPreampPanel, "mSRCBypassSwitch", 169, 50, 141, 60);

    mStereoImagePanel = Place<cStyledPanel>(form, "mStereoImagePanel", 10, 428, 335, 122);
    mStereoImageMode = Place<cListSelectionWidget>(mStereoImagePanel, "mStereoImageMode", 30, 40, 120, 60);
    mStereoImageWidthValue =
        Place<cWidthValueWidget>(mStereoImagePanel, "mStereoImageWidthValue", 201, 40, 80, 62);

    mTrimPanel = Place<cStyledPanel>(form, "mTrimPanel", 351, 146, 143, 404);
    mPolaritySwitch = Place<cSwitchWidget>(mTrimPanel, "mPolaritySwitch", 20, 50, 80, 60);
    mTrimValue = Place<cValueWidget>(mTrimPanel, "mTrimValue", 20, 124, 80, 62);
    mTrimMeter = Place<cStereoReadyMeterContainer>(mTrimPanel, "mTrimMeter", 115, 50, 16, 331);

    // The panel with the hint and the face below share one place, 500, 146 in the form. The face
    // is created later and so lies on top when both are visible.
    mPreAmpModelPanel = Place<cStyledPanel>(form, "mPreAmpModelPanel", 500, 146, 280, 404);
    mPreampModelHint = Place<cTextDisplay>(mPreAmpModelPanel, "mPreampModelHint", 10, 182, 260, 40);
    // The face takes its size from its picture; its controls sit on it.
    mPreampModelFace = Place<cImageWidget>(form, "mPreampModelFace", 500, 146, 280, 404);
    mModelInSwitch = Place<cSwitchWidget>(mPreampModelFace, "mModelInSwitch", 49, 38, 52, 64);
    mModelInLED = Place<cLEDWidget>(mPreampModelFace, "mModelInLED", 9, 65, 40, 40);
    mModelStage1ValveSwitch = Place<cSwitchWidget>(mPreampModelFace, "mModelStage1ValveSwitch", 20, 134, 52, 64);
    mModelHarmonicRotary = Place<cRotaryWidget>(mPreampModelFace, "mModelHarmonicRotary", 30, 201, 70, 70);
    mModelStage2BiasRotary = Place<cRotaryWidget>(mPreampModelFace, "mModelStage2BiasRotary", 151, 80, 68, 68);
    mModelStage2ValveSwitch = Place<cSwitchWidget>(mPreampModelFace, "mModelStage2ValveSwitch", 132, 163, 52, 64);
    mModelDriveSwitch = Place<cSwitchWidget>(mPreampModelFace, "mModelDriveSwitch", 189, 224, 52, 64);
    mModelGridResonanceRotary =
        Place<cRotaryWidget>(mPreampModelFace, "mModelGridResonanceRotary", 36, 313, 56, 56);
    mModelOutTrimRotary = Place<cRotaryWidget>(mPreampModelFace, "mModelOutTrimRotary", 151, 306, 70, 70);
    mPreampModelMeter = Place<cStereoReadyMeterContainer>(mPreampModelFace, "mPreampModelMeter", 252, 50, 16, 331);
}

cPreampForm::cPreampForm(QWidget* parent) : cPreampForm(parent, eWholePage) {}

// Builds the page in a fixed order: widgets, their setup, scaling, then drivers and connections,
// and last the first channel. With eWidgetsOnly it stops after the library form, so that page has
// no drivers from here and does not follow the selected channel.
cPreampForm::cPreampForm(QWidget* parent, eBuild build) : cFormBase(parent), mUi(std::make_unique<Ui_cPreampForm>())
{
    SetHelpTag("Preamp");
    const double factor = cScreenScaling::GetScalingFactor();
    // Base size times the screen factor, cut to whole pixels: a factor of 1.5 gives 375 by 324.
    mSetupMenuSize = QSize(int(250 * factor), int(216 * factor));
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (cAudioSendReceivePointManager* points = holder->GetAudioSendReceivePointManager())
        mSignalGeneratorSendPoint = points->GetSendPoint(eAudioSourceMonitorDSP, PreampFormLocal::kSignalGeneratorNumber);
    // The form's own size is scaled here, since the call that scales the tree further down is for
    // the children.
    setFixedSize(int(kDesignWidth * factor), int(kDesignHeight * factor));

    mUi->setupUi(this);
    CreateSourceSide();
    CreatePreampPanel();
    CreateTrimPanel();
    CreateStereoImagePanel();
    CreatePreampOptionPanel();
    CreatePreampModelArea();
    CreateHighlights();
    // Has to follow the creation of all placed widgets and must run once: a second run would scale
    // their geometry again, and a child made later is not reached by it.
    cScreenScaling::ScaleWidgetUIChildren(this);
    // The permission blocks cover their panels as scaled.
    for (cPermissionBlockingWidget* block : {mSourceBlock, mPreampBlock, mStereoBlock, mPreampOnSurfaceBlock})
        if (block && block->parentWidget())
            block->UpdateShowing();
    mLibraryForm = new cLibraryForm(this, eLibraryTypePreampModel, build != eWidgetsOnly);
    if (build == eWidgetsOnly)
        return;

    // Precedes the connections and ChangeChannel below, which use drivers and the socket
    // representer.
    CreateDrivers();
    CreateSetupMenuPopup();
    CreateStaticAssignments();

    if (cUIUserProfileManager* profiles = holder->GetUIUserProfileManager())
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this, &cPreampForm::PermissionChanged);
    if (cUserPermissionSource* source = cUserPermissionSource::Get())
        connect(source, &cUserPermissionSource::PermissionChanged, this, &cPreampForm::PermissionChanged);
    UpdateFormContextMenu();

    // Connected after CreateSourceSide has filled the lists, so the entry set there does not call
    // SocketSelectChanged before a channel and the representer are in place.
    connect(mUi->mSourceSelectMono, &cListSelectionWidget::CurrentIndexChanged, this, &cPreampForm::SocketSelectChanged);
    connect(mUi->mSourceSelectStereo, &cListSelectionWidget::CurrentIndexChanged, this,
            &cPreampForm::SocketSelectChanged);
    // The representer must exist by now: it is the sender here, and ChangeChannel reaches it
    // through UpdateToReceivePoint without a null test.
    connect(mSocketRepresenter, &cUserControlDataRepresenter::TextChanged, this, &cPreampForm::SocketViewChanged);
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cPreampForm::ChangeChannel);
    // Fills the page for the channel already selected, as ChannelChanged reports later changes. It
    // comes last because UpdateToReceivePoint relies on the list connections above to set up the
    // socket field.
    ChangeChannel(holder->GetCurrentlySelectedChannel());
}

// Sets up the source panel: both lists with the same entries, the two buttons and the socket
// field. The panel is covered by a block bound to the input patchbay permission.
void cPreampForm::CreateSourceSide()
{
    using namespace PreampFormLocal;
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    Ui_cPreampForm& ui = *mUi;

    ui.mSourceSelectPanel->SetStyle(kTitledPanelStyle);
    SetPanelTitle(ui.mSourceSelectPanel, CommonText("Source Select", "Processing control"));
    mSourceBlock = new cPermissionBlockingWidget(ui.mSourceSelectPanel, this, eUP_InputPatchbay);

    for (cListSelectionWidget* list : {ui.mSourceSelectMono, ui.mSourceSelectStereo}) {
        list->Init(this, this, fonts->mListStyle, fonts->mListSelectedStyle, fonts->mListStyle,
                   fonts->mListPopupStyle);
        if (list->GetPopup())
            list->GetPopup()->SetHelpTag("SocketTypeSelect");
        // Entries go in by ascending index, so a list's CurrentIndex can be compared directly with
        // an eSource value. Leaving one out or sorting them would make the page patch a different
        // source from the one shown.
        for (UBYTE index = 0; index < kNumberOfSourceSelects; ++index)
            list->AddItem(SourceSelectText(index), true);
        list->SetCurrentIndex(eSourceUnassigned);
    }
    // The mono list stands until ChangeChannel knows the channel's width, which matches
    // GetVisibleSourceList without a channel.
    ui.mSourceSelectStereo->hide();

    ApplySwitchStyleByName(ui.mApplyButton, "MOMENTARY_GREEN");
    ui.mApplyButton->SetLabelText(CommonText("Apply", "Button label"));
    ApplySwitchStyleByName(ui.mCancelButton, "MOMENTARY_RED");
    ui.mCancelButton->SetLabelText(CommonText("Cancel", "Button label"));
    // There is no choice to take back yet; from the first channel on TestForDirtyStatus decides.
    ui.mCancelButton->setEnabled(false);
    connect(ui.mApplyButton, &cSwitchWidget::Released, this, &cPreampForm::ApplyPressed);
    connect(ui.mCancelButton, &cSwitchWidget::Released, this, &cPreampForm::CancelPressed);

    ui.mSocketField->Init(fonts->mProjectFontManager->mStyleArial14_FFFFFF, cValueWidget::DISPLAY_STYLE_NORMAL);
    ui.mSocketField->setFixedSize(80, 40);
    ui.mSocketField->SetCurrentPos(0);
    for (cTextDisplay* label : {ui.mSocketLabel, ui.mSocketDescription})
        label->SetFontStyle(fonts->mLabelStyle);
    // A starting list only. SetSocketFieldForEntry replaces it when a socket entry is chosen.
    if (cSocketManager* sockets = Sockets())
        mSocketList = sockets->GetInputSockets(cSocket::LOC_MIXRACK_LOCAL);
}


// The title bar is 32 base units high, scaled here and passed as a byte: a factor of 1.5 gives 48,
// and a factor of 8 would already exceed the byte's 255.
void cPreampForm::SetPanelTitle(cStyledPanel* panel, const QString& title)
{
    panel->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    panel->SetTitle(title, UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal, Qt::AlignHCenter);
}

// Translates on each call, so the result follows the translators installed at that time. An index
// past the table gives a null string rather than a read beyond it.
QString cPreampForm::SourceSelectText(UBYTE index)
{
    if (index >= kNumberOfSourceSelects)
        return QString();
    return PreampFormLocal::CommonText(PreampFormLocal::kSourceSelectTexts[index], "Audio source/destination");
}

// Searches the location table backwards, from entry to location. Unassigned, Rack FX and SigGen
// stand for no location and give false, with the output left untouched; the table's -1 cannot
// match because the index is unsigned.
bool cPreampForm::SocketLocationOfSourceSelect(UBYTE index, int& location)
{
    for (int candidate = 0; candidate < cSocket::NUMBER_OF_SOCKET_LOCATIONS; ++candidate)
        if (PreampFormLocal::kSourceSelectOfLocation[candidate] == index) {
            location = candidate;
            return true;
        }
    return false;
}

// The list that counts for the current channel. The hidden one may still hold an entry from an
// earlier channel, so the choice must be read through here; without a channel the mono list is
// returned.
cListSelectionWidget* cPreampForm::GetVisibleSourceList() const
{
    return mChannel && mChannel->IsStereo() ? mUi->mSourceSelectStereo : mUi->mSourceSelectMono;
}

// A null pointer or a widget that is not a cUserControl fails the cast and is ignored.
void cPreampForm::ReleaseFromExternalControl(QWidget* control)
{
    if (auto* userControl = qobject_cast<cUserControl*>(control))
        userControl->PublicRequestDisconnection();
}

// ---- following the channel -------------------------------------------------

void cPreampForm::ChangeChannel(cChannel* Channel)
{
    // A channel without a preamp is not taken up: the page keeps the previous channel and its
    // connections.
    if (!Channel || !Channel->HasChannelTypeGotPreamp())
        return;
    // Called with 1 while mChannel is still the old channel, and with 0 at the end once the new
    // one is fully shown. Both calls read the member, so neither may move across the assignment.
    CreateDynamicChannelAssignments(1);
    if (mChannel) {
        disconnect(mChannel, &cChannel::ChannelStartReceivePointUpdated, this, &cPreampForm::ReceivePointUpdated);
        // From input to input the meter is simply linked anew below. A channel of another kind
        // skips that step, so the old link has to be dropped here.
        if (mChannel->IsInputKind() && !Channel->IsInputKind() && mModelMeterDriver)
            mModelMeterDriver->UnlinkMeters();
    }
    // Set directly, so the suspend calls nested in the steps below find the test already held and
    // do not release it. The single test at the end then sees list, field and source together
    // instead of a half-moved page.
    mSuspendDirtyTest = true;
    mChannel = Channel;
    UpdateFormContextMenu();

    const bool stereo = Channel->IsStereo();
    mUi->mSourceSelectStereo->setVisible(stereo);
    mUi->mSourceSelectMono->setVisible(!stereo);

    PreampModelModeChanged();
    // Having a preamp and being an input are separate tests, so other kinds of channel get this
    // far. They have no model meter link and show no hint.
    if (!Channel->IsInputKind()) {
        SetHelpTag("ExtIn");
        mUi->mPreampModelHint->hide();
    } else {
        SetHelpTag("Preamp");
        if (mModelMeterDriver) {
            mModelMeterDriver->SetStereo(stereo);
            cGUIMeteringUtility::LinkToMeteringRepeater(mModelMeterDriver, Channel->GetPostPreampModelMeterPoint());
        }
        mUi->mPreampModelHint->show();
    }
    // Width and image mode apply to a pair, so a mono input hides them just as other channel kinds
    // do.
    ShowStereoImage(Channel->IsInputKind() && stereo);
    if (mTrimMeterDriver) {
        mTrimMeterDriver->SetStereo(stereo);
        cGUIMeteringUtility::LinkToMeteringRepeater(mTrimMeterDriver, Channel->GetPostDigitalAttenMeterPoint());
    }

    connect(Channel, &cChannel::ChannelStartReceivePointUpdated, this, &cPreampForm::ReceivePointUpdated,
            Qt::UniqueConnection);
    // Lets go of the field before it is moved to the new channel's socket, so that a control still
    // connected to it does not carry over.
    mUi->mSocketField->PublicRequestDisconnection();
    UpdateToReceivePoint();
    mSuspendDirtyTest = false;
    TestForDirtyStatus();

    UpdatePreampBlock();
    UpdateTFTConnectedControls();
    CreateDynamicChannelAssignments(0);
    mGainEditConfirmed = false;
}

void cPreampForm::ReceivePointUpdated(cChannel* Channel)
{
    // A late signal from a channel no longer shown must not redraw the page.
    if (!Channel || Channel != mChannel)
        return;
    // This also runs after ApplyPressed. The choice now equals the patch, so the test at the end
    // turns both buttons off.
    const bool resume = SuspendTestForDirtyStatus();
    mUi->mSocketField->PublicRequestDisconnection();
    UpdateToReceivePoint();
    PerformTestForDirtyStatus(resume);
}

// Null stands for several cases: no channel, an FX send (also logged), no source, or a source that
// is not a socket, such as an FX output. Callers take it as a channel without a preamp socket, not
// as an error.
cSocket* cPreampForm::GetSocketForChannel(cChannel* channel) const
{
    if (!channel)
        return nullptr;
    if (channel->IsFXSend()) {
        QZ_ERROR("cPreampForm:GetSocketForChannel incorectly asking an FX for GetInputSource");
        return nullptr;
    }
    cAudioSendPoint* source = channel->GetInputSource();
    if (!source || source->GetParentType() != PARENT_SOCKET)
        return nullptr;
    return dynamic_cast<cSocket*>(source->GetParent());
}

// Rereads the patch and makes the page show it, discarding any choice not applied; ChangeChannel,
// ReceivePointUpdated and CancelPressed all rely on this. The socket assignments are called with 1
// before mSocket changes and with 0 after.
void cPreampForm::UpdateToReceivePoint()
{
    const bool resume = SuspendTestForDirtyStatus();
    CreateDynamicSocketAssignments(1);
    // Drops all connections from the old socket to this form, not just the three made below, so
    // one made elsewhere has to be renewed after each update.
    if (mSocket)
        disconnect(mSocket, nullptr, this, nullptr);
    if (mChannel && mChannel->IsFXSend()) {
        QZ_ERROR("cPreampForm:UpdateToReceivePoint incorectly asking an FX for GetInputSource");
        PerformTestForDirtyStatus(resume);
        return;
    }

    mSocket = GetSocketForChannel(mChannel);
    // The paired channel's socket, for which a missing pair simply gives null.
    mPartnerSocket = mChannel ? GetSocketForChannel(mChannel->GetPairedChannel()) : nullptr;
    // Plugging a unit in or out can change what the socket offers while the patch stays the same,
    // so the panel follows the socket's own signals too.
    if (mSocket) {
        connect(mSocket, &cSocket::ExistsChanged, this, &cPreampForm::UpdatePreampPanel);
        connect(mSocket, &cSocket::HasPreampChanged, this, &cPreampForm::UpdatePreampPanel);
        connect(mSocket, &cSocket::HasSRCBypassChanged, this, &cPreampForm::UpdatePreampPanel);
    }
    // Must come before the calculation below, which reads this cached source rather than asking
    // the channel. TestForDirtyStatus compares with the same cached value, so a new patch counts
    // only after passing through here.
    mInputSource = mChannel ? mChannel->GetInputSource() : nullptr;

    const sSourceSettings settings = CalculateCurrentSourceSettings();
    if (settings.mSourceSelectIndex != kNoSourceSelect) {
        // Setting the list's entry sets the socket field up for it again,
        // which puts it on the entry's first socket before the one below:
        // when the field already serves this entry at this width (another
        // channel on the same kind of source) it is only moved.
        cListSelectionWidget* list = GetVisibleSourceList();
        // Going from a mono channel on index 3 of the MixRack sockets to another mono one on index
        // 7 skips this call and just moves the field to 7. A stereo channel there fails the width
        // test, and the field is first set up for pairs.
        if (list->CurrentIndex() != settings.mSourceSelectIndex || mSocketFieldEntry != settings.mSourceSelectIndex ||
            mSocketFieldStereo != mChannel->IsStereo())
            list->SetCurrentIndex(settings.mSourceSelectIndex);
        // The representer announces the entry it shows now, and again once
        // its driver has taken the new value; the shown socket is the one read.
        mSocketRepresenter->SetSelectedData(settings.mSocketIndex);
        mSelectedSocketIndex = settings.mSocketIndex;
    }
    UpdatePreampPanel();
    CreateDynamicSocketAssignments(0);
    PerformTestForDirtyStatus(resume);
}

// Turns the cached source into the page's terms, a list entry and a position within it. The sixth
// socket of a location mapped to eSourceMixRackSockets gives that entry and index 5. Nothing on
// the page is changed, so the dirty test can call it freely.
cPreampForm::sSourceSettings cPreampForm::CalculateCurrentSourceSettings() const
{
    sSourceSettings settings;
    if (!mChannel || !mInputSource)
        return settings;
    const eAudioPointParent parent = mInputSource->GetParentType();
    if (parent == PARENT_SOCKET) {
        auto* socket = dynamic_cast<cSocket*>(mInputSource->GetParent());
        const int location = socket ? int(socket->GetLocation()) : -1;
        const int index = location >= 0 && location < cSocket::NUMBER_OF_SOCKET_LOCATIONS
                              ? PreampFormLocal::kSourceSelectOfLocation[location]
                              : -1;
        // Reached by a parent that is not a cSocket, a location outside the table, or one without
        // an entry. The list entry stays unset, which makes UpdateToReceivePoint leave the list
        // alone.
        if (index < 0) {
            QZ_ERROR("Unhandeled Socket Type");
            settings.mSocketIndex = kSocketNotInList;
            return settings;
        }
        settings.mSourceSelectIndex = UBYTE(index);
        const QList<cSocket*> list =
            PreampFormLocal::Sockets() ? PreampFormLocal::Sockets()->GetInputSockets(socket->GetLocation())
                                       : QList<cSocket*>();
        // The index is the place in the location's list, not a socket number, because
        // ChosenSources picks by place as well. A socket missing from its list keeps its entry but
        // gets the marker value.
        const int position = list.indexOf(socket);
        settings.mSocketIndex = position < 0 ? kSocketNotInList : UWORD(position);
        return settings;
    }
    if (parent == PARENT_FX_UNIT) {
        // An FX output's number serves directly as the index, and ChosenSources hands it back to
        // GetSendPoint in the same way.
        settings.mSourceSelectIndex = eSourceRackFX;
        settings.mSocketIndex = mInputSource->GetAudioSource().mNumber;
        return settings;
    }
    // Relies on the order of eAudioPointParent: sockets have been dealt with above, and the other
    // kinds ahead of PARENT_FX_UNIT are taken here.
    if (parent < PARENT_FX_UNIT) {
        const sAudioSource source = mInputSource->GetAudioSource();
        // Other sources can share the monitor DSP type, so the number has to match too. Whatever
        // is not the signal generator is shown as Unassigned.
        const bool signalGenerator = mSignalGeneratorSendPoint && source.meType == eAudioSourceMonitorDSP &&
                                     source.mNumber == mSignalGeneratorSendPoint->GetAudioSource().mNumber;
        settings.mSourceSelectIndex = signalGenerator ? eSourceSigGen : eSourceUnassigned;
        // The index says nothing for these two entries, whose socket field is hidden;
        // SetSocketFieldForEntry passes 0 for them too.
        settings.mSocketIndex = 0;
        return settings;
    }
    QZ_ERROR("I don't think we should get this far.");
    return settings;
}

// Serves the entries that stand for a socket location, apart from USB, whose list
// SetSocketFieldForEntry fetches itself. Any other index is logged and gives an empty list, from
// which ChosenSources can patch nothing.
QList<cSocket*> cPreampForm::GetInputSocketsBySourceSelectIndex(UBYTE index) const
{
    int location = 0;
    if (index == eSourceUSB || !SocketLocationOfSourceSelect(index, location)) {
        QZ_ERROR("Unhandeled Source Select Index");
        return {};
    }
    cSocketManager* sockets = PreampFormLocal::Sockets();
    return sockets ? sockets->GetInputSockets(cSocket::eSocketLocation(location)) : QList<cSocket*>();
}

// MixRack and surface sockets have data sets of their own. Other entries, or a missing manager,
// get the plain numbering for the channel's width.
sRepresentedData* cPreampForm::GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE index) const
{
    cSocketManager* sockets = PreampFormLocal::Sockets();
    const bool stereo = mChannel && mChannel->IsStereo();
    if (sockets && index == eSourceMixRackSockets)
        return sockets->GetMixRackInputSocketsRepresentedData(stereo);
    if (sockets && index == eSourceSurfaceSockets)
        return sockets->GetSurfaceInputSocketsRepresentedData(stereo);
    return stereo ? cProjectUIUtility::GetStereoRepresentedData() : cProjectUIUtility::GetDefaultRepresentedData();
}

// ---- choosing a source ------------------------------------------------------

void cPreampForm::SocketSelectChanged(int)
{
    if (!mChannel)
        return;
    const bool resume = SuspendTestForDirtyStatus();
    // The clamp turns -1, a list without a selection, into the first entry and keeps the value
    // within a byte.
    SetSocketFieldForEntry(UBYTE(qBound(0, GetVisibleSourceList()->CurrentIndex(), 255)));
    PerformTestForDirtyStatus(resume);
}

// Fits label, field, socket list and data set to a chosen entry. It needs a channel, which both
// its caller and the callers above that have tested. The socket list is replaced before the data
// set, since a text change raised by the latter makes SocketViewChanged read the list.
void cPreampForm::SetSocketFieldForEntry(UBYTE index)
{
    using PreampFormLocal::CommonText;
    Ui_cPreampForm& ui = *mUi;
    const bool stereo = mChannel->IsStereo();
    sRepresentedData* plain =
        stereo ? cProjectUIUtility::GetStereoRepresentedData() : cProjectUIUtility::GetDefaultRepresentedData();
    // A location's sockets are listed once, so the entry and the width say
    // all that the field was set up for.
    mSocketFieldEntry = index;
    mSocketFieldStereo = stereo;
    switch (index) {
    case eSourceUnassigned:
    case eSourceSigGen:
        // The field is released before it is hidden, so that no outside control stays connected to
        // something the user cannot see.
        ui.mSocketField->PublicRequestDisconnection();
        ui.mSocketLabel->hide();
        ui.mSocketField->hide();
        mSocketRepresenter->SetDataSet(plain, 0);
        return;
    case eSourceMixRackSockets:
    case eSourceSurfaceSockets:
        ui.mSocketLabel->show();
        ui.mSocketField->show();
        ui.mSocketLabel->SetText(CommonText("Socket", "Processing control"));
        mSocketList = GetInputSocketsBySourceSelectIndex(index);
        mSocketRepresenter->SetDataSet(GetInputSocketsDataRepresenterBySourceSelectIndex(index));
        return;
    // The socket list is left as it was: FX choices are checked against the number of FX outputs
    // instead.
    case eSourceRackFX:
        ui.mSocketLabel->show();
        ui.mSocketField->show();
        ui.mSocketLabel->SetText(CommonText("FX Output", "Processing control"));
        mSocketRepresenter->SetDataSet(stereo ? cProjectUIUtility::GetFXUnitOutputStereoRepresentedData()
                                              : cProjectUIUtility::GetFXUnitOutputRepresentedData());
        return;
    default:
        break;
    }
    // A range test on the enumeration's order: it takes in the Zv and I/O port entries and USB,
    // which lies between them. A new entry placed inside the range would be treated as a socket
    // location.
    if (index >= eSourceSurfaceZv56 && index <= eSourceMixRackIOPort3) {
        ui.mSocketLabel->show();
        ui.mSocketField->show();
        ui.mSocketLabel->SetText(CommonText("Socket", "Processing control"));
        cSocketManager* sockets = PreampFormLocal::Sockets();
        // USB is fetched by its location because the helper refuses that entry.
        if (index == eSourceUSB)
            mSocketList = sockets ? sockets->GetInputSockets(cSocket::LOC_SURFACE_USB) : QList<cSocket*>();
        else
            mSocketList = GetInputSocketsBySourceSelectIndex(index);
        mSocketRepresenter->SetDataSet(plain);
        // A stereo pair needs a socket after the chosen one. Too few sockets
        // leave the range on the first entry, which Apply then refuses.
        const int highest = mSocketList.size() - (stereo ? 2 : 1);
        // With 8 sockets a mono channel can choose 0 to 7 and a stereo one 0 to 6, as 6 pairs with
        // 7. A single socket on a stereo channel gives -1, raised to 0 before the unsigned cast
        // could turn it into a huge maximum.
        mSocketRepresenter->SetMinMaxDataAndValue(0, UWORD(std::max(0, highest)), 0);
        return;
    }
    // Takes back the entry noted above, so the next UpdateToReceivePoint sets the field up anew
    // instead of merely moving it.
    mSocketFieldEntry = kNoSourceSelect;
    QZ_ERROR("Unhandled selection, %d", int(index));
}

void cPreampForm::SocketViewChanged(QString)
{
    if (!mChannel)
        return;
    const bool resume = SuspendTestForDirtyStatus();
    // The index comes from the representer; the text in the signal is for display and is not
    // parsed.
    mSelectedSocketIndex = mSocketRepresenter->GetSelectedData();
    QString description;
    // USB sockets alone show a description, and other entries clear the line. The size test covers
    // a field value beyond the current list, as with an empty one.
    if (GetVisibleSourceList()->CurrentIndex() == eSourceUSB && mSelectedSocketIndex < mSocketList.size())
        if (cAudioSendPoint* point = mSocketList[mSelectedSocketIndex]->GetSendPoint())
            description = point->GetDescription();
    mUi->mSocketDescription->SetText(description);
    PerformTestForDirtyStatus(resume);
}

// ---- the dirty test, Apply and Cancel ------------------------------------------

bool cPreampForm::SuspendTestForDirtyStatus()
{
    // Returns true only to the call that started the suspension. ReceivePointUpdated gets true,
    // UpdateToReceivePoint inside it gets false, and so the inner resume does nothing and the test
    // runs once at the outer end. Each result must be passed to PerformTestForDirtyStatus on the
    // way out.
    const bool wasSuspended = mSuspendDirtyTest;
    mSuspendDirtyTest = true;
    return !wasSuspended;
}

void cPreampForm::PerformTestForDirtyStatus(bool resume)
{
    // An outer caller still holds the test and will run it.
    if (!resume)
        return;
    mSuspendDirtyTest = false;
    TestForDirtyStatus();
}

namespace PreampFormLocal {
// The left and right sources the page's choice stands for; false when the
// choice names a socket or FX output that does not exist, which is never patched.
bool ChosenSources(UBYTE index, UWORD n, bool stereo, const QList<cSocket*>& sockets, cAudioSendPoint* signalGenerator,
                   cAudioSendPoint*& left, cAudioSendPoint*& right)
{
    cAudioSendReceivePointManager* points = Points();
    // Both sides start on the muted point. Unassigned patches exactly this, and a mono choice
    // leaves the right side on it.
    left = right = points ? points->GetMutedChannelSendPoint() : nullptr;
    if (!points)
        return false;
    if (index == cPreampForm::eSourceUnassigned)
        return true;
    if (index >= cPreampForm::eSourceMixRackSockets && index <= cPreampForm::eSourceMixRackIOPort3) {
        // With 8 sockets, n = 7 is accepted for mono and refused for stereo, which would need an
        // index 8. The sum is computed as int, so the largest UWORD does not wrap to 0 and slip
        // through.
        if (n >= sockets.size() || (stereo && n + 1 >= sockets.size()))
            return false;
        left = sockets[n]->GetSendPoint();
        if (stereo)
            right = sockets[n + 1]->GetSendPoint();
        // A listed socket may still have no send point, and a stereo choice counts only with both.
        return left && (!stereo || right);
    }
    if (index == cPreampForm::eSourceRackFX) {
        // The limit is the number of FX outputs, as these have no socket list; the pair rule is
        // the same as for sockets.
        const UWORD outputs = cAudioSendReceivePointManager::GetNumberOfSendPoints(eAudioSourceFXOutput);
        if (n >= outputs || (stereo && n + 1 >= outputs))
            return false;
        left = points->GetSendPoint(eAudioSourceFXOutput, n);
        if (stereo)
            right = points->GetSendPoint(eAudioSourceFXOutput, UWORD(n + 1));
        return true;
    }
    if (index == cPreampForm::eSourceSigGen) {
        if (!signalGenerator)
            return false;
        // One generator feeds both sides, so the channel's width does not matter.
        left = right = signalGenerator;
        return true;
    }
    return false;
}
} // namespace PreampFormLocal

// Sets Apply and Cancel from the difference between the cached patch and the choice on the page.
// It does nothing while suspended, so whoever suspends must see to a later run or the buttons go
// stale.
void cPreampForm::TestForDirtyStatus()
{
    if (mSuspendDirtyTest || !mChannel)
        return;
    const sSourceSettings current = CalculateCurrentSourceSettings();
    const int shown = GetVisibleSourceList()->CurrentIndex();
    // A patch the page has no entry for counts as changed whatever is shown. Otherwise entry and
    // index must both match: the same index 3 under another location is a different socket.
    const bool dirty = current.mSourceSelectIndex == kNoSourceSelect || current.mSourceSelectIndex != shown ||
                       current.mSocketIndex != mSelectedSocketIndex;
    // Apply only what can be patched: a choice past the end of its list
    // (a location without sockets, the last socket of a stereo pair) is not.
    cAudioSendPoint* left = nullptr;
    cAudioSendPoint* right = nullptr;
    // Only the verdict is used here; the two points found are dropped, and ApplyPressed looks them
    // up again.
    const bool patchable = shown >= 0 && PreampFormLocal::ChosenSources(UBYTE(shown), mSocketRepresenter->GetSelectedData(),
                                                                        mChannel->IsStereo(), mSocketList,
                                                                        mSignalGeneratorSendPoint, left, right);
    mUi->mApplyButton->setEnabled(dirty && patchable);
    // Cancel does not depend on the choice being patchable, so the user can also back out of one
    // that Apply refuses.
    mUi->mCancelButton->setEnabled(dirty);
}

void cPreampForm::ApplyPressed()
{
    if (!mChannel)
        return;
    // Done before the index is read below, so that an outside control no longer moves the field
    // while the choice is being patched.
    mUi->mSocketField->PublicRequestDisconnection();
    const int index = GetVisibleSourceList()->CurrentIndex();
    // Catches -1, an empty selection, before the cast to UBYTE would make it 255.
    if (index < 0 || index >= kNumberOfSourceSelects) {
        QZ_ERROR("Unhandled selection, %d", index);
        return;
    }
    const UWORD n = mSocketRepresenter->GetSelectedData();
    cAudioSendPoint* left = nullptr;
    cAudioSendPoint* right = nullptr;
    // Checked again at the press, because sockets or channel width may differ from when the button
    // was enabled. A refusal leaves the present patch as it is.
    if (!PreampFormLocal::ChosenSources(UBYTE(index), n, mChannel->IsStereo(), mSocketList, mSignalGeneratorSendPoint,
                                        left, right)) {
        QZ_ERROR("No source %d of selection %d to patch", int(n), index);
        return;
    }
    // The patch change comes back through ReceivePointUpdated, which reads it.
    mChannel->SetInputSource(left, right);
}

// No earlier choice is stored. As nothing reaches the channel before Apply, rereading its source
// is enough to restore list and field, and the test at the end then finds them equal.
void cPreampForm::CancelPressed()
{
    if (!mChannel)
        return;
    const bool resume = SuspendTestForDirtyStatus();
    mUi->mSocketField->PublicRequestDisconnection();
    UpdateToReceivePoint();
    PerformTestForDirtyStatus(resume);
}
