#pragma once
// One band of the south separate graphs view: the band's title in its
// colour, its small EQ type icon, its width as a number and its own
// single-band curve. The graph follows the band over links from the
// surface's channel selector; the view picks its frequency span.
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthBandPanel.h"

class cCompactValueWidget;
class cSinglePEQWidget;
class cTextDisplay;
class cUserControlDataRepresenter;

class cSouthPEQPanel : public cSouthBandPanel
{
    Q_OBJECT
public:
    // The single-band graph driver's parameters.
    static constexpr UWORD kGraphBypass = 4099;
    static constexpr UWORD kGraphGain = 4102;
    static constexpr UWORD kGraphFrequency = 4103;
    static constexpr UWORD kGraphWidth = 4104;
    static constexpr UWORD kGraphType = 4105;
    static constexpr UWORD kGraphBandBypass = 4107;
    static constexpr UWORD kGraphRange = 4108;

    explicit cSouthPEQPanel(QWidget* parent = nullptr);

    // Mode 9 to 12 is the band LF to HF; any other mode shows LF unstyled.
    void Init(int viewId, int mode, QString title);
    void CreateBandAssignments(UBYTE band, const char* selector, const char* graph);
    // The whole 20 Hz to 20 kHz, or the band's own span.
    void SwitchToFullRange(bool full);
    void SetShowValuesWhenChangingChannel(bool show);

    cTextDisplay* GetWidthLabel() const { return mWidthLabel; }
    cCompactValueWidget* GetWidthValue() const { return mWidthValue; }
    cSinglePEQWidget* GetGraph() const { return mPEQGraph; }
    cUserControlDataRepresenter* GetWidthDriver() const { return mWidthDriver; }

protected:
    // Shelves and pass filters have no width to show.
    void ShowEQType(int type) override;

private:
    cTextDisplay* mWidthLabel = nullptr;
    cCompactValueWidget* mWidthValue = nullptr;
    cSinglePEQWidget* mPEQGraph = nullptr;
    // A child of the width value, which deletes its driver under the poll lock.
    cUserControlDataRepresenter* mWidthDriver = nullptr;
};
