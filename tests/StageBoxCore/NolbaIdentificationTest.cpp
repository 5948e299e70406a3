/*
 * Drives a cNolbaIdentification object through the messages a network peer would send and checks
 * what it answers, stores and passes on. The fixture builds the identity on the test storage with
 * a recording root, while a probe object plays the client. A recording audio core is attached just
 * in the tests that need one. A request sent with Ask comes back as one reply, whereas
 * configurations and parameters change stored state and reach linked probes, the root and the
 * core. Unit name and configurations outlive the object, so several tests rebuild it and read them
 * back. The last two tests check that the FPGA mixer and a direct output take their layout from
 * the identity.
 */
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentificationClients.h"
#include "KRX/StageBox/Core/FPGAMixer.h"
#include "KRX/StageBox/Core/Processing/DirectOutput.h"

#include "AudioObjectTestSupport.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "QZNet/QT/NetworkConnection.h"
#include "support/MixerConfigurations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <string>

namespace {

// Peers address the identity by these numbers, requests from 256 up and parameters from 4096 up.
// They are written out here, so renumbering a method in the class makes these tests fail.
constexpr UWORD kGetBoxType = 256;
constexpr UWORD kGetBootStatus = 257;
constexpr UWORD kGetVersion = 258;
constexpr UWORD kGetUnitName = 259;
constexpr UWORD kSetUnitName = 260;
constexpr UWORD kGetNetwork = 261;
constexpr UWORD kSetNetwork = 262;
constexpr UWORD kGetDSPVersion = 263;
constexpr UWORD kSetMixerRequest = 264;
constexpr UWORD kSetInputRequest = 265;
constexpr UWORD kMIDIChannel = 4096;
constexpr UWORD kConnectionCount = 4097;
constexpr UWORD kMixerParameter = 4098;
constexpr UWORD kInputParameter = 4099;
constexpr UWORD kAudioCorePresent = 4100;

// Takes the place of the root: a test sets the boot status the identity is to report and reads
// back the skip flag of each configuration call in the order of arrival.
class cRecordingRoot : public cNolbaIdentificationRoot
{
public:
    UBYTE GetBootStatus() const override { return mBootStatus; }
    void NewMixerConfiguration(bool skip) override { mSceneCalls.push_back(skip); }
    UBYTE mBootStatus = 0;
    std::vector<bool> mSceneCalls;
};

// Takes the place of the audio core. The callbacks hand over the configuration that was in force
// before the change, so a test can tell a rebuild happened and from which state; the new one is
// read from the identity.
class cRecordingIdentityCore : public cNolbaIdentificationAudioCore
{
public:
    // Stores a copy, because the argument is a reference that need not outlive the call.
    void NewMixerConfiguration(const sMixerConfigurationSettings& previous) override { mMixerPrevious.push_back(previous); }
    void NewInputStereoConfiguration(const sInputConfigurationSettings& previous) override
    {
        mInputPrevious.push_back(previous);
    }
    void LoadOfflineCorvexDevice(UBYTE port) override { mPorts.push_back(port); }
    std::vector<sMixerConfigurationSettings> mMixerPrevious;
    std::vector<sInputConfigurationSettings> mInputPrevious;
    std::vector<UBYTE> mPorts;
};

// The box type and the DSP version are answered with a closing zero and the version without one,
// so the caller has to say which form it expects.
tBytes TextBytes(const std::string& text, bool withZero)
{
    tBytes bytes(text.begin(), text.end());
    if (withZero)
        bytes.push_back(0);
    return bytes;
}

// Builds the wire form of a mixer configuration. With skip at its default of -1 the message ends
// with the configuration itself; a value from 0 up is appended as one more byte, as in
// MixerBytes(defaults, 1).
tBytes MixerBytes(const sMixerConfigurationSettings& settings, int skip = -1)
{
    cQZNetMessage message(MixerConfigurationCodec::kMessageSize);
    MixerConfigurationCodec::ToMessage(settings, message, 0);
    tBytes bytes(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
    if (skip >= 0)
        bytes.push_back(static_cast<UBYTE>(skip));
    return bytes;
}

class NolbaIdentificationTest : public cProcessingTest
{
protected:
    void SetUp() override
    {
        cProcessingTest::SetUp();
        mClient = Probe("Identity Client", 0);
    }
    // The identity works on the storage and the root, so it goes before the base class takes its
    // own objects down.
    void DestroyObjects() override
    {
        mIdentity.reset();
        cProcessingTest::DestroyObjects();
    }
    // Acts as a restart of the box: whatever the new object knows comes from the storage, the name
    // file or the settings.
    void Make()
    {
        // Assigning the new object alone would construct it while the old one still lives, and two
        // identities would then share one object name and one global pointer.
        mIdentity.reset();
        mIdentity = std::make_unique<cNolbaIdentification>(&mRoot, *mStorage);
        Pump();
    }
    // The data of the one reply a request brought back.
    tBytes Ask(UWORD method, const tBytes& data = {})
    {
        // Drops whatever the client received earlier, so that the count below covers this request
        // alone. A test that still needs older messages has to read them before it calls Ask.
        mClient->ClearReceived();
        Send(mClient, mIdentity.get(), method, data);
        const auto replies = mClient->DataReceivedWithMethod(M_REPLY_OK);
        // A missing reply is reported here and then returned as empty data, so the caller's
        // comparison fails as well instead of reading past the end of the list.
        EXPECT_EQ(replies.size(), 1u) << "method " << method;
        return replies.empty() ? tBytes() : replies[0];
    }
    // The marker text keeps a file that could not be opened apart from a file holding an empty
    // name, which is a valid stored state.
    static QByteArray UnitNameFile()
    {
        QFile file(cFileLocations::UnitNameFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Root and core are declared ahead of the identity. Members are destroyed in reverse order, so
    // both are still there while the identity goes.
    cRecordingRoot mRoot;
    cRecordingIdentityCore mCore;
    cProbeNetObject* mClient = nullptr;
    std::unique_ptr<cNolbaIdentification> mIdentity;
};

TEST_F(NolbaIdentificationTest, AFreshRackAnswersEveryIdentityRequestByteForByte)
{
    Make();
    EXPECT_STREQ(mIdentity->GetObjectName(), "Nolba Box Identification");
    EXPECT_EQ(mIdentity->GetNumberOfParameters(), 7);
    EXPECT_EQ(gNolbaIdentification, mIdentity.get());

    // No model is set in this test, and the answer is the text that model 3 gives in the next one.
    EXPECT_EQ(Ask(kGetBoxType), TextBytes("KRXRestavoStagebox V1.30 - Rev. 27648", true));
    EXPECT_EQ(Ask(kGetVersion), TextBytes("V1.3X - Rev. 27648", false));
    // Set after the identity was built: the status is fetched from the root when the request
    // arrives, not kept from the start.
    mRoot.mBootStatus = 3;
    EXPECT_EQ(Ask(kGetBootStatus), tBytes{3});

    // The expected answer is one leading zero byte and three text fields of 16 characters filled
    // up with blanks, 1 + 3 * 16 = 49 bytes.
    tBytes network = {0};
    for (const char* field : {"192.168.1.70    ", "255.255.255.0   ", "192.168.1.254   "})
        for (const UBYTE c : TextBytes(field, false))
            network.push_back(c);
    EXPECT_EQ(Ask(kGetNetwork), network);

    // Setting the network changes nothing and is not answered.
    Send(mClient, mIdentity.get(), kSetNetwork, {1, '1', '0'});
    EXPECT_EQ(Ask(kGetNetwork), network);

    mIdentity->SetDSPVersion("V2.17-build-long");
    // The 16 characters handed in are cut to 12 and closed with a zero, which gives the 13 bytes
    // checked below.
    tBytes dsp = TextBytes("V2.17-build-", true);
    EXPECT_EQ(Ask(kGetDSPVersion), dsp);
    EXPECT_EQ(Ask(kGetDSPVersion).size(), 13u);

    // The first start wrote the default unit name, without a line break.
    EXPECT_EQ(UnitNameFile(), QByteArray("KRX Editor"));
    tBytes name = TextBytes("KRX Editor", false);
    // The name travels as a field of exactly 16 bytes: ten letters here, then six zeros.
    name.resize(16, 0);
    EXPECT_EQ(Ask(kGetUnitName), name);
}

TEST_F(NolbaIdentificationTest, TheBoxTypeFollowsTheRackModelSetting)
{
    const struct {
        int mType;
        const char* mText;
    } cases[] = {{1, "KRXPalvikStagebox"}, {2, "KRXQuorsenStagebox"}, {3, "KRXRestavoStagebox"},
                 {4, "KRXSaldrinStagebox"}, {5, "KRXTovrikStagebox"}, {6, "KRXUlmaroStagebox"},
                 {9, "KRXUnknownStagebox"}, {0, "KRXUnknownStagebox"}};
    for (const auto& c : cases) {
        // Set before Make, so the new identity finds the model number whether it reads it at the
        // start or at the request.
        QSettings().setValue("Setup/MixRackID", c.mType);
        Make();
        // A number outside 1 to 6, here 9 and 0, is logged with its value and the request is still
        // answered, with the text for an unknown box.
        if (c.mType < 1 || c.mType > 6)
            ExpectError("Unknown UnitType: " + std::to_string(c.mType));
        EXPECT_EQ(Ask(kGetBoxType), TextBytes(std::string(c.mText) + " V1.30 - Rev. 27648", true)) << c.mType;
        // Settles the errors of this round, so that an error expected for one model can't cover
        // for another.
        VerifyAndClearErrors();
    }
}

TEST_F(NolbaIdentificationTest, TheUnitNameIsTrimmedStoredAndCutToSixteenCharacters)
{
    // A name file of 20 characters gives its first 16.
    {
        // No identity has run yet in this test, so the folder may not exist, and opening a file
        // for writing does not create it.
        QDir().mkpath(QFileInfo(cFileLocations::UnitNameFilePath()).absolutePath());
        QFile file(cFileLocations::UnitNameFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file object goes out of scope at the end of this block, which flushes and closes the
        // file before Make reads it.
        file.write("Front Of House Rack\nsecond line");
    }
    Make();
    // The cut counts blanks as characters and may fall inside a word: 15 characters lead up to the
    // last one, of which just the R fits.
    EXPECT_STREQ(mIdentity->UnitName(), "Front Of House R");

    // Trailing blanks are filling and are dropped, so 16 blanks leave an empty name. A name of
    // exactly 16 characters is kept whole.
    const struct {
        tBytes mSent;
        const char* mStored;
    } cases[] = {
        {TextBytes("Monitors        ", false), "Monitors"},
        {TextBytes("                ", false), ""},
        {TextBytes("Stage Left Rack!", false), "Stage Left Rack!"},
        // Fewer than 16 bytes from a peer: nothing past the data is read.
        {TextBytes("Ab", false), "Ab"},
        {{}, ""},
    };
    // The name must agree in three places after each message: in the object, in the file and in
    // the answer to a request.
    for (const auto& c : cases) {
        Send(mClient, mIdentity.get(), kSetUnitName, c.mSent);
        EXPECT_STREQ(mIdentity->UnitName(), c.mStored);
        EXPECT_EQ(UnitNameFile(), QByteArray(c.mStored));
        tBytes expected = TextBytes(c.mStored, false);
        // Peers may send blanks as filling but get zeros back: "Monitors" returns as eight letters
        // and eight zeros.
        expected.resize(16, 0);
        EXPECT_EQ(Ask(kGetUnitName), expected);
    }

    // A restart reads the name back.
    Send(mClient, mIdentity.get(), kSetUnitName, TextBytes("Balcony", false));
    // The old object is gone by now, so the name can come only from the file.
    Make();
    EXPECT_STREQ(mIdentity->UnitName(), "Balcony");
}

TEST_F(NolbaIdentificationTest, TheConfigurationsLiveInTheImageWithDefaultsOnAFreshOrDamagedBlock)
{
    // Noted before Make, because the identity takes its block from the next free address. Read
    // afterwards, it would point behind the block.
    UBYTE* start = mStorage->GetNextFreeAddress();
    Make();
    // Held as a copy, so the messages sent further down can't change what is compared.
    const sMixerConfigurationSettings defaults = mIdentity->GetMixerConfiguration();
    sMixerConfigurationSettings expected = MakeMixerConfiguration(10, 0, 0, 0, 10, 0, eMainMixLR, 1, 0, 0);
    expected.mMainLRStereo = true;
    EXPECT_TRUE(defaults == expected);
    for (int pair = 0; pair < 64; ++pair)
        EXPECT_FALSE(mIdentity->GetInputConfiguration().IsPairStereo(pair));

    // Head guard, the eleven mixer bytes and the 64 input flags, then the tail guard.
    EXPECT_EQ(*reinterpret_cast<UWORD*>(start), 25300);
    // The free address now lies right behind the block, and one two-byte word back is the tail
    // guard. An allocation between Make and this line would move the address and break the check.
    UBYTE* tail = mStorage->GetNextFreeAddress() - 2;
    EXPECT_EQ(*reinterpret_cast<UWORD*>(tail), 4639);

    const sMixerConfigurationSettings worked = WorkedExampleMixerConfiguration();
    Send(mClient, mIdentity.get(), kMixerParameter, MixerBytes(worked, 0));
    tBytes inputs(64, 0);
    // One byte per pair of inputs, so this marks pair 3 as stereo and leaves the other 63 mono.
    inputs[3] = 1;
    Send(mClient, mIdentity.get(), kInputParameter, inputs);

    // A restart keeps both.
    mIdentity.reset();
    // Opens the storage again for the next identity. The old one was released first, since it
    // still referred to the storage it was built on.
    OpenStorage();
    Make();
    EXPECT_TRUE(mIdentity->GetMixerConfiguration() == worked);
    EXPECT_TRUE(mIdentity->GetInputConfiguration().IsPairStereo(3));

    // A damaged guard brings the defaults back.
    mIdentity.reset();
    OpenStorage();
    *reinterpret_cast<UWORD*>(mStorage->GetStartAddress()) = 1;
    // Just the head guard was overwritten; the configuration bytes behind it are still the ones
    // stored above. Getting the defaults therefore shows that the guard decides, and that it is
    // checked while the object is built.
    Make();
    EXPECT_TRUE(mIdentity->GetMixerConfiguration() == expected);
    EXPECT_FALSE(mIdentity->GetInputConfiguration().IsPairStereo(3));
}

TEST_F(NolbaIdentificationTest, ANewMixerConfigurationIsStoredPassedOnAndRebuildsOnlyWhenItChanged)
{
    Make();
    cProbeNetObject* listener = Probe("Mixer Config Listener", 0);
    // The probe links to one parameter, starting at the mixer configuration, so the counts below
    // are not mixed with input configurations.
    Listen("Nolba Box Identification", listener, kMixerParameter, 1);
    const sMixerConfigurationSettings defaults = mIdentity->GetMixerConfiguration();
    const sMixerConfigurationSettings worked = WorkedExampleMixerConfiguration();

    // Before the audio core exists only the store and the listeners change.
    Send(mClient, mIdentity.get(), kMixerParameter, MixerBytes(worked, 0));
    EXPECT_TRUE(mIdentity->GetMixerConfiguration() == worked);
    // The root is told even though no audio core is attached; false comes from the skip byte 0 at
    // the end of the message.
    EXPECT_EQ(mRoot.mSceneCalls, std::vector<bool>{false});
    ASSERT_EQ(listener->DataReceivedWithMethod(kMixerParameter).size(), 1u);
    EXPECT_EQ(listener->DataReceivedWithMethod(kMixerParameter)[0], MixerBytes(worked, 0));

    // From here on a change also has to reach the core. The earlier one is not made up for: the
    // core's list holds a single entry after the next change.
    mIdentity->SetACDM(&mCore);
    Pump();

    // The request form goes on to the listeners as the parameter; the skip byte reaches the scene manager.
    listener->ClearReceived();
    Send(mClient, mIdentity.get(), kSetMixerRequest, MixerBytes(defaults, 1));
    EXPECT_TRUE(mIdentity->GetMixerConfiguration() == defaults);
    ASSERT_EQ(mCore.mMixerPrevious.size(), 1u);
    // The core gets the configuration that was replaced, while the identity already returns the
    // new one.
    EXPECT_TRUE(mCore.mMixerPrevious[0] == worked);
    // The list grows over the whole test: false from the first change, true from the skip byte 1
    // of this one.
    EXPECT_EQ(mRoot.mSceneCalls, (std::vector<bool>{false, true}));
    ASSERT_EQ(listener->ReceivedWithMethod(kMixerParameter).size(), 1u);
    EXPECT_EQ(listener->DataReceivedWithMethod(kMixerParameter)[0], MixerBytes(defaults, 1));

    // The stored configuration again: passed on, nothing rebuilt.
    Send(mClient, mIdentity.get(), kMixerParameter, MixerBytes(defaults, 0));
    // Both counts stand where the last change left them. The listener's count does go up, because
    // passing on does not depend on a difference.
    EXPECT_EQ(mCore.mMixerPrevious.size(), 1u);
    EXPECT_EQ(mRoot.mSceneCalls.size(), 2u);
    EXPECT_EQ(listener->ReceivedWithMethod(kMixerParameter).size(), 2u);

    // An invalid one (65 buses): refused in the log, still passed on, nothing stored or rebuilt.
    ExpectError("Not a valid mixer configuration");
    Send(mClient, mIdentity.get(), kMixerParameter, MixerBytes(MakeMixerConfiguration(50, 0, 0, 0, 10, 0, eMainMixLR, 1, 1, 0), 0));
    EXPECT_TRUE(mIdentity->GetMixerConfiguration() == defaults);
    EXPECT_EQ(mCore.mMixerPrevious.size(), 1u);
    EXPECT_EQ(listener->ReceivedWithMethod(kMixerParameter).size(), 3u);
    VerifyAndClearErrors();

    // A message too short for a configuration, by far or by one byte, is
    // refused before it is read or passed on.
    tBytes oneShort = MixerBytes(worked);
    // Without the skip byte the message is exactly one configuration long, so dropping one byte
    // gives the longest length that must be refused.
    oneShort.pop_back();
    for (const tBytes& shortMessage : {tBytes{2, 0, 0}, oneShort}) {
        ExpectError("Nolba Box Identification");
        Send(mClient, mIdentity.get(), kMixerParameter, shortMessage);
        EXPECT_TRUE(mIdentity->GetMixerConfiguration() == defaults);
        // The count stays at 3. An invalid configuration of full length is passed on, but a short
        // one stops before that step.
        EXPECT_EQ(listener->ReceivedWithMethod(kMixerParameter).size(), 3u) << shortMessage.size();
        VerifyAndClearErrors();
    }

    // Without the skip byte the scenes are checked again, whatever lies in the
    // buffer behind the configuration.
    cQZNetMessage bare(MixerConfigurationCodec::kMessageSize + 1);
    // The buffer has room for one byte more than the configuration. That byte is set to 1 and then
    // left outside the message by SetLength; code that read it without looking at the length would
    // report true to the root, not false.
    MixerConfigurationCodec::ToMessage(worked, bare, 0);
    bare.SetDataBufferUBYTE(1, MixerConfigurationCodec::kMessageSize);
    bare.SetLength(MixerConfigurationCodec::kMessageSize);
    bare.mMethod = kMixerParameter;
    bare.mConnectionId = 0;
    bare.mSource = mClient->GetHandle();
    bare.mDestination = mIdentity->GetHandle();
    // Handed in directly instead of through Send, which takes just the data bytes and so can't
    // place a value behind the end of the message. Source, destination, method and connection are
    // therefore filled in by hand.
    mIdentity->EntrypointMessage(bare);
    Pump();
    EXPECT_TRUE(mIdentity->GetMixerConfiguration() == worked);
    EXPECT_EQ(mRoot.mSceneCalls, (std::vector<bool>{false, true, false}));
}

// A configuration asked for by request goes out as the parameter to every
// linked object, the one that asked among them; the parameter form is not
// echoed to the object that set it.
TEST_F(NolbaIdentificationTest, ARequestedConfigurationAlsoReachesTheLinkedRequester)
{
    Make();
    // Two parameters from the mixer configuration on, which takes in the input configuration as
    // the next number.
    Listen("Nolba Box Identification", mClient, kMixerParameter, 2);
    const sMixerConfigurationSettings worked = WorkedExampleMixerConfiguration();
    Send(mClient, mIdentity.get(), kSetMixerRequest, MixerBytes(worked, 0));
    EXPECT_EQ(mClient->DataReceivedWithMethod(kMixerParameter), std::vector<tBytes>{MixerBytes(worked, 0)});

    tBytes inputs(64, 0);
    inputs[5] = 1;
    Send(mClient, mIdentity.get(), kSetInputRequest, inputs);
    EXPECT_EQ(mClient->DataReceivedWithMethod(kInputParameter), std::vector<tBytes>{inputs});

    mClient->ClearReceived();
    // The configuration is the one already stored. Such a message still goes to listeners, as the
    // test before shows, so the silence here comes from leaving out the sender.
    Send(mClient, mIdentity.get(), kMixerParameter, MixerBytes(WorkedExampleMixerConfiguration(), 0));
    Send(mClient, mIdentity.get(), kInputParameter, inputs);
    EXPECT_TRUE(mClient->ReceivedWithMethod(kMixerParameter).empty());
    EXPECT_TRUE(mClient->ReceivedWithMethod(kInputParameter).empty());
}

TEST_F(NolbaIdentificationTest, AnInputConfigurationIsAlwaysStoredPassedOnAndGivenToTheAudioCore)
{
    Make();
    mIdentity->SetACDM(&mCore);
    cProbeNetObject* listener = Probe("Input Config Listener", 0);
    Listen("Nolba Box Identification", listener, kInputParameter, 1);

    tBytes inputs(64, 0);
    // The first and the last pair, so that an offset or a loop that stops one short would be
    // noticed.
    inputs[0] = 1;
    inputs[63] = 1;
    Send(mClient, mIdentity.get(), kSetInputRequest, inputs);
    EXPECT_TRUE(mIdentity->GetInputConfiguration().IsPairStereo(0));
    EXPECT_TRUE(mIdentity->GetInputConfiguration().IsPairStereo(63));
    ASSERT_EQ(mCore.mInputPrevious.size(), 1u);
    // The previous state is handed over here too: pair 0 was still mono before this message.
    EXPECT_FALSE(mCore.mInputPrevious[0].IsPairStereo(0));
    ASSERT_EQ(listener->DataReceivedWithMethod(kInputParameter).size(), 1u);
    EXPECT_EQ(listener->DataReceivedWithMethod(kInputParameter)[0], inputs);

    // The same again still counts as a change: there is no test for one.
    Send(mClient, mIdentity.get(), kInputParameter, inputs);
    EXPECT_EQ(mCore.mInputPrevious.size(), 2u);
    EXPECT_EQ(listener->DataReceivedWithMethod(kInputParameter).size(), 2u);

    ExpectError("Nolba Box Identification");
    // One byte short of the 64 flags. All its bytes are zero, so a partial read would turn pair 0
    // back to mono and fail the next check.
    Send(mClient, mIdentity.get(), kInputParameter, tBytes(63, 0));
    EXPECT_TRUE(mIdentity->GetInputConfiguration().IsPairStereo(0));
    EXPECT_EQ(mCore.mInputPrevious.size(), 2u);

    // Request 273 asks the audio core to publish a simulated expander; port 2 does not exist.
    Send(mClient, mIdentity.get(), 273, {1});
    EXPECT_EQ(mCore.mPorts, tBytes{1});
    ExpectError("No expander port 2");
    Send(mClient, mIdentity.get(), 273, {2});
    EXPECT_EQ(mCore.mPorts, tBytes{1});
}

TEST_F(NolbaIdentificationTest, NewLinksGetTheCurrentValuesAndTheAudioCoreIsAnnounced)
{
    Make();
    Send(mClient, mIdentity.get(), kMIDIChannel, {5});
    EXPECT_EQ(mIdentity->MIDIChannel(), 5);

    cProbeNetObject* sync = Probe("Identity Sync", 0);
    // Links each parameter to the same number on the probe, so that what arrives can be looked up
    // by the identity's own numbers.
    for (UWORD method : {kMIDIChannel, kConnectionCount, kMixerParameter, kInputParameter, kAudioCorePresent})
        CreateAssignmentsUtility("Nolba Box Identification", method, "Identity Sync", method, false, 0, 1);
    LinkAll();
    // Returns the first value received for a method. The byte 0xEE stands for nothing received and
    // equals none of the fixed values expected below, so a missing message fails the comparison
    // instead of reading an empty list.
    const auto first = [&](UWORD method) {
        const auto data = sync->DataReceivedWithMethod(method);
        return data.empty() ? tBytes{0xEE} : data.front();
    };
    EXPECT_EQ(first(kMIDIChannel), tBytes{5});
    EXPECT_EQ(first(kConnectionCount), tBytes{mIdentity->ConnectionCount()});
    // At link time the configuration goes out with the skip byte at 255, unlike a configuration
    // passed on, which keeps the byte its sender gave.
    EXPECT_EQ(first(kMixerParameter), MixerBytes(mIdentity->GetMixerConfiguration(), 255));
    EXPECT_EQ(first(kInputParameter), tBytes(64, 0));
    // No core has been attached yet; the same parameter turns to 1 at the end of the test.
    EXPECT_EQ(first(kAudioCorePresent), tBytes{0});

    // The MIDI channel parameter goes on to the others; ticks without a new connection send nothing.
    sync->ClearReceived();
    Send(mClient, mIdentity.get(), kMIDIChannel, {9});
    EXPECT_EQ(sync->DataReceivedWithMethod(kMIDIChannel), std::vector<tBytes>{tBytes{9}});
    // A MIDI channel message without its byte is refused and goes no further.
    ExpectError("Nolba Box Identification");
    Send(mClient, mIdentity.get(), kMIDIChannel, {});
    EXPECT_EQ(mIdentity->MIDIChannel(), 9);
    // Still the one message from the valid change to 9.
    EXPECT_EQ(sync->DataReceivedWithMethod(kMIDIChannel).size(), 1u);
    VerifyAndClearErrors();
    Tick(3);
    EXPECT_TRUE(sync->ReceivedWithMethod(kConnectionCount).empty());

    mIdentity->SetACDM(&mCore);
    Pump();
    EXPECT_EQ(sync->DataReceivedWithMethod(kAudioCorePresent), std::vector<tBytes>{tBytes{1}});
}

// Linked objects hear of each new number of connections once, however many
// ticks follow it.
TEST_F(NolbaIdentificationTest, EachChangeOfTheConnectionCountIsSentOnce)
{
    // Has to come before the first call of Instance, which is expected to return a table from then
    // on.
    cNetworkConnection::AllowInstanceOf(true);
    ASSERT_NE(cNetworkConnection::Instance(), nullptr);
    cNetworkConnection& table = *cNetworkConnection::Instance();
    // Removes the shared connection table however the test ends, so later tests don't inherit its
    // connections.
    struct sTableGuard
    {
        ~sTableGuard() { cNetworkConnection::DeleteInstance(); }
    } guard;
    Make();
    EXPECT_EQ(mIdentity->ConnectionCount(), 0);
    cProbeNetObject* sync = Probe("Identity Sync", 0);
    CreateAssignmentsUtility("Nolba Box Identification", kConnectionCount, "Identity Sync", kConnectionCount, false, 0,
                             1);
    LinkAll();
    // Linking has already delivered the current count, which would otherwise show up among the
    // changes.
    sync->ClearReceived();

    const UWORD first = table.AcquireNextAvaiableConnectionID();
    Tick(3);
    // Three ticks follow one new connection, but a single message arrives.
    EXPECT_EQ(sync->DataReceivedWithMethod(kConnectionCount), std::vector<tBytes>{tBytes{1}});
    EXPECT_EQ(mIdentity->ConnectionCount(), 1);

    sync->ClearReceived();
    const UWORD second = table.AcquireNextAvaiableConnectionID();
    Tick(2);
    table.ReleaseConnectionID(first);
    table.ReleaseConnectionID(second);
    Tick(2);
    // The count is compared at the ticks, not at each step. Both connections are released between
    // two ticks, so it goes from 2 straight to 0 and the 1 in between is not sent.
    EXPECT_EQ(sync->DataReceivedWithMethod(kConnectionCount), (std::vector<tBytes>{tBytes{2}, tBytes{0}}));
}

TEST_F(NolbaIdentificationTest, TheFPGAMixerLaysOutTheConfigurationTheIdentityHolds)
{
    Make();
    // Starts with a different configuration on purpose, so that a match after the build proves it
    // was taken from the identity.
    cFPGAMixer mixer(mFDSP.get(), MakeMixerConfiguration(4, 0, 0, 0, 0, 0, eMainMixLR, 1, 0, 0));
    mixer.BuildFPGAMixConfig();
    EXPECT_TRUE(mixer.GetMixerConfiguration() == mIdentity->GetMixerConfiguration());
    // LR and the PAFL pair take two channels each: 10 + 10 + 2 + 2 = 24.
    EXPECT_EQ(mixer.GetNumberOfMixChannels(), 24); // 10 groups, 10 auxes, LR, one PAFL pair

    Send(mClient, mIdentity.get(), kMixerParameter, MixerBytes(WorkedExampleMixerConfiguration(), 0));
    // The mixer takes over the new configuration when it is built again.
    mixer.BuildFPGAMixConfig();
    EXPECT_TRUE(mixer.GetMixerConfiguration() == WorkedExampleMixerConfiguration());
    EXPECT_EQ(mixer.GetNumberOfMixChannels(), 20);
}

TEST_F(NolbaIdentificationTest, DirectOutputsReadTheInputPairingTheIdentityHolds)
{
    Make();
    // The output links to the input mixer, which this test does not build.
    AllowError("Input Mixer");
    AllowError("SourceParam");
    // The index 5 counts from zero and belongs to channel 06 in the name. It falls into pair 5 / 2
    // = 2, the flag set below.
    cDirectOutput output("Direct Output Input Channel 06", nullptr, 5, *mStorage);
    Pump();
    EXPECT_FALSE(output.IsStereo());
    tBytes inputs(64, 0);
    inputs[2] = 1; // inputs 4 and 5
    Send(mClient, mIdentity.get(), kInputParameter, inputs);
    // Called by hand, because no audio core is attached here to tell the output about the new
    // pairing.
    output.NewInputStereoConfiguration();
    EXPECT_TRUE(output.IsStereo());

    // Without the identity every input counts as mono.
    mIdentity.reset();
    output.NewInputStereoConfiguration();
    EXPECT_FALSE(output.IsStereo());
}

} // namespace
