/*
 * Turns transport key parameters into MIDI Machine Control SysEx messages. A key message with a
 * non-zero value is translated through a command table and sent out on the off-node parameter,
 * then the key message itself goes on to the linked objects. The device identifier used in the
 * SysEx is set by a separate parameter.
 */
#include "KRX/StageBox/Core/MIDI/MIDIMMCMediatorNetObj.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMethods.h"

namespace MIDIMMCMediatorNetObjLocal {
// The MMC command of each transport parameter, play to record.
constexpr UBYTE kCommands[6] = {0x02, 0x09, 0x01, 0x04, 0x05, 0x06};
} // namespace MIDIMMCMediatorNetObjLocal

cMIDIMMCMediatorNetObj::cMIDIMMCMediatorNetObj() : cNetObject("MIDI MMC Mediator", 8, false, false) {}

cMIDIMMCMediatorNetObj::~cMIDIMMCMediatorNetObj() { Unregister(); }

void cMIDIMMCMediatorNetObj::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    // The six key parameters are consecutive and in table order, so the distance from play is the
    // index: pause, 0x1001, gives index 1 and command 0x09. A new key needs both the enum and the
    // table extended in step.
    if (method >= M_MIDI_MMC_PLAY && method <= M_MIDI_MMC_RECORD) {
        if (!message.RequireLength(1, GetObjectName()))
            return;
        // Zero is the release of a key: it sends no command but is still passed on below.
        if (message.GetDataBufferUBYTE(0) != 0)
            SendOffNodeMIDIMessage(MIDIMMCMediatorNetObjLocal::kCommands[method - M_MIDI_MMC_PLAY]);
        InformOtherObjects(message);
        return;
    }
    switch (method) {
    case M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE:
        QZ_ERROR("EM - M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE should not come!");
        break;
    case M_MIDI_MMC_DEVICE_ID:
        if (!message.RequireLength(1, GetObjectName()))
            return;
        SetMIDIChannelNumber(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cMIDIMMCMediatorNetObj::SendOffNodeMIDIMessage(UBYTE command)
{
    // A complete SysEx from 0xF0 to 0xF7. With device identifier 3, stop becomes F0 7F 03 06 01
    // F7.
    const UBYTE bytes[6] = {0xF0, 0x7F, mDeviceId, 0x06, command, 0xF7};
    cQZNetMessage message;
    message.SetData(bytes, sizeof(bytes));
    message.mMethod = M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE;
    message.mConnectionId = INVALID_CONNECTION;
    message.mDestination = INVALID_HANDLE;
    message.mSource = mHandle;
    InformOtherObjects(message);
}

void cMIDIMMCMediatorNetObj::SetMIDIChannelNumber(UBYTE channel)
{
    // MIDI channels run from 0 to 15 here; a larger number is logged and replaced by 0.
    if (channel > 15) {
        QZ_ERROR("MIDI Channel Out of range");
        channel = 0;
    }
    mDeviceId = channel;
}
