#pragma once
// A small display-only graph of one band of a four-band EQ, shown four times
// side by side: the band's curve over a dark translucent background with a
// white 0 dB line, its frequency and gain in fading labels, and an x axis
// covering only the band's own range. Its driver follows the one-band layout
// of the parametric graph's driver.
#include "KRX/KRXQtGUIComponents/EQValueLabels.h"
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "QZNet/Core/NetObject.h"

#include <atomic>

class QTimer;
class cChannel;
class cSinglePEQWidget;

class cSinglePEQWidgetDriver : public cNetObject
{
public:
    static constexpr UWORD kBypassMethod = 4099;
    static constexpr UWORD kGainMethod = 4102;
    static constexpr UWORD kFreqMethod = 4103;
    static constexpr UWORD kQMethod = 4104;
    static constexpr UWORD kEQTypeMethod = 4105;
    static constexpr UWORD kConstQMethod = 4106;
    static constexpr UWORD kBandBypassMethod = 4107;
    static constexpr UWORD kFreqRangeMethod = 4108;
    static constexpr UWORD kQRangeMethod = 4109;

    cSinglePEQWidgetDriver(const char* name, cSinglePEQWidget* widget);
    ~cSinglePEQWidgetDriver() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    // Gain, frequency, width and handle range.
    void ReSend();

private:
    void SendWord(UWORD method, UWORD value);
    void SendFreqRange();

    cSinglePEQWidget* mWidget;
    GAIN mGain;
    UWORD mFreq;
    UWORD mWidth;
    UBYTE mEQType;
    UBYTE mBandBypass;
    UWORD mMinFreq;
    UWORD mMaxFreq;
};

class cSinglePEQWidget : public cParametricWidgetBase
{
    Q_OBJECT
public:
    // Modes 10 to 12 show bands 1 to 3; any other mode band 0.
    static constexpr int kBand1Mode = 10;
    static constexpr int kBand2Mode = 11;
    static constexpr int kBand3Mode = 12;

    explicit cSinglePEQWidget(QWidget* parent = nullptr);
    ~cSinglePEQWidget() override;

    void Init(const char* name, ePEQModes mode, bool fullRange);
    void InitPEQBand();
    void InitBasedOnSize();
    void CreateLabels(const char*& name);
    void Link(const char* objectName, UWORD freqParameter, UWORD gainParameter, UBYTE remove);

    void SetGain(GAIN gain);
    void SetFreq(UWORD freq);
    void SetQ(UWORD width);
    void SetEQType(UBYTE type);
    void SetBandBypass(UBYTE bypass);
    void SetBypass(bool bypass);
    GAIN GetGraphGain() const;
    UWORD GetGraphFreq() const;
    UWORD GetGraphQ() const;
    UBYTE GetEQType() const;
    UBYTE GetBandBypass() const;
    UWORD GetFreqRangeMin() const;
    UWORD GetFreqRangeMax() const;

    bool IsInitialised() const { return mInitialised; }
    // Set, a channel change shows the frequency and gain at once instead of
    // holding them back while the new channel's values arrive.
    void SetShowValuesOnChannelChange(bool show) { mShowValuesOnChannelChange = show; }
    bool GetShowValuesOnChannelChange() const { return mShowValuesOnChannelChange; }
    bool IsBypassed() const { return mBypass.load(std::memory_order_relaxed); }
    UBYTE GetBandIndex() const { return mBandIndex; }
    cPEQBand* GetBand() const { return mBand; }
    cSinglePEQWidgetDriver* GetDriver() const { return mDriver; }
    cEQValueLabels* GetLabels() const { return mLabels; }
    QTimer* GetInhibitTimer() const { return mInhibitTimer; }

public slots:
    void ChangeChannel(cChannel* channel);
    void SetFreqRange(UWORD FreqMin, UWORD FreqMax);
    void UpdateFrequencyPosition(UWORD Freq);
    void UpdateGainPosition(GAIN Gain);
    void UpdateEQType();
    void UpdateFrequencyPosition();
    void UpdateGainPosition();
    void ShowFrequencyValue();
    void ShowGainValue();
    void HideFrequencyValue();
    void HideGainValue();
    void BypassEvent();

signals:
    void FrequencyChanged(UWORD Freq);
    void GainChanged(GAIN Gain);
    void EQTypeChanged();
    void BypassSignal();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class cLabels;

    cPEQBand* mBand = nullptr;
    ePEQModes mMode = PEQ_MODE_CHANNEL;
    UBYTE mBandIndex = 0;
    bool mInitialised = false;
    bool mShowValuesOnChannelChange = false;
    cSinglePEQWidgetDriver* mDriver = nullptr;
    cEQValueLabels* mLabels = nullptr;
    std::atomic<bool> mBypass{false};
    QTimer* mInhibitTimer = nullptr;
};
