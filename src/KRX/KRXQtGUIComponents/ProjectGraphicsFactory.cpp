#include "KRX/KRXQtGUIComponents/ProjectGraphicsFactory.h"

#include <QColor>

QPixmap cProjectGraphicsFactory::Canvas(QSize size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QPixmap();
    QPixmap pixmap(size);
    pixmap.fill(QColor(0, 0, 0, 0));
    return pixmap;
}

#define VORDA_DEFINE_CANVAS_GRAPHICS_OPERATION(name)                                                                 \
    QPixmap cProjectGraphicsFactory::name(QSize size, QString)                                                         \
    {                                                                                                                  \
        return Canvas(size);                                                                                           \
    }
VORDA_GRAPHICS_FACTORY_OPERATIONS(VORDA_DEFINE_CANVAS_GRAPHICS_OPERATION)
#undef VORDA_DEFINE_CANVAS_GRAPHICS_OPERATION
