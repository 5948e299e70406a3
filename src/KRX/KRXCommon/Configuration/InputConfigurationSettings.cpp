/*
 * Carries the stereo flags of the input pairs between memory, the storage image, network messages
 * and a text file, one byte or one text line per pair. The codec functions do the conversions; the
 * struct's pack and unpack methods and the stream operators only forward to them. Load and Save
 * add file handling around the text form.
 */
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"

#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/SaveFileCommit.h"
#include "QZNet/Core/QZNetMessage.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <cstring>

sIPStereoConfigurationData::sIPStereoConfigurationData(const sIPStereoConfigurationData& other)
{
    std::memcpy(mStereo, other.mStereo, sizeof(mStereo));
}

sIPStereoConfigurationData& sIPStereoConfigurationData::operator=(const sIPStereoConfigurationData& other)
{
    // memcpy must not be given overlapping ranges, so self-assignment is skipped.
    if (this != &other)
        std::memcpy(mStereo, other.mStereo, sizeof(mStereo));
    return *this;
}

// Compares raw bytes, so flags of 1 and 2 count as different although both are non-zero.
bool sIPStereoConfigurationData::operator!=(const sIPStereoConfigurationData& other) const
{
    return std::memcmp(mStereo, other.mStereo, sizeof(mStereo)) != 0;
}

UWORD sInputConfigurationSettings::PackQZNetMessage(cQZNetMessage& message, UWORD offset) const
{
    return InputConfigurationCodec::ToMessage(*this, message, offset);
}

UWORD sInputConfigurationSettings::UnpackQZNetMessage(const cQZNetMessage& message, UWORD offset)
{
    return InputConfigurationCodec::FromMessage(message, offset, *this);
}

namespace InputConfigurationCodec {

void ToStorage(const sInputConfigurationSettings& settings, UBYTE (&bytes)[kStorageSize])
{
    std::memcpy(bytes, settings.mIPStereoConfiguration.mStereo, kStorageSize);
}

void FromStorage(const UBYTE (&bytes)[kStorageSize], sInputConfigurationSettings& settings)
{
    std::memcpy(settings.mIPStereoConfiguration.mStereo, bytes, kStorageSize);
}

// Writes into a message whose length is already set; it does not grow it. The end offset is
// returned even when nothing was written, so the return value does not show success.
UWORD ToMessage(const sInputConfigurationSettings& settings, cQZNetMessage& message, UWORD offset)
{
    const UWORD end = static_cast<UWORD>(offset + kMessageSize);
    if (message.GetLength() < end) {
        QZ_ERROR("Input configuration does not fit the message: length %d, needed %d", message.GetLength(), end);
        return end;
    }
    for (int i = 0; i < kMessageSize; ++i)
        message.SetDataBufferUBYTE(settings.mIPStereoConfiguration.mStereo[i], offset + i);
    return end;
}

UWORD FromMessage(const cQZNetMessage& message, UWORD offset, sInputConfigurationSettings& settings)
{
    const UWORD end = static_cast<UWORD>(offset + kMessageSize);
    // Checked before the first read, so a short message leaves the settings as they were.
    if (!message.RequireLength(end, "sInputConfigurationSettings"))
        return end;
    for (int i = 0; i < kMessageSize; ++i)
        settings.mIPStereoConfiguration.mStereo[i] = message.GetDataBufferUBYTE(offset + i);
    return end;
}

void WriteText(QTextStream& stream, const sInputConfigurationSettings& settings)
{
    stream << kTextVersion << '\n';
    for (int i = 0; i < sIPStereoConfigurationData::kNumberOfPairs; ++i)
        stream << static_cast<int>(settings.mIPStereoConfiguration.mStereo[i]) << '\n';
    // Pushes the buffered text to the device, so that a write error shows in the stream status
    // that Save checks next.
    stream.flush();
}

bool ReadText(QTextStream& stream, sInputConfigurationSettings& settings)
{
    QString line;
    bool isNumber = false;
    // A missing first line leaves isNumber false and is refused like a line that is no number.
    // Because only the low byte is compared, kTextVersion + 256 passes too.
    const int version = stream.readLineInto(&line) ? line.trimmed().toInt(&isNumber, 10) : 0;
    // The version is kept in one byte, as every other line of the file.
    if (!isNumber || (version & 0xFF) != kTextVersion) {
        QZ_ERROR("Invalid Version Number");
        return false;
    }
    // Only the version is judged: a flag line that is missing or no number
    // makes that pair mono, and the other flags still load.
    for (int i = 0; i < sIPStereoConfigurationData::kNumberOfPairs; ++i) {
        const int value = stream.readLineInto(&line) ? line.trimmed().toInt(nullptr, 10) : 0;
        // Only the low byte is kept: 257 becomes 1, 256 becomes 0 and -1 becomes 255.
        settings.mIPStereoConfiguration.mStereo[i] = static_cast<UBYTE>(value & 0xFF);
    }
    return true;
}

// Returns nothing if the file cannot be opened or its version is refused; a file with missing flag
// lines still loads.
std::optional<sInputConfigurationSettings> Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QZ_ERROR("Could not open input configuration file: %s", qPrintable(path));
        return std::nullopt;
    }
    QTextStream stream(&file);
    sInputConfigurationSettings settings;
    if (!ReadText(stream, settings))
        return std::nullopt;
    return settings;
}

bool Save(const QString& path, const sInputConfigurationSettings& settings)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves the earlier file in place.
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Text);
    if (ok) {
        QTextStream stream(&file);
        WriteText(stream, settings);
        // The status is tested first, so text that was not fully written is never committed.
        ok = stream.status() == QTextStream::Ok && cSaveFileCommit::Commit(file);
    }
    if (!ok)
        QZ_ERROR("Could not write input configuration file: %s", qPrintable(path));
    return ok;
}

} // namespace InputConfigurationCodec

QTextStream& operator<<(QTextStream& stream, const sInputConfigurationSettings& settings)
{
    InputConfigurationCodec::WriteText(stream, settings);
    return stream;
}

QTextStream& operator>>(QTextStream& stream, sInputConfigurationSettings& settings)
{
    // The result of ReadText is not passed on: after a refused version the settings keep their
    // earlier values and only the log tells. Callers that need the outcome use ReadText or Load.
    InputConfigurationCodec::ReadText(stream, settings);
    return stream;
}
