/*
 * Builds a sliding library browser and turns its keys into requests to the library manager client.
 * A channel change sets mChannel, from which come the keys' enabled state, the recall permission
 * and the net object names to store or recall. Answers from the keyboard and the confirmations
 * return through KeyboardResult and PopupResult, which lead on to the Perform methods. Changes the
 * client announces rebuild the list and its painters together. mOwnerShown and
 * mLibrarySwitchDisabled decide whether the surface's key is heeded, while mOnLayer and mHolder
 * record what has to release the widget when it closes or its owner goes.
 */
#include "KRX/TouchScreen/Forms/LibraryForm.h"

#include "KRX/KRXCommon/Surface/StoredNameRules.h"
#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryFormIntermediate.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/LibraryListWidgetPainters.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/LibraryFormKit.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <map>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace LibraryFormLocal {
// The panel's title of each type this form serves; null for the others.
const char* PanelTitle(eLibraryType type)
{
    switch (type) {
    case eLibraryTypeGate:
        return "Gate Libraries";
    case eLibraryTypeComp:
        return "Deep Compressor Libraries";
    case eLibraryTypePEQ:
        return "Parametric EQ Libraries";
    case eLibraryTypeGEQ:
        return "Graphic EQ Libraries";
    case eLibraryTypeFXPEQ:
        return "FX Unit PEQ Libraries";
    case eLibraryTypeInput:
        return "Input Channel Libraries";
    case eLibraryTypeMix:
        return "Mix Channel Libraries";
    case eLibraryTypePreampModel:
        return "Preamp Model Libraries";
    case eLibraryTypeBallistics:
        return "Metering Ballistics Libraries";
    default:
        return nullptr;
    }
}

// Groups count as mix kind, so the strip type has to tell them apart. SetRecallPermission needs
// this because it guards a group's compressor and EQ with the input permissions, not the mix ones.
bool IsGroup(const cChannel* channel)
{
    const eChannelStripType strip = channel->GetChannelStripKey().mType;
    return channel->IsMixKind() && (strip == eMonoGroupChannelStrip || strip == eStereoGroupChannelStrip);
}

QString SurfacePrefix()
{
    // The discovery object may be absent, so the pointer is tested before it is asked for the
    // prefix.
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return QString::fromLatin1(surface ? surface->GetHostPrefix() : "");
}

// The objects whose target the channel names alone, whatever the purpose.
using tTarget = QString (cChannel::*)() const;
// Indexed by the eLibraryObject value, so the entries must stand in the order of that enumeration.
// A null entry sends GetLibraryObjectTargetNames on to its own branch for that object. A new
// object needs a method here, or a null and a branch there; entries left off the end are null as
// well.
const tTarget kTargets[eLibraryObjectCount] = {
    nullptr, // trim: only with the preamp
    &cChannel::GetHPFAudioObjectName,
    &cChannel::GetLPFAudioObjectName,
    &cChannel::GetGateAudioObjectName,
    &cChannel::GetGateSCFAudioObjectName,
    &cChannel::GetPEQAudioObjectName,
    &cChannel::GetCompAudioObjectName,
    &cChannel::GetDelayAudioObjectName,
    nullptr, // preamp: only when latched, with its partner's
    &cChannel::GetGEQAudioObjectName,
    nullptr, // FX unit: the FX library's
    &cChannel::GetFXUnitPEQAudioObjectName,
    nullptr, // stereo image: only on a pair
    &cChannel::GetPreampModelAudioObjectName,
    nullptr, // metering ballistics: the surface's
};

cSwitchWidget* MakeKey(QWidget* parent, const char* name, const char* style, const char* label)
{
    auto* key = new cSwitchWidget(parent);
    key->setObjectName(name);
    ApplySwitchStyleByName(key, style);
    key->SetLabelText(cLibraryFormKit::ButtonLabel(label));
    return key;
}
// The one page of each library type whose list the external controls drive:
// the driver's name is the type's, so a second page of that type gets none.
std::map<int, const cLibraryForm*>& ListDriverOwners()
{
    // Built on first use and shared by the browsers of all types. The constructor path claims an
    // entry in CreateUI and the destructor gives it back.
    static std::map<int, const cLibraryForm*> owners;
    return owners;
}
} // namespace LibraryFormLocal

// The order of the steps matters. CreateUI comes first because everything later touches its
// widgets. ConnectSignals must precede RefreshLibraryLists, which disconnects the selection signal
// and connects it again: the other way round the signal would be connected twice. ChangeChannel
// comes last and sets the keys for the channel selected now.
cLibraryForm::cLibraryForm(cFormBase* owner, eLibraryType type, bool withListDriver)
    : cPopupMenuBase(owner, South), mOwner(owner), mLibraryType(type)
{
    setObjectName(QStringLiteral("cLibraryForm - ") + sLibraryKey::GetTypeAlias(type));
    SetHelpTag("Library");
    mFadeParent = true;
    resize(kWidth, kHeight);
    cScreenScaling::ScaleWidget(this);
    CreateUI(withListDriver);
    CreateMessagePopups();
    ConnectSignals();
    mLibrariesBlock = new cPermissionBlockingWidget(this, owner, eUP_Libraries);
    RefreshLibraryLists();
    ChangeChannel(cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetCurrentlySelectedChannel()
                                                  : nullptr);
    // A widget announces its end before it deletes its children, so the
    // browser hears of it whether it is parked with its owner or open on
    // the holder.
    if (owner)
        connect(owner, &QObject::destroyed, this, &cLibraryForm::OwnerDestroyed);
}

cLibraryForm::~cLibraryForm()
{
    // Once OwnerDestroyed has cleared mOwner, both steps are skipped, so neither the keyboard nor
    // the layer is touched after the owner has gone.
    if (mOwner) {
        if (mKeyboard && mKeyboard->IsOpen())
            mKeyboard->Close();
        if (mOnLayer)
            mOwner->RemoveFromLocalLayer(this);
    }
    // A browser gives up the claim only if it holds it. If page A drives the Gate list and page B
    // found it taken, B's end leaves A's entry alone; A's end frees the type for the next browser
    // built.
    auto& owners = LibraryFormLocal::ListDriverOwners();
    const auto owned = owners.find(int(mLibraryType));
    if (owned != owners.end() && owned->second == this)
        owners.erase(owned);
    // The list goes as a child after this: empty it before its rows go.
    mList->RemoveAllItems();
    // The painters are not the list's to delete: this form owns them and frees them once no row is
    // left.
    qDeleteAll(mPainters);
}

void cLibraryForm::CreateUI(bool withListDriver)
{
    using namespace LibraryFormLocal;
    mPanel = new cStyledPanel(this);
    mPanel->setGeometry(0, 0, kWidth, kHeight);
    auto* panelLayout = new QHBoxLayout(mPanel);
    panelLayout->setObjectName("mLibraryPanelHorizontalLayout");
    panelLayout->setSpacing(5);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(mPanel);
    frame->setObjectName("mLibraryFrame");
    frame->setStyleSheet("background-color: transparent;");
    panelLayout->addWidget(frame);

    mList = new cKRXListboxWidget(frame);
    mList->setObjectName("mLibraryList");
    // Positions are in unscaled units of the 340 by 300 panel. The list spans 5 to 205 across and
    // the keys 215 to 335, which leaves a margin of 5 on each side. The key column is 165 high:
    // less three gaps of 15, that gives four keys 30 each when shared equally.
    mList->setGeometry(5, 35, 200, 260);
    auto* keys = new QWidget(frame);
    keys->setObjectName("widget");
    keys->setGeometry(215, 35, 120, 165);
    auto* keysLayout = new QVBoxLayout(keys);
    keysLayout->setObjectName("mLibraryButtonsLayout");
    keysLayout->setSpacing(15);
    keysLayout->setContentsMargins(0, 0, 0, 0);
    mRecallButton = MakeKey(keys, "mRecallButton", "MOMENTARY_GREEN", "Recall");
    mStoreNewButton = MakeKey(keys, "mStoreNewButton", "MOMENTARY_YELLOW", "Store New");
    mOverwriteButton = MakeKey(keys, "mOverwriteButton", "MOMENTARY_YELLOW", "Overwrite");
    mDeleteButton = MakeKey(keys, "mDeleteButton", "MOMENTARY_RED", "Delete");
    for (cSwitchWidget* key : {mRecallButton, mStoreNewButton, mOverwriteButton, mDeleteButton})
        keysLayout->addWidget(key);
    mPreampButton = MakeKey(frame, "mPreampButton", "LATCHING_GREY_GREEN", "Recall Preamp");
    mPreampButton->setGeometry(215, 250, 120, 36);
    // Scales the children that exist by now, so it must follow the geometry set above. What is set
    // later has to be scaled by hand, as the title bar's height is below.
    cScreenScaling::ScaleWidgetUIChildren(this);

    if (const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance()) {
        mList->SetFontStyles(fonts->mListSelectedStyle, fonts->mListStyle, fonts->mListPopupStyle);
        mPanel->SetFont(fonts->mPanelTitleStyle, false);
    }
    mPanel->SetStyle("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    const QString alias = sLibraryKey::GetTypeAlias(mLibraryType);
    QString title;
    if (const char* text = PanelTitle(mLibraryType)) {
        // The English title is also the key for the translation lookup in the context
        // "cLibraryForm". A changed title no longer finds its existing translation.
        title = QCoreApplication::translate("cLibraryForm", text);
    } else {
        title = QStringLiteral("Unknown Libraries: ") + alias;
        QZ_ERROR("Unsurported library type: %d", int(mLibraryType));
    }
    // The height is cast to UBYTE, which holds at most 255. A base of 32 therefore fits as long as
    // the screen's scale factor stays below 8.
    mPanel->SetTitle(title, UBYTE(cScreenScaling::Scaled(32)), Qt::Horizontal, Qt::AlignHCenter);
    mPanel->setObjectName(QStringLiteral("mLibraryPanel: ") + alias);

    // This block covers the Recall key alone, beside mLibrariesBlock over the whole browser. It
    // starts switched off and SetRecallPermission turns it on once a channel and a type give it a
    // permission.
    mRecallBlock = new cPermissionBlockingWidget(mRecallButton, mOwner, eUP_Libraries);
    mRecallBlock->SetEnabled(false);
    mPreampButton->setVisible(HasPreampKey());

    if (withListDriver) {
        const QByteArray driverName = QString("%1 Library List Box").arg(alias).toLatin1();
        // First come, first served. An alias "X" gives the driver name "X Library List Box", the
        // same on every page of the type, so the claim is checked before a driver is made. A
        // browser that comes second keeps a null mListDriver and still works by touch.
        auto& owners = ListDriverOwners();
        if (owners.count(int(mLibraryType))) {
            QZ_EVENT("%s is driven on another page already: this page's list is not driven", driverName.constData());
        } else {
            owners[int(mLibraryType)] = this;
            mListDriver = new cListboxControlDriverWrapper(mList, driverName.constData(),
                                                           cLibraryFormKit::Controllers(),
                                                           cListboxControlDriverWrapper::CC_DELTA_DRIVER);
        }
    }
    SetMenuContainer(mPanel, false);
}

void cLibraryForm::CreateMessagePopups()
{
    // Only popups with a fixed text are made here. The two confirmations name the library in
    // question, so they are made anew each time one is asked.
    const QString alias = sLibraryKey::GetTypeAlias(mLibraryType);
    const QString select = cLibraryFormKit::Text("Select a library", "Library popups");
    const char* comment = "Library popups - %1:Library type";
    // Captures `select` by reference, so this lambda must not outlive the method.
    auto error = [this, &select](const QString& title) {
        return cLibraryFormKit::MakeErrorPopup(mOwner, this, title, select);
    };
    mRecallErrorPopup = error(cLibraryFormKit::Text("Recall %1 Error", comment).arg(alias));
    mOverwriteErrorPopup = error(cLibraryFormKit::Text("Overwrite %1 Library Error", comment).arg(alias));
    mDeleteErrorPopup = error(cLibraryFormKit::Text("Delete %1 Library Error", comment).arg(alias));
    mEmptyNamePopup = cLibraryFormKit::MakeEmptyNamePopup(mOwner, this);
    mMemoryErrorPopup = cLibraryFormKit::MakeMemoryErrorPopup(mOwner, this);
}

void cLibraryForm::ConnectSignals()
{
    // The Recall Preamp key has no connection here. It latches, and PreampLatched reads its state
    // at the moment of a recall.
    connect(mRecallButton, &cSwitchWidget::Released, this, &cLibraryForm::RecallButtonClicked);
    connect(mStoreNewButton, &cSwitchWidget::Released, this, &cLibraryForm::StoreNewButtonClicked);
    connect(mOverwriteButton, &cSwitchWidget::Released, this, &cLibraryForm::OverwriteButtonClicked);
    connect(mDeleteButton, &cSwitchWidget::Released, this, &cLibraryForm::DeleteButtonClicked);
    connect(mList, &cListboxWidget::SelectedItemChanged, this, &cLibraryForm::SelectedLibraryChanged);
    if (cUIManagerHolder::HasInstance()) {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cLibraryForm::ChangeChannel);
        // The client announces changes from the thread that delivers engine messages.
        if (cLibraryManagerClient* client = holder->GetLibraryManagerClient())
            connect(client, &cLibraryManagerClient::LibraryChangedSignal, this, &cLibraryForm::LibrariesChanged,
                    Qt::QueuedConnection);
        // The link runs both ways: the intermediate reports the surface's key to the browser, and
        // the browser reports back its closing and whether the key is of use. A close from a
        // recall or a change of user thus reaches the intermediate as well.
        if (cLibraryFormIntermediate* intermediate = holder->GetLibraryFormIntermediate()) {
            connect(intermediate, &cLibraryFormIntermediate::LibrarySwitchStatusChanged, this,
                    &cLibraryForm::LibrarySwitchStatusChanged);
            connect(this, &cPopupMenuBase::IsClosedHasChanged, intermediate,
                    &cLibraryFormIntermediate::SetLibrarySwitchOff);
            connect(this, &cLibraryForm::LibrarySwitchDisabled, intermediate,
                    &cLibraryFormIntermediate::SetLibrarySwitchDisabled);
        }
        if (cUIUserProfileManager* profiles = holder->GetUIUserProfileManager())
            connect(profiles, &cUIUserProfileManager::CurrentUserChanged, this, &cLibraryForm::UserChanged);
    }
    // These two signals keep mOwnerShown up to date. Without them the browser would ignore the
    // surface's key for good, since the flag starts false.
    if (mOwner) {
        connect(mOwner, &cFormBase::AboutToShowFormSignal, this, &cLibraryForm::AboutToShowForm);
        connect(mOwner, &cFormBase::AboutToHideFormSignal, this, &cLibraryForm::AboutToHideForm);
    }
}

void cLibraryForm::SetPopupState(bool open)
{
    if (open)
        Open();
    else
        ForceClose();
}

void cLibraryForm::LibrariesChanged() { RefreshLibraryLists(); }

void cLibraryForm::SelectedLibraryChanged() { ResetEnabledStatus(); }

void cLibraryForm::UserChanged() { Close(); }

void cLibraryForm::RefreshLibraryLists()
{
    // The rebuild moves the selection; the form hears of it once, at the end.
    disconnect(mList, &cListboxWidget::SelectedItemChanged, this, &cLibraryForm::SelectedLibraryChanged);
    // Taken as a copy before the list is emptied, since the selection is lost with the rows.
    const sLibraryKey remembered = cLibraryFormKit::SelectedKey(mList);
    QList<sLibraryKey> keys;
    // The three locations are gathered into one list: factory libraries first, then the user's,
    // then those on the USB drive. Without a client the list simply ends up empty.
    if (cLibraryManagerClient* client = cLibraryFormKit::Client())
        for (eLibraryLocation location : {eLibraryLocationFactory, eLibraryLocationUser, eLibraryLocationUSB})
            client->GetLibraries(keys, location, mLibraryType);
    // Rows go before the painters they are drawn with, as in the destructor. FillList then adds
    // the new painters to the cleared list, keeping mPainters in step with the rows.
    mList->RemoveAllItems();
    qDeleteAll(mPainters);
    mPainters.clear();
    cLibraryFormKit::FillList(mList, keys, mPainters);
    SelectLibraryByNameAndLocation(remembered);
    connect(mList, &cListboxWidget::SelectedItemChanged, this, &cLibraryForm::SelectedLibraryChanged);
    // The handler was disconnected during the rebuild, so the keys are brought into line with the
    // new selection here.
    ResetEnabledStatus();
}

void cLibraryForm::SelectLibraryByNameAndLocation(sLibraryKey key)
{
    // Name and location are both needed, because a factory and a user library may share a name. An
    // invalid key, as when nothing was selected before, falls back to the first row.
    if (key.IsValid())
        cLibraryFormKit::SelectByNameAndLocation(mList, mPainters, key.mName, key.mLocation);
    else
        mList->SetSelectedIndex(0);
}

// Tells whether this type can work with the channel. Ballistics is the reverse of the others: it
// belongs to the surface and is valid only with no channel. A null mChannel therefore does not by
// itself mean that the browser is unusable, and callers must ask this method instead of testing
// the pointer.
bool cLibraryForm::IsChannelValidForLibraryType(cChannel* channel) const
{
    switch (mLibraryType) {
    case eLibraryTypeGate:
        return channel && channel->HasGate();
    case eLibraryTypeComp:
        return channel && channel->HasComp();
    case eLibraryTypePEQ:
        return channel && channel->HasPEQ();
    case eLibraryTypeGEQ:
        return channel && channel->HasGEQ();
    case eLibraryTypeFXPEQ:
        return channel && channel->HasFXUnitPEQ();
    case eLibraryTypeInput:
    case eLibraryTypePreampModel:
        return channel && channel->IsInputKind();
    case eLibraryTypeMix:
        // FX sends are mix kind too, but are left out of the mix channel libraries.
        return channel && channel->IsMixKind() && !channel->IsFXSend();
    case eLibraryTypeBallistics:
        return channel == nullptr;
    default:
        QZ_ERROR("Unsurported library type: %d", int(mLibraryType));
        return false;
    }
}

void cLibraryForm::ResetEnabledStatus()
{
    if (!IsChannelValidForLibraryType(mChannel)) {
        for (cSwitchWidget* key : {mStoreNewButton, mRecallButton, mOverwriteButton, mDeleteButton})
            key->setEnabled(false);
        return;
    }
    const sLibraryKey key = cLibraryFormKit::SelectedKey(mList);
    // Store New needs only a suitable channel. It creates a library, so it stays on even when the
    // list is empty and the other three keys are off.
    mStoreNewButton->setEnabled(true);
    mRecallButton->setEnabled(key.IsValid());
    // Only a selected library of the user's or on the drive can be replaced
    // or deleted: an empty list offers neither.
    const bool changeable = key.IsValid() && key.mLocation != eLibraryLocationFactory;
    mOverwriteButton->setEnabled(changeable);
    mDeleteButton->setEnabled(changeable);
    if (HasPreampKey())
        mPreampButton->setEnabled(mChannel && mChannel->HasPreamp());
}

// Chooses the permission that guards Recall from the type and the kind of channel. For a
// compressor library, an input or a group asks for eUP_InputDynamics, while any other mix channel
// asks for eUP_MixCompressor. Without a channel nothing changes.
void cLibraryForm::SetRecallPermission()
{
    if (!mChannel || !mRecallBlock)
        return;
    // Switched off before the choice, so that a type without a permission of its own leaves no
    // block behind from an earlier call.
    mRecallBlock->SetEnabled(false);
    const bool inputOrGroup = mChannel->IsInputKind() || LibraryFormLocal::IsGroup(mChannel);
    bool guarded = true;
    eUserPermissions permission = eUP_Libraries;
    switch (mLibraryType) {
    case eLibraryTypeGate:
        permission = eUP_InputDynamics;
        break;
    case eLibraryTypeComp:
        permission = inputOrGroup ? eUP_InputDynamics : eUP_MixCompressor;
        break;
    case eLibraryTypePEQ:
        permission = inputOrGroup ? eUP_InputEQ : eUP_MixPEQ;
        break;
    case eLibraryTypeGEQ:
        permission = LibraryFormLocal::IsGroup(mChannel) ? eUP_InputEQ : eUP_MixGEQ;
        break;
    case eLibraryTypeFXPEQ:
        permission = eUP_FXParameters;
        break;
    case eLibraryTypePreampModel:
        permission = eUP_InputPreamp;
        break;
    default:
        // Whole input and mix channel libraries end up here and get no block on the Recall key.
        // The error is logged only for values beyond the last known type.
        guarded = false;
        if (int(mLibraryType) > int(eLibraryTypeBallistics))
            QZ_ERROR("Unknown Library type");
        break;
    }
    if (!guarded)
        return;
    mRecallBlock->SetPermission(permission);
    mRecallBlock->SetEnabled(true);
}

void cLibraryForm::ChangeChannel(cChannel* Channel)
{
    // Must come before mChannel is replaced, or the channel left behind would go on calling
    // ResetEnabledStatus whenever its preamp changes.
    if (mChannel && HasPreampKey())
        disconnect(mChannel, &cChannel::HasPreampChanged, this, &cLibraryForm::ResetEnabledStatus);
    if (IsChannelValidForLibraryType(Channel)) {
        mChannel = Channel;
        // A suitable channel brings the surface's key back, but only on the page shown. A hidden
        // page stays disabled until AboutToShowForm decides afresh.
        if (mLibrarySwitchDisabled && mOwnerShown) {
            mLibrarySwitchDisabled = false;
            emit LibrarySwitchDisabled(false, IsPopupOpen());
        }
    } else {
        mChannel = nullptr;
        // The key is disabled already, so there is nothing new to announce; only the keys and the
        // block follow the lost channel.
        if (mLibrarySwitchDisabled) {
            ResetEnabledStatus();
            SetRecallPermission();
            return;
        }
        // An open browser cannot stay up for a channel its type does not fit. It closes first, so
        // the signal carries the popup state as it is after the close.
        if (IsPopupOpen()) {
            Close();
            mLibrarySwitchDisabled = true;
            emit LibrarySwitchDisabled(true, IsPopupOpen());
        }
    }
    if (mChannel && HasPreampKey())
        connect(mChannel, &cChannel::HasPreampChanged, this, &cLibraryForm::ResetEnabledStatus);
    ResetEnabledStatus();
    SetRecallPermission();
}

// A key that is latched but disabled does not count: if the channel has no preamp, its earlier
// latched state has no effect on a recall.
bool cLibraryForm::PreampLatched() const
{
    return HasPreampKey() && mPreampButton->isEnabled() && mPreampButton->GetCurrentState() != 0;
}

// Gives the net objects that one library object is stored from or recalled to. Storing allows one
// name at most. Recalling may give two, for the preamps of a pair. An object that does not apply
// gives an empty name, which PerformRecall skips; an empty list means that no target could be
// worked out, and that is logged.
QList<QString> cLibraryForm::GetLibraryObjectTargetNames(eLibraryObject object, bool forStore) const
{
    QList<QString> names;
    const cChannel* channel = mChannel;
    // A store always takes in preamp and trim, whatever the latch says. The latch only matters
    // when recalling.
    const bool preamp = forStore || PreampLatched();
    const bool known = object >= 0 && object < eLibraryObjectCount;
    if (!known) {
        QZ_ERROR("Unhandeled eLibraryObject");
    } else if (object == eLibraryObjectMeteringBallistics) {
        names << LibraryFormLocal::SurfacePrefix() + QStringLiteral("Metering Repeater");
    } else if (object == eLibraryObjectFXUnit || !channel) {
        // No unit here; and a channel's objects need a channel.
    } else if (const LibraryFormLocal::tTarget target = LibraryFormLocal::kTargets[object]) {
        names << (channel->*target)();
    } else if (object == eLibraryObjectTrim) {
        // With Recall Preamp unlatched this adds one empty name, so the list is not empty and no
        // error is logged for a case that is quite normal.
        names << (preamp ? channel->GetDigitalAttenuatorName() : QString());
    } else if (object == eLibraryObjectStereoImage) {
        names << (forStore || channel->GetPairedChannel() ? channel->GetStereoImageAudioObjectName() : QString());
    } else if (object == eLibraryObjectPreamp) {
        // The name may be null, so it is tested before conversion. For a paired channel with the
        // key latched, a recall gives both preamps' names; unlatched it gives a single empty name;
        // a store gives the channel's own only.
        const char* own = channel->GetPreampName();
        names << (preamp && own ? QString::fromLatin1(own) : QString());
        // A pair's partner has its own preamp, recalled alike.
        if (!forStore && preamp)
            if (const cChannel* partner = channel->GetPairedChannel())
                if (const char* other = partner->GetPreampName())
                    names << QString::fromLatin1(other);
    }
    if (forStore && names.size() >= 2)
        QZ_ERROR("Multiple net object names for library object");
    if (names.isEmpty())
        QZ_ERROR("No net object name for library object");
    return names;
}

QList<QString> cLibraryForm::GetAllLibraryObjectTargetNamesForStore() const
{
    // Flattens the names of each object into one list, in the order GetLibraryObjects gives the
    // objects. Empty names are kept in it.
    QList<QString> names;
    for (eLibraryObject object : sLibraryKey::GetLibraryObjects(mLibraryType))
        names << GetLibraryObjectTargetNames(object, true);
    return names;
}

void cLibraryForm::StoreNewButtonClicked()
{
    if (!mOwner)
        return;
    // mKeyboard is filled in by this call, so the connection can only be made after it.
    if (cLibraryFormKit::OpenNameKeyboard(mKeyboard, this, mOwner))
        connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cLibraryForm::KeyboardResult);
}

void cLibraryForm::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    Q_UNUSED(Source);
    // The text is read from the keyboard before either handler closes it. Any other result than
    // these two is ignored.
    if (Result == MESSAGE_RESULT_POSITIVE_ACTION)
        KeyboardApplyButtonPressed(mKeyboard->GetText());
    else if (Result == MESSAGE_RESULT_NO_ACTION)
        KeyboardCancelButtonPressed();
}

void cLibraryForm::KeyboardApplyButtonPressed(QString text)
{
    // Closes the keyboard first, so that whatever popup PerformAdd shows does not compete with it.
    // The typed text is a copy and outlives the closing.
    KeyboardCancelButtonPressed();
    PerformAdd(StoredNameRules::TypedName(text));
}

void cLibraryForm::KeyboardCancelButtonPressed()
{
    if (mKeyboard)
        mKeyboard->Close();
}

void cLibraryForm::AskFirst(cPopupMessage* popup)
{
    mList->PublicRequestDisconnection();
    popup->Display();
}

// Stores the channel as a new user library, or asks to overwrite if the name is taken. The checks
// run in order: usable channel, name, client, free memory, duplicate. With no memory free, even a
// name already in use ends at the memory popup.
void cLibraryForm::PerformAdd(QString name)
{
    // The key first: without a channel for the type there is nothing to name.
    if (!mStoreNewButton->isEnabled())
        return;
    QList<QString> names = GetAllLibraryObjectTargetNamesForStore();
    if (names.isEmpty())
        return;
    if (name.isEmpty()) {
        mEmptyNamePopup->Display();
        return;
    }
    cLibraryManagerClient* client = cLibraryFormKit::Client();
    if (!client)
        return;
    if (!client->GetLocalLibraryMemoryFree()) {
        mMemoryErrorPopup->Display();
        return;
    }
    QList<sLibraryKey> userKeys;
    client->GetLibraries(userKeys, eLibraryLocationUser, mLibraryType);
    // Only user libraries count as duplicates. A factory library called "Vocal" does not stop a
    // user library "Vocal", and since the comparison is exact, "vocal" is a different name too.
    for (const sLibraryKey& key : userKeys) {
        if (key.mName == name) {
            // Selecting the duplicate is essential: PerformOverwrite works on the row selected
            // when the answer comes, not on the key named in the question.
            SelectLibraryByNameAndLocation(key);
            CreateConfirmOverwriteMessage(key);
            AskFirst(mConfirmOverwritePopup);
            return;
        }
    }
    ActionAdd(name, names);
}

void cLibraryForm::ActionAdd(QString name, QList<QString>& names)
{
    const sLibraryKey key(name, eLibraryLocationUser, mLibraryType);
    if (cLibraryManagerClient* client = cLibraryFormKit::Client())
        client->CreateLibrary(key, names);
    // Rebuilds at once instead of waiting for the client's queued signal, because the new library
    // has no row to select until then. When that signal does arrive, the rebuild remembers this
    // selection.
    RefreshLibraryLists();
    SelectLibraryByNameAndLocation(key);
}

void cLibraryForm::CreateConfirmOverwriteMessage(sLibraryKey key)
{
    // The kit replaces the popup through this pointer. PopupResult recognises the answer by
    // comparing with it, so it must always hold the latest confirmation.
    cLibraryFormKit::ReplaceConfirmOverwrite(mConfirmOverwritePopup, mOwner, this, key.mName);
}

void cLibraryForm::CreateConfirmDeleteMessage(sLibraryKey key)
{
    cLibraryFormKit::ReplaceConfirmDelete(mConfirmDeletePopup, mOwner, this, key.mName);
}

// Fills `key` in every case, so callers must go by the return value. Nothing selected shows the
// error popup; a factory library returns false without a message; user and USB libraries both
// pass.
bool cLibraryForm::SelectedUserKey(cPopupMessage* error, sLibraryKey& key) const
{
    key = cLibraryFormKit::SelectedKey(mList);
    if (!key.IsValid()) {
        error->Display();
        return false;
    }
    // Factory libraries are never changed.
    return key.mLocation != eLibraryLocationFactory;
}

void cLibraryForm::OverwriteButtonClicked()
{
    sLibraryKey key;
    if (!SelectedUserKey(mOverwriteErrorPopup, key))
        return;
    CreateConfirmOverwriteMessage(key);
    AskFirst(mConfirmOverwritePopup);
}

void cLibraryForm::DeleteButtonClicked()
{
    sLibraryKey key;
    if (!SelectedUserKey(mDeleteErrorPopup, key))
        return;
    CreateConfirmDeleteMessage(key);
    AskFirst(mConfirmDeletePopup);
}

void cLibraryForm::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    // The null test matters: a confirmation not yet made is null as well, so a null Source would
    // otherwise match it and start an overwrite. Results from the error popups match neither
    // pointer and end here.
    if (!Source || Result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    if (Source == mConfirmOverwritePopup)
        PerformOverwrite();
    else if (Source == mConfirmDeletePopup)
        PerformDelete();
}

void cLibraryForm::PerformOverwrite()
{
    // The key first, as for Store New: Recall is off without a usable channel.
    if (!mRecallButton->isEnabled())
        return;
    const QList<QString> names = GetAllLibraryObjectTargetNamesForStore();
    // The selection is read again, since time has passed between the question and its answer.
    sLibraryKey key;
    if (names.isEmpty() || !SelectedUserKey(mOverwriteErrorPopup, key))
        return;
    if (cLibraryManagerClient* client = cLibraryFormKit::Client())
        client->UpdateLibrary(key, names);
}

// Needs no channel or target names, only the selected key. The list is not touched here; its
// rebuild comes through LibrariesChanged.
void cLibraryForm::PerformDelete()
{
    sLibraryKey key;
    if (!SelectedUserKey(mDeleteErrorPopup, key))
        return;
    if (cLibraryManagerClient* client = cLibraryFormKit::Client())
        client->DeleteLibrary(key);
}

void cLibraryForm::RecallButtonClicked() { PerformRecall(); }

void cLibraryForm::PerformRecall()
{
    // Callers can reach this without the key itself, so its enabled state is checked as the sign
    // of a valid selection and a suitable channel.
    if (!mRecallButton->isEnabled())
        return;
    const sLibraryKey key = cLibraryFormKit::SelectedKey(mList);
    if (!key.IsValid()) {
        mRecallErrorPopup->Display();
        return;
    }
    // One request goes out for each object and target. A paired input with Recall Preamp latched
    // gets two for the preamp object; unlatched, the empty names for preamp and trim are passed
    // over and those settings stay as they are.
    if (cLibraryManagerClient* client = cLibraryFormKit::Client())
        for (eLibraryObject object : key.GetLibraryObjects())
            for (const QString& name : GetLibraryObjectTargetNames(object, false))
                if (!name.isEmpty())
                    client->RecallObjectFromLibrary(key, object, name);
    Close();
}

void cLibraryForm::DisableLibrarySwitchAction(bool disable)
{
    mLibrarySwitchDisabled = disable;
    emit LibrarySwitchDisabled(disable, IsPopupOpen());
}

void cLibraryForm::LibrarySwitchStatusChanged(bool LibrarySwitchPressed)
{
    // Every page's browser hears the key: only the one on the page shown acts.
    if (mLibrarySwitchDisabled || !mOwnerShown)
        return;
    if (LibrarySwitchPressed)
        Open();
    else
        Close();
}

void cLibraryForm::AboutToShowForm()
{
    mOwnerShown = true;
    // The channel may have changed while the page was hidden, so the state of the surface's key is
    // worked out again on each showing.
    DisableLibrarySwitchAction(!IsChannelValidForLibraryType(mChannel));
}

void cLibraryForm::AboutToHideForm()
{
    mOwnerShown = false;
    // Disabled whatever the channel, so that a hidden page leaves the surface's key to the page
    // that is shown.
    DisableLibrarySwitchAction(true);
}

void cLibraryForm::AddToLayer()
{
    if (!mOwner)
        return;
    // The holder and its layout are noted now because the owner can no longer be asked for them
    // once it is being destroyed. Both are QPointers, so they read null if the holder goes first.
    mHolder = mOwner->GetFormHolder();
    mHolderLayout = mHolder ? mHolder->GetLayout() : nullptr;
    // The slide dims the backdrop the holder's layer puts under the browser;
    // parked with a hidden owner it has none.
    mFadeParent = mOwner->IsShowing();
    mLayerOffset = mOwner->GetFormHolderOffset();
    // Saved before the layer takes the widget, which moves it. The geometry passed on is in holder
    // coordinates: a browser at (0, 300) in an owner offset by (100, 0) goes up at (100, 300).
    mHomePosition = pos();
    mOnLayer = true;
    mOwner->AddToLocalLayer(this, geometry().translated(mLayerOffset), eUILayer(kLayer), true);
}

void cLibraryForm::RemoveFromLayer()
{
    if (!mOnLayer)
        return;
    // Cleared first, so a repeated call returns at the top and the widget is taken off and moved
    // back only once.
    mOnLayer = false;
    if (!mOwner)
        return;
    // Parked with the owner again, back from where the holder's layer put it
    // (or from where it waited while the owner was hidden).
    mOwner->RemoveFromLocalLayer(this);
    move(mHomePosition);
}

void cLibraryForm::OwnerDestroyed(QObject* owner)
{
    // Past the owner's own destructors: its layer records and the popups,
    // its children, are gone or going with it.
    mOwner = nullptr;
    // The confirmations are plain pointers and have to be cleared by hand; the other popups are
    // QPointers and clear themselves.
    mConfirmOverwritePopup = nullptr;
    mConfirmDeletePopup = nullptr;
    AbortAnimation();
    // Kept aside because the flag must be cleared on both ways out below, while the holder still
    // has to be told if the browser was up.
    const bool wasOnLayer = mOnLayer;
    mOnLayer = false;
    // The pointer is only compared, never followed, as the owner is past its own destructors. As
    // its child the browser is deleted with it, so no deletion is scheduled here.
    if (parent() == owner)
        return; // parked with the owner, it goes with the owner's children
    // A holder going takes its layer first and then its pages.
    if (wasOnLayer && mHolder && mHolderLayout)
        mHolder->PublicRemoveFromLayer(this);
    // No parent page is left to delete the browser. Deletion is deferred to the event loop because
    // this slot still runs inside the owner's destroyed signal.
    deleteLater();
}
