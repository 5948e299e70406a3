#pragma once
// The offline mix rack's host in the editor. The offline rack is the user's
// own mixer on their own computer: its MIDI over TCP answers programs on this
// machine only, never another machine on the user's network.
#include "KRX/StageBox/Core/AudioCore/MixRackHost.h"

class cEditorMixRackHost : public cMixRackHost
{
public:
    QHostAddress GetMIDIServerAddress() const override { return QHostAddress(QHostAddress::LocalHost); }
};
