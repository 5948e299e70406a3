// The compressor skins: every picture drawn at the size the page places it,
// each set built once, and the needle frames chosen from a level by the
// models' lookups.
#include "KRX/KRXCommon/TouchScreen/UIManagers/CompImages.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/SkinImageSets.h"
#include "KRX/KRXQtGUIComponents/ProjectResources.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "support/QZTestFixture.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// Checks the pictures and image sets that cCompImages hands out. Most tests run tables of member
// function pointers through a fresh cCompImages, call a getter twice to see that the second call
// gives the same set or pixels, and compare pictures by size and content. The needle tests go on
// to drive cVUMeterWidget with levels, and the last test goes to cSkinImageSets directly with
// files of its own.
class CompImagesTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        // The skins are read from ":/CompSkins" paths, which are Qt resources, so the resources
        // have to be set up before a test asks for its first picture.
        InitProjectResources();
    }
};

// The mean column of the needle's pixels: nothing else on the face is as dark.
double NeedleColumn(const QPixmap& frame)
{
    const QImage image = frame.toImage().convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    int count = 0;
    // Leaves out four pixels along the edges, so a dark rim does not pull the mean. Dark pixels at
    // x = 10, 11 and 12 give 11.
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x) {
            const QRgb p = image.pixel(x, y);
            // A pixel counts as needle when red, green and blue are each below 24. A new skin with
            // other parts that dark would shift the result.
            if (qRed(p) < 24 && qGreen(p) < 24 && qBlue(p) < 24) {
                sum += x;
                ++count;
            }
        }
    // -1 marks a frame without a needle. The frame test starts its comparison from -1 too, so a
    // first frame without one fails there.
    return count ? sum / count : -1;
}

TEST_F(CompImagesTest, PlainPicturesHaveThePlacedSizes)
{
    cCompImages images;
    // The getter is stored as a member function pointer and called as (images.*c.get)(). The inner
    // parentheses are needed, because a call binds tighter than the .* operator.
    struct sCase {
        const char* name;
        QImage (cCompImages::*get)();
        QSize size;
    };
    for (const sCase& c : {sCase{"skin", &cCompImages::GetSkinnedBackground, QSize(780, 390)},
                           sCase{"16T", &cCompImages::Get16TBackground, QSize(780, 335)},
                           sCase{"16VU", &cCompImages::Get16VUBackground, QSize(780, 335)},
                           sCase{"opto off", &cCompImages::GetOptoBackgroundOff, QSize(484, 385)},
                           sCase{"opto on", &cCompImages::GetOptoBackgroundOn, QSize(484, 385)},
                           sCase{"peak", &cCompImages::GetManualPeakWatermark, QSize(85, 60)},
                           sCase{"rms", &cCompImages::GetManualRMSWatermark, QSize(85, 60)}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ((images.*c.get)().size(), c.size);
    }
    // QImage compares by content, so these checks fail if two getters load the same picture.
    EXPECT_NE(images.GetOptoBackgroundOff(), images.GetOptoBackgroundOn());
    EXPECT_NE(images.GetManualPeakWatermark(), images.GetManualRMSWatermark());
    // Each legend differs from its partner: the lit word moves.
    EXPECT_NE(images.GetOptoTextInputOff(), images.GetOptoTextInputOn());
    EXPECT_NE(images.GetOptoTextFastLit(), images.GetOptoTextMedLit());
    EXPECT_NE(images.GetOptoTextMedLit(), images.GetOptoTextSlowLit());
    EXPECT_NE(images.GetOptoTextBurnOff(), images.GetOptoTextBurnOn());
    EXPECT_NE(images.GetOptoTextTransientOff(), images.GetOptoTextTransientOn());
    EXPECT_FALSE(images.GetOptoVUCompoundBackground().isNull());
}

TEST_F(CompImagesTest, SetsAreBuiltOnceWithOnePicturePerStateAndTheKnobSteps)
{
    cCompImages images;
    struct sSwitch {
        const char* name;
        cSwitchImages* (cCompImages::*get)();
        int states;
        QSize size;
    };
    for (const sSwitch& s : {sSwitch{"16T small", &cCompImages::Get16TSmallSwitch, 2, QSize(48, 45)},
                             sSwitch{"16T knee", &cCompImages::Get16TKneeSwitch, 2, QSize(89, 64)},
                             sSwitch{"16VU left", &cCompImages::Get16VULeftSwitch, 2, QSize(67, 42)},
                             sSwitch{"16VU mid", &cCompImages::Get16VUMidSwitch, 2, QSize(67, 42)},
                             sSwitch{"16VU right", &cCompImages::Get16VURightSwitch, 2, QSize(67, 42)},
                             sSwitch{"opto two", &cCompImages::GetOptoVerticalTwoStateSwitch, 2, QSize(50, 64)},
                             sSwitch{"opto three", &cCompImages::GetOptoVerticalThreeStateSwitch, 3, QSize(50, 64)},
                             sSwitch{"opto small", &cCompImages::GetOptoSmallSwitch, 2, QSize(56, 50)}}) {
        SCOPED_TRACE(s.name);
        cSwitchImages* set = (images.*s.get)();
        ASSERT_NE(set, nullptr);
        // Stops before the loop if the number of states is wrong, so the loop does not ask for a
        // state the set lacks.
        ASSERT_EQ(set->GetNumberOfStates(), s.states);
        for (int state = 0; state < s.states; ++state) {
            EXPECT_EQ(set->GetUpPixmap(UBYTE(state)).size(), s.size);
            // The switches have no separate pressed look: up and down show the same picture for a
            // state. The pixmaps are turned into images because QPixmap has no comparison by
            // content.
            EXPECT_EQ(set->GetUpPixmap(UBYTE(state)).toImage(), set->GetDownPixmap(UBYTE(state)).toImage());
        }
        EXPECT_NE(set->GetUpPixmap(0).toImage(), set->GetUpPixmap(1).toImage());
        // The same pointer on the second call shows that the set is kept and not built again.
        EXPECT_EQ((images.*s.get)(), set);
    }

    struct sRotary {
        const char* name;
        sAffinePotImages* (cCompImages::*get)();
        int side;
        int steps;
        int stepAngle;
    };
    // Steps times angle has to come to 270: 135 steps of 2 degrees for the smooth knobs, 6 steps
    // of 45 for the stepped one. Whoever changes one of the two figures must change the other.
    for (const sRotary& r : {sRotary{"red", &cCompImages::Get16TRedRotary, 100, 135, 2},
                             sRotary{"blue", &cCompImages::Get16TBlueRotary, 100, 135, 2},
                             sRotary{"green", &cCompImages::Get16TGreenRotary, 100, 135, 2},
                             sRotary{"vu small", &cCompImages::Get16VUSmallRotary, 90, 135, 2},
                             sRotary{"vu large", &cCompImages::Get16VULargeRotary, 130, 135, 2},
                             sRotary{"opto", &cCompImages::GetOptoRotary, 90, 135, 2},
                             sRotary{"opto stepped", &cCompImages::GetOptoSteppedRotary, 90, 6, 45}}) {
        SCOPED_TRACE(r.name);
        sAffinePotImages* set = (images.*r.get)();
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->mInactiveImage.size(), QSize(r.side, r.side));
        EXPECT_EQ(set->mDialImage.size(), QSize(r.side, r.side));
        // There is no picture for the disabled state; it reuses the inactive one.
        EXPECT_EQ(set->mDisabledImage, set->mInactiveImage);
        EXPECT_NE(set->mActiveImage, set->mInactiveImage);
        EXPECT_EQ(set->mSteps, r.steps);
        EXPECT_EQ(set->mStepAngle, r.stepAngle);
        // Either way the knob sweeps 270 degrees from 225.
        EXPECT_EQ(set->mSteps * set->mStepAngle, 270);
        EXPECT_EQ(set->mDialRotation, 225);
        EXPECT_EQ((images.*r.get)(), set);
    }
    // The two opto knobs have the same size but need sets of their own, since the step count and
    // angle are stored in the set.
    EXPECT_NE(images.GetOptoRotary(), images.GetOptoSteppedRotary());

    struct sLED {
        sLEDImages* (cCompImages::*get)();
        int side;
    };
    for (const sLED& l : {sLED{&cCompImages::Get16TGreenLED, 16}, sLED{&cCompImages::Get16TOrangeLED, 16},
                          sLED{&cCompImages::Get16TRedLED, 16}, sLED{&cCompImages::Get16VURedLED, 24}}) {
        sLEDImages* set = (images.*l.get)();
        EXPECT_EQ(set->mOff.size(), QSize(l.side, l.side));
        EXPECT_NE(set->mOff, set->mOn);
        EXPECT_EQ((images.*l.get)(), set);
    }
    EXPECT_NE(images.Get16TGreenLED()->mOn, images.Get16TRedLED()->mOn);
}

TEST_F(CompImagesTest, NeedleFramesAreAllLoadedAtOnceAndTheNeedleTurnsWithTheIndex)
{
    cCompImages images;
    struct sCase {
        const char* name;
        sVUMeterImages* (cCompImages::*get)();
        int frames;
        // Held as an address, so the check below is that the set points at the shared table itself
        // and not at a copy of it.
        const cVUMeterLookup* lookup;
    };
    for (const sCase& c : {sCase{"16VU", &cCompImages::Get16VUImages, 69, &COMP_16_VU_METER_LOOKUP},
                           sCase{"opto", &cCompImages::GetOptoVUImages, 117, &COMP_OPTO_VU_METER_LOOKUP}}) {
        SCOPED_TRACE(c.name);
        sVUMeterImages* set = (images.*c.get)();
        ASSERT_NE(set, nullptr);
        ASSERT_EQ(set->mCount, c.frames);
        EXPECT_EQ(set->mLookup, c.lookup);
        // The lookup's last index must be the last frame: 69 frames go with index 68, 117 with
        // 116. A longer table could choose a frame beyond the end of the set.
        EXPECT_EQ(set->mLookup->LastIndex(), c.frames - 1);
        for (int i = 0; i < c.frames; ++i)
            ASSERT_FALSE(set->mImages[i].isNull()) << "frame " << i;
        double previous = -1;
        // Steps of four still reach the last frame of both sets: 68 and 116 are multiples of four,
        // which makes 18 and 30 samples.
        for (int i = 0; i < c.frames; i += 4) {
            const double column = NeedleColumn(set->mImages[i]);
            // The mean column must rise strictly, so a frame out of order or loaded twice among
            // the samples fails.
            EXPECT_GT(column, previous) << "frame " << i;
            previous = column;
        }
        EXPECT_EQ((images.*c.get)(), set);
    }
}

// A page makes its needles with the named sets while their face is hidden:
// they are the sets the getters decode, none of their frames decoded yet,
// and a frame drawn before the getter is decoded then and drawn as the
// decoded set draws it.
TEST_F(CompImagesTest, NamedNeedleSetsDecodeNoFrameUntilAskedAndDrawAsTheDecodedSets)
{
    cCompImages images;
    // A second, separate instance supplies the decoded set. Asking the first instance for it would
    // decode the very frames that have to stay undecoded for now.
    cCompImages decodedImages;
    struct sCase {
        const char* name;
        sVUMeterImages* (cCompImages::*named)();
        sVUMeterImages* (cCompImages::*decoded)();
        GAIN level;
    };
    // Counts the frames that hold a picture; a frame not decoded yet is a null pixmap.
    const auto framesDecoded = [](const sVUMeterImages* set) {
        int decoded = 0;
        for (int i = 0; i < set->mCount; ++i)
            decoded += set->mImages[i].isNull() ? 0 : 1;
        return decoded;
    };
    for (const sCase& c :
         {sCase{"16VU", &cCompImages::Named16VUImages, &cCompImages::Get16VUImages, -4608 + 25},
          sCase{"opto", &cCompImages::NamedOptoVUImages, &cCompImages::GetOptoVUImages, 1536}}) {
        SCOPED_TRACE(c.name);
        sVUMeterImages* named = (images.*c.named)();
        ASSERT_NE(named, nullptr);
        EXPECT_EQ(framesDecoded(named), 0);
        // Asking by name again gives the same set and must not build another.
        EXPECT_EQ((images.*c.named)(), named);

        cVUMeterWidget early;
        early.Init(named, false, 4608);
        early.SetConnected(true);
        early.NewMeterValueLog(c.level, c.level);
        // Makes sure the level has moved the needle off frame 0, so the comparison is not merely
        // between two meters at rest.
        ASSERT_GT(early.ShownImageIndex(), 0);
        cVUMeterWidget fresh;
        fresh.Init((decodedImages.*c.decoded)(), false, 4608);
        fresh.SetConnected(true);
        fresh.NewMeterValueLog(c.level, c.level);
        // The size comes from the decoded set: frame 0 of the named set is not the one shown and
        // is still null, so it has no size to offer.
        const QSize size = (decodedImages.*c.decoded)()->mImages[0].size();
        early.resize(size);
        fresh.resize(size);
        // grab() paints the widget, and it is this painting that makes the named set decode the
        // frame it needs.
        EXPECT_EQ(early.grab().toImage(), fresh.grab().toImage());
        EXPECT_EQ(framesDecoded(named), 1) << "the frame drawn";

        // The getter fills the named set in place and returns the same pointer, so widgets that
        // were given the set earlier keep working with it.
        EXPECT_EQ((images.*c.decoded)(), named);
        EXPECT_EQ(framesDecoded(named), named->mCount);
    }
}

TEST_F(CompImagesTest, LevelsPickTheFramesOfTheLookups)
{
    cCompImages images;
    cVUMeterWidget level;
    level.Init(images.Get16VUImages(), false, 4608);
    // In this mode the 4608 given to Init() is added to the level before the lookup; the raw mode
    // of the other meter looks the level up as it is.
    level.SetType(cVUMeterWidget::eVUOffsetLevel);
    cVUMeterWidget reduction;
    reduction.Init(images.Get16VUImages(), false, 4608);
    reduction.SetType(cVUMeterWidget::eVURawLevel);
    struct sCase {
        cVUMeterWidget* meter;
        GAIN level;
        int frame;
    };
    // -18 dB reads 0 after the offset: the last entry not above 0 is -192.
    for (const sCase& c : {sCase{&level, -4608, 46}, sCase{&level, -4609, 46}, sCase{&level, -4608 + 25, 47},
                           sCase{&level, 512, 68}, sCase{&level, 20000, 68}, sCase{&level, -32767, 0}, sCase{&level, -19200 - 4608, 1}, sCase{&level, -19201 - 4608, 0},
                           sCase{&reduction, -32768, 0}, sCase{&reduction, -192, 46}, sCase{&reduction, 0, 46},
                           sCase{&reduction, 5120, 68}}) {
        // The lookup takes the last entry not above the value. Level -4609 reads -1 and stays on
        // frame 46, while -4608 + 25 reads 25 and reaches 47. At the low end -19200 is the entry
        // of frame 1, so one less falls to frame 0. Values beyond either end stay on frame 0 or
        // 68, as 20000 does with its reading of 24608. The raw meter gets frame 46 for -192 and
        // for 0 alike.
        c.meter->NewMeterValueLog(c.level, c.level);
        EXPECT_EQ(c.meter->CurrentIndex(), c.frame) << "level " << c.level;
    }
    // A level below the whole table still gives frame 0, not a negative index.
    EXPECT_EQ(COMP_OPTO_VU_METER_LOOKUP.GetMeterIndex(-32768), 0);
    EXPECT_EQ(COMP_OPTO_VU_METER_LOOKUP.GetMeterIndex(24), 80);
    // 24 and 25 lie on either side of an entry: the entry of frame 81 is exactly 25, so 24 still
    // belongs to frame 80.
    EXPECT_EQ(COMP_OPTO_VU_METER_LOOKUP.GetMeterIndex(25), 81);
    EXPECT_EQ(COMP_OPTO_VU_METER_LOOKUP.GetMeterIndex(4608), 116);
}

// The faces are drawn through image widgets, whose pixmaps hold an opaque
// picture without its alpha channel and a translucent one premultiplied. The
// cached face is held in that form, so a widget's pixmap shares its pixels
// instead of keeping a converted copy, and it draws what the picture as
// loaded from its file draws. The legends are translucent, the rest opaque.
TEST_F(CompImagesTest, AFaceShownByAnImageWidgetSharesItsPixelsAndDrawsAsLoaded)
{
    cCompImages images;
    struct sCase {
        const char* name;
        QImage (cCompImages::*get)();
        const char* file;
    };
    for (const sCase& c : {sCase{"skin", &cCompImages::GetSkinnedBackground, ":/CompSkins/Trimmd_Background_Comp.png"},
                           sCase{"16VU", &cCompImages::Get16VUBackground, ":/CompSkins/16VU/Background.png"},
                           sCase{"opto off", &cCompImages::GetOptoBackgroundOff, ":/CompSkins/Opto/Background_Off.png"},
                           sCase{"window", &cCompImages::GetOptoVUCompoundBackground,
                                 ":/CompSkins/Opto/VUCompoundBackground.png"},
                           sCase{"legend", &cCompImages::GetOptoTextInputOn, ":/CompSkins/Opto/Text_Input_On.png"}}) {
        SCOPED_TRACE(c.name);
        const QImage loaded(QString::fromLatin1(c.file));
        ASSERT_FALSE(loaded.isNull());
        // The files must carry an alpha channel, even the opaque pictures. Otherwise the opaque
        // ones would need no change of form and the test would show nothing about them.
        ASSERT_TRUE(loaded.hasAlphaChannel());
        const QImage face = (images.*c.get)();
        ASSERT_EQ(face.size(), loaded.size());
        // Asked again, the cache hands out the same pixels.
        EXPECT_EQ((images.*c.get)().constBits(), face.constBits());

        cImageWidget shown;
        shown.SetImage(face, cImageWidget::STRETCHED);
        // The widget stretches its picture, so it gets exactly the picture's size. Scaling would
        // produce new pixels, and the address check below could not hold.
        shown.resize(face.size());
        // Compares addresses, not contents: the widget's pixmap must use the very pixels of the
        // cached face. constBits() is used because bits() would detach the image and make a copy.
        EXPECT_EQ(shown.GetPixmap().toImage().constBits(), face.constBits());

        cImageWidget twin;
        // The twin gets the picture as it came from the file. Equal grabs show that the cached
        // form changes nothing on screen.
        twin.SetImage(loaded, cImageWidget::STRETCHED);
        twin.resize(loaded.size());
        EXPECT_EQ(shown.grab().toImage(), twin.grab().toImage());
    }
}

// A page places a face at its picture's size before it reads the picture:
// the size read from the file's header is the picture's, before and after
// the picture is read.
TEST_F(CompImagesTest, APicturesSizeIsKnownBeforeThePictureIsRead)
{
    cCompImages images;
    for (QImage (cCompImages::*get)() : {&cCompImages::GetSkinnedBackground, &cCompImages::Get16TBackground,
                                         &cCompImages::Get16VUBackground, &cCompImages::GetOptoTextBurnOn,
                                         &cCompImages::GetManualRMSWatermark}) {
        // Has to come before the getter is called, while this fresh instance has not read the
        // picture yet. The getter itself serves to name the picture whose size is wanted.
        const QSize before = images.PictureSize(get);
        const QImage picture = (images.*get)();
        // A null picture has an empty size, and two empty sizes could agree without proving
        // anything.
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(before, picture.size());
        EXPECT_EQ(images.PictureSize(get), picture.size());
    }
    // Two pictures of different size, so one fixed answer for everything would not pass.
    EXPECT_NE(images.PictureSize(&cCompImages::Get16TBackground), images.PictureSize(&cCompImages::GetOptoTextBurnOn));
}

// A picture whose file is missing stays empty and is tried again, so it
// shows as soon as the file exists.
TEST_F(CompImagesTest, AMissingPictureIsEmptyAndTriedAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The bytes are kept in a local because the calls below take a bare pointer into them.
    const QByteArray path = QDir(dir.path()).filePath("Skin.png").toUtf8();
    // The cache belongs to the caller. As long as it is null, Cached() tries the file again, and
    // that is why the second call below finds the picture.
    QImage cache;
    EXPECT_TRUE(cSkinImageSets::Cached(cache, path.constData()).isNull());
    QImage drawn(7, 5, QImage::Format_ARGB32);
    drawn.fill(Qt::yellow);
    ASSERT_TRUE(drawn.save(QString::fromUtf8(path)));
    EXPECT_EQ(cSkinImageSets::Cached(cache, path.constData()).size(), QSize(7, 5));
    // A set keeps the empty picture it was built with.
    sLEDImages* led = cSkinImageSets::BuildLED("/nonexistent/off.png", path.constData());
    // One missing file does not stop the set from being built: the off picture is empty and the on
    // picture is there.
    EXPECT_TRUE(led->mOff.isNull());
    EXPECT_FALSE(led->mOn.isNull());
    // BuildLED() leaves the set to its caller, unlike the sets from the cCompImages getters, which
    // the tests above do not delete.
    delete led;
}

} // namespace
