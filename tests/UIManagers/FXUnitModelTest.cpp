// The FX unit as a net object: it follows its FX manager's program and name,
// tells the screens what a slot's controls link to, answers its short and
// insert flags to subscribers, and reads library presets' effect types.
#include "KRX/KRXCommon/Surface/LibraryKey.h"
#include "PatchModelFixture.h"
#include "QZNet/Core/QZNetMethods.h"

#include <QObject>

#include <cstring>
#include <string>
#include <vector>

// Runs cFXUnit objects from the patch model against probes that stand in for the engine's FX
// managers. Values stored in a probe before LinkAll reach the unit through the links, and later
// changes reach it on the next Pump. Signals go into a log that Record must open before Log or
// ClearLog is called, since both use the newest entry of mLogs. Some tests skip the links and call
// the unit directly, so that program mapping, library presets and slot targets can be checked by
// themselves.
class FXUnitModelTest : public PatchModelTest
{
protected:
    // The engine side of unit n: program type, name, slot values and ranges.
    cProbeNetObject* Manager(int n, const char* prefix = "")
    {
        // Units count from 0 and manager names from 1, so Manager(2) makes "FX Manager 03"; a
        // prefix goes in front unchanged, so it must bring its own blank.
        char name[64];
        std::snprintf(name, sizeof(name), "%sFX Manager %02d", prefix, n + 1);
        // 0x32 + 48 is 98 parameters: counted from 0x1000 they end at 0x1061, the range of slot 47
        // (0x1032 + 47).
        cProbeNetObject* probe = Probe(name, 0x32 + 48);
        return probe;
    }
    // Pads with zeros up to size or cuts there; a text as long as size or longer therefore has no
    // terminator.
    static std::vector<UBYTE> Text(const char* text, size_t size)
    {
        std::vector<UBYTE> bytes(size, 0);
        std::memcpy(bytes.data(), text, std::min(size, std::strlen(text)));
        return bytes;
    }
    // The signals of the unit, by name, in the order they came.
    void Record(cFXUnit* unit)
    {
        // The lambdas share ownership of the log, so a signal that comes after mLogs is gone still
        // has a vector to write to.
        auto log = std::make_shared<std::vector<std::string>>();
        mLogs.push_back(log);
        QObject::connect(unit, &cFXUnit::ExpandedIOTypeChanged, [log] { log->push_back("ExpandedIO"); });
        QObject::connect(unit, &cFXUnit::EFXUnitTypeChanged, [log] { log->push_back("EFXUnitType"); });
        QObject::connect(unit, &cFXUnit::IFXDSPProgTypeChanged, [log] { log->push_back("IFXDSPProgType"); });
        QObject::connect(unit, &cFXUnit::ProgramNameChanged,
                         [log](QString name) { log->push_back("Name:" + name.toStdString()); });
    }
    std::vector<std::string> Log() const { return *mLogs.back(); }
    void ClearLog() { mLogs.back()->clear(); }

    std::vector<std::shared_ptr<std::vector<std::string>>> mLogs;
};

TEST_F(FXUnitModelTest, ProgramReportsMapToEffectTypesAndSignalWhatChanged)
{
    struct sCase {
        // The test puts the unit on from first, so emitted holds just the signals of the step to
        // to, in the order they must come.
        eIFXDSPProgType from, to;
        std::vector<std::string> emitted;
        eFXUnitType type;
        UBYTE expandedIO;
    };
    // A signal is expected just where its own value changes: classic to hall stays eFXUnitZorel
    // and reports the program alone, while hall to speaker matrix changes all three. Leaving the
    // matrix for the V3 rack keeps expanded I/O at 1, so that signal is missing there.
    const sCase cases[] = {
        {IFX_PROG_EMPTY_RACK, IFX_PROG_EMPTY_RACK, {}, eFXUnitEmptyRack, 0},
        {IFX_PROG_CLASSIC, IFX_PROG_HALL, {"IFXDSPProgType"}, eFXUnitZorel, 0},
        {IFX_PROG_HALL, IFX_PROG_SPKR_MATRIX, {"ExpandedIO", "EFXUnitType", "IFXDSPProgType"}, eFXUnitSpeakerMatrix, 1},
        {IFX_PROG_SPKR_MATRIX, IFX_PROG_FX_V3_RACK, {"EFXUnitType", "IFXDSPProgType"}, eFXUnitFXV3Test, 1},
        {IFX_PROG_EMPTY_RACK, eIFXDSPProgType(36), {"EFXUnitType", "IFXDSPProgType"}, eFXUnitEcho, 0},
        // Bypass, mute and anything past the table show the empty unit.
        {eIFXDSPProgType(36), IFX_PROG_BYPASS, {"EFXUnitType", "IFXDSPProgType"}, eFXUnitEmptyRack, 0},
        {IFX_PROG_EMPTY_RACK, eIFXDSPProgType(39), {"IFXDSPProgType"}, eFXUnitEmptyRack, 0},
        {IFX_PROG_EMPTY_RACK, eIFXDSPProgType(200), {"IFXDSPProgType"}, eFXUnitEmptyRack, 0},
    };
    cFXUnit* unit = mFX->GetFXUnit(6);
    Record(unit);
    for (const sCase& c : cases) {
        unit->UpdateProgramType(c.from);
        // Drops whatever the step to the starting program emitted, which depends on the case
        // before.
        ClearLog();
        unit->UpdateProgramType(c.to);
        EXPECT_EQ(Log(), c.emitted) << c.from << " -> " << c.to;
        EXPECT_EQ(unit->GetEFXUnitType(), c.type) << c.to;
        EXPECT_EQ(unit->GetExpandedIOType(), c.expandedIO) << c.to;
        // The program is kept as reported even where the effect type falls back: 200 reads back as
        // 200 beside eFXUnitEmptyRack.
        EXPECT_EQ(unit->GetIFXDSPProgType(), c.to);
    }
}

TEST_F(FXUnitModelTest, LibraryPresetsGiveTheirEffectTypeAndClass)
{
    const sLibraryKey key(QStringLiteral("Big Room"), eLibraryLocationFactory, eLibraryTypeFX);
    struct sCase {
        QList<QList<UBYTE>> data;
        eFXUnitType type;
        UBYTE classIndex;
        const char* error;
    };
    // The third byte of the first block selects the effect: 36 gives the echo, as program 36 does
    // in the test above, and a second block changes nothing. Two bytes are too few, so {0, 36} is
    // refused. Class index 18 is the answer for an unlisted class as well as for missing or
    // invalid data.
    const sCase cases[] = {
        {{{0, 0, 6}}, eFXUnitDigitalDelay, 18, nullptr},  // "Delays" is not a listed class
        {{{0, 0, 36}, {1, 2}}, eFXUnitEcho, 3, nullptr},
        {{{0, 0, 2}}, eFXUnitZorel, 0, nullptr},
        {{{0, 0, 21}}, eFXUnitDeEsser, 13, nullptr},
        {{}, eFXUnitEmptyRack, 18, "LibraryData missing: Big Room"},
        {{{0, 36}}, eFXUnitEmptyRack, 18, "LibraryData invalid: Big Room"},
    };
    for (const sCase& c : cases) {
        if (c.error)
            ExpectError(c.error);
        EXPECT_EQ(cFXUnit::GetFXUnitTypeFromLibrary(key, c.data).type, c.type);
        EXPECT_EQ(cFXUnit::GetFXClassTypeIndex(key, c.data), c.classIndex);
        // Closes the expectation within its case, so an error missing here cannot be made good by
        // a later one.
        VerifyAndClearErrors();
    }
}

TEST_F(FXUnitModelTest, TheUnitFollowsItsManagersProgramAndName)
{
    cProbeNetObject* manager = Manager(2);
    manager->SetParameter(cFXUnit::M_PROGRAM_TYPE, Word(IFX_PROG_FLANGER), false);
    manager->SetParameter(cFXUnit::M_PROGRAM_NAME, Text("  Jet Plane  ", 20), false);
    cFXUnit* unit = mFX->GetFXUnit(2);
    EXPECT_STREQ(unit->GetObjectName(), "FX Unit 03");
    // Before any link the unit shows its own placeholder, although the probe already holds a name.
    EXPECT_EQ(unit->GetProgramName(), "NoProgLoaded");
    Record(unit);
    unit->CreateAssignments("");
    LinkAll();
    EXPECT_EQ(unit->GetIFXDSPProgType(), IFX_PROG_FLANGER);
    EXPECT_EQ(unit->GetProgramName(), "Jet Plane");
    // The program is handled before the name, and the name arrives without its outer blanks. A
    // flanger has no expanded I/O, so that flag stays as it was and is not signalled.
    EXPECT_EQ(Log(), (std::vector<std::string>{"EFXUnitType", "IFXDSPProgType", "Name:Jet Plane"}));
    ClearLog();

    // The same name again, blanks or not, says nothing; a long one is cut to
    // 19 characters; a report without terminator is read within its length.
    manager->SetParameter(cFXUnit::M_PROGRAM_NAME, Text("Jet Plane ", 11), true);
    Pump();
    // Of these 24 characters the first 19 end exactly after "program", so the expected name has no
    // trailing blank.
    manager->SetParameter(cFXUnit::M_PROGRAM_NAME, Text("A very long program name", 25), true);
    Pump();
    manager->SetParameter(cFXUnit::M_PROGRAM_NAME, {'S', 'w', 'i', 'r', 'l'}, true);
    Pump();
    EXPECT_EQ(Log(), (std::vector<std::string>{"Name:A very long program", "Name:Swirl"}));

    // A program report too short for its word is refused.
    ExpectError("Message too short: \"FX Unit 03\"");
    // One byte where the type takes two; the unit must keep the flanger instead of taking 7 as a
    // program.
    manager->SetParameter(cFXUnit::M_PROGRAM_TYPE, {7}, true);
    Pump();
    EXPECT_EQ(unit->GetIFXDSPProgType(), IFX_PROG_FLANGER);

    // A rename from the screen reaches the manager as 20 bytes.
    manager->ClearReceived();
    // The 26 characters are cut to 19, and a zero fills the twentieth byte; the unit's own name
    // must show the same cut.
    unit->SendProgramName(QStringLiteral("Slow Sweep and a long tail"));
    Pump();
    const auto sent = manager->DataReceivedWithMethod(cFXUnit::M_PROGRAM_NAME);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Text("Slow Sweep and a lo", 20));
    EXPECT_EQ(unit->GetProgramName(), "Slow Sweep and a lo");
}

TEST_F(FXUnitModelTest, SlotLinkTargetsAreTheManagerOrOneIntermediatePerSlot)
{
    char name[64];
    cFXUnit* unit = mFX->GetFXUnit(4);
    // No assignments have been made yet, so slot 10 leads straight to the manager: its value is
    // 0x1002 + 10 = 0x100C and its range 0x1032 + 10 = 0x103C.
    unit->GetFXCCNameToLinkTo(name, 10);
    EXPECT_STREQ(name, "FX Manager 05");
    EXPECT_EQ(unit->GetFXCCRangeParamToLinkTo(10), 0x103C);
    EXPECT_EQ(unit->GetFXCCValueParamToLinkTo(10), 0x100C);

    // Behind a prefix the controls link to a local intermediate, made once.
    cProbeNetObject* manager = Manager(4, "Rack2 ");
    manager->SetParameter(cFXUnit::M_PROGRAM_TYPE, Word(IFX_PROG_CHORUS), false);
    manager->SetParameter(cFXUnit::M_PROGRAM_NAME, Text("Wide", 5), false);
    manager->SetParameter(0x1002 + 10, Word(1234), false);
    manager->SetParameter(0x1032 + 10, {0, 10, 0x10, 0, 0}, false);
    unit->CreateAssignments("Rack2 ");
    LinkAll();
    // Forgets the unit's own subscriptions for program and name, so that the count below covers
    // just what the slot requests cause.
    manager->ClearReceived();
    // Asking twice must give the same intermediate. Slot 10 appears as 11 in its name, and the
    // parameters are now the intermediate's own, no longer the manager's.
    for (int request = 0; request < 2; ++request) {
        unit->GetFXCCNameToLinkTo(name, 10);
        EXPECT_STREQ(name, "FX 05 Continuous Control Intermediate 11");
        EXPECT_EQ(unit->GetFXCCRangeParamToLinkTo(10), 0x1002);
        EXPECT_EQ(unit->GetFXCCValueParamToLinkTo(10), 0x1000);
    }
    LinkAll();
    int subscriptions = 0;
    for (const cQZNetMessage& message : manager->Received())
        subscriptions += message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST;
    // Two subscriptions fit one intermediate following the slot's value and range; a second
    // intermediate would raise the count.
    EXPECT_EQ(subscriptions, 2);

    // The intermediate carries the slot's value both ways.
    cProbeNetObject* control = Probe("Echo 5 ParamControl 11", 4);
    // name still holds the intermediate's name from the loop, so this link must be made before the
    // refused request below empties the buffer.
    CreateAssignmentsUtility(name, 0x1000, control->GetObjectName(), 0x1000, true, 0, 1);
    LinkAll();
    ASSERT_FALSE(control->DataReceivedWithMethod(0x1000).empty());
    EXPECT_EQ(control->DataReceivedWithMethod(0x1000).back(), Word(1234));
    manager->SetParameter(0x1002 + 10, Word(777), true);
    Pump();
    EXPECT_EQ(control->DataReceivedWithMethod(0x1000).back(), Word(777));

    // A slot beyond the manager's 48 is refused.
    ExpectError("FX Unit 05: parameter slot 48 outside 0-47");
    // Slots count from 0, which makes 48 the first one outside. The buffer held a valid name until
    // now, so the empty string shows that a refusal overwrites it, and the parameter comes back as
    // 0.
    unit->GetFXCCNameToLinkTo(name, 48);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(unit->GetFXCCValueParamToLinkTo(48), 0);
}

TEST_F(FXUnitModelTest, NewSubscribersHearTheFlagsAndExpandedIOReportsNoShortSend)
{
    cFXUnit* unit = mFX->GetFXUnit(0);
    // Feeds the unit's first input from its FX send, so both flags start true and the later zeros
    // are real changes.
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_FX_UNIT_INPUT, 0, SOURCE_FX_SEND, 0);
    ASSERT_TRUE(unit->IsFXSendShort());
    ASSERT_TRUE(unit->IsFXReturnShort());
    cProbeNetObject* standard = Probe("Standard Listener", 8);
    // The same method number is used on both ends, so the listener's messages can be looked up by
    // the unit's own constants.
    for (UWORD m = 0x1002; m <= 0x1004; ++m)
        CreateAssignmentsUtility(unit->GetObjectName(), m, standard->GetObjectName(), m, false, 0, 1);
    LinkAll();
    EXPECT_EQ(standard->DataReceivedWithMethod(cFXUnit::M_SEND_IS_SHORT), std::vector<std::vector<UBYTE>>{{1}});
    // Leaves just the report caused by the program change for the last check on this listener.
    standard->ClearReceived();
    unit->UpdateProgramType(IFX_PROG_SPKR_MATRIX);
    Pump();
    cProbeNetObject* expanded = Probe("Expanded Listener", 8);
    for (UWORD m = 0x1002; m <= 0x1004; ++m)
        CreateAssignmentsUtility(unit->GetObjectName(), m, expanded->GetObjectName(), m, false, 0, 1);
    LinkAll();
    // The test has not touched the patch since the send was short, so the 0 comes from the
    // expanded program; a late subscriber must hear the present state.
    EXPECT_EQ(expanded->DataReceivedWithMethod(cFXUnit::M_SEND_IS_SHORT), std::vector<std::vector<UBYTE>>{{0}});
    EXPECT_EQ(expanded->DataReceivedWithMethod(cFXUnit::M_RETURN_IS_SHORT), std::vector<std::vector<UBYTE>>{{0}});
    EXPECT_EQ(expanded->DataReceivedWithMethod(cFXUnit::M_IS_INSERTED), std::vector<std::vector<UBYTE>>{{0}});
    // The listener linked before was told when the program became expanded.
    EXPECT_EQ(standard->DataReceivedWithMethod(cFXUnit::M_SEND_IS_SHORT), std::vector<std::vector<UBYTE>>{{0}});
    EXPECT_FALSE(unit->IsFXReturnShort());
}
