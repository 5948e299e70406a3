#pragma once
// How the 64 mix channels (mix numbers 0 to 63) are divided between groups,
// auxes, FX sends, mains, PAFL buses and matrices: a plain eleven-byte value
// and the queries that turn a mix number into a channel strip and back.
//
// The value has three byte forms, each kept by its own codec so that none is
// mistaken for another:
//   storage (the eleven fields in declaration order, as held in a storage image),
//   message (11 bytes: matrices before the main mode),
//   file    ("MixConfig.dat", 13 bytes: version 1, data, sentinel 23).
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"

#include <QByteArray>
#include <QString>

#include <optional>

class cQZNetMessage;
class QIODevice;

enum eMainMixMode : int {
    eMainMixNone = 0,
    eMainMixLR = 1,
    eMainMixLRMsum = 2,
    eMainMixLRM = 3,
    eMainMixLCR = 4,
    eMainMix51Surround = 5,
};

struct sMixerConfigurationSettings
{
    static constexpr UBYTE kMaxMixes = 64;
    static constexpr UBYTE kMaxFXSends = 16;
    static constexpr UBYTE kNoMix = 255;

    UBYTE mNumberOfMonoGroups = 0;
    UBYTE mNumberOfStereoGroups = 0;
    UBYTE mNumberOfMonoFXSends = 0;
    UBYTE mNumberOfStereoFXSends = 0;
    UBYTE mNumberOfMonoAuxes = 0;
    UBYTE mNumberOfStereoAuxes = 0;
    UBYTE mMainMixMode = eMainMixNone;
    bool mMainLRStereo = false;
    UBYTE mNumberOfStereoMatrices = 0;
    UBYTE mNumberOfMonoMatrices = 0;
    UBYTE mNumberOfPAFLs = 0;

    UBYTE GetNumberOfMainMixChannels() const;
    static UBYTE GetNumberOfMainMixChannels(eMainMixMode mode);
    UBYTE GetNumberOfActiveMainMixChannels() const;
    bool IsMainChannelStripNumberValid(UBYTE number) const;

    eChannelStripType GetChannelStripTypeFromMixNumber(UBYTE mix) const;
    UBYTE GetChannelStripTypeNumberFromMixNumber(UBYTE mix) const;
    sChannelStripKey GetChannelStripKeyFromMixNumber(UBYTE mix) const;
    // Null when the mix number has no type.
    QString GetChannelStripTypeNameFromMixNumber(UBYTE mix) const;
    // "Left", "Right", empty, or null for a mix number of no strip type.
    QString GetChannelStripStereoSideNameFromMixNumber(UBYTE mix) const;
    bool IsMixChannelStereo(UBYTE mix) const;
    bool IsMixChannelStereoLHS(UBYTE mix) const;

    UBYTE GetNumberOfMixChannel(eChannelStripType type, UBYTE number) const;
    UBYTE GetNumberOfMixChannel(const sChannelStripKey& key) const { return GetNumberOfMixChannel(key.mType, key.mNumber); }
    UBYTE GetBusNumberForMix(eChannelStripType type, UBYTE number) const;
    UBYTE GetBusNumberForMix(const sChannelStripKey& key) const { return GetBusNumberForMix(key.mType, key.mNumber); }
    UBYTE GetNumberOfChannels(eChannelStripType type) const;
    UBYTE GetNumberOfMixes() const;
    bool DoesMixChannelExist(eChannelStripType type, UBYTE number) const;
    bool DoesMixChannelExist(const sChannelStripKey& key) const { return DoesMixChannelExist(key.mType, key.mNumber); }
    bool IsValid() const;

    bool operator==(const sMixerConfigurationSettings& other) const;
    bool operator!=(const sMixerConfigurationSettings& other) const { return !(*this == other); }

    // Message form.
    static UWORD GetQZNetMessageLength() { return 11; }
    UWORD PackQZNetMessage(cQZNetMessage& message, UWORD offset) const;
    UWORD UnpackQZNetMessage(const cQZNetMessage& message, UWORD offset);

    // The event line logged when a mix rack accepts a configuration.
    QString SummaryText() const;

private:
    // Main mix channels of the mode; logs an unknown mode and gives 0.
    UBYTE MainCount() const;
    UBYTE ActiveMainCount() const;
    // First mix number of each block in layout order (index: layout block).
    UBYTE BlockStart(int block) const;
    int BlockOfMix(UBYTE mix, UBYTE& offset) const;
};

// The three byte forms. Each reader refuses (false, logged) what it cannot
// read and then leaves the settings unchanged: another file version, or fewer
// bytes than the form holds. A file whose last byte is not the sentinel is
// logged and still loads its eleven fields.
namespace MixerConfigurationCodec {
constexpr int kStorageSize = 11;
constexpr int kMessageSize = 11;
constexpr int kFileSize = 13;
constexpr UBYTE kFileVersion = 1;
constexpr UBYTE kFileSentinel = 23;

void ToStorage(const sMixerConfigurationSettings& settings, UBYTE (&bytes)[kStorageSize]);
void FromStorage(const UBYTE (&bytes)[kStorageSize], sMixerConfigurationSettings& settings);

UWORD ToMessage(const sMixerConfigurationSettings& settings, cQZNetMessage& message, UWORD offset);
UWORD FromMessage(const cQZNetMessage& message, UWORD offset, sMixerConfigurationSettings& settings);

QByteArray ToFile(const sMixerConfigurationSettings& settings);
bool FromFile(const QByteArray& bytes, sMixerConfigurationSettings& settings);
bool Write(QIODevice& device, const sMixerConfigurationSettings& settings);
bool Read(QIODevice& device, sMixerConfigurationSettings& settings);

// "MixConfig.dat" as a whole: nothing at all when it cannot be opened or read.
std::optional<sMixerConfigurationSettings> Load(const QString& path);
bool Save(const QString& path, const sMixerConfigurationSettings& settings);
} // namespace MixerConfigurationCodec

// The file form on a device.
QIODevice& operator<<(QIODevice& device, const sMixerConfigurationSettings& settings);
QIODevice& operator>>(QIODevice& device, sMixerConfigurationSettings& settings);
