#pragma once
// Holds the touch screen's main screen, when the profile enquiry completes
// after main.qml has loaded and before the window's first whole frame is on
// the screen, until that frame has been shown (kMaxHoldMs at most).
//
// Built there, the main screen (40 to 60 ms on the GUI thread) came ahead of
// the window's expose, the view's render and the window's composition, while
// that frame's miniature was already taken of the not-connected page: the
// window reached the screen that much later with the same picture, and the
// home page, which the miniature takes once the main screen is built, came no
// sooner. Built after the frame, as in the starts whose enquiry completes
// later, it goes into the next picture alike. A main screen built inside the
// initial enquiry's completion (the enquiry already complete) is not held.
#include <QObject>
#include <QPointer>
#include <QTimer>

class cUserInterfaceDialog;

class cMainScreenAfterFirstFrame : public QObject
{
public:
    static constexpr int kMaxHoldMs = 250;

    // Holds the dialog's main screen if it is not built yet; returns the
    // hold, which the caller ends once the frame is shown (it ends itself
    // after kMaxHoldMs and goes with the dialog), or null.
    static cMainScreenAfterFirstFrame* HoldIfNotBuilt(cUserInterfaceDialog* dialog);

    // Lets the main screen be built (at once if it is due); then deletes
    // itself. Only the first call counts.
    void End();

private:
    explicit cMainScreenAfterFirstFrame(cUserInterfaceDialog* dialog);

    QPointer<cUserInterfaceDialog> mDialog;
    QTimer mBound;
    bool mEnded = false;
};
