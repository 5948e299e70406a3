/*
 * Defers the read to the first Get(), where call_once makes racing threads wait for one load.
 */
#include "KRX/KRXQtGUIComponents/LazyImage.h"

#include <utility>

cLazyImage::cLazyImage(QString path) : mPath(std::move(path)) {}

const QImage& cLazyImage::Get() const
{
    std::call_once(mOnce, [this] {
        mImage = QImage(mPath);
        mLoaded.store(true, std::memory_order_release);
    });
    return mImage;
}
