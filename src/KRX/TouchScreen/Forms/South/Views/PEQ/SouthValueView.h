#pragma once
// The south view of kind "PEQ Values Only": the selected channel's four PEQ
// bands side by side as numbers and type icons, no curves. Every value comes
// over links from the surface's channel selector, which always carries the
// selected channel, so a channel change only shows or hides the panels.
#include "KRX/TouchScreen/Forms/South/SouthConfigurable.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthPEQBand.h"

#include <QWidget>

#include <array>

class cChannel;
class cSouthValuePanel;
class cStyledPanel;

class cSouthValueView : public QWidget, public cSouthConfigurable
{
    Q_OBJECT
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 166;

    cSouthValueView(int viewId, const cSouthConfigDataBase* config, QWidget* parent = nullptr);
    ~cSouthValueView() override;

    bool ShowsChannelProcessing() const override { return true; }
    // The values-only record has no settings.
    void Reconfigure() override {}

    int GetViewId() const { return mViewId; }
    // LF, LM, HM, HF.
    cSouthValuePanel* GetPanel(int band) const { return mPanels.at(size_t(band)); }
    const cSouthPEQBand::sHighlights& GetHighlights() const { return mHighlights; }

public slots:
    void ChangeChannel(cChannel* channel);

private:
    void CreateUI();

    int mViewId;
    cStyledPanel* mSouthPanel = nullptr;
    std::array<cSouthValuePanel*, cSouthPEQBand::kBands> mPanels{};
    cSouthPEQBand::sHighlights mHighlights;
};
