// The four-band dynamic EQ screen on the touch screen's holder, built until
// the system builder is idle, against the same widget tree without drivers
// and as many link commands queued bare between silent objects, in the same
// run.
#include "FXScreenBenchSupport.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynEQGraphData.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynamicEQ4ControlUnit.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"
#include "KRX/KRXQtGUIComponents/FXThresholdMeterWidget.h"
#include "KRX/KRXQtGUIComponents/TransparentMouseWidget.h"
#include "KRX/KRXQtGUIComponents/UserControlSwitch.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

namespace DynamicEQScreenBenchFile {

// Times the screen in two forms on the same kind of bench environment: as the full control unit,
// and as a hand-placed tree of bare widgets with a described set of links. Both benchmarks hand a
// class to a shared runner, and the second adds the link counts worked out here. The bare panel
// does its work in its constructor, where lambdas make and place the repeated controls and a loop
// steps them across by band. It also stands in as its own graph's frequency driver. Widgets and
// link counts both follow the band count, so the two stay in step.
constexpr UBYTE kDynamicEQProgram = 28;
// With four bands the sums below give 7 * 4 + 3 = 31 bound slots and 16 + 2 + 4 + 12 = 34 one-way
// links. A control added to or taken from the real screen has to be reflected in these sums and in
// the bare panel, or the two benchmarks stop doing comparable work.
constexpr int kBands = cDynamicEQ4ControlUnit::kNumberOfBands;
// Bound slots: seven per band, the trim, side chain and bypass.
constexpr int kBoundSlots = 7 * kBands + 3;
// One-way links: four meters per band, two tap meters, four graph meters,
// three per listen switch.
constexpr int kOneWayLinks = 4 * kBands + 2 + kBands + 3 * kBands;

void BM_DynamicEQScreen_BuiltUntilIdle(benchmark::State& state)
{
    // Made before the runner starts and destroyed after it returns, with the same program number
    // as the bare benchmark, so both forms start from the same setup.
    sFXScreenBenchEnvironment bench(kDynamicEQProgram);
    RunFXScreenBuiltUntilIdle<cDynamicEQ4ControlUnit>(state, bench);
}
BENCHMARK(BM_DynamicEQScreen_BuiltUntilIdle)->Unit(benchmark::kMicrosecond);

// The screen's widgets with their pictures and fonts, placed, no drivers.
class cBareDynamicEQPanel : public cFXControlUnitBase, public iDynEQFreqDriver
{
public:
    // The widgets are created with a Qt parent and go with it, so the raw new calls need no
    // matching delete. Creation order matters too, because Qt stacks later siblings above earlier
    // ones.
    cBareDynamicEQPanel(cFormBase* parent, cFXUnit* unit, cFXImages* images)
        : cFXControlUnitBase("FXForm", parent, unit, eFXUnitDynamicEQ4)
    {
        const sFontStyle& plain = cFXScreenKit::FontStyle(53);
        // Returns the widget because the threshold value later becomes the parent of a meter. The
        // parent parameter hides the constructor's own, which is why callers pass this explicitly.
        const auto value = [&](sValueWidgetImages* pictures, QWidget* parent, int x, int y) {
            auto* widget = new cValueWidget(cFXScreenKit::FontStyle(55), cFXScreenKit::FontStyle(56), pictures, parent);
            widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            cFXScreenKit::Place(widget, x, y, 73, 28);
            return widget;
        };
        // Takes one text for each switch position; passing the same text twice, as for Bypass,
        // keeps the label the same in both.
        const auto labelled = [&](cSwitchImages* pictures, const char* off, const char* on, int x, int y) {
            auto* control = new cUserControlSwitch(pictures, this);
            control->SetFonts(plain, plain, plain);
            control->SetLabelText(off, on);
            cFXScreenKit::Place(control, x, y, 73, 28);
        };
        const auto meter = [&](GAIN low, GAIN high, cMeterWidget::eMeterStyle style, int x, int y) {
            auto* frame = new cColouredWidget(this, QColor(0, 0, 0, 255));
            cFXScreenKit::Place(frame, x, y, 48, 9);
            auto* meter = new cMeterWidget(frame);
            meter->Init(low, high, style, nullptr, 4608);
            // The inset is read from the frame, so the frame must be placed first. A frame of 48
            // by 9 leaves a meter of 44 by 5 with a black border two pixels wide.
            meter->setGeometry(2, 2, frame->width() - 4, frame->height() - 4);
        };
        const auto image = [&](const QImage& picture, int x, int y, int w, int h) {
            auto* widget = new cImageWidget(this);
            widget->SetImage(picture, cImageWidget::STRETCHED);
            cFXScreenKit::Place(widget, x, y, w, h);
        };
        CreateBackgroundPixmap(images->GetDynamicEQFXUnitBackground());
        cFXScreenKit::Place(new cTextDisplay(QStringLiteral("Input"), cFXScreenKit::FontStyle(50), this), 5, 61, 124,
                            20);
        cFXScreenKit::Place(new cTextDisplay(QStringLiteral("Program"), cFXScreenKit::FontStyle(52), this), 5, 86,
                            124, 30);
        labelled(images->GetDynamicEQGreySwitch(), "Parallel", "Cascade", 30, 143);
        labelled(images->GetDynamicEQGreyRedSwitch(), "Bypass", "Bypass", 687, 226);
        for (int n = 0; n < kBands; ++n) {
            // Bands lie 131 pixels apart, so the offsets are 0, 131, 262 and 393, and the last
            // release switch lands at 141 + 393 = 534.
            const int dx = 131 * n;
            // These switches form a block two wide instead of following dx: band 3 gets column 1
            // and row 1, which is x 733 and y 66.
            labelled(images->GetDynamicEQInSwitch(), "In", "In", 672 + 61 * (n % 2), 17 + 49 * (n / 2));
            labelled(images->GetDynamicEQReleaseSwitch(), "Std9", "Fast9", 141 + dx, 158);
            labelled(images->GetDynamicEQAboveBelowSwitch(), "", "", 210 + dx, 223);
            image(images->GetDynamicEQPotMarks(), 206 + dx, 155, 53, 52);
            auto* rotary = new cRotaryWidget(this);
            rotary->SetAffinePotImages(images->GetDynamicEQTFTControlAffinePot(), false);
            cFXScreenKit::Place(rotary, 216 + dx, 160, 34, 34);
            cValueWidget* threshold = value(images->GetDynamicEQSquareTFTControlImages(), this, 139 + dx, 219);
            auto* listen = new cSwitchWidget(this);
            listen->SetSwitchImages(images->GetDynamicEQGreyGreenSwitch());
            listen->SetFonts(plain, plain, plain);
            listen->SetLabelText("Listen", "Listen");
            cFXScreenKit::Place(listen, 144 + dx, 231, 73, 28);
            value(images->GetDynamicEQTFTControlImages(), this, 144 + dx, 161);
            value(images->GetDynamicEQTFTControlImages(), this, 144 + dx, 196);
            cFXScreenKit::Place(new cFXThresholdMeterWidget(-18176, 512, this), 192 + dx, 190, 15, 73);
            // A child of the threshold value, so its position counts from that widget's corner and
            // needs no dx.
            cFXScreenKit::Place(new cFXThresholdFocusedMeterWidget(-6912, -3072, threshold), 42, 5, 4, 34);
            // The two meters share a row, and the second range starts at -4608, close to where the
            // first one ends at -4646.
            meter(-8448, -4646, cMeterWidget::eMeterStyleSquareGreenDown, 140 + dx, 207);
            meter(-4608, -768, cMeterWidget::eMeterStyleSquareRed, 209 + dx, 207);
            // Made last within the band, so it is stacked above the band's controls that it
            // overlaps.
            image(images->GetDynamicEQPanelFade(), 137 + dx, 153, 123, 113);
        }
        value(images->GetDynamicEQSmallTFTControlImages(), this, 676, 154);
        auto* pages = new cRadioButtonContainer(this);
        for (int page = 0; page < 2; ++page) {
            auto* button = new cSwitchWidget(this);
            button->SetSwitchImages(images->GetDynamicEQGreyGreenSwitch());
            button->SetFonts(plain, plain, plain);
            button->SetLabelText("Thresh", "Thresh");
            cFXScreenKit::Place(button, 30, 190 + 40 * page, 73, 28);
            pages->AddButton(button);
        }
        // The selection is by index, so it follows the loop that adds the buttons.
        pages->SetSelectedButtonIndex(0);
        for (int side = 0; side < 2; ++side) {
            auto* frame = new cColouredWidget(this, QColor(0, 0, 0, 255));
            cFXScreenKit::Place(frame, 746 + 10 * side, 137, 10, 59);
            (new cMeterWidget(frame))->Init(-12288, 0, cMeterWidget::eMeterStyleSquareThreeColour, nullptr, 4608);
        }
        // Comes before the graph so that the graph, which lies inside this area, is stacked on top
        // of it.
        image(images->GetDynamicEQLargeGraphBackground(), 133, 3, 523, 266);
        const sGraphStyleData style = cDynEQGraphData::Style();
        auto* graph = new cDynEQWidget(this, "Bench DynEQ Graph Meter", cDynEQWidget::DYN_EQ_MODE_NORMAL, &style,
                                       &cDynEQGraphData::Lines(), this);
        cFXScreenKit::Place(graph, 137, 5, 515, 140);
        cFXScreenKit::Place(new cTransparentMouseWidget(this), 0, 0, 130, 80);
    }
    // The graph is given this panel as its driver, so the interface has to be implemented; with
    // nothing linked behind it, a drag has nowhere to go and is dropped.
    void FrequencyDraged(int, UWORD) override {}
};

// The bare panel, and the screen's link commands queued bare: the bound
// slots, the scroller's driver, the meters' and listen switches' links.
void BM_DynamicEQScreen_BareWidgetsAndLinks(benchmark::State& state)
{
    sFXScreenBenchEnvironment bench(kDynamicEQProgram);
    // The counts are 31 bound slots, 1 scroller driver and 34 one-way links, set up once before
    // the runner starts.
    const cFXBareScreenLinks links("Bench DynEQ Control ", kBoundSlots, 1, kOneWayLinks);
    RunFXBareScreen<cBareDynamicEQPanel>(state, bench, links);
}
BENCHMARK(BM_DynamicEQScreen_BareWidgetsAndLinks)->Unit(benchmark::kMicrosecond);

} // namespace DynamicEQScreenBenchFile
