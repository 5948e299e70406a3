#pragma once
// The effects' images, made once per effect type on first request and then
// shared: for now the logo, a plate with the effect's type number, until the
// effects' own artwork is drawn. Asked for from the GUI thread and from Qt
// Quick's image-loading thread: the cache is built and read under its lock.
#include <QHash>
#include <QImage>

#include <mutex>

class cFXImages
{
public:
    static constexpr int kLogoWidth = 120;
    static constexpr int kLogoHeight = 40;

    cFXImages() = default;
    cFXImages(const cFXImages&) = delete;
    cFXImages& operator=(const cFXImages&) = delete;

    // Any eFXUnitType; the same image (shared data) on every call.
    QImage GetFXUnitLogo(int type);

private:
    static QImage PaintLogo(int type);

    std::mutex mLock;
    QHash<int, QImage> mLogos;
};
