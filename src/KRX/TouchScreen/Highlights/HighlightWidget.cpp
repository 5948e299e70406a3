/*
 * Draws the translucent panel and gives derived overlays their shared behaviour: colour, label,
 * icon, border, touch signals and channel lookup. Most setters store a value and then repaint or
 * lay out again, so they can be called at any time after construction. Highlight() switches the
 * fill between two stored colours, and paintEvent() picks the border colour from the same flag.
 * The channel lookups go through the channel source unless the overlay has been locked to a key.
 */
#include "KRX/TouchScreen/Highlights/HighlightWidget.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/HighlightChannel.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>

namespace HighlightWidgetLocal {
// Border colours go through this so that the edge stays solid around a translucent fill: alpha 200
// becomes 255, with red, green and blue kept.
QColor Opaque(const QColor& colour)
{
    QColor result(colour);
    result.setAlpha(255);
    return result;
}
// Truncates instead of rounding: at a scaling factor of 1.5, 2 pixels become 3, but 3 pixels
// become 4, not 5.
int Scaled(double pixels) { return int(pixels * cScreenScaling::GetScalingFactor()); }
} // namespace HighlightWidgetLocal

using namespace HighlightWidgetLocal;

// The label and indicator are children of this widget, so Qt deletes them with it. Both must exist
// before SetIndicatorIcon() runs in the body, because that ends in LayOut(), which moves them.
cHighlightWidget::cHighlightWidget(QWidget* parent, QString labelText, QString iconStyle, QColor baseColour,
                                   bool borderVisible, bool stateChangesOnMouseRelease)
    : cColouredWidget(parent, baseColour), mLabel(new cTextDisplay(this)),
      mStateChangesOnMouseRelease(stateChangesOnMouseRelease), mBaseColour(baseColour),
      mIndicator(new cImageWidget(this)), mBorderColour(Opaque(baseColour)),
      mBorderHighlightColour(Opaque(baseColour)), mBorderLineWidth(Scaled(2)), mBorderVisible(borderVisible)
{
    setObjectName(QStringLiteral("cHighlightWidget T:\"%1\" P:\"%2\"")
                      .arg(labelText, parent ? parent->objectName() : QString()));
    SetCornerRadius(Scaled(10), Scaled(3));
    mLabel->SetText(labelText);
    mLabel->setFixedSize(kLabelWidth, kLabelHeight);
    mLabel->SetAlignment(Qt::AlignCenter);
    // The font style takes a pointer to the colour; static storage keeps that pointer valid after
    // the constructor returns.
    static const QColor sWhite(255, 255, 255);
    mLabel->SetFontStyle(sFontStyle{&cFontManager::Instance()->mFont16, &sWhite});
    const double s = cScreenScaling::GetScalingFactor();
    SetIndicatorIcon(iconStyle, QSize(int(std::lround(480 * s)), int(std::lround(80 * s))));
    SetMouseReportingEnabled(true);
}

void cHighlightWidget::SetFontStyle(const sFontStyle& style) { mLabel->SetFontStyle(style); }

// Style and size are stored first, so that UpdateIcon() can later change the style alone and
// SetIndicatorIconSize() the size alone. LayOut() comes last because it places the indicator by
// the size of the new pixmap.
void cHighlightWidget::SetIndicatorIcon(QString style, QSize size)
{
    mIconStyle = style;
    mIndicatorIconSize = size;
    if (!style.isEmpty()) {
        mIndicatorPixmap = cGraphicsFactory::Instance()->GetIcon(size, style);
    } else {
        // Every highlight without an icon shows the same clear picture of
        // its size: one is shared, where one each held a few hundred
        // kilobytes per highlight at the large touch screen's scale.
        const QString key = QStringLiteral("cHighlightWidget clear %1x%2").arg(size.width()).arg(size.height());
        // A cached pixmap may be dropped at any time, so a miss builds it again. The member holds
        // its own reference to the shared pixel data and outlives the cache entry.
        if (!QPixmapCache::find(key, &mIndicatorPixmap)) {
            mIndicatorPixmap = QPixmap(size);
            mIndicatorPixmap.fill(Qt::transparent);
            QPixmapCache::insert(key, mIndicatorPixmap);
        }
    }
    mIndicator->SetPixmap(mIndicatorPixmap);
    LayOut();
}

void cHighlightWidget::SetIndicatorIconSize(QSize size) { SetIndicatorIcon(mIconStyle, size); }
void cHighlightWidget::UpdateIcon(QString IconStyleString) { SetIndicatorIcon(IconStyleString, mIndicatorIconSize); }
void cHighlightWidget::SetText(QString text) { mLabel->SetText(text); }
void cHighlightWidget::UpdateText(QString Text) { mLabel->SetText(Text); }
QString cHighlightWidget::GetText() const { return mLabel->GetText(); }
void cHighlightWidget::SetTextVisible(bool visible) { mLabel->setVisible(visible); }
void cHighlightWidget::SetIconVisible(bool visible) { mIndicator->setVisible(visible); }
// Asks for the hidden flag, not isVisible(): a label inside an overlay that is itself hidden would
// otherwise read as switched off.
bool cHighlightWidget::IsTextVisible() const { return !mLabel->isHidden(); }
bool cHighlightWidget::IsIconVisible() const { return !mIndicator->isHidden(); }

// Derives all colours from the one given and replaces any that were set separately. With alpha
// 200, the fill keeps 200, the highlight gets 240 and both borders get 255.
void cHighlightWidget::UpdateColour(QColor Colour)
{
    mBaseColour = Colour;
    SetColour(Colour);
    mHighlightColour = Colour;
    mHighlightColour.setAlpha(240);
    mBorderColour = Opaque(Colour);
    mBorderHighlightColour = Opaque(Colour);
}

// Stored for the next Highlight(true); the panel itself changes at once only while it is
// highlighted.
void cHighlightWidget::SetHighlightColour(QColor colour)
{
    mHighlightColour = colour;
    if (mHighlighted) {
        SetColour(colour);
        cDrawingUtility::Update(this);
    }
}

void cHighlightWidget::SetBorderColour(QColor colour)
{
    mBorderColour = colour;
    cDrawingUtility::Update(this);
}

void cHighlightWidget::SetBorderLineWidth(int width)
{
    mBorderLineWidth = width;
    cDrawingUtility::Update(this);
}

void cHighlightWidget::SetBorderVisible(bool visible)
{
    mBorderVisible = visible;
    cDrawingUtility::Update(this);
}

void cHighlightWidget::Highlight(bool on)
{
    mHighlighted = on;
    SetColour(on ? mHighlightColour : mBaseColour);
}

// From here on GetOverlayChannel() and GetTouchKey() answer for this key, whatever channel is
// selected.
void cHighlightWidget::SetChannelLocked(sChannelStripKey key)
{
    mChannelLocked = true;
    mLockedKey = key;
}

void cHighlightWidget::SetImageOffset(int offset)
{
    mImageOffset = offset;
    LayOut();
}

// A locked overlay still needs the source, since only the source can describe the channel behind
// the key. The argument is to be used only when this returns true.
bool cHighlightWidget::GetOverlayChannel(sHighlightChannel& channel) const
{
    const cHighlightChannelSource* source = cHighlightChannelSource::Instance();
    if (!source)
        return false;
    return mChannelLocked ? source->GetChannel(mLockedKey, channel) : source->GetSelectedChannel(channel);
}

// Unlike GetOverlayChannel(), a locked overlay answers without the source, as the key alone is
// enough. The argument is left untouched when this returns false.
bool cHighlightWidget::GetTouchKey(sChannelStripKey& key) const
{
    if (mChannelLocked) {
        key = mLockedKey;
        return true;
    }
    sHighlightChannel selected;
    const cHighlightChannelSource* source = cHighlightChannelSource::Instance();
    if (!source || !source->GetSelectedChannel(selected))
        return false;
    key = selected.mKey;
    return true;
}

// Centres both children across the width; the label ends at mid-height and the icon starts there,
// moved down by the image offset. In a 500 by 200 panel the label is at (150, 70) and the icon's
// top is at 100 plus the offset.
void cHighlightWidget::LayOut()
{
    mLabel->move((width() - kLabelWidth) / 2, height() / 2 - kLabelHeight);
    mIndicator->setGeometry((width() - mIndicatorPixmap.width()) / 2, mLabel->y() + kLabelHeight + mImageOffset,
                            mIndicatorPixmap.width(), mIndicatorPixmap.height());
}

void cHighlightWidget::resizeEvent(QResizeEvent* event)
{
    cColouredWidget::resizeEvent(event);
    LayOut();
}

void cHighlightWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mMouseReportingEnabled)
        return;
    // The sum is capped because alpha ends at 255: 200 + 65 would give 265.
    if (mStateChangesOnMouseRelease)
        SetAlpha(std::min(255, GetAlpha() + kReleaseModeAlphaRaise));
    emit Pressed(event->localPos().toPoint());
}

void cHighlightWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mMouseReportingEnabled)
        return;
    emit Released(event->localPos().toPoint());
}

// The empty body leaves the event accepted, so Qt does not pass a drag on to the parent widget.
void cHighlightWidget::mouseMoveEvent(QMouseEvent*) {}

void cHighlightWidget::paintEvent(QPaintEvent* event)
{
    cColouredWidget::paintEvent(event);
    if (!mBorderVisible)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = mHighlighted ? mBorderHighlightColour : mBorderColour;
    // A stroke is centred on its path, so it is made twice as wide as the border and cut to the
    // path: the inner half that remains has exactly the border's width and follows the rounded
    // corners.
    if (mFlaggedRadius != 0 || mOtherRadius != 0) {
        QPainterPathStroker stroker;
        stroker.setWidth(2 * mBorderLineWidth);
        painter.fillPath(stroker.createStroke(mPath).intersected(mPath), colour);
        return;
    }
    QPen pen(colour, mBorderLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(pen);
    // The pen is centred on the rectangle too, so the rectangle is inset by half a line. A 2 pixel
    // border is drawn at 1 and covers pixels 0 to 2, all inside the widget.
    const double half = mBorderLineWidth / 2.0;
    painter.drawRect(QRectF(half, half, width() - mBorderLineWidth, height() - mBorderLineWidth));
}
