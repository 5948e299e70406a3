/*
 * Keeps a strip with no channel blank. Connecting a listener or selecting another mix first runs
 * the shared strip control code and then writes the empty state to the listener, so the blanking
 * has the last word. Mute and PAFL requests are answered with off whatever state was asked for.
 */
#include "KRX/Surface/Core/Strips/StripUnusedChannel.h"

#include "KRX/Surface/Core/Strips/ChannelListener.h"

cStripUnusedChannel::cStripUnusedChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                         cStripRackContext* rack)
    : cChannelStripControl(name, kNumberOfParameters, false, config, manager, rack)
{
    // A fader on an empty strip must never set a level.
    mFaderFollowsMainLevel = false;
}

void cStripUnusedChannel::Blank(cChannelListener* listener)
{
    listener->SetMixChannelIcon(eMainChannelStrip);
    listener->SetOnIcon(false);
    listener->SetMixAssignMode(eShiftMode2);
    listener->SetFader(mMainLevel);
    listener->SetLowerDisplay(eLowerDisplayOff, 0);
    listener->SetGainRotary(0);
    listener->SetPanRotary(0);
    for (int id = 0; id < kNumberOfCustomRotaries; ++id)
        listener->SetCustomRotaryValue(eCustomRotaryId(id), 0);
    listener->SetPreIcon(false);
    listener->SetPrePostMode(eShiftMode2);
    listener->SetText("");
}

void cStripUnusedChannel::Connect(cChannelListener* listener)
{
    cChannelStripControl::Connect(listener);
    if (listener)
        Blank(listener);
}

void cStripUnusedChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE dspChannel)
{
    cChannelStripControl::SelectMixChannel(type, number, dspChannel);
    // Loops over a copy, so the iteration stays valid should a listener call change mListeners.
    const std::vector<cChannelListener*> listeners = mListeners;
    // Blank uses its listener without a check, so null entries are skipped here, as Connect does.
    for (cChannelListener* listener : listeners)
        if (listener)
            Blank(listener);
}

void cStripUnusedChannel::SurfaceMute(bool, cChannelListener* listener)
{
    if (listener)
        listener->SetMute(false);
}

void cStripUnusedChannel::SurfacePAFL(bool, cChannelListener* listener)
{
    if (listener)
        listener->SetPAFL(false);
}
