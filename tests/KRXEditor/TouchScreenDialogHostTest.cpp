// The enlarged touch screen's host over the window's view: a press or a wheel
// turn on something in the dialog that takes no focus (a keyboard's key, its
// Apply) leaves the keyboard focus where it was inside the dialog, as it would
// in a window of its own, so the computer's keys still type into the edit. The
// view beneath takes the focus on a click, and Qt hands a click's focus to the
// first widget up the parents that takes it.
#include "KRX/KRXEditor/TouchScreenDialogHost.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {

class TouchScreenDialogHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs the test display (run-under-xvfb)";
        mWindow = std::make_unique<QWidget>();
        mWindow->resize(600, 400);
        // The main view takes the focus on a click and a wheel turn, as the
        // window's Qt Quick view does.
        mView = new QWidget(mWindow.get());
        mView->setGeometry(0, 0, 600, 400);
        mView->setFocusPolicy(Qt::WheelFocus);
        mHost = new cTouchScreenDialogHost(mView);

        // The dialog: an edit and a key that takes no focus.
        mDialog = new QWidget(mWindow.get());
        mDialog->resize(300, 200);
        mEdit = new QLineEdit(mDialog);
        mEdit->setGeometry(10, 10, 200, 30);
        mKey = new QWidget(mDialog);
        mKey->setGeometry(10, 60, 60, 40);

        mWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mWindow.get()));
        mHost->Show(mDialog, QPoint(100, 50));
        MakeActive();
    }

    // Qt's own active window, whatever the display's focus was left at by
    // the tests before: a widget takes the focus only in the active window.
    // Set after the events waiting are delivered (a focus leaving the
    // display's window among them), and nothing is delivered between it and
    // the checks that follow.
    void MakeActive()
    {
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(mWindow.get());
    }

    // A press and release on the widget, as the window system delivers one.
    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }

    static void Wheel(QWidget* widget)
    {
        QWheelEvent wheel(QPointF(5, 5), QPointF(widget->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // As the window system's: only such an event moves the focus.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(widget, &wheel);
    }

    // Into the window as the system delivers the keys: to whatever holds the
    // focus there.
    void TypeIntoWindow(const char* text)
    {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(mWindow->windowHandle(), *c);
    }

    // The edit holding the text and the focus, the cursor at its end.
    void TypeInTheEdit(const char* text)
    {
        MakeActive();
        mEdit->setText(text);
        mEdit->setFocus(Qt::OtherFocusReason);
        mEdit->deselect();
        mEdit->end(false);
    }

    // The dialog shown again: its edit has the focus and takes the key.
    void ShowAgainAndType(const char* key, const char* expected)
    {
        mHost->Show(mDialog, QPoint(100, 50));
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), mEdit);
        TypeIntoWindow(key);
        EXPECT_EQ(mEdit->text(), expected);
    }

    // An edit of the window outside the dialog, given the focus.
    QLineEdit* FocusAnotherEdit()
    {
        auto* other = new QLineEdit(mWindow.get());
        other->setGeometry(0, 350, 100, 30);
        other->show();
        other->setFocus(Qt::OtherFocusReason);
        return other;
    }

    std::unique_ptr<QWidget> mWindow;
    QWidget* mView = nullptr;
    cTouchScreenDialogHost* mHost = nullptr;
    QWidget* mDialog = nullptr;
    QLineEdit* mEdit = nullptr;
    QWidget* mKey = nullptr;
};

TEST_F(TouchScreenDialogHostTest, APressOrWheelOnAKeyLeavesTheFocusInTheEdit)
{
    const struct {
        const char* name;
        void (*act)(QWidget*);
    } cases[] = {{"press", &Click}, {"wheel", &Wheel}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeActive();
        mEdit->setText("ab");
        mEdit->selectAll();
        mEdit->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), mEdit);
        ASSERT_TRUE(mEdit->hasSelectedText());

        c.act(mKey);
        EXPECT_EQ(QApplication::focusWidget(), mEdit);
        // Nothing went out and in again: the edit's selection is as it was,
        // so the first key typed replaces the text.
        EXPECT_TRUE(mEdit->hasSelectedText());
        TypeIntoWindow("xy");
        EXPECT_EQ(mEdit->text(), "xy");
    }
}

TEST_F(TouchScreenDialogHostTest, WithTheFocusOutsideTheDialogAPressOnAKeyGoesToTheViewAsBefore)
{
    MakeActive();
    mView->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), mView);
    Click(mKey);
    EXPECT_EQ(QApplication::focusWidget(), mView);

    // An edit pressed takes the focus as its own; a key pressed then leaves it.
    Click(mEdit);
    EXPECT_EQ(QApplication::focusWidget(), mEdit);
    Click(mKey);
    EXPECT_EQ(QApplication::focusWidget(), mEdit);

    // The edit deleted while it holds the focus (a page's keyboard made
    // anew) leaves the host standing for nothing.
    delete mEdit;
    mEdit = nullptr;
    EXPECT_EQ(mHost->focusProxy(), nullptr);
    MakeActive();
    Click(mKey);
    EXPECT_EQ(QApplication::focusWidget(), mView);
    mEdit = new QLineEdit(mDialog);
    mEdit->setGeometry(10, 10, 200, 30);
    mEdit->show();
    Click(mEdit);
    ASSERT_EQ(QApplication::focusWidget(), mEdit);

    // Once the dialog goes back to the window, a press on its key is the
    // window's own business again: the host holds nothing of it.
    mHost->Release(mDialog);
    QCoreApplication::processEvents();
    mView->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(mHost->focusProxy(), nullptr);
}

// The dialog put out of sight and shown again with the focus in its edit (a
// keyboard's, open when a lost link turned the window to its System tab): the
// edit keeps the focus and takes the keys typed once the dialog is back.
// The dialog shows where it is asked to, in the host's window, and goes back
// to its own parent at that same place; shown again elsewhere it moves there.
TEST_F(TouchScreenDialogHostTest, TheDialogShowsAtThePlaceAskedAndGoesBackThere)
{
    EXPECT_EQ(mDialog->parentWidget(), mHost);
    EXPECT_EQ(mHost->geometry(), QRect(100, 50, 300, 200));
    EXPECT_EQ(mDialog->pos(), QPoint(0, 0));
    EXPECT_TRUE(mHost->isVisible());

    mHost->Release(mDialog);
    EXPECT_EQ(mDialog->parentWidget(), mWindow.get());
    EXPECT_EQ(mDialog->pos(), QPoint(100, 50));
    EXPECT_FALSE(mHost->isVisible());

    mHost->Show(mDialog, QPoint(20, 130));
    EXPECT_EQ(mDialog->parentWidget(), mHost);
    EXPECT_EQ(mHost->geometry(), QRect(20, 130, 300, 200));
    EXPECT_EQ(mDialog->pos(), QPoint(0, 0));
}

TEST_F(TouchScreenDialogHostTest, TheEditKeepsTheFocusWhenTheDialogGoesAndComesBack)
{
    TypeInTheEdit("KB");
    ASSERT_EQ(QApplication::focusWidget(), mEdit);

    mHost->Release(mDialog);
    QCoreApplication::processEvents();
    ShowAgainAndType("X", "KBX");

    // A focus the user gave elsewhere while the dialog was away stays there.
    mHost->Release(mDialog);
    QCoreApplication::processEvents();
    QLineEdit* other = FocusAnotherEdit();
    mHost->Show(mDialog, QPoint(100, 50));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), other);
    TypeIntoWindow("y");
    EXPECT_EQ(mEdit->text(), "KBX");
}

// An edit that takes the focus whenever it is shown, as the touch screen's
// keyboards do, the dialog's moves included.
class TakesTheFocusWhenShown : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            static_cast<QWidget*>(watched)->setFocus(Qt::OtherFocusReason);
        return false;
    }
};

// While the dialog is out of sight (the window on its System tab, the touch
// screen small) the keys typed there do not go into a keyboard left open in
// it: the view holds the focus until the dialog is back.
TEST_F(TouchScreenDialogHostTest, TheKeysTypedWhileTheDialogIsAwayDoNotReachIt)
{
    auto* grab = new TakesTheFocusWhenShown(mEdit);
    mEdit->installEventFilter(grab);
    TypeInTheEdit("KB");
    ASSERT_EQ(QApplication::focusWidget(), mEdit);

    mHost->Release(mDialog);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), mView);
    TypeIntoWindow("xyz");
    EXPECT_EQ(mEdit->text(), "KB");
    // What the dialog shows of it: the edit as one that never took a key.
    auto* untouched = new QLineEdit(mDialog);
    untouched->setGeometry(10, 150, 200, 30);
    untouched->setText("KB");
    untouched->show();
    mEdit->end(false);
    untouched->end(false);
    EXPECT_EQ(mEdit->grab().toImage(), untouched->grab().toImage());

    // Put away again while away (the window resized on the System tab):
    // the edit still has the focus back once the dialog is.
    mHost->Release(mDialog);
    ShowAgainAndType("X", "KBX");

    // With the focus outside the dialog when it goes (the user's click on
    // the System tab gave it to the view), it stays where it is.
    mHost->Release(mDialog);
    mView->setFocus(Qt::OtherFocusReason);
    mHost->Show(mDialog, QPoint(100, 50));
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), mEdit);
    mView->setFocus(Qt::OtherFocusReason);
    mHost->Release(mDialog);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), mView);
    TypeIntoWindow("z");
    EXPECT_EQ(mEdit->text(), "KBX");
    mHost->Show(mDialog, QPoint(100, 50));
    QCoreApplication::processEvents();
    QLineEdit* other = FocusAnotherEdit();
    // The edit shown again by the move takes the focus; the host gives it
    // back to the widget outside that had it.
    mHost->Release(mDialog);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), other);
    TypeIntoWindow("w");
    EXPECT_EQ(other->text(), "w");
    EXPECT_EQ(mEdit->text(), "KBX");
}

} // namespace
