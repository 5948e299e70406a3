/*
 * Builds the front panel of one echo effects unit and ties its widgets to that unit. The
 * constructor creates the widgets, lays them out and then binds the knobs, in that order, because
 * the later steps use the pointers that the first one stores. One slot index runs through it all:
 * it picks a knob, its rectangle in kKnobs and the control the knob drives. LayoutComponents is
 * also a public slot, and it sets just geometry and stacking, so it can run again without creating
 * anything.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/EchoControlUnit.h"

#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"

namespace EchoControlUnitLocal {
struct sRect {
    int x, y, w, h;
};
// Design rectangles of the knobs by slot: input gain, repeat rate, mode
// select, intensity, bass, treble, echo volume.
const sRect kKnobs[cEchoControlUnit::kNumberOfKnobs] = {{139, 159, 50, 50}, {430, 159, 50, 50}, {298, 108, 60, 60},
                                                         {523, 159, 50, 50}, {430, 78, 50, 50},  {523, 78, 50, 50},
                                                         {616, 159, 50, 50}};
// The LED lights from -15 dB.
GAIN kLEDThreshold[1] = {-3840};
} // namespace EchoControlUnitLocal

cEchoControlUnit::cEchoControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cFXSingleProgramControlUnit(name, parent, unit, eFXUnitEcho)
{
    if (cFXImages* images = cFXScreenKit::Images())
        CreateBackgroundPixmap(images->GetEchoFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

void cEchoControlUnit::CreateComponents()
{
    using namespace EchoControlUnitLocal;
    cFXImages* images = cFXScreenKit::Images();
    CreateUnitInputNameAndScroller(cFXScreenKit::FontStyle(1), cFXScreenKit::FontStyle(2));
    // Slot 2, the mode selector, takes the large pot images to match its 60 by 60 rectangle; the
    // other six are 50 by 50.
    for (int slot = 0; slot < kNumberOfKnobs; ++slot) {
        mKnobs[size_t(slot)] = new cRotaryWidget(this);
        mKnobs[size_t(slot)]->SetAffinePotImages(
            slot == kModeSelectKnob ? images->GetEchoLargeAffinePot() : images->GetEchoAffinePot(), false);
    }
    mLEDMeter = new cMeterWidget(this);
    mLEDMeter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mLEDMeter->SetStepped(1, kLEDThreshold, cBasicMeterWidget::eVerticalMeter);
    // The threshold puts -15 dB at -3840, which is 256 to the dB, so on that scale -12288 is -48
    // dB.
    mLEDMeter->Init(-12288, 0, cMeterWidget::eMeterStyleDefault, images->GetEchoLEDMeterImages(), 4608);
    mLEDDriver = cFXScreenKit::BindTapMeter(this, mLEDMeter, "%s %d Left Tap Meter", cFXScreenKit::kLeftTapMeter,
                                            32767, -32767);
    // Created before the VU meter because later siblings stack above earlier ones; the meter's
    // rectangle lies inside this one.
    mVUBackground = new cImageWidget(this);
    mVUBackground->SetImage(images->GetEchoVUCompoundBackground(), cImageWidget::STRETCHED);
    mVUMeter = new cVUMeterWidget(this);
    mVUMeter->Init(images->GetEchoVUImages(), false, 4608);
    mVUMeter->SetType(cVUMeterWidget::eVUOffsetLevel);
    // The VU's driver carries the right tap meter's name but shows the left.
    mVUDriver = cFXScreenKit::BindTapMeter(this, mVUMeter, "%s %d Right Tap Meter", cFXScreenKit::kLeftTapMeter, 384,
                                           -32);
}

void cEchoControlUnit::LayoutComponents()
{
    using namespace EchoControlUnitLocal;
    cFXScreenKit::Place(mUnitInputName, 586, 58, 122, 23);
    cFXScreenKit::Place(mLibraryScroller, 586, 83, 122, 23);
    for (int slot = 0; slot < kNumberOfKnobs; ++slot) {
        const sRect& r = kKnobs[slot];
        cFXScreenKit::Place(mKnobs[size_t(slot)], r.x, r.y, r.w, r.h);
    }
    cFXScreenKit::Place(mLEDMeter, 236, 80, 15, 17);
    cFXScreenKit::Place(mVUBackground, 104, 54, 126, 75);
    cFXScreenKit::Place(mVUMeter, 115, 77, 106, 47);
    // The LED sits on the VU's case.
    mLEDMeter->raise();
}

void cEchoControlUnit::CreateControls()
{
    // Slot order must match kKnobs, or a knob would sit in one place and drive the control meant
    // for another.
    for (UWORD slot = 0; slot < kNumberOfKnobs; ++slot)
        mKnobDrivers[slot] = cFXScreenKit::BindToSlot(this, mKnobs[slot], slot);
}
