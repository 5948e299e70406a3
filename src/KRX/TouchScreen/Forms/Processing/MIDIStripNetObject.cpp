/*
 * Carries one row's MIDI message and Local flag between its widgets and the surface. Changes in
 * the editor or switch go out through SendLocked(); messages from the surface enter at
 * EntrypointMessage(), which picks the handler by method number. A MIDI message travels as a count
 * byte followed by that many bytes, in both directions. No values are kept here: the widgets hold
 * them.
 */
#include "KRX/TouchScreen/Forms/Processing/MIDIStripNetObject.h"

#include "KRX/TouchScreen/Forms/CustomMIDIForm.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

cMIDIStripNetObject::cMIDIStripNetObject(const char* name, cCustomMIDIForm* form, cSwitchWidget* localSwitch)
    : QObject(form), cNetObject(name, 2, false, false), mForm(form), mSwitch(localSwitch)
{
    connect(form, &cCustomMIDIForm::FormControlsChanged, this, &cMIDIStripNetObject::MIDISettingsChanged);
    if (localSwitch) {
        connect(localSwitch, &cSwitchWidget::StateChangedSignal, this, &cMIDIStripNetObject::MIDIIsLocalChanged);
        // Queued, so the switch is changed later from the event loop and not inside the message
        // handler that emits the signal.
        connect(this, &cMIDIStripNetObject::MIDIIsLocalSignal, this, &cMIDIStripNetObject::MIDIIsLocalSlot,
                Qt::QueuedConnection);
    }
}

cMIDIStripNetObject::~cMIDIStripNetObject()
{
    // Done here, while the members and overrides that handle messages still exist.
    Unregister();
}

void cMIDIStripNetObject::LinkSetting(const char* objectName, UWORD parameter, UBYTE remove)
{
    CreateAssignmentsUtility(objectName, parameter, GetObjectName(), M_MIDI_SETTING, true, remove, 1);
}

void cMIDIStripNetObject::LinkIsLocal(const char* objectName, UWORD parameter, UBYTE remove)
{
    CreateAssignmentsUtility(objectName, parameter, GetObjectName(), M_MIDI_IS_LOCAL, true, remove, 1);
}

void cMIDIStripNetObject::SendLocked(UWORD method, const UBYTE* bytes, UWORD length)
{
    cSyscallPollLocker lock;
    InformBytes(method, bytes, length);
}

void cMIDIStripNetObject::MIDISettingsChanged()
{
    QList<UBYTE> message;
    mForm->GetMIDIString(message, kMaximumMessageBytes);
    // Whatever the editor hands back, no more than the surface keeps.
    const int count = qMin<int>(message.size(), kMaximumMessageBytes);
    UBYTE data[1 + kMaximumMessageBytes] = {};
    // The bytes 90 3C 7F (hex) go out as 03 90 3C 7F with length 4; an empty message goes out as a
    // single 0.
    data[0] = UBYTE(count);
    for (int index = 0; index < count; ++index)
        data[1 + index] = message.at(index);
    SendLocked(M_MIDI_SETTING, data, UWORD(count + 1));
}

void cMIDIStripNetObject::MIDIIsLocalChanged(UBYTE State)
{
    const UBYTE value = State != 0 ? 1 : 0;
    SendLocked(M_MIDI_IS_LOCAL, &value, 1);
}

void cMIDIStripNetObject::MIDIIsLocalSlot(bool IsLocal)
{
    if (mSwitch)
        mSwitch->SetState(IsLocal ? 1 : 0);
}

void cMIDIStripNetObject::MIDISettingMessage(cQZNetMessage& message)
{
    if (!message.RequireLength(1, GetObjectName()))
        return;
    const UBYTE count = message.GetDataBufferUBYTE(0);
    QList<UBYTE> bytes;
    // A count of 0 or above the limit gives the editor an empty message; nothing is cut to fit. A
    // count of 3 needs 4 bytes, and if fewer arrived the editor is left as it was.
    if (count >= 1 && count <= kMaximumMessageBytes) {
        // The count is checked against what actually arrived before a byte is read.
        if (!message.RequireLength(UWORD(count + 1), GetObjectName()))
            return;
        for (int index = 1; index <= count; ++index)
            bytes.append(message.GetDataBufferUBYTE(index));
    }
    mForm->SetMIDIString(bytes);
}

void cMIDIStripNetObject::MIDIIsLocalMessage(cQZNetMessage& message)
{
    if (!message.RequireLength(1, GetObjectName()))
        return;
    emit MIDIIsLocalSignal(UBYTEToBool(message.GetDataBufferUBYTE(0)));
}

void cMIDIStripNetObject::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_MIDI_IS_LOCAL:
        MIDIIsLocalMessage(message);
        break;
    case M_MIDI_SETTING:
        MIDISettingMessage(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}
