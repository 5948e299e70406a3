// The effect screen factory: one screen class per effect type, the plain
// parameter panel for the types without one and for any type it does not
// know, the parameters permission block over every screen but the empty
// rack's; the faces under what the screens draw themselves (their keys'
// labels, the names beside their knobs, their dark names); and the milestone
// pictures of unit 1 loaded with Overdrive, then with a reverb, kept beside
// the test's files (and in $VORDA_SCREENSHOT_DIR).
#include "FXScreenTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/BucketBrigadeControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DeEsserControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DigitalDelaySubTsControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynamicEQ4ControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/EchoControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/GatedVerbControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/ModulatorControlUnits.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/ModulatorFlangerControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/MultiBCompressorControlUnits.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/NullFXControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/PitchDoublerControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/RotarySpeakerControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/SDRAMTestFXControlUnits.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/StereoBeatDelayControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/StereoDelayControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/SubHarmonicFXControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/TapeDelayControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/TestFXControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/TransientDesignerControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/VocalShifterControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/Zorel1FXControlUnit.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FXGUIIdentity.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "KRX/TouchScreen/Forms/FXForm.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <typeindex>

namespace {

class FXControlUnitFactoryTest : public cFXScreenTest
{
protected:
    void DestroyScreens() override { mScreen.reset(); }
    // A program of the effect type, or -1 when none has it.
    static int ProgramOf(int type)
    {
        for (int program = 0; program < IFX_NUMBER_OF_PROGRAMS; ++program)
            if (cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType(program)).type == type)
                return program;
        return -1;
    }
    // Builds the screen of the program and gives its face.
    QImage FaceOf(eIFXDSPProgType program)
    {
        Load(program);
        mScreen.reset(cFXForm::CreateFXControlUnit("FXForm", nullptr, Unit()));
        return mScreen->GetBackground().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The pixels of the caption ink in the face within the area.
    static int Inked(const QImage& face, const QRect& area)
    {
        const QRgb ink = qRgb(225, 225, 228);
        int n = 0;
        const QRect r = area & face.rect();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += face.pixel(x, y) == ink;
        return n;
    }
    // The widgets the screen places itself (the parameters block covers it
    // all), each checked to have no caption ink under it: a widget draws
    // over its place.
    std::vector<QWidget*> PlacedWidgetsClearOfInk(const QImage& face, int type)
    {
        std::vector<QWidget*> placed;
        for (QWidget* widget : mScreen->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!widget->testAttribute(Qt::WA_Moved) || widget->geometry() == mScreen->rect())
                continue;
            const QRect place = widget->geometry();
            EXPECT_EQ(Inked(face, place), 0) << type << " " << widget->metaObject()->className() << " at "
                                             << place.x() << "," << place.y();
            placed.push_back(widget);
        }
        return placed;
    }
    static bool Overlaid(QWidget* screen)
    {
        for (auto* block : screen->findChildren<cPermissionBlockingWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (block->GetPermission() == eUP_FXParameters)
                return true;
        return false;
    }
    QImage Shot(const char* name)
    {
        QCoreApplication::processEvents();
        const QImage shot = mScreen->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const QString& dir : {TempPath(), qEnvironmentVariable("VORDA_SCREENSHOT_DIR")})
            if (!dir.isEmpty())
                EXPECT_TRUE(shot.save(QDir(dir).filePath(QString("%1.png").arg(name))));
        return shot;
    }
    static int Colours(const QImage& image)
    {
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                colours.insert(image.pixel(x, y));
        return colours.size();
    }

    std::unique_ptr<cFXControlUnitBase> mScreen;
};

TEST_F(FXControlUnitFactoryTest, EveryEffectTypeGetsItsScreenAndAllButTheEmptyRackTheParametersBlock)
{
    using tGeneric = cTestFXControlUnit;
    const std::pair<int, std::type_index> rows[] = {
        {0, typeid(cNullFXControlUnit)},
        {1, typeid(cZorel1FXControlUnit)},
        {2, typeid(tGeneric)},
        {3, typeid(cModulatorFlangerControlUnit)},
        {4, typeid(cModulatorChorusControlUnit)},
        {5, typeid(cModulatorDoublerControlUnit)},
        {6, typeid(tGeneric)},
        // Its own screen lands with the delays; meanwhile the plain panel.
        {7, typeid(cDigitalDelaySubTsControlUnit)},
        {8, typeid(cModulatorSymphonicControlUnit)},
        {9, typeid(cSubHarmonicFXControlUnit)},
        {10, typeid(cGatedVerbControlUnit)},
        {11, typeid(tGeneric)},
        {12, typeid(cModulatorPhaserControlUnit)},
        {13, typeid(tGeneric)},
        {14, typeid(tGeneric)},
        {15, typeid(cSDRAMTestFXControlUnit)},
        {16, typeid(cSDRAMTestV2FXControlUnit)},
        {17, typeid(cSDRAMTestV3FXControlUnit)},
        {18, typeid(cSDRAMTestV4FXControlUnit)},
        {19, typeid(cVocalShifterControlUnit)},
        {20, typeid(cPitchDoublerControlUnit)},
        {21, typeid(cDeEsserControlUnit)},
        {22, typeid(cStereoDelayControlUnit)},
        {23, typeid(cRotarySpeakerControlUnit)},
        {24, typeid(cTransientDesignerControlUnit)},
        {25, typeid(cDynamicEQ4ControlUnit)},
        {26, typeid(cMultiBCompressorFourControlUnit)},
        {27, typeid(cMultiBCompressorThreeControlUnit)},
        {28, typeid(tGeneric)},
        {29, typeid(tGeneric)},
        {30, typeid(tGeneric)},
        {31, typeid(cTapeDelayControlUnit)},
        {32, typeid(cBucketBrigadeControlUnit)},
        {33, typeid(cStereoBeatDelayControlUnit)},
        {34, typeid(cEchoControlUnit)},
        {35, typeid(tGeneric)},
        {99, typeid(tGeneric)},
    };
    for (const auto& row : rows) {
        const int type = row.first;
        const int program = ProgramOf(type);
        Load(eIFXDSPProgType(program >= 0 ? program : IFX_PROG_OVERDRIVE));
        mScreen.reset(program >= 0 ? cFXForm::CreateFXControlUnit("FXForm", mOwner.get(), Unit())
                                   : cFXForm::CreateFXControlUnitOfType(eFXUnitType(type), "FXForm", mOwner.get(),
                                                                        Unit()));
        ASSERT_NE(mScreen, nullptr) << type;
        EXPECT_EQ(std::type_index(typeid(*mScreen)), row.second) << type;
        EXPECT_EQ(Overlaid(mScreen.get()), type != 0) << type;
        EXPECT_EQ(mScreen->size(), cFXGUIIdentity::GetFXSize()) << type;
        EXPECT_FALSE(mScreen->isVisible()) << type;
        mScreen.reset();
    }
}

// A key the screen writes its own label on: its pictures, up and down in
// every state, carry no text of their own under that label, else the two
// texts lie over each other. Text shows as a change of colour along a row of
// the key's middle; a plain face, even shaded top to bottom, has none.
TEST_F(FXControlUnitFactoryTest, AKeyTheScreenLabelsShowsNoTextOfItsOwnUnderTheLabel)
{
    const auto textInMiddle = [](const QPixmap& pixmap) {
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = image.height() / 3; y < image.height() * 4 / 5; ++y)
            for (int x = image.width() / 5; x < image.width() * 4 / 5; ++x)
                if (image.pixel(x, y) != image.pixel(image.width() / 5, y))
                    return true;
        return false;
    };
    QSet<QString> checked;
    for (int type = 0; type <= 35; ++type) {
        const int program = ProgramOf(type);
        if (program < 0)
            continue;
        Load(eIFXDSPProgType(program));
        mScreen.reset(cFXForm::CreateFXControlUnit("FXForm", nullptr, Unit()));
        // Shown, so that the keys drawn in a named style have their pictures.
        mScreen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mScreen.get())) << type;
        // Each labelled key with its pictures, of either kind of switch.
        std::vector<std::pair<QString, cSwitchImages*>> keys;
        for (cSwitchWidget* key : mScreen->findChildren<cSwitchWidget*>())
            if (key->GetLabel() && !key->GetLabelText().isEmpty())
                keys.emplace_back(key->GetLabelText(), key->GetSwitchImages());
        for (cUserControlSwitch* key : mScreen->findChildren<cUserControlSwitch*>())
            if (key->GetLabel() && !key->GetLabel()->GetText().isEmpty())
                keys.emplace_back(key->GetLabel()->GetText(), key->GetSwitchImages());
        for (const auto& key : keys) {
            const QString name = QString("%1 %2").arg(type).arg(key.first);
            ASSERT_NE(key.second, nullptr) << qPrintable(name);
            checked.insert(name);
            for (UBYTE state = 0; state < key.second->GetNumberOfStates(); ++state) {
                EXPECT_FALSE(textInMiddle(key.second->GetUpPixmap(state))) << qPrintable(name) << " up " << int(state);
                EXPECT_FALSE(textInMiddle(key.second->GetDownPixmap(state)))
                    << qPrintable(name) << " down " << int(state);
            }
        }
        mScreen.reset();
    }
    // The reverb's expert and page keys and the dynamic EQ's band-in and
    // release keys are among them.
    for (const char* key : {"1 Expert", "1 Page", "25 In", "25 Std9"})
        EXPECT_TRUE(checked.contains(key)) << key;
}

// The chorus, flanger, doubler, symphonic, sub-harmonic, gated verb, phaser,
// vocal shifter, de-esser, rotary speaker, stereo delay, two-tap delay, bucket brigade,
// beat delay and tape echo screens name none of their knobs: their faces print
// each name beside its knob, and no name lies under any widget the screen
// places (a widget draws over its place, and the screen writes its texts in
// their own widgets). A name's pixels are of the caption ink. A knob the
// screen keeps hidden (the rotary speaker's separation) shows with an overlay
// that names it.
TEST_F(FXControlUnitFactoryTest, TheFacesOfTheScreensWithoutLabelsNameEachKnobBesideIt)
{
    // Each type with the least number of knobs its screen has.
    for (const auto& row : std::vector<std::pair<int, int>>{
             {3, 4}, {4, 4}, {5, 4}, {7, 6}, {8, 2}, {9, 4}, {10, 4}, {12, 4}, {19, 4}, {21, 6}, {22, 6}, {23, 4}, {32, 4},
             {33, 4}, {34, 4}}) {
        const int type = row.first;
        const QImage face = FaceOf(eIFXDSPProgType(ProgramOf(type)));
        ASSERT_EQ(face.size(), mScreen->size()) << type;
        const auto inked = [&](const QRect& area) { return Inked(face, area); };
        int knobs = 0;
        for (QWidget* widget : PlacedWidgetsClearOfInk(face, type)) {
            const QRect place = widget->geometry();
            if (qobject_cast<cRotaryWidget*>(widget)) {
                ++knobs;
                if (widget->isHidden())
                    continue;
                // A name within 12 pixels of the knob's edge.
                EXPECT_GE(inked(place.adjusted(-12, -12, 12, 12)), 12)
                    << type << " knob at " << place.x() << "," << place.y();
            }
        }
        EXPECT_GE(knobs, row.second) << type;
        mScreen.reset();
    }
}

// The transient designer's two rows of controls each lie under a fade that
// covers the row all round: its face names each column once, in the clear
// band between the two fades, over the knobs of both rows, and no name lies
// under any widget the screen places.
TEST_F(FXControlUnitFactoryTest, TheTransientDesignersFaceNamesEachColumnBetweenItsRows)
{
    const QImage face = FaceOf(IFX_PROG_TRANSIENT);
    ASSERT_EQ(face.size(), mScreen->size());
    const auto inked = [&](const QRect& area) { return Inked(face, area); };
    std::vector<QRect> knobs;
    int bandTop = 0, bandBottom = face.height();
    for (QWidget* widget : PlacedWidgetsClearOfInk(face, IFX_PROG_TRANSIENT)) {
        const QRect place = widget->geometry();
        if (qobject_cast<cRotaryWidget*>(widget))
            knobs.push_back(place);
        // The fades: the widest pictures the screen places, one per row.
        if (widget->inherits("cImageWidget") && place.width() > face.width() / 2) {
            if (place.center().y() < face.height() / 2)
                bandTop = std::max(bandTop, place.bottom() + 1);
            else
                bandBottom = std::min(bandBottom, place.top());
        }
    }
    ASSERT_GT(bandBottom, bandTop);
    EXPECT_GE(knobs.size(), 8u);
    for (const QRect& knob : knobs)
        EXPECT_GE(inked(QRect(knob.left(), bandTop, knob.width(), bandBottom - bandTop)), 12)
            << "knob at " << knob.x() << "," << knob.y();
    mScreen.reset();
}

// The gated verb's face says what each position of its two three-way switches
// means, beside the lamp that lights for it (the pattern: classic/nonlinear,
// panner, powerbox; the width: mono, stereo, wide), and states the 500 ms
// gate-time limit between the envelope graph and the knobs under it.
TEST_F(FXControlUnitFactoryTest, TheGatedVerbsFaceNamesEachSwitchPositionAndTheGateTimeLimit)
{
    const QImage face = FaceOf(IFX_PROG_GATED_VERB);
    ASSERT_EQ(face.size(), mScreen->size());
    const auto inked = [&](const QRect& area) { return Inked(face, area); };
    int switches = 0;
    QRect graph;
    int knobsTop = face.height();
    for (QWidget* widget : mScreen->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect place = widget->geometry();
        if (widget->inherits("cGatedVerbGraphWidget"))
            graph = place;
        if (qobject_cast<cRotaryWidget*>(widget))
            knobsTop = std::min(knobsTop, place.top());
        if (!widget->inherits("cUserControlSwitch"))
            continue;
        ++switches;
        // The three lamps' rows, 5, 22 and 39 of the switch's 58 pixels, each
        // 15 high; a legend starts within a few pixels right of the switch.
        for (int lamp : {5, 22, 39}) {
            const int top = place.top() + lamp * place.height() / 58;
            EXPECT_GE(inked(QRect(place.right() + 1, top, 40, 15 * place.height() / 58)), 12)
                << "switch at " << place.x() << "," << place.y() << ", lamp row " << lamp;
        }
    }
    EXPECT_EQ(switches, 2);
    ASSERT_FALSE(graph.isNull());
    ASSERT_LT(graph.bottom(), knobsTop);
    EXPECT_GE(inked(QRect(graph.left(), graph.bottom() + 1, graph.width(), knobsTop - graph.bottom() - 1)), 100);
    mScreen.reset();
}

// The rotary speaker's microphone selector and mains hum are three-way levers
// (the upright switches, taller than the others): the face names each
// position beside its third of the slot (side side, front back, front front;
// hi, lo, off).
TEST_F(FXControlUnitFactoryTest, TheRotarySpeakersFaceNamesEachPositionOfItsThreeWayLevers)
{
    const QImage face = FaceOf(IFX_PROG_ROTATOR);
    ASSERT_EQ(face.size(), mScreen->size());
    int levers = 0;
    for (QWidget* widget : mScreen->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect place = widget->geometry();
        if (!widget->inherits("cUserControlSwitch") || place.height() * 2 < place.width() * 3)
            continue;
        ++levers;
        for (int third = 0; third < 3; ++third) {
            const QRect beside(place.right() + 1, place.top() + third * place.height() / 3, 40, place.height() / 3);
            EXPECT_GE(Inked(face, beside), 12) << "lever at " << place.x() << "," << place.y() << ", third " << third;
        }
    }
    EXPECT_EQ(levers, 2);
    mScreen.reset();
}

// Every effect screen of its own writes the unit-input name and the program
// name in its own colours over its face: everywhere under either field the
// face and the text's colour stand apart by a contrast ratio of at least 4.5
// (relative luminances, as for readable small text), so no dark face, rule,
// plate edge or light patch lies under them.
TEST_F(FXControlUnitFactoryTest, TheNamesTheScreensWriteContrastWithTheFaceUnderThem)
{
    const auto luminance = [](QRgb c) {
        const auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    const auto contrast = [&](QRgb a, QRgb b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    for (int type : {1, 3, 4, 5, 7, 8, 9, 10, 12, 19, 20, 21, 22, 23, 24, 25, 26, 27, 32, 33, 34}) {
        const QImage face = FaceOf(eIFXDSPProgType(ProgramOf(type)));
        ASSERT_EQ(face.size(), mScreen->size()) << type;
        // The unit-input name (the text display showing the unit's first
        // receive point), and the scroller's program name.
        std::vector<std::pair<QRect, cTextDisplay*>> names;
        for (auto* text : mScreen->findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly))
            if (text->GetText() == Unit()->GetFirstReceivePointName())
                names.emplace_back(text->geometry(), text);
        ASSERT_EQ(names.size(), 1u) << type;
        for (auto* scroller : mScreen->findChildren<cFXLibraryScroller*>(QString(), Qt::FindDirectChildrenOnly))
            names.emplace_back(scroller->geometry(), scroller->GetTextDisplay());
        ASSERT_EQ(names.size(), 2u) << type;
        for (const auto& name : names) {
            const QColor* colour = name.second->GetFontStyle().mColour;
            ASSERT_NE(colour, nullptr) << type;
            double least = 21;
            QPoint worst;
            const QRect r = name.first & face.rect();
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const double ratio = contrast(face.pixel(x, y), colour->rgb());
                    if (ratio < least) {
                        least = ratio;
                        worst = QPoint(x, y);
                    }
                }
            EXPECT_GE(least, 4.5) << type << " text at " << r.x() << "," << r.y() << ", least at " << worst.x()
                                  << "," << worst.y();
        }
        mScreen.reset();
    }
}

TEST_F(FXControlUnitFactoryTest, MilestoneUnitOneShowsOverdriveThenAReverb)
{
    cFXUnit* unit = mHolder->GetFXRack()->GetFXUnit(0);
    unit->UpdateProgramType(IFX_PROG_OVERDRIVE);
    Pump();
    mScreen.reset(cFXForm::CreateFXControlUnit("FXForm", nullptr, unit));
    mScreen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mScreen.get()));
    LinkAll(2000);
    Tick(2);
    auto* generic = dynamic_cast<cTestFXControlUnit*>(mScreen.get());
    ASSERT_NE(generic, nullptr);
    const QImage overdrive = Shot("FXScreen_Overdrive");
    EXPECT_EQ(overdrive.size(), QSize(790, 272));
    EXPECT_GT(Colours(overdrive), 8);
    EXPECT_EQ(generic->GetPageSwitch(0)->GetLabelText(), "Params 1 to 24");
    EXPECT_EQ(generic->GetPageSwitch(0)->GetCurrentState(), 1);
    EXPECT_EQ(generic->GetPageSwitch(1)->GetCurrentState(), 0);
    // The lit page button looks unlike the unlit one.
    const QImage lit = overdrive.copy(generic->GetPageSwitch(0)->geometry());
    const QImage unlit = overdrive.copy(generic->GetPageSwitch(1)->geometry());
    EXPECT_NE(lit, unlit);
    int numbers = 0;
    for (cTextDisplay* label : generic->findChildren<cTextDisplay*>())
        if (label->isVisible() && label->GetText().endsWith(')'))
            ++numbers;
    EXPECT_EQ(numbers, 24);

    // A reverb replaces the screen; expert mode shows its first page.
    unit->UpdateProgramType(IFX_PROG_HALL);
    Pump();
    mScreen.reset(cFXForm::CreateFXControlUnit("FXForm", nullptr, unit));
    mScreen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mScreen.get()));
    auto* reverb = dynamic_cast<cZorel1FXControlUnit*>(mScreen.get());
    ASSERT_NE(reverb, nullptr);
    const QImage before = Shot("FXScreen_Reverb");
    EXPECT_GT(Colours(before), 8);
    EXPECT_EQ(reverb->GetExpertSwitch()->GetLabelText(), "Expert");
    QTest::mouseClick(reverb->GetExpertSwitch(), Qt::LeftButton);
    Pump();
    ASSERT_TRUE(reverb->IsExpert());
    const QImage expert = Shot("FXScreen_ReverbExpert");
    EXPECT_TRUE(reverb->GetPageName()->isVisible());
    EXPECT_EQ(reverb->GetPageName()->GetText(), "Reflections");
    EXPECT_NE(expert.copy(reverb->GetPageName()->geometry()), before.copy(reverb->GetPageName()->geometry()));
}

} // namespace
