/*
 * Holds the state of one channel strip and keeps it in step between the surfaces that show it and
 * the engine. Actions on a surface arrive through the Surface functions, which update members,
 * inform linked parameters and pass the change to the other listeners. Messages from the engine
 * arrive in EntrypointMessage, which checks their length, stores the value and updates the
 * listeners without informing it back. Both directions end in the UpdateListeners functions, which
 * broadcast over a snapshot of mListeners. Connect brings a newly attached listener up to date,
 * and the mode and view of the bank switcher manager decide what lamps, rotaries and texts mean.
 */
#include "KRX/Surface/Core/Strips/ChannelStripControl.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/Surface/Core/Strips/BankSwitcherManager.h"
#include "KRX/Surface/Core/Strips/ChannelListener.h"
#include "KRX/Surface/Core/Strips/ChannelListenerSnapshot.h"
#include "KRX/Surface/Core/Strips/StripMessaging.h"
#include "KRX/Surface/Core/Strips/StripServices.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/CacheLineFetch.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace ChannelStripControlFile {
// Gate reduction beyond 1 dB lights the gate icon.
constexpr SWORD kGateActiveThreshold = -256;
// Pan codes run from 0 to 74, so 37 is the exact middle with 37 steps to each side. Changing one
// of the two constants without the other would put the centre text off the true centre.
constexpr UWORD kPanCentre = 37;
constexpr UWORD kPanSteps = 75;
// Values are scaled by 31 but divided by one more than their highest offset, so a full-scale value
// gives 30, not 31.
constexpr int kLowerDisplaySegments = 31;
} // namespace ChannelStripControlFile

cChannelStripControl::cChannelStripControl(const char* name, UWORD numberOfParameters, bool onTickScan,
                                           sStripConfig config, cBankSwitcherManager* manager,
                                           cStripRackContext* rack)
    : cNetObject(name, numberOfParameters, onTickScan, false), mManager(manager), mRack(rack), mConfig(config)
{
    mFetchesForDelivery = true;
}

cChannelStripControl::~cChannelStripControl()
{
    // The list is copied and emptied before any listener is told. A listener that answers by
    // calling ListenerDisconnected then finds an empty list, and the loop's iterators stay valid
    // because they belong to the copy.
    const std::vector<cChannelListener*> listeners = mListeners;
    mListeners.clear();
    for (cChannelListener* listener : listeners)
        if (listener)
            listener->ChannelDisconnected(this);
    Unregister();
}

// --- listeners -------------------------------------------------------------

void cChannelStripControl::ListenerConnected(cChannelListener* listener)
{
    // A listener connected twice is listed once; a second entry would make every broadcast reach
    // it twice, and one disconnect would leave the other entry behind.
    if (std::find(mListeners.begin(), mListeners.end(), listener) == mListeners.end())
        mListeners.push_back(listener);
}

void cChannelStripControl::ListenerDisconnected(cChannelListener* listener)
{
    // A listener that is not in the list is ignored, so disconnecting twice, or while the
    // destructor runs on its emptied list, does nothing.
    auto found = std::find(mListeners.begin(), mListeners.end(), listener);
    if (found != mListeners.end())
        mListeners.erase(found);
}

// Calls `call` for each listener but `skip`, which is normally the strip the user is touching: it
// already shows the new value, and sending it back would work against the hand. Pass nullptr to
// reach all of them. The snapshot holds plain pointers, so a listener may disconnect during a
// broadcast but must not be destroyed before it ends.
template <typename F> void cChannelStripControl::ForEachListener(cChannelListener* skip, F call)
{
    // A listener may disconnect while it is being updated; walk a copy.
    const cChannelListenerSnapshot listeners(mListeners);
    for (cChannelListener* listener : listeners)
        if (listener && listener != skip)
            call(listener);
}

void cChannelStripControl::UpdateListenersFader(cChannelListener* skip, UWORD value)
{
    // In view 1 the main text is the fader level, so it has to follow each fader change. It goes
    // to `skip` as well: that strip's fader is already in place, but its text is not.
    if (mManager && mManager->GetView() == 1) {
        char text[kLevelTextSize];
        GainToString(value, text, sizeof(text));
        ForEachListener(nullptr, [&](cChannelListener* l) { l->SetText(text); });
    }
    ForEachListener(skip, [&](cChannelListener* l) { l->SetFader(value); });
}

void cChannelStripControl::UpdateListenersFaderRaw(cChannelListener* skip, UWORD value)
{
    ForEachListener(skip, [&](cChannelListener* l) { l->SetFaderRaw(value); });
}
void cChannelStripControl::UpdateListenersMix(cChannelListener* skip, bool on)
{
    ForEachListener(skip, [&](cChannelListener* l) { l->SetMix(on); });
}
void cChannelStripControl::UpdateListenersMute(cChannelListener* skip, bool on)
{
    ForEachListener(skip, [&](cChannelListener* l) { l->SetMute(on); });
}
void cChannelStripControl::UpdateListenersPAFL(cChannelListener* skip, bool on)
{
    ForEachListener(skip, [&](cChannelListener* l) { l->SetPAFL(on); });
}
void cChannelStripControl::UpdateListenersGainRotaryRange(cChannelListener* skip, UWORD lower, UWORD upper)
{
    ForEachListener(skip, [&](cChannelListener* l) { l->SetGainRotaryRange(lower, upper); });
}
void cChannelStripControl::UpdateListenersGainRotary(cChannelListener* skip, UWORD value)
{
    ForEachListener(skip, [&](cChannelListener* l) { l->SetGainRotary(value); });
}
void cChannelStripControl::UpdateListenersPanRotaryRange(cChannelListener* skip, UWORD lower, UWORD upper)
{
    ForEachListener(skip, [&](cChannelListener* l) { l->SetPanRotaryRange(lower, upper); });
}
void cChannelStripControl::UpdateListenersPanRotary(cChannelListener* skip, UWORD value)
{
    ForEachListener(skip, [&](cChannelListener* l) { l->SetPanRotary(value); });
}
void cChannelStripControl::UpdateListenersSORRotary(cChannelListener* skip, UWORD value)
{
    ForEachListener(skip, [&](cChannelListener* l) { l->SetSORRotary(value); });
}
void cChannelStripControl::UpdateListenersCustomRotaryValue(eCustomRotaryId id, cChannelListener* skip, UWORD value)
{
    ForEachListener(skip, [&](cChannelListener* l) { l->SetCustomRotaryValue(id, value); });
}
void cChannelStripControl::UpdateListenersCustomRotaryRange(eCustomRotaryId id, UWORD lower, UWORD upper,
                                                            bool levelType)
{
    // A range is not something the user turns, so there is no originating strip to leave out and
    // all listeners get it.
    ForEachListener(nullptr, [&](cChannelListener* l) { l->SetCustomRotaryRange(id, lower, upper, levelType); });
}
void cChannelStripControl::UpdateListenersText(const char* text)
{
    ForEachListener(nullptr, [&](cChannelListener* l) { l->SetText(text); });
}
void cChannelStripControl::UpdateListenersOnIcon(bool on)
{
    ForEachListener(nullptr, [&](cChannelListener* l) { l->SetOnIcon(on); });
}
void cChannelStripControl::UpdateListenersPreIcon(bool on)
{
    ForEachListener(nullptr, [&](cChannelListener* l) { l->SetPreIcon(on); });
}
void cChannelStripControl::UpdateListenersMixAssignMode(eChannelStripShiftMode mode)
{
    ForEachListener(nullptr, [&](cChannelListener* l) { l->SetMixAssignMode(mode); });
}
void cChannelStripControl::UpdateListenersPrePostMode(eChannelStripShiftMode mode)
{
    ForEachListener(nullptr, [&](cChannelListener* l) { l->SetPrePostMode(mode); });
}
void cChannelStripControl::UpdateListenersMixChannelIcon(eChannelStripType type)
{
    ForEachListener(nullptr, [&](cChannelListener* l) { l->SetMixChannelIcon(type); });
}
void cChannelStripControl::UpdateListenersLowerDisplay(eLowerDisplayType type, UBYTE segments)
{
    ForEachListener(nullptr, [&](cChannelListener* l) { l->SetLowerDisplay(type, segments); });
}
void cChannelStripControl::UpdateListenersStereo(bool on)
{
    ForEachListener(nullptr, [&](cChannelListener* l) { l->SetStereo(on); });
}
void cChannelStripControl::UpdateListenersInDCAGroup(bool on)
{
    ForEachListener(nullptr, [&](cChannelListener* l) { l->SetInDCAGroup(on); });
}
void cChannelStripControl::UpdateListenersMutedByDCA(bool on)
{
    ForEachListener(nullptr, [&](cChannelListener* l) { l->SetMutedByDCA(on); });
}
void cChannelStripControl::UpdateListenersSafeIcon(bool on)
{
    ForEachListener(nullptr, [&](cChannelListener* l) { l->SetSafeIcon(on); });
}
void cChannelStripControl::UpdateListenersGateActive(bool on)
{
    ForEachListener(nullptr, [&](cChannelListener* l) { l->SetGateActive(on); });
}
void cChannelStripControl::UpdateListenersPeaking(bool on)
{
    ForEachListener(nullptr, [&](cChannelListener* l) { l->SetPeaking(on); });
}
void cChannelStripControl::UpdateListenersGRMeter(SWORD reduction)
{
    ForEachListener(nullptr, [&](cChannelListener* l) { l->SetGRMeter(reduction); });
}
void cChannelStripControl::UpdateListenersMeter(SWORD level, SWORD peak)
{
    ForEachListener(nullptr, [&](cChannelListener* l) { l->SetMeter(level, peak); });
}
void cChannelStripControl::UpdateListenersColour()
{
    ForEachListener(nullptr, [&](cChannelListener* l) { l->SetColour(mColour); });
}
void cChannelStripControl::UpdateListenersRotaryColour()
{
    ForEachListener(nullptr, [&](cChannelListener* l) { l->SetRotaryColour(mRotaryColour); });
}
void cChannelStripControl::UpdateListenersRotaryFunctionName()
{
    ForEachListener(nullptr, [&](cChannelListener* l) { l->SetRotaryFunctionName(mRotaryFunctionName); });
}

// Carries a value over to the other custom rotaries that control the same thing, so that two
// rotaries in one mode do not drift apart. The rotary `id` itself is left out by its id, which is
// why the broadcast needs no listener to skip.
void cChannelStripControl::UpdateListenersOtherCustomRotaryValue(eCustomRotaryId id, eCustomRotaryMode mode,
                                                                 UWORD value)
{
    if (!mManager)
        return;
    for (int other = 0; other < kNumberOfCustomRotaries; ++other) {
        if (other == id || CustomRotaryMode(other) != mode)
            continue;
        // Two rotaries in send level mode may be set to different sends. They share a value just
        // when their channel strip keys match; in other modes the equal mode is enough.
        if (mode == eCustomRotarySendLevel &&
            mManager->GetCustomRotaryChannelStripKey(id) !=
                mManager->GetCustomRotaryChannelStripKey(eCustomRotaryId(other)))
            continue;
        UpdateListenersCustomRotaryValue(eCustomRotaryId(other), nullptr, value);
    }
}

// --- connecting ------------------------------------------------------------

void cChannelStripControl::Connect(cChannelListener* listener)
{
    if (!listener)
        return;
    // The listener is attached before any state is pushed, and the state then goes straight to it
    // instead of through ForEachListener, so the other surfaces showing this strip are not updated
    // again. State added to this class that a strip displays needs a line here too, or a strip
    // would keep showing what its previous control left.
    listener->ChannelConnected(this);
    ListenerConnected(listener);
    listener->SetColour(mColour);
    listener->SetRotaryColour(mRotaryColour);
    listener->SetRotaryFunctionName(mRotaryFunctionName);
    listener->SetMute(mMute);
    listener->SetPAFL(mPAFL);
    listener->SetStereo(mStereo);
    listener->SetChannelType(mConfig.mType);
    listener->SetInDCAGroup(mMemberOfDCAGroup);
    listener->SetMutedByDCA(mMutedByDCA);
    listener->SetSafeIcon(mMainSceneSafe && mPreampSceneSafe);
    listener->SetGateActive(mGateReductionActive && mGateEnabled);
    // The last reduction is kept even while the compressor is off, but it is shown as 0 until the
    // compressor is enabled.
    listener->SetGRMeter(mCompressorEnabled ? mCompressorReduction : SWORD(0));
    bool mix = mIsCurrentMix;
    // The mix lamp has three meanings: scene safe while that assign mode is active, else talkback
    // assignment, else whether this strip is the current mix. The order of the tests matches
    // UpdateMixOnAndSafeIcon; if they differed, a strip would change its lamp on reconnecting.
    if (mManager && mManager->IsSceneSafeAssignActive())
        mix = mMainSceneSafe && mPreampSceneSafe;
    else if (mManager && mManager->IsTalkbackAssignActive())
        mix = mTalkbackAssigned;
    listener->SetMix(mix);
    listener->SetMeter(mMeterLevel, mMeterPeak);
    listener->SetPeaking(mPeaking);
    if (mPreampHasGain)
        listener->SetGainRotaryRange(kPreampGainLower, kPreampGainUpper);
    else
        listener->SetGainRotaryRange(kTrimLower, kTrimUpper);
    // The value follows its range, so the listener does not hold a new value against the limits of
    // the strip it showed before. The custom rotaries below keep the same order.
    listener->SetGainRotary(mPreampLevel);
    listener->SetPanRotaryRange(0, ChannelStripControlFile::kPanSteps - 1);
    for (int id = 0; id < kNumberOfCustomRotaries; ++id) {
        if (CustomRotaryMode(id) != eCustomRotaryChannelLevel)
            continue;
        listener->SetCustomRotaryRange(eCustomRotaryId(id), kLevelRotaryLower, kLevelRotaryUpper, true);
        listener->SetCustomRotaryValue(eCustomRotaryId(id), mMainLevel);
    }
}

// --- the current mix -------------------------------------------------------

void cChannelStripControl::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel)
{
    // The selection is remembered as well as compared, because the toggles and the assign messages
    // later need it to decide which assignment the on icon stands for.
    mCurrentMixChannelType = type;
    mCurrentMixNumber = number;
    mCurrentMixDSPChannel = dspChannel;
    if (type == eMainChannelStrip) {
        // Without LRM the mains are one mix, so any main strip counts as current whatever its
        // number. With LRM, mains 0 and 1 form a pair and main 2 stands alone: selecting 0 marks
        // strips 0 and 1, selecting 2 marks strip 2, and a higher number marks none.
        const bool lrm = mRack && mRack->GetMixerConfiguration().mMainMixMode == eMainMixLRM;
        if (mConfig.mType != eMainChannelStrip)
            mIsCurrentMix = false;
        else if (!lrm)
            mIsCurrentMix = true;
        else if (number <= 1)
            mIsCurrentMix = mConfig.mNumber <= 1;
        else if (number == 2)
            mIsCurrentMix = mConfig.mNumber == 2;
        else
            mIsCurrentMix = false;
    } else {
        // Outside the mains a strip is current when both type and number match; numbers repeat
        // between types, so neither is enough alone.
        mIsCurrentMix = mConfig.mType == type && mConfig.mNumber == number;
    }
    UpdateListenersMix(nullptr, mIsCurrentMix);
}

void cChannelStripControl::UpdateMixOnAndSafeIcon()
{
    // A strip counts as scene safe when both its main and its preamp flag are set.
    // LinkIOCardSceneSafe keeps this workable for strips whose preamp is not linked.
    const bool safe = mMainSceneSafe && mPreampSceneSafe;
    if (mManager && mManager->IsSceneSafeAssignActive()) {
        UpdateListenersSafeIcon(safe);
        UpdateListenersMix(nullptr, safe);
    } else if (mManager && mManager->IsTalkbackAssignActive()) {
        UpdateListenersMix(nullptr, mTalkbackAssigned);
    } else {
        UpdateListenersSafeIcon(safe);
        UpdateListenersMix(nullptr, mIsCurrentMix);
    }
}

// --- surface events --------------------------------------------------------

eCustomRotaryMode cChannelStripControl::CustomRotaryMode(int id) const
{
    // Without a manager each rotary reads as unused. Loops that look for channel level rotaries
    // then find none, which is why code behind such a test can use mManager without checking it
    // again.
    return mManager ? mManager->GetCustomRotaryMode(eCustomRotaryId(id)) : eCustomRotaryUnused;
}

bool cChannelStripControl::ShowsValueTexts() const
{
    return mManager && mManager->GetDisplayParameterValuesOnLCD();
}

void cChannelStripControl::ShowLevelOnCustomRotaries(UWORD value)
{
    for (int id = 0; id < kNumberOfCustomRotaries; ++id) {
        if (CustomRotaryMode(id) != eCustomRotaryChannelLevel)
            continue;
        UpdateListenersCustomRotaryValue(eCustomRotaryId(id), nullptr, value);
        // Several rotaries can carry the level, but a strip has one lower display, so it is
        // redrawn just for a rotary that is currently selected.
        if (mManager->IsCustomRotarySelected(eCustomRotaryId(id)))
            UpdateListenersLowerDisplay(eLowerDisplayLevel,
                                        CCValueToSegmentCount(kLevelRotaryLower, kLevelRotaryUpper, value, true));
    }
}

void cChannelStripControl::SurfaceFader(UWORD value, cChannelListener* listener)
{
    // The fader moves the main level only while it is set to follow it. Otherwise the stored
    // level, the linked parameters and the rotaries stay as they are, and the move is just
    // mirrored on the other surfaces.
    if (mFaderFollowsMainLevel) {
        mMainLevel = value;
        InformUWORD(M_MAIN_LEVEL, value);
        ShowLevelOnCustomRotaries(value);
    }
    if (mConfig.mType != eNoChannelStrip) {
        UpdateListenersFader(listener, value);
        DisplayGainValueText(listener, value);
    }
}

void cChannelStripControl::SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value, cChannelListener* listener)
{
    // The other surfaces follow the rotary in whatever mode it is; the function behind it is then
    // run, and ends at once unless the mode is channel level.
    UpdateListenersCustomRotaryValue(id, listener, value);
    PerformCustomRotaryFunction(id, listener, value);
}

void cChannelStripControl::PerformCustomRotaryFunction(eCustomRotaryId id, cChannelListener* listener, UWORD value)
{
    if (CustomRotaryMode(id) != eCustomRotaryChannelLevel)
        return;
    mMainLevel = value;
    InformUWORD(M_MAIN_LEVEL, value);
    UpdateListenersLowerDisplay(eLowerDisplayLevel,
                                CCValueToSegmentCount(kLevelRotaryLower, kLevelRotaryUpper, value, true));
    DisplayGainValueText(listener, value);
    // Other rotaries in channel level mode must follow on all surfaces, including the one being
    // turned, so the listener is not skipped. The rotary in the user's hand is excluded by its id
    // instead.
    for (int other = 0; other < kNumberOfCustomRotaries; ++other)
        if (other != id && CustomRotaryMode(other) == eCustomRotaryChannelLevel)
            UpdateListenersCustomRotaryValue(eCustomRotaryId(other), nullptr, value);
    // The user turned a rotary, not the fader, so the fader of the originating strip has to move
    // too and no listener is skipped.
    if (mFaderFollowsMainLevel)
        UpdateListenersFader(nullptr, mMainLevel);
}

void cChannelStripControl::SurfaceMute(bool on, cChannelListener* listener)
{
    mMute = on;
    InformUBYTE(M_MUTE, BoolToUBYTE(on));
    UpdateListenersMute(listener, on);
}

void cChannelStripControl::SurfacePAFL(bool on, cChannelListener* listener)
{
    mPAFL = on;
    InformUBYTE(M_PAFL, BoolToUBYTE(on));
    UpdateListenersPAFL(listener, on);
}

void cChannelStripControl::SurfaceMix(bool on, cChannelListener* listener)
{
    // Mirrors the lamp on the other surfaces and nothing more: mIsCurrentMix is set by
    // SelectMixChannel, and no parameter is informed.
    UpdateListenersMix(listener, on);
}

void cChannelStripControl::SurfaceSceneSafe(bool on, cChannelListener* listener)
{
    mMainSceneSafe = on;
    InformUBYTE(M_MAIN_SCENE_SAFE, BoolToUBYTE(on));
    // With a linked preamp both flags change together. If just the main flag were set, the
    // combined state used by UpdateMixOnAndSafeIcon would stay off and the next refresh would put
    // the icon out again.
    if (mPreampSafeLinked) {
        mPreampSceneSafe = on;
        InformUBYTE(M_PREAMP_SCENE_SAFE, BoolToUBYTE(on));
    }
    UpdateListenersSafeIcon(mMainSceneSafe);
    UpdateListenersMix(listener, mMainSceneSafe);
}

void cChannelStripControl::SurfaceTalkback(bool, cChannelListener* listener)
{
    // The state passed in is not used. The lamp of the strip that was pressed is put out again,
    // and mTalkbackAssigned keeps its value.
    if (listener)
        listener->SetMix(false);
}

// --- setters and toggles ---------------------------------------------------

void cChannelStripControl::InformUBYTE(UWORD method, UBYTE value)
{
    StripMessaging::InformUBYTE(*this, mOutMessage, method, value);
}

void cChannelStripControl::InformUWORD(UWORD method, UWORD value)
{
    StripMessaging::InformUWORD(*this, mOutMessage, method, value);
}

void cChannelStripControl::StoreAssign(bool* table, int count, UBYTE index, bool on, UWORD base)
{
    // The range test comes first because it guards the read of table[index]. An unchanged
    // assignment ends here and informs nobody.
    if (index >= count || table[index] == on)
        return;
    table[index] = on;
    // The method numbers of a table must be consecutive and in table order: entry 2 is informed as
    // base + 2.
    InformUBYTE(UWORD(base + index), BoolToUBYTE(on));
}

void cChannelStripControl::StoreWord(UWORD* table, int count, UBYTE index, UWORD value, UWORD base)
{
    if (index >= count)
        return;
    // Unlike StoreAssign, a word is stored and informed even when it has not changed.
    table[index] = value;
    InformUWORD(UWORD(base + index), value);
}

void cChannelStripControl::LinkRackObject(const char* prefix, const char* object, UWORD source, UWORD parameter,
                                          bool twoWay, UBYTE sync)
{
    char path[sParameterLinkingCommand::kPathSize];
    // The path is prefix and object name joined, cut to kPathSize if longer; a cut path would name
    // a different object, so both parts have to fit together.
    std::snprintf(path, sizeof path, "%s%s", prefix, object);
    CreateAssignmentsUtility(path, source, mObjectName, parameter, twoWay, 0, sync);
}

void cChannelStripControl::SetMainAssign(bool on)
{
    // Setting the value already held informs nobody, which keeps linked parameters from passing
    // the same state around. The mono, wedge and IEM setters below do likewise. None of them
    // touches the on icon; the toggles do that.
    if (on == mMainAssign)
        return;
    mMainAssign = on;
    InformUBYTE(M_MAIN_ASSIGN, BoolToUBYTE(on));
}

void cChannelStripControl::SetMainMonoAssign(bool on)
{
    if (on == mMainMonoAssign)
        return;
    mMainMonoAssign = on;
    InformUBYTE(M_MAIN_MONO_ASSIGN, BoolToUBYTE(on));
}

void cChannelStripControl::SetWedgeAssign(bool on)
{
    if (on == mWedgeAssign)
        return;
    mWedgeAssign = on;
    InformUBYTE(M_WEDGE_ASSIGN, BoolToUBYTE(on));
}

void cChannelStripControl::SetIEMAssign(bool on)
{
    if (on == mIEMAssign)
        return;
    mIEMAssign = on;
    InformUBYTE(M_IEM_ASSIGN, BoolToUBYTE(on));
}

void cChannelStripControl::SetDCAAssign(bool on, UBYTE dca)
{
    if (dca >= kNumberOfDCAs || mDCAAssign[dca] == on)
        return;
    mDCAAssign[dca] = on;
    InformUBYTE(UWORD(M_DCA_ASSIGN_1 + dca), BoolToUBYTE(on));
    // Membership depends on all assignments together, so clearing one DCA does not by itself mean
    // that the strip has left every group.
    UpdateMemberOfDCAGroup();
}

bool cChannelStripControl::GetDCAAssign(UBYTE dca) const
{
    return dca < kNumberOfDCAs && mDCAAssign[dca];
}

void cChannelStripControl::SetMainGain(UWORD value)
{
    // Stores and informs without moving faders or rotaries; a caller that needs the surfaces to
    // follow has to update the listeners itself.
    mMainLevel = value;
    InformUWORD(M_MAIN_LEVEL, value);
}

void cChannelStripControl::SetMainPan(UWORD value)
{
    mMainPan = value;
    InformUWORD(M_MAIN_PAN, value);
}

void cChannelStripControl::SetImageControl2(UWORD value)
{
    mImageControl2 = value;
    InformUWORD(M_IMAGE_CONTROL_2, value);
}

void cChannelStripControl::SetMainLCRMode(UBYTE value)
{
    mMainLCRMode = value;
    InformUBYTE(M_MAIN_LCR_MODE, value);
}

void cChannelStripControl::SetMainDivergence(UWORD value)
{
    // The member keeps the low byte while the message carries the whole word: 0x0123 is stored as
    // 0x23. The engine's own message is masked in the same way in EntrypointMessage.
    mMainDivergence = UBYTE(value & 0xFF);
    InformUWORD(M_MAIN_DIVERGENCE, value);
}

void cChannelStripControl::SetMainLFESend(UWORD value)
{
    mMainLFESend = value;
    InformUWORD(M_MAIN_LFE_SEND, value);
}

void cChannelStripControl::SetMainNonLFELevel(UWORD value)
{
    mMainNonLFELevel = value;
    InformUWORD(M_MAIN_NON_LFE_LEVEL, value);
}

void cChannelStripControl::SetPreAmp(UWORD value)
{
    mPreampLevel = value;
    InformUWORD(M_PREAMP_LEVEL, value);
}

void cChannelStripControl::UpdateMemberOfDCAGroup()
{
    mMemberOfDCAGroup = std::any_of(std::begin(mDCAAssign), std::end(mDCAAssign), [](bool on) { return on; });
    UpdateListenersInDCAGroup(mMemberOfDCAGroup);
}

bool cChannelStripControl::UsingMainMonoAssign(UBYTE mainNumber) const
{
    // Main 2 has an assignment of its own only in LRM mode. Mains 0 and 1, and any main in another
    // mode, share mMainAssign.
    return mainNumber == 2 && mRack && mRack->GetMixerConfiguration().mMainMixMode == eMainMixLRM;
}

void cChannelStripControl::ToggleMainOn(cChannelListener*)
{
    bool now;
    // Which flag is toggled depends on the mix last given to SelectMixChannel, so the selection
    // has to be current before a press is passed on.
    if (UsingMainMonoAssign(mCurrentMixNumber)) {
        mMainMonoAssign = !mMainMonoAssign;
        InformUBYTE(M_MAIN_MONO_ASSIGN, BoolToUBYTE(mMainMonoAssign));
        now = mMainMonoAssign;
    } else {
        mMainAssign = !mMainAssign;
        InformUBYTE(M_MAIN_ASSIGN, BoolToUBYTE(mMainAssign));
        now = mMainAssign;
    }
    UpdateListenersOnIcon(now);
}

void cChannelStripControl::ToggleDCAOn()
{
    // While a DCA is the current mix, its DSP channel serves as index into the assignments. A
    // value outside the table is ignored.
    const UBYTE dca = mCurrentMixDSPChannel;
    if (dca >= kNumberOfDCAs)
        return;
    SetDCAAssign(!mDCAAssign[dca], dca);
    // Read back after SetDCAAssign, which has stored the toggled state by now.
    UpdateListenersOnIcon(mDCAAssign[dca]);
}

void cChannelStripControl::ToggleWedgeOn()
{
    mWedgeAssign = !mWedgeAssign;
    InformUBYTE(M_WEDGE_ASSIGN, BoolToUBYTE(mWedgeAssign));
    UpdateListenersOnIcon(mWedgeAssign);
}

void cChannelStripControl::ToggleIEMOn()
{
    mIEMAssign = !mIEMAssign;
    InformUBYTE(M_IEM_ASSIGN, BoolToUBYTE(mIEMAssign));
    UpdateListenersOnIcon(mIEMAssign);
}

eChannelStripType cChannelStripControl::GetMixType(UBYTE mix) const
{
    return mRack ? mRack->GetMixerConfiguration().GetChannelStripTypeFromMixNumber(mix) : eNoChannelStrip;
}

eChannelStripType cChannelStripControl::GetAuxType(UBYTE mix) const
{
    if (!mRack)
        return eNoChannelStrip;
    const sMixerConfigurationSettings& c = mRack->GetMixerConfiguration();
    // Mixes are numbered in blocks: mono groups, stereo groups, mono FX sends, mono auxes, stereo
    // FX sends, stereo auxes, with two numbers to each stereo one. Each step takes off one block.
    // With 4 mono groups, 2 stereo groups, 2 mono FX sends, 4 mono auxes and 1 stereo FX send, mix
    // 15 becomes 7, then 5, then 1, a stereo FX send. The mix must lie past the groups: mix 3
    // would wrap to 251 and end as a stereo aux.
    UBYTE n = UBYTE(mix - c.mNumberOfMonoGroups - 2 * c.mNumberOfStereoGroups);
    if (n < c.mNumberOfMonoFXSends)
        return eMonoFXSendChannelStrip;
    n = UBYTE(n - c.mNumberOfMonoFXSends);
    if (n < c.mNumberOfMonoAuxes)
        return eMonoAuxChannelStrip;
    n = UBYTE(n - c.mNumberOfMonoAuxes);
    if (n < 2 * c.mNumberOfStereoFXSends)
        return eStereoFXSendChannelStrip;
    return eStereoAuxChannelStrip;
}

UBYTE cChannelStripControl::CCValueToSegmentCount(UWORD lower, UWORD upper, UWORD value, bool levelType)
{
    // Level codes are compared without their low four bits, so 0x1237 counts as 0x1230 and the
    // smallest steps do not move the bar.
    const UWORD v = levelType ? UWORD(value & 0xFFF0) : value;
    if (v < lower)
        return 0;
    // The added 1 keeps the top value below a full share and avoids dividing by zero when both
    // limits are equal. With limits 0 and 74, value 37 gives 37 / 75 * 31 = 15.3, so 15 segments,
    // and 74 gives 30. There is no upper clamp: callers pass a value no higher than `upper`.
    const float share = float(v - lower) / float(int(upper) - int(lower) + 1);
    return UBYTE(int(share * float(ChannelStripControlFile::kLowerDisplaySegments)));
}

// --- texts -----------------------------------------------------------------

void cChannelStripControl::GainToString(UWORD gain, char* buffer, size_t size)
{
    cChannelListener::GainToString(gain, buffer, size);
}

void cChannelStripControl::GainValueText(UWORD gain, char* buffer, size_t size)
{
    // Code 0 stands for silence and has no level in dB, so it is handled before the conversion.
    if (gain == 0) {
        std::snprintf(buffer, size, "%s", "-Inf ");
        return;
    }
    const float db = float(UWORDToGain(gain)) / 256.0f;
    // The gain comes in 1/256 dB and is cut towards zero to one decimal, not rounded: -837 is
    // -3.27 dB and reads as -3.2.
    float x = float(int(db * 10.0f)) / 10.0f;
    // A level within a tenth of a dB of 0 reads as 0.0, not -0.1.
    if (x > -0.2f && x <= 0.1f)
        x = 0.0f;
    std::snprintf(buffer, size, "%5.1f", double(x));
}

void cChannelStripControl::PanValueText(UWORD pan, char* buffer, size_t size)
{
    using ChannelStripControlFile::kPanCentre;
    // All three forms are six characters wide, so the text does not shift as the pan moves: 40
    // gives "R    3", 12 gives "L   25", and 37 gives the 0 in the last column.
    if (pan > kPanCentre)
        std::snprintf(buffer, size, "R   %2u", unsigned(pan - kPanCentre));
    else if (pan < kPanCentre)
        std::snprintf(buffer, size, "L   %2u", unsigned(kPanCentre - pan));
    else
        std::snprintf(buffer, size, "%s", "     0");
}

void cChannelStripControl::FrequencyValueText(UWORD code, char* buffer, size_t size)
{
    // The form is chosen before rounding: 1234 Hz reads as "1.23k", 250.4 as "250" and 63.27 as
    // "63.3". A value just under a limit keeps the form of its own range, so 999.7 reads as "1000"
    // without the k.
    const double f = UWORDToFreq(code);
    if (f >= 1000.0)
        std::snprintf(buffer, size, "%.2fk", double(int(f / 1000.0 * 100.0 + 0.5)) / 100.0);
    else if (f >= 100.0)
        std::snprintf(buffer, size, "%d", int(f + 0.5));
    else
        std::snprintf(buffer, size, "%.1f", double(int(f * 10.0 + 0.5)) / 10.0);
}

void cChannelStripControl::DisplayGainValueText(cChannelListener* listener, UWORD gain)
{
    // Value texts appear just on the strip being operated; a change from elsewhere comes with no
    // listener and shows nothing. The null second text lets the strip return to its current text
    // after the time-out. The pan and frequency versions work the same way.
    if (!listener || !ShowsValueTexts())
        return;
    char text[kLevelTextSize];
    GainValueText(gain, text, sizeof(text));
    listener->SetTextWithTimeout(text, nullptr);
}

void cChannelStripControl::DisplayPanValueText(cChannelListener* listener, UWORD pan)
{
    if (!listener || !ShowsValueTexts())
        return;
    char text[kLevelTextSize];
    PanValueText(pan, text, sizeof(text));
    listener->SetTextWithTimeout(text, nullptr);
}

void cChannelStripControl::DisplayFrquencyValueText(cChannelListener* listener, UWORD code)
{
    if (!listener || !ShowsValueTexts())
        return;
    char text[kLevelTextSize];
    FrequencyValueText(code, text, sizeof(text));
    listener->SetTextWithTimeout(text, nullptr);
}

const char* cChannelStripControl::GetCurrentTextDisplay()
{
    const UBYTE view = mManager ? mManager->GetView() : 0;
    switch (view) {
    case 1:
        // The listeners all show this one strip, so the first one's fader stands for all. Without
        // listeners the previous level text is returned. The result points into a member that the
        // next call may overwrite, so a receiver that keeps the text has to copy it.
        if (!mListeners.empty() && mListeners.front())
            GainToString(mListeners.front()->GetCurrentFaderValue(), mLevelText, sizeof(mLevelText));
        return mLevelText;
    case 2: return mSocketIdString;
    case 3: return mDSPChannelString;
    default: return mName;
    }
}

void cChannelStripControl::ViewChanged()
{
    UpdateListenersText(GetCurrentTextDisplay());
}

void cChannelStripControl::SetDSPChannelString()
{
    // A stereo input is shown by its DSP channel with a slash, others by their strip number. Both
    // count from 0 inside and from 1 on the display, so DSP channel 4 reads as "5/".
    if (mConfig.mType == eInputChannelStrip && mStereo)
        std::snprintf(mDSPChannelString, sizeof(mDSPChannelString), "%d/", int(mConfig.mDSPChannel) + 1);
    else
        std::snprintf(mDSPChannelString, sizeof(mDSPChannelString), "%d", int(mConfig.mNumber) + 1);
    UpdateListenersText(GetCurrentTextDisplay());
}

void cChannelStripControl::LinkIOCardSceneSafe(const char* prefix, const char* safeManager, UWORD baseParameter,
                                               UBYTE channel, UBYTE remove)
{
    // Set when unlinking too: the safe icon needs both flags, so a strip whose link has just been
    // removed depends on its main flag alone.
    mPreampSceneSafe = true;
    // While linked, a safe set on the strip also sets the preamp's.
    mPreampSafeLinked = remove == 0;
    UpdateMixOnAndSafeIcon();
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%s%s", prefix ? prefix : "", safeManager ? safeManager : "");
    CreateAssignmentsUtility(path, UWORD(baseParameter + channel), mObjectName, M_PREAMP_SCENE_SAFE, true, remove, 1);
    // The second preamp channel that must follow this strip, or -1 for none. A stereo strip takes
    // the next channel. A mono strip whose preamp has no gain takes the other half of its even and
    // odd pair: 4 goes with 5, and 5 with 4. A mono strip with gain has none.
    int second = -1;
    if (mStereo)
        second = channel + 1;
    else if (!mPreampHasGain)
        second = (channel % 2 == 0) ? channel + 1 : channel - 1;
    // The first link is two-way, this one runs just from the strip to the second channel, so that
    // channel follows the strip but cannot change it.
    if (second >= 0)
        CreateAssignmentsUtility(mObjectName, M_PREAMP_SCENE_SAFE, path, UWORD(baseParameter + second), false, remove,
                                 0);
}

// --- engine messages -------------------------------------------------------

bool cChannelStripControl::RequireLength(const cQZNetMessage& message, UWORD needed) const
{
    return message.RequireLength(needed, mObjectName);
}

void cChannelStripControl::StageBoxNewMainGain(cQZNetMessage& message)
{
    // The value comes from the engine, so it is not informed again; doing so could send it round
    // in a loop. No strip is being touched either, so all listeners follow.
    mMainLevel = message.GetDataBufferUWORD(0);
    if (mFaderFollowsMainLevel)
        UpdateListenersFader(nullptr, mMainLevel);
    ShowLevelOnCustomRotaries(mMainLevel);
}

void cChannelStripControl::StageBoxNewMainPan(cQZNetMessage& message)
{
    mMainPan = message.GetDataBufferUWORD(0);
    // The value is kept even when the pan rotary stands for something else, so it is right when
    // the main pan is shown again.
    if (!IsMainPan())
        return;
    UpdateListenersPanRotary(nullptr, mMainPan);
    if (mManager && mManager->GetRotaryFunction() == eRotaryFunctionPan)
        UpdateListenersLowerDisplay(eLowerDisplayPan,
                                    UBYTE(int(float(mMainPan) / float(ChannelStripControlFile::kPanSteps) *
                                              float(ChannelStripControlFile::kLowerDisplaySegments))));
}

void cChannelStripControl::StageBoxNewMeterValueMonoLeft(cQZNetMessage& message)
{
    const SWORD level = message.GetDataBufferSWORD(0);
    const SWORD peak = message.GetDataBufferSWORD(2);
    if (mStereo) {
        // Shown with the right side's message, as the larger of the two.
        mLeftLevel = level;
        mLeftPeak = peak;
        return;
    }
    mMeterLevel = level;
    mMeterPeak = peak;
    UpdateListenersMeter(mMeterLevel, mMeterPeak);
}

void cChannelStripControl::StageBoxNewMeterValueRight(cQZNetMessage& message)
{
    // Relies on the left side's message coming first, since the stored left values are used
    // whatever their age. Levels are signed and the larger is the louder: left -512 and right -256
    // show -256.
    mMeterLevel = std::max(message.GetDataBufferSWORD(0), mLeftLevel);
    mMeterPeak = std::max(message.GetDataBufferSWORD(2), mLeftPeak);
    UpdateListenersMeter(mMeterLevel, mMeterPeak);
}

void cChannelStripControl::StageBoxNewGateGRMeterValue(cQZNetMessage& message)
{
    // Reduction is negative, so more of it is a smaller number: -300 lights the icon, -256 itself
    // does not.
    mGateReductionActive = message.GetDataBufferSWORD(0) < ChannelStripControlFile::kGateActiveThreshold;
    UpdateListenersGateActive(mGateReductionActive && mGateEnabled);
}

void cChannelStripControl::StageBoxNewCompGRMeterValue(cQZNetMessage& message)
{
    mCompressorReduction = message.GetDataBufferSWORD(0);
    UpdateListenersGRMeter(mCompressorEnabled ? mCompressorReduction : SWORD(0));
}

void cChannelStripControl::StageBoxNewPeak(cQZNetMessage& message, bool right)
{
    (right ? mPeakRight : mPeakLeft) = UBYTEToBool(message.GetDataBufferUBYTE(0));
    // The lamp covers both sides: the end of a peak on the left leaves it lit while the right is
    // still peaking.
    mPeaking = mPeakLeft || mPeakRight;
    UpdateListenersPeaking(mPeaking);
}

void cChannelStripControl::StageBoxNewName(cQZNetMessage& message)
{
    // Names are at most 8 characters; a longer or unterminated one is cut.
    const UWORD length = std::min<UWORD>(message.GetLength(), UWORD(kNameSize - 1));
    size_t n = 0;
    const UBYTE* data = message.GetDataBuffer();
    // Copying stops at a zero byte, at the end of the message or at the size limit, whichever
    // comes first, so data behind the payload is not read. An empty message gives an empty name.
    while (n < length && data[n] != 0) {
        mName[n] = char(data[n]);
        ++n;
    }
    mName[n] = 0;
    UpdateListenersText(GetCurrentTextDisplay());
}

void cChannelStripControl::StageBoxNewMainSceneSafe(bool on)
{
    mMainSceneSafe = on;
    UpdateMixOnAndSafeIcon();
}

void cChannelStripControl::StageBoxNewPreAmpSceneSafe(bool on)
{
    mPreampSceneSafe = on;
    UpdateMixOnAndSafeIcon();
}

void cChannelStripControl::StageBoxNewDCAGroupOn(UBYTE dca, bool on)
{
    // The index is not checked here. EntrypointMessage calls this just for methods inside the DCA
    // block, and any new caller has to keep to that range.
    mDCAAssign[dca] = on;
    // The on icon shows the assignment to the current mix, so a change to another DCA is stored
    // without touching it. The wedge and IEM handlers below apply the same test by type.
    if (mCurrentMixChannelType == eDCAChannelStrip && mCurrentMixDSPChannel == dca)
        UpdateListenersOnIcon(on);
    UpdateMemberOfDCAGroup();
}

void cChannelStripControl::StageBoxNewWedgeOnSwitch(bool on)
{
    mWedgeAssign = on;
    if (mCurrentMixChannelType == eMonoWedgeChannelStrip)
        UpdateListenersOnIcon(on);
}

void cChannelStripControl::StageBoxNewIEMOnSwitch(bool on)
{
    mIEMAssign = on;
    if (mCurrentMixChannelType == eStereoIEMChannelStrip)
        UpdateListenersOnIcon(on);
}

void cChannelStripControl::FetchForDelivery(int stage) const
{
    // A strip shows on a handful of surfaces at most: the first few
    // listeners are asked for, and a longer list is walked as it comes.
    constexpr size_t kListenersFetched = 4;
    // Works in two stages because the listener pointers must be loaded before what they point to
    // can be fetched. Stage 0 asks for this object's own lines and the pointer array, a later
    // stage for the listeners. These are hints and change no state, so a wrong guess costs time,
    // not correctness.
    if (stage == 0) {
        // mListeners starts within the base's last line; its end may lie on
        // the next, as the fields a meter value reads do further on.
        FetchCacheLine(reinterpret_cast<const char*>(&mListeners) + sizeof(mListeners) - 1);
        FetchCacheLine(&mStereo);
        FetchCacheLine(&mMeterLevel);
        FetchCacheLine(&mCompressorEnabled);
        if (const cChannelListener* const* listeners = mListeners.data())
            FetchCacheLine(listeners);
        return;
    }
    const size_t count = std::min(mListeners.size(), kListenersFetched);
    for (size_t i = 0; i < count; ++i)
        if (mListeners[i])
            FetchCacheLine(mListeners[i]);
}

void cChannelStripControl::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    // The strip handles one block of consecutive method numbers and leaves the rest to the base.
    // The preamp level lies inside that block but is handed on as well.
    if (method < M_MAIN_LEVEL || method > M_PREAMP_SCENE_SAFE || method == M_PREAMP_LEVEL) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Every payload but the name has a fixed layout; a short one is refused.
    UWORD needed = 1;
    // Methods not named here need one byte. Meter messages need 4, for a level and a peak of two
    // bytes each. The name needs 0, as an empty one is allowed. A new method with a longer payload
    // has to be added here, since the handlers read without checking again.
    switch (method) {
    case M_MAIN_LEVEL:
    case M_MAIN_PAN:
    case M_IMAGE_CONTROL_2:
    case M_MAIN_DIVERGENCE:
    case M_MAIN_LFE_SEND:
    case M_MAIN_NON_LFE_LEVEL:
    case M_GATE_REDUCTION:
    case M_COMPRESSOR_REDUCTION: needed = 2; break;
    case M_METER_MONO_LEFT:
    case M_METER_RIGHT: needed = 4; break;
    case M_NAME: needed = 0; break;
    default: break;
    }
    if (!RequireLength(message, needed))
        return;

    // The DCA assignments are a run of method numbers, so the offset gives the index and one test
    // replaces a case for each.
    if (method >= M_DCA_ASSIGN_1 && method < M_DCA_ASSIGN_1 + kNumberOfDCAs) {
        StageBoxNewDCAGroupOn(UBYTE(method - M_DCA_ASSIGN_1), UBYTEToBool(message.GetDataBufferUBYTE(0)));
        return;
    }
    switch (method) {
    case M_MAIN_LEVEL: StageBoxNewMainGain(message); break;
    case M_MAIN_ASSIGN:
        mMainAssign = UBYTEToBool(message.GetDataBufferUBYTE(0));
        UpdateMainOn();
        break;
    case M_MAIN_MONO_ASSIGN:
        mMainMonoAssign = UBYTEToBool(message.GetDataBufferUBYTE(0));
        UpdateMainOn();
        break;
    case M_MUTE:
        mMute = UBYTEToBool(message.GetDataBufferUBYTE(0));
        UpdateListenersMute(nullptr, mMute);
        break;
    case M_MAIN_PAN: StageBoxNewMainPan(message); break;
    // This and the other image and LFE settings are just stored; no listener function here shows
    // them.
    case M_IMAGE_CONTROL_2: mImageControl2 = message.GetDataBufferUWORD(0); break;
    case M_MAIN_LCR_MODE: mMainLCRMode = message.GetDataBufferUBYTE(0); break;
    case M_MAIN_DIVERGENCE: mMainDivergence = UBYTE(message.GetDataBufferUWORD(0) & 0xFF); break;
    case M_MAIN_LFE_SEND: mMainLFESend = message.GetDataBufferUWORD(0); break;
    case M_MAIN_NON_LFE_LEVEL: mMainNonLFELevel = message.GetDataBufferUWORD(0); break;
    case M_METER_MONO_LEFT: StageBoxNewMeterValueMonoLeft(message); break;
    case M_METER_RIGHT: StageBoxNewMeterValueRight(message); break;
    case M_GATE_REDUCTION: StageBoxNewGateGRMeterValue(message); break;
    // Stored without a broadcast: the gate icon takes the new state with the next gate reduction
    // message. The compressor switch works the same way with its reduction.
    case M_GATE_ENABLED: mGateEnabled = UBYTEToBool(message.GetDataBufferUBYTE(0)); break;
    case M_COMPRESSOR_REDUCTION: StageBoxNewCompGRMeterValue(message); break;
    case M_COMPRESSOR_ENABLED: mCompressorEnabled = UBYTEToBool(message.GetDataBufferUBYTE(0)); break;
    case M_PEAK_MONO_LEFT: StageBoxNewPeak(message, false); break;
    case M_PEAK_RIGHT: StageBoxNewPeak(message, true); break;
    case M_PAFL:
        mPAFL = UBYTEToBool(message.GetDataBufferUBYTE(0));
        UpdateListenersPAFL(nullptr, mPAFL);
        break;
    case M_MUTED_BY_DCA:
        mMutedByDCA = UBYTEToBool(message.GetDataBufferUBYTE(0));
        UpdateListenersMutedByDCA(mMutedByDCA);
        break;
    case M_MAIN_SCENE_SAFE: StageBoxNewMainSceneSafe(UBYTEToBool(message.GetDataBufferUBYTE(0))); break;
    case M_WEDGE_ASSIGN: StageBoxNewWedgeOnSwitch(message.GetDataBufferUBYTE(0) != 0); break;
    case M_IEM_ASSIGN: StageBoxNewIEMOnSwitch(message.GetDataBufferUBYTE(0) != 0); break;
    case M_NAME: StageBoxNewName(message); break;
    case M_COLOUR:
        mColour = eLCDBacklightColours(message.GetDataBufferUBYTE(0));
        UpdateListenersColour();
        break;
    case M_PREAMP_SCENE_SAFE: StageBoxNewPreAmpSceneSafe(UBYTEToBool(message.GetDataBufferUBYTE(0))); break;
    // Reached by methods inside the block that have no case above. They have passed the length
    // check by then, so one with an empty payload does not get this far.
    default: cNetObject::EntrypointMessage(message); break;
    }
}
