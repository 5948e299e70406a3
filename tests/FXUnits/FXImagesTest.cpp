// The effects' image set: every accessor reads its files on its first request
// and hands out the same data afterwards; sets are built once with the
// table's numbers; the faces by type follow each family.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXQtGUIComponents/FXTapNoteWidgetImages.h"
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

#include <algorithm>
#include <cmath>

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

// The seven paths the bundles leave without a file.
const QSet<QString> kNoFile = {":/FXIDigitalDelay/DigitalDelay/2TapDelay_Logo.png",
                               ":/FXISDRAMTest/SDRAMTest/SDRAM_Logo.png", ":/FXISDRAMTest/SDRAMTestV2/SDRAM_Logo.png",
                               ":/FXISDRAMTest/SDRAMTestV3/SDRAM_Logo.png", ":/FXISDRAMTest/SDRAMTestV4/SDRAM_Logo.png",
                               ":/FXIDistTrans/Distortion/Distortion_Logo.png",
                               ":/FXIEchoAndDelay/TapeDelay/TapeDelay_Logo.png"};

TEST_F(FXImagesTest, EveryFileIsDrawnExceptTheSevenWithoutOne)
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

    // Every accessor once, then again: nothing more is read but the seven
    // files that are not there, which are tried on each request.
    mImages.RequestAll();
    const int first = mImages.TotalReadCount();
    // Each accessor read exactly its own files: 747 reads in all.
    EXPECT_EQ(first, cFXImages::FilePaths().size());
    EXPECT_EQ(first, 747);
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

// A three-way lever shows its lever at the top, in the middle and at the
// bottom: the middle state had been drawn as a lamp with no lever.
TEST_F(FXImagesTest, EachThreeWayLeverStateShowsItsLeverWhereItStands)
{
    cSwitchImages* const sets[] = {mImages.GetBucketBrigadeVerticalThreeSwitch(),
                                   mImages.GetRotarySpeakerThreeStateSwitch()};
    for (cSwitchImages* set : sets) {
        ASSERT_EQ(set->GetNumberOfStates(), 3);
        double previous = -1.0;
        for (UBYTE state = 0; state < 3; ++state) {
            // The middle row of the light lever's pixels.
            const QImage picture = set->GetUpPixmap(state).toImage().convertToFormat(QImage::Format_ARGB32);
            double rows = 0.0;
            int count = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (qGray(picture.pixel(x, y)) > 180) {
                        rows += y;
                        ++count;
                    }
            ASSERT_GT(count, picture.width()) << "state " << int(state) << " shows a lever";
            // Held down it shows the same picture.
            EXPECT_EQ(set->GetDownPixmap(state).toImage().convertToFormat(QImage::Format_ARGB32), picture)
                << "state " << int(state);
            const double middle = rows / count;
            EXPECT_GT(middle, previous + picture.height() / 5.0) << "state " << int(state) << " stands lower";
            previous = middle;
        }
    }
}

// The later families' sets that differ from the usual two-state switch and 270-degree pot.
TEST_F(FXImagesTest, TheLaterFamiliesSetsHaveTheirOwnShapes)
{
    EXPECT_EQ(mImages.GetRotarySpeakerThreeStateSwitch()->GetNumberOfStates(), 3);
    EXPECT_EQ(mImages.GetBucketBrigadeVerticalThreeSwitch()->GetNumberOfStates(), 3);
    EXPECT_NE(mImages.GetBucketBrigadeVerticalThreeSwitch()->GetUpPixmap(1).toImage(),
              mImages.GetBucketBrigadeVerticalThreeSwitch()->GetUpPixmap(2).toImage());
    EXPECT_EQ(mImages.GetMBCGreyGreenMomentrySwitch()->GetNumberOfStates(), 1);
    EXPECT_EQ(mImages.GetMBCGreyGreenLatchingSwitch()->GetNumberOfStates(), 2);
    // Its two states look alike.
    EXPECT_EQ(mImages.GetMBCGreyGreenLatchingSwitch()->GetUpPixmap(0).toImage(),
              mImages.GetMBCGreyGreenLatchingSwitch()->GetUpPixmap(1).toImage());
    const sAffinePotImages* eq = mImages.GetDynamicEQTFTControlAffinePot();
    EXPECT_EQ(eq->mSteps, 48);
    EXPECT_EQ(eq->mDialRotation, 216);
    EXPECT_EQ(eq->mStepAngle, 6);
    EXPECT_EQ(mImages.GetTransientSmallAffinePot()->mSteps, 135);
    // The transient designer's LED by level: green off below -30 dB, green, yellow from -15, orange from -10.
    const sMultiLEDImages* led = mImages.GetTransientMultiLED();
    const struct {
        GAIN level;
        UBYTE index;
    } levels[] = {{-25600, 0}, {-7681, 0}, {-7680, 1}, {-3840, 2}, {-2561, 2}, {-2560, 3}, {0, 3}};
    for (const auto& l : levels)
        EXPECT_EQ(led->GetLEDImageIndex(l.level), l.index) << l.level;
    // A tap note set: 15 notes dragged inverted, their greyed looks from the quarter note on.
    for (cFXTapNoteWidgetImages* notes : {mImages.GetBeatDelayNoteImages(), mImages.GetBucketBrigadeFractionImages()}) {
        EXPECT_EQ(notes->GetNumberOfStates(), 15);
        EXPECT_TRUE(notes->IsDragInverted());
        EXPECT_FALSE(notes->GetOverlay().isNull());
        EXPECT_FALSE(notes->GetPicture(14, true).isNull());
        EXPECT_EQ(notes->GetPicture(6, true).toImage(), notes->GetPicture(6, false).toImage());
        EXPECT_NE(notes->GetPicture(7, true).toImage(), notes->GetPicture(7, false).toImage());
    }
    EXPECT_EQ(mImages.GetBeatDelayNoteImages(), mImages.GetBeatDelayNoteImages());
}

// The multiband compressor's attack box is the ground its attack and release
// fields and their names lie on; a word of its own would show between them.
TEST_F(FXImagesTest, TheAttackBoxesAreBareGround)
{
    for (const QImage& box : {mImages.GetMultiBCompLFAttackBox(), mImages.GetMultiBCompLMAttackBox(),
                              mImages.GetMultiBCompMFAttackBox(), mImages.GetMultiBCompHMAttackBox(),
                              mImages.GetMultiBCompHFAttackBox()}) {
        ASSERT_FALSE(box.isNull());
        const QImage image = box.convertToFormat(QImage::Format_ARGB32);
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        EXPECT_EQ(colours.size(), 1);
    }
}

// The pixels of a face's strip of rows top to bottom (across the panel's
// width inside its margins) unlike the strip's pixel at x ground, row by row.
int MarksInStrip(const QImage& face, int top, int bottom, int ground)
{
    const QImage image = face.convertToFormat(QImage::Format_ARGB32);
    int marked = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 20; x < 770; ++x)
            marked += image.pixel(x, y) != image.pixel(ground, y);
    return marked;
}

// The multiband compressors' and the dynamic EQ's screens fill the panel's
// top with keys, fields and the graph, and the parameter screen (of the types
// without a screen of their own, of the tape delay and of the memory tests)
// its first row of fields: a name there would show cut between them, so
// those faces have none (a plain strip under the top edge).
TEST_F(FXImagesTest, TheFacesOfTheScreensWithAFullTopHaveNoName)
{
    const auto marks = [](const QImage& face) { return MarksInStrip(face, 10, 34, 20); };
    for (const QImage& face : {mImages.GetMultiBCompThreeFXUnitBackground(),
                               mImages.GetMultiBCompFourFXUnitBackground(), mImages.GetDynamicEQFXUnitBackground(),
                               mImages.GetNullFXUnitBackground(), mImages.GetTapeDelayFXUnitBackground(),
                               mImages.GetSDRAMTestFXUnitBackground(), mImages.GetSDRAMTestV4FXUnitBackground()}) {
        ASSERT_EQ(face.size(), QSize(790, 272));
        EXPECT_EQ(marks(face), 0);
    }
    // A screen that leaves its top free keeps its name there.
    EXPECT_GT(marks(mImages.GetEchoFXUnitBackground()), 0);
}

// The parameter screen lays its first row of fields over the empty unit's,
// the tape delay's and the memory tests' faces just where the other faces
// have their rule: those faces have none.
TEST_F(FXImagesTest, TheEmptyUnitsFaceHasNoRuleUnderTheParameterScreensFields)
{
    // Left of the rule's start, the plain face.
    const auto ruled = [](const QImage& face) { return MarksInStrip(face, 30, 46, 18); };
    for (const QImage& face : {mImages.GetNullFXUnitBackground(), mImages.GetTapeDelayFXUnitBackground(),
                               mImages.GetSDRAMTestFXUnitBackground(), mImages.GetSDRAMTestV4FXUnitBackground()})
        EXPECT_EQ(ruled(face), 0);
    EXPECT_GT(ruled(mImages.GetEchoFXUnitBackground()), 0);
}

// The rule under a face's top is drawn only where no screen stands keys,
// fields or fades across it: a line showing on both sides of a control
// reads as a scratch through it. A ruled row is a line over most of the width.
TEST_F(FXImagesTest, NoRuleRunsUnderTheControlsOfAScreenOrABackPanel)
{
    const auto ruledRows = [](const QImage& face) {
        int rows = 0;
        for (int y = 30; y < 46; ++y)
            rows += MarksInStrip(face.copy(0, y, face.width(), 1), 0, 1, 18) > 600;
        return rows;
    };
    for (const char* path : {":/FXIModulator/Modulator/Flanger/ModulatorFlangerFXUnitBackground.png",
                             ":/FXImages/Zorel1/p2.png", ":/FXImages/GatedVerb/GatedVerbFXUnitBackground.png",
                             ":/FXImages/VocalShift/VocalShiftFXUnitBackground.png",
                             ":/FXImages/DeEsser/DeEsserFXUnitBackground.png",
                             ":/FXIDistTrans/TransientDesigner/TransientFXUnitBackground.png",
                             ":/FXIMBCompDynEQ/DynamicEQ/DynamicEQFXUnitBackground.png",
                             ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompThreeFXUnitBackground.png",
                             ":/FXIDistTrans/TransientDesigner/Transient_Rear.png",
                             ":/FXImages/GatedVerb/GatedVerb_Rear_02.png"}) {
        const QImage face(path);
        ASSERT_EQ(face.size(), QSize(790, 272)) << path;
        EXPECT_EQ(ruledRows(face), 0) << path;
    }
    // A face whose screen leaves that row free keeps its rule.
    EXPECT_GT(ruledRows(mImages.GetEchoFXUnitBackground()), 0);
}

// A picture a screen draws in a small place is made that size: made larger,
// its words are squeezed past reading.
TEST_F(FXImagesTest, PicturesOfSmallPlacesAreMadeTheSizeOfTheirPlaces)
{
    const struct {
        const char* mPath;
        QSize mPlace;
    } cases[] = {
        {":/FXIEchoAndDelay/BucketBrigade/Label_L.png", {5, 7}},
        {":/FXIEchoAndDelay/BucketBrigade/Label_R.png", {7, 7}},
        {":/FXIEchoAndDelay/BucketBrigade/Label_L_TAP.png", {33, 7}},
        {":/FXIEchoAndDelay/BucketBrigade/Label_R_TAP.png", {34, 7}},
        {":/FXIEchoAndDelay/BucketBrigade/Label_TAP.png", {23, 7}},
        {":/FXIEchoAndDelay/BucketBrigade/Label_ms.png", {18, 8}},
        {":/FXIEchoAndDelay/BucketBrigade/Label_BPM.png", {26, 7}},
        {":/FXIEchoAndDelay/BucketBrigade/Label_Fraction.png", {9, 12}},
        {":/FXIEchoAndDelay/BucketBrigade/Label_Note.png", {6, 14}},
        // The multiband compressors' listen and band-in keys draw their
        // pictures in 30 x 17.
        {":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompPFLButtonOff.png", {30, 17}},
        {":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompPFLButtonOn.png", {30, 17}},
        {":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompInButtonOff.png", {30, 17}},
        {":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompInButtonOn.png", {30, 17}},
    };
    for (const auto& c : cases) {
        const QImage picture(c.mPath);
        EXPECT_EQ(picture.size(), c.mPlace) << c.mPath;
        // Something is drawn in it.
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                drawn += qAlpha(picture.pixel(x, y)) != 0;
        EXPECT_GT(drawn, 0) << c.mPath;
    }
}

// The key faces under the labels a screen writes itself contrast with the
// label's colour: the multiband compressors write theirs in grey 80, the
// dynamic EQ's band-in key that is off in black, its other keys in grey 130;
// the pitch doubler's, Zorel's and beat delay's back panels write their
// input's name in grey 50 or black.
TEST_F(FXImagesTest, KeysUnderAScreensLabelsContrastWithTheLabelsColour)
{
    const auto luminance = [](QColor colour) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
    };
    const auto contrast = [&](QColor a, QColor b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    const QColor grey80(80, 80, 80), grey130(130, 130, 130), black(0, 0, 0);
    const struct {
        const char* mPath;
        QColor mLabel;
    } cases[] = {
        {":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreyButton.png", grey80},
        {":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreenButton.png", grey80},
        {":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompRedButton.png", grey80},
        {":/FXIMBCompDynEQ/DynamicEQ/DynEQInButtonOff.png", black},
        {":/FXIMBCompDynEQ/DynamicEQ/DynEQInButtonOn.png", grey130},
        {":/FXIMBCompDynEQ/DynamicEQ/DynEQGreyButton.png", grey130},
        {":/FXImages/PitchDoubler/PitchDoubler_Rear.png", QColor(50, 50, 50)},
        {":/FXImages/PitchDoubler/PitchDoubler_Rear_02.png", QColor(50, 50, 50)},
        {":/FXImages/Zorel1/Zorel_Rear_04.png", black},
        {":/FXIEchoAndDelay/BeatDelay/BeatDelay_Rear.png", black},
    };
    for (const auto& c : cases) {
        const QImage key(c.mPath);
        ASSERT_FALSE(key.isNull()) << c.mPath;
        // The face where the label stands, under the lamp.
        const QColor face = key.pixelColor(key.width() / 2, key.height() * 2 / 3);
        EXPECT_GE(contrast(face, c.mLabel), 2.8) << c.mPath;
    }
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
    // The later families: each its own pictures, the back panels at their size; the distortion's
    // and the tape delay's logos have no file and come out empty, their buttons do not.
    const struct {
        int type;
        QImage (cFXImages::*logo)();
        QImage (cFXImages::*rear)();
        QImage (cFXImages::*insert)();
    } later[] = {
        {21, &cFXImages::GetDeEsserLogo, &cFXImages::GetDeEsserBackpanelSystemFXBackground,
         &cFXImages::GetDeEsserBackpanelInsertFXBackground},
        {23, &cFXImages::GetRotarySpeakerLogo, &cFXImages::GetRotarySpeakerBackpanelSystemFXBackground,
         &cFXImages::GetRotarySpeakerBackpanelInsertFXBackground},
        {24, &cFXImages::GetTransientLogo, &cFXImages::GetTransientBackpanelSystemFXBackground,
         &cFXImages::GetTransientBackpanelInsertFXBackground},
        {25, &cFXImages::GetDynamicEQLogo, &cFXImages::GetDynamicEQBackpanelSystemFXBackground,
         &cFXImages::GetDynamicEQBackpanelInsertFXBackground},
        {26, &cFXImages::GetMultiBCompFourLogo, &cFXImages::GetMultiBCompFourBackpanelSystemFXBackground,
         &cFXImages::GetMultiBCompFourBackpanelInsertFXBackground},
        {27, &cFXImages::GetMultiBCompThreeLogo, &cFXImages::GetMultiBCompThreeBackpanelSystemFXBackground,
         &cFXImages::GetMultiBCompThreeBackpanelInsertFXBackground},
        {32, &cFXImages::GetBucketBrigadeLogo, &cFXImages::GetBucketBrigadeBackpanelSystemFXBackground,
         &cFXImages::GetBucketBrigadeBackpanelInsertFXBackground},
        {33, &cFXImages::GetBeatDelayLogo, &cFXImages::GetBeatDelayBackpanelSystemFXBackground,
         &cFXImages::GetBeatDelayBackpanelInsertFXBackground},
    };
    QSet<qint64> logos;
    for (const auto& family : later) {
        EXPECT_EQ(mImages.GetFXUnitLogo(family.type).cacheKey(), (mImages.*family.logo)().cacheKey()) << family.type;
        EXPECT_FALSE((mImages.*family.logo)().isNull()) << family.type;
        EXPECT_EQ((mImages.*family.rear)().size(), mImages.GetEchoBackpanelSystemFXBackground().size());
        EXPECT_NE((mImages.*family.rear)(), (mImages.*family.insert)()) << family.type;
        logos.insert(mImages.GetFXUnitLogo(family.type).cacheKey());
    }
    EXPECT_EQ(logos.size(), 8);
    EXPECT_TRUE(mImages.GetFXUnitLogo(29).isNull());
    EXPECT_TRUE(mImages.GetFXUnitLogo(31).isNull());
    EXPECT_FALSE(mImages.GetFXUnitButtonLogoOn(29).isNull());
    EXPECT_EQ(mImages.GetFXUnitButtonLogoOff(31).cacheKey(), mImages.GetTapeDelayButtonOFF().cacheKey());
    EXPECT_FALSE(mImages.GetTapeDelayBackpanelInsertFXBackground().isNull());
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
    // Its 62 levels: +6 dB and above show the top level, just below the one before.
    ASSERT_NE(vu->mLookup, nullptr);
    EXPECT_EQ(vu->mLookup->LastIndex(), 61);
    EXPECT_EQ(vu->mLookup->GetMeterIndex(1536), 61);
    EXPECT_EQ(vu->mLookup->GetMeterIndex(2000), 61);
    EXPECT_EQ(vu->mLookup->GetMeterIndex(1535), 60);
    EXPECT_EQ(vu->mLookup->GetMeterIndex(-5120), 5);
}

TEST_F(FXImagesTest, AFreshSetReadsAndFreesNothing)
{
    auto images = std::make_unique<cFXImages>();
    EXPECT_EQ(images->TotalReadCount(), 0);
    images.reset();
}

} // namespace
