// The factory library the build ships beside the program: read by "Library
// File Manager" as the program reads it, written again by its generator byte
// for byte, and every FX preset recalled onto a real FX unit loads its program
// with the values it holds.
#include "StageBoxCore/AudioCoreTestSupport.h"
#include "StageBoxCore/FXTestSupport.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Surface/LibraryData.h"
#include "KRX/StageBox/Core/Processing/ParametricEQ.h"
#include "KRX/Surface/Core/ShowManagement/LibraryFileManager.h"

#include <QFile>
#include <QProcess>

#include <map>
#include <memory>

namespace {

// The FX presets: one per effect program the engine runs, named as the
// program table names it (the second "Chorus" program after its effect).
const std::map<int, const char*> kFactoryFXPresets = {
    {IFX_PROG_EMPTY_RACK, "Empty Rack"},   {IFX_PROG_CLASSIC, "Classic"},
    {IFX_PROG_HALL, "Hall"},               {IFX_PROG_EMT, "EMT"},
    {IFX_PROG_ROOM, "Room"},               {IFX_PROG_TWO_TAP_DELAY, "TwoTapDelay"},
    {IFX_PROG_FLANGER, "Flanger"},         {IFX_PROG_CHORUS, "Chorus"},
    {IFX_PROG_DOUBLER, "Doubler"},         {IFX_PROG_TWO_TAP_DELAY_SUB_TS, "TwoTapDelaySubTs"},
    {IFX_PROG_SYMPH_CHORUS, "Symphonic"},
    {IFX_PROG_SUB_HARMONIC_SYNTH, "Sub Harmonic Synth"}, {IFX_PROG_GATED_VERB, "GatedVerb"},
    {IFX_PROG_GATED_RES, "GatedRes"},      {IFX_PROG_PHASER, "Phaser"},
    {IFX_PROG_SPKR_MATRIX, "SpkrMatrix"},  {IFX_PROG_STEREO_DELAY, "StereoDelay"},
    {IFX_PROG_DEESSER, "Deesser"},         {IFX_PROG_VOCAL_SHIFT, "VocalShift"},
    {IFX_PROG_PITCH_DOUBLER, "PitchDoubler"}, {IFX_PROG_ROTATOR, "Rotator"},
    {IFX_PROG_DYNAMIC_EQ_4, "Dynamic EQ 4"}, {IFX_PROG_MULTI_BC_FOUR, "MultiBC Four"},
    {IFX_PROG_MULTI_BC_THREE, "MultiBCThree"}, {IFX_PROG_TRANSIENT, "Transient"},
    {IFX_PROG_BUCKET_BRIGADE, "Bucket Brigade"}, {IFX_PROG_STEREO_BEAT_DELAY, "Delay"},
    {IFX_PROG_SPACE_ECHO, "Echo"},
    {IFX_PROG_TAPE_DELAY, "Tape Delay"},
};

// The processing library types the factory holds a preset of.
const eLibraryType kFactoryProcessingTypes[] = {eLibraryTypeGate,  eLibraryTypeComp,  eLibraryTypePEQ,
                                                eLibraryTypeGEQ,   eLibraryTypeFXPEQ, eLibraryTypePreampModel,
                                                eLibraryTypeInput, eLibraryTypeMix};

// A file that cannot be opened gives an empty array, the same as a file with nothing in it, so a
// caller comparing two files has to check first that one of them holds something.
QByteArray FactoryFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Joins the FX units of the base fixture with a manager that reads the factory file of the build.
// The user library file lies in the test's own temporary folder.
class FactoryLibraryTest : public cFXTest
{
protected:
    void SetUp() override
    {
        cFXTest::SetUp();
        // No drive: the manager follows none.
        Probe("USB Hotplug File Manager", 1)->SetParameter(4096, {0}, false);
        mManager = std::make_unique<cLibraryFileManager>(nullptr, cFileLocations::FactoryLibraryFilePath(),
                                                         TempPath() + "/User/Library.dat");
    }
    void DestroyObjects() override
    {
        // The manager goes first, the reverse of the order in SetUp, so it is gone before the base
        // destroys its objects.
        mManager.reset();
        cFXTest::DestroyObjects();
    }
    // The reference is to the list behind the manager's own pointer, so it must not be kept beyond
    // mManager.
    const cLibraryFileManager::tLibraryList& Factory() const
    {
        return *mManager->GetLibrariesList(eLibraryLocationFactory);
    }

    std::unique_ptr<cLibraryFileManager> mManager;
};

TEST_F(FactoryLibraryTest, TheShippedFileHoldsOnePresetPerEffectProgramAndPresetsOfEveryProcessingType)
{
    // Program number to preset name. Comparing the whole map with the table further down catches a
    // missing, an extra and a misnamed preset in one check.
    std::map<int, QString> fx;
    std::map<eLibraryType, int> processing;
    for (const auto& entry : Factory()) {
        const sLibraryKey key = entry->GetKey();
        const QList<QList<UBYTE>> data = entry->GetAllLibraryData();
        if (key.mType == eLibraryTypeFX) {
            // This and the next check stop the test instead of carrying on, because first() needs
            // an entry and at(2) needs a block of full length.
            ASSERT_EQ(data.size(), 1);
            ASSERT_EQ(data.first().size(), int(cFXManagerNetObject::kStatusLength)) << qPrintable(key.mName);
            const int program = data.first().at(2);
            // Counted before the name is stored: a second preset of the same program would
            // overwrite the first, and the comparison of the maps could then still pass.
            EXPECT_EQ(fx.count(program), 0u) << "program " << program << " twice";
            fx[program] = key.mName;
            continue;
        }
        // A type met for the first time starts at 0, so its first preset makes the count 1.
        ++processing[key.mType];
        const QList<eLibraryObject> objects = key.GetLibraryObjects();
        // Objects and data run in parallel: entry i of the data is the block of objects[i].
        for (int i = 0; i < objects.size(); ++i) {
            // A mix has no preamp of its own.
            const bool empty = key.mType == eLibraryTypeMix && objects[i] == eLibraryObjectPreamp;
            // Compared as equal so that it checks both ways: the preamp block of a mix has to be
            // empty, and a block of another kind has to be filled.
            EXPECT_EQ(data.at(i).isEmpty(), empty)
                << qPrintable(key.Description()) << " object " << qPrintable(key.GetLibraryObjectDescription(objects[i]));
        }
    }
    std::map<int, QString> expected;
    for (const auto& preset : kFactoryFXPresets)
        expected[preset.first] = QString::fromLatin1(preset.second);
    EXPECT_EQ(fx, expected);
    // A type with no preset reads as 0 here and fails under its own name.
    for (eLibraryType type : kFactoryProcessingTypes)
        EXPECT_GE(processing[type], 1) << qPrintable(sLibraryKey::GetTypeAlias(type));
    // The preamp page asks the user to load a model: one preset turns the
    // dual-stage valve model on (status byte 1 the mode, byte 2 the in switch).
    bool valveOn = false;
    for (const auto& entry : Factory()) {
        const QList<QList<UBYTE>> data = entry->GetAllLibraryData();
        if (entry->GetKey().mType == eLibraryTypePreampModel && !data.isEmpty() && data.first().size() > 2)
            valveOn = valveOn || (data.first().at(1) == 1 && data.first().at(2) != 0);
    }
    EXPECT_TRUE(valveOn);

    QFile version(cFileLocations::FactoryLibrariesVersionFile());
    ASSERT_TRUE(version.open(QIODevice::ReadOnly));
    EXPECT_FALSE(version.readLine().trimmed().isEmpty());
}

// The tool runs as a process of its own and writes into a folder under the temporary path, so the
// shipped files are only read.
TEST_F(FactoryLibraryTest, TheGeneratorWritesTheSameBytesAgain)
{
    const QString folder = TempPath() + "/Generated";
    QProcess generator;
    generator.start(QStringLiteral(VORDA_FACTORY_LIBRARY_TOOL), {folder});
    // Also false when the tool could not be started or is still running after 60 seconds, so the
    // exit code is read only from a run that ended.
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    const QByteArray shipped = FactoryFileBytes(cFileLocations::FactoryLibraryFilePath());
    // Two unreadable files would compare as equal, both being empty, so the shipped one must hold
    // something before the comparison means anything.
    ASSERT_FALSE(shipped.isEmpty());
    EXPECT_EQ(FactoryFileBytes(folder + "/Library.dat"), shipped);
    EXPECT_EQ(FactoryFileBytes(folder + "/Version.txt"), FactoryFileBytes(cFileLocations::FactoryLibrariesVersionFile()));
}

// Each preset as the FX library's recall sends it: the unit loads the program
// and keeps the values, every one already within its slot's range.
TEST_F(FactoryLibraryTest, EveryFXPresetRecalledOntoAUnitLoadsItsProgramWithItsValues)
{
    // One unit takes the presets one after another, so each recall has to replace the program and
    // values left by the one before.
    cFXManagerNetObject* unit = MakeUnit(1);
    cProbeNetObject* recall = Probe("FX Library Recall", 0);
    int presets = 0;
    for (const auto& entry : Factory()) {
        if (entry->GetKey().mType != eLibraryTypeFX)
            continue;
        ++presets;
        const QList<UBYTE> block = entry->GetAllLibraryData().first();
        const std::vector<UBYTE> bytes(block.begin(), block.end());
        Send(recall, unit, M_ALL_SET_CURRENT_STORE, bytes);
        // The load is a step of its own after the message, and it has to run before the program
        // and slots are read back.
        RunLoad(unit);
        SCOPED_TRACE(entry->GetKey().mName.toStdString());
        EXPECT_EQ(int(unit->GetStoredProgType()), int(block.at(2)));
        for (UBYTE slot = 0; slot < cFXManagerNetObject::kSlots; ++slot) {
            // Slot values are two bytes wide and lie in two runs. Slots 0 to 23 start at byte 22,
            // so slot 23 is at 68 and 69; slot 24 starts the second run at 72, which leaves bytes
            // 70 and 71 out of both.
            const int offset = slot < 24 ? 22 + 2 * slot : 72 + 2 * (slot - 24);
            // The high byte comes first: bytes 0x01 and 0x2C make 0x012C, which is 300.
            const UWORD stored = UWORD(block.at(offset) << 8 | block.at(offset + 1));
            EXPECT_EQ(unit->GetSlotValue(slot), stored) << "slot " << int(slot);
            // Asked after the value was compared, so a value that had to be forced cannot hide
            // behind its corrected form.
            EXPECT_FALSE(unit->ForceParameterIntoRange(slot)) << "slot " << int(slot) << " out of range";
        }
    }
    // Without this count a factory file with no FX presets would pass, as the loop would check
    // nothing.
    EXPECT_EQ(presets, int(kFactoryFXPresets.size()));
}

// The engine objects of input channel 2 and of the second mono aux (and the
// second FX return) that a channel's recall writes each library object into.
const std::map<eLibraryObject, const char*> kFactoryInputTargets = {
    {eLibraryObjectTrim, "Digital Attenuator Input Channel 02"},
    {eLibraryObjectHPF, "Highpass Filter Input Channel 02"},
    {eLibraryObjectLPF, "Lowpass Filter Input Channel 02"},
    {eLibraryObjectGate, "Gate, Input Channel 02"},
    {eLibraryObjectGateSidechain, "SCF Gate, Input Channel 02"},
    {eLibraryObjectChannelPEQ, "Parametric EQ, Input Channel 02"},
    {eLibraryObjectCompressor, "Compressor, Input Channel 02"},
    {eLibraryObjectDelay, "Delay, Input Channel 02"},
    {eLibraryObjectPreamp, "StageBox Analogue Input, Number 02"},
    {eLibraryObjectStereoImage, "Stereo Image Input Channel 02"},
    {eLibraryObjectPreampModel, "Preamp Model Input Channel 02"},
    {eLibraryObjectFXUnitPEQ, "Parametric EQ, FX Return Left 02"},
};
// The space at the end of each name is part of it, since the strings go to the lookup as they
// stand. There is no preamp entry: a mix's preamp block is empty and is skipped before the lookup.
const std::map<eLibraryObject, const char*> kFactoryMixTargets = {
    {eLibraryObjectTrim, "Digital Attenuator, Mono Aux Channel 02 "},
    {eLibraryObjectChannelPEQ, "Parametric EQ, Mono Aux Channel 02 "},
    {eLibraryObjectCompressor, "Compressor, Mono Aux Channel 02 "},
    {eLibraryObjectGEQ, "Graphic EQ, Mono Aux Channel 02 "},
    {eLibraryObjectDelay, "Mix Delay, Mono Aux Channel 02 "},
};

// Recalls go as messages to the objects of a built mixer and are read back from the same objects,
// so a test compares what an object holds with what the file holds.
class FactoryProcessingRecallTest : public cAudioCoreTest
{
protected:
    void SetUp() override
    {
        cAudioCoreTest::SetUp();
        // Set before Build, so that the mixer is built with it.
        mRealRackIO = true;
        Build(WorkedExampleMixerConfiguration());
        mRecall = std::make_unique<cProbeNetObject>("Factory Recall", 0);
        mNoDrive = std::make_unique<cProbeNetObject>("USB Hotplug File Manager", 1);
        // Sent before the manager is made, so the manager starts with no drive to follow.
        mNoDrive->SetParameter(4096, {0}, false);
        mManager = std::make_unique<cLibraryFileManager>(nullptr, cFileLocations::FactoryLibraryFilePath(),
                                                         TempPath() + "/User/Library.dat");
        Pump();
    }
    void DestroyObjects() override
    {
        mManager.reset();
        mRecall.reset();
        mNoDrive.reset();
        cAudioCoreTest::DestroyObjects();
    }
    // Asks the named object for its current block and returns the data of the last good reply, or
    // nothing if none came. Older replies are cleared first so that none is taken for the new one.
    // The name must belong to an existing object, as the lookup's result is used at once.
    std::vector<UBYTE> Status(const char* name)
    {
        mRecall->ClearReceived();
        mRecall->Send(LOCAL_CONNECTION, gRegistryRouter->FindObjectByName(name)->GetHandle(), M_ALL_GET_CURRENT_STORE);
        Pump();
        const auto replies = mRecall->DataReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? std::vector<UBYTE>() : replies.back();
    }
    // The counterpart of Status: the block goes out whole and the queue is run before returning.
    // No reply is checked here, so callers read the object back to see whether the block was
    // taken.
    void Recall(const char* name, const QList<UBYTE>& block)
    {
        mRecall->Send(LOCAL_CONNECTION, gRegistryRouter->FindObjectByName(name)->GetHandle(), M_ALL_SET_CURRENT_STORE,
                      std::vector<UBYTE>(block.begin(), block.end()));
        Pump();
    }

    std::unique_ptr<cProbeNetObject> mRecall;
    std::unique_ptr<cProbeNetObject> mNoDrive;
    std::unique_ptr<cLibraryFileManager> mManager;
};

// A PEQ switched out on input 2 comes back in with the factory's flat PEQ.
TEST_F(FactoryProcessingRecallTest, TheFactoryPEQRecalledOntoAChangedChannelPutsItsBlockBack)
{
    const cLibraryData* flat = mManager->GetLibraryData(sLibraryKey("Default", eLibraryLocationFactory, eLibraryTypePEQ));
    ASSERT_NE(flat, nullptr);
    const QList<UBYTE> block = flat->GetAllLibraryData().first();
    const char* peq = kFactoryInputTargets.at(eLibraryObjectChannelPEQ);
    // The channel has to start out equal to the preset; then the bypass sent below is the one
    // difference the recall has to undo.
    ASSERT_EQ(Status(peq), std::vector<UBYTE>(block.begin(), block.end()));
    mRecall->Send(LOCAL_CONNECTION, gRegistryRouter->FindObjectByName(peq)->GetHandle(), M_EQ_BYPASS, {1});
    Pump();
    // If the block did not carry the bypass, the status would still match here and the comparison
    // after the recall would prove nothing.
    ASSERT_NE(Status(peq), std::vector<UBYTE>(block.begin(), block.end())) << "bypass is not part of the block";
    Recall(peq, block);
    EXPECT_EQ(Status(peq), std::vector<UBYTE>(block.begin(), block.end()));
}

// Every block of every processing preset is taken whole by the same object
// of another channel than the one it was read from.
TEST_F(FactoryProcessingRecallTest, EveryProcessingPresetRecallsOntoAnotherChannel)
{
    int recalled = 0;
    for (const auto& entry : *mManager->GetLibrariesList(eLibraryLocationFactory)) {
        const sLibraryKey key = entry->GetKey();
        if (key.mType == eLibraryTypeFX)
            continue;
        // The type of the preset picks the table, because trim, PEQ, compressor and delay stand in
        // both with different targets. The FX PEQ type goes with the inputs, whose table holds the
        // FX return's PEQ.
        const auto& targets = key.mType == eLibraryTypeMix || key.mType == eLibraryTypeGEQ ? kFactoryMixTargets
                                                                                            : kFactoryInputTargets;
        const QList<eLibraryObject> objects = key.GetLibraryObjects();
        const QList<QList<UBYTE>> data = entry->GetAllLibraryData();
        for (int i = 0; i < objects.size(); ++i) {
            if (data.at(i).isEmpty())
                continue;
            SCOPED_TRACE(key.Description().toStdString() + " " + key.GetLibraryObjectDescription(objects[i]).toStdString());
            // Checked before at(), which would throw on an object the table lacks; this way the
            // failure names the preset and object.
            ASSERT_EQ(targets.count(objects[i]), 1u);
            const char* target = targets.at(objects[i]);
            Recall(target, data.at(i));
            // The whole block is compared, so a byte that was dropped, added or altered on the way
            // shows up.
            EXPECT_EQ(Status(target), std::vector<UBYTE>(data.at(i).begin(), data.at(i).end()));
            ++recalled;
        }
    }
    // A lower bound, so more presets can be added freely while a loop that skipped nearly
    // everything still fails.
    EXPECT_GE(recalled, 20);
}

} // namespace
