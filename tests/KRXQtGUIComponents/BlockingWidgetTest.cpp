// Blocking overlays: touches on a blocked widget never get through, a press
// raises the one explanatory popup, and the permission overlay follows the
// logged-in user's permission.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "support/QZTestFixture.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <map>
#include <memory>

namespace {

// Accepts each mouse event it records, so a touch that reaches it ends here and does not pass up
// to the form. An empty mSeen means nothing got through.
class TouchRecorder : public QWidget
{
public:
    using QWidget::QWidget;
    QList<QEvent::Type> mSeen;

protected:
    void mousePressEvent(QMouseEvent* e) override { Note(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { Note(e); }
    void mouseMoveEvent(QMouseEvent* e) override { Note(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { Note(e); }

private:
    void Note(QMouseEvent* e)
    {
        mSeen.append(e->type());
        e->accept();
    }
};

// A drop target, as the cue list is: what of a drag reaches it.
class DropRecorder : public QWidget
{
public:
    // Qt offers a drag only to widgets that accept drops, so without setAcceptDrops the list would
    // stay empty even when nothing is blocked.
    explicit DropRecorder(QWidget* parent) : QWidget(parent) { setAcceptDrops(true); }
    QList<QEvent::Type> mSeen;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override { Note(e); }
    void dragMoveEvent(QDragMoveEvent* e) override { Note(e); }
    void dropEvent(QDropEvent* e) override { Note(e); }

private:
    // Enter and move events derive from QDropEvent, so one recorder serves the three handlers. The
    // enter has to be accepted, or the moves and the drop would not follow.
    void Note(QDropEvent* e)
    {
        mSeen.append(e->type());
        e->acceptProposedAction();
    }
};

class PermissionCounter : public cFormBase
{
public:
    PermissionCounter() : cFormBase(nullptr) {}
    void PermissionBlocked() override { ++mBlockedCalls; }
    int mBlockedCalls = 0;
};

class FakePermissions : public cUserPermissionSource
{
public:
    bool GetCurrentUserPermission(eUserPermissions permission) const override
    {
        // A permission that was never set counts as denied. find is used because operator[] would
        // insert an entry and cannot be called on a const map.
        auto it = mGranted.find(permission);
        return it != mGranted.end() && it->second;
    }
    void Change(eUserPermissions permission, bool granted)
    {
        // The map is written before the signal goes out, so a listener that asks back from its
        // slot already reads the new value.
        mGranted[permission] = granted;
        emit PermissionChanged(granted, permission);
    }
    std::map<eUserPermissions, bool> mGranted;
};

class BlockingWidgetTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        // Popup keys ask for button faces that the project painter may not
        // paint yet; what these tests check does not depend on them.
        AllowError("Not painted yet: MOMENTARY_");
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        InitGraphicsGlobals();
        mForm = new PermissionCounter;
        mHolder.reset(new cFormHolder(eTouchScreenUnified, mForm, QSize(790, 600)));
        // The target is created and placed before the holder is shown, because a child made before
        // its parent is shown appears with it, while one made afterwards stays hidden until shown
        // itself.
        mTarget = new TouchRecorder(mForm);
        mTarget->setGeometry(10, 10, 100, 40);
        mHolder->AboutToShowForm();
        mHolder->show();
    }
    void TearDown() override
    {
        // A test may have registered a source that is a local of its body and is gone by now, so
        // the pointer is dropped before the widgets are destroyed. The holder then goes ahead of
        // the graphics, images and fonts set up for its widgets.
        cUserPermissionSource::Register(nullptr);
        mHolder.reset();
        UnInitGraphicsGlobals();
        cImageManager::DeleteInstance();
        cProjectFontManager::Cleanup();
        cScreenScaling::ResetForTests();
        cTraceTest::TearDown();
    }
    // Sent to `at`; unaccepted touches pass up to its parents as on screen.
    static void Touch(QWidget* at, QEvent::Type type)
    {
        QMouseEvent event(type, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // sendEvent runs the receiver's event filters and handlers before it returns, so the
        // checks can follow at once without an event loop.
        QApplication::sendEvent(at, &event);
    }
    // Sends one event of each listed type, so an unblocked recorder gains exactly four entries per
    // call.
    static void AllTouches(QWidget* at)
    {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick})
            Touch(at, type);
    }
    // Parked on the form while closed, on the holder's layer while displayed.
    int PopupsOnForm() const { return mHolder->findChildren<cPopupMessage*>().size(); }

    PermissionCounter* mForm = nullptr;
    TouchRecorder* mTarget = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(BlockingWidgetTest, NoBlockedTouchGetsThrough)
{
    auto* overlay = new cBlockingWidget(mTarget, mForm);
    EXPECT_TRUE(overlay->isHidden());
    AllTouches(mTarget);
    EXPECT_EQ(mTarget->mSeen.size(), 4) << "not blocking: everything passes";

    mTarget->mSeen.clear();
    overlay->SetBlockingEnabled(true);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->size(), mTarget->size());
    // The touches go in both ways: straight to the target, and to the overlay lying over it, where
    // an unaccepted event would pass up through its parents.
    AllTouches(mTarget);
    AllTouches(overlay);
    EXPECT_TRUE(mTarget->mSeen.isEmpty());

    overlay->SetBlockingEnabled(false);
    AllTouches(mTarget);
    EXPECT_EQ(mTarget->mSeen.size(), 4);
}

// A drag let go on a blocked drop target is refused as a press is, and says
// why; the target sees none of it, so it shows no drop marker either.
TEST_F(BlockingWidgetTest, NoDragIsDroppedOnABlockedTarget)
{
    auto* target = new DropRecorder(mForm);
    target->setGeometry(10, 60, 100, 40);
    auto* overlay = new cBlockingWidget(target, mForm);
    int blocked = 0;
    QObject::connect(overlay, &cBlockingWidget::PermissionBlocked, [&] { ++blocked; });
    QMimeData data;
    data.setText("7");
    auto drag = [&](bool& enterAccepted, bool& dropAccepted) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(QPoint(6, 6), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(6, 6), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        drop.setAccepted(false);
        QApplication::sendEvent(target, &drop);
        enterAccepted = enter.isAccepted();
        // An event can be accepted merely to stop it from travelling further while its action is
        // set to ignore; such a drop still counts as refused.
        dropAccepted = drop.isAccepted() && drop.dropAction() != Qt::IgnoreAction;
    };
    bool entered = false, dropped = false;
    drag(entered, dropped);
    EXPECT_EQ(target->mSeen, (QList<QEvent::Type>{QEvent::DragEnter, QEvent::DragMove, QEvent::Drop}));
    EXPECT_TRUE(dropped);

    target->mSeen.clear();
    overlay->SetBlockingEnabled(true);
    drag(entered, dropped);
    EXPECT_TRUE(target->mSeen.isEmpty());
    EXPECT_FALSE(dropped);
    ASSERT_NE(overlay->GetPopup(), nullptr);
    EXPECT_TRUE(overlay->GetPopup()->IsDisplaying());
    // The counter has run since before the first drag, so 1 means the open drag raised no signal
    // and the blocked one raised a single signal for its three events.
    EXPECT_EQ(blocked, 1);
}

TEST_F(BlockingWidgetTest, FollowsTheCoveredWidgetsVisibilityAndSize)
{
    mTarget->hide();
    auto* overlay = new cBlockingWidget(mTarget, mForm);
    overlay->SetBlockingEnabled(true);
    // Blocking alone does not show the overlay; it appears only once the covered widget is visible
    // too.
    EXPECT_FALSE(overlay->isVisible());
    mTarget->show();
    EXPECT_TRUE(overlay->isVisible());
    mTarget->resize(150, 70);
    EXPECT_EQ(overlay->size(), QSize(150, 70));
    mTarget->hide();
    EXPECT_TRUE(overlay->isHidden());
}

TEST_F(BlockingWidgetTest, PressesShowOnePopupUntilTheFormChanges)
{
    auto* overlay = new cBlockingWidget(mTarget, mForm);
    int blockedSignals = 0;
    QObject::connect(overlay, &cBlockingWidget::PermissionBlocked, [&] { ++blockedSignals; });
    overlay->SetBlockingEnabled(true);

    Touch(mTarget, QEvent::MouseButtonPress);
    cPopupMessage* first = overlay->GetPopup();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsDisplaying());
    EXPECT_EQ(first->GetMessageLines()[0]->GetText(), "Current user does not have permission to modify these settings");
    EXPECT_EQ(first->GetTitleLabel()->GetText(), "User Permissions");
    // Emitting the button's own signal stands in for a tap on it. The popup is expected to close
    // without being destroyed, as the next press finds the same object.
    emit first->GetButtons()[0]->Released();
    EXPECT_FALSE(first->IsDisplaying());

    Touch(mTarget, QEvent::MouseButtonDblClick);
    EXPECT_EQ(overlay->GetPopup(), first);
    EXPECT_TRUE(first->IsDisplaying());
    EXPECT_EQ(PopupsOnForm(), 1);
    // The press and the double-click make two: a double-click counts as a press of its own.
    EXPECT_EQ(blockedSignals, 2);

    // Setting the parent form drops the current popup even when the form is the same one. The
    // count is taken with no event loop in between, so the popup must leave the holder's tree at
    // once.
    overlay->SetParentForm(mForm);
    EXPECT_EQ(overlay->GetPopup(), nullptr);
    EXPECT_EQ(PopupsOnForm(), 0);
    Touch(mTarget, QEvent::MouseButtonPress);
    EXPECT_NE(overlay->GetPopup(), nullptr);

    // Without popups a press still says it was blocked.
    overlay->SetWillCreatePopup(false);
    EXPECT_EQ(PopupsOnForm(), 0);
    Touch(mTarget, QEvent::MouseButtonPress);
    EXPECT_EQ(overlay->GetPopup(), nullptr);
    // Four signals in all: the press, the double-click, the press after the form was set, and this
    // one without a popup.
    EXPECT_EQ(blockedSignals, 4);
}

TEST_F(BlockingWidgetTest, PressWithoutFormIsLoggedAndStillSwallowed)
{
    auto* overlay = new cBlockingWidget(mTarget, nullptr);
    overlay->SetBlockingEnabled(true);
    ExpectError("Parent form has not been set yet, cannot display popup");
    Touch(mTarget, QEvent::MouseButtonPress);
    EXPECT_TRUE(mTarget->mSeen.isEmpty());
}

TEST_F(BlockingWidgetTest, PermissionOverlayFollowsTheUser)
{
    // Before any source: the permission counts as granted.
    cPermissionBlockingWidget early(mForm, eUP_ShowManager);
    EXPECT_FALSE(early.IsBlocking());
    EXPECT_EQ(early.objectName(), "cPermissionBlockingWidget");

    FakePermissions permissions;
    cUserPermissionSource::Register(&permissions);
    auto* overlay = new cPermissionBlockingWidget(mTarget, mForm, eUP_ShowManager);
    // Nothing has been granted yet, so the fake source denies the permission and the overlay
    // blocks from construction, without waiting for a change signal.
    EXPECT_TRUE(overlay->IsBlocking());
    EXPECT_TRUE(overlay->isVisible());

    permissions.Change(eUP_LibraryManager, true);
    EXPECT_TRUE(overlay->IsBlocking()) << "another permission changes nothing";
    permissions.Change(eUP_ShowManager, true);
    EXPECT_FALSE(overlay->IsBlocking());
    EXPECT_TRUE(overlay->isHidden());
    permissions.Change(eUP_ShowManager, false);
    EXPECT_TRUE(overlay->IsBlocking());

    // Disabling lifts the block although the permission is still denied; enabling again restores
    // it from the permission.
    overlay->SetEnabled(false);
    EXPECT_FALSE(overlay->IsBlocking());
    AllTouches(mTarget);
    EXPECT_EQ(mTarget->mSeen.size(), 4);
    overlay->SetEnabled(true);
    EXPECT_TRUE(overlay->IsBlocking());

    overlay->SetPermission(eUP_LibraryManager);
    // eUP_LibraryManager was granted above, so switching to it lifts the block at once with no
    // signal from the source.
    EXPECT_FALSE(overlay->IsBlocking());
    // The early overlay was not connected; it catches up when asked.
    early.SetPermission(eUP_ShowManager);
    EXPECT_TRUE(early.IsBlocking());
}

} // namespace
