/*
 * Answers logo requests from QML by reading the effect type out of the id and asking the
 * registered image source for that picture.
 */
#include "QtGUIComponents/qml/QMLFXImageProvider.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/qml/QMLImageSource.h"

cQMLFXImageProvider::cQMLFXImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQuickImageProvider::ForceAsynchronousImageLoading)
{
}

cQMLFXImageProvider::~cQMLFXImageProvider() = default;

QImage cQMLFXImageProvider::requestImage(const QString& id, QSize* size, const QSize&)
{
    if (!id.startsWith(QLatin1String("FX_BUTTON_LOGO_OFF"))) {
        QZ_ERROR("Unhandled style in cQMLFXImageProvider");
        return QImage();
    }
    // The type stands between the first and the second "**"; no number is type 0.
    const int type = id.section(QStringLiteral("**"), 1, 1).toInt(nullptr, 10);
    // Null while no source is registered; the answer is then a null image with a size of 0 by 0.
    cQMLImageSource* source = cQMLImageSource::Get();
    const QImage image = source ? source->GetFXUnitLogo(type) : QImage();
    if (size)
        *size = image.size();
    return image;
}
