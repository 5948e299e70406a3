#pragma once
// One row of the MIDI strip page on the object network: parameter 0 is the
// row's MIDI message (a count byte and up to 15 bytes), parameter 1 its Local
// flag. The page links both to the surface's MIDI strip; what the user sets
// in the row is sent to the linked objects and what they send is shown.
#include "QZNet/Core/NetObject.h"

#include <QList>
#include <QObject>

class cCustomMIDIForm;
class cSwitchWidget;

class cMIDIStripNetObject : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD M_MIDI_SETTING = 0x1000;
    static constexpr UWORD M_MIDI_IS_LOCAL = 0x1001;
    static constexpr UBYTE kMaximumMessageBytes = 15;

    // The object is a Qt child of `form` and goes with it; `localSwitch` may be null.
    cMIDIStripNetObject(const char* name, cCustomMIDIForm* form, cSwitchWidget* localSwitch);
    ~cMIDIStripNetObject() override;

    // Both ways, the surface's current value fetched at once.
    void LinkSetting(const char* objectName, UWORD parameter, UBYTE remove);
    void LinkIsLocal(const char* objectName, UWORD parameter, UBYTE remove);

    void EntrypointMessage(cQZNetMessage& message) override;
    void MIDISettingMessage(cQZNetMessage& message);
    void MIDIIsLocalMessage(cQZNetMessage& message);

signals:
    void MIDIIsLocalSignal(bool IsLocal);

public slots:
    void MIDISettingsChanged();
    void MIDIIsLocalChanged(UBYTE State);
    void MIDIIsLocalSlot(bool IsLocal);

private:
    // Called on the GUI thread: the inform lists change on the delivery thread.
    void SendLocked(UWORD method, const UBYTE* bytes, UWORD length);

    cCustomMIDIForm* mForm;
    cSwitchWidget* mSwitch;
};
