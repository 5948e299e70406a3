#pragma once
// The copy/paste/reset overlay of one target: shown while the surface has a
// task pending and the user may act on the target of its channel; a touch
// names the target and channel to the copy/paste/reset manager.
#include "KRX/KRXCommon/TouchScreen/UIManagers/HighlightTypes.h"
#include "KRX/TouchScreen/Highlights/HighlightWidget.h"

class cCPRHighlightWidget : public cHighlightWidget
{
    Q_OBJECT
public:
    cCPRHighlightWidget(QWidget* parent, eCopyPasteResetTarget target, QString labelText, QString iconStyle,
                        QColor baseColour);

    void SetTarget(eCopyPasteResetTarget target) { mTarget = target; }
    eCopyPasteResetTarget GetTarget() const { return mTarget; }

    // The current user's permission for the target on the channel (null for
    // none); the metering ballistics need none and no channel.
    static bool UserHasPermissionForTarget(const sHighlightChannel* channel, eCopyPasteResetTarget target);
    // Whether the channel has what the target acts on.
    bool TargetValidOnChannel(const sHighlightChannel* channel) const;
    static bool TargetValidOnChannel(const sHighlightChannel* channel, eCopyPasteResetTarget target);

    // Set by forms for targets that can only be reset.
    bool mCopyDisabled = false;
    bool mPasteDisabled = false;

signals:
    void MousePressed(eCopyPasteResetTarget, sChannelStripKey);

public slots:
    void SetVisible(bool Visible, eCopyPasteResetTask PendingTask);
    void SetVisibleIfMatchingTarget(eCopyPasteResetTarget Target);
    void HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget Target, sChannelStripKey Channel);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool ChannelPassesChecks() const;

    eCopyPasteResetTarget mTarget;
};
