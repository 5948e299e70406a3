// The shared metering helpers: which repeater parameters a mono or stereo
// meter is linked to, the right-hand partner of each meter type, and the
// names of the source points.
#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"
#include "QtGUIComponents/QZNetDrivers/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/QZTestFixture.h"

#include <memory>

namespace {

// One container and its wrapper are made anew for each test. Link state is read straight from the
// wrapper, so the tests need no repeater to answer.
class GUIMeteringUtilityTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        AllowError("No graphics factory installed"); // the meters' pictures do not matter here
        mContainer = std::make_unique<cStereoReadyMeterContainer>();
        mContainer->resize(20, 100);
        mContainer->Init(-10000, 0);
        mWrapper = new cStereoReadyMeterDriverWrapper(mContainer.get(), "Meter ");
    }
    void DestroyObjects() override
    {
        // Links asked for by a test find nothing to connect to, so they are aborted here instead
        // of staying queued after the meter is gone.
        mContainer.reset();
        gSystemBuilder->AbortAllLinksAndExitbusy(); // no repeater here to link to
    }

    std::unique_ptr<cStereoReadyMeterContainer> mContainer;
    cStereoReadyMeterDriverWrapper* mWrapper = nullptr;
};

// The same wrapper serves all rows in turn. Rows with a right link come first, so the later rows
// also prove that a right link made earlier no longer shows.
TEST_F(GUIMeteringUtilityTest, StereoMetersLinkTheirRightHandPoint)
{
    struct sCase
    {
        const char* mName;
        bool mStereo;
        sMeterPoint mPoint;
        // Zero doubles as the flag for no link, so a row that expects a right link needs a nonzero
        // parameter.
        UWORD mRight; // 0: no right link
    };
    // Two kinds of partner appear: type 26 pairs with type 27 at the same number, while type 2
    // pairs 6 with 7 within its own type. The mono row repeats the first point, so only the stereo
    // flag differs.
    const sCase cases[] = {
        {"stereo FX return", true, {eMeterType(26), 3}, cMeteringUtility::GetParamPoint(eMeterType(27), 3)},
        {"stereo input pair", true, {eMeterType(2), 6}, cMeteringUtility::GetParamPoint(eMeterType(2), 7)},
        {"stereo, type without a partner", true, {eMeterType(18), 3}, 0},
        {"mono", false, {eMeterType(26), 3}, 0},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        // The link helper is given just the wrapper and the point, so the stereo flag must be set
        // on the wrapper beforehand.
        mWrapper->SetStereo(c.mStereo);
        cGUIMeteringUtility::LinkToMeteringRepeater(mWrapper, c.mPoint);
        EXPECT_TRUE(mWrapper->GetLeftLink().mLinked);
        EXPECT_STREQ(mWrapper->GetLeftLink().mPath, "Metering Repeater");
        EXPECT_EQ(mWrapper->GetLeftLink().mParameter, cMeteringUtility::GetParamPoint(c.mPoint));
        EXPECT_EQ(mWrapper->GetRightLink().mLinked, c.mRight != 0);
        if (c.mRight != 0)
            EXPECT_EQ(mWrapper->GetRightLink().mParameter, c.mRight);
    }
}

TEST(GUIMeteringPointsTest, RightHandPointsOfEachType)
{
    struct sCase
    {
        int mType;
        int mRightType; // -1: none
        int mRightNumber;
    };
    // The left point is number 4 throughout. A right number of 5 means the next point of the same
    // type, and 4 means the same number in a partner type. The partner is not simply the type plus
    // one: 26 and 28 both lead to 27. Types 20, 27 and 45 are right-hand types themselves and have
    // no partner.
    const sCase cases[] = {{1, 1, 5},   {5, 5, 5},   {10, 10, 5}, {16, 16, 5}, {19, 20, 4}, {24, 25, 4},
                           {26, 27, 4}, {28, 27, 4}, {29, 30, 4}, {31, 32, 4}, {33, 34, 4}, {44, 45, 4},
                           {0, -1, 0},  {6, -1, 0},  {9, -1, 0},  {17, -1, 0}, {18, -1, 0}, {20, -1, 0},
                           {27, -1, 0}, {45, -1, 0}};
    for (const sCase& c : cases) {
        sMeterPoint right{};
        const bool has = cGUIMeteringUtility::GetRHSMeterPoint({eMeterType(c.mType), 4}, right);
        EXPECT_EQ(has, c.mRightType >= 0) << c.mType;
        if (has) {
            EXPECT_EQ(int(right.mType), c.mRightType) << c.mType;
            EXPECT_EQ(right.mNumber, c.mRightNumber) << c.mType;
        }
    }
}

class GUIMeteringDescriptionTest : public cTraceTest
{
};

TEST_F(GUIMeteringDescriptionTest, SourcePointNames)
{
    // Types 7 and 17 share one name, so a name cannot be turned back into a type.
    const std::pair<int, const char*> cases[] = {
        {1, "Post Digital Attenuation"}, {3, "Post Gate/PEQ"},  {7, "Post Compressor Sidechain"},
        {10, "Post Preamp"},            {11, "Post Mix Matrix"}, {14, "Post Compressor"},
        {16, "Post Insert Return"},     {17, "Post Compressor Sidechain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cGUIMeteringUtility::GetMeterSourceDescription(eMeterType(c.first)), QString(c.second)) << c.first;
    // The errors are announced before the calls that raise them. An invalid type must both log its
    // number and return an empty name. Type 18 can be linked as a meter, yet has no source name.
    ExpectError("Invalid Meter Type: 8");
    ExpectError("Invalid Meter Type: 0");
    ExpectError("Invalid Meter Type: 18");
    for (int type : {8, 0, 18})
        EXPECT_TRUE(cGUIMeteringUtility::GetMeterSourceDescription(eMeterType(type)).isEmpty());
}

} // namespace
