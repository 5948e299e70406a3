#include "QtGUIComponents/Widgets/ImageWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QImage>
#include <QPainter>

cImageWidget::cImageWidget(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(1, 1);
}

void cImageWidget::SetPixmap(QPixmap pixmap, eScaleMode mode)
{
    if (pixmap.isNull())
        return;
    mPixmap = std::move(pixmap);
    mScaleMode = mode;
    if (mode == FIXED_NATURAL_SIZE) {
        setMinimumSize(mPixmap.size());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    cDrawingUtility::Update(this);
}

void cImageWidget::SetImage(const QImage& image, eScaleMode mode)
{
    SetPixmap(QPixmap::fromImage(image), mode);
}

void cImageWidget::SetIcon(const QString& name, eScaleMode mode)
{
    mIconName = name;
    mIconMode = true;
    SetPixmap(cGraphicsFactory::Instance()->GetIcon(size(), name), mode);
}

QSize cImageWidget::sizeHint() const
{
    return minimumSizeHint();
}

QSize cImageWidget::minimumSizeHint() const
{
    return minimumSize();
}

void cImageWidget::paintEvent(QPaintEvent*)
{
    if (mPixmap.isNull())
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mScaleMode == STRETCHED)
        painter.drawPixmap(rect(), mPixmap, mPixmap.rect());
    else
        painter.drawPixmap(0, 0, mPixmap);
}

void cImageWidget::resizeEvent(QResizeEvent*)
{
    if (mIconMode)
        SetPixmap(cGraphicsFactory::Instance()->GetIcon(size(), mIconName), FIXED_NATURAL_SIZE);
    cDrawingUtility::Update(this);
}
