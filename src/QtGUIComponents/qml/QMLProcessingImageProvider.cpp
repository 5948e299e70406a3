/*
 * Serves one logo to QML by matching the start of the id and handing on what the registered image
 * source holds.
 */
#include "QtGUIComponents/qml/QMLProcessingImageProvider.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/qml/QMLImageSource.h"

cQMLProcessingImageProvider::cQMLProcessingImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQuickImageProvider::ForceAsynchronousImageLoading)
{
}

cQMLProcessingImageProvider::~cQMLProcessingImageProvider() = default;

QImage cQMLProcessingImageProvider::requestImage(const QString& id, QSize* size, const QSize&)
{
    if (!id.startsWith(QLatin1String("PREAMP_MODEL_DSV_LOGO"))) {
        QZ_ERROR("Unhandled style in cQMLProcessingImageProvider");
        return QImage();
    }
    cQMLImageSource* source = cQMLImageSource::Get();
    // Without a registered source the image is null and the reported size becomes 0 x 0; the
    // unknown-id path leaves *size untouched.
    const QImage image = source ? source->GetDualStageValveMiniLogo() : QImage();
    if (size)
        *size = image.size();
    return image;
}
