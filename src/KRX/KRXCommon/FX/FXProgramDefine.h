#pragma once
// The table of every FX program (name, DSP code image, DSP configuration and
// parameter slots) and of every parameter type (name, raw range, value format).
// The FX engine, the effect screens, the east panel and tap tempo all read it.
// Constant data; every query is static.
#include "Common/Qt/QZTypes.h"

// Program types 0-39.
enum eIFXDSPProgType : SLONG {
    IFX_PROG_EMPTY_RACK = 0,
    IFX_PROG_BYPASS = 1,
    IFX_PROG_CLASSIC = 2,
    IFX_PROG_HALL = 3,
    IFX_PROG_EMT = 4,
    IFX_PROG_ROOM = 5,
    IFX_PROG_TWO_TAP_DELAY = 6,
    IFX_PROG_FLANGER = 7,
    IFX_PROG_CHORUS = 8,
    IFX_PROG_DOUBLER = 9,
    IFX_PROG_TWO_TAP_DELAY_SUB_TS = 10,
    IFX_PROG_TREMOLO = 11,
    IFX_PROG_SYMPH_CHORUS = 12,
    IFX_PROG_SUB_HARMONIC_SYNTH = 13,
    IFX_PROG_GATED_VERB = 14,
    IFX_PROG_GATED_RES = 15,
    IFX_PROG_PHASER = 16,
    IFX_PROG_SPKR_MATRIX = 17,
    IFX_PROG_FX_V3_RACK = 18,
    IFX_PROG_SDRAM_TEST = 19,
    IFX_PROG_STEREO_DELAY = 20,
    IFX_PROG_DEESSER = 21,
    IFX_PROG_SDRAM_TEST_V2 = 22,
    IFX_PROG_SDRAM_TEST_V3 = 23,
    IFX_PROG_SDRAM_TEST_V4 = 24,
    IFX_PROG_VOCAL_SHIFT = 25,
    IFX_PROG_PITCH_DOUBLER = 26,
    IFX_PROG_ROTATOR = 27,
    IFX_PROG_DYNAMIC_EQ_4 = 28,
    IFX_PROG_MULTI_BC_FOUR = 29,
    IFX_PROG_MULTI_BC_THREE = 30,
    IFX_PROG_TRANSIENT = 31,
    IFX_PROG_OVERDRIVE = 32,
    IFX_PROG_DISTORTION = 33,
    IFX_PROG_BUCKET_BRIGADE = 34,
    IFX_PROG_STEREO_BEAT_DELAY = 35,
    IFX_PROG_SPACE_ECHO = 36,
    IFX_PROG_CHANNEL_MODEL = 37,
    IFX_PROG_TAPE_DELAY = 38,
    IFX_PROG_MUTE = 39,
    IFX_NUMBER_OF_PROGRAMS = 40
};

// Parameter types 0-233; the numbers are those of the type table.
enum eIFXDSPParamType : SLONG {
    IFX_PARAM_NULL = 0,
    IFX_PARAM_INPUT_ALIAS = 22,
    IFX_PARAM_TEST_PARAM_LG = 90,
    IFX_NUMBER_OF_PARAMETER_TYPES = 234
};

// Tells apart several parameters of one type in a program (0 when there is only one).
enum eIFXDSPParamSubType : SLONG { IFX_SUBTYPE_NONE = 0 };

// Display format of a parameter type; the effect screens own the formats.
enum eIFXDSPParamFormat : SLONG {
    IFX_FORMAT_NULL = 0,
    IFX_FORMAT_RAW = 1,
    IFX_FORMAT_LINEAR_OFFSET = 4 // raw 0x8000 is zero, every step is 16 raw units
};

enum eIFXCCParameterMode : SLONG {
    IFX_MODE_NORMAL = 0,
    IFX_MODE_FIXED = 1,     // the engine uses the fixed value; the screens suspend external control
    IFX_MODE_SECONDARY = 2  // secondary reverb parameters; otherwise as normal
};

// One parameter slot of a program (16 bytes).
struct sIFXCCParameter {
    eIFXDSPParamType meType;
    eIFXDSPParamSubType meSubType;
    eIFXCCParameterMode meMode;
    UWORD mFixedValue;
    UWORD mPad;

    bool operator==(const sIFXCCParameter& o) const
    {
        return meType == o.meType && meSubType == o.meSubType && meMode == o.meMode && mFixedValue == o.mFixedValue;
    }
};
static_assert(sizeof(sIFXCCParameter) == 16, "a parameter slot is 16 bytes");

// One program (416 bytes): the first block of 24 slots.
struct sIFXProgramType {
    static constexpr int kNameSize = 20;
    static constexpr int kSlots = 24;

    eIFXDSPProgType meProgType;
    char mName[kNameSize];
    SLONG mDSPCode;
    SLONG mDSPConfig;
    sIFXCCParameter mParameters[kSlots];
};
static_assert(sizeof(sIFXProgramType) == 416, "a program record is 416 bytes");

// The second block of 24 slots (slots 24-47).
struct sIFXV3Params {
    sIFXCCParameter mParameters[sIFXProgramType::kSlots];
};

// One parameter type (24 bytes).
struct sIFXDSPParameterType {
    static constexpr int kNameSize = 12;

    eIFXDSPParamType meType;
    char mName[kNameSize];
    UWORD mMin;
    UWORD mMax;
    eIFXDSPParamFormat meFormat;
};
static_assert(sizeof(sIFXDSPParameterType) == 24, "a parameter type record is 24 bytes");

class cFXProgramDefine
{
public:
    static constexpr int kNumberOfPrograms = IFX_NUMBER_OF_PROGRAMS;
    static constexpr int kNumberOfParameterTypes = IFX_NUMBER_OF_PARAMETER_TYPES;
    static constexpr int kNumberOfSlots = 48;
    // Slot n of a unit's program is that unit's parameter kFirstSlotParameter + n.
    static constexpr UWORD kFirstSlotParameter = 4098;

    // Programs beyond the table log an error and answer as "Empty Rack" (0);
    // parameter types beyond the table log an error and answer as type 0.
    static sIFXProgramType GetFXProgramType(eIFXDSPProgType program);
    static sIFXV3Params GetFXV3Params(eIFXDSPProgType program);
    static SLONG GetDSPCode(eIFXDSPProgType program);
    static SLONG GetDSPConfig(eIFXDSPProgType program);
    static const char* GetProgramName(eIFXDSPProgType program);

    // Slots 0-23 from the record, 24-47 from the second block; 48 and more an all-zero slot.
    static sIFXCCParameter GetIFXParameter(eIFXDSPProgType program, UWORD slot);

    static sIFXDSPParameterType GetParameterType(eIFXDSPParamType type);
    static sIFXDSPParameterType GetParameterType(const sIFXCCParameter& parameter);
    static sIFXDSPParameterType GetParameterType(eIFXDSPProgType program, UWORD slot);

    static bool IsPrecisionControl(eIFXDSPParamType type);
    static bool IsPrecisionControl(const sIFXCCParameter& parameter);
    static bool IsPrecisionControl(eIFXDSPProgType program, UWORD slot);

    static bool HasParameterIndex(eIFXDSPProgType program, eIFXDSPParamType type, eIFXDSPParamSubType subType);
    // The first slot 0-47 holding exactly that type and subtype; logs and gives 0 when none does.
    static UBYTE GetParameterIndex(eIFXDSPProgType program, eIFXDSPParamType type, eIFXDSPParamSubType subType);

    // The 48 slots of a program in order, or null, with nothing logged, for a
    // program beyond the table.
    static const sIFXCCParameter* GetSlotTable(eIFXDSPProgType program);
    // The record of a parameter type, or null, with nothing logged, for a type
    // beyond the table.
    static const sIFXDSPParameterType* FindParameterType(eIFXDSPParamType type);

    // Raw offset values in steps of 16 as halves: 0x8010 is 0.5, 0x7FF0 is -0.5.
    static double GetFromOffsetHalved(UWORD raw);
    static UWORD RangeLimitValue(int value, UWORD minimum, UWORD maximum)
    {
        if (value > maximum)
            return maximum;
        if (value < minimum)
            return minimum;
        return static_cast<UWORD>(value);
    }

private:
    static bool CheckProgram(eIFXDSPProgType program);
    static const sIFXCCParameter& Slot(eIFXDSPProgType program, int slot);
};
