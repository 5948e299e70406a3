/*
 * Builds and reads the message forms of a show key at fixed byte offsets and supplies the
 * comparison, sorting and display text of the key. The writers go through WriteKey, which lays
 * down the common 41 bytes; the rename and recall forms append their extra field at byte 41. The
 * readers test the length first, then each field, and fall back to the default-constructed key,
 * which is also what IsValid compares against.
 */
#include "KRX/KRXCommon/Surface/ShowKey.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/StoredNameRules.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMessage.h"

#include <cstring>

namespace {
// The name takes bytes 0 to 16 (16 and a terminator), the size bytes 18 and 19, the date bytes 20
// to 40 (20 and a terminator). Changing one field's width moves all that follow and the message
// lengths in the header.
constexpr int kShowKeyLocationOffset = 17;
constexpr int kShowKeySizeOffset = 18;
constexpr int kShowKeyLastModifiedOffset = 20;
constexpr int kShowKeyExtraOffset = 41;

// A show name as it travels: whole, at most 16 bytes, no path.
bool ShowKeyNameFits(const QString& name, QByteArray& bytes)
{
    // The limit counts UTF-8 bytes, not characters: 15 plain letters and one "é" make 17 bytes and
    // are refused. An embedded zero is refused as well, since it would end the text early in a
    // terminated field.
    bytes = name.toUtf8();
    if (bytes.size() > sShowKey::kNameBytes || bytes.contains('\0')) {
        QZ_ERROR("Show name \"%s\" is longer than %d bytes: refused", qPrintable(name), sShowKey::kNameBytes);
        return false;
    }
    return StoredNameRules::IsSafeName(name, "Show");
}

// The caller sets the message length first and passes at most fieldBytes bytes; neither is tested
// here. Clearing one byte more than the field holds leaves a terminator even after a full 16-byte
// name.
void ShowKeyWriteField(cQZNetMessage& message, const QByteArray& bytes, int offset, int fieldBytes)
{
    UBYTE* data = message.GetDataBuffer() + offset;
    memset(data, 0, static_cast<size_t>(fieldBytes) + 1);
    memcpy(data, bytes.constData(), static_cast<size_t>(bytes.size()));
}

bool ShowKeyReadName(const cQZNetMessage& message, int offset, QString& name)
{
    const char* bytes = reinterpret_cast<const char*>(message.GetDataBuffer()) + offset;
    if (!StoredNameRules::ReadWireText(bytes, sShowKey::kNameBytes + 1, name)) {
        QZ_ERROR("Show name in message is longer than %d bytes or cut inside a character", sShowKey::kNameBytes);
        return false;
    }
    return StoredNameRules::IsSafeName(name, "Show");
}
} // namespace

sShowKey::sShowKey()
    : mName(QStringLiteral("InvalidShow")), mLocation(eShowLocationInvalid), mSize(0),
      mLastModified(QStringLiteral("Invalid"))
{
}

sShowKey::sShowKey(QString name, eShowLocation location, UWORD size, QString lastModified)
    : mName(std::move(name)), mLocation(location), mSize(size), mLastModified(std::move(lastModified))
{
}

// Size and date are left out, so a key still matches its show after the show was stored again with
// other contents.
bool sShowKey::operator==(const sShowKey& other) const
{
    return mName == other.mName && mLocation == other.mLocation;
}

// Only the pair of default name and invalid location counts as invalid; either one alone does not.
bool sShowKey::IsValid() const { return !(*this == sShowKey()); }

QString sShowKey::LocationText(eShowLocation location)
{
    switch (location) {
    case eShowLocationFactory: return QStringLiteral("Factory");
    case eShowLocationUser: return QStringLiteral("User");
    case eShowLocationUSB: return QStringLiteral("USB");
    case eShowLocationInternal: return QStringLiteral("Internal");
    default: return QStringLiteral("Invalid");
    }
}

QString sShowKey::Description() const
{
    // The four texts go in through one arg() call, so a show name that itself contains "%3" is not
    // substituted again.
    return QStringLiteral("%1: Show:\"%2\",  Size: %3KB,  Last Modified: %4")
        .arg(LocationText(mLocation), mName, QString::number(mSize), mLastModified);
}

// A strict less-than, as sorting needs: names that differ only in case rank as equal.
bool sShowKey::CaseInsensitiveShowCompare(sShowKey a, sShowKey b)
{
    return a.mName.toLower() < b.mName.toLower();
}

bool sShowKey::WriteKey(cQZNetMessage& message, UWORD method, UWORD length) const
{
    // The name is tested before the method, length or any byte is set, which is what leaves a
    // refused message untouched.
    QByteArray name;
    if (!ShowKeyNameFits(mName, name))
        return false;
    message.mMethod = method;
    message.SetLength(length);
    ShowKeyWriteField(message, name, 0, kNameBytes);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(mLocation), kShowKeyLocationOffset);
    message.SetDataBufferUWORD(mSize, kShowKeySizeOffset);
    // The date is only shown: cutting it on a character boundary is harmless.
    ShowKeyWriteField(message, StoredNameRules::WireBytesCut(mLastModified, kLastModifiedBytes),
                      kShowKeyLastModifiedOffset, kLastModifiedBytes);
    return true;
}

bool sShowKey::PutShowKeyInMessage(cQZNetMessage& message, UWORD method) const
{
    return WriteKey(message, method, kKeyMessageLength);
}

bool sShowKey::PutShowKeyInMessage(cQZNetMessage& message, UWORD method, QString newName) const
{
    QByteArray bytes;
    QByteArray keyName;
    // Both names are tested before WriteKey, because a new name refused afterwards would leave a
    // half-written message. With mName already accepted here, WriteKey's result needs no test. The
    // second name fills bytes 41 to 57, giving the length of 58.
    if (!ShowKeyNameFits(newName, bytes) || !ShowKeyNameFits(mName, keyName))
        return false;
    WriteKey(message, method, kRenameMessageLength);
    ShowKeyWriteField(message, bytes, kShowKeyExtraOffset, kNameBytes);
    return true;
}

bool sShowKey::PutShowKeyInMessage(cQZNetMessage& message, UWORD method, bool flag) const
{
    if (!WriteKey(message, method, kRecallMessageLength))
        return false;
    message.SetDataBufferUBYTE(BoolToUBYTE(flag), kShowKeyExtraOffset);
    return true;
}

sShowKey sShowKey::GetShowKeyFromMessage(const cQZNetMessage& message)
{
    // The reads below use fixed offsets, so the length must be known to cover them first.
    if (!message.RequireLength(kKeyMessageLength, "sShowKey"))
        return sShowKey();
    // Checked before the cast: a value outside the enumeration would later
    // pick a list or a folder by number.
    const UBYTE location = message.GetDataBufferUBYTE(kShowKeyLocationOffset);
    if (location > eShowLocationInternal) {
        QZ_ERROR("Show location %d in message is unknown: refused", static_cast<int>(location));
        return sShowKey();
    }
    QString name;
    QString lastModified;
    if (!ShowKeyReadName(message, 0, name))
        return sShowKey();
    const char* date = reinterpret_cast<const char*>(message.GetDataBuffer()) + kShowKeyLastModifiedOffset;
    // A date is cut when written but not when read: without a terminator within its 21 bytes the
    // whole key is refused.
    if (!StoredNameRules::ReadWireText(date, kLastModifiedBytes + 1, lastModified)) {
        QZ_ERROR("Show date in message is not a terminated text of at most %d bytes", kLastModifiedBytes);
        return sShowKey();
    }
    return sShowKey(name, static_cast<eShowLocation>(location), message.GetDataBufferUWORD(kShowKeySizeOffset),
                    lastModified);
}

QString sShowKey::GetNewNameFromMessage(const cQZNetMessage& message)
{
    QString name;
    // The length test has to come first, as the name read does not check that its 17 bytes exist.
    if (!message.RequireLength(kRenameMessageLength, "sShowKey") || !ShowKeyReadName(message, kShowKeyExtraOffset, name))
        return QString();
    return name;
}

bool sShowKey::GetLegacyBoolFromMessage(const cQZNetMessage& message)
{
    // A refused message and a flag that is off both give false; the caller cannot tell them apart.
    if (!message.RequireLength(kRecallMessageLength, "sShowKey"))
        return false;
    return UBYTEToBool(message.GetDataBufferUBYTE(kShowKeyExtraOffset));
}
