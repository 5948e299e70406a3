/*
 * Builds and links the meter and switch drivers for one strip of a meter bank, or wraps a spacer
 * for a gap. The constructor picks the channel to meter, creates drivers with names unique to view
 * and row, and queues their links. Link() chooses which parts apply and hands each to its own
 * method; the level meters get their source from SourceParameter(), which depends on the strip
 * type and the view's chosen points. Unregister() takes the drivers off the net ahead of the
 * destructor, which frees the objects.
 */
#include "KRX/TouchScreen/Forms/South/Views/Meters/SouthMeterBackend.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"
#include "KRX/TouchScreen/Forms/South/Views/Meters/ChannelSpacerObject.h"
#include "KRX/TouchScreen/Forms/South/Views/Meters/SouthMeterDisplay.h"
#include "QZNet/Core/MeterNet.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

#include <cstdio>

namespace SouthMeterBackendLocal {
// A driver's net object name, "<kind>_view_<view>_meter_<row>": plain ASCII,
// made straight into a buffer of the longest name a link command carries.
struct sDriverName {
    // snprintf cuts a name that is too long and still terminates it. View 1, row 12 gives for
    // example "compIn_view_1_meter_12".
    sDriverName(const char* format, int view, int row) { std::snprintf(mName, sizeof(mName), format, view, row); }
    // Points into the object itself. A temporary lives to the end of the full expression, so the
    // pointer holds through the driver constructor it is passed to, but must not be stored by the
    // caller.
    const char* constData() const { return mName; }
    char mName[sParameterLinkingCommand::kPathSize];
};
sDriverName DriverName(const char* format, int view, int row) { return sDriverName(format, view, row); }
} // namespace SouthMeterBackendLocal

cSouthMeterBackend::cSouthMeterBackend(cChannel* channel, int row, cSouthMeterDisplay* view)
    : QObject(view), mChannel(channel), mView(view)
{
    using SouthMeterBackendLocal::DriverName;
    // A right-hand side is metered through its pair's left-hand channel.
    mMeteredChannel = channel;
    // Without a paired channel a right-hand side stays its own metered channel. mChannel keeps the
    // original in either case.
    if (channel && channel->IsStereo() && !channel->IsLeftHandSide() && channel->GetPairedChannel())
        mMeteredChannel = channel->GetPairedChannel();
    if (mMeteredChannel)
        connect(mMeteredChannel, &cChannel::isHiddenFXChanged, this, &cSouthMeterBackend::hiddenChanged);
    // Leaves after the hidden connection is made, so a strip without drivers still reports being
    // hidden; its driver pointers stay null.
    if (view && !view->StripsHaveDrivers())
        return;
    const int viewIndex = view ? view->GetViewIndex() : 0;

    // Level meters have no Qt parent: the back end deletes them itself.
    mLeftMeter = new cQtSignalSlotMeterDriver(DriverName("meter_view_%d_meter_%d", viewIndex, row).constData(),
                                              kLevelBottom, 0, kImmediateStep, kLevelDecay, false);
    mRightMeter = new cQtSignalSlotMeterDriver(DriverName("stereo_meter_view_%d_meter_%d", viewIndex, row).constData(),
                                               kLevelBottom, 0, kImmediateStep, kLevelDecay, false);
    if (mMeteredChannel) {
        const bool leftHand = !mMeteredChannel->IsStereo() || mMeteredChannel->IsLeftHandSide();
        // The gain-reduction meter and its switch are made together or not at all, which is why
        // Link() tests for both. Their step of 32767 exceeds the whole 6400 range, so a change is
        // shown in one step.
        if (leftHand && mMeteredChannel->HasComp()) {
            mCompGRMeter =
                new cQtSignalSlotMeterDriver(DriverName("meterCompGR_view_%d_meter_%d", viewIndex, row).constData(),
                                             kGRBottom, 0, kImmediateStep, -kImmediateStep, true, this);
            mCompIn = new cQtSignalSlotSwitchDriver(DriverName("compIn_view_%d_meter_%d", viewIndex, row).constData(),
                                                    cQtSignalSlotSwitchDriver::kDefaultReadSignalDivider, this);
        }
        if (leftHand && mMeteredChannel->HasGate()) {
            mGateGRMeter =
                new cQtSignalSlotMeterDriver(DriverName("meterGateGR_view_%d_meter_%d", viewIndex, row).constData(),
                                             kGRBottom, 0, kImmediateStep, -kImmediateStep, true, this);
            mGateIn = new cQtSignalSlotSwitchDriver(DriverName("gateIn_view_%d_meter_%d", viewIndex, row).constData(),
                                                    cQtSignalSlotSwitchDriver::kDefaultReadSignalDivider, this);
        }
    }
    Link(0);
}

cSouthMeterBackend::cSouthMeterBackend(cChannelSpacerObject* spacer, QObject* parent)
    : QObject(parent), mSpacer(spacer)
{
    // Makes the spacer a child, so it is deleted with this back end.
    if (mSpacer)
        mSpacer->setParent(this);
}

cSouthMeterBackend::~cSouthMeterBackend()
{
    // The gain-reduction drivers are children and go with the back end; the
    // level meters have no parent.
    delete mLeftMeter;
    delete mRightMeter;
}

QObject* cSouthMeterBackend::unwrap() const
{
    if (mSpacer)
        return mSpacer;
    // The strip's own channel, not the metered one: a right-hand side shows its own name while its
    // meters follow the left.
    return mChannel;
}

// Both sides of a pair read the same channel and so hide together. A gap has no metered channel
// and is never hidden, so the filter keeps it in the bank.
bool cSouthMeterBackend::hidden() const { return mMeteredChannel && mMeteredChannel->isHiddenFX(); }

void cSouthMeterBackend::Link(UBYTE Remove)
{
    // Sources are worked out at the time of the call. To take a link away, call this with the
    // remove flag while the view's meter points are still those it was made with, then change them
    // and link again.
    if (!mMeteredChannel || !mMeteredChannel->IsValid())
        return;
    LinkLeftMeter(Remove);
    // The second level meter is linked only for a stereo pair; on a mono strip it exists but gets
    // no source.
    if (mMeteredChannel->IsStereo() && mMeteredChannel->IsLeftHandSide())
        LinkRightMeter(Remove);
    if (mCompGRMeter && mCompIn)
        LinkComp(Remove);
    if (mGateGRMeter && mGateIn)
        LinkGate(Remove);
}

void cSouthMeterBackend::LinkMeter(cQtSignalSlotMeterDriver* driver, UWORD sourceParameter,
                                   UWORD destinationParameter, UBYTE Remove)
{
    if (!driver)
        return;
    // The link runs from the repeater's source parameter to the net object inside the driver,
    // addressed by its name.
    const cMeterNet* meter = driver->GetMeterNet();
    CreateAssignmentsUtility(cGUIMeteringUtility::kMeteringRepeater, sourceParameter,
                             meter ? meter->GetObjectName() : "", destinationParameter, false, Remove, 0);
}

// The repeater's parameter for one side of a strip: an input at the view's
// input point, a processed mix at its mix point, both by the side's number;
// the rest at the side's own main point when `ownPoint` allows it. 0 for none.
UWORD cSouthMeterBackend::SourceParameter(const cChannel* side, bool ownPoint) const
{
    // The type comes from the metered channel even when side is its right-hand partner; only the
    // channel number or the main point is taken from side.
    const int type = mMeteredChannel->GetChannelStripKey().mType;
    if (type == eInputChannelStrip)
        return cMeteringUtility::GetParamPoint(eMeterType(mView->GetInputMeterPoint()), side->GetChannelNumber());
    if (IsProcessedMixChannelStrip(type))
        return cMeteringUtility::GetParamPoint(eMeterType(mView->GetMixMeterPoint()), side->GetChannelNumber());
    return ownPoint ? cMeteringUtility::GetParamPoint(side->GetMainMeterPoint()) : 0;
}

void cSouthMeterBackend::LinkLeftMeter(UBYTE Remove)
{
    if (!mMeteredChannel || !mView)
        return;
    // The range test below relies on the enum order: a type placed between the FX return and MIDI
    // strips would also meter at its own point.
    const int type = mMeteredChannel->GetChannelStripKey().mType;
    // FX sends and returns, DCAs, wedge, IEM and MIDI strips meter at their own point.
    const bool ownPoint = type == eMonoFXSendChannelStrip || type == eStereoFXSendChannelStrip ||
                          (type >= eFXReturnChannelStrip && type <= eMIDIChannelStrip);
    const UWORD source = SourceParameter(mMeteredChannel, ownPoint);
    // Reached by a type that is neither an input, a processed mix nor one of the own-point types;
    // its meter stays unlinked.
    if (!source) {
        QZ_ERROR("Meter point for this channel strip type not yet linked");
        return;
    }
    LinkMeter(mLeftMeter, source, kLevelParameter, Remove);
}

void cSouthMeterBackend::LinkRightMeter(UBYTE Remove)
{
    cChannel* right = mMeteredChannel ? mMeteredChannel->GetPairedChannel() : nullptr;
    if (!right || !mView)
        return;
    const int type = mMeteredChannel->GetChannelStripKey().mType;
    // A shorter list than for the left side, since it only matters for strips with two sides. A
    // type outside it yields 0 and is passed over without a log entry.
    const bool ownPoint =
        type == eStereoFXSendChannelStrip || type == eFXReturnChannelStrip || type == eStereoIEMChannelStrip;
    if (const UWORD source = SourceParameter(right, ownPoint))
        LinkMeter(mRightMeter, source, kLevelParameter, Remove);
}

void cSouthMeterBackend::LinkComp(UBYTE Remove)
{
    if (!mMeteredChannel || !mCompIn)
        return;
    const int type = mMeteredChannel->GetChannelStripKey().mType;
    // Only inputs and processed mixes get the gain-reduction link; the in switch below is linked
    // whatever the type.
    if (type == eInputChannelStrip || IsProcessedMixChannelStrip(type))
        LinkMeter(mCompGRMeter, cMeteringUtility::GetParamPoint(mMeteredChannel->GetCompGRMeterPoint()), kGRParameter,
                  Remove);
    mCompIn->Link(mMeteredChannel->GetCompIntermediateName(), kCompInParameter, Remove, 1);
}

void cSouthMeterBackend::LinkGate(UBYTE Remove)
{
    if (!mMeteredChannel || !mGateIn)
        return;
    LinkMeter(mGateGRMeter, cMeteringUtility::GetParamPoint(mMeteredChannel->GetGateGRMeterPoint()), kGRParameter,
              Remove);
    mGateIn->Link(mMeteredChannel->GetGateIntermediateName(), kGateInParameter, Remove, 1);
}

void cSouthMeterBackend::Unregister()
{
    // Only the net objects go here. The driver objects and these pointers stay valid, so QML can
    // still read them until the back end is deleted.
    for (cQtSignalSlotMeterDriver* meter : {mLeftMeter, mRightMeter, mCompGRMeter, mGateGRMeter})
        if (meter)
            meter->DestroyDriver();
    for (cQtSignalSlotSwitchDriver* sw : {mCompIn, mGateIn})
        if (sw)
            sw->DestroyDriver();
}
