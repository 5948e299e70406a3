// The PAFL objects: which exist in the mixer configuration, their names and
// sides, and what they report when their points are patched.
#include "KRX/KRXCommon/TouchScreen/UIManagers/PAFLManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PAFLObject.h"
#include "PointManagerFixture.h"

#include <QVariant>

#include <memory>

namespace {

// Checks a PAFL manager built over the base fixture's point manager, in a rack configured for two
// buses. One test reads validity, names and sides object by object and then drops the bus count to
// zero; the other patches points through mPoints and watches the objects' signals and getters. The
// rack has to exist before it can be configured, and SetUp configures it before making the
// manager.
class PAFLManagerTest : public PointManagerTest
{
protected:
    std::vector<int> StereoPairs() const override { return {0}; }
    void SetUp() override
    {
        PointManagerTest::SetUp();
        sMixerConfigurationSettings mixer = WorkedExampleMixerConfiguration();
        mixer.mNumberOfPAFLs = 2;
        ASSERT_TRUE(SetRackMixer(mixer));
        mPAFL = std::make_unique<cPAFLManager>(mPoints);
    }
    void DestroyObjects() override
    {
        // The manager was built on mPoints, which the base class deletes, so it goes first.
        mPAFL.reset();
        PointManagerTest::DestroyObjects();
    }
    std::unique_ptr<cPAFLManager> mPAFL;
};

TEST_F(PAFLManagerTest, TwoStereoBusesMakeTheFirstFourValid)
{
    // Two objects per bus: two buses make 0 to 3 valid. The other 60 still exist and can be asked,
    // while index 64 gives null.
    for (int n = 0; n < 64; ++n)
        EXPECT_EQ(mPAFL->GetPAFLObject(UBYTE(n))->IsValid(), n < 4) << n;
    EXPECT_EQ(mPAFL->GetPAFLObject(64), nullptr);
    // Objects 4 and 5 are the two sides of one bus: 4 / 2 + 1 and 5 / 2 + 1 both give 3. They
    // carry names although two buses leave them invalid.
    EXPECT_EQ(mPAFL->GetPAFLObject(4)->GetName(), "PAFL 3");
    EXPECT_EQ(mPAFL->GetPAFLObject(5)->GetName(), "PAFL 3");
    EXPECT_EQ(mPAFL->GetPAFLObject(5)->GetShortName(), "3");
    EXPECT_TRUE(mPAFL->GetPAFLObject(4)->IsLeftHandSide());
    EXPECT_FALSE(mPAFL->GetPAFLObject(5)->IsLeftHandSide());
    EXPECT_EQ(mPAFL->GetPAFLObject(5)->property("Name").toString(), "PAFL 3");

    sMixerConfigurationSettings mixer = WorkedExampleMixerConfiguration();
    mixer.mNumberOfPAFLs = 0;
    ASSERT_TRUE(SetRackMixer(mixer));
    // Counting starts after the new settings are stored, so the one signal counted comes from
    // NewMixerConfiguration().
    auto announced = Count(mPAFL->GetPAFLObject(0), &cPAFLObject::IsValidChanged);
    mPAFL->NewMixerConfiguration();
    EXPECT_EQ(*announced, 1);
    EXPECT_FALSE(mPAFL->GetPAFLObject(0)->IsValid());
}

TEST_F(PAFLManagerTest, PatchingReachesTheObjects)
{
    cPAFLObject* two = mPAFL->GetPAFLObject(2);
    bool external = false;
    QObject::connect(two, &cPAFLObject::HasExtInputAssignedChanged, [&](bool on) { external = on; });
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_PAFL_EXTERNAL_INPUT, 2, SOURCE_MIXRACK_IO_PORT_1_INPUT, 3);
    EXPECT_TRUE(external);
    EXPECT_TRUE(two->HasExtInputAssigned());

    cPAFLObject* seven = mPAFL->GetPAFLObject(7);
    EXPECT_FALSE(seven->IsAssignedToOutput());
    bool output = false;
    QObject::connect(seven, &cPAFLObject::IsAssignedToOutputChanged, [&](bool on) { output = on; });
    // Object 7 is not valid with two buses, yet its output patch is still announced and reported.
    mPoints->PerformTaskSetTargetToHaveSource(TARGET_MIXRACK_LOCAL_OUTPUT, 9, SOURCE_PAFL, 7);
    EXPECT_TRUE(output);
    EXPECT_TRUE(seven->IsAssignedToOutput());

    // The fourth object owns the last external input; objects above 3 own none.
    EXPECT_EQ(mPoints->GetReceivePoint(TARGET_PAFL_EXTERNAL_INPUT, 3)->GetParent(), mPAFL->GetPAFLObject(3));
    ExpectError("no input source found");
    EXPECT_FALSE(seven->HasExtInputAssigned());
}

} // namespace

