/*
 * Turns the status of one slot into a line of text and up to two icons. NewSettings and Reset
 * replace the stored status and ask for a repaint, and painting derives everything from that copy.
 */
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrManagerSlotListboxItem.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QPainter>

namespace IPCtlrManagerSlotListboxItemLocal {
// The scaled margins, worked out once.
int TextMargin()
{
    // The static is set on the first call, so the scaling factor must be final before the first
    // row is painted.
    static const int margin = int(10 * cScreenScaling::GetScalingFactor());
    return margin;
}
int EdgeMargin()
{
    static const int margin = int(8 * cScreenScaling::GetScalingFactor());
    return margin;
}
} // namespace IPCtlrManagerSlotListboxItemLocal

cIPCtlrManagerSlotListboxItem::cIPCtlrManagerSlotListboxItem(UBYTE slot, QObject* parent)
    : cAbstractListItem(parent), mSlot(slot)
{
}

QString cIPCtlrManagerSlotListboxItem::GetDescription()
{
    // Slot 2 with target "Stage" and unit "Left" gives "3)  Stage  -  Left"; a unit name equal to
    // the target is not repeated.
    QString text = QString::number(int(mSlot) + 1) + ")  " + mStatus.mTargetName;
    if (!mStatus.mUnitName.isEmpty() && mStatus.mUnitName != mStatus.mTargetName)
        text += "  -  " + mStatus.mUnitName;
    return text;
}

QString cIPCtlrManagerSlotListboxItem::StateIconKey(const sIPStatus& status)
{
    switch (status.mState) {
    case eIPNotConnected:
        return status.mTargetName.isEmpty() && status.mUnitName.isEmpty() ? QString()
                                                                           : QStringLiteral("IP_NOT_CONNECTED");
    case eIPConnecting:
        return QStringLiteral("IP_CONNECTING");
    case eIPUpdatingFirmware:
        return QStringLiteral("UPDATING");
    case eIPConnected:
        return QStringLiteral("IP_CONNECTED");
    default:
        return QString();
    }
}

void cIPCtlrManagerSlotListboxItem::CustomPaint(QPainter& painter, QRect& rect)
{
    using namespace IPCtlrManagerSlotListboxItemLocal;
    const int edge = EdgeMargin();
    const QRect textRect = rect.adjusted(TextMargin(), edge, -edge, -edge);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, GetDescription());
    const int h = rect.height() - 2 * edge;
    // A row no higher than its two margins has no room for icons and shows just its text.
    if (h <= 0)
        return;
    const int w = h + int(cScreenScaling::GetScalingFactor());
    // QRect::right() is one less than left plus width, hence the 1. For a row 300 wide and 40 high
    // at x 0 and factor 1, h is 24, w is 25 and innerRight is 292, so the warning starts at 267
    // and the state icon at 242. The state icon keeps that place with or without a warning.
    const int innerRight = rect.right() + 1 - edge;
    const int top = rect.top() + edge;
    const QString state = StateIconKey(mStatus);
    if (!state.isEmpty())
        painter.drawPixmap(QRect(innerRight - w - w, top, w, h), cGraphicsFactory::Instance()->GetIcon(QSize(w, h), state));
    if (mStatus.mError)
        painter.drawPixmap(QRect(innerRight - w, top, w, h),
                           cGraphicsFactory::Instance()->GetIcon(QSize(w, h), QStringLiteral("WARNING")));
}

void cIPCtlrManagerSlotListboxItem::NewSettings(sIPStatus status)
{
    mStatus = status;
    emit NeedsRepaint();
}

void cIPCtlrManagerSlotListboxItem::Reset()
{
    mStatus = sIPStatus();
    emit NeedsRepaint();
}
