#include "QtGUIComponents/QZNetDrivers/PEQNetObject.h"

#include "Common/Qt/DebugTrace.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

namespace PEQNetObjectLocal {
constexpr auto kRelaxed = std::memory_order_relaxed;

UBYTE ClampedBandCount(int numberOfBands)
{
    if (numberOfBands < 1 || numberOfBands > 255) {
        QZ_ERROR("PEQ band count out of range: %d", numberOfBands);
        return numberOfBands < 1 ? 1 : 255;
    }
    return static_cast<UBYTE>(numberOfBands);
}

template <typename T>
std::unique_ptr<std::atomic<T>[]> ZeroedValues(int count)
{
    std::unique_ptr<std::atomic<T>[]> values(new std::atomic<T>[count]);
    for (int i = 0; i < count; ++i)
        values[i].store(T(), kRelaxed);
    return values;
}
} // namespace PEQNetObjectLocal

using PEQNetObjectLocal::kRelaxed;

cPEQNetObject::cPEQNetObject(QObject* parent, const char* name, int numberOfBands)
    : cPEQDriverInterface(parent),
      cNetObject(name, static_cast<UWORD>(8 * PEQNetObjectLocal::ClampedBandCount(numberOfBands) + 1), false, false),
      mNumberOfBands(PEQNetObjectLocal::ClampedBandCount(numberOfBands)),
      mGainBase(4097),
      mFreqBase(static_cast<UWORD>(4097 + mNumberOfBands)),
      mWidthBase(static_cast<UWORD>(4097 + 2 * mNumberOfBands)),
      mTypeBase(static_cast<UWORD>(4097 + 3 * mNumberOfBands)),
      mConstQBase(static_cast<UWORD>(4097 + 4 * mNumberOfBands)),
      mFreqRangeBase(static_cast<UWORD>(4097 + 5 * mNumberOfBands)),
      mQRangesBase(static_cast<UWORD>(4097 + 6 * mNumberOfBands)),
      mBypassBase(static_cast<UWORD>(4097 + 7 * mNumberOfBands)),
      mGain(PEQNetObjectLocal::ZeroedValues<GAIN>(mNumberOfBands)),
      mFreq(PEQNetObjectLocal::ZeroedValues<UWORD>(mNumberOfBands)),
      mWidth(PEQNetObjectLocal::ZeroedValues<UWORD>(mNumberOfBands)),
      mFreqMin(PEQNetObjectLocal::ZeroedValues<UWORD>(mNumberOfBands)),
      mFreqMax(PEQNetObjectLocal::ZeroedValues<UWORD>(mNumberOfBands)),
      mType(PEQNetObjectLocal::ZeroedValues<UBYTE>(mNumberOfBands)),
      mBypass(PEQNetObjectLocal::ZeroedValues<bool>(mNumberOfBands))
{
}

cPEQNetObject::~cPEQNetObject() { Unregister(); }

bool cPEQNetObject::InRange(uint bandIndex) const
{
    if (bandIndex < mNumberOfBands)
        return true;
    QZ_ERROR("Band index out of range");
    return false;
}

GAIN cPEQNetObject::GetGain(uint i) const { return InRange(i) ? mGain[i].load(kRelaxed) : GAIN(0); }
UWORD cPEQNetObject::GetFreq(uint i) const { return InRange(i) ? mFreq[i].load(kRelaxed) : UWORD(0); }
UWORD cPEQNetObject::GetWidth(uint i) const { return InRange(i) ? mWidth[i].load(kRelaxed) : UWORD(0); }
UWORD cPEQNetObject::GetFreqMin(uint i) const { return InRange(i) ? mFreqMin[i].load(kRelaxed) : UWORD(0); }
UWORD cPEQNetObject::GetFreqMax(uint i) const { return InRange(i) ? mFreqMax[i].load(kRelaxed) : UWORD(0); }
UBYTE cPEQNetObject::GetType(uint i) const { return InRange(i) ? mType[i].load(kRelaxed) : UBYTE(0); }
bool cPEQNetObject::IsBypassed(uint i) const { return InRange(i) && mBypass[i].load(kRelaxed); }
bool cPEQNetObject::IsFullyBypassed() const { return mFullyBypassed.load(kRelaxed); }

void cPEQNetObject::Send(UWORD method, const UBYTE* bytes, UWORD length)
{
    mSystemMessage.mConnectionId = 0xFFFF;
    mSystemMessage.mDestination = 0xFFFF;
    mSystemMessage.mSource = mHandle;
    mSystemMessage.mMethod = method;
    mSystemMessage.SetData(bytes, length);
    InformOtherObjects(mSystemMessage);
}

void cPEQNetObject::SendWord(UWORD method, UWORD value)
{
    const UBYTE bytes[2] = {static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value & 0xFF)};
    Send(method, bytes, 2);
}

void cPEQNetObject::SendByte(UWORD method, UBYTE value) { Send(method, &value, 1); }

void cPEQNetObject::SetBandGain(uint i, GAIN gain)
{
    if (!InRange(i))
        return;
    mGain[i].store(gain, kRelaxed);
    SendGainMessage(static_cast<UBYTE>(i));
}

void cPEQNetObject::SetBandFreq(uint i, UWORD freq)
{
    if (!InRange(i))
        return;
    mFreq[i].store(freq, kRelaxed);
    SendFreqMessage(static_cast<UBYTE>(i));
}

void cPEQNetObject::SetBandWidth(uint i, UWORD width)
{
    if (!InRange(i))
        return;
    mWidth[i].store(width, kRelaxed);
    SendQMessage(static_cast<UBYTE>(i));
}

void cPEQNetObject::SetBandFreqRange(uint i, UWORD freqMin, UWORD freqMax)
{
    if (!InRange(i))
        return;
    mFreqMin[i].store(freqMin, kRelaxed);
    mFreqMax[i].store(freqMax, kRelaxed);
    SendFreqRangeMessage(static_cast<UBYTE>(i));
}

void cPEQNetObject::SetBandType(uint i, UBYTE type)
{
    if (!InRange(i))
        return;
    mType[i].store(type, kRelaxed);
    SendEQTypeMessage(static_cast<UBYTE>(i));
}

void cPEQNetObject::SetBandBypassed(uint i, bool bypass)
{
    if (!InRange(i))
        return;
    mBypass[i].store(bypass, kRelaxed);
    SendBypassMessage(static_cast<UBYTE>(i));
}

void cPEQNetObject::SetFullyBypassed(bool bypass)
{
    mFullyBypassed.store(bypass, kRelaxed);
    SendFullyBypassedMessage();
}

// The Send operations trust their index as the Set operations' second half;
// an index past the arrays would read beyond them, so it is still refused.
void cPEQNetObject::SendGainMessage(UBYTE i)
{
    if (InRange(i))
        SendWord(static_cast<UWORD>(mGainBase + i), GainToUWORD(mGain[i].load(kRelaxed)));
}

void cPEQNetObject::SendFreqMessage(UBYTE i)
{
    if (InRange(i))
        SendWord(static_cast<UWORD>(mFreqBase + i), mFreq[i].load(kRelaxed));
}

void cPEQNetObject::SendQMessage(UBYTE i)
{
    if (InRange(i))
        SendWord(static_cast<UWORD>(mWidthBase + i), mWidth[i].load(kRelaxed));
}

void cPEQNetObject::SendFreqRangeMessage(UBYTE i)
{
    if (!InRange(i))
        return;
    const UWORD low = mFreqMin[i].load(kRelaxed);
    const UWORD high = mFreqMax[i].load(kRelaxed);
    const UBYTE bytes[4] = {static_cast<UBYTE>(low >> 8), static_cast<UBYTE>(low & 0xFF),
                            static_cast<UBYTE>(high >> 8), static_cast<UBYTE>(high & 0xFF)};
    Send(static_cast<UWORD>(mFreqRangeBase + i), bytes, 4);
}

void cPEQNetObject::SendEQTypeMessage(UBYTE i)
{
    if (InRange(i))
        SendByte(static_cast<UWORD>(mTypeBase + i), mType[i].load(kRelaxed));
}

void cPEQNetObject::SendBypassMessage(UBYTE i)
{
    if (InRange(i))
        SendByte(static_cast<UWORD>(mBypassBase + i), mBypass[i].load(kRelaxed) ? 1 : 0);
}

void cPEQNetObject::SendFullyBypassedMessage()
{
    SendByte(kFullyBypassedMethod, mFullyBypassed.load(kRelaxed) ? 1 : 0);
}

void cPEQNetObject::ReSend()
{
    for (UBYTE i = 0; i < mNumberOfBands; ++i) {
        SendGainMessage(i);
        SendFreqMessage(i);
        SendQMessage(i);
        SendFreqRangeMessage(i);
    }
}

void cPEQNetObject::NewGain(cQZNetMessage& message)
{
    if (!message.RequireLength(2, mObjectName))
        return;
    const UBYTE i = IndexOf(message.mMethod, mGainBase);
    if (!InRange(i))
        return;
    const GAIN gain = UWORDToGain(message.GetDataBufferUWORD(0));
    mGain[i].store(gain, kRelaxed);
    emit GainChanged(i, gain);
}

void cPEQNetObject::NewFreq(cQZNetMessage& message)
{
    if (!message.RequireLength(2, mObjectName))
        return;
    const UBYTE i = IndexOf(message.mMethod, mFreqBase);
    if (!InRange(i))
        return;
    const UWORD freq = message.GetDataBufferUWORD(0);
    mFreq[i].store(freq, kRelaxed);
    emit FreqChanged(i, freq);
}

void cPEQNetObject::NewQ(cQZNetMessage& message)
{
    if (!message.RequireLength(2, mObjectName))
        return;
    const UBYTE i = IndexOf(message.mMethod, mWidthBase);
    if (!InRange(i))
        return;
    const UWORD width = message.GetDataBufferUWORD(0);
    mWidth[i].store(width, kRelaxed);
    emit WidthChanged(i, width);
}

void cPEQNetObject::NewEQType(cQZNetMessage& message)
{
    if (!message.RequireLength(1, mObjectName))
        return;
    const UBYTE i = IndexOf(message.mMethod, mTypeBase);
    if (!InRange(i))
        return;
    const UBYTE type = message.GetDataBufferUBYTE(0);
    mType[i].store(type, kRelaxed);
    emit TypeChanged(i, type);
}

void cPEQNetObject::NewFreqRange(cQZNetMessage& message)
{
    if (!message.RequireLength(4, mObjectName))
        return;
    const UBYTE i = IndexOf(message.mMethod, mFreqRangeBase);
    if (!InRange(i))
        return;
    const UWORD low = message.GetDataBufferUWORD(0);
    const UWORD high = message.GetDataBufferUWORD(2);
    mFreqMin[i].store(low, kRelaxed);
    mFreqMax[i].store(high, kRelaxed);
    emit FreqRangeChanged(i, low, high);
}

void cPEQNetObject::NewBypass(cQZNetMessage& message)
{
    if (!message.RequireLength(1, mObjectName))
        return;
    const UBYTE i = IndexOf(message.mMethod, mBypassBase);
    if (!InRange(i))
        return;
    const bool bypass = UBYTEToBool(message.GetDataBufferUBYTE(0));
    mBypass[i].store(bypass, kRelaxed);
    emit BypassChanged(i, bypass);
}

// A received value is only stored and signalled: the graph is its last stop,
// so it is not passed on to the other subscribers.
void cPEQNetObject::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == kFullyBypassedMethod) {
        if (!message.RequireLength(1, mObjectName))
            return;
        const bool bypass = message.GetDataBufferUBYTE(0) != 0;
        mFullyBypassed.store(bypass, kRelaxed);
        emit FullyBypassedChanged(bypass);
    } else if (IsIn(method, mGainBase)) {
        NewGain(message);
    } else if (IsIn(method, mFreqBase)) {
        NewFreq(message);
    } else if (IsIn(method, mWidthBase)) {
        NewQ(message);
    } else if (IsIn(method, mTypeBase)) {
        NewEQType(message);
    } else if (IsIn(method, mConstQBase)) {
        QZ_ERROR("PEQ Graph Driver ConstQ. Handling NYI");
    } else if (IsIn(method, mFreqRangeBase)) {
        NewFreqRange(message);
    } else if (IsIn(method, mQRangesBase)) {
        QZ_ERROR("PEQ Graph Driver QRanges. Handling NYI");
    } else if (IsIn(method, mBypassBase)) {
        NewBypass(message);
    } else {
        cNetObject::EntrypointMessage(message);
    }
}

void cPEQNetObject::LinkBypass(const char* sourcePath, UWORD sourceParameter, UBYTE remove)
{
    CreateAssignmentsUtility(sourcePath, sourceParameter, mObjectName, kFullyBypassedMethod, true, remove, 1);
}

void cPEQNetObject::LinkBand(int band, const char* sourcePath, UWORD bypassParameter, UWORD freqRangeParameter,
                             UWORD freqParameter, UWORD widthParameter, UWORD gainParameter, UWORD typeParameter,
                             UBYTE remove, bool defaultBypass, UWORD defaultFreqMin, UWORD defaultFreqMax,
                             UWORD defaultFreq, UWORD defaultWidth, UWORD defaultGain, UBYTE defaultType)
{
    if (band < 0 || !InRange(static_cast<uint>(band)))
        return;
    const uint i = static_cast<uint>(band);
    auto link = [&](UWORD parameter, UWORD base, bool bidirectional) {
        CreateAssignmentsUtility(sourcePath, parameter, mObjectName, static_cast<UWORD>(base + i), bidirectional,
                                 remove, 1);
    };

    if (bypassParameter) {
        link(bypassParameter, mBypassBase, true);
    } else if (mBypass[i].load(kRelaxed) != defaultBypass) {
        mBypass[i].store(defaultBypass, kRelaxed);
        emit BypassChanged(i, defaultBypass);
    }

    if (freqRangeParameter) {
        link(freqRangeParameter, mFreqRangeBase, false);
    } else if (mFreqMin[i].load(kRelaxed) != defaultFreqMin || mFreqMax[i].load(kRelaxed) != defaultFreqMax) {
        mFreqMin[i].store(defaultFreqMin, kRelaxed);
        mFreqMax[i].store(defaultFreqMax, kRelaxed);
        emit FreqRangeChanged(i, defaultFreqMin, defaultFreqMax);
    }

    if (freqParameter) {
        link(freqParameter, mFreqBase, true);
    } else if (mFreq[i].load(kRelaxed) != defaultFreq) {
        mFreq[i].store(defaultFreq, kRelaxed);
        emit FreqChanged(i, defaultFreq);
    }

    if (widthParameter) {
        link(widthParameter, mWidthBase, true);
    } else if (mWidth[i].load(kRelaxed) != defaultWidth) {
        mWidth[i].store(defaultWidth, kRelaxed);
        emit WidthChanged(i, defaultWidth);
    }

    const GAIN gain = static_cast<GAIN>(defaultGain);
    if (gainParameter) {
        link(gainParameter, mGainBase, true);
    } else if (mGain[i].load(kRelaxed) != gain) {
        mGain[i].store(gain, kRelaxed);
        emit GainChanged(i, gain);
    }

    if (typeParameter) {
        link(typeParameter, mTypeBase, false);
    } else if (mType[i].load(kRelaxed) != defaultType) {
        mType[i].store(defaultType, kRelaxed);
        emit TypeChanged(i, defaultType);
    }
}
