/*
 * Adds to the shared preamp strip the blocks that an input strip alone handles: preamp model,
 * filters, gate and gate gain reduction. Drivers arrive through the setters and a channel through
 * setInputChannel; LinkGroup then joins the two, one block at a time, and does nothing for a block
 * whose drivers or channel are not there yet. The same LinkGroup takes links down when its remove
 * argument is true. The channel also goes straight to the highlight back ends, outside the change
 * gate. The pan flags follow the selected mix.
 */
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelInputStripBackEnd.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelStripLinks.h"
#include "KRX/TouchScreen/Highlights/ListenHighlightBackEnd.h"
#include "KRX/TouchScreen/Highlights/TargetHighlightBackEnd.h"
#include "QtGUIComponents/QZNetDrivers/PEQNetObject.h"
#include "QtGUIComponents/QZNetDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

namespace Links = MultiChannelStripLinks;

namespace {

// Frequency codes of the low-pass filter's range, drawn without a link.
constexpr UWORD kLowPassFrequencyMinimum = 10699;
constexpr UWORD kLowPassFrequencyMaximum = 56622;
constexpr UBYTE kLowPassType = 3;

} // namespace

cMultiChannelInputStripBackEnd::cMultiChannelInputStripBackEnd(QObject* parent)
    : cMultiChannelPreampStripBackEnd(
          "Ip", &cChannel::GetPostPreampModelMeterPoint,
          {"MultiChannel Ip PEQ %d", "MultiChannel Ip Pan %d", "MultiChannel Ip Channel Meter Left %d",
           "MultiChannel Ip Channel Meter Right %d"},
          {ePreamp, eDigitalAttenuator, eSRCBypass, ePreampModel, ePreampMeterLeft, ePreampMeterRight, eFiltersGraph,
           eEQGraph, eGateGraph, eGateGR, eCompGraph, eCompGR, eChannelMeterLeft, eChannelMeterRight, ePan},
          parent)
{
    // Queued, so the links are remade from the event loop, after the code that emitted the signal
    // has returned.
    if (cUIManagerHolder::HasInstance())
        connect(cUIManagerHolder::Instance(), &cUIManagerHolder::InputConfigurationChanged, this,
                &cMultiChannelInputStripBackEnd::InputConfigurationChanged, Qt::QueuedConnection);
    UpdatePanVisibility();
}

cMultiChannelInputStripBackEnd::~cMultiChannelInputStripBackEnd() = default;

// The drivers of the blocks only the input strip has.
#define MC_INPUT_SETTER(setter, type, member, format, group, notify)                                                  \
    void cMultiChannelInputStripBackEnd::setter(type* driver)                                                          \
    {                                                                                                                  \
        SetDriver(member, driver, format, group, &cMultiChannelInputStripBackEnd::notify);                             \
    }

// Each use below defines one setter that ties a driver to its name format and link group.
// Threshold, depth and bypass share eGateGraph, and LinkGroup links that group only when all three
// are present, so they may be set in any order.
MC_INPUT_SETTER(setGateGRMeterDriver, cQtSignalSlotMeterDriver, mGateGRMeter, "MultiChannel Ip Gate GR Meter %d",
                eGateGR, gateGRMeterDriverChanged)
MC_INPUT_SETTER(setGateGraphThresholdDriver, cQtSignalSlotContinuousControllerDriver, mGateThreshold,
                "MultiChannel Ip Gate Threshold %d", eGateGraph, gateGraphThresholdDriverChanged)
MC_INPUT_SETTER(setGateGraphDepthDriver, cQtSignalSlotContinuousControllerDriver, mGateDepth,
                "MultiChannel Ip Gate Depth %d", eGateGraph, gateGraphDepthDriverChanged)
MC_INPUT_SETTER(setGateGraphByPassDriver, cQtSignalSlotSwitchDriver, mGateBypass, "MultiChannel Ip Gate Bypass %d",
                eGateGraph, gateGraphByPassDriverChanged)
MC_INPUT_SETTER(setFiltersGraphDriverWrapper, cPEQQmlDriverWrapper, mFiltersGraph, "MultiChannel Ip HPF %d",
                eFiltersGraph, filtersGraphDriverWrapperChanged)
#undef MC_INPUT_SETTER

void cMultiChannelInputStripBackEnd::setPrempModelTypeDriver(cQtSignalSlotSwitchDriver* driver)
{
    // Setting the driver already held must not connect its signal a second time.
    if (driver == mPreampModelType)
        return;
    // Without this the replaced driver would go on triggering updates of the DSV flag, which is
    // read from the new one.
    if (mPreampModelType)
        disconnect(mPreampModelType, nullptr, this, nullptr);
    mPreampModelType = driver;
    if (driver) {
        driver->setNetObjectName(DriverName("MultiChannel Ip Preamp Model Type %d"));
        // Connected before LinkGroup runs, so a value that comes in through the new link is not
        // missed.
        connect(driver, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
                &cMultiChannelInputStripBackEnd::SetHasPrempModelDSVType);
    }
    // With a null driver this does nothing, as LinkGroup checks the pointer first.
    LinkGroup(ePreampModel, false);
    emit prempModelTypeDriverChanged();
}

void cMultiChannelInputStripBackEnd::setInputChannel(cChannel* channel)
{
    // The highlights change at once, even when the gate makes the strip itself wait, so for a
    // while the two can show different channels.
    HandChannelToHighlights(channel);
    GetChannelChangeGate()->Request(channel);
}

void cMultiChannelInputStripBackEnd::showChannelInHighlights(const QList<QObject*>& backEnds, cChannel* channel)
{
    // Each call replaces the earlier set of highlights; it does not add to it.
    mTargetHighlights.clear();
    mListenHighlights.clear();
    // An entry of another type, or a null one, is logged and skipped, and the rest are still
    // taken.
    for (QObject* backEnd : backEnds) {
        if (auto* target = qobject_cast<cTargetHighlightBackEnd*>(backEnd))
            mTargetHighlights.append(target);
        else if (auto* listen = qobject_cast<cListenHighlightBackEnd*>(backEnd))
            mListenHighlights.append(listen);
        else
            QZ_ERROR("Not a highlight back end: %s", backEnd ? backEnd->metaObject()->className() : "null");
    }
    HandChannelToHighlights(channel);
}

void cMultiChannelInputStripBackEnd::HandChannelToHighlights(cChannel* channel)
{
    // The lists hold guarded pointers because the highlights can be destroyed before the strip;
    // such entries read null and are passed over.
    for (cTargetHighlightBackEnd* target : qAsConst(mTargetHighlights))
        if (target)
            target->setChannel(channel);
    for (cListenHighlightBackEnd* listen : qAsConst(mListenHighlights))
        if (listen)
            listen->setChannel(channel);
}

void cMultiChannelInputStripBackEnd::ChannelApplied()
{
    cMultiChannelPreampStripBackEnd::ChannelApplied();
    // Read again here because the flag depends on the driver's value, and a new channel need not
    // make that value change.
    SetHasPrempModelDSVType();
}

void cMultiChannelInputStripBackEnd::SetHasPrempModelDSVType()
{
    // No driver counts as false, and so does every value but 1.
    SetFlag(mHasPrempModelDSVType, mPreampModelType && mPreampModelType->GetIntegerValue() == 1,
            &cMultiChannelInputStripBackEnd::hasPrempModelDSVTypeChanged);
}

void cMultiChannelInputStripBackEnd::InputConfigurationChanged()
{
    // Removal has to come first: in the other order the second call would take down the links just
    // made.
    LinkAll(true);
    LinkAll(false);
}

void cMultiChannelInputStripBackEnd::UpdatePanVisibility()
{
    cChannel* mix = CurrentMix();
    // With no channel or no mix only the pan's presence is cleared; mPanIsAux keeps its last
    // value.
    if (!mChannel || !mix) {
        SetHasPan(false);
        return;
    }
    // A stereo aux mix, for example, sets both flags. Changing from it to a type not listed here
    // clears the pan but leaves mPanIsAux true, so that flag has a meaning only while the strip
    // has a pan.
    switch (mix->GetChannelStripKey().mType) {
    case eNoChannelStrip:
    case eInputChannelStrip:
    case eStereoGroupChannelStrip:
    case eMainChannelStrip:
    case eFXReturnChannelStrip:
        SetHasPan(true);
        SetFlag(mPanIsAux, false, &cMultiChannelInputStripBackEnd::panIsAuxChanged);
        break;
    case eStereoAuxChannelStrip:
    case eStereoFXSendChannelStrip:
        SetHasPan(true);
        SetFlag(mPanIsAux, true, &cMultiChannelInputStripBackEnd::panIsAuxChanged);
        break;
    default: SetHasPan(false); break;
    }
}

bool cMultiChannelInputStripBackEnd::IsInput() const { return mChannel && mChannel->IsInputKind(); }

bool cMultiChannelInputStripBackEnd::Qualifies(eGroup group) const
{
    // IsInput includes the null check, so it must stay ahead of IsVisible. The right-hand side of
    // a pair therefore still links its preamp, meters and the like, but none of the graphs.
    switch (group) {
    // The graphs show the left-hand side of a stereo pair only.
    case eFiltersGraph:
    case eEQGraph:
    case eGateGraph:
    case eCompGraph: return IsInput() && mChannel->IsVisible();
    default: return IsInput();
    }
}

void cMultiChannelInputStripBackEnd::LinkGroup(eGroup group, bool remove)
{
    // Blocks that are handled here return from their case; every other group goes to the base
    // class, which must be called for its links to be made or removed.
    switch (group) {
    case ePreampModel:
        if (mPreampModelType && Qualifies(group))
            Links::Link(mChannel->GetPreampModelAudioObjectName().toLocal8Bit().constData(), 4096,
                        Links::DriverPath(mPreampModelType), remove, true);
        return;
    case eFiltersGraph: LinkFilters(remove); return;
    case eGateGraph:
        // All three drivers are linked in a single call, so one missing driver holds back the
        // whole gate graph.
        if (mGateThreshold && mGateDepth && mGateBypass && Qualifies(group))
            Links::LinkFrom(mChannel->GetGateIntermediateName(),
                            {{4096, Links::DriverPath(mGateThreshold)},
                             {4099, Links::DriverPath(mGateDepth)},
                             {4101, Links::DriverPath(mGateBypass)}},
                            remove);
        return;
    case eGateGR:
        LinkMeterGroup(group, mGateGRMeter, Links::kMeterWithBallistics, &cChannel::GetGateGRMeterPoint, false,
                       Links::kMeteringRepeater, remove);
        return;
    default: cMultiChannelPreampStripBackEnd::LinkGroup(group, remove); return;
    }
}

void cMultiChannelInputStripBackEnd::LinkFilters(bool remove)
{
    // The wrapper may be set while its driver is still null, so both are checked.
    cPEQNetObject* peq = mFiltersGraph ? mFiltersGraph->driver() : nullptr;
    if (!peq || !Qualifies(eFiltersGraph))
        return;
    const UBYTE r = remove ? 1 : 0;
    // The two filters are separate objects drawn as bands 0 and 1 of one graph. The high-pass band
    // passes zeros where the low-pass band passes its fixed frequency range and type.
    peq->LinkBand(0, mChannel->GetHPFIntermediateName(), 4097, 0, 4098, 0, 0, 4099, r, false, 0, 0, 0, 0, 0, 0);
    peq->LinkBand(1, mChannel->GetLPFIntermediateName(), 4099, 0, 4103, 0, 0, 0, r, false, kLowPassFrequencyMinimum,
                  kLowPassFrequencyMaximum, 0, 0, 0, kLowPassType);
}
