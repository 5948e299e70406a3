#include "KRX/KRXEditor/UIManagerSurfaceQmlModel.h"

#include "KRX/KRXCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/TouchScreen/RemoteSurfaceHardwareDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"

cUIManagerSurfaceQmlModel::cUIManagerSurfaceQmlModel(cUIManagerHolder* holder, QObject* parent)
    : cSurfaceQmlModel(parent), mHolder(holder)
{
    qRegisterMetaType<eBank>("eBank");
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    connect(holder, &cUIManagerHolder::ChannelChanged, this, [this](cChannel* channel) { emit ChannelChanged(channel); });
    connect(holder, &cUIManagerHolder::MixChannelChanged, this,
            [this](cChannel* channel) { emit MixChannelChanged(channel); });
    // A new input configuration can make the right side of a pair a channel of
    // its own, or the reverse, and a new mixer configuration the right side of
    // the combined LR main, while the strip tables stay the same and so are not
    // reported again: the strips look at their channels anew.
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this, &cSurfaceQmlModel::StripAssignmentsChanged);
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cSurfaceQmlModel::StripAssignmentsChanged);
    if (cUIBankSwitcherManager* banks = holder->GetUIBankSwitcherManager()) {
        connect(banks, &cUIBankSwitcherManager::BankSwitcherLayerChange, this,
                &cSurfaceQmlModel::BankSwitcherLayerChange);
        connect(banks, &cUIBankSwitcherManager::NoSendsOnFadersChanged, this,
                &cSurfaceQmlModel::NoSendsOnFadersChanged);
        // The surface tells what its strips show once it has shown it, after
        // its assigned table (or the touch screen applied that itself): the
        // assigned table is the new one by then.
        connect(banks, &cUIBankSwitcherManager::VisibleChannelStripsAssignmentsChanged, this,
                &cSurfaceQmlModel::StripAssignmentsChanged);
    }
    if (cSceneManagerIntermediateClient* scenes = holder->GetSceneManagerIntermediateClient()) {
        connect(scenes, &cSceneManagerIntermediateClient::SceneIndexesChanged, this,
                &cSurfaceQmlModel::SceneIndexesChanged);
        connect(scenes, qOverload<UWORD>(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
                &cSurfaceQmlModel::SceneHeaderChanged);
    }
}

const cSurfaceHardwareDiscoveryBase* cUIManagerSurfaceQmlModel::GetSurfaceHardware() const
{
    const cSurfaceHardwareDiscoveryBase* local = cSurfaceQmlModel::GetSurfaceHardware();
    if (!local->GetBankList().isEmpty())
        return local;
    const cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    const cSurfaceHardwareDiscoveryBase* found = surface ? surface->GetRemoteSurfaceHardwareDiscovery() : nullptr;
    return found ? found : local;
}

cChannel* cUIManagerSurfaceQmlModel::ChannelOfKey(const sChannelStripKey& key) const
{
    // An empty key names no channel.
    cChannelManager* channels = mHolder->GetChannelManager();
    return channels && key.mType != eNoChannelStrip ? channels->GetChannel(key) : nullptr;
}

QObject* cUIManagerSurfaceQmlModel::GetAssignedChannel(eBank bank, UBYTE layer, UBYTE strip) const
{
    cUIBankSwitcherManager* banks = mHolder->GetUIBankSwitcherManager();
    if (!banks)
        return nullptr;
    cChannel* channel = ChannelOfKey(banks->GetAssignedChannelStripKey(bank, layer, strip));
    // The surface shows its empty strip for the right side of an input pair
    // or of the combined LR main (the pair is on its left side): such a strip
    // has no sends to show.
    if (channel && (channel->IsInputKind() || channel->IsMain()) && !channel->IsLeftHandSide())
        return nullptr;
    // Nor has the empty strip the surface shows for an FX send or return whose
    // unit is an insert: its table of what the strips show holds no channel
    // there, while the assigned table keeps the FX channel.
    if (channel && channel->IsFX() && banks->GetVisibleChannelStripKey(bank, layer, strip).mType == eNoChannelStrip)
        return nullptr;
    return channel;
}

QObject* cUIManagerSurfaceQmlModel::GetTabTargetChannel(eBank bank, UBYTE layer, UBYTE strip) const
{
    cUIBankSwitcherManager* banks = mHolder->GetUIBankSwitcherManager();
    if (!banks)
        return nullptr;
    cChannel* channel = ChannelOfKey(banks->GetVisibleChannelStripKey(bank, layer, strip));
    // Invalid channels and right-hand sides of pairs are passed over.
    return channel && channel->IsVisible() ? channel : nullptr;
}

int cUIManagerSurfaceQmlModel::GetBankLayer(eBank bank) const
{
    cUIBankSwitcherManager* banks = mHolder->GetUIBankSwitcherManager();
    return banks ? banks->GetBankLayer(bank) : -1;
}

void cUIManagerSurfaceQmlModel::SelectChannel(QObject* channel)
{
    auto* selected = qobject_cast<cChannel*>(channel);
    cUIChannelSelectListener* listener = mHolder->GetUIChannelSelectListener();
    if (selected && listener)
        listener->SelectChannel(selected->GetChannelStripKey());
}

QObject* cUIManagerSurfaceQmlModel::GetMixChannel() const { return mHolder->GetCurrentMixChannel(); }

bool cUIManagerSurfaceQmlModel::GetNoSendsOnFaders() const
{
    cUIBankSwitcherManager* banks = mHolder->GetUIBankSwitcherManager();
    return banks && banks->GetNoSendsOnFaders();
}

bool cUIManagerSurfaceQmlModel::GetRoute(QObject* channel, QObject* mix, sRoute& route) const
{
    cRoutingManager* routing = mHolder->GetRoutingManager();
    auto* from = qobject_cast<cChannel*>(channel);
    auto* to = qobject_cast<cChannel*>(mix);
    if (!routing || !from || !to)
        return false;
    const sRoutingParams params = routing->GetRoutingInfo(from, to);
    route.mKeyParameter = params.mOnBase;
    route.mLevelParameter = params.mLevelBase;
    return true;
}

int cUIManagerSurfaceQmlModel::GetStripType(QObject* channel) const
{
    auto* known = qobject_cast<cChannel*>(channel);
    return known ? int(known->GetChannelStripKey().mType) : int(eNoChannelStrip);
}

UWORD cUIManagerSurfaceQmlModel::GetCurrentSceneNumber() const
{
    cSceneManagerIntermediateClient* scenes = mHolder->GetSceneManagerIntermediateClient();
    return scenes ? scenes->GetCurrentSceneNumber() : 0;
}

UWORD cUIManagerSurfaceQmlModel::GetGoSceneNumber() const
{
    cSceneManagerIntermediateClient* scenes = mHolder->GetSceneManagerIntermediateClient();
    return scenes ? scenes->SceneIndexToNumber(scenes->GetGoSceneIndex()) : 0;
}

QString cUIManagerSurfaceQmlModel::GetSceneName(UWORD number) const
{
    // The mix rack's scene headers name the scenes.
    cSceneManagerIntermediateClient* scenes = mHolder->GetSceneManagerIntermediateClient();
    return scenes ? scenes->GetStageBoxIntermediateData()->GetSceneName(number) : QString();
}
