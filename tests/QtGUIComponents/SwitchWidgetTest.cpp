// Switch widgets: images per size and style from the cache, the momentary,
// press-and-hold and release-activated behaviours, inversion, labels, states
// refused, the hand-painted key's pixels and cross-thread state changes;
// switch image sets and the image cache.
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "CountingFactories.h"
#include "SignalLog.h"
#include "WidgetTestSupport.h"

#include <QTimer>

#include <memory>
#include <thread>

namespace {

class SwitchWidgetTest : public cFontsTest
{
protected:
    // A switch on a shown form, so that sizes reach it as they would on screen.
    cSwitchWidget* Placed(QSize size = QSize(60, 30))
    {
        auto* key = new cSwitchWidget(&mForm);
        key->resize(size);
        return key;
    }
    void ShowForm()
    {
        mForm.resize(300, 200);
        mForm.show();
        QApplication::processEvents();
    }
    static QRgb Face(int state, int face) { return cCountingSwitchImageFactory::FaceColour(state, face).rgba(); }

    cInstalledGraphicsFactory mGraphics;
    cInstalledSwitchImageFactory mImages;
    QWidget mForm;
};

TEST_F(SwitchWidgetTest, ImagesArriveAtTheFirstSizeAndAreShared)
{
    ShowForm();
    auto* key = new cSwitchWidget(&mForm);
    EXPECT_EQ(key->size(), QSize(1, 1));
    EXPECT_EQ(key->sizeHint(), QSize(40, 20));
    key->SetStyle("LATCHING_GREY_GREEN");
    EXPECT_TRUE(mImages->mCalls.empty()) << "not at 1 x 1";
    key->resize(60, 30);
    key->show();
    QApplication::processEvents();
    ASSERT_EQ(mImages->mCalls.size(), 1u);
    EXPECT_EQ(mImages->mCalls[0].first, QSize(60, 30));
    ASSERT_NE(key->GetSwitchImages(), nullptr);

    // A sized, placed switch has its set when asked; equal size and style share one set.
    cSwitchWidget* twin = Placed();
    twin->SetStyle("LATCHING_GREY_GREEN");
    EXPECT_EQ(twin->GetSwitchImages(), key->GetSwitchImages());
    EXPECT_EQ(mImages->mCalls.size(), 1u);
    // A new size is another set, asked for when the switch is next drawn.
    // Drawn here by hand: whether the event loop paints it at once depends on
    // when the server exposes the form's window.
    twin->show();
    twin->resize(80, 30);
    QApplication::processEvents();
    RenderWidget(*twin);
    ASSERT_EQ(mImages->mCalls.size(), 2u);
    EXPECT_EQ(mImages->mCalls[1].first, QSize(80, 30));
    EXPECT_NE(twin->GetSwitchImages(), key->GetSwitchImages());
}

// Pages make keyboards, popups and panels up front: a hidden switch asks for
// its set when it is first drawn, at the size it has then, and draws what a
// set asked for at once draws.
TEST_F(SwitchWidgetTest, AHiddenSwitchAsksForItsSetWhenFirstDrawn)
{
    ShowForm();
    auto* page = new QWidget(&mForm);
    page->resize(200, 100);
    auto* key = new cSwitchWidget(page);
    key->resize(60, 30);
    key->SetStyle("LATCHING_GREY_RED");
    key->resize(70, 30);
    key->SetState(1);
    auto* never = new cSwitchWidget(page);
    never->resize(50, 20);
    never->SetStyle("LATCHING_GREY_GREEN");
    EXPECT_TRUE(mImages->mCalls.empty()) << "nothing is drawn yet";

    const QImage drawn = RenderWidget(*key);
    ASSERT_EQ(mImages->mCalls.size(), 1u);
    EXPECT_EQ(mImages->mCalls[0].first, QSize(70, 30));
    EXPECT_EQ(mImages->mCalls[0].second, "LATCHING_GREY_RED");
    EXPECT_EQ(drawn.pixel(35, 15), Face(1, cSwitchImages::UP));

    // A shown switch of the same size and style asks at once and shares the
    // set: both draw the same pixels.
    cSwitchWidget* shown = Placed(QSize(70, 30));
    shown->show();
    shown->SetStyle("LATCHING_GREY_RED");
    shown->SetState(1);
    EXPECT_EQ(shown->GetSwitchImages(), key->GetSwitchImages());
    EXPECT_EQ(RenderWidget(*shown), drawn);
    EXPECT_EQ(mImages->mCalls.size(), 1u);

    // Asked for, a hidden switch's set is there; a style asked for again
    // while hidden waits again.
    EXPECT_NE(never->GetSwitchImages(), nullptr);
    EXPECT_EQ(mImages->mCalls.size(), 2u);
    never->SetStyle("LATCHING_GREY_RED");
    EXPECT_EQ(mImages->mCalls.size(), 2u);
    never->resize(70, 30);
    EXPECT_EQ(never->GetSwitchImages(), key->GetSwitchImages());
    EXPECT_EQ(mImages->mCalls.size(), 2u);
}

TEST_F(SwitchWidgetTest, PaintsTheFaceOfItsStateAndMode)
{
    cSwitchWidget* key = Placed();
    key->SetStyle("LATCHING_GREY_RED");
    key->SetOffsets(4, 2);
    EXPECT_EQ(RenderWidget(*key).pixel(30, 15), Face(0, cSwitchImages::UP));
    EXPECT_EQ(qAlpha(RenderWidget(*key).pixel(1, 1)), 0) << "inside the offsets";
    key->SetState(1);
    EXPECT_EQ(RenderWidget(*key).pixel(30, 15), Face(1, cSwitchImages::UP));
    SendMouse(*key, QEvent::MouseButtonPress, QPoint(5, 5));  // steps back to 0, held
    EXPECT_EQ(key->GetCurrentState(), 0);
    EXPECT_EQ(RenderWidget(*key).pixel(30, 15), Face(0, cSwitchImages::DOWN));
    SendMouse(*key, QEvent::MouseButtonRelease, QPoint(5, 5));
    key->setEnabled(false);
    EXPECT_EQ(RenderWidget(*key).pixel(30, 15), Face(0, cSwitchImages::DISABLED));
    // Disabled: presses are ignored.
    SendMouse(*key, QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_EQ(key->GetCurrentState(), 0);
    EXPECT_FALSE(key->IsPressed());
}

TEST_F(SwitchWidgetTest, MomentaryIsOnOnlyWhileHeld)
{
    cSwitchWidget* key = Placed();
    key->SetPressActivated(false);
    key->SetStyle("MOMENTARY_RED");
    EXPECT_TRUE(key->IsMomentary());
    auto pressed = RecordSignal(key, &cSwitchWidget::Pressed);
    auto released = RecordSignal(key, &cSwitchWidget::Released);
    SendMouse(*key, QEvent::MouseButtonPress, QPoint(10, 10));
    EXPECT_EQ(key->GetCurrentState(), 1);
    EXPECT_TRUE(key->GetIsOn());
    SendMouse(*key, QEvent::MouseButtonRelease, QPoint(10, 10));
    EXPECT_EQ(key->GetCurrentState(), 0);
    EXPECT_EQ(pressed->size(), 1u);
    EXPECT_EQ(released->size(), 1u);
    // A later style never clears it.
    key->SetStyle("LATCHING_GREY_RED");
    EXPECT_TRUE(key->IsMomentary());
}

TEST_F(SwitchWidgetTest, AMomentaryKeyOfOneStateStaysAtIt)
{
    cSwitchWidget* key = Placed();
    key->SetStyle("MOMENTARY_RED");
    key->SetNumberOfStates(1);
    auto changes = RecordSignal(key, &cSwitchWidget::StateChangedSignal);
    SendMouse(*key, QEvent::MouseButtonPress, QPoint(10, 10));
    EXPECT_EQ(key->GetCurrentState(), 0);
    SendMouse(*key, QEvent::MouseButtonRelease, QPoint(10, 10));
    EXPECT_EQ(key->GetCurrentState(), 0);
    EXPECT_TRUE(changes->empty());
}

// A radio group's keys and keys whose mouse control is suspended leave their
// state to whoever owns it, and only report the touch.
TEST_F(SwitchWidgetTest, RadioAndSuspendedKeysLeaveTheirStateAlone)
{
    cSwitchWidget* radio = Placed();
    radio->SetRadioSwitch(true);
    SendMouse(*radio, QEvent::MouseButtonPress, QPoint(10, 10));
    SendMouse(*radio, QEvent::MouseButtonRelease, QPoint(10, 10));
    EXPECT_EQ(radio->GetCurrentState(), 1) << "an off radio key comes on";
    SendMouse(*radio, QEvent::MouseButtonPress, QPoint(10, 10));
    SendMouse(*radio, QEvent::MouseButtonRelease, QPoint(10, 10));
    EXPECT_EQ(radio->GetCurrentState(), 1) << "an on radio key stays on";

    struct Case {
        const char* what;
        const char* style;
        bool pressActivated;
    };
    const Case cases[] = {
        {"press activated", "LATCHING_GREY_GREEN", true},
        {"release activated", "LATCHING_GREY_GREEN", false},
        {"momentary", "MOMENTARY_GREEN", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cSwitchWidget* key = Placed();
        key->SetStyle(c.style);
        key->SetPressActivated(c.pressActivated);
        key->SetMouseControlSuspended(true);
        auto pressed = RecordSignal(key, &cSwitchWidget::Pressed);
        auto released = RecordSignal(key, &cSwitchWidget::Released);
        SendMouse(*key, QEvent::MouseButtonPress, QPoint(10, 10));
        EXPECT_EQ(key->GetCurrentState(), 0);
        SendMouse(*key, QEvent::MouseButtonRelease, QPoint(10, 10));
        EXPECT_EQ(key->GetCurrentState(), 0);
        key->SetState(1);
        SendMouse(*key, QEvent::MouseButtonPress, QPoint(10, 10));
        SendMouse(*key, QEvent::MouseButtonRelease, QPoint(10, 10));
        EXPECT_EQ(key->GetCurrentState(), 1) << "set from elsewhere, kept";
        EXPECT_EQ(pressed->size(), 2u);
        EXPECT_EQ(released->size(), 2u);
    }
}

TEST_F(SwitchWidgetTest, PressAndHoldStepsOnceAfterTheHold)
{
    cSwitchWidget* key = Placed();
    key->SetPressAndHoldMode(true);
    QTimer* timer = key->GetPressAndHoldTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 1000);

    SendMouse(*key, QEvent::MouseButtonPress, QPoint(10, 10));
    EXPECT_EQ(key->GetCurrentState(), 0);
    EXPECT_TRUE(timer->isActive());
    key->PressAndHoldTimeout();  // the hold has lasted 1000 ms
    EXPECT_EQ(key->GetCurrentState(), 1);
    SendMouse(*key, QEvent::MouseButtonRelease, QPoint(10, 10));
    EXPECT_EQ(key->GetCurrentState(), 1);

    // Released early or slid off: cancelled.
    SendMouse(*key, QEvent::MouseButtonPress, QPoint(10, 10));
    SendMouse(*key, QEvent::MouseButtonRelease, QPoint(10, 10));
    EXPECT_FALSE(timer->isActive());
    SendMouse(*key, QEvent::MouseButtonPress, QPoint(10, 10));
    SendMouse(*key, QEvent::MouseMove, QPoint(200, 10));
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(key->IsPressed());
    SendMouse(*key, QEvent::MouseMove, QPoint(70, 10));  // back within 20 pixels
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(key->IsPressed());
    EXPECT_EQ(key->GetCurrentState(), 1);
}

TEST_F(SwitchWidgetTest, ReleaseActivatedStepsOnlyNearTheKey)
{
    cSwitchWidget* key = Placed();  // 60 x 30
    key->SetPressActivated(false);
    auto released = RecordSignal(key, &cSwitchWidget::Released);
    struct Case {
        QPoint at;
        UBYTE state;
        size_t releases;
    };
    const Case cases[] = {
        {{80, 10}, 0, 0},   // 21 pixels past the right edge
        {{10, -21}, 0, 0},  // 21 above
        {{79, 10}, 1, 1},   // 20 past
        {{10, 49}, 0, 2},   // 20 below
    };
    for (const Case& c : cases) {
        const UBYTE before = key->GetCurrentState();
        SendMouse(*key, QEvent::MouseButtonPress, QPoint(10, 10));
        EXPECT_EQ(key->GetCurrentState(), before) << "a press does not step it";
        SendMouse(*key, QEvent::MouseButtonRelease, c.at);
        EXPECT_EQ(key->GetCurrentState(), c.state) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(released->size(), c.releases);
    }
}

TEST_F(SwitchWidgetTest, InvertedShowsTheNextStateAndItsText)
{
    cSwitchWidget* key = Placed();
    key->SetFonts(mFonts->mStyleWhite10, mFonts->mStyleYellow10);
    key->SetLabelText("Off", "On");
    EXPECT_EQ(key->objectName(), QString("Off"));
    EXPECT_EQ(key->GetLabel()->GetText(), QString("Off"));
    key->SetInverted(true);
    EXPECT_EQ(key->GetCurrentState(), 0);
    EXPECT_EQ(key->GetDisplayState(), 1);
    EXPECT_EQ(key->GetLabelText(), QString("On"));
    EXPECT_EQ(key->GetLabel()->GetText(), QString("On"));
    key->SetState(1);
    EXPECT_EQ(key->GetDisplayState(), 0);
    EXPECT_EQ(key->GetLabel()->GetText(), QString("Off"));
    EXPECT_EQ(key->property("State").toUInt(), 1u);
    key->setProperty("State", 0x100u);  // the low 8 bits
    EXPECT_EQ(key->GetCurrentState(), 0);
    EXPECT_FALSE(key->property("OnOff").toBool());
    // Switches never take part in mouse redirection.
    key->setProperty("MousePressRedirect", true);
    key->setProperty("MouseReleaseRedirect", true);
    EXPECT_FALSE(key->CanMousePressRedirect());
    EXPECT_FALSE(key->CanMouseReleaseRedirect());
}

TEST_F(SwitchWidgetTest, LabelTextBeforeFontsFallsBack)
{
    cSwitchWidget* key = Placed();
    key->setObjectName("Mute");
    ExpectError("Call to SetLabelText() for unconstructed label! (use SetFonts() initially).");
    key->SetLabelText("MUTE");
    ASSERT_NE(key->GetLabel(), nullptr);
    EXPECT_EQ(key->GetLabel()->GetText(), QString("MUTE"));
    EXPECT_EQ(key->objectName(), QString("Mute"));
    EXPECT_EQ(key->GetLabel()->geometry(), QRect(2, 1, 56, 28));
    key->SetLabelXOffset(6);
    EXPECT_EQ(key->GetLabel()->geometry(), QRect(6, 1, 56, 28));
}

TEST_F(SwitchWidgetTest, LabelFollowsPressAndTakesTheDisabledStyle)
{
    cSwitchWidget* key = Placed();
    key->SetStyle("LATCHING_GREY_GREEN", true);
    key->SetFonts(mFonts->mStyleWhite12, mFonts->mStyleWhite12, mFonts->mStyleYellow12);
    key->SetLabelText("SOLO");
    cTextDisplay* label = key->GetLabel();
    EXPECT_EQ(label->pos(), QPoint(2, 1));
    SendMouse(*key, QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_EQ(label->pos(), QPoint(2, 2));
    SendMouse(*key, QEvent::MouseButtonRelease, QPoint(5, 5));
    EXPECT_EQ(label->pos(), QPoint(2, 1));

    auto yellowInk = [&] {
        const QImage image = RenderWidget(*label);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.alpha() > 128 && c.red() > 150 && c.green() > 150 && c.blue() < 100 ? 1 : 0;
            }
        return n;
    };
    EXPECT_EQ(yellowInk(), 0);
    key->setEnabled(false);
    EXPECT_GT(yellowInk(), 0);
    key->setEnabled(true);
    EXPECT_EQ(yellowInk(), 0);
}

// Pages often set their Apply and Cancel keys' enabled state before styling
// them: a key disabled before its fonts arrive is drawn as one disabled after,
// and takes its own style when enabled.
TEST_F(SwitchWidgetTest, AKeyDisabledBeforeItsFontsDrawsTheDisabledLabel)
{
    auto makeKey = [&](bool disableFirst) {
        cSwitchWidget* key = Placed();
        key->SetStyle("LATCHING_GREY_GREEN", true);
        if (disableFirst)
            key->setEnabled(false);
        key->SetFonts(mFonts->mStyleWhite12, mFonts->mStyleWhite12, mFonts->mStyleYellow12);
        key->SetLabelText("Apply");
        if (!disableFirst)
            key->setEnabled(false);
        return key;
    };
    cSwitchWidget* early = makeKey(true);
    cSwitchWidget* late = makeKey(false);
    ASSERT_NE(early->GetLabel(), nullptr);
    EXPECT_EQ(RenderWidget(*early->GetLabel()), RenderWidget(*late->GetLabel()));

    early->setEnabled(true);
    late->setEnabled(true);
    EXPECT_EQ(RenderWidget(*early->GetLabel()), RenderWidget(*late->GetLabel()));
    early->setEnabled(false);
    EXPECT_NE(RenderWidget(*early->GetLabel()), RenderWidget(*late->GetLabel())) << "the two styles differ";
}

TEST_F(SwitchWidgetTest, StatesOutOfRangeAreRefused)
{
    cSwitchWidget* key = Placed();
    key->SetNumberOfStates(256);
    EXPECT_EQ(key->GetNumberOfStates(), 256);
    key->SetState(255);
    EXPECT_EQ(key->GetCurrentState(), 255);
    EXPECT_EQ(key->NextState(), 0);

    ExpectError("NumberOfStates must be less that 256, the maximum number of discrete states a UBYTE can have");
    key->SetNumberOfStates(257);
    EXPECT_EQ(key->GetNumberOfStates(), 256);
    ExpectError("NumberOfStates must be at least 1");
    key->SetNumberOfStates(0);
    EXPECT_EQ(key->GetNumberOfStates(), 256);
    // A factory answering 0 is refused the same way.
    key->SetStyle("ZERO");
    EXPECT_EQ(key->GetNumberOfStates(), 256);
    key->SetStyle("THREE_WAY");
    EXPECT_EQ(key->GetNumberOfStates(), 3);

    key->SetState(0);
    ExpectError("SwitchValue out of range (3), mNumberOfStates: 3,  mCurrentState: 0");
    ExpectError("For: ");
    key->SetState(3);
    EXPECT_EQ(key->GetCurrentState(), 0);
}

TEST_F(SwitchWidgetTest, StateFromAnotherThreadRepaintsOnTheGuiThread)
{
    cSwitchWidget* key = Placed();
    key->SetFonts(mFonts->mStyleWhite10, mFonts->mStyleYellow10);
    key->SetLabelText("Off", "On");
    std::thread driver([key] { key->SetState(1); });
    driver.join();
    EXPECT_EQ(key->GetCurrentState(), 1);
    EXPECT_EQ(key->GetLabel()->GetText(), QString("Off")) << "the label waits for the GUI thread";
    QApplication::processEvents();
    EXPECT_EQ(key->GetLabel()->GetText(), QString("On"));
}

TEST_F(SwitchWidgetTest, DeletionIsAnnouncedWhileComplete)
{
    auto* key = new cSwitchWidget;
    int announcements = 0;
    bool wasSwitch = false;
    QObject::connect(key, &cSwitchControlWidget::AboutToBeDeleted, [&] {
        if (++announcements == 1)
            wasSwitch = qobject_cast<cSwitchWidget*>(key) != nullptr;
    });
    delete key;
    EXPECT_EQ(announcements, 2);
    EXPECT_TRUE(wasSwitch);
}

// The hand-painted key: a glossy rounded body, green when on, near black when
// off, grey when disabled, shrunk while held.
TEST_F(SwitchWidgetTest, HandPaintedKeyPixels)
{
    cSwitchWidget* key = Placed(QSize(100, 40));
    key->SetManualOnColour(QColor(0, 200, 0));
    const QImage off = RenderWidget(*key);
    key->SetState(1);
    const QImage on = RenderWidget(*key);

    // Corner outside the rounding stays clear; the body centre is painted.
    EXPECT_EQ(qAlpha(on.pixel(1, 1)), 0);
    EXPECT_EQ(qAlpha(on.pixel(50, 20)), 255);
    // Below the gloss's top half: body under white at alpha 90.
    const QColor centreOn = on.pixelColor(50, 28);
    const QColor centreOff = off.pixelColor(50, 28);
    EXPECT_NEAR(centreOn.red(), 90, 12);
    EXPECT_GT(centreOn.green(), 170);
    EXPECT_NEAR(centreOn.blue(), 90, 12);
    EXPECT_NEAR(centreOff.red(), 90, 12);
    EXPECT_LT(centreOff.green(), 120);
    EXPECT_GT(centreOff.green(), centreOff.red());
    // The outline is black under the gloss: darker than the body beside it.
    EXPECT_LT(on.pixelColor(50, 2).green(), centreOn.green());

    // Held: shrunk by 5 percent about the centre, so the left edge clears.
    SendMouse(*key, QEvent::MouseButtonPress, QPoint(50, 20));
    key->SetState(1);
    const QImage held = RenderWidget(*key);
    EXPECT_GT(qAlpha(on.pixel(2, 20)), 200);
    EXPECT_LT(qAlpha(held.pixel(2, 20)), 60);
    SendMouse(*key, QEvent::MouseButtonRelease, QPoint(50, 20));

    // Disabled: tinted grey where the key has pixels only.
    key->setEnabled(false);
    const QImage disabled = RenderWidget(*key);
    const QColor grey = disabled.pixelColor(50, 28);
    EXPECT_LT(std::abs(grey.green() - grey.red()), 50);
    EXPECT_LT(grey.green(), centreOn.green());
    EXPECT_EQ(qAlpha(disabled.pixel(1, 1)), 0);

    // No room: nothing painted.
    key->resize(2, 2);
    EXPECT_EQ(qAlpha(RenderWidget(*key).pixel(0, 0)), 0);
}

TEST_F(SwitchWidgetTest, SwitchImageSetsAndTheirCache)
{
    cSwitchImages images(2);
    QPixmap face(4, 4);
    images.SetPixmap(1, cSwitchImages::DOWN, face);
    EXPECT_EQ(images.GetDownPixmap(1).cacheKey(), face.cacheKey());
    EXPECT_TRUE(images.GetUpPixmap(1).isNull());
    ExpectError("cSwitchImages::SetPixmap() where a Pixmap already exists! Are you sure you meant to do this?");
    QPixmap other(4, 4);
    images.SetPixmap(1, cSwitchImages::DOWN, other);
    EXPECT_EQ(images.GetDownPixmap(1).cacheKey(), other.cacheKey());
    ExpectError("out of range (states: 2)");
    images.SetPixmap(2, cSwitchImages::UP, face);
    EXPECT_TRUE(images.GetUpPixmap(2).isNull());
    ExpectError("cSwitchImages::Paint: mNumberOfStates: 2,  StateIndex: 5,  DisplayState: 0,  NULL");
    images.Paint(nullptr, 5, cSwitchImages::UP, 0, 0, 0, 0);

    cSwitchImageFactory* cache = cSwitchImageFactory::Instance();
    std::shared_ptr<cSwitchImages> first = cache->GetSwitchImages(QSize(30, 20), "THREE_STATE");
    EXPECT_EQ(first->GetNumberOfStates(), 3);
    EXPECT_EQ(cache->GetSwitchImages(QSize(30, 20), "THREE_STATE"), first);
    EXPECT_EQ(cache->GetSwitchImagesByKey(QSize(30, 20), "THREE_STATE"), first);
    EXPECT_EQ(cache->GetSwitchImagesByKey(QSize(20, 30), "THREE_STATE"), nullptr);
    EXPECT_EQ(cache->GetDefaultNumberOfSwitchStates("ONE_SHOT"), 1);
    EXPECT_EQ(mImages->mCalls.size(), 1u);
    // A replaced set stays alive for the switches that paint it.
    auto replacement = std::make_shared<cSwitchImages>(2);
    cache->SetSwitchImagesByKey(QSize(30, 20), "THREE_STATE", replacement);
    EXPECT_EQ(cache->GetSwitchImages(QSize(30, 20), "THREE_STATE"), replacement);
    EXPECT_EQ(first->GetNumberOfStates(), 3);

    // A set nobody holds goes, and is made again when next asked for; the
    // cache forgets its key at the next miss.
    std::weak_ptr<cSwitchImages> watched = replacement;
    replacement.reset();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(cache->GetSwitchImagesByKey(QSize(30, 20), "THREE_STATE"), nullptr);
    EXPECT_EQ(cache->GetNumberOfHeldSets(), 0);
    std::shared_ptr<cSwitchImages> again = cache->GetSwitchImages(QSize(30, 20), "THREE_STATE");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(mImages->mCalls.size(), 2u);
    EXPECT_EQ(cache->GetNumberOfHeldSets(), 1);

    // The sets held outlive the cache.
    cSwitchImageFactory::DeleteInstance();
    cSwitchImageFactory::DeleteInstance();
    EXPECT_EQ(cSwitchImageFactory::Instance()->GetSwitchImagesByKey(QSize(30, 20), "THREE_STATE"), nullptr);
    EXPECT_EQ(first->GetNumberOfStates(), 3);
    EXPECT_EQ(again->GetUpPixmap(2).size(), QSize(30, 20));
}

// Pages once left keep no sets: a switch holds the factory's set while it
// is shown and lets it go when hidden or deleted, and draws the same when
// shown again; a set still shown elsewhere stays shared.
TEST_F(SwitchWidgetTest, ASwitchHoldsTheFactorysSetOnlyWhileShown)
{
    ShowForm();
    cSwitchImageFactory* cache = cSwitchImageFactory::Instance();
    const QSize size(60, 30);
    auto* left = new QWidget(&mForm);
    auto* right = new QWidget(&mForm);
    for (QWidget* page : {left, right})
        page->resize(200, 100);
    auto* key = new cSwitchWidget(left);
    key->resize(size);
    key->SetStyle("LATCHING_GREY_RED");
    key->SetState(1);
    auto* twin = new cSwitchWidget(right);
    twin->resize(size);
    twin->SetStyle("LATCHING_GREY_RED");
    cSwitchImages own(2);
    QPixmap ownFace(size);
    ownFace.fill(Qt::yellow);
    own.SetPixmap(0, cSwitchImages::UP, ownFace);
    auto* fixed = new cSwitchWidget(left);
    fixed->resize(size);
    fixed->SetSwitchImages(&own);
    left->show();
    right->show();
    QApplication::processEvents();
    ASSERT_EQ(mImages->mCalls.size(), 1u);
    ASSERT_EQ(key->GetSwitchImages(), twin->GetSwitchImages());
    const QImage before = RenderWidget(*key);
    EXPECT_EQ(before.pixel(30, 15), Face(1, cSwitchImages::UP));

    left->hide();
    EXPECT_EQ(cache->GetSwitchImagesByKey(size, "LATCHING_GREY_RED").get(), twin->GetSwitchImages())
        << "still shown on the other page";
    right->hide();
    EXPECT_EQ(cache->GetSwitchImagesByKey(size, "LATCHING_GREY_RED"), nullptr) << "no shown switch holds it";
    EXPECT_EQ(cache->GetNumberOfHeldSets(), 0);

    // Shown again, the switch asks anew and draws what a new switch draws.
    left->show();
    QApplication::processEvents();
    EXPECT_EQ(mImages->mCalls.size(), 2u);
    EXPECT_EQ(cache->GetNumberOfHeldSets(), 1);
    EXPECT_EQ(RenderWidget(*key), before);
    auto* fresh = new cSwitchWidget(left);
    fresh->resize(size);
    fresh->SetStyle("LATCHING_GREY_RED");
    fresh->SetState(1);
    fresh->show();
    EXPECT_EQ(RenderWidget(*fresh), before);
    EXPECT_EQ(fresh->GetSwitchImages(), key->GetSwitchImages());
    // A set the caller gave is the caller's: kept through hide and show.
    EXPECT_EQ(fixed->GetSwitchImages(), &own);
    EXPECT_EQ(RenderWidget(*fixed).pixel(30, 15), QColor(Qt::yellow).rgba());

    // Deleted, its switches let it go; the hidden page's twin has none.
    delete key;
    delete fresh;
    delete fixed;
    EXPECT_EQ(cache->GetNumberOfHeldSets(), 0);
    EXPECT_EQ(mImages->mCalls.size(), 2u);
}

TEST_F(SwitchWidgetTest, NoSwitchImageFactoryInstalled)
{
    gProjectSwitchImageFactory = nullptr;
    ExpectError("No switch image factory installed for LATCHING_GREY_RED");
    EXPECT_EQ(cSwitchImageFactory::Instance()->GetSwitchImages(QSize(10, 10), "LATCHING_GREY_RED"), nullptr);
    EXPECT_EQ(cSwitchImageFactory::Instance()->GetDefaultNumberOfSwitchStates("LATCHING_GREY_RED"), 1);
    // The switch falls back to painting itself.
    cSwitchWidget* key = Placed();
    key->SetStyle("LATCHING_GREY_RED");
    EXPECT_EQ(key->GetSwitchImages(), nullptr);
    EXPECT_EQ(qAlpha(RenderWidget(*key).pixel(30, 15)), 255);
}

} // namespace
