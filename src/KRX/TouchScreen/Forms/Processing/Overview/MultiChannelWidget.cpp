/*
 * Shows one bank and layer of the surface as a fixed row of strip containers. Strip selection,
 * bank switcher, home and configuration signals all end in SyncBankAndLayer, which records the
 * request, passes it on if the throttle is open and refills the containers with channels. A
 * completed rebuild then recomputes the source texts and preamp flags, kept in lists parallel to
 * the containers, and moves the receive point connections from the old channels to the new ones.
 * QML gets the widget as "owner"; its calls to select a strip or change the layer go to the
 * managers, and the page follows their signals.
 */
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/RemoteSurfaceHardwareDiscovery.h"
#include "KRX/KRXCommon/ChannelMapper/AudioSource.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/ProcessingForm.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/BankPageQmlRegistration.h"

#include <QEvent>
#include <QFont>
#include <QQmlContext>
#include <QTimer>

namespace {

const cSurfaceHardwareDiscoveryBase* MultiChannelSurfaceLayout()
{
    // Null without a surface; UpdateToNewBank then counts no strips.
    const cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface ? surface->GetRemoteSurfaceHardwareDiscovery() : nullptr;
}

QString WithoutCommas(QString text) { return text.remove(QLatin1Char(',')); }

} // namespace

cMultiChannelWidget::cMultiChannelWidget(QWidget* parent) : cQQuickWidgetWithOwnContext(parent)
{
    // The order matters: Setup creates the containers and fills them before SetupQML loads the
    // page that shows them, and signals are connected only once both exist.
    Setup();
    SetupQML();
    ConnectSignals();
    if (cUIBankSwitcherManager* banks = cUIManagerHolder::Instance()->GetUIBankSwitcherManager())
        banks->ListenToBankConfigurationChanges(this);
    show();
    installEventFilter(this);
    setStyleSheet("background-color: rgb(50, 250, 50);");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cMultiChannelWidget::~cMultiChannelWidget()
{
    // Asks HasInstance first, so that Instance() is not called when the holder is already gone.
    if (cUIManagerHolder::HasInstance())
        if (cUIBankSwitcherManager* banks = cUIManagerHolder::Instance()->GetUIBankSwitcherManager())
            banks->StopListeningToBankConfigurationChanges(this);
}

double cMultiChannelWidget::GetScreenScalingFactor() const { return cScreenScaling::GetScalingFactor(); }

void cMultiChannelWidget::Setup()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    mContainers = new QQmlObjectListModel<cMultiChannelWidgetChannelContainer>(this);
    // The list gets its full length here and a rebuild only swaps the channels inside, so
    // at(strip) is valid for every index below kMaximumStrips.
    for (int i = 0; i < kMaximumStrips; ++i)
        mContainers->append(new cMultiChannelWidgetChannelContainer());
    mSelectedChannel = holder->GetCurrentlySelectedChannel();
    emit selectedChannelChanged();
    // Open for the first sync, which would otherwise only be recorded. That sync may close it
    // again until the first tick of the timer started below.
    mUpdateThrottle = false;
    SyncBankAndLayer(holder->GetSelectedStripBank(), holder->GetSelectedStripLayer(), false);
    mTargetHighlightsVisible = false;
    mListenHighlightsVisible = false;
    if (cUICopyPasteResetManager* cpr = holder->GetUICopyPasteResetManager()) {
        connect(cpr, &cUICopyPasteResetManager::CPRHighlightWidgetsVisible, this,
                [this](bool visible, eCopyPasteResetTask) { SetTargetHighlightWidgetsVisible(visible); });
        connect(cpr, &cUICopyPasteResetManager::MostRecentCopiedTarget, this,
                [this](eCopyPasteResetTarget) { SetTargetHighlightWidgetsVisible(); });
    } else {
        QZ_ERROR("Copy Paste Reset manager not created");
    }
    if (cUIListenManager* listen = holder->GetUIListenManager())
        connect(listen, &cUIListenManager::ListenSwitchStatusChanged, this,
                &cMultiChannelWidget::SetListenHighlightsVisible);
    else
        QZ_ERROR("Listen manager not created");
    setFocusPolicy(Qt::NoFocus);
    // A QTimer repeats unless told otherwise, so the throttle is released on every tick, whether
    // or not a request waits.
    mThrottleTimer = new QTimer(this);
    connect(mThrottleTimer, &QTimer::timeout, this, &cMultiChannelWidget::ReleaseUpdateThrottle);
    mThrottleTimer->start(kThrottlePeriodMs);
}

void cMultiChannelWidget::SetupQML()
{
    // Types and context property come before setSource, which loads the QML at once and resolves
    // its imports and bindings against them.
    RegisterBankPageQmlTypes();
    GetOwnContext()->setContextProperty("owner", this);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setSource(QUrl(kQmlSource));
    setResizeMode(QQuickWidget::SizeRootObjectToView);
}

void cMultiChannelWidget::ConnectSignals()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cMultiChannelWidget::ChangeChannel);
    connect(holder, &cUIManagerHolder::StripSelected, this, &cMultiChannelWidget::StripSelected);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cMultiChannelWidget::InputConfigurationChanged);
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cMultiChannelWidget::MixerConfigurationChanged);
    if (cUIBankSwitcherManager* banks = holder->GetUIBankSwitcherManager()) {
        connect(banks, &cUIBankSwitcherManager::BankSwitcherLayerPressed, this,
                &cMultiChannelWidget::BankSwitcherLayerPressed);
        connect(banks, &cUIBankSwitcherManager::HomePressed, this, &cMultiChannelWidget::HomePressed);
        connect(banks, &cUIBankSwitcherManager::VisibleChannelStripsAssignmentsChanged, this,
                &cMultiChannelWidget::VisibleChannelStripsAssignmentsChanged);
    }
}

void cMultiChannelWidget::ChangeChannel(cChannel* Channel)
{
    mSelectedChannel = Channel;
    emit selectedChannelChanged();
}

void cMultiChannelWidget::StripSelected(UBYTE StripNumber, eBank Bank, UBYTE Layer)
{
    // The page shows whole banks, so it only has to follow the bank and layer of the selected
    // strip.
    Q_UNUSED(StripNumber);
    SyncBankAndLayer(Bank, Layer, false);
}

void cMultiChannelWidget::BankSwitcherLayerPressed(eBank Bank, UBYTE Layer)
{
    // A press that leaves the bank's layer deselected does not move the page.
    cUIBankSwitcherManager* banks = cUIManagerHolder::Instance()->GetUIBankSwitcherManager();
    if (banks && banks->GetBankLayerDeselected(Bank))
        return;
    SyncBankAndLayer(Bank, Layer, false);
}

void cMultiChannelWidget::HomePressed(UBYTE Pressed)
{
    // Acts on the press only; the release arrives as 0.
    if (Pressed)
        SyncBankAndLayer(eBankLeft, 0, false);
}

// This and the next two keep the bank and layer but change what lies behind them, so they force
// the rebuild; unforced, the sync would return because nothing seems to have moved.
void cMultiChannelWidget::VisibleChannelStripsAssignmentsChanged() { SyncBankAndLayer(mCurrentBank, mCurrentLayer, true); }
void cMultiChannelWidget::InputConfigurationChanged() { SyncBankAndLayer(mCurrentBank, mCurrentLayer, true); }
void cMultiChannelWidget::MixerConfigurationChanged() { SyncBankAndLayer(mCurrentBank, mCurrentLayer, true); }

void cMultiChannelWidget::BankConfigurationChanged(QVector<cUIBankSwitcherManager::sUIStripAssignmentEvent> events)
{
    // One matching event is enough, since the rebuild refills every strip. Events for other banks
    // or layers do not concern what is shown.
    for (const cUIBankSwitcherManager::sUIStripAssignmentEvent& event : events) {
        if (event.mBank == mCurrentBank && event.mLayer == mCurrentLayer) {
            SyncBankAndLayer(mCurrentBank, mCurrentLayer, true);
            return;
        }
    }
}

void cMultiChannelWidget::ReleaseUpdateThrottle()
{
    // Has to be opened before the sync, which would otherwise only record the request again. If
    // the sync rebuilds, it closes the throttle, and further requests wait for the next tick.
    mUpdateThrottle = false;
    if (mSyncPending)
        SyncBankAndLayer(mPendingBank, mPendingLayer, mPendingForce);
}

void cMultiChannelWidget::SyncBankAndLayer(eBank bank, UBYTE layer, bool force)
{
    // Recorded before the throttle is tested, so that a request arriving while it is closed is run
    // by ReleaseUpdateThrottle on the next tick.
    mPendingBank = bank;
    mPendingLayer = layer;
    mPendingForce = force;
    mSyncPending = true;
    if (mUpdateThrottle)
        return;
    mSyncPending = false;
    // Returns before closing the throttle, so a request that changes nothing does not hold up the
    // next real one.
    if (!force && bank == mCurrentBank && layer == mCurrentLayer)
        return;
    mUpdateThrottle = true;
    ++mRebuildCount;
    // Bank and layer are already the new ones if the configuration test below returns early. An
    // unforced request for the same pair would then be taken as done, which is why the rebuild
    // that follows has to be forced.
    UpdateToNewBank(bank);
    UpdateToNewLayer(layer);

    // Read before the containers are refilled, because these are the channels whose connections
    // have to be dropped at the end.
    const QList<cChannel*> oldChannels = ContainedChannels();
    QList<sChannelStripKey> keys;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUIBankSwitcherManager* banks = holder->GetUIBankSwitcherManager();
    cChannelManager* channels = holder->GetChannelManager();
    // A show recall's strip assignments may come before the channels take
    // its mixer configuration: a strip would link the engine objects of the
    // old configuration's mix, which the rack has already replaced, and keep
    // those links, its channel object being the same afterwards. The
    // holder's MixerConfigurationChanged follows and rebuilds, forced.
    if (channels && !channels->MixesStandForTheMixerConfiguration())
        return;
    // Without a known bank or a manager the key list stays empty, and every strip is cleared
    // below. It also means that `channels` is not null whenever the first loop runs.
    if (mCurrentBank <= eBankRight && banks && channels)
        keys = banks->GetVisibleChannelStripKeys(mCurrentBank, mCurrentLayer);
    int strip = 0;
    for (; strip < keys.size() && strip < kMaximumStrips; ++strip) {
        cChannel* channel = channels->GetChannel(keys.at(strip));
        // A stereo input or main is shown once, on its left side.
        if (channel && (channel->IsInputKind() || channel->IsMain()) && channel->IsStereo() &&
            !channel->IsLeftHandSide())
            channel = nullptr;
        // A hidden right side leaves its container empty instead of closing the gap: with a pair
        // on strips 4 and 5, strip 4 shows it, 5 stays blank and 6 keeps its place on the surface.
        mContainers->at(strip)->SetChannel(channel);
    }
    // Clears the rest; with 8 keys these are the containers from index 8 on, which would otherwise
    // keep the previous bank's channels.
    for (; strip < kMaximumStrips; ++strip)
        mContainers->at(strip)->SetChannel(nullptr);
    UpdateChannelProperties();
    CreateRemoveSignals(oldChannels, ContainedChannels());
}

void cMultiChannelWidget::UpdateToNewBank(eBank bank)
{
    if (bank == mCurrentBank)
        return;
    mCurrentBank = bank;
    // Starts from the present count, which kNoBank keeps; an unknown bank or a missing surface
    // layout gives 0.
    int strips = mNumberOfStrips;
    if (bank <= eBankRight) {
        const cSurfaceHardwareDiscoveryBase* layout = MultiChannelSurfaceLayout();
        strips = layout ? layout->GetNumberOfStripsForBank(bank) : 0;
    } else if (int(bank) != kNoBank) {
        QZ_ERROR("Unknown Bank in cInputMultiChannelWidget");
        strips = 0;
    }
    if (strips != mNumberOfStrips) {
        mNumberOfStrips = strips;
        emit numberOfStripsChanged();
    }
}

void cMultiChannelWidget::UpdateToNewLayer(UBYTE layer)
{
    if (layer == mCurrentLayer)
        return;
    mCurrentLayer = layer;
    // Layers count downwards from 0 at the top: layer 0 cannot go up, and kLastLayer cannot go
    // down.
    mCanChangeLayerUp = layer != 0;
    mCanChangeLayerDown = layer < kLastLayer;
    emit canChangeLayerDownChanged();
    emit canChangeLayerUpChanged();
}

QList<QObject*> cMultiChannelWidget::GetChannelSlots() const
{
    QList<QObject*> list;
    for (int i = 0; i < mContainers->count(); ++i)
        list.append(mContainers->at(i));
    return list;
}

QList<cChannel*> cMultiChannelWidget::ContainedChannels() const
{
    // Empty containers are listed as null, so that a position in the list is also the strip
    // number; ReceivePointUpdated relies on this.
    QList<cChannel*> channels;
    for (int i = 0; i < mContainers->count(); ++i)
        channels.append(mContainers->at(i)->GetChannel());
    return channels;
}

void cMultiChannelWidget::UpdateChannelProperties()
{
    mSourceStrings.clear();
    mHasPreamp.clear();
    // Empty strips get an entry too, an empty text and false, which keeps both lists in step with
    // the containers. The signals wait until both are filled, so a handler never meets lists of
    // different lengths.
    for (cChannel* channel : ContainedChannels()) {
        mSourceStrings.append(BuildChannelSourceString(channel));
        mHasPreamp.append(ChannelHasPreamp(channel));
    }
    emit sourceStringsChanged();
    emit hasPreampChanged();
}

void cMultiChannelWidget::CreateRemoveSignals(const QList<cChannel*>& oldChannels,
                                              const QList<cChannel*>& newChannels)
{
    // Disconnecting comes first, so a channel that stays on the page is dropped and then connected
    // again. The other order would leave it without a connection.
    for (cChannel* channel : oldChannels)
        if (channel)
            disconnect(channel, &cChannel::ChannelStartReceivePointUpdated, this,
                       &cMultiChannelWidget::ReceivePointUpdated);
    // A channel may stand on more than one strip; Qt::UniqueConnection keeps it from being
    // connected twice and reporting each change twice.
    for (cChannel* channel : newChannels)
        if (channel)
            connect(channel, &cChannel::ChannelStartReceivePointUpdated, this,
                    &cMultiChannelWidget::ReceivePointUpdated, Qt::UniqueConnection);
}

void cMultiChannelWidget::ReceivePointUpdated(cChannel* Channel)
{
    const QList<cChannel*> channels = ContainedChannels();
    // Null is sorted out beforehand, because indexOf would find it at the first empty strip. A
    // channel that is not on the page gives -1 as well.
    const int strip = Channel ? channels.indexOf(Channel) : -1;
    if (strip < 0 || strip >= mSourceStrings.size())
        return;
    mSourceStrings[strip] = BuildChannelSourceString(Channel);
    emit sourceStringsChanged();
    mHasPreamp[strip] = ChannelHasPreamp(Channel);
    emit hasPreampChanged();
}

QString cMultiChannelWidget::BuildChannelSourceString(const cChannel* channel)
{
    if (!channel || !channel->HasChannelTypeGotPreamp())
        return QString();
    const cAudioSendPoint* source = channel->GetInputSource();
    if (!source)
        return QString();
    const QString own = WithoutCommas(source->GetDescription());
    if (channel->IsStereo() && source->GetAudioSource().meType != eAudioSourceNone) {
        const cChannel* paired = channel->GetPairedChannel();
        const cAudioSendPoint* pairedSource = paired ? paired->GetInputSource() : nullptr;
        const QString pairedText = pairedSource ? pairedSource->GetDescription() : QString();
        // The paired side adds only what follows its first comma and the space after it. With
        // "Local, 1" and "Local, 2" the own text is "Local 1", the comma is at 5, mid(7) gives
        // "2", and the strip shows "Local 1/2". Without a comma in the paired text, the own text
        // stands alone.
        const int comma = pairedText.indexOf(QLatin1Char(','));
        if (comma < 0)
            return own;
        return QString("%1/%2").arg(own, pairedText.mid(comma + 2));
    }
    return own;
}

bool cMultiChannelWidget::ChannelHasPreamp(const cChannel* channel)
{
    if (!channel || !channel->HasChannelTypeGotPreamp())
        return false;
    // The channel's type is not enough: an input fed by anything other than a socket, or by a
    // socket without a preamp, has none to show.
    const cAudioSendPoint* source = channel->GetInputSource();
    if (!source || source->GetParentType() != PARENT_SOCKET)
        return false;
    const cSocket* socket = dynamic_cast<const cSocket*>(source->GetParent());
    return socket && socket->HasPreamp();
}

QString cMultiChannelWidget::shortenedText(QObject* metrics, const QString& full, const QString& name,
                                           qreal available)
{
    // Null metrics and an object without a font property both leave an invalid variant, so the one
    // test below catches either and the full text is returned.
    const QVariant font = metrics ? metrics->property("font") : QVariant();
    if (!font.canConvert<QFont>()) {
        QZ_ERROR("Name shortened without a font: %s", metrics ? metrics->metaObject()->className() : "null");
        return full;
    }
    return mTextAdvances.Shortened(font.value<QFont>(), full, name, available);
}

void cMultiChannelWidget::selectStrip(int StripNumber)
{
    if (StripNumber < 0 || StripNumber >= kMaximumStrips)
        return;
    cChannel* channel = mContainers->at(StripNumber)->GetChannel();
    if (!channel)
        return;
    // Only asks for the selection, by strip key; mSelectedChannel changes when the holder reports
    // it to ChangeChannel.
    if (cUIChannelSelectListener* selector = cUIManagerHolder::Instance()->GetUIChannelSelectListener())
        selector->SelectChannel(channel->GetChannelStripKey());
}

void cMultiChannelWidget::BlockPressed(int state)
{
    // While highlights are shown, a press on a block does not open its tab.
    if (GetHighlightWidgetsVisible())
        return;
    emit ProcessingTabRequested(state);
    // Walks up to the nearest user interface dialog and changes its tab; without one, only the
    // signal above goes out.
    for (QWidget* p = parentWidget(); p; p = p->parentWidget()) {
        if (auto* dialog = qobject_cast<cUserInterfaceDialog*>(p)) {
            dialog->ChangeProccessingTab(eProcessingState(state));
            return;
        }
    }
}

// These handlers do not use the channel passed in; the block pressed decides nothing but the tab.
void cMultiChannelWidget::preampMousePressed(cChannel*) { BlockPressed(PROCESSING_STATE_PREAMP); }
void cMultiChannelWidget::gateMousePressed(cChannel*) { BlockPressed(PROCESSING_STATE_GATE); }
void cMultiChannelWidget::filtersMousePressed(cChannel*) { BlockPressed(PROCESSING_STATE_FILTERS); }
void cMultiChannelWidget::peqMousePressed(cChannel*) { BlockPressed(PROCESSING_STATE_PEQ); }
void cMultiChannelWidget::compMousePressed(cChannel*) { BlockPressed(PROCESSING_STATE_COMP); }
void cMultiChannelWidget::fxMousePressed(cChannel*) { BlockPressed(PROCESSING_STATE_FX_UNIT); }

void cMultiChannelWidget::layerUp()
{
    // mCurrentLayer is left alone here: the page moves only when a signal brings the new layer to
    // SyncBankAndLayer.
    if (cUIBankSwitcherManager* banks = cUIManagerHolder::Instance()->GetUIBankSwitcherManager())
        banks->ChangeBankSwitcherLayer(mCurrentBank, UBYTE(mCurrentLayer - 1));
}

void cMultiChannelWidget::layerDown()
{
    if (cUIBankSwitcherManager* banks = cUIManagerHolder::Instance()->GetUIBankSwitcherManager())
        banks->ChangeBankSwitcherLayer(mCurrentBank, UBYTE(mCurrentLayer + 1));
}

void cMultiChannelWidget::SetHighlightFlag(bool& flag, bool visible)
{
    // `flag` is one of the two highlight members, so the combined state has to be read before it
    // is written. Setting a flag to the value it already has emits nothing.
    const bool before = GetHighlightWidgetsVisible();
    flag = visible;
    if (GetHighlightWidgetsVisible() != before)
        emit highlightWidgetsVisibleChanged();
}

void cMultiChannelWidget::SetTargetHighlightWidgetsVisible(bool Visible)
{
    SetHighlightFlag(mTargetHighlightsVisible, Visible);
}

void cMultiChannelWidget::SetListenHighlightsVisible(bool Visible) { SetHighlightFlag(mListenHighlightsVisible, Visible); }

bool cMultiChannelWidget::eventFilter(QObject* object, QEvent* event)
{
    if (object == this && event->type() == QEvent::Move) {
        QWidget* dialog = nullptr;
        // No break here, unlike in BlockPressed: the outermost dialog wins, and the offset is
        // measured from its corner. Without a dialog the top-level window serves; mapTo needs an
        // ancestor or the widget itself, and both qualify.
        for (QWidget* p = parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<cUserInterfaceDialog*>(p))
                dialog = p;
        const QPoint offset = dialog ? mapTo(dialog, QPoint(0, 0)) : mapTo(window(), QPoint(0, 0));
        mBackgroundOffsetX = offset.x();
        mBackgroundOffsetY = offset.y();
        emit backgroundOffsetXChanged();
        emit backgroundOffsetYChanged();
    }
    // The move is only observed, not consumed, so the base class still decides what happens to the
    // event.
    return cQQuickWidgetWithOwnContext::eventFilter(object, event);
}
