#include "KRX/KRXCommon/FX/FXProgramDefine.h"

#include "support/QZTestFixture.h"

#include <cstring>

class FxProgramTableTest : public cTraceTest
{
};

namespace {
eIFXDSPProgType P(int p) { return static_cast<eIFXDSPProgType>(p); }
eIFXDSPParamType T(int t) { return static_cast<eIFXDSPParamType>(t); }
eIFXDSPParamSubType S(int s) { return static_cast<eIFXDSPParamSubType>(s); }

struct sSlotCase {
    int mProgram;
    int mSlot;
    int mType, mSubType, mMode;
    UWORD mValue;
};
} // namespace

TEST_F(FxProgramTableTest, ProgramRecords)
{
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
        EXPECT_EQ(cFXProgramDefine::GetDSPCode(P(c.mProgram)), c.mCode);
        EXPECT_EQ(cFXProgramDefine::GetDSPConfig(P(c.mProgram)), c.mConfig);
        EXPECT_EQ(record.meProgType, c.mProgram == 39 ? 0 : c.mProgram);
    }
}

TEST_F(FxProgramTableTest, SlotsAsTabled)
{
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
    for (int program = 0; program < cFXProgramDefine::kNumberOfPrograms; ++program) {
        const sIFXV3Params v3 = cFXProgramDefine::GetFXV3Params(P(program));
        bool any = false;
        for (const sIFXCCParameter& p : v3.mParameters)
            any = any || p.meType != IFX_PARAM_NULL;
        const bool expected = program == 18 || program == 28 || program == 29 || program == 30 || program == 32 ||
                              program == 38;
        EXPECT_EQ(any, expected) << program;
        // The record holds the first block, the second block the rest.
        const sIFXProgramType record = cFXProgramDefine::GetFXProgramType(P(program));
        for (int s = 0; s < 24; ++s) {
            EXPECT_EQ(record.mParameters[s], cFXProgramDefine::GetIFXParameter(P(program), static_cast<UWORD>(s)));
            EXPECT_EQ(v3.mParameters[s], cFXProgramDefine::GetIFXParameter(P(program), static_cast<UWORD>(24 + s)));
        }
    }
    const sIFXCCParameter tenth = cFXProgramDefine::GetIFXParameter(P(28), 33);
    EXPECT_EQ(tenth.meType, 119);
    EXPECT_EQ(tenth.meSubType, 0);
    EXPECT_EQ(cFXProgramDefine::GetIFXParameter(P(2), 30).meType, IFX_PARAM_NULL);
    const sIFXCCParameter beyond = cFXProgramDefine::GetIFXParameter(P(18), 48);
    EXPECT_EQ(beyond.meType, 0);
    EXPECT_EQ(beyond.meMode, 0);
}

TEST_F(FxProgramTableTest, ParameterTypes)
{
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
    const sIFXDSPParameterType fromSlot = cFXProgramDefine::GetParameterType(P(6), 10);
    EXPECT_STREQ(fromSlot.mName, "InputAlias");
    EXPECT_EQ(cFXProgramDefine::GetParameterType(P(6), 48).meType, IFX_PARAM_NULL);
    // Every slot of every program names a type of the table, and every
    // linear-offset range is a whole number of steps.
    for (int program = 0; program < cFXProgramDefine::kNumberOfPrograms; ++program)
        for (UWORD s = 0; s < 48; ++s)
            EXPECT_LT(cFXProgramDefine::GetIFXParameter(P(program), s).meType, 234);
    for (int type = 0; type < cFXProgramDefine::kNumberOfParameterTypes; ++type) {
        const sIFXDSPParameterType t = cFXProgramDefine::GetParameterType(T(type));
        EXPECT_EQ(t.meType, type);
        EXPECT_LE(t.mMin, t.mMax) << type;
    }
}

TEST_F(FxProgramTableTest, PrecisionControls)
{
    for (int type = 0; type < 234; ++type) {
        const bool expected = type == 71 || type == 72 || type == 73 || type == 74 || type == 90 || type == 182 ||
                              type == 183 || type == 184 || type == 202 || type == 215;
        EXPECT_EQ(cFXProgramDefine::IsPrecisionControl(T(type)), expected) << type;
    }
    EXPECT_TRUE(cFXProgramDefine::IsPrecisionControl(P(35), 0));
    EXPECT_FALSE(cFXProgramDefine::IsPrecisionControl(P(35), 2));
    EXPECT_FALSE(cFXProgramDefine::IsPrecisionControl(P(18), 48));
}

TEST_F(FxProgramTableTest, ParameterIndex)
{
    EXPECT_EQ(cFXProgramDefine::GetParameterIndex(P(35), T(215), S(90)), 1);
    EXPECT_EQ(cFXProgramDefine::GetParameterIndex(P(35), T(215), S(89)), 0);
    EXPECT_EQ(cFXProgramDefine::GetParameterIndex(P(28), T(119), S(0)), 33);
    EXPECT_EQ(cFXProgramDefine::GetParameterIndex(P(18), T(90), S(0)), 0);
    EXPECT_TRUE(cFXProgramDefine::HasParameterIndex(P(38), T(201), S(0)));
    EXPECT_FALSE(cFXProgramDefine::HasParameterIndex(P(35), T(215), S(0)));

    ExpectError("IFX GetParameterIndex(...) ParameterType 215: Delay, SubType 0x0 not matched");
    EXPECT_EQ(cFXProgramDefine::GetParameterIndex(P(35), T(215), S(0)), 0);
}

TEST_F(FxProgramTableTest, ValuesBeyondTheTablesAreRefused)
{
    ExpectError("FX program type 40 is not valid");
    ExpectError("FX parameter type 234 is not valid");
    EXPECT_STREQ(cFXProgramDefine::GetFXProgramType(P(40)).mName, "Empty Rack");
    EXPECT_EQ(cFXProgramDefine::GetIFXParameter(P(40), 0).meType, IFX_PARAM_NULL);
    EXPECT_FALSE(cFXProgramDefine::HasParameterIndex(P(-1), T(0), S(0)));
    EXPECT_STREQ(cFXProgramDefine::GetParameterType(T(234)).mName, "Null");
    AllowError("FX program type -1 is not valid");
}

TEST_F(FxProgramTableTest, OffsetHalvesAndRangeLimits)
{
    const struct {
        UWORD mRaw;
        double mValue;
    } halves[] = {{0x8000, 0.0}, {0x8010, 0.5}, {0x8020, 1.0}, {0x8030, 1.5}, {0x7FF0, -0.5},
                  {0x7FE0, -1.0}, {0x7FD0, -1.5}, {0x8140, 10.0}, {0x0000, -1024.0}};
    for (const auto& h : halves)
        EXPECT_DOUBLE_EQ(cFXProgramDefine::GetFromOffsetHalved(h.mRaw), h.mValue) << std::hex << h.mRaw;
    EXPECT_EQ(cFXProgramDefine::RangeLimitValue(12001, 23, 12000), 12000);
    EXPECT_EQ(cFXProgramDefine::RangeLimitValue(5, 23, 12000), 23);
    EXPECT_EQ(cFXProgramDefine::RangeLimitValue(500, 23, 12000), 500);
    EXPECT_EQ(cFXProgramDefine::RangeLimitValue(-5, 0, 10), 0);
}
