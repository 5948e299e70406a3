#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/PublishedSingleton.h"


cGraphicsFactoryInterface* gProjectGraphicsFactory = nullptr;

namespace {
cPublishedSingleton<cGraphicsFactory> sGraphicsFactorySingleton;
} // namespace

cGraphicsFactory* cGraphicsFactory::Instance()
{
    return sGraphicsFactorySingleton.Get([] { return new cGraphicsFactory(); });
}

void cGraphicsFactory::DeleteInstance()
{
    delete sGraphicsFactorySingleton.Take();
}

QPixmap cGraphicsFactory::GetPixmapByKey(QSize size, QString style) const
{
    return mPixmaps.value(cStyleKey(size, std::move(style)));
}

void cGraphicsFactory::SetPixmapByKey(QSize size, QString style, QPixmap pixmap)
{
    mPixmaps.insert(cStyleKey(size, std::move(style)), std::move(pixmap));
}

QPixmap cGraphicsFactory::Fetch(QSize size, QString&& style, tOperation operation, const char* name)
{
    const cStyleKey key(size, std::move(style));
    const auto found = mPixmaps.constFind(key);
    if (found != mPixmaps.constEnd() && !found->isNull())
        return *found;
    cGraphicsFactoryInterface* implementation = gProjectGraphicsFactory;
    if (!implementation) {
        QZ_ERROR("No graphics factory installed for %s: %s", name, key.mStyle.toLocal8Bit().constData());
        return QPixmap();
    }
    // Nothing of the table is held across the call: the implementation may
    // ask the cache for other pictures while it paints, and the table may grow.
    QPixmap pixmap = (implementation->*operation)(key.mSize, key.mStyle);
    mPixmaps.insert(key, pixmap);
    return pixmap;
}

#define VORDA_DEFINE_CACHED_GRAPHICS_OPERATION(name)                                                                 \
    QPixmap cGraphicsFactory::name(QSize size, QString style)                                                          \
    {                                                                                                                  \
        return Fetch(size, std::move(style), &cGraphicsFactoryInterface::name, #name);                                 \
    }
VORDA_GRAPHICS_FACTORY_OPERATIONS(VORDA_DEFINE_CACHED_GRAPHICS_OPERATION)
#undef VORDA_DEFINE_CACHED_GRAPHICS_OPERATION
