// The fader law and the controller that keeps a gain code and a fader step of
// one control in step.
#include "KRX/KRXCommon/Faders/FaderLookup.h"
#include "QtGUIComponents/QZNetDrivers/NonLinearContCntrDriver.h"

#include "support/NetObjectFixture.h"

namespace {

// Counts the change calls the law makes.
class cCountingNonLinearDriver : public cNonLinearContCntrDriver
{
public:
    cCountingNonLinearDriver(const char* name, const cFaderLookup* lookup) : cNonLinearContCntrDriver(name, lookup) {}
    UWORD InternalValueChanged() override
    {
        ++mChanges;
        return cNonLinearContCntrDriver::InternalValueChanged();
    }
    void SyncControl() override { ++mSyncs; }
    int mChanges = 0;
    int mSyncs = 0;
};

using FaderLawTest = cTraceTest;

TEST_F(FaderLawTest, IndexOfAGainIsTheFirstStepAtOrAboveIt)
{
    struct Case { UWORD gain; UBYTE highest; UBYTE step; };
    const Case cases[] = {
        {0, 255, 0},       {7, 255, 1},     {7424, 255, 1},   {7425, 255, 2},   {27648, 255, 93},
        {27674, 255, 94},  {32768, 255, 196}, {32769, 255, 197}, {40000, 255, 255}, {40000, 196, 196},
        {35328, 255, 255}, {32768, 196, 196},
    };
    for (const Case& c : cases) {
        const cFaderLookup lookup(c.highest);
        EXPECT_EQ(lookup.GetFaderIndex(c.gain), c.step) << c.gain << " up to " << int(c.highest);
    }
    EXPECT_EQ(gFaderLookupToZeroDb.GetHighestIndex(), 196);
    EXPECT_EQ(gFaderLookupToZeroDb.GetGain(255), 32768);
}

class NonLinearControllerTest : public cNetObjectFixture
{
protected:
    cCountingNonLinearDriver* Driver(const cFaderLookup* lookup = &gFaderLookupFullRange)
    {
        return Own(std::make_unique<cCountingNonLinearDriver>("Fader Law", lookup));
    }
};

TEST_F(NonLinearControllerTest, GainsAndStepsMoveEachOther)
{
    cCountingNonLinearDriver* driver = Driver();
    EXPECT_EQ(driver->GetGainValue(), 0);
    EXPECT_EQ(driver->GetLinearMaximum(), 255);
    EXPECT_EQ(driver->GetControllerRangeLower(), 0);
    EXPECT_EQ(driver->GetControllerRangeUpper(), 35328);

    struct Case { UWORD gain; UWORD step; UWORD storedGain; };
    const Case cases[] = {
        {27648, 93, 27648}, // -20 dB: a step of its own
        {27674, 94, 27674}, // -19.9 dB: the next step up, the gain kept as sent
        {40000, 255, 35328}, // past +10 dB: limited
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(driver->SetAndFlushNonLinearValueToLinearValue(c.gain), c.storedGain) << c.gain;
        EXPECT_EQ(driver->GetLinearValue(), c.step) << c.gain;
    }

    EXPECT_EQ(driver->SetAndFlushLinearValueToNonLinearValue(300), 255) << "limited to the linear maximum";
    EXPECT_EQ(driver->GetGainValue(), 35328);
    const int changes = driver->mChanges;
    driver->SyncLinearValue(255);
    EXPECT_EQ(driver->mChanges, changes) << "the current step again changes nothing and calls nothing";
    driver->SetAndFlushLinearValueToNonLinearValue(196);
    EXPECT_EQ(driver->GetGainValue(), 32768);
    EXPECT_EQ(driver->mChanges, changes + 1);

    // A gain within the same step still calls (its text may have moved).
    driver->SetAndFlushNonLinearValueToLinearValue(32767);
    EXPECT_EQ(driver->GetLinearValue(), 196);
    EXPECT_EQ(driver->mChanges, changes + 2);
}

TEST_F(NonLinearControllerTest, ZeroDbLookupLimitsToUnity)
{
    cCountingNonLinearDriver* driver = Driver(&gFaderLookupToZeroDb);
    driver->SetAndFlushNonLinearValueToLinearValue(32768 + 6 * 256);
    EXPECT_EQ(driver->GetGainValue(), 32768);
    EXPECT_EQ(driver->GetLinearValue(), 196);
    EXPECT_EQ(driver->GetControllerRangeUpper(), 32768);
}

TEST_F(NonLinearControllerTest, TickSendsChangesButNotAtFirst)
{
    cCountingNonLinearDriver* driver = Driver();
    cProbeNetObject* probe = Probe("Listener", 6);
    Listen("Fader Law", probe, 0x1000, 1);
    Listen("Fader Law", probe, 0x1004, 1);
    driver->SetAndFlushLinearValueToNonLinearValue(93);
    Tick();
    EXPECT_TRUE(Params(probe).empty()) << "creating a control sends nothing";
    EXPECT_EQ(driver->mSyncs, 1);
    Tick();
    const auto sent = Params(probe);
    ASSERT_EQ(sent.size(), 1u) << "the gain was learnt on the first tick; the step is new";
    EXPECT_EQ(sent[0].mMethod, 0x1004);
    EXPECT_EQ(sent[0].GetDataBufferUWORD(0), 93);
    probe->ClearReceived();
    driver->SetAndFlushLinearValueToNonLinearValue(196);
    Tick();
    const auto both = Params(probe);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].mMethod, 0x1000);
    EXPECT_EQ(both[0].GetDataBufferUWORD(0), 32768);
    EXPECT_EQ(both[1].GetDataBufferUWORD(0), 196);
    probe->ClearReceived();
    Tick();
    EXPECT_TRUE(Params(probe).empty());
}

TEST_F(NonLinearControllerTest, MessagesFromPeers)
{
    cCountingNonLinearDriver* driver = Driver();
    cNonLinearContCntrNetObject* object = driver->GetNetObject();
    cProbeNetObject* engine = Probe("Engine", 1);
    cProbeNetObject* other = Probe("Other", 6);
    Listen("Fader Law", other, 0x1000, 6);
    Tick();

    // A gain arrives: applied, passed on, and not echoed by the next tick.
    Send(engine, object, 0x1000, Word(27648));
    EXPECT_EQ(driver->GetLinearValue(), 93);
    ASSERT_EQ(Params(other).size(), 1u);
    other->ClearReceived();
    Tick();
    const auto afterGain = Params(other);
    ASSERT_EQ(afterGain.size(), 1u) << "only the new step goes out";
    EXPECT_EQ(afterGain[0].mMethod, 0x1004);
    other->ClearReceived();

    // A step arrives.
    Send(engine, object, 0x1004, Word(196));
    EXPECT_EQ(driver->GetGainValue(), 32768);
    other->ClearReceived();
    Tick();
    ASSERT_EQ(Params(other).size(), 1u);
    EXPECT_EQ(Params(other)[0].mMethod, 0x1000);
    other->ClearReceived();

    // Range, fader null and linear range are only passed on.
    Send(engine, object, 0x1002, {0, 0, 0, 0, 0});
    Send(engine, object, 0x1005, {0, 0, 0, 0, 0});
    EXPECT_EQ(Params(other).size(), 2u);
    EXPECT_EQ(driver->GetLinearMaximum(), 255);

    // Refused: the read-only touched state, and value messages too short to read.
    ExpectError("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only");
    ExpectError("Message too short");
    other->ClearReceived();
    Send(engine, object, 0x1001, {1});
    Send(engine, object, 0x1000, {0x80});
    Send(engine, object, 0x1004, {});
    EXPECT_EQ(driver->GetLinearValue(), 196);
    EXPECT_EQ(driver->GetGainValue(), 32768);
    EXPECT_TRUE(Params(other).empty());
    EXPECT_EQ(ErrorCount("Message too short"), 2);
}

TEST_F(NonLinearControllerTest, NewLinksLearnTheCurrentValues)
{
    cCountingNonLinearDriver* driver = Driver(&gFaderLookupToZeroDb);
    Tick();
    driver->SetAndFlushLinearValueToNonLinearValue(93);
    Tick(2);
    cProbeNetObject* late = Probe("Late", 6);
    for (UWORD m = 0x1000; m <= 0x1005; ++m)
        if (m != 0x1003)
            CreateAssignmentsUtility("Fader Law", m, "Late", m, false, 0, 1);
    LinkAll();
    const auto bytes = late->DataReceivedWithMethod(0x1000);
    ASSERT_EQ(bytes.size(), 1u);
    EXPECT_EQ(bytes[0], Word(27648));
    EXPECT_EQ(late->DataReceivedWithMethod(0x1001)[0], (std::vector<UBYTE>{0}));
    EXPECT_EQ(late->DataReceivedWithMethod(0x1002)[0], (std::vector<UBYTE>{0, 0, 0x80, 0x00, 0}));
    EXPECT_EQ(late->DataReceivedWithMethod(0x1004)[0], Word(93));
    EXPECT_EQ(late->DataReceivedWithMethod(0x1005)[0], (std::vector<UBYTE>{0, 0, 0, 196, 0}));
}

} // namespace
