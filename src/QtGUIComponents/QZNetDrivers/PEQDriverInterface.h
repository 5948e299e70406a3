#pragma once
// What a parametric EQ graph needs of the object that holds an engine EQ's
// band settings: the values of every band, a signal for each change and a
// slot for each edit the graph makes.
#include "Common/Qt/QZTypes.h"

#include <QObject>

class cPEQDriverInterface : public QObject
{
    Q_OBJECT
public:
    explicit cPEQDriverInterface(QObject* parent = nullptr) : QObject(parent) {}
    ~cPEQDriverInterface() override = default;

    virtual GAIN GetGain(uint bandIndex) const = 0;
    virtual UWORD GetFreq(uint bandIndex) const = 0;
    virtual UWORD GetWidth(uint bandIndex) const = 0;
    virtual UWORD GetFreqMin(uint bandIndex) const = 0;
    virtual UWORD GetFreqMax(uint bandIndex) const = 0;
    virtual UBYTE GetType(uint bandIndex) const = 0;
    virtual bool IsBypassed(uint bandIndex) const = 0;
    virtual bool IsFullyBypassed() const = 0;

public slots:
    virtual void SetBandGain(uint BandIndex, GAIN Gain) = 0;
    virtual void SetBandFreq(uint BandIndex, UWORD Freq) = 0;
    virtual void SetBandWidth(uint BandIndex, UWORD Width) = 0;
    virtual void SetBandFreqRange(uint BandIndex, UWORD FreqMin, UWORD FreqMax) = 0;
    virtual void SetBandType(uint BandIndex, UBYTE Type) = 0;
    virtual void SetBandBypassed(uint BandIndex, bool Bypass) = 0;
    virtual void SetFullyBypassed(bool Bypass) = 0;

signals:
    void GainChanged(uint BandIndex, GAIN Gain);
    void FreqChanged(uint BandIndex, UWORD Freq);
    void WidthChanged(uint BandIndex, UWORD Width);
    void TypeChanged(uint BandIndex, UBYTE Type);
    void FreqRangeChanged(uint BandIndex, UWORD FreqMin, UWORD FreqMax);
    void BypassChanged(uint BandIndex, bool Bypass);
    void FullyBypassedChanged(bool Bypass);
};
