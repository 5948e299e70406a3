#pragma once
// Seeded damaged versions of a good stored file, for the readers' storms: the
// file cut short, single bytes flipped, its length and count fields set to
// what a damaged drive or another program leaves there, another kind's
// header in front. The same seed gives the same files, so a failure names
// one file that can be made again.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

struct sDamagedFile
{
    std::string mWhat; // how it was damaged, for the failure message
    QByteArray mBytes;
};

// A length or count field of the good file: where it is and how wide.
struct sCountField
{
    int mOffset;
    int mWidth;         // 1, 2 or 4 bytes
    bool mBigEndian = true;
};

struct sDamageOptions
{
    int mCuts = 64;                    // cut lengths; a file no longer is cut at every length
    int mFlips = 48;                   // single bytes flipped at seeded positions
    std::vector<sCountField> mFields;  // each set to 0, 0xFF.., one more, huge
    std::vector<QByteArray> mForeignHeaders; // another kind's file start put in front of the body
    // Length fields set to each size with that many bytes really there: the
    // block the field counts (it starts right after the field) grown with
    // seeded bytes, so a reader that trusts the length reads them all.
    std::vector<std::pair<sCountField, std::uint32_t>> mPresentSizes;
    int mTextLines = 0; // for a text file: lines replaced one by one (TextVersions)
};

namespace DamagedFiles {

inline QByteArray WithField(QByteArray bytes, const sCountField& field, std::uint32_t value)
{
    for (int i = 0; i < field.mWidth; ++i) {
        const int shift = 8 * (field.mBigEndian ? field.mWidth - 1 - i : i);
        if (field.mOffset + i < bytes.size())
            bytes[field.mOffset + i] = char((value >> shift) & 0xFF);
    }
    return bytes;
}

inline std::uint32_t FieldValue(const QByteArray& bytes, const sCountField& field)
{
    std::uint32_t value = 0;
    for (int i = 0; i < field.mWidth && field.mOffset + i < bytes.size(); ++i) {
        const int shift = 8 * (field.mBigEndian ? field.mWidth - 1 - i : i);
        value |= std::uint32_t(static_cast<unsigned char>(bytes[field.mOffset + i])) << shift;
    }
    return value;
}

inline std::vector<sDamagedFile> TextVersions(const QByteArray& good, std::uint32_t seed, int lines = 24);

// Every damaged version of `good` the options ask for, the same for the same seed.
inline std::vector<sDamagedFile> Versions(const QByteArray& good, std::uint32_t seed, const sDamageOptions& options)
{
    std::vector<sDamagedFile> out;
    std::mt19937 random(seed);
    out.push_back({"empty", QByteArray()});

    std::vector<int> cuts;
    if (good.size() <= options.mCuts) {
        for (int length = 1; length < good.size(); ++length)
            cuts.push_back(length);
    } else {
        std::uniform_int_distribution<int> any(1, good.size() - 1);
        cuts = {1, 2, good.size() - 2, good.size() - 1};
        while (int(cuts.size()) < options.mCuts)
            cuts.push_back(any(random));
        // Cut just before, inside and just after each field too.
        for (const sCountField& field : options.mFields)
            for (int length : {field.mOffset, field.mOffset + 1, field.mOffset + field.mWidth})
                if (length > 0 && length < good.size())
                    cuts.push_back(length);
    }
    for (int length : cuts)
        out.push_back({"cut at " + std::to_string(length), good.left(length)});

    if (!good.isEmpty()) {
        std::uniform_int_distribution<int> position(0, good.size() - 1);
        std::uniform_int_distribution<int> mask(1, 255);
        for (int i = 0; i < options.mFlips; ++i) {
            QByteArray bytes = good;
            const int at = position(random);
            const int with = mask(random);
            bytes[at] = char(bytes[at] ^ with);
            out.push_back({"byte " + std::to_string(at) + " xor " + std::to_string(with), bytes});
        }
    }

    for (const sCountField& field : options.mFields) {
        const std::uint32_t all = field.mWidth >= 4 ? 0xFFFFFFFFu : (1u << (8 * field.mWidth)) - 1;
        const std::uint32_t was = FieldValue(good, field);
        const std::uint32_t values[] = {0u, all, was + 1, was - 1, all / 2 + 1, std::uint32_t(good.size())};
        for (std::uint32_t value : values)
            out.push_back({"field at " + std::to_string(field.mOffset) + " = " + std::to_string(value),
                           WithField(good, field, value & all)});
    }

    for (const auto& [field, size] : options.mPresentSizes) {
        const std::uint32_t was = FieldValue(good, field);
        if (size <= was)
            continue;
        QByteArray grown(int(size - was), '\0');
        std::uniform_int_distribution<int> byte(0, 255);
        for (char& c : grown)
            c = char(byte(random));
        QByteArray bytes = WithField(good, field, size);
        bytes.insert(field.mOffset + field.mWidth + int(was), grown);
        out.push_back({"field at " + std::to_string(field.mOffset) + " = " + std::to_string(size) + ", all there",
                       bytes});
    }

    for (const QByteArray& header : options.mForeignHeaders) {
        out.push_back({"another kind's header in front", header + good});
        out.push_back({"another kind's header over the start", header + good.mid(header.size())});
    }
    if (options.mTextLines > 0) {
        for (sDamagedFile& text : TextVersions(good, seed, options.mTextLines))
            out.push_back(std::move(text));
    }
    return out;
}

// Lines of a text file replaced one by one (a seeded sample) with what a
// damaged or hand-edited file holds there.
inline std::vector<sDamagedFile> TextVersions(const QByteArray& good, std::uint32_t seed, int lines)
{
    std::vector<sDamagedFile> out;
    const QList<QByteArray> all = good.split('\n');
    if (all.isEmpty())
        return out;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> line(0, all.size() - 1);
    const QByteArray replacements[] = {"", "0", "-1", "ffffffff", "4294967296", "99999999999999999999",
                                       "[", "x,y,z,", "1,2,3,4,5,6,7,8,9,a,b,c,d,e,f,10,11,12,13,14,15,"};
    for (int i = 0; i < lines; ++i) {
        const int at = line(random);
        for (const QByteArray& with : replacements) {
            QList<QByteArray> copy = all;
            copy[at] = with;
            out.push_back({"line " + std::to_string(at) + " = \"" + with.toStdString() + "\"", copy.join('\n')});
        }
        QList<QByteArray> dropped = all;
        dropped.removeAt(at);
        out.push_back({"line " + std::to_string(at) + " dropped", dropped.join('\n')});
    }
    return out;
}

// ---- tar headers, for archives whose compression layer is whole

constexpr int kTarBlock = 512;

// The offsets of the entry headers of an uncompressed tar, walked by their
// octal size fields, up to the end marker.
inline std::vector<int> TarHeaders(const QByteArray& tar)
{
    std::vector<int> headers;
    for (int at = 0; at + kTarBlock <= tar.size();) {
        const QByteArray header = tar.mid(at, kTarBlock);
        if (header.count('\0') == kTarBlock)
            break;
        headers.push_back(at);
        bool ok = false;
        const qint64 size = header.mid(124, 12).trimmed().replace('\0', "").toLongLong(&ok, 8);
        at += kTarBlock + int(((ok ? size : 0) + kTarBlock - 1) / kTarBlock * kTarBlock);
    }
    return headers;
}

// Sets the header's checksum to what its other bytes sum to, as a writer does.
inline void FixTarChecksum(QByteArray& tar, int header)
{
    unsigned sum = 0;
    for (int i = 0; i < kTarBlock; ++i)
        sum += (i >= 148 && i < 156) ? unsigned(' ') : unsigned(static_cast<unsigned char>(tar[header + i]));
    const QByteArray field = QByteArray::number(sum, 8).rightJustified(6, '0') + QByteArray("\0 ", 2);
    tar.replace(header + 148, 8, field);
}

// A header field overwritten with these bytes (cut or padded with NULs to its width).
inline QByteArray WithTarField(QByteArray tar, int header, int offset, int width, const QByteArray& value,
                               bool fixChecksum = true)
{
    QByteArray field = value.left(width);
    field.append(QByteArray(width - field.size(), '\0'));
    tar.replace(header + offset, width, field);
    if (fixChecksum)
        FixTarChecksum(tar, header);
    return tar;
}

// One pax extended record: its length counts itself.
inline QByteArray PaxRecord(const QByteArray& key, const QByteArray& value)
{
    const QByteArray body = " " + key + "=" + value + "\n";
    int length = body.size() + 1;
    while (QByteArray::number(length).size() + body.size() != length)
        ++length;
    return QByteArray::number(length) + body;
}

// A header of its own (ustar, checksum right) with this type and name,
// followed by its data padded to whole blocks.
inline QByteArray TarEntry(const QByteArray& name, char type, const QByteArray& data, qint64 declaredSize = -1,
                           const QByteArray& link = QByteArray())
{
    QByteArray entry(kTarBlock, '\0');
    entry.replace(157, std::min<int>(link.size(), 100), link.left(100));
    entry.replace(0, std::min<int>(name.size(), 100), name.left(100));
    entry.replace(100, 8, QByteArray("0000644", 8));
    entry.replace(108, 8, QByteArray("0000000", 8));
    entry.replace(116, 8, QByteArray("0000000", 8));
    const qint64 size = declaredSize >= 0 ? declaredSize : data.size();
    entry.replace(124, 12, QByteArray::number(size, 8).rightJustified(11, '0') + QByteArray(1, '\0'));
    entry.replace(136, 12, QByteArray("00000000000", 12));
    entry[156] = type;
    entry.replace(257, 8, QByteArray("ustar\0" "00", 8));
    FixTarChecksum(entry, 0);
    QByteArray padded = data;
    padded.append(QByteArray((kTarBlock - data.size() % kTarBlock) % kTarBlock, '\0'));
    return entry + padded;
}

// Damaged versions of an uncompressed tar that a writer of the format could
// still have framed: each kind of header damage on the first entry and on a
// seeded other one, with the checksum made right again (except where the
// checksum is the damage), entries of other kinds put in front, and the tar
// cut at and inside its blocks. `marker` names the file an entry escaping
// the output folder would write; a link in the archive points at `outside`,
// a hard link at the file "kept.dat" there.
inline std::vector<sDamagedFile> TarVersions(const QByteArray& tar, std::uint32_t seed, const QByteArray& marker,
                                             const QByteArray& outside)
{
    std::vector<sDamagedFile> out;
    const std::vector<int> headers = TarHeaders(tar);
    if (headers.empty())
        return out;
    std::mt19937 random(seed);
    std::vector<int> chosen = {headers.front()};
    if (headers.size() > 1)
        chosen.push_back(headers[std::uniform_int_distribution<size_t>(1, headers.size() - 1)(random)]);
    chosen.push_back(headers.back());

    struct sField { const char* mWhat; int mOffset; int mWidth; QByteArray mValue; };
    const QByteArray longName(100, 'N');
    const QByteArray huge = QByteArray("\x80", 1) + QByteArray(11, '\x7f');       // base-256, about 2^95
    const QByteArray negative = QByteArray(12, '\xff');                          // base-256, -1
    const QByteArray barelyNegative = QByteArray("\xff", 1) + QByteArray(11, '\x80');
    const std::vector<sField> fields = {
        {"size garbage", 124, 12, "zzzzzzzzzzz"},
        {"size all spaces", 124, 12, QByteArray(12, ' ')},
        {"size octal huge", 124, 12, "77777777777"},
        {"size 12 digits no end", 124, 12, "777777777777"},
        {"size base-256 huge", 124, 12, huge},
        {"size base-256 -1", 124, 12, negative},
        {"size base-256 very negative", 124, 12, barelyNegative},
        {"size 8 too many", 124, 12, "00000000017"},
        {"size one block past the end", 124, 12, QByteArray::number(qint64(tar.size()), 8)},
        {"size zero", 124, 12, "00000000000"},
        {"size with a sign", 124, 12, "-0000000001"},
        {"name without an end", 0, 100, longName},
        {"name and prefix without an end", 345, 155, QByteArray(155, 'P')},
        {"name empty", 0, 100, ""},
        {"name absolute", 0, 100, "/" + marker},
        {"name leaves the folder", 0, 100, "Show/../../../../" + marker},
        {"name of control bytes", 0, 100, QByteArray("Show/\x01\x7f\x1b", 8)},
        {"link name without an end", 157, 100, longName},
        {"mode garbage", 100, 8, "9x9x9x9"},
        {"mode set-id and sticky", 100, 8, "0007777"},
        {"uid huge", 108, 8, QByteArray(8, '\xff')},
        {"mtime base-256 huge", 136, 12, huge},
        {"mtime negative", 136, 12, negative},
        {"magic garbage", 257, 8, "qwerty\x01\x02"},
        {"magic of GNU tar", 257, 8, QByteArray("ustar  \0", 8)},
        {"uname without an end", 265, 32, QByteArray(32, 'U')},
        {"devmajor garbage", 329, 8, QByteArray(8, '\xff')},
    };
    for (int header : chosen) {
        const std::string at = " of the header at " + std::to_string(header);
        for (const sField& field : fields)
            out.push_back({field.mWhat + at, WithTarField(tar, header, field.mOffset, field.mWidth, field.mValue)});
        // Every kind of entry in the file's place: links, devices, a folder,
        // long-name and extended headers whose data is the entry's own.
        for (char type : {'1', '2', '3', '4', '5', '6', '7', 'L', 'K', 'x', 'g', 'S', 'V', 'M', 'D', 'N', 'Z', '\xff'})
            out.push_back({std::string("type '") + type + "'" + at, WithTarField(tar, header, 156, 1, QByteArray(1, type))});
        out.push_back({"checksum wrong" + at, WithTarField(tar, header, 148, 8, "0000001", false)});
        out.push_back({"checksum garbage" + at, WithTarField(tar, header, 148, 8, "zzzzzzz", false)});
        out.push_back({"checksum empty" + at, WithTarField(tar, header, 148, 8, "", false)});
        std::uniform_int_distribution<int> position(0, kTarBlock - 1);
        std::uniform_int_distribution<int> mask(1, 255);
        for (int i = 0; i < 6; ++i) {
            const int where = position(random);
            QByteArray bytes = tar;
            bytes[header + where] = char(bytes[header + where] ^ mask(random));
            FixTarChecksum(bytes, header);
            out.push_back({"header byte " + std::to_string(where) + " flipped" + at, bytes});
        }
        // Cut inside the header, right after it, and inside its data.
        for (int length : {header + 1, header + 156, header + kTarBlock - 1, header + kTarBlock, header + kTarBlock + 1})
            if (length < tar.size())
                out.push_back({"tar cut at " + std::to_string(length), tar.left(length)});
    }
    // Entries of other kinds in front of a whole tar: long names and
    // extended headers with damaged records, links out of the folder and a
    // file written through them, a declared size past the data.
    const QByteArray up = "../../../../../" + marker;
    const std::pair<const char*, QByteArray> fronts[] = {
        {"GNU long name without an end", TarEntry("././@LongLink", 'L', QByteArray(3000, 'L'))},
        {"GNU long name of 1 GiB", TarEntry("././@LongLink", 'L', "Show/x", 1ll << 30)},
        {"GNU long name leaving the folder", TarEntry("././@LongLink", 'L', "Show/" + up + QByteArray(1, '\0'))},
        {"GNU long link name huge", TarEntry("././@LongLink", 'K', QByteArray(600, 'K'), 077777777777ll)},
        {"pax record longer than its header", TarEntry("PaxHeader", 'x', "99999 path=Show/x\n")},
        {"pax record of length 0", TarEntry("PaxHeader", 'x', "0 path=Show/x\n")},
        {"pax record of negative length", TarEntry("PaxHeader", 'x', "-5 path=Show/x\n")},
        {"pax record without a key", TarEntry("PaxHeader", 'x', "6 =xy\n")},
        {"pax record without a line end", TarEntry("PaxHeader", 'x', "13 path=Show/")},
        {"pax size huge", TarEntry("PaxHeader", 'x', "30 size=999999999999999999999\n")},
        {"pax size negative", TarEntry("PaxHeader", 'x', "14 size=-4096\n")},
        {"pax path leaving the folder", TarEntry("PaxHeader", 'x', PaxRecord("path", "Show/" + up))},
        {"pax link path out", TarEntry("PaxHeader", 'x', PaxRecord("linkpath", outside)) +
                                  TarEntry("Show/way", '2', "")},
        {"global pax of 1 GiB", TarEntry("GlobalHead", 'g', "", 1ll << 30)},
        {"symbolic link out and a file through it",
         TarEntry("Show/way", '2', "", -1, outside) + TarEntry("Show/way/" + marker, '0', "x")},
        {"hard link out and a file over it",
         TarEntry("Show/hard", '1', "", -1, outside + "/kept.dat") + TarEntry("Show/hard", '0', "changed")},
        {"file declared past the data", TarEntry("Show/Version.dat", '0', "1\n", 1ll << 20)},
    };
    for (const auto& [what, front] : fronts) {
        out.push_back({std::string(what) + " in front", front + tar});
        // And in place of the end: an entry after the last one.
        out.push_back({std::string(what) + " at the end", tar.left(headers.back()) + front + tar.mid(headers.back())});
    }
    // The end marker missing, or only half there.
    int end = headers.back();
    {
        bool ok = false;
        const qint64 size = tar.mid(end + 124, 12).replace('\0', "").trimmed().toLongLong(&ok, 8);
        end += kTarBlock + int(((ok ? size : 0) + kTarBlock - 1) / kTarBlock * kTarBlock);
    }
    out.push_back({"no end marker", tar.left(end)});
    out.push_back({"half an end marker", tar.left(end + kTarBlock)});
    return out;
}

// A line file (one record a line) damaged as a full drive, a crash or another
// program leaves it: one huge line with no end, a huge line before the good
// ones, binary rubbish with zero bytes, carriage returns, text that is not
// UTF-8, and the good lines repeated past any reader's count.
inline std::vector<sDamagedFile> LineFileVersions(const QByteArray& good, std::uint32_t seed)
{
    std::vector<sDamagedFile> out;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    const QByteArray huge(300 * 1024, 'x');
    out.push_back({"one huge line without an end", huge});
    out.push_back({"a huge line before the good ones", huge + "\n" + good});
    out.push_back({"a huge line after the good ones", good + huge});
    QByteArray binary(4096, '\0');
    for (char& c : binary)
        c = char(byte(random));
    out.push_back({"binary rubbish", binary});
    out.push_back({"binary rubbish after the good lines", good + binary});
    out.push_back({"zero bytes only", QByteArray(2048, '\0')});
    out.push_back({"line ends only", QByteArray(5000, '\n')});
    QByteArray crlf = good;
    crlf.replace("\n", "\r\n");
    out.push_back({"carriage returns before the line ends", crlf});
    QByteArray notUtf8 = good;
    for (int i = 0; i < notUtf8.size(); i += 7)
        if (notUtf8[i] != '\n')
            notUtf8[i] = char(0xC3 + (i % 3) * 0x1D);
    out.push_back({"bytes that are not UTF-8", notUtf8});
    QByteArray many;
    while (many.size() < 200 * 1024)
        many += good;
    out.push_back({"the good lines repeated past 200 KB", many});
    return out;
}

// A settings (ini) file with the value of each "key=value" line replaced in
// turn by what a hand edit, another version or a damaged disk leaves there:
// empty, words for numbers, numbers past every range, a list for a single
// value, a value of another type, a cut or foreign variant record.
inline std::vector<sDamagedFile> IniValueVersions(const QByteArray& good)
{
    std::vector<sDamagedFile> out;
    const QList<QByteArray> lines = good.split('\n');
    const QByteArray values[] = {"",
                                 "abc",
                                 "-1",
                                 "-2147483649",
                                 "4294967296",
                                 "99999999999999999999",
                                 "1, 2, 3",
                                 "true",
                                 "@Invalid()",
                                 "@ByteArray(\\0\\0\\0\\x1)",
                                 "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x4QUrl)",
                                 "@Rect(-2147483648 -2147483648 2147483647 2147483647)",
                                 "@Size(-5 -5)",
                                 QByteArray(4000, 'z')};
    for (int at = 0; at < lines.size(); ++at) {
        const int equals = lines[at].indexOf('=');
        if (equals <= 0 || lines[at].startsWith('['))
            continue;
        for (const QByteArray& value : values) {
            QList<QByteArray> copy = lines;
            copy[at] = lines[at].left(equals + 1) + value;
            out.push_back({"value of " + lines[at].left(equals).toStdString() + " = \"" +
                               value.left(40).toStdString() + "\"",
                           copy.join('\n')});
        }
    }
    return out;
}

// A small text file of a show's area, damaged every way above: cut at every
// length, flipped, lines replaced, other kinds' first lines in front, and the
// line-file damage (huge lines, binary, repeats).
inline std::vector<sDamagedFile> ShowAreaFileVersions(const QByteArray& good, std::uint32_t seed)
{
    sDamageOptions options;
    options.mCuts = 64;
    options.mFlips = 40;
    options.mTextLines = 5;
    options.mForeignHeaders = {QByteArray("[Library Data Version]\n2\n"), QByteArray("257\n")};
    std::vector<sDamagedFile> all = Versions(good, seed, options);
    for (sDamagedFile& damaged : LineFileVersions(good, seed))
        all.push_back(std::move(damaged));
    return all;
}

inline bool Write(const QString& path, const QByteArray& bytes)
{
    QFile::remove(path);
    QDir(path).removeRecursively();
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A folder where the reader expects its file.
inline bool FolderInstead(const QString& path)
{
    QFile::remove(path);
    return QDir().mkpath(path);
}

inline QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace DamagedFiles
