/*
 * Feeds a strip's listeners two separate sets of state: keys and fader, which look the same for
 * every accepted mix type, and a rotary display, which depends on the bank's rotary function and
 * on the mode of the custom rotary it selects. Connecting sends both to the new listener, a mix
 * change resends the first to all listeners, and a function or mode change resends the second. The
 * rotary colour and name are kept in members, which are brought up to date before listeners are
 * told.
 */
#include "KRX/Surface/Core/Strips/StripLevelOnlyChannel.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/Surface/Core/Strips/BankSwitcherManager.h"
#include "KRX/Surface/Core/Strips/ChannelListener.h"
#include "KRX/Surface/Core/Strips/StripServices.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <cstdio>
#include <cstring>

namespace StripLevelOnlyChannelFile {
constexpr const char* kLevelFunctionName = "Level";
constexpr int kFirstUnknownMixType = 9;
} // namespace StripLevelOnlyChannelFile

cStripLevelOnlyChannel::cStripLevelOnlyChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                               cStripRackContext* rack)
    : cChannelStripControl(name, kNumberOfParameters, false, config, manager, rack)
{
}

// Without a rack the prefix is empty and the bare object name is linked. The path holds 127
// characters; snprintf cuts a longer one, which would then name another object.
void cStripLevelOnlyChannel::LinkFromRack(const char* object, UWORD sourceParameter, UWORD stripParameter,
                                          bool bidirectional, UBYTE remove)
{
    char path[128];
    std::snprintf(path, sizeof(path), "%s%s", mRack ? mRack->GetMixRackPrefix() : "", object);
    CreateAssignmentsUtility(path, sourceParameter, mObjectName, stripParameter, bidirectional, remove, 1);
}

bool cStripLevelOnlyChannel::KnownCurrentMixType() const
{
    const int type = int(mCurrentMixChannelType);
    // Two tests are needed: 9 is refused on its own, and so is everything above
    // eStereoIEMChannelStrip. A mix type added after that one must be admitted here before its
    // keys and fader are shown.
    if (type == StripLevelOnlyChannelFile::kFirstUnknownMixType || type > int(eStereoIEMChannelStrip)) {
        QZ_ERROR("Unknown mCurrentMixChannelType %d", type);
        return false;
    }
    return true;
}

void cStripLevelOnlyChannel::ShowKeysAndFader(cChannelListener* listener)
{
    listener->SetMixChannelIcon(eMainChannelStrip);
    listener->SetOnIcon(false);
    listener->SetMixAssignMode(eShiftMode2);
    listener->SetFader(mMainLevel);
    listener->SetGainRotary(0);
    listener->SetPanRotary(0);
    listener->SetPreIcon(false);
    listener->SetPrePostMode(eShiftMode2);
}

UBYTE cStripLevelOnlyChannel::LevelSegments() const
{
    return CCValueToSegmentCount(kLevelRotaryLower, kLevelRotaryUpper, mMainLevel, true);
}

// For the four custom functions the id is written even when the result is false because that
// rotary is in another mode. A true result also proves that mManager is set, which
// UpdateRotaryDisplayState relies on when it reads the colour.
bool cStripLevelOnlyChannel::LevelRotarySelected(eCustomRotaryId& id) const
{
    if (!mManager)
        return false;
    const int function = int(mManager->GetRotaryFunction());
    if (function < eRotaryFunctionCustom1 || function > eRotaryFunctionCustom4)
        return false;
    id = eCustomRotaryId(function - eRotaryFunctionCustom1);
    return CustomRotaryMode(id) == eCustomRotaryChannelLevel;
}

void cStripLevelOnlyChannel::UpdateRotaryDisplayState(eCustomRotaryId id, bool level)
{
    if (level) {
        mRotaryColour = mManager->GetCustomRotaryColour(id);
        std::snprintf(mRotaryFunctionName, sizeof(mRotaryFunctionName), "%s",
                      StripLevelOnlyChannelFile::kLevelFunctionName);
    } else {
        mRotaryColour = eRGBLEDOff;
        mRotaryFunctionName[0] = '\0';
    }
}

void cStripLevelOnlyChannel::ShowRotaryDisplay(eCustomRotaryId id, bool level)
{
    UpdateRotaryDisplayState(id, level);
    if (level)
        UpdateListenersLowerDisplay(eLowerDisplayLevel, LevelSegments());
    else
        UpdateListenersLowerDisplay(eLowerDisplayOff, 0);
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

void cStripLevelOnlyChannel::Connect(cChannelListener* listener)
{
    if (!listener)
        return;
    mFaderFollowsMainLevel = true;
    eCustomRotaryId id = eCustomRotary1;
    const bool level = LevelRotarySelected(id);
    // The members are set before the base Connect runs, so whatever it reads from them for this
    // listener is already current.
    UpdateRotaryDisplayState(id, level);
    cChannelStripControl::Connect(listener);
    if (level)
        listener->SetLowerDisplay(eLowerDisplayLevel, LevelSegments());
    else
        listener->SetLowerDisplay(eLowerDisplayOff, 0);
    if (KnownCurrentMixType())
        ShowKeysAndFader(listener);
    listener->SetText(GetCurrentTextDisplay());
}

void cStripLevelOnlyChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel)
{
    cChannelStripControl::SelectMixChannel(type, number, dspChannel);
    if (!KnownCurrentMixType())
        return;
    mFaderFollowsMainLevel = true;
    // Loops over a copy, so a change to mListeners during the updates cannot invalidate the
    // iteration.
    const std::vector<cChannelListener*> listeners = mListeners;
    for (cChannelListener* listener : listeners)
        if (listener)
            ShowKeysAndFader(listener);
}

void cStripLevelOnlyChannel::RotaryFunctionChange()
{
    eCustomRotaryId id = eCustomRotary1;
    const bool level = LevelRotarySelected(id);
    ShowRotaryDisplay(id, level);
}

void cStripLevelOnlyChannel::NewRotaryMode(eCustomRotaryId id)
{
    if (!mManager || id < eCustomRotary1 || id > eCustomRotary4)
        return;
    const bool level = CustomRotaryMode(id) == eCustomRotaryChannelLevel;
    if (level) {
        UpdateListenersCustomRotaryRange(id, kLevelRotaryLower, kLevelRotaryUpper, true);
        UpdateListenersCustomRotaryValue(id, nullptr, mMainLevel);
    }
    // Range and value have gone out even for a rotary that is not selected; the shared lower
    // display, colour and name change just for the selected one.
    if (!mManager->IsCustomRotarySelected(id))
        return;
    ShowRotaryDisplay(id, level);
}
