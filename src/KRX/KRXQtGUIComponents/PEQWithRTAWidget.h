#pragma once
// A parametric EQ graph drawn over the bars of a real-time analyser, one per
// third-octave band. The widget makes its 31 bars and, in Init, the RTA
// driver "<name> RTA Widget Driver" that brings their levels.
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "KRX/KRXQtGUIComponents/RTAWidgetBase.h"

#include <QList>
#include <QPixmap>

#include <atomic>

class cRTAMeter;

class cPEQWithRTAWidget : public cParametricWidget, public cRTAWidgetBase
{
    Q_OBJECT
public:
    static constexpr int kNumberOfMeters = 31;
    // Third-octave centres, 20 Hz to 20 kHz.
    static const double kMeterFrequencies[kNumberOfMeters];

    explicit cPEQWithRTAWidget(QWidget* parent = nullptr);
    ~cPEQWithRTAWidget() override;

    // The second argument is not used.
    void Init(const char* name, UBYTE, ePEQModes mode);

    // Network thread: stores the level; the bar is drawn on the next paint.
    void NewMeterValue(UBYTE meter, GAIN level) override;
    void ShowPeakBand(UBYTE) override {}
    void HidePeakBand(UBYTE) override {}

    const QList<cRTAMeter*>& GetMeters() const { return mMeters; }
    float GetMeterScale() const { return mMeterScale; }
    bool IsRTADirty() const { return mRTADirty.load(std::memory_order_relaxed); }
    const QPixmap& GetRTAPixmap() const { return mRTAPixmap; }

public slots:
    void SetRTADirty();

signals:
    void RequestRTARedraw();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using cParametricWidget::Init;
    void LayOutMeters();

    QList<cRTAMeter*> mMeters;
    float mMeterScale = 0.0f;
    std::atomic<bool> mRTADirty{true};
    QPixmap mRTAPixmap;
};
