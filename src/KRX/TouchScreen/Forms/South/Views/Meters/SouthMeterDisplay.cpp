/*
 * Turns a bank, or an explicit list of channel keys, into cSouthMeterBackend strips in mStrips,
 * which the QML page sees through the mFilter proxy. Configuration slots end in Reconfigure, which
 * hands a closure to ScheduleBuild; that runs it at once when no strips exist, otherwise through
 * mRebuildWait and RunScheduledBuild. Old strips are unregistered before new ones are made, since
 * both may use the same driver names. mBuilding spans the time from request to finished build and
 * makes further Reconfigure calls return early. On destruction, strips that queued commands may
 * still name pass to the application.
 */
#include "KRX/TouchScreen/Forms/South/Views/Meters/SouthMeterDisplay.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/TouchScreen/Forms/Processing/BuilderIdleWait.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigQmlRegistration.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/CustomMeteringManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Forms/South/Views/Meters/ChannelSpacerObject.h"
#include "KRX/TouchScreen/Forms/South/Views/Meters/SouthFXProxy.h"
#include "KRX/TouchScreen/Forms/South/Views/Meters/SouthMeterBackend.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLatin1String>
#include <QPointer>
#include <QQmlContext>

#include <algorithm>
#include <memory>

namespace SouthMeterDisplayLocal {
// The record a view made without one shows: the Inputs bank at the default points.
const cSouthMeterConfigData* DefaultRecord()
{
    // A function-local static lives until the program ends, so a view can hold the pointer without
    // owning the record.
    static const cSouthMeterConfigData record;
    return &record;
}

// Back ends of a view that went while the builder still had link commands
// queued: their drivers stay registered until the builder is idle (or its
// bound has passed), so no queued command names an object that is gone.
void DisposeWhenBuilderIdle(QList<cSouthMeterBackend*> strips)
{
    QCoreApplication* app = QCoreApplication::instance();
    auto disposal = std::make_shared<QList<QPointer<cSouthMeterBackend>>>();
    for (cSouthMeterBackend* strip : strips) {
        // With the application as parent, the strip is not deleted along with the view's other
        // children. The QPointer turns null if the application deletes the strip first, and the
        // callback then skips it.
        strip->setParent(app);
        disposal->append(strip);
    }
    // The callback must dispose of the very wait that runs it, but that object exists only after
    // the lambda is made. Its pointer therefore travels in a shared holder, filled before Request
    // so that even an immediate callback finds it. deleteLater is used because the wait is still
    // executing the callback at that point.
    auto self = std::make_shared<QPointer<cBuilderIdleWait>>();
    auto* wait = new cBuilderIdleWait(
        [disposal, self] {
            for (const QPointer<cSouthMeterBackend>& strip : *disposal)
                if (strip) {
                    strip->Unregister();
                    strip->deleteLater();
                }
            if (*self)
                (*self)->deleteLater();
        },
        app);
    *self = wait;
    wait->Request();
}
} // namespace SouthMeterDisplayLocal

cSouthMeterDisplay::cSouthMeterDisplay(int ViewIndex, const cSouthMeterConfigData* Config, QWidget* parent)
    : cSouthMeterDisplay(ViewIndex, Config, eWholeView, parent)
{
}

cSouthMeterDisplay::cSouthMeterDisplay(int ViewIndex, const cSouthMeterConfigData* Config, eBuild build,
                                       QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent),
      cSouthConfigurable(Config ? Config : SouthMeterDisplayLocal::DefaultRecord()), mViewIndex(ViewIndex),
      mBuild(build)
{
    // BuildChannelObjectList clears this flag at its end. The first build is called directly,
    // without mRebuildWait, because there are no strips to clear yet.
    mBuilding = true;
    RegisterSouthConfigQmlTypes();
    mRebuildWait = new cBuilderIdleWait([this] { RunScheduledBuild(); }, this);
    const cSouthMeterConfigData* config = MeterConfig();
    BuildChannelObjectList(config->mBank, eMeterType(config->mInputMeterPoint), eMeterType(config->mMixMeterPoint));
    // Both the build above and this property precede setSource. Channels is a CONSTANT property,
    // so a page binding would not notice a filter made later, and the page can resolve _parent on
    // its first evaluation.
    GetOwnContext()->setContextProperty("_parent", this);
    setSource(QUrl(QString::fromLatin1(kPage)));
    if (cUIManagerHolder::HasInstance()) {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this, &cSouthMeterDisplay::InputConfigChanged,
                Qt::UniqueConnection);
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cSouthMeterDisplay::MixerConfigChanged,
                Qt::UniqueConnection);
    }
    setStyleSheet("background-color: rgb(50, 250, 50);");
    // The page draws the screen background itself, so every pixel is painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

cSouthMeterDisplay::~cSouthMeterDisplay()
{
    // Takes the view out of the page's context first, so bindings no longer reach a half destroyed
    // object through _parent.
    GetOwnContext()->setContextProperty("_parent", QVariant());
    // A rebuild still waiting for the builder is dropped with the view.
    delete mRebuildWait;
    mRebuildWait = nullptr;
    // With the builder busy, the strips are copied out and the model emptied before they are
    // handed over, which leaves ClearChannelList no rows to unregister. With an idle builder this
    // block is skipped and ClearChannelList unregisters them right away.
    if (mStrips && cBuilderIdleWait::BuilderBusy()) {
        QList<cSouthMeterBackend*> strips;
        for (int row = 0; row < mStrips->count(); ++row)
            strips.append(mStrips->at(row));
        mStrips->clear();
        SouthMeterDisplayLocal::DisposeWhenBuilderIdle(strips);
    }
    ClearChannelList();
    if (mStrips)
        mStrips->deleteLater();
    if (mFilter)
        mFilter->deleteLater();
    mStrips = nullptr;
    mFilter = nullptr;
}

// Measures each number instead of comparing lengths: "+10" and "-10" both have three characters
// but may differ in width.
qreal cSouthMeterDisplay::GetScaleTextWidth()
{
    // The numbers of a separate meter scale, in the font the picture factory
    // draws them with.
    const QFontMetricsF metrics(cProjectFontManager::Instance()->mStyleArial6_FFFFFF.mFont->mQFont);
    qreal widest = 0;
    for (const char* number : {"+10", "0", "-10", "-20"})
        widest = std::max(widest, metrics.horizontalAdvance(QLatin1String(number)));
    return widest;
}

// Gives null when the held record is of another type; Reconfigure, its scheduled closure and the
// configuration slots test for that.
const cSouthMeterConfigData* cSouthMeterDisplay::MeterConfig() const
{
    return dynamic_cast<const cSouthMeterConfigData*>(GetConfig());
}

void cSouthMeterDisplay::Reconfigure()
{
    if (!MeterConfig()) {
        QZ_ERROR("Unexpected data type");
        return;
    }
    // A build that is waiting reads the record only when it runs, so a second Reconfigure in the
    // meantime needs no closure of its own.
    if (mBuilding)
        return;
    mBuilding = true;
    // The record is read when the build runs: a newer one given meanwhile wins.
    ScheduleBuild([this] {
        if (const cSouthMeterConfigData* config = MeterConfig())
            BuildChannelObjectList(config->mBank, eMeterType(config->mInputMeterPoint),
                                   eMeterType(config->mMixMeterPoint));
    });
}

// Unlike Reconfigure, this captures its values at the call. While another build waits or runs, the
// call is ignored and its values are not kept.
void cSouthMeterDisplay::RebuildChannelObjectList(cSouthMeterConfigData::eSouthMeterBank Bank, eMeterType Input,
                                                  eMeterType Mix)
{
    if (mBuilding)
        return;
    mBuilding = true;
    ScheduleBuild([this, Bank, Input, Mix] { BuildChannelObjectList(Bank, Input, Mix); });
}

void cSouthMeterDisplay::ScheduleBuild(std::function<void()> build)
{
    // Stored before either path is taken, because RunScheduledBuild fetches the closure from here.
    // Storing also replaces a closure that is still waiting, so the latest one wins.
    mScheduledBuild = std::move(build);
    if (!mStrips || mStrips->count() == 0) {
        RunScheduledBuild();
        return;
    }
    mRebuildWait->Request();
}

void cSouthMeterDisplay::RunScheduledBuild()
{
    // The closure is moved to a local so that a ScheduleBuild call made while it runs cannot
    // destroy it. A moved-from std::function has an unspecified state, hence the explicit null; a
    // further callback from the wait then finds nothing to run.
    std::function<void()> build = std::move(mScheduledBuild);
    mScheduledBuild = nullptr;
    if (build)
        build();
    // Needed for closures that don't clear the flag themselves: the one from SetChannels, and the
    // one from Reconfigure when the record is no longer a meter record.
    mBuilding = false;
}

// mViewIndex changes only when the build runs. Two calls on view 3 before that both ask for index
// 4, and the keys of the second call replace those of the first.
void cSouthMeterDisplay::RebuildChannelObjectList(const tStripKeys& Strips)
{
    // A new index gives the new drivers names the old ones never had.
    SetChannels(mViewIndex + 1, Strips);
}

void cSouthMeterDisplay::SetChannels(int ViewIndex, const tStripKeys& Strips)
{
    // The flag is set without testing it first, so this call, unlike the bank rebuilds, goes ahead
    // while a build is waiting and takes its place.
    mBuilding = true;
    ScheduleBuild([this, ViewIndex, Strips] {
        // The index changes before any strip is made, because the new strips' drivers are named
        // after it.
        if (mViewIndex != ViewIndex) {
            mViewIndex = ViewIndex;
            emit viewIndexChanged();
        }
        PrepareStripModel();
        cChannelManager* channels =
            cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetChannelManager() : nullptr;
        QList<cSouthMeterBackend*> strips;
        for (const QList<sChannelStripKey>& group : Strips)
            for (const sChannelStripKey& key : group) {
                // A key without a channel becomes a spacer, so later strips keep their places. The
                // keys are taken as given: there is no limit on the type and no IsValid test here,
                // and the meter points stay as they are.
                cChannel* channel = channels ? channels->GetChannel(key) : nullptr;
                if (channel)
                    AppendChannel(channel, strips);
                else
                    AppendSpacer(strips);
            }
        mStrips->append(strips);
        emit StripsBuilt();
    });
}

void cSouthMeterDisplay::BuildChannelObjectList(cSouthMeterConfigData::eSouthMeterBank Bank, eMeterType Input,
                                                eMeterType Mix)
{
    cUIManagerHolder* holder = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance() : nullptr;
    cChannelManager* channels = holder ? holder->GetChannelManager() : nullptr;
    // The custom bank number is the distance from eUser1, so eUser1 itself asks the client for
    // number 0. Without a client the key list is empty, and CreateChannelList still clears the old
    // strips.
    if (Bank >= cSouthMeterConfigData::eUser1 && Bank <= cSouthMeterConfigData::eUser4) {
        cCustomMeteringManagerClient* client = holder ? holder->GetCustomMeteringManagerClient() : nullptr;
        tStripKeys strips;
        if (client) {
            strips = client->GetCustomMetering(UBYTE(Bank - cSouthMeterConfigData::eUser1));
            // This runs on every build of a custom bank; UniqueConnection keeps repeated builds
            // from calling the slot several times for one change.
            connect(client, &cCustomMeteringManagerClient::CustomMeteringChanged, this,
                    &cSouthMeterDisplay::CustomMeterBankChanged, Qt::UniqueConnection);
        }
        CreateChannelList(strips, Input, Mix);
    } else if (channels && Bank >= cSouthMeterConfigData::eInputs && Bank <= cSouthMeterConfigData::eMixes) {
        QList<cChannel*> list;
        if (Bank == cSouthMeterConfigData::eInputs) {
            list = channels->GetVisibleInputChannels();
        } else if (Bank == cSouthMeterConfigData::eFX) {
            // Two passes put mono sends before stereo ones while keeping the manager's order
            // within each kind. Sends listed as mono A, stereo B, mono C come out as A, C, B,
            // followed by the returns.
            const QList<cChannel*> sends = channels->GetVisibleFXSendChannels();
            for (cChannel* send : sends)
                if (send->GetChannelStripKey().mType == eMonoFXSendChannelStrip)
                    list.append(send);
            for (cChannel* send : sends)
                if (send->GetChannelStripKey().mType == eStereoFXSendChannelStrip)
                    list.append(send);
            list.append(channels->GetVisibleFXReturnChannels());
        } else {
            // FX sends are left out here because they belong to the FX bank.
            for (cChannel* mix : channels->GetVisibleMixOutputChannels()) {
                const int type = mix->GetChannelStripKey().mType;
                if (type != eMonoFXSendChannelStrip && type != eStereoFXSendChannelStrip)
                    list.append(mix);
            }
        }
        CreateChannelList(list, Input, Mix);
    }
    // Cleared before the signal, so a slot called directly by StripsBuilt reads IsBuilding() as
    // false.
    mBuilding = false;
    emit StripsBuilt();
}

// The model and the proxy are made once and then reused, so the pointer the page got from Channels
// stays valid across rebuilds. Call this before appending, since row numbers start from the
// model's count.
void cSouthMeterDisplay::PrepareStripModel()
{
    if (mStrips)
        ClearChannelList();
    else
        mStrips = new QQmlObjectListModel<cSouthMeterBackend>(this);
    if (!mFilter) {
        mFilter = new cSouthFXProxy(this);
        mFilter->setSourceModel(mStrips);
    }
}

void cSouthMeterDisplay::CreateChannelList(const QList<cChannel*>& Channels, eMeterType Input, eMeterType Mix)
{
    setInputMeterPoint(int(Input));
    setMixMeterPoint(int(Mix));
    PrepareStripModel();
    QList<cSouthMeterBackend*> strips;
    for (cChannel* channel : Channels)
        if (channel)
            AppendChannel(channel, strips);
    mStrips->append(strips);
}

// Flattens the groups into one row. A resolvable key, an unresolvable one and one past the MIDI
// strips give a strip, a spacer and nothing, so two rows.
void cSouthMeterDisplay::CreateChannelList(const tStripKeys& Strips, eMeterType Input, eMeterType Mix)
{
    setInputMeterPoint(int(Input));
    setMixMeterPoint(int(Mix));
    PrepareStripModel();
    cChannelManager* channels =
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetChannelManager() : nullptr;
    QList<cSouthMeterBackend*> strips;
    for (const QList<sChannelStripKey>& group : Strips)
        for (const sChannelStripKey& key : group) {
            // Keys past the MIDI strips name nothing a meter can show.
            if (int(key.mType) > eMIDIChannelStrip)
                continue;
            cChannel* channel = channels ? channels->GetChannel(key) : nullptr;
            if (channel && channel->IsValid())
                AppendChannel(channel, strips);
            else
                AppendSpacer(strips);
        }
    mStrips->append(strips);
}

// A build's strips join the model together, in one insertion: each is
// numbered by the row it will have.
void cSouthMeterDisplay::AppendChannel(cChannel* channel, QList<cSouthMeterBackend*>& strips)
{
    // The model is empty after PrepareStripModel, so the third entry of a build gets 0 + 2 = row
    // 2. Spacers sit in the same list and therefore use up numbers too.
    strips.append(new cSouthMeterBackend(channel, mStrips->count() + strips.count(), this));
}

void cSouthMeterDisplay::AppendSpacer(QList<cSouthMeterBackend*>& strips)
{
    strips.append(new cSouthMeterBackend(new cChannelSpacerObject(1.0f), this));
}

void cSouthMeterDisplay::ClearChannelList()
{
    if (!mStrips)
        return;
    // Callers have waited for the builder: no queued command still names
    // these drivers, unless its bound passed (logged by the wait).
    for (int row = 0; row < mStrips->count(); ++row) {
        cSouthMeterBackend* strip = mStrips->at(row);
        // deleteLater leaves the object alive until the event loop runs, so the drivers are
        // unregistered explicitly to free their names for strips made in the same build.
        strip->Unregister();
        strip->deleteLater();
    }
    mStrips->clear();
}

void cSouthMeterDisplay::setInputMeterPoint(int point)
{
    // Returning on an equal value avoids a needless notification and ends any write-back from a
    // bound property. The setter only notifies; it does not rebuild the strips.
    if (mInputMeterPoint == point)
        return;
    mInputMeterPoint = point;
    emit InputMeterPointChanged();
}

void cSouthMeterDisplay::setMixMeterPoint(int point)
{
    if (mMixMeterPoint == point)
        return;
    mMixMeterPoint = point;
    emit MixMeterPointChanged();
}

void cSouthMeterDisplay::InputConfigChanged()
{
    const cSouthMeterConfigData* config = MeterConfig();
    if (config && config->ContainsInputs())
        Reconfigure();
}

void cSouthMeterDisplay::MixerConfigChanged()
{
    const cSouthMeterConfigData* config = MeterConfig();
    // Every bank except the inputs is rebuilt, custom banks included, as their keys may name mixer
    // channels.
    if (config && config->mBank != cSouthMeterConfigData::eInputs)
        Reconfigure();
}

void cSouthMeterDisplay::CustomMeterBankChanged(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex)
{
    Q_UNUSED(Strips); // Reconfigure reads the client again
    const cSouthMeterConfigData* config = MeterConfig();
    // The client connection outlives a change to another bank, so the current bank is tested
    // before the subtraction below, which then matches the numbering used to fetch the strips.
    if (!config || config->mBank < cSouthMeterConfigData::eUser1 || config->mBank > cSouthMeterConfigData::eUser4)
        return;
    if (int(CustomViewIndex) == int(config->mBank) - int(cSouthMeterConfigData::eUser1))
        Reconfigure();
}

void cSouthMeterDisplay::showEvent(QShowEvent* event)
{
    // Qt has already updated isVisible() when a show or hide changes it and this event arrives, so
    // the page reads the new value from quickWidgetVisible.
    emit quickWidgetVisibleChanged();
    cQQuickWidgetWithOwnContext::showEvent(event);
}

void cSouthMeterDisplay::hideEvent(QHideEvent* event)
{
    emit quickWidgetVisibleChanged();
    cQQuickWidgetWithOwnContext::hideEvent(event);
}
