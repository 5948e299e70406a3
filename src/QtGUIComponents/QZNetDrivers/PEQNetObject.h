#pragma once
// One net object holding every band of an engine parametric EQ for a graph:
// the engine's values arrive as parameter links and leave as Qt signals; the
// graph's edits go back out over the same links.
//
// Parameters, for N bands: 4096 the whole EQ's bypass, then N each of gain,
// frequency, width, type, constant Q, frequency range, Q ranges and bypass.
// The band arrays are written on the dispatch thread and read on the GUI
// thread, so each value is a relaxed atomic.
#include "QtGUIComponents/QZNetDrivers/PEQDriverInterface.h"

#include "QZNet/Core/NetObject.h"

#include <atomic>
#include <memory>

class cPEQNetObject : public cPEQDriverInterface, public cNetObject
{
    Q_OBJECT
public:
    cPEQNetObject(QObject* parent, const char* name, int numberOfBands);
    ~cPEQNetObject() override;

    GAIN GetGain(uint bandIndex) const override;
    UWORD GetFreq(uint bandIndex) const override;
    UWORD GetWidth(uint bandIndex) const override;
    UWORD GetFreqMin(uint bandIndex) const override;
    UWORD GetFreqMax(uint bandIndex) const override;
    UBYTE GetType(uint bandIndex) const override;
    bool IsBypassed(uint bandIndex) const override;
    bool IsFullyBypassed() const override;

    void SetBandGain(uint BandIndex, GAIN Gain) override;
    void SetBandFreq(uint BandIndex, UWORD Freq) override;
    void SetBandWidth(uint BandIndex, UWORD Width) override;
    void SetBandFreqRange(uint BandIndex, UWORD FreqMin, UWORD FreqMax) override;
    void SetBandType(uint BandIndex, UBYTE Type) override;
    void SetBandBypassed(uint BandIndex, bool Bypass) override;
    void SetFullyBypassed(bool Bypass) override;

    void EntrypointMessage(cQZNetMessage& message) override;

    void SendGainMessage(UBYTE index);
    void SendFreqMessage(UBYTE index);
    void SendQMessage(UBYTE index);
    void SendFreqRangeMessage(UBYTE index);
    void SendEQTypeMessage(UBYTE index);
    void SendBypassMessage(UBYTE index);
    void SendFullyBypassedMessage();
    // Sends gain, frequency, width and range of every band.
    void ReSend();

    void NewGain(cQZNetMessage& message);
    void NewFreq(cQZNetMessage& message);
    void NewQ(cQZNetMessage& message);
    void NewEQType(cQZNetMessage& message);
    void NewFreqRange(cQZNetMessage& message);
    void NewBypass(cQZNetMessage& message);

    void LinkBypass(const char* sourcePath, UWORD sourceParameter, UBYTE remove);
    void LinkBand(int band, const char* sourcePath, UWORD bypassParameter, UWORD freqRangeParameter,
                  UWORD freqParameter, UWORD widthParameter, UWORD gainParameter, UWORD typeParameter,
                  UBYTE remove, bool defaultBypass, UWORD defaultFreqMin, UWORD defaultFreqMax, UWORD defaultFreq,
                  UWORD defaultWidth, UWORD defaultGain, UBYTE defaultType);

    int NumberOfBands() const { return mNumberOfBands; }

    static constexpr UWORD kFullyBypassedMethod = 4096;
    UWORD GainBase() const { return mGainBase; }
    UWORD FreqBase() const { return mFreqBase; }
    UWORD WidthBase() const { return mWidthBase; }
    UWORD TypeBase() const { return mTypeBase; }
    UWORD ConstQBase() const { return mConstQBase; }
    UWORD FreqRangeBase() const { return mFreqRangeBase; }
    UWORD QRangesBase() const { return mQRangesBase; }
    UWORD BypassBase() const { return mBypassBase; }

signals:
    void numberOfBandsChanged();

private:
    template <typename T>
    using tValues = std::unique_ptr<std::atomic<T>[]>;

    bool InRange(uint bandIndex) const;
    bool IsIn(UWORD method, UWORD base) const { return method >= base && method < base + mNumberOfBands; }
    // The received band index, taken as 8 bits as the engine numbers bands.
    static UBYTE IndexOf(UWORD method, UWORD base) { return static_cast<UBYTE>(method - base); }
    void Send(UWORD method, const UBYTE* bytes, UWORD length);
    void SendWord(UWORD method, UWORD value);
    void SendByte(UWORD method, UBYTE value);

    const UBYTE mNumberOfBands;
    const UWORD mGainBase, mFreqBase, mWidthBase, mTypeBase, mConstQBase, mFreqRangeBase, mQRangesBase,
        mBypassBase;
    tValues<GAIN> mGain;
    tValues<UWORD> mFreq, mWidth, mFreqMin, mFreqMax;
    tValues<UBYTE> mType;
    tValues<bool> mBypass;
    std::atomic<bool> mFullyBypassed{false};
};
