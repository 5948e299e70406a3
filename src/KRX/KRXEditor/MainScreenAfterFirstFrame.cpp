/*
 * Takes a hold on the dialog's main screen in the constructor and gives it back in End(), reached
 * through the caller or the timeout, whichever comes first.
 */
#include "KRX/KRXEditor/MainScreenAfterFirstFrame.h"

#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"

cMainScreenAfterFirstFrame* cMainScreenAfterFirstFrame::HoldIfNotBuilt(cUserInterfaceDialog* dialog)
{
    if (!dialog || dialog->GetMainWidget())
        return nullptr;
    return new cMainScreenAfterFirstFrame(dialog);
}

cMainScreenAfterFirstFrame::cMainScreenAfterFirstFrame(cUserInterfaceDialog* dialog) : QObject(dialog), mDialog(dialog)
{
    dialog->HoldMainScreen();
    mBound.setSingleShot(true);
    connect(&mBound, &QTimer::timeout, this, &cMainScreenAfterFirstFrame::End);
    mBound.start(kMaxHoldMs);
}

void cMainScreenAfterFirstFrame::End()
{
    if (mEnded)
        return;
    mEnded = true;
    mBound.stop();
    // mDialog turns null when the dialog is destroyed, so the release is skipped then.
    if (mDialog)
        mDialog->ReleaseMainScreen();
    deleteLater();
}
