/*
 * Draws a faded picture over a cell through the scene graph, using one texture for all the stripes
 * in a window. When an item is first painted, updatePaintNode asks TextureFor for the window's
 * holder, which is made on first need and makes the texture in turn. The holder owns the texture
 * and the items' nodes only borrow it. It is deleted when the window's scene graph is invalidated,
 * and the next request makes a new one.
 */
#include "KRX/TouchScreen/Forms/IO/IOSocketStripes.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>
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
        // The signal comes from the scene graph's rendering thread: the direct connection deletes
        // the texture there and then, not later in the thread the holder lives in.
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
    // Without this flag the scene graph never calls updatePaintNode.
    setFlag(ItemHasContents);
    const qreal inset = kInset * scale;
    setPosition(QPointF(inset, inset));
    // The cell must have its size by now. One too small for the inset gives an empty rectangle,
    // not a negative one: at scale 1 a cell 40 wide leaves 40 - 12 = 28, one 10 wide leaves 0.
    setSize(QSizeF(qMax<qreal>(0, cell->width() - 2 * inset), qMax<qreal>(0, cell->height() - 2 * inset)));
}

QSGNode* cIOSocketStripes::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // The faded picture is an opacity node over the image: an item's own
    // opacity costs every item a block of extra data, drawn or not.
    auto* fade = static_cast<QSGOpacityNode*>(old);
    if (!fade) {
        QSGTexture* texture = window() ? TextureFor(window()) : nullptr;
        if (!texture)
            return nullptr;
        QSGImageNode* image = window()->createImageNode();
        // Other items draw the same texture, so deleting this node must not delete it.
        image->setOwnsTexture(false);
        image->setTexture(texture);
        image->setFiltering(QSGTexture::Linear);
        image->setSourceRect(QRectF(QPointF(0, 0), texture->textureSize()));
        fade = new QSGOpacityNode;
        fade->setOpacity(kOpacity);
        fade->appendChildNode(image);
    }
    static_cast<QSGImageNode*>(fade->firstChild())->setRect(boundingRect());
    return fade;
}
