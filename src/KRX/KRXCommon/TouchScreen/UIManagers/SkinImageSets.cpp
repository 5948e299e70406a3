#include "KRX/KRXCommon/TouchScreen/UIManagers/SkinImageSets.h"

#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <utility>

namespace SkinImageSetsLocal {
bool EveryPixelOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}
} // namespace SkinImageSetsLocal

// The faces are drawn through pixmaps, which hold an opaque picture without
// its alpha channel and a translucent one premultiplied. Held here in that
// form, a pixmap made from the picture shares its pixels; held as loaded,
// every face shown was kept twice (4 MB for the compressor's faces).
QImage cSkinImageSets::Cached(QImage& image, const char* path)
{
    if (!image.isNull())
        return image;
    image.load(QString::fromLatin1(path));
    if (!image.hasAlphaChannel())
        return image;
    image = std::move(image).convertToFormat(QImage::Format_ARGB32);
    image = std::move(image).convertToFormat(SkinImageSetsLocal::EveryPixelOpaque(image)
                                                 ? QImage::Format_RGB32
                                                 : QImage::Format_ARGB32_Premultiplied);
    return image;
}

cSwitchImages* cSkinImageSets::BuildSwitch(std::initializer_list<const char*> files)
{
    auto* images = new cSwitchImages(UBYTE(files.size()));
    UBYTE state = 0;
    for (const char* file : files) {
        images->SetPixmapFromFile(state, cSwitchImages::UP, file);
        images->SetPixmapFromFile(state, cSwitchImages::DOWN, file);
        ++state;
    }
    cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(images);
    return images;
}

// Every model knob sweeps 270 degrees with its pointer drawn at 12 o'clock,
// so the lowest position turns it by 225 degrees; no inset.
sAffinePotImages* cSkinImageSets::BuildRotary(const char* base, const char* selected, const char* pointer,
                                              UWORD steps, UWORD stepAngle)
{
    auto* images = new sAffinePotImages;
    images->mInactiveImage = QImage(QString::fromLatin1(base));
    images->mActiveImage = QImage(QString::fromLatin1(selected));
    images->mDisabledImage = QImage(QString::fromLatin1(base));
    images->mDialImage = QImage(QString::fromLatin1(pointer));
    images->mSteps = steps;
    images->mDialRotation = 225;
    images->mHorizontalInset = 0;
    images->mVerticalInset = 0;
    images->mStepAngle = stepAngle;
    return images;
}

sLEDImages* cSkinImageSets::BuildLED(const char* off, const char* on)
{
    auto* images = new sLEDImages;
    images->mOff = QImage(QString::fromLatin1(off));
    images->mOn = QImage(QString::fromLatin1(on));
    return images;
}
