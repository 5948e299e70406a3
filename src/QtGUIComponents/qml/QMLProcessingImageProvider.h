#pragma once
// "image://processingimages/": the processing blocks' images.
// "PREAMP_MODEL_DSV_LOGO..." is the dual-stage valve preamp model's small
// logo; any other id is logged and gives a null image. The requested size is
// ignored.
#include <QQuickImageProvider>

class cQMLProcessingImageProvider : public QQuickImageProvider
{
public:
    cQMLProcessingImageProvider();
    ~cQMLProcessingImageProvider() override;

    // May run on Qt Quick's image-loading thread: reads the registered image
    // source, which answers from any thread.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
