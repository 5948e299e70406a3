#pragma once
// A meter for QML: the owned meter net object applies the ballistics and hands
// each reading here; QML sees the reading and its peak as positions 0..1
// between the bottom and top of the meter. Reading and peak are written on
// the dispatch thread and read on the GUI thread, each a relaxed atomic.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/MeterDisplayDriverBase.h"

#include <QObject>
#include <QString>

#include <atomic>

class cQtSignalSlotMeterDriver : public QObject, public cMeterDisplayDriverBase
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ GetNetObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    // One notice for a reading that moves both: a binding on the two (a
    // meter's masks) is evaluated once per reading, not once for each.
    Q_PROPERTY(float value READ GetValuePosition NOTIFY readingChanged)
    Q_PROPERTY(float peak READ GetPeakPosition NOTIFY readingChanged)
    Q_PROPERTY(GAIN bottomOfMeter READ GetBottomOfMeter WRITE setBottomOfMeter NOTIFY BottomOfMeterChanged)
    Q_PROPERTY(GAIN topOfMeter READ GetTopOfMeter WRITE setTopOfMeter NOTIFY TopOfMeterChanged)
    Q_PROPERTY(GAIN attackStep READ GetAttackStep WRITE setAttackStep NOTIFY attackStepChanged)
    Q_PROPERTY(GAIN decayStep READ GetDecayStep WRITE setDecayStep NOTIFY decayStepChanged)
    // A gain-reduction meter made in QML rests at 0 dB (no reduction) until
    // its first reading, as one made with the constructor's flag does.
    Q_PROPERTY(bool restAtZero READ GetRestsAtZero WRITE setRestAtZero NOTIFY restAtZeroChanged)
public:
    // The QML type: -60 dB to 0 dB, immediate attack, 3 dB decay per reading.
    explicit cQtSignalSlotMeterDriver(QObject* parent = nullptr);
    cQtSignalSlotMeterDriver(const char* name, GAIN bottomOfMeter, GAIN topOfMeter, GAIN attackStep, GAIN decayStep,
                             bool restAtZero, QObject* parent = nullptr);
    ~cQtSignalSlotMeterDriver() override;

    void NewMeterValueLog(SWORD level, SWORD hold) override;
    void AttackStepSet(SWORD step) override;
    void DecayStepSet(SWORD step) override;

    QString GetNetObjectName() const;
    // The same name in the network layer's 8-bit form, empty without an object.
    const char* GetObjectName() const;
    void setNetObjectName(const QString& name);
    // The same from a name already in the network's 8-bit form.
    void NameNetObject(const char* name);
    float GetValuePosition() const { return PositionOf(mValue.load(std::memory_order_relaxed)); }
    float GetPeakPosition() const { return PositionOf(mPeak.load(std::memory_order_relaxed)); }
    GAIN GetValue() const { return mValue.load(std::memory_order_relaxed); }
    GAIN GetPeak() const { return mPeak.load(std::memory_order_relaxed); }
    GAIN GetBottomOfMeter() const { return mBottomOfMeter; }
    GAIN GetTopOfMeter() const { return mTopOfMeter; }
    void setBottomOfMeter(GAIN gain);
    void setTopOfMeter(GAIN gain);
    void setAttackStep(GAIN step);
    void setDecayStep(GAIN step);
    bool GetRestsAtZero() const { return mRestsAtZero; }
    void setRestAtZero(bool rest);
    float PositionOf(GAIN gain) const;
    void DestroyDriver();

    Q_INVOKABLE void resetMeterBallistics();

signals:
    void ValueChanged(int Value);
    void ValueChanged(float Value);
    void ValueChanged();
    void PeakChanged();
    // After the reading, its peak or both changed, once they both hold.
    void readingChanged();
    void BottomOfMeterChanged(GAIN);
    void TopOfMeterChanged(GAIN);
    void attackStepChanged();
    void decayStepChanged();
    void netObjectNameChanged();
    void restAtZeroChanged();

private:
    std::atomic<GAIN> mValue;
    std::atomic<GAIN> mPeak;
    GAIN mBottomOfMeter;
    GAIN mTopOfMeter;
    SWORD mSpan;
    bool mRestsAtZero;
};
