/*
 * Checks the fixed texts and numbers that the interface shows for user permissions, softkey
 * functions, effect types, source points and meter sources. Most tests walk a table of raw
 * integers, cast each to its enum and compare the returned text, so a renumbered enum fails as
 * surely as a changed word. Values without a name must give an empty string, and for permissions,
 * softkeys and meter types also a logged error, announced with ExpectError before the lookup. The
 * last test also covers the empty meter point and two fader lookup tables.
 */
#include "KRX/KRXQtGUIComponents/FXUnitTypes.h"
#include "KRX/KRXQtGUIComponents/FaderLookups.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"

#include "support/QZTestFixture.h"

class cVocabularyNamesTest : public cTraceTest
{
};

TEST_F(cVocabularyNamesTest, PermissionNamesAndDescriptions)
{
    struct sCase {
        int mPermission;
        const char* mName;
        const char* mDescription;
    };
    // Names are not unique: 9, 16, 23, 25 and 37 are all "Name and Colour", and only 25 has a
    // description of its own. A name therefore cannot be used to find its permission.
    const sCase cases[] = {
        {0, "Audio Settings",
         "PAFL setup\nTalkback setup and assignment\nSignal Generator\n20-20k EQ option\n"
         "Global Direct Output source\nAudio Sync settings"},
        {5, "Utility", "Date and Time setup\nFirmware update"},
        {9, "Name and Colour", "Name and Colour edit"},
        {16, "Name and Colour", "Name and Colour edit"},
        {21, "Delay", "Aux, Main and Matrix Delay settings"},
        {23, "Name and Colour", "Name and Colour edit"},
        {25, "Name and Colour", "FX Send and Return Name and Colour edit"},
        {35, "Scene Recall", "Go\nUndo Go"},
        {37, "Name and Colour", "Name and Colour edit"},
        {39, "Assignment", "Mute Group Assignments"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mPermission);
        const auto permission = static_cast<eUserPermissions>(c.mPermission);
        EXPECT_EQ(cProjectUIUtility::GetUserPermissionName(permission), c.mName);
        EXPECT_EQ(cProjectUIUtility::GetUserPermissionDescription(permission), c.mDescription);
    }
    // The table above is a sample, so this loop makes sure that no permission below the count is
    // left without a name.
    for (int p = 0; p < eUP_NumberOfPermissions; ++p)
        EXPECT_FALSE(cProjectUIUtility::GetUserPermissionName(static_cast<eUserPermissions>(p)).isEmpty()) << p;
}

TEST_F(cVocabularyNamesTest, UnknownPermissionsAreLoggedAndNameless)
{
    ExpectError("Unknown user permission 40");
    ExpectError("Unknown user permission -1");
    for (int p : {40, -1}) {
        EXPECT_TRUE(cProjectUIUtility::GetUserPermissionName(static_cast<eUserPermissions>(p)).isEmpty());
        EXPECT_TRUE(cProjectUIUtility::GetUserPermissionDescription(static_cast<eUserPermissions>(p)).isEmpty());
    }
    // Each value is looked up twice, once for its name and once for its description, and both
    // lookups log, hence two errors per value.
    EXPECT_EQ(ErrorCount("Unknown user permission 40"), 2);
    EXPECT_EQ(ErrorCount("Unknown user permission -1"), 2);
}

TEST_F(cVocabularyNamesTest, SoftkeyFunctionNames)
{
    // The position in the array is the function number, so entries must stay in order. The nullptr
    // holds the place of 18, which has no name, and 16 and 17 share one text.
    const char* names[] = {"Unused", "On", "Mute", "Sel", "Mix", "PAFL", "Sel Mix PAFL Scene", "Level Up",
                           "Level Down", "Send Level Up", "Send Level Down", "Talkback Assign", "Tap Tempo",
                           "Scene Recall", "Custom MIDI", "PAFL Clear", "Scene Next/Prev/Go",
                           "Scene Next/Prev/Go", nullptr, "Layer Change", "LCD View", "Mute Group",
                           "Mute Group On"};
    // The bound must match the length of the array, which ends at 22.
    for (int f = 0; f < 23; ++f) {
        if (!names[f])
            continue;
        EXPECT_EQ(cProjectUIUtility::GetSoftkeyFunctionName(static_cast<eSoftFunction>(f)), names[f]) << f;
    }
    ExpectError("Unknown Softkey Function 18");
    ExpectError("Unknown Softkey Function 23");
    ExpectError("Unknown Softkey Function -1");
    for (int f : {18, 23, -1})
        EXPECT_TRUE(cProjectUIUtility::GetSoftkeyFunctionName(static_cast<eSoftFunction>(f)).isEmpty()) << f;
    // The text counted is the common start of the three messages, so one count covers 18, 23 and
    // -1.
    EXPECT_EQ(ErrorCount("Unknown Softkey Function"), 3);
}

TEST_F(cVocabularyNamesTest, EffectTypesAndTheirLibraryClasses)
{
    struct sCase {
        const sFXUnitType* mType;
        const char* mName;
        int mNumber;
        const char* mClass;
        int mClassIndex;
    };
    // The type number, the class name and the class index are independent. Digital Delay is type 2
    // with class "Delays", yet its index is 18, the entry that holds "Empty Rack"; Tremelo has
    // "Empty Rack" as its class name as well.
    const sCase cases[] = {
        {&FX_TYPE_EMPTY_RACK, "Empty Rack", 0, "Empty Rack", 18},
        {&FX_TYPE_ZOREL, "Zorel", 1, "Reverbs", 0},
        {&FX_TYPE_DIGITAL_DELAY, "Digital Delay", 2, "Delays", 18},
        {&FX_TYPE_TREMELO, "Tremelo", 6, "Empty Rack", 18},
        {&FX_TYPE_SDRAM_TEST, "SDRAM test", 15, "SDRAM Test", 18},
        {&FX_TYPE_SPEAKER_MATRIX, "Speaker Matrix", 13, "Speaker Matrix", 18},
        {&FX_TYPE_DE_ESSER, "De Esser", 21, "De-Esser", 13},
        {&FX_TYPE_OVERDRIVE, "Overdrive", 28, "Distortion", 18},
        {&FX_TYPE_DISTORTION, "Distortion", 29, "Distortion", 18},
        {&FX_TYPE_CHANNEL_MODEL, "Channel Model", 30, "Empty Rack", 18},
        {&FX_TYPE_STEREO_TAP_DELAY, "Stereo Tap Delay", 33, "Stereo Tap Delay", 1},
        {&FX_TYPE_TRANSIENT, "Transient", 24, "Transient Controller", 17},
        {&FX_TYPE_ECHO, "Echo", 34, "Echo", 3},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        EXPECT_EQ(c.mType->name, c.mName);
        EXPECT_EQ(c.mType->type, c.mNumber);
        EXPECT_EQ(c.mType->className, c.mClass);
        // The index is not proof of the class name: several types with different class names share
        // 18.
        EXPECT_EQ(FXUnitTypes::GetClassIndex(*c.mType), c.mClassIndex);
    }
    // These two entries pin the order of the list, since an insertion further up would shift the
    // indices expected above.
    EXPECT_EQ(FX_CLASS_LIST[12], "Rotary Speaker");
    EXPECT_EQ(FX_CLASS_LIST[18], "Empty Rack");
}

TEST_F(cVocabularyNamesTest, SourcePointAndMeterSourceNames)
{
    const char* points[] = {"Post PreAmp", "Post LPF",  "Post Gate",      "Post Ins A Ret",
                            "Post PEQ",    "Post Comp", "Post Ins B Ret", "Post Delay"};
    for (int p = 0; p < 8; ++p)
        EXPECT_EQ(FXUnitTypes::GetSourcePointName(p), points[p]) << p;
    // Out of range source points give an empty name, and unlike the meter types below no error is
    // announced for them.
    EXPECT_TRUE(FXUnitTypes::GetSourcePointName(8).isEmpty());
    EXPECT_TRUE(FXUnitTypes::GetSourcePointName(-1).isEmpty());

    struct sMeter {
        int mType;
        const char* mName;
    };
    // Types 7 and 17 share a name, so the text does not identify the type.
    const sMeter meters[] = {{1, "Post Digital Attenuation"}, {3, "Post Gate/PEQ"}, {7, "Post Compressor Sidechain"},
                             {10, "Post Preamp"}, {11, "Post Mix Matrix"}, {15, "Post Fader"},
                             {17, "Post Compressor Sidechain"}};
    for (const sMeter& m : meters)
        EXPECT_EQ(FXUnitTypes::GetMeterSourceName(static_cast<eMeterType>(m.mType)), m.mName) << m.mType;
    // 0, 8 and 9 are gaps inside the range and 18 lies just past the last named type. The message
    // carries the number, so each pass announces its own error.
    for (int type : {0, 8, 9, 18}) {
        ExpectError("Invalid Meter Type: " + std::to_string(type));
        EXPECT_TRUE(FXUnitTypes::GetMeterSourceName(static_cast<eMeterType>(type)).isEmpty());
    }
    EXPECT_EQ(NO_METER_POINT.mType, eMeterNone);
    EXPECT_EQ(NO_METER_POINT.mNumber, 0);
    EXPECT_EQ(FADER_LOOKUP_255.GetHighestIndex(), 255);
    // An index past 196 gives the gain of 196, so a position from the 255 step scale can be passed
    // to the shorter table.
    EXPECT_EQ(FADER_LOOKUP_196.GetGain(255), FADER_LOOKUP_196.GetGain(196));
}
