#include "KRX/TouchScreen/Forms/South/Views/Meters/SouthMeterDisplay.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/CustomMeteringManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Forms/South/Views/Meters/ChannelSpacerObject.h"
#include "KRX/TouchScreen/Forms/South/Views/Meters/SouthFXProxy.h"
#include "KRX/TouchScreen/Forms/South/Views/Meters/SouthMeterBackend.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QThread>
#include <QtQml>

#include <mutex>

namespace SouthMeterDisplayLocal {
std::mutex gClockLock;
std::function<qint64()> gClock;

qint64 Now()
{
    std::lock_guard<std::mutex> lock(gClockLock);
    if (gClock)
        return gClock();
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

void RegisterTypesOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<cSouthFXProxy*>("cSouthFXProxy*");
        qRegisterMetaType<cSouthMeterBackend*>("cSouthMeterBackend*");
        qRegisterMetaType<cQtSignalSlotMeterDriver*>("cQtSignalSlotMeterDriver*");
        qRegisterMetaType<cQtSignalSlotSwitchDriver*>("cQtSignalSlotSwitchDriver*");
        qmlRegisterUncreatableType<cChannel>("QZDrivers", 1, 0, "Channel",
                                             "cChannels should not be owned by QML forms");
        qmlRegisterUncreatableType<cChannelSpacerObject>("QZDrivers", 1, 0, "ChannelSpacerObject",
                                                         "cChannelSpacerObject should not be owned by QML forms");
        // QML takes no type name that starts in lower case: the back end is
        // known there without its class prefix.
        qmlRegisterUncreatableType<cSouthMeterBackend>("QZDrivers", 1, 0, "SouthMeterBackend",
                                                       "cSouthMeterBackend should not be owned by QML forms");
    });
}
} // namespace SouthMeterDisplayLocal

void cSouthMeterDisplay::SetClock(std::function<qint64()> clock)
{
    std::lock_guard<std::mutex> lock(SouthMeterDisplayLocal::gClockLock);
    SouthMeterDisplayLocal::gClock = std::move(clock);
}

bool cSouthMeterDisplay::WaitForBuilderIdle(qint64 boundMs)
{
    if (!gSystemBuilder)
        return true;
    const qint64 start = SouthMeterDisplayLocal::Now();
    while (gSystemBuilder->IsBusy()) {
        if (SouthMeterDisplayLocal::Now() - start >= boundMs) {
            // Destroying a driver a queued command still names only makes
            // that command fail (logged by the builder); waiting on would
            // freeze the screen.
            QZ_ERROR("System builder still busy after %lld ms; going on with %lu link commands queued",
                     static_cast<long long>(boundMs), static_cast<unsigned long>(gSystemBuilder->GetQueuedCount()));
            return false;
        }
        QThread::msleep(1);
    }
    return true;
}

cSouthMeterDisplay::cSouthMeterDisplay(int ViewIndex, const cSouthMeterConfigData* Config, QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent), mViewIndex(ViewIndex),
      mConfig(Config ? Config->Clone() : new cSouthMeterConfigData())
{
    mBuilding = true;
    SouthMeterDisplayLocal::RegisterTypesOnce();
    const cSouthMeterConfigData* config = MeterConfig();
    BuildChannelObjectList(config->mBank, eMeterType(config->mInputMeterPoint), eMeterType(config->mMixMeterPoint));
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
    GetOwnContext()->setContextProperty("_parent", QVariant());
    ClearChannelList();
    if (mStrips)
        mStrips->deleteLater();
    if (mFilter)
        mFilter->deleteLater();
    mStrips = nullptr;
    mFilter = nullptr;
}

const cSouthMeterConfigData* cSouthMeterDisplay::MeterConfig() const
{
    return dynamic_cast<const cSouthMeterConfigData*>(mConfig.get());
}

void cSouthMeterDisplay::SetConfig(const cSouthConfigDataBase* Config)
{
    if (!Config) {
        QZ_ERROR("Null configuration");
        return;
    }
    mConfig.reset(Config->Clone());
    Reconfigure();
}

void cSouthMeterDisplay::Reconfigure()
{
    const cSouthMeterConfigData* config = MeterConfig();
    if (!config) {
        QZ_ERROR("Unexpected data type");
        return;
    }
    if (mBuilding)
        return;
    mBuilding = true;
    BuildChannelObjectList(config->mBank, eMeterType(config->mInputMeterPoint), eMeterType(config->mMixMeterPoint));
}

void cSouthMeterDisplay::RebuildChannelObjectList(cSouthMeterConfigData::eSouthMeterBank Bank, eMeterType Input,
                                                  eMeterType Mix)
{
    if (mBuilding)
        return;
    mBuilding = true;
    BuildChannelObjectList(Bank, Input, Mix);
}

void cSouthMeterDisplay::RebuildChannelObjectList(const tStripKeys& Strips)
{
    // A new index gives the new drivers names the old ones never had.
    SetChannels(mViewIndex + 1, Strips);
}

void cSouthMeterDisplay::SetChannels(int ViewIndex, const tStripKeys& Strips)
{
    if (mViewIndex != ViewIndex) {
        mViewIndex = ViewIndex;
        emit viewIndexChanged();
    }
    PrepareStripModel();
    cChannelManager* channels =
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetChannelManager() : nullptr;
    for (const QList<sChannelStripKey>& group : Strips)
        for (const sChannelStripKey& key : group) {
            cChannel* channel = channels ? channels->GetChannel(key) : nullptr;
            if (channel)
                AppendChannel(channel);
            else
                AppendSpacer();
        }
}

void cSouthMeterDisplay::BuildChannelObjectList(cSouthMeterConfigData::eSouthMeterBank Bank, eMeterType Input,
                                                eMeterType Mix)
{
    cUIManagerHolder* holder = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance() : nullptr;
    cChannelManager* channels = holder ? holder->GetChannelManager() : nullptr;
    if (Bank >= cSouthMeterConfigData::eUser1 && Bank <= cSouthMeterConfigData::eUser4) {
        cCustomMeteringManagerClient* client = holder ? holder->GetCustomMeteringManagerClient() : nullptr;
        tStripKeys strips;
        if (client) {
            strips = client->GetCustomMetering(UBYTE(Bank - cSouthMeterConfigData::eUser1));
            connect(client, &cCustomMeteringManagerClient::CustomMeteringChanged, this,
                    &cSouthMeterDisplay::CustomMeterBankChanged, Qt::UniqueConnection);
        }
        CreateChannelList(strips, Input, Mix);
    } else if (channels && Bank >= cSouthMeterConfigData::eInputs && Bank <= cSouthMeterConfigData::eMixes) {
        QList<cChannel*> list;
        if (Bank == cSouthMeterConfigData::eInputs) {
            list = channels->GetVisibleInputChannels();
        } else if (Bank == cSouthMeterConfigData::eFX) {
            const QList<cChannel*> sends = channels->GetVisibleFXSendChannels();
            for (cChannel* send : sends)
                if (send->GetChannelStripKey().mType == eMonoFXSendChannelStrip)
                    list.append(send);
            for (cChannel* send : sends)
                if (send->GetChannelStripKey().mType == eStereoFXSendChannelStrip)
                    list.append(send);
            list.append(channels->GetVisibleFXReturnChannels());
        } else {
            for (cChannel* mix : channels->GetVisibleMixOutputChannels()) {
                const int type = mix->GetChannelStripKey().mType;
                if (type != eMonoFXSendChannelStrip && type != eStereoFXSendChannelStrip)
                    list.append(mix);
            }
        }
        CreateChannelList(list, Input, Mix);
    }
    mBuilding = false;
    emit StripsBuilt();
}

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
    for (cChannel* channel : Channels)
        if (channel)
            AppendChannel(channel);
}

void cSouthMeterDisplay::CreateChannelList(const tStripKeys& Strips, eMeterType Input, eMeterType Mix)
{
    setInputMeterPoint(int(Input));
    setMixMeterPoint(int(Mix));
    PrepareStripModel();
    cChannelManager* channels =
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetChannelManager() : nullptr;
    for (const QList<sChannelStripKey>& group : Strips)
        for (const sChannelStripKey& key : group) {
            // Keys past the MIDI strips name nothing a meter can show.
            if (int(key.mType) > eMIDIChannelStrip)
                continue;
            cChannel* channel = channels ? channels->GetChannel(key) : nullptr;
            if (channel && channel->IsValid())
                AppendChannel(channel);
            else
                AppendSpacer();
        }
}

void cSouthMeterDisplay::AppendChannel(cChannel* channel)
{
    mStrips->append(new cSouthMeterBackend(channel, mStrips->count(), this));
}

void cSouthMeterDisplay::AppendSpacer()
{
    mStrips->append(new cSouthMeterBackend(new cChannelSpacerObject(1.0f), this));
}

void cSouthMeterDisplay::ClearChannelList()
{
    if (!mStrips)
        return;
    // No queued link command may still name a driver about to go.
    WaitForBuilderIdle();
    for (int row = 0; row < mStrips->count(); ++row) {
        cSouthMeterBackend* strip = mStrips->at(row);
        strip->Unregister();
        strip->deleteLater();
    }
    mStrips->clear();
}

void cSouthMeterDisplay::setInputMeterPoint(int point)
{
    if (mInputMeterPoint == point)
        return;
    mInputMeterPoint = point;
    emit inputMeterPointChanged();
}

void cSouthMeterDisplay::setMixMeterPoint(int point)
{
    if (mMixMeterPoint == point)
        return;
    mMixMeterPoint = point;
    emit mixMeterPointChanged();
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
    if (config && config->mBank != cSouthMeterConfigData::eInputs)
        Reconfigure();
}

void cSouthMeterDisplay::CustomMeterBankChanged(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex)
{
    Q_UNUSED(Strips); // Reconfigure reads the client again
    const cSouthMeterConfigData* config = MeterConfig();
    if (!config || config->mBank < cSouthMeterConfigData::eUser1 || config->mBank > cSouthMeterConfigData::eUser4)
        return;
    if (int(CustomViewIndex) == int(config->mBank) - int(cSouthMeterConfigData::eUser1))
        Reconfigure();
}

void cSouthMeterDisplay::showEvent(QShowEvent* event)
{
    emit quickWidgetVisibleChanged();
    cQQuickWidgetWithOwnContext::showEvent(event);
}

void cSouthMeterDisplay::hideEvent(QHideEvent* event)
{
    emit quickWidgetVisibleChanged();
    cQQuickWidgetWithOwnContext::hideEvent(event);
}
