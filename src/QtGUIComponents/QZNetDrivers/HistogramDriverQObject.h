#pragma once
// Feeds a histogram: keeps the history of levels and passes each new level to
// the GUI thread through a queued signal, so the history and the widget are
// only touched there.
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/Widgets/CircularBuffer.h"

#include <QObject>

class cHistogramDriverQObject : public QObject, public cMeterDriverBase
{
    Q_OBJECT
public:
    cHistogramDriverQObject(QObject* parent, const char* name, UWORD historyLength);
    ~cHistogramDriverQObject() override;

    void LinkMeteringParameter(const char* path, UWORD parameter, UBYTE remove);
    void LinkBypassParameter(const char* path, UWORD parameter, UBYTE remove);
    void NewMeterValueLog(GAIN level, GAIN peak) override;
    void SetDisplayStateToggle(bool state) override;
    void SetName(const char* name) override;
    bool UseDisplayValueNoBallistics() override { return false; }
    void Reset();

    const circular_buffer<short>* GetHistory() const { return mHistory; }
    bool GetDisplayState() const { return mDisplayState; }
    cMeterWidgetDisplayDriver* GetDisplayDriver() const { return mDriver; }

signals:
    void CacheUpdated(GAIN value);
    void EnabledChanged(bool enabled);
    void NewNetworkValue(GAIN value);

public slots:
    void NetworkValueRecieved(GAIN value);

private:
    cMeterWidgetDisplayDriver* mDriver = nullptr;
    circular_buffer<short>* mHistory;
    UWORD mHistoryLength;
    bool mDisplayState = false;
};
