// The on-screen fader: geometry at the design size, knob placement, drags by
// synthetic mouse events, the painted slot and knob, and a fader bound by the
// fader law to the rack's input mixer.
#include "KRX/KRXCommon/Faders/FaderLookup.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "SignalLog.h"
#include "StageBoxCore/MixerTestSupport.h"
#include "WidgetTestSupport.h"
#include "support/FaderPictureReference.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace {

void Mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(widget, &event);
}

// Drags from one point to another with the left button.
void Drag(QWidget* widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    Mouse(widget, QEvent::MouseButtonPress, from);
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(widget, &move);
    Mouse(widget, QEvent::MouseButtonRelease, to);
}

QImage Grab(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

class FaderWidgetTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(1.0);
        mFader = std::make_unique<cFaderWidget>();
        mFader->resize(40, 200);
        mFader->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        mFader.reset();
        cScreenScaling::ResetForTests();
        cTraceTest::TearDown();
    }
    std::unique_ptr<cFaderWidget> mFader;
};

TEST_F(FaderWidgetTest, GeometryAndKnobPlacement)
{
    EXPECT_EQ(mFader->GetKnobHeight(), 40);
    EXPECT_EQ(mFader->GetTravel(), 160);
    struct Case { float position; int top; float stored; };
    const Case cases[] = {{0.5f, 80, 0.5f}, {1.0f, 0, 1.0f}, {0.0f, 160, 0.0f},
                          {1.5f, 0, 1.5f},  {-0.2f, 160, -0.2f}, {0.999f, 1, 0.999f}};
    for (const Case& c : cases) {
        mFader->UpdateToPos(c.position);
        EXPECT_EQ(mFader->GetFaderBounds(), QRect(0, c.top, 40, 40)) << c.position;
        EXPECT_EQ(mFader->GetPosition(), c.stored) << "stored as given";
    }
    // 0.999 of 160 is 159.84: truncated when placed from outside.
    EXPECT_EQ(mFader->GetKnobOffset(), 159);

    cFaderWidget fresh;
    EXPECT_EQ(fresh.GetTravel(), fresh.GetKnobHeight()) << "before the first resize";
    EXPECT_EQ(fresh.GetPosition(), 1.0f);

    // A new knob height keeps the position: half of the new travel.
    mFader->UpdateToPos(0.5f);
    mFader->SetFaderKnobHeight(50);
    EXPECT_EQ(mFader->GetTravel(), 150);
    EXPECT_EQ(mFader->GetFaderBounds(), QRect(0, 75, 40, 50));
}

TEST_F(FaderWidgetTest, DragsMoveTheKnobOnlyWhenItIsGrabbed)
{
    mFader->SetCurrentPos(0.5f);
    auto moved = RecordSignal(mFader.get(), &cUserControl::PositionChanged);
    auto dragging = RecordSignal(mFader.get(), &cUserControl::DraggingChanged);

    // Below the knob: no drag, nothing moves.
    Drag(mFader.get(), {20, 150}, {20, 100});
    EXPECT_EQ(mFader->GetPosition(), 0.5f);
    EXPECT_TRUE(moved->empty());
    EXPECT_TRUE(dragging->empty());

    // On the knob, 16 pixels up: a tenth of the travel.
    Drag(mFader.get(), {20, 100}, {20, 84});
    EXPECT_NEAR(mFader->GetPosition(), 0.6f, 1e-6);
    EXPECT_EQ(mFader->GetFaderBounds().top(), 64);
    ASSERT_EQ(moved->size(), 1u);
    ASSERT_EQ(dragging->size(), 2u);
    EXPECT_TRUE(std::get<0>((*dragging)[0]));
    EXPECT_FALSE(std::get<0>((*dragging)[1]));
    EXPECT_FALSE(mFader->IsDragging());

    // With Control held: an eighth of that. Sideways: nothing.
    Drag(mFader.get(), {20, 80}, {20, 64}, Qt::ControlModifier);
    EXPECT_NEAR(mFader->GetPosition(), 0.6125f, 1e-6);
    Drag(mFader.get(), {20, 80}, {35, 80});
    EXPECT_NEAR(mFader->GetPosition(), 0.6125f, 1e-6);
    EXPECT_EQ(moved->size(), 2u);

    // Past the top: held at 1. Another button: nothing.
    Drag(mFader.get(), {20, 80}, {20, -200});
    EXPECT_EQ(mFader->GetPosition(), 1.0f);
    Mouse(mFader.get(), QEvent::MouseButtonPress, {20, 20}, Qt::RightButton);
    EXPECT_FALSE(mFader->IsMousePressed());

    // Mouse control suspended: no drag unless forced.
    mFader->SetMouseControlSuspended(true);
    Drag(mFader.get(), {20, 20}, {20, 60});
    EXPECT_EQ(mFader->GetPosition(), 1.0f);
    mFader->SetMouseControlForced(true);
    Drag(mFader.get(), {20, 20}, {20, 36});
    EXPECT_NEAR(mFader->GetPosition(), 0.9f, 1e-6);
}

TEST_F(FaderWidgetTest, AHeldDragFollowsEveryMoveAndStopsAtTheBottom)
{
    mFader->SetCurrentPos(0.5f);
    auto moved = RecordSignal(mFader.get(), &cUserControl::PositionChanged);
    auto move = [this](QPoint to) {
        QMouseEvent event(QEvent::MouseMove, to, mFader->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(mFader.get(), &event);
    };

    // Three moves of one drag, each measured from the one before: 16 up,
    // 16 up, 8 down leave the knob 24 pixels higher, not 8 or 48.
    Mouse(mFader.get(), QEvent::MouseButtonPress, {20, 100});
    move({20, 84});
    move({20, 68});
    move({20, 76});
    EXPECT_NEAR(mFader->GetPosition(), 0.65f, 1e-6);
    EXPECT_EQ(mFader->GetFaderBounds().top(), 56);
    EXPECT_EQ(moved->size(), 3u);

    // Far past the bottom: held at 0, the knob at its lowest place.
    move({20, 600});
    Mouse(mFader.get(), QEvent::MouseButtonRelease, {20, 600});
    EXPECT_EQ(mFader->GetPosition(), 0.0f);
    EXPECT_EQ(mFader->GetFaderBounds().top(), 160);
    ASSERT_EQ(moved->size(), 4u);
    EXPECT_EQ(std::get<0>(moved->back()), 0.0f);
}

TEST_F(FaderWidgetTest, APressAsksForTheHardwareFaderOnlyWhileNotAttached)
{
    mFader->SetExternalRequestsEnabled(true);
    auto toggles = RecordSignal(mFader.get(), &cUserControl::ToggleConnection);
    // Beside the knob as well as on it.
    Drag(mFader.get(), {20, 10}, {20, 10});
    Drag(mFader.get(), {20, 20}, {20, 30});
    EXPECT_EQ(toggles->size(), 2u);
    // Once attached, a touch does not take the hardware fader away again.
    mFader->ConnectedToExternalControl();
    Drag(mFader.get(), {20, 10}, {20, 10});
    EXPECT_EQ(toggles->size(), 2u);
}

TEST_F(FaderWidgetTest, TheProgramSettingTheSamePositionTellsNobody)
{
    auto moved = RecordSignal(mFader.get(), &cUserControl::PositionChanged);
    mFader->SetCurrentPos(0.25f);
    mFader->SetCurrentPos(0.25f);
    ASSERT_EQ(moved->size(), 1u);
    EXPECT_EQ(std::get<0>(moved->front()), 0.25f);
    EXPECT_EQ(mFader->GetFaderBounds().top(), 120);
    mFader->SetCurrentPos(0.75f);
    ASSERT_EQ(moved->size(), 2u);
    EXPECT_EQ(std::get<0>(moved->back()), 0.75f);
}

TEST_F(FaderWidgetTest, AKnobMovedByTheNetworkIsRepainted)
{
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "paints are counted on a real display";
    ASSERT_TRUE(RunWindowSystemUntil([&] { return mFader->windowHandle() && mFader->windowHandle()->isExposed(); }));
    QCoreApplication::processEvents();
    cWidgetPaintCounter counter;
    mFader->installEventFilter(&counter);
    mFader->UpdateToPos(0.3f);
    EXPECT_TRUE(RunWindowSystemUntil([&] { return counter.mPaints > 0; })) << "the moved knob is not repainted";
    EXPECT_EQ(mFader->GetFaderBounds().top(), 112);
}

TEST_F(FaderWidgetTest, PaintedSlotKnobAndAttachedLook)
{
    mFader->SetCurrentPos(0.5f);
    QImage image = Grab(mFader.get());
    EXPECT_EQ(image.pixel(20, 20), qRgb(0, 0, 0)) << "the black slot";
    EXPECT_EQ(image.pixel(20, 180), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(10, 100), qRgb(255, 255, 255)) << "the white line across the knob's middle";
    EXPECT_EQ(image.pixel(10, 90), qRgb(0, 0, 0)) << "the knob's dark body";
    const QRgb beside = image.pixel(5, 20);
    EXPECT_NE(beside, qRgb(0, 0, 0)) << "nothing painted beside the slot";

    // Attached: the slot turns orange, and back when detached.
    mFader->ConnectedToExternalControl();
    image = Grab(mFader.get());
    const QRgb orange = image.pixel(20, 20);
    EXPECT_NEAR(qRed(orange), 170, 2);
    EXPECT_NEAR(qGreen(orange), 110, 2);
    EXPECT_EQ(qBlue(orange), 0);
    mFader->DisconnectedFromExternalControl();
    EXPECT_EQ(Grab(mFader.get()).pixel(20, 20), qRgb(0, 0, 0));

    // Pressing shows the attached look until the release.
    Mouse(mFader.get(), QEvent::MouseButtonPress, {20, 100});
    EXPECT_NEAR(qRed(Grab(mFader.get()).pixel(20, 20)), 170, 2);
    Mouse(mFader.get(), QEvent::MouseButtonRelease, {20, 100});
    EXPECT_EQ(Grab(mFader.get()).pixel(20, 20), qRgb(0, 0, 0));

    // Disabled: the knob is hidden unless asked for, the slot still drawn.
    mFader->setEnabled(false);
    image = Grab(mFader.get());
    EXPECT_NE(image.pixel(10, 100), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(20, 20), qRgb(0, 0, 0));
    mFader->SetShowFaderWhenDisabled(true);
    EXPECT_EQ(Grab(mFader.get()).pixel(10, 100), qRgb(255, 255, 255));
}

TEST_F(FaderWidgetTest, BypassAndSkinRebuildOnlyOnChange)
{
    int rebuilds = 0;
    QObject::connect(mFader.get(), &cFaderWidget::RequestPixmapUpdate, [&] { ++rebuilds; });
    mFader->SetBypassed(false);
    EXPECT_EQ(rebuilds, 0);
    mFader->SetBypassed(true);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_TRUE(mFader->IsBypassed());

    // A skin with the knob cut out of the slot.
    class cRedSkin : public cFaderImageData
    {
    public:
        void CreateBackground() override
        {
            mCutOutKnob = true;
            mBackground = QPixmap(mOwner->size());
            mBackground.fill(Qt::red);
        }
    };
    mFader->SetFaderImageData(new cRedSkin);
    mFader->RequestUpdate();
    mFader->UpdateToPos(0.5f);
    const QImage image = Grab(mFader.get());
    EXPECT_EQ(image.pixel(2, 20), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(10, 100), qRgb(255, 255, 255));
    EXPECT_NE(image.pixel(3, 82), qRgb(255, 0, 0)) << "no slot under the knob's rounded corner";

    // A skin whose slot is smaller than the fader: stretched over all of it.
    class cSmallSkin : public cFaderImageData
    {
    public:
        void CreateBackground() override
        {
            mBackground = QPixmap(4, 4);
            mBackground.fill(Qt::blue);
        }
    };
    mFader->SetFaderImageData(new cSmallSkin);
    mFader->RequestUpdate();
    const QImage stretched = Grab(mFader.get());
    EXPECT_EQ(stretched.pixel(38, 198), qRgb(0, 0, 255));
    EXPECT_EQ(stretched.pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(stretched.pixel(10, 100), qRgb(255, 255, 255)) << "the knob still drawn over it";
}

// Skins that draw what the default look does not: a translucent scale over the
// whole fader and a narrow translucent slot off the centre, and a slot with
// the knob cut out of it.
class cScaleAndTintedSlotSkin : public cFaderImageData
{
public:
    void CreateScale() override
    {
        mScale = QPixmap(mOwner->size());
        mScale.fill(Qt::transparent);
        QPainter painter(&mScale);
        for (int y = 3; y < mOwner->height(); y += 7)
            painter.fillRect(QRect(1, y, mOwner->width() / 3, 2), QColor(200, 220, 40, 120));
    }
    void CreateBackground() override
    {
        mBackground = QPixmap(mOwner->size());
        mBackground.fill(Qt::transparent);
        QPainter painter(&mBackground);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(QRectF(mOwner->width() * 0.3 + 0.4, 2.5, 3.3, mOwner->height() - 6), QColor(20, 90, 250, 140));
    }
};

class cCutOutSkin : public cFaderImageData
{
public:
    void CreateBackground() override
    {
        mCutOutKnob = true;
        mBackground = QPixmap(mOwner->size());
        mBackground.fill(Qt::transparent);
        QPainter painter(&mBackground);
        painter.fillRect(QRect(mOwner->width() / 2 - 5, 0, 9, mOwner->height()), QColor(230, 30, 30));
    }
};

// What lies under a fader: every pixel different, some of them translucent.
QImage Underlay(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qPremultiply(qRgba(x * 37 % 256, y * 11 % 256, (x + y) * 5 % 256, 96 + (x * y) % 160)));
    return image;
}

// The fader painted into a target at an offset from its pixel grid: its own
// painting against all its pixmaps drawn whole.
TEST_F(FaderWidgetTest, ThePictureIsItsPixmapsDrawnWholeOnAnyPixelGrid)
{
    enum class Look { Plain, Attached, ScaleAndTintedSlot, CutOut };
    const QSize sizes[] = {{40, 200}, {33, 151}, {57, 300}, {9, 90}};
    const float positions[] = {0.0f, 0.31f, 0.5f, 1.0f};
    // Targets 3 pixels wider than a whole run of 8 as well, so that no two rows
    // share their place on the grid.
    const int margins[] = {8, 11};
    for (const Look look : {Look::Plain, Look::Attached, Look::ScaleAndTintedSlot, Look::CutOut}) {
        for (const QSize& size : sizes) {
            cFaderWidget fader;
            if (look == Look::ScaleAndTintedSlot)
                fader.SetFaderImageData(new cScaleAndTintedSlotSkin);
            else if (look == Look::CutOut)
                fader.SetFaderImageData(new cCutOutSkin);
            fader.resize(size);
            // Resized while hidden: the pixmaps follow the new size at once.
            QResizeEvent resized(size, QSize());
            QApplication::sendEvent(&fader, &resized);
            if (look == Look::Attached)
                fader.ConnectedToExternalControl();
            fader.RequestUpdate();
            for (const float position : positions) {
                fader.UpdateToPos(position);
                for (const int margin : margins) {
                    const QImage underlay = Underlay(size.width() + margin, size.height() + 2);
                    for (int offset = 0; offset <= margin; ++offset) {
                        QImage painted = underlay;
                        QImage expected = underlay;
                        {
                            QPainter painter(&painted);
                            painter.translate(offset, 1);
                            fader.PaintFader(painter);
                        }
                        {
                            QPainter painter(&expected);
                            painter.translate(offset, 1);
                            PaintFaderWhole(painter, fader);
                        }
                        ASSERT_EQ(painted, expected) << "look " << int(look) << ", " << size.width() << " x "
                                                     << size.height() << ", position " << position << ", offset "
                                                     << offset << " of " << margin;
                    }
                }
            }
        }
    }
}

// The fader on a real input mixer: the rack's engine object, its storage and FPGA.
class FaderOnInputMixerTest : public cMixerTest
{
protected:
    void SetUp() override
    {
        cMixerTest::SetUp();
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(1.0);
        cFontManager::Init(1.0f);
    }
    void TearDown() override
    {
        cMixerTest::TearDown();
        cFontManager::Cleanup();
        cScreenScaling::ResetForTests();
    }
    void DestroyObjects() override
    {
        mFader.reset();
        cMixerTest::DestroyObjects();
    }
    std::unique_ptr<cFaderWidget> mFader;
};

TEST_F(FaderOnInputMixerTest, DragReachesTheEngineOnceAndTheEngineMovesTheFader)
{
    constexpr UWORD kMainGainInput1 = 0x3000;
    Build();
    ASSERT_EQ(UWORD(cInputMixer::M_MAIN_GAIN), kMainGainInput1);
    mFader = std::make_unique<cFaderWidget>();
    mFader->resize(40, 200);
    mFader->show();
    auto* wrapper =
        new cUserControlDriverWrapper(&FORMAT_GAIN_1DP, mFader.get(), "Input 1 Fader", &gFaderLookupFullRange, nullptr);
    cTextDisplay text;
    QObject::connect(wrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueTextChanged, &text,
                     &cTextDisplay::TextChanged);
    cProbeNetObject* surface = Probe("Surface", 0);
    Listen("Input Mixer", surface, kMainGainInput1, 1);
    wrapper->Link("Input Mixer", kMainGainInput1, 0, true);
    LinkAll();
    Tick();
    QApplication::processEvents();
    // The mixer's fader is off: the knob at the bottom.
    EXPECT_EQ(mFader->GetFaderBounds().top(), 160);
    surface->ClearReceived();

    // Drag the knob up to step 196 (0 dB): 196/255 of 160 pixels.
    const int up = int(160.0 * 196 / 255 + 0.5);
    Drag(mFader.get(), {20, 180}, {20, 180 - up});
    EXPECT_TRUE(Params(surface).empty()) << "nothing before the tick";
    Tick();
    EXPECT_EQ(mMixer->GetInputAttributes(0).mMainGain.mCurrent, 0) << "0 dB";
    ASSERT_EQ(surface->DataReceivedWithMethod(kMainGainInput1).size(), 1u);
    EXPECT_EQ(surface->DataReceivedWithMethod(kMainGainInput1)[0], Word(32768));
    Tick(3);
    EXPECT_EQ(surface->DataReceivedWithMethod(kMainGainInput1).size(), 1u) << "sent once";
    QApplication::processEvents();
    EXPECT_EQ(text.GetText(), "0.0");

    // The engine changes: knob and text follow.
    SendParam(surface, kMainGainInput1, Code(-20 * 256));
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(mFader->GetPosition(), 93.0f / 255.0f);
    EXPECT_EQ(mFader->GetFaderBounds().top(), 160 - int(160 * 93.0f / 255.0f));
    EXPECT_EQ(text.GetText(), "-20.0");
    Tick(2);
    EXPECT_EQ(surface->DataReceivedWithMethod(kMainGainInput1).size(), 1u) << "no echo back to the engine";
}

} // namespace
