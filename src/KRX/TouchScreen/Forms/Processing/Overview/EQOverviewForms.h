#pragma once
// The equalisation blocks of the overview pages: the input's high-pass and
// low-pass filters with their frequencies, the parametric EQ curve with its
// output meter, and the mix's graphic EQ faders with theirs. Linked once to
// the surface's channel selector and the local metering repeater; nothing in
// them is editable.
#include "KRX/KRXQtGUIComponents/GraphicEQWidgetBase.h"

#include <QWidget>

#include <memory>

class cChannel;
class cGraphicEQWidget;
class cParametricWidget;
class cQZCCFormat;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cUserControlDriverWrapper;
class cValueWidget;

class cFiltersOverviewForm : public QWidget
{
    Q_OBJECT
public:
    explicit cFiltersOverviewForm(QWidget* parent);
    ~cFiltersOverviewForm() override;

    void Init(QString namePrefix, QString title);

    cParametricWidget* GetGraph() const { return mGraph; }
    cValueWidget* GetHighPassValue() const { return mHighPassValue; }
    cValueWidget* GetLowPassValue() const { return mLowPassValue; }

private:
    std::unique_ptr<cQZCCFormat> mFrequencyFormat;
    cParametricWidget* mGraph = nullptr;
    cValueWidget* mHighPassValue = nullptr;
    cValueWidget* mLowPassValue = nullptr;
    cUserControlDriverWrapper* mHighPassDriver = nullptr;
    cUserControlDriverWrapper* mLowPassDriver = nullptr;
};

class cPEQOverviewForm : public QWidget
{
    Q_OBJECT
public:
    explicit cPEQOverviewForm(QWidget* parent);

    void Init(QString namePrefix);

    cChannel* GetChannel() const { return mChannel; }
    cParametricWidget* GetGraph() const { return mGraph; }
    cStereoReadyMeterDriverWrapper* GetOutputMeterDriver() const { return mOutputDriver; }

public slots:
    void ChangeChannel(cChannel* Channel);

private:
    cChannel* mChannel = nullptr;
    cParametricWidget* mGraph = nullptr;
    cStereoReadyMeterContainer* mOutputMeter = nullptr;
    cStereoReadyMeterDriverWrapper* mOutputDriver = nullptr;
};

// The block is its own GEQ type driver, so the faders take the type's look.
class cGEQOverviewForm : public QWidget, public cGraphicEQTypeDriver
{
    Q_OBJECT
public:
    static constexpr const char* kTypeDriverName = "GEQ Overview Type Driver";
    static constexpr const char* kNamePrefix = "Mix Overview";

    explicit cGEQOverviewForm(QWidget* parent);
    ~cGEQOverviewForm() override;

    // On the dispatch thread: hands the type to the GUI thread.
    void NewGEQType(eGEQType type) override;

    cChannel* GetChannel() const { return mChannel; }
    cGraphicEQWidget* GetGEQWidget() const { return mGEQ; }
    cStereoReadyMeterDriverWrapper* GetOutputMeterDriver() const { return mOutputDriver; }

public slots:
    void ChangeChannel(cChannel* Channel);
    void ApplyGEQType(int Type);

private:
    cChannel* mChannel = nullptr;
    cGraphicEQWidget* mGEQ = nullptr;
    cStereoReadyMeterContainer* mOutputMeter = nullptr;
    cStereoReadyMeterDriverWrapper* mOutputDriver = nullptr;
};
