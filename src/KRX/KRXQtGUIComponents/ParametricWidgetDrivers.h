#pragma once
// The net objects that bind an EQ graph to the network: the parametric bands,
// the high-pass filter and the low-pass filter. A value arriving is cached
// before it is set on the graph, so it is never sent back; a value the user
// dragged differs from the cache on the next tick and is sent to every
// linked object. A driver is ticked only when a band it sends writes one of
// its values (the bands' value watcher).
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/NetObject.h"

#include <vector>

class cParametricWidget;

class cParametricWidgetDriver : public cNetObject
{
public:
    static constexpr UWORD kBypassMethod = 4099;
    static constexpr UWORD kFirstBandMethod = 4102;
    // 0 bell, 1 and 2 shelves, 3 and 4 pass filters, 5 notch.
    static constexpr UBYTE kHighestEQType = 5;

    cParametricWidgetDriver(const char* name, UBYTE numberOfBands, cParametricWidget* widget);
    ~cParametricWidgetDriver() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    // Gain, frequency, width and handle range of every band, band by band.
    void ReSend();

    void SendGainMessage(UBYTE band);
    void SendFreqMessage(UBYTE band);
    void SendQMessage(UBYTE band);
    void SendEQTypeMessage(UBYTE band);
    void SendFreqRangeMessage(UBYTE band);

    void NewGain(const cQZNetMessage& message, UBYTE band);
    void NewFreq(const cQZNetMessage& message, UBYTE band);
    void NewQ(const cQZNetMessage& message, UBYTE band);
    void NewEQType(const cQZNetMessage& message, UBYTE band);
    void NewFreqRange(const cQZNetMessage& message, UBYTE band);
    void NewBandBypass(const cQZNetMessage& message, UBYTE band);

    UWORD GetNumberOfBands() const { return mNumberOfBands; }
    UWORD GetGainMethod() const { return mGainMethod; }
    UWORD GetFreqMethod() const { return mFreqMethod; }
    UWORD GetQMethod() const { return mQMethod; }
    UWORD GetEQTypeMethod() const { return mEQTypeMethod; }
    UWORD GetConstQMethod() const { return mConstQMethod; }
    UWORD GetBandBypassMethod() const { return mBandBypassMethod; }
    UWORD GetFreqRangeMethod() const { return mFreqRangeMethod; }
    UWORD GetQRangeMethod() const { return mQRangeMethod; }

private:
    void SendWord(UWORD method, UWORD value);

    cParametricWidget* mWidget;
    UWORD mNumberOfBands;
    UWORD mGainMethod;
    UWORD mFreqMethod;
    UWORD mQMethod;
    UWORD mEQTypeMethod;
    UWORD mConstQMethod;
    UWORD mBandBypassMethod;
    UWORD mFreqRangeMethod;
    UWORD mQRangeMethod;
    std::vector<GAIN> mGains;
    std::vector<UWORD> mFreqs;
    std::vector<UWORD> mWidths;
    std::vector<UWORD> mMinFreqs;
    std::vector<UWORD> mMaxFreqs;
    std::vector<UBYTE> mEQTypes;
    std::vector<UBYTE> mBandBypasses;
};

class cHPFWidgetDriver : public cNetObject
{
public:
    static constexpr UWORD kBypassMethod = 4097;
    static constexpr UWORD kFreqMethod = 4098;
    static constexpr UWORD kTypeMethod = 4099;

    cHPFWidgetDriver(const char* name, cParametricWidget* widget);
    ~cHPFWidgetDriver() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    // The type, then the frequency.
    void ReSend();
    void SendFreqMessage();
    void SendHPFTypeMessage();
    void NewFreq(const cQZNetMessage& message);
    void NewType(const cQZNetMessage& message);

private:
    cParametricWidget* mWidget;
    UWORD mFreq = 0;
    UBYTE mType = 0;
};

class cLPFWidgetDriver : public cNetObject
{
public:
    static constexpr UWORD kBypassMethod = 4096;
    static constexpr UWORD kFreqMethod = 4097;

    cLPFWidgetDriver(const char* name, cParametricWidget* widget);
    ~cLPFWidgetDriver() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void ReSend();
    void SendFreqMessage();
    void NewFreq(const cQZNetMessage& message);

private:
    cParametricWidget* mWidget;
    UWORD mFreq = 0;
};
