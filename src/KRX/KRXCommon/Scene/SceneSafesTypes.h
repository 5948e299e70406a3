#pragma once
// The scene safe items as the touch screen's safes pages name them: a family,
// a type within it and (for most) an index. What each item protects belongs to
// the scene safe managers.
class cSceneSafesTypes
{
public:
    // 0 is the input's preamp, carried by the preamp family instead.
    enum eInputSafeType { INPUT_PREAMP = 0, NUMBER_OF_INPUT_SAFE_TYPES = 16 };
    // 0 is the external input's preamp, not carried either.
    enum eMixSafeType { MIX_EXTERNAL_INPUT_PREAMP = 0, NUMBER_OF_MIX_SAFE_TYPES = 13 };
    enum eFXSafeType { NUMBER_OF_FX_SAFE_TYPES = 2 };
    enum eFXReturnSafeType { NUMBER_OF_FX_RETURN_SAFE_TYPES = 6 };
    enum eFXSendSafeType { NUMBER_OF_FX_SEND_SAFE_TYPES = 5 };
    enum eDCASafeType { NUMBER_OF_DCA_SAFE_TYPES = 4 };
    enum eMuteGroupSafeType { NUMBER_OF_MUTE_GROUP_SAFE_TYPES = 2 };
    enum eStageBoxOtherSafeType { NUMBER_OF_STAGEBOX_OTHER_SAFE_TYPES = 11 };
    enum eSurfaceOtherSafeType { NUMBER_OF_SURFACE_OTHER_SAFE_TYPES = 9 };
    // 0 and 1 are kept by the mix rack, 2 and 3 by the surface.
    enum eIPControllerSafeType { NUMBER_OF_IP_CONTROLLER_SAFE_TYPES = 4 };
    enum eMIDIStripSafeType { NUMBER_OF_MIDI_STRIP_SAFE_TYPES = 2 };
};
