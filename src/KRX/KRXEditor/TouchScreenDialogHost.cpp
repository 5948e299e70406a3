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
// the keyboard focus it had.
void MoveDialog(QWidget* dialog, QWidget* parent, const QPoint& place)
{
    const bool focused = HasFocus(dialog);
    dialog->setParent(parent);
    dialog->move(place);
    dialog->show();
    if (focused)
        dialog->setFocus();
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
}

void cTouchScreenDialogHost::Release(QWidget* dialog)
{
    if (mDialog && mDialog->parentWidget() == this)
        TouchScreenDialogHostLocal::MoveDialog(mDialog, mHome, pos());
    hide();
    if (dialog)
        dialog->lower();
}

void cTouchScreenDialogHost::keyPressEvent(QKeyEvent* event) { event->accept(); }

void cTouchScreenDialogHost::keyReleaseEvent(QKeyEvent* event) { event->accept(); }

void cTouchScreenDialogHost::wheelEvent(QWheelEvent* event) { event->accept(); }
