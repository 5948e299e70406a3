#pragma once
// "image://fximages/": the effects' images. "FX_BUTTON_LOGO_OFF ... **n**"
// is the logo of effect type n; any other id is logged and gives a null
// image. The requested size is ignored.
#include <QQuickImageProvider>

class cQMLFXImageProvider : public QQuickImageProvider
{
public:
    cQMLFXImageProvider();
    ~cQMLFXImageProvider() override;

    // May run on Qt Quick's image-loading thread: reads the registered image
    // source, which answers from any thread.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
