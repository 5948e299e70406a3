// The effect-screen base and the effects' fader skin, on a holder that owns
// the effects' image set as in the program; and a picture of a test window:
// the base with the empty unit's background and a four-figure display.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXFaderStyles.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/FX4FigureValueWidget.h"
#include "KRX/KRXQtGUIComponents/FXCCFormat.h"
#include "KRX/KRXQtGUIComponents/FXGUIFontManager.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectResources.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"
#include "UIManagers/PatchModelFixture.h"
#include "support/QZTestFixture.h"

#include <QDir>
#include <QTest>

namespace {

// The least effect screen: the base alone.
class cTestEffectScreen : public cFXControlUnitBase
{
public:
    using cFXControlUnitBase::cFXControlUnitBase;
    int mPaints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++mPaints;
        cFXControlUnitBase::paintEvent(event);
    }
};

// Builds the patch model with a holder whose image set comes from a factory, so the screens under
// test and the tests themselves use the same images. The scaling, the factory and the holder are
// shared static state, which is why they are set up before the model and undone after it.
class FXControlUnitBaseTest : public PatchModelTest
{
protected:
    void SetUp() override
    {
        Scale(1.0);
        InitProjectResources();
        // The holder makes the effects' image set, as in the program.
        cUIManagerHolder::SetFXImagesFactory([]() -> cFXImagesInterface* { return new cFXImages(); });
        // The factory has to be in place before the base makes its objects, because the holder
        // asks it for the image set.
        PatchModelTest::SetUp();
        // The base may skip the test, and then there is no model to take a holder or a unit from.
        if (IsSkipped())
            return;
        mHolder = cUIManagerHolder::Instance();
        // The holder hands out the interface, while the tests also need the read counts and
        // accessors of the concrete set.
        mImages = dynamic_cast<cFXImages*>(mHolder->GetFXImages());
        ASSERT_NE(mImages, nullptr);
        mUnit = mFX->GetFXUnit(2);
        ASSERT_NE(mUnit, nullptr);
    }
    void DestroyObjects() override
    {
        // The model's objects go first, then the holder they use, and last the factory, so that a
        // holder made later does not get this image set by accident.
        PatchModelTest::DestroyObjects();
        cUIManagerHolder::DeleteInstance();
        cUIManagerHolder::SetFXImagesFactory(nullptr);
        cScreenScaling::ResetForTests();
    }
    static void Scale(double factor)
    {
        // Clearing the old factor first lets a test change the scaling in the middle of its run.
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(factor);
    }

    cUIManagerHolder* mHolder = nullptr;
    cFXImages* mImages = nullptr;
    cFXUnit* mUnit = nullptr;
};

TEST_F(FXControlUnitBaseTest, ItNamesItselfFromItsPlaceAndType)
{
    ASSERT_NE(mImages, nullptr);
    cTestEffectScreen screen("FXForm", nullptr, mUnit, eFXUnitDigitalDelay);
    EXPECT_STREQ(screen.GetName(), "FXForm Digital Delay");
    // The object name counts places from one, so unit 2 reads as 3.
    EXPECT_EQ(screen.objectName(), "FXControlUnitBase: FXForm Digital Delay:  3");
    EXPECT_EQ(screen.styleSheet(), "background-color: rgb(50, 250, 50);");
    EXPECT_TRUE(screen.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(screen.GetFXUnitType(), eFXUnitDigitalDelay);
    EXPECT_EQ(screen.GetFXUnit(), mUnit);
    EXPECT_EQ(screen.size(), QSize(790, 272));

    // A name too long for 63 bytes is cut, never inside a character.
    const QByteArray longName = QByteArray(60, 'x') + "\xc3\xa9\xc3\xa9";
    cTestEffectScreen cut(longName.constData(), nullptr, mUnit, eFXUnitZorel);
    EXPECT_EQ(QByteArray(cut.GetName()), QByteArray(60, 'x') + "\xc3\xa9");
    EXPECT_EQ(int(std::strlen(cut.GetName())), 62);
}

TEST_F(FXControlUnitBaseTest, TheBackgroundIsStretchedOverThePanelAndResizeFollowsTheScaling)
{
    Scale(1.25);
    cTestEffectScreen screen("FXForm", nullptr, mUnit, eFXUnitZorel);
    // 790 x 1.25 = 987.5 and rounds up to 988; 272 x 1.25 is exactly 340.
    EXPECT_EQ(screen.size(), QSize(988, 340));
    // No background: nothing is painted over what was there.
    QImage canvas(screen.size(), QImage::Format_ARGB32);
    canvas.fill(QColor(1, 2, 3));
    // Empty render flags leave out the window background and the children, so whatever lands on
    // the canvas comes from the screen's own painting.
    screen.render(&canvas, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(QColor(canvas.pixel(500, 170)), QColor(1, 2, 3));

    QImage design(790, 272, QImage::Format_RGB32);
    design.fill(QColor(200, 10, 10));
    // A blue last column shows whether the stretched picture really reaches the panel's right
    // edge, pixel 987.
    for (int y = 0; y < 272; ++y)
        design.setPixel(789, y, qRgb(10, 10, 200));
    screen.CreateBackgroundPixmap(design);
    const QImage shot = screen.grab().toImage();
    EXPECT_EQ(shot.size(), QSize(988, 340));
    EXPECT_EQ(QColor(shot.pixel(500, 170)), QColor(200, 10, 10));
    EXPECT_EQ(QColor(shot.pixel(987, 339)), QColor(10, 10, 200));

    Scale(0.8);
    // A screen that already exists takes the new factor through this call: 790 x 0.8 = 632, and
    // 272 x 0.8 = 217.6, rounded to 218.
    screen.Resize();
    EXPECT_EQ(screen.size(), QSize(632, 218));
}

TEST_F(FXControlUnitBaseTest, FaderSkinsPaintTheirScaleAndTakeTheKnobFromTheImages)
{
    cFaderWidget fader;
    fader.resize(58, 173);
    // The fader starts with plain image data, so setting a style has to replace it with a skin of
    // the effects' own class. Setting a style again, the same or another, must keep that skin
    // object.
    cFaderImageData* plain = new cFaderImageData();
    fader.SetFaderImageData(plain);
    cFXFaderStyles::SetFaderStyle(&fader, FX_FADER_STYLE_LONG);
    auto* skin = dynamic_cast<cFXFaderStyles*>(fader.GetFaderImageData());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(mImages->ReadCount(":/FXImages/PitchDoubler/PitchDoubler_Fader.png"), 1);
    cFXFaderStyles::SetFaderStyle(&fader, FX_FADER_STYLE_LONG);
    EXPECT_EQ(fader.GetFaderImageData(), skin);

    EXPECT_EQ(cFXFaderStyles::GetStyleData(FX_FADER_STYLE_LONG)->numberOfRects, 34);
    EXPECT_EQ(cFXFaderStyles::GetStyleData(FX_FADER_STYLE_SHORT)->numberOfRects, 20);
    skin->CreateBackground();
    QImage scale = skin->GetBackground().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(scale.size(), QSize(58, 173));
    // The samples take a white mark, the grey row just above it, the gap in the middle of the
    // scale and a point above the marks. The last two must stay transparent, so that the screen
    // behind the fader shows through.
    EXPECT_EQ(QColor(scale.pixel(0, 157)), QColor(255, 255, 255));
    EXPECT_EQ(QColor(scale.pixel(10, 156)), QColor(230, 230, 230));
    EXPECT_EQ(qAlpha(scale.pixel(28, 157)), 0);
    EXPECT_EQ(qAlpha(scale.pixel(10, 20)), 0);

    cFXFaderStyles::SetFaderStyle(&fader, FX_FADER_STYLE_SHORT);
    EXPECT_EQ(fader.GetFaderImageData(), skin);
    skin->CreateBackground();
    EXPECT_EQ(skin->GetBackground().size(), QSize(58, 97));
    skin->CreateFader();
    EXPECT_EQ(skin->GetKnob().size(), QSize(58, 29));

    // A fader with no width gets no knob.
    cFaderWidget empty;
    empty.resize(0, 100);
    auto* flat = new cFXFaderStyles(&empty, FX_FADER_STYLE_SHORT);
    flat->CreateFader();
    EXPECT_TRUE(flat->GetKnob().isNull());

    ExpectError("Unhandled skin");
    // 2 is beyond the two styles. Setting it and painting with it together log the error twice,
    // and neither call may crash.
    skin->SetStyle(static_cast<eFXFaderStyle>(2));
    skin->CreateBackground();
    EXPECT_EQ(ErrorCount("Unhandled skin"), 2);
}

// The picture a user sees of the base: the empty unit's background at 1.04
// with a four-figure display reading 0250 placed on it.
class cTapSource : public cValueInterpreterQObject
{
public:
    // Runs the raw value 250 through the program's own formatter instead of sending a ready text,
    // so the leading zero of 0250 is tested as well.
    void Broadcast() override
    {
        const cValueUnitStrings texts = sFXCCFormat::GetQZCCFormat(static_cast<eIFXDSPParamFormat>(3))
                                            ->InterpretValue(250, 1.0);
        emit ValueTextChanged(texts.Value());
    }
};

TEST_F(FXControlUnitBaseTest, ScreenshotOfTheBaseWithAFourFigureDisplay)
{
    Scale(1.04);
    // The seven-segment family in its stand-in, as the program registers it.
    QFont::insertSubstitution("Digital-7", "DSEG7 Classic");
    // The font substitution is registered before this so that the styles made here can use it, and
    // the styles have to exist before one is taken for the display.
    cFXGUIFontManager::Init(1.04f);
    cTestEffectScreen screen("FXForm", nullptr, mUnit, eFXUnitEmptyRack);
    screen.CreateBackgroundPixmap(mImages->GetNullFXUnitBackground());
    cFX4FigureValueWidget figures(cFXGUIFontManager::Instance()->mStyles[33], mImages->GetZorel1DarkTFTControlImages(),
                                  &screen);
    figures.setGeometry(cFXGUIIdentity::GetResizedRect(330, 110, 130, 50));
    figures.SetTwinTextAlignment(cUIUtility::ALIGN_CENTRE, 4);
    cTapSource source;
    // Nothing in the test calls Broadcast() itself, so the display must get its text through being
    // connected.
    figures.ConnectToValueInterpreter(&source);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));

    const QImage shot = screen.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The picture goes to the test's temporary folder and, if the environment variable is set, to
    // that folder too; an unset variable gives an empty name and is passed over.
    for (const QString& dir : {TempPath(), qEnvironmentVariable("VORDA_SCREENSHOT_DIR")})
        if (!dir.isEmpty())
            EXPECT_TRUE(shot.save(QDir(dir).filePath("FXControlUnitBase_FourFigures.png")));
    // 790 x 1.04 = 821.6 and 272 x 1.04 = 282.88, rounded to 822 and 283.
    EXPECT_EQ(shot.size(), QSize(822, 283));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(figures.GetFigureDisplay(i)->GetText(), QString("0250").mid(i, 1));
    // The background, stretched, away from the display; the figures drawn on it.
    const QImage background = mImages->GetNullFXUnitBackground().scaled(822, 283).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shot.pixel(100, 200), background.pixel(100, 200));
    // Counting clearly red pixels in the display's box, rather than comparing exact ones, lets the
    // test pass however the font's edges are smoothed.
    int inked = 0;
    const QRect box = figures.geometry();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (QColor(shot.pixel(x, y)).red() > 200 && QColor(shot.pixel(x, y)).green() < 80)
                ++inked;
    EXPECT_GT(inked, 20) << "the red figures show";
    // The font manager and the substitution hold for the whole process, so both are undone here
    // for the tests that follow.
    cFXGUIFontManager::Cleanup();
    QFont::removeSubstitutions("Digital-7");
}

} // namespace
