/*
 * Works out what one copy/paste/reset highlight shows and reports each change to the item bound to
 * it. SetColour fixes a resting and a highlight colour, and Show then switches the displayed
 * colour without touching those two. The slots choose between them from the target, the channel's
 * key, the pending task and whether the item was pressed. Showing the highlight passes a
 * permission check first, while hiding it does not. Presses leave through the MousePressed signal.
 */
#include "KRX/TouchScreen/Highlights/TargetHighlightBackEnd.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/HighlightChannel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"

#include <algorithm>

namespace TargetHighlightLocal {
QColor WithAlpha(const QColor& colour, int alpha)
{
    QColor result(colour);
    result.setAlpha(alpha);
    return result;
}
} // namespace TargetHighlightLocal

using namespace TargetHighlightLocal;

// The corner radius is cut to a whole number while the border width keeps its fraction: a scaling
// factor of 1.5 would give a width of 3.0 and a radius of 4.
cTargetHighlightBackEnd::cTargetHighlightBackEnd(QObject* parent)
    : QObject(parent), mBorderWidth(2 * cScreenScaling::GetScalingFactor()),
      mCornerRadius(int(3 * cScreenScaling::GetScalingFactor()))
{
    RegisterHighlightMetaTypes();
}

// Writes key only on success, so callers must test the result before they use it.
bool cTargetHighlightBackEnd::ChannelKey(sChannelStripKey& key) const
{
    sHighlightChannel channel;
    if (!cHighlightChannelSource::Describe(mChannel, channel))
        return false;
    key = channel.mKey;
    return true;
}

bool cTargetHighlightBackEnd::HasPermission() const
{
    sHighlightChannel channel;
    const bool found = cHighlightChannelSource::Describe(mChannel, channel);
    // A channel that cannot be described is passed as null, and the widget's rule decides for that
    // case too.
    return cCPRHighlightWidget::UserHasPermissionForTarget(found ? &channel : nullptr,
                                                           eCopyPasteResetTarget(mTarget));
}

void cTargetHighlightBackEnd::SetShownVisible(bool visible)
{
    if (mVisible == visible)
        return;
    mVisible = visible;
    emit visibleChanged();
}

// Derives the whole colour set from one colour. The comparison is with the displayed colour, which
// Show also changes.
void cTargetHighlightBackEnd::SetColour(QColor Colour)
{
    if (mColour == Colour)
        return;
    mColour = Colour;
    emit colourChanged();
    mBaseColour = Colour;
    mHighlightColour = WithAlpha(Colour, 240);
    SetBorderColour(WithAlpha(Colour, 255));
}

// Leaves mBaseColour and mHighlightColour alone, so that a later call can go back to either of
// them.
void cTargetHighlightBackEnd::Show(QColor colour)
{
    if (mColour != colour) {
        mColour = colour;
        emit colourChanged();
    }
    SetBorderColour(WithAlpha(colour, 255));
}

void cTargetHighlightBackEnd::SetVisible(bool Visible)
{
    if (Visible && !HasPermission())
        return;
    SetShownVisible(Visible);
}

// A matching target without permission leaves the visibility as it was; a target that does not
// match hides the highlight.
void cTargetHighlightBackEnd::SetVisibleIfMatchingTarget(eCopyPasteResetTarget Target)
{
    const bool matching = int(Target) == int(mTarget);
    if (matching && !HasPermission())
        return;
    SetShownVisible(matching);
}

void cTargetHighlightBackEnd::HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget Target,
                                                                  sChannelStripKey Channel)
{
    sChannelStripKey key;
    // The order matters: ChannelKey fills key before it is compared, and a failed lookup ends the
    // test.
    const bool active = int(Target) == int(mTarget) && ChannelKey(key) && key == Channel;
    // With PASTE_TASK pending, a pressed item stays highlighted when another target is acted on;
    // with COPY_TASK it falls back to mBaseColour.
    const bool touched = mPendingTask != COPY_TASK && mPressed;
    Show(active || touched ? mHighlightColour : mBaseColour);
}

void cTargetHighlightBackEnd::TaskPendingChanged(eCopyPasteResetTask Task)
{
    if (int(Task) == int(mPendingTask))
        return;
    // The cast goes by number, so both task enums must keep the same values.
    mPendingTask = eCopyPasteResetTaskCopy(Task);
    if (Task == eCPRTaskNone)
        mPressed = false;
    emit pendingTaskChanged();
}

void cTargetHighlightBackEnd::mousePressed()
{
    Show(WithAlpha(mColour, 65));
    // Set before the signal goes out, so a directly connected receiver that calls back already
    // finds the item pressed. Without a channel key the press is still shown and remembered, but
    // not signalled.
    mPressed = true;
    sChannelStripKey key;
    if (ChannelKey(key))
        emit MousePressed(eCopyPasteResetTarget(mTarget), key);
}

void cTargetHighlightBackEnd::setChannel(QObject* channel)
{
    mChannel = channel;
    emit channelChanged();
}

void cTargetHighlightBackEnd::setTarget(eCopyPasteResetTargetCopy target)
{
    mTarget = target;
    emit targetChanged();
}

void cTargetHighlightBackEnd::SetIconStyle(QString GraphicsFactoryIconString)
{
    if (mIconStyle == GraphicsFactoryIconString)
        return;
    mIconStyle = GraphicsFactoryIconString;
    emit iconStyleChanged();
}

void cTargetHighlightBackEnd::SetText(QString Text)
{
    if (mText == Text)
        return;
    mText = Text;
    emit textChanged();
}

void cTargetHighlightBackEnd::SetBorderColour(QColor colour)
{
    if (mBorderColour == colour)
        return;
    mBorderColour = colour;
    emit borderColourChanged();
}

// An exact comparison is enough here, as it only saves a needless signal.
void cTargetHighlightBackEnd::SetBorderWidth(double width)
{
    if (mBorderWidth == width)
        return;
    mBorderWidth = width;
    emit borderWidthChanged();
}

void cTargetHighlightBackEnd::SetCornerRadius(int radius)
{
    if (mCornerRadius == radius)
        return;
    mCornerRadius = radius;
    emit cornerRadiusChanged();
}

void cTargetHighlightBackEnd::connectToUICopyPasteResetManager()
{
    cUICopyPasteResetManager* manager = cUICopyPasteResetManager::Instance();
    // Nothing here tries again, so the item must repeat the call once a manager exists.
    if (!manager) {
        QZ_ERROR("Could not get Copy Paste Reset Manager");
        return;
    }
    manager->ConnectTargetHighlightBackEnd(this);
}
