#pragma once
// The option forms in which the surface's soft-key page and the remote
// controllers' key panel show a stored key: the functions both pages show
// the same way are shown here, each page keeps the others (gains, combos,
// layers) to itself.
#include "Common/Qt/QZTypes.h"

#include <QList>

#include <vector>

class cChannelSelectForm;
class cChannelSelectWithMuteGroupsForm;
class cCustomMIDISoftkeyForm;
class cFXUnitSelectForm;
class cInvertLEDForm;
class cMuteGroupSelectForm;
class cPAFLChannelSelectForm;
class cPatchSelectForm;
class cSceneNextPreviousGoForm;
class cSoftSetting;

class cSoftkeySubForms
{
public:
    cChannelSelectForm* mChannel = nullptr;
    cChannelSelectWithMuteGroupsForm* mChannelWithMuteGroups = nullptr;
    cInvertLEDForm* mInvertLED = nullptr;
    cPAFLChannelSelectForm* mPAFL = nullptr;
    cFXUnitSelectForm* mFXUnit = nullptr;
    cPatchSelectForm* mScene = nullptr;
    cCustomMIDISoftkeyForm* mCustomMIDI = nullptr;
    cSceneNextPreviousGoForm* mSceneMode = nullptr;
    cMuteGroupSelectForm* mMuteGroup = nullptr;

    // False, nothing shown, for a function the caller shows itself.
    bool ShowSetting(const cSoftSetting* setting) const;

    // A custom MIDI string as the setting keeps it and as the form shows it.
    static std::vector<UBYTE> Bytes(const QList<UBYTE>& bytes);
    static QList<UBYTE> Bytes(const std::vector<UBYTE>& bytes);
};
