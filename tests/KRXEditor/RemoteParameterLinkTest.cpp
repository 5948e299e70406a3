// The link layer and its areas: which commands each area queues, in which
// direction, with which flags, and how configuration changes and the local
// links suspended while connected are handled.
#include "KRX/KRXEditor/EditorMeteringRepeater.h"
#include "KRX/KRXEditor/ParameterLink/ChannelProcessingRemoteParameterLinks.h"
#include "KRX/KRXEditor/ParameterLink/MixerBusRemoteParameterLinks.h"
#include "KRX/KRXEditor/ParameterLink/RemoteParameterLinkManager.h"
#include "KRX/KRXEditor/ParameterLink/SurfaceStatusRemoteParameterLinks.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"
#include "KRX/StageBox/Core/Metering/MeteringDriver.h"
#include "KRX/StageBox/Core/Metering/MeteringSources.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/ProbeNetObject.h"
#include "support/QuietStageboxApplication.h"
#include "support/MixerConfigurations.h"
#include "support/QZTestFixture.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
// Both prefixes end in the slash, so a remote path is the prefix followed directly by the object's
// name, and a path belongs to a unit when it begins with that unit's prefix.
const std::string kLinkTestRack = "127.0.0.1/";
const std::string kLinkTestSurface = "127.0.0.2/";

// The editor as the link areas see it, with a log of what they changed.
class cTestRemoteLinkSystem : public cRemoteLinkSystem
{
public:
    // The configuration getters return the public members below, so a test changes the unit's
    // configuration by assigning mMixer or mStereo before it has an area make its assignments.
    sMixerConfigurationSettings GetRemoteMixerConfiguration() const override { return mMixer; }
    sIPStereoConfigurationData GetRemoteInputStereoConfiguration() const override { return mStereo; }
    std::vector<std::string> GetSurfaceBankSwitcherNames() const override { return mBanks; }
    // The soft key area's golden follows from this number: 52 links, 0x1034 to 0x1067, which is
    // two for each of the 26 keys.
    int GetSurfaceNumberOfSoftKeys() const override { return 26; }
    bool IsLocalGangLinkingPrevented() const override { return mGangsPrevented; }
    void SuspendLocalGangLinks() override
    {
        // The lock is noted first in each of these setters, before any state changes, so a call
        // made without it is recorded even when the rest goes as expected.
        NoteLock("suspend gangs");
        mGangsPrevented = true;
        // The queued count in the entry fixes the call's place among the links: "suspend gangs at
        // 0" means that no link had been queued yet. The device linking entries carry the same
        // count.
        mLog.push_back("suspend gangs at " + std::to_string(gSystemBuilder->GetQueuedCount()));
    }
    void ResumeLocalGangLinks() override
    {
        NoteLock("resume gangs");
        mGangsPrevented = false;
        mLog.push_back("resume gangs");
    }
    void SetLocalDeviceLinking(bool on, bool surfaceToo) override
    {
        NoteLock(on ? "device linking on" : "device linking off");
        mLog.push_back(std::string("device linking ") + (on ? "on" : "off") + (surfaceToo ? " both" : " rack") +
                       " at " + std::to_string(gSystemBuilder->GetQueuedCount()));
    }
    // Null until a test assigns mRepeater. With null the manager makes no metering links and logs
    // "No metering repeater".
    cMeteringRepeaterBase* GetMeteringRepeater() const override { return mRepeater; }
    // Logged, and passed on so that a local "Metering Sources", where a test
    // has one, follows.
    void SetLocalMetering(bool on) override
    {
        NoteLock(on ? "local metering on" : "local metering off");
        mLog.push_back(std::string("local metering ") + (on ? "on" : "off"));
        cRemoteLinkSystem::SetLocalMetering(on);
    }

    // The golden counts and bus positions below are worked out for this default; a test that needs
    // another configuration replaces it before it makes any link.
    sMixerConfigurationSettings mMixer = WorkedExampleMixerConfiguration();
    sIPStereoConfigurationData mStereo;
    // The bank switcher golden of 13 depends on these: 10 parameters of "Bank Switcher Manager"
    // and 3 more, as many as there are names here.
    std::vector<std::string> mBanks = {"Channel Left Bank Switcher", "Channel Middle Bank Switcher",
                                       "Channel Right Bank Switcher"};
    // Read back through IsLocalGangLinkingPrevented(). The manager suspends the gangs when this is
    // false and leaves out the call when it is already true, so a test can preset it to choose the
    // path.
    bool mGangsPrevented = false;
    cMeteringRepeaterBase* mRepeater = nullptr;
    // Calls in the order they were made. Tests compare the whole vector, so an extra, missing or
    // reordered call fails.
    std::vector<std::string> mLog;
    // What was changed without the poll lock: the real system changes net
    // objects the dispatch thread delivers to.
    std::vector<std::string> mUnlocked;

private:
    void NoteLock(const char* what)
    {
        // Records the call instead of failing on the spot, so that a test sees every unlocked
        // change at once when it compares mUnlocked with an empty list.
        if (!SyscallMessagesPollLockHeld())
            mUnlocked.push_back(what);
    }
};

// No groups, surround mains handled as stereo pairs, input pair 0 stereo.
sMixerConfigurationSettings EdgeLinkMixerConfiguration()
{
    // The arguments are counts in the order mono groups, stereo groups, mono FX, stereo FX, mono
    // auxes, stereo auxes, then the main mix type, PAFL, mono and stereo matrices. The stereo
    // input pair is no part of this structure: the test sets it in mStereo.
    sMixerConfigurationSettings c = MakeMixerConfiguration(0, 0, 2, 1, 2, 1, eMainMix51Surround, 1, 2, 1);
    c.mMainLRStereo = true;
    return c;
}

// A copy of one queued command that outlives the emptying of the queue. It keeps one parameter
// number, the source's, because Take() checks that both ends agree on every link that is not a
// datagram.
struct sSeenLink {
    std::string mSource;
    std::string mDestination;
    UWORD mParameter;
    // The values expected in these tests are 0, 1 and 0xFF. They are compared as numbers, since 1
    // and 0xFF are kept apart even though both are non-zero.
    UBYTE mSync;
    // Zero on a link being made. On a link being taken down it is 1 or 0xFF, depending on the
    // area, so a test for removal has to compare the exact value.
    UBYTE mRemove;
    UBYTE mDatagram;
    bool mTwoWay;
};

using tLinkAreaFactory = std::function<std::unique_ptr<cRemoteParameterLink>(cRemoteLinkSystem&)>;

// Gives a factory instead of an area, so that the tables can name an area type and each Run()
// builds a fresh one on the fixture's system, with nothing remembered from an earlier run. T must
// derive from cRemoteParameterLink and take a cRemoteLinkSystem&.
template <typename T>
tLinkAreaFactory LinkAreaOf()
{
    return [](cRemoteLinkSystem& system) { return std::unique_ptr<cRemoteParameterLink>(new T(system)); };
}
} // namespace

// Most tests here only look at what is queued: an area or the manager queues commands, Take()
// copies and drops them, and no link is carried out. The tests that need live objects pump
// messages themselves.
class RemoteParameterLinkTest : public cQZNetTest
{
protected:
    // The repeater is released in the fixture's own hook for net objects instead of being left to
    // the member's destructor.
    void DestroyObjects() override { mRepeater.reset(); }

    // Everything queued since the last call, then the queue is emptied.
    std::vector<sSeenLink> Take()
    {
        std::vector<sSeenLink> seen;
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands()) {
            // Only the metering feed links a parameter to another.
            if (!c.mDatagram) {
                // This check is what lets sSeenLink leave the destination parameter out. Metering
                // links differ at their two ends, so a test of those reads the commands directly.
                EXPECT_EQ(c.mSourceParameter, c.mDestinationParameter) << c.mDestinationPath;
            }
            seen.push_back({c.mSourcePath, c.mDestinationPath, c.mSourceParameter, c.mSync, c.mRemove, c.mDatagram,
                            c.mBidirectional != 0});
        }
        // Emptying matters to the next step as well: links left over would be counted in the next
        // Take(), and the positions logged by the test system would no longer start at 0.
        gSystemBuilder->AbortAllLinksAndExitbusy();
        return seen;
    }

    // Builds one area, queues its links and returns them. The queue must be empty beforehand, or
    // earlier commands come back in front of the area's own.
    std::vector<sSeenLink> Run(const tLinkAreaFactory& factory, bool surface, bool master)
    {
        std::unique_ptr<cRemoteParameterLink> area = factory(mSystem);
        // A lone "/" stands for having no surface; an area turns it into an empty surface prefix.
        // The last argument is true for a push, where the editor's values go to the unit.
        area->CreateAssignments(kLinkTestRack, surface ? kLinkTestSurface : "/", master);
        return Take();
    }

    static std::vector<sSeenLink> Named(const std::vector<sSeenLink>& seen, const std::string& local)
    {
        // Matches the bare local name on either side, so it finds an object's links both pulled,
        // where it is the destination, and pushed, where it is the source. Remote paths carry a
        // prefix and do not match. The queue order is kept.
        std::vector<sSeenLink> named;
        for (const sSeenLink& s : seen)
            if (s.mDestination == local || s.mSource == local)
                named.push_back(s);
        return named;
    }

    static std::vector<UWORD> Parameters(const std::vector<sSeenLink>& seen)
    {
        std::vector<UWORD> parameters;
        for (const sSeenLink& s : seen)
            parameters.push_back(s.mParameter);
        return parameters;
    }

    static std::vector<UWORD> Ascending(std::initializer_list<std::pair<UWORD, UWORD>> runs)
    {
        // Both ends of a run are included: {0x1000, 0x1008} gives nine numbers. The runs are
        // appended in the order given, without sorting or removing duplicates.
        std::vector<UWORD> parameters;
        for (const auto& run : runs)
            for (ULONG p = run.first; p <= run.second; ++p)
                parameters.push_back(static_cast<UWORD>(p));
        return parameters;
    }

    cTestRemoteLinkSystem mSystem;
    std::unique_ptr<cEditorMeteringRepeater> mRepeater;
};

// ------------------------------------------------------------------ the base

namespace
{
// A small area that uses each path helper once: a plain rack object, a numbered one, a link with a
// fixed direction and a surface object. The tests of the base class can then tell its behaviour
// from that of any real area.
class cLinkProbeArea : public cRemoteParameterLink
{
public:
    using cRemoteParameterLink::cRemoteParameterLink;
    void CreateStaticAssignments() override
    {
        // One command is reused for all links. Each helper call replaces both paths before Queue()
        // is called, so the order of helper first and Queue() second must be kept for each pair.
        sParameterLinkingCommand command;
        CreateSourceAndDestForLinkParam("Input Mixer", command, true);
        Queue(command, 0x3000);
        // The index counts from 0 while the name counts from 1: 0 gives "FX Manager 01" and 15
        // below gives "FX Manager 16".
        CreateSourceAndDestForLinkParam("FX Manager %02d", command, 0, true);
        Queue(command, 0x1001);
        CreateSourceAndDestForLinkParam("FX Manager %02d", command, 15, true);
        Queue(command, 0x1001);
        // Keeps the unit as source even when the editor pushes, unlike the helper used for the
        // other links.
        MakeSlaveLinkCreateSourceAndDestForLinkParam("PLL Locked Source", command, true);
        Queue(command, 0x1000);
        // Without this guard a run with no surface would log "Remote surface not specified" and
        // queue a link whose two ends are the same local name.
        if (HasSurface()) {
            CreateSourceAndDestForLinkParam("LED Brightness", command, false);
            Queue(command, 0x1000);
        }
    }
};
} // namespace

// The three cases cover pull with a surface, push with a surface and pull with the rack alone. The
// "PLL Locked Source" pair reads the same in the first two, while the other pairs are exchanged.
TEST_F(RemoteParameterLinkTest, PullTakesTheUnitAsSourceAndPushExchangesAllButFixedLinks)
{
    struct sCase {
        bool mMaster;
        bool mSurface;
        // Source and destination of each link, in the order in which the probe area queues them.
        std::vector<std::pair<std::string, std::string>> mPaths;
    };
    const sCase cases[] = {
        {false, true,
         {{kLinkTestRack + "Input Mixer", "Input Mixer"},
          {kLinkTestRack + "FX Manager 01", "FX Manager 01"},
          {kLinkTestRack + "FX Manager 16", "FX Manager 16"},
          {kLinkTestRack + "PLL Locked Source", "PLL Locked Source"},
          {kLinkTestSurface + "LED Brightness", "LED Brightness"}}},
        {true, true,
         {{"Input Mixer", kLinkTestRack + "Input Mixer"},
          {"FX Manager 01", kLinkTestRack + "FX Manager 01"},
          {"FX Manager 16", kLinkTestRack + "FX Manager 16"},
          {kLinkTestRack + "PLL Locked Source", "PLL Locked Source"},
          {"LED Brightness", kLinkTestSurface + "LED Brightness"}}},
        // "/" alone is no surface: the surface link is skipped.
        {false, false,
         {{kLinkTestRack + "Input Mixer", "Input Mixer"},
          {kLinkTestRack + "FX Manager 01", "FX Manager 01"},
          {kLinkTestRack + "FX Manager 16", "FX Manager 16"},
          {kLinkTestRack + "PLL Locked Source", "PLL Locked Source"}}},
    };
    for (const sCase& c : cases) {
        cLinkProbeArea area(mSystem);
        area.CreateAssignments(kLinkTestRack, c.mSurface ? kLinkTestSurface : "/", c.mMaster);
        // The "/" passed for no surface is not kept as a prefix: the getter gives an empty string.
        EXPECT_EQ(area.GetSurfacePrefix(), c.mSurface ? kLinkTestSurface : "");
        const std::vector<sSeenLink> seen = Take();
        // Must stop the test on a mismatch, because the loop below indexes mPaths by the position
        // in seen.
        ASSERT_EQ(seen.size(), c.mPaths.size()) << c.mMaster << c.mSurface;
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].mSource, c.mPaths[i].first) << i;
            EXPECT_EQ(seen[i].mDestination, c.mPaths[i].second) << i;
            // These four are the values a link gets when its area asks for nothing else: sync 1,
            // two-way, not a removal, not a datagram. Links that differ are covered by the flags
            // test further down.
            EXPECT_EQ(seen[i].mSync, 1);
            EXPECT_TRUE(seen[i].mTwoWay);
            EXPECT_EQ(seen[i].mRemove, 0);
            EXPECT_EQ(seen[i].mDatagram, 0);
        }
    }
}

TEST_F(RemoteParameterLinkTest, ASurfacePathWithoutASurfaceIsTheNameAloneAndLogged)
{
    ExpectError("Remote surface not specified");
    cLinkProbeArea area(mSystem);
    area.CreateAssignments(kLinkTestRack, "/", false);
    // Drops the probe area's own links. The assignments are made only so that the area knows it
    // has no surface before the helper is called directly.
    Take();
    sParameterLinkingCommand command;
    area.CreateSourceAndDestForLinkParam("LED Brightness", command, false);
    // Both ends fall back to the same local name, which is why an area has to ask HasSurface()
    // before it links a surface object.
    EXPECT_STREQ(command.mSourcePath, "LED Brightness");
    EXPECT_STREQ(command.mDestinationPath, "LED Brightness");
}

TEST_F(RemoteParameterLinkTest, LongPathsAreLoggedAndCutTo127Characters)
{
    struct sCase {
        size_t mLength;
        size_t mStored;
        bool mLogged;
    };
    // The boundary sits at 127. At 126 the text is stored without a log entry; 127 characters are
    // still stored whole but already logged; 200 are cut to 127 and logged.
    const sCase cases[] = {{126, 126, false}, {127, 127, true}, {200, 127, true}};
    for (const sCase& c : cases) {
        for (bool source : {true, false}) {
            const std::string text(c.mLength, source ? 's' : 'd');
            const std::string message =
                source ? "Source Path name truncated" : "Destination Path name truncated";
            char field[sParameterLinkingCommand::kPathSize];
            // Filled with a non-zero byte so that a missing terminator shows: the string read back
            // would then run on into the x's and differ from the expected text.
            std::memset(field, 'x', sizeof(field));
            // Errors accumulate over the loop, so each case compares the count before and after
            // instead of the total.
            const int before = ErrorCount(message);
            cRemoteParameterLink::CopyPath(field, text, source);
            EXPECT_EQ(std::string(field), text.substr(0, c.mStored)) << c.mLength;
            EXPECT_EQ(ErrorCount(message) - before, c.mLogged ? 1 : 0) << c.mLength << source;
        }
    }
    AllowError("Path name truncated due to a possible buffer overflow");

    // A command with a cut path is still queued.
    cLinkProbeArea area(mSystem);
    // The remote path would be 130 + 1 + 11 = 142 characters. Because this is a push, the cut
    // falls on the destination, which keeps 127 of them, while the short local source stays whole.
    area.CreateAssignments(std::string(130, 'h') + "/", "/", true);
    const std::vector<sSeenLink> seen = Take();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0].mSource, "Input Mixer");
    EXPECT_EQ(seen[0].mDestination.size(), 127u);
}

// ------------------------------------------------------------ area goldens

// Per area: commands with a mix rack alone and with a surface; how many of
// them keep the unit as source when the editor pushes.
TEST_F(RemoteParameterLinkTest, EveryAreaQueuesItsGoldenCountsAndOnlyFixedLinksIgnoreTheMasterFlag)
{
    struct sGolden {
        const char* mArea;
        tLinkAreaFactory mFactory;
        // Counts are exact, so a link added to or dropped from an area must be entered here.
        // Products show the structure: the input mixer has 64 links for each of 128 inputs, the FX
        // managers 53 for each of 16 plus one more.
        size_t mRackOnly;
        // Equal to the rack's count when an area has nothing on the surface. Otherwise it includes
        // both: the scene safes add the 171 parameters 0x1000 to 0x10AA, and the names add the 64
        // of the MIDI strips to 992 to make 1056.
        size_t mWithSurface;
        // For the controllers this is 32 * 4 * 2 = 256: 32 managers of each of two kinds over both
        // units, with four state links apiece that keep the unit as source.
        size_t mFixedWithSurface;
    };
    // Worked example configuration: 2 MG, 1 SG, 2 MFx, 1 SFx, 2 MA, 1 SA, LR, 1 PAFL, 2 MM, 1 SM.
    const sGolden goldens[] = {
        {"PEQ attributes", LinkAreaOf<cPEQAttributesRemoteParameterLink>(), 2, 2, 0},
        {"mix mixer", LinkAreaOf<cMixMixerRemoteParameterLink>(), 729, 729, 0},
        {"input mixer", LinkAreaOf<cInputMixerRemoteParameterLink>(), 64 * 128, 64 * 128, 0},
        {"mix processing", LinkAreaOf<cMixProcessingRemoteParameterLink>(), 685, 685, 0},
        {"names and colours", LinkAreaOf<cNameAndColourRemoteParameterLink>(), 992, 1056, 0},
        {"bank switchers", LinkAreaOf<cBankSwitcherRemoteParameterLink>(), 0, 13, 0},
        {"channel mapper", LinkAreaOf<cChannelMapperRemoteParameterLink>(), 158, 158, 0},
        {"FX managers", LinkAreaOf<cFXManagerRemoteParameterLink>(), 16 * 53 + 1, 16 * 53 + 1, 0},
        {"input processing", LinkAreaOf<cInputProcessingRemoteParameterLink>(), 7552, 7552, 0},
        {"FX send mixer", LinkAreaOf<cFXSendMixerRemoteParameterLink>(), 736, 736, 0},
        {"FX return mixer", LinkAreaOf<cFXReturnMixerRemoteParameterLink>(), 800 + 368, 800 + 368, 0},
        {"FX return PEQ", LinkAreaOf<cFXReturnPEQRemoteParameterLink>(), 96, 96, 0},
        {"soft keys", LinkAreaOf<cSoftkeyRemoteParameterLink>(), 0, 52, 0},
        {"output polarity", LinkAreaOf<cOutputPolarityRemoteParameterLink>(), 96, 142, 0},
        {"preamps", LinkAreaOf<cPreampRemoteParameterLink>(), 384, 504, 0},
        {"digital inputs", LinkAreaOf<cDigitalInputsRemoteParameterLink>(), 32, 50, 0},
        {"digital outputs", LinkAreaOf<cDigitalOutputsRemoteParameterLink>(), 32, 48, 0},
        {"expander net objects", LinkAreaOf<cCorvexNetObjectRemoteParameterLink>(), 22, 44, 4},
        {"DCAs", LinkAreaOf<cDCALevelsAndMutesRemoteParameterLink>(), 446, 446, 0},
        {"direct outputs", LinkAreaOf<cDirectOutputRemoteParameterLink>(), 4, 4, 0},
        {"signal generator", LinkAreaOf<cSignalGenRemoteParameterLink>(), 4, 4, 0},
        {"audio clock", LinkAreaOf<cAudioClockSourceRemoteParameterLink>(), 2, 2, 1},
        {"word clock", LinkAreaOf<cWordClockRemoteParameterLink>(), 1, 1, 0},
        {"surface AES rate", LinkAreaOf<cSurfaceAESSampleRateRemoteParameterLink>(), 0, 3, 0},
        {"PAFL settings", LinkAreaOf<cPAFLSettingsRemoteParameterLink>(), 8 + 40, 8 + 40, 0},
        {"monitor mixer", LinkAreaOf<cMonitorMixerRemoteParameterLink>(), 7, 7, 0},
        {"talkback", LinkAreaOf<cTalkbackSettingsRemoteParameterLink>(), 4, 5, 0},
        {"MIDI settings", LinkAreaOf<cMIDISettingsRemoteParameterLink>(), 7, 7, 0},
        {"custom metering", LinkAreaOf<cCustomMeteringManagerRemoteParameterLink>(), 0, 4, 0},
        {"scene safes", LinkAreaOf<cSceneSafeManagerRemoteParameterLink>(), 3251, 3251 + 171, 0},
        {"library", LinkAreaOf<cLibraryManagerRemoteParameterLink>(), 0, 5, 0},
        {"monitor manager", LinkAreaOf<cMonitorManagerRemoteParameterLink>(), 2, 2, 0},
        {"MIDI strips", LinkAreaOf<cMIDIStripRemoteParameterLink>(), 0, 32 * 26, 0},
        {"dimmer", LinkAreaOf<cDimmerRemoteParameterLink>(), 0, 6, 0},
        {"expander status", LinkAreaOf<cCorvexStatusManagerRemoteParameterLink>(), 24, 48, 48},
        {"soft rotaries", LinkAreaOf<cSoftRotariesControlManagerRemoteParameterLink>(), 0, 6, 0},
        {"south config", LinkAreaOf<cSouthConfigManagerRemoteParameterLink>(), 0, 2, 0},
        {"event logs", LinkAreaOf<cEventLogRemoteParameterLink>(), 9, 36, 36},
        {"last show recalled", LinkAreaOf<cLastShowRecalledManagerRemoteParameterLink>(), 2, 2, 0},
        {"channel ganging", LinkAreaOf<cChannelGangingRemoteParameterLink>(), 16, 16, 0},
        {"remote controllers", LinkAreaOf<cIPCtlrManagerRemoteParameterLink>(), 16 * (308 + 332),
         32 * (308 + 332), 32 * 4 * 2},
    };
    for (const sGolden& g : goldens) {
        SCOPED_TRACE(g.mArea);
        // The rack-only run comes first, and besides its size it must not name the surface in any
        // path.
        const std::vector<sSeenLink> rackOnly = Run(g.mFactory, false, false);
        EXPECT_EQ(rackOnly.size(), g.mRackOnly);
        for (const sSeenLink& s : rackOnly)
            ASSERT_EQ((s.mSource + s.mDestination).find(kLinkTestSurface), std::string::npos) << s.mDestination;

        // The same area is run in both directions and the two lists are compared position by
        // position. This works because the order of the links does not depend on the direction.
        const std::vector<sSeenLink> pull = Run(g.mFactory, true, false);
        const std::vector<sSeenLink> push = Run(g.mFactory, true, true);
        EXPECT_EQ(pull.size(), g.mWithSurface);
        ASSERT_EQ(push.size(), pull.size());
        size_t fixed = 0;
        // The path test below accepts a unit on either side, not only as source, since the event
        // log area sends parameter 0x1005 from a local client to the unit's server even when
        // pulling.
        for (size_t i = 0; i < pull.size(); ++i) {
            // Pulled links always come from the unit.
            ASSERT_TRUE(pull[i].mSource.rfind(kLinkTestRack, 0) == 0 || pull[i].mSource.rfind(kLinkTestSurface, 0) == 0 ||
                        pull[i].mDestination.rfind(kLinkTestRack, 0) == 0 || pull[i].mDestination.rfind(kLinkTestSurface, 0) == 0)
                << i;
            EXPECT_EQ(push[i].mParameter, pull[i].mParameter) << i;
            EXPECT_EQ(push[i].mSync, pull[i].mSync) << i;
            EXPECT_EQ(push[i].mTwoWay, pull[i].mTwoWay) << i;
            EXPECT_EQ(push[i].mRemove, 0) << i;
            EXPECT_EQ(pull[i].mRemove, 0) << i;
            EXPECT_EQ(pull[i].mDatagram, 0) << i;
            // A source that is the same in both runs marks a fixed link, whose destination must
            // then be the same too. Every other link must have its two paths exactly exchanged.
            if (push[i].mSource == pull[i].mSource) {
                EXPECT_EQ(push[i].mDestination, pull[i].mDestination) << i;
                ++fixed;
            } else {
                EXPECT_EQ(push[i].mSource, pull[i].mDestination) << i;
                EXPECT_EQ(push[i].mDestination, pull[i].mSource) << i;
            }
        }
        EXPECT_EQ(fixed, g.mFixedWithSurface);
    }
}

TEST_F(RemoteParameterLinkTest, InputProcessingLinks59ParametersPerChannelInOrder)
{
    // 7552 is 59 links for each of 128 channels, so channel n, counted from 1, starts at index 59
    // * (n - 1).
    const std::vector<sSeenLink> seen = Run(LinkAreaOf<cInputProcessingRemoteParameterLink>(), false, false);
    ASSERT_EQ(seen.size(), 7552u);
    // Channel 1 in full: the per-object order of the table.
    const std::vector<std::pair<std::string, std::vector<UWORD>>> channel = {
        {"Stereo Image Input Channel 01", {0x1000, 0x1001}},
        {"Digital Attenuator Input Channel 01", {0x1000, 0x1001, 0x1002}},
        {"PreAmp Option Manager", {0x1000}},
        {"Preamp Model Input Channel 01", Ascending({{0x1000, 0x1008}})},
        {"Highpass Filter Input Channel 01", {0x1000}},
        {"Lowpass Filter Input Channel 01", {0x1000, 0x1001, 0x1002}},
        {"SCF Gate, Input Channel 01", {0x1000, 0x1001, 0x1002}},
        {"Gate, Input Channel 01", {0x1005, 0x1000, 0x1003, 0x1001, 0x1004, 0x1002}},
        {"Parametric EQ, Input Channel 01", {0x1000, 0x1001, 0x1002}},
        {"Compressor, Input Channel 01",
         {0x1008, 0x1007, 0x1000, 0x1001, 0x1002, 0x1005, 0x1006, 0x1003, 0x1004, 0x1009, 0x100A, 0x100B, 0x100C,
          0x100D, 0x100E, 0x100F, 0x1012, 0x1011, 0x1010}},
        {"Insert 1, Input Channel 01", {0x1001, 0x1002}},
        {"Insert 2, Input Channel 01", {0x1001, 0x1002}},
        {"Gate side chain source, Input Channel 01", {0x1000}},
        {"Compressor side chain source, Input Channel 01", {0x1000}},
        {"Direct Output, Input Channel 01", {0x1001}},
        {"Delay, Input Channel 01", {0x1000, 0x1001}},
    };
    // Walks the expected table and the queued links side by side. The check after the loop that i
    // is 59 guards the table itself, since the later offsets rely on that number.
    size_t i = 0;
    for (const auto& object : channel)
        for (UWORD parameter : object.second) {
            ASSERT_LT(i, seen.size());
            EXPECT_EQ(seen[i].mDestination, object.first) << i;
            EXPECT_EQ(seen[i].mParameter, parameter) << object.first;
            ++i;
        }
    EXPECT_EQ(i, 59u);
    // The filters' and the EQ's first parameter is never sent at once.
    for (size_t k = 0; k < 59; ++k) {
        // The highpass filter is not among these: its 0x1000 is queued with sync 1. The
        // compressor's 0x1012 is the one quiet link that is not an object's first parameter. A
        // find() result of 0 means that the name begins with the text.
        const bool quiet = (seen[k].mParameter == 0x1000 &&
                            (seen[k].mDestination.find("Lowpass") == 0 || seen[k].mDestination.find("SCF") == 0 ||
                             seen[k].mDestination.find("Parametric") == 0)) ||
                           (seen[k].mParameter == 0x1012 && seen[k].mDestination.find("Compressor,") == 0);
        EXPECT_EQ(seen[k].mSync, quiet ? 0 : 1) << seen[k].mDestination << " " << seen[k].mParameter;
    }
    // The last channel is numbered with three digits and uses the option manager's last parameter.
    EXPECT_EQ(seen[7552 - 59].mDestination, "Stereo Image Input Channel 128");
    // Offset 5 skips the two stereo image links and the three attenuator links that come before it
    // in each channel.
    EXPECT_EQ(seen[7552 - 59 + 5].mDestination, "PreAmp Option Manager");
    // The option manager is one object shared by all channels, with one parameter for each: 0x1000
    // for channel 1 up to 0x1000 + 127 = 0x107F for channel 128.
    EXPECT_EQ(seen[7552 - 59 + 5].mParameter, 0x107F);
}

TEST_F(RemoteParameterLinkTest, TabledAreasLinkExactlyTheirParameters)
{
    struct sCase {
        const char* mObject;
        tLinkAreaFactory mFactory;
        std::vector<UWORD> mParameters;
    };
    // 0x1067 is queued ahead of the ascending runs, so the list cannot come from Ascending()
    // alone. With 49 and 3 parameters after it the total is 53.
    std::vector<UWORD> fxManager = {0x1067};
    for (UWORD p : Ascending({{0x1001, 0x1031}, {0x1062, 0x1064}}))
        fxManager.push_back(p);
    const sCase cases[] = {
        {"Channel Mapper", LinkAreaOf<cChannelMapperRemoteParameterLink>(),
         Ascending({{0x1000, 0x105A}, {0x105C, 0x105D}, {0x1060, 0x109F}, {0x10C0, 0x10C0}})},
        {"FX Manager 07", LinkAreaOf<cFXManagerRemoteParameterLink>(), fxManager},
        {"Surface Soft Controls", LinkAreaOf<cSoftkeyRemoteParameterLink>(), Ascending({{0x1034, 0x1067}})},
        {"Bank Switcher Manager", LinkAreaOf<cBankSwitcherRemoteParameterLink>(),
         Ascending({{0x1001, 0x1003}, {0x100D, 0x1013}})},
        {"Soft Rotaries Control Manager", LinkAreaOf<cSoftRotariesControlManagerRemoteParameterLink>(),
         {0x1000, 0x1003, 0x1001, 0x1004, 0x1002, 0x1005}},
        {"Surface Strip, MIDI 32", LinkAreaOf<cMIDIStripRemoteParameterLink>(),
         Ascending({{0x1035, 0x1041}, {0x104C, 0x1058}})},
        {"Surface Scene Safe Manager", LinkAreaOf<cSceneSafeManagerRemoteParameterLink>(), {}},
    };
    // Checks the expected tables themselves: 91 + 2 + 64 + 1 = 158 for the channel mapper and 53
    // for an FX manager, the numbers the golden counts use.
    EXPECT_EQ(cases[0].mParameters.size(), 158u);
    EXPECT_EQ(fxManager.size(), 53u);
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mObject);
        // Run with a surface, since several of these objects are on the surface and would queue
        // nothing without one.
        const std::vector<sSeenLink> named = Named(Run(c.mFactory, true, false), c.mObject);
        // An empty list in the table does not mean that no links are expected. It marks the object
        // whose order is not ascending, and for which only coverage is checked here.
        if (c.mParameters.empty()) {
            // Ascending in its three runs: every parameter once.
            std::vector<UWORD> sorted = Parameters(named);
            // Sorting drops the order but not the duplicates: a parameter linked twice would make
            // the list longer than the 171 expected and fail.
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, Ascending({{0x1000, 0x10AA}}));
        } else {
            EXPECT_EQ(Parameters(named), c.mParameters);
        }
    }
}

TEST_F(RemoteParameterLinkTest, EachObjectLinksItsOwnParametersOnItsOwnUnit)
{
    struct sCase {
        const char* mObject;
        tLinkAreaFactory mFactory;
        bool mOnSurface;
        std::vector<UWORD> mParameters;
    };
    // After the first 32 in ascending order the next two blocks are interleaved, 0x1020, 0x1040,
    // 0x1021, 0x1041 and so on, which makes 96 in all.
    std::vector<UWORD> polarity = Ascending({{0x1000, 0x101F}});
    for (UWORD i = 0; i < 32; ++i) {
        polarity.push_back(UWORD(0x1020 + i));
        polarity.push_back(UWORD(0x1040 + i));
    }
    const std::vector<UWORD> preamp = {0x1001, 0x1002, 0x1003};
    // The surface's safes: the first block, then three per strip, then the rest.
    std::vector<UWORD> surfaceSafes = Ascending({{0x1000, 0x101E}});
    // Strip by strip, one parameter from each of three blocks 32 apart: 0x101F, 0x103F, 0x105F,
    // then 0x1020, 0x1040, 0x1060. With 31 before and 44 after, the total is 171.
    for (UWORD r = 0; r < 32; ++r)
        for (UWORD first : {0x101F, 0x103F, 0x105F})
            surfaceSafes.push_back(UWORD(first + r));
    for (UWORD p : Ascending({{0x107F, 0x10AA}}))
        surfaceSafes.push_back(p);
    // Not const, because the name and colour managers are appended below.
    std::vector<sCase> cases = {
        {"Surface Scene Safe Manager", LinkAreaOf<cSceneSafeManagerRemoteParameterLink>(), true, surfaceSafes},
        {"Output Socket Polarity", LinkAreaOf<cOutputPolarityRemoteParameterLink>(), false, polarity},
        {"Surface Output Socket Polarity", LinkAreaOf<cOutputPolarityRemoteParameterLink>(), true,
         Ascending({{0x1000, 0x102D}})},
        {"StageBox Analogue Input, Number 64", LinkAreaOf<cPreampRemoteParameterLink>(), false, preamp},
        {"StageBox Corvex Analogue Input, Number 01", LinkAreaOf<cPreampRemoteParameterLink>(), false, preamp},
        {"Surface Analogue Input, Number 08", LinkAreaOf<cPreampRemoteParameterLink>(), true, preamp},
        {"Surface Corvex Analogue Input, Number 32", LinkAreaOf<cPreampRemoteParameterLink>(), true, preamp},
        {"Surface Digital Input, Number 02", LinkAreaOf<cDigitalInputsRemoteParameterLink>(), true, {0x1000}},
        {"StageBox Corvex Digital Input, Number 32", LinkAreaOf<cDigitalInputsRemoteParameterLink>(), false,
         {0x1000}},
        {"Surface Corvex Digital Output, Number 16", LinkAreaOf<cDigitalOutputsRemoteParameterLink>(), true,
         {0x1000}},
        {"Talkback Settings", LinkAreaOf<cTalkbackSettingsRemoteParameterLink>(), true, {0x1000}},
        {"Talkback Highpass Filter", LinkAreaOf<cTalkbackSettingsRemoteParameterLink>(), false,
         {0x1000, 0x1001, 0x1002}},
        {"Mix Type PEQ Attributes", LinkAreaOf<cPEQAttributesRemoteParameterLink>(), false, {0x1000}},
        {"Parametric EQ, FX Return Right 16", LinkAreaOf<cFXReturnPEQRemoteParameterLink>(), false,
         {0x1000, 0x1001, 0x1002}},
    };
    // Every name and colour manager: the names of its channels, then their
    // colours, up to its last parameter.
    const std::pair<const char*, UWORD> managers[] = {
        {"Input Channel Name Colour Manager", 0x10FF},
        {"Mono Group Channel Name Colour Manager", 0x107F},
        {"Stereo Group Channel Name Colour Manager", 0x103F},
        {"Mono Aux Channel Name Colour Manager", 0x107F},
        {"Stereo Aux Channel Name Colour Manager", 0x103F},
        {"Mono FX Send Channel Name Colour Manager", 0x101F},
        {"Stereo FX Send Channel Name Colour Manager", 0x101F},
        {"Main Channel Name Colour Manager", 0x100B},
        {"Mono Matrix Channel Name Colour Manager", 0x107F},
        {"Stereo Matrix Channel Name Colour Manager", 0x103F},
        {"FX Return Channel Name Colour Manager", 0x101F},
        {"DCA Channel Name Colour Manager", 0x102F},
        {"Monitor Channel Name Colour Manager", 0x1003},
    };
    // The ranges of these rack managers add up to the 992 links of the rack-only golden count.
    for (const auto& manager : managers)
        cases.push_back({manager.first, LinkAreaOf<cNameAndColourRemoteParameterLink>(), false,
                         Ascending({{0x1000, manager.second}})});
    // Added apart from the others because this manager is read from the surface; its 64 parameters
    // bring the count to 1056.
    cases.push_back({"MIDI Strip Name Colour Manager", LinkAreaOf<cNameAndColourRemoteParameterLink>(), true,
                     Ascending({{0x1000, 0x103F}})});
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mObject);
        const std::vector<sSeenLink> named = Named(Run(c.mFactory, true, false), c.mObject);
        // Also guards the loop below, which would pass without checking anything if the object had
        // not been linked at all.
        EXPECT_EQ(Parameters(named), c.mParameters);
        for (const sSeenLink& s : named) {
            // Pulled from the unit that has the object.
            EXPECT_EQ(s.mSource, (c.mOnSurface ? kLinkTestSurface : kLinkTestRack) + c.mObject) << s.mParameter;
            EXPECT_EQ(s.mDestination, c.mObject) << s.mParameter;
        }
    }
}

TEST_F(RemoteParameterLinkTest, TheDCAsLinkTheirLevelsMutesAndSpillButNotTheGapBetween)
{
    const std::vector<UWORD> parameters =
        Parameters(Named(Run(LinkAreaOf<cDCALevelsAndMutesRemoteParameterLink>(), false, false), "DCA Levels and Mutes"));
    // 32 DCAs with 13 parameters each, then three blocks of ten: 416 + 30 = 446.
    ASSERT_EQ(parameters.size(), 446u);
    // The first DCA in full, the last DCA's last one, and the three blocks of ten after them.
    const std::vector<UWORD> first(parameters.begin(), parameters.begin() + 13);
    // Each DCA takes one parameter from each of two blocks, ten consecutive ones from a third and
    // one from a block far above, before the next DCA starts.
    EXPECT_EQ(first, (std::vector<UWORD>{0x1000, 0x1020, 0x1040, 0x1041, 0x1042, 0x1043, 0x1044, 0x1045, 0x1046,
                                         0x1047, 0x1048, 0x1049, 0x11B2}));
    // The thirteenth parameter of the last DCA: 0x11B2 + 31 = 0x11D1.
    EXPECT_EQ(parameters[32 * 13 - 1], 0x11D1);
    // The three final blocks are interleaved too: the first of each comes before the second of
    // any. They start at 0x1180, 0x119E and 0x11A8.
    EXPECT_EQ(parameters[32 * 13], 0x1180);
    EXPECT_EQ(parameters[32 * 13 + 1], 0x119E);
    EXPECT_EQ(parameters[32 * 13 + 2], 0x11A8);
    std::vector<UWORD> sorted = parameters;
    std::sort(sorted.begin(), sorted.end());
    // The gap is 0x118A to 0x119D. A link to a parameter in it, or a second link to any other,
    // would fail this comparison.
    EXPECT_EQ(sorted, Ascending({{0x1000, 0x1189}, {0x119E, 0x11D1}}));
}

TEST_F(RemoteParameterLinkTest, EachEffectReturnLinksItsLeftEQThenItsRight)
{
    const std::vector<sSeenLink> seen = Run(LinkAreaOf<cFXReturnPEQRemoteParameterLink>(), false, false);
    ASSERT_EQ(seen.size(), 96u);
    for (size_t i = 0; i < seen.size(); ++i) {
        // Six links for each return, three left and then three right. Index 9, for example, gives
        // return 9 / 6 + 1 = 2 and, as 9 % 6 is 3, the right side: "Parametric EQ, FX Return Right
        // 02".
        const int fx = int(i / 6) + 1;
        const bool left = i % 6 < 3;
        EXPECT_EQ(seen[i].mDestination, QString("Parametric EQ, FX Return %1 %2")
                                            .arg(left ? "Left" : "Right")
                                            .arg(fx, 2, 10, QChar('0'))
                                            .toStdString())
            << i;
    }
}

TEST_F(RemoteParameterLinkTest, SceneSafesCoverTheirRangesOnceEach)
{
    const std::vector<sSeenLink> rack = Named(Run(LinkAreaOf<cSceneSafeManagerRemoteParameterLink>(), false, false),
                                          "Scene safe manager");
    const std::vector<UWORD> parameters = Parameters(rack);
    // The first links follow the channel blocks, not ascending order.
    ASSERT_GE(parameters.size(), 3u);
    // The second link is 0x80 above the first, so the area steps from block to block for one
    // channel instead of finishing a block before the next.
    EXPECT_EQ(parameters[0], 0x1080);
    EXPECT_EQ(parameters[1], 0x1100);
    std::vector<UWORD> sorted = parameters;
    std::sort(sorted.begin(), sorted.end());
    // The seven ranges hold 1952 + 192 + 80 + 768 + 120 + 11 + 128 = 3251 parameters, the rack's
    // golden count. The numbers between the ranges must not be linked.
    EXPECT_EQ(sorted, Ascending({{0x1080, 0x181F},
                                 {0x1840, 0x18FF},
                                 {0x1910, 0x195F},
                                 {0x19A0, 0x1C9F},
                                 {0x1CC0, 0x1D37},
                                 {0x1D40, 0x1D4A},
                                 {0x1D6B, 0x1DEA}}));
}

TEST_F(RemoteParameterLinkTest, RemoteControllerManagersLinkLayersThenTheUnitsOwnState)
{
    // Pushed on purpose: when pulling, both kinds of link would have the unit as source and the
    // difference between layers and state would not show.
    const std::vector<sSeenLink> push = Run(LinkAreaOf<cIPCtlrManagerRemoteParameterLink>(), true, true);
    struct sCase {
        const char* mName;
        std::string mRemote;
        size_t mCount;
        UWORD mFirstKey;
        UWORD mFirstLED;
        UWORD mFirstEncoder;
        // Used to find the first encoder link: after four leading links, each key takes two, one
        // for the key and one for its LED.
        int mKeys;
    };
    const sCase cases[] = {
        {"StageBox Lumo6 Manager 01", kLinkTestRack, 308, 0x1031, 0x10A3, 0x1133, 19},
        {"StageBox Lumo8 Manager 16", kLinkTestRack, 332, 0x1039, 0x10C3, 0x115D, 23},
        {"Surface Lumo6 Manager 09", kLinkTestSurface, 308, 0x1031, 0x10A3, 0x1133, 19},
        {"Surface Lumo8 Manager 01", kLinkTestSurface, 332, 0x1039, 0x10C3, 0x115D, 23},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        const std::vector<sSeenLink> named = Named(push, c.mName);
        ASSERT_EQ(named.size(), c.mCount);
        const std::vector<UWORD> parameters = Parameters(named);
        EXPECT_EQ(std::vector<UWORD>(parameters.begin(), parameters.begin() + 6),
                  (std::vector<UWORD>{0x1003, 0x1008, 0x100A, 0x1009, c.mFirstKey, c.mFirstLED}));
        // With 19 keys this is index 4 + 38 = 42, with 23 keys index 4 + 46 = 50.
        EXPECT_EQ(named[4 + 2 * c.mKeys].mParameter, c.mFirstEncoder);
        // Pushed: the editor's layers go to the unit...
        EXPECT_EQ(named[4].mSource, c.mName);
        EXPECT_EQ(named[4].mDestination, c.mRemote + c.mName);
        // ...while the unit's state comes back from it.
        const std::vector<std::tuple<UWORD, bool>> slave = {{0x1004, false}, {0x1005, false}, {0x1006, true},
                                                            {0x1007, true}};
        for (size_t k = 0; k < slave.size(); ++k) {
            // The state links are the last four of each manager, for example indexes 304 to 307 of
            // 308. The first two are one-way and the other two are two-way, though all four start
            // from the unit.
            const sSeenLink& s = named[c.mCount - 4 + k];
            EXPECT_EQ(s.mParameter, std::get<0>(slave[k]));
            EXPECT_EQ(s.mTwoWay, std::get<1>(slave[k]));
            EXPECT_EQ(s.mSource, c.mRemote + c.mName);
            EXPECT_EQ(s.mDestination, c.mName);
        }
    }
}

TEST_F(RemoteParameterLinkTest, EventLogServersFeedTheClientsAndOnlyTheFormGetsItsFilter)
{
    // The 36 links fall into groups of four for the home screen clients, up to index 15, and
    // groups of five for the form clients after them.
    const std::vector<sSeenLink> seen = Run(LinkAreaOf<cEventLogRemoteParameterLink>(), true, true);
    struct sExpect {
        std::string mSource;
        std::string mDestination;
        UWORD mParameter;
        UBYTE mSync;
        bool mTwoWay;
    };
    const std::string server = kLinkTestRack + "Event Log Server";
    const std::vector<sExpect> home = {
        {server, "Home Screen StageBox Event Log Client", 0x1001, 0xFF, true},
        {server, "Home Screen StageBox Event Log Client", 0x1000, 0, true},
        {server, "Home Screen StageBox Event Log Client", 0x1003, 0, false},
        {"Home Screen StageBox Event Log Client", server, 0x1005, 0, false},
    };
    // The first three links come from the server, while the fourth goes back to it, and none of
    // this changes with the push asked for above.
    for (size_t i = 0; i < home.size(); ++i) {
        EXPECT_EQ(seen[i].mSource, home[i].mSource) << i;
        EXPECT_EQ(seen[i].mDestination, home[i].mDestination) << i;
        EXPECT_EQ(seen[i].mParameter, home[i].mParameter) << i;
        EXPECT_EQ(seen[i].mSync, home[i].mSync) << i;
        EXPECT_EQ(seen[i].mTwoWay, home[i].mTwoWay) << i;
    }
    EXPECT_EQ(seen[4].mDestination, "Home Screen Surface Event Log Client");
    EXPECT_EQ(seen[8].mSource, kLinkTestSurface + "Surface Processing Event Log Echo");
    EXPECT_EQ(seen[8].mDestination, "Home Screen Processing TouchScreen Event Log Client");
    // Parameter 0x1002 is the fifth link of a form client. Searching all the links shows that no
    // home screen client gets it.
    for (const sSeenLink& s : seen)
        if (s.mParameter == 0x1002) {
            EXPECT_EQ(s.mDestination.rfind("Event Log Form ", 0), 0u) << s.mDestination;
            EXPECT_EQ(s.mSync, 0xFF);
        }
    EXPECT_EQ(seen[16].mDestination, "Event Log Form StageBox Event Log Client");
    // Index 20 is the fifth link of the form client that starts at 16.
    EXPECT_EQ(seen[20].mParameter, 0x1002);
}

TEST_F(RemoteParameterLinkTest, FlagsOfSingleLinksThatDifferFromTheDefaults)
{
    struct sCase {
        const char* mArea;
        tLinkAreaFactory mFactory;
        // Position in the area's queue, counted from 0 with a surface present. A link inserted
        // earlier in an area moves the later ones and makes this table out of date.
        size_t mIndex;
        std::string mSource;
        UWORD mParameter;
        UBYTE mSync;
        bool mTwoWay;
    };
    const sCase cases[] = {
        {"last show 1", LinkAreaOf<cLastShowRecalledManagerRemoteParameterLink>(), 0,
         kLinkTestRack + "Last Show Recalled Manager", 0x1000, 0, true},
        {"last show 2", LinkAreaOf<cLastShowRecalledManagerRemoteParameterLink>(), 1,
         kLinkTestRack + "Last Show Recalled Manager", 0x1001, 0xFF, false},
        {"library 4", LinkAreaOf<cLibraryManagerRemoteParameterLink>(), 3, kLinkTestSurface + "Library File Manager", 0x1003, 0,
         true},
        {"library 5", LinkAreaOf<cLibraryManagerRemoteParameterLink>(), 4, kLinkTestSurface + "Library File Manager", 0x1004, 1,
         false},
        {"MMC", LinkAreaOf<cMIDISettingsRemoteParameterLink>(), 6, kLinkTestRack + "MIDI MMC Mediator", 0x1005, 0, true},
        {"PLL", LinkAreaOf<cAudioClockSourceRemoteParameterLink>(), 1, kLinkTestRack + "PLL Locked Source", 0x1000, 1, true},
        {"expander", LinkAreaOf<cCorvexNetObjectRemoteParameterLink>(), 40, kLinkTestRack + "Stagebox Corvex NetObject", 0x1015,
         1, false},
        {"expander status", LinkAreaOf<cCorvexStatusManagerRemoteParameterLink>(), 23,
         kLinkTestRack + "Stagebox Corvex Status Manager", 0x1019, 1, false},
        {"input mixer", LinkAreaOf<cInputMixerRemoteParameterLink>(), 0, kLinkTestRack + "Input Mixer", 0x3000, 0xFF, true},
        {"FX return static", LinkAreaOf<cFXReturnMixerRemoteParameterLink>(), 0, kLinkTestRack + "FX Return Mixer", 0x1800, 0xFF,
         true},
        {"FX return dependent", LinkAreaOf<cFXReturnMixerRemoteParameterLink>(), 800, kLinkTestRack + "FX Return Mixer", 0x1A80,
         1, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mArea);
        const std::vector<sSeenLink> seen = Run(c.mFactory, true, false);
        // Needed before indexing: an area that queues fewer links than the table assumes must end
        // the test here.
        ASSERT_LT(c.mIndex, seen.size());
        EXPECT_EQ(seen[c.mIndex].mSource, c.mSource);
        EXPECT_EQ(seen[c.mIndex].mParameter, c.mParameter);
        EXPECT_EQ(seen[c.mIndex].mSync, c.mSync);
        EXPECT_EQ(seen[c.mIndex].mTwoWay, c.mTwoWay);
    }
}

// ------------------------------------------------- configuration-dependent

TEST_F(RemoteParameterLinkTest, DependentAreasFollowTheEdgeConfiguration)
{
    mSystem.mMixer = EdgeLinkMixerConfiguration();
    // Pair p covers inputs 2p and 2p + 1, so this makes inputs 0 and 1 one stereo channel and
    // leaves 127 inputs to link.
    mSystem.mStereo.mStereo[0] = 1;
    struct sGolden {
        const char* mArea;
        tLinkAreaFactory mFactory;
        size_t mCount;
    };
    // Input mixer: compared with the 64 links per input of the worked example, the three group
    // links go and four surround links come, 64 - 3 + 4 = 65. The FX returns change in the same
    // way, from 23 to 24 each, so 16 * 24 = 384.
    const sGolden goldens[] = {
        {"input mixer", LinkAreaOf<cInputMixerRemoteParameterLink>(), 65 * 127},
        {"mix mixer", LinkAreaOf<cMixMixerRemoteParameterLink>(), 634},
        {"mix processing", LinkAreaOf<cMixProcessingRemoteParameterLink>(), 624},
        {"FX return mixer", LinkAreaOf<cFXReturnMixerRemoteParameterLink>(), 800 + 384},
        {"PAFL settings", LinkAreaOf<cPAFLSettingsRemoteParameterLink>(), 8 + 120},
    };
    for (const sGolden& g : goldens) {
        SCOPED_TRACE(g.mArea);
        EXPECT_EQ(Run(g.mFactory, true, false).size(), g.mCount);
    }

    // Pair 0 stereo: input 0 is linked through its left side only.
    const std::vector<sSeenLink> input = Run(LinkAreaOf<cInputMixerRemoteParameterLink>(), false, false);
    // A set is enough here because only presence matters; the counts were checked above.
    std::set<UWORD> parameters;
    for (const sSeenLink& s : input)
        parameters.insert(s.mParameter);
    // Input n uses each base plus n: 0x3001 would be the right side of the pair and is absent,
    // while 0x3002 is the next channel.
    EXPECT_TRUE(parameters.count(0x3000));
    EXPECT_FALSE(parameters.count(0x3001));
    EXPECT_TRUE(parameters.count(0x3002));
    EXPECT_TRUE(parameters.count(0x3300) && parameters.count(0x3480 + 127)); // surround
    EXPECT_FALSE(parameters.count(0x3A00));                                  // no groups

    // Mains 2 and 6 are the right sides of stereo pairs: only their send source selects.
    std::set<std::string> processing;
    for (const sSeenLink& s : Run(LinkAreaOf<cMixProcessingRemoteParameterLink>(), false, false))
        processing.insert(s.mDestination);
    for (const char* name : {"Send Source Select, Main 01 Right", "Send Source Select, Main 05 Right",
                             "Send Source Select, Main 01 Left", "Mix Delay, Main Channel 03 ",
                             "Compressor, Stereo Matrix Channel 01 Left", "Send Source Select, Stereo FX 01 Right"})
        EXPECT_TRUE(processing.count(name)) << name;
    // The trailing blank belongs to the names of mono channels. Without it these lookups would
    // find nothing whether or not the links were made, and the check would prove nothing.
    for (const char* name : {"Digital Attenuator, Main Channel 02 ", "Send Source Select, Main 02 ",
                             "Digital Attenuator, Mono FX Channel 01 ", "Mix Delay, Mono Group Channel 01 "})
        EXPECT_FALSE(processing.count(name)) << name;
}

// Every second stereo mix of a kind starts two buses after the first: with
// two stereo mixes of each kind none is linked on the right bus of another.
// Buses: 0 MG, 1-4 SG, 5-8 SFx, 9-12 SA, 13-14 mains, 15-16 PAFL, 17-20 SM.
TEST(RemoteLinkBusLayoutTest, SecondStereoMixesOfEachKindStartTwoBusesOn)
{
    // Two stereo mixes of every kind are the smallest case that shows the step between them; with
    // one of each, a wrong step would go unseen.
    sMixerConfigurationSettings c = MakeMixerConfiguration(1, 2, 0, 2, 0, 2, eMainMixLR, 1, 0, 2);
    c.mMainLRStereo = true;
    const sRemoteLinkBusLayout layout(c);
    // Only the left bus of a stereo mix is listed. Bus 0 is the mono group, 1 and 3 the left sides
    // of the stereo groups, and 2 and 4 their right sides.
    EXPECT_EQ(layout.mGroups, (std::vector<UBYTE>{0, 1, 3}));
    EXPECT_EQ(layout.mFXSends, (std::vector<UBYTE>{5, 7}));
    EXPECT_EQ(layout.mAuxes, (std::vector<UBYTE>{9, 11}));
    // With mMainLRStereo set the mains count as one pair, so bus 14, its right side, is left out.
    EXPECT_EQ(layout.mActiveMains, (std::vector<UBYTE>{13}));
    EXPECT_EQ(layout.mMatrices, (std::vector<UBYTE>{17, 19}));
}

TEST_F(RemoteParameterLinkTest, GroupNamesKeepTheirSideOrTrailingBlank)
{
    std::set<std::string> processing;
    for (const sSeenLink& s : Run(LinkAreaOf<cMixProcessingRemoteParameterLink>(), false, false))
        processing.insert(s.mDestination);
    EXPECT_TRUE(processing.count("Mix Delay, Mono Group Channel 01 "));
    EXPECT_TRUE(processing.count("Mix Delay, Stereo Group Channel 01 Left"));
    // The right side of a stereo group has no delay link of its own, only its send source select,
    // which the next line looks for.
    EXPECT_FALSE(processing.count("Mix Delay, Stereo Group Channel 01 Right"));
    EXPECT_TRUE(processing.count("Send Source Select, Stereo Group 01 Right"));
}

TEST_F(RemoteParameterLinkTest, AConfigurationChangeRemovesTheOldLinksBeforeMakingTheNew)
{
    mSystem.mMixer = MakeMixerConfiguration(8, 0, 0, 0, 4, 0, eMainMixLR, 0, 0, 0);
    // One manager is kept through the whole test because its areas have to remember what they
    // linked under the first configuration.
    cRemoteParameterLinkManager manager(mSystem);
    manager.CreateAssignments(kLinkTestRack, "/", false);
    // Keyed by the destination, which is the local name because these links are pulled.
    std::map<std::string, std::vector<sSeenLink>> made;
    for (const sSeenLink& s : Take())
        made[s.mDestination].push_back(s);

    // The system already reports four groups when the removal is asked for. The old links must
    // still all come down, so an area has to work from the configuration it linked with, not from
    // the current one.
    mSystem.mMixer = MakeMixerConfiguration(4, 0, 0, 0, 4, 0, eMainMixLR, 0, 0, 0);
    manager.RemoveMixerConfigDependentAssignments();
    // Taken between the two calls so that removals and new links can be checked apart.
    const std::vector<sSeenLink> removed = Take();
    manager.CreateMixerConfigDependentAssignments();
    const std::vector<sSeenLink> remade = Take();

    // Each dependent area takes down exactly what it made, with its own flag.
    const std::map<std::string, UBYTE> flags = {{"Mix Mixer", 1},      {"Input Mixer", 0xFF},
                                                {"FX Return Mixer", 0xFF}, {"Main PAFL Gains", 1},
                                                {"Mix Delay, Mono Group Channel 08 ", 1}};
    for (const auto& flag : flags) {
        SCOPED_TRACE(flag.first);
        const std::vector<sSeenLink> gone = Named(removed, flag.first);
        std::vector<sSeenLink> before;
        // "FX Return Mixer" is made by static and dependent links together. The dependent ones lie
        // from 0x1A80 up to below 0x4280, so the two filters leave just those for the comparison.
        for (const sSeenLink& s : made[flag.first])
            if (flag.first != "FX Return Mixer" || s.mParameter >= 0x1A80)
                before.push_back(s);
        if (flag.first == "FX Return Mixer") // its static half stays
            before.erase(std::remove_if(before.begin(), before.end(),
                                        [](const sSeenLink& s) { return s.mParameter >= 0x4280 || s.mParameter < 0x1A80; }),
                         before.end());
        // Equal sizes, then equal parameters at each position: the removal repeats the links in
        // the order in which they were made, each with the area's own removal value.
        ASSERT_EQ(gone.size(), before.size());
        for (size_t i = 0; i < gone.size(); ++i) {
            EXPECT_EQ(gone[i].mParameter, before[i].mParameter) << i;
            EXPECT_EQ(gone[i].mRemove, flag.second) << i;
        }
    }
    // The mix mixer: all of its 8-group links, then the 4-group ones.
    EXPECT_GT(Named(removed, "Mix Mixer").size(), Named(remade, "Mix Mixer").size());
    for (const sSeenLink& s : remade)
        EXPECT_EQ(s.mRemove, 0) << s.mDestination;
    // Groups 5 to 8 are gone in the new configuration, so channel 08 must not be linked again,
    // while channel 04 must.
    EXPECT_TRUE(Named(remade, "Mix Delay, Mono Group Channel 08 ").empty());
    EXPECT_FALSE(Named(remade, "Mix Delay, Mono Group Channel 04 ").empty());
    // Static areas queue nothing on a change.
    EXPECT_TRUE(Named(removed, "Channel Mapper").empty());
    EXPECT_TRUE(Named(remade, "Channel Mapper").empty());

    // An input change re-makes the input mixer alone.
    mSystem.mStereo.mStereo[3] = 1;
    // Pair 3 joins inputs 6 and 7. As above, the system already has the new value when the old
    // links are removed.
    manager.RemoveInputConfigDependentAssignments();
    manager.CreateInputConfigDependentAssignments();
    // Taken once for both calls, so that the order can be checked: every removal has to come
    // before the first new link.
    const std::vector<sSeenLink> input = Take();
    std::set<std::string> objects;
    for (const sSeenLink& s : input)
        objects.insert(s.mDestination);
    EXPECT_EQ(objects, std::set<std::string>{"Input Mixer"});
    // 4 MG and 4 MA under LR: 8 + 4 + 3 * 4 + 32 per input; all 128 inputs
    // come down, 127 go up again.
    const size_t perInput = 56;
    // 56 * 128 = 7168 removals and 56 * 127 = 7112 new links, 14280 in all. The boundary in the
    // loop below is index 7168.
    ASSERT_EQ(input.size(), perInput * 128 + perInput * 127);
    for (size_t i = 0; i < input.size(); ++i)
        ASSERT_EQ(input[i].mRemove, i < perInput * 128 ? 0xFF : 0) << i;
}

// --------------------------------------------------------------- the manager

TEST_F(RemoteParameterLinkTest, TheManagerLinksGangingFirstThenControllersThenTheAreasAndMetersLast)
{
    mRepeater = std::make_unique<cEditorMeteringRepeater>("Metering Repeater", nullptr);
    mSystem.mRepeater = mRepeater.get();
    cRemoteParameterLinkManager manager(mSystem);
    EXPECT_EQ(manager.GetLinks().size(), cRemoteParameterLinkManager::kNumberOfOrderedLinks);
    for (bool master : {false, true}) {
        SCOPED_TRACE(master);
        manager.CreateAssignments(kLinkTestRack, kLinkTestSurface, master);
        const std::vector<sSeenLink> seen = Take();
        // The local name is the source when pushing and the destination when pulling. This holds
        // for the links looked at here, none of which has a fixed direction.
        const auto local = [&](const sSeenLink& s) { return master ? s.mSource : s.mDestination; };
        ASSERT_GT(seen.size(), 16u);
        EXPECT_EQ(local(seen[0]), "Channel Ganging");
        EXPECT_EQ(local(seen[15]), "Channel Ganging");
        EXPECT_EQ(local(seen[16]), "StageBox Lumo6 Manager 01");
        // After 16 ganging links and the controllers of both units, 32 * 640 = 20480 links, the
        // remaining areas begin at index 20496.
        EXPECT_EQ(local(seen[16 + 32 * (308 + 332)]), "Input Type PEQ Attributes");
        EXPECT_EQ(local(seen.back()), "Last Show Recalled Manager");
        // CreateAssignments() leaves the meters out; they are queued by the separate call below.
        for (const sSeenLink& s : seen)
            ASSERT_EQ(s.mDatagram, 0) << s.mDestination;

        manager.CreateMeteringAssignments(kLinkTestRack, kLinkTestSurface, master);
        const std::vector<sSeenLink> meters = Take();
        // The same 23 links whatever the master flag says: meters run from the unit to the
        // repeater in a push too, one-way, as datagrams and without a first sync.
        ASSERT_EQ(meters.size(), 23u);
        for (size_t i = 0; i < meters.size(); ++i) {
            EXPECT_EQ(meters[i].mSource, kLinkTestRack + "Metering Sources");
            EXPECT_EQ(meters[i].mDestination, "Metering Repeater");
            EXPECT_EQ(meters[i].mParameter, 0x1001 + i);
            EXPECT_NE(meters[i].mDatagram, 0);
            EXPECT_EQ(meters[i].mSync, 0);
            EXPECT_FALSE(meters[i].mTwoWay);
        }
    }
}

TEST_F(RemoteParameterLinkTest, TheMeteringSourcesAreLinkedToTheRepeatersNextParameter)
{
    mRepeater = std::make_unique<cEditorMeteringRepeater>("Metering Repeater", nullptr);
    mSystem.mRepeater = mRepeater.get();
    cRemoteParameterLinkManager manager(mSystem);
    manager.CreateMeteringAssignments(kLinkTestRack, "/", false);
    // Read from the queue directly, since Take() does not keep the destination parameter and here
    // the two ends differ: the first link goes from 0x1001 to 0x1000, the last from 0x1017 to
    // 0x1016.
    const std::vector<sParameterLinkingCommand> commands = gSystemBuilder->GetQueuedCommands();
    ASSERT_EQ(commands.size(), 23u);
    for (size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i].mSourceParameter, 0x1001 + i);
        EXPECT_EQ(commands[i].mDestinationParameter, 0x1000 + i);
    }
    // Take() is not used in this test, so the queue is emptied by hand.
    gSystemBuilder->AbortAllLinksAndExitbusy();
}

TEST_F(RemoteParameterLinkTest, WithoutARepeaterNoMeteringLinkIsMadeAndItIsLogged)
{
    // Announced before the call. The test system has no repeater unless a test sets one, and both
    // units are given here, so the missing repeater is the sole reason for making no link.
    ExpectError("No metering repeater");
    cRemoteParameterLinkManager manager(mSystem);
    manager.CreateMeteringAssignments(kLinkTestRack, kLinkTestSurface, false);
    EXPECT_TRUE(Take().empty());
    // The local rack's meters go on: nothing takes their place.
    EXPECT_TRUE(mSystem.mLog.empty());
}

// While the unit's meters feed the editor's repeater, the local mix rack's
// "Metering Sources" sends nothing; the unit's blocks still reach the meters
// linked to the repeater byte for byte, and once every connection has ended
// the repeater's meters rest and the local blocks come again, byte for byte
// as before.
TEST_F(RemoteParameterLinkTest, TheLocalRacksMeteringIsOffWhileTheUnitsFeedsTheRepeater)
{
    cUSBManager usb("Link Test Rack");
    auto driver = std::make_unique<cMeteringDriver>("Metering Sources", &usb);
    // A fixed seed fills the store with varied 24-bit values that are the same on every run, so
    // equal bytes before and after really mean that the same blocks came through.
    ULONG x = 2468;
    for (int i = 0; i < cMeteringDriver::kStoreWords; ++i) {
        x = x * 1103515245u + 12345u;
        driver->GetStore()[i] = (x >> 8) & 0xFFFFFF;
    }
    auto local = std::make_unique<cProbeNetObject>("Local Meter Reader", 23);
    auto meter = std::make_unique<cProbeNetObject>("Linked Meter", 1);
    mRepeater = std::make_unique<cEditorMeteringRepeater>("Metering Repeater", nullptr);
    mSystem.mRepeater = mRepeater.get();
    for (UWORD m = 0; m < 23; ++m)
        CreateAssignmentsUtility("Metering Sources", UWORD(0x1001 + m), "Local Meter Reader", UWORD(0x1000 + m), false,
                                 0, 0);
    // Input 3's trim meter.
    CreateAssignmentsUtility("Metering Repeater", 0x1097 + 3, "Linked Meter", 0x1000, false, 0, 0);
    // Completes the local links before the manager queues its own, so that the first tick measures
    // ordinary local metering.
    LinkAll();
    // One metering round: forget what both readers have received, let the driver send, deliver,
    // and return what the local reader got. It clears the linked meter as well, which is why later
    // counts for that meter start from zero.
    auto tick = [&] {
        local->ClearReceived();
        meter->ClearReceived();
        driver->GetMeteringSources()->ActionTick();
        Pump();
        return Params(local.get());
    };
    const std::vector<cQZNetMessage> before = tick();
    ASSERT_EQ(before.size(), 23u);

    cRemoteParameterLinkManager manager(mSystem);
    manager.CreateMeteringAssignments(kLinkTestRack, "/", false);
    // Taking the links also drops them, so no connection to a unit is attempted. The unit's block
    // is handed to the repeater directly further down.
    EXPECT_EQ(Take().size(), 23u);
    Pump();
    EXPECT_EQ(mSystem.mLog, std::vector<std::string>{"local metering off"});
    EXPECT_TRUE(tick().empty());
    // A block of the unit's, as its datagram delivers it: input 3's trim at -6 dB.
    cQZNetMessage block(256);
    // A block of 256 bytes carries 128 levels of two bytes each, one for each input.
    block.mConnectionId = 0;
    block.mMethod = 0x1001;
    // Levels count in 1/256 dB: -6 dB is -6 * 256 = -1536. All the other inputs are at -32767, the
    // resting value.
    for (int i = 0; i < 128; ++i)
        block.SetDataBufferSWORD(SWORD(i == 3 ? -1536 : -32767), 2 * i);
    mRepeater->EntrypointMessage(block);
    Pump();
    // One message, since the last tick cleared the meter. Its first word is -32767 + 40 * 256 =
    // -22527, or 0xA801, and its second is -1536, or 0xFA00, with the high byte first in both.
    ASSERT_EQ(Params(meter.get()).size(), 1u);
    // Risen 40 dB from silence (-22527), the peak at the level itself.
    EXPECT_EQ(cProbeNetObject::Bytes(Params(meter.get())[0]), (std::vector<UBYTE>{0xA8, 0x01, 0xFA, 0x00}));

    // Besides turning the local metering on again, this makes the repeater send one resting block,
    // so the meter's count goes from one to two.
    manager.ReEnableSurpressedLocalLinks();
    Pump();
    // The unit's last levels are not left standing: the meter rests at once.
    ASSERT_EQ(Params(meter.get()).size(), 2u);
    // Both words are 0x8001, which is -32767.
    EXPECT_EQ(cProbeNetObject::Bytes(Params(meter.get())[1]), (std::vector<UBYTE>{0x80, 0x01, 0x80, 0x01}));
    // The driver's store has not been touched since the first tick, so any difference would come
    // from switching the metering off and on.
    const std::vector<cQZNetMessage> after = tick();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].mMethod, before[i].mMethod);
        EXPECT_EQ(cProbeNetObject::Bytes(after[i]), cProbeNetObject::Bytes(before[i])) << i;
    }
    // The readers go first, then the driver that feeds them, and the last Pump() runs after that,
    // while the USB manager the driver was given still exists.
    meter.reset();
    local.reset();
    driver.reset();
    Pump();
}

TEST_F(RemoteParameterLinkTest, LocalGangsAndControllersAreHeldOffWhileLinkedAndGivenBackAfter)
{
    struct sCase {
        bool mPreventedBefore;
        bool mSurface;
        // The expected calls in order. The 16 in the device linking entry is the number of ganging
        // links already queued: local controllers are switched off after those and before the
        // first controller link.
        std::vector<std::string> mLog;
    };
    const sCase cases[] = {
        {false, true,
         {"suspend gangs at 0", "device linking off both at 16", "resume gangs", "device linking on both at 0",
          "local metering on"}},
        {false, false,
         {"suspend gangs at 0", "device linking off rack at 16", "resume gangs", "device linking on both at 0",
          "local metering on"}},
        // Held off already: left alone when linking, given back all the same.
        {true, true,
         {"device linking off both at 16", "resume gangs", "device linking on both at 0", "local metering on"}},
    };
    for (const sCase& c : cases) {
        mSystem.mLog.clear();
        mSystem.mUnlocked.clear();
        // Preset so that the last case starts with the gangs already held off; the manager must
        // then leave out the suspend call.
        mSystem.mGangsPrevented = c.mPreventedBefore;
        cRemoteParameterLinkManager manager(mSystem);
        manager.CreateAssignments(kLinkTestRack, c.mSurface ? kLinkTestSurface : "/", false);
        EXPECT_TRUE(mSystem.mGangsPrevented);
        // Empties the queue so that the entry logged on giving back reads "at 0" and the next case
        // starts from nothing.
        Take();
        manager.ReEnableSurpressedLocalLinks();
        // Holds for the case that started out prevented as well: giving back does not restore the
        // earlier state but always resumes.
        EXPECT_FALSE(mSystem.mGangsPrevented);
        EXPECT_EQ(mSystem.mLog, c.mLog) << c.mPreventedBefore << c.mSurface;
        // Every change to local objects was made with the poll lock held, both on linking and on
        // giving back.
        EXPECT_EQ(mSystem.mUnlocked, std::vector<std::string>()) << c.mPreventedBefore << c.mSurface;
    }
}

TEST_F(RemoteParameterLinkTest, TheLargestConfigurationQueuesEveryLinkInOneCall)
{
    mSystem.mMixer = LargestMixerConfiguration();
    cRemoteParameterLinkManager manager(mSystem);
    // The requested count runs on from earlier use, so the test works with the difference.
    const ULONG before = gSystemBuilder->GetRequestedCount();
    manager.CreateAssignments(kLinkTestRack, kLinkTestSurface, false);
    const ULONG requested = gSystemBuilder->GetRequestedCount() - before;
    // As many commands are in the queue as were asked for: none was dropped or merged, however
    // many there are.
    EXPECT_EQ(requested, Take().size());
    EXPECT_GT(requested, 10000u);
}

// The worked example's buses: MG 0-1, SG 2-3, MFx 4-5, MA 6-7, SFx 8-9,
// SA 10-11, mains 12-13, PAFL 14-15, MM 16-17, SM 18-19.
TEST_F(RemoteParameterLinkTest, DependentAreasWalkTheBusesOfTheWorkedExample)
{
    struct sCase {
        const char* mArea;
        tLinkAreaFactory mFactory;
        // Index of the first link compared, so that a case can look into the middle of an area's
        // queue.
        size_t mFirst;
        std::vector<UWORD> mParameters;
    };
    // The low digits of a send parameter are its bus: 0x5A06 belongs to bus 6, the first mono aux,
    // and 0x5A0A to bus 10, the stereo aux. A stereo mix is linked on its left bus alone and has a
    // fourth parameter. With the 32 added below, the list has the 64 links of one input.
    std::vector<UWORD> input0 = {0x3000, 0x3080, 0x3100, 0x3180, 0x3200, 0x3280, 0xEA80, 0xEB00,
                                 0x3A00, 0x3A01, 0x3A02,                                 // groups
                                 0x5A06, 0x7A06, 0x9A06, 0x5A07, 0x7A07, 0x9A07,         // mono auxes
                                 0x5A0A, 0x7A0A, 0x9A0A, 0xBA0A,                         // stereo aux
                                 0x5A04, 0x7A04, 0x9A04, 0x5A05, 0x7A05, 0x9A05,         // mono FX sends
                                 0x5A08, 0x7A08, 0x9A08, 0xBA08,                         // stereo FX send
                                 0x3500};                                                // PAFL pair
    for (UWORD p = 0xDA00; p <= 0xDA1F; ++p)
        input0.push_back(p);
    // One output's links: 6 here, 10 and 32 from the loops and 3 at the end make 51. The cases
    // below use that as the stride between outputs.
    std::vector<UWORD> output0 = {0x2000, 0x2040, 0x2080, 0x20C0, 0x2100, 0x2140};
    for (UWORD p = 0xA280; p <= 0xA289; ++p)
        output0.push_back(p);
    for (UWORD j = 0; j < 32; ++j)
        output0.push_back(static_cast<UWORD>(0xA500 + 64 * j));
    for (UWORD p : {0xADB8, 0xADF8, 0xAF38})
        output0.push_back(p);
    // The offsets come from those totals: input 1 starts at 64, the third output at 2 * 51 = 102,
    // and the dependent half of the FX returns after its 800 static links. FX return 1 has 23
    // links, so the last value listed, 0x1B00, already belongs to the second return.
    const sCase cases[] = {
        {"input 0", LinkAreaOf<cInputMixerRemoteParameterLink>(), 0, input0},
        {"input 1", LinkAreaOf<cInputMixerRemoteParameterLink>(), 64, {0x3001, 0x3081}},
        {"first output", LinkAreaOf<cMixMixerRemoteParameterLink>(), 0, output0},
        {"third output is the stereo group", LinkAreaOf<cMixMixerRemoteParameterLink>(), 2 * 51, {0x2002}},
        {"group sends into the first aux", LinkAreaOf<cMixMixerRemoteParameterLink>(), 11 * 51,
         {0x2286, 0x3286, 0x4286, 0x5286, 0x22C6, 0x32C6, 0x42C6, 0x52C6, 0x2306}},
        {"matrix feeds", LinkAreaOf<cMixMixerRemoteParameterLink>(), 11 * 51 + 72,
         {0x6290, 0x7290, 0x8290, 0x9290, 0x62D0}},
        {"last matrix feed: right main into the stereo matrix", LinkAreaOf<cMixMixerRemoteParameterLink>(), 728,
         {0x95D2}},
        {"FX return 1", LinkAreaOf<cFXReturnMixerRemoteParameterLink>(), 800,
         {0x1A80, 0x1A81, 0x1A82, 0x3284, 0x2284, 0x2A84, 0x3285, 0x2285, 0x2A85, 0x3286, 0x2286, 0x2A86, 0x3287,
          0x2287, 0x2A87, 0x3288, 0x2288, 0x2A88, 0x3A88, 0x328A, 0x228A, 0x2A8A, 0x3A8A, 0x1B00}},
        {"PAFL gains", LinkAreaOf<cPAFLSettingsRemoteParameterLink>(), 8, {0x1000, 0x103C, 0x1001, 0x103D}},
        {"PAFL gains of the second main", LinkAreaOf<cPAFLSettingsRemoteParameterLink>(), 28, {0x100A, 0x1046}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mArea);
        const std::vector<UWORD> parameters = Parameters(Run(c.mFactory, false, false));
        // Keeps the iterators below within the list if an area comes out shorter than the table
        // expects.
        ASSERT_LE(c.mFirst + c.mParameters.size(), parameters.size());
        EXPECT_EQ(std::vector<UWORD>(parameters.begin() + long(c.mFirst),
                                     parameters.begin() + long(c.mFirst + c.mParameters.size())),
                  c.mParameters);
    }
}

// Between passes there is no application object: the manager kept by the
// connection must still link, give the local links back and skip the meters.
TEST_F(RemoteParameterLinkTest, WithoutAnApplicationTheDefaultSystemLinksAndGivesBackNothing)
{
    ExpectError("No metering repeater");
    // Built without a system, so the manager works on the default one.
    cRemoteParameterLinkManager manager;
    manager.CreateAssignments(kLinkTestRack, "/", false);
    const std::vector<sSeenLink> seen = Take();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().mSource, kLinkTestRack + "Channel Ganging");
    manager.ReEnableSurpressedLocalLinks();
    manager.CreateMeteringAssignments(kLinkTestRack, "/", false);
    // Covers the two calls above together: neither giving the local links back nor asking for the
    // meters has queued anything.
    EXPECT_TRUE(Take().empty());
}

namespace
{
// A change of configuration made on the unit while linked: the local identity
// has stored it when the configuration connection reports it, but the
// discovery object may not have heard of it yet. The links then made follow
// the new configuration: a 5.1 main mix links each input's surround
// parameters, a new stereo pair drops its right input.
TEST_F(RemoteParameterLinkTest, TheDefaultSystemLinksTheConfigurationTheLocalIdentityHoldsBeforeTheDiscoveryHasIt)
{
    sQuietStageboxApplication application;
    cDiscovery::Instance()->Connect("", &application, false);
    cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    ASSERT_NE(discovery, nullptr);
    // The two configurations differ in the main mix type alone, so a surround link can only come
    // from the newer one.
    const sMixerConfigurationSettings before = MakeMixerConfiguration(8, 0, 0, 0, 4, 0, eMainMixLR, 0, 0, 0);
    const sMixerConfigurationSettings after = MakeMixerConfiguration(8, 0, 0, 0, 4, 0, eMainMix51Surround, 0, 0, 0);
    cQZNetMessage told = MixerConfigurationMessage(before);
    told.mMethod = cStageBoxDiscoveryObjectBase::M_MIXER_CONFIGURATION;
    // Delivered straight to the discovery object, which from here on holds the older
    // configuration. The next line makes sure of it, or the test would prove nothing.
    discovery->EntrypointMessage(told);
    ASSERT_TRUE(discovery->GetMixerConfiguration() == before);

    // The store lies in the test's temporary directory. It is declared outside the inner block so
    // that it outlives the identity that uses it.
    cNonVolatileStorageManager storage(TempPath() + "/Identity SRAM", 0x1000, false, true);
    {
        cNolbaIdentification identity(nullptr, storage);
        // Stored in the identity only. Discovery is not told, which gives the state in which the
        // two disagree.
        ASSERT_TRUE(identity.SetMixerConfiguration(after));
        cQZNetMessage pairs;
        FillInputPairsMessage(pairs, {3});
        identity.SetInputConfiguration(pairs, false);
        Pump();

        cRemoteLinkSystem& system = cRemoteLinkSystem::Default();
        // With both sources present the identity's configuration is the one used, for the mixer
        // here and for the input pairs on the next line.
        EXPECT_TRUE(system.GetRemoteMixerConfiguration() == after);
        EXPECT_EQ(system.GetRemoteInputStereoConfiguration().mStereo[3], 1);
        cInputMixerRemoteParameterLink area(system);
        area.CreateAssignments(kLinkTestRack, "/", false);
        std::set<UWORD> linked;
        for (const sSeenLink& s : Take())
            linked.insert(s.mParameter);
        // First, middle and last input, each with all four surround bases. None of the three
        // belongs to pair 3, whose right side has no links.
        for (UWORD input : {0, 9, 127})
            for (UWORD base : {0x3300, 0x3380, 0x3400, 0x3480})
                EXPECT_EQ(linked.count(UWORD(base + input)), 1u) << std::hex << base + input;
        // Pair 3 is inputs 6 and 7: the left one stays linked as 0x3006 and the right one, 0x3007,
        // drops out.
        EXPECT_EQ(linked.count(0x3006), 1u);
        EXPECT_EQ(linked.count(0x3007), 0u);
    }
    // Without a local rack, the discovery's copy is what there is.
    EXPECT_TRUE(cRemoteLinkSystem::Default().GetRemoteMixerConfiguration() == before);
    // The discovery instance was connected to this test's application object, so it is deleted
    // while that object still exists and is not left over for the next test.
    cDiscovery::DeleteInstance();
}
} // namespace
