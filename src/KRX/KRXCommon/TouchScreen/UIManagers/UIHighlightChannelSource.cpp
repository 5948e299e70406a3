/*
 * Translates channel objects into sHighlightChannel descriptions, so the overlays need not know
 * cChannel. The three lookups differ only in how they find the channel; each passes its pointer to
 * FromPointer, which handles null and leaves the copying to FromChannel. The result is a snapshot
 * that does not follow later changes to the channel.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIHighlightChannelSource.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"

sHighlightChannel cUIHighlightChannelSource::FromChannel(const cChannel& channel)
{
    sHighlightChannel described;
    described.mKey = channel.GetChannelStripKey();
    switch (channel.GetChannelType()) {
    case cChannel::eInput: described.mKind = sHighlightChannel::eInput; break;
    case cChannel::eMix: described.mKind = sHighlightChannel::eMix; break;
    case cChannel::eFXReturn: described.mKind = sHighlightChannel::eFXReturn; break;
    // Any other channel type is still described in full, only under the general kind.
    default: described.mKind = sHighlightChannel::eOther; break;
    }
    described.mHasPreamp = channel.HasChannelTypeGotPreamp() && channel.HasPreamp();
    described.mHasStereoImage = channel.HasStereoImage();
    described.mHasPreampModel = channel.HasPreampModel();
    described.mHasHPF = channel.HasHPF();
    described.mHasLPF = channel.HasLPF();
    described.mHasGate = channel.HasGate();
    described.mHasComp = channel.HasComp();
    described.mHasPEQ = channel.HasPEQ();
    described.mHasFXUnitPEQ = channel.HasFXUnitPEQ();
    return described;
}

// On null it returns false and leaves the caller's description untouched, so the output counts
// only after true.
bool cUIHighlightChannelSource::FromPointer(const cChannel* found, sHighlightChannel& channel)
{
    if (!found)
        return false;
    channel = FromChannel(*found);
    return true;
}

bool cUIHighlightChannelSource::GetSelectedChannel(sHighlightChannel& channel) const
{
    return FromPointer(mHolder->GetCurrentlySelectedChannel(), channel);
}

bool cUIHighlightChannelSource::GetChannel(const sChannelStripKey& key, sHighlightChannel& channel) const
{
    return FromPointer(mHolder->GetChannel(key), channel);
}

bool cUIHighlightChannelSource::DescribeChannel(const QObject* object, sHighlightChannel& channel) const
{
    // The cast yields null for a null object and for one that is not a cChannel, so both end as
    // false.
    return FromPointer(qobject_cast<const cChannel*>(object), channel);
}
