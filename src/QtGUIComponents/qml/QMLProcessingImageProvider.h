#pragma once
// "image://processingimages/": the pictures of the processing blocks. No picture is
// known yet: every id is logged as unhandled and answered with a null image,
// which QML shows as nothing.
#include <QQuickImageProvider>

class cQMLProcessingImageProvider : public QQuickImageProvider
{
public:
    cQMLProcessingImageProvider();
    ~cQMLProcessingImageProvider() override;

    // May run on Qt Quick's image-loading thread: touches nothing shared.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
