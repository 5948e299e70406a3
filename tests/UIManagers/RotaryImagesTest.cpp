// Rotary image sets: painted once per colour and size through the picture
// cache, at the scaled standard sizes with their insets, and shared after.
#include "KRX/KRXCommon/TouchScreen/UIManagers/RotaryImages.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "support/QZTestFixture.h"

#include <vector>

namespace {

// The project painter, counting the rotary requests that reach it.
class cCountingProjectFactory : public cProjectGraphicsFactory
{
public:
    // The key is noted before the call is passed on, so a request answered from the cache leaves
    // no entry and a repeated painting shows up as a second one.
    QPixmap GetRotary(QSize size, QString style) override
    {
        mKeys.push_back(style);
        return cProjectGraphicsFactory::GetRotary(size, style);
    }
    // The DIAL prefix keeps dial requests apart from body requests in the same list, so one
    // comparison covers both kinds and their order.
    QPixmap GetRotaryDial(QSize size, QString style) override
    {
        mKeys.push_back(QStringLiteral("DIAL ") + style);
        return cProjectGraphicsFactory::GetRotaryDial(size, style);
    }
    std::vector<QString> mKeys;
};

class RotaryImagesTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        mFactory = new cCountingProjectFactory();
        gProjectGraphicsFactory = mFactory;
    }
    // The global pointer is cleared before the factory is deleted, so it never points at a dead
    // object. The scale is reset as well, because it is static and would carry over into the next
    // test.
    void TearDown() override
    {
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = nullptr;
        delete mFactory;
        cScreenScaling::ResetForTests();
        cTraceTest::TearDown();
    }
    static void UseScale(double s)
    {
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(s);
    }
    cCountingProjectFactory* mFactory = nullptr;
};

TEST_F(RotaryImagesTest, SetsHaveTheScaledSizeInsetAndTurningOfTheirStandardSize)
{
    struct Case {
        double scale;
        cRotaryWidget::eStandardRotarySizes size;
        int side;
        int inset;
    };
    // Scaled sizes round half up: 35 * 1.5 = 52.5 gives 53, and the inset 3 * 1.5 = 4.5 gives 5.
    // The medium size, 40, scales to 60 without rounding.
    const Case cases[] = {
        {1.0, cRotaryWidget::STANDARD_ROTARY_TINY, 24, 0},
        {1.0, cRotaryWidget::STANDARD_ROTARY_LARGE, 80, 0},
        {1.0, cRotaryWidget::STANDARD_ROTARY_SMALL_INSET, 35, 3},
        {1.5, cRotaryWidget::STANDARD_ROTARY_SMALL_INSET, 53, 5},
        {1.5, cRotaryWidget::STANDARD_ROTARY_MEDIUM, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + " size " + std::to_string(c.size));
        UseScale(c.scale);
        // A new set holder is made after the scale is set, so no set painted at the previous
        // case's scale can be returned.
        cRotaryImages images;
        const sAffinePotImages* set = images.GetYellowRotary(c.size);
        ASSERT_NE(set, nullptr);
        for (const QImage* image : {&set->mInactiveImage, &set->mActiveImage, &set->mDisabledImage, &set->mDialImage})
            EXPECT_EQ(image->size(), QSize(c.side, c.side));
        EXPECT_EQ(set->mHorizontalInset, c.inset);
        EXPECT_EQ(set->mVerticalInset, c.inset);
        // 135 steps of 2 degrees make a sweep of 270 degrees. These values do not depend on size
        // or scale.
        EXPECT_EQ(set->mSteps, 135);
        EXPECT_EQ(set->mDialRotation, 225);
        EXPECT_EQ(set->mStepAngle, 2);
        // The on body has the active ring, the off body the dark one.
        EXPECT_EQ(set->mActiveImage.pixel(c.side / 2, 1), qRgb(0xF7, 0xAD, 0x34));
        EXPECT_EQ(set->mInactiveImage.pixel(c.side / 2, 1), qRgb(0x1D, 0x1D, 0x1D));
    }
    UseScale(1.0);
    // 7 is no standard size; it falls back to 40 by 40, the unscaled medium side, with no inset.
    EXPECT_EQ(cRotaryImages::GetStandardSize(cRotaryWidget::eStandardRotarySizes(7)), QSize(40, 40));
    EXPECT_EQ(cRotaryImages::GetStandardOffset(cRotaryWidget::eStandardRotarySizes(7)), QPoint(0, 0));
}

TEST_F(RotaryImagesTest, ASetIsPaintedOnceAndShared)
{
    UseScale(1.0);
    cRotaryImages images;
    sAffinePotImages* first = images.GetCyanRotary(cRotaryWidget::STANDARD_ROTARY_SMALL);
    sAffinePotImages* second = images.GetCyanRotary(cRotaryWidget::STANDARD_ROTARY_SMALL);
    EXPECT_EQ(first, second);
    // Two calls leave four keys: three bodies and the dial from the first call, nothing from the
    // second.
    EXPECT_EQ(mFactory->mKeys,
              (std::vector<QString>{"CYAN*OFF*", "CYAN*ON*", "CYAN*DISABLED*", "DIAL DEFAULT"}));
    // Another colour is its own set; a grey set asks with its own word.
    EXPECT_NE(images.GetGreyRotary(cRotaryWidget::STANDARD_ROTARY_SMALL), first);
    // Index 4 is the first key after the four cyan ones. It exists because the comparison above
    // has just asked for the grey set.
    EXPECT_EQ(mFactory->mKeys[4], "GREY*OFF*");
}

} // namespace
