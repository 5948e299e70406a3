// What the effects interface knows of the kinds of effect: the unit-type
// records and the program lookup, the panel geometry, the multiband
// compressor types, the value lists, and the names and labels of parameters.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "QtGUIComponents/QZNetDrivers/RepresentedData.h"
#include "support/QZTestFixture.h"

#include <cstring>

namespace {

// Compares the static lookups of cFXGUIIdentity with tables of literal numbers and texts. Program,
// Type and Parameter turn plain numbers into the enum values the lookups take, so a test can also
// pass numbers beyond the known ones. The scaling factor and the value lists are static state
// shared by the tests: SetUp puts the factor at 1.0, and TearDown resets it and cleans up the
// lists. Where a lookup is to log an error, ExpectError names the text before the call.
class FXGUIIdentityTest : public cTraceTest
{
protected:
    static void Scale(double factor)
    {
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(factor);
    }
    void SetUp() override
    {
        cTraceTest::SetUp();
        Scale(1.0);
    }
    // CleanUp also runs here after tests that never called Init, and a second time after the value
    // list test, which calls it itself, so it has to cope with both.
    void TearDown() override
    {
        cScreenScaling::ResetForTests();
        cFXGUIIdentity::CleanUp();
        cTraceTest::TearDown();
    }
};

// The enum chosen here also picks the GetSFXUnitType overload: Type(2) gives the Digital Delay
// record itself, while Program(2) is looked up and gives type 1, Zorel.
eIFXDSPProgType Program(int n) { return static_cast<eIFXDSPProgType>(n); }
eFXUnitType Type(int n) { return static_cast<eFXUnitType>(n); }

sIFXCCParameter Parameter(int type, int subType)
{
    // The braces zero the remaining fields, so no lookup can depend on an indeterminate value.
    sIFXCCParameter parameter{};
    parameter.meType = static_cast<eIFXDSPParamType>(type);
    parameter.meSubType = static_cast<eIFXDSPParamSubType>(subType);
    return parameter;
}

TEST_F(FXGUIIdentityTest, EveryUnitTypeHasItsRecord)
{
    const struct {
        int mType;
        const char* mName;
        const char* mClass;
        UBYTE mIO[3];
    } records[] = {
        {0, "Empty Rack", "Empty Rack", {0, 2, 2}},      {1, "Zorel", "Reverbs", {0, 2, 2}},
        {2, "Digital Delay", "Delays", {0, 2, 2}},       {6, "Tremelo", "Empty Rack", {0, 2, 2}},
        {7, "2Tap Digital Delay", "Delays", {0, 2, 2}},  {13, "Speaker Matrix", "Speaker Matrix", {1, 3, 7}},
        {14, "FX V3 Test", "FX Version 3", {1, 4, 8}},   {16, "SDRAM test v2", "SDRAM Test V2", {0, 2, 2}},
        {21, "De Esser", "De-Esser", {0, 2, 2}},         {26, "Multi Band Comp Four", "Multi Band Comp 4", {0, 2, 2}},
        {30, "Channel Model", "Empty Rack", {0, 2, 2}},  {34, "Echo", "Echo", {0, 2, 2}},
    };
    // The class is no key to a record: types 6 and 30 have names of their own but share the class
    // Empty Rack with type 0.
    for (const auto& r : records) {
        SCOPED_TRACE(r.mType);
        const sFXUnitType record = cFXGUIIdentity::GetSFXUnitType(Type(r.mType));
        EXPECT_EQ(record.name, r.mName);
        EXPECT_EQ(int(record.type), r.mType);
        EXPECT_EQ(record.className, r.mClass);
        EXPECT_EQ(std::memcmp(record.ioConfiguration, r.mIO, 3), 0);
    }
    // Every type is its own record's type; only 13 and 14 have expanded I/O.
    for (int type = 0; type < cFXGUIIdentity::kNumberOfUnitTypes; ++type) {
        const sFXUnitType record = cFXGUIIdentity::GetSFXUnitType(Type(type));
        EXPECT_EQ(int(record.type), type);
        EXPECT_EQ(record.ioConfiguration[0], (type == 13 || type == 14) ? 1 : 0) << type;
    }
    // The number after type 34, a far one and a negative one must not serve as an index; they get
    // the Empty Rack record.
    for (int beyond : {35, 1000, -1})
        EXPECT_EQ(cFXGUIIdentity::GetSFXUnitType(Type(beyond)).name, "Empty Rack") << beyond;
}

TEST_F(FXGUIIdentityTest, ProgramsFindTheTypeThatShowsThem)
{
    // The mapping is neither one to one nor in order: programs 2 to 5 share type 1, programs 10
    // and 11 go to 7 and 6, and 1, 39 and 200 end at type 0 like program 0.
    const struct {
        int mProgram;
        int mType;
    } cases[] = {{0, 0},   {1, 0},   {2, 1},   {3, 1},   {4, 1},   {5, 1},   {6, 2},   {10, 7},
                 {11, 6},  {12, 8},  {17, 13}, {20, 22}, {21, 21}, {22, 16}, {27, 23}, {29, 26},
                 {30, 27}, {34, 32}, {35, 33}, {36, 34}, {37, 30}, {38, 31}, {39, 0},  {200, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(int(cFXGUIIdentity::GetSFXUnitType(Program(c.mProgram)).type), c.mType) << c.mProgram;
    EXPECT_EQ(cFXGUIIdentity::GetSFXUnitType(Program(4)).name, "Zorel");
    EXPECT_EQ(cFXGUIIdentity::GetSFXUnitType(Program(10)).name, "2Tap Digital Delay");
    EXPECT_EQ(cFXGUIIdentity::GetSFXUnitType(Program(11)).name, "Tremelo");
}

TEST_F(FXGUIIdentityTest, RectanglesFollowTheScaling)
{
    EXPECT_EQ(cFXGUIIdentity::GetFXSize(), QSize(790, 272));
    EXPECT_EQ(cFXGUIIdentity::GetResizedRect(100, 10, 50, 20), QRect(100, 10, 50, 20));

    Scale(1.25);
    EXPECT_EQ(cFXGUIIdentity::GetFXSize(), QSize(988, 340));
    EXPECT_EQ(cFXGUIIdentity::GetResizedRect(100, 10, 50, 20), QRect(125, 12, 62, 25));
    EXPECT_EQ(cFXGUIIdentity::GetResizedRect(2, 1, 10, 5), QRect(2, 1, 13, 6));
    // The full panel as a rectangle comes out one pixel larger each way than GetFXSize, 989 by 341
    // against 988 by 340.
    EXPECT_EQ(cFXGUIIdentity::GetResizedRect(0, 0, 790, 272).size(), QSize(989, 341));

    Scale(0.8);
    EXPECT_EQ(cFXGUIIdentity::GetFXSize(), QSize(632, 218));
    EXPECT_EQ(cFXGUIIdentity::GetResizedRect(100, 10, 50, 20), QRect(79, 7, 40, 16));
}

TEST_F(FXGUIIdentityTest, MultibandTypesSlopesAndClasses)
{
    const char* names[] = {"Peak", "RMS", "Auto Punch", "Auto Opto", "Slow AutoF", "Fast AutoF"};
    for (int i = 0; i < 6; ++i) {
        const sMBCType type = cFXGUIIdentity::GetMBCType(UBYTE(i));
        EXPECT_EQ(type.type, i);
        EXPECT_EQ(type.manualControls, i < 2);
        EXPECT_EQ(type.name, names[i]);
    }
    // Beyond the six records: logged, the first record.
    ExpectError("Unhandled MBC type: 6");
    EXPECT_EQ(cFXGUIIdentity::GetMBCType(6).name, "Peak");

    EXPECT_EQ(cFXGUIIdentity::GetMBCSlopeName(MBC_SLOPE_6), "Slope 6");
    EXPECT_EQ(cFXGUIIdentity::GetMBCSlopeName(MBC_SLOPE_18), "Slope 18");
    EXPECT_EQ(cFXGUIIdentity::GetMBCSlopeName(MBC_SLOPE_24), "Slope 24");
    // Unlike GetMBCType, which falls back to a usable record, an unknown slope gets a text of its
    // own.
    ExpectError("Unhandled Mode: 3");
    EXPECT_EQ(cFXGUIIdentity::GetMBCSlopeName(static_cast<eMBCompSlopeMode>(3)), "Unknown");

    EXPECT_EQ(sizeof(FX_CLASS_LIST) / sizeof(FX_CLASS_LIST[0]), 19u);
    EXPECT_EQ(FX_CLASS_LIST[0], "Reverbs");
    EXPECT_EQ(FX_CLASS_LIST[18], "Empty Rack");
}

TEST_F(FXGUIIdentityTest, ValueListsExistBetweenInitAndCleanUp)
{
    EXPECT_EQ(cFXGUIIdentity::GetDynEQ4WidthRepresentedData(), nullptr);
    EXPECT_EQ(cFXGUIIdentity::GetMBCRatioRepresentedData(), nullptr);
    cFXGUIIdentity::Init();
    const sRepresentedData* width = cFXGUIIdentity::GetDynEQ4WidthRepresentedData();
    const sRepresentedData* shelf = cFXGUIIdentity::GetDynEQ4ShelfWidthRepresentedData();
    const sRepresentedData* ratio = cFXGUIIdentity::GetMBCRatioRepresentedData();
    ASSERT_TRUE(width && shelf && ratio);
    EXPECT_EQ(width->mCount, 33);
    EXPECT_EQ(shelf->mCount, 33);
    EXPECT_EQ(ratio->mCount, 53);
    EXPECT_EQ(width->mTexts[0], "2.25 oct");
    EXPECT_EQ(shelf->mTexts[0], "Shelf");
    // The two width lists differ in the first text alone, which is why the loop below starts at 1.
    EXPECT_EQ(width->mValues, shelf->mValues);
    for (int i = 1; i < 33; ++i)
        EXPECT_EQ(shelf->mTexts[i], width->mTexts[i]) << i;
    EXPECT_EQ(width->mTexts[32], "1/9 oct");
    EXPECT_EQ(ratio->mTexts[0], "1 :1");
    EXPECT_EQ(ratio->mTexts[52], "20 :1");
    // A ratio's value is its position in the list, not the ratio: the entry reading 20 :1 holds
    // 52.
    EXPECT_EQ(ratio->mValues[52], 52);
    cFXGUIIdentity::CleanUp();
    EXPECT_EQ(cFXGUIIdentity::GetDynEQ4ShelfWidthRepresentedData(), nullptr);
}

TEST_F(FXGUIIdentityTest, FullNamesCombineSubTypeAndType)
{
    // Sub-type 0 adds nothing and 87 puts Left before the type's name, but 17, 91 and 92 supply
    // the whole text, and type 26's Delay Regen does not appear.
    const struct {
        int mType;
        int mSubType;
        const char* mName;
    } cases[] = {{26, 0, "Delay Regen"},        {80, 55, "Left Cents"},     {26, 71, "Left 1 Delay Regen"},
                 {26, 80, "Left 2 Delay Regen"}, {26, 84, "Right 3 Delay Regen"}, {26, 87, "Left Delay Regen"}, {26, 90, "Right Delay Regen"},
                 {26, 17, "Chorus Depth"},       {26, 91, "Invalid SubParam"}, {26, 92, "Unhandled SubParam"},
                 {48, 0, "IP Bell  G"}};
    for (const auto& c : cases)
        EXPECT_EQ(cFXGUIIdentity::GetParameterNameAsQString(Parameter(c.mType, c.mSubType)), c.mName)
            << c.mType << "/" << c.mSubType;
    // The names are C strings, so EXPECT_STREQ compares the letters where EXPECT_EQ would compare
    // addresses. An unknown sub-type gives a text, not null.
    EXPECT_STREQ(cFXGUIIdentity::GetParameterSubTypeName(static_cast<eIFXDSPParamSubType>(200)),
                 "Unhandled SubParam");
    EXPECT_STREQ(cFXGUIIdentity::GetParameterSubTypeName(static_cast<eIFXDSPParamSubType>(46)),
                 "SpkrMtrx Ch8 Dly");
    EXPECT_STREQ(cFXGUIIdentity::GetParameterSubTypeName(static_cast<eIFXDSPParamSubType>(56)), "PitchShifRight");
    EXPECT_STREQ(cFXGUIIdentity::GetParameterSubTypeName(static_cast<eIFXDSPParamSubType>(66)), "MultiBC Band 3");
    EXPECT_EQ(cFXGUIIdentity::GetNameAsQString(Program(0)), "Empty Rack");
}

TEST_F(FXGUIIdentityTest, LabelsAndValueVisibility)
{
    // The label is built apart from the full name: 26 with 87 is just Left here but Left Delay
    // Regen there. The program can matter too, since 121 with 66 means band 3 in program 30 and
    // band 4 in program 29.
    const struct {
        int mProgram;
        int mType;
        int mSubType;
        const char* mLabel;
    } cases[] = {{0, 26, 0, "Feedback"},          {0, 52, 0, "predelay"},         {0, 80, 0, "Cents"},
                 {0, 26, 23, "Depth"},            {0, 26, 17, "Chorus Depth"},    {0, 26, 87, "Left"},
                 {0, 26, 70, "Unhandled SubParam"}, {0, 26, 200, "Unhandled SubParam"},
                 {0, 80, 55, "Left Pitch Cents"}, {0, 94, 58, "Right Frequency"}, {0, 111, 61, "Band 3 Frequency"},
                 {30, 121, 66, "Band 3 Threshold"}, {29, 121, 66, "Band 4 Threshold"},
                 {0, 138, 68, "Channel 2 Sustain"}};
    for (const auto& c : cases)
        EXPECT_EQ(cFXGUIIdentity::GetUIParameterNameAsQString(Program(c.mProgram), Parameter(c.mType, c.mSubType)),
                  c.mLabel)
            << c.mType << "/" << c.mSubType;

    ExpectError("IFX_PITCH_SHIFT_LEFT_SPARAM Unahndled Type: 82");
    EXPECT_EQ(cFXGUIIdentity::GetUIParameterNameAsQString(Program(25), Parameter(82, 55)), "NYI");
    // Clears the pitch shift error just caused, so the count below starts at zero and shows that
    // the visibility check logged nothing.
    VerifyAndClearErrors();

    EXPECT_TRUE(cFXGUIIdentity::IsUIParameterValueVisible(Parameter(94, 57)));
    EXPECT_EQ(ErrorCount("Unahndled"), 0);
    EXPECT_FALSE(cFXGUIIdentity::IsUIParameterValueVisible(Parameter(93, 58)));
    EXPECT_FALSE(cFXGUIIdentity::IsUIParameterValueVisible(Parameter(26, 0)));
    // Neither number decides alone: type 80 shows its value with sub-types 0 and 55 but not 29,
    // and sub-type 0 is hidden with type 26.
    EXPECT_TRUE(cFXGUIIdentity::IsUIParameterValueVisible(Parameter(80, 0)));
    EXPECT_FALSE(cFXGUIIdentity::IsUIParameterValueVisible(Parameter(80, 29)));
    EXPECT_TRUE(cFXGUIIdentity::IsUIParameterValueVisible(Parameter(80, 55)));
    // A pair that is not handled logs an error and still counts as visible.
    ExpectError("IFX_DEESSER_CH2_SPARAM Unahndled Type: 80");
    EXPECT_TRUE(cFXGUIIdentity::IsUIParameterValueVisible(Parameter(80, 58)));
}

} // namespace
