/*
 * Declares the panel as both a control unit and the graph's frequency driver, so the graph can
 * report drags without knowing this class. The controls of a band and their drivers sit together
 * in one sBand, and nearly all methods find them by a band index from 0 to 3. Signals enter
 * through slots without arguments, which add the index and forward to one private handler per
 * parameter. The slot constants give the controller number of band 0 in each group. Page and graph
 * mode are kept here and applied by the private layout methods.
 */
#pragma once
// The front panel of the four-band dynamic EQ: the graph on top, four band
// panels below it with a "Thresh" page (release, cut/boost, above/below,
// threshold, cut and boost meters) and a "Filter" page (frequency, width,
// listen), the band-in, bypass and side-chain switches, the trim, a threshold
// meter per band and the tap meters. A tap in the top-left corner toggles a
// large graph over the band panels. The screen feeds the graph from the bound
// values and posts frequencies dragged in the graph to the frequency
// controllers. GUI thread only.
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynEQWidget.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

#include <array>

class cColouredWidget;
class cFXLibraryScroller;
class cFXListenSwitchWidgetDriver;
class cFXThresholdFocusedMeterWidget;
class cFXThresholdMeterWidget;
class cImageWidget;
class cMeterWidget;
class cMeterWidgetBase;
class cMeterWidgetDriverWrapper;
class cRadioButtonContainer;
class cRotaryWidget;
class cSwitchWidget;
class cTextDisplay;
class cTransparentMouseWidget;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class cValueWidget;

class cDynamicEQ4ControlUnit : public cFXControlUnitBase, public iDynEQFreqDriver
{
    Q_OBJECT
public:
    // Has to agree with the band count of the graph, which receives the same indices, and with the
    // four-entry tables and slot lists in the implementation.
    static constexpr int kNumberOfBands = 4;
    // Per-band groups hold four consecutive slots: widths 0 to 3, frequencies 4 to 7 and so on up
    // to the band-in switches at 24 to 27. The last three constants are single slots for the whole
    // unit.
    static constexpr UWORD kWidthSlot = 0;
    static constexpr UWORD kFrequencySlot = 4;
    static constexpr UWORD kCutBoostSlot = 8;
    static constexpr UWORD kThresholdSlot = 12;
    static constexpr UWORD kAboveBelowSlot = 16;
    static constexpr UWORD kReleaseSlot = 20;
    static constexpr UWORD kBandInSlot = 24;
    static constexpr UWORD kBypassSlot = 32;
    static constexpr UWORD kTrimSlot = 33;
    static constexpr UWORD kSideChainSlot = 34;

    // The pointers are plain references without ownership, apart from mListenDriver, which the
    // unit's destructor deletes. The widgets are children of the panel or of another widget in the
    // band and are deleted by Qt. Widgets are set by CreateComponents, drivers by CreateControls;
    // until then they are null.
    struct sBand {
        cUserControlSwitch* mBandIn = nullptr;
        cUserControlSwitch* mRelease = nullptr;
        cUserControlSwitch* mAboveBelow = nullptr;
        cImageWidget* mPotMarks = nullptr;
        cRotaryWidget* mCutBoost = nullptr;
        cValueWidget* mThreshold = nullptr;
        cSwitchWidget* mListen = nullptr;
        cValueWidget* mFrequency = nullptr;
        cValueWidget* mWidth = nullptr;
        cFXThresholdMeterWidget* mThresholdMeter = nullptr;
        cFXThresholdFocusedMeterWidget* mFocusedMeter = nullptr;
        cColouredWidget* mCutFrame = nullptr;
        cMeterWidget* mCutMeter = nullptr;
        cColouredWidget* mBoostFrame = nullptr;
        cMeterWidget* mBoostMeter = nullptr;
        cImageWidget* mFade = nullptr;
        cUserControlDriverWrapper* mBandInDriver = nullptr;
        cUserControlDriverWrapper* mReleaseDriver = nullptr;
        cUserControlDriverWrapper* mAboveBelowDriver = nullptr;
        cUserControlDriverWrapper* mCutBoostDriver = nullptr;
        cUserControlDriverWrapper* mThresholdDriver = nullptr;
        cUserControlDriverWrapper* mFrequencyDriver = nullptr;
        cUserControlDriverWrapper* mWidthDriver = nullptr;
        cFXListenSwitchWidgetDriver* mListenDriver = nullptr;
    };

    cDynamicEQ4ControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);
    ~cDynamicEQ4ControlUnit() override;

    // A single program: nothing depends on it but the links.
    void ResetControlUnit() override {}
    // Called by the graph with a raw frequency code. A band outside 0 to 3 is traced and ignored.
    void FrequencyDraged(int band, UWORD frequency) override;

    // The ratio factor of cut/boost step 0 (strongest cut) to 48 (strongest boost).
    static double RatioG(int index);
    // Q x 256 of width step 0 to 32.
    static int QTimes256(int width);

    // Does not check the index, so the caller must pass 0 to 3.
    const sBand& GetBand(int band) const { return mBands[size_t(band)]; }
    cDynEQWidget* GetGraph() const { return mGraph; }
    cTextDisplay* GetUnitInputName() const { return mUnitInputName; }
    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }
    cUserControlSwitch* GetSideChainSwitch() const { return mSideChain; }
    cUserControlSwitch* GetBypassSwitch() const { return mBypass; }
    cValueWidget* GetTrim() const { return mTrim; }
    cRadioButtonContainer* GetPages() const { return mPages; }
    // Page 0 is the threshold page; any other number returns the filter button, matching how
    // SetParamPageVisible reads its argument.
    cSwitchWidget* GetPageButton(int page) const { return page == 0 ? mThreshPage : mFilterPage; }
    cTransparentMouseWidget* GetGraphModeArea() const { return mGraphModeArea; }
    cImageWidget* GetLargeGraphBackground() const { return mLargeGraphBackground; }
    bool IsGraphLarge() const { return mLargeGraph; }

public slots:
    // Reads the selected page and the graph mode, so calling it again keeps both.
    void LayoutComponents();
    void ToggleGraphMode();
    void SetParamPageVisible(UBYTE ParamPage);
    // Connected to the band's in switch and also to the bypass switch, since both decide whether
    // the panel is faded.
    void BlockBand0() { BlockBand(0); }
    void BlockBand1() { BlockBand(1); }
    void BlockBand2() { BlockBand(2); }
    void BlockBand3() { BlockBand(3); }
    void Bypass();
    // One wrapper per band and parameter, so that a signal can be connected without carrying a
    // band index. A new parameter needs four of these and a matching row in both tables of
    // ConnectSignalsAndInitStates.
    void Band0AboveBelowChanged() { AboveBelowChanged(0); }
    void Band1AboveBelowChanged() { AboveBelowChanged(1); }
    void Band2AboveBelowChanged() { AboveBelowChanged(2); }
    void Band3AboveBelowChanged() { AboveBelowChanged(3); }
    void Band0CutBoostChanged() { CutBoostChanged(0); }
    void Band1CutBoostChanged() { CutBoostChanged(1); }
    void Band2CutBoostChanged() { CutBoostChanged(2); }
    void Band3CutBoostChanged() { CutBoostChanged(3); }
    void Band0FrequencyChanged() { FrequencyChanged(0); }
    void Band1FrequencyChanged() { FrequencyChanged(1); }
    void Band2FrequencyChanged() { FrequencyChanged(2); }
    void Band3FrequencyChanged() { FrequencyChanged(3); }
    void Band0WidthChanged() { WidthChanged(0); }
    void Band1WidthChanged() { WidthChanged(1); }
    void Band2WidthChanged() { WidthChanged(2); }
    void Band3WidthChanged() { WidthChanged(3); }
    void Band0ThresholdChanged() { ThresholdChanged(0); }
    void Band1ThresholdChanged() { ThresholdChanged(1); }
    void Band2ThresholdChanged() { ThresholdChanged(2); }
    void Band3ThresholdChanged() { ThresholdChanged(3); }

private:
    // Calls CreateBandComponents once per band, and has to run before the layout, binding and
    // connecting stages.
    void CreateComponents();
    void CreateBandComponents(int band);
    void CreateControls();
    void ConnectSignalsAndInitStates();
    // Applies mLargeGraph, so the flag must be changed before the call.
    void LayoutGraph();
    // Applies the page selected in mPages, which must therefore exist, as must the meters of all
    // bands.
    void LayoutThresholdMeters();
    cMeterWidgetDriverWrapper* LinkBandMeter(cMeterWidgetBase* meter, const char* format, int type, int band);

    // These handlers take no value: they read the current one from the band's widget or driver, so
    // they serve both for signals and for the first push at start-up.
    void BlockBand(int band);
    void AboveBelowChanged(int band);
    void CutBoostChanged(int band);
    void FrequencyChanged(int band);
    void WidthChanged(int band);
    void ThresholdChanged(int band);
    // The signed step of a wrapper's current value: (u - 32768) / 16.
    static int Step(cUserControlDriverWrapper* wrapper);

    std::array<sBand, kNumberOfBands> mBands{};
    cTextDisplay* mUnitInputName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    // Filled in by the screen kit when it creates the library scroller, through the address passed
    // to it.
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    cUserControlSwitch* mSideChain = nullptr;
    cUserControlSwitch* mBypass = nullptr;
    cValueWidget* mTrim = nullptr;
    cRadioButtonContainer* mPages = nullptr;
    cSwitchWidget* mThreshPage = nullptr;
    cSwitchWidget* mFilterPage = nullptr;
    // Index 0 is the left tap and 1 the right. Each meter is a child of the frame with the same
    // index.
    std::array<cColouredWidget*, 2> mTapFrames{};
    std::array<cMeterWidget*, 2> mTapMeters{};
    cImageWidget* mLargeGraphBackground = nullptr;
    cDynEQWidget* mGraph = nullptr;
    cTransparentMouseWidget* mGraphModeArea = nullptr;
    // View state only, not bound to a controller. ToggleGraphMode flips it, and LayoutGraph turns
    // it into a height and the background's visibility.
    bool mLargeGraph = false;
};
