#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include "Common/Qt/DebugTrace.h"

#include <atomic>
#include <mutex>

cGraphicsFactoryInterface* gProjectGraphicsFactory = nullptr;

namespace {
// Published with release and read with acquire, so a thread that finds the
// pointer set on the fast path also sees the finished object.
std::atomic<cGraphicsFactory*> sGraphicsFactoryInstance{nullptr};
std::mutex sGraphicsFactoryMutex;
} // namespace

cGraphicsFactory* cGraphicsFactory::Instance()
{
    cGraphicsFactory* instance = sGraphicsFactoryInstance.load(std::memory_order_acquire);
    if (instance)
        return instance;
    std::lock_guard<std::mutex> lock(sGraphicsFactoryMutex);
    instance = sGraphicsFactoryInstance.load(std::memory_order_relaxed);
    if (!instance) {
        instance = new cGraphicsFactory();
        sGraphicsFactoryInstance.store(instance, std::memory_order_release);
    }
    return instance;
}

void cGraphicsFactory::DeleteInstance()
{
    cGraphicsFactory* instance = nullptr;
    {
        std::lock_guard<std::mutex> lock(sGraphicsFactoryMutex);
        instance = sGraphicsFactoryInstance.exchange(nullptr, std::memory_order_acq_rel);
    }
    delete instance;
}

QPixmap cGraphicsFactory::GetPixmapByKey(QSize size, QString style) const
{
    return mPixmaps.value(cStyleKey(size, std::move(style)));
}

void cGraphicsFactory::SetPixmapByKey(QSize size, QString style, QPixmap pixmap)
{
    mPixmaps.insert(cStyleKey(size, std::move(style)), std::move(pixmap));
}

QPixmap cGraphicsFactory::Fetch(QSize size, const QString& style, tOperation operation, const char* name)
{
    // A copy, not a reference: the implementation may call back into the
    // cache while it paints, and the table may grow under us.
    QPixmap pixmap = GetPixmapByKey(size, style);
    if (!pixmap.isNull())
        return pixmap;
    cGraphicsFactoryInterface* implementation = gProjectGraphicsFactory;
    if (!implementation) {
        QZ_ERROR("No graphics factory installed for %s: %s", name, style.toLocal8Bit().constData());
        return QPixmap();
    }
    pixmap = (implementation->*operation)(size, style);
    SetPixmapByKey(size, style, pixmap);
    return pixmap;
}

#define VORDA_DEFINE_CACHED_GRAPHICS_OPERATION(name)                                                                 \
    QPixmap cGraphicsFactory::name(QSize size, QString style)                                                          \
    {                                                                                                                  \
        return Fetch(size, style, &cGraphicsFactoryInterface::name, #name);                                           \
    }
VORDA_GRAPHICS_FACTORY_OPERATIONS(VORDA_DEFINE_CACHED_GRAPHICS_OPERATION)
#undef VORDA_DEFINE_CACHED_GRAPHICS_OPERATION
