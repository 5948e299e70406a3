#pragma once
// "image://graphicsfactory/<key>": the graphics factory's pictures for QML.
// The key chooses the factory operation (first matching rule, in the order
// of the rule table) and is passed on as the style; the cache paints each
// picture once. A key that no rule knows is logged and shown as a magenta
// square so that it stands out on screen.
#include <QPixmap>
#include <QQuickImageProvider>

class cQMLFactoryImageProvider : public QQuickImageProvider
{
public:
    cQMLFactoryImageProvider();
    ~cQMLFactoryImageProvider() override;

    // Pixmap providers run on the GUI thread (Qt ignores the asynchronous
    // flag for them), which is where the cache lives.
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;
};
