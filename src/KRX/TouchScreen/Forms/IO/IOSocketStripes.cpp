#include "KRX/TouchScreen/Forms/IO/IOSocketStripes.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QtDebug>

namespace IOSocketStripesLocal {

const qreal kInset = 6;
const qreal kOpacity = 0.2;

// The picture's texture, one for every window that draws stripes, gone with
// the window's scene graph (a view letting its drawing go while hidden).
class cStripesTexture : public QObject
{
public:
    explicit cStripesTexture(QQuickWindow* window)
        : QObject(window)
    {
        setObjectName(kName);
        connect(window, &QQuickWindow::sceneGraphInvalidated, this, [this] { Release(); },
                Qt::DirectConnection);
    }
    ~cStripesTexture() override { Release(); }

    static constexpr const char* kName = "ioSocketStripesTexture";

    QSGTexture* Get(QQuickWindow* window)
    {
        if (!mTexture) {
            static const QImage picture(":/IOScreen/IO/InvalidStripes.png");
            if (picture.isNull()) {
                qCritical().noquote() << "The socket stripes picture" << cIOSocketStripes::PictureSource()
                                      << "could not be read";
                return nullptr;
            }
            mTexture = window->createTextureFromImage(picture);
        }
        return mTexture;
    }

private:
    void Release()
    {
        delete mTexture;
        mTexture = nullptr;
    }

    QSGTexture* mTexture = nullptr;
};

QSGTexture* TextureFor(QQuickWindow* window)
{
    auto* holder = window->findChild<cStripesTexture*>(cStripesTexture::kName, Qt::FindDirectChildrenOnly);
    if (!holder)
        holder = new cStripesTexture(window);
    return holder->Get(window);
}

} // namespace IOSocketStripesLocal

using namespace IOSocketStripesLocal;

cIOSocketStripes::cIOSocketStripes(QQuickItem* cell, qreal scale)
    : QQuickItem(cell)
{
    setParent(cell);
    setObjectName("ioSocketStripes");
    setFlag(ItemHasContents);
    setOpacity(kOpacity);
    const qreal inset = kInset * scale;
    setPosition(QPointF(inset, inset));
    setSize(QSizeF(qMax<qreal>(0, cell->width() - 2 * inset), qMax<qreal>(0, cell->height() - 2 * inset)));
}

QSGNode* cIOSocketStripes::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGImageNode*>(old);
    if (!node) {
        QSGTexture* texture = window() ? TextureFor(window()) : nullptr;
        if (!texture)
            return nullptr;
        node = window()->createImageNode();
        node->setOwnsTexture(false);
        node->setTexture(texture);
        node->setFiltering(QSGTexture::Linear);
        node->setSourceRect(QRectF(QPointF(0, 0), texture->textureSize()));
    }
    node->setRect(boundingRect());
    return node;
}
