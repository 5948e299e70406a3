#pragma once
// "MIDI MMC Mediator": the transport keys (play, pause, stop, fast forward,
// rewind, record) as MIDI Machine Control. A key set to a non-zero value
// emits the MMC command as a SysEx message on parameter 0x1006, which the rack
// root links into "MIDI Manager" so every MIDI port receives it. The device
// identifier follows the rack's MIDI channel through parameter 0x1007.
#include "QZNet/Core/NetObject.h"

class cMIDIMMCMediatorNetObj : public cNetObject
{
public:
    enum eMMCParameters : UWORD {
        M_MIDI_MMC_PLAY = 0x1000,
        M_MIDI_MMC_PAUSE = 0x1001,
        M_MIDI_MMC_STOP = 0x1002,
        M_MIDI_MMC_FAST_FORWARD = 0x1003,
        M_MIDI_MMC_REWIND = 0x1004,
        M_MIDI_MMC_RECORD = 0x1005,
        M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE = 0x1006,
        M_MIDI_MMC_DEVICE_ID = 0x1007,
    };

    cMIDIMMCMediatorNetObj();
    ~cMIDIMMCMediatorNetObj() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void SendOffNodeMIDIMessage(UBYTE command);
    void SetMIDIChannelNumber(UBYTE channel);
    UBYTE GetDeviceId() const { return mDeviceId; }

private:
    UBYTE mDeviceId = 0;
};
