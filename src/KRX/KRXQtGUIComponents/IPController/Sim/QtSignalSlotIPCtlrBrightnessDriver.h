#pragma once
// The brightness of a simulated controller: the PWM value the linked manager
// sends becomes the factor by which the picture lightens (or, below 1,
// darkens) every colour it draws. The value is written on the
// message-delivery thread and read by QML on the GUI thread, so it is atomic.
#include "KRX/KRXCommon/IPController/IPCtlrBrightnessDriverBase.h"

#include <QObject>
#include <QString>

#include <atomic>

class cQtSignalSlotIPCtlrBrightnessDriver : public QObject, public cIPCtlrBrightnessDriverBase
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ NetObjectName WRITE SetNetObjectName)
    Q_PROPERTY(double brightnessValue READ BrightnessValue NOTIFY BrightnessValueChanged)
public:
    // With a name, creates the brightness net object (one parameter) under it.
    explicit cQtSignalSlotIPCtlrBrightnessDriver(const char* name);
    ~cQtSignalSlotIPCtlrBrightnessDriver() override;

    // The factor of a PWM value: 0.7 .. 1.3 for the five steps the managers
    // send, 1.0 (logged) for any other value.
    static double FactorOf(UWORD pwm);

    QString NetObjectName() const;
    // An empty name does nothing; a driver that has its object keeps it.
    void SetNetObjectName(const QString& name);
    double BrightnessValue() const { return mBrightness.load(std::memory_order_relaxed); }

    void SetBrightnessValue(UWORD value) override;

signals:
    void BrightnessValueChanged();

private:
    std::atomic<double> mBrightness;
};
