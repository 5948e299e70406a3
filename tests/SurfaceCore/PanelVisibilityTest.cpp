/*
 * Tests which processing controls are switched on for a selected channel. The manager decides from
 * the channel type, the user's permissions, the channel's sources, the rack's preamp options and
 * the types of the outer EQ bands, and passes each decision to an actuator. Most tests use an
 * actuator that just records, which leaves the decision free of any board. The last test puts the
 * real actuator in its place, with real key and rotary drivers, and checks ring LEDs and rotary
 * states.
 */
#include "SurfaceServicesRecorder.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/Surface/Core/Panel/ProcessingSurfaceVisibilityActuator.h"
#include "KRX/Surface/Core/Panel/ProcessingSurfaceVisibilityManager.h"
#include "KRX/Surface/Core/Panel/RotaryDriver.h"
#include "KRX/Surface/Core/Panel/RotaryUSBDriver.h"
#include "KRX/Surface/Core/Panel/SwitchLEDUSBDriver.h"
#include "KRX/Surface/Core/Root/PreAmpOptionDiscovery.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace {
// Records every decision, keeping the last value of each group.
class cRecordingVisibilityActuator : public cProcessingSurfaceVisibilityActuatorInterface
{
public:
    // The labels are the keys the tests look up, so a label changed here must be changed there
    // too.
    void EnableSwitchLEDPEQControls(bool on) override { Note("PEQ keys", on); }
    void EnableRotaryPEQControls(bool on) override { Note("PEQ rotaries", on); }
    void EnablePEQLFWidthControl(bool on) override { Note("LF width", on); }
    void EnablePEQLFGainControl(bool on) override { Note("LF gain", on); }
    void EnablePEQHFWidthControl(bool on) override { Note("HF width", on); }
    void EnablePEQHFGainControl(bool on) override { Note("HF gain", on); }
    void EnableSwitchLEDPreAmpControls(bool on) override { Note("preamp keys", on); }
    void EnableSwitchLEDPreAmpTrimControls(bool on) override { Note("trim keys", on); }
    void EnableRotaryPreAmpGainControl(bool on) override { Note("gain rotary", on); }
    void EnableRotaryPreAmpTrimControl(bool on) override { Note("trim rotary", on); }
    void EnableSwitchLEDHPFControls(bool on) override { Note("HPF keys", on); }
    void EnableRotaryHPFControls(bool on) override { Note("HPF rotary", on); }
    void EnableSwitchLEDLPFControls(bool on) override { Note("LPF keys", on); }
    void EnableRotaryLPFControls(bool on) override { Note("LPF rotary", on); }

    void Note(const std::string& what, bool on)
    {
        // A later decision replaces an earlier one. A label missing from the map means its method
        // was not called.
        mLast[what] = on;
        mOrder.push_back(what);
    }
    std::map<std::string, bool> mLast;
    std::vector<std::string> mOrder;
};

// Answers alike for every channel, so a test case sets the sources without caring which channel it
// selects.
class cStandInChannelSources : public cProcessingChannelSources
{
public:
    bool HasChannelGotMicPre(int, UBYTE) override { return mMicPre; }
    bool HasChannelGotTrim(int, UBYTE) override { return mTrim; }
    bool mMicPre = true;
    bool mTrim = true;
};

class cPermissionsApplication : public cRecordingSurfaceApplication
{
public:
    // A permission is held exactly when its number is in mHeld; an empty set refuses everything.
    bool GetCurrentUserPermission(eUserPermissions permission) override { return mHeld.count(permission) != 0; }
    std::set<int> mHeld;
};
} // namespace

class ProcessingVisibilityTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        // The rack's options: input 3 is a preamp operated from the surface, the others trimmed.
        mRackOptions = std::make_unique<cProbeNetObject>("PreAmp Option Manager", 128);
        // Parameter 0x1000 + n belongs to input n, counted from 0, so 0x1003 is the input the
        // cases call channel 3.
        mRackOptions->SetParameter(0x1003, {0}, false);
        for (UWORD i = 0; i < 128; ++i)
            if (i != 3)
                mRackOptions->SetParameter(UWORD(0x1000 + i), {1}, false);
        // The discovery comes after the rack object and its values, so that linking finds them in
        // place.
        mOptions = std::make_unique<cPreAmpOptionDiscovery>("", nullptr);
        LinkAll(100);
    }
    void DestroyObjects() override
    {
        // The actuator points at both drivers and the rotaries point at the keys, so they are
        // released in that order.
        mActuator.reset();
        mRotaries.reset();
        mKeys.reset();
        mOptions.reset();
        mRackOptions.reset();
    }

    cStandInChannelSources mSources;
    cPermissionsApplication mApplication;
    std::unique_ptr<cProbeNetObject> mRackOptions;
    std::unique_ptr<cPreAmpOptionDiscovery> mOptions;
    std::unique_ptr<cSurfaceHardwareDiscoveryBase> mHardware;
    std::unique_ptr<cSwitchLEDUSBDriver> mKeys;
    std::unique_ptr<cRotaryUSBDriver> mRotaries;
    std::unique_ptr<cProcessingSurfaceVisibilityActuator> mActuator;
};

TEST_F(ProcessingVisibilityTest, DecisionByChannelTypePermissionsAndBands)
{
    struct sCase {
        const char* mLabel;
        eChannelStripType mType;
        UBYTE mChannel;
        std::set<int> mPermissions;
        bool mMicPre, mTrim;
        // Types of the low and high bands. In the cases, 0 gives a band width and gain. Low 1 and
        // high 2 give gain without width; low 4 and high 3 give neither.
        UBYTE mLow, mHigh;
        // Expected: PEQ, LF width, LF gain, HF width, HF gain, preamp, trim, filters.
        bool mPEQ, mLFWidth, mLFGain, mHFWidth, mHFGain, mPreAmp, mTrimOn, mFilters;
    };
    // For an input, 10 opens preamp and trim while 12 opens the EQ and the filters, as the two
    // cases with a single permission show.
    const std::set<int> all = {10, 12, 17, 18, 26};
    // Channel 3 has its preamp on the surface and channel 5 does not, by the rack options set in
    // SetUp. The group and the main keep their preamp on channel 0, although input 0 is marked as
    // trimmed, so that option does not hold them back.
    const sCase cases[] = {
        {"input trimmed from the surface", eInputChannelStrip, 5, all, true, true, 0, 0,
         true, true, true, true, true, false, true, true},
        {"input with its preamp on the surface", eInputChannelStrip, 3, all, true, false, 0, 0,
         true, true, true, true, true, true, false, true},
        {"input without EQ rights", eInputChannelStrip, 3, {10}, true, true, 0, 0,
         false, false, false, false, false, true, true, false},
        {"input without preamp rights", eInputChannelStrip, 3, {12}, true, true, 0, 0,
         true, true, true, true, true, false, false, true},
        {"group with EQ but not PEQ rights", eMonoGroupChannelStrip, 0, {10, 12}, true, true, 0, 0,
         true, true, true, true, true, true, true, false},
        {"aux with EQ but not PEQ rights", eStereoAuxChannelStrip, 0, {10, 12, 17}, false, true, 0, 0,
         false, false, false, false, false, false, true, false},
        {"main with external input rights", eMainChannelStrip, 0, {17, 18}, true, false, 1, 3,
         true, false, true, false, false, true, false, false},
        {"FX return with parameter rights", eFXReturnChannelStrip, 2, all, true, true, 4, 2,
         true, false, false, false, true, false, false, false},
        {"mono FX send", eMonoFXSendChannelStrip, 0, all, true, true, 0, 0,
         false, false, false, false, false, false, false, false},
        {"DCA", eDCAChannelStrip, 0, all, true, true, 0, 0,
         false, false, false, false, false, false, false, false},
    };
    for (const sCase& c : cases) {
        // A fresh recorder for each case keeps decisions of the case before from passing as new
        // ones.
        cRecordingVisibilityActuator actuator;
        mApplication.mHeld = c.mPermissions;
        mSources.mMicPre = c.mMicPre;
        mSources.mTrim = c.mTrim;
        cProcessingSurfaceVisibilityManager manager(&actuator, &mSources, mOptions.get(), &mApplication);
        manager.UpdateSurfaceControls(0, c.mType, c.mChannel, c.mLow, c.mHigh);
        auto& last = actuator.mLast;
        const std::string label = c.mLabel;
        EXPECT_EQ(last["PEQ keys"], c.mPEQ) << label;
        EXPECT_EQ(last["PEQ rotaries"], c.mPEQ) << label;
        // With the PEQ off, the band decisions are not made. Looking them up here would also
        // insert them, since operator[] creates missing entries, and the count of 10 below would
        // fail.
        if (c.mPEQ) {
            EXPECT_EQ(last["LF width"], c.mLFWidth) << label;
            EXPECT_EQ(last["LF gain"], c.mLFGain) << label;
            EXPECT_EQ(last["HF width"], c.mHFWidth) << label;
            EXPECT_EQ(last["HF gain"], c.mHFGain) << label;
        }
        EXPECT_EQ(last["preamp keys"], c.mPreAmp) << label;
        EXPECT_EQ(last["gain rotary"], c.mPreAmp) << label;
        EXPECT_EQ(last["trim keys"], c.mTrimOn) << label;
        EXPECT_EQ(last["trim rotary"], c.mTrimOn) << label;
        for (const char* filter : {"HPF keys", "HPF rotary", "LPF keys", "LPF rotary"})
            EXPECT_EQ(last[filter], c.mFilters) << label << " " << filter;
        // Every group is set on every call.
        EXPECT_EQ(last.size(), c.mPEQ ? 14u : 10u) << label;
    }
}

TEST_F(ProcessingVisibilityTest, UnsupportedBandsAndMissingCollaboratorsAreLogged)
{
    cRecordingVisibilityActuator actuator;
    mApplication.mHeld = {10, 12};
    cProcessingSurfaceVisibilityManager manager(&actuator, &mSources, mOptions.get(), &mApplication);
    ExpectError("Unsupported EQ type");
    // Low type 2 and high type 1 are both unsupported: each is valid for the opposite band, and
    // each logs its own error.
    manager.UpdateSurfaceControls(0, eInputChannelStrip, 0, 2, 1);
    EXPECT_EQ(ErrorCount("Unsupported EQ type"), 2);
    // An unsupported band does not stop the update; just its width and gain are left undecided.
    EXPECT_TRUE(actuator.mLast["PEQ rotaries"]);
    // count is used because operator[] would create the entry it is looking for.
    EXPECT_EQ(actuator.mLast.count("LF width"), 0u);

    ExpectError("NULL pointer in ProcessingSurface Visibility Manager");
    cProcessingSurfaceVisibilityManager broken(nullptr, &mSources, mOptions.get(), &mApplication);
    // Updating without an actuator must log and return, not call through the null pointer.
    broken.UpdateSurfaceControls(0, eInputChannelStrip, 0, 0, 0);
    cProcessingSurfaceVisibilityManager noSources(&actuator, nullptr, nullptr, nullptr);
    // Three errors in all, from two constructions and one update.
    EXPECT_EQ(ErrorCount("NULL pointer in ProcessingSurface Visibility Manager"), 3);
}

TEST_F(ProcessingVisibilityTest, ActuatorDrivesTheBoardsAndTheRings)
{
    mHardware = std::make_unique<cSurfaceHardwareDiscoveryBase>();
    mHardware->SetUnitType(eUnitTypeKestrowSurface);
    mKeys = std::make_unique<cSwitchLEDUSBDriver>(*mHardware, nullptr);
    // The rotary driver is given the key driver, which also holds the LED bytes that the rings are
    // checked on.
    mRotaries = std::make_unique<cRotaryUSBDriver>(*mHardware, nullptr, mKeys.get());
    mActuator = std::make_unique<cProcessingSurfaceVisibilityActuator>(mKeys.get(), mRotaries.get());
    EXPECT_EQ(mActuator->GetObjectName(), std::string("Surface Processing Visibilty Actuator"));
    LinkAll(200);
    // The LEDs are active low: a cleared bit is a lit LED. With mask 4, the byte 0xFB reads as
    // lit.
    const auto lit = [this](UWORD byte, UBYTE mask) { return (mKeys->GetLEDByte(byte) & mask) == 0; };

    // An input whose low band is a shelf and whose high band has neither width nor gain.
    mApplication.mHeld = {10, 12};
    cProcessingSurfaceVisibilityManager manager(mActuator.get(), &mSources, mOptions.get(), &mApplication);
    manager.UpdateSurfaceControls(0, eInputChannelStrip, 3, 1, 3);
    // The changes are pumped through before any LED or rotary is read.
    Pump();
    EXPECT_FALSE(lit(24, 1));  // LF width ring
    EXPECT_TRUE(lit(24, 2));   // LF gain
    EXPECT_TRUE(lit(24, 4));   // LF freq
    EXPECT_TRUE(lit(24, 32));  // LM gain
    // The frequency stays available although the band has neither width nor gain.
    EXPECT_TRUE(lit(23, 64));  // HF freq
    EXPECT_FALSE(lit(23, 16)); // HF width
    EXPECT_FALSE(lit(23, 32)); // HF gain
    EXPECT_TRUE(lit(22, 4));   // preamp gain ring
    EXPECT_TRUE(lit(22, 128)); // HPF ring
    // The ring and the rotary behind it must agree, or a dark control would still change values.
    EXPECT_TRUE(mRotaries->GetProcessingRotary(cRotaryUSBDriver::ePEQLFGain)->IsEnabled());
    EXPECT_FALSE(mRotaries->GetProcessingRotary(cRotaryUSBDriver::ePEQHFGain)->IsEnabled());
    EXPECT_TRUE(mRotaries->GetProcessingRotary(cRotaryUSBDriver::ePreAmpGain)->IsEnabled());
    EXPECT_TRUE(lit(22, 64)); // HPF key enabled, state 0, LED inverted

    // A mono FX send switches everything off.
    manager.UpdateSurfaceControls(0, eMonoFXSendChannelStrip, 0, 0, 0);
    // The same manager and actuator are used again, so this checks switching off what was on a
    // moment ago.
    Pump();
    for (auto ring : {std::pair<UWORD, UBYTE>{22, 4}, {22, 32}, {22, 128}, {21, 2}, {24, 2}, {23, 64}})
        EXPECT_FALSE(lit(ring.first, ring.second)) << ring.first << "/" << int(ring.second);
    // The key's state is still 0, which lit its inverted LED above. Disabling has to win over the
    // inversion.
    EXPECT_FALSE(lit(22, 64));
    // An inner band is checked too: the off call covers more than the outer bands.
    EXPECT_FALSE(mRotaries->GetProcessingRotary(cRotaryUSBDriver::ePEQLMFreq)->IsEnabled());
}
