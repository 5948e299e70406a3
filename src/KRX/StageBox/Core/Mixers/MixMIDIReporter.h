#pragma once
// What the mixers and the DCA object tell the rack's main MIDI manager: each
// change made on the console, to be sent on the MIDI outputs. The MIDI manager
// implements it and hands itself to the mixers when it becomes the main one;
// until then the mixers hold null and report nothing.
#include "Common/Qt/QZTypes.h"

class cMixMIDIReporter
{
public:
    virtual ~cMixMIDIReporter() = default;

    virtual void SendInputMainGain(UBYTE input, UWORD code) = 0;
    virtual void SendInputMute(UBYTE input, bool mute) = 0;
    virtual void SendInputMainOn(UBYTE input, bool on) = 0;
    virtual void SendInputSendGain(UBYTE input, UBYTE bus, UWORD code) = 0;
    virtual void SendInputDCAGroupAssign(UBYTE input, UBYTE dca, bool assigned) = 0;
    virtual void SendMixMainGain(UBYTE bus, UWORD code) = 0;
    virtual void SendMixMute(UBYTE bus, bool mute) = 0;
    virtual void SendMixMainOn(UBYTE bus, bool on) = 0;
    virtual void SendMixSendGain(UBYTE source, UBYTE destination, UWORD code) = 0;
    virtual void SendMixDCAGroupAssign(UBYTE bus, UBYTE dca, bool assigned) = 0;
    virtual void SendDCAGain(UBYTE dca, UWORD code) = 0;
    virtual void SendDCAMute(UBYTE dca, bool mute) = 0;
    virtual void SendFXSendGain(UBYTE send, UWORD code) = 0;
    virtual void SendFXSendMute(UBYTE send, bool mute) = 0;
    virtual void SendFXSendDCAGroupAssign(UBYTE send, UBYTE dca, bool assigned) = 0;
    virtual void SendFXReturnGain(UBYTE fx, UWORD code) = 0;
    virtual void SendFXReturnMute(UBYTE fx, bool mute) = 0;
    virtual void SendFXReturnMainOn(UBYTE fx, bool on) = 0;
    virtual void SendFXReturnSendGain(UBYTE fx, UBYTE bus, UWORD code) = 0;
    virtual void SendFXReturnDCAGroupAssign(UBYTE fx, UBYTE dca, bool assigned) = 0;
};
