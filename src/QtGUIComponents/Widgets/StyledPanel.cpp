#include "QtGUIComponents/Widgets/StyledPanel.h"

#include "Common/Qt/HeapTrimmer.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/WidgetRepaint.h"

#include <QHideEvent>
#include <QPainter>

cStyledPanel::cStyledPanel(QWidget* parent) : QWidget(parent)
{
    mTitleStyle = cFontManager::Instance()->mStyleGrey12;
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    cUIUtility::SetTransparent(this);
    SetStyle("DEFAULT", false);
}

void cStyledPanel::Changed(bool repaint)
{
    mPixmapDirty = true;
    if (repaint)
        cDrawingUtility::Update(this);
}

void cStyledPanel::SetStyle(QString style, bool repaint)
{
    mStyleKey = style;
    mBaseStyle = style;
    if (objectName().isEmpty())
        setObjectName("SP: " + style);
    if (style.contains("TITLE")) {
        mHasTitle = true;
        if (style.contains("SIDE"))
            mSideTitle = true;
    }
    Changed(repaint);
}

void cStyledPanel::SetTitle(QString text, UBYTE height, Qt::Orientation orientation, Qt::Alignment alignment)
{
    // A title the program changes while the panel is shown (the controller
    // chosen, the channel selected) shows at once, not when something else
    // repaints the area; the same title again asks for nothing.
    const bool moved = !mHasTitle || mTitle != text || mTitleHeight != height || mTitleOrientation != orientation ||
                       mTitleAlignment != alignment;
    mHasTitle = true;
    mTitle = std::move(text);
    mTitleHeight = height;
    mTitleOrientation = orientation;
    mTitleAlignment = alignment;
    Changed(true);
    if (moved)
        RequestWidgetRepaint(this);
}

void cStyledPanel::SetTitleMargin(UBYTE margin)
{
    mTitleMargin = margin;
    Changed(true);
}

void cStyledPanel::SetTitleYOffset(UBYTE offset)
{
    mTitleYOffset = offset;
    Changed(true);
}

void cStyledPanel::UpdateTitle()
{
    Changed(true);
}

void cStyledPanel::SetFont(sFontStyle style, bool repaint)
{
    mTitleStyle = style;
    Changed(repaint);
}

void cStyledPanel::SetBackground(QColor colour)
{
    mBackgroundColour = colour;
    mBackgroundPattern.clear();
    RebuildCustomKey();
}

void cStyledPanel::SetBackground(QString pattern)
{
    mBackgroundPattern = std::move(pattern);
    mBackgroundColour = QColor();
    RebuildCustomKey();
}

void cStyledPanel::SetForeground(QColor colour)
{
    mForegroundColour = colour;
    RebuildCustomKey();
}

void cStyledPanel::RebuildCustomKey()
{
    const QString before = mStyleKey;
    mStyleKey = ConstructCustomPanelStyle(mBaseStyle, mBackgroundColour, mForegroundColour, mBackgroundPattern);
    Changed(true);
    // A colour the program gives the panel (the selected channel's, behind
    // its name) shows at once, not when something else repaints the area.
    if (mStyleKey != before)
        RequestWidgetRepaint(this);
}

QString cStyledPanel::ConstructCustomPanelStyle(QString base, QColor background, QColor foreground, QString pattern)
{
    QString segments;
    if (background.isValid())
        segments += "-BGCOLOUR:" + background.name(QColor::HexArgb) + "-";
    if (foreground.isValid())
        segments += "-FGCOLOUR:" + foreground.name(QColor::HexArgb) + "-";
    if (!pattern.isEmpty())
        segments += "-BGPATTERN:" + pattern + "-";
    if (segments.isEmpty())
        return base;
    return base + "|" + segments + "|";
}

void cStyledPanel::ExternalCloseRequest(QPoint Point)
{
    emit ExternalCloseWasRequest(Point);
}

void cStyledPanel::DrawTitle(QPainter& painter) const
{
    if (!mHasTitle || !mTitleStyle.mFont || !mTitleStyle.mColour)
        return;
    painter.save();
    painter.setFont(mTitleStyle.mFont->mQFont);
    painter.setPen(*mTitleStyle.mColour);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QRect textRect;
    if (mSideTitle) {
        painter.translate(0, height());
        painter.rotate(-90);
        textRect = QRect(0, 0, height(), mTitleHeight);
    } else {
        textRect = QRect(mTitleMargin, mTitleYOffset, width() - 2 * mTitleMargin, mTitleHeight);
    }
    painter.drawText(textRect, int(mTitleAlignment | Qt::AlignVCenter), mTitle);
    painter.restore();
}

void cStyledPanel::PaintPanel(QPainter& painter)
{
    // The factory's picture is shared by every panel of this size and style;
    // the title is drawn over it at each paint. A copy per panel with its
    // title drawn in held tens of megabytes for pages not even shown.
    if (mPixmapDirty) {
        mPixmap = cGraphicsFactory::Instance()->GetPanel(size(), mStyleKey);
        mPixmapDirty = false;
    }
    if (mPixmap.isNull())
        return;
    painter.drawPixmap(0, 0, mPixmap);
    DrawTitle(painter);
}

void cStyledPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintPanel(painter);
}

void cStyledPanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A hidden page's panels let their picture go, so that the factory may
    // drop it; shown again, a panel asks for it at its next paint.
    if (!event->spontaneous() && !mPixmap.isNull()) {
        mPixmap = QPixmap();
        mPixmapDirty = true;
        cHeapTrimmer::Request();
    }
}

void cStyledPanel::resizeEvent(QResizeEvent*)
{
    Changed(true);
}
