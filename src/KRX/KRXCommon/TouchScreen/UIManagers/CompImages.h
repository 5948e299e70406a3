#pragma once
// The pictures of the compressor models' skinned faces ("CompSkins"): plain
// pictures, and the switch, knob, LED and needle-meter sets the faces' widgets
// keep pointers to. Everything is loaded on its first request and then shared;
// a missing file gives a null picture (a plain picture is tried again next
// time, a set keeps what it built). One instance per run, made by the UI
// manager holder, outliving every compressor page. GUI thread only.
#include "Common/Qt/QZTypes.h"

#include <QImage>

class cSwitchImages;
class cVUMeterLookup;
struct sAffinePotImages;
struct sLEDImages;
struct sVUMeterImages;

// Level (1/256 dB) at which each frame of the needle animations begins.
extern const cVUMeterLookup COMP_16_VU_METER_LOOKUP;
extern const cVUMeterLookup COMP_OPTO_VU_METER_LOOKUP;

class cCompImages
{
public:
    static constexpr int k16VUFrames = 69;
    static constexpr int kOptoFrames = 117;

    cCompImages() = default;
    cCompImages(const cCompImages&) = delete;
    cCompImages& operator=(const cCompImages&) = delete;
    ~cCompImages();

    QImage GetSkinnedBackground();
    QImage Get16TBackground();
    QImage Get16VUBackground();
    QImage GetOptoBackgroundOff();
    QImage GetOptoBackgroundOn();
    QImage GetOptoTextInputOff();
    QImage GetOptoTextInputOn();
    QImage GetOptoTextFastLit();
    QImage GetOptoTextMedLit();
    QImage GetOptoTextSlowLit();
    QImage GetOptoTextBurnOff();
    QImage GetOptoTextBurnOn();
    QImage GetOptoTextTransientOff();
    QImage GetOptoTextTransientOn();
    QImage GetOptoVUCompoundBackground();
    QImage GetManualPeakWatermark();
    QImage GetManualRMSWatermark();
    // The size of one of the plain pictures above, given by its getter,
    // without reading the picture: from its file's header while it is not
    // read yet (0 x 0 when the file is missing), so that a page may place a
    // face it never shows.
    QSize PictureSize(QImage (cCompImages::*get)());

    cSwitchImages* Get16TSmallSwitch();
    cSwitchImages* Get16TKneeSwitch();
    cSwitchImages* Get16VULeftSwitch();
    cSwitchImages* Get16VUMidSwitch();
    cSwitchImages* Get16VURightSwitch();
    cSwitchImages* GetOptoVerticalTwoStateSwitch();
    cSwitchImages* GetOptoVerticalThreeStateSwitch();
    cSwitchImages* GetOptoSmallSwitch();

    sAffinePotImages* Get16TRedRotary();
    sAffinePotImages* Get16TBlueRotary();
    sAffinePotImages* Get16TGreenRotary();
    sAffinePotImages* Get16VUSmallRotary();
    sAffinePotImages* Get16VULargeRotary();
    sAffinePotImages* GetOptoRotary();
    sAffinePotImages* GetOptoSteppedRotary();

    sLEDImages* Get16TGreenLED();
    sLEDImages* Get16TOrangeLED();
    sLEDImages* Get16TRedLED();
    sLEDImages* Get16VURedLED();

    // The needle sets, every frame decoded on the first call.
    sVUMeterImages* Get16VUImages();
    sVUMeterImages* GetOptoVUImages();
    // The same sets with none of their frames decoded yet (a frame drawn
    // before the getter above is decoded when drawn): a page makes its
    // needles with these while their face is hidden and calls the getter
    // when the face first shows, so a model no channel shows costs none of
    // its frames (69 and 117 pictures, 7.7 and 5.4 MB).
    sVUMeterImages* Named16VUImages();
    sVUMeterImages* NamedOptoVUImages();

private:
    enum ePicture {
        eSkinnedBackground,
        e16TBackground,
        e16VUBackground,
        eOptoBackgroundOff,
        eOptoBackgroundOn,
        eOptoTextInputOff,
        eOptoTextInputOn,
        eOptoTextFastLit,
        eOptoTextMedLit,
        eOptoTextSlowLit,
        eOptoTextBurnOff,
        eOptoTextBurnOn,
        eOptoTextTransientOff,
        eOptoTextTransientOn,
        eOptoVUCompoundBackground,
        eManualPeakWatermark,
        eManualRMSWatermark,
        ePictureCount
    };
    enum eSwitch { e16TSmall, e16TKnee, e16VULeft, e16VUMid, e16VURight, eOptoTwoState, eOptoThreeState,
                   eOptoSmall, eSwitchCount };
    enum eRotary { e16TRed, e16TBlue, e16TGreen, e16VUSmall, e16VULarge, eOpto, eOptoStepped, eRotaryCount };
    enum eLED { e16TGreenLED, e16TOrangeLED, e16TRedLED, e16VURedLED, eLEDCount };

    QImage Picture(ePicture which);
    cSwitchImages* Switch(eSwitch which);
    sAffinePotImages* Rotary(eRotary which);
    sLEDImages* LED(eLED which);
    enum eNeedleKind { e16VUNeedles, eOptoNeedles, eNeedleKindCount };
    struct sNeedleSet {
        sVUMeterImages* mImages = nullptr;
        bool mDecoded = false;
    };
    sVUMeterImages* Needles(eNeedleKind which, bool decode);

    QImage mPictures[ePictureCount];
    cSwitchImages* mSwitches[eSwitchCount] = {};
    sAffinePotImages* mRotaries[eRotaryCount] = {};
    sLEDImages* mLEDs[eLEDCount] = {};
    sNeedleSet mNeedles[eNeedleKindCount];
};
