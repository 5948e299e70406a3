/*
 * Converts the metering record between its seven bytes and a comma-separated line; the base class
 * is given the names and file location. The two methods mirror each other, so a change to the
 * layout must be made in both.
 */
#include "KRX/Surface/Core/ShowManagement/MeteringRepeaterArchiverRestorer.h"

#include "Common/Qt/DebugTrace.h"

cMeteringRepeaterArchiverRestorer::cMeteringRepeaterArchiverRestorer()
    : cStatusRecordArchiverRestorer("Metering Repeater Archive Restorer", "cMeteringRepeaterArchiverRestorer",
                                    "Metering Repeater", "MeteringRepeater", "MeteringRepeater.dat")
{
}

QByteArray cMeteringRepeaterArchiverRestorer::RecordLine(const UBYTE* data, UWORD length) const
{
    // A short record still gives four fields: the missing bytes read as 0.
    UBYTE record[kRecordLength] = {};
    // Bytes beyond the seventh are ignored.
    for (int i = 0; i < kRecordLength && i < length; ++i)
        record[i] = data[i];
    QByteArray line = QByteArray::number(record[0]) + ',';
    // Offsets 1, 3 and 5 each start a word, high byte first: bytes 2, 0, 10, 1, 44, 0, 0 give
    // "2,10,300,0,".
    for (int offset = 1; offset < kRecordLength; offset += 2)
        line += QByteArray::number((record[offset] << 8) | record[offset + 1]) + ',';
    return line;
}

bool cMeteringRepeaterArchiverRestorer::RecordFromLine(const QStringList& parts, QByteArray& record) const
{
    if (parts.size() < 4) {
        QZ_ERROR("Datalist is missing Data - number of items = %d", static_cast<int>(parts.size()));
        return false;
    }
    // Sized before the indexed writes below, which together fill all seven bytes.
    record.resize(kRecordLength);
    record[0] = static_cast<char>(parts.at(0).toInt(nullptr, 10) & 0xFF);
    for (int field = 1; field < 4; ++field) {
        const int value = parts.at(field).toInt(nullptr, 10) & 0xFFFF;
        // Field 2 lands in bytes 3 and 4: 300 becomes 1, 44.
        record[2 * field - 1] = static_cast<char>(value >> 8);
        record[2 * field] = static_cast<char>(value & 0xFF);
    }
    return true;
}
