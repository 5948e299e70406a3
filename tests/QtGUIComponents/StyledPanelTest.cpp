// Panels and simple surfaces: the panel's style key with its custom section
// and its title, the coloured widget's corners, opacity and presses, the image
// widget's modes and icons, the polygon panel and the combo box's list signals.
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ComboBoxWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/PolygonPanel.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include "CountingFactories.h"
#include "SignalLog.h"
#include "WidgetTestSupport.h"
#include "support/HeapTrimCounter.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <QScreen>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>

namespace {

class StyledPanelTest : public cFontsTest
{
protected:
    const cCountingGraphicsFactory::sCall& LastCall() { return mFactory->mCalls.back(); }

    cInstalledGraphicsFactory mFactory;
};

TEST_F(StyledPanelTest, CustomColoursAndPatternsExtendTheKey)
{
    cStyledPanel panel;
    EXPECT_EQ(panel.objectName(), QString("SP: DEFAULT"));
    panel.SetStyle("INSET");
    EXPECT_EQ(panel.objectName(), QString("SP: DEFAULT"));
    panel.resize(120, 80);
    panel.SetBackground(QColor(255, 0, 0));
    panel.SetForeground(QColor(255, 255, 255));
    RenderWidget(panel);
    ASSERT_FALSE(mFactory->mCalls.empty());
    EXPECT_EQ(LastCall().mOperation, "GetPanel");
    EXPECT_EQ(LastCall().mSize, QSize(120, 80));
    EXPECT_EQ(LastCall().mStyle, QString("INSET|-BGCOLOUR:#ffff0000--FGCOLOUR:#ffffffff-|"));

    struct Step {
        std::function<void()> change;
        const char* key;
    };
    const Step steps[] = {
        {[&] { panel.SetBackground(QString("CONSTRUCTION_STRIPES")); },
         "INSET|-FGCOLOUR:#ffffffff--BGPATTERN:CONSTRUCTION_STRIPES-|"},
        {[&] { panel.SetBackground(QColor(0, 0, 255, 128)); }, "INSET|-BGCOLOUR:#800000ff--FGCOLOUR:#ffffffff-|"},
        // A new style drops the section until the next custom setter; the values stay.
        {[&] { panel.SetStyle("POPUP"); }, "POPUP"},
        {[&] { panel.SetForeground(QColor()); }, "POPUP|-BGCOLOUR:#800000ff-|"},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(panel.GetStyleKey(), QString(step.key));
        RenderWidget(panel);
        EXPECT_EQ(LastCall().mStyle, QString(step.key));
    }
    EXPECT_EQ(cStyledPanel::ConstructCustomPanelStyle("X", QColor(), QColor(), QString()), QString("X"));
}

TEST_F(StyledPanelTest, PanelPaintsTheFactoryPictureOnceUntilItChanges)
{
    cStyledPanel panel;
    panel.resize(60, 30);
    const QImage first = RenderWidget(panel);
    EXPECT_EQ(first.pixel(10, 10), cCountingGraphicsFactory::ColourOfPainting(1).rgba());
    const size_t calls = mFactory->mCalls.size();
    RenderWidget(panel);
    EXPECT_EQ(mFactory->mCalls.size(), calls);  // the cached rendering is copied
    panel.SetStyle("INSET");
    RenderWidget(panel);
    EXPECT_EQ(mFactory->mCalls.size(), calls + 1);
}

TEST_F(StyledPanelTest, TitleAndSideTitleStayOnceSeen)
{
    cStyledPanel panel;
    panel.resize(200, 300);
    panel.SetFont(mFonts->mStyleWhite20);
    panel.SetStyle("GREY_BLUE_BACKGROUND TITLE SIDE");
    EXPECT_TRUE(panel.HasTitle());
    EXPECT_TRUE(panel.HasSideTitle());
    panel.SetStyle("DEFAULT");
    EXPECT_TRUE(panel.HasTitle());
    EXPECT_TRUE(panel.HasSideTitle());
    panel.SetTitle("Routing", 40);

    // The side title's ink runs up the left band only.
    const QImage image = RenderWidget(panel);
    const QRgb fill = cCountingGraphicsFactory::ColourOfPainting(int(mFactory->mCalls.size())).rgba();
    int inBand = 0, outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != fill)
                ++(x < 40 ? inBand : outside);
    EXPECT_GT(inBand, 20);
    EXPECT_EQ(outside, 0);

    // A top title lies within its margins and band.
    cStyledPanel top;
    top.resize(200, 300);
    top.SetFont(mFonts->mStyleWhite20);
    top.SetTitle("Routing", 30);
    top.SetTitleYOffset(5);
    EXPECT_FALSE(top.HasSideTitle());
    const QImage topImage = RenderWidget(top);
    const QRgb topFill = cCountingGraphicsFactory::ColourOfPainting(int(mFactory->mCalls.size())).rgba();
    QRect ink;
    for (int y = 0; y < topImage.height(); ++y)
        for (int x = 0; x < topImage.width(); ++x)
            if (topImage.pixel(x, y) != topFill)
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(QRect(10, 5, 180, 30).contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "x"
                                                      << ink.height();
}

// Titled panels of one size and style paint the factory's one picture and
// each draws its own title over it.
TEST_F(StyledPanelTest, TitledPanelsShareTheFactoryPicture)
{
    cStyledPanel routing, scenes;
    for (cStyledPanel* panel : {&routing, &scenes}) {
        panel->resize(200, 100);
        panel->SetFont(mFonts->mStyleWhite20);
    }
    routing.SetTitle("Routing", 30);
    scenes.SetTitle("Scenes", 30);
    const QImage routingImage = RenderWidget(routing);
    const QImage scenesImage = RenderWidget(scenes);
    EXPECT_NE(routingImage, scenesImage) << "each shows its own title";
    const QPixmap shared = cGraphicsFactory::Instance()->GetPanel(QSize(200, 100), routing.GetStyleKey());
    EXPECT_EQ(routing.GetShownPicture().cacheKey(), shared.cacheKey());
    EXPECT_EQ(scenes.GetShownPicture().cacheKey(), shared.cacheKey());
}

// A panel hidden with its page holds no picture, so the cache may drop it
// and the heap hand it back; shown again it asks for the picture anew and draws its title over it.
TEST_F(StyledPanelTest, AHiddenPanelLetsItsPictureGoAndPaintsItAgainWhenShown)
{
    QWidget page;
    auto* panel = new cStyledPanel(&page);
    panel->SetFont(mFonts->mStyleWhite20);
    panel->SetTitle("Routing", 30);
    page.resize(200, 100);
    panel->resize(200, 100);
    page.show();
    RenderWidget(*panel);
    ASSERT_FALSE(panel->GetShownPicture().isNull());
    cHeapTrimCounter trims;
    trims.PastTheGap();
    page.hide();
    EXPECT_TRUE(panel->GetShownPicture().isNull());
    QCoreApplication::processEvents();
    EXPECT_EQ(trims.mTrims, 1) << "the heap was not trimmed after the panel let its picture go";
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    cache->SetUnheldBudget(0);
    EXPECT_TRUE(cache->GetPixmapByKey(QSize(200, 100), panel->GetStyleKey()).isNull())
        << "the factory could drop the hidden panel's picture";
    cache->SetUnheldBudget(cGraphicsFactory::kDefaultUnheldBudget);

    page.show();
    const QImage again = RenderWidget(*panel);
    EXPECT_EQ(panel->GetShownPicture().cacheKey(),
              cache->GetPixmapByKey(QSize(200, 100), panel->GetStyleKey()).cacheKey());
    // The new painting's fill, with the title's ink over it.
    const QRgb fill = cCountingGraphicsFactory::ColourOfPainting(int(mFactory->mCalls.size())).rgba();
    int ink = 0;
    for (int y = 0; y < again.height(); ++y)
        for (int x = 0; x < again.width(); ++x)
            ink += again.pixel(x, y) != fill ? 1 : 0;
    EXPECT_GT(ink, 20);
    EXPECT_EQ(again.pixel(100, 90), fill);
}

TEST_F(StyledPanelTest, PanelPassesCloseRequestsOn)
{
    cStyledPanel panel;
    auto requests = RecordSignal(&panel, &cStyledPanel::ExternalCloseWasRequest);
    panel.ExternalCloseRequest(QPoint(3, 4));
    ASSERT_EQ(requests->size(), 1u);
    EXPECT_EQ(std::get<0>(requests->at(0)), QPoint(3, 4));
}

TEST_F(StyledPanelTest, ColouredWidgetRoundsOnlyItsFlaggedCorners)
{
    const QColor red(255, 0, 0);
    cColouredWidget widget(nullptr, red);
    widget.resize(40, 30);
    widget.SetRoundedCornerFlags(5);  // top-left and bottom-left
    widget.SetCornerRadius(8, 0);
    const QImage image = RenderWidget(widget);
    struct Corner {
        QPoint at;
        bool painted;
    };
    for (const Corner& c : {Corner{{0, 0}, false}, Corner{{0, 29}, false}, Corner{{39, 0}, true},
                            Corner{{39, 29}, true}, Corner{{20, 15}, true}})
        EXPECT_EQ(image.pixel(c.at) == red.rgba(), c.painted) << c.at.x() << "," << c.at.y();
    EXPECT_FALSE(widget.testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST_F(StyledPanelTest, ColouredWidgetOpacityFollowsAlphaAndRadii)
{
    cColouredWidget widget(nullptr, QColor(10, 20, 30));
    EXPECT_TRUE(widget.testAttribute(Qt::WA_OpaquePaintEvent));
    widget.SetAlpha(128);
    EXPECT_FALSE(widget.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(widget.property("Alpha").toInt(), 128);
    widget.setProperty("Alpha", 255);
    EXPECT_TRUE(widget.testAttribute(Qt::WA_OpaquePaintEvent));
    widget.SetCornerRadius(0, 3);
    EXPECT_FALSE(widget.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_TRUE(widget.HasAlpha());
    widget.resize(10, 10);
    // Fully square and opaque: the whole widget is filled.
    widget.SetCornerRadius(0, 0);
    EXPECT_EQ(RenderWidget(widget).pixel(0, 0), QColor(10, 20, 30).rgba());
}

TEST_F(StyledPanelTest, ColouredWidgetReportsPressesWhenEnabled)
{
    cColouredWidget widget(nullptr, QColor(0, 0, 0));
    widget.resize(50, 50);
    auto pressed = RecordSignal(&widget, &cColouredWidget::Pressed);
    auto released = RecordSignal(&widget, &cColouredWidget::Released);
    SendMouse(widget, QEvent::MouseButtonPress, QPoint(5, 6));
    EXPECT_TRUE(pressed->empty());

    widget.setProperty("MousePressRedirect", true);
    EXPECT_FALSE(widget.CanMousePressRedirect());
    widget.SetMouseReportingEnabled(true);
    SendMouse(widget, QEvent::MouseButtonPress, QPoint(5, 6));
    SendMouse(widget, QEvent::MouseButtonRelease, QPoint(69, 10));  // 20 past the right edge
    SendMouse(widget, QEvent::MouseButtonRelease, QPoint(71, 10));
    ASSERT_EQ(pressed->size(), 1u);
    EXPECT_EQ(std::get<0>(pressed->at(0)), QPoint(5, 6));
    ASSERT_EQ(released->size(), 1u);
    EXPECT_EQ(std::get<0>(released->at(0)), QPoint(69, 10));
}

TEST_F(StyledPanelTest, ImageWidgetModesAndIcons)
{
    cImageWidget image;
    EXPECT_EQ(image.sizeHint(), QSize(1, 1));
    QPixmap pixmap(12, 8);
    pixmap.fill(Qt::blue);
    image.SetPixmap(pixmap, cImageWidget::FIXED_NATURAL_SIZE);
    EXPECT_EQ(image.minimumSize(), QSize(12, 8));
    EXPECT_EQ(image.sizeHint(), QSize(12, 8));
    EXPECT_EQ(image.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    // A null pixmap changes nothing.
    image.SetPixmap(QPixmap(), cImageWidget::STRETCHED);
    EXPECT_EQ(image.GetScaleMode(), cImageWidget::FIXED_NATURAL_SIZE);
    EXPECT_EQ(image.GetPixmap().cacheKey(), pixmap.cacheKey());

    image.SetPixmap(pixmap, cImageWidget::STRETCHED);
    image.resize(30, 30);
    EXPECT_EQ(RenderWidget(image).pixel(29, 29), QColor(Qt::blue).rgba());

    // An icon follows the widget's size: a layout's enlargement is fetched and fixed.
    cImageWidget icon;
    icon.resize(20, 20);
    icon.SetIcon("TICK");
    EXPECT_EQ(LastCall().mOperation, "GetIcon");
    EXPECT_EQ(LastCall().mSize, QSize(20, 20));
    icon.show();
    icon.resize(32, 24);
    QApplication::processEvents();
    EXPECT_EQ(LastCall().mSize, QSize(32, 24));
    EXPECT_EQ(icon.minimumSize(), QSize(32, 24));
    EXPECT_EQ(icon.GetScaleMode(), cImageWidget::FIXED_NATURAL_SIZE);
}

// Pictures are shared as pixmaps between widgets: each widget still shows its
// own picture, the same picture gives the same pixmap, and a picture whose
// pixels changed after it was shown is shown with the new pixels.
TEST_F(StyledPanelTest, ImageWidgetsSharePicturesButShowTheirOwn)
{
    QImage red(6, 4, QImage::Format_ARGB32), green(6, 4, QImage::Format_ARGB32);
    red.fill(Qt::red);
    green.fill(Qt::green);
    cImageWidget first, second, third;
    first.SetImage(red, cImageWidget::STRETCHED);
    second.SetImage(green, cImageWidget::STRETCHED);
    third.SetImage(red, cImageWidget::STRETCHED);
    EXPECT_EQ(first.GetPixmap().cacheKey(), third.GetPixmap().cacheKey());
    EXPECT_NE(first.GetPixmap().cacheKey(), second.GetPixmap().cacheKey());
    struct
    {
        cImageWidget* widget;
        QColor colour;
    } cases[] = {{&first, Qt::red}, {&second, Qt::green}, {&third, Qt::red}};
    for (const auto& c : cases) {
        c.widget->resize(6, 4);
        EXPECT_EQ(RenderWidget(*c.widget).pixelColor(2, 2), c.colour) << c.colour.name().toStdString();
    }

    red.fill(Qt::blue);
    cImageWidget changed;
    changed.resize(6, 4);
    changed.SetImage(red, cImageWidget::STRETCHED);
    EXPECT_EQ(RenderWidget(changed).pixelColor(2, 2), QColor(Qt::blue));
    EXPECT_EQ(RenderWidget(first).pixelColor(2, 2), QColor(Qt::red)) << "a shown picture keeps its pixels";

    // A null picture changes nothing.
    changed.SetImage(QImage(), cImageWidget::FIXED_NATURAL_SIZE);
    EXPECT_EQ(changed.GetScaleMode(), cImageWidget::STRETCHED);
}

// A shown picture changed by its owner is drawn again on the screen; giving
// it the picture it already shows draws nothing (pages set their legends and
// lamps again and again, and at rest nothing may repaint).
TEST_F(StyledPanelTest, AShownImageWidgetRepaintsWhenItsPictureChangesAndOnlyThen)
{
    struct cPaintCounter : QObject {
        int mPaints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++mPaints;
            return false;
        }
    };
    QImage red(6, 4, QImage::Format_ARGB32), green(6, 4, QImage::Format_ARGB32);
    red.fill(Qt::red);
    green.fill(Qt::green);
    cImageWidget image;
    image.resize(6, 4);
    image.SetImage(red, cImageWidget::STRETCHED);
    image.show();
    // Mapped by the X server in its own time: under load, later than one round of events.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&image, 5000));
    QApplication::processEvents();
    cPaintCounter counter;
    image.installEventFilter(&counter);
    // The widget is on the screen: an asked-for repaint reaches it.
    image.update();
    QApplication::processEvents();
    ASSERT_GE(counter.mPaints, 1);
    counter.mPaints = 0;

    image.SetImage(green, cImageWidget::STRETCHED);
    QApplication::processEvents();
    EXPECT_GE(counter.mPaints, 1) << "the new picture is drawn";

    counter.mPaints = 0;
    image.SetImage(green, cImageWidget::STRETCHED);
    QApplication::processEvents();
    EXPECT_EQ(counter.mPaints, 0) << "the same picture again draws nothing";

    image.ReleasePixmap();
    QApplication::processEvents();
    EXPECT_GE(counter.mPaints, 1) << "a released picture is taken off the screen";
    image.removeEventFilter(&counter);
}

TEST_F(StyledPanelTest, PolygonPanelTakesItsShape)
{
    cPolygonPanel panel;
    panel.SetPolygon(QPolygon({QPoint(0, 0), QPoint(59, 0), QPoint(0, 59), QPoint(0, 0)}));
    EXPECT_EQ(panel.size(), QSize(60, 60));
    EXPECT_FALSE(panel.mask().contains(QPoint(55, 55)));
    const QImage image = RenderWidget(panel);
    EXPECT_EQ(qAlpha(image.pixel(55, 55)), 0);
    // Inside: a grey of the gradient, lighter at the top.
    const QColor high = image.pixelColor(10, 6);
    const QColor low = image.pixelColor(10, 40);
    EXPECT_EQ(high.red(), high.blue());
    EXPECT_GT(high.red(), low.red());
    EXPECT_LE(high.red(), 90);
    EXPECT_GE(low.red(), 37);
}

// A popup cut to a polygon that takes a narrower shape while it is shown (the
// FX library's factory view giving way to its user view) must leave nothing
// of its old outline over what lies under it: read back from the X server,
// the window must equal one that showed the narrow shape from the start.
TEST_F(StyledPanelTest, APolygonPanelThatNarrowsWhileShownLeavesNoOutlineBehind)
{
    struct sPolygonPanelWindow
    {
        QWidget mWindow;
        QWidget* mUnder = nullptr;
        cPolygonPanel* mPanel = nullptr;
    };
    const auto build = [](sPolygonPanelWindow& w, int at) {
        w.mWindow.setGeometry(at, 40, 320, 220);
        w.mUnder = new QWidget(&w.mWindow);
        w.mUnder->setAutoFillBackground(true);
        QPalette palette = w.mUnder->palette();
        palette.setColor(QPalette::Window, QColor(40, 50, 70));
        w.mUnder->setPalette(palette);
        w.mUnder->setGeometry(0, 20, 320, 180);
        w.mPanel = new cPolygonPanel(&w.mWindow);
        w.mPanel->move(10, 10);
    };
    const auto outline = [](int width) {
        return QPolygon({QPoint(0, 0), QPoint(width, 0), QPoint(width, 180), QPoint(60, 180), QPoint(60, 150),
                         QPoint(0, 150), QPoint(0, 0)});
    };
    const auto show = [](QWidget& window) {
        window.show();
        QElapsedTimer clock;
        clock.start();
        while (!(window.windowHandle() && window.windowHandle()->isExposed()) && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(window.windowHandle() && window.windowHandle()->isExposed());
    };
    const auto settle = [] {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    };
    const auto onScreen = [](QWidget& window) {
        return QGuiApplication::primaryScreen()
            ->grabWindow(window.winId(), 0, 0, window.width(), window.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };

    sPolygonPanelWindow changed;
    build(changed, 20);
    changed.mPanel->SetPolygon(outline(250));
    show(changed.mWindow);
    settle();
    changed.mPanel->SetPolygon(outline(150));
    settle();

    sPolygonPanelWindow fresh;
    build(fresh, 360);
    fresh.mPanel->SetPolygon(outline(150));
    show(fresh.mWindow);
    settle();

    const QImage before = onScreen(changed.mWindow);
    const QImage after = onScreen(fresh.mWindow);
    ASSERT_EQ(before.size(), after.size());
    // Where the wide shape's right edge was, the widget under it shows again.
    EXPECT_EQ(before.pixelColor(10 + 249, 100), QColor(40, 50, 70));
    EXPECT_EQ(before, after);
}

TEST_F(StyledPanelTest, ComboBoxSaysWhenItsListIsOpen)
{
    cComboBoxWidget combo;
    combo.addItems({"A", "B"});
    auto control = RecordSignal(&combo, &cComboBoxWidget::UserControl);
    combo.show();
    combo.showPopup();
    combo.hidePopup();
    ASSERT_EQ(control->size(), 2u);
    EXPECT_TRUE(std::get<0>(control->at(0)));
    EXPECT_FALSE(std::get<0>(control->at(1)));
    combo.ConnectedToExternalControl();
    EXPECT_TRUE(combo.IsConnectedToExternalControl());
    combo.DisconnectedFromExternalControl();
    EXPECT_FALSE(combo.IsConnectedToExternalControl());
}

} // namespace
