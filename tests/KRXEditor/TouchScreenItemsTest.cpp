// The editor window's touch-screen items: the miniature of the dialog, the
// wrapper that lays the live dialog over itself, and the choice of the folder
// that stands in for the USB drive.
#include "KRX/KRXCommon/SettingsKeys.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/TouchScreenImageCopy.h"
#include "KRX/KRXEditor/USBDriveSelector.h"
#include "KRX/KRXEditor/UserInterfaceDialogWrapper.h"
#include "KRX/KRXQtGUIComponents/ClockWidget.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "QZNet/QT/NetworkConnection.h"
#include "EditorQmlFixture.h"
#include "support/QZTestFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTimerEvent>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

class TouchScreenItemsTest : public cQZNetTest
{
protected:
    void DestroyObjects() override
    {
        if (cApplication* app = cApplication::Instance()) {
            app->StopApplication();
            cApplication::DeleteInstance();
        }
        cNetworkConnection::DeleteInstance();
        cScreenScaling::ResetForTests();
    }

    // The application object with its touch-screen dialog covered by one
    // colour, so a grab of it is known.
    QWidget* MakeDialog(const QColor& colour)
    {
        // The dialog's pages letter their keys as they are made: the program
        // sets the fonts and painters up before it makes the application.
        cEditorQmlResources::Install();
        cNetworkConnection::AllowInstanceOf(true);
        cApplication::CreateInstance();
        cApplication::Instance()->CreateTouchScreen();
        QWidget* dialog = cApplication::Instance()->GetProcessingUserInterfaceDialog();
        auto* cover = new QWidget(dialog);
        QPalette palette = cover->palette();
        palette.setColor(QPalette::Window, colour);
        cover->setPalette(palette);
        cover->setAutoFillBackground(true);
        cover->setGeometry(dialog->rect());
        cover->show();
        return dialog;
    }

    static void CallSlot(QObject* object, const char* slot) { ASSERT_TRUE(QMetaObject::invokeMethod(object, slot)); }
};

TEST_F(TouchScreenItemsTest, TheMiniatureGrabsTheDialogScaledToItsSizeEverySecondWhileVisible)
{
    cTouchScreenImageCopy copy;
    copy.setSize(QSizeF(256.7, 192.2));
    EXPECT_TRUE(copy.IsRefreshing());

    // No application yet: nothing to grab, the image stays as it was.
    CallSlot(&copy, "UpdateImage");
    EXPECT_TRUE(copy.GetImage().isNull());

    QWidget* dialog = MakeDialog(QColor(10, 200, 30));
    CallSlot(&copy, "UpdateImage");
    ASSERT_EQ(copy.GetImage().size(), QSize(256, 192));
    EXPECT_EQ(copy.GetImage().toImage().pixelColor(128, 96), QColor(10, 200, 30));
    EXPECT_EQ(copy.GetRepaintsAsked(), 1);

    // A still dialog asks for no frame; a changed one for one.
    for (int second = 0; second < 5; ++second)
        CallSlot(&copy, "UpdateImage");
    EXPECT_EQ(copy.GetRepaintsAsked(), 1);
    QWidget* cover = dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).constLast();
    QPalette palette = cover->palette();
    palette.setColor(QPalette::Window, QColor(200, 20, 30));
    cover->setPalette(palette);
    CallSlot(&copy, "UpdateImage");
    EXPECT_EQ(copy.GetRepaintsAsked(), 2);
    EXPECT_EQ(copy.GetImage().toImage().pixelColor(128, 96), QColor(200, 20, 30));
    palette.setColor(QPalette::Window, QColor(10, 200, 30));
    cover->setPalette(palette);
    CallSlot(&copy, "UpdateImage");
    QImage painted(256, 192, QImage::Format_RGB32);
    painted.fill(Qt::white);
    {
        QPainter painter(&painted);
        copy.paint(&painter);
    }
    EXPECT_EQ(painted.pixelColor(0, 0), QColor(10, 200, 30));
    EXPECT_EQ(painted.pixelColor(255, 191), QColor(10, 200, 30));

    // Hidden, it stops refreshing; shown again, it grabs at once.
    copy.setVisible(false);
    EXPECT_FALSE(copy.IsRefreshing());
    copy.setSize(QSizeF(100, 75));
    copy.setVisible(true);
    EXPECT_TRUE(copy.IsRefreshing());
    EXPECT_EQ(copy.GetImage().size(), QSize(100, 75));

    // Without its dialog the last image is kept.
    cApplication::Instance()->StopApplication();
    copy.setSize(QSizeF(50, 40));
    CallSlot(&copy, "UpdateImage");
    EXPECT_EQ(copy.GetImage().size(), QSize(100, 75));
}

TEST_F(TouchScreenItemsTest, MiniaturesTakeTheirFirstPictureOnceTheDialogIsCompleteNotAtTheirTimer)
{
    QQuickItem root;
    auto* panel = new QQuickItem(&root);
    auto* copy = new cTouchScreenImageCopy(panel);
    copy->setSize(QSizeF(128, 96));
    auto* hidden = new cTouchScreenImageCopy(&root);
    hidden->setSize(QSizeF(64, 48));
    hidden->setVisible(false);
    MakeDialog(QColor(40, 90, 160));
    ASSERT_TRUE(copy->GetImage().isNull());

    cTouchScreenImageCopy::TakePicturesSoon(&root);
    // Taken when the event loop comes back, well before the timer's second.
    EXPECT_TRUE(copy->GetImage().isNull());
    QCoreApplication::processEvents();
    ASSERT_FALSE(copy->GetImage().isNull());
    EXPECT_EQ(copy->GetImage().toImage().pixelColor(64, 48), QColor(40, 90, 160));
    EXPECT_TRUE(copy->IsRefreshing());
    // A hidden one takes none and keeps its timer stopped.
    EXPECT_TRUE(hidden->GetImage().isNull());
    EXPECT_FALSE(hidden->IsRefreshing());
    cApplication::Instance()->StopApplication();
}

// The dialog shows the mix rack's connection until its main screen is built,
// a moment after the window's first frame: the miniature takes its next
// picture then, not at its timer's next second. Built inside the start's own
// work, which asks for the first pictures itself, the two asks make one grab.
TEST_F(TouchScreenItemsTest, TheMiniatureTakesAPictureSoonAfterTheDialogBuildsItsMainScreen)
{
    QQuickItem root;
    auto* copy = new cTouchScreenImageCopy(&root);
    copy->setSize(QSizeF(128, 96));
    QWidget* dialog = MakeDialog(QColor(40, 90, 160));
    auto* screens = qobject_cast<cUserInterfaceDialog*>(dialog);
    ASSERT_NE(screens, nullptr);
    QWidget* cover = dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).constLast();
    auto paintCover = [cover](const QColor& colour) {
        QPalette palette = cover->palette();
        palette.setColor(QPalette::Window, colour);
        cover->setPalette(palette);
    };
    auto shown = [copy] { return copy->GetImage().toImage().pixelColor(64, 48); };

    cTouchScreenImageCopy::TakePicturesSoon(&root);
    QCoreApplication::processEvents();
    ASSERT_EQ(shown(), QColor(40, 90, 160));
    const int grabs = copy->GetWholeGrabs();

    // Built after the first frame: the picture follows when the loop comes
    // back, not inside the build.
    paintCover(QColor(200, 120, 20));
    emit screens->MainWidgetCreated();
    EXPECT_EQ(copy->GetWholeGrabs(), grabs);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), QColor(200, 120, 20));
    EXPECT_EQ(copy->GetWholeGrabs(), grabs + 1);
    EXPECT_TRUE(copy->IsRefreshing());

    // Built inside the start, whose own ask comes after: one grab for both.
    paintCover(QColor(20, 160, 90));
    emit screens->MainWidgetCreated();
    cTouchScreenImageCopy::TakePicturesSoon(&root);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), QColor(20, 160, 90));
    EXPECT_EQ(copy->GetWholeGrabs(), grabs + 2);

    // Shown large the miniature is hidden: it takes none, and grabs at once
    // when it is shown again.
    copy->setVisible(false);
    paintCover(QColor(90, 20, 160));
    emit screens->MainWidgetCreated();
    QCoreApplication::processEvents();
    EXPECT_EQ(copy->GetWholeGrabs(), grabs + 2);
    copy->setVisible(true);
    EXPECT_EQ(shown(), QColor(90, 20, 160));
    cApplication::Instance()->StopApplication();
}

// Counts the paint events a widget receives.
class cTouchScreenItemsPaintCount : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++mPaints;
        return false;
    }
    int mPaints = 0;
};

// The pixels that differ between two pictures of one size, as 32-bit colours;
// a size that differs counts every pixel.
int TouchScreenItemsDifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    const QImage first = a.convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            differing += first.pixel(x, y) != second.pixel(x, y) ? 1 : 0;
    return differing;
}

// A miniature that counts the times the scene has it paint.
class cTouchScreenItemsCountedCopy : public cTouchScreenImageCopy
{
public:
    void paint(QPainter* painter) override
    {
        ++mPaints;
        cTouchScreenImageCopy::paint(painter);
    }
    int mPaints = 0;
};

TEST_F(TouchScreenItemsTest, InASceneTheMiniatureDrawsNothingUntilItsFirstPictureAndThenThePicture)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs the test display (run-under-xvfb)";
    QQuickWindow window;
    window.resize(300, 200);
    window.setColor(QColor(70, 70, 70));
    auto* copy = new cTouchScreenItemsCountedCopy();
    copy->setParentItem(window.contentItem());
    copy->setPosition(QPointF(20, 30));
    copy->setSize(QSizeF(128, 96));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Before the dialog is grabbed the scene shows what lies beneath.
    QImage frame = window.grabWindow().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copy->mPaints, 0);
    for (const QPoint at : {QPoint(21, 31), QPoint(84, 78), QPoint(146, 124)})
        EXPECT_EQ(frame.pixelColor(at), QColor(70, 70, 70)) << at.x() << "," << at.y();

    MakeDialog(QColor(200, 40, 120));
    CallSlot(copy, "UpdateImage");
    ASSERT_FALSE(copy->GetImage().isNull());
    frame = window.grabWindow().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copy->mPaints, 1);
    const QImage picture = copy->GetImage().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(TouchScreenItemsDifferingPixels(frame.copy(20, 30, 128, 96), picture), 0);
    EXPECT_EQ(frame.pixelColor(10, 10), QColor(70, 70, 70));
    delete copy;
    cApplication::Instance()->StopApplication();
}

TEST_F(TouchScreenItemsTest, AClockTickGrabsTheClockAloneAndOtherChangesTheWholeDialogAtTheNextSecond)
{
    QWidget* dialog = MakeDialog(QColor(10, 200, 30));
    QTime now(10, 20, 30);
    auto* clock = new cClockWidget(dialog);
    clock->SetTimeSource([&] { return now; });
    clock->move(40, 30);
    clock->show();
    // A panel well away from the clock.
    auto* panel = new QWidget(dialog);
    panel->setGeometry(dialog->width() / 2, dialog->height() / 2, 200, 150);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 160));
    panel->setPalette(palette);
    panel->show();
    cTouchScreenItemsPaintCount panelPaints;
    panel->installEventFilter(&panelPaints);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    QCoreApplication::processEvents();

    cTouchScreenImageCopy copy;
    copy.setSize(QSizeF(341, 256));
    CallSlot(&copy, "UpdateImage");
    QCoreApplication::processEvents();
    const int wholeAtStart = copy.GetWholeGrabs();
    // The miniature shows what a fresh grab of the whole dialog shows.
    auto fresh = [&] {
        return dialog->grab()
            .toImage()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(copy.GetImage().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };

    // The clock's new second: only its area is drawn into the picture, and
    // the timer that follows grabs nothing.
    now = now.addSecs(1);
    panelPaints.mPaints = 0;
    clock->UpdateTime();
    EXPECT_EQ(copy.GetClockGrabs(), 1);
    EXPECT_EQ(copy.GetWholeGrabs(), wholeAtStart);
    EXPECT_EQ(panelPaints.mPaints, 0) << "the panel away from the clock was drawn";
    EXPECT_EQ(TouchScreenItemsDifferingPixels(copy.GetImage().toImage(), fresh()), 0);
    QCoreApplication::processEvents();
    CallSlot(&copy, "TimerFired");
    EXPECT_EQ(copy.GetWholeGrabs(), wholeAtStart) << "a still dialog grabbed again";

    // Something else on the dialog changes: its repaint request has the
    // next second grab the whole dialog, and the picture shows the change.
    palette.setColor(QPalette::Window, QColor(220, 120, 0));
    panel->setPalette(palette);
    QCoreApplication::processEvents();
    CallSlot(&copy, "TimerFired");
    EXPECT_EQ(copy.GetWholeGrabs(), wholeAtStart + 1);
    EXPECT_EQ(TouchScreenItemsDifferingPixels(copy.GetImage().toImage(), fresh()), 0);

    // And the same when the change comes just before a clock's new second.
    QCoreApplication::processEvents();
    palette.setColor(QPalette::Window, QColor(0, 90, 90));
    panel->setPalette(palette);
    QCoreApplication::processEvents();
    now = now.addSecs(1);
    clock->UpdateTime();
    EXPECT_EQ(copy.GetWholeGrabs(), wholeAtStart + 2);
    EXPECT_EQ(TouchScreenItemsDifferingPixels(copy.GetImage().toImage(), fresh()), 0);

    // Nothing changing, the whole dialog is still grabbed now and then.
    QCoreApplication::processEvents();
    const int whole = copy.GetWholeGrabs();
    for (int second = 1; second < cTouchScreenImageCopy::kWholeGrabEveryIntervals; ++second)
        CallSlot(&copy, "TimerFired");
    EXPECT_EQ(copy.GetWholeGrabs(), whole);
    CallSlot(&copy, "TimerFired");
    EXPECT_EQ(copy.GetWholeGrabs(), whole + 1);

    // Only the part of the picture about the clock is scaled again, in
    // tiles of the picture and of the dialog that scale alone: whatever the
    // sizes, the picture is the whole dialog's.
    for (const QSizeF size : {QSizeF(312, 234), QSizeF(500, 375), QSizeF(301, 227)}) {
        SCOPED_TRACE(size.width());
        copy.setSize(size);
        CallSlot(&copy, "UpdateImage");
        QCoreApplication::processEvents();
        const int clockGrabs = copy.GetClockGrabs();
        now = now.addSecs(61);
        clock->UpdateTime();
        EXPECT_EQ(copy.GetClockGrabs(), clockGrabs + 1);
        EXPECT_EQ(TouchScreenItemsDifferingPixels(copy.GetImage().toImage(), fresh()), 0);
        QCoreApplication::processEvents();
    }
}

TEST_F(TouchScreenItemsTest, TheMiniatureOpensInTheStateItWasLeftIn)
{
    struct sCase {
        const char* mStored;
        const char* mOpens;
        const char* mError;
    };
    const sCase cases[] = {
        {nullptr, "small", nullptr},
        {"large", "large", nullptr},
        {"small", "small", nullptr},
        // A state the page does not know is shown small.
        {"huge", "small", "Unknown touch screen state \"huge\""},
        {"", "small", "Unknown touch screen state \"\""},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mStored ? c.mStored : "(none)");
        QSettings().remove(cTouchScreenImageCopy::kStateSetting);
        if (c.mStored)
            QSettings().setValue(cTouchScreenImageCopy::kStateSetting, c.mStored);
        if (c.mError)
            ExpectError(c.mError);
        cTouchScreenImageCopy copy;
        VerifyAndClearErrors();
        EXPECT_EQ(copy.state(), c.mOpens);
    }

    {
        cTouchScreenImageCopy copy;
        copy.setState("large");
    }
    EXPECT_EQ(QSettings().value(cTouchScreenImageCopy::kStateSetting).toString(), "large");
    cTouchScreenImageCopy next;
    EXPECT_EQ(next.state(), "large");
}

TEST_F(TouchScreenItemsTest, TheWrapperLaysTheDialogOverItself)
{
    QQuickItem scene;
    scene.setPosition(QPointF(0, 0));
    QQuickItem panel(&scene);
    panel.setPosition(QPointF(100.5, 40.25));

    // Before there is a dialog, placing does nothing.
    cUserInterfaceDialogWrapper early(&panel);
    early.windowGeometryChanged();

    QWidget* dialog = MakeDialog(Qt::black);
    cUserInterfaceDialogWrapper wrapper(&panel);
    wrapper.setSize(QSizeF(1024.9, 768.4));
    wrapper.setPosition(QPointF(20.7, 10));
    EXPECT_EQ(dialog->geometry(), QRect(121, 50, 1024, 768)) << "follows a move at once";

    panel.setPosition(QPointF(0, 0));
    wrapper.windowGeometryChanged();
    EXPECT_EQ(dialog->geometry(), QRect(20, 10, 1024, 768));
}

TEST_F(TouchScreenItemsTest, TheWrapperFollowsAMoveDownAndRaisesTheDialogOnlyWhileShown)
{
    QWidget* dialog = MakeDialog(Qt::black);
    // The dialog among other widgets, so that its place in their order shows.
    QWidget* oldParent = dialog->parentWidget();
    const Qt::WindowFlags oldFlags = dialog->windowFlags();
    QWidget window;
    auto* other = new QWidget(&window);
    dialog->setParent(&window);
    QQuickItem panel;
    cUserInterfaceDialogWrapper wrapper(&panel);
    wrapper.setSize(QSizeF(1024, 768));
    EXPECT_EQ(window.children().last(), dialog) << "raised while shown";

    wrapper.setY(33.9);
    EXPECT_EQ(dialog->geometry(), QRect(0, 33, 1024, 768)) << "follows a move down at once";

    wrapper.setVisible(false);
    EXPECT_EQ(window.children().first(), dialog) << "lowered while hidden";
    EXPECT_EQ(window.children().last(), other);
    wrapper.setVisible(true);
    EXPECT_EQ(window.children().last(), dialog);
    dialog->setParent(oldParent, oldFlags);
}

TEST_F(TouchScreenItemsTest, TheDriveIsTheChosenFolderMarkedWhileItIsMissing)
{
    cUSBDriveSelector selector;
    int changes = 0;
    QObject::connect(&selector, &cUSBDriveSelector::currentDriveChanged, [&] { ++changes; });

    EXPECT_EQ(selector.GetCurrentDrive(), QUrl::fromLocalFile(QDir::homePath()));
    EXPECT_EQ(selector.GetCurrentDrivePath(), " (Unplugged)");

    const QString folder = TempPath() + "/drive";
    ASSERT_TRUE(QDir().mkpath(folder));
    selector.setUSBLocation(QUrl::fromLocalFile(folder));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(QSettings().value(SETTING_USB_DRIVE).toUrl(), QUrl::fromLocalFile(folder));
    EXPECT_EQ(selector.GetCurrentDrive(), QUrl::fromLocalFile(folder));
    EXPECT_EQ(selector.GetCurrentDrivePath(), folder);

    // A folder that has gone stays the choice, marked.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_EQ(selector.GetCurrentDrive(), QUrl::fromLocalFile(folder));
    EXPECT_EQ(selector.GetCurrentDrivePath(), folder + " (Unplugged)");
    // Another selector reads the same choice.
    EXPECT_EQ(cUSBDriveSelector().GetCurrentDrive(), QUrl::fromLocalFile(folder));
}

// The folder chosen, whatever its name holds, is the drive the hot-plug
// watcher made at the next start looks at: the marker and the drive folder.
TEST_F(TouchScreenItemsTest, TheChosenDriveIsTheOneTheNextStartWatches)
{
    const QString folder = TempPath() + "/drive with blanks #1 %41 ..";
    ASSERT_TRUE(QDir().mkpath(folder));
    cUSBDriveSelector().setUSBLocation(QUrl::fromLocalFile(folder));

    cUSBHotPlugFileManager next;
    EXPECT_EQ(next.GetMarkerFilePath(), folder);
    EXPECT_EQ(next.GetUSBDriveDirectory(), folder + "/");
    QTimerEvent poll(next.GetPollTimerId());
    QCoreApplication::sendEvent(&next, &poll);
    EXPECT_TRUE(next.IsUSBPresent());
    EXPECT_EQ(cUSBDriveSelector().GetCurrentDrivePath(), folder);
}

} // namespace
