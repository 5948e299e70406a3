#pragma once
// The south view of kind "Individual PEQ Bands": the selected channel's four
// PEQ bands side by side, each with its own curve. Values come over links
// from the surface's channel selector. The mix rack's input and mix PEQ
// attributes say whether a band may cover the whole 20 Hz to 20 kHz; the
// view mirrors both flags and applies the one of the selected channel's kind.
#include "KRX/TouchScreen/Forms/South/SouthConfigurable.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthPEQBand.h"

#include <QWidget>

#include <array>

class cChannel;
class cQtSignalSlotSwitchDriver;
class cSouthPEQPanel;
class cStyledPanel;

class cSouthPEQView : public QWidget, public cSouthConfigurable
{
    Q_OBJECT
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 166;
    // The attribute objects' full-range flag.
    static constexpr UWORD kFullRangeParameter = 4096;

    cSouthPEQView(int viewId, const cSouthConfigDataBase* config, QWidget* parent = nullptr);
    ~cSouthPEQView() override;

    bool ShowsChannelProcessing() const override { return true; }
    // Hands the record's show-values setting to the four graphs.
    void Reconfigure() override;

    int GetViewId() const { return mViewId; }
    // LF, LM, HM, HF.
    cSouthPEQPanel* GetPanel(int band) const { return mPanels.at(size_t(band)); }
    cQtSignalSlotSwitchDriver* GetInputFullRangeDriver() const { return mInputFullRange; }
    cQtSignalSlotSwitchDriver* GetMixFullRangeDriver() const { return mMixFullRange; }
    const cSouthPEQBand::sHighlights& GetHighlights() const { return mHighlights; }

public slots:
    void ChangeChannel(cChannel* channel);
    void SetInputFullRange(bool full);
    void SetMixFullRange(bool full);
    void SwitchToFullRange(bool full);

private:
    void CreateUI();
    cQtSignalSlotSwitchDriver* MakeFullRangeDriver(const char* format, const QByteArray& attributes,
                                                   void (cSouthPEQView::*apply)(bool));

    int mViewId;
    cStyledPanel* mSouthPanel = nullptr;
    std::array<cSouthPEQPanel*, cSouthPEQBand::kBands> mPanels{};
    cQtSignalSlotSwitchDriver* mInputFullRange = nullptr;
    cQtSignalSlotSwitchDriver* mMixFullRange = nullptr;
    cSouthPEQBand::sHighlights mHighlights;
};
