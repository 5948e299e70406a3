// Value widgets: relative drags and the fine modifier, presses while mouse
// control is suspended, the hidden pointer, the factory's keys, the slider and
// width bars sampled pixel by pixel, text layout, padding and enable changes.
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "CountingFactories.h"
#include "DragTestSupport.h"
#include "SignalLog.h"
#include "TextSourceDoubles.h"
#include "WidgetTestSupport.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>

#include <cmath>
#include <thread>

namespace {

// Opens the gate of the public attachment requests, so a test sees them.
class cRequestingValueWidget : public cValueWidget
{
public:
    using cValueWidget::cValueWidget;
    // The flag is a protected member of the base, so only a derived class can set it. Without it
    // ToggleConnection would stay silent in the suspended press test.
    void OpenRequests() { mExternalRequestsEnabled = true; }
};

// Holds what the tests share: a graphics factory that records its calls, and the bar's colours
// when attached (orange) and when not (grey). Widgets are locals of the tests, so they are gone
// before the factory is.
class ValueWidgetTest : public cFontsTest
{
protected:
    // A plain or slider widget of the size, at position 0.5.
    std::unique_ptr<cRequestingValueWidget> Make(cValueWidgetBase::eDisplayStyle style, QSize size = QSize(100, 40))
    {
        // UpdateToPos queues the redraw of the bar, so the posted events are sent before the
        // widget is handed out. Otherwise a test could sample a bar drawn for an earlier position,
        // or find a redraw still waiting.
        auto widget = std::make_unique<cRequestingValueWidget>(mFonts->mStyleWhite12, size, style);
        widget->UpdateToPos(0.5f);
        QCoreApplication::sendPostedEvents();
        return widget;
    }
    // Converted to plain ARGB so that pixels can be compared by value with those of the pixmaps.
    static QImage Render(QWidget& widget) { return RenderWidget(widget).convertToFormat(QImage::Format_ARGB32); }
    // With the attached look's drop shadow: only a grab draws through the effect.
    static QImage Grab(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

    cInstalledGraphicsFactory mFactory;
    const QColor kOrange{247, 173, 52};
    const QColor kGrey{189, 189, 189};
};

// A drag adds the distance moved to the position, right and up counting as positive, and the
// result is held between 0 and 1. A move that leaves the position as it was emits no
// PositionChanged.
TEST_F(ValueWidgetTest, DragsMoveRelativelyRightOrUpAndClamp)
{
    struct Case {
        const char* what;
        std::initializer_list<QPoint> moves;
        Qt::KeyboardModifiers modifiers;
        float expected;
        size_t changes;
    };
    // The press is at (10, 20) and the start position 0.5. As 135 px is worth 0.5, the whole range
    // takes 270 px and 27 px is worth 0.1. Control divides that by eight: 0.1 / 8 = 0.0125, giving
    // 0.5125. In the cancelling case 20 px right adds what 20 px down takes away. Two moves of 27
    // px, right and then up, go from 0.5 to 0.6 to 0.7.
    const Case cases[] = {
        {"135 px right reaches the top", {{145, 20}}, Qt::NoModifier, 1.0f, 1},
        {"a further pixel right changes nothing", {{145, 20}, {146, 20}}, Qt::NoModifier, 1.0f, 1},
        {"27 px up with Control moves an eighth", {{10, -7}}, Qt::ControlModifier, 0.5125f, 1},
        {"right and down alike cancel out", {{30, 40}}, Qt::NoModifier, 0.5f, 0},
        {"left past the bottom clamps", {{-300, 20}, {-320, 20}}, Qt::NoModifier, 0.0f, 1},
        {"two moves add up", {{37, 20}, {37, -7}}, Qt::NoModifier, 0.7f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto widget = Make(cValueWidgetBase::DISPLAY_STYLE_NORMAL);
        auto changes = RecordSignal(widget.get(), &cUserControl::PositionChanged);
        PressAndMove(*widget, QPoint(10, 20), c.moves, c.modifiers);
        // Compared as floats within a few units of the last place, since steps such as 0.1 have no
        // exact binary form.
        EXPECT_FLOAT_EQ(widget->GetPosition(), c.expected);
        EXPECT_EQ(changes->size(), c.changes);
        // The cancelling case records no change, and calling back() on an empty list would be
        // undefined.
        if (!changes->empty()) {
            EXPECT_FLOAT_EQ(std::get<0>(changes->back()), c.expected);
        }
        // The button is still held after PressAndMove, so the drag is ended here, after the
        // checks.
        SendPointer(*widget, QEvent::MouseButtonRelease, QPoint(0, 0));
    }
}

TEST_F(ValueWidgetTest, TheProgramSettingTheSamePositionTellsNobodyButANaNAlways)
{
    auto widget = Make(cValueWidgetBase::DISPLAY_STYLE_NORMAL);
    auto changes = RecordSignal(widget.get(), &cUserControl::PositionChanged);
    widget->SetCurrentPos(0.5f);
    EXPECT_TRUE(changes->empty()) << "the position it already has";
    widget->SetCurrentPos(0.8f);
    widget->SetCurrentPos(0.8f);
    // One entry for two equal calls: the first moved the widget from 0.5 to 0.8, the second found
    // it already there.
    ASSERT_EQ(changes->size(), 1u);
    EXPECT_FLOAT_EQ(std::get<0>(changes->back()), 0.8f);
    // Both calls pass the test for a changed position, so the count goes from 1 to 3. Code that
    // keeps sending a NaN therefore notifies the listeners each time.
    widget->SetCurrentPos(std::nanf(""));
    widget->SetCurrentPos(std::nanf(""));
    EXPECT_EQ(changes->size(), 3u) << "a NaN is never equal to the one before";
}

TEST_F(ValueWidgetTest, PressDragsAndShowsAttachedUntilRelease)
{
    auto widget = Make(cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    widget->SetReportMousePressTimes(true);
    auto dragging = RecordSignal(widget.get(), &cUserControl::DraggingChanged);
    auto presses = RecordSignal(widget.get(), &cValueWidgetBase::Pressed);
    auto releases = RecordSignal(widget.get(), &cValueWidgetBase::Released);
    auto times = RecordSignal(widget.get(), &cValueWidgetBase::MousePressTime);

    // The clock is read on both sides of the press, so the reported time can be checked without
    // knowing it exactly. Equal values are allowed because all three readings may fall within the
    // same millisecond.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    SendPointer(*widget, QEvent::MouseButtonPress, QPoint(10, 10));
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    // A press starts the drag and shows the attached look without any attachment having been made;
    // the release takes both back.
    EXPECT_TRUE(widget->IsDragging());
    EXPECT_TRUE(widget->IsDisplayedAsConnected());
    EXPECT_EQ(presses->size(), 1u);
    ASSERT_EQ(times->size(), 1u);
    EXPECT_GE(std::get<0>(times->front()), before);
    EXPECT_LE(std::get<0>(times->front()), after);
    // The bar turns orange at once, before any event loop.
    EXPECT_TRUE(PixelNear(Grab(*widget).pixel(20, 34), kOrange, 2));

    SendPointer(*widget, QEvent::MouseButtonRelease, QPoint(10, 10));
    EXPECT_FALSE(widget->IsDragging());
    EXPECT_FALSE(widget->IsDisplayedAsConnected());
    // With the attached look gone there is no shadow to draw through, so a plain render is enough.
    EXPECT_TRUE(PixelNear(Render(*widget).pixel(20, 34), kGrey, 2));
    // DraggingChanged comes once for the press and once for the release. The size is asserted
    // because the next lines index both entries.
    ASSERT_EQ(dragging->size(), 2u);
    EXPECT_TRUE(std::get<0>(dragging->at(0)));
    EXPECT_FALSE(std::get<0>(dragging->at(1)));
    EXPECT_EQ(releases->size(), 1u);

    // Other buttons are ignored entirely.
    SendPointer(*widget, QEvent::MouseButtonPress, QPoint(10, 10), Qt::NoModifier, Qt::RightButton);
    EXPECT_FALSE(widget->IsDragging());
    EXPECT_EQ(presses->size(), 1u);
    EXPECT_EQ(times->size(), 1u);
}

// While mouse control is suspended, a press emits ToggleConnection instead of starting a drag,
// though Pressed is still emitted. Forcing mouse control overrides the suspension.
TEST_F(ValueWidgetTest, SuspendedPressAsksForTheRotaryInsteadOfDragging)
{
    auto widget = Make(cValueWidgetBase::DISPLAY_STYLE_NORMAL);
    // The toggle request passes through the gate for public requests, so it must be open before
    // the press.
    widget->OpenRequests();
    widget->SetMouseControlSuspended(true);
    auto dragging = RecordSignal(widget.get(), &cUserControl::DraggingChanged);
    auto toggles = RecordSignal(widget.get(), &cUserControl::ToggleConnection);
    auto presses = RecordSignal(widget.get(), &cValueWidgetBase::Pressed);

    // The pointer moves 90 px to the right, which would take a dragging widget from 0.5 to about
    // 0.83. The position must stay at 0.5.
    PressAndMove(*widget, QPoint(10, 20), {{100, 20}});
    EXPECT_TRUE(dragging->empty());
    EXPECT_EQ(toggles->size(), 1u);
    EXPECT_EQ(presses->size(), 1u);
    EXPECT_FALSE(widget->IsDisplayedAsConnected());
    EXPECT_FLOAT_EQ(widget->GetPosition(), 0.5f);
    SendPointer(*widget, QEvent::MouseButtonRelease, QPoint(100, 20));

    // Forced mouse control drags whatever the suspension.
    widget->SetMouseControlForced(true);
    PressAndMove(*widget, QPoint(10, 20), {{37, 20}});
    // Only the start of the drag has been reported, as the release comes later. The toggle count
    // stays at 1 from the first press, since a forced press asks for nothing.
    EXPECT_EQ(dragging->size(), 1u);
    EXPECT_EQ(toggles->size(), 1u);
    EXPECT_FLOAT_EQ(widget->GetPosition(), 0.6f);
    SendPointer(*widget, QEvent::MouseButtonRelease, QPoint(37, 20));
}

// A press hides the pointer and remembers where it was; the matching release shows it again and
// puts it back. The remembered place must serve one release only.
TEST_F(ValueWidgetTest, PointerIsHiddenWhilePressedAndPutBack)
{
    auto widget = Make(cValueWidgetBase::DISPLAY_STYLE_NORMAL);
    const QPoint home(300, 200);
    QCursor::setPos(home);
    // The position is read back instead of assumed, because the platform may not place the pointer
    // exactly where it was asked to.
    const QPoint start = QCursor::pos();
    SendPointer(*widget, QEvent::MouseButtonPress, QPoint(10, 10));
    EXPECT_EQ(widget->cursor().shape(), Qt::BlankCursor);
    // The pointer is moved away during the press; otherwise it would be at the start anyway and
    // putting it back could not be seen.
    QCursor::setPos(start + QPoint(50, 50));
    SendPointer(*widget, QEvent::MouseButtonRelease, QPoint(60, 60));
    EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(QCursor::pos(), start);

    // A release with no press of its own leaves the pointer where it is.
    QCursor::setPos(start + QPoint(20, 0));
    const QPoint moved = QCursor::pos();
    // The earlier press has already been matched, so its remembered position must not be used
    // again. If it were, the pointer would jump back 20 px.
    SendPointer(*widget, QEvent::MouseButtonRelease, QPoint(60, 60));
    EXPECT_EQ(QCursor::pos(), moved);

    // With mouse move control off nothing hides, moves or changes.
    widget->SetMouseMoveControlEnabled(false);
    PressAndMove(*widget, QPoint(10, 20), {{100, 20}});
    EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FLOAT_EQ(widget->GetPosition(), 0.5f);
    // The pointer is moved between press and release, so a position wrongly remembered by the
    // press would show up as a jump.
    QCursor::setPos(moved + QPoint(5, 5));
    const QPoint elsewhere = QCursor::pos();
    SendPointer(*widget, QEvent::MouseButtonRelease, QPoint(100, 20));
    EXPECT_EQ(QCursor::pos(), elsewhere);
}

// The background key depends on the display style, and the width widget ends its slider key with
// WIDTH. The active, inactive and disabled backgrounds are all fetched while the widget is being
// made.
TEST_F(ValueWidgetTest, BackgroundKeysFollowStyleAndCustomSuffix)
{
    struct Case {
        const char* what;
        std::function<std::unique_ptr<cValueWidgetBase>()> make;
        const char* activeKey;
    };
    const sFontStyle& font = mFonts->mStyleWhite12;
    const Case cases[] = {
        {"plain", [&] { return std::make_unique<cValueWidget>(font, QSize(80, 30), cValueWidgetBase::DISPLAY_STYLE_NORMAL); },
         "VALUE_ACTIVE"},
        {"slider", [&] { return std::make_unique<cValueWidget>(font, QSize(80, 31), cValueWidgetBase::DISPLAY_STYLE_SLIDER); },
         "VALUE_ACTIVE_SLIDER_"},
        {"width",
         [&] {
             // The size is fixed before Init, so that the backgrounds Init fetches are requested
             // at 80 x 32, as the size check below expects.
             auto widget = std::make_unique<cWidthValueWidget>();
             widget->setFixedSize(80, 32);
             widget->Init(font, cValueWidgetBase::DISPLAY_STYLE_SLIDER);
             return std::unique_ptr<cValueWidgetBase>(std::move(widget));
         },
         "VALUE_ACTIVE_SLIDER_WIDTH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared before the widget is made, so the recorded calls belong to this case alone.
        mFactory->mCalls.clear();
        auto widget = c.make();
        const QString active(c.activeKey);
        QString inactive = active, disabled = active;
        // The other two keys follow from the active one: VALUE_ACTIVE_SLIDER_ becomes
        // VALUE_INACTIVE_SLIDER_ and VALUE_DISABLED_SLIDER_.
        inactive.replace("ACTIVE", "INACTIVE");
        disabled.replace("ACTIVE", "DISABLED");
        for (const QString& key : {inactive, active, disabled}) {
            // At least one fetch is required and not exactly one, so a widget may ask for the same
            // background again.
            EXPECT_GE(mFactory->Count(key), 1) << key.toStdString();
        }
        for (const auto& call : mFactory->mCalls) {
            EXPECT_EQ(call.mOperation, "GetValueWidgetBase");
            if (call.mStyle == active) {
                EXPECT_EQ(call.mSize, widget->size());
            }
        }
    }

    // Text-only widgets fetch nothing.
    mFactory->mCalls.clear();
    cValueWidget textOnly(font, QSize(80, 30), cValueWidgetBase::DISPLAY_STYLE_TEXT_ONLY);
    EXPECT_TRUE(mFactory->mCalls.empty());
    // With no background, a corner away from the text stays fully transparent.
    EXPECT_TRUE(RenderWidget(textOnly).pixelColor(1, 1).alpha() == 0);
}

TEST_F(ValueWidgetTest, PaintsTheBackgroundOfItsState)
{
    // Each row names the getter of the pixmap that should be painted. Being disabled takes
    // precedence over being attached, and the fixed style shows its inactive background whatever
    // the state.
    struct Case {
        const char* what;
        cValueWidgetBase::eDisplayStyle style;
        bool enabled;
        bool attached;
        const QPixmap& (cValueWidgetBase::*expected)() const;
    };
    const Case cases[] = {
        {"idle", cValueWidgetBase::DISPLAY_STYLE_NORMAL, true, false, &cValueWidgetBase::GetInactivePixmap},
        {"attached", cValueWidgetBase::DISPLAY_STYLE_NORMAL, true, true, &cValueWidgetBase::GetActivePixmap},
        {"disabled", cValueWidgetBase::DISPLAY_STYLE_NORMAL, false, true, &cValueWidgetBase::GetDisabledPixmap},
        {"fixed attached", cValueWidgetBase::DISPLAY_STYLE_FIXED, true, true, &cValueWidgetBase::GetInactivePixmap},
        {"fixed disabled", cValueWidgetBase::DISPLAY_STYLE_FIXED, false, false, &cValueWidgetBase::GetInactivePixmap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto widget = Make(c.style, QSize(90, 30));
        const QRgb inactive = widget->GetInactivePixmap().toImage().pixel(1, 1);
        const QRgb active = widget->GetActivePixmap().toImage().pixel(1, 1);
        const QRgb disabled = widget->GetDisabledPixmap().toImage().pixel(1, 1);
        // The three backgrounds must differ at the sampled pixel. If two were alike, the
        // comparison below could pass with the wrong one painted.
        ASSERT_TRUE(inactive != active && active != disabled && inactive != disabled);
        widget->setEnabled(c.enabled);
        if (c.attached)
            widget->ConnectedToExternalControl();
        // The attached look may add a shadow effect, so the widget is grabbed and not just
        // rendered.
        EXPECT_EQ(Grab(*widget).pixel(1, 1), ((*widget).*(c.expected))().toImage().pixel(1, 1));
    }
}

TEST_F(ValueWidgetTest, SliderBarSpansThePositionInColourOfTheAttachment)
{
    auto widget = Make(cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    // In a widget 40 px high, a band of 9 leaves rows 0 to 30 for the text and rows 31 to 39 for
    // the bar. Row 34, sampled throughout these tests, lies inside the band.
    EXPECT_EQ(widget->SliderBandHeight(), 9);
    EXPECT_NEAR(widget->GetSliderLeft(), 3.0, 0.01);
    EXPECT_NEAR(widget->GetSliderWidth(), 94.5, 0.01);

    // The slider pixmap holds the bar alone, without the background, so every unlit sample must be
    // fully transparent.
    const QImage bar = widget->GetSliderPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    struct Sample {
        QPoint at;
        bool lit;
    };
    // At 0.5 the bar ends at 3 + 0.5 x 94.5, inside the rounded band at the bottom.
    const Sample samples[] = {{{20, 34}, true}, {{49, 34}, true}, {{52, 34}, false}, {{80, 34}, false},
                              {{20, 25}, false}, {{20, 39}, false}, {{0, 34}, false}};
    for (const Sample& s : samples) {
        SCOPED_TRACE(testing::Message() << s.at.x() << "," << s.at.y());
        EXPECT_TRUE(PixelNear(bar.pixel(s.at), s.lit ? kGrey : QColor(0, 0, 0, 0), 2));
    }

    // Attached to the external controller: orange, through the control's own signal.
    widget->ConnectedToExternalControl();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(PixelNear(Grab(*widget).pixel(20, 34), kOrange, 2));
    widget->DisconnectedFromExternalControl();
    EXPECT_TRUE(PixelNear(Render(*widget).pixel(20, 34), kGrey, 2));

    // A disabled slider shows no bar.
    widget->setEnabled(false);
    // Without a bar, the background shows through, so the pixel must equal the disabled pixmap
    // exactly.
    EXPECT_EQ(Render(*widget).pixel(20, 34), widget->GetDisabledPixmap().toImage().pixel(20, 34));
}

TEST_F(ValueWidgetTest, SliderResizedWhileDisabledDrawsItsBarAtTheNewSize)
{
    auto widget = Make(cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    widget->setEnabled(false);
    widget->setFixedSize(200, 40);
    // The widget is never shown, and Qt holds back the resize event of a hidden widget. It is
    // delivered by hand here, while the widget is still disabled.
    ResizeNow(*widget, QSize(200, 40));
    widget->setEnabled(true);
    widget->UpdateToPos(1.0f);
    QCoreApplication::sendPostedEvents();
    const QImage bar = widget->GetSliderPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    // Column 190 exists only at the new width. Asserting the width first keeps the next line from
    // reading outside the image.
    ASSERT_EQ(bar.width(), 200);
    EXPECT_TRUE(PixelNear(bar.pixel(190, 34), kGrey, 2));
}

// UpdateToPos may be called from a driver's thread. The position changes at once, but pixmaps may
// only be drawn on the GUI thread, so the redraw is posted there.
TEST_F(ValueWidgetTest, DriverMovesFromAnotherThreadRedrawTheBarOnTheGuiThread)
{
    auto widget = Make(cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    std::thread driver([&] { widget->UpdateToPos(0.25f); });
    // Joining before the position is read means that no two threads touch the widget at the same
    // time.
    driver.join();
    EXPECT_FLOAT_EQ(widget->GetPosition(), 0.25f);
    auto pixel = [&](int x) { return widget->GetSliderPixmap().toImage().pixel(x, 34); };
    // The old bar for 0.5 reaches x = 50.25 and covers column 40. The new one for 0.25 ends at 3 +
    // 0.25 x 94.5, about 26.6, so column 40 goes dark while column 20 stays lit.
    EXPECT_NE(qAlpha(pixel(40)), 0);  // still the old bar: the redraw is queued
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(qAlpha(pixel(40)), 0);
    EXPECT_NE(qAlpha(pixel(20)), 0);
}

TEST_F(ValueWidgetTest, WidthBarGrowsBothWaysFromTheMiddle)
{
    cWidthValueWidget widget;
    widget.setFixedSize(100, 40);
    widget.Init(mFonts->mStyleWhite12, cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    // Columns expected to be lit and dark on row 34. At 0.5 the bar runs from about 26.4 to 73.6,
    // so 30 and 70 are lit while 20 and 80 are dark. At 1.0 it runs from about 2.8 to 97.2, and at
    // 0 there is no bar.
    struct Case {
        float position;
        std::vector<int> lit;
        std::vector<int> dark;
    };
    // At 0.5 the bar is 47.25 wide about x = 50.
    const Case cases[] = {
        {0.0f, {}, {20, 49, 50, 80}},
        {0.5f, {30, 50, 70}, {20, 80}},
        {1.0f, {5, 50, 95}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        widget.UpdateToPos(c.position);
        // The redraw is queued; without this the pixmap would still show the bar of the case
        // before.
        QCoreApplication::sendPostedEvents();
        const QImage bar = widget.GetSliderPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        for (int x : c.lit)
            EXPECT_TRUE(PixelNear(bar.pixel(x, 34), kGrey, 2)) << x;
        for (int x : c.dark)
            EXPECT_EQ(qAlpha(bar.pixel(x, 34)), 0) << x;
    }
}

TEST_F(ValueWidgetTest, TextsSitAboveTheBarAndWithinThePadding)
{
    // The interpreter is declared before the widget connected to it and so outlives it.
    cTestValueInterpreter interpreter;
    interpreter.mValue = "-12";
    interpreter.mUnits = "dB";
    auto widget = Make(cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    widget->ConnectToValueInterpreter(&interpreter);
    EXPECT_EQ(widget->GetText(), QString("-12 dB"));
    cTextDisplay* value = widget->GetTextDisplay();
    cTextDisplay* units = widget->GetUnitsTextDisplay();
    // The text is centred in the 31 rows above the 9 px band, not in the full height of 40.
    EXPECT_EQ(value->y(), (31 - value->height()) / 2);
    EXPECT_LE(value->geometry().bottom(), 30);
    // Value and units share a baseline: top plus ascent is equal for both, even if their fonts
    // differ in height.
    EXPECT_EQ(value->y() + value->GetAscent(), units->y() + units->GetAscent());

    widget->SetTwinTextAlignment(cUIUtility::ALIGN_LEFT, 6);
    EXPECT_EQ(value->x(), 6);
    widget->SetTwinTextAlignment(cUIUtility::ALIGN_RIGHT, 6);
    // QRect::right() is the last column inside the rectangle, so a padding of 6 in a width of 100
    // gives 100 - 6 - 1 = 93.
    EXPECT_EQ(units->geometry().right(), 93);

    interpreter.Set("7", "");
    // The space between value and units stays when the units are empty, so code comparing GetText
    // must allow for it.
    EXPECT_EQ(widget->GetText(), QString("7 "));

    // The displays take their names from the widget's, also when it is named after construction.
    widget->setObjectName("Gain");
    EXPECT_EQ(value->objectName(), QString("Gain ValueTextDisplay"));
    EXPECT_EQ(units->objectName(), QString("Gain UnitsTextDisplay"));
}

// A value wider than the field's face is shown in its fonts made smaller
// until the pair fits inside the outline; a shorter value, a wider field and
// a new style take the given fonts back. Disabled, the fitted text keeps the
// disabled colour.
TEST_F(ValueWidgetTest, ATextTooWideForTheFaceShrinksUntilItFitsAndGrowsBack)
{
    cTestValueInterpreter interpreter;
    interpreter.mValue = "7";
    interpreter.mUnits = "ms";
    auto widget = Make(cValueWidgetBase::DISPLAY_STYLE_SLIDER, QSize(60, 40));
    widget->ConnectToValueInterpreter(&interpreter);
    cTextDisplay* value = widget->GetTextDisplay();
    cTextDisplay* units = widget->GetUnitsTextDisplay();
    const int inset = widget->TextFrameInset();
    ASSERT_GT(inset, 0);
    // Fonts are compared by pointer: a fitted text points to another sFont, and an unfitted one to
    // the very font it was given.
    const sFont* given = mFonts->mStyleWhite12.mFont;
    // The pair fits if it starts and ends within the inset on both sides and its widths together
    // do not exceed what is left between them.
    auto pairInside = [&] {
        return value->x() >= inset && units->geometry().right() < widget->width() - inset &&
               value->width() + units->width() <= widget->width() - 2 * inset;
    };
    EXPECT_EQ(value->GetFontStyle().mFont, given);

    interpreter.Set("170.58", "ms");
    EXPECT_NE(value->GetFontStyle().mFont, given);
    EXPECT_LT(value->GetFontStyle().mFont->mQFont.pixelSize(), given->mQFont.pixelSize());
    EXPECT_EQ(value->GetFontStyle().mFont->mQFont.family(), given->mQFont.family());
    // Fitting replaces the font only; the colour is still the very object of the given style.
    EXPECT_EQ(value->GetFontStyle().mColour, mFonts->mStyleWhite12.mColour);
    EXPECT_TRUE(pairInside()) << value->geometry().x() << " " << units->geometry().right();
    EXPECT_EQ(widget->GetText(), QString("170.58 ms"));

    widget->setEnabled(false);
    // Disabling hides the text by a transparent colour, not by removing it, so its layout must
    // stay fitted meanwhile.
    EXPECT_EQ(value->GetFontStyle().mColour->alpha(), 0) << "disabled, the text stays hidden";
    EXPECT_TRUE(pairInside());
    widget->setEnabled(true);
    EXPECT_EQ(value->GetFontStyle().mColour, mFonts->mStyleWhite12.mColour);

    interpreter.Set("7", "ms");
    EXPECT_EQ(value->GetFontStyle().mFont, given) << "a short value takes the given font back";
    EXPECT_EQ(units->GetFontStyle().mFont, given);

    // The long value is set again so that the text is already fitted when the widget grows.
    interpreter.Set("170.58", "ms");
    // Shown, so that a new size reaches the widget as it happens.
    widget->show();
    widget->setFixedSize(140, 40);
    EXPECT_EQ(value->GetFontStyle().mFont, given) << "a wide field shows the value at its size";
    // Back at 60 px the text has to shrink again. The style is then set on a fitted text, and its
    // full size font must not be used as it is.
    widget->setFixedSize(60, 40);
    widget->SetValueTextFontStyle(mFonts->mStyleWhite12);
    EXPECT_TRUE(pairInside()) << "a style given while fitted is fitted too";
}

TEST_F(ValueWidgetTest, DisablingHidesTheTextsAndEnablingRestoresThem)
{
    auto widget = Make(cValueWidgetBase::DISPLAY_STYLE_TEXT_ONLY);
    widget->GetTextDisplay()->SetText("88");
    widget->GetUnitsTextDisplay()->SetText("Hz");
    // Counts every pixel that is not fully transparent, including the soft edges of the letters.
    // The text-only style paints no background, so only text is counted.
    auto opaquePixels = [&] {
        const QImage image = Render(*widget);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        return n;
    };
    const int shown = opaquePixels();
    // Guards the checks below: if no text had been drawn at all, the later comparisons would hold
    // without proving anything.
    EXPECT_GT(shown, 20);
    widget->setEnabled(false);
    EXPECT_EQ(opaquePixels(), 0);
    widget->setEnabled(true);
    EXPECT_EQ(opaquePixels(), shown);
}

TEST_F(ValueWidgetTest, PaddedWidgetPadsTheValueText)
{
    struct Case {
        int length;
        bool truncate;
        const char* text;
        const char* shown;
    };
    // Zeros go after the sign and fill only the whole part: -5.25 at length 3 becomes -005.25. A
    // text that is too long is cut only when truncating, so 12345 becomes 123 or stays whole. A
    // length of zero or less changes nothing, even with truncation on.
    const Case cases[] = {
        {3, false, "5", "005"},        {3, false, "-5.25", "-005.25"}, {3, true, "12345", "123"},
        {3, false, "12345", "12345"},  {0, false, "-5.25", "-5.25"},  {-2, true, "5", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        cTestValueInterpreter interpreter;
        interpreter.mValue = c.text;
        interpreter.mUnits = "s";
        cPaddedValueWidget widget(mFonts->mStyleWhite12, QSize(80, 30), cValueWidgetBase::DISPLAY_STYLE_NORMAL);
        // Padding is set before connecting, so the first text taken from the interpreter is
        // already padded.
        widget.SetPadding(c.length, c.truncate);
        widget.ConnectToValueInterpreter(&interpreter);
        EXPECT_EQ(widget.GetTextDisplay()->GetText(), QString(c.shown));
        EXPECT_EQ(widget.GetUnitsTextDisplay()->GetText(), QString("s"));
    }
}

// Given a set of images, the widget takes its backgrounds from them, scaled to its size, and asks
// the factory for nothing. Attachment then shows only in the background, without a shadow.
TEST_F(ValueWidgetTest, ImageSetsGiveTheBackgroundsAndKeepTheShadowOff)
{
    sValueWidgetImages images;
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    QImage* targets[] = {&images.mInactive, &images.mActive, &images.mDisabled};
    for (int i = 0; i < 3; ++i) {
        *targets[i] = QImage(10, 10, QImage::Format_ARGB32);
        targets[i]->fill(colours[i]);
    }
    mFactory->mCalls.clear();
    cValueWidget widget(mFonts->mStyleWhite12, mFonts->mStyleWhite9, &images);
    // The images are 10 x 10 and the pixel sampled below is at (100, 30), so it has the right
    // colour only if the image was scaled up.
    ResizeNow(widget, QSize(120, 36));
    EXPECT_TRUE(mFactory->mCalls.empty());
    EXPECT_EQ(widget.GetActivePixmap().size(), QSize(120, 36));
    EXPECT_TRUE(PixelNear(Render(widget).pixel(100, 30), QColor(Qt::red), 0));
    widget.ConnectedToExternalControl();
    EXPECT_EQ(widget.GetExternalControlEffect(), nullptr);
    // No shadow effect exists here, so a plain render shows the attached look. A tolerance of 0
    // works because scaling one flat colour leaves it unchanged.
    EXPECT_TRUE(PixelNear(Render(widget).pixel(100, 30), QColor(Qt::green), 0));
    widget.setEnabled(false);
    EXPECT_TRUE(PixelNear(Render(widget).pixel(5, 5), QColor(Qt::blue), 0));
}

// The linear range is the number of pixels for a full travel and so divides each drag. Zero is
// refused with a logged error and the earlier range stays in force.
TEST_F(ValueWidgetTest, ARangeOfNoPixelsIsRefused)
{
    auto widget = Make(cValueWidgetBase::DISPLAY_STYLE_NORMAL);
    ExpectError("Linear range of 0 pixels refused");
    widget->SetLinearRange(0);
    EXPECT_EQ(widget->GetLinearRange(), cValueWidgetBase::kDefaultLinearRange);
    widget->SetLinearRange(100);
    // With a range of 100, 10 px is worth 0.1 and the position becomes 0.6. The default range
    // would give about 0.537.
    PressAndMove(*widget, QPoint(0, 0), {{10, 0}});
    EXPECT_FLOAT_EQ(widget->GetPosition(), 0.6f);
}

TEST_F(ValueWidgetTest, WidgetWithValueLabelsAnyWidget)
{
    cTestValueInterpreter interpreter;
    interpreter.mValue = "20";
    interpreter.mUnits = "ms";
    // Made with new because the holder becomes its parent and deletes it; a component on the stack
    // would be deleted twice.
    auto* component = new QWidget;
    component->setFixedSize(60, 60);
    cWidgetWithValue holder(component, &interpreter, mFonts->mStyleWhite12, 4, LABEL_BELOW);
    holder.resize(holder.sizeHint());
    ASSERT_NE(holder.GetTwinTextWidget(), nullptr);
    EXPECT_EQ(component->parentWidget(), &holder);
    EXPECT_EQ(holder.GetTwinTextWidget()->GetValueDisplay()->GetText(), QString("20"));
    EXPECT_EQ(holder.GetTwinTextWidget()->GetUnitsDisplay()->GetText(), QString("ms"));
    // The holder is never shown, so its layout is run by hand before any positions are read.
    holder.layout()->activate();
    // QRect::bottom() is the component's last row, so a text starting strictly below it does not
    // overlap the component.
    EXPECT_GT(holder.GetTwinTextWidget()->y(), component->geometry().bottom());
}

} // namespace
