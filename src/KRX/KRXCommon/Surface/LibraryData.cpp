/*
 * Keeps one library as a key and an array of byte lists, one list per object of the key's type,
 * and moves it between memory and three outer forms. operator<< and operator>> write and read the
 * labelled text, ConvertLegacyV1Library reads an older text without a label, and
 * PutLibraryInMessage packs a message. The type fixes the size and order of the array, so the code
 * here changes the type only through SetKeyAndResetData, which builds a new, empty array with it.
 */
#include "KRX/KRXCommon/Surface/LibraryData.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/StoredNameRules.h"
#include "QZNet/Core/QZNetMessage.h"

#include <QStringList>
#include <QTextStream>

#include <cstring>

namespace {
// Parses one byte line ("1,a0,0,") into bytes; a part that is no hexadecimal
// number logs and ends the line, keeping the bytes before it.
QList<UBYTE> LibraryDataParseByteLine(const QString& line)
{
    QList<UBYTE> bytes;
    const QStringList parts = line.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        bool ok = false;
        const uint value = part.toUInt(&ok, 16);
        if (!ok) {
            QZ_ERROR("Invalid Conversion");
            break;
        }
        // Only the low 8 bits are kept: "1ff" becomes ff.
        bytes.append(static_cast<UBYTE>(value & 0xFF));
    }
    return bytes;
}

QString LibraryDataReadLine(QTextStream& stream)
{
    // Reads one character beyond the limit, so that an overlong line can be told from one that
    // just fits. Whatever lies beyond comes back as the next line.
    return stream.readLine(cLibraryData::kMaxTextLineLength + 1);
}

bool LibraryDataParseHex(const QString& line, int& value)
{
    bool ok = false;
    value = line.toInt(&ok, 16);
    if (!ok)
        QZ_ERROR("Invalid Conversion");
    return ok;
}
} // namespace

cLibraryData::cLibraryData() : mData(nullptr), mDataSize(0) {}

cLibraryData::cLibraryData(QString name, eLibraryLocation location, eLibraryType type) : mData(nullptr), mDataSize(0)
{
    SetKeyAndResetData(sLibraryKey(std::move(name), location, type));
}

cLibraryData::cLibraryData(const sLibraryKey& key) : mData(nullptr), mDataSize(0) { SetKeyAndResetData(key); }

// mData must be null before the assignment, which frees the old array.
cLibraryData::cLibraryData(const cLibraryData& other) : mData(nullptr), mDataSize(0) { *this = other; }

cLibraryData::~cLibraryData() { delete[] mData; }

cLibraryData& cLibraryData::operator=(const cLibraryData& other)
{
    if (this == &other)
        return *this;
    SetKeyAndResetData(other.mKey);
    // The sizes can differ, because a default-constructed source has no lists whatever its type;
    // the lists it lacks stay empty.
    for (int i = 0; i < mDataSize && i < other.mDataSize; ++i)
        mData[i] = other.mData[i];
    return *this;
}

bool cLibraryData::operator==(const cLibraryData& other) const
{
    if (!(mKey == other.mKey) || mDataSize != other.mDataSize)
        return false;
    for (int i = 0; i < mDataSize; ++i)
        if (mData[i] != other.mData[i])
            return false;
    return true;
}

void cLibraryData::SetKeyAndResetData(const sLibraryKey& key)
{
    mKey = key;
    delete[] mData;
    mData = nullptr;
    // The objects of the type decide the count; a type with none leaves mData null.
    mDataSize = static_cast<UBYTE>(sLibraryKey::GetLibraryObjects(key.mType).size());
    if (mDataSize)
        mData = new QList<UBYTE>[mDataSize];
}

// The type is left alone, so the lists still fit and the data stays.
void cLibraryData::UpdateKey(QString name, eLibraryLocation location)
{
    mKey.mName = std::move(name);
    mKey.mLocation = location;
}

void cLibraryData::ResetData()
{
    for (int i = 0; i < mDataSize; ++i)
        mData[i].clear();
}

bool cLibraryData::IsDataSet() const
{
    for (int i = 0; i < mDataSize; ++i)
        if (!mData[i].isEmpty())
            return true;
    return false;
}

void cLibraryData::AddLibraryData(QList<UBYTE>& bytes, eLibraryObject object)
{
    const UBYTE index = mKey.GetLibraryObjectIndex(object);
    if (index >= mDataSize) {
        QZ_ERROR("Library data not set! DataIndex %d >= mDataSize %d", index, mDataSize);
        return;
    }
    mData[index] = bytes;
}

void cLibraryData::AddAllLibraryData(QList<QList<UBYTE> >& all)
{
    // All or nothing: a list count that doesn't fit the type changes no data.
    if (all.size() != mDataSize) {
        QZ_ERROR("Unexpected data sizes, %d != %d", static_cast<int>(all.size()), mDataSize);
        return;
    }
    for (int i = 0; i < mDataSize; ++i)
        mData[i] = all[i];
}

QList<QList<UBYTE> > cLibraryData::GetAllLibraryData() const
{
    QList<QList<UBYTE> > all;
    for (int i = 0; i < mDataSize; ++i)
        all.append(mData[i]);
    return all;
}

QTextStream& operator<<(QTextStream& stream, const cLibraryData& data)
{
    // A line break in the name would shift every line after it.
    stream << cLibraryData::kVersionLabel << Qt::endl;
    stream << cLibraryData::kTextVersion << Qt::endl;
    stream << "[" << data.mKey.GetTypeAlias() << "]" << Qt::endl;
    stream << StoredNameRules::StripLineBreaks(data.mKey.mName) << Qt::endl;
    stream << QString::number(static_cast<int>(data.mKey.mType), 16) << Qt::endl;
    const QList<eLibraryObject> objects = data.mKey.GetLibraryObjects();
    if (objects.size() != data.mDataSize) {
        QZ_ERROR("Unexpected data sizes, %d != %d", static_cast<int>(objects.size()), data.mDataSize);
        return stream;
    }
    for (int i = 0; i < data.mDataSize; ++i) {
        stream << "[" << sLibraryKey::GetLibraryObjectDescription(objects[i]) << "]" << Qt::endl;
        stream << QString::number(static_cast<int>(objects[i]), 16) << Qt::endl;
        // Bytes 01 a0 00 become "1,a0,0,". An empty list still writes its empty line, so each
        // block is three lines long, which operator>> counts on.
        QString line;
        for (UBYTE b : data.mData[i])
            line += QString::number(b, 16) + QLatin1Char(',');
        stream << line << Qt::endl;
    }
    return stream;
}

QTextStream& operator>>(QTextStream& stream, cLibraryData& data)
{
    // A failure shows only in the log and in data left unchanged; the stream stays where reading
    // stopped.
    if (LibraryDataReadLine(stream) != QLatin1String(cLibraryData::kVersionLabel)) {
        QZ_ERROR("No Library Data Version label found!");
        return stream;
    }
    int version = 0;
    if (!LibraryDataParseHex(LibraryDataReadLine(stream), version))
        return stream;
    if (version != 1 && version != 2) {
        QZ_ERROR("Invalid Version! %d, expected %d", version, cLibraryData::kTextVersion);
        return stream;
    }
    LibraryDataReadLine(stream); // the type alias, for the reader of the file
    const QString name = LibraryDataReadLine(stream);
    int type = 0;
    if (!LibraryDataParseHex(LibraryDataReadLine(stream), type))
        return stream;
    // A name the name rules refuse is still read: the library is kept in its
    // file and never sent (see PutLibraryInMessage). Dropped here, it was
    // gone from the file, another unit's or a USB key's, at the next write.
    // Read into a copy: a text that breaks off leaves the library as it was.
    cLibraryData read(sLibraryKey(name, data.mKey.mLocation, static_cast<eLibraryType>(type)));
    // The blocks are expected in the type's own order, since i decides which one to pass over in a
    // version-1 text.
    const QList<eLibraryObject> objects = read.mKey.GetLibraryObjects();
    for (int i = 0; i < read.mDataSize; ++i) {
        // Version-1 texts carry no preamp model block.
        if (version == 1 && objects[i] == eLibraryObjectPreampModel)
            continue;
        LibraryDataReadLine(stream); // the object's description
        int object = 0;
        if (!LibraryDataParseHex(LibraryDataReadLine(stream), object))
            return stream;
        const UBYTE j = read.mKey.GetLibraryObjectIndex(static_cast<eLibraryObject>(object));
        // A block out of order is only logged, and its bytes go where its own object number says.
        if (j != i)
            QZ_ERROR("DataIndex: %d != %d", j, i);
        const QString line = LibraryDataReadLine(stream);
        if (line.size() > cLibraryData::kMaxTextLineLength) {
            QZ_ERROR("Library data line longer than %d characters: record dropped", cLibraryData::kMaxTextLineLength);
            return stream;
        }
        const QList<UBYTE> bytes = LibraryDataParseByteLine(line);
        if (j >= read.mDataSize) {
            QZ_ERROR("Invalid Conversion");
            return stream;
        }
        read.mData[j] = bytes;
    }
    // The caller's library changes only here, once all expected blocks are in.
    data = read;
    return stream;
}

// The old form has no label, version or object numbers: a name line, a type word, then one byte
// line per object in the type's order. An empty line or the end of the stream closes the record,
// and objects without a line stay empty.
void cLibraryData::ConvertLegacyV1Library(QTextStream& stream)
{
    static const char* const kLegacyWords[] = {"GATE", "COMP", "ChannelPEQ", "GEQ", "FX", "FXUnitPEQ", "Input", "Mix"};
    const QString name = LibraryDataReadLine(stream);
    const QString word = LibraryDataReadLine(stream);
    int type = 0;
    // The type is the word's place in the table plus one: "GEQ", at index 3, gives 4. Zero stays
    // free to mean no match, and the order of the table must not change.
    for (int i = 0; i < 8; ++i)
        if (word == QLatin1String(kLegacyWords[i]))
            type = i + 1;
    if (type == 0) {
        QZ_ERROR("LIBRARY_INVALID_TYPE detected, parsing libraries has failed. For: %s", qPrintable(word));
        return;
    }
    // Kept whatever its name, as a current record is.
    SetKeyAndResetData(sLibraryKey(name, mKey.mLocation, static_cast<eLibraryType>(type)));
    int index = 0;
    while (!stream.atEnd()) {
        const QString line = LibraryDataReadLine(stream);
        if (line.isEmpty())
            break;
        if (index >= mDataSize) {
            QZ_ERROR("Invalid Conversion");
            return;
        }
        mData[index++] = LibraryDataParseByteLine(line);
    }
}

// Returns false, with the message untouched, for a name the rules refuse or a library too long to
// send.
bool cLibraryData::PutLibraryInMessage(cQZNetMessage& message, UWORD method) const
{
    if (!StoredNameRules::IsSafeName(mKey.mName, "Library"))
        return false;
    // Each list costs its bytes plus a 2-byte count: lists of 3 and 0 bytes add 7 to the header
    // length. The sum is a long, so that the limit is tested before the cast to UWORD could cut
    // the value.
    long length = kMessageHeaderLength;
    for (int i = 0; i < mDataSize; ++i)
        length += 2 + mData[i].size();
    if (length > kMaxMessageLength)
        return false;
    message.mMethod = method;
    message.SetLength(static_cast<UWORD>(length));
    const QByteArray name = StoredNameRules::WireBytesCut(mKey.mName, kMessageNameBytes);
    UBYTE* data = message.GetDataBuffer();
    // The zeros pad a short name and leave a NUL after one that fills all its bytes.
    memset(data, 0, kMessageNameBytes + 1);
    memcpy(data, name.constData(), static_cast<size_t>(name.size()));
    message.SetDataBufferUBYTE(static_cast<UBYTE>(mKey.mLocation), 19);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(mKey.mType), 20);
    message.SetDataBufferUBYTE(mDataSize, 21);
    int offset = kMessageHeaderLength;
    for (int i = 0; i < mDataSize; ++i) {
        // The count comes first even for an empty list, so the position of a list still tells its
        // object, whose number isn't sent.
        message.SetDataBufferUWORD(static_cast<UWORD>(mData[i].size()), offset);
        offset += 2;
        for (UBYTE b : mData[i])
            data[offset++] = b;
    }
    return true;
}
