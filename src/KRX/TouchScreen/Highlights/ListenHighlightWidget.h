#pragma once
// The listen overlay of one monitor source point of a channel: shown while
// the listen switch is on and the user may listen there; a touch makes the
// point the listened one, and the point being listened to is shown
// highlighted and lets touches through to the control below.
#include "KRX/KRXCommon/TouchScreen/UIManagers/HighlightTypes.h"
#include "KRX/TouchScreen/Highlights/HighlightWidget.h"

class cChannel;

class cListenHighlightWidget : public cHighlightWidget
{
    Q_OBJECT
public:
    static const QColor kListenColour;
    static constexpr int kHighlightedAlpha = 40;

    cListenHighlightWidget(QWidget* parent, eMonitorSourcePoint point, QString labelText);

    void SetMonitorSourcePoint(eMonitorSourcePoint point) { mSourcePoint = point; }
    eMonitorSourcePoint GetMonitorSourcePoint() const { return mSourcePoint; }

    static bool UserHasPermissionsForSourcePoint(const sHighlightChannel* channel, eMonitorSourcePoint point);
    bool SourcePointValidOnSelectedChannel(const sHighlightChannel* channel) const;

signals:
    void MousePressed(eMonitorSourcePoint, sChannelStripKey);
    void MouseReleased(eMonitorSourcePoint, sChannelStripKey);
    void Visible();

public slots:
    void Highlight(bool on) override;
    void ListenSwitchStatusChanged(bool SwitchStatus);
    void HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel);
    // The selected channel changed; the overlay reads it from the channel source.
    void ChannelChanged(cChannel* Channel);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Fills the channel the overlay refers to; true when it may be listened to there.
    bool OverlayChannelPassesChecks(sHighlightChannel& channel) const;

    eMonitorSourcePoint mSourcePoint;
    bool mListenSwitch = false;
    sChannelStripKey mLastListenedKey;
    eMonitorSourcePoint mLastListenedPoint = eMonitorOff;
};
