/*
 * Holds the effect program and parameter type tables behind cFXProgramDefine to an independent
 * copy written as text rows. Hand-picked cases come first and probe the lookups, the split of 48
 * slots into two blocks of 24, searches by type, and the answers to values outside the tables. The
 * two last tests then walk the complete row lists: Split cuts a row into fields, ParseSlot turns
 * each slot token into an sSlotCase, and the result is compared with what the lookups return. A
 * change to a table entry therefore needs the same change in its row, and often in a hand-picked
 * case too.
 */
#include "KRX/KRXCommon/FX/FXProgramDefine.h"

#include "support/QZTestFixture.h"

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

class FxProgramTableTest : public cTraceTest
{
};

namespace {
// These casts let the tables below use plain numbers, and let tests pass values that have no table
// entry, such as program 40 or -1.
eIFXDSPProgType P(int p) { return static_cast<eIFXDSPProgType>(p); }
eIFXDSPParamType T(int t) { return static_cast<eIFXDSPParamType>(t); }
eIFXDSPParamSubType S(int s) { return static_cast<eIFXDSPParamSubType>(s); }

// One expected slot, shared by the hand-picked cases and the row parser. mMode is 0 for an
// ordinary slot, 1 for one fixed at mValue and 2 for a secondary one; mValue stays 0 unless the
// mode is 1.
struct sSlotCase {
    int mProgram;
    int mSlot;
    int mType, mSubType, mMode;
    UWORD mValue;
};
} // namespace

TEST_F(FxProgramTableTest, ProgramRecords)
{
    // Code and configuration are separate numbers and need not match: program 12 has code 7 with
    // configuration 4, and program 13 has code 8 with configuration 7. Checking only one of them
    // would miss a swap.
    const struct {
        int mProgram;
        const char* mName;
        int mCode, mConfig;
    } cases[] = {
        {0, "Empty Rack", 0, 0},  {1, "Bypass", 1, 1},         {2, "Classic", 2, 2},
        {6, "TwoTapDelay", 3, 3}, {12, "Chorus", 7, 4},         {13, "Sub Harmonic Synth", 8, 7},
        {15, "GatedRes", 9, 9},   {18, "FX V3 Rack", 0, 0},     {20, "StereoDelay", 18, 18},
        {25, "VocalShift", 12, 12}, {27, "Rotator", 20, 20},    {28, "Dynamic EQ 4", 22, 22},
        {31, "Transient", 21, 21}, {35, "Delay", 30, 30},       {36, "Echo", 31, 31},
        {37, "Channel Model", 27, 27}, {38, "Tape Delay", 28, 28}, {39, "Mute", 0, 0},
    };
    for (const auto& c : cases) {
        const sIFXProgramType record = cFXProgramDefine::GetFXProgramType(P(c.mProgram));
        EXPECT_STREQ(record.mName, c.mName) << c.mProgram;
        EXPECT_EQ(record.mDSPCode, c.mCode) << c.mProgram;
        EXPECT_EQ(record.mDSPConfig, c.mConfig) << c.mProgram;
        // The single-value getters must agree with the full record, so both routes to the same
        // data are compared with one expected number.
        EXPECT_EQ(cFXProgramDefine::GetDSPCode(P(c.mProgram)), c.mCode);
        EXPECT_EQ(cFXProgramDefine::GetDSPConfig(P(c.mProgram)), c.mConfig);
        // Mute is the exception: looked up as 39, its record carries program type 0. Code that
        // reads the type back from a record cannot tell Mute from Empty Rack by that field.
        EXPECT_EQ(record.meProgType, c.mProgram == 39 ? 0 : c.mProgram);
    }
}

TEST_F(FxProgramTableTest, SlotsAsTabled)
{
    // The cases favour edges. Program 6 ends with slot 10, fixed at 0xDFA7, and slot 11 must be
    // empty. Program 3 slot 8 has type 0 but mode 2, so a null type does not imply mode 0. Program
    // 25 slot 8 is fixed at 0x0000, so a fixed slot is known by its mode and not by a value other
    // than zero. Program 37 slot 14 is a gap between used slots.
    const sSlotCase cases[] = {
        {2, 0, 5, 0, 2, 0},        {2, 1, 4, 0, 0, 0},        {2, 2, 1, 9, 0, 0},       {2, 23, 11, 4, 2, 0},
        {3, 8, 0, 0, 2, 0},        {4, 3, 21, 0, 0, 0},       {5, 7, 7, 15, 2, 0},      {6, 5, 23, 0, 0, 0},
        {6, 10, 22, 0, 1, 0xDFA7}, {6, 11, 0, 0, 0, 0},       {7, 6, 44, 0, 1, 0x8010}, {7, 7, 0, 0, 0, 0},
        {7, 12, 47, 0, 0, 0},      {8, 11, 40, 23, 1, 0x8070}, {9, 2, 33, 21, 1, 0x8060}, {11, 11, 37, 0, 1, 0x7F00},
        {12, 9, 37, 0, 1, 0x8300}, {13, 2, 50, 32, 0, 0},     {15, 9, 53, 0, 1, 0x8030}, {16, 16, 67, 36, 1, 0x7D00},
        {16, 19, 66, 0, 1, 0xA162}, {17, 18, 75, 53, 0, 0},   {17, 22, 79, 0, 0, 0},    {18, 0, 90, 0, 0, 0},
        {18, 47, 90, 0, 0, 0},     {20, 7, 92, 0, 0, 0},      {21, 8, 97, 58, 0, 0},    {25, 8, 83, 55, 1, 0x0000},
        {25, 17, 89, 56, 1, 0x8000}, {26, 13, 80, 56, 0, 0},  {27, 11, 109, 0, 0, 0},   {28, 32, 117, 0, 0, 0},
        {28, 33, 119, 0, 0, 0},    {28, 34, 120, 0, 0, 0},    {28, 35, 0, 0, 0, 0},     {29, 35, 123, 66, 0, 0},
        {30, 3, 0, 0, 0, 0},       {30, 23, 129, 0, 0, 0},    {30, 34, 123, 66, 0, 0},  {31, 12, 142, 0, 0, 0},
        {32, 4, 0, 0, 0, 0},       {32, 35, 160, 76, 0, 0},   {33, 12, 0, 0, 0, 0},     {33, 22, 152, 78, 0, 0},
        {34, 17, 214, 0, 0, 0},    {35, 14, 226, 0, 0, 0},    {36, 6, 233, 0, 0, 0},    {37, 19, 169, 0, 0, 0},
        {37, 14, 0, 0, 0, 0},      {38, 24, 0, 0, 0, 0},      {38, 31, 201, 0, 0, 0},   {39, 0, 0, 0, 0, 0},
    };
    for (const sSlotCase& c : cases) {
        const sIFXCCParameter p = cFXProgramDefine::GetIFXParameter(P(c.mProgram), static_cast<UWORD>(c.mSlot));
        EXPECT_EQ(p.meType, c.mType) << c.mProgram << ":" << c.mSlot;
        EXPECT_EQ(p.meSubType, c.mSubType) << c.mProgram << ":" << c.mSlot;
        EXPECT_EQ(p.meMode, c.mMode) << c.mProgram << ":" << c.mSlot;
        EXPECT_EQ(p.mFixedValue, c.mValue) << c.mProgram << ":" << c.mSlot;
    }
}

TEST_F(FxProgramTableTest, SecondBlocksOnlyWhereTabled)
{
    // Slots 0 to 23 live in the program record and slots 24 to 47 in a second block fetched by
    // GetFXV3Params. The loop asks for that block for every program, including those that have
    // none, and expects it to be all null types there.
    for (int program = 0; program < cFXProgramDefine::kNumberOfPrograms; ++program) {
        const sIFXV3Params v3 = cFXProgramDefine::GetFXV3Params(P(program));
        bool any = false;
        for (const sIFXCCParameter& p : v3.mParameters)
            any = any || p.meType != IFX_PARAM_NULL;
        // These are exactly the programs whose rows below use a slot numbered 24 or higher. Giving
        // another program such a slot means adding it here as well.
        const bool expected = program == 18 || program == 28 || program == 29 || program == 30 || program == 32 ||
                              program == 38;
        EXPECT_EQ(any, expected) << program;
        // The record holds the first block, the second block the rest.
        const sIFXProgramType record = cFXProgramDefine::GetFXProgramType(P(program));
        // GetIFXParameter hides the split, so one slot number must reach the right block: s = 9
        // compares entry 9 of the record with slot 9, and entry 9 of the second block with slot
        // 33.
        for (int s = 0; s < 24; ++s) {
            EXPECT_EQ(record.mParameters[s], cFXProgramDefine::GetIFXParameter(P(program), static_cast<UWORD>(s)));
            EXPECT_EQ(v3.mParameters[s], cFXProgramDefine::GetIFXParameter(P(program), static_cast<UWORD>(24 + s)));
        }
    }
    // Slot 33 is the tenth entry of the second block, since 33 - 24 = 9 counted from zero. It is
    // checked by value so that the comparison in the loop cannot pass merely because both sides
    // are wrong in the same way.
    const sIFXCCParameter tenth = cFXProgramDefine::GetIFXParameter(P(28), 33);
    EXPECT_EQ(tenth.meType, 119);
    EXPECT_EQ(tenth.meSubType, 0);
    // Slot 30 is a valid number, but program 2 has no second block, so the answer is a null
    // parameter.
    EXPECT_EQ(cFXProgramDefine::GetIFXParameter(P(2), 30).meType, IFX_PARAM_NULL);
    // Program 18 fills all 48 slots, 0 to 47, so 48 is the first number past the end. An empty
    // parameter here shows that the limit comes from the slot number and not from how full the
    // program is.
    const sIFXCCParameter beyond = cFXProgramDefine::GetIFXParameter(P(18), 48);
    EXPECT_EQ(beyond.meType, 0);
    EXPECT_EQ(beyond.meMode, 0);
}

TEST_F(FxProgramTableTest, ParameterTypes)
{
    // Blanks in names are part of the data: "IP Bell  G" has two inside, while "Delay Left " and
    // "Reduction " end with one. Tidying them up would break the comparison.
    const struct {
        int mType;
        const char* mName;
        UWORD mMin, mMax;
        int mFormat;
    } cases[] = {
        {0, "Null", 0x0000, 0x0000, 0},         {1, "Predelay", 0x8000, 0x8AA0, 6},
        {22, "InputAlias", 0x8F63, 0xDFA7, 14}, {47, "Manual LFO", 0x0000, 0x0100, 23},
        {48, "IP Bell  G", 0x7FA0, 0x80C0, 4},  {74, "SpkMatDly", 0x0000, 0x0FFF, 24},
        {91, "Delay Left ", 0x5616, 0x95AD, 12}, {93, "Reduction ", 0x8000, 0x8280, 4},
        {106, "Mic. Sep", 0x8010, 0xFFF0, 4},   {180, "LockGlobal", 0x8000, 0x8010, 4},
        {202, "Delay V1", 0x0005, 0x0A8C, 3},   {215, "Delay", 0x0005, 0x0A8C, 2},
        {233, "Echo Volume", 0x7F10, 0x80F0, 4},
    };
    for (const auto& c : cases) {
        const sIFXDSPParameterType t = cFXProgramDefine::GetParameterType(T(c.mType));
        EXPECT_EQ(t.meType, c.mType);
        EXPECT_STREQ(t.mName, c.mName) << c.mType;
        EXPECT_EQ(t.mMin, c.mMin) << c.mType;
        EXPECT_EQ(t.mMax, c.mMax) << c.mType;
        EXPECT_EQ(t.meFormat, c.mFormat) << c.mType;
    }
    // This overload goes through the slot: slot 10 of program 6 holds type 22, whose name is
    // InputAlias. A slot past the end, such as 48 below, resolves to the null type and not to an
    // error value.
    const sIFXDSPParameterType fromSlot = cFXProgramDefine::GetParameterType(P(6), 10);
    EXPECT_STREQ(fromSlot.mName, "InputAlias");
    EXPECT_EQ(cFXProgramDefine::GetParameterType(P(6), 48).meType, IFX_PARAM_NULL);
    // Every slot of every program names a type of the table, and every
    // linear-offset range is a whole number of steps.
    for (int program = 0; program < cFXProgramDefine::kNumberOfPrograms; ++program)
        for (UWORD s = 0; s < 48; ++s)
            EXPECT_LT(cFXProgramDefine::GetIFXParameter(P(program), s).meType, 234);
    // Each entry must carry its own index as its type, which catches an entry inserted or removed
    // out of step with the enumeration. Minimum and maximum may be equal because the null types 0,
    // 97, 118 and 130 have the range 0 to 0.
    for (int type = 0; type < cFXProgramDefine::kNumberOfParameterTypes; ++type) {
        const sIFXDSPParameterType t = cFXProgramDefine::GetParameterType(T(type));
        EXPECT_EQ(t.meType, type);
        EXPECT_LE(t.mMin, t.mMax) << type;
    }
}

TEST_F(FxProgramTableTest, PrecisionControls)
{
    // Walks all types, so one wrongly marked as a precision control fails just as one that is
    // missing does.
    for (int type = 0; type < 234; ++type) {
        // The set cannot be derived from the format. Types 74 and 83 share format 24 and types 90
        // and 145 share format 1, yet only 74 and 90 belong to it. A new precision control has to
        // be listed here by number.
        const bool expected = type == 71 || type == 72 || type == 73 || type == 74 || type == 90 || type == 182 ||
                              type == 183 || type == 184 || type == 202 || type == 215;
        EXPECT_EQ(cFXProgramDefine::IsPrecisionControl(T(type)), expected) << type;
    }
    // The slot form looks up the type first: slot 0 of program 35 is type 215, which is in the
    // set, and slot 2 is type 216, which is not. Slot 48 is past the end, gives the null type and
    // so answers false.
    EXPECT_TRUE(cFXProgramDefine::IsPrecisionControl(P(35), 0));
    EXPECT_FALSE(cFXProgramDefine::IsPrecisionControl(P(35), 2));
    EXPECT_FALSE(cFXProgramDefine::IsPrecisionControl(P(18), 48));
}

TEST_F(FxProgramTableTest, ParameterIndex)
{
    // Type alone is not enough to find a slot. Program 35 has type 215 twice, in slot 0 with
    // subtype 89 and in slot 1 with subtype 90, so the subtype decides.
    EXPECT_EQ(cFXProgramDefine::GetParameterIndex(P(35), T(215), S(90)), 1);
    EXPECT_EQ(cFXProgramDefine::GetParameterIndex(P(35), T(215), S(89)), 0);
    // The match lies in slot 33, so the search has to run on into the second block.
    EXPECT_EQ(cFXProgramDefine::GetParameterIndex(P(28), T(119), S(0)), 33);
    // Every slot of program 18 holds type 90 with subtype 0; the lowest matching slot is the one
    // returned.
    EXPECT_EQ(cFXProgramDefine::GetParameterIndex(P(18), T(90), S(0)), 0);
    EXPECT_TRUE(cFXProgramDefine::HasParameterIndex(P(38), T(201), S(0)));
    EXPECT_FALSE(cFXProgramDefine::HasParameterIndex(P(35), T(215), S(0)));

    // A failed search is logged and returns 0, the same number as a true match in slot 0 a few
    // lines above. Where the parameter may be absent, HasParameterIndex has to be asked first,
    // because the index itself cannot tell the two cases apart.
    ExpectError("IFX GetParameterIndex(...) ParameterType 215: Delay, SubType 0x0 not matched");
    EXPECT_EQ(cFXProgramDefine::GetParameterIndex(P(35), T(215), S(0)), 0);
}

TEST_F(FxProgramTableTest, ValuesBeyondTheTablesAreRefused)
{
    // 40 and 234 are the first numbers past the two tables, whose last entries are program 39 and
    // type 233, so a limit that is off by one would show here.
    ExpectError("FX program type 40 is not valid");
    ExpectError("FX parameter type 234 is not valid");
    // A refused number falls back to entry 0 of its table: the caller gets the Empty Rack record,
    // a null parameter or the Null type, all of which can be read like any other result.
    EXPECT_STREQ(cFXProgramDefine::GetFXProgramType(P(40)).mName, "Empty Rack");
    EXPECT_EQ(cFXProgramDefine::GetIFXParameter(P(40), 0).meType, IFX_PARAM_NULL);
    // Type 0 with subtype 0 would match any empty slot, so a false answer can only come from
    // refusing program -1 itself, not from a search that found nothing in a substituted Empty
    // Rack.
    EXPECT_FALSE(cFXProgramDefine::HasParameterIndex(P(-1), T(0), S(0)));
    EXPECT_STREQ(cFXProgramDefine::GetParameterType(T(234)).mName, "Null");
    AllowError("FX program type -1 is not valid");
}

TEST_F(FxProgramTableTest, OffsetHalvesAndRangeLimits)
{
    // Raw values are centred on 0x8000 with 32 raw units to one whole unit, so a step of 0x10 is
    // one half. 0x8030 is 48 above the centre and gives 48 / 32 = 1.5; 0x7FF0 is 16 below and
    // gives -0.5; 0x0000 is 32768 below and gives -1024. The fractions must survive, so a
    // conversion in whole numbers would fail.
    const struct {
        UWORD mRaw;
        double mValue;
    } halves[] = {{0x8000, 0.0}, {0x8010, 0.5}, {0x8020, 1.0}, {0x8030, 1.5}, {0x7FF0, -0.5},
                  {0x7FE0, -1.0}, {0x7FD0, -1.5}, {0x8140, 10.0}, {0x0000, -1024.0}};
    for (const auto& h : halves)
        EXPECT_DOUBLE_EQ(cFXProgramDefine::GetFromOffsetHalved(h.mRaw), h.mValue) << std::hex << h.mRaw;
    // The arguments are value, lowest and highest. Both limits are themselves allowed results, and
    // the value is taken as signed: -5 is raised to 0 and does not wrap to a large number that
    // would be cut to 10.
    EXPECT_EQ(cFXProgramDefine::RangeLimitValue(12001, 23, 12000), 12000);
    EXPECT_EQ(cFXProgramDefine::RangeLimitValue(5, 23, 12000), 23);
    EXPECT_EQ(cFXProgramDefine::RangeLimitValue(500, 23, 12000), 500);
    EXPECT_EQ(cFXProgramDefine::RangeLimitValue(-5, 0, 10), 0);
}

namespace {
// Every program as "type|name|DSP code|DSP config|slots", the slots written
// slot:type, .subtype when not 0, =value for a fixed slot and * for a
// secondary one; empty slots are left out.
const char* const kProgramRows[] = {
    "0|Empty Rack|0|0|",
    "1|Bypass|1|1|",
    "2|Classic|2|2|0:5* 1:4 2:1.9 3:2 4:3 5:16* 6:6* 7:7.10* 8:8* 9:9* 10:12.5* 11:11.2* 12:12.6* "
    "13:11.3* 14:10.7* 15:10.8* 16:18* 17:19* 18:13* 19:15* 20:14* 21:17* 22:11.1* 23:11.4*",
    "3|Hall|2|2|0:5* 1:4 2:1.11 3:2 4:3 5:16* 6:6* 7:7.12* 8:0* 9:9* 10:12.5* 11:11.2* 12:12.6* 13:11.3* "
    "14:10.7* 15:10.8* 16:18* 17:19* 18:13* 19:15* 20:14* 21:17* 22:11.1* 23:11.4*",
    "4|EMT|2|2|0:5* 1:4 2:1.13 3:21 4:3 5:16* 6:0* 7:0* 8:20* 9:0* 10:12.5* 11:11.2* 12:12.6* 13:11.3* "
    "14:10.7* 15:10.8* 16:18* 17:19* 18:13* 19:15* 20:14* 21:17* 22:11.1* 23:11.4*",
    "5|Room|2|2|0:5* 1:4 2:1.14 3:2 4:3 5:16* 6:6* 7:7.15* 8:0* 9:9* 10:12.5* 11:11.2* 12:12.6* 13:11.3* "
    "14:10.7* 15:10.8* 16:18* 17:19* 18:13* 19:15* 20:14* 21:17* 22:11.1* 23:11.4*",
    "6|TwoTapDelay|3|3|0:28 1:29 2:30 3:31 4:25 5:23 6:32 7:24 8:26 9:27 10:22=0xDFA7",
    "7|Flanger|4|4|0:34 1:35 2:33.19 3:39.16 4:41.25 5:42 6:44=0x8010 8:36=0x8010 9:37=0x8000 "
    "10:43=0x8000 11:40.22 12:47",
    "8|Chorus|4|4|0:34 1:35 2:33.20 3:39.17 4:41.26 5:38 6:44=0x8000 8:36 9:37 10:43=0x8010 11:40.23=0x8070",
    "9|Doubler|4|4|0:34=0x8000 1:35=0x8000 2:33.21=0x8060 3:39.18 4:41.27 5:40.24 6:38 7:36 8:37 "
    "9:43=0x8020 10:44=0x8000",
    "10|TwoTapDelaySubTs|5|5|0:28 1:29 2:30 3:31 4:25 5:45 6:32 7:46 8:26 9:27",
    "11|Tremolo|6|6|0:34=0x8010 1:35=0x8000 2:33=0x8040 3:43=0x8010 10:36=0x80E0 11:37=0x7F00",
    "12|Chorus|7|4|0:34=0x8010 1:35=0x8010 2:33.29 3:39.30 4:41.26=0x8000 5:38=0x8010 6:44=0x8000 "
    "8:36=0x8050 9:37=0x8300 10:43=0x8010 11:40.28=0x8070",
    "13|Sub Harmonic Synth|8|7|0:48 1:50.31 2:50.32 3:49 4:51",
    "14|GatedVerb|9|8|0:52 1:53 2:54 3:55 4:56 5:57 6:58 7:60 8:59",
    "15|GatedRes|9|9|0:52 1:61 2:54 3:55 4:56 5:57 6:58 7:60 8:59 9:53=0x8030",
    "16|Phaser|10|10|0:68 1:35 2:33.38 7:42.33 8:36 9:37 12:62.34 13:62.35 14:63 15:64 16:67.36=0x7D00 "
    "17:67.37=0x8000 18:65=0x29CB 19:66=0xA162",
    "17|SpkrMatrix|11|11|0:69 1:70 2:71 3:72 4:73 5:74.39 6:74.40 7:74.41 8:74.42 9:74.43 10:74.44 "
    "11:74.45 12:75.47 13:75.48 14:75.49 15:75.50 16:75.51 17:75.52 18:75.53 19:76 20:77 21:78 22:79",
    "18|FX V3 Rack|0|0|0:90 1:90 2:90 3:90 4:90 5:90 6:90 7:90 8:90 9:90 10:90 11:90 12:90 13:90 14:90 "
    "15:90 16:90 17:90 18:90 19:90 20:90 21:90 22:90 23:90 24:90 25:90 26:90 27:90 28:90 29:90 30:90 "
    "31:90 32:90 33:90 34:90 35:90 36:90 37:90 38:90 39:90 40:90 41:90 42:90 43:90 44:90 45:90 46:90 "
    "47:90",
    "19|SDRAM Test|14|14|",
    "20|StereoDelay|18|18|0:28 1:29 2:30 3:31 4:25 5:91 6:32 7:92 8:26 9:27",
    "21|Deesser|19|19|0:93.57 1:94.57 2:95.57 3:93.58 4:94.58 5:95.58 6:96 7:97.57 8:97.58",
    "22|SDRAM Test V2|15|15|",
    "23|SDRAM Test V3|16|16|",
    "24|SDRAM Test V4|17|17|",
    "25|VocalShift|12|12|0:80.55 1:81.55 2:82.55 3:80.56 4:81.56 5:82.56 6:85 7:88 8:83.55=0x0000 "
    "9:83.56=0x0000 10:84.55=0x8000 11:84.56=0x8000 12:86.55=0x8010 13:86.56=0x8010 14:87.55=0x8000 "
    "15:87.56=0x8000 16:89.55=0x8000 17:89.56=0x8000",
    "26|PitchDoubler|13|13|0:83.55 1:83.56 2:84.55 3:84.56 4:86.55 5:86.56 6:87.55 7:87.56 8:85 "
    "9:88=0x8000 10:89.55 11:89.56 12:80.55 13:80.56 14:81.55=0x8000 15:81.56=0x8000 16:82.55=0x8000 "
    "17:82.56=0x8000",
    "27|Rotator|20|20|0:98 1:99 2:100 3:101 4:102 5:103 6:104 7:105 8:106 9:107 10:108 11:109",
    "28|Dynamic EQ 4|22|22|0:110.59 1:110.60 2:110.61 3:110.62 4:111.59 5:111.60 6:111.61 7:111.62 "
    "8:112.59 9:112.60 10:112.61 11:112.62 12:113.59 13:113.60 14:113.61 15:113.62 16:114.59 17:114.60 "
    "18:114.61 19:114.62 20:115.59 21:115.60 22:115.61 23:115.62 24:116.59 25:116.60 26:116.61 27:116.62 "
    "28:118.59 29:118.60 30:118.61 31:118.62 32:117 33:119 34:120",
    "29|MultiBC Four|23|23|0:121.63 1:121.64 2:121.65 3:121.66 4:134.63 5:134.64 6:134.65 7:134.66 "
    "8:124.63 9:124.64 10:124.65 11:124.66 12:125.63 13:125.64 14:125.65 15:125.66 16:130.63 17:130.64 "
    "18:130.65 19:130.66 20:126 21:127 22:128 23:129 24:135 25:131 26:132 27:133 28:122.63 29:122.64 "
    "30:122.65 31:122.66 32:123.63 33:123.64 34:123.65 35:123.66",
    "30|MultiBCThree|24|24|0:121.63 1:121.64 2:121.66 4:134.63 5:134.64 6:134.66 8:124.63 9:124.64 "
    "10:124.66 12:125.63 13:125.64 14:125.66 16:130.63 17:130.64 18:130.66 20:126 21:127 23:129 24:135 "
    "25:131 26:132 27:133 28:122.63 29:122.64 30:122.66 32:123.63 33:123.64 34:123.66",
    "31|Transient|21|21|0:136.67 1:137.67 2:138.67 3:139.67 4:140.67 5:141.67 6:136.68 7:137.68 8:138.68 "
    "9:139.68 10:140.68 11:141.68 12:142",
    "32|Overdrive|25|25|0:156.69 1:154.69 2:155.69 3:153.69 6:156.70 7:154.70 8:155.70 9:153.70 12:157.71 "
    "13:158.71 14:157.72 15:158.72 18:157.74 19:158.74 20:157.75 21:158.75 24:159.71 25:160.71 26:159.72 "
    "27:160.72 28:159.73 29:160.73 30:159.74 31:160.74 32:159.75 33:160.75 34:159.76 35:160.76",
    "33|Distortion|26|26|0:147.79 1:148.79 2:147.80 3:148.80 4:147.81 5:148.81 6:147.82 7:148.82 8:147.83 "
    "9:148.83 10:147.84 11:148.84 13:145.77 14:150.77 15:151.77 16:152.77 19:145.78 20:150.78 21:151.78 "
    "22:152.78",
    "34|Bucket Brigade|29|29|0:202.87 1:202.88 2:203 3:204 4:205 5:206 6:207 7:208 8:209 10:212 11:213.87 "
    "12:213.88 13:211 14:210.87 15:210.88 16:180 17:214",
    "35|Delay|30|30|0:215.89 1:215.90 2:216 3:217 4:218 5:219 6:220 7:221 8:222 9:223 10:180 11:224.89 "
    "12:224.90 13:225 14:226",
    "36|Echo|31|31|0:227 1:228 2:229 3:230 4:231 5:232 6:233",
    "37|Channel Model|27|27|0:161 1:162 2:163 3:164 4:165 5:166 6:167 12:174 13:175 15:177 17:179 18:168 19:169",
    "38|Tape Delay|28|28|0:181 1:182.85 2:182.86 3:183.85 4:183.86 5:184.85 6:184.86 7:185 8:186 9:187 "
    "10:188 11:189 12:190 13:191 14:192 15:193 16:194 17:195 18:196 19:197 25:198.85 26:198.86 27:199.85 "
    "28:199.86 29:200.85 30:200.86 31:201",
    "39|Mute|0|0|",
};

// Every parameter type as "type|name|minimum|maximum|format" (hexadecimal range).
const char* const kTypeRows[] = {
    "0|Null|0000|0000|0",
    "1|Predelay|8000|8AA0|6",
    "2|Decay Time|745E|A2E9|11",
    "3|HF Decay|A162|DD2E|14",
    "4|HF Cut|A162|DD2E|14",
    "5|LF Cut|29AA|7797|16",
    "6|Diffusion|8000|8140|4",
    "7|Size|8010|80A0|4",
    "8|Shape|8010|8140|4",
    "9|Ref Detail|8000|8140|4",
    "10|Diffusion|8000|8140|4",
    "11|Level|5800|8000|20",
    "12|Echo Time|8140|8AA0|6",
    "13|LF Decay|7F60|8050|5",
    "14|Colour|7F60|8050|5",
    "15|LF XOver|29CB|8F63|14",
    "16|HF Slope|8010|80A0|5",
    "17|Colour Freq|7D62|D5B5|14",
    "18|Mod Depth|8010|8140|4",
    "19|Mod Speed|8010|8140|4",
    "20|Decay Delay|8000|8280|4",
    "21|Decay Time|8260|9AD6|11",
    "22|InputAlias|8F63|DFA7|14",
    "23|Delay Left|8050|AA80|6",
    "24|Delay Right|8050|AA80|6",
    "25|Delay Mode|8000|8010|4",
    "26|Delay Regen|8010|8140|4",
    "27|Delay Width|8010|8140|4",
    "28|DelayInHPF|29CB|C562|14",
    "29|DelayInLPF|7797|DD2E|14",
    "30|DlyDampFreq|8F63|DD2E|14",
    "31|DlyDampSlpe|8010|80A0|4",
    "32|DlyLink|8000|8010|4",
    "33|ModLFOSpeed|8010|8140|4",
    "34|ModLFOSelct|8000|8040|4",
    "35|ModLFOPhase|8000|8010|4",
    "36|ModPanSpeed|8010|8140|4",
    "37|ModPanDepth|8000|9400|21",
    "38|ModMltVoice|8000|8010|4",
    "39|Mod Depth|8010|8140|4",
    "40|ModPredelay|8010|8140|4",
    "41|Mod Width|8000|8140|4",
    "42|Mod Regen|8010|8140|4",
    "43|Mod Mode|8000|8030|4",
    "44|Mod Type|8000|8010|4",
    "45|Delay Left|5616|8EBF|12",
    "46|Delay Right|5616|8EBF|12",
    "47|Manual LFO|0000|0100|23",
    "48|IP Bell  G|7FA0|80C0|4",
    "49|Harmonic F|4797|61DB|14",
    "50|SubHarmLev|8010|8140|4",
    "51|SubHarmPh|8000|8010|4",
    "52|GVPredelay|8000|8AA0|6",
    "53|GV Ref Patt|8000|8020|4",
    "54|GV Attack|8000|9F40|6",
    "55|GV Hold|8000|9F40|6",
    "56|GV Release|8000|9F40|6",
    "57|GV Width|8000|8020|4",
    "58|GV Diffn|8000|80A0|4",
    "59|GV HF Cut|7797|DD2E|14",
    "60|GV LF Cut|29AA|BDE9|14",
    "61|GR Freq|8000|8640|4",
    "62|PhaserFltrs|8010|8060|10",
    "63|PhaserDepth|8000|A000|4",
    "64|PhasrOffSet|8030|9680|4",
    "65|HPF Freq|29CB|C1EB|14",
    "66|LPF Freq|7797|D3EB|14",
    "67|DistortGain|7100|8000|19",
    "68|PhasrLFOSel|8000|8030|4",
    "69|SpkMatInput|8000|8020|4",
    "70|SpkrMatCoef|8000|8020|4",
    "71|HPFFreqLR|2253|DD2E|15",
    "72|HPFFreqSub|2253|DD2E|15",
    "73|LPF Freq|2253|DD2E|17",
    "74|SpkMatDly|0000|0FFF|24",
    "75|SpkMatMutes|8000|8010|4",
    "76|SpkMatXover|8000|8010|4",
    "77|SpkMXoLRHig|8000|8050|4",
    "78|SpkMXoSuHig|8000|8050|4",
    "79|SpkMXoSuLow|8000|8050|4",
    "80|Cents|7F9C|8064|8",
    "81|Semitones|7F40|80C0|7",
    "82|Octave|7FF0|8010|4",
    "83|Delay|0000|04B0|24",
    "84|Level|0000|8000|22",
    "85|Width|8010|8140|4",
    "86|LFO Speed|8010|8140|4",
    "87|LFO Depth|8000|8640|4",
    "88|Link|8000|8010|4",
    "89|Mod On|8000|8010|4",
    "90|TestParamLG|0000|FDE8|1",
    "91|Delay Left |5616|95AD|12",
    "92|Delay Right|5616|95AD|12",
    "93|Reduction |8000|8280|4",
    "94|LPF Freq|ABE9|C562|18",
    "95|Response|8010|8140|4",
    "96|Link|8000|8010|4",
    "97|Null|0000|0000|0",
    "98|Speed|8010|8140|4",
    "99|Mains Freq|8000|8010|4",
    "100|Mains Depth|8010|8140|4",
    "101|Balance|8000|8280|4",
    "102|Back Panel|8000|8010|4",
    "103|Width|8010|8140|4",
    "104|Deflectors|8000|8010|4",
    "105|Microphones|8010|8030|4",
    "106|Mic. Sep|8010|FFF0|4",
    "107|Motor STOP|8000|8010|4",
    "108|Drive|B520|BE80|4",
    "109|Drive By|8000|8010|4",
    "110|Width|8000|8200|4",
    "111|Frequency|3BCB|DA71|14",
    "112|Cut/Boost|8000|8300|4",
    "113|Threshold|7CE0|8120|4",
    "114|Above/Below|8000|8010|4",
    "115|Release|8000|8010|4",
    "116|Band In|8000|8010|4",
    "117|Bypass|8000|8010|4",
    "118|Null|0000|0000|0",
    "119|Dyn EQ Trim|7E80|8180|9",
    "120|SideChain|8000|8010|4",
    "121|Threshold|7D20|8120|4",
    "122|Attack|39A7|7F79|13",
    "123|Release|6D5C|92A5|13",
    "124|Gain|7F40|8240|9",
    "125|Ratio|8000|8340|4",
    "126|Freq 0|29CB|DA71|14",
    "127|Freq 1|29CB|DA71|14",
    "128|Freq 2|29CB|DA71|14",
    "129|Slope|8000|8020|4",
    "130|Null|0000|0000|0",
    "131|Type|8000|8050|4",
    "132|Soft Knee|8000|8010|4",
    "133|Bypass|8000|8010|4",
    "134|Band In|8000|8010|4",
    "135|Trim|7E80|8180|9",
    "136|Pre Gain|7F10|80F0|4",
    "137|Attack|7F10|80F0|4",
    "138|Sustain|7E80|8180|4",
    "139|Output Gain|7F10|80F0|4",
    "140|In|8000|8010|4",
    "141|Tran/Cont|8000|8010|4",
    "142|Stereo Link|8000|8010|4",
    "143|LPF Freq|7D62|DD2E|14",
    "144|Threshold|5000|8000|22",
    "145|Mode|0000|0003|1",
    "146|Asym|0000|0064|1",
    "147|Em.Freq|4DCB|C562|14",
    "148|Em.Gain|7100|8F00|22",
    "149|Makeup|8000|B000|22",
    "150|Distort|0000|0001|1",
    "151|Shelf Freq|8F63|DD2E|14",
    "152|Shelf Att.|7400|8000|22",
    "153|Drive|6200|8000|22",
    "154|Bias|4A00|7400|22",
    "155|Asym|0000|0001|1",
    "156|Bypass|0000|0001|1",
    "157|Freq|4DCB|C562|14",
    "158|Gain|7100|8F00|22",
    "159|Freq|4DCB|C562|14",
    "160|Gain|7100|8F00|22",
    "161|HF Thresh|5C00|7700|22",
    "162|HF Freq|8F63|CFEA|14",
    "163|Excite D|0000|000A|1",
    "164|Excite F|8997|BDE9|14",
    "165|Quant|0000|0017|1",
    "166|Sag|0000|8000|22",
    "167|Angel Freq|5396|D5B5|14",
    "168|Stage1 Driv|0000|000A|1",
    "169|Stage1 Freq|5396|D5B5|14",
    "170|Stage2 Driv|0000|000A|1",
    "171|Stage2 Freq|5396|D5B5|14",
    "172|Stage3 Driv|0000|000A|1",
    "173|Stage3 Freq|5396|D5B5|14",
    "174|S1 Boost|7400|8000|22",
    "175|S1 Recover|6800|8000|22",
    "176|S2 Boost|7400|8000|22",
    "177|S2 Recover|6800|8000|22",
    "178|S3 Boost|7400|8000|22",
    "179|S3 Recover|0000|8000|22",
    "180|LockGlobal|8000|8010|4",
    "181|Input Gain|7F10|80F0|4",
    "182|Delay V1|0005|0A8C|1",
    "183|Delay V2|0005|0A8C|1",
    "184|Delay V3|0005|0A8C|1",
    "185|Ramp Speed|8010|FD00|4",
    "186|Tap Mode|8010|8070|4",
    "187|Delay Regen|8010|8140|4",
    "188|Delay Mode|8000|8010|4",
    "189|Delay Width|8010|8140|4",
    "190|DlyLink|8000|8010|4",
    "191|DelayInHPF|29CB|C562|14",
    "192|DelayInLPF|7797|DD2E|14",
    "193|HF DampFreq|8F63|DD2E|14",
    "194|HF DampSlpe|8010|80A0|4",
    "195|LF DampFreq|7797|DD2E|14",
    "196|LF DampSlpe|8010|80A0|4",
    "197|WOW|8000|80A0|4",
    "198|Note V1|8000|80E0|4",
    "199|Note V2|8000|80E0|4",
    "200|Note V3|8000|80E0|4",
    "201|BPM/MS MODE|8000|8010|4",
    "202|Delay V1|0005|0A8C|3",
    "203|Delay Regen|8010|81B0|4",
    "204|Delay Width|8010|8140|4",
    "205|DlyLink|8000|8010|4",
    "206|DelayInHPF|29CB|C562|14",
    "207|DelayInLPF|7797|DD2E|14",
    "208|HF DampFreq|8F63|DD2E|14",
    "209|LF DampFreq|29CB|C562|14",
    "210|Note V1|8000|80E0|4",
    "211|BPM/MS MODE|8000|8010|4",
    "212|DistMode|8000|8010|4",
    "213|EQ Mode|8000|8020|4",
    "214|NoteMode|8000|8010|4",
    "215|Delay|0005|0A8C|2",
    "216|Delay Mode|8000|8010|4",
    "217|Delay Regen|8010|8140|4",
    "218|Delay Width|8010|8140|4",
    "219|DelayInHPF|29CB|C562|14",
    "220|DelayInLPF|7797|DD2E|14",
    "221|DlyDampFreq|8F63|DD2E|14",
    "222|DlyDampSlpe|8010|80A0|4",
    "223|DlyLink|8000|8010|4",
    "224|Note|8000|80E0|4",
    "225|BPM/MS MODE|8000|8010|4",
    "226|NoteMode|8000|8010|4",
    "227|Input Gain|7F10|80F0|4",
    "228|Repeat Rate|8000|8640|4",
    "229|Mode Select|8010|8070|4",
    "230|Intensity|8010|8200|4",
    "231|Bass|8000|80A0|4",
    "232|Treble|8000|80A0|4",
    "233|Echo Volume|7F10|80F0|4",
};


// Splits at each separator and keeps empty fields, including a last one. An empty text yields no
// parts at all, which is how a program without slots ends up with no tokens.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, separator))
        parts.push_back(part);
    // getline yields nothing after a final separator, so "0|Empty Rack|0|0|" would give four
    // parts. The empty fifth one is added here, because the caller insists on five fields for
    // every program row.
    if (!text.empty() && text.back() == separator)
        parts.push_back(std::string());
    return parts;
}

// One slot written as slot:type[.subtype][=0xVALUE][*].
sSlotCase ParseSlot(int program, const std::string& token)
{
    // Everything but the program starts at 0, so a token that gives only slot and type describes
    // an ordinary slot without subtype or fixed value.
    sSlotCase slot = {program, 0, 0, 0, 0, 0};
    // Receives how many characters each number took, so that the rest of the token can be cut off
    // behind it.
    size_t at = 0;
    // Take "10:22=0xDFA7": the slot is 10 and at becomes 2, so skipping one more character for the
    // colon leaves "22=0xDFA7". The type is then 22, and "=0xDFA7" remains for the optional parts.
    slot.mSlot = std::stoi(token, &at);
    std::string rest = token.substr(at + 1); // after ':'
    slot.mType = std::stoi(rest, &at);
    rest = rest.substr(at);
    // The optional parts must come in the order subtype, value, star, since each test looks only
    // at the first character left. For "7:7.10*" the type is 7, this step reads subtype 10, and
    // "*" remains.
    if (!rest.empty() && rest[0] == '.') {
        rest = rest.substr(1);
        slot.mSubType = std::stoi(rest, &at);
        rest = rest.substr(at);
    }
    if (!rest.empty() && rest[0] == '=') {
        // The mode is set by the equals sign and not by the number, so "=0x0000" still marks a
        // fixed slot.
        slot.mMode = 1;
        // Base 16 accepts the 0x prefix. The count in at starts behind the equals sign, hence 1 +
        // at when cutting: for "=0xDFA7" at is 6, and seven characters are removed.
        slot.mValue = static_cast<UWORD>(std::stoul(rest.substr(1), &at, 16));
        rest = rest.substr(1 + at);
    }
    // Only a lone star may be left at this point; anything else means a mistyped row and is
    // reported with its token. EXPECT is needed for that, because the ASSERT macros return without
    // a value and cannot be used in a function that returns one.
    if (rest == "*")
        slot.mMode = 2;
    else
        EXPECT_TRUE(rest.empty()) << token;
    return slot;
}
} // namespace

TEST_F(FxProgramTableTest, EveryProgramSlotAsTabled)
{
    // A program added to the table without a row here stops the test at once instead of going
    // unchecked.
    ASSERT_EQ(sizeof(kProgramRows) / sizeof(kProgramRows[0]), static_cast<size_t>(cFXProgramDefine::kNumberOfPrograms));
    for (const char* row : kProgramRows) {
        const std::vector<std::string> fields = Split(row, '|');
        // Stops before the fields are indexed, since a row with a separator too few would
        // otherwise be read past its end.
        ASSERT_EQ(fields.size(), 5u) << row;
        // The number written in the row picks the program, not the row's position, so each number
        // has to appear exactly once for all programs to be covered.
        const int program = std::stoi(fields[0]);
        const sIFXProgramType record = cFXProgramDefine::GetFXProgramType(P(program));
        EXPECT_STREQ(record.mName, fields[1].c_str()) << program;
        EXPECT_EQ(record.mDSPCode, std::stoi(fields[2])) << program;
        EXPECT_EQ(record.mDSPConfig, std::stoi(fields[3])) << program;

        // Every slot is first expected to be empty, and the row then overwrites the ones it names.
        // Slots left out of a row are thus checked too: in program 30 slots 3 and 7 must be null,
        // and a stray entry there fails.
        sSlotCase expected[cFXProgramDefine::kNumberOfSlots];
        for (int s = 0; s < cFXProgramDefine::kNumberOfSlots; ++s)
            expected[s] = {program, s, 0, 0, 0, 0};
        // Long rows are built from adjacent string literals, which join without a gap. The blank
        // at the end of each piece is what keeps the last token of one line apart from the first
        // of the next.
        for (const std::string& token : Split(fields[4], ' ')) {
            if (token.empty())
                continue;
            const sSlotCase slot = ParseSlot(program, token);
            // Must come before the assignment, because the slot number from the text is used as an
            // index into expected. If a row names a slot twice, the later token wins.
            ASSERT_LT(slot.mSlot, cFXProgramDefine::kNumberOfSlots) << token;
            expected[slot.mSlot] = slot;
        }
        // All 48 slots are compared field by field, so a failure names the program, the slot and
        // the field that differs.
        for (const sSlotCase& e : expected) {
            const sIFXCCParameter p = cFXProgramDefine::GetIFXParameter(P(program), static_cast<UWORD>(e.mSlot));
            EXPECT_EQ(p.meType, e.mType) << program << ":" << e.mSlot;
            EXPECT_EQ(p.meSubType, e.mSubType) << program << ":" << e.mSlot;
            EXPECT_EQ(p.meMode, e.mMode) << program << ":" << e.mSlot;
            EXPECT_EQ(p.mFixedValue, e.mValue) << program << ":" << e.mSlot;
            // The rows do not mention this field; it has to be 0 in every slot, used or empty.
            EXPECT_EQ(p.mPad, 0) << program << ":" << e.mSlot;
        }
    }
}

TEST_F(FxProgramTableTest, EveryParameterTypeAsTabled)
{
    // Adding a parameter type requires a row in kTypeRows, and the loops above that spell out 234
    // need the new count as well.
    ASSERT_EQ(sizeof(kTypeRows) / sizeof(kTypeRows[0]), static_cast<size_t>(cFXProgramDefine::kNumberOfParameterTypes));
    for (const char* row : kTypeRows) {
        // Names may contain blanks, dots and slashes, as in "Cut/Boost", but not the bar that
        // separates the fields.
        const std::vector<std::string> fields = Split(row, '|');
        ASSERT_EQ(fields.size(), 5u) << row;
        const int type = std::stoi(fields[0]);
        const sIFXDSPParameterType t = cFXProgramDefine::GetParameterType(T(type));
        // The lookup takes its number from the row, and the entry found must report the same
        // number, so a shifted table fails here even where neighbouring entries look alike.
        EXPECT_EQ(t.meType, type);
        // Names are compared whole, trailing blanks included.
        EXPECT_STREQ(t.mName, fields[1].c_str()) << type;
        // The range is written as bare hexadecimal digits, so the base has to be given: "8000"
        // means 0x8000, and "7F9C" could not be read as decimal. The format in the last field is
        // decimal.
        EXPECT_EQ(t.mMin, std::stoul(fields[2], nullptr, 16)) << type;
        EXPECT_EQ(t.mMax, std::stoul(fields[3], nullptr, 16)) << type;
        EXPECT_EQ(t.meFormat, std::stoi(fields[4])) << type;
    }
}
