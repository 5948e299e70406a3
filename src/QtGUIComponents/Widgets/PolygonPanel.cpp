#include "QtGUIComponents/Widgets/PolygonPanel.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

cPolygonPanel::cPolygonPanel(QWidget* parent) : QWidget(parent) {}

void cPolygonPanel::SetPolygon(QPolygon polygon)
{
    mPolygon = std::move(polygon);
    // The size before the mask: Qt repaints what a shrinking widget uncovers
    // from the mask it still has, so a narrower mask given first left the
    // old outline's edge on the screen over whatever lay under it.
    const QRect bounds = mPolygon.boundingRect();
    setFixedSize(bounds.width(), bounds.height());
    setMask(QRegion(mPolygon, Qt::OddEvenFill));
    mPixmapDirty = true;
    cDrawingUtility::Update(this);
}

void cPolygonPanel::SetBorderRadius(unsigned int radius)
{
    mBorderRadius = radius;
    mPixmapDirty = true;
    cDrawingUtility::Update(this);
}

QPixmap cPolygonPanel::Render() const
{
    if (width() <= 0 || height() <= 0)
        return QPixmap();
    QPixmap pixmap(size());
    pixmap.fill(QColor(0, 0, 0, 0));
    if (mPolygon.isEmpty())
        return pixmap;
    QPainterPath path(mPolygon.first());
    for (int i = 1; i < mPolygon.size(); ++i)
        path.lineTo(mPolygon.at(i));
    QLinearGradient gradient(width() / 2.0, 0, width() / 2.0, height());
    gradient.setColorAt(0, QColor(90, 90, 90));
    gradient.setColorAt(1.0, QColor(37, 37, 37));
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(path, gradient);
    painter.strokePath(path, QPen(QColor(0, 0, 0), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    return pixmap;
}

void cPolygonPanel::paintEvent(QPaintEvent*)
{
    if (mPixmapDirty) {
        mPixmap = Render();
        mPixmapDirty = false;
    }
    if (mPixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, mPixmap);
}

void cPolygonPanel::resizeEvent(QResizeEvent*)
{
    mPixmapDirty = true;
    cDrawingUtility::Update(this);
}
