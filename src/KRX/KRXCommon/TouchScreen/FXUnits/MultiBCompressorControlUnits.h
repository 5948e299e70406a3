#pragma once
// The front panels of the three-band and four-band multiband compressors:
// the crossover and gain graph across the middle, one band panel per band
// (band-in, threshold with its two meters, gain, ratio, listen), the selected
// band's attack and release box at the left, the crossover frequencies along
// the top and the common controls (slope, type, knee, bypass, trim). Both
// screens share one implementation; they differ in their band layout, the
// parameter bands behind their positions and their crossovers. The screen
// feeds the graph from the bound values and dims bands switched out or
// bypassed. GUI thread only.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

#include <array>
#include <vector>

class cColouredWidget;
class cFXLibraryScroller;
class cFXListenSwitchWidgetDriver;
class cFXMouseRedirectingValueWidget;
class cFXThresholdFocusedMeterWidget;
class cFXThresholdMeterWidget;
class cImageWidget;
class cMeterWidget;
class cMultiBCompWidget;
class cSwitchWidget;
class cTextDisplay;
class cTransparentMouseWidget;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class cValueWidget;

class cMultiBCompressorControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int kMaxBands = 4;
    static constexpr UWORD kThresholdSlot = 0;
    static constexpr UWORD kBandInSlot = 4;
    static constexpr UWORD kGainSlot = 8;
    static constexpr UWORD kRatioSlot = 12;
    static constexpr UWORD kCrossOverSlot = 20;
    static constexpr UWORD kSlopeSlot = 23;
    static constexpr UWORD kTrimSlot = 24;
    static constexpr UWORD kTypeSlot = 25;
    static constexpr UWORD kKneeSlot = 26;
    static constexpr UWORD kBypassSlot = 27;
    static constexpr UWORD kAttackSlot = 28;
    static constexpr UWORD kReleaseSlot = 32;

    // What tells the two screens apart.
    struct sLayout {
        eFXUnitType mType;
        const char* mHelpKey;
        int mBands;
        // The parameter band behind each screen position.
        std::array<UBYTE, kMaxBands> mParameterBands;
        std::array<int, kMaxBands> mListenAreaX;
        std::array<int, kMaxBands> mBandPanelX;
        std::array<int, 3> mCrossOverX;
        // The hidden link and relative controls' drivers.
        const char* mLinkControlName;
        const char* mRelativeControlName;
    };

    // Normal: each control edits its band; link: an edit sets every band;
    // relative: an edit moves every band by the same amount.
    enum eMBCControlMode { MBC_NORMAL = 0, MBC_LINK = 1, MBC_RELATIVE = 2 };
    // Which band control the hidden control of the mode stands for.
    enum eMBCActiveControl {
        MBC_NONE = 0,
        MBC_ATTACK = 1,
        MBC_RELEASE = 2,
        MBC_THRESHOLD = 3,
        MBC_GAIN = 4,
        MBC_RATIO = 5,
    };

    struct sBand {
        UBYTE mParameterBand = 0;
        cImageWidget* mAttackBox = nullptr;
        cTransparentMouseWidget* mListenArea = nullptr;
        cTransparentMouseWidget* mPanel = nullptr;
        cSwitchWidget* mListen = nullptr;
        cUserControlSwitch* mBandIn = nullptr;
        cFXMouseRedirectingValueWidget* mGain = nullptr;
        cFXMouseRedirectingValueWidget* mRatio = nullptr;
        cFXMouseRedirectingValueWidget* mThreshold = nullptr;
        cFXThresholdMeterWidget* mThresholdMeter = nullptr;
        cFXThresholdFocusedMeterWidget* mFocusedMeter = nullptr;
        cTextDisplay* mLinkLabel = nullptr;
        cTextDisplay* mAttackLabel = nullptr;
        cTextDisplay* mReleaseLabel = nullptr;
        cFXMouseRedirectingValueWidget* mAttack = nullptr;
        cFXMouseRedirectingValueWidget* mRelease = nullptr;
        cImageWidget* mFade = nullptr;
        cImageWidget* mAttackFade = nullptr;
        cUserControlDriverWrapper* mThresholdDriver = nullptr;
        cUserControlDriverWrapper* mGainDriver = nullptr;
        cUserControlDriverWrapper* mRatioDriver = nullptr;
        cUserControlDriverWrapper* mBandInDriver = nullptr;
        cUserControlDriverWrapper* mAttackDriver = nullptr;
        cUserControlDriverWrapper* mReleaseDriver = nullptr;
        cFXListenSwitchWidgetDriver* mListenDriver = nullptr;
    };

    ~cMultiBCompressorControlUnit() override;

    // A single program per type: nothing depends on it but the links.
    void ResetControlUnit() override {}

    int GetNumberOfBands() const { return mLayout.mBands; }
    const sBand& GetBand(int position) const { return mBands[size_t(position)]; }
    cMultiBCompWidget* GetGraph() const { return mGraph; }
    cSwitchWidget* GetSlopeButton() const { return mSlopeButton; }
    cSwitchWidget* GetTypeButton() const { return mTypeButton; }
    cUserControlSwitch* GetSlopeState() const { return mSlopeState; }
    cUserControlSwitch* GetTypeState() const { return mTypeState; }
    cUserControlSwitch* GetKneeSwitch() const { return mKnee; }
    cUserControlSwitch* GetBypassSwitch() const { return mBypass; }
    cValueWidget* GetCrossOver(int k) const { return mCrossOvers[size_t(k)]; }
    cTransparentMouseWidget* GetGraphModeArea() const { return mGraphModeArea; }
    cImageWidget* GetGraphBackground() const { return mGraphBackground; }
    bool IsGraphLarge() const { return mLargeGraph; }
    UBYTE GetActiveBand() const { return mActiveBand; }

    // Shows the attack and release box of the band at a screen position.
    void SetActiveBand(UBYTE position);
    void SetControlMode(eMBCControlMode mode);
    void SetActiveControl(eMBCActiveControl control, SBYTE position);
    // Moves a driver's value by a difference, held within lower and upper.
    static void SetToRelativeValue(cUserControlDriverWrapper* driver, int difference, UWORD lower, UWORD upper);

    eMBCControlMode GetControlMode() const { return mControlMode; }
    eMBCActiveControl GetActiveControl() const { return mActiveControl; }
    cSwitchWidget* GetLinkSwitch() const { return mLinkSwitch; }
    cSwitchWidget* GetRelativeSwitch() const { return mRelativeSwitch; }
    cFXMouseRedirectingValueWidget* GetLinkControl() const { return mLinkControl; }
    cFXMouseRedirectingValueWidget* GetRelativeControl() const { return mRelativeControl; }
    cUserControlDriverWrapper* GetLinkDriver() const { return mLinkDriver; }
    cUserControlDriverWrapper* GetRelativeDriver() const { return mRelativeDriver; }

public slots:
    void LayoutComponents();
    void ToggleGraphMode();
    void SlopeStateChanged();
    void TypeStateChanged();
    void LinkPressed();
    void RelativePressed();
    void LinkRelConectionChanged(bool ConnectedToExternalControl);
    void LinkedControlChange();
    void RelativeControlChange();

protected:
    cMultiBCompressorControlUnit(const char* name, cFormBase* parent, cFXUnit* unit, const sLayout& layout);

private:
    void CreateComponents();
    void CreateBandComponents(int position);
    void CreateControls();
    void LinkSignalsAndInit();
    void LayoutGraph();

    void BlockBand(int position);
    void ThresholdChanged(int position);
    void GainChanged(int position);
    void RatioChanged(int position);
    void FrequencyChanged(int crossover);
    int NumberOfCrossOvers() const { return mLayout.mBands - 1; }
    // The driver of a control type in the band at a screen position.
    cUserControlDriverWrapper* DriverOf(eMBCActiveControl control, const sBand& band) const;
    // The band controls of one type, or all five types for MBC_NONE.
    std::vector<cFXMouseRedirectingValueWidget*> ControlsOf(eMBCActiveControl control) const;
    void LinkBandEditing();

    const sLayout& mLayout;
    std::vector<sBand> mBands;
    cTextDisplay* mUnitInputName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    cUserControlSwitch* mSlopeState = nullptr;
    cSwitchWidget* mSlopeButton = nullptr;
    cUserControlSwitch* mTypeState = nullptr;
    cSwitchWidget* mTypeButton = nullptr;
    cUserControlSwitch* mKnee = nullptr;
    cUserControlSwitch* mBypass = nullptr;
    cValueWidget* mTrim = nullptr;
    std::array<cValueWidget*, 3> mCrossOvers{};
    std::array<cUserControlDriverWrapper*, 3> mCrossOverDrivers{};
    std::array<cColouredWidget*, 2> mTapFrames{};
    std::array<cMeterWidget*, 2> mTapMeters{};
    cSwitchWidget* mLinkSwitch = nullptr;
    cSwitchWidget* mRelativeSwitch = nullptr;
    cImageWidget* mGraphBackground = nullptr;
    cMultiBCompWidget* mGraph = nullptr;
    cTransparentMouseWidget* mGraphModeArea = nullptr;
    bool mLargeGraph = false;
    UBYTE mActiveBand = 0;
    eMBCControlMode mControlMode = MBC_NORMAL;
    eMBCActiveControl mActiveControl = MBC_NONE;
    UWORD mLinkEchoValue = 0;
    bool mLinkEchoPending = false;
    UWORD mLastRelativeValue = 0;
    cFXMouseRedirectingValueWidget* mLinkControl = nullptr;
    cUserControlDriverWrapper* mLinkDriver = nullptr;
    cFXMouseRedirectingValueWidget* mRelativeControl = nullptr;
    cUserControlDriverWrapper* mRelativeDriver = nullptr;
};

class cMultiBCompressorFourControlUnit : public cMultiBCompressorControlUnit
{
    Q_OBJECT
public:
    cMultiBCompressorFourControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);
};

class cMultiBCompressorThreeControlUnit : public cMultiBCompressorControlUnit
{
    Q_OBJECT
public:
    cMultiBCompressorThreeControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);
};
