#include "KRX/KRXEditor/TouchScreenDialogHost.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>

namespace TouchScreenDialogHostLocal {
bool HasFocus(const QWidget* dialog)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == dialog || dialog->isAncestorOf(focus));
}

// Moves the dialog to another parent as it was: shown, at that place, with
// the keyboard focus where it was inside it. Given to the dialog itself, the
// focus left the edit that had it (a keyboard's, open when a lost link turned
// the window to its System tab), and the keys typed went nowhere once the
// dialog was back.
void MoveDialog(QWidget* dialog, QWidget* parent, const QPoint& place)
{
    QWidget* focused = HasFocus(dialog) ? QApplication::focusWidget() : nullptr;
    dialog->setParent(parent);
    dialog->move(place);
    dialog->show();
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
}
} // namespace TouchScreenDialogHostLocal

cTouchScreenDialogHost::cTouchScreenDialogHost(QWidget* view) : QWidget(view)
{
    setObjectName(QStringLiteral("touchScreenDialogHost"));
    // The view stays a plain widget: only the host has a window of its own.
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // A press the dialog leaves is not the scene's beneath.
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
    // Qt gives a click's or a wheel turn's focus to the first widget up the
    // parents that takes it, unless one on the way holds it already, and
    // stops only at a window. The host is not a window, and the view beneath
    // takes the focus on a click: a touch on a keyboard's key or its Apply
    // took the focus from the keyboard's edit and the computer's keys typed
    // nowhere. While the focus is inside the dialog the host stands for it,
    // so the search stops here, as it would at the dialog's own window.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FollowFocus(now); });
}

void cTouchScreenDialogHost::FollowFocus(QWidget* now)
{
    QWidget* inside = now && now != this && isAncestorOf(now) ? now : nullptr;
    if (focusProxy() != inside)
        setFocusProxy(inside);
}

void cTouchScreenDialogHost::Show(QWidget* dialog, const QPoint& topLeft)
{
    if (!dialog)
        return;
    setGeometry(QRect(topLeft, dialog->size()));
    if (dialog->parentWidget() != this) {
        mDialog = dialog;
        mHome = dialog->parentWidget();
        TouchScreenDialogHostLocal::MoveDialog(dialog, this, QPoint(0, 0));
    }
    show();
    raise();
    // The widget that had the focus when the dialog went away takes it back,
    // unless the user has given it to another since.
    QWidget* focus = QApplication::focusWidget();
    if (mFocusWhileAway && dialog->isAncestorOf(mFocusWhileAway) && (!focus || focus == parentWidget()))
        mFocusWhileAway->setFocus(Qt::OtherFocusReason);
    mFocusWhileAway = nullptr;
    FollowFocus(QApplication::focusWidget());
}

void cTouchScreenDialogHost::Release(QWidget* dialog)
{
    if (mDialog && mDialog->parentWidget() == this) {
        QWidget* before = QApplication::focusWidget();
        const bool hadFocus = TouchScreenDialogHostLocal::HasFocus(mDialog);
        TouchScreenDialogHostLocal::MoveDialog(mDialog, mHome, pos());
        // Out of sight the dialog holds no focus: the keys typed on the
        // window's System tab went into a keyboard left open in it, unseen
        // (a keyboard takes the focus whenever it is shown, the move too).
        // The focus goes back where it was, or to the view beneath if it
        // was inside, until the dialog is shown again.
        if (TouchScreenDialogHostLocal::HasFocus(mDialog)) {
            if (hadFocus)
                mFocusWhileAway = QApplication::focusWidget();
            QWidget* to = !hadFocus && before ? before : parentWidget();
            if (to)
                to->setFocus(Qt::OtherFocusReason);
        }
    }
    FollowFocus(nullptr);
    hide();
    if (dialog)
        dialog->lower();
}

void cTouchScreenDialogHost::keyPressEvent(QKeyEvent* event) { event->accept(); }

void cTouchScreenDialogHost::keyReleaseEvent(QKeyEvent* event) { event->accept(); }

void cTouchScreenDialogHost::wheelEvent(QWheelEvent* event) { event->accept(); }
