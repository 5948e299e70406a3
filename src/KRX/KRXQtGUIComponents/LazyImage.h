#pragma once
// A picture from the resources read the first time it is asked for and kept
// from then on: for pictures that only some pages draw, so that a run that
// never shows them never holds them. Safe to ask for from any thread; every
// asker gets the same shared image.
#include <QImage>
#include <QString>

#include <atomic>
#include <mutex>

class cLazyImage
{
public:
    explicit cLazyImage(QString path);

    // The picture, read on the first call; null when the resource is missing.
    const QImage& Get() const;
    operator const QImage&() const { return Get(); }
    // True once the picture has been read.
    bool IsLoaded() const { return mLoaded.load(std::memory_order_acquire); }

private:
    const QString mPath;
    mutable std::once_flag mOnce;
    mutable QImage mImage;
    mutable std::atomic<bool> mLoaded{false};
};
