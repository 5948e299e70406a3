#pragma once
// "Preferences Manager": eighteen on/off preferences of the operators (USB
// audio player, graphs, scenes, I/O patching), each on its own parameter and
// kept in the text file "Preferences.dat" of the preferences folder. A change
// on a parameter is stored, written and passed on to the other linked objects;
// 0x1012 tells the linked objects that a surface control was blocked.
#include "KRX/Surface/Core/ShowManagement/PreferencesShowLoader.h"
#include "QZNet/Core/NetObject.h"

class cPreferencesManager : public cNetObject, public cPreferencesShowLoader
{
public:
    enum ePreference {
        eAutoPlayNextUSBAudioTrack = 0,
        eAutoRepeatCurrentUSBAudioTrack = 1,
        eDisplayAllUSBAudioTracks = 2,
        eDisplayPlaybackUSBAudioTracks = 3,
        eDisplayRecordUSBAudioTracks = 4,
        eFillPEQGraphSeparateCurves = 5,
        eSyncStripAssignsLayersWithSurface = 6,
        eSceneEditingConifmration = 7,
        eSceneDisplayLastRecalled = 8,
        eSceneAutoUpdate = 9,
        eSceneAutoIncrement = 10,
        eSceneMoveCurrentWithEmbedded = 11,
        eSceneGoOnTouch = 12,
        eSceneDisableSurfaceControls = 13,
        eIOConfirmReassign = 14,
        eIOAssignMode = 15,
        eIOFullscreen = 16,
        eIORadioMode = 17,
        eNumberOfPreferences = 18
    };

    static constexpr const char* kObjectName = "Preferences Manager";
    static constexpr UWORD M_PREFERENCE = 0x1000;
    static constexpr UWORD M_CONTROL_BLOCKED = 0x1012;
    static constexpr UWORD kNumberOfParameters = 19;
    static constexpr UBYTE kFileVersion = 2;
    // Version 1 files lack the two preferences added with version 2.
    static constexpr int kVersion1Lines = 16;

    cPreferencesManager();
    ~cPreferencesManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void LoadFromShowFile(QTextStream& stream) override;

    // Every preference to its default; nothing is sent or written.
    void SetDefaults();
    // Reads the preferences from a file's text, informing each that changes.
    // A version other than 1 or 2 resets them to the defaults (uninformed)
    // and rewrites the file.
    void ReadFile(QTextStream& stream);
    // Writes the file; false (logged) when it could not.
    bool WriteFile();
    // Reads one line into the preference; a change is sent on `parameter`.
    void LoadPreference(ePreference preference, UWORD parameter, QTextStream& stream);
    // Stores data byte 0 of the message when it differs, writes the file and
    // passes the message on to the other linked objects.
    void SetPreference(ePreference preference, const cQZNetMessage& message);
    // Tells every linked object that a surface control was blocked. Called by
    // the surface's scene controls, so it holds the poll lock while it informs.
    void ControlBlocked();

    bool GetPreference(ePreference preference) const { return mPreferences[preference]; }
    static bool DefaultValue(ePreference preference);

private:
    // Packs the preference as one byte into the outgoing message.
    void PackPreference(ePreference preference);

    bool mPreferences[eNumberOfPreferences];
    cQZNetMessage mOutMessage;
};
