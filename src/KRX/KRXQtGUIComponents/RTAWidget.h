#pragma once
// The RTA panel: left and right channel meters for every third-octave band,
// fed directly by the metering repeater, with the loudest band marked while
// the surface's show-peak-band setting is on.
#include "KRX/KRXQtGUIComponents/RTAWidgetBase.h"

#include <QList>
#include <QWidget>

class cImageWidget;
class cMeterWidgetDriverWrapper;
class cPeakBandMeterWidget;
class cStyledPanel;

class cRTAWidget : public QWidget, public cRTAWidgetBase
{
    Q_OBJECT
public:
    static constexpr const char* kMeteringRepeaterName = "Metering Repeater";
    static constexpr const char* kBankSwitcherManagerName = "Bank Switcher Manager";
    // The repeater's loudest band and the manager's show-peak-band setting.
    static constexpr UWORD kRepeaterPeakBandParameter = 1846;
    static constexpr UWORD kShowPeakBandParameter = 8;
    static constexpr GAIN kMeterMinimum = -12288;
    static constexpr int kPanelWidth = 701;
    static constexpr int kPanelHeight = 235;

    explicit cRTAWidget(QWidget* parent = nullptr);
    ~cRTAWidget() override;

    void Init(QString name, UBYTE bands);
    void CreateAssignments();

    // Network thread: the marks themselves are made on the GUI thread.
    void ShowPeakBand(UBYTE band) override;
    void HidePeakBand(UBYTE band) override;

    static QString BandLabel(int band);
    UBYTE GetNumberOfBands() const { return mNumberOfBands; }
    cStyledPanel* GetPanel() const { return mPanel; }
    cImageWidget* GetLogo() const { return mLogo; }
    const QList<cPeakBandMeterWidget*>& GetLeftMeters() const { return mLeftMeters; }
    const QList<cPeakBandMeterWidget*>& GetRightMeters() const { return mRightMeters; }
    const QList<cMeterWidgetDriverWrapper*>& GetLeftMeterDrivers() const { return mLeftMeterDrivers; }
    const QList<cMeterWidgetDriverWrapper*>& GetRightMeterDrivers() const { return mRightMeterDrivers; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void MarkPeakBand(int band, bool mark);

private:
    UBYTE mNumberOfBands = 0;
    cStyledPanel* mPanel = nullptr;
    cImageWidget* mLogo = nullptr;
    QList<cPeakBandMeterWidget*> mLeftMeters;
    QList<cPeakBandMeterWidget*> mRightMeters;
    QList<cMeterWidgetDriverWrapper*> mLeftMeterDrivers;
    QList<cMeterWidgetDriverWrapper*> mRightMeterDrivers;
    QString mName;
};
