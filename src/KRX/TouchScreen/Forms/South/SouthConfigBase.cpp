/*
 * Wraps south view data records in QObjects that track a dirty flag and signal changes. A
 * configuration starts dirty, owns its record from construction on and deletes it at the end. It
 * can be made from a kind number with default data, from an existing record, or from message bytes
 * that hold a kind byte followed by the record. ReadConfigList applies the last form repeatedly,
 * after first measuring the whole list.
 */
#include "KRX/TouchScreen/Forms/South/SouthConfigBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/TouchScreen/Forms/South/SouthMeterConfig.h"
#include "QZNet/Core/QZNetMessage.h"

#include <memory>

namespace SouthConfigBaseLocal {
// The record of `type` read from the message; when it does not fit (logged by
// the reader) a default record stands in, so a configuration never holds none.
cSouthConfigDataBase* ReadRecord(const cQZNetMessage& message, int& position, cSouthConfigDataBase::eSouthViewType type)
{
    cSouthConfigDataBase* record = cSouthConfigDataBase::FactoryCreateConfigData(message, position, type);
    return record ? record : cSouthConfigDataBase::FactoryCreateConfigData(type);
}

// Compares the record's own kind with the expected one before the static_cast, which checks
// nothing at run time. A null record or another kind is logged and gives null.
template <class tData> tData* TypedRecord(cSouthConfigDataBase* record, cSouthConfigDataBase::eSouthViewType type)
{
    if (!record || record->GetViewType() != type) {
        QZ_ERROR("Unexpected data type");
        return nullptr;
    }
    return static_cast<tData*>(record);
}
} // namespace SouthConfigBaseLocal

// ---- base ----

cSouthConfigBase::cSouthConfigBase(cSouthConfigDataBase* record, QObject* parent)
    : QObject(parent), mDirty(true), mConfigData(record)
{
}

cSouthConfigBase::~cSouthConfigBase() { delete mConfigData; }

// Without a record the answer is eNumberOfViewTypes, which stands for no valid kind.
cSouthConfigBase::eSouthViewTypeLocal cSouthConfigBase::GetType() const
{
    return static_cast<eSouthViewTypeLocal>(mConfigData ? mConfigData->GetViewType()
                                                        : cSouthConfigDataBase::eNumberOfViewTypes);
}

// Signals even when the configuration is already dirty, unlike SetDirty, so a second edit before
// the flag is cleared is announced as well.
void cSouthConfigBase::ConfigChangedSlot()
{
    mDirty = true;
    emit ConfigChanged(true);
}

// Signals only on a real change; calling it with true on a new configuration does nothing.
void cSouthConfigBase::SetDirty(bool dirty)
{
    if (dirty == mDirty)
        return;
    mDirty = dirty;
    emit ConfigChanged(dirty);
}

// Reads one kind byte and its record, moving position along. The kind byte is consumed even when
// the kind is unknown, which keeps the loop in ReadConfigList moving forward.
cSouthConfigBase* cSouthConfigBase::GetBaseConfigFromMessage(const cQZNetMessage& message, int& position,
                                                             QObject* parent)
{
    if (position < 0 || !message.RequireLength(static_cast<UWORD>(position + 1), "South view configuration"))
        return nullptr;
    const UBYTE type = message.GetDataBufferUBYTE(position++);
    if (type >= cSouthConfigDataBase::eNumberOfViewTypes) {
        QZ_ERROR("Unhandled south view type");
        return nullptr;
    }
    // Read through the record factory, which refuses a record cut short.
    cSouthConfigDataBase* record = cSouthConfigDataBase::FactoryCreateConfigData(
        message, position, static_cast<cSouthConfigDataBase::eSouthViewType>(type));
    // CloneConfig takes the record over, so it is not deleted here.
    return record ? CloneConfig(record, parent) : nullptr;
}

// Works in two passes so that a list cut short is refused before any configuration is created or
// appended. Reading starts at byte 1. In a message of 10 bytes, a kind at 1 with a 5-byte record
// puts the next kind at 7; another 5-byte record there would need 13 bytes, so the list is
// refused.
bool cSouthConfigBase::ReadConfigList(const cQZNetMessage& message, QObject* parent,
                                      QList<cSouthConfigBase*>& configs)
{
    const int length = message.GetLength();
    for (int position = 1; position < length;) {
        const UBYTE type = message.GetDataBufferUBYTE(position++);
        // An unknown kind carries nothing the reader knows to skip.
        int width = 0;
        if (type < cSouthConfigDataBase::eNumberOfViewTypes) {
            // A default record is made only to ask for its length, and is freed at the end of this
            // block.
            const std::unique_ptr<cSouthConfigDataBase> sample(cSouthConfigDataBase::FactoryCreateConfigData(
                static_cast<cSouthConfigDataBase::eSouthViewType>(type)));
            width = sample ? sample->CalculateConfigMessageLength() : 0;
        }
        // position is already past the kind byte, hence the - 1 in the logged offset.
        if (position + width > length) {
            QZ_ERROR("South view list of %d bytes refused: the record of kind %d at %d is cut short", length,
                     int(type), position - 1);
            return false;
        }
        position += width;
    }
    // Unknown kinds give null and are left out, so true can also mean that nothing was appended.
    // Entries already in the list stay.
    for (int position = 1; position < length;)
        if (cSouthConfigBase* config = GetBaseConfigFromMessage(message, position, parent))
            configs.append(config);
    return true;
}

// Copies nothing, whatever its name suggests: the new configuration becomes the owner of the
// record passed in. For an unknown kind the record is deleted here, so the caller must not use or
// delete it after the call in either case.
cSouthConfigBase* cSouthConfigBase::CloneConfig(cSouthConfigDataBase* record, QObject* parent)
{
    switch (record ? record->GetViewType() : cSouthConfigDataBase::eNumberOfViewTypes) {
    case cSouthConfigDataBase::eSeparateGraphs: return new cSeparateGraphsConfig(record, parent);
    case cSouthConfigDataBase::eUnifiedGraphs: return new cUnifiedGraphsConfig(record, parent);
    case cSouthConfigDataBase::eValuesOnly: return new cValuesOnlyConfig(record, parent);
    case cSouthConfigDataBase::eMeters: return new cSouthMeterConfig(record, parent);
    default:
        QZ_ERROR("Unhandled south view type");
        delete record;
        return nullptr;
    }
}

// Makes a configuration with default data. A number outside the four kinds is logged and gives
// null, so callers have to check the result.
cSouthConfigBase* cSouthConfigBase::CreateConfig(int type, QObject* parent)
{
    switch (type) {
    case cSouthConfigDataBase::eSeparateGraphs: return new cSeparateGraphsConfig(parent);
    case cSouthConfigDataBase::eUnifiedGraphs: return new cUnifiedGraphsConfig(parent);
    case cSouthConfigDataBase::eValuesOnly: return new cValuesOnlyConfig(parent);
    case cSouthConfigDataBase::eMeters: return new cSouthMeterConfig(parent);
    default:
        QZ_ERROR("Unhandled south view type");
        return nullptr;
    }
}

// ---- PEQ graphs ----

namespace SouthConfigBaseLocal {
// The pointer leads into the record itself, so it is valid only as long as the configuration that
// owns the record.
template <class tData> bool* FlagOf(cSouthConfigDataBase* record, cSouthConfigDataBase::eSouthViewType type)
{
    tData* typed = TypedRecord<tData>(record, type);
    return typed ? &typed->mShowValuesOnChannelSelect : nullptr;
}
} // namespace SouthConfigBaseLocal

// The flag's own signal is routed into ConfigChangedSlot, so a setter call that changes the flag
// also marks the configuration dirty.
cSouthGraphConfigBase::cSouthGraphConfigBase(cSouthConfigDataBase* record, bool* flag, QObject* parent)
    : cSouthConfigBase(record, parent), mFlag(flag)
{
    connect(this, &cSouthGraphConfigBase::ShowValuesOnChannelSelectChanged, this,
            &cSouthConfigBase::ConfigChangedSlot);
}

void cSouthGraphConfigBase::setShowValuesOnChannelSelect(bool value)
{
    // Does nothing when the record was of the wrong kind and gave no flag, or when the value is
    // unchanged.
    if (!mFlag || *mFlag == value)
        return;
    *mFlag = value;
    // Sent after the store, so receivers that read the flag back see the new value.
    emit ShowValuesOnChannelSelectChanged(value);
}

cSeparateGraphsConfig::cSeparateGraphsConfig(QObject* parent)
    : cSeparateGraphsConfig(new cSeparateGraphsConfigData(), parent)
{
}

// position must already be past the kind byte, since the kind is given here and not read.
cSeparateGraphsConfig::cSeparateGraphsConfig(const cQZNetMessage& message, int& position, QObject* parent)
    : cSeparateGraphsConfig(
          SouthConfigBaseLocal::ReadRecord(message, position, cSouthConfigDataBase::eSeparateGraphs), parent)
{
}

// The same record goes to the base, which owns it, and to FlagOf, which only looks inside it.
cSeparateGraphsConfig::cSeparateGraphsConfig(cSouthConfigDataBase* record, QObject* parent)
    : cSouthGraphConfigBase(record,
                            SouthConfigBaseLocal::FlagOf<cSeparateGraphsConfigData>(
                                record, cSouthConfigDataBase::eSeparateGraphs),
                            parent)
{
}

cUnifiedGraphsConfig::cUnifiedGraphsConfig(QObject* parent) : cUnifiedGraphsConfig(new cUnifiedGraphsConfigData(), parent)
{
}

cUnifiedGraphsConfig::cUnifiedGraphsConfig(const cQZNetMessage& message, int& position, QObject* parent)
    : cUnifiedGraphsConfig(SouthConfigBaseLocal::ReadRecord(message, position, cSouthConfigDataBase::eUnifiedGraphs),
                           parent)
{
}

cUnifiedGraphsConfig::cUnifiedGraphsConfig(cSouthConfigDataBase* record, QObject* parent)
    : cSouthGraphConfigBase(record,
                            SouthConfigBaseLocal::FlagOf<cUnifiedGraphsConfigData>(
                                record, cSouthConfigDataBase::eUnifiedGraphs),
                            parent)
{
}

// ---- values only ----

cValuesOnlyConfig::cValuesOnlyConfig(QObject* parent) : cSouthConfigBase(new cValuesOnlyConfigData(), parent) {}

cValuesOnlyConfig::cValuesOnlyConfig(const cQZNetMessage& message, int& position, QObject* parent)
    : cSouthConfigBase(SouthConfigBaseLocal::ReadRecord(message, position, cSouthConfigDataBase::eValuesOnly), parent)
{
}

cValuesOnlyConfig::cValuesOnlyConfig(cSouthConfigDataBase* record, QObject* parent) : cSouthConfigBase(record, parent)
{
    // The result is dropped: the call only logs a record of another kind, which the configuration
    // holds all the same.
    SouthConfigBaseLocal::TypedRecord<cValuesOnlyConfigData>(record, cSouthConfigDataBase::eValuesOnly);
}
