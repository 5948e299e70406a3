#include "KRX/KRXCommon/TouchScreen/UIManagers/PreampModelImages.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/SkinImageSets.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

namespace PreampModelImagesLocal {
const char* const kSwitchUp = ":/PreampModel/Toggle_switch_UP.png";
const char* const kSwitchMid = ":/PreampModel/Toggle_switch_Mid.png";
const char* const kSwitchDown = ":/PreampModel/Toggle_switch_DOWN.png";

} // namespace PreampModelImagesLocal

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
    // The QML image providers read these from their own threads.
    std::lock_guard<std::mutex> lock(mImageLock);
    return cSkinImageSets::Cached(mSkinnedBackground, ":/PreampModel/Background.png");
}

QImage cPreampModelImages::GetDualStageValveMiniLogo()
{
    // The QML image providers read these from their own threads.
    std::lock_guard<std::mutex> lock(mImageLock);
    return cSkinImageSets::Cached(mDualStageValveMiniLogo, ":/PreampModel/DualStageValve.png");
}

cSwitchImages* cPreampModelImages::GetVerticalTwoStateSwitch()
{
    using namespace PreampModelImagesLocal;
    if (!mVerticalTwoStateSwitch)
        mVerticalTwoStateSwitch = cSkinImageSets::BuildSwitch({kSwitchUp, kSwitchDown});
    return mVerticalTwoStateSwitch;
}

cSwitchImages* cPreampModelImages::GetVerticalThreeStateSwitch()
{
    using namespace PreampModelImagesLocal;
    if (!mVerticalThreeStateSwitch)
        mVerticalThreeStateSwitch = cSkinImageSets::BuildSwitch({kSwitchUp, kSwitchMid, kSwitchDown});
    return mVerticalThreeStateSwitch;
}

sAffinePotImages* cPreampModelImages::GetDuckRotary()
{
    if (!mDuckRotary)
        mDuckRotary = cSkinImageSets::BuildRotary(":/PreampModel/Duck_rotary_base.png",
                                                          ":/PreampModel/Duck_rotary_selected.png",
                                                          ":/PreampModel/Duck_rotary_pointer.png", 135, 2);
    return mDuckRotary;
}

sAffinePotImages* cPreampModelImages::GetBigRotary()
{
    if (!mBigRotary)
        mBigRotary = cSkinImageSets::BuildRotary(":/PreampModel/Rotary_big_base.png",
                                                         ":/PreampModel/Rotary_big_selected.png",
                                                         ":/PreampModel/Rotary_big_pointer.png", 135, 2);
    return mBigRotary;
}

sAffinePotImages* cPreampModelImages::GetSmallRotary()
{
    if (!mSmallRotary)
        mSmallRotary = cSkinImageSets::BuildRotary(":/PreampModel/Rotary_small_base.png",
                                                           ":/PreampModel/Rotary_small_selected.png",
                                                           ":/PreampModel/Rotary_small_pointer.png", 135, 2);
    return mSmallRotary;
}

sLEDImages* cPreampModelImages::GetRedLED()
{
    if (!mRedLED)
        mRedLED = cSkinImageSets::BuildLED(":/PreampModel/LED_off.png", ":/PreampModel/LED_on.png");
    return mRedLED;
}
