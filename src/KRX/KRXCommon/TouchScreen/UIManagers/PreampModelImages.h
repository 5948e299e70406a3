#pragma once
// The pictures of the preamp model: the skinned face of the dual-stage valve
// model with its toggles, knobs and LED, and the small logo that marks a
// channel whose model is in use. Each picture or set is loaded on its first
// request and then shared by every user until the cache goes. A missing
// file gives a null image; the two plain images are tried again on the next
// request, the sets keep what they built. The sets are for the GUI thread;
// the two plain images may also be asked for from Qt Quick's image-loading
// thread and are loaded and read under the cache's lock.
#include <QImage>

#include <mutex>

class cSwitchImages;
struct sAffinePotImages;
struct sLEDImages;

class cPreampModelImages
{
public:
    cPreampModelImages() = default;
    cPreampModelImages(const cPreampModelImages&) = delete;
    cPreampModelImages& operator=(const cPreampModelImages&) = delete;
    ~cPreampModelImages();

    QImage GetSkinnedBackground();
    QImage GetDualStageValveMiniLogo();
    cSwitchImages* GetVerticalTwoStateSwitch();
    cSwitchImages* GetVerticalThreeStateSwitch();
    sAffinePotImages* GetDuckRotary();
    sAffinePotImages* GetBigRotary();
    sAffinePotImages* GetSmallRotary();
    sLEDImages* GetRedLED();

private:
    std::mutex mImageLock;
    QImage mSkinnedBackground;
    QImage mDualStageValveMiniLogo;
    cSwitchImages* mVerticalTwoStateSwitch = nullptr;
    cSwitchImages* mVerticalThreeStateSwitch = nullptr;
    sAffinePotImages* mDuckRotary = nullptr;
    sAffinePotImages* mBigRotary = nullptr;
    sAffinePotImages* mSmallRotary = nullptr;
    sLEDImages* mRedLED = nullptr;
};
