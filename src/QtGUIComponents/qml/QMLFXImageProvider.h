#pragma once
// "image://fximages/": the effect images, by effect and image name. No picture is
// known yet: every id is logged as unhandled and answered with a null image,
// which QML shows as nothing.
#include <QQuickImageProvider>

class cQMLFXImageProvider : public QQuickImageProvider
{
public:
    cQMLFXImageProvider();
    ~cQMLFXImageProvider() override;

    // May run on Qt Quick's image-loading thread: touches nothing shared.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
