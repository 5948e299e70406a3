/*
 * Checks how a mixer configuration turns strip counts into a row of numbered buses, and how its
 * three byte forms are written and read. Buses run in a fixed order: mono groups, stereo groups,
 * mono FX sends, mono auxes, stereo FX sends, stereo auxes, mains, PAFLs, mono matrices, stereo
 * matrices. A stereo strip or a PAFL takes two buses, so a strip's bus depends on the counts of
 * everything before it. The lookup tests go from bus to strip and back, and the codec tests
 * compare exact bytes before feeding in damaged ones.
 */
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"

#include "QZNet/Core/QZNetMessage.h"
#include "support/MixerConfigurations.h"
#include "support/QZTestFixture.h"

#include <QBuffer>
#include <QFile>

namespace {
sMixerConfigurationSettings WorkedExample() { return WorkedExampleMixerConfiguration(); }

// The nine counts all differ, so two swapped fields show up in the byte and text tests. The layout
// adds up to 84 buses, more than the 64 that IsValid accepts, so a successful load of it also
// shows that reading does not apply that limit.
sMixerConfigurationSettings Distinct()
{
    sMixerConfigurationSettings s = MakeMixerConfiguration(1, 2, 3, 4, 5, 6, eMainMix51Surround, 10, 9, 8);
    s.mMainLRStereo = true;
    return s;
}

using cMixerConfigurationTest = cTraceTest;
} // namespace

TEST_F(cMixerConfigurationTest, DefaultHasNoMixesAndIsValid)
{
    sMixerConfigurationSettings s;
    EXPECT_EQ(s.GetNumberOfMixes(), 0);
    EXPECT_TRUE(s.IsValid());
    for (int mix = 0; mix < 64; ++mix) {
        // A bus without a strip also answers strip number 0, the number of a real first strip, so
        // the type has to be looked at before the number.
        EXPECT_EQ(s.GetChannelStripTypeFromMixNumber(mix), eNoChannelStrip);
        EXPECT_EQ(s.GetChannelStripTypeNumberFromMixNumber(mix), 0);
    }
}

TEST_F(cMixerConfigurationTest, WorkedExampleLayout)
{
    const sMixerConfigurationSettings s = WorkedExample();
    EXPECT_EQ(s.GetNumberOfMixes(), 20);
    // Both legs of a stereo strip give the same strip number: buses 2 and 3 are stereo group 0.
    // Buses 14 and 15 follow the two mains and belong to the PAFL pair, which has no strip type,
    // and 20 is one past the last bus.
    const struct {
        UBYTE mix;
        eChannelStripType type;
        UBYTE number;
    } cases[] = {{0, eMonoGroupChannelStrip, 0},    {1, eMonoGroupChannelStrip, 1},  {2, eStereoGroupChannelStrip, 0},
                 {3, eStereoGroupChannelStrip, 0},  {4, eMonoFXSendChannelStrip, 0}, {6, eMonoAuxChannelStrip, 0},
                 {7, eMonoAuxChannelStrip, 1},      {8, eStereoFXSendChannelStrip, 0}, {10, eStereoAuxChannelStrip, 0},
                 {12, eMainChannelStrip, 0},        {13, eMainChannelStrip, 1},      {14, eNoChannelStrip, 0},
                 {15, eNoChannelStrip, 0},          {16, eMonoMatrixChannelStrip, 0}, {17, eMonoMatrixChannelStrip, 1},
                 {18, eStereoMatrixChannelStrip, 0}, {19, eStereoMatrixChannelStrip, 0}, {20, eNoChannelStrip, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(s.GetChannelStripTypeFromMixNumber(c.mix), c.type) << int(c.mix);
        EXPECT_EQ(s.GetChannelStripTypeNumberFromMixNumber(c.mix), c.number) << int(c.mix);
    }
    EXPECT_EQ(s.GetNumberOfMixChannel(eStereoMatrixChannelStrip, 0), 18);
    // 255 means there is no such bus. The only stereo matrix is number 0, on buses 18 and 19, so
    // number 1 is past the count.
    EXPECT_EQ(s.GetNumberOfMixChannel(eStereoMatrixChannelStrip, 1), 255);
    EXPECT_EQ(s.GetNumberOfMixChannel(sChannelStripKey(eMainChannelStrip, 1)), 13);
    // Stereo auxes start at bus 10 and take two buses each, so number 3 works out as 10 + 2 * 3 =
    // 16 although that bus really holds a mono matrix. GetNumberOfMixChannel checks the count and
    // answers 255 for the same request.
    EXPECT_EQ(s.GetBusNumberForMix(eStereoAuxChannelStrip, 3), 10 + 6); // no range check
    EXPECT_EQ(s.GetNumberOfMixChannel(eStereoAuxChannelStrip, 3), 255);
    EXPECT_EQ(s.GetChannelStripTypeNameFromMixNumber(8), "Stereo FX");
    EXPECT_EQ(s.GetChannelStripStereoSideNameFromMixNumber(9), "Right");
    EXPECT_EQ(s.GetChannelStripStereoSideNameFromMixNumber(0), "");
    // A mono strip has an empty side name, while a bus with no strip has a null one, so callers
    // can tell the two apart.
    EXPECT_FALSE(s.GetChannelStripStereoSideNameFromMixNumber(0).isNull());
    EXPECT_TRUE(s.IsMixChannelStereo(10));
    EXPECT_TRUE(s.IsMixChannelStereoLHS(10));
    EXPECT_FALSE(s.IsMixChannelStereoLHS(11));
    EXPECT_FALSE(s.IsMixChannelStereo(12));
    EXPECT_TRUE(s.DoesMixChannelExist(eMonoAuxChannelStrip, 1));
    EXPECT_FALSE(s.DoesMixChannelExist(eMonoAuxChannelStrip, 2));
    EXPECT_FALSE(s.DoesMixChannelExist(eStereoIEMChannelStrip, 0));
    EXPECT_EQ(s.GetNumberOfChannels(eMonoWedgeChannelStrip), 255);
}

// One mono FX send puts the stereo FX send and the stereo aux after it on odd
// buses: their left legs are still the first bus of each pair.
TEST_F(cMixerConfigurationTest, StereoLegsAfterAnOddMonoCount)
{
    // The buses come out as groups 0-1, stereo group 2-3, FX send 4, auxes 5-6, stereo FX 7-8,
    // stereo aux 9-10, mains 11-12, PAFL 13-14, mono matrix 15 and stereo matrix 16-17. Testing
    // for an even bus number would therefore get the legs from 7 to 10 wrong.
    const sMixerConfigurationSettings s = MakeMixerConfiguration(2, 1, 1, 1, 2, 1, eMainMixLR, 1, 1, 1);
    const struct {
        UBYTE mix;
        bool left;
        const char* side;
    } cases[] = {{2, true, "Left"},  {3, false, "Right"}, {7, true, "Left"},   {8, false, "Right"},
                 {9, true, "Left"},  {10, false, "Right"}, {16, true, "Left"}, {17, false, "Right"},
                 {4, false, ""},     {5, false, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(s.IsMixChannelStereoLHS(c.mix), c.left) << int(c.mix);
        EXPECT_EQ(s.GetChannelStripStereoSideNameFromMixNumber(c.mix).toStdString(), c.side) << int(c.mix);
    }
    EXPECT_EQ(s.GetNumberOfMixChannel(eStereoAuxChannelStrip, 0), 9);
}

TEST_F(cMixerConfigurationTest, StereoMainsInLCRAndSurround)
{
    sMixerConfigurationSettings s;
    s.mMainMixMode = eMainMixLCR;
    // With the flag set, main buses 0 and 1 become the two legs of strip 0. Strip number 1 is then
    // no longer valid, but the third strip keeps number 2 instead of moving down.
    s.mMainLRStereo = true;
    EXPECT_EQ(s.GetNumberOfMainMixChannels(), 4);
    EXPECT_EQ(s.GetNumberOfActiveMainMixChannels(), 3);
    EXPECT_TRUE(s.IsMainChannelStripNumberValid(0));
    EXPECT_FALSE(s.IsMainChannelStripNumberValid(1));
    EXPECT_TRUE(s.IsMainChannelStripNumberValid(2));
    EXPECT_FALSE(s.IsMainChannelStripNumberValid(3));
    EXPECT_EQ(s.GetChannelStripStereoSideNameFromMixNumber(0), "Left");
    EXPECT_EQ(s.GetChannelStripStereoSideNameFromMixNumber(1), "Right");
    EXPECT_EQ(s.GetChannelStripStereoSideNameFromMixNumber(2), "");
    EXPECT_TRUE(s.IsMixChannelStereoLHS(0));
    EXPECT_FALSE(s.IsMixChannelStereoLHS(1));
    EXPECT_EQ(s.GetChannelStripTypeNumberFromMixNumber(1), 0);

    // In surround the flag gangs two pairs, buses 0-1 and 4-5, and leaves 2 and 3 mono. Bus 5
    // therefore answers with strip number 4, the number of its left leg.
    s.mMainMixMode = eMainMix51Surround;
    EXPECT_TRUE(s.IsMixChannelStereo(0));
    EXPECT_TRUE(s.IsMixChannelStereo(1));
    EXPECT_FALSE(s.IsMixChannelStereo(2));
    EXPECT_FALSE(s.IsMixChannelStereo(3));
    EXPECT_TRUE(s.IsMixChannelStereo(4));
    EXPECT_TRUE(s.IsMixChannelStereoLHS(4));
    EXPECT_EQ(s.GetChannelStripTypeNumberFromMixNumber(5), 4);
}

// Every main mode, ganged and individual: how many buses the main block takes,
// which of them carry a strip, and where strip n's bus sits behind two groups.
TEST_F(cMixerConfigurationTest, EveryMainModeGivesItsBusesAndStrips)
{
    // The three-channel modes still reserve four buses, so whatever follows the mains starts one
    // bus later than the active count suggests. Strip strings are indexed by strip number:
    // "V-V---" means only 0 and 2 are valid.
    const struct {
        UBYTE mode;
        UBYTE mains;
        UBYTE active;
        const char* gangedStrips;     // valid strip numbers 0-5 with the main LR stereo flag set
        const char* individualStrips; // and without
    } cases[] = {{eMainMixNone, 0, 0, "------", "------"}, {eMainMixLR, 2, 2, "V-----", "VV----"},
                 {eMainMixLRMsum, 4, 3, "V-V---", "VVV---"}, {eMainMixLRM, 4, 3, "V-V---", "VVV---"},
                 {eMainMixLCR, 4, 3, "V-V---", "VVV---"},     {eMainMix51Surround, 6, 6, "V-VVV-", "VVVVVV"}};
    for (const auto& c : cases) {
        sMixerConfigurationSettings s = MakeMixerConfiguration(2, 0, 0, 0, 0, 0, c.mode, 0, 0, 0);
        EXPECT_EQ(s.GetNumberOfMainMixChannels(), c.mains) << int(c.mode);
        EXPECT_EQ(sMixerConfigurationSettings::GetNumberOfMainMixChannels(static_cast<eMainMixMode>(c.mode)), c.mains);
        EXPECT_EQ(s.GetNumberOfActiveMainMixChannels(), c.active) << int(c.mode);
        EXPECT_EQ(s.GetNumberOfChannels(eMainChannelStrip), c.active) << int(c.mode);
        EXPECT_EQ(s.GetNumberOfMixes(), 2 + c.mains) << int(c.mode);
        for (UBYTE n = 0; n < 6; ++n) {
            s.mMainLRStereo = true;
            EXPECT_EQ(s.IsMainChannelStripNumberValid(n), c.gangedStrips[n] == 'V') << int(c.mode) << " " << int(n);
            s.mMainLRStereo = false;
            EXPECT_EQ(s.IsMainChannelStripNumberValid(n), c.individualStrips[n] == 'V') << int(c.mode) << " " << int(n);
            EXPECT_EQ(s.DoesMixChannelExist(eMainChannelStrip, n), n < c.active) << int(c.mode) << " " << int(n);
            // Every main bus has its number, the fourth of a three-channel mode too.
            EXPECT_EQ(s.GetNumberOfMixChannel(eMainChannelStrip, n), n < c.mains ? 2 + n : 255) << int(c.mode);
            // This holds even for eMainMixNone, because the bus is worked out from the start of
            // the main block without looking at the mode's count.
            EXPECT_EQ(s.GetBusNumberForMix(eMainChannelStrip, n), 2 + n) << int(c.mode);
        }
    }
}

// Two limits apply: at most 16 FX sends, where a stereo send counts once, and at most 64 buses,
// where it counts twice.
TEST_F(cMixerConfigurationTest, Validity)
{
    sMixerConfigurationSettings s;
    s.mNumberOfMonoFXSends = 10;
    s.mNumberOfStereoFXSends = 7;
    EXPECT_FALSE(s.IsValid()); // 17 FX sends
    s.mNumberOfStereoFXSends = 6;
    EXPECT_TRUE(s.IsValid());

    sMixerConfigurationSettings full;
    // 58 groups and 6 surround mains fill the 64 buses exactly. One PAFL then adds two.
    full.mNumberOfMonoGroups = 58;
    full.mMainMixMode = eMainMix51Surround;
    EXPECT_EQ(full.GetNumberOfMixes(), 64);
    EXPECT_TRUE(full.IsValid());
    full.mNumberOfPAFLs = 1;
    EXPECT_FALSE(full.IsValid()); // 66
}

TEST_F(cMixerConfigurationTest, UnknownMainModeCountsNoMainsWhenJudged)
{
    // Validity judges the FX units and the bus total; an unknown main mode is
    // logged and counts as no main buses, not refused for itself.
    ExpectError("Unknown Main Mix Mode");
    sMixerConfigurationSettings s;
    s.mNumberOfMonoGroups = 58;
    s.mMainMixMode = 6;
    EXPECT_TRUE(s.IsValid()); // 58 buses
    // With 64 groups there is no room left, so a single bus counted for the unknown mode would
    // make this fail.
    s.mNumberOfMonoGroups = 64;
    EXPECT_TRUE(s.IsValid()); // 64 buses
    s.mNumberOfPAFLs = 1;
    EXPECT_FALSE(s.IsValid()); // 66 buses
    s.mNumberOfPAFLs = 0;
    s.mNumberOfMonoGroups = 0;
    s.mNumberOfMonoFXSends = 17;
    EXPECT_FALSE(s.IsValid()); // 17 FX sends
}

// The fallback value depends on the query: 255 for a count or a checked bus lookup, 0 from
// GetBusNumberForMix, false for existence and a null string for names. The types named in the
// messages are 12 for the FX return and 13 for the DCA.
TEST_F(cMixerConfigurationTest, UnsupportedQueriesAreLogged)
{
    ExpectError("Unknown Main Mix Mode");
    ExpectError("MixChannel = 3 Not found!");
    ExpectError("Not Valid Function for this type of channel");
    ExpectError("Asked for a bus for an invalid channel strip type: 12");
    ExpectError("Checking Mix exists for unhandled type 13");
    sMixerConfigurationSettings s;
    EXPECT_TRUE(s.GetChannelStripTypeNameFromMixNumber(3).isNull());
    EXPECT_EQ(s.GetNumberOfMixChannel(eInputChannelStrip, 0), 255);
    EXPECT_EQ(s.GetNumberOfChannels(eDCAChannelStrip), 255);
    EXPECT_EQ(s.GetBusNumberForMix(eFXReturnChannelStrip, 0), 0);
    EXPECT_FALSE(s.DoesMixChannelExist(eDCAChannelStrip, 0));
    EXPECT_TRUE(s.GetChannelStripStereoSideNameFromMixNumber(3).isNull());
    s.mMainMixMode = 9;
    EXPECT_EQ(s.GetNumberOfMainMixChannels(), 0);
    EXPECT_EQ(s.GetNumberOfMixChannel(eMainChannelStrip, 0), 255);
}

// A round trip alone would pass if writer and reader swapped the same two fields, so each form is
// also compared with fixed bytes. Storage puts mode before stereo flag and stereo matrices before
// mono ones; the message has the matrices the other way round and ahead of the mode; the file puts
// the flag before the mode.
TEST_F(cMixerConfigurationTest, ThreeByteOrdersAreKeptApart)
{
    const sMixerConfigurationSettings s = Distinct();

    UBYTE storage[MixerConfigurationCodec::kStorageSize];
    MixerConfigurationCodec::ToStorage(s, storage);
    const UBYTE storageExpected[] = {1, 2, 3, 4, 5, 6, 5, 1, 8, 9, 10};
    EXPECT_EQ(0, memcmp(storage, storageExpected, sizeof(storage)));
    sMixerConfigurationSettings fromStorage;
    MixerConfigurationCodec::FromStorage(storage, fromStorage);
    EXPECT_EQ(fromStorage, s);

    cQZNetMessage message;
    // Starting at offset 3 shows that packing honours the start position. It returns the position
    // after its 11 bytes, 3 + 11 = 14, ready for a following field.
    message.SetLength(3 + 11);
    EXPECT_EQ(s.PackQZNetMessage(message, 3), 14);
    const UBYTE messageExpected[] = {1, 2, 3, 4, 5, 6, 9, 8, 5, 1, 10};
    EXPECT_EQ(0, memcmp(message.GetDataBuffer() + 3, messageExpected, 11));
    sMixerConfigurationSettings fromMessage;
    EXPECT_EQ(fromMessage.UnpackQZNetMessage(message, 3), 14);
    EXPECT_EQ(fromMessage, s);

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    buffer << s;
    // The file form wraps the 11 field bytes in a leading version, 1, and a closing sentinel,
    // 0x17, which makes 13 bytes.
    EXPECT_EQ(buffer.data(), QByteArray("\x01\x01\x02\x03\x04\x05\x06\x01\x05\x08\x09\x0A\x17", 13));
    // A QBuffer has one position for reading and writing, so it must go back to the start before
    // the read.
    buffer.seek(0);
    sMixerConfigurationSettings fromFile;
    buffer >> fromFile;
    EXPECT_EQ(fromFile, s);
}

TEST_F(cMixerConfigurationTest, BadFilesAreRefusedAndKeepWhatWasStored)
{
    AllowError("Invalid Mixer Configuration Settings Version");
    ExpectError("Invalid Mixer Configuration Settings Version: 2");
    ExpectError("Invalid Mixer Configuration Settings Version: 0");
    ExpectError("Mixer Configuration Data too short");
    ExpectError("Message too short");
    const QByteArray good("\x01\x01\x02\x03\x04\x05\x06\x01\x05\x08\x09\x0A\x17", 13);
    // An empty file is reported as version 0. The last entry holds every field and lacks only the
    // sentinel byte, yet it is still refused as too short.
    const QByteArray bad[] = {QByteArray(), QByteArray("\x02", 1) + good.mid(1), good.left(12)};
    for (const QByteArray& bytes : bad) {
        sMixerConfigurationSettings stored = WorkedExample();
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_FALSE(MixerConfigurationCodec::Read(buffer, stored));
        EXPECT_EQ(stored, WorkedExample());
    }
    cQZNetMessage shortMessage;
    // One byte fewer than the 11 that the fields need.
    shortMessage.SetLength(10);
    sMixerConfigurationSettings stored = WorkedExample();
    stored.UnpackQZNetMessage(shortMessage, 0);
    EXPECT_EQ(stored, WorkedExample());
}

// The sentinel must be present, but a wrong value is only logged: the fields are still taken and
// the read succeeds.
TEST_F(cMixerConfigurationTest, FileWithAnotherLastByteStillLoadsItsFields)
{
    ExpectError("Unexpected Mixer Configuration Data sentinel: 22");
    ExpectError("Unexpected Mixer Configuration Data sentinel: 0");
    const QByteArray fields("\x01\x01\x02\x03\x04\x05\x06\x01\x05\x08\x09\x0A", 12);

    QBuffer buffer;
    buffer.setData(fields + QByteArray("\x16", 1));
    buffer.open(QIODevice::ReadOnly);
    sMixerConfigurationSettings stored = WorkedExample();
    EXPECT_TRUE(MixerConfigurationCodec::Read(buffer, stored));
    EXPECT_EQ(stored, Distinct());

    const QString path = TempPath() + "/MixConfig.dat";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The explicit length of 1 is needed because a QByteArray built from a bare "\x00" would
        // be empty, which would test a short file instead.
        file.write(fields + QByteArray("\x00", 1));
    }
    const auto loaded = MixerConfigurationCodec::Load(path);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, Distinct());
    EXPECT_EQ(ErrorCount("Unexpected Mixer Configuration Data sentinel"), 2);
}

// Load gives an empty optional both for a missing file and for one with no bytes. Saving over the
// empty file then makes the same path loadable.
TEST_F(cMixerConfigurationTest, FileThatCannotBeReadGivesNoConfiguration)
{
    ExpectError("Could not open mixer configuration file");
    AllowError("Invalid Mixer Configuration Settings Version: 0");
    const QString path = TempPath() + "/MixConfig.dat";
    EXPECT_FALSE(MixerConfigurationCodec::Load(path).has_value());
    {
        QFile empty(path);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(MixerConfigurationCodec::Load(path).has_value());
    ASSERT_TRUE(MixerConfigurationCodec::Save(path, Distinct()));
    const auto loaded = MixerConfigurationCodec::Load(path);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, Distinct());
}

TEST_F(cMixerConfigurationTest, SummaryLine)
{
    // The main mode is printed as its number, 5 for surround, and the flag as a word.
    EXPECT_EQ(Distinct().SummaryText(), "New Mixer Configuration: MG = 1, SG = 2, MFx = 3, SFx = 4, MA = 5, SA = 6, "
                                        "MC = 5, MSt = true, P = 10MM = 9, SM = 8");
}
