#include "QtGUIComponents/Widgets/TextBoundsCache.h"

#include <QFontMetrics>
#include <QMutexLocker>
#include <QPaintDevice>

QMutex cTextBoundsCache::sLock;
QHash<cTextBoundsCache::sKey, QRect> cTextBoundsCache::sBounds;

// The font's family and size spread the keys; equality compares the whole font.
uint qHash(const cTextBoundsCache::sKey& key, uint seed)
{
    // Shifted as unsigned: a font sized in pixels has a point size of -1, and
    // a display without a device a resolution of -1.
    const auto u = [](int value) { return static_cast<uint>(value); };
    uint hash = qHash(key.mText, seed);
    hash ^= qHash(key.mFont.family(), seed) + 0x9e3779b9u + (hash << 6) + (hash >> 2);
    hash ^= qHash(u(key.mFont.pixelSize()) ^ (u(key.mFont.pointSize()) << 8) ^ (u(key.mFont.weight()) << 20), seed) +
            0x9e3779b9u + (hash << 6) + (hash >> 2);
    hash ^= qHash(u(key.mDpi) ^ (u(key.mFlags) << 10), seed) + 0x9e3779b9u + (hash << 6) + (hash >> 2);
    hash ^= qHash(u(key.mWidth) ^ (u(key.mHeight) << 16), seed) + 0x9e3779b9u + (hash << 6) + (hash >> 2);
    return hash;
}

QRect cTextBoundsCache::BoundingRect(const QFont& font, const QPaintDevice* device, int width, int height, int flags,
                                     const QString& text)
{
    // The metrics take the device's vertical resolution and nothing else of it.
    const sKey key{text, font, device ? device->logicalDpiY() : -1, width, height, flags};
    {
        QMutexLocker lock(&sLock);
        const auto found = sBounds.constFind(key);
        if (found != sBounds.constEnd())
            return found.value();
    }
    const QFontMetrics metrics(font, device);
    const QRect bounds = metrics.boundingRect(0, 0, width, height, flags, text);
    QMutexLocker lock(&sLock);
    if (sBounds.size() >= kCapacity)
        sBounds.clear();
    sBounds.insert(key, bounds);
    return bounds;
}

int cTextBoundsCache::Count()
{
    QMutexLocker lock(&sLock);
    return sBounds.size();
}

void cTextBoundsCache::Clear()
{
    QMutexLocker lock(&sLock);
    sBounds.clear();
}
