// A view on a page never opened: a picture of the dialog that holds it sizes
// it, and it draws nothing (no context, framebuffer or scene graph) until the
// page is shown, where it draws at its size.
#include "QmlControlsTestSupport.h"
#include "support/HeapTrimCounter.h"
#include "support/TestFiles.h"
#include "support/ViewShownAgain.h"

#include <QImage>
#include <QQuickWindow>
#include <QVBoxLayout>

namespace {

using QQuickWidgetWithOwnContextTest = cQmlControlsFixture;

// A blue page with an orange box at its right, at the view's size.
QString WriteBoxPage(const QString& folder)
{
    return WriteTestFile(folder, "page.qml",
                         "import QtQuick 2.3\nRectangle { color: \"#204060\"\n"
                         "  Rectangle { x: parent.width - 60; y: 10; width: 50; height: 40; color: \"#e08020\" }\n}\n");
}

// A knob showing a level past its middle, with its ticks and its arc.
QString WriteKnobPage(const QString& folder)
{
    return WriteTestFile(folder, "knob.qml",
                         "import QtQuick 2.3\nimport \"qrc:/qml/controls\"\nRectangle { color: \"#204060\"\n"
                         "  QtObject { id: level; property real value: 0.6 }\n"
                         "  Rotary { x: 40; y: 40; scaleFactor: 3; driver: level; drawArc: true; drawTicks: true }\n}\n");
}

// A page laid out in scaled units, as the editor's window is: its ratio
// binding counts how often it runs, and the size its bindings first saw is
// kept at its completion.
QString WriteScaledPage(const QString& folder)
{
    return WriteTestFile(folder, "scaled.qml",
                         "import QtQuick 2.3\nItem {\n"
                         "  implicitWidth: 800; implicitHeight: 600\n"
                         "  property var counts: ({ ratio: 0 })\n"
                         "  readonly property real ratio: { counts.ratio += 1; return width / implicitWidth + height / implicitHeight }\n"
                         "  property size sizeAtCompletion\n"
                         "  function ratioEvaluations() { return counts.ratio }\n"
                         "  Component.onCompleted: sizeAtCompletion = Qt.size(width, height)\n"
                         "  Rectangle { objectName: \"box\"; width: 100 * parent.ratio; height: 10 }\n"
                         "}\n");
}

int RatioEvaluations(QQuickItem* root)
{
    QVariant count;
    QMetaObject::invokeMethod(root, "ratioEvaluations", Q_RETURN_ARG(QVariant, count));
    return count.toInt();
}

// A view that sizes its page to itself gives the page its size before the
// page's bindings run: they run once, at the size shown, and not again for
// the width and again for the height. A view never sized, and one sized to
// its page, take the page's own size as before.
TEST_F(QQuickWidgetWithOwnContextTest, APageSizedToItsViewIsBuiltAtTheViewsSize)
{
    const QString path = WriteScaledPage(TempPath());
    struct sCase {
        const char* mWhat;
        QQuickWidget::ResizeMode mMode;
        bool mSizedFirst;
        QSize mView;
        QSizeF mPage;
        int mEvaluations;
    };
    const sCase cases[] = {
        {"sized page, sized view", QQuickWidget::SizeRootObjectToView, true, QSize(400, 300), QSizeF(400, 300), 1},
        {"sized page, view never sized", QQuickWidget::SizeRootObjectToView, false, QSize(800, 600), QSizeF(800, 600), 1},
        {"view sized to its page", QQuickWidget::SizeViewToRootObject, true, QSize(800, 600), QSizeF(800, 600), 1},
    };
    for (const sCase& c : cases) {
        cQQuickWidgetWithOwnContext view;
        view.setResizeMode(c.mMode);
        if (c.mSizedFirst)
            view.resize(400, 300);
        ASSERT_TRUE(view.setSource(QUrl::fromLocalFile(path))) << c.mWhat;
        QQuickItem* root = view.rootObject();
        ASSERT_NE(root, nullptr) << c.mWhat;
        EXPECT_EQ(view.size(), c.mView) << c.mWhat;
        EXPECT_EQ(root->size(), c.mPage) << c.mWhat;
        EXPECT_EQ(root->property("sizeAtCompletion").toSizeF(), c.mPage) << c.mWhat << ": the size the bindings saw";
        EXPECT_EQ(RatioEvaluations(root), c.mEvaluations) << c.mWhat;
        auto* box = root->findChild<QQuickItem*>("box");
        ASSERT_NE(box, nullptr) << c.mWhat;
        EXPECT_DOUBLE_EQ(box->width(), 100 * (c.mPage.width() / 800 + c.mPage.height() / 600)) << c.mWhat;
        // The bindings still follow the view.
        view.show();
        Settle();
        view.resize(200, 150);
        Settle();
        if (c.mMode == QQuickWidget::SizeRootObjectToView)
            EXPECT_DOUBLE_EQ(box->width(), 100 * (200.0 / 800 + 150.0 / 600)) << c.mWhat;
    }
    EXPECT_TRUE(cControlMessages::Messages().isEmpty()) << cControlMessages::Messages().join('\n').toStdString();
}

TEST_F(QQuickWidgetWithOwnContextTest, AViewOnAPageNeverShownDrawsOnlyOnceShown)
{
    const QString path = WriteBoxPage(TempPath());
    QWidget dialog;
    dialog.resize(400, 300);
    auto* shownPage = new QWidget(&dialog);
    shownPage->resize(400, 300);
    auto* closedPage = new QWidget(&dialog);
    closedPage->resize(400, 300);
    closedPage->hide();
    auto* view = new cQQuickWidgetWithOwnContext(closedPage);
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    ASSERT_TRUE(view->setSource(QUrl::fromLocalFile(path)));
    view->resize(300, 200);
    dialog.show();
    Settle();
    // The touch screen's picture is such a grab of the whole dialog.
    dialog.grab();
    Settle();
    QQuickItem* root = view->rootObject();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->size(), QSizeF(300, 200)) << "the scene takes the view's size";
    EXPECT_FALSE(view->quickWindow()->isSceneGraphInitialized()) << "a view never shown made its scene graph";
    EXPECT_EQ(view->quickWindow()->openglContext(), nullptr);

    closedPage->show();
    Settle();
    ASSERT_TRUE(view->quickWindow()->isSceneGraphInitialized());
    const QImage frame = view->grabFramebuffer();
    ASSERT_EQ(frame.size(), QSize(300, 200));
    EXPECT_EQ(QColor(frame.pixel(265, 30)), QColor("#e08020")) << "the box at the right of the view's width";
    EXPECT_EQ(QColor(frame.pixel(100, 100)), QColor("#204060"));
    EXPECT_TRUE(cControlMessages::Messages().isEmpty()) << cControlMessages::Messages().join('\n').toStdString();
}

// The editor's main view: added empty to a window on the screen and shown,
// its file loaded later. Its show makes its context and framebuffer at its
// size and draws once (the empty scene was drawn twice, by the size given
// back and by the show, each waiting for the driver to finish); what it
// loads afterwards is drawn at that size.
TEST_F(QQuickWidgetWithOwnContextTest, AnEmptyViewShownInAShownWindowDrawsOnceThenWhatItLoads)
{
    const QString path = WriteBoxPage(TempPath());
    QWidget window;
    window.resize(400, 300);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    window.show();
    Settle();
    auto* view = new cQQuickWidgetWithOwnContext(nullptr);
    layout->addWidget(view);
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    int renders = 0;
    QObject::connect(view->quickWindow(), &QQuickWindow::afterRendering, [&renders] { ++renders; });
    view->show();
    EXPECT_EQ(renders, 1) << "renders of the empty scene at the show";
    ASSERT_TRUE(view->quickWindow()->isSceneGraphInitialized());
    EXPECT_EQ(view->size(), QSize(400, 300));

    ASSERT_TRUE(view->setSource(QUrl::fromLocalFile(path)));
    Settle();
    ASSERT_NE(view->rootObject(), nullptr);
    EXPECT_EQ(view->rootObject()->size(), QSizeF(400, 300));
    EXPECT_GT(renders, 1) << "the loaded page was never drawn";
    const QImage frame = view->grabFramebuffer();
    ASSERT_EQ(frame.size(), QSize(400, 300));
    EXPECT_EQ(QColor(frame.pixel(365, 30)), QColor("#e08020")) << "the box at the right of the view's width";
    EXPECT_EQ(QColor(frame.pixel(100, 100)), QColor("#204060"));
    EXPECT_TRUE(cControlMessages::Messages().isEmpty()) << cControlMessages::Messages().join('\n').toStdString();
}

// A page shown and then hidden: its view lets its context, framebuffer and
// scene graph go (each view once shown kept them, hundreds of megabytes
// after a walk through the pages) and the heap hands them back, keeps its items, survives a grab of the
// dialog while hidden and draws the same again when shown.
TEST_F(QQuickWidgetWithOwnContextTest, AViewHiddenAfterItsShowLetsItsDrawingGoAndDrawsAgainWhenShown)
{
    const QString path = WriteBoxPage(TempPath());
    QWidget dialog;
    dialog.resize(400, 300);
    auto* page = new QWidget(&dialog);
    page->resize(400, 300);
    auto* view = new cQQuickWidgetWithOwnContext(page);
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    ASSERT_TRUE(view->setSource(QUrl::fromLocalFile(path)));
    view->resize(300, 200);
    dialog.show();
    Settle();
    ASSERT_TRUE(view->quickWindow()->isSceneGraphInitialized());
    ASSERT_FALSE(view->IsDrawingReleased());
    QQuickItem* root = view->rootObject();

    // What the scene graph freed is handed back to the system once the loop
    // is idle: one trim for the hide.
    cHeapTrimCounter trims;
    trims.PastTheGap();
    page->hide();
    EXPECT_EQ(trims.mTrims, 0);
    Settle();
    EXPECT_EQ(trims.mTrims, 1) << "the heap was not trimmed after the view let its drawing go";
    EXPECT_TRUE(view->IsDrawingReleased());
    EXPECT_FALSE(view->quickWindow()->isSceneGraphInitialized()) << "a hidden view kept its scene graph";
    EXPECT_EQ(view->quickWindow()->openglContext(), nullptr) << "a hidden view kept its context";
    // A resize and a grab while hidden neither crash nor make it again.
    view->resize(320, 200);
    dialog.grab();
    Settle();
    EXPECT_EQ(view->quickWindow()->openglContext(), nullptr);
    EXPECT_EQ(view->rootObject(), root) << "the items stay";

    page->show();
    Settle();
    EXPECT_FALSE(view->IsDrawingReleased());
    ASSERT_TRUE(view->quickWindow()->isSceneGraphInitialized());
    const QImage frame = view->grabFramebuffer();
    ASSERT_EQ(frame.size(), QSize(320, 200)) << "the size taken while hidden";
    EXPECT_EQ(QColor(frame.pixel(285, 30)), QColor("#e08020"));
    EXPECT_EQ(QColor(frame.pixel(100, 100)), QColor("#204060"));
    EXPECT_TRUE(cControlMessages::Messages().isEmpty()) << cControlMessages::Messages().join('\n').toStdString();
}

// A 300 x 200 view of `path` at (50, 50) in a 400 x 300 dialog, shown.
cQQuickWidgetWithOwnContext* ShowInDialog(QWidget& dialog, const QString& path)
{
    dialog.resize(400, 300);
    auto* view = new cQQuickWidgetWithOwnContext(&dialog);
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    EXPECT_TRUE(view->setSource(QUrl::fromLocalFile(path)));
    view->setGeometry(50, 50, 300, 200);
    dialog.show();
    for (int pass = 0; pass < 10; ++pass)
        QCoreApplication::processEvents();
    return view;
}

// Pixels of two frames that differ by more than a few levels in a channel;
// pictures uploaded again can land elsewhere in their atlas and be filtered
// a level or two apart.
int PixelsApart(const QImage& a, const QImage& b)
{
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > 8 || qAbs(qGreen(p) - qGreen(q)) > 8 || qAbs(qBlue(p) - qBlue(q)) > 8)
                ++apart;
        }
    return apart;
}

// A canvas keeps what it painted only in the scene graph's texture: a view
// that let its drawing go and is shown again, or drawn for a grab while
// hidden, must show its knobs' ticks and arcs as before.
TEST_F(QQuickWidgetWithOwnContextTest, AKnobsTicksAndArcDrawAgainAfterTheViewLetItsDrawingGo)
{
    QWidget dialog;
    cQQuickWidgetWithOwnContext* view = ShowInDialog(dialog, WriteKnobPage(TempPath()));
    ASSERT_NE(view->rootObject(), nullptr);
    const QImage first = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    const QImage shownDialog = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The arc is red at the top of the knob (the value is past the middle).
    int red = 0;
    for (int y = 40; y < 100; ++y)
        for (int x = 100; x < 130; ++x) {
            const QRgb p = first.pixel(x, y);
            red += qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
        }
    ASSERT_GT(red, 20) << "the knob's arc was not drawn at all";

    const QImage again = FrameShownAgain(dialog, *view, [this] { Settle(); });
    ASSERT_FALSE(again.isNull()) << "the view kept its drawing while hidden, or did not draw again";
    ASSERT_EQ(again.size(), first.size());
    EXPECT_LT(PixelsApart(first, again), 40) << "the knob shown again lost its ticks or arc";

    // Drawn while hidden, for a picture of the dialog.
    dialog.hide();
    Settle();
    ASSERT_TRUE(view->IsDrawingReleased());
    cQQuickWidgetWithOwnContext::PrepareToGrab(&dialog);
    ASSERT_FALSE(view->IsDrawingReleased());
    const QImage hidden = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(hidden.size(), shownDialog.size());
    EXPECT_LT(PixelsApart(shownDialog, hidden), 40) << "the hidden dialog's picture lost the knob's ticks or arc";
    EXPECT_TRUE(cControlMessages::Messages().isEmpty()) << cControlMessages::Messages().join('\n').toStdString();
}

// The touch screen's miniature grabs the dialog while it is hidden: a view
// that let its drawing go draws again for the grab, so the picture shows it
// as it showed before the view was first hidden.
TEST_F(QQuickWidgetWithOwnContextTest, AGrabOfAHiddenDialogShowsTheViewsThatLetTheirDrawingGo)
{
    QWidget dialog;
    cQQuickWidgetWithOwnContext* view = ShowInDialog(dialog, WriteBoxPage(TempPath()));
    const QImage shown = dialog.grab().toImage();
    ASSERT_EQ(QColor(shown.pixel(335, 80)), QColor("#e08020"));

    dialog.hide();
    Settle();
    ASSERT_TRUE(view->IsDrawingReleased());
    cQQuickWidgetWithOwnContext::PrepareToGrab(&dialog);
    EXPECT_FALSE(view->IsDrawingReleased());
    const QImage hidden = dialog.grab().toImage();
    EXPECT_EQ(hidden.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32))
        << "the hidden dialog's picture differs from the shown one's";
    EXPECT_TRUE(cControlMessages::Messages().isEmpty()) << cControlMessages::Messages().join('\n').toStdString();
}

} // namespace
