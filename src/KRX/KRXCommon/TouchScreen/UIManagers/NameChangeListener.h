#pragma once
// Told by the interface's name and colour manager when a channel's name or
// colour changes, whether the change was made on the touch screen or came from
// the engine. Listeners are called with no lock of the manager held, so they
// may register or unregister from inside the call; one that updates widgets
// moves the work to the GUI thread itself (engine changes arrive on the
// dispatch thread). A listener unregisters, channel by channel, before it is
// destroyed.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/Names/LCDBacklightColours.h"

#include <QString>

class cNameChangeListener
{
public:
    virtual void NameChanged(sChannelStripKey key, QString name) = 0;

protected:
    ~cNameChangeListener() = default;
};

class cColourChangeListener
{
public:
    virtual void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) = 0;

protected:
    ~cColourChangeListener() = default;
};
