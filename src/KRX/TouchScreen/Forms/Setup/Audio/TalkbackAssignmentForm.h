#pragma once
// The talkback assignment page: which mix outputs the talkback signal
// reaches. The mix-rack setup screen keeps a local one; the touch-screen
// dialog owns a global one that the surface's talk assign key shows on the
// dialog's global layer and takes off again. Both link the same channel
// mapper parameters under their own switch names, so each shows what the
// other assigns.
#include "KRX/TouchScreen/Forms/Setup/Audio/MixAssignmentFormBase.h"

class cTalkbackAssignmentForm : public cMixAssignmentFormBase
{
    Q_OBJECT
public:
    static constexpr UWORD kFirstParameter = 4123;

    cTalkbackAssignmentForm(bool local, QWidget* parent);

    cPopupMessage* GetPermissionPopup() const { return mPermissionPopup; }
    // Called just before the global page leaves the global layer: its
    // popups leave with it.
    void AboutToBeRemovedFromGlobalLayer();
    int GetRemovalCount() const { return mRemovals; }

    // The global page's popups live on the dialog's layer.
    void AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromGlobalLayer(QWidget* widget) override;

public slots:
    void MainsChannelSelectedSlot();
    void PermissionBlocked() override;
    void ExternalCloseRequest(QPoint) {}

private:
    QPointer<cPopupMessage> mPermissionPopup;
    int mRemovals = 0;
};
