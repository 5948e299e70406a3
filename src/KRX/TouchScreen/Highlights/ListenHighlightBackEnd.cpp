/*
 * Turns the listen manager's calls into property changes that a QML item can bind to, and turns a
 * touch on that item into a signal naming the source point and channel. Highlight() is the centre:
 * a new listened point and a new channel both end there, and it sets the look, the latch and the
 * visibility together. Permission is asked again at each attempt to show the item, never stored.
 * The last listened point and the switch state are remembered, so later changes can be judged
 * without the manager.
 */
#include "KRX/TouchScreen/Highlights/ListenHighlightBackEnd.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/HighlightChannel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "KRX/TouchScreen/Highlights/ListenHighlightWidget.h"

#include <algorithm>

namespace ListenHighlightLocal {
// The listen colour with another alpha: 255 for the border, 40 for the fill of the point being
// listened to.
QColor ListenAlpha(int alpha)
{
    QColor colour = cListenHighlightWidget::kListenColour;
    colour.setAlpha(alpha);
    return colour;
}
} // namespace ListenHighlightLocal

using namespace ListenHighlightLocal;

cListenHighlightBackEnd::cListenHighlightBackEnd(QObject* parent)
    : QObject(parent), mColour(cListenHighlightWidget::kListenColour), mText(QStringLiteral("Listen")),
      mBorderColour(ListenAlpha(255)), mBorderWidth(2 * cScreenScaling::GetScalingFactor()),
      mCornerRadius(int(3 * cScreenScaling::GetScalingFactor())), mIconStyle(QStringLiteral("LISTEN_INDICATOR_ICON"))
{
    RegisterHighlightMetaTypes();
}

// The key is written only when the channel source can describe the object; otherwise it keeps its
// old value and the result is false.
bool cListenHighlightBackEnd::ChannelKey(sChannelStripKey& key) const
{
    sHighlightChannel channel;
    if (!cHighlightChannelSource::Describe(mChannel, channel))
        return false;
    key = channel.mKey;
    return true;
}

bool cListenHighlightBackEnd::HasPermission() const
{
    sHighlightChannel channel;
    const bool found = cHighlightChannelSource::Describe(mChannel, channel);
    // With no describable channel a null pointer is passed, which the widget's check refuses. The
    // cast goes by number, so both enums must keep the same values.
    return cListenHighlightWidget::UserHasPermissionsForSourcePoint(found ? &channel : nullptr,
                                                                    eMonitorSourcePoint(mSourcePoint));
}

// The points are compared as integers because they belong to two different enums. The channel is
// looked up only when the points agree.
bool cListenHighlightBackEnd::MatchesLastListened() const
{
    sChannelStripKey key;
    return int(mSourcePoint) == int(mLastListenedPoint) && ChannelKey(key) && key == mLastListenedKey;
}

void cListenHighlightBackEnd::SetShownVisible(bool visible)
{
    if (mVisible == visible)
        return;
    mVisible = visible;
    emit visibleChanged();
}

// Latching changes the look even without permission, but then the item is not made visible.
// Unlatching restores the prompt and lets the switch decide: off hides the item, on shows it if
// permitted, and on without permission leaves the visibility as it was.
void cListenHighlightBackEnd::Highlight(bool on)
{
    const double s = cScreenScaling::GetScalingFactor();
    if (on) {
        if (HasPermission())
            SetShownVisible(true);
        SetColour(ListenAlpha(40));
        SetTextVisible(false);
        SetIconVisible(false);
        SetBorderWidth(3 * s);
        mLatched = true;
    } else {
        SetColour(cListenHighlightWidget::kListenColour);
        SetTextVisible(true);
        SetIconVisible(true);
        SetBorderWidth(2 * s);
        mLatched = false;
        if (!(mListenSwitch && !HasPermission()))
            SetShownVisible(mListenSwitch);
    }
    // Compared here so that repeated calls, one for each change of the listened point, notify QML
    // only on a real change.
    if (mHighlighted != on) {
        mHighlighted = on;
        emit highlightedChanged();
    }
}

void cListenHighlightBackEnd::HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint SourcePoint,
                                                                  sChannelStripKey Channel)
{
    // Both must be stored before the match, which reads them from the members; setChannel()
    // repeats the match with them later.
    mLastListenedPoint = SourcePoint;
    mLastListenedKey = Channel;
    Highlight(MatchesLastListened());
}

void cListenHighlightBackEnd::ListenSwitchStatusChanged(bool SwitchStatus)
{
    // Stored before the early return: a latched item ignores the switch now, but Highlight(false)
    // reads this value when the latch ends. Switching off needs no permission.
    mListenSwitch = SwitchStatus;
    if (mHighlighted || (SwitchStatus && !HasPermission()))
        return;
    SetShownVisible(SwitchStatus);
}

void cListenHighlightBackEnd::SetVisible(bool Visible)
{
    if (Visible && !HasPermission())
        return;
    SetShownVisible(Visible);
}

void cListenHighlightBackEnd::setChannel(QObject* channel)
{
    if (mChannel == channel)
        return;
    mChannel = channel;
    emit channelChanged();
    // The item now stands for another strip, so it may have become, or ceased to be, the listened
    // one.
    Highlight(MatchesLastListened());
}

void cListenHighlightBackEnd::setSourcePoint(eMonitorSourcePointCopy point)
{
    mSourcePoint = point;
    emit sourcePointChanged();
}

void cListenHighlightBackEnd::mousePressed()
{
    // The point is already listened to.
    if (mLatched)
        return;
    // Touch feedback: alpha 200 + 65 is capped at 255, and a second touch stays there. The fill
    // returns to its normal alpha at the next Highlight() call.
    QColor colour = mColour;
    colour.setAlpha(std::min(255, colour.alpha() + 65));
    SetColour(colour);
    colour.setAlpha(255);
    SetBorderColour(colour);
    sChannelStripKey key;
    if (ChannelKey(key))
        emit MousePressed(eMonitorSourcePoint(mSourcePoint), key);
}

// This setter and those below return early on an equal value, so QML bindings are evaluated again
// only after a real change.
void cListenHighlightBackEnd::SetColour(QColor colour)
{
    if (mColour == colour)
        return;
    mColour = colour;
    emit colourChanged();
}

void cListenHighlightBackEnd::SetBorderColour(QColor colour)
{
    if (mBorderColour == colour)
        return;
    mBorderColour = colour;
    emit borderColourChanged();
}

void cListenHighlightBackEnd::SetText(QString text)
{
    if (mText == text)
        return;
    mText = text;
    emit textChanged();
}

void cListenHighlightBackEnd::SetTextVisible(bool visible)
{
    if (mTextVisible == visible)
        return;
    mTextVisible = visible;
    emit textVisibilityChanged();
}

void cListenHighlightBackEnd::SetIconVisible(bool visible)
{
    if (mIconVisible == visible)
        return;
    mIconVisible = visible;
    emit iconVisibilityChanged();
}

void cListenHighlightBackEnd::SetBorderWidth(double width)
{
    if (mBorderWidth == width)
        return;
    mBorderWidth = width;
    emit borderWidthChanged();
}

void cListenHighlightBackEnd::SetCornerRadius(int radius)
{
    if (mCornerRadius == radius)
        return;
    mCornerRadius = radius;
    emit cornerRadiusChanged();
}

// The manager makes the connections to this object. Without a manager the item stays unconnected
// and only an error is logged.
void cListenHighlightBackEnd::connectToUIListenManager()
{
    cUIListenManager* manager = cUIListenManager::Instance();
    if (!manager) {
        QZ_ERROR("Could not get Listen Manager");
        return;
    }
    manager->ConnectListenHighlightBackEnd(this);
}
