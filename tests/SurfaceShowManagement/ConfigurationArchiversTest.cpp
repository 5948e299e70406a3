// The mixer, input and MIDI configuration areas: their files byte for byte,
// and what a recall sends to the rack from good and damaged files.
#include "ShowRackFixture.h"
#include "ShowTestSupport.h"
#include "support/MixerConfigurations.h"

#include "KRX/Surface/Core/ShowManagement/InputConfigurationArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/MIDISettingsArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/MixConfigurationArchiverRestorer.h"

#include <QDir>

namespace {

// Each test puts known settings into the discovery object or a file, runs an archiver against the
// Tmp/Show folder, and compares exact file bytes, decoded settings, the messages the rack identity
// received, or the discovery object's value. Archive takes its values from the discovery object,
// so that object must be filled first. The input recall is observed as method 265 messages, which
// are read only after Pump, while the MIDI recall is read straight back from the discovery object.
// Expected errors are announced before the call that logs them.
class ConfigurationArchiversTest : public cShowRackFixture, protected cShowTestFiles
{
protected:
    QDir ShowFolder() const { return QDir(TempPath() + "/Tmp/Show"); }
    // Must name the same folder as ShowFolder(), or the tests would inspect files the archivers
    // never touch.
    QString File(const char* relative) const { return TempPath() + "/Tmp/Show/" + relative; }
    // Puts a configuration into the discovery object as the rack would report it.
    void Report(const sMixerConfigurationSettings& settings)
    {
        cQZNetMessage message(12);
        settings.PackQZNetMessage(message, 0);
        // The arguments are value, then position: the last of the 12 bytes is set to 0 after
        // packing, so its content is known.
        message.SetDataBufferUBYTE(0, 11);
        // A failed ASSERT leaves only this helper, so the calling test would still run on.
        ASSERT_TRUE(Discovery()->StoreMixerConfiguration(&message));
    }
};

TEST_F(ConfigurationArchiversTest, TheMixerConfigurationFileKeepsTheFlagBeforeTheMainMode)
{
    sMixerConfigurationSettings settings;
    // Neighbouring fields mostly get different values, so two swapped bytes in the file would
    // show.
    settings.mNumberOfMonoGroups = 4;
    settings.mNumberOfStereoGroups = 2;
    settings.mNumberOfMonoFXSends = 3;
    settings.mNumberOfStereoFXSends = 1;
    settings.mNumberOfMonoAuxes = 8;
    settings.mNumberOfStereoAuxes = 5;
    settings.mMainMixMode = 2;
    settings.mMainLRStereo = true;
    settings.mNumberOfStereoMatrices = 2;
    settings.mNumberOfMonoMatrices = 3;
    settings.mNumberOfPAFLs = 2;
    ASSERT_TRUE(settings.IsValid());
    Report(settings);
    cMixConfigurationArchiverRestorer archiver;
    archiver.Archive(ShowFolder());
    EXPECT_TRUE(archiver.GetArchiveComplete());
    // Version 1, eleven settings bytes, then the end mark 0x17. The stereo flag (1) comes before
    // the main mode (2), and stereo matrices (2) before mono ones (3), although groups, sends and
    // auxes put mono first.
    const QByteArray expected("\x01\x04\x02\x03\x01\x08\x05\x01\x02\x02\x03\x02\x17", 13);
    EXPECT_EQ(ReadFile(File("MixConfig/MixConfig.dat")), expected);
    EXPECT_EQ(archiver.ExtractMixerConfigurationSettings(ShowFolder()), settings);
}

TEST_F(ConfigurationArchiversTest, DamagedMixerConfigurationFiles)
{
    cMixConfigurationArchiverRestorer archiver;
    const sMixerConfigurationSettings zero;
    sMixerConfigurationSettings stored;
    // Matches the bytes written below: offset 1 holds the 4 mono groups, offset 7 the flag, offset
    // 8 the main mode 1.
    stored.mNumberOfMonoGroups = 4;
    stored.mMainMixMode = 1;

    // A wrong end mark still loads the record.
    WriteFile(File("MixConfig/MixConfig.dat"), QByteArray("\x01\x04\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x16", 13));
    // The end mark is reported in decimal: 0x16 is 22, where 0x17 (23) is expected.
    ExpectError("Unexpected Mixer Configuration Data sentinel: 22");
    EXPECT_EQ(archiver.ExtractMixerConfigurationSettings(ShowFolder()), stored);

    // In contrast to a wrong end mark, these yield all defaults. An empty file counts as version
    // 0, and the four-byte file's group count of 4 is dropped rather than kept as a partial
    // result.
    const struct {
        QByteArray mFile;
        const char* mError;
    } cases[] = {
        {QByteArray(), "Invalid Mixer Configuration Settings Version: 0"},
        {QByteArray("\x02\x04\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x17", 13),
         "Invalid Mixer Configuration Settings Version: 2"},
        {QByteArray("\x01\x04\x00\x00", 4), "Mixer Configuration Data too short"},
    };
    for (const auto& c : cases) {
        WriteFile(File("MixConfig/MixConfig.dat"), c.mFile);
        ExpectError(c.mError);
        EXPECT_EQ(archiver.ExtractMixerConfigurationSettings(ShowFolder()), zero) << c.mError;
    }
    QFile::remove(File("MixConfig/MixConfig.dat"));
    ExpectError("Could not open mixer configuration file");
    EXPECT_EQ(archiver.ExtractMixerConfigurationSettings(ShowFolder()), zero);
}

TEST_F(ConfigurationArchiversTest, TheInputConfigurationGoesToTheRackAsSixtyFourBytes)
{
    cQZNetMessage report(64);
    // Only the first and last pairs are stereo, so a shifted or shortened list would be noticed.
    for (int i = 0; i < 64; ++i)
        report.SetDataBufferUBYTE(i == 0 || i == 63 ? 1 : 0, i);
    ASSERT_TRUE(Discovery()->StoreInputStereoConfiguration(&report));
    cInputConfigurationArchiverRestorer archiver;
    archiver.Archive(ShowFolder());
    const QList<QByteArray> lines = ReadFile(File("InputConfig/InputConfig.dat")).split('\n');
    ASSERT_EQ(lines.size(), 66); // 65 lines, each ended
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], "1");
    EXPECT_EQ(lines[2], "0");
    EXPECT_EQ(lines[64], "1");

    // Drops earlier traffic, so the comparison below proves that the recall sent exactly one
    // message.
    mIdentity->ClearReceived();
    archiver.Restore(ShowFolder(), 6);
    Pump();
    EXPECT_TRUE(archiver.WasConfigurationSent());
    std::vector<UBYTE> expected(64, 0);
    expected[0] = expected[63] = 1;
    EXPECT_EQ(mIdentity->DataReceivedWithMethod(265), std::vector<std::vector<UBYTE>>{expected});

    // Fewer lines: the missing pairs are mono.
    WriteFile(File("InputConfig/InputConfig.dat"), "1\n0\n1\n");
    mIdentity->ClearReceived();
    archiver.Restore(ShowFolder(), 6);
    Pump();
    expected.assign(64, 0);
    // After version 1, the file gives 0 for pair 0 and 1 for pair 1; the other 62 are filled with
    // 0, and the message still has 64 bytes.
    expected[1] = 1;
    EXPECT_EQ(mIdentity->DataReceivedWithMethod(265), std::vector<std::vector<UBYTE>>{expected});
}

TEST_F(ConfigurationArchiversTest, AnInputConfigurationThatCannotBeReadIsNotSent)
{
    cInputConfigurationArchiverRestorer archiver;
    archiver.Restore(ShowFolder(), 6); // missing: nothing, silently
    WriteFile(File("InputConfig/InputConfig.dat"), "2\n1\n");
    ExpectError("Invalid Version Number");
    archiver.Restore(ShowFolder(), 6);
    Pump();
    // Checked after both attempts, so neither the missing file nor version 2 may have set the
    // flag.
    EXPECT_FALSE(archiver.WasConfigurationSent());
    EXPECT_TRUE(mIdentity->DataReceivedWithMethod(265).empty());
}

TEST_F(ConfigurationArchiversTest, TheMIDIChannelRoundTrips)
{
    cMIDISettingsArchiverRestorer archiver;
    Discovery()->SetMIDIChannelNumber(11);
    archiver.Archive(ShowFolder());
    EXPECT_EQ(ReadFile(File("MIDI/MIDISettings.dat")), QByteArray("1\n11\n"));
    // Moves the channel away from 11, so the value read back can only come from the file.
    Discovery()->SetMIDIChannelNumber(2);
    archiver.Restore(ShowFolder(), 6);
    EXPECT_EQ(Discovery()->GetMIDIChannel(), 11);

    WriteFile(File("MIDI/MIDISettings.dat"), "3\n5\n"); // another version: nothing, silently
    archiver.Restore(ShowFolder(), 6);
    // The file's 5 is ignored and the channel from the previous recall stays.
    EXPECT_EQ(Discovery()->GetMIDIChannel(), 11);
    WriteFile(File("MIDI/MIDISettings.dat"), "257\n260\n"); // low 8 bits: version 1, channel 4
    archiver.Restore(ShowFolder(), 6);
    EXPECT_EQ(Discovery()->GetMIDIChannel(), 4);

    QFile::remove(File("MIDI/MIDISettings.dat"));
    // Unlike the input configuration, a missing MIDI file is reported, and the channel stays at 4.
    ExpectError("Could not open file");
    archiver.Restore(ShowFolder(), 6);
    EXPECT_EQ(Discovery()->GetMIDIChannel(), 4);
}

} // namespace
