#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/PublishedSingleton.h"

#include <QVector>

#include <algorithm>
#include <mutex>


cGraphicsFactoryInterface* gProjectGraphicsFactory = nullptr;

namespace {
cPublishedSingleton<cGraphicsFactory> sGraphicsFactorySingleton;
// The QML engine asks for pictures on its own thread while widgets ask on the
// GUI thread: this lock serialises the table and the painting behind it. It
// is recursive, as a painter may ask the cache for other pictures. There is
// one table at a time, so the lock is the file's.
std::recursive_mutex sTableMutex;
} // namespace

cGraphicsFactory* cGraphicsFactory::Instance()
{
    return sGraphicsFactorySingleton.Get([] { return new cGraphicsFactory(); });
}

void cGraphicsFactory::DeleteInstance()
{
    // The QML picture thread may be painting into the table: it finishes first.
    std::lock_guard<std::recursive_mutex> lock(sTableMutex);
    delete sGraphicsFactorySingleton.Take();
}

cGraphicsFactoryInterface* cGraphicsFactory::ExchangeImplementation(cGraphicsFactoryInterface* implementation)
{
    std::lock_guard<std::recursive_mutex> lock(sTableMutex);
    cGraphicsFactoryInterface* old = gProjectGraphicsFactory;
    gProjectGraphicsFactory = implementation;
    return old;
}

QPixmap cGraphicsFactory::GetPixmapByKey(QSize size, QString style) const
{
    std::lock_guard<std::recursive_mutex> lock(sTableMutex);
    return mPixmaps.value(cStyleKey(size, std::move(style))).mPixmap;
}

void cGraphicsFactory::SetPixmapByKey(QSize size, QString style, QPixmap pixmap)
{
    std::lock_guard<std::recursive_mutex> lock(sTableMutex);
    mPixmaps.insert(cStyleKey(size, std::move(style)), {std::move(pixmap), ++mAskCount});
}

void cGraphicsFactory::SetUnheldBudget(qint64 bytes)
{
    std::lock_guard<std::recursive_mutex> lock(sTableMutex);
    mUnheldBudget = bytes;
    DropUnheldPastBudget();
}

void cGraphicsFactory::DropUnheldPastBudget()
{
    // Pages keep their pictures only while shown: a cache that kept every
    // picture ever painted held those of every page once seen, full size.
    // A picture whose only holder is the cache is what a shown widget would
    // not miss; the most recently asked for are kept, as a page shown again
    // soon asks for the same.
    qint64 unheld = 0;
    QVector<QPair<quint64, cStyleKey>> candidates;
    for (auto it = mPixmaps.cbegin(); it != mPixmaps.cend(); ++it) {
        const QPixmap& pixmap = it->mPixmap;
        if (pixmap.isNull() || !pixmap.isDetached())
            continue;
        unheld += qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
        candidates.append({it->mLastAsked, it.key()});
    }
    if (unheld <= mUnheldBudget)
        return;
    std::sort(candidates.begin(), candidates.end(),
              [](const QPair<quint64, cStyleKey>& a, const QPair<quint64, cStyleKey>& b) { return a.first < b.first; });
    for (const auto& candidate : qAsConst(candidates)) {
        if (unheld <= mUnheldBudget)
            break;
        const auto found = mPixmaps.find(candidate.second);
        const QPixmap& pixmap = found->mPixmap;
        unheld -= qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
        mPixmaps.erase(found);
    }
}

QPixmap cGraphicsFactory::Fetch(QSize size, QString&& style, tOperation operation, const char* name)
{
    const cStyleKey key(size, std::move(style));
    std::lock_guard<std::recursive_mutex> lock(sTableMutex);
    // A thread that found this cache just before it was deleted gets nothing.
    if (sGraphicsFactorySingleton.Peek() != this)
        return QPixmap();
    const auto found = mPixmaps.find(key);
    if (found != mPixmaps.end() && !found->mPixmap.isNull()) {
        found->mLastAsked = ++mAskCount;
        return found->mPixmap;
    }
    cGraphicsFactoryInterface* implementation = gProjectGraphicsFactory;
    if (!implementation) {
        QZ_ERROR("No graphics factory installed for %s: %s", name, key.mStyle.toLocal8Bit().constData());
        return QPixmap();
    }
    // Nothing of the table is held across the call: the implementation may
    // ask the cache for other pictures while it paints, and the table may
    // grow. The lock stays: two threads never paint at once.
    QPixmap pixmap = (implementation->*operation)(key.mSize, key.mStyle);
    mPixmaps.insert(key, {pixmap, ++mAskCount});
    DropUnheldPastBudget();
    return pixmap;
}

#define VORDA_DEFINE_CACHED_GRAPHICS_OPERATION(name)                                                                 \
    QPixmap cGraphicsFactory::name(QSize size, QString style)                                                          \
    {                                                                                                                  \
        return Fetch(size, std::move(style), &cGraphicsFactoryInterface::name, #name);                                 \
    }
VORDA_GRAPHICS_FACTORY_OPERATIONS(VORDA_DEFINE_CACHED_GRAPHICS_OPERATION)
#undef VORDA_DEFINE_CACHED_GRAPHICS_OPERATION
