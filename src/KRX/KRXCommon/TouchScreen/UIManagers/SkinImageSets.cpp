#include "KRX/KRXCommon/TouchScreen/UIManagers/SkinImageSets.h"

#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

QImage cSkinImageSets::Cached(QImage& image, const char* path)
{
    if (image.isNull())
        image.load(QString::fromLatin1(path));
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
