// The metering source mirror: linked to the engine's two source parameters,
// it re-publishes each message as a signal; empty messages are refused.
#include "KRX/KRXQtGUIComponents/MeteringSourcesSlaveQObject.h"
#include "support/NetObjectFixture.h"

#include <memory>

namespace {

class MeteringSourcesMirrorTest : public cNetObjectFixture
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        // Stands in for the engine object; the mirror links to it by name.
        mEngine = Probe("Global Metering Sources", 2);
        mEngine->SetParameter(4096, {5}, false);
        mEngine->SetParameter(4097, {15}, false);
        mMirror = Own(std::make_unique<cMeteringSourcesSlaveQObject>("Metering Sources Mirror", nullptr));
        QObject::connect(mMirror, &cMeteringSourcesSlaveQObject::MeteringSourceTypeChanged,
                         [this](eMeterType type, cMeteringSourcesSlaveQObject::eMeterLocation location) {
                             mSignals.append({int(type), int(location)});
                         });
        Pump();
        // The links' answers: the engine's current values.
        EXPECT_EQ(mSignals, (QList<QPair<int, int>>{{5, 0}, {15, 1}}));
        mSignals.clear();
    }

    cProbeNetObject* mEngine = nullptr;
    cMeteringSourcesSlaveQObject* mMirror = nullptr;
    QList<QPair<int, int>> mSignals;
};

TEST_F(MeteringSourcesMirrorTest, StartsAtItsDefaultsAndIsLinkedToBothParameters)
{
    EXPECT_EQ(mMirror->objectName(), "Metering Sources Mirror");
    EXPECT_EQ(mMirror->GetMeteringSourceType(cMeteringSourcesSlaveQObject::METER_LOCATION_INPUT), 5u);
    EXPECT_EQ(mMirror->GetMeteringSourceType(cMeteringSourcesSlaveQObject::METER_LOCATION_MIX), 15u);
    EXPECT_EQ(mEngine->GetNumberOfInformListItems(4096), 1);
    EXPECT_EQ(mEngine->GetNumberOfInformListItems(4097), 1);

    // A mirror made while the engine holds other points (kept over a
    // restart) starts at its defaults and takes the engine's once linked.
    mEngine->SetParameter(4096, {2}, false);
    mEngine->SetParameter(4097, {12}, false);
    auto* later = Own(std::make_unique<cMeteringSourcesSlaveQObject>("Later Metering Sources Mirror", nullptr));
    EXPECT_EQ(later->GetMeteringSourceType(cMeteringSourcesSlaveQObject::METER_LOCATION_INPUT), 5u);
    EXPECT_EQ(later->GetMeteringSourceType(cMeteringSourcesSlaveQObject::METER_LOCATION_MIX), 15u);
    Pump();
    EXPECT_EQ(later->GetMeteringSourceType(cMeteringSourcesSlaveQObject::METER_LOCATION_INPUT), 2u);
    EXPECT_EQ(later->GetMeteringSourceType(cMeteringSourcesSlaveQObject::METER_LOCATION_MIX), 12u);
    EXPECT_TRUE(mSignals.isEmpty()) << "the first mirror hears nothing of it";
}

TEST_F(MeteringSourcesMirrorTest, EachMessageSetsItsLocationAndSignals)
{
    const struct {
        UWORD method;
        UBYTE value;
        int input, mix, location;
    } cases[] = {
        {4097, 12, 5, 12, 1},
        {4096, 2, 2, 12, 0},
        {4096, 2, 2, 12, 0}, // unchanged values still signal
    };
    for (const auto& c : cases) {
        Send(mEngine, mMirror, c.method, {c.value});
        EXPECT_EQ(int(mMirror->GetMeteringSourceType(cMeteringSourcesSlaveQObject::METER_LOCATION_INPUT)), c.input);
        EXPECT_EQ(int(mMirror->GetMeteringSourceType(cMeteringSourcesSlaveQObject::METER_LOCATION_MIX)), c.mix);
        EXPECT_EQ(mSignals.last(), qMakePair(int(c.value), c.location));
    }
    EXPECT_EQ(mSignals.size(), 3);
}

TEST_F(MeteringSourcesMirrorTest, EmptyAndForeignMessagesSignalNothing)
{
    ExpectError("Message too short: \"Metering Sources Mirror\" Method: 4096");
    Send(mEngine, mMirror, 4096, {});
    // A framework method goes to the base and emits nothing.
    Send(mEngine, mMirror, 13, {0, 0, 0, 0});
    EXPECT_TRUE(mSignals.isEmpty());
    EXPECT_EQ(mMirror->GetMeteringSourceType(cMeteringSourcesSlaveQObject::METER_LOCATION_INPUT), 5u);

    mEngine->ClearReceived();
    mMirror->SetMeteringSourceType(eMeterType(3), cMeteringSourcesSlaveQObject::METER_LOCATION_INPUT);
    EXPECT_EQ(mSignals.last(), qMakePair(3, 0));
    Pump();
    EXPECT_TRUE(mEngine->Received().empty()) << "local changes are not sent";
}

} // namespace
