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
