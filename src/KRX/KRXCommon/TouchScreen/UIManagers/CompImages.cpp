/*
 * Loads the pictures of the compressor faces on first use and keeps them in one slot per enum
 * value. The public getters are thin wrappers that pass an enum value to Picture, Switch, Rotary,
 * LED or Needles, which fill the slot if it is empty and return what it holds. Sets are handed out
 * as raw pointers that cCompImages owns, so widgets holding them must not use them after it is
 * destroyed. Needle sets have a second stage: one can be built from file names first and have its
 * frames decoded later. No lock guards the slots.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/CompImages.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/SkinImageSets.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"

#include <QImageReader>

#include <vector>

namespace CompImagesLocal {
// Entry i is the level in 1/256 dB at which frame i begins, so the values must rise and their
// number must match the frames. -19200 is -75 dB and 5120 is +20 dB. A level of 0 lies between
// entry 46 (-192) and entry 47 (25), so it belongs to frame 46, whose file ends in _47.png.
const GAIN k16VUTable[cCompImages::k16VUFrames] = {
    -32767, -19200, -15360, -12800, -10240, -9984, -9728, -9472, -9216, -8960, -8755, -8537, -8320, -8102,
    -7884,  -7680,  -7424,  -7168,  -6912,  -6656, -6400, -6144, -5888, -5632, -5376, -5120, -4915, -4697,
    -4480,  -4262,  -4044,  -3840,  -3584,  -3328, -3072, -2816, -2560, -2304, -2048, -1792, -1536, -1280,
    -1075,  -857,   -640,   -422,   -192,   25,    256,   512,   768,   1024,  1280,  1536,  1792,  2048,
    2304,   2560,   2764,   2982,   3200,   3417,  3635,  3840,  4096,  4352,  4608,  4864,  5120};

// Same rule as the table above, with uneven steps: about 0.11 dB apart just below zero (-56, -28)
// but 5 dB and more at the bottom. A level of 0 lies between entry 80 (-28) and entry 81 (25), so
// it belongs to frame 80. The last frame begins at 4608, which is +18 dB.
const GAIN kOptoTable[cCompImages::kOptoFrames] = {
    -32767, -19200, -15360, -12800, -10240, -7680, -6400, -5120, -4904, -4692, -4480, -4264, -4052,
    -3840,  -3624,  -3412,  -3200,  -2984,  -2772, -2560, -2501, -2442, -2383, -2324, -2265, -2206,
    -2145,  -2086,  -2027,  -1968,  -1909,  -1850, -1792, -1740, -1689, -1638, -1587, -1536, -1484,
    -1433,  -1382,  -1331,  -1280,  -1241,  -1200, -1162, -1121, -1082, -1044, -1003, -965,  -926,
    -885,   -847,   -806,   -768,   -737,   -706,  -678,  -647,  -616,  -586,  -558,  -527,  -496,
    -465,   -437,   -407,   -376,   -345,   -317,  -286,  -256,  -227,  -199,  -171,  -143,  -112,
    -84,    -56,    -28,    25,     64,     128,   192,   256,   320,   384,   448,   512,   576,
    640,    704,    768,    844,    921,    998,   1075,  1152,  1228,  1305,  1382,  1459,  1536,
    1664,   1792,   1920,   2048,   2176,   2304,  2634,  2961,  3292,  3619,  3950,  4277,  4608};

// Indexed by ePicture, so the order must follow that enum: entry 3 is the unlit Opto background
// because eOptoBackgroundOff is 3. The array takes its size from the list, so the compiler does
// not compare it with ePictureCount; a new picture needs its entry at the same place in both.
const char* const kPictureFiles[] = {
    ":/CompSkins/Trimmd_Background_Comp.png",     ":/CompSkins/16T/Background.png",
    ":/CompSkins/16VU/Background.png",            ":/CompSkins/Opto/Background_Off.png",
    ":/CompSkins/Opto/Background_On.png",         ":/CompSkins/Opto/Text_Input_Off.png",
    ":/CompSkins/Opto/Text_Input_On.png",         ":/CompSkins/Opto/Text_Fast_Lit.png",
    ":/CompSkins/Opto/Text_Med_Lit.png",          ":/CompSkins/Opto/Text_Slow_Lit.png",
    ":/CompSkins/Opto/Text_Burn_Off.png",         ":/CompSkins/Opto/Text_Burn_On.png",
    ":/CompSkins/Opto/Text_Transient_Off.png",    ":/CompSkins/Opto/Text_Transient_On.png",
    ":/CompSkins/Opto/VUCompoundBackground.png", ":/CompSkins/Manual_Peak.png",
    ":/CompSkins/Manual_RMS.png"};

// These paths are named because two sets use each of them: the two-state and three-state switches
// share up and down, and the continuous and stepped knobs share the body and pointer pictures.
const char* const kOptoUp = ":/CompSkins/Opto/Switch_Vertical_Up.png";
const char* const kOptoMid = ":/CompSkins/Opto/Switch_Vertical_Mid.png";
const char* const kOptoDown = ":/CompSkins/Opto/Switch_Vertical_Down.png";
const char* const kOptoBody = ":/CompSkins/Opto/Rotary_Background_Off.png";
const char* const kOptoBodyLit = ":/CompSkins/Opto/Rotary_Background_On.png";
const char* const kOptoPointer = ":/CompSkins/Opto/Rotary_Pointer.png";
} // namespace CompImagesLocal

// The second argument is the index of the last entry, not the count: 68 for the 69 frames here and
// 116 for the 117 Opto frames. The extern declarations in the header give these const objects
// external linkage; without them they would be local to this source file.
const cVUMeterLookup COMP_16_VU_METER_LOOKUP(CompImagesLocal::k16VUTable, cCompImages::k16VUFrames - 1);
const cVUMeterLookup COMP_OPTO_VU_METER_LOOKUP(CompImagesLocal::kOptoTable, cCompImages::kOptoFrames - 1);

// Frees the sets that were built; slots never asked for are still null, and deleting null does
// nothing. The header only forward declares the set types, so the deletes belong here, where the
// includes make those types complete. The plain pictures are QImage members and free themselves.
cCompImages::~cCompImages()
{
    for (cSwitchImages* images : mSwitches)
        delete images;
    for (sAffinePotImages* images : mRotaries)
        delete images;
    for (sLEDImages* images : mLEDs)
        delete images;
    // The decoding and the naming getters share one set per needle kind, so one delete per kind is
    // enough.
    for (const sNeedleSet& set : mNeedles)
        delete set.mImages;
}

// The slot and the file are picked with the same index. The QImage is returned by value, which is
// cheap because Qt shares the pixel data until a copy is modified.
QImage cCompImages::Picture(ePicture which)
{
    return cSkinImageSets::Cached(mPictures[which], CompImagesLocal::kPictureFiles[which]);
}

// Finds the enum value behind a getter by comparing member function pointers, so callers can name
// a picture by its public getter while ePicture stays private. The getter itself is not called,
// since that would load the picture.
QSize cCompImages::PictureSize(QImage (cCompImages::*get)())
{
    // A getter added to the class needs a row here too; without one its size is reported as 0 x 0.
    static const struct {
        QImage (cCompImages::*get)();
        ePicture which;
    } kGetters[] = {{&cCompImages::GetSkinnedBackground, eSkinnedBackground},
                    {&cCompImages::Get16TBackground, e16TBackground},
                    {&cCompImages::Get16VUBackground, e16VUBackground},
                    {&cCompImages::GetOptoBackgroundOff, eOptoBackgroundOff},
                    {&cCompImages::GetOptoBackgroundOn, eOptoBackgroundOn},
                    {&cCompImages::GetOptoTextInputOff, eOptoTextInputOff},
                    {&cCompImages::GetOptoTextInputOn, eOptoTextInputOn},
                    {&cCompImages::GetOptoTextFastLit, eOptoTextFastLit},
                    {&cCompImages::GetOptoTextMedLit, eOptoTextMedLit},
                    {&cCompImages::GetOptoTextSlowLit, eOptoTextSlowLit},
                    {&cCompImages::GetOptoTextBurnOff, eOptoTextBurnOff},
                    {&cCompImages::GetOptoTextBurnOn, eOptoTextBurnOn},
                    {&cCompImages::GetOptoTextTransientOff, eOptoTextTransientOff},
                    {&cCompImages::GetOptoTextTransientOn, eOptoTextTransientOn},
                    {&cCompImages::GetOptoVUCompoundBackground, eOptoVUCompoundBackground},
                    {&cCompImages::GetManualPeakWatermark, eManualPeakWatermark},
                    {&cCompImages::GetManualRMSWatermark, eManualRMSWatermark}};
    for (const auto& entry : kGetters) {
        if (entry.get != get)
            continue;
        // Once the picture is in memory its size comes from there and the file is not opened
        // again.
        if (!mPictures[entry.which].isNull())
            return mPictures[entry.which].size();
        // QImageReader::size() takes the size from the header without decoding the pixels. The
        // result is not stored, so the file is opened on each call until the picture itself is
        // loaded. On failure Qt gives an invalid size of -1 x -1, which is turned into 0 x 0 so
        // that layout sums are not shifted by negative numbers.
        const QSize size = QImageReader(QString::fromLatin1(CompImagesLocal::kPictureFiles[entry.which])).size();
        return size.isValid() ? size : QSize(0, 0);
    }
    // Reached for a getter that has no row in the table, a null pointer included.
    return QSize(0, 0);
}

// Builds a switch set on its first request and returns the same pointer from then on. The argument
// must be below eSwitchCount, because it indexes the slot array before the switch statement looks
// at it.
cSwitchImages* cCompImages::Switch(eSwitch which)
{
    using namespace CompImagesLocal;
    // A reference to the slot, so the assignments below store the new set in the member; with a
    // plain pointer each call would build another set and the destructor would miss it.
    cSwitchImages*& images = mSwitches[which];
    if (images)
        return images;
    switch (which) {
    // The pictures are listed in state order, here out before in, and off or up before on or down
    // in the other sets.
    case e16TSmall:
        images = cSkinImageSets::BuildSwitch({":/CompSkins/16T/Small_out.png", ":/CompSkins/16T/Small_in.png"});
        break;
    case e16TKnee:
        images = cSkinImageSets::BuildSwitch({":/CompSkins/16T/Knee_off.png", ":/CompSkins/16T/Knee_on.png"});
        break;
    case e16VULeft:
        images = cSkinImageSets::BuildSwitch(
            {":/CompSkins/16VU/Button_up_left.png", ":/CompSkins/16VU/Button_down_left.png"});
        break;
    case e16VUMid:
        images = cSkinImageSets::BuildSwitch(
            {":/CompSkins/16VU/Button_up_mid.png", ":/CompSkins/16VU/Button_down_mid.png"});
        break;
    case e16VURight:
        images = cSkinImageSets::BuildSwitch(
            {":/CompSkins/16VU/Button_up_right.png", ":/CompSkins/16VU/Button_down_right.png"});
        break;
    case eOptoTwoState:
        images = cSkinImageSets::BuildSwitch({kOptoUp, kOptoDown});
        break;
    // The middle picture goes between up and down, so down is the third picture here but the
    // second in the two-state set.
    case eOptoThreeState:
        images = cSkinImageSets::BuildSwitch({kOptoUp, kOptoMid, kOptoDown});
        break;
    case eOptoSmall:
        images = cSkinImageSets::BuildSwitch(
            {":/CompSkins/Opto/Small_Button_Off.png", ":/CompSkins/Opto/Small_Button_On.png"});
        break;
    // The count is not a switch; its case is there so that the statement names every enumerator.
    case eSwitchCount:
        break;
    }
    return images;
}

// Works like Switch: the reference fills the slot once, and later calls return the stored set. The
// argument must be below eRotaryCount.
sAffinePotImages* cCompImages::Rotary(eRotary which)
{
    using namespace CompImagesLocal;
    sAffinePotImages*& images = mRotaries[which];
    if (images)
        return images;
    // The continuous knobs turn 135 steps of 2 degrees; the stepped Opto ratio
    // knob has seven positions 45 degrees apart: the same 270 degree sweep.
    switch (which) {
    // Each knob is built from its normal body, its selected or lit body and a separate pointer
    // picture, in that order. The last two numbers are the step count and the degrees per step:
    // 135 x 2 = 270.
    case e16TRed:
        images = cSkinImageSets::BuildRotary(":/CompSkins/16T/Red_Knob.png", ":/CompSkins/16T/Red_Knob_sel.png",
                                             ":/CompSkins/16T/Red_Knob_pointer.png", 135, 2);
        break;
    case e16TBlue:
        images = cSkinImageSets::BuildRotary(":/CompSkins/16T/Blue_Knob.png", ":/CompSkins/16T/Blue_Knob_sel.png",
                                             ":/CompSkins/16T/Blue_Knob_pointer.png", 135, 2);
        break;
    case e16TGreen:
        images = cSkinImageSets::BuildRotary(":/CompSkins/16T/Green_Knob.png",
                                             ":/CompSkins/16T/Green_Knob_sel.png",
                                             ":/CompSkins/16T/Green_Knob_pointer.png", 135, 2);
        break;
    case e16VUSmall:
        images = cSkinImageSets::BuildRotary(":/CompSkins/16VU/Small_Rotary_Off.png",
                                             ":/CompSkins/16VU/Small_Rotary_On.png",
                                             ":/CompSkins/16VU/Small_Rotary_Marker.png", 135, 2);
        break;
    case e16VULarge:
        images = cSkinImageSets::BuildRotary(":/CompSkins/16VU/Large_Rotary_Off.png",
                                             ":/CompSkins/16VU/Large_Rotary_On.png",
                                             ":/CompSkins/16VU/Large_Rotary_Marker.png", 135, 2);
        break;
    case eOpto:
        images = cSkinImageSets::BuildRotary(kOptoBody, kOptoBodyLit, kOptoPointer, 135, 2);
        break;
    // Uses the same pictures as eOpto but needs its own set, because the step count and angle
    // belong to the set. Six steps of 45 degrees give the seven positions 0, 45, 90, 135, 180, 225
    // and 270.
    case eOptoStepped:
        images = cSkinImageSets::BuildRotary(kOptoBody, kOptoBodyLit, kOptoPointer, 6, 45);
        break;
    case eRotaryCount:
        break;
    }
    return images;
}

// Same build-once scheme as Switch and Rotary, with the unlit picture given before the lit one.
// The argument must be below eLEDCount.
sLEDImages* cCompImages::LED(eLED which)
{
    sLEDImages*& images = mLEDs[which];
    if (images)
        return images;
    switch (which) {
    case e16TGreenLED:
        images = cSkinImageSets::BuildLED(":/CompSkins/16T/Green_led_off.png", ":/CompSkins/16T/Green_led_on.png");
        break;
    // The orange LED is drawn from the files named Yellow.
    case e16TOrangeLED:
        images =
            cSkinImageSets::BuildLED(":/CompSkins/16T/Yellow_led_off.png", ":/CompSkins/16T/Yellow_led_on.png");
        break;
    case e16TRedLED:
        images = cSkinImageSets::BuildLED(":/CompSkins/16T/Red_led_off.png", ":/CompSkins/16T/Red_led_on.png");
        break;
    case e16VURedLED:
        images = cSkinImageSets::BuildLED(":/CompSkins/16VU/LED_Off.png", ":/CompSkins/16VU/LED_On.png");
        break;
    case eLEDCount:
        break;
    }
    return images;
}

// Decoded, a set's frames are decoded at once, so the face that first shows
// a needle pays for them and no later paint does.
sVUMeterImages* cCompImages::Needles(eNeedleKind which, bool decode)
{
    // One row per eNeedleKind, in the order of that enum. The frame count, the lookup and the file
    // prefix of a row belong together: a count larger than the number of files would name pictures
    // that do not exist.
    static const struct {
        int frames;
        const cVUMeterLookup* lookup;
        const char* prefix;
    } kSets[eNeedleKindCount] = {{k16VUFrames, &COMP_16_VU_METER_LOOKUP, ":/CompSkins/16VU/VUMeter/VUMeter"},
                                 {kOptoFrames, &COMP_OPTO_VU_METER_LOOKUP, ":/CompSkins/Opto/VUMeter/VUMeter"}};
    sNeedleSet& set = mNeedles[which];
    const int frames = kSets[which].frames;
    // Built once whichever getter comes first, so a needle made from a Named getter holds the same
    // set that the decoding getter later fills.
    if (!set.mImages) {
        std::vector<QString> names;
        names.reserve(size_t(frames));
        // Files are numbered from 1 and frames from 0: frame 0 comes from VUMeter_1.png and frame
        // 68 of the 16VU set from VUMeter_69.png.
        for (int i = 1; i <= frames; ++i)
            names.push_back(QString::fromLatin1(kSets[which].prefix) + QString("_%1").arg(i) + ".png");
        // The widget reads the lookup only; the set's field is not const.
        set.mImages = new sVUMeterImages(frames, const_cast<cVUMeterLookup*>(kSets[which].lookup), names.data());
    }
    // Tracked apart from mImages, because the set may already exist undecoded when the face is
    // first shown.
    if (decode && !set.mDecoded) {
        set.mDecoded = true;
        // The returned picture is not needed; Image is called so that the frame gets decoded now.
        // The flag is already set, so this loop runs once per set, even if a frame's file is
        // missing.
        for (int i = 0; i < frames; ++i)
            set.mImages->Image(i);
    }
    return set.mImages;
}

// These getters must keep the same signature, with no arguments and a QImage result, because
// PictureSize takes a pointer to one of them.
QImage cCompImages::GetSkinnedBackground() { return Picture(eSkinnedBackground); }
QImage cCompImages::Get16TBackground() { return Picture(e16TBackground); }
QImage cCompImages::Get16VUBackground() { return Picture(e16VUBackground); }
QImage cCompImages::GetOptoBackgroundOff() { return Picture(eOptoBackgroundOff); }
QImage cCompImages::GetOptoBackgroundOn() { return Picture(eOptoBackgroundOn); }
QImage cCompImages::GetOptoTextInputOff() { return Picture(eOptoTextInputOff); }
QImage cCompImages::GetOptoTextInputOn() { return Picture(eOptoTextInputOn); }
QImage cCompImages::GetOptoTextFastLit() { return Picture(eOptoTextFastLit); }
QImage cCompImages::GetOptoTextMedLit() { return Picture(eOptoTextMedLit); }
QImage cCompImages::GetOptoTextSlowLit() { return Picture(eOptoTextSlowLit); }
QImage cCompImages::GetOptoTextBurnOff() { return Picture(eOptoTextBurnOff); }
QImage cCompImages::GetOptoTextBurnOn() { return Picture(eOptoTextBurnOn); }
QImage cCompImages::GetOptoTextTransientOff() { return Picture(eOptoTextTransientOff); }
QImage cCompImages::GetOptoTextTransientOn() { return Picture(eOptoTextTransientOn); }
QImage cCompImages::GetOptoVUCompoundBackground() { return Picture(eOptoVUCompoundBackground); }
QImage cCompImages::GetManualPeakWatermark() { return Picture(eManualPeakWatermark); }
QImage cCompImages::GetManualRMSWatermark() { return Picture(eManualRMSWatermark); }

// From here on the getters return pointers to shared sets. Callers must not delete them, and a
// change made to a set shows in every widget using it.
cSwitchImages* cCompImages::Get16TSmallSwitch() { return Switch(e16TSmall); }
cSwitchImages* cCompImages::Get16TKneeSwitch() { return Switch(e16TKnee); }
cSwitchImages* cCompImages::Get16VULeftSwitch() { return Switch(e16VULeft); }
cSwitchImages* cCompImages::Get16VUMidSwitch() { return Switch(e16VUMid); }
cSwitchImages* cCompImages::Get16VURightSwitch() { return Switch(e16VURight); }
cSwitchImages* cCompImages::GetOptoVerticalTwoStateSwitch() { return Switch(eOptoTwoState); }
cSwitchImages* cCompImages::GetOptoVerticalThreeStateSwitch() { return Switch(eOptoThreeState); }
cSwitchImages* cCompImages::GetOptoSmallSwitch() { return Switch(eOptoSmall); }

sAffinePotImages* cCompImages::Get16TRedRotary() { return Rotary(e16TRed); }
sAffinePotImages* cCompImages::Get16TBlueRotary() { return Rotary(e16TBlue); }
sAffinePotImages* cCompImages::Get16TGreenRotary() { return Rotary(e16TGreen); }
sAffinePotImages* cCompImages::Get16VUSmallRotary() { return Rotary(e16VUSmall); }
sAffinePotImages* cCompImages::Get16VULargeRotary() { return Rotary(e16VULarge); }
sAffinePotImages* cCompImages::GetOptoRotary() { return Rotary(eOpto); }
sAffinePotImages* cCompImages::GetOptoSteppedRotary() { return Rotary(eOptoStepped); }

sLEDImages* cCompImages::Get16TGreenLED() { return LED(e16TGreenLED); }
sLEDImages* cCompImages::Get16TOrangeLED() { return LED(e16TOrangeLED); }
sLEDImages* cCompImages::Get16TRedLED() { return LED(e16TRedLED); }
sLEDImages* cCompImages::Get16VURedLED() { return LED(e16VURedLED); }

// Passing true decodes every frame during the first such call, so call it when the face is about
// to show, not while building hidden pages.
sVUMeterImages* cCompImages::Get16VUImages() { return Needles(e16VUNeedles, true); }
sVUMeterImages* cCompImages::GetOptoVUImages() { return Needles(eOptoNeedles, true); }
// Passing false leaves the decoding state alone: a set that is already decoded stays so.
sVUMeterImages* cCompImages::Named16VUImages() { return Needles(e16VUNeedles, false); }
sVUMeterImages* cCompImages::NamedOptoVUImages() { return Needles(eOptoNeedles, false); }
