#pragma once
// The processing page of a MIDI channel: for the fader, the gain, pan and four
// custom rotaries and the mute, mix and PAFL keys, the MIDI message each sends
// and, for the keys, whether they are Local. Every row is linked both ways to
// the surface's MIDI strip of the channel shown; the page keeps no MIDI state.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QList>

class cChannel;
class cCustomMIDIForm;
class cMIDIStripNetObject;
class cPermissionBlockingWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

class Ui_cMIDIStripForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mMainPanel = nullptr;
};

class cMIDIStripForm : public cFormBase
{
    Q_OBJECT
public:
    enum eRow { FADER, GAIN, PAN, CUSTOM_1, CUSTOM_2, CUSTOM_3, CUSTOM_4, MUTE, MIX, PAFL, NUMBER_OF_ROWS };

    explicit cMIDIStripForm(QWidget* parent);
    ~cMIDIStripForm() override;

    // Makes (0) or removes (1) the thirteen links to the shown channel's strip.
    void CreateDynamicChannelAssignments(UBYTE remove);
    void UpdatePermissionsBlocks();

    cChannel* GetChannel() const { return mChannel; }
    cCustomMIDIForm* GetEditor(eRow row) const { return mRows[row].mEditor; }
    cTextDisplay* GetLabel(eRow row) const { return mRows[row].mLabel; }
    cMIDIStripNetObject* GetNetObject(eRow row) const { return mRows[row].mNetObject; }
    // Null for a row that is not a key.
    cSwitchWidget* GetLocalSwitch(eRow row) const { return mRows[row].mLocalSwitch; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }
    const QList<cCustomMIDIForm*>& GetCustomRotaryEditors() const { return mCustomRotaryEditors; }

public slots:
    void ChangeChannel(cChannel* Channel);

private:
    struct sRow
    {
        cTextDisplay* mLabel = nullptr;
        cCustomMIDIForm* mEditor = nullptr;
        cTextDisplay* mLocalLabel = nullptr;
        cSwitchWidget* mLocalSwitch = nullptr;
        cMIDIStripNetObject* mNetObject = nullptr;
    };

    void CreateRow(eRow row, const QString& label, int top, bool key);

    Ui_cMIDIStripForm* mUI;
    cChannel* mChannel = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
    sRow mRows[NUMBER_OF_ROWS];
    QList<cTextDisplay*> mCustomRotaryLabels;
    QList<cCustomMIDIForm*> mCustomRotaryEditors;
    QList<cMIDIStripNetObject*> mCustomRotaryNetObjects;
};
