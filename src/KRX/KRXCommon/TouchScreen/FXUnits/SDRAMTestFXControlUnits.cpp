/*
 * Builds a display-only panel of three stepped meters driven by the unit's tap points. One shared
 * constructor does the work: it sets the background, creates the meters, binds each to its point
 * and moves it into place. The classes made by the macro only hand it an effect type and a set of
 * pictures. The table of names, points and places, the pictures and the meters share one index,
 * eIndicator, so their orders must agree.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/SDRAMTestFXControlUnits.h"

#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"

namespace SDRAMTestFXControlUnitsLocal {
using cFamily = cSDRAMTestFXControlUnitFamily;
struct sIndicator {
    const char* name;
    int point;
    QPoint place;
};
const sIndicator kIndicators[cFamily::kIndicators] = {{"%s FXUnit %d Passed Meter", 36, {190, 96}},
                                                      {"%s FXUnit %d Failed Meter", 38, {190, 135}},
                                                      {"%s FXUnit %d Runing Meter", 40, {190, 55}}};
} // namespace SDRAMTestFXControlUnitsLocal

cSDRAMTestFXControlUnitFamily::cSDRAMTestFXControlUnitFamily(const char* name, cFormBase* parent, cFXUnit* unit,
                                                             eFXUnitType type, const sPictures& pictures)
    : cFXControlUnitBase(name, parent, unit, type)
{
    using namespace SDRAMTestFXControlUnitsLocal;
    CreateBackgroundPixmap(pictures.mBackground);
    for (int i = 0; i < kIndicators; ++i) {
        auto* indicator = new cMeterWidget(this);
        indicator->setFixedSize(101, 39);
        // The threshold array is a member, set to kOnLevel before this body runs, so the pointer
        // stays valid as long as the panel.
        indicator->SetStepped(1, mThreshold, cBasicMeterWidget::eAlignment(0));
        mIndicators[size_t(i)] = indicator;
    }
    // In this class a plain kIndicators is the enum's count, because class scope is searched
    // before a namespace named by using. The table of the same name therefore needs its namespace
    // spelled out.
    for (int i = 0; i < kIndicators; ++i) {
        const sIndicator& spec = SDRAMTestFXControlUnitsLocal::kIndicators[i];
        mIndicators[size_t(i)]->Init(-12288, 0, cMeterWidget::eMeterStyleDefault, pictures.mIndicators[size_t(i)],
                                     4608);
        mDrivers[size_t(i)] =
            cFXScreenKit::BindTapMeter(this, mIndicators[size_t(i)], spec.name, eMeterType(spec.point), 32767, -32767);
    }
    for (int i = 0; i < kIndicators; ++i)
        mIndicators[size_t(i)]->move(SDRAMTestFXControlUnitsLocal::kIndicators[i].place);
}

// V is pasted into the getters' names: V2 gives GetSDRAMTestV2PassedMeterImages, an empty V gives
// GetSDRAMTestPassedMeterImages. The meter pictures must stay in eIndicator order.
#define SDRAMTESTFXCONTROLUNITS_SCREEN(CLASS, TYPE, V)                                                                              \
    CLASS::CLASS(const char* name, cFormBase* parent, cFXUnit* unit)                                                   \
        : cSDRAMTestFXControlUnitFamily(                                                                               \
              name, parent, unit, TYPE,                                                                                \
              sPictures{cFXScreenKit::Images()->GetSDRAMTest##V##FXUnitBackground(),                                   \
                        {cFXScreenKit::Images()->GetSDRAMTest##V##PassedMeterImages(),                                 \
                         cFXScreenKit::Images()->GetSDRAMTest##V##FailedMeterImages(),                                 \
                         cFXScreenKit::Images()->GetSDRAMTest##V##RunningMeterImages()}})                              \
    {                                                                                                                  \
    }
SDRAMTESTFXCONTROLUNITS_SCREEN(cSDRAMTestFXControlUnit, eFXUnitSDRAMTest, )
SDRAMTESTFXCONTROLUNITS_SCREEN(cSDRAMTestV2FXControlUnit, eFXUnitSDRAMTestV2, V2)
SDRAMTESTFXCONTROLUNITS_SCREEN(cSDRAMTestV3FXControlUnit, eFXUnitSDRAMTestV3, V3)
SDRAMTESTFXCONTROLUNITS_SCREEN(cSDRAMTestV4FXControlUnit, eFXUnitSDRAMTestV4, V4)
#undef SDRAMTESTFXCONTROLUNITS_SCREEN
