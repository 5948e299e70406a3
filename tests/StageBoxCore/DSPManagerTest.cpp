/*
 * Builds a cDSPManager on top of a cUSBManager and checks what its construction leaves behind: the
 * registered devices, the mapping of cores to transports and the exact command pairs queued for
 * each core. Expected queues are assembled section by section from the helpers below and walked
 * with a shared position. No test here sends a USB frame, so the queues still hold the start-up
 * writes when they are read. The last four tests send messages from a probe object to the
 * diagnostic manager, pump them through, and compare the reply and the pairs added to the
 * addressed core's queue.
 */
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Hardware/USBWriteRecorder.h"
#include "KRX/StageBox/Core/DSPM5637x.h"
#include "KRX/StageBox/Core/DSPManager.h"
#include "KRX/StageBox/Core/DspDiagnosticManager.h"
#include "KRX/StageBox/Core/RTAControl.h"
#include "KRX/StageBox/Core/USBDriverDSP.h"

#include "QZNet/Core/QZNetMethods.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <memory>
#include <vector>

namespace {

using sPair = cUSBDriverDSP::sDSPCommand;

// Write commands carry the memory space in the high bits and a 16-bit address below, so an address
// is simply ORed in. X address 0x10 becomes 0x500010. The matching read commands also have
// 0x200000 set, which gives 0x700010.
constexpr ULONG X = 0x500000;
constexpr ULONG Y = 0x100000;

// Advances the caller's position by the pairs compared, so consecutive calls check consecutive
// sections. If the queue is too short, the ASSERT leaves this helper but not the calling test, and
// the position stays where it was; the caller's closing comparison with queue.size() then fails
// too.
void ExpectPairs(const std::vector<sPair>& queue, size_t& at, const std::vector<sPair>& expected, const char* what)
{
    ASSERT_LE(at + expected.size(), queue.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i, ++at) {
        EXPECT_EQ(queue[at].mCommand, expected[i].mCommand) << what << " #" << i;
        EXPECT_EQ(queue[at].mData, expected[i].mData) << what << " #" << i;
    }
}

// Expected pairs for a 128-word table of zeros. With start 11 the addresses run from 11 to 138.
std::vector<sPair> ConstTable(ULONG memory, ULONG start)
{
    std::vector<sPair> out;
    for (ULONG i = 0; i < 128; ++i)
        out.push_back({(start + i) | memory, 0});
    return out;
}

// Five words per band starting at 0x800, in the order A2, A1, -G, 0, G, followed by fifteen fixed
// words: 175 pairs in all.
std::vector<sPair> RTAWrites()
{
    std::vector<sPair> out;
    // Band 0 and band 31, worked out by hand from the band table.
    const std::vector<SLONG> band0 = {-4190519, 8384794, -1892, 0, 1892};
    const std::vector<SLONG> band31 = {-1594855, -5022398, -1299724, 0, 1299724};
    for (int band = 0; band < 32; ++band) {
        const double G = cRTAControl::kBandCoefficients[band][0];
        const double A1 = cRTAControl::kBandCoefficients[band][1];
        const double A2 = cRTAControl::kBandCoefficients[band][2];
        // Coefficients are halved before scaling by 2^23, so values between -2 and 2 fit a signed
        // 24-bit word. Band 0's A1 word, 8384794, stands for about 1.9991. The cast truncates
        // toward zero rather than rounding.
        std::vector<SLONG> words = {SLONG(A2 * 0.5 * 8388608.0), SLONG(A1 * 0.5 * 8388608.0),
                                    SLONG(-G * 0.5 * 8388608.0), 0, SLONG(G * 0.5 * 8388608.0)};
        // Literals replace the computed words for the first and last band, so an error shared by
        // this formula and the tested code would still show up there.
        if (band == 0)
            words = band0;
        if (band == 31)
            words = band31;
        for (int i = 0; i < 5; ++i)
            out.push_back({(0x800 + 5 * band + i) | Y, ULONG(words[i])});
    }
    const SLONG fixed[15] = {-7127644, 3290327, 2107123, 3459410, 2107123, -4163694, 3353379, 5938679,
                             2791826,  5938679, -981858, 3627478, 2017775, 21852,    2017775};
    for (int i = 0; i < 15; ++i)
        out.push_back({(2203 + i) | Y, ULONG(fixed[i])});
    return out;
}

// The first six pairs are the same on both monitor cores. The four that follow go to lower
// addresses, 4168 to 4171, and depend on the core; their place after 4176 to 4179 is part of what
// is checked.
std::vector<sPair> PFLWrites(int core)
{
    std::vector<sPair> out = {{2218 | Y, 0x7FFFFF}, {2219 | Y, 0x7FFFFF}, {4176 | X, 1},
                              {4177 | X, 1},        {4178 | X, 1},        {4179 | X, 1}};
    const ULONG v0[4] = {0x2000, 0x2000, 0x4000, 0x4000};
    const ULONG v1[4] = {0x30000, 0x34000, 0x32000, 0x36000};
    for (int i = 0; i < 4; ++i)
        out.push_back({(4168 + i) | X, core == 0 ? v0[i] : v1[i]});
    return out;
}

class DSPManagerTest : public cQZNetTest
{
protected:
    // The recorder has to be attached before cDSPManager is constructed, because the constructor
    // already issues the start-up writes that StartWordsGoOutInCoreOrder looks for in mSink.
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mUSB.reset(new cUSBManager("Rack"));
        mUSB->SetWriteRecorder(&mSink);
        mManager.reset(new cDSPManager(mUSB.get()));
    }
    // Users go before what they use: the manager was given a raw pointer to mUSB, and its
    // transports leave that driver table when they are deleted. Resetting an empty unique_ptr does
    // nothing, so a test may delete the manager itself beforehand.
    void DestroyObjects() override
    {
        mProbe.reset();
        mManager.reset();
        mUSB.reset();
    }

    // Declared first and therefore destroyed last, after the USB manager that holds its address.
    cUSBRecordingSink mSink;
    std::unique_ptr<cUSBManager> mUSB;
    std::unique_ptr<cDSPManager> mManager;
    std::unique_ptr<cProbeNetObject> mProbe;
};

} // namespace

// Device 97 serves the two monitor cores and devices 98 to 101 serve two FX cores each. FX core n
// sits on device 98 + n / 2 as core n % 2, so FX core 5 is core 1 of device 100.
TEST_F(DSPManagerTest, BuildsFiveDevicesOnTheUSBManager)
{
    EXPECT_EQ(mManager->GetBootErrorCode(), 0u);
    EXPECT_EQ(mManager->GetTransactionCount(), 4096);
    ASSERT_EQ(mUSB->GetDriverCount(), 5);
    for (UBYTE i = 0; i < 5; ++i)
        EXPECT_EQ(mUSB->GetDriverId(i), 16);
    EXPECT_EQ(mManager->GetMonitorTransport()->GetDeviceNumber(), 97);
    for (UBYTE d = 98; d <= 101; ++d)
        EXPECT_EQ(mManager->GetFxTransport(d)->GetDeviceNumber(), d);
    EXPECT_EQ(mManager->GetFxTransport(102), nullptr);

    for (UBYTE n = 0; n < 2; ++n) {
        EXPECT_EQ(mManager->GetMonitorDSP(n)->GetTransport(), mManager->GetMonitorTransport());
        EXPECT_EQ(mManager->GetMonitorDSP(n)->GetCore(), n);
    }
    for (UBYTE n = 0; n < 8; ++n) {
        EXPECT_EQ(mManager->GetFxDSP(n)->GetTransport(), mManager->GetFxTransport(UBYTE(98 + n / 2)));
        EXPECT_EQ(mManager->GetFxDSP(n)->GetCore(), n % 2);
    }
}

// The numbers used are the first ones past each end: FX cores run from 0 to 7, monitor cores from
// 0 to 1.
TEST_F(DSPManagerTest, OutOfRangeCoresAreRefused)
{
    ExpectError("DSPNumber = 8, out of range!");
    ExpectError("DSPNumber = 2, out of range!");
    EXPECT_EQ(mManager->GetFxDSP(8), nullptr);
    EXPECT_EQ(mManager->GetMonitorDSP(2), nullptr);
}

// The start word must come after all the tables. The sections add up to 128 + 128 + 175 + 10 + 1 =
// 442 pairs, and the closing comparison rejects any extra pair behind them.
TEST_F(DSPManagerTest, MonitorCoreZeroQueue)
{
    const auto queue = mManager->GetMonitorTransport()->GetQueued(0);
    size_t at = 0;
    ExpectPairs(queue, at, ConstTable(X, 0), "X constants");
    ExpectPairs(queue, at, ConstTable(Y, 11), "Y constants");
    ExpectPairs(queue, at, RTAWrites(), "RTA");
    ExpectPairs(queue, at, PFLWrites(0), "PFL delay");
    ExpectPairs(queue, at, {{300 | Y, 0x555555}}, "start word");
    EXPECT_EQ(at, queue.size());
}

// Core 1 gets no RTA section, so its queue is 267 pairs long.
TEST_F(DSPManagerTest, MonitorCoreOneQueue)
{
    const auto queue = mManager->GetMonitorTransport()->GetQueued(1);
    size_t at = 0;
    ExpectPairs(queue, at, ConstTable(X, 0), "X constants");
    ExpectPairs(queue, at, ConstTable(Y, 11), "Y constants");
    ExpectPairs(queue, at, PFLWrites(1), "PFL delay");
    ExpectPairs(queue, at, {{300 | Y, 0x555555}}, "start word");
    EXPECT_EQ(at, queue.size());
}

// The eight FX cores share one start-up list apart from address 513, which takes 0x70 on an even
// core and 0x78 on an odd one. The 0 at index 1 of values is a placeholder that the loop replaces.
TEST_F(DSPManagerTest, FxCoreQueues)
{
    const ULONG addresses[16] = {512, 513, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86};
    const ULONG values[16] = {3,      0,      0x2000, 0x4000, 0x4000, 0xC80, 0xD80,  0x1000,
                              0x1000, 0x2000, 0x6000, 0x8000, 0xD00,  0xDC0, 0x1800, 0x8000};
    for (UBYTE n = 0; n < 8; ++n) {
        cDSPM5637x* core = mManager->GetFxDSP(n);
        const auto queue = core->GetTransport()->GetQueued(core->GetCore());
        std::vector<sPair> start;
        for (int i = 0; i < 16; ++i)
            start.push_back({addresses[i] | X, i == 1 ? (n % 2 ? 0x78u : 0x70u) : values[i]});
        size_t at = 0;
        ExpectPairs(queue, at, ConstTable(X, 0), "X constants");
        ExpectPairs(queue, at, ConstTable(Y, 11), "Y constants");
        ExpectPairs(queue, at, start, "FX start-up");
        ExpectPairs(queue, at, {{300 | Y, 0x555555}}, "start word");
        EXPECT_EQ(at, queue.size()) << int(n);
    }
}

// Queues are kept per core and cannot show the order between devices, so this test filters the
// recorder's single sequence for the start word.
TEST_F(DSPManagerTest, StartWordsGoOutInCoreOrder)
{
    std::vector<std::pair<UBYTE, UBYTE>> order;
    for (const auto& w : mSink.DSPWrites())
        if (w.mCommand == (300 | Y) && w.mData == 0x555555)
            order.push_back({w.mDevice, w.mCore});
    const std::vector<std::pair<UBYTE, UBYTE>> expected = {{97, 0}, {97, 1},  {98, 0},  {98, 1}, {99, 0},
                                                           {99, 1}, {100, 0}, {100, 1}, {101, 0}, {101, 1}};
    EXPECT_EQ(order, expected);
}

TEST_F(DSPManagerTest, DeletingTheManagerEmptiesTheUSBTable)
{
    mManager.reset();
    EXPECT_EQ(mUSB->GetDriverCount(), 0);
}

// The request bytes are DSP number, memory selector, then address and word count with the high
// byte first: DSP 3, X memory, address 0x0010, two words. The reply repeats address and count and
// adds four bytes per word, 12 bytes here. The words are zero because no USB reply has delivered
// data.
TEST_F(DSPManagerTest, DiagnosticsReadAnswersWithTheWordsRead)
{
    mProbe.reset(new cProbeNetObject("Probe", 0, true));
    cDspDiagnosticManager* diagnostics = mManager->GetDiagnosticManager();
    ASSERT_STREQ(diagnostics->GetObjectName(), "DSP Diagnostic Manager");

    mProbe->Send(0, diagnostics->GetHandle(), 256, {3, 1, 0x00, 0x10, 0x00, 0x02});
    Pump();
    const auto replies = mProbe->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(replies[0]),
              (std::vector<UBYTE>{0x00, 0x10, 0x00, 0x02, 0, 0, 0, 0, 0, 0, 0, 0}));
    // DSP 3 is FX core 1: core 1 of device 98.
    const auto queue = mManager->GetFxTransport(98)->GetQueued(1);
    // Also keeps the unsigned size() - 2 below from wrapping around on a short queue.
    ASSERT_GE(queue.size(), 2u);
    EXPECT_EQ(queue[queue.size() - 2].mCommand, 0x700010u);
    EXPECT_EQ(queue[queue.size() - 1].mCommand, 0x700011u);

    // A memory selector above 2 reads nothing but still answers zeros.
    mProbe->ClearReceived();
    // One word requested, so the reply is 4 + 4 = 8 bytes long even though the selector matches no
    // memory.
    mProbe->Send(0, diagnostics->GetHandle(), 256, {0, 7, 0x00, 0x00, 0x00, 0x01});
    Pump();
    ASSERT_EQ(mProbe->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(mProbe->ReceivedWithMethod(M_REPLY_OK)[0].GetLength(), 8);
}

// A write request has the same six leading bytes as a read, then the fill word in four bytes. The
// first message stores 0xABCDEF at Y addresses 5, 6 and 7 of DSP 2, which is core 0 of device 98.
// The second uses selector 3 and must add nothing, hence exactly three new pairs. Writes get no
// reply.
TEST_F(DSPManagerTest, DiagnosticsWriteFillsConsecutiveWords)
{
    mProbe.reset(new cProbeNetObject("Probe", 0, true));
    const UWORD handle = mManager->GetDiagnosticManager()->GetHandle();
    const size_t before = mManager->GetFxTransport(98)->GetQueuedCount(0);
    mProbe->Send(0, handle, 257, {2, 2, 0x00, 0x05, 0x00, 0x03, 0x00, 0xAB, 0xCD, 0xEF});
    mProbe->Send(0, handle, 257, {2, 3, 0x00, 0x05, 0x00, 0x03, 0x00, 0xAB, 0xCD, 0xEF});
    Pump();
    const auto queue = mManager->GetFxTransport(98)->GetQueued(0);
    ASSERT_EQ(queue.size(), before + 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(queue[before + i].mCommand, (5u + i) | Y);
        EXPECT_EQ(queue[before + i].mData, 0xABCDEFu);
    }
    EXPECT_TRUE(mProbe->ReceivedWithMethod(M_REPLY_OK).empty());
}

TEST_F(DSPManagerTest, DiagnosticsRefuseBadRequests)
{
    mProbe.reset(new cProbeNetObject("Probe", 0, true));
    const UWORD handle = mManager->GetDiagnosticManager()->GetHandle();
    // Numbers 0 and 1 address the monitor cores and 2 to 9 the FX cores, so 10 is the first
    // invalid one.
    ExpectError("DSP number out-of-range, DSP Number = 10");
    mProbe->Send(0, handle, 256, {10, 1, 0, 0, 0, 1});
    AllowError("DSP Diagnostic Manager");
    const size_t queued = mManager->GetMonitorTransport()->GetQueuedCount(1);
    // Short by far and short by one byte: refused before a field is read.
    mProbe->Send(0, handle, 256, {1, 1, 0});
    mProbe->Send(0, handle, 256, {1, 1, 0, 0, 0});
    mProbe->Send(0, handle, 257, {1, 1, 0, 0, 0, 1});
    mProbe->Send(0, handle, 257, {1, 1, 0, 0, 0, 1, 0, 0, 0});
    Pump();
    EXPECT_EQ(mManager->GetMonitorTransport()->GetQueuedCount(1), queued);
    EXPECT_EQ(ErrorCount("DSP Diagnostic Manager"), 4);
    ExpectError("runs past the end of memory");
    // The range is checked for the request as a whole: one message is logged, and none of the
    // 65535 words may reach the core's own per-address check.
    mProbe->Send(0, handle, 257, {1, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1});
    Pump();
    EXPECT_TRUE(mProbe->ReceivedWithMethod(M_REPLY_OK).empty());
    EXPECT_EQ(ErrorCount("XMem - Address out-of-range"), 0);
}

// Of the four addresses starting at 0xFFFE, two exist. The reply still has room for all four
// words, with zeros for the missing ones. Had 0x10000 been ORed into the command, it would have
// turned 0x300000 into 0x310000.
TEST_F(DSPManagerTest, DiagnosticsReadPastTheEndQueuesNoMalformedCommand)
{
    mProbe.reset(new cProbeNetObject("Probe", 0, true));
    const UWORD handle = mManager->GetDiagnosticManager()->GetHandle();
    const auto before = mManager->GetMonitorTransport()->GetQueued(1);
    ExpectError("DSP diagnostic read from FFFE of 4 words runs past the end of memory");
    mProbe->Send(0, handle, 256, {1, 2, 0xFF, 0xFE, 0x00, 0x04});
    Pump();
    const auto replies = mProbe->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    std::vector<UBYTE> expected = {0xFF, 0xFE, 0x00, 0x04};
    expected.resize(4 + 4 * 4, 0);
    EXPECT_EQ(cProbeNetObject::Bytes(replies[0]), expected);
    // Only the two addresses that exist were read; every command keeps bits 16-18 clear.
    const auto after = mManager->GetMonitorTransport()->GetQueued(1);
    ASSERT_EQ(after.size(), before.size() + 2);
    EXPECT_EQ(after[before.size()].mCommand, 0x30FFFEu);
    EXPECT_EQ(after[before.size() + 1].mCommand, 0x30FFFFu);
}
