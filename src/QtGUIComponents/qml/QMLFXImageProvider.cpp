#include "QtGUIComponents/qml/QMLFXImageProvider.h"

#include "Common/Qt/DebugTrace.h"

cQMLFXImageProvider::cQMLFXImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQuickImageProvider::ForceAsynchronousImageLoading)
{
}

cQMLFXImageProvider::~cQMLFXImageProvider() = default;

QImage cQMLFXImageProvider::requestImage(const QString& id, QSize* size, const QSize&)
{
    QZ_ERROR("Unhandled id in cQMLFXImageProvider: %s", qPrintable(id));
    if (size)
        *size = QSize(0, 0);
    return QImage();
}
