#pragma once
// Which neighbouring input channels are paired into stereo inputs: 64 flags,
// flag i covering inputs 2i and 2i+1 (counted from 0); any non-zero flag means
// stereo. Three byte forms, each in its own codec:
//   storage (the 64 flag bytes as held in a storage image),
//   message (64 bytes at an offset),
//   text    ("InputConfig.dat": the version 1, then one decimal line per flag).
#include "Common/Qt/QZTypes.h"

#include <QString>

#include <optional>

class cQZNetMessage;
class QTextStream;

struct sIPStereoConfigurationData
{
    static constexpr int kNumberOfPairs = 64;
    UBYTE mStereo[kNumberOfPairs] = {};

    sIPStereoConfigurationData() = default;
    sIPStereoConfigurationData(const sIPStereoConfigurationData& other);
    sIPStereoConfigurationData& operator=(const sIPStereoConfigurationData& other);
    bool operator!=(const sIPStereoConfigurationData& other) const;
    bool operator==(const sIPStereoConfigurationData& other) const { return !(*this != other); }
};

struct sInputConfigurationSettings
{
    sIPStereoConfigurationData mIPStereoConfiguration;

    bool IsPairStereo(int pair) const
    {
        return pair >= 0 && pair < sIPStereoConfigurationData::kNumberOfPairs &&
               mIPStereoConfiguration.mStereo[pair] != 0;
    }

    bool operator==(const sInputConfigurationSettings& other) const
    {
        return mIPStereoConfiguration == other.mIPStereoConfiguration;
    }
    bool operator!=(const sInputConfigurationSettings& other) const { return !(*this == other); }

    static UWORD GetQZNetMessageLength() { return sIPStereoConfigurationData::kNumberOfPairs; }
    UWORD PackQZNetMessage(cQZNetMessage& message, UWORD offset) const;
    UWORD UnpackQZNetMessage(const cQZNetMessage& message, UWORD offset);
};

namespace InputConfigurationCodec {
constexpr int kStorageSize = sIPStereoConfigurationData::kNumberOfPairs;
constexpr int kMessageSize = sIPStereoConfigurationData::kNumberOfPairs;
constexpr int kTextVersion = 1;

void ToStorage(const sInputConfigurationSettings& settings, UBYTE (&bytes)[kStorageSize]);
void FromStorage(const UBYTE (&bytes)[kStorageSize], sInputConfigurationSettings& settings);

UWORD ToMessage(const sInputConfigurationSettings& settings, cQZNetMessage& message, UWORD offset);
UWORD FromMessage(const cQZNetMessage& message, UWORD offset, sInputConfigurationSettings& settings);

void WriteText(QTextStream& stream, const sInputConfigurationSettings& settings);
// Refuses (false, logged, settings unchanged) a version line that is not 1.
// A flag line that is missing or not a number stores 0 for that flag.
bool ReadText(QTextStream& stream, sInputConfigurationSettings& settings);

// "InputConfig.dat" as a whole: nothing at all when it cannot be opened or read.
std::optional<sInputConfigurationSettings> Load(const QString& path);
bool Save(const QString& path, const sInputConfigurationSettings& settings);
} // namespace InputConfigurationCodec

QTextStream& operator<<(QTextStream& stream, const sInputConfigurationSettings& settings);
QTextStream& operator>>(QTextStream& stream, sInputConfigurationSettings& settings);
