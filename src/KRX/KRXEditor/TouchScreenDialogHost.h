#pragma once
// Where the live touch-screen dialog is shown large in the editor window: a
// widget in a native window of its own over the window's view, holding the
// dialog while it is shown. Each repaint of the dialog (its clock every
// second) is then put into that window alone; with the dialog a plain child
// of the window, every repaint had the whole window, view and all, composed
// again with OpenGL, which Mesa draws in software.
//
// A native window is never covered by the view beneath it, and one put out
// of sight is still composed with OpenGL: while the dialog is not to be seen
// it goes back to the window, under the view at the same place, as before,
// and the host is hidden. It stays shown, so its pages keep their state and
// the miniature's grabs of it are unchanged.
#include <QPointer>
#include <QWidget>

class cTouchScreenDialogHost : public QWidget
{
    Q_OBJECT
public:
    explicit cTouchScreenDialogHost(QWidget* view);

    // Takes the dialog in and shows it over the view at that place.
    void Show(QWidget* dialog, const QPoint& topLeft);
    // Gives the dialog back to where it came from, the editor's window, at
    // the same place, hides the host and lowers the dialog under the view.
    void Release(QWidget* dialog);
    QWidget* GetDialog() const { return mDialog; }

protected:
    // What the dialog does not take stops here: the view beneath would
    // hand it to its scene.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The host's focus proxy is the widget inside that holds the focus, none
    // while the focus is elsewhere.
    void FollowFocus(QWidget* now);

    QPointer<QWidget> mDialog;
    // The dialog's own parent, the editor's window.
    QPointer<QWidget> mHome;
    // The widget inside the dialog that had the focus when it went away.
    QPointer<QWidget> mFocusWhileAway;
};
