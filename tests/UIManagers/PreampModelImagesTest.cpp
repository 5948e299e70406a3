// The preamp model's pictures: each loaded from the drawn bundle at the size
// the preamp page lays out for, built once and then shared.
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreampModelImages.h"

#include "KRX/KRXQtGUIComponents/ProjectResources.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "support/QZTestFixture.h"

namespace {

// Loads the preamp page's pictures through cPreampModelImages and checks their sizes, how they are
// assigned to rotary, LED and switch states, and that asking again gives the same object or pixel
// data. The tests make their own cPreampModelImages, and the toggle test also loads the source
// files directly to compare against.
class PreampModelImagesTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        // Registers the bundle behind the ":/PreampModel/" paths, so it has to run before a test
        // asks for a picture.
        InitProjectResources();
    }
};

TEST_F(PreampModelImagesTest, EveryPictureHasTheSizeThePageIsDrawnFor)
{
    cPreampModelImages images;
    EXPECT_EQ(images.GetSkinnedBackground().size(), QSize(280, 404));
    EXPECT_EQ(images.GetDualStageValveMiniLogo().size(), QSize(24, 16));

    // Pairs a getter with its expected side length, so one loop can run the same checks on all
    // three rotaries; the name only labels a failure.
    struct sRotary {
        const char* name;
        sAffinePotImages* (cPreampModelImages::*get)();
        int side;
    };
    for (const sRotary& r : {sRotary{"duck", &cPreampModelImages::GetDuckRotary, 68},
                             sRotary{"big", &cPreampModelImages::GetBigRotary, 70},
                             sRotary{"small", &cPreampModelImages::GetSmallRotary, 56}}) {
        SCOPED_TRACE(r.name);
        sAffinePotImages* set = (images.*r.get)();
        ASSERT_NE(set, nullptr);
        for (const QImage* image : {&set->mInactiveImage, &set->mActiveImage, &set->mDisabledImage, &set->mDialImage})
            EXPECT_EQ(image->size(), QSize(r.side, r.side));
        // Base, selected, base again, pointer.
        EXPECT_EQ(set->mDisabledImage, set->mInactiveImage);
        EXPECT_NE(set->mActiveImage, set->mInactiveImage);
        EXPECT_NE(set->mDialImage, set->mInactiveImage);
        // 135 steps at a step angle of 2 give a full sweep of 270.
        EXPECT_EQ(set->mSteps, 135);
        EXPECT_EQ(set->mDialRotation, 225);
        EXPECT_EQ(set->mHorizontalInset, 0);
        EXPECT_EQ(set->mVerticalInset, 0);
        EXPECT_EQ(set->mStepAngle, 2);
        // A second call must return the same pointer, which shows the set was not built anew.
        EXPECT_EQ((images.*r.get)(), set);
    }

    sLEDImages* led = images.GetRedLED();
    EXPECT_EQ(led->mOff.size(), QSize(40, 40));
    EXPECT_EQ(led->mOn.size(), QSize(40, 40));
    EXPECT_NE(led->mOff, led->mOn);
    EXPECT_EQ(images.GetRedLED(), led);
}

TEST_F(PreampModelImagesTest, TogglesShowOnePicturePerStateUpAndHeld)
{
    cPreampModelImages images;
    cSwitchImages* two = images.GetVerticalTwoStateSwitch();
    cSwitchImages* three = images.GetVerticalThreeStateSwitch();
    ASSERT_EQ(two->GetNumberOfStates(), 2);
    ASSERT_EQ(three->GetNumberOfStates(), 3);
    const QImage up(":/PreampModel/Toggle_switch_UP.png");
    const QImage mid(":/PreampModel/Toggle_switch_Mid.png");
    const QImage down(":/PreampModel/Toggle_switch_DOWN.png");
    // An image that failed to load is null and has size 0 x 0, so this stops the test before null
    // pictures could be compared with each other and pass.
    ASSERT_EQ(up.size(), QSize(32, 54));
    ASSERT_NE(up, down);
    ASSERT_NE(up, mid);
    // QImage's == treats different pixel formats as unequal, and a pixmap may convert back to
    // another format than the file had. Bringing both to ARGB32 leaves just the pixels to compare.
    auto same = [](const QPixmap& pixmap, const QImage& image) {
        return pixmap.toImage().convertToFormat(QImage::Format_ARGB32) == image.convertToFormat(QImage::Format_ARGB32);
    };
    EXPECT_TRUE(same(two->GetUpPixmap(0), up));
    EXPECT_TRUE(same(two->GetDownPixmap(0), up));
    // The same index means different pictures in the two sets: state 1 is down on the two-state
    // switch but middle on the three-state one, where down is state 2.
    EXPECT_TRUE(same(two->GetUpPixmap(1), down));
    EXPECT_TRUE(same(two->GetDownPixmap(1), down));
    EXPECT_TRUE(same(three->GetUpPixmap(1), mid));
    EXPECT_TRUE(same(three->GetDownPixmap(2), down));
    for (UBYTE state = 0; state < 3; ++state)
        EXPECT_FALSE(three->GetDisabledPixmap(state).isNull()) << int(state);
    EXPECT_EQ(images.GetVerticalTwoStateSwitch(), two);
    EXPECT_EQ(images.GetVerticalThreeStateSwitch(), three);
}

TEST_F(PreampModelImagesTest, TheTwoPlainPicturesShareTheirDataAfterTheFirstLoad)
{
    cPreampModelImages images;
    // Both copies stay alive during the comparison, so equal addresses mean shared data and not a
    // freed buffer used again. constBits() is needed because bits() would detach the copy and give
    // it its own address.
    const QImage first = images.GetSkinnedBackground();
    const QImage second = images.GetSkinnedBackground();
    EXPECT_EQ(first.constBits(), second.constBits());
    const QImage logo = images.GetDualStageValveMiniLogo();
    EXPECT_EQ(logo.constBits(), images.GetDualStageValveMiniLogo().constBits());
}

} // namespace
