#pragma once
// Told by the interface's name and colour manager when a channel's name or
// colour changes.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/Names/LCDBacklightColours.h"

#include <QString>

class cNameChangeListener
{
public:
    virtual void NameChanged(sChannelStripKey key, QString name) = 0;
};

class cColourChangeListener
{
public:
    virtual void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) = 0;
};
