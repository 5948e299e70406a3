#pragma once
// One mono meter or a left/right pair in the same space; an odd width lets the
// pair share the middle column.
#include "QtGUIComponents/Widgets/MeterWidget.h"

class cStereoReadyMeterContainer : public QWidget
{
    Q_OBJECT
public:
    explicit cStereoReadyMeterContainer(QWidget* parent = nullptr);
    ~cStereoReadyMeterContainer() override;

    void Init(GAIN minimum, GAIN maximum);
    void SetStereo(bool stereo);
    bool IsStereo() const { return mStereo; }
    void SetStepped(UBYTE steps, GAIN* thresholds);
    void DisableOverlay(bool disable);
    void ShowScaleNumbers(bool show);
    void SetEnabled(bool enabled);
    void SignalDeletion();

    cMeterWidget* GetFirstMeter() const { return mFirst; }
    cMeterWidget* GetSecondMeter() const { return mSecond; }

signals:
    void AboutToBeDeleted();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetLayout();

    cMeterWidget* mFirst;
    cMeterWidget* mSecond;
    bool mStereo = false;
};
