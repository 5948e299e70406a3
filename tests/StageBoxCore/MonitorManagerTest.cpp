/*
 * Sends listen requests to the monitor manager as network messages and checks the FPGA and DSP
 * words, the calls to the send muters and what other objects are told. Methods 0x1000 and 0x1001
 * stand for PAFL 0 and 1. A valid request mutes that bus's mixer sends at once, while the words of
 * the new listen point follow on the fourth tick. The fixture wires recording muters, an FPGA
 * mixer and a DSP manager into the driver, and its helpers compute the expected addresses. Take
 * reads an FPGA log in steps, so phases of a test are separated with Clear.
 */
#include "KRX/StageBox/Core/DSPManager.h"
#include "KRX/StageBox/Core/FPGAMixer.h"
#include "KRX/StageBox/Core/Monitor/MonitorManager.h"
#include "KRX/StageBox/Core/Monitor/MonitorManagerDriver.h"
#include "KRX/StageBox/Core/Monitor/PAFLBussMuter.h"

#include "AudioObjectTestSupport.h"

#include <map>
#include <string>

namespace {

using tCalls = std::vector<std::string>;

// Logs a call as text, for example "input mute 0" or "mix restore 1". The four instances write
// into one shared list, so a test sees the order between the muters and not just the calls of one.
class cRecordingMuter : public cPAFLBussMuter
{
public:
    cRecordingMuter(const char* name, tCalls& calls) : mName(name), mCalls(calls) {}
    void MutePAFLBuss(bool mute, UBYTE pafl) override
    {
        mCalls.push_back(mName + (mute ? " mute " : " restore ") + std::to_string(pafl));
    }
    std::string mName;
    // A reference, so the list has to outlive the muter.
    tCalls& mCalls;
};

using tWrites = std::vector<std::pair<UWORD, ULONG>>;

class MonitorManagerTest : public cProcessingTest
{
protected:
    void SetUp() override
    {
        cProcessingTest::SetUp();
        mFPGAMixer = std::make_unique<cFPGAMixer>(mFDSP.get());
        mDSPManager = std::make_unique<cDSPManager>(mManager.get());
        // Cleared before the driver is built, not after, so the words of the driver's own start
        // stay in the log. A test that wants only later words calls Clear first.
        mSink.Clear();
        // The constructor takes the muters as input, FX return, mix, FX send, but the driver calls
        // them as input, FX return, FX send, mix. The expected lists below follow the call order.
        mDriver = std::make_unique<cMonitorManagerDriver>(&mInputMuter, &mFXReturnMuter, &mMixMuter, &mFXSendMuter,
                                                          mInput.get(), mMix.get(), mFPGAMixer.get(),
                                                          mDSPManager.get());
        mManagerObject = mDriver->GetMonitorManager();
        mUI = Probe("UI", 2);
        // A second probe is needed to see what is passed on, because the manager does not send a
        // request back to its sender, mUI.
        mScreen = Probe("Screen", 2);
        Listen("Monitor Manager", mScreen, 0x1000, 2);
    }
    void DestroyObjects() override
    {
        cProcessingTest::DestroyObjects();
        // The driver was given raw pointers to the DSP manager and the FPGA mixer, so it goes
        // before both of them.
        mDriver.reset();
        mDSPManager.reset();
        mFPGAMixer.reset();
    }
    // (address, word) of each single-word entry of a processor since the last call.
    tWrites Take(eFPGAProcessors processor)
    {
        tWrites out;
        const auto writes = mSink.FDSPWrites(processor);
        // Reading goes on after the entries already taken. A processor that was not read yet
        // starts at 0, because the map inserts a zero for a new key. The at(0) throws on an entry
        // without data, so such an entry cannot pass unnoticed.
        for (size_t i = mTaken[processor]; i < writes.size(); ++i)
            out.push_back({writes[i].mAddress, writes[i].mData.at(0)});
        mTaken[processor] = writes.size();
        return out;
    }
    // Words found here count as taken and are not returned by a later Take. The search stops at
    // the first processor with news, and DSP writes are not looked at; the FX tests check those
    // separately.
    bool NothingNew()
    {
        for (eFPGAProcessors p : {eFPGAMixer, eFPGAInputProcessor, eFPGAMixProcessor})
            if (!Take(p).empty())
                return false;
        return true;
    }
    void Clear()
    {
        mSink.Clear();
        // The counts must be dropped together with the sink's log. A count of 4 kept against an
        // emptied log would hide the next four words.
        mTaken.clear();
        mCalls.clear();
        mScreen->ClearReceived();
    }
    // The FPGA mixer's words for listen channel ch switched on from a source, or off.
    tWrites ListenOn(UBYTE ch, int source) const
    {
        // A listen channel is 2 * PAFL + side, and source is 0 for inputs and 1 for mixes. A
        // source has four rows, and an address is row * 8 + column. Channel 3 from the mixes is
        // row base + 7, column 3, so ((base + 7) << 3) + 3.
        return {{UWORD(((mFPGAMixer->GetListenRowBase() + 4 * source + ch) << 3) + ch), 0x7FFFFFC}};
    }
    tWrites ListenOff(UBYTE ch) const
    {
        // Switching off zeroes the crosspoint of both sources, whichever was on. Channel 2 gives
        // rows base + 2 (inputs) and base + 6 (mixes), both in column 2.
        const UWORD base = mFPGAMixer->GetListenRowBase();
        return {{UWORD(((base + ch) << 3) + ch), 0}, {UWORD(((base + 4 + ch) << 3) + ch), 0}};
    }
    static tWrites Cat(tWrites a, const tWrites& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // Two FX cores share a DSP device, counted from 98: FX core 1 is core 1 of device 98, and FX
    // core 2 is core 0 of device 99. The address is the low 16 bits of the command. Nothing is
    // marked as taken, so the list grows until Clear.
    std::vector<std::pair<ULONG, ULONG>> FXWrites(UBYTE core)
    {
        std::vector<std::pair<ULONG, ULONG>> out;
        for (const auto& w : mSink.DSPWrites(UBYTE(98 + core / 2), UBYTE(core % 2)))
            out.push_back({w.mCommand & 0xFFFF, w.mData});
        return out;
    }
    void Request(UWORD method, const tBytes& bytes) { Send(mUI, mManagerObject, method, bytes); }

    std::map<eFPGAProcessors, size_t> mTaken;
    tCalls mCalls;
    // The driver calls the muters through the pointers it got in SetUp, so they are declared
    // before mDriver and outlive it.
    cRecordingMuter mInputMuter{"input", mCalls};
    cRecordingMuter mFXReturnMuter{"fx return", mCalls};
    cRecordingMuter mMixMuter{"mix", mCalls};
    cRecordingMuter mFXSendMuter{"fx send", mCalls};
    std::unique_ptr<cFPGAMixer> mFPGAMixer;
    std::unique_ptr<cDSPManager> mDSPManager;
    std::unique_ptr<cMonitorManagerDriver> mDriver;
    // Comes from mDriver. A test that replaces the driver has to fetch the object again instead of
    // using this pointer.
    cMonitorManager* mManagerObject = nullptr;
    cProbeNetObject* mUI = nullptr;
    cProbeNetObject* mScreen = nullptr;
};

} // namespace

TEST_F(MonitorManagerTest, UnitSelectAndPickOffTables)
{
    // The low three bits of the channel go to bits 9 to 11, the rest to bit 4 and up. Channel 10
    // is 8 + 2, giving 2 << 9 | 1 << 4 = 0x410; channel 127 gives 0xE00 | 0xF0 = 0xEF0.
    const std::vector<std::pair<UBYTE, UWORD>> units = {{0, 0x000}, {1, 0x200}, {7, 0xE00}, {8, 0x010},
                                                        {9, 0x210}, {10, 0x410}, {63, 0xE70}, {127, 0xEF0}};
    for (const auto& u : units)
        EXPECT_EQ(cMonitorManagerDriver::UnitSelect(u.first), u.second) << int(u.first);

    // The mark differs from 0 because 0 is a usable pick-off: point 3 has it for inputs. Point 7
    // is refused in a request, and point 12 is the first FX point, which a DSP serves instead of
    // the FPGA.
    constexpr UWORD kNone = cMonitorManagerDriver::kNoPickOff;
    struct sPoint {
        UBYTE point;
        UWORD input, mix;
    };
    const std::vector<sPoint> points = {{1, 0x90, 0},     {2, 0xC0, 0},     {3, 0, 0},         {4, 0x10, 0},
                                        {5, 0x150, 0},    {6, 0x1C0, 0},    {7, kNone, kNone}, {8, 0x2A0, 0xF0},
                                        {9, 0, 0x650},    {10, 0x330, 0x6E0}, {11, 0x390, 0x740}, {12, kNone, kNone}};
    for (const sPoint& p : points) {
        EXPECT_EQ(cMonitorManagerDriver::InputPickOff(p.point), p.input) << int(p.point);
        EXPECT_EQ(cMonitorManagerDriver::MixPickOff(p.point), p.mix) << int(p.point);
    }
}

TEST_F(MonitorManagerTest, StartsWithEveryListenChannelOff)
{
    // Assigning the new driver alone would build it while the old one still exists, giving two
    // objects with the same name for a moment. The sink is cleared in between so that only the new
    // driver's words are compared.
    mDriver.reset();
    mSink.Clear();
    // Null is accepted for muters that are not there; only the input muter is given.
    mDriver = std::make_unique<cMonitorManagerDriver>(&mInputMuter, nullptr, nullptr, nullptr, mInput.get(),
                                                      mMix.get(), mFPGAMixer.get(), mDSPManager.get());
    EXPECT_STREQ(mDriver->GetMonitorManager()->GetObjectName(), "Monitor Manager");
    EXPECT_EQ(mDriver->GetMonitorManager()->GetNumberOfParameters(), 2);
    // Eight words: four listen channels, each zeroed in the input row and in the mix row.
    EXPECT_EQ(Take(eFPGAMixer), Cat(Cat(ListenOff(0), ListenOff(1)), Cat(ListenOff(2), ListenOff(3))));
    EXPECT_TRUE(Take(eFPGAInputProcessor).empty());
    EXPECT_TRUE(mCalls.empty());
    for (UBYTE n = 0; n < 2; ++n)
        EXPECT_EQ(mDriver->GetMonitorManager()->GetListen(n).mUpdateState, cMonitorManager::eIdle);
}

TEST_F(MonitorManagerTest, AListenRequestMutesAtOnceAndSwitchesOnTheFourthTick)
{
    Clear();
    // The gate of input 9, stereo with 10, on PAFL 0.
    Request(0x1000, {6, 0, 9, 10});
    EXPECT_EQ(mCalls, (tCalls{"input mute 0", "fx return mute 0", "fx send mute 0", "mix mute 0"}));
    ASSERT_EQ(Params(mScreen).size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(Params(mScreen)[0]), (tBytes{6, 0, 9, 10}));
    EXPECT_TRUE(mUI->ReceivedWithMethod(0x1000).empty()) << "the sender is not told";
    // The first check also covers the request itself: with no earlier listen point there is
    // nothing to clear, so no word is written before the fourth tick.
    for (int tick = 1; tick <= 3; ++tick) {
        Tick();
        EXPECT_TRUE(NothingNew()) << "tick " << tick;
    }
    Tick();
    // The first two words select the units: 0x210 is channel 9 and 0x410 channel 10. The other two
    // are the pick-off, 448 = 0x1C0 for point 6. Left comes before right in both pairs.
    EXPECT_EQ(Take(eFPGAInputProcessor), (tWrites{{0xE000 + 45, 0x210}, {0xE000 + 46, 0x410},
                                                  {0xE000 + 41, 448}, {0xE000 + 42, 448}}));
    EXPECT_EQ(Take(eFPGAMixer), Cat(ListenOn(0, 0), ListenOn(1, 0)));
    EXPECT_TRUE(Take(eFPGAMixProcessor).empty());
    // The countdown runs once; further ticks must not write the point again.
    Tick(5);
    EXPECT_TRUE(NothingNew());
    EXPECT_EQ(mManagerObject->GetListen(0).mUpdateState, cMonitorManager::eIdle);

    // A mix point on PAFL 1 goes to the mix processor's outputs 2 and 3.
    Clear();
    // The bytes are point, channel type, left and right, with type 2 for a mix. Channel 4 on both
    // sides gives 4 << 9 = 0x800 twice, and point 11 gives the mix pick-off 0x740.
    Request(0x1001, {11, 2, 4, 4});
    Tick(4);
    EXPECT_EQ(Take(eFPGAMixProcessor), (tWrites{{0xE000 + 34, 0x800}, {0xE000 + 35, 0x800},
                                                {0xE000 + 30, 0x740}, {0xE000 + 31, 0x740}}));
    EXPECT_EQ(Take(eFPGAMixer), Cat(ListenOn(2, 1), ListenOn(3, 1)));
}

TEST_F(MonitorManagerTest, ARequestDuringTheCountdownRestartsItAndReplacesTheFirst)
{
    Request(0x1000, {6, 0, 9, 10});
    // Uses up one tick of the first countdown. If the second request did not restart it, the point
    // would be switched on at the third tick below instead of the fourth.
    Tick();
    Clear();
    Request(0x1000, {8, 0, 3, 3});
    // The clearing happens although the first point had not been switched on yet.
    EXPECT_EQ(Take(eFPGAMixer), Cat(ListenOff(0), ListenOff(1))) << "the first request's point is cleared";
    Tick(3);
    EXPECT_TRUE(NothingNew());
    Tick();
    EXPECT_EQ(Take(eFPGAInputProcessor), (tWrites{{0xE000 + 45, 0x600}, {0xE000 + 46, 0x600},
                                                  {0xE000 + 41, 0x2A0}, {0xE000 + 42, 0x2A0}}));
}

TEST_F(MonitorManagerTest, ListenOffClearsAtOnceRestoresTheSendsAndClearsAgainLater)
{
    Request(0x1001, {4, 0, 1, 1});
    Tick(4);
    Clear();
    // Listen off is point 0 alone, a message of one byte.
    Request(0x1001, {0});
    EXPECT_EQ(Take(eFPGAMixer), Cat(ListenOff(2), ListenOff(3)));
    EXPECT_EQ(mCalls, (tCalls{"input restore 1", "fx return restore 1", "fx send restore 1", "mix restore 1"}));
    Tick(3);
    EXPECT_TRUE(NothingNew());
    // Off runs the same four-tick countdown, but its end only zeroes the crosspoints again; unit
    // selects and pick-offs are left as they are.
    Tick();
    EXPECT_EQ(Take(eFPGAMixer), Cat(ListenOff(2), ListenOff(3)));
    EXPECT_TRUE(Take(eFPGAInputProcessor).empty());
    EXPECT_EQ(mManagerObject->GetListen(1).mLeftChannel, 1) << "point 0 keeps the channel fields";
}

TEST_F(MonitorManagerTest, FXPointsSwitchAListenWordInTheUnitsDSP)
{
    Clear();
    // FX point 2 of unit 5 on PAFL 1: core 2, the odd unit's words from 0x890.
    Request(0x1001, {13, 5});
    Tick(3);
    EXPECT_TRUE(FXWrites(2).empty());
    Tick();
    // The core is unit / 2, so 5 gives 2. The address is the unit's base + 4 * PAFL + (point -
    // 12): 0x890 + 4 + 1 = 0x895.
    EXPECT_EQ(FXWrites(2), (std::vector<std::pair<ULONG, ULONG>>{{0x895, 0x7FFFFF}}));
    EXPECT_TRUE(NothingNew()) << "the FPGA is not involved";
    EXPECT_EQ(mManagerObject->GetListen(1).mChannelType, eAudioChannelNone);

    // Another unit's or another point's new program changes nothing.
    Clear();
    // Unit, point and PAFL must all match the stored listen. These three calls differ from it in
    // one of them each.
    mManagerObject->ClearFXMonitorListen(4, eMonitorFXPoint2, 1);
    mManagerObject->ClearFXMonitorListen(5, eMonitorFXPoint3, 1);
    mManagerObject->ClearFXMonitorListen(5, eMonitorFXPoint2, 0);
    Pump();
    EXPECT_TRUE(mSink.DSPWrites().empty());
    EXPECT_TRUE(Params(mScreen).empty());

    // Unit 5's does: the word goes to 0 at once and everybody hears PAFL 1 is off.
    mManagerObject->ClearFXMonitorListen(5, eMonitorFXPoint2, 1);
    Pump();
    EXPECT_EQ(FXWrites(2), (std::vector<std::pair<ULONG, ULONG>>{{0x895, 0}}));
    EXPECT_EQ(mManagerObject->GetListen(1).mPoint, eMonitorOff);
    ASSERT_EQ(Params(mScreen).size(), 1u);
    EXPECT_EQ(Params(mScreen)[0].mMethod, 0x1001);
    EXPECT_EQ(cProbeNetObject::Bytes(Params(mScreen)[0]), (tBytes{0}));
    EXPECT_EQ(mCalls, (tCalls{"input restore 1", "fx return restore 1", "fx send restore 1", "mix restore 1"}));

    // An even unit on PAFL 0 uses the words from 0x800.
    Clear();
    Request(0x1000, {15, 2});
    Tick(4);
    // Unit 2 is on core 1, and point 15 on PAFL 0 gives 0x800 + 0 + 3 = 0x803.
    EXPECT_EQ(FXWrites(1), (std::vector<std::pair<ULONG, ULONG>>{{0x803, 0x7FFFFF}}));
    Request(0x1000, {12, 2});
    EXPECT_EQ(FXWrites(1), (std::vector<std::pair<ULONG, ULONG>>{{0x803, 0x7FFFFF}, {0x803, 0}}))
        << "a new request clears the old FX point at once";
}

TEST_F(MonitorManagerTest, BadRequestsAreRefusedAndChangeNothing)
{
    Request(0x1000, {6, 0, 9, 10});
    Tick(4);
    Clear();
    struct sCase {
        tBytes bytes;
        const char* error;
    };
    // The length needed depends on the point: four bytes for an FPGA point, two for an FX point.
    // Points 7, 16 and 200 are refused as unknown.
    const std::vector<sCase> cases = {
        {{7, 0, 1, 1}, "Unknown Monitor Select Type"}, {{16, 3}, "Unknown Monitor Select Type"},
        {{200}, "Unknown Monitor Select Type"},        {{}, "Message too short"},
        {{6, 0, 1}, "Message too short"},              {{12}, "Message too short"},
    };
    for (const sCase& c : cases) {
        ExpectError(c.error);
        Request(0x1000, c.bytes);
        Tick(5);
        VerifyAndClearErrors();
        EXPECT_TRUE(NothingNew());
        EXPECT_TRUE(mCalls.empty());
        EXPECT_TRUE(Params(mScreen).empty()) << "a refused request is not passed on";
        const cMonitorManager::sListen& listen = mManagerObject->GetListen(0);
        EXPECT_EQ(listen.mPoint, eMonitorGate);
        EXPECT_EQ(listen.mLeftChannel, 9);
        EXPECT_EQ(listen.mUpdateState, cMonitorManager::eIdle);
    }

    ExpectError("PAFL Number out of range for listen");
    // The last argument is the PAFL number, which may be 0 or 1.
    mDriver->NewMonitorSettings(eAudioChannelInput, 1, 1, 0, eMonitorGate, 2);
    ExpectError("Unknown Monitor Select Type");
    mDriver->NewMonitorSettings(eAudioChannelInput, 1, 1, 0, eMonitorInsertReturn, 0);
    ExpectError("PAFLNumber Out of Range");
    mDriver->ClearFPGAProcessorListenPoints(2);
    mDriver->ClearFXMonitorSettings(0, eMonitorFXPoint1, 3);
    mManagerObject->ClearFXMonitorListen(0, eMonitorFXPoint1, 2);
    ExpectError("ClearFXMonitorSettings: Bad switch value: 3");
    // Only FX points are valid here. The 3 in the message is the value of eMonitorPreamp.
    mDriver->ClearFXMonitorSettings(0, eMonitorPreamp, 0);
    EXPECT_TRUE(NothingNew());
    EXPECT_TRUE(mSink.DSPWrites().empty());

    // A channel of another kind selects no FPGA point.
    Request(0x1000, {6, 1, 3, 4});
    EXPECT_EQ(Take(eFPGAMixer), Cat(ListenOff(0), ListenOff(1)));
    Tick(4);
    EXPECT_TRUE(NothingNew());
}

TEST_F(MonitorManagerTest, ASyncLinkHearsTheStoredRequest)
{
    // No tick is run before the link is made, so the late object gets the request as stored,
    // whether or not it has reached the hardware.
    Request(0x1000, {6, 0, 9, 10});
    Request(0x1001, {14, 7});
    cProbeNetObject* late = Probe("Late", 2);
    for (UWORD m = 0x1000; m < 0x1002; ++m)
        CreateAssignmentsUtility("Monitor Manager", m, "Late", m, false, 0, 1);
    Pump();
    EXPECT_EQ(cProbeNetObject::Bytes(late->ReceivedWithMethod(0x1000).at(0)), (tBytes{6, 0, 9, 10}));
    EXPECT_EQ(cProbeNetObject::Bytes(late->ReceivedWithMethod(0x1001).at(0)), (tBytes{14, 7}));
    Request(0x1001, {0});
    late->ClearReceived();
    // The link maps PAFL 1's method to 0x1000 of the late object, so the answer is looked up under
    // that number. A stored off is again one byte.
    CreateAssignmentsUtility("Monitor Manager", 0x1001, "Late", 0x1000, false, 0, 1);
    Pump();
    EXPECT_EQ(cProbeNetObject::Bytes(late->ReceivedWithMethod(0x1000).at(0)), (tBytes{0}));
}
