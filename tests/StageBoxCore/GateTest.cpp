/*
 * Checks a gate through what comes out of it: the words sent to the FPGA and the DSP, the
 * parameter reports to its listeners, and the status block it returns. Each test builds a gate
 * through its driver and sends it messages from probes; where only later writes matter, the sink
 * is emptied first. Single edits carry levels offset by 0x8000, while the status block holds them
 * as signed 16-bit values, with each time's coefficient beside its code. Intermediates find their
 * gates by object name, so they must be linked before an edit can pass through them.
 */
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/Processing/Gate.h"
#include "KRX/StageBox/Core/Processing/GateDriver.h"
#include "KRX/StageBox/Core/Processing/GateIntermediate.h"

#include "AudioObjectTestSupport.h"

namespace {

// The DSP addresses expected below are these bases plus an offset. The gate's words reach 108 and
// the switch uses 200 and 201, so the two blocks must stay apart for a write to be traced to its
// source.
constexpr ULONG kDSPGate = 100;
constexpr ULONG kDSPSwitch = 200;

class GateTest : public cProcessingTest
{
protected:
    // The driver owns the gate, and the fixture owns the driver through Own, so the returned
    // pointer must not be deleted. Channel counts from 0 and selects the FPGA words. With the
    // default null dsp a test has only FPGA writes to check.
    cGate* Make(const char* name = "Gate, Input Channel 01", UBYTE channel = 0, cDSPM5637x* dsp = nullptr)
    {
        auto* driver = Own(std::make_unique<cGateDriver>(name, dsp, kDSPGate, kDSPSwitch, *mStorage, mInput.get(),
                                                         mInput->GetGateParameterBase(channel),
                                                         mInput->GetGateBypassParameterBase(channel)));
        // Holds the driver of the latest call only; a test that makes two gates can't reach the
        // first one's driver from here.
        mDriver = driver;
        return static_cast<cGate*>(driver->GetAudioObject());
    }
    // Takes an int so that sums such as -9216 - 7690 can be passed as written, then narrows to 16
    // bits for the table. A sum below -32768 would wrap and give an expected value for the wrong
    // level.
    static ULONG C(int gain) { return ULONG(gCoeffLookup.GetCoeff(SWORD(gain))); }
    cGateDriver* mDriver = nullptr;
};

} // namespace

TEST_F(GateTest, FreshGateComesUpWithItsDefaultsAndWritesBothDspAndFpga)
{
    cGate* gate = Make("Gate, Input Channel 01", 0, mDSP.get());
    EXPECT_EQ(gate->GetNumberOfParameters(), 6);
    EXPECT_EQ(gate->GetThreshold(), -9216);
    EXPECT_EQ(gate->GetDepth(), 5120);
    EXPECT_EQ(gate->GetHold(), 31374);
    EXPECT_EQ(gate->GetHoldCoefficient(), 17706u);
    EXPECT_EQ(gate->GetRelease(), 28852);
    EXPECT_EQ(gate->GetReleaseCoefficient(), 40178u);
    EXPECT_EQ(gate->GetAttack(), 12072);
    EXPECT_EQ(gate->GetAttackCoefficient(), 25082117u);
    // A fresh gate is off, which shows in the switch pair: word 32 holds 268435456 and word 33
    // holds 0. Turning the gate on swaps the two values.
    EXPECT_FALSE(gate->GetEnable());

    // Switch, threshold, depth, release, attack, hold; 26 and 32 are input 1's gate and switch words.
    ExpectWrites(Writes(eFPGAInputProcessor), {W(32, {268435456}), W(33, {0}), W(26, {C(-9216 - 7690)}),
                                               W(28, {C(-9216 - 8458)}), W(29, {C(-5120)}), W(31, {40178}),
                                               W(30, {25082117}), W(27, {17706u << 4})});
    const auto dsp = mSink.DSPWrites(0, 0);
    // The DSP gets the same settings in the same order as the FPGA, but at other offsets. Hold
    // also differs in scale: 17706 here, shifted left by 4 for the FPGA. The loop compares by
    // index, so a change of write order fails too.
    const std::vector<std::pair<ULONG, ULONG>> expected = {
        {200, 0x7fffff}, {201, 0}, {100, C(-16906)}, {107, C(-17674)}, {108, C(-5120)},
        {106, 40178},    {101, 25082117}, {103, 17706}};
    ASSERT_EQ(dsp.size(), expected.size());
    for (size_t i = 0; i < dsp.size(); ++i) {
        EXPECT_EQ(dsp[i].mCommand, expected[i].first | cDSPM5637x::kWriteY) << i;
        EXPECT_EQ(dsp[i].mData, expected[i].second) << i;
    }

    cProbeNetObject* scene = Probe("Scene", 0);
    Send(scene, gate, M_ALL_GET_CURRENT_STORE, {});
    const tBytes status = cProbeNetObject::Bytes(scene->ReceivedWithMethod(M_REPLY_OK).at(0));
    // Layout: version; threshold 0xDC00 (-9216); depth 0x1400 (5120); hold code 0x7A8E with its
    // four-byte coefficient 0x452A (17706); release code and coefficient; attack code and
    // coefficient; and the enable byte at index 23. The tests that patch a status rely on these
    // positions.
    EXPECT_EQ(status, (tBytes{1, 0xDC, 0x00, 0x14, 0x00, 0x7A, 0x8E, 0, 0, 0x45, 0x2A, 0x70, 0xB4, 0, 0, 0x9C, 0xF2,
                              0x2F, 0x28, 0x01, 0x7E, 0xB9, 0x05, 0}));
}

// Threshold code 0 means -32768. Taking 7690 from that in 16 bits would wrap to 25078, a high
// level, so both threshold words are expected to be 0 instead. Depth code 1 is -32767, which is
// negated for the write and just fits as 32767.
TEST_F(GateTest, EditsStoreWriteAndReportAndMinusInfinityNeverWraps)
{
    cGate* gate = Make();
    cProbeNetObject* surface = Probe("Surface", 6);
    cProbeNetObject* sender = Probe("Sender", 6);
    Listen(gate->GetObjectName(), surface, M_GATE_THRESHOLD, 6);
    mSink.Clear();

    Send(sender, gate, M_GATE_ENABLE, {1});
    Send(sender, gate, M_GATE_THRESHOLD, Word(0)); // minus infinity
    Send(sender, gate, M_GATE_DEPTH, Word(1));     // minus infinity depth: no attenuation limit
    Send(sender, gate, M_GATE_HOLD, Word(35747));  // 1 s
    ExpectWrites(Writes(eFPGAInputProcessor),
                 {W(32, {0}), W(33, {268435456}), W(26, {0}), W(28, {0}), W(29, {C(32767)}),
                  W(27, {gate->GetHoldCoefficient() << 4})});
    EXPECT_EQ(gate->GetThreshold(), MINUS_INFINITY);
    // The write above is compared with the gate's own coefficient, so this independent figure is
    // what catches a wrong conversion of the hold code.
    EXPECT_NEAR(double(gate->GetHoldCoefficient()), 96000.0, 100.0);
    ASSERT_EQ(Params(surface).size(), 4u);
    EXPECT_EQ(Params(surface)[1].mMethod, M_GATE_THRESHOLD);
    EXPECT_EQ(cProbeNetObject::Bytes(Params(surface)[1]), Word(0));
}

TEST_F(GateTest, StatusTakesCoefficientsAsSentAndReportsOnlyChangedCodes)
{
    cGate* gate = Make();
    cProbeNetObject* surface = Probe("Surface", 6);
    cProbeNetObject* scene = Probe("Scene", 0);
    Listen(gate->GetObjectName(), surface, M_GATE_THRESHOLD, 6);
    Send(scene, gate, M_ALL_GET_CURRENT_STORE, {});
    tBytes status = cProbeNetObject::Bytes(scene->ReceivedWithMethod(M_REPLY_OK).at(0));
    mSink.Clear();

    // The gate's own status sent back changes no code, so it must cause neither a write nor a
    // report.
    Send(scene, gate, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_TRUE(Params(surface).empty());
    EXPECT_TRUE(mSink.FDSPWrites().empty());

    // Same hold code, another coefficient: stored, not written, not reported.
    status[10] = 0x2B;
    Send(scene, gate, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(gate->GetHoldCoefficient(), 17707u);
    EXPECT_TRUE(mSink.FDSPWrites().empty());
    EXPECT_TRUE(Params(surface).empty());

    // A new release code is written with the status's own coefficient.
    status[11] = 0x70;
    // The release code goes from 0x70B4 to 0x70B5 and the coefficient's last byte from 0xF2 to
    // 0x99. The FPGA must get 0x9C99 as sent, not a value worked out from the code.
    status[12] = 0xB5;
    status[16] = 0x99;
    status[23] = 1;
    Send(scene, gate, M_ALL_SET_CURRENT_STORE, status);
    ExpectWrites(Writes(eFPGAInputProcessor), {W(31, {0x9C99}), W(32, {0}), W(33, {268435456})});
    ASSERT_EQ(Params(surface).size(), 2u);
    EXPECT_EQ(Params(surface)[0].mMethod, M_GATE_RELEASE);
    EXPECT_EQ(Params(surface)[1].mMethod, M_GATE_ENABLE);

    ExpectError("Mismatched version numbers");
    status[0] = 2;
    // Makes the block's threshold 0 instead of -9216. Both refused messages carry it, so the
    // threshold check at the end shows that neither was applied in part.
    status[1] = 0;
    Send(scene, gate, M_ALL_SET_CURRENT_STORE, status);
    ExpectError("Message too short");
    status[0] = 1;
    Send(scene, gate, M_ALL_SET_CURRENT_STORE, tBytes(status.begin(), status.begin() + 10));
    EXPECT_EQ(gate->GetThreshold(), -9216);
}

TEST_F(GateTest, IntermediateRelaysAnEditToBothGatesOfAPairOnce)
{
    cGate* left = Make("Gate, Input Channel 01", 0);
    cGate* right = Make("Gate, Input Channel 02", 1);
    auto* intermediate =
        Own(std::make_unique<cGateIntermediate>("Gate, Input Channel 01 - Intermediate", "Gate, Input Channel 01",
                                                "Gate, Input Channel 02"));
    cProbeNetObject* screen = Probe("Screen", 6);
    Listen(intermediate->GetObjectName(), screen, M_GATE_THRESHOLD, 6);
    // The links between the intermediate, its gates and the screen must be in place before the
    // edit, and the sink is emptied after them so that the count of two writes covers the edit
    // alone, one release word per gate.
    Pump();
    LinkAll();
    mSink.Clear();

    cProbeNetObject* ui = Probe("UI", 6);
    Send(ui, intermediate, M_GATE_RELEASE, Word(30000));
    EXPECT_EQ(left->GetRelease(), 30000);
    EXPECT_EQ(right->GetRelease(), 30000);
    ASSERT_EQ(Params(screen).size(), 1u) << "passed on once";
    EXPECT_EQ(Params(screen)[0].mMethod, M_GATE_RELEASE);
    EXPECT_EQ(Writes(eFPGAInputProcessor).size(), 2u);

    // The first gate's own change reaches the second through the intermediate.
    Send(ui, left, M_GATE_THRESHOLD, Word(0x8000 - 2560));
    EXPECT_EQ(right->GetThreshold(), -2560);
}

TEST_F(GateTest, DefaultsAreReportedThenWrittenAndResetClearsTheRecallFilter)
{
    cGate* gate = Make();
    cProbeNetObject* surface = Probe("Surface", 6);
    cProbeNetObject* ui = Probe("UI", 6);
    Listen(gate->GetObjectName(), surface, M_GATE_THRESHOLD, 6);
    Send(ui, gate, M_GATE_ENABLE, {1});
    Send(ui, gate, M_GATE_RELEASE, Word(30000));
    surface->ClearReceived();
    mSink.Clear();

    // Only enable and release differ from their defaults here, yet all six parameters are reported
    // and written. A status, by contrast, reports just the codes that changed. Reports put attack
    // before release, while the writes put release first.
    Send(ui, gate, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    const auto params = Params(surface);
    std::vector<UWORD> methods;
    for (const auto& m : params)
        methods.push_back(m.mMethod);
    EXPECT_EQ(methods, (std::vector<UWORD>{M_GATE_ENABLE, M_GATE_THRESHOLD, M_GATE_DEPTH, M_GATE_ATTACK,
                                           M_GATE_RELEASE, M_GATE_HOLD}));
    ASSERT_EQ(params.size(), 6u);
    EXPECT_EQ(cProbeNetObject::Bytes(params[0]), tBytes{0});
    EXPECT_EQ(cProbeNetObject::Bytes(params[1]), Word(0x8000 - 9216));
    EXPECT_EQ(cProbeNetObject::Bytes(params[2]), Word(0x8000 + 5120));
    EXPECT_EQ(cProbeNetObject::Bytes(params[3]), Word(12072));
    EXPECT_EQ(cProbeNetObject::Bytes(params[4]), Word(28852));
    EXPECT_EQ(cProbeNetObject::Bytes(params[5]), Word(31374));
    ExpectWrites(Writes(eFPGAInputProcessor), {W(32, {268435456}), W(33, {0}), W(26, {C(-9216 - 7690)}),
                                               W(28, {C(-9216 - 8458)}), W(29, {C(-5120)}), W(31, {40178}),
                                               W(30, {25082117}), W(27, {17706u << 4})});

    // A filtered recall is ignored; a reset lifts the filter.
    Send(ui, gate, M_GATE_DEPTH, Word(0x8000 + 2560));
    gate->SetRecallFilter(true);
    cProbeNetObject* scene = Probe("Scene", 0);
    Send(scene, gate, M_ALL_GET_CURRENT_STORE, {});
    tBytes status = cProbeNetObject::Bytes(scene->ReceivedWithMethod(M_REPLY_OK).at(0));
    // Depth 2560 is 0x0A00 in the block, so this high byte makes it 0x1000, or 4096. That differs
    // from both the current depth and the default 5120, so each depth check below can tell a
    // recall from a reset.
    status[3] = 0x10;
    Send(scene, gate, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    EXPECT_EQ(gate->GetDepth(), 2560);
    mDriver->Reset();
    EXPECT_FALSE(gate->GetRecallFilter());
    EXPECT_EQ(gate->GetDepth(), 5120);
    // The same message that was ignored before now takes effect, so the filter was the only thing
    // holding it back.
    Send(scene, gate, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    EXPECT_EQ(gate->GetDepth(), 0x1000);
}

TEST_F(GateTest, ParametersCutShortAreRefusedByTheGateAndItsIntermediate)
{
    cGate* gate = Make("Gate, Input Channel 01", 0);
    auto* intermediate = Own(
        std::make_unique<cGateIntermediate>("Gate, Input Channel 01 - Intermediate", "Gate, Input Channel 01", nullptr));
    // Links the intermediate to its single gate; the second call, after Listen, connects the probe
    // as its listener. Without that link the probe would receive nothing and the final check for
    // no reports would prove nothing.
    LinkAll();
    cProbeNetObject* ui = Probe("Gate UI", 6);
    Listen(intermediate->GetObjectName(), ui, M_GATE_THRESHOLD, 6);
    LinkAll();
    const GAIN threshold = gate->GetThreshold();
    mSink.Clear();
    ui->ClearReceived();
    // Each method is paired with the full length of its parameter in bytes: two for a 16-bit code,
    // one for the switch.
    const std::vector<sLength> lengths = {{M_GATE_THRESHOLD, 2}, {M_GATE_ATTACK, 2}, {M_GATE_HOLD, 2},
                                          {M_GATE_DEPTH, 2},     {M_GATE_RELEASE, 2}, {M_GATE_ENABLE, 1}};
    ExpectRefusedWhenShort(ui, gate, lengths);
    ExpectRefusedWhenShort(ui, intermediate, lengths);
    EXPECT_EQ(gate->GetThreshold(), threshold);
    EXPECT_TRUE(mSink.FDSPWrites().empty());
    EXPECT_TRUE(Params(ui).empty());
}
