#pragma once
// The compressor and gate blocks of the overview pages: side-chain filter
// curve, transfer curve and gain-reduction meter (and for the compressor its
// output meter and its model in the title), all linked once to the surface's
// channel selector and the local metering repeater. Nothing in them is
// editable; a touch belongs to the page.
#include <QWidget>

class cChannel;
class cCompressorGraphWidget;
class cCompressorTypeWatcher;
class cGateGraphWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cParametricWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;

class cCompressorOverviewForm : public QWidget
{
    Q_OBJECT
public:
    explicit cCompressorOverviewForm(QWidget* parent);
    ~cCompressorOverviewForm() override;

    void Init(QString namePrefix);

    // The title for a compressor model; a model it does not know reads "Compressor".
    static QString TitleOfModel(int model);

    cStyledPanel* GetPanel() const { return mPanel; }
    cChannel* GetChannel() const { return mChannel; }
    cStereoReadyMeterDriverWrapper* GetOutputMeterDriver() const { return mOutputDriver; }
    cCompressorGraphWidget* GetGraph() const { return mGraph; }

public slots:
    void ChangeChannel(cChannel* Channel);
    void CompressorTypeChanged();

private:
    cChannel* mChannel = nullptr;
    cStyledPanel* mPanel = nullptr;
    cParametricWidget* mSideChainGraph = nullptr;
    cCompressorGraphWidget* mGraph = nullptr;
    cMeterWidget* mGainReductionMeter = nullptr;
    cMeterWidgetDriverWrapper* mGainReductionDriver = nullptr;
    cStereoReadyMeterContainer* mOutputMeter = nullptr;
    cStereoReadyMeterDriverWrapper* mOutputDriver = nullptr;
    cCompressorTypeWatcher* mTypeWatcher = nullptr;
};

class cGateOverviewForm : public QWidget
{
    Q_OBJECT
public:
    // The gate shows on the input page only, always under this prefix.
    static constexpr const char* kNamePrefix = "Input Overview";

    explicit cGateOverviewForm(QWidget* parent);

    cChannel* GetChannel() const { return mChannel; }
    cGateGraphWidget* GetGraph() const { return mGraph; }

public slots:
    void ChangeChannel(cChannel* Channel);

private:
    cChannel* mChannel = nullptr;
    cParametricWidget* mSideChainGraph = nullptr;
    cGateGraphWidget* mGraph = nullptr;
    cMeterWidget* mGainReductionMeter = nullptr;
    cMeterWidgetDriverWrapper* mGainReductionDriver = nullptr;
};
