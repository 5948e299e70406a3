#pragma once
// One user of the console: name, scrambled password, whether the account may log
// in, a description, the scene to recall at login and the 40 permissions. The
// same record travels between the touch screen, the surface and the mix rack's
// user profile manager as a version-1 message.
#include "Common/Qt/QZTypes.h"

class cQZNetMessage;

enum eUserPermissions {
    eUP_AudioSettings = 0,
    eUP_ControlSetup = 1,
    eUP_ShowManager = 2,
    eUP_LibraryManager = 3,
    eUP_Configuration = 4,
    eUP_Utility = 5,
    eUP_RotaryFunctionKeys = 6,
    eUP_SelKeys = 7,
    eUP_MixKeys = 8,
    eUP_InputNameAndColour = 9,
    eUP_InputPreamp = 10,
    eUP_InputTrim = 11,
    eUP_InputEQ = 12,
    eUP_InputDynamics = 13,
    eUP_InputDelay = 14,
    eUP_InputGanging = 15,
    eUP_MixNameAndColour = 16,
    eUP_MixExtIp = 17,
    eUP_MixPEQ = 18,
    eUP_MixGEQ = 19,
    eUP_MixCompressor = 20,
    eUP_MixDelay = 21,
    eUP_MixGanging = 22,
    eUP_DCANameAndColour = 23,
    eUP_DCAOption = 24,
    eUP_FXNameAndColour = 25,
    eUP_FXParameters = 26,
    eUP_ChannelRouting = 27,
    eUP_DCAAssignments = 28,
    eUP_ChannelPan = 29,
    eUP_InputPatchbay = 30,
    eUP_OutputAndFXPatchbay = 31,
    eUP_Libraries = 32,
    eUP_SceneEdit = 33,
    eUP_SceneStore = 34,
    eUP_SceneRecall = 35,
    eUP_MIDI = 36,
    eUP_MIDINameAndColour = 37,
    eUP_Language = 38,
    eUP_MuteGroupAssignment = 39,
    eUP_NumberOfPermissions = 40
};

class cUserProfile
{
public:
    static constexpr int kNameLength = 16;
    static constexpr int kDescriptionLength = 154;
    static constexpr UBYTE kMessageVersion = 1;
    static constexpr UWORD kNoScene = 0xFFFF;
    // Bytes of a packed profile besides its two texts.
    static constexpr int kFixedMessageBytes = 50;

    cUserProfile();

    void SetPermission(bool allowed, eUserPermissions permission);
    bool HasPermission(eUserPermissions permission) const;
    void CopyPermissions(const cUserProfile& other);

    bool operator==(const cUserProfile& other) const;
    bool operator!=(const cUserProfile& other) const { return !(*this == other); }

    // Writes the profile into the message data and sets its length; the caller sets the header.
    static void PackQZNetMessage(cUserProfile profile, cQZNetMessage& message);
    // A profile read from a message; the default profile (with a logged error)
    // when the version is not 1 or the message is too short for what it claims.
    static cUserProfile UnpackQZNetMessage(cQZNetMessage& message);
    // The same, telling whether the message held a whole version-1 profile.
    static bool UnpackQZNetMessage(cQZNetMessage& message, cUserProfile& profile);
    static cUserProfile CreateAdminProfile();
    // The administrator's name, active flag and permissions are fixed: puts
    // the stored ones back into `profile`, and tells whether it asked for
    // another value of any of them.
    static bool KeepAdminFixedFields(const cUserProfile& stored, cUserProfile& profile);

    const char* GetName() const { return mName; }
    void SetName(const char* name);
    const char* GetDescription() const { return mDescription; }
    void SetDescription(const char* description);
    ULONG GetPasswordHash() const { return mPasswordHash; }
    void SetPasswordHash(ULONG hash) { mPasswordHash = hash; }
    bool IsActive() const { return mActive; }
    void SetActive(bool active) { mActive = active; }
    UWORD GetSceneToRecall() const { return mSceneToRecall; }
    void SetSceneToRecall(UWORD scene) { mSceneToRecall = scene; }

private:
    bool mPermissions[eUP_NumberOfPermissions];
    char mName[kNameLength + 1];
    ULONG mPasswordHash;
    bool mActive;
    char mDescription[kDescriptionLength + 1];
    UWORD mSceneToRecall;
};
