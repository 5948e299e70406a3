#pragma once
// The south view of kind "Multiband PEQ Graph": the selected channel's four
// PEQ bands on one graph across the strip, with the bands' titles and type
// icons in a row below it. Display only; every value comes over links from
// the surface's channel selector.
#include "KRX/TouchScreen/Forms/South/SouthConfigurable.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthBandTypeSwitch.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthPEQBand.h"

#include <QWidget>

#include <array>

class cChannel;
class cLabelledPEQWidget;
class cStyledPanel;
class cSwitchWidget;

class cSouthUnifiedPEQView : public QWidget, public cSouthConfigurable
{
    Q_OBJECT
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 166;
    static constexpr int kGraphHeight = 127;

    // The four-band graph driver's parameters; band b adds b.
    static constexpr UWORD kGraphBypass = 4099;
    static constexpr UWORD kGraphGain = 4102;
    static constexpr UWORD kGraphFrequency = 4106;
    static constexpr UWORD kGraphWidth = 4110;
    static constexpr UWORD kGraphType = 4114;
    static constexpr UWORD kGraphBandBypass = 4122;
    static constexpr UWORD kGraphRange = 4126;

    cSouthUnifiedPEQView(int viewId, const cSouthConfigDataBase* config, QWidget* parent = nullptr);
    ~cSouthUnifiedPEQView() override;

    bool ShowsChannelProcessing() const override { return true; }
    // Hands the record's show-values setting to the graph.
    void Reconfigure() override;

    // Queues the band's links from the selector to the graph, or their
    // removal.
    static void CreateMultiBandAssignments(UBYTE band, const char* selector, const char* graph, UBYTE remove);

    int GetViewId() const { return mViewId; }
    const QByteArray& GetGraphName() const { return mGraphName; }
    cLabelledPEQWidget* GetGraph() const { return mFullRangePEQ; }
    // LF, LM, HM, HF.
    cStyledPanel* GetTitlePanel(int band) const { return mTitlePanels.at(size_t(band)); }
    cSwitchWidget* GetBandTypeSwitch(int band) const { return mTypeSwitches.at(size_t(band)); }
    const cSouthBandTypeSwitch& GetTypeDrivers(int band) const { return mTypeDrivers.at(size_t(band)); }
    const cSouthPEQBand::sHighlights& GetHighlights() const { return mHighlights; }

public slots:
    void ChangeChannel(cChannel* channel);

private:
    void CreateUI();

    int mViewId;
    QByteArray mGraphName;
    cStyledPanel* mSouthPanel = nullptr;
    cLabelledPEQWidget* mFullRangePEQ = nullptr;
    std::array<cStyledPanel*, cSouthPEQBand::kBands> mTitlePanels{};
    std::array<cSwitchWidget*, cSouthPEQBand::kBands> mTypeSwitches{};
    std::array<cSouthBandTypeSwitch, cSouthPEQBand::kBands> mTypeDrivers;
    cSouthPEQBand::sHighlights mHighlights;
};
