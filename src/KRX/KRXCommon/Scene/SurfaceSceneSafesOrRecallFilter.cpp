/*
 * Holds the surface's protect flags and moves them between messages, files and other filters.
 * Layout defines one byte order for both forms, and the other methods walk it: merging, testing
 * and comparing use the list of kFileVersion, while Read asks for the list of the version found in
 * the file. No mixer configuration is carried, so no flag depends on mix numbering.
 */
#include "KRX/KRXCommon/Scene/SurfaceSceneSafesOrRecallFilter.h"

#include "Common/Qt/DebugTrace.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMessage.h"

#include <QByteArray>
#include <QIODevice>

void cSurfaceSceneSafesOrRecallFilter::Reset()
{
    *this = cSurfaceSceneSafesOrRecallFilter();
}

std::vector<bool*> cSurfaceSceneSafesOrRecallFilter::Layout(int version)
{
    using tOther = sSurfaceOtherSceneSafeRecallFilters;
    std::vector<bool*> flags;
    flags.reserve(kMessageLength);
    // Version 3 has two more flags in front, so earlier files start at eBankSwitcherLeft; starting
    // them at eIOPortCard4 would shift every later flag by two bytes.
    const int firstOther = version >= 3 ? tOther::eIOPortCard4 : tOther::eBankSwitcherLeft;
    const int lastOther = version >= 4 ? tOther::eDigitalOutputSampleRate : tOther::eSoftRotaryControls;
    for (int i = firstOther; i <= lastOther; ++i)
        flags.push_back(&mOther.mFlag[i]);
    for (bool& key : mSoftKey)
        flags.push_back(&key);
    SceneFilterLayout::Append(flags, mMIDIStrip);
    if (version >= 2)
        SceneFilterLayout::Append(flags, mSurfacePreamp);
    if (version >= 4)
        SceneFilterLayout::Append(flags, mExpanderPreamp);
    if (version >= 5)
        for (bool& flag : mIPControllers.mFlag)
            flags.push_back(&flag);
    return flags;
}

// Flag bytes plus the sentinel, without the version byte. The steps follow Layout: 8 surface
// preamps take 96 to 104, two leading flags make 106, and 32 IP controller flags take 140 to 172.
// A new version needs a case here, a branch in Layout and a wider range check in Read.
int cSurfaceSceneSafesOrRecallFilter::BlockLength(int version)
{
    switch (version) {
    case 1: return 96;
    case 2: return 104;
    case 3: return 106;
    case 4: return 140;
    case 5: return 172;
    default: return 0;
    }
}

bool cSurfaceSceneSafesOrRecallFilter::AreAnyFiltersSet() const
{
    // Layout hands out writable pointers and so is not const; the flags are only read through them
    // here.
    auto& self = const_cast<cSurfaceSceneSafesOrRecallFilter&>(*this);
    for (const bool* flag : self.Layout(kFileVersion))
        if (*flag)
            return true;
    return false;
}

void cSurfaceSceneSafesOrRecallFilter::Or(const cSurfaceSceneSafesOrRecallFilter& other)
{
    auto& otherFlags = const_cast<cSurfaceSceneSafesOrRecallFilter&>(other);
    const std::vector<bool*> mine = Layout(kFileVersion);
    const std::vector<bool*> theirs = otherFlags.Layout(kFileVersion);
    // Both lists come from the same version, so index i is the same flag in both.
    for (size_t i = 0; i < mine.size(); ++i)
        *mine[i] = *mine[i] || *theirs[i];
}

int cSurfaceSceneSafesOrRecallFilter::AddSceneSafesOrRecallFilterToQZNetMessage(cQZNetMessage& message,
                                                                                 int& position) const
{
    SceneFilterLayout::GrowMessage(message, position + kMessageLength);
    auto& self = const_cast<cSurfaceSceneSafesOrRecallFilter&>(*this);
    for (const bool* flag : self.Layout(kFileVersion))
        message.SetDataBufferUBYTE(BoolToUBYTE(*flag), position++);
    return position;
}

int cSurfaceSceneSafesOrRecallFilter::GetSceneSafesOrRecallFilterFromQZNetMessage(const cQZNetMessage& message,
                                                                                   int& position)
{
    if (position < 0 || message.GetLength() < position + kMessageLength) {
        QZ_ERROR("Truncated Surface SceneSafesOrRecallFilter message: %d bytes from %d", message.GetLength(),
                 position);
        return position;
    }
    for (bool* flag : Layout(kFileVersion))
        *flag = UBYTEToBool(message.GetDataBufferUBYTE(position++));
    return position;
}

bool cSurfaceSceneSafesOrRecallFilter::Read(QIODevice& device)
{
    char versionByte = 0;
    const int version = device.read(&versionByte, 1) == 1 ? static_cast<UBYTE>(versionByte) : -1;
    if (version < 1 || version > 5) {
        QZ_ERROR("Invalid Surface Scene Safes Or Recall Filter Version: %d", version);
        return false;
    }
    const int length = BlockLength(version);
    const QByteArray block = device.read(length);
    if (block.size() != length) {
        QZ_ERROR("Truncated SceneSafesOrRecallFilter");
        return false;
    }
    // Filled from fresh so that flags missing from an older version are reset instead of keeping
    // this object's values.
    cSurfaceSceneSafesOrRecallFilter read;
    const std::vector<bool*> layout = read.Layout(version);
    SceneFilterLayout::Decode(layout, block.constData());
    const int decoded = static_cast<int>(layout.size());
    // layout.size() is the sentinel's index, 171 in version 5. A wrong value is logged but the
    // decoded flags are still taken.
    if (static_cast<UBYTE>(block[decoded]) != kFileSentinel)
        QZ_ERROR("Unexpected Surface Scene Safes Data length: %d", decoded + 1 - length);
    *this = read;
    return true;
}

void cSurfaceSceneSafesOrRecallFilter::Write(QIODevice& device) const
{
    auto& self = const_cast<cSurfaceSceneSafesOrRecallFilter&>(*this);
    // The block starts with the version byte and Encode appends to it, so everything goes out in
    // one write.
    std::vector<char> block(1, static_cast<char>(kFileVersion));
    SceneFilterLayout::Encode(self.Layout(kFileVersion), block);
    block.push_back(static_cast<char>(kFileSentinel));
    device.write(block.data(), static_cast<qint64>(block.size()));
}

bool cSurfaceSceneSafesOrRecallFilter::operator==(const cSurfaceSceneSafesOrRecallFilter& other) const
{
    auto& a = const_cast<cSurfaceSceneSafesOrRecallFilter&>(*this);
    auto& b = const_cast<cSurfaceSceneSafesOrRecallFilter&>(other);
    return SceneFilterLayout::Equal(a.Layout(kFileVersion), b.Layout(kFileVersion));
}

QIODevice& operator<<(QIODevice& device, const cSurfaceSceneSafesOrRecallFilter& filter)
{
    filter.Write(device);
    return device;
}

// A failed Read is not reported here and leaves the filter as it was.
QIODevice& operator>>(QIODevice& device, cSurfaceSceneSafesOrRecallFilter& filter)
{
    filter.Read(device);
    return device;
}
