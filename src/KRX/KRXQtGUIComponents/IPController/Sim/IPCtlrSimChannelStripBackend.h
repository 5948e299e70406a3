#pragma once
// One channel strip of a simulated controller, as its QML strip sees it: the
// upper and lower key with their LEDs, the encoders (main and, on a Lumo6,
// shift) and the LCD screen. On a Lumo6 it also owns the strip's rotary push
// switch, which the picture does not show. The drivers are owned and go with
// the back end, their net objects with them.
#include <QObject>

class cIPCtlrSimWidget;
class cQMLContinuousControllerBackend;
class cQtSignalSlotLCDScreenDriver;
class cQtSignalSlotSwitchDriver;

class cIPCtlrSimChannelStripBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* upperSwitchDriver READ UpperSwitchDriver CONSTANT)
    Q_PROPERTY(QObject* lowerSwitchDriver READ LowerSwitchDriver CONSTANT)
    Q_PROPERTY(QObject* upperLEDDriver READ UpperLEDDriver CONSTANT)
    Q_PROPERTY(QObject* lowerLEDDriver READ LowerLEDDriver CONSTANT)
    Q_PROPERTY(QObject* mainContinuousControllerBackend READ MainContinuousControllerBackend CONSTANT)
    Q_PROPERTY(QObject* shiftContinuousControllerBackend READ ShiftContinuousControllerBackend CONSTANT)
    Q_PROPERTY(QObject* lcdScreenDriver READ LCDScreenDriver CONSTANT)
public:
    // Strip `index` counted from 0, its drivers named by the simulator.
    cIPCtlrSimChannelStripBackend(int index, cIPCtlrSimWidget* sim, QObject* parent);
    ~cIPCtlrSimChannelStripBackend() override;

    int GetIndex() const { return mIndex; }
    QObject* UpperSwitchDriver() const;
    QObject* LowerSwitchDriver() const;
    QObject* UpperLEDDriver() const;
    QObject* LowerLEDDriver() const;
    QObject* MainContinuousControllerBackend() const;
    QObject* ShiftContinuousControllerBackend() const;
    QObject* LCDScreenDriver() const;
    cQtSignalSlotLCDScreenDriver* GetLCDScreenDriver() const { return mLCDScreen; }
    cQMLContinuousControllerBackend* GetMainEncoder() const { return mMainEncoder; }
    cQMLContinuousControllerBackend* GetShiftEncoder() const { return mShiftEncoder; }
    cQtSignalSlotSwitchDriver* GetUpperSwitch() const { return mUpperSwitch; }
    cQtSignalSlotSwitchDriver* GetLowerSwitch() const { return mLowerSwitch; }
    cQtSignalSlotSwitchDriver* GetRotarySwitch() const { return mRotarySwitch; }

private:
    int mIndex;
    cQtSignalSlotSwitchDriver* mUpperSwitch;
    cQtSignalSlotSwitchDriver* mLowerSwitch;
    cQtSignalSlotSwitchDriver* mUpperLED;
    cQtSignalSlotSwitchDriver* mLowerLED;
    cQtSignalSlotSwitchDriver* mRotarySwitch;
    cQMLContinuousControllerBackend* mMainEncoder;
    cQMLContinuousControllerBackend* mShiftEncoder;
    cQtSignalSlotLCDScreenDriver* mLCDScreen;
};
