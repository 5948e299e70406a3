#include "PatchTestSupport.h"

#include "../Strips/StripTestSurface.h"
#include "support/MixerConfigurations.h"

#include "KRX/Surface/Core/Patch/MarraChannelMapperDiscovery.h"
#include "KRX/Surface/Core/Patch/SurfacePreAmpLinks.h"

namespace MarraChannelMapperDiscoveryTestFile {

// The channel selector's side: logs each call with the input's source number
// as the mirror held it at the time of the call.
class cLoggingSelector : public cSurfacePreAmpLinks
{
public:
    // The discovery comes as a reference to a pointer because the fixture constructs the selector
    // while that pointer is still null; it is followed at call time instead.
    cLoggingSelector(std::vector<std::string>& log, const cChannelMapperDiscovery*& discovery)
        : mLog(log), mDiscovery(discovery)
    {
    }
    void LinkInputPreAmp(UBYTE channel, UBYTE remove) override
    {
        // The source number shows on which side of the table update the call came: a removal
        // logged "from 1" ran while the mirror still held the old port, and a new link "from 2"
        // ran after the change.
        mLog.push_back("selector input " + std::to_string(channel) + " " + std::to_string(remove) + " from " +
                       std::to_string(mDiscovery->GetInputChannelSource(channel).mNumber));
    }
    void LinkMixPreAmp(UBYTE mix, UBYTE remove) override
    {
        mLog.push_back("selector mix " + std::to_string(mix) + " " + std::to_string(remove));
    }

private:
    std::vector<std::string>& mLog;
    const cChannelMapperDiscovery*& mDiscovery;
};

} // namespace MarraChannelMapperDiscoveryTestFile

class MarraChannelMapperDiscoveryTest : public cStripSurfaceTest
{
protected:
    void SetUp() override
    {
        cStripSurfaceTest::SetUp();
        mRack.mMixer = WorkedExampleMixerConfiguration();
        BuildSurface(eUnitTypeKestrowSurface);
        mFactory->mChannels->mLog = &mLog;
        // The strip surface already stands in for the rack's channel mapper.
        mRackMapper = Probe("Channel Mapper");
        ClearRackPatch(*mRackMapper);
        // Besides the preamps that some case sets, the list holds neighbours that must stay
        // untouched: surface numbers 09 and 10 would answer to ports 8 and 9, and Corvex number 33
        // to port 44.
        for (const char* name :
             {"Surface Analogue Input, Number 04", "Surface Analogue Input, Number 05",
              "Surface Analogue Input, Number 06", "Surface Analogue Input, Number 08",
              "Surface Analogue Input, Number 09", "Surface Analogue Input, Number 10",
              "Surface Corvex Analogue Input, Number 01", "Surface Corvex Analogue Input, Number 09",
              "Surface Corvex Analogue Input, Number 32", "Surface Corvex Analogue Input, Number 33"})
            mPreAmps[name] = std::make_unique<cProbeNetObject>(name, 8);
        mDiscovery = std::make_unique<cMarraChannelMapperDiscovery>(cMarraChannelMapperDiscovery::kObjectName, &mRack,
                                                                    &mExpanders, &mExpanders, mManager.get());
        mDiscoveryView = mDiscovery.get();
        LinkAll();
    }
    // Runs opposite to SetUp: the discovery was given a raw pointer to the manager, so it goes
    // before the base fixture takes its objects down.
    void DestroyObjects() override
    {
        mDiscovery.reset();
        mPreAmps.clear();
        cStripSurfaceTest::DestroyObjects();
    }
    // Sends a whole table, so entries the caller leaves out become unpatched. LinkAll follows the
    // pump to complete links requested while the table was handled.
    void FromRack(UWORD parameter, const std::vector<UBYTE>& table)
    {
        mRackMapper->SetParameter(parameter, table, true);
        Pump();
        LinkAll();
    }
    void SetSelector() { mDiscovery->SetChannelSelector(&mSelector); }
    // The counts run on through a test, so callers take a baseline first and compare against that
    // plus the expected number.
    int Calls(const char* name) { return mFactory->mChannels->mCalls[name]; }

    cPatchTestExpanders mExpanders;
    std::vector<std::string> mLog;
    const cChannelMapperDiscovery* mDiscoveryView = nullptr;
    MarraChannelMapperDiscoveryTestFile::cLoggingSelector mSelector{mLog, mDiscoveryView};
    cProbeNetObject* mRackMapper = nullptr;
    std::map<std::string, std::unique_ptr<cProbeNetObject>> mPreAmps;
    std::unique_ptr<cMarraChannelMapperDiscovery> mDiscovery;
};

TEST_F(MarraChannelMapperDiscoveryTest, InputRepatchRemovesLinksBeforeAndMakesThemAfterStripsFirst)
{
    SetSelector();
    // Gives input 5 a first source, so that the next table has an old link to remove. The position
    // in the table is the input channel.
    FromRack(0x1000, PatchTable(128, {{5, {eAudioSourceNetworkPort, 1}}}));
    mLog.clear();
    const int patches = Calls("NewIPChannelPatch");

    FromRack(0x1000, PatchTable(128, {{5, {eAudioSourceNetworkPort, 2}}}));
    // The number after the channel is the remove flag: 1 is sent while the mirror holds port 1, 0
    // once it holds port 2. In both steps the strips are called before the selector.
    const std::vector<std::string> expected = {"strips input 5 1", "selector input 5 1 from 1", "strips input 5 0",
                                               "selector input 5 0 from 2"};
    EXPECT_EQ(expected, mLog);
    EXPECT_EQ(patches + 1, Calls("NewIPChannelPatch"));

    // An unchanged table moves no links but still refreshes the strips once.
    mLog.clear();
    FromRack(0x1000, PatchTable(128, {{5, {eAudioSourceNetworkPort, 2}}}));
    EXPECT_TRUE(mLog.empty());
    EXPECT_EQ(patches + 2, Calls("NewIPChannelPatch"));

    // Every output patch refreshes the strips once.
    const int outputs = Calls("NewOutputPatch");
    for (UWORD p : {0x1001, 0x1007, 0x1008, 0x1009, 0x100A})
        FromRack(p, PatchTable(p == 0x1007 ? 512 : p == 0x100A ? 40 : 32, {{0, {eAudioSourceMain, 0}}}));
    EXPECT_EQ(outputs + 5, Calls("NewOutputPatch"));
}

TEST_F(MarraChannelMapperDiscoveryTest, BeforeTheSelectorExistsOnlyTheStripsHearOfRepatches)
{
    FromRack(0x1000, PatchTable(128, {{0, {eAudioSourceLocalSocket, 1}}}));
    const std::vector<std::string> expected = {"strips input 0 1", "strips input 0 0"};
    EXPECT_EQ(expected, mLog);
}

TEST_F(MarraChannelMapperDiscoveryTest, MixExternalInputLinksFollowTheMixWidth)
{
    SetSelector();
    struct sCase {
        UWORD mRackParameter; // external inputs on the rack
        int mEntries;
        int mIndex;
        std::vector<std::string> mExpected;
    };
    // Worked example: mono groups are mixes 0-1, the stereo group 2-3.
    const sCase cases[] = {
        {0x100B, 64, 1, {"strips mix 1 1", "selector mix 1 1", "strips mix 1 0", "selector mix 1 0"}},
        {0x100C, 32, 0,
         {"strips mix 2 1", "selector mix 2 1", "strips mix 3 1", "selector mix 3 1", "strips mix 2 0",
          "selector mix 2 0", "strips mix 3 0", "selector mix 3 0"}},
        {0x100B, 64, 5, {}}, // mono group 5 does not exist
    };
    for (const sCase& c : cases) {
        mLog.clear();
        FromRack(c.mRackParameter, PatchTable(c.mEntries, {{c.mIndex, {eAudioSourceLocalSocket, 9}}}));
        EXPECT_EQ(c.mExpected, mLog) << c.mRackParameter << " " << c.mIndex;
        FromRack(c.mRackParameter, PatchTable(c.mEntries));
    }
}

TEST_F(MarraChannelMapperDiscoveryTest, SurfaceSocketAsInsertReturnIsSetToZerodBOnce)
{
    struct sCase {
        UWORD mRackParameter;
        int mEntries;
        int mIndex;
        sAudioSource mSource;
        std::vector<const char*> mSet; // the preamps that end at the fixed values
    };
    // Surface preamp names use the port plus 1, so port 3 is number 04. Corvex names use the port
    // minus 11, so port 12 is number 01 and port 43 is number 32. Ports 8 and 44 lie just past the
    // two ranges and set nothing. The local socket case repeats number 3 to show that the source
    // type matters too.
    const sCase cases[] = {
        {0x1002, 128, 7, {eAudioSourceNetworkPort, 3}, {"Surface Analogue Input, Number 04"}},
        {0x1003, 128, 7, {eAudioSourceNetworkPort, 20}, {"Surface Corvex Analogue Input, Number 09"}},
        {0x1002, 128, 8, {eAudioSourceNetworkPort, 9}, {}},  // a digital input
        // The ends of both socket ranges: 0-7 on the surface, 12-43 on its expanders.
        {0x1002, 128, 7, {eAudioSourceNetworkPort, 7}, {"Surface Analogue Input, Number 08"}},
        {0x1002, 128, 7, {eAudioSourceNetworkPort, 8}, {}},
        {0x1003, 128, 7, {eAudioSourceNetworkPort, 12}, {"Surface Corvex Analogue Input, Number 01"}},
        {0x1003, 128, 7, {eAudioSourceNetworkPort, 43}, {"Surface Corvex Analogue Input, Number 32"}},
        {0x1003, 128, 7, {eAudioSourceNetworkPort, 44}, {}},
        {0x1002, 128, 9, {eAudioSourceLocalSocket, 3}, {}},  // a rack socket
        {0x1012, 64, 0, {eAudioSourceNetworkPort, 3}, {"Surface Analogue Input, Number 04"}}, // mono group
        // The stereo group's insert return takes the socket pair.
        {0x1013, 32, 0, {eAudioSourceNetworkPort, 4},
         {"Surface Analogue Input, Number 05", "Surface Analogue Input, Number 06"}},
        {0x1012, 64, 9, {eAudioSourceNetworkPort, 3}, {}}, // mono group 9 does not exist
    };
    for (const sCase& c : cases) {
        for (auto& preamp : mPreAmps)
            preamp.second->ClearReceived();
        FromRack(c.mRackParameter, PatchTable(c.mEntries, {{c.mIndex, c.mSource}}));
        for (auto& preamp : mPreAmps) {
            cProbeNetObject* probe = preamp.second.get();
            bool set = false;
            for (const char* name : c.mSet)
                set = set || preamp.first == name;
            // Preamps outside the expected set must have received no parameter at all; with an
            // empty set this covers the whole map.
            if (!set) {
                EXPECT_TRUE(Params(probe).empty()) << preamp.first << " case " << c.mRackParameter;
                continue;
            }
            using tValues = std::vector<std::vector<UBYTE>>;
            const tValues gain = {{0x94, 0x00}}; // +20.0 dB
            const tValues phantomOff = {{0}};
            const tValues padOn = {{1}};
            // Comparing the full list of received messages also proves that a single one arrived,
            // as a repeated write would add a second entry.
            EXPECT_EQ(gain, probe->DataReceivedWithMethod(0x1001)) << preamp.first;
            EXPECT_EQ(phantomOff, probe->DataReceivedWithMethod(0x1002)) << preamp.first;
            EXPECT_EQ(padOn, probe->DataReceivedWithMethod(0x1003)) << preamp.first;
            // Set once, not tied: both directions of the three links are gone again.
            for (UWORD p = 0x1001; p <= 0x1003; ++p)
                EXPECT_EQ(0, probe->GetNumberOfInformListItems(p));
        }
        // Unpatch again so the next case starts from no source.
        FromRack(c.mRackParameter, PatchTable(c.mEntries));
    }
}

TEST_F(MarraChannelMapperDiscoveryTest, EventsAboveNineAreLoggedAndIgnored)
{
    SetSelector();
    sAudioSource table[1];
    ExpectError("Unknown patching event!");
    // Ten is the first value past the known events, and the cast forces it into the enum type. The
    // error has to be announced before the call that raises it.
    mDiscovery->AboutToChangeSource(cChannelMapperDiscovery::ePatchEvent(10), table, 0, eNoChannelStrip);
    VerifyAndClearErrors();
    ExpectError("Unknown patching event! Event = 12");
    mDiscovery->HaveChangedSource(cChannelMapperDiscovery::ePatchEvent(12), table, 0, eNoChannelStrip);
    VerifyAndClearErrors();
    EXPECT_TRUE(mLog.empty());
}

TEST_F(MarraChannelMapperDiscoveryTest, MixerConfigurationIsCopiedOnlyWhenTheSurfaceAsks)
{
    // Until refreshed, the copy taken at construction decides which mixes exist.
    mRack.mMixer = MakeMixerConfiguration(8, 0, 0, 0, 0, 0, eMainMixLR, 1, 0, 0);
    SetSelector();
    // Mono group 5 exists in the new layout but not among the two mono groups of the older copy,
    // so no link calls follow.
    FromRack(0x100B, PatchTable(64, {{5, {eAudioSourceLocalSocket, 1}}}));
    EXPECT_TRUE(mLog.empty());
    mDiscovery->NewMixerConfiguration();
    // The socket must differ from the one in the first table, since an unchanged table moves no
    // links. With the refreshed copy, mono group 5 resolves to mix 5.
    FromRack(0x100B, PatchTable(64, {{5, {eAudioSourceLocalSocket, 2}}}));
    const std::vector<std::string> expected = {"strips mix 5 1", "selector mix 5 1", "strips mix 5 0",
                                               "selector mix 5 0"};
    EXPECT_EQ(expected, mLog);
}
