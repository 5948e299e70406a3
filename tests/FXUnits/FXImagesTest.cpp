// The effects' image set: every accessor reads its files on its first request
// and hands out the same data afterwards; sets are built once with the
// table's numbers; the faces by type follow each family.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectResources.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/LevelLEDWidgets.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "support/QZTestFixture.h"

#include <QFile>
#include <QSet>

namespace {

class FXImagesTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        InitProjectResources();
    }
    cFXImages mImages;
};

// The five paths the bundles leave without a file.
const QSet<QString> kNoFile = {":/FXIDigitalDelay/DigitalDelay/2TapDelay_Logo.png",
                               ":/FXISDRAMTest/SDRAMTest/SDRAM_Logo.png", ":/FXISDRAMTest/SDRAMTestV2/SDRAM_Logo.png",
                               ":/FXISDRAMTest/SDRAMTestV3/SDRAM_Logo.png", ":/FXISDRAMTest/SDRAMTestV4/SDRAM_Logo.png"};

TEST_F(FXImagesTest, EveryFileIsDrawnExceptTheFiveWithoutOne)
{
    const QStringList paths = cFXImages::FilePaths();
    QSet<QString> missing;
    for (const QString& path : paths)
        if (!QFile::exists(path))
            missing.insert(path);
    EXPECT_EQ(missing, kNoFile);
    EXPECT_EQ(QImage(":/FXImages/Null/NullFXUnitBackground.png").size(), QSize(790, 272));
}

TEST_F(FXImagesTest, EachFileIsReadOnceAndSingleImagesShareTheirData)
{
    EXPECT_EQ(mImages.TotalReadCount(), 0);
    const QImage logo = mImages.GetZorel1Logo();
    EXPECT_EQ(logo.size(), QSize(56, 45));
    EXPECT_EQ(mImages.GetZorel1Logo().cacheKey(), logo.cacheKey());
    EXPECT_EQ(mImages.ReadCount(":/FXImages/Zorel1/Zorel_Logo.png"), 1);

    // Every accessor once, then again: nothing more is read but the five
    // files that are not there, which are tried on each request.
    mImages.RequestAll();
    const int first = mImages.TotalReadCount();
    // Each accessor read exactly its own files: 473 reads in all.
    EXPECT_EQ(first, cFXImages::FilePaths().size());
    EXPECT_EQ(first, 473);
    mImages.RequestAll();
    EXPECT_EQ(mImages.TotalReadCount(), first + int(kNoFile.size()));
    for (const QString& path : cFXImages::FilePaths())
        if (!kNoFile.contains(path))
            EXPECT_GE(mImages.ReadCount(path), 1) << path.toStdString();
    EXPECT_EQ(mImages.ReadCount(":/FXIDigitalDelay/DigitalDelay/2TapDelay_Logo.png"), 2);
    EXPECT_TRUE(mImages.GetDDSubTsLogo().isNull());
    EXPECT_EQ(mImages.ReadCount(":/FXIDigitalDelay/DigitalDelay/2TapDelay_Logo.png"), 3);
}

TEST_F(FXImagesTest, TheNullUnitsBackPanelsCopyItsScreen)
{
    const QImage insert = mImages.GetNullBackpanelInsertFXBackground();
    EXPECT_EQ(insert.size(), QSize(790, 272));
    EXPECT_EQ(mImages.ReadCount(":/FXImages/Null/NullFXUnitBackground.png"), 1);
    EXPECT_EQ(mImages.GetNullFXUnitBackground().cacheKey(), insert.cacheKey());
    EXPECT_EQ(mImages.GetNullBackpanelSystemFXBackground().cacheKey(), insert.cacheKey());
    EXPECT_EQ(mImages.GetNullBackpanelExpandedIOBackground().cacheKey(), insert.cacheKey());
    EXPECT_EQ(mImages.TotalReadCount(), 1);
}

TEST_F(FXImagesTest, PotsCarryTheirTravel)
{
    const struct {
        sAffinePotImages* mPot;
        int mSteps, mStart, mDegrees;
        QSize mSize;
    } cases[] = {
        {mImages.GetDigitalDelayTFTControlAffinePot(), 135, 225, 2, QSize(50, 50)},
        {mImages.GetDigitalDelayTFTControlAffineRotary(), 180, 0, 2, QSize(50, 50)},
        {mImages.GetModulatorSymphAffinePot(), 135, 225, 2, QSize(70, 70)},
        {mImages.GetModulatorDoublerRedAffinePot(), 135, 225, 2, QSize(67, 68)},
        {mImages.GetModulatorChorusBigAffinePot(), 135, 225, 2, QSize(84, 84)},
        {mImages.GetModulatorFlangerAffinePot(), 135, 225, 2, QSize(92, 92)},
        {mImages.GetGatedVerb360AffinePot(), 180, 225, 2, QSize(71, 71)},
        {mImages.GetModulatorPhaser180AffinePot(), 3, 271, 60, QSize(52, 52)},
        {mImages.GetModulatorPhaser150AffinePot(), 5, 285, 30, QSize(52, 52)},
        {mImages.GetVocalShiftSmallAffinePot(), 135, 225, 2, QSize(40, 40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mSteps * 1000 + c.mStart);
        ASSERT_NE(c.mPot, nullptr);
        EXPECT_EQ(c.mPot->mSteps, c.mSteps);
        EXPECT_EQ(c.mPot->mDialRotation, c.mStart);
        EXPECT_EQ(c.mPot->mStepAngle, c.mDegrees);
        EXPECT_EQ(c.mPot->mHorizontalInset, 0);
        EXPECT_EQ(c.mPot->mVerticalInset, 0);
        EXPECT_EQ(c.mPot->mInactiveImage.size(), c.mSize);
        EXPECT_FALSE(c.mPot->mDialImage.isNull());
    }
    // One set, shared; the second request reads nothing.
    const int reads = mImages.TotalReadCount();
    EXPECT_EQ(mImages.GetModulatorPhaser150AffinePot(), cases[8].mPot);
    EXPECT_EQ(mImages.TotalReadCount(), reads);
    // The endless rotary alone has a disabled base of its own.
    EXPECT_EQ(mImages.ReadCount(":/FXIDigitalDelay/DigitalDelay/DDR_Disabled.png"), 1);
    EXPECT_EQ(mImages.ReadCount(":/FXIDigitalDelay/DigitalDelay/Pot_Base_Off.png"), 3);
}

TEST_F(FXImagesTest, SwitchesMetersAndLEDs)
{
    cSwitchImages* subHarmonic = mImages.GetSubHarmonicSwitch();
    ASSERT_EQ(subHarmonic->GetNumberOfStates(), 2);
    // While pressed it shows the other state's picture.
    EXPECT_EQ(subHarmonic->GetDownPixmap(0).toImage(), subHarmonic->GetUpPixmap(1).toImage());
    EXPECT_EQ(subHarmonic->GetDownPixmap(1).toImage(), subHarmonic->GetUpPixmap(0).toImage());
    EXPECT_FALSE(subHarmonic->GetDisabledPixmap(0).isNull());
    EXPECT_EQ(mImages.GetSubHarmonicSwitch(), subHarmonic);

    cSwitchImages* page = mImages.GetZorel1PageSwitch();
    ASSERT_EQ(page->GetNumberOfStates(), 1);
    EXPECT_EQ(page->GetDisabledPixmap(0).toImage(),
              QImage(":/FXImages/Zorel1/Zorel1PageButtonDisabled_light.png").convertToFormat(
                  page->GetDisabledPixmap(0).toImage().format()));
    EXPECT_EQ(mImages.GetDigitalDelayScatterSwitch()->GetUpPixmap(1).size(), QSize(68, 45));

    sLEDImages* redGreen = mImages.GetModulatorFlangerRedGreenLED();
    EXPECT_EQ(redGreen->mOff, QImage(":/FXIModulator/Modulator/Flanger/Flange_Red_LED_ON.png"));
    EXPECT_EQ(redGreen->mOn, QImage(":/FXIModulator/Modulator/Flanger/Flange_Green_LED_ON.png"));
    EXPECT_EQ(mImages.GetSDRAMTestV3PassedMeterImages()->mOnImage.size(), QSize(101, 39));
    EXPECT_NE(mImages.GetSDRAMTestV3PassedMeterImages(), mImages.GetSDRAMTestV4PassedMeterImages());
    EXPECT_EQ(mImages.GetZorel1MainTFTControlImages()->mActive.size(), QSize(92, 62));
    EXPECT_EQ(mImages.GetModulatorPhaserLED()->mCount, 40);
    EXPECT_EQ(mImages.GetDigitalDelayTapImages()->mInactive.size(), QSize(82, 133));
}

TEST_F(FXImagesTest, TheGatedVerbSwitchLightsOneLEDPerState)
{
    cSwitchImages* set = mImages.GetGatedVerbSwitch();
    ASSERT_EQ(set->GetNumberOfStates(), 3);
    const QImage on = QImage(":/FXImages/GatedVerb/GV_LED_ON.png").convertToFormat(QImage::Format_ARGB32);
    const QImage off = QImage(":/FXImages/GatedVerb/GV_LED_OFF.png").convertToFormat(QImage::Format_ARGB32);
    const QPoint leds[3] = {QPoint(25, 5), QPoint(25, 22), QPoint(25, 39)};
    const QPoint centre(7, 7);
    for (UBYTE state = 0; state < 3; ++state) {
        const QImage down = set->GetDownPixmap(state).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(down.size(), QSize(43, 58));
        for (int led = 0; led < 3; ++led)
            EXPECT_EQ(down.pixel(leds[led] + centre), (led == state ? on : off).pixel(centre))
                << int(state) << " " << led;
    }
    // Pressed, the switch's own face shows around the LEDs.
    const QImage face = QImage(":/FXImages/GatedVerb/GV_Switch_Down.png").convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(set->GetDownPixmap(1).toImage().convertToFormat(QImage::Format_ARGB32).pixel(5, 30), face.pixel(5, 30));
    EXPECT_FALSE(set->GetDisabledPixmap(1).isNull());
}

TEST_F(FXImagesTest, FacesByTypeFollowEachFamily)
{
    EXPECT_EQ(mImages.GetFXUnitLogo(1).cacheKey(), mImages.GetZorel1Logo().cacheKey());
    EXPECT_EQ(mImages.GetFXUnitButtonLogoOn(3).cacheKey(), mImages.GetModulatorFlangerButtonON().cacheKey());
    EXPECT_EQ(mImages.GetFXUnitButtonLogoOff(0).cacheKey(), mImages.GetNullUnitLabelOff().cacheKey());
    // The version-3 units' logo is their lit label.
    EXPECT_EQ(mImages.GetFXUnitLogo(14).cacheKey(), mImages.GetFXVersion3FXUnitLabelTextOn().cacheKey());
    EXPECT_EQ(mImages.GetFXUnitLogo(14).cacheKey(), mImages.GetFXUnitButtonLogoOn(14).cacheKey());
    EXPECT_EQ(mImages.GetFXUnitButtonLogoOn(20).cacheKey(), mImages.GetPitchDoublerButtonON().cacheKey());
    // The three delays share one picture; the echo has its own.
    EXPECT_EQ(mImages.GetFXUnitLogo(2).cacheKey(), mImages.GetFXUnitLogo(7).cacheKey());
    EXPECT_EQ(mImages.GetFXUnitLogo(7).cacheKey(), mImages.GetFXUnitLogo(22).cacheKey());
    EXPECT_EQ(mImages.GetFXUnitLogo(34).cacheKey(), mImages.GetEchoLogo().cacheKey());
    EXPECT_FALSE(mImages.GetEchoLogo().isNull());
    EXPECT_EQ(mImages.GetFXUnitButtonLogoOff(34).cacheKey(), mImages.GetEchoButtonOFF().cacheKey());
    // The dynamics families by their own pictures.
    EXPECT_EQ(mImages.GetFXUnitLogo(21).cacheKey(), mImages.GetDeEsserLogo().cacheKey());
    EXPECT_EQ(mImages.GetFXUnitButtonLogoOn(25).cacheKey(), mImages.GetDynamicEQButtonON().cacheKey());
    EXPECT_EQ(mImages.GetFXUnitButtonLogoOff(26).cacheKey(), mImages.GetMultiBCompFourButtonOFF().cacheKey());
    EXPECT_EQ(mImages.GetFXUnitLogo(27).cacheKey(), mImages.GetMultiBCompThreeLogo().cacheKey());
    EXPECT_FALSE(mImages.GetMultiBCompThreeLogo().isNull());
    // A family not drawn yet: a plate of its own, made once.
    EXPECT_EQ(mImages.GetFXUnitLogo(23).cacheKey(), mImages.GetFXUnitLogo(23).cacheKey());
    EXPECT_NE(mImages.GetFXUnitLogo(23), mImages.GetFXUnitLogo(24));
    // The empty unit silently has its logo.
    EXPECT_EQ(mImages.GetFXUnitLogo(0).cacheKey(), mImages.GetNullUnitLogo().cacheKey());
    VerifyAndClearErrors();
    // A type without pictures, or beyond the table: logged on every call, the
    // empty unit's labels (its on label for the logo, not its logo).
    for (int type : {6, 11, 13, 28, 30, 35}) {
        ExpectError("Unandled EFXUnitType: " + std::to_string(type));
        EXPECT_EQ(mImages.GetFXUnitLogo(type).cacheKey(), mImages.GetNullUnitLabelOn().cacheKey()) << type;
        EXPECT_EQ(mImages.GetFXUnitButtonLogoOff(type).cacheKey(), mImages.GetNullUnitLabelOff().cacheKey()) << type;
        EXPECT_EQ(mImages.GetFXUnitButtonLogoOn(type).cacheKey(), mImages.GetNullUnitLabelOn().cacheKey()) << type;
        EXPECT_EQ(ErrorCount("Unandled EFXUnitType: " + std::to_string(type)), 3) << type;
        VerifyAndClearErrors();
    }
}

TEST_F(FXImagesTest, TheEchoSetsAreBuiltOnceWithTheirNumbers)
{
    sAffinePotImages* large = mImages.GetEchoLargeAffinePot();
    ASSERT_EQ(large, mImages.GetEchoLargeAffinePot());
    EXPECT_EQ(large->mSteps, 6);
    EXPECT_EQ(large->mDialRotation, 215);
    EXPECT_EQ(large->mStepAngle, 48);
    EXPECT_EQ(large->mInactiveImage.size(), QSize(60, 60));
    EXPECT_EQ(mImages.GetEchoAffinePot()->mSteps, 135);
    sVUMeterImages* vu = mImages.GetEchoVUImages();
    ASSERT_EQ(vu, mImages.GetEchoVUImages());
    // Frames without leading zeros, 9 before 10.
    const QStringList paths = cFXImages::FilePaths();
    const int nine = paths.indexOf(":/FXIEchoAndDelay/Echo/VUMeter/VUMeter_9.png");
    ASSERT_GE(nine, 0);
    EXPECT_EQ(paths.at(nine + 1), ":/FXIEchoAndDelay/Echo/VUMeter/VUMeter_10.png");
    EXPECT_TRUE(paths.contains(":/FXIEchoAndDelay/Echo/VUMeter/VUMeter_63.png"));
    EXPECT_EQ(vu->Image(62).size(), QSize(106, 47));
}

TEST_F(FXImagesTest, AFreshSetReadsAndFreesNothing)
{
    auto images = std::make_unique<cFXImages>();
    EXPECT_EQ(images->TotalReadCount(), 0);
    images.reset();
}

} // namespace
