/*
 * Checks the scene safe and recall filters of the stage box and the surface in the forms they
 * take: flags in memory, a network message and a versioned file. Flags are set at chosen places,
 * the filter is written out, single bytes are checked at worked-out offsets, and the result is
 * read back and compared. Message and file keep the flags of a rack record in different orders, so
 * an offset from one cannot be used in the other. Other tests feed in old, cut or damaged data and
 * check what is cleared, kept or refused. The rack filter also carries a mixer configuration,
 * which gives its mix records their meaning.
 */
#include "KRX/KRXCommon/Scene/StageBoxSceneSafesOrRecallFilter.h"
#include "KRX/KRXCommon/Scene/SurfaceSceneSafesOrRecallFilter.h"
#include "QZNet/Core/QZNetMessage.h"

#include "support/MixerConfigurations.h"
#include "support/QZTestFixture.h"

#include <QBuffer>
#include <QByteArray>

#include <cstring>
#include <string>

namespace {

using tFilterInput = sInputSceneSafeRecallFilter;
using tFilterMix = sMixSceneSafeRecallFilter;

// Helpers for both filters; FileForm and Scattered serve the rack, while ReadFile is a template so
// that the surface filter can use it too.
class SceneFiltersTest : public cTraceTest
{
protected:
    static QByteArray FileForm(const cStageBoxSceneSafesOrRecallFilter& filter)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        buffer << filter;
        return buffer.data();
    }
    template <class tFilter>
    static bool ReadFile(tFilter& filter, const QByteArray& bytes, qint64* consumed = nullptr)
    {
        // QBuffer needs an array it may modify, and the array has to outlive it, so the copy is
        // declared first.
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        const bool ok = filter.Read(buffer);
        // The position is reported after a failed read as well, which lets a test see how far the
        // reader got.
        if (consumed)
            *consumed = buffer.pos();
        return ok;
    }
    // A rack filter with a scatter of flags set in every area.
    static cStageBoxSceneSafesOrRecallFilter Scattered()
    {
        // Sets 14 flags, at least one in each area and often in the first or last record, so a
        // shifted offset shows up. The message test counts them, so its total must change with
        // this list.
        cStageBoxSceneSafesOrRecallFilter f;
        f.mMixerConfiguration = WorkedExampleMixerConfiguration();
        f.mInput[0].mFlag[tFilterInput::eTrim] = true;
        f.mInput[5].mFlag[tFilterInput::ePreampModel] = true;
        f.mInput[127].mFlag[tFilterInput::eNameColour] = true;
        f.mMix[10].mFlag[tFilterMix::eGEQ] = true;
        f.mMix[63].mFlag[tFilterMix::eNameColour] = true;
        f.mFX[15].mFlag[sFXSceneSafeRecallFilter::ePEQ] = true;
        f.mFXSend[3].mFlag[sFXSendSceneSafeRecallFilter::eDCA] = true;
        f.mFXReturn[31].mFlag[sFXReturnSceneSafeRecallFilter::eMute] = true;
        f.mDCA[7].mFlag[sDCASceneSafeRecallFilter::eOns] = true;
        f.mOther.mFlag[sStageBoxOtherSceneSafeRecallFilter::eIOPortCard2] = true;
        f.mOther.mFlag[sStageBoxOtherSceneSafeRecallFilter::eDigitalOutputSampleRate] = true;
        f.mPreamp[1].mFlag[0] = true;
        f.mExpanderPreamp[62].mFlag[0] = true;
        f.mIPControllers.mFlag[17] = true;
        return f;
    }
};

TEST_F(SceneFiltersTest, NewRackFilterHasNothingSetAndA3302ByteMessage)
{
    cStageBoxSceneSafesOrRecallFilter filter;
    EXPECT_FALSE(filter.AreAnyFiltersSet(WorkedExampleMixerConfiguration()));
    // A default configuration must work as well as a filled one.
    EXPECT_FALSE(filter.AreAnyFiltersSet(sMixerConfigurationSettings()));
    EXPECT_EQ(filter.GetMessageLength(), 3302);
}

TEST_F(SceneFiltersTest, RackMessageFormPlacesEveryAreaAndRoundTrips)
{
    const cStageBoxSceneSafesOrRecallFilter filter = Scattered();
    // Five bytes are already in the message, so the filter has to start at the given position and
    // not at zero. The position is then moved past what was written, ready for the next writer.
    cQZNetMessage message;
    message.SetLength(5);
    int position = 5;
    EXPECT_EQ(filter.AddSceneSafesOrRecallFilterToQZNetMessage(message, position), 5 + 3302);
    EXPECT_EQ(position, 5 + 3302);
    ASSERT_EQ(message.GetLength(), 5 + 3302);
    // Offsets below count from the start of the filter. Each area starts where the last one ends:
    // 128 inputs of 15 flags fill 1920 bytes, and 64 mixes of 12 flags bring that to 2688.
    const auto at = [&](int offset) { return message.GetDataBufferUBYTE(5 + offset); };
    EXPECT_EQ(at(0), 1);                       // input 0 Trim comes first
    EXPECT_EQ(at(5 * 15 + 2), 1);              // input 5 PreampModel
    EXPECT_EQ(at(127 * 15 + 14), 1);           // input 127 NameColour comes last
    EXPECT_EQ(at(1920 + 10 * 12 + 4), 1);      // mix 10 GEQ
    EXPECT_EQ(at(1920 + 63 * 12 + 11), 1);     // mix 63 NameColour
    EXPECT_EQ(at(2688 + 15 * 2 + 1), 1);       // FX 15 PEQ
    EXPECT_EQ(at(2720 + 3 * 5 + 3), 1);        // FX send 3 DCA
    EXPECT_EQ(at(2800 + 31 * 6 + 1), 1);       // FX return 31 Mute
    EXPECT_EQ(at(2992 + 7 * 4), 1);            // DCA 7 Ons
    EXPECT_EQ(at(3120 + 2), 1);                // IOPortCard2
    EXPECT_EQ(at(3120 + 10), 1);               // DigitalOutputSampleRate
    EXPECT_EQ(at(3131 + 1), 1);
    EXPECT_EQ(at(3195 + 62), 1);
    // The remote controller flags start at 3259, after 64 expander preamps from 3195. Flag 17 is
    // therefore at 3276.
    EXPECT_EQ(at(3275 + 1), 1);                // Lumo8 manager 1
    int set = 0;
    for (int i = 0; i < 3291; ++i)
        set += at(i);
    // The first 3291 bytes are all flags. A sum of 14, the number Scattered sets, proves that no
    // stray byte is set; the remaining 11 bytes hold the configuration.
    EXPECT_EQ(set, 14);
    EXPECT_EQ(at(3291), 2);                    // configuration: mono groups first

    cStageBoxSceneSafesOrRecallFilter read;
    int readPosition = 5;
    // Reading starts at the same offset and must end at the same place as writing did.
    EXPECT_EQ(read.GetSceneSafesOrRecallFilterFromQZNetMessage(message, readPosition), 5 + 3302);
    EXPECT_TRUE(read == filter);
}

TEST_F(SceneFiltersTest, TruncatedRackMessageChangesNothing)
{
    cStageBoxSceneSafesOrRecallFilter filter = Scattered();
    cQZNetMessage message;
    // One byte short of 3302. The bytes are all 1, so if part of the message were copied before
    // the length check, extra flags would appear in the comparison below.
    message.SetLength(3301);
    std::memset(message.GetDataBuffer(), 1, 3301);
    int position = 0;
    ExpectError("Truncated StageBox SceneSafesOrRecallFilter message");
    filter.GetSceneSafesOrRecallFilterFromQZNetMessage(message, position);
    // The position stays put too, so a caller cannot take the message for a consumed one.
    EXPECT_EQ(position, 0);
    EXPECT_TRUE(filter == Scattered());
}

TEST_F(SceneFiltersTest, RackFileFormVersion5RoundTrips)
{
    const cStageBoxSceneSafesOrRecallFilter filter = Scattered();
    const QByteArray bytes = FileForm(filter);
    // One version byte, 13 bytes of configuration with its own version and sentinel, 3291 flags
    // and a closing sentinel make 3306.
    ASSERT_EQ(bytes.size(), 3306);
    EXPECT_EQ(static_cast<UBYTE>(bytes[0]), 5);
    EXPECT_EQ(static_cast<UBYTE>(bytes[1]), 1);     // configuration file form: version 1
    EXPECT_EQ(static_cast<UBYTE>(bytes[13]), 23);   // and its sentinel
    // Trim has index 6 in the file but comes first in the message. The flag block starts at 14,
    // after the version and the configuration.
    EXPECT_EQ(static_cast<UBYTE>(bytes[14 + 6]), 1);   // input 0 Trim in record order
    EXPECT_EQ(static_cast<UBYTE>(bytes[14 + 5 * 15 + 8]), 1);
    EXPECT_EQ(static_cast<UBYTE>(bytes[1934 + 10 * 12 + 11]), 1); // mix 10 GEQ is last in the file order
    // The controller flags start at 3273, which is 14 plus their message offset of 3259.
    EXPECT_EQ(static_cast<UBYTE>(bytes[3273 + 17]), 1);
    EXPECT_EQ(static_cast<UBYTE>(bytes[3305]), 0x86);

    cStageBoxSceneSafesOrRecallFilter read;
    qint64 consumed = 0;
    ASSERT_TRUE(ReadFile(read, bytes, &consumed));
    EXPECT_EQ(consumed, 3306);
    EXPECT_TRUE(read == filter);
}

// Older files: build the version's block from the version-5 block.
TEST_F(SceneFiltersTest, RackFileFormOlderVersionsClearWhatTheyLack)
{
    cStageBoxSceneSafesOrRecallFilter full = Scattered();
    // With these flags all set, a flag that reads back as false must come from the version's
    // missing field and not from the source.
    full.mOther.SetAll(true);
    for (auto& input : full.mInput)
        input.SetAll(true);
    const QByteArray v5 = FileForm(full);
    // The version byte and the configuration are the same for each version here; only the first
    // byte is replaced later.
    const QByteArray head = v5.left(14);
    QByteArray inputs14;
    // PreampModel is the ninth flag of an input, index 8. Taking 8 flags before it and 6 after it
    // leaves 14 per input, or 1792 bytes in all.
    for (int i = 0; i < 128; ++i)
        inputs14 += v5.mid(14 + i * 15, 8) + v5.mid(14 + i * 15 + 9, 6); // without PreampModel
    const QByteArray middle = v5.mid(1934, 3134 - 1934);                // mixes to DCAs
    const QByteArray preamps = v5.mid(3145, 64);
    const QByteArray expanders = v5.mid(3209, 64);
    const QByteArray sentinel(1, static_cast<char>(0x86));

    struct sCase {
        int mVersion;
        QByteArray mBlock;
    };
    // Version 2 has the first ten of the eleven flags and lacks the output sample rate at the end.
    const QByteArray other10 = v5.mid(3134, 10);
    // Version 1 has one flag where later versions have three. It is set here on purpose: the
    // reader must not take it for the flag of port card 1, which has to stay clear.
    QByteArray other8 = v5.mid(3134, 1) + QByteArray(1, 1) + v5.mid(3134 + 4, 6);
    const sCase cases[] = {
        {1, inputs14 + middle + other8 + preamps + sentinel},
        {2, inputs14 + middle + other10 + preamps + sentinel},
        {3, inputs14 + middle + v5.mid(3134, 11) + preamps + expanders + sentinel},
        {4, v5.mid(14, 1920) + middle + v5.mid(3134, 11) + preamps + expanders + sentinel},
    };
    // For version 1 the sum is 1792 inputs, 1200 for mixes to DCAs, 8 others, 64 preamps and 1
    // sentinel, which makes 3065. Checking the sizes first keeps a wrongly built block from
    // looking like a reader error.
    const int lengths[] = {3065, 3067, 3132, 3260};
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mVersion);
        ASSERT_EQ(c.mBlock.size(), lengths[c.mVersion - 1]);
        QByteArray file = head + c.mBlock;
        file[0] = static_cast<char>(c.mVersion);
        cStageBoxSceneSafesOrRecallFilter read;
        // These flags are set beforehand because no version below 5 stores them, so the read has
        // to clear them actively.
        read.mIPControllers.SetAll(true);
        ASSERT_TRUE(ReadFile(read, file));
        // PreampModel came with version 4. The flags on both sides of it, up to DirectOut as the
        // last, must still land in their own places when the reader skips it.
        EXPECT_EQ(read.mInput[5].mFlag[tFilterInput::ePreampModel], c.mVersion >= 4);
        EXPECT_TRUE(read.mInput[5].mFlag[tFilterInput::eHPF]);
        EXPECT_TRUE(read.mInput[127].mFlag[tFilterInput::eDirectOut]);
        EXPECT_TRUE(read.mMix[10].mFlag[tFilterMix::eGEQ]);
        EXPECT_TRUE(read.mDCA[7].mFlag[sDCASceneSafeRecallFilter::eOns]);
        EXPECT_TRUE(read.mPreamp[1].mFlag[0]);
        const bool* other = read.mOther.mFlag;
        EXPECT_TRUE(other[sStageBoxOtherSceneSafeRecallFilter::ePatchBay]);
        EXPECT_EQ(other[sStageBoxOtherSceneSafeRecallFilter::eIOPortCard1], c.mVersion >= 2);
        EXPECT_TRUE(other[sStageBoxOtherSceneSafeRecallFilter::eFXGlobalTap]);
        EXPECT_EQ(other[sStageBoxOtherSceneSafeRecallFilter::eDigitalOutputSampleRate], c.mVersion >= 3);
        EXPECT_EQ(read.mExpanderPreamp[62].mFlag[0], c.mVersion >= 3);
        EXPECT_FALSE(read.mIPControllers.AreAnyFiltersSet());
    }
}

TEST_F(SceneFiltersTest, DamagedRackFilesChangeNothing)
{
    const QByteArray good = FileForm(Scattered());
    // 0 and 6 lie just outside the accepted range of 1 to 5.
    for (UBYTE version : {0, 6}) {
        QByteArray bad = good;
        bad[0] = static_cast<char>(version);
        cStageBoxSceneSafesOrRecallFilter read;
        qint64 consumed = 0;
        ExpectError("Invalid StageBox Scene Safes Or Recall Filter Version: " + std::to_string(version));
        EXPECT_FALSE(ReadFile(read, bad, &consumed));
        // Only the version byte has been consumed; the reader stops before the configuration.
        EXPECT_EQ(consumed, 1);
        EXPECT_TRUE(read == cStageBoxSceneSafesOrRecallFilter());
    }
    // Cut anywhere in the flag block: neither flags nor configuration change.
    for (int cut : {15, 2000, 3305}) {
        // A cut at 15 leaves one flag byte and a cut at 3305 lacks just the sentinel. In each case
        // the configuration was readable, yet it must not be taken over without the flags.
        cStageBoxSceneSafesOrRecallFilter read;
        ExpectError("Truncated SceneSafesOrRecallFilter");
        EXPECT_FALSE(ReadFile(read, good.left(cut)));
        EXPECT_TRUE(read == cStageBoxSceneSafesOrRecallFilter());
    }
    QByteArray wrongSentinel = good;
    wrongSentinel[3305] = 0;
    cStageBoxSceneSafesOrRecallFilter read;
    // A wrong sentinel is reported but does not refuse the file: Read returns true and the values
    // are kept, unlike after a cut.
    ExpectError("Unexpected StageBox Scene Safes Data length: 0");
    EXPECT_TRUE(ReadFile(read, wrongSentinel));
    EXPECT_TRUE(read == Scattered());
}

TEST_F(SceneFiltersTest, AnyFiltersSetLooksOnlyAtWhatTheConfigurationHas)
{
    const sMixerConfigurationSettings config = WorkedExampleMixerConfiguration(); // 3 FX send buses
    cStageBoxSceneSafesOrRecallFilter filter;
    filter.mMixerConfiguration = config;
    // Sends are counted from 0, so with three buses only records 0 to 2 matter. Records 5 and 3
    // hold set flags that must not count, and record 2 is the last one that does.
    filter.mFXSend[5].mFlag[sFXSendSceneSafeRecallFilter::eGain] = true;
    EXPECT_FALSE(filter.AreAnyFiltersSet(config));
    filter.mFXSend[3].mFlag[sFXSendSceneSafeRecallFilter::eMute] = true; // the first send past the three
    EXPECT_FALSE(filter.AreAnyFiltersSet(config));
    filter.mFXSend[2].mFlag[sFXSendSceneSafeRecallFilter::eGain] = true;
    EXPECT_TRUE(filter.AreAnyFiltersSet(config));

    cStageBoxSceneSafesOrRecallFilter mixes;
    mixes.mMixerConfiguration = config;
    // A stereo bus takes two mix records, and only the left one, here 10, is looked at.
    mixes.mMix[11].mFlag[tFilterMix::eGain] = true; // right side of the stereo aux
    EXPECT_FALSE(mixes.AreAnyFiltersSet(config));
    mixes.mMix[10].mFlag[tFilterMix::eGain] = true;
    EXPECT_TRUE(mixes.AreAnyFiltersSet(config));
    // A configuration without the stereo aux does not see it.
    EXPECT_FALSE(mixes.AreAnyFiltersSet(MakeMixerConfiguration(2, 1, 2, 1, 2, 0, eMainMixLR, 1, 2, 1)));
}

TEST_F(SceneFiltersTest, FittingMovesBusFlagsToTheirNewMixNumbers)
{
    const sMixerConfigurationSettings before = WorkedExampleMixerConfiguration();
    cStageBoxSceneSafesOrRecallFilter filter;
    // Fitting is given only the new configuration, so the filter's own one has to say which bus
    // each mix record belongs to.
    filter.mMixerConfiguration = before;
    filter.mMix[6].mFlag[tFilterMix::eMute] = true;    // mono aux 1
    filter.mMix[10].mFlag[tFilterMix::eDelay] = true;  // stereo aux 1, left
    filter.mMix[11].mFlag[tFilterMix::eDelay] = true;  // its right record carries no meaning
    filter.mMix[2].mFlag[tFilterMix::eGain] = true;    // stereo group 1
    filter.mInput[3].mFlag[tFilterInput::eGain] = true;

    cStageBoxSceneSafesOrRecallFilter same = filter;
    // Fitting to the same layout is no change at all, not even for the right record of the stereo
    // aux.
    same.FitFilterToMixerConfig(before);
    EXPECT_TRUE(same == filter);

    // Two more mono groups push everything after them up by two; no stereo group.
    const sMixerConfigurationSettings after = MakeMixerConfiguration(4, 0, 2, 1, 2, 1, eMainMixLR, 1, 2, 1);
    // The new mix numbers are asked of the configuration, so the checks follow the buses and not
    // fixed positions.
    const UBYTE aux = after.GetNumberOfMixChannel(eMonoAuxChannelStrip, 0);
    const UBYTE stereoAux = after.GetNumberOfMixChannel(eStereoAuxChannelStrip, 0);
    filter.FitFilterToMixerConfig(after);
    // The filter now carries the new configuration, which a later fit will start from.
    EXPECT_TRUE(filter.mMixerConfiguration == after);
    EXPECT_TRUE(filter.mMix[aux].mFlag[tFilterMix::eMute]);
    EXPECT_TRUE(filter.mMix[stereoAux].mFlag[tFilterMix::eDelay]);
    // The flag set on the old right record is not carried over; only the left record moves.
    EXPECT_FALSE(filter.mMix[stereoAux + 1].mFlag[tFilterMix::eDelay]);
    int set = 0;
    // Counts records with a flag, not flags. The two left are the mono aux and the stereo aux.
    for (const auto& mix : filter.mMix)
        set += mix.AreAnyFiltersSet();
    EXPECT_EQ(set, 2); // the stereo group is gone with its flags
    // Inputs do not depend on the bus layout and keep their places.
    EXPECT_TRUE(filter.mInput[3].mFlag[tFilterInput::eGain]);
}

TEST_F(SceneFiltersTest, OrCombinesFlagsAndKeepsTheConfiguration)
{
    cStageBoxSceneSafesOrRecallFilter safes;
    safes.mMixerConfiguration = WorkedExampleMixerConfiguration();
    safes.mInput[1].mFlag[tFilterInput::eMute] = true;
    cStageBoxSceneSafesOrRecallFilter scene = Scattered();
    // The two configurations differ on purpose, so a copied one would be noticed.
    scene.mMixerConfiguration = sMixerConfigurationSettings();
    safes.Or(scene);
    EXPECT_TRUE(safes.mInput[1].mFlag[tFilterInput::eMute]);
    EXPECT_TRUE(safes.mInput[0].mFlag[tFilterInput::eTrim]);
    EXPECT_TRUE(safes.mIPControllers.mFlag[17]);
    EXPECT_TRUE(safes.mMixerConfiguration == WorkedExampleMixerConfiguration());
    // Every flag of every area is carried over, nothing else is set.
    cStageBoxSceneSafesOrRecallFilter expected = Scattered();
    // Scattered carries the worked example configuration, the one safes must still have, so one
    // comparison covers both flags and configuration.
    expected.mInput[1].mFlag[tFilterInput::eMute] = true;
    EXPECT_TRUE(safes == expected);
    // Reset clears the flags but leaves the configuration alone.
    safes.Reset();
    EXPECT_FALSE(safes.AreAnyFiltersSet(WorkedExampleMixerConfiguration()));
    EXPECT_TRUE(safes.mMixerConfiguration == WorkedExampleMixerConfiguration());
}

TEST_F(SceneFiltersTest, TheFlatBlockIsTheRecordsInMemberOrder)
{
    cStageBoxSceneSafesOrRecallFilter filter;
    filter.mMixerConfiguration = WorkedExampleMixerConfiguration();
    filter.SetMixFlag(10, cStageBoxSceneSafesOrRecallFilter::eMixGEQ, true);
    filter.SetInputFlag(127, cStageBoxSceneSafesOrRecallFilter::eInputDirectOutput, true);
    filter.SetDCAFlag(31, cStageBoxSceneSafesOrRecallFilter::eDCAMute, true);
    // Writing past the last DCA does nothing, while asking for a record past the end, as with 40
    // below, gives the last one, 31.
    filter.SetDCAFlag(32, cStageBoxSceneSafesOrRecallFilter::eDCAMute, true); // past the last: ignored
    EXPECT_TRUE(filter.mMix[10].mFlag[tFilterMix::eGEQ]);
    EXPECT_TRUE(filter.mInput[127].mFlag[tFilterInput::eDirectOut]);
    const UBYTE* bytes = filter.Bytes();
    // In memory the flags have the record order, so GEQ is found by its record index and not by
    // its place in the message.
    EXPECT_EQ(bytes[cStageBoxSceneSafesOrRecallFilter::kMixOffset + 10 * 12 + tFilterMix::eGEQ], 1);
    EXPECT_EQ(bytes[127 * 15 + 14], 1);
    EXPECT_EQ(bytes[cStageBoxSceneSafesOrRecallFilter::kMixerConfigurationOffset], 2);
    EXPECT_EQ(bytes[cStageBoxSceneSafesOrRecallFilter::kDCAOffset + 31 * 4 + 2], 1);
    EXPECT_EQ(filter.DCARecord(40), filter.DCARecord(31));
    EXPECT_EQ(filter.MixRecord(10)[cStageBoxSceneSafesOrRecallFilter::eMixGEQ], 1);
    int set = 0;
    // The 11 configuration bytes lie between inputs and mixes, at 1920 to 1930, and are left out
    // of the count. The three flags left prove that the call for DCA 32 wrote nowhere else.
    for (int i = 0; i < cStageBoxSceneSafesOrRecallFilter::kSize; ++i)
        if (i < 1920 || i >= 1931)
            set += bytes[i];
    EXPECT_EQ(set, 3);
}

TEST_F(SceneFiltersTest, SurfaceFilterMessageAndFileForms)
{
    cSurfaceSceneSafesOrRecallFilter filter;
    EXPECT_FALSE(filter.AreAnyFiltersSet());
    // 9 other flags, 26 soft keys, 64 strip flags, 8 surface preamps, 32 expander preamps and 32
    // controllers make 171.
    EXPECT_EQ(filter.GetMessageLength(), 171);
    filter.mMIDIStrip[31].mFlag[sMIDIStripSceneSafeRecallFilters::eNameAndColour] = true;
    EXPECT_TRUE(filter.AreAnyFiltersSet());
    filter.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eIOPortCard4] = true;
    filter.mSoftKey[25] = true;
    filter.mExpanderPreamp[0].mFlag[0] = true;
    filter.mIPControllers.mFlag[31] = true;

    cQZNetMessage message;
    int position = 0;
    EXPECT_EQ(filter.AddSceneSafesOrRecallFilterToQZNetMessage(message, position), 171);
    // Strip flags start at 35, after 9 others and 26 soft keys, so the second flag of strip 31 is
    // at 35 + 31 * 2 + 1 = 98.
    EXPECT_EQ(message.GetDataBufferUBYTE(98), 1);
    EXPECT_EQ(message.GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(message.GetDataBufferUBYTE(34), 1);
    EXPECT_EQ(message.GetDataBufferUBYTE(107), 1);
    EXPECT_EQ(message.GetDataBufferUBYTE(170), 1);
    cSurfaceSceneSafesOrRecallFilter fromMessage;
    int readPosition = 0;
    EXPECT_EQ(fromMessage.GetSceneSafesOrRecallFilterFromQZNetMessage(message, readPosition), 171);
    EXPECT_TRUE(fromMessage == filter);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    buffer << filter;
    const QByteArray file = buffer.data();
    // The file adds a version byte in front and a sentinel behind, with no configuration, so the
    // strip flag moves from 98 to 99.
    ASSERT_EQ(file.size(), 173);
    EXPECT_EQ(static_cast<UBYTE>(file[0]), 5);
    EXPECT_EQ(static_cast<UBYTE>(file[99]), 1);
    EXPECT_EQ(static_cast<UBYTE>(file[172]), 0x92);
    cSurfaceSceneSafesOrRecallFilter fromFile;
    ASSERT_TRUE(ReadFile(fromFile, file));
    EXPECT_TRUE(fromFile == filter);

    cSurfaceSceneSafesOrRecallFilter untouched = filter;
    ExpectError("Truncated SceneSafesOrRecallFilter");
    // Only the sentinel is missing, and that is enough to refuse the file without touching the
    // filter.
    EXPECT_FALSE(ReadFile(untouched, file.left(172)));
    EXPECT_TRUE(untouched == filter);
}

TEST_F(SceneFiltersTest, SurfaceOlderVersionsClearWhatTheyLack)
{
    // Version 1: five bank/illumination/rotary flags, 26 soft keys, 32 strips.
    QByteArray v1(1 + 96, '\0');
    // Index 0 is the version, so a flag at byte n of the block is written at 1 + n. The block has
    // 95 flags and a sentinel.
    v1[0] = 1;
    v1[1] = 1;                 // BankSwitcherLeft
    v1[1 + 5] = 1;             // soft key 0 at byte 5 of the block
    v1[1 + 30] = 1;            // soft key 25 at byte 30
    v1[1 + 31 + 63] = 1;       // strip 31 NameAndColour
    v1[96] = static_cast<char>(0x92);
    cSurfaceSceneSafesOrRecallFilter read;
    // Flags that version 1 does not store are set beforehand, so the checks show that reading
    // clears them and does not just leave them alone.
    read.mOther.SetAll(true);
    read.mSurfacePreamp[3].mFlag[0] = true;
    read.mIPControllers.SetAll(true);
    ASSERT_TRUE(ReadFile(read, v1));
    using tOther = sSurfaceOtherSceneSafeRecallFilters;
    EXPECT_TRUE(read.mOther.mFlag[tOther::eBankSwitcherLeft]);
    // In later versions this flag comes first in the block, so a reader using the newer layout
    // would take the BankSwitcherLeft byte for it.
    EXPECT_FALSE(read.mOther.mFlag[tOther::eIOPortCard4]);
    EXPECT_FALSE(read.mOther.mFlag[tOther::eOutputPolarity]);
    EXPECT_FALSE(read.mOther.mFlag[tOther::eDigitalOutputSampleRate]);
    EXPECT_TRUE(read.mSoftKey[0]);
    EXPECT_TRUE(read.mSoftKey[25]);
    EXPECT_TRUE(read.mMIDIStrip[31].mFlag[sMIDIStripSceneSafeRecallFilters::eNameAndColour]);
    EXPECT_FALSE(read.mSurfacePreamp[3].mFlag[0]);
    EXPECT_FALSE(read.mIPControllers.AreAnyFiltersSet());

    // Version 3: port cards ahead of the bank switchers, surface preamps, no expanders.
    QByteArray v3(1 + 106, '\0');
    v3[0] = 3;
    v3[1] = 1;                 // IOPortCard4
    // Seven flags come before the soft keys here instead of five, so the preamps start at 7 + 26 +
    // 64 = 97.
    v3[1 + 7 + 26 + 64] = 1;   // surface preamp 0
    v3[106] = static_cast<char>(0x92);
    cSurfaceSceneSafesOrRecallFilter read3;
    read3.mExpanderPreamp[4].mFlag[0] = true;
    ASSERT_TRUE(ReadFile(read3, v3));
    EXPECT_TRUE(read3.mOther.mFlag[tOther::eIOPortCard4]);
    EXPECT_TRUE(read3.mSurfacePreamp[0].mFlag[0]);
    EXPECT_FALSE(read3.mExpanderPreamp[4].mFlag[0]);

    // Version 2: version 1 plus the surface preamps, the bank switchers still first.
    QByteArray v2(1 + 104, '\0');
    v2[0] = 2;
    v2[1] = 1;                 // BankSwitcherLeft
    // With five leading flags the preamps start at 95, two bytes earlier than in version 3.
    v2[1 + 5 + 26 + 64] = 1;   // surface preamp 0
    v2[104] = static_cast<char>(0x92);
    cSurfaceSceneSafesOrRecallFilter read2;
    read2.mOther.mFlag[tOther::eIOPortCard4] = true;
    ASSERT_TRUE(ReadFile(read2, v2));
    EXPECT_TRUE(read2.mOther.mFlag[tOther::eBankSwitcherLeft]);
    EXPECT_FALSE(read2.mOther.mFlag[tOther::eIOPortCard4]);
    EXPECT_TRUE(read2.mSurfacePreamp[0].mFlag[0]);

    // Version 4: everything but the remote controllers, the last expander preamp last.
    QByteArray v4(1 + 140, '\0');
    v4[0] = 4;
    v4[1] = 1;                 // IOPortCard4
    v4[139] = 1;               // expander preamp 31
    v4[140] = static_cast<char>(0x92);
    cSurfaceSceneSafesOrRecallFilter read4;
    read4.mIPControllers.SetAll(true);
    qint64 consumed = 0;
    ASSERT_TRUE(ReadFile(read4, v4, &consumed));
    // All 141 bytes are used: the version, 139 flags and the sentinel. A neighbour of the last
    // expander preamp is checked below to catch a shift by one.
    EXPECT_EQ(consumed, 141);
    EXPECT_TRUE(read4.mOther.mFlag[tOther::eIOPortCard4]);
    EXPECT_TRUE(read4.mExpanderPreamp[31].mFlag[0]);
    EXPECT_FALSE(read4.mExpanderPreamp[30].mFlag[0]);
    EXPECT_FALSE(read4.mIPControllers.AreAnyFiltersSet());

    cSurfaceSceneSafesOrRecallFilter bad;
    ExpectError("Invalid Surface Scene Safes Or Recall Filter Version: 9");
    // A single byte is enough, because the version is refused before a block is read.
    EXPECT_FALSE(ReadFile(bad, QByteArray(1, 9)));
}

} // namespace
