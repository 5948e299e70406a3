/*
 * Loads the preamp model's pictures on demand and keeps them in members. The two plain images go
 * through Cached under the lock and are returned by value, while the switch, knob and LED sets are
 * built once behind a null pointer test and handed out as pointers that this object owns. The set
 * getters take no lock.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreampModelImages.h"

#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

namespace PreampModelImagesLocal {
const char* const kSwitchUp = ":/PreampModel/Toggle_switch_UP.png";
const char* const kSwitchMid = ":/PreampModel/Toggle_switch_Mid.png";
const char* const kSwitchDown = ":/PreampModel/Toggle_switch_DOWN.png";

// A null image is loaded again: the file may have appeared since.
QImage Cached(QImage& image, const char* path)
{
    // Only a null image triggers a load, so once one has succeeded the file is not read again.
    if (image.isNull())
        image.load(QString::fromLatin1(path));
    return image;
}

// Each state shows the same picture up and held; disabled is drawn from up.
cSwitchImages* BuildSwitch(std::initializer_list<const char*> files)
{
    auto* images = new cSwitchImages(UBYTE(files.size()));
    // The state number follows the order of the list: down is state 1 in the two-state switch but
    // state 2 in the three-state one, where 1 is the middle.
    UBYTE state = 0;
    for (const char* file : files) {
        images->SetPixmapFromFile(state, cSwitchImages::UP, file);
        images->SetPixmapFromFile(state, cSwitchImages::DOWN, file);
        ++state;
    }
    // Has to come after the loop, because the disabled pictures are made from the up pictures set
    // there.
    cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(images);
    return images;
}

// The model's knobs turn through the same 135 steps of 2 degrees as the
// console's own, their dial drawn pointing at 225 degrees, with no inset.
sAffinePotImages* BuildRotary(const char* base, const char* selected, const char* pointer)
{
    auto* images = new sAffinePotImages;
    images->mInactiveImage = QImage(QString::fromLatin1(base));
    images->mActiveImage = QImage(QString::fromLatin1(selected));
    images->mDisabledImage = QImage(QString::fromLatin1(base));
    images->mDialImage = QImage(QString::fromLatin1(pointer));
    // 135 steps of 2 degrees give 270 degrees of travel, so a change to the step count or the
    // angle changes the sweep.
    images->mSteps = 135;
    images->mDialRotation = 225;
    images->mHorizontalInset = 0;
    images->mVerticalInset = 0;
    images->mStepAngle = 2;
    return images;
}
} // namespace PreampModelImagesLocal

// Pointers handed out by the set getters end here, so widgets using them must be gone or have let
// go first. Sets that were not requested are still null, which delete accepts.
cPreampModelImages::~cPreampModelImages()
{
    delete mVerticalTwoStateSwitch;
    delete mVerticalThreeStateSwitch;
    delete mDuckRotary;
    delete mBigRotary;
    delete mSmallRotary;
    delete mRedLED;
}

QImage cPreampModelImages::GetSkinnedBackground()
{
    // Held across both the load and the copy into the return value. The caller's QImage shares its
    // pixels by reference count and stays valid after the lock is released or the cache is
    // destroyed.
    std::lock_guard<std::mutex> lock(mImageLock);
    return PreampModelImagesLocal::Cached(mSkinnedBackground, ":/PreampModel/Background.png");
}

QImage cPreampModelImages::GetDualStageValveMiniLogo()
{
    std::lock_guard<std::mutex> lock(mImageLock);
    return PreampModelImagesLocal::Cached(mDualStageValveMiniLogo, ":/PreampModel/DualStageValve.png");
}

cSwitchImages* cPreampModelImages::GetVerticalTwoStateSwitch()
{
    using namespace PreampModelImagesLocal;
    // The test is on the pointer and not on the pictures, so a set built while a file was missing
    // is returned as it is from then on.
    if (!mVerticalTwoStateSwitch)
        mVerticalTwoStateSwitch = BuildSwitch({kSwitchUp, kSwitchDown});
    return mVerticalTwoStateSwitch;
}

cSwitchImages* cPreampModelImages::GetVerticalThreeStateSwitch()
{
    using namespace PreampModelImagesLocal;
    if (!mVerticalThreeStateSwitch)
        mVerticalThreeStateSwitch = BuildSwitch({kSwitchUp, kSwitchMid, kSwitchDown});
    return mVerticalThreeStateSwitch;
}

sAffinePotImages* cPreampModelImages::GetDuckRotary()
{
    // Test and assignment are not locked; two threads here at once could each build a set and lose
    // one of them.
    if (!mDuckRotary)
        mDuckRotary = PreampModelImagesLocal::BuildRotary(":/PreampModel/Duck_rotary_base.png",
                                                          ":/PreampModel/Duck_rotary_selected.png",
                                                          ":/PreampModel/Duck_rotary_pointer.png");
    return mDuckRotary;
}

sAffinePotImages* cPreampModelImages::GetBigRotary()
{
    if (!mBigRotary)
        mBigRotary = PreampModelImagesLocal::BuildRotary(":/PreampModel/Rotary_big_base.png",
                                                         ":/PreampModel/Rotary_big_selected.png",
                                                         ":/PreampModel/Rotary_big_pointer.png");
    return mBigRotary;
}

sAffinePotImages* cPreampModelImages::GetSmallRotary()
{
    if (!mSmallRotary)
        mSmallRotary = PreampModelImagesLocal::BuildRotary(":/PreampModel/Rotary_small_base.png",
                                                           ":/PreampModel/Rotary_small_selected.png",
                                                           ":/PreampModel/Rotary_small_pointer.png");
    return mSmallRotary;
}

sLEDImages* cPreampModelImages::GetRedLED()
{
    // The structure is filled in after the member is set, which works because a single thread uses
    // it.
    if (!mRedLED) {
        mRedLED = new sLEDImages;
        mRedLED->mOff = QImage(QStringLiteral(":/PreampModel/LED_off.png"));
        mRedLED->mOn = QImage(QStringLiteral(":/PreampModel/LED_on.png"));
    }
    return mRedLED;
}
