#include "QtGUIComponents/Widgets/ImageWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QThread>

cImageWidget::cImageWidget(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(1, 1);
}

// A picture changed on a shown widget (a legend lit by a switch beside it)
// must be drawn again: nothing else repaints the widget when no neighbour
// overlaps it. The same picture given again draws nothing, since pages set
// their legends and lamps over and over.
void cImageWidget::SetPixmap(QPixmap pixmap, eScaleMode mode)
{
    if (pixmap.isNull())
        return;
    const bool changed = pixmap.cacheKey() != mPixmap.cacheKey() || mode != mScaleMode;
    mPixmap = std::move(pixmap);
    mScaleMode = mode;
    if (mode == FIXED_NATURAL_SIZE) {
        setMinimumSize(mPixmap.size());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    if (changed)
        update();
    cDrawingUtility::Update(this);
}

void cImageWidget::ReleasePixmap()
{
    if (!mPixmap.isNull())
        update();
    mPixmap = QPixmap();
    cDrawingUtility::Update(this);
}

// Pages show the same held pictures in many widgets and are built again and
// again, so each picture is turned into a pixmap once and shared. The key is
// the picture's cache key, which changes whenever its pixels do, so a picture
// changed after it was shown is converted afresh. QPixmapCache is bounded and
// belongs to the GUI thread, like every widget.
void cImageWidget::SetImage(const QImage& image, eScaleMode mode)
{
    if (image.isNull())
        return;
    Q_ASSERT(QThread::currentThread() == qApp->thread());
    const QString key = QStringLiteral("cImageWidget %1").arg(image.cacheKey());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap::fromImage(image);
        QPixmapCache::insert(key, pixmap);
    }
    SetPixmap(std::move(pixmap), mode);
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
