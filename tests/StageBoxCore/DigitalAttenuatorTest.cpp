/*
 * Checks that an input trim's gain, phase and mute end up as the right coefficient word in the
 * FPGA or the DSP, and that its state survives messages, statuses and restarts. Messages go to the
 * attenuator, its driver works out one word, and the sink records the write for InputWords() to
 * read back. Unlike a value that waits for a tick, the word is written while the message is
 * handled, so the tests clear the sink just before the step they judge. Expected words come from
 * the same coefficient table the helper Fpga() uses.
 */
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/Processing/DigitalAttenuator.h"
#include "KRX/StageBox/Core/Processing/DigitalAttenuatorDriver.h"

#include "AudioObjectTestSupport.h"

namespace {

constexpr UWORD kAddress = 384; // input 3's trim word

class DigitalAttenuatorTest : public cProcessingTest
{
protected:
    // Either target may be null: the tests use the FPGA alone, both targets together, and in one
    // case neither. The 3082 is the offset that the driver works into the gain.
    cDigitalAttenuator* Make(cDSPM5637x* dsp, cFPGAAudioProc* processor, bool loadDefaults = false)
    {
        mDriver = Own(std::make_unique<cDigitalAttenuatorDriver>("Digital Attenuator Input Channel 04", dsp, 2218,
                                                                 *mStorage, 3082, processor, kAddress,
                                                                 loadDefaults));
        return static_cast<cDigitalAttenuator*>(mDriver->GetAudioObject());
    }
    // The FPGA word of a gain: coefficient of gain - 6164, stored shifted left by 2.
    static ULONG Fpga(int gain, bool phase = false)
    {
        // 6164 is twice the 3082 handed to the driver, so a trim of 0 looks up the coefficient of
        // -6164. The sum has to stay within 16 bits for the cast to keep its value.
        return ULONG(gCoeffLookup.GetCoeff(SWORD(gain - 6164), phase, 0)) << 2;
    }
    // Returns the words written to the input processor since the sink was last cleared, oldest
    // first, and checks on the way that they went to this trim's address.
    std::vector<ULONG> InputWords() const
    {
        std::vector<ULONG> out;
        for (const auto& w : Writes(eFPGAInputProcessor)) {
            EXPECT_EQ(w.mAddress, kAddress);
            out.push_back(w.mData.at(0));
        }
        return out;
    }
    // The driver of the latest Make(), not owned here; it is dead after mOwned.clear() until
    // Make() is called again.
    cDigitalAttenuatorDriver* mDriver = nullptr;
};

} // namespace

TEST_F(DigitalAttenuatorTest, FreshImageLoadsDefaultsWritesZeroDbAndReportsStatus)
{
    cDigitalAttenuator* trim = Make(nullptr, mInput.get());
    EXPECT_EQ(trim->GetNumberOfParameters(), 3);
    EXPECT_EQ(trim->GetGain(), 0);
    EXPECT_FALSE(trim->GetPhase());
    EXPECT_FALSE(trim->GetMute());
    // Building the driver is enough to write the word, and it is written once.
    EXPECT_EQ(InputWords(), std::vector<ULONG>{Fpga(0)});

    cProbeNetObject* scene = Probe("Scene", 0);
    Send(scene, trim, M_ALL_GET_CURRENT_STORE, {});
    ASSERT_EQ(scene->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    // Version 1, two bytes of gain, and one byte each for phase and mute.
    EXPECT_EQ(cProbeNetObject::Bytes(scene->ReceivedWithMethod(M_REPLY_OK)[0]), (tBytes{1, 0, 0, 0, 0}));
}

TEST_F(DigitalAttenuatorTest, MuteHoldsTheCoefficientAtZeroUntilReleased)
{
    cDigitalAttenuator* trim = Make(nullptr, mInput.get());
    cProbeNetObject* surface = Probe("Surface", 3);
    cProbeNetObject* sender = Probe("Sender", 3);
    Listen(trim->GetObjectName(), surface, M_DIGITAL_ATTENUATOR_GAIN, 3);
    mSink.Clear();

    Send(sender, trim, M_DIGITAL_ATTENUATOR_MUTE, {1});
    // In a message of its own the gain is offset by 0x8000, so 0x8000 + 1024 means 1024. The gain
    // is stored and passed on at once, though the mute holds back its word.
    Send(sender, trim, M_DIGITAL_ATTENUATOR_GAIN, Word(0x8000 + 1024));
    EXPECT_EQ(trim->GetGain(), 1024);
    EXPECT_EQ(InputWords(), std::vector<ULONG>{0}) << "only the mute is written";
    ASSERT_EQ(Params(surface).size(), 2u);
    EXPECT_EQ(cProbeNetObject::Bytes(Params(surface)[1]), Word(0x8000 + 1024));

    Send(sender, trim, M_DIGITAL_ATTENUATOR_MUTE, {0});
    Send(sender, trim, M_DIGITAL_ATTENUATOR_PHASE, {1});
    // Releasing the mute writes the gain that arrived meanwhile; the phase change then writes the
    // same gain with its sign turned.
    EXPECT_EQ(InputWords(), (std::vector<ULONG>{0, Fpga(1024), Fpga(1024, true)}));
    EXPECT_EQ(ULONG(-gCoeffLookup.GetCoeff(1024 - 6164)) << 2, Fpga(1024, true));
}

TEST_F(DigitalAttenuatorTest, GainsFarBelowTheOffsetAreSwitchedOff)
{
    cDigitalAttenuator* trim = Make(nullptr, mInput.get());
    cProbeNetObject* sender = Probe("Sender", 3);
    mSink.Clear();
    // 29685 below the offset 3082 is the last gain that still gets a coefficient.
    Send(sender, trim, M_DIGITAL_ATTENUATOR_GAIN, Word(UWORD(0x8000 - 26603)));
    // -26603 - 6164 is -32767, while one step lower reaches -32768 and is switched off. The word 0
    // that follows means a gain of -32768; less 6164 that is -38932, which in 16 bits would wrap
    // to a loud 26604.
    Send(sender, trim, M_DIGITAL_ATTENUATOR_GAIN, Word(UWORD(0x8000 - 26604)));
    Send(sender, trim, M_DIGITAL_ATTENUATOR_GAIN, Word(0));
    // An ordinary gain after the two zeros shows that the output does not stay switched off.
    Send(sender, trim, M_DIGITAL_ATTENUATOR_GAIN, Word(0x8000 - 2560));
    EXPECT_EQ(InputWords(), (std::vector<ULONG>{Fpga(-26603), 0, 0, Fpga(-2560)}));
}

TEST_F(DigitalAttenuatorTest, DspTakesPrecedenceAndNeitherMeansNoWrites)
{
    cDigitalAttenuator* trim = Make(mDSP.get(), mInput.get());
    const auto dsp = mSink.DSPWrites(0, 0);
    ASSERT_EQ(dsp.size(), 1u);
    // The address from Make() is combined with the write command, and the data is the coefficient
    // of the same -6164 in the DSP's own format.
    EXPECT_EQ(dsp[0].mCommand, 2218u | cDSPM5637x::kWriteY);
    EXPECT_EQ(dsp[0].mData, ULONG(gCoeffLookup.GetCoeffSd23(-6164)));
    EXPECT_TRUE(Writes(eFPGAInputProcessor).empty());
    (void)trim;

    mSink.Clear();
    // With neither target the gain is still stored, 0x8100 giving 256, and the sink stays empty.
    auto bare = std::make_unique<cDigitalAttenuatorDriver>("Bare Trim", nullptr, 0, *mStorage, 3082, nullptr, 0, true);
    cProbeNetObject* sender = Probe("Sender", 3);
    Send(sender, bare->GetAudioObject(), M_DIGITAL_ATTENUATOR_GAIN, Word(0x8100));
    EXPECT_EQ(static_cast<cDigitalAttenuator*>(bare->GetAudioObject())->GetGain(), 256);
    EXPECT_TRUE(mSink.FDSPWrites().empty());
    EXPECT_TRUE(mSink.DSPWrites().empty());
    bare.reset();
}

TEST_F(DigitalAttenuatorTest, ChannelMapperMuteAndZeroDbLeaveTheStoredStateAlone)
{
    cDigitalAttenuator* trim = Make(nullptr, mInput.get());
    cProbeNetObject* sender = Probe("Sender", 3);
    Send(sender, trim, M_DIGITAL_ATTENUATOR_GAIN, Word(0x8000 + 512));
    mSink.Clear();
    mDriver->Mute(-16384);
    mDriver->TemporarilySetToZerodB();
    // Minus infinity minus the headroom must not wrap into a loud gain.
    mDriver->Mute(MINUS_INFINITY);
    mDriver->UnMute();
    // The second sum comes to 0, so the word is that of a zero gain. UnMute() takes up the stored
    // 512 again, which the driver's calls left alone.
    EXPECT_EQ(InputWords(), (std::vector<ULONG>{Fpga(-16384), Fpga(0 - 3082 + 6164 - 3082), 0, Fpga(512)}));
    EXPECT_EQ(trim->GetGain(), 512);
}

TEST_F(DigitalAttenuatorTest, StatusAppliesOnlyChangesAndRefusesWrongVersionOrLength)
{
    cDigitalAttenuator* trim = Make(nullptr, mInput.get());
    cProbeNetObject* surface = Probe("Surface", 3);
    cProbeNetObject* scene = Probe("Scene", 0);
    Listen(trim->GetObjectName(), surface, M_DIGITAL_ATTENUATOR_GAIN, 3);
    mSink.Clear();

    Send(scene, trim, M_ALL_SET_CURRENT_STORE, {1, 0, 0, 0, 0});
    EXPECT_TRUE(Params(surface).empty()) << "an unchanged status informs nobody";
    EXPECT_TRUE(InputWords().empty());

    ExpectError("Mismatched version numbers");
    // 0x01, 0x00 would set a gain of 256, so a gain of 0 afterwards proves that neither this
    // message nor the short one was taken in part.
    Send(scene, trim, M_ALL_SET_CURRENT_STORE, {2, 0x01, 0x00, 1, 1});
    ExpectError("Message too short");
    Send(scene, trim, M_ALL_SET_CURRENT_STORE, {1, 0x01, 0x00, 1});
    EXPECT_EQ(trim->GetGain(), 0);
    EXPECT_TRUE(Params(surface).empty());
    VerifyAndClearErrors();

    // In a status the gain is a plain signed word without the 0x8000 offset: 0xFE00 is -512. Three
    // values change and are reported, yet one word is written, the 0 of the mute.
    Send(scene, trim, M_ALL_SET_CURRENT_STORE, {1, 0xFE, 0x00, 1, 1});
    EXPECT_EQ(trim->GetGain(), -512);
    EXPECT_TRUE(trim->GetPhase());
    EXPECT_TRUE(trim->GetMute());
    EXPECT_EQ(InputWords(), std::vector<ULONG>{0});
    ASSERT_EQ(Params(surface).size(), 3u);
    EXPECT_EQ(cProbeNetObject::Bytes(Params(surface)[0]), Word(0x8000 - 512));

    trim->SetRecallFilter(true);
    Send(scene, trim, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0, 0, 0, 0});
    EXPECT_EQ(trim->GetGain(), -512);
    // The recall filter holds back the "if not safed" status but not the loading of defaults.
    Send(scene, trim, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(trim->GetGain(), 0);
    EXPECT_FALSE(trim->GetMute());
}

TEST_F(DigitalAttenuatorTest, ARestartKeepsTheStoredTrimAndSyncAnswersIt)
{
    cDigitalAttenuator* trim = Make(nullptr, mInput.get());
    cProbeNetObject* sender = Probe("Sender", 3);
    Send(sender, trim, M_DIGITAL_ATTENUATOR_GAIN, Word(0x8000 - 768));
    Send(sender, trim, M_DIGITAL_ATTENUATOR_PHASE, {1});
    mOwned.clear();
    OpenStorage();
    mSink.Clear();

    trim = Make(nullptr, mInput.get());
    EXPECT_EQ(trim->GetGain(), -768);
    EXPECT_TRUE(trim->GetPhase());
    // Gain and phase are restored together, so the start writes a single word and no in-between
    // value.
    EXPECT_EQ(InputWords(), std::vector<ULONG>{Fpga(-768, true)});

    // A newly linked screen is answered with the stored values.
    cProbeNetObject* screen = Probe("Screen", 3);
    // Links the three methods one by one; nobody sends a value, so what the screen receives is the
    // answer to the linking itself.
    for (UWORD m = M_DIGITAL_ATTENUATOR_GAIN; m <= M_DIGITAL_ATTENUATOR_MUTE; ++m)
        CreateAssignmentsUtility(trim->GetObjectName(), m, "Screen", m, false, 0, 1);
    Pump();
    ASSERT_EQ(Params(screen).size(), 3u);
    EXPECT_EQ(cProbeNetObject::Bytes(Params(screen)[0]), Word(0x8000 - 768));
    EXPECT_EQ(cProbeNetObject::Bytes(Params(screen)[1]), tBytes{1});
    EXPECT_EQ(cProbeNetObject::Bytes(Params(screen)[2]), tBytes{0});
}
