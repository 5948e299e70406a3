// The tape delay's panel (the plain parameter panel without tap LEDs, its
// delay times on delta controllers) and the four memory test panels (three
// indicators on the unit's meters, lit from -6 dB).
#include "FXScreenTestSupport.h"
#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/SDRAMTestFXControlUnits.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/TapeDelayControlUnit.h"
#include "KRX/TouchScreen/Forms/FXForm.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlCCDriverQObject.h"
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <typeinfo>

namespace {

class TapeDelayAndMemoryTestScreensTest : public cFXScreenTest
{
protected:
    // Fills in the fixture's usual unit. The memory tests pass 9 instead, to check how the unit
    // number enters names and meter points.
    cFXControlUnitBase* Make(eIFXDSPProgType program, UBYTE unit = kUnit) { return MakeScreen(program, unit); }
};

TEST_F(TapeDelayAndMemoryTestScreensTest, TheTapeDelayIsThePlainPanelWithoutTapLEDs)
{
    auto* screen = dynamic_cast<cTapeDelayControlUnit*>(Make(IFX_PROG_TAPE_DELAY));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetFXUnitType(), eFXUnitTapeDelay);
    EXPECT_EQ(screen->GetHelpTag(), "");
    // The tape delay's own face, as drawn.
    cFXImages* images = cFXScreenKit::Images();
    // Both pictures are brought to one pixel format first, so that the comparison is about the
    // drawing and not about how each image happens to be stored.
    const QImage face = screen->GetBackground().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(face.size(), QSize(790, 272));
    EXPECT_EQ(face, images->GetTapeDelayFXUnitBackground().convertToFormat(QImage::Format_ARGB32));
    // Guards against the fallback face: if both getters returned the same picture, the check above
    // would prove nothing about the tape delay.
    EXPECT_NE(face, images->GetNullFXUnitBackground().convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(screen->GetMeter(2), nullptr);
    EXPECT_EQ(screen->GetMeter(3), nullptr);
    EXPECT_STREQ(screen->GetMeterDriver(1)->GetObjectName(), "FXForm Tape Delay 3 Right Tap Meter");
    EXPECT_EQ(screen->GetMeter(11)->geometry(), QRect(760, 240, 5, 30));
    for (int slot = 0; slot < 48; ++slot) {
        // Slots 20 to 24 and 32 to 47 are unused, 21 of the 48, and carry the name "Null". The
        // comparison runs both ways, so a used slot called "Null" fails just as an unused one with
        // a name does.
        const bool empty = (slot >= 20 && slot <= 24) || slot >= 32;
        EXPECT_EQ(screen->GetParameterName(slot)->GetText() == "Null", empty) << slot;
        // Only slots 1 to 6 have delta controllers. The cast yields null for another kind of
        // controller, and for no controller at all, so unused slots need no special case.
        const bool delta = dynamic_cast<cUserControlCCDeltaDriverQObject*>(screen->GetController(slot)) != nullptr;
        EXPECT_EQ(delta, slot >= 1 && slot <= 6) << slot;
    }
}

TEST_F(TapeDelayAndMemoryTestScreensTest, TheMemoryTestsShowThreeIndicatorsOnTheUnitsMeters)
{
    using cFamily = cSDRAMTestFXControlUnitFamily;
    // The type is held by reference because std::type_info cannot be copied; the objects that
    // typeid refers to last until the program ends.
    struct sCase {
        eIFXDSPProgType program;
        const std::type_info& screen;
        const char* prefix;
    };
    const sCase cases[] = {
        {IFX_PROG_SDRAM_TEST, typeid(cSDRAMTestFXControlUnit), "FXForm SDRAM test"},
        {IFX_PROG_SDRAM_TEST_V2, typeid(cSDRAMTestV2FXControlUnit), "FXForm SDRAM test v2"},
        {IFX_PROG_SDRAM_TEST_V3, typeid(cSDRAMTestV3FXControlUnit), "FXForm SDRAM test v3"},
        {IFX_PROG_SDRAM_TEST_V4, typeid(cSDRAMTestV4FXControlUnit), "FXForm SDRAM test v4"},
    };
    for (const sCase& c : cases) {
        // Unit 9 counts from zero: the object names below say "FXUnit 10", while the meter point
        // is asked for with index 9.
        cFXControlUnitBase* made = Make(c.program, 9);
        ASSERT_NE(made, nullptr);
        // typeid on the dereferenced pointer gives the exact class of the screen. The cast to
        // cFamily that follows would accept any of the four, so it could not tell the versions
        // apart.
        EXPECT_EQ(typeid(*made), c.screen) << c.prefix;
        auto* screen = dynamic_cast<cFamily*>(made);
        ASSERT_NE(screen, nullptr);
        EXPECT_STREQ(screen->GetName(), c.prefix);
        struct sIndicator {
            int which;
            const char* word;
            int point;
            QRect place;
        };
        // The places form one column, each 101 by 39: running at y 55, passed at 96, and failed
        // directly below it at 96 + 39 = 135.
        for (const sIndicator& i : {sIndicator{cFamily::ePassed, "Passed", 36, QRect(190, 96, 101, 39)},
                                    sIndicator{cFamily::eFailed, "Failed", 38, QRect(190, 135, 101, 39)},
                                    sIndicator{cFamily::eRunning, "Runing", 40, QRect(190, 55, 101, 39)}}) {
            // For the first case this gives "FXForm SDRAM test FXUnit 10 Passed Meter". The word
            // is spelled as the screen has it, "Runing" included, because the names are compared
            // letter by letter.
            const std::string name = std::string(c.prefix) + " FXUnit 10 " + i.word + " Meter";
            EXPECT_STREQ(screen->GetIndicatorDriver(i.which)->GetObjectName(), name.c_str());
            // Each indicator has its own meter type, 36, 38 or 40, so two indicators linked to the
            // same meter would be caught.
            EXPECT_EQ(screen->GetIndicatorDriver(i.which)->GetLink().mParameter,
                      cMeteringUtility::GetParamPoint(eMeterType(i.point), 9));
            EXPECT_EQ(screen->GetIndicator(i.which)->geometry(), i.place) << name;
        }
    }
    // Off until a level reaches -6 dB.
    auto* screen = dynamic_cast<cFamily*>(mFactoryScreen.get());
    cMeterWidget* running = screen->GetIndicator(cFamily::eRunning);
    EXPECT_EQ(running->GetBar()->GetLevelInPixels(), 0);
    // Levels are in 1/256 dB: -6 x 256 = -1536. The threshold itself already lights the bar, and
    // one step lower, -1537, puts it out again with the very next value.
    running->NewMeterValueLog(-1536, MINUS_INFINITY);
    EXPECT_GT(running->GetBar()->GetLevelInPixels(), 0);
    running->NewMeterValueLog(-1537, MINUS_INFINITY);
    EXPECT_EQ(running->GetBar()->GetLevelInPixels(), 0);
}

} // namespace
