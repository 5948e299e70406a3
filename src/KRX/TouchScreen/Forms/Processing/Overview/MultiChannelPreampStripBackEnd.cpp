/*
 * Ties the source, preamp meter and compressor drivers of a strip to the engine and leaves the
 * remaining link groups to the base class. A driver setter goes through SetDriver to LinkGroup,
 * which makes a group once its drivers are there. A channel change comes from the base's
 * ApplyChannel, which calls LeaveChannel, removes and makes the groups, then calls ChannelApplied
 * to follow the new channel's patch. The preamp and SRC groups share mPreampLinks and mSRCLinks
 * with the link helpers, and the flags QML reads come from the sockets held there, so the flags
 * are updated after linking.
 */
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelPreampStripBackEnd.h"

#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

#include <string>

namespace Links = MultiChannelStripLinks;

// The tag is copied into a QByteArray, so the caller's string need not stay. The meter point is a
// pointer to a cChannel member function, called later on whichever channel the strip then holds.
cMultiChannelPreampStripBackEnd::cMultiChannelPreampStripBackEnd(const char* tag, tMeterPoint preampMeterPoint,
                                                                 const sDriverNames& names,
                                                                 std::initializer_list<eGroup> groups, QObject* parent)
    : cMultiChannelStripBackEnd(names, groups, parent), mTag(tag), mPreampMeterPoint(preampMeterPoint)
{
}

cMultiChannelPreampStripBackEnd::~cMultiChannelPreampStripBackEnd() = default;

// The two strips name these drivers alike but for the tag: "MultiChannel Ip
// Pad %d" on an input strip, "MultiChannel Mo Pad %d" on a mix output strip.
QByteArray cMultiChannelPreampStripBackEnd::Format(const char* driver) const
{
    // Starting with a literal plus mTag makes the whole chain QByteArray concatenation rather than
    // pointer arithmetic. The %d stays in the text for DriverName to fill: tag "Ip" and driver
    // "Pad" on strip 3 end as "MultiChannel Ip Pad 3". A tag or driver text must not hold a
    // percent sign of its own, since the result is used as a printf format.
    return "MultiChannel " + mTag + ' ' + driver + " %d";
}

// Each setter names its driver once, links its group when the group is
// complete and tells QML.
#define MC_PREAMP_STRIP_SETTER(setter, type, member, driverName, group, notify)                                       \
    void cMultiChannelPreampStripBackEnd::setter(type* driver)                                                         \
    {                                                                                                                  \
        SetDriver(member, driver, Format(driverName), group, &cMultiChannelPreampStripBackEnd::notify);               \
    }

// The group argument decides when a driver is linked. Preamp, Pad and 48V share ePreamp and the
// six compressor graph drivers share eCompGraph, so QML may set them in any order and the last one
// to arrive makes the links. The other drivers here are linked on their own.
MC_PREAMP_STRIP_SETTER(setPreampMeterLeftDriver, cQtSignalSlotMeterDriver, mPreampMeterLeft, "Preamp Meter Left",
                       ePreampMeterLeft, preampMeterLeftDriverChanged)
MC_PREAMP_STRIP_SETTER(setPreampMeterRightDriver, cQtSignalSlotMeterDriver, mPreampMeterRight, "Preamp Meter Right",
                       ePreampMeterRight, preampMeterRightDriverChanged)
MC_PREAMP_STRIP_SETTER(setPreampDriver, cQtSignalSlotContinuousControllerDriver, mPreamp, "Preamp", ePreamp,
                       preampDriverChanged)
MC_PREAMP_STRIP_SETTER(setPadDriver, cQtSignalSlotSwitchDriver, mPad, "Pad", ePreamp, padDriverChanged)
MC_PREAMP_STRIP_SETTER(setPhantomPowerDriver, cQtSignalSlotSwitchDriver, mPhantomPower, "48V", ePreamp,
                       phantomPowerDriverChanged)
MC_PREAMP_STRIP_SETTER(setPolDriver, cQtSignalSlotSwitchDriver, mPol, "Pol", eDigitalAttenuator, polDriverChanged)
MC_PREAMP_STRIP_SETTER(setSRCBypassDriver, cQtSignalSlotSwitchDriver, mSRCBypass, "SRC Bypass", eSRCBypass,
                       srcBypassDriverChanged)
MC_PREAMP_STRIP_SETTER(setCompGRMeterDriver, cQtSignalSlotMeterDriver, mCompGRMeter, "Comp GR Meter", eCompGR,
                       compGRMeterDriverChanged)
MC_PREAMP_STRIP_SETTER(setCompGraphThresholdDriver, cQtSignalSlotContinuousControllerDriver, mCompThreshold,
                       "Comp Threshold", eCompGraph, compGraphThresholdDriverChanged)
MC_PREAMP_STRIP_SETTER(setCompGraphGainDriver, cQtSignalSlotContinuousControllerDriver, mCompGain, "Comp Gain",
                       eCompGraph, compGraphGainDriverChanged)
MC_PREAMP_STRIP_SETTER(setCompGraphRatioDriver, cQtSignalSlotContinuousControllerDriver, mCompRatio, "Comp Ratio",
                       eCompGraph, compGraphRatioDriverChanged)
MC_PREAMP_STRIP_SETTER(setCompGraphKneeDriver, cQtSignalSlotSwitchDriver, mCompKnee, "Comp Knee", eCompGraph,
                       compGraphKneeDriverChanged)
MC_PREAMP_STRIP_SETTER(setCompGraphBypassDriver, cQtSignalSlotSwitchDriver, mCompBypass, "Comp Bypass", eCompGraph,
                       compGraphBypassDriverChanged)
MC_PREAMP_STRIP_SETTER(setCompGraphTypeDriver, cQtSignalSlotSwitchDriver, mCompType, "Comp Type", eCompGraph,
                       compGraphTypeDriverChanged)
#undef MC_PREAMP_STRIP_SETTER

void cMultiChannelPreampStripBackEnd::LeaveChannel()
{
    // Runs while mChannel is still the old channel. The null slot drops both connections made in
    // ChannelApplied; left in place, they would refresh this strip for a channel it no longer
    // shows, and would double up if that channel came back.
    if (mChannel)
        disconnect(mChannel, QOverload<cChannel*>::of(&cChannel::ReceivePointUpdated), this, nullptr);
}

void cMultiChannelPreampStripBackEnd::ChannelApplied()
{
    EmitChannelChanged();
    if (mChannel) {
        // Picks the overload that takes a cChannel*; the slots take no argument, which Qt allows.
        // Both groups listen because a new patch can change the preamp and the SRC alike.
        const auto receivePoint = QOverload<cChannel*>::of(&cChannel::ReceivePointUpdated);
        connect(mChannel, receivePoint, this, &cMultiChannelPreampStripBackEnd::RefreshSocketPreamp);
        connect(mChannel, receivePoint, this, &cMultiChannelPreampStripBackEnd::RefreshSocketSRCBypass);
    }
    UpdatePanVisibility();
    UpdatePreampFlag();
    UpdateSRCBypassFlag();
}

void cMultiChannelPreampStripBackEnd::UpdatePreampFlag()
{
    // Without a socket the flag is false. It starts as true, so QML is first notified when a strip
    // turns out to have no preamp; mHasSRCBypass starts as false and works the other way round.
    SetFlag(mHasPreamp, mPreampLinks.mSocket && mPreampLinks.mSocket->HasPreamp(),
            &cMultiChannelPreampStripBackEnd::hasPreampChanged);
}

void cMultiChannelPreampStripBackEnd::UpdateSRCBypassFlag()
{
    SetFlag(mHasSRCBypass, mSRCLinks.mSocket && mSRCLinks.mSocket->HasSRCBypass(),
            &cMultiChannelPreampStripBackEnd::hasSRCBypassChanged);
}

void cMultiChannelPreampStripBackEnd::RefreshSocketPreamp()
{
    // The channel is unchanged here but its socket may already be another, so the old links go
    // before new ones are made, both through mPreampLinks. The flag comes last because it reads
    // the socket held there.
    LinkPreamp(true);
    LinkPreamp(false);
    UpdatePreampFlag();
}

void cMultiChannelPreampStripBackEnd::RefreshSocketSRCBypass()
{
    LinkSRCBypass(true);
    LinkSRCBypass(false);
    UpdateSRCBypassFlag();
}

void cMultiChannelPreampStripBackEnd::LinkGroup(eGroup group, bool remove)
{
    const std::string rackRepeater = Links::kMeteringRepeater;
    switch (group) {
    case ePreamp: LinkPreamp(remove); return;
    case eSRCBypass: LinkSRCBypass(remove); return;
    case eDigitalAttenuator:
        // Qualifies has to be false for a null mChannel, since the channel is used right after it.
        // The temporary byte array with the name lives until the Link call returns, so the pointer
        // taken from it stays valid that long.
        if (mPol && Qualifies(group))
            Links::Link(mChannel->GetDigitalAttenuatorName().toLocal8Bit().constData(), 4097, Links::DriverPath(mPol),
                        remove, true);
        return;
    case ePreampMeterLeft:
    case ePreampMeterRight:
        // Both sides share one call: the group picks the driver, and the right-hand flag makes
        // LinkMeterGroup read the stereo partner instead of the strip's own channel.
        LinkMeterGroup(group, group == ePreampMeterLeft ? mPreampMeterLeft : mPreampMeterRight,
                       Links::kMeterWithoutBallistics, mPreampMeterPoint, group == ePreampMeterRight, rackRepeater,
                       remove);
        return;
    case eCompGraph:
        // The six drivers are made and removed as one set. Removal passes the same test as making,
        // so Qualifies must give the same answer for a channel for as long as its links stand.
        if (HasCompGraphDrivers() && Qualifies(group))
            Links::LinkFrom(mChannel->GetCompIntermediateName(),
                            {{4096, Links::DriverPath(mCompThreshold)},
                             {4102, Links::DriverPath(mCompGain)},
                             {4098, Links::DriverPath(mCompRatio)},
                             {4097, Links::DriverPath(mCompKnee)},
                             {4103, Links::DriverPath(mCompBypass)},
                             {4104, Links::DriverPath(mCompType)}},
                            remove);
        return;
    case eCompGR:
        // Reads the strip's own channel even when it is stereo, and is the one meter here linked
        // with ballistics.
        LinkMeterGroup(group, mCompGRMeter, Links::kMeterWithBallistics, &cChannel::GetCompGRMeterPoint, false,
                       rackRepeater, remove);
        return;
    default: cMultiChannelStripBackEnd::LinkGroup(group, remove); return;
    }
}

void cMultiChannelPreampStripBackEnd::LinkPreamp(bool remove)
{
    // Each of the three setters ends up here, so the first two calls return and the third makes
    // the links.
    if (!mPreamp || !mPad || !mPhantomPower)
        return;
    // A channel that does not qualify is passed as null rather than skipping the call, so the
    // helper still gets to handle mPreampLinks. The callback makes the group again through
    // RefreshSocketPreamp, which also brings the flag up to date.
    Links::LinkSocketPreamp(mPreampLinks, Qualifies(ePreamp) ? mChannel : nullptr, mPreamp, mPad, mPhantomPower, this,
                            [this] { RefreshSocketPreamp(); }, remove);
}

void cMultiChannelPreampStripBackEnd::LinkSRCBypass(bool remove)
{
    if (!mSRCBypass)
        return;
    // Works as LinkPreamp does, with a single driver and its own mSRCLinks, so either group can be
    // made again without touching the other.
    Links::LinkSocketSRCBypass(mSRCLinks, Qualifies(eSRCBypass) ? mChannel : nullptr, mSRCBypass, this,
                               [this] { RefreshSocketSRCBypass(); }, remove);
}
