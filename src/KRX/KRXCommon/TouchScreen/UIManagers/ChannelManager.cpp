/*
 * Builds a fixed table of channels in the constructor and answers strip lookups by turning a strip
 * type and number into an index in it. Inputs, FX returns, DCAs and MIDI strips map by arithmetic
 * alone, while mix strips are first translated to a mix number through the configuration held by
 * the rack's discovery object. Lists for a strip type, and stepping to a neighbour, build on the
 * same table. On a configuration change the channels are reused: they give back their points first
 * and only then sync to their new strips. Callers borrow the returned pointers, which can be null.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"

namespace ChannelManagerLocal {

// Returns a copy, so one call's result stays consistent while it is used. Without a discovered
// rack it is a default-constructed configuration, and lookups go on with that instead of failing.
sMixerConfigurationSettings Mixer()
{
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack ? rack->GetMixerConfiguration() : sMixerConfigurationSettings();
}

// The range test relies on the enum order: whatever lies between the mono group and the main strip
// counts as a mix. The two matrix types are tested by name.
bool IsMixStripType(eChannelStripType type)
{
    return (type >= eMonoGroupChannelStrip && type <= eMainChannelStrip) || type == eMonoMatrixChannelStrip ||
           type == eStereoMatrixChannelStrip;
}

} // namespace ChannelManagerLocal

// The manager is dereferenced before the constructor returns, so it must not be null.
cChannelManager::cChannelManager(cAudioSendReceivePointManager* manager) : mPointManager(manager)
{
    for (int i = 0; i < kNumberOfInputs; ++i)
        mChannels[i] = new cChannel(cChannel::eInput, UBYTE(i), manager);
    PairChannels(&mChannels[0], kNumberOfInputs);
    for (int i = 0; i < kNumberOfMixes; ++i)
        mChannels[kFirstMix + i] = new cChannel(cChannel::eMix, UBYTE(i), manager);
    PairChannels(&mChannels[kFirstMix], kNumberOfMixes);
    for (int i = 0; i < kNumberOfFXReturns; ++i)
        mChannels[kFirstFXReturn + i] = new cChannel(cChannel::eFXReturn, UBYTE(i), manager);
    PairChannels(&mChannels[kFirstFXReturn], kNumberOfFXReturns);
    for (int i = 0; i < kNumberOfDCAs; ++i)
        mChannels[kFirstDCA + i] = new cChannel(cChannel::eDCA, UBYTE(i), manager);
    // Mute groups follow the DCAs: DCA numbers 24-31.
    for (int i = 0; i < kNumberOfMuteGroups; ++i)
        mChannels[kFirstMuteGroup + i] = new cChannel(cChannel::eMuteGroup, UBYTE(kNumberOfDCAs + i), manager);
    mWedge = new cChannel(cChannel::eMonitor, 0, manager);
    mIEMLeft = new cChannel(cChannel::eMonitor, 1, manager);
    mIEMRight = new cChannel(cChannel::eMonitor, 2, manager);
    // The IEM sides are linked by hand because they are separate members, not neighbours in the
    // table.
    mIEMLeft->SetPairedChannel(mIEMRight);
    mIEMRight->SetPairedChannel(mIEMLeft);
    for (int i = 0; i < kNumberOfMIDIStrips; ++i)
        mMIDIStrips[i] = new cChannel(cChannel::eMIDI, UBYTE(i), manager);
    // The engine's patch may have reached the points before the mixes owned
    // them (the points are made and linked first), and a stereo mix's right
    // external input and insert return are in no patch the engine sends:
    // each mix derives them from its left side now, as after a mixer
    // configuration change.
    for (int i = 0; i < kNumberOfMixes; ++i)
        mPointManager->PerformInitialReceivePointValidation(mChannels[kFirstMix + i]);
}

cChannelManager::~cChannelManager()
{
    for (cChannel* channel : mChannels)
        delete channel;
    delete mWedge;
    delete mIEMLeft;
    delete mIEMRight;
    for (cChannel* channel : mMIDIStrips)
        delete channel;
}

// Links entries 0 and 1, 2 and 3, and so on, in both directions. With an odd count the last entry
// is left without a partner, because the loop needs i + 1 to be inside the count.
void cChannelManager::PairChannels(cChannel** channels, UBYTE count)
{
    for (int i = 0; i + 1 < count; i += 2) {
        channels[i]->SetPairedChannel(channels[i + 1]);
        channels[i + 1]->SetPairedChannel(channels[i]);
    }
}

cChannel* cChannelManager::GetChannel(eChannelStripType type, UBYTE number) const
{
    // Numbers past a kind's channels are refused, not read past the table.
    auto inRange = [type, number](int count) {
        if (number < count)
            return true;
        QZ_ERROR("Channel number out of range: type %d, number %d", int(type), int(number));
        return false;
    };
    switch (type) {
    case eNoChannelStrip: return nullptr;
    case eInputChannelStrip: return inRange(kNumberOfInputs) ? mChannels[number] : nullptr;
    // A strip number stands for a left and right pair, so only 16 numbers are valid for the 32
    // channels. Strip 3 gives index 192 + 6 = 198, the left side; its partner is at 199.
    case eFXReturnChannelStrip:
        return inRange(kNumberOfFXReturns / 2) ? mChannels[kFirstFXReturn + 2 * number] : nullptr;
    // DCA numbers run on into the mute groups: number 24 gives index 224 + 24 = 248, which is the
    // first mute group.
    case eDCAChannelStrip:
        return inRange(kNumberOfDCAs + kNumberOfMuteGroups) ? mChannels[kFirstDCA + number] : nullptr;
    case eMonoWedgeChannelStrip: return mWedge;
    case eStereoIEMChannelStrip: return mIEMLeft;
    case eMIDIChannelStrip: return inRange(kNumberOfMIDIStrips) ? mMIDIStrips[number] : nullptr;
    default: break;
    }
    if (ChannelManagerLocal::IsMixStripType(type)) {
        // Both questions go to one copy of the configuration, so the existence test and the mix
        // number cannot come from different configurations.
        const sMixerConfigurationSettings mixer = ChannelManagerLocal::Mixer();
        if (!mixer.DoesMixChannelExist(type, number))
            return nullptr;
        const UBYTE mix = mixer.GetNumberOfMixChannel(type, number);
        return mix < kNumberOfMixes ? mChannels[kFirstMix + mix] : nullptr;
    }
    QZ_ERROR("Asking for unknown channel type - %d", int(type));
    return nullptr;
}

// The result has one entry per key, in key order. A key without a channel leaves a null entry, so
// callers must check before dereferencing.
QList<cChannel*> cChannelManager::GetChannels(const QList<sChannelStripKey>& keys) const
{
    QList<cChannel*> channels;
    for (const sChannelStripKey& key : keys)
        channels.append(GetChannel(key));
    return channels;
}

// Inputs and FX returns are listed only while visible, so the result can change between calls. The
// DCA list stops at number 23, although GetChannel also accepts the mute group numbers for that
// type.
QList<cChannel*> cChannelManager::GetChannels(eChannelStripType type) const
{
    switch (type) {
    case eInputChannelStrip: return GetVisibleInputChannels();
    case eMainChannelStrip: {
        const sMixerConfigurationSettings mixer = ChannelManagerLocal::Mixer();
        QList<cChannel*> channels;
        for (UBYTE i = 0; i < mixer.GetNumberOfActiveMainMixChannels(); ++i)
            if (mixer.IsMainChannelStripNumberValid(i))
                channels.append(GetChannel(eMainChannelStrip, i));
        return channels;
    }
    case eFXReturnChannelStrip: return GetVisibleFXReturnChannels();
    case eDCAChannelStrip: return GetDCAChannels();
    case eMonoWedgeChannelStrip: return {mWedge};
    case eStereoIEMChannelStrip: return {mIEMLeft, mIEMRight};
    case eMIDIChannelStrip: return GetMIDIStripChannels();
    default: break;
    }
    if (ChannelManagerLocal::IsMixStripType(type)) {
        const UBYTE n = ChannelManagerLocal::Mixer().GetNumberOfChannels(type);
        QList<cChannel*> channels;
        // A count of 255 is treated like zero and gives an empty list.
        if (n == 0 || n == 255)
            return channels;
        for (UBYTE i = 0; i < n; ++i)
            channels.append(GetChannel(type, i));
        return channels;
    }
    QZ_ERROR("Asking for unknown channel type - %d", int(type));
    return {};
}

QList<cChannel*> cChannelManager::GetAllChannels(cChannel* const* channels, UBYTE count)
{
    QList<cChannel*> list;
    for (int i = 0; i < count; ++i)
        list.append(channels[i]);
    return list;
}

QList<cChannel*> cChannelManager::GetAllInputChannels() const { return GetAllChannels(Inputs(), kNumberOfInputs); }
QList<cChannel*> cChannelManager::GetAllMixOutputChannels() const { return GetAllChannels(Mixes(), kNumberOfMixes); }
QList<cChannel*> cChannelManager::GetAllFXReturnChannels() const
{
    return GetAllChannels(FXReturns(), kNumberOfFXReturns);
}
QList<cChannel*> cChannelManager::GetDCAChannels() const
{
    return GetAllChannels(&mChannels[kFirstDCA], kNumberOfDCAs);
}
QList<cChannel*> cChannelManager::GetMuteGroupChannels() const
{
    return GetAllChannels(&mChannels[kFirstMuteGroup], kNumberOfMuteGroups);
}
QList<cChannel*> cChannelManager::GetMonitorChannels() const { return {mWedge, mIEMLeft, mIEMRight}; }
QList<cChannel*> cChannelManager::GetMIDIStripChannels() const
{
    return GetAllChannels(mMIDIStrips, kNumberOfMIDIStrips);
}

// Mono sends come before stereo ones, whatever their order in the mix table.
QList<cChannel*> cChannelManager::GetAllFXSendChannels() const
{
    QList<cChannel*> channels = GetChannels(eMonoFXSendChannelStrip);
    channels.append(GetChannels(eStereoFXSendChannelStrip));
    return channels;
}

QList<cChannel*> cChannelManager::GetVisibleChannels(cChannel* const* channels, UBYTE count)
{
    QList<cChannel*> list;
    for (int i = 0; i < count; ++i)
        if (channels[i]->IsVisible())
            list.append(channels[i]);
    return list;
}

QList<cChannel*> cChannelManager::GetVisibleChannels(cChannel* const* channels, UBYTE count, eChannelStripType type)
{
    QList<cChannel*> list;
    for (int i = 0; i < count; ++i)
        if (channels[i]->IsVisible() && channels[i]->GetChannelStripKey().mType == type)
            list.append(channels[i]);
    return list;
}

QList<cChannel*> cChannelManager::GetVisibleInputChannels() const
{
    return GetVisibleChannels(Inputs(), kNumberOfInputs);
}
QList<cChannel*> cChannelManager::GetVisibleMixOutputChannels() const
{
    return GetVisibleChannels(Mixes(), kNumberOfMixes);
}
QList<cChannel*> cChannelManager::GetVisibleFXReturnChannels() const
{
    return GetVisibleChannels(FXReturns(), kNumberOfFXReturns);
}
QList<cChannel*> cChannelManager::GetVisibleFXSendChannels() const
{
    QList<cChannel*> list = GetVisibleChannels(Mixes(), kNumberOfMixes, eMonoFXSendChannelStrip);
    list.append(GetVisibleChannels(Mixes(), kNumberOfMixes, eStereoFXSendChannelStrip));
    return list;
}
// Leaves out the right IEM side, which GetMonitorChannels includes.
QList<cChannel*> cChannelManager::GetVisibleMonitorChannels() const { return {mWedge, mIEMLeft}; }

// Removes the channels of the given type and keeps the others, along with any null entries.
void cChannelManager::FilterChannelsByType(QList<cChannel*>& list, eChannelStripType type) const
{
    // Walks backwards so that removing an entry does not shift those still to be tested.
    for (int i = list.size() - 1; i >= 0; --i)
        if (list[i] && list[i]->GetChannelStripKey().mType == type)
            list.removeAt(i);
}

// Steps within the channel's own type and stays put at the end. The monitors form one chain across
// two types: wedge, IEM left, IEM right. The channel must not be null.
cChannel* cChannelManager::GetNextChannel(cChannel* channel) const
{
    const eChannelStripType type = channel->GetChannelStripKey().mType;
    const QList<cChannel*> list = GetChannels(type);
    const int i = list.indexOf(channel);
    if (i >= 0 && i + 1 < list.size())
        return list[i + 1];
    // A channel missing from the list, such as a hidden input, steps to the first one listed.
    if (i < 0 && !list.isEmpty())
        return list.first();
    return type == eMonoWedgeChannelStrip ? mIEMLeft : channel;
}

// Mirrors GetNextChannel, with IEM left stepping back to the wedge. A channel missing from its
// list has index -1 and is returned unchanged, not moved to the first entry.
cChannel* cChannelManager::GetPreviousChannel(cChannel* channel) const
{
    const eChannelStripType type = channel->GetChannelStripKey().mType;
    const QList<cChannel*> list = GetChannels(type);
    const int i = list.indexOf(channel);
    if (i > 0)
        return list[i - 1];
    return type == eStereoIEMChannelStrip ? mWedge : channel;
}

void cChannelManager::NewMixerConfiguration(bool)
{
    // Keeping a copy lets MixesStandForTheMixerConfiguration notice when the rack's configuration
    // later moves on.
    mMixesConfiguration = ChannelManagerLocal::Mixer();
    // Every mix gives back its points before any claims again, so no point
    // is ever claimed by two channels.
    for (int i = 0; i < kNumberOfMixes; ++i)
        mChannels[kFirstMix + i]->ReleaseAllParentage();
    for (int i = 0; i < kNumberOfMixes; ++i)
        mChannels[kFirstMix + i]->SyncState(false);
    // Needs its own pass: a right side's patch is derived from its left, so both must have claimed
    // their points first.
    for (int i = 0; i < kNumberOfMixes; ++i)
        mPointManager->PerformInitialReceivePointValidation(mChannels[kFirstMix + i]);
}

bool cChannelManager::MixesStandForTheMixerConfiguration() const
{
    return !mMixesConfiguration || *mMixesConfiguration == ChannelManagerLocal::Mixer();
}

// Uses the same two passes as the mixes: an input must not claim a point that a later input still
// holds.
void cChannelManager::NewInputConfiguration()
{
    for (int i = 0; i < kNumberOfInputs; ++i)
        mChannels[i]->ReleaseAllParentage();
    for (int i = 0; i < kNumberOfInputs; ++i)
        mChannels[i]->SyncState(false);
}
