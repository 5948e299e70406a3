#include "QtGUIComponents/qml/QMLProcessingImageProvider.h"

#include "Common/Qt/DebugTrace.h"

cQMLProcessingImageProvider::cQMLProcessingImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQuickImageProvider::ForceAsynchronousImageLoading)
{
}

cQMLProcessingImageProvider::~cQMLProcessingImageProvider() = default;

QImage cQMLProcessingImageProvider::requestImage(const QString& id, QSize* size, const QSize&)
{
    QZ_ERROR("Unhandled id in cQMLProcessingImageProvider: %s", qPrintable(id));
    if (size)
        *size = QSize(0, 0);
    return QImage();
}
