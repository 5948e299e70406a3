/*
 * Decides when a listen overlay is shown, highlighted or hidden, from four inputs: the listen
 * switch, the last listened point, the overlay's channel and the user's permission. Each slot
 * stores its news first and then works out the visible state, so the slots may arrive in any
 * order. The permission and validity checks take a pointer to the channel and treat null as a
 * refusal. Touches are reported with the locked or selected channel's key.
 */
#include "KRX/TouchScreen/Highlights/ListenHighlightWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/HighlightChannel.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"

#include <QMouseEvent>

const QColor cListenHighlightWidget::kListenColour(255, 180, 50, 200);

// The last two arguments switch the border on and make a touch act on press, not on release.
cListenHighlightWidget::cListenHighlightWidget(QWidget* parent, eMonitorSourcePoint point, QString labelText)
    : cHighlightWidget(parent, labelText, QStringLiteral("LISTEN_INDICATOR_ICON"), kListenColour, true, false),
      mSourcePoint(point)
{
}

// The three numbers in each row are for input, mix and FX return channels. The parametric EQ
// point, for example, asks for eUP_MixPEQ on a mix but eUP_FXParameters on an FX return.
bool cListenHighlightWidget::UserHasPermissionsForSourcePoint(const sHighlightChannel* channel,
                                                              eMonitorSourcePoint point)
{
    if (!channel)
        return false;
    switch (point) {
    case eMonitorHPF:
    case eMonitorLPF: return UserHasPermission(*channel, eUP_InputEQ, -1, -1);
    case eMonitorPreamp: return UserHasPermission(*channel, eUP_InputPreamp, eUP_MixExtIp, -1);
    case eMonitorTrim: return UserHasPermission(*channel, eUP_InputTrim, -1, -1);
    case eMonitorGateSCF:
    case eMonitorGate:
    case eMonitorCompSCF:
    case eMonitorComp: return UserHasPermission(*channel, eUP_InputDynamics, eUP_MixCompressor, -1);
    case eMonitorPEQ: return UserHasPermission(*channel, eUP_InputEQ, eUP_MixPEQ, eUP_FXParameters);
    case eMonitorGEQ: return UserHasPermission(*channel, -1, eUP_MixGEQ, -1);
    case eMonitorFXPoint1:
    case eMonitorFXPoint2:
    case eMonitorFXPoint3:
    // The FX points need no permission, but a null channel has already been refused above.
    case eMonitorFXPoint4: return true;
    default:
        // Nothing listens to the insert return from the screen.
        QZ_ERROR("No listen permission for source point %d", int(point));
        return false;
    }
}

bool cListenHighlightWidget::SourcePointValidOnSelectedChannel(const sHighlightChannel* channel) const
{
    if (!channel)
        return false;
    switch (mSourcePoint) {
    case eMonitorPreamp: return channel->mHasPreamp;
    case eMonitorTrim: return channel->mKind == sHighlightChannel::eInput || channel->mKind == sHighlightChannel::eMix;
    case eMonitorHPF: return channel->mHasHPF;
    case eMonitorLPF: return channel->mHasLPF;
    case eMonitorGateSCF:
    case eMonitorGate: return channel->mHasGate;
    case eMonitorCompSCF:
    case eMonitorComp: return channel->mHasComp;
    case eMonitorPEQ: return channel->mHasPEQ;
    // Points without a case here, such as the graphic EQ, count as present on every channel.
    default: return true;
    }
}

// A failed lookup becomes a null pointer, which both checks refuse. The argument may be filled
// even when the result is false, so callers use it only after true.
bool cListenHighlightWidget::OverlayChannelPassesChecks(sHighlightChannel& channel) const
{
    const sHighlightChannel* found = GetOverlayChannel(channel) ? &channel : nullptr;
    return UserHasPermissionsForSourcePoint(found, mSourcePoint) && SourcePointValidOnSelectedChannel(found);
}

// Replaces the base version because here the label, icon, border, mouse handling and visibility
// change with the fill, whose alpha goes from 200 to 40. It does not check permission.
void cListenHighlightWidget::Highlight(bool on)
{
    if (mIgnoreVisibilityChanges)
        return;
    QColor colour = kListenColour;
    if (on) {
        show();
        colour.setAlpha(kHighlightedAlpha);
    }
    SetColour(colour);
    SetTextVisible(!on);
    SetIconVisible(!on);
    const double s = cScreenScaling::GetScalingFactor();
    SetBorderLineWidth(int((on ? 3 : 2) * s));
    // While highlighted, touches pass to the control below, so the listened block can be operated;
    // the prompt takes them again afterwards.
    setAttribute(Qt::WA_TransparentForMouseEvents, on);
    mHighlighted = on;
    // Un-highlighted, the overlay is the "touch to listen" prompt, which only
    // listen mode shows: with the switch off, the listened frame kept on its
    // channel went on covering the next channel's block as that prompt.
    if (!on && !mListenSwitch)
        hide();
}

void cListenHighlightWidget::ListenSwitchStatusChanged(bool SwitchStatus)
{
    // Stored even when visibility changes are ignored, as Highlight() and ChannelChanged() read it
    // later.
    mListenSwitch = SwitchStatus;
    if (mIgnoreVisibilityChanges)
        return;
    sHighlightChannel channel;
    if (!OverlayChannelPassesChecks(channel)) {
        hide();
        return;
    }
    // The listened point's frame stays as it is when the switch changes; only the prompt follows
    // it.
    if (!mHighlighted)
        setVisible(SwitchStatus);
}

void cListenHighlightWidget::HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint SourcePoint,
                                                                 sChannelStripKey Channel)
{
    // Remembered before any return, so ChannelChanged() can match the next selected channel
    // against them.
    mLastListenedPoint = SourcePoint;
    mLastListenedKey = Channel;
    if (SourcePoint == eMonitorOff || MonitorSourcePoint::IsFXPoint(SourcePoint)) {
        if (mHighlighted)
            Highlight(false);
        // Needed besides Highlight(false), which leaves the prompt showing while the switch is on.
        hide();
        return;
    }
    sChannelStripKey key;
    if (!GetTouchKey(key))
        return;
    Highlight(SourcePoint == mSourcePoint && Channel == key);
}

// A locked overlay keeps its channel, so a new selection does not concern it.
void cListenHighlightWidget::ChannelChanged(cChannel*)
{
    if (mChannelLocked)
        return;
    sHighlightChannel channel;
    if (!OverlayChannelPassesChecks(channel)) {
        hide();
        return;
    }
    // Must be done here, because Highlight(false) can hide the overlay but never shows it.
    if (mListenSwitch)
        show();
    Highlight(mSourcePoint == mLastListenedPoint && channel.mKey == mLastListenedKey);
}

void cListenHighlightWidget::showEvent(QShowEvent* event)
{
    cHighlightWidget::showEvent(event);
    emit Visible();
}

void cListenHighlightWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mMouseReportingEnabled)
        return;
    sChannelStripKey key;
    if (!GetTouchKey(key))
        return;
    // In press mode the point is named now, before the base class emits Pressed. In release mode
    // the base class only raises the alpha and emits Pressed, and the release names the point.
    if (!mStateChangesOnMouseRelease)
        emit MousePressed(mSourcePoint, key);
    cHighlightWidget::mousePressEvent(event);
}

void cListenHighlightWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mMouseReportingEnabled || !mStateChangesOnMouseRelease)
        return;
    // The key is looked up again, so an unlocked overlay names the channel selected at release,
    // not at press.
    sChannelStripKey key;
    if (GetTouchKey(key))
        emit MousePressed(mSourcePoint, key);
}
