/*
 * Three drivers tie an EQ graph to the network in both directions. EntrypointMessage picks a
 * handler by method number; the handler checks the payload length, stores the value in the
 * driver's cache and then sets it on the widget. ActionTick goes the other way: it compares the
 * widget with the cache, stores what differs and sends it. The send methods read the cache, not
 * the widget, so the cache has to be written before they are called. Bypass and handle range stand
 * outside this cycle: they are taken in, but no tick compares them.
 */
#include "KRX/KRXQtGUIComponents/ParametricWidgetDrivers.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "KTS-Standards/ValueEncodings.h"

namespace ParametricWidgetDriversLocal {
// Big-endian, as everywhere on the network.
inline void PutWord(UBYTE* bytes, UWORD value)
{
    // The high byte goes first: 1000 is 0x03E8 and becomes the bytes 03 E8.
    bytes[0] = UBYTE(value >> 8);
    bytes[1] = UBYTE(value);
}
} // namespace ParametricWidgetDriversLocal

// Each property owns a block of numberOfBands consecutive method numbers. With 4 bands the gains
// are 4102 to 4105, the frequencies 4106 to 4109, and the last block, the Q ranges, is 4130 to
// 4133. EntrypointMessage turns a number back into block and band, so the order of the blocks here
// and of its cases must stay the same.
cParametricWidgetDriver::cParametricWidgetDriver(const char* name, UBYTE numberOfBands, cParametricWidget* widget)
    : cNetObject(name, UWORD(8 * numberOfBands + 6), true, false),
      mWidget(widget),
      mNumberOfBands(numberOfBands),
      mGainMethod(kFirstBandMethod),
      mFreqMethod(UWORD(kFirstBandMethod + numberOfBands)),
      mQMethod(UWORD(kFirstBandMethod + 2 * numberOfBands)),
      mEQTypeMethod(UWORD(kFirstBandMethod + 3 * numberOfBands)),
      mConstQMethod(UWORD(kFirstBandMethod + 4 * numberOfBands)),
      mBandBypassMethod(UWORD(kFirstBandMethod + 5 * numberOfBands)),
      mFreqRangeMethod(UWORD(kFirstBandMethod + 6 * numberOfBands)),
      mQRangeMethod(UWORD(kFirstBandMethod + 7 * numberOfBands))
{
    // The widget takes the driver's name; if several drivers are made for one widget, the name of
    // the last one remains.
    widget->setObjectName(name);
    // Filling the cache from the widget does two things: it gives the vectors the length that the
    // handlers index by band, and it makes the first tick send nothing unless a value has changed
    // since.
    for (UBYTE band = 0; band < numberOfBands; ++band) {
        mGains.push_back(widget->GetGraphGain(band));
        mFreqs.push_back(widget->GetGraphFreq(band));
        mWidths.push_back(widget->GetGraphQ(band));
        mEQTypes.push_back(widget->GetEQType(band));
        mMinFreqs.push_back(widget->GetFreqRangeMin(band));
        mMaxFreqs.push_back(widget->GetFreqRangeMax(band));
        mBandBypasses.push_back(widget->GetBandBypass(band));
    }
    // Every write of the bands' values marks this driver (the bands' watcher).
    TickOnlyWhenMarked();
}

cParametricWidgetDriver::~cParametricWidgetDriver()
{
    // Called here and not left to the base class, because in this body the vectors and the
    // overrides of EntrypointMessage and ActionTick still exist.
    Unregister();
}

void cParametricWidgetDriver::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == kBypassMethod) {
        if (message.RequireLength(1, GetObjectName()))
            mWidget->SetBypass(message.GetDataBufferUBYTE(0) != 0);
        return;
    }
    // With 4 bands this lets 4102 to 4133 through. With no bands the range is empty, so the
    // division by mNumberOfBands below is never reached with zero.
    if (method < kFirstBandMethod || method >= kFirstBandMethod + 8 * mNumberOfBands) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // With 4 bands, method 4111 is 9 past the first: 9 / 4 gives group 2, the width, and 9 % 4
    // gives band 1.
    const int group = (method - kFirstBandMethod) / mNumberOfBands;
    const UBYTE band = UBYTE((method - kFirstBandMethod) % mNumberOfBands);
    switch (group) {
    case 0: NewGain(message, band); break;
    case 1: NewFreq(message, band); break;
    case 2: NewQ(message, band); break;
    case 3: NewEQType(message, band); break;
    case 4: QZ_ERROR("PEQ Graph Driver ConstQ. Handling NYI"); break;
    case 5: NewBandBypass(message, band); break;
    case 6: NewFreqRange(message, band); break;
    default: QZ_ERROR("PEQ Graph Driver QRanges. Handling NYI"); break;
    }
}

// A message that fails the length check leaves both cache and widget as they were; the other
// handlers do the same.
void cParametricWidgetDriver::NewGain(const cQZNetMessage& message, UBYTE band)
{
    if (!message.RequireLength(2, GetObjectName()))
        return;
    // ActionTick compares exactly. Should the widget hold a value other than the one set here, the
    // next tick sees a difference and sends the widget's value.
    mGains[band] = UWORDToGain(message.GetDataBufferUWORD(0));
    mWidget->SetGain(band, mGains[band]);
}

void cParametricWidgetDriver::NewFreq(const cQZNetMessage& message, UBYTE band)
{
    if (!message.RequireLength(2, GetObjectName()))
        return;
    mFreqs[band] = message.GetDataBufferUWORD(0);
    mWidget->SetFreq(band, mFreqs[band]);
}

void cParametricWidgetDriver::NewQ(const cQZNetMessage& message, UBYTE band)
{
    if (!message.RequireLength(2, GetObjectName()))
        return;
    mWidths[band] = message.GetDataBufferUWORD(0);
    mWidget->SetQ(band, mWidths[band]);
}

void cParametricWidgetDriver::NewEQType(const cQZNetMessage& message, UBYTE band)
{
    if (!message.RequireLength(1, GetObjectName()))
        return;
    mEQTypes[band] = message.GetDataBufferUBYTE(0);
    // Kept, and drawn as a bell, but worth a line in the log.
    if (mEQTypes[band] > kHighestEQType)
        QZ_ERROR("EQ type %d of band %d out of range, drawn as a bell", int(mEQTypes[band]), int(band));
    // The number is passed on unchanged even when out of range. Replacing it here would make
    // widget and cache differ, and the next tick would send the replacement out.
    mWidget->SetEQType(band, mEQTypes[band]);
}

void cParametricWidgetDriver::NewFreqRange(const cQZNetMessage& message, UBYTE band)
{
    // The cached range stays what the graph had at creation: it is what a
    // later re-send offers.
    if (!message.RequireLength(4, GetObjectName()))
        return;
    // The offsets count bytes: the minimum is in bytes 0 and 1, the maximum in 2 and 3, the same
    // layout SendFreqRangeMessage writes.
    mWidget->SetFreqRange(band, message.GetDataBufferUWORD(0), message.GetDataBufferUWORD(2));
}

void cParametricWidgetDriver::NewBandBypass(const cQZNetMessage& message, UBYTE band)
{
    if (!message.RequireLength(1, GetObjectName()))
        return;
    mBandBypasses[band] = message.GetDataBufferUBYTE(0);
    mWidget->SetBandBypass(band, mBandBypasses[band]);
}

// Values are compared one by one, so dragging a handle sideways sends a frequency without
// repeating the gain. The cache is updated before each send because the send methods take their
// value from it.
void cParametricWidgetDriver::ActionTick()
{
    for (UBYTE band = 0; band < mNumberOfBands; ++band) {
        const GAIN gain = mWidget->GetGraphGain(band);
        if (gain != mGains[band]) {
            mGains[band] = gain;
            SendGainMessage(band);
        }
        const UWORD freq = mWidget->GetGraphFreq(band);
        if (freq != mFreqs[band]) {
            mFreqs[band] = freq;
            SendFreqMessage(band);
        }
        const UWORD width = mWidget->GetGraphQ(band);
        if (width != mWidths[band]) {
            mWidths[band] = width;
            SendQMessage(band);
        }
        const UBYTE type = mWidget->GetEQType(band);
        if (type != mEQTypes[band]) {
            mEQTypes[band] = type;
            SendEQTypeMessage(band);
        }
    }
}

// Sends the cached values whether or not they have changed. A drag since the last tick is not in
// them yet; it still differs from the cache and goes out with the next tick.
void cParametricWidgetDriver::ReSend()
{
    for (UBYTE band = 0; band < mNumberOfBands; ++band) {
        SendGainMessage(band);
        SendFreqMessage(band);
        SendQMessage(band);
        SendFreqRangeMessage(band);
    }
}

void cParametricWidgetDriver::SendWord(UWORD method, UWORD value)
{
    UBYTE bytes[2];
    ParametricWidgetDriversLocal::PutWord(bytes, value);
    InformBytes(method, bytes, 2);
}

// Gain is the one value that needs encoding, as it is cached as a GAIN. Frequency and width are
// cached in their network form and go out as they are.
void cParametricWidgetDriver::SendGainMessage(UBYTE band)
{
    SendWord(UWORD(mGainMethod + band), GainToUWORD(mGains[band]));
}

void cParametricWidgetDriver::SendFreqMessage(UBYTE band)
{
    SendWord(UWORD(mFreqMethod + band), mFreqs[band]);
}

void cParametricWidgetDriver::SendQMessage(UBYTE band)
{
    SendWord(UWORD(mQMethod + band), mWidths[band]);
}

// A single byte has no byte order, so it is sent straight from the cache.
void cParametricWidgetDriver::SendEQTypeMessage(UBYTE band)
{
    InformBytes(UWORD(mEQTypeMethod + band), &mEQTypes[band], 1);
}

void cParametricWidgetDriver::SendFreqRangeMessage(UBYTE band)
{
    UBYTE bytes[4];
    ParametricWidgetDriversLocal::PutWord(bytes, mMinFreqs[band]);
    ParametricWidgetDriversLocal::PutWord(bytes + 2, mMaxFreqs[band]);
    InformBytes(UWORD(mFreqRangeMethod + band), bytes, 4);
}

// Unlike the parametric driver, this one starts with zeros in its cache instead of the widget's
// values. A type of 0 therefore equals the cache and is not sent by the first tick; ReSend sends
// it regardless.
cHPFWidgetDriver::cHPFWidgetDriver(const char* name, cParametricWidget* widget)
    : cNetObject(name, 4, true, false), mWidget(widget)
{
    widget->setObjectName(name);
    // Every write of the band's values marks this driver (the band's watcher);
    // the first tick, marked here, sends what differs from the empty cache.
    TickOnlyWhenMarked();
}

cHPFWidgetDriver::~cHPFWidgetDriver()
{
    Unregister();
}

// Method numbers have a meaning only within one driver class: 4099 is the filter type here but the
// bypass in cParametricWidgetDriver, and 4097 is the bypass here but the frequency in
// cLPFWidgetDriver.
void cHPFWidgetDriver::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case kBypassMethod:
        if (message.RequireLength(1, GetObjectName()))
            mWidget->SetHPFBypass(message.GetDataBufferUBYTE(0));
        break;
    case kFreqMethod: NewFreq(message); break;
    case kTypeMethod: NewType(message); break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}

void cHPFWidgetDriver::NewFreq(const cQZNetMessage& message)
{
    if (!message.RequireLength(2, GetObjectName()))
        return;
    mFreq = message.GetDataBufferUWORD(0);
    mWidget->SetHPFFreq(mFreq);
}

void cHPFWidgetDriver::NewType(const cQZNetMessage& message)
{
    if (!message.RequireLength(1, GetObjectName()))
        return;
    mType = message.GetDataBufferUBYTE(0);
    // Kept, and drawn as the 12 dB Butterworth, but worth a line in the log.
    if (mType > HPF_18DB_BESSEL)
        QZ_ERROR("High-pass type %d out of range, drawn as 12 dB Butterworth", int(mType));
    mWidget->SetHPFType(eHighPassType(mType));
}

void cHPFWidgetDriver::ActionTick()
{
    const UWORD freq = mWidget->GetHPFGraphFreq();
    if (freq != mFreq) {
        mFreq = freq;
        SendFreqMessage();
    }
    // Narrowed to the byte that is cached and sent, so that like is compared with like.
    const UBYTE type = UBYTE(mWidget->GetHPFType());
    if (type != mType) {
        mType = type;
        SendHPFTypeMessage();
    }
}

// Until a tick or a message has filled the cache, this sends the zeros it starts with.
void cHPFWidgetDriver::ReSend()
{
    SendHPFTypeMessage();
    SendFreqMessage();
}

void cHPFWidgetDriver::SendFreqMessage()
{
    UBYTE bytes[2];
    ParametricWidgetDriversLocal::PutWord(bytes, mFreq);
    InformBytes(kFreqMethod, bytes, 2);
}

void cHPFWidgetDriver::SendHPFTypeMessage()
{
    InformBytes(kTypeMethod, &mType, 1);
}

// The same scheme as the high-pass driver without a type: the cached frequency starts at 0, so the
// first tick sends the graph's frequency unless that is 0 too.
cLPFWidgetDriver::cLPFWidgetDriver(const char* name, cParametricWidget* widget)
    : cNetObject(name, 2, true, false), mWidget(widget)
{
    widget->setObjectName(name);
    // Every write of the band's values marks this driver (the band's watcher);
    // the first tick, marked here, sends what differs from the empty cache.
    TickOnlyWhenMarked();
}

cLPFWidgetDriver::~cLPFWidgetDriver()
{
    Unregister();
}

void cLPFWidgetDriver::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case kBypassMethod:
        if (message.RequireLength(1, GetObjectName()))
            mWidget->SetLPFBypass(message.GetDataBufferUBYTE(0));
        break;
    case kFreqMethod: NewFreq(message); break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}

void cLPFWidgetDriver::NewFreq(const cQZNetMessage& message)
{
    if (!message.RequireLength(2, GetObjectName()))
        return;
    mFreq = message.GetDataBufferUWORD(0);
    mWidget->SetLPFFreq(mFreq);
}

// Storing the new frequency also ends the difference, so one change is sent once and not again at
// the next tick.
void cLPFWidgetDriver::ActionTick()
{
    const UWORD freq = mWidget->GetLPFGraphFreq();
    if (freq != mFreq) {
        mFreq = freq;
        SendFreqMessage();
    }
}

void cLPFWidgetDriver::ReSend()
{
    SendFreqMessage();
}

void cLPFWidgetDriver::SendFreqMessage()
{
    UBYTE bytes[2];
    ParametricWidgetDriversLocal::PutWord(bytes, mFreq);
    InformBytes(kFreqMethod, bytes, 2);
}
