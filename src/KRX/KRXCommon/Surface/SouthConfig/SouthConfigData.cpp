/*
 * Converts the south view settings records to and from message bytes and comma-separated text. In
 * both forms the view type comes first and decides which record class reads the rest. Reading goes
 * through the static factory functions, which check type and size before they call a constructor;
 * the message constructors rely on that and read unchecked. Writing goes through FillMessage or
 * the stream operator, which put out the type and then call the record's virtual method. Each
 * record's reader and writer must keep the same order of values.
 */
#include "KRX/KRXCommon/Surface/SouthConfig/SouthConfigData.h"

#include "Common/Qt/DebugTrace.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMessage.h"

#include <QTextStream>

namespace {
// A text value as a decimal integer; a text that is no number counts as 0.
int TextToInt(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

// A bank number from a peer's message or a stored text: one the record does
// not have is refused, and the record shows the inputs (a number outside the
// banks is no value of the bank's type at all).
cSouthMeterConfigData::eSouthMeterBank BankFromNumber(int number)
{
    // The test relies on the banks being numbered without gaps from eInputs to eUser4: 6 is
    // accepted, 7 and -1 are not. A bank added after eUser4 needs the upper bound moved.
    if (number < cSouthMeterConfigData::eInputs || number > cSouthMeterConfigData::eUser4) {
        QZ_ERROR("South meter bank %d refused: the inputs are shown", number);
        return cSouthMeterConfigData::eInputs;
    }
    return static_cast<cSouthMeterConfigData::eSouthMeterBank>(number);
}
} // namespace

// ---- base ----

void cSouthConfigDataBase::Serialise(QTextStream& stream) const {}

void cSouthConfigDataBase::FillMessage(cQZNetMessage& message, int& position) const
{
    // The whole record is measured before the first byte goes out: a meters record takes 1 + 3 = 4
    // bytes, so at position 10 the message must be at least 14 long. On refusal the position does
    // not move either.
    if (position < 0 || position + CalculateMessageLength() > message.GetLength()) {
        QZ_ERROR("South display record of %d bytes does not fit a message of %d bytes at %d",
                 CalculateMessageLength(), message.GetLength(), position);
        return;
    }
    message.SetDataBufferUBYTE(static_cast<UBYTE>(meViewType), position++);
    FillMessageWithConfig(message, position);
}

// These counts must match what the list constructors take, since DeserialiseConfig uses them to
// refuse a short text.
int cSouthConfigDataBase::TextValuesNeeded(eSouthViewType type)
{
    switch (type) {
    case eSeparateGraphs:
    case eUnifiedGraphs: return 1;
    case eValuesOnly: return 0;
    case eMeters: return 3;
    default: return 0;
    }
}

cSouthConfigDataBase* cSouthConfigDataBase::FactoryCreateConfigData(eSouthViewType type)
{
    switch (type) {
    case eSeparateGraphs: return new cSeparateGraphsConfigData();
    case eUnifiedGraphs: return new cUnifiedGraphsConfigData();
    case eValuesOnly: return new cValuesOnlyConfigData();
    case eMeters: return new cSouthMeterConfigData();
    default:
        QZ_ERROR("Unhandled type");
        return nullptr;
    }
}

// Expects the position just behind the type byte and leaves it there when it refuses. The byte
// counts repeat each class's CalculateConfigMessageLength, because no record exists yet to ask;
// the two must be changed together.
cSouthConfigDataBase* cSouthConfigDataBase::FactoryCreateConfigData(const cQZNetMessage& message, int& position,
                                                                    eSouthViewType type)
{
    UWORD needed = 0;
    switch (type) {
    case eSeparateGraphs:
    case eUnifiedGraphs: needed = 1; break;
    case eValuesOnly: needed = 0; break;
    case eMeters: needed = 3; break;
    default:
        QZ_ERROR("Unhandled type");
        return nullptr;
    }
    // The negative test comes before the cast, which would turn a negative position into a large
    // unsigned one. A meters record at position 4 needs a message of 7 bytes.
    if (position < 0 || !message.RequireLength(static_cast<UWORD>(position + needed), "South display record"))
        return nullptr;
    // Unknown types have already returned in the first switch, so the default here can only be the
    // meters.
    switch (type) {
    case eSeparateGraphs: return new cSeparateGraphsConfigData(message, position);
    case eUnifiedGraphs: return new cUnifiedGraphsConfigData(message, position);
    case eValuesOnly: return new cValuesOnlyConfigData(message, position);
    default: return new cSouthMeterConfigData(message, position);
    }
}

cSouthConfigDataBase* cSouthConfigDataBase::GetBaseConfigFromMessage(const cQZNetMessage& message, int& position)
{
    if (position < 0 || !message.RequireLength(static_cast<UWORD>(position + 1), "South display record"))
        return nullptr;
    // The position has moved past the type byte even if the record is then refused. An unknown
    // type is caught by the factory's own switch.
    const UBYTE type = message.GetDataBufferUBYTE(position++);
    return FactoryCreateConfigData(message, position, static_cast<eSouthViewType>(type));
}

cSouthConfigDataBase* cSouthConfigDataBase::DeserialiseConfig(QString text)
{
    // Skipping empty parts absorbs the comma that ends every stored text: "3,0,5,15," gives type 3
    // and the values 0, 5 and 15, a meters record showing the inputs. It also means that an empty
    // value in the middle is dropped and the later ones move up.
    QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        QZ_ERROR("South display text holds no view type");
        return nullptr;
    }
    const int type = TextToInt(parts.takeFirst());
    if (type < eSeparateGraphs || type >= eNumberOfViewTypes) {
        QZ_ERROR("Unhandled type");
        return nullptr;
    }
    const eSouthViewType viewType = static_cast<eSouthViewType>(type);
    // Only too few values are refused; surplus ones at the end are ignored by the constructors.
    if (parts.size() < TextValuesNeeded(viewType)) {
        QZ_ERROR("South display text of view type %d has %d values, %d needed", type, static_cast<int>(parts.size()),
                 TextValuesNeeded(viewType));
        return nullptr;
    }
    switch (viewType) {
    case eSeparateGraphs: return new cSeparateGraphsConfigData(parts);
    case eUnifiedGraphs: return new cUnifiedGraphsConfigData(parts);
    case eValuesOnly: return new cValuesOnlyConfigData(parts);
    default: return new cSouthMeterConfigData(parts);
    }
}

// The values-only record adds nothing after its type, so its whole text is "2,".
QTextStream& operator<<(QTextStream& stream, const cSouthConfigDataBase& config)
{
    stream << static_cast<int>(config.GetViewType()) << ",";
    config.Serialise(stream);
    return stream;
}

// ---- separate graphs ----

cSeparateGraphsConfigData::cSeparateGraphsConfigData()
    : cSouthConfigDataBase(eSeparateGraphs), mShowValuesOnChannelSelect(false)
{
}

cSeparateGraphsConfigData::cSeparateGraphsConfigData(const cQZNetMessage& message, int& position)
    : cSouthConfigDataBase(eSeparateGraphs),
      mShowValuesOnChannelSelect(UBYTEToBool(message.GetDataBufferUBYTE(position++)))
{
}

// The emptiness test guards the access to the first value. Any number other than 0 switches the
// setting on.
cSeparateGraphsConfigData::cSeparateGraphsConfigData(const QStringList& values)
    : cSouthConfigDataBase(eSeparateGraphs), mShowValuesOnChannelSelect(!values.isEmpty() && TextToInt(values[0]) != 0)
{
}

// Must write exactly the one byte that CalculateConfigMessageLength announces, as FillMessage has
// checked the room for no more.
void cSeparateGraphsConfigData::FillMessageWithConfig(cQZNetMessage& message, int& position) const
{
    message.SetDataBufferUBYTE(BoolToUBYTE(mShowValuesOnChannelSelect), position++);
}

void cSeparateGraphsConfigData::Serialise(QTextStream& stream) const
{
    stream << (mShowValuesOnChannelSelect ? 1 : 0) << ",";
}

// ---- unified graphs ----

cUnifiedGraphsConfigData::cUnifiedGraphsConfigData()
    : cSouthConfigDataBase(eUnifiedGraphs), mShowValuesOnChannelSelect(false)
{
}

// The bytes have the same form as those of the separate graphs; only the type byte in front tells
// the two apart.
cUnifiedGraphsConfigData::cUnifiedGraphsConfigData(const cQZNetMessage& message, int& position)
    : cSouthConfigDataBase(eUnifiedGraphs),
      mShowValuesOnChannelSelect(UBYTEToBool(message.GetDataBufferUBYTE(position++)))
{
}

cUnifiedGraphsConfigData::cUnifiedGraphsConfigData(const QStringList& values)
    : cSouthConfigDataBase(eUnifiedGraphs), mShowValuesOnChannelSelect(!values.isEmpty() && TextToInt(values[0]) != 0)
{
}

void cUnifiedGraphsConfigData::FillMessageWithConfig(cQZNetMessage& message, int& position) const
{
    message.SetDataBufferUBYTE(BoolToUBYTE(mShowValuesOnChannelSelect), position++);
}

void cUnifiedGraphsConfigData::Serialise(QTextStream& stream) const
{
    stream << (mShowValuesOnChannelSelect ? 1 : 0) << ",";
}

// ---- values only ----

cValuesOnlyConfigData::cValuesOnlyConfigData() : cSouthConfigDataBase(eValuesOnly) {}

// There is nothing to read, so the position stays where it is.
cValuesOnlyConfigData::cValuesOnlyConfigData(const cQZNetMessage& message, int& position)
    : cSouthConfigDataBase(eValuesOnly)
{
}

cValuesOnlyConfigData::cValuesOnlyConfigData(const QStringList& values) : cSouthConfigDataBase(eValuesOnly) {}

// ---- meters ----

cSouthMeterConfigData::cSouthMeterConfigData() : cSouthMeterConfigData(eInputs) {}

// The other meter constructors delegate to this one, so both meter points hold their defaults
// before a value is read.
cSouthMeterConfigData::cSouthMeterConfigData(eSouthMeterBank bank)
    : cSouthConfigDataBase(eMeters),
      mBank(bank),
      mInputMeterPoint(kDefaultInputMeterPoint),
      mMixMeterPoint(kDefaultMixMeterPoint)
{
}

cSouthMeterConfigData::cSouthMeterConfigData(const cQZNetMessage& message, int& position)
    : cSouthMeterConfigData(eInputs)
{
    // The bank is checked on its way in, the two meter points are taken as they come.
    mBank = BankFromNumber(message.GetDataBufferUBYTE(position++));
    mInputMeterPoint = message.GetDataBufferUBYTE(position++);
    mMixMeterPoint = message.GetDataBufferUBYTE(position++);
}

// Values missing at the end keep their defaults: a list holding only "4" gives bank eUser2 with
// points 5 and 15.
cSouthMeterConfigData::cSouthMeterConfigData(const QStringList& values) : cSouthMeterConfigData(eInputs)
{
    if (values.size() > 0)
        mBank = BankFromNumber(TextToInt(values[0]));
    if (values.size() > 1)
        mInputMeterPoint = TextToInt(values[1]);
    if (values.size() > 2)
        mMixMeterPoint = TextToInt(values[2]);
}

// Each number travels as one byte, so a meter point must lie within 0 to 255 to arrive unchanged;
// the text form carries the full int.
void cSouthMeterConfigData::FillMessageWithConfig(cQZNetMessage& message, int& position) const
{
    message.SetDataBufferUBYTE(static_cast<UBYTE>(mBank), position++);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(mInputMeterPoint), position++);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(mMixMeterPoint), position++);
}

void cSouthMeterConfigData::Serialise(QTextStream& stream) const
{
    // A default record writes "0,5,15," behind the "3," from the stream operator.
    stream << static_cast<int>(mBank) << "," << mInputMeterPoint << "," << mMixMeterPoint << ",";
}

// The four user banks count as holding inputs, as the record does not say what is in them.
bool cSouthMeterConfigData::ContainsInputs() const { return mBank != eFX && mBank != eMixes; }
