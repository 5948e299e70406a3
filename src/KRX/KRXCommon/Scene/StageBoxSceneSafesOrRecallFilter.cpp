/*
 * Merges, compares and serialises the rack's protect flags. Layout lists pointers to the flags in
 * the byte order of one form and version, and the message, file and equality code walk that list,
 * so an order is defined in one place. A file holds a version byte, the mixer configuration, the
 * flags and a sentinel; a message holds the flags first and the configuration last. Mix records
 * are numbered by the filter's own configuration, so FitFilterToMixerConfig has to renumber them
 * when the mixer changes.
 */
#include "KRX/KRXCommon/Scene/StageBoxSceneSafesOrRecallFilter.h"

#include "Common/Qt/DebugTrace.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMessage.h"

#include <QByteArray>
#include <QIODevice>

#include <cstddef>
#include <cstring>

namespace StageBoxSceneFilterLayout {
using tInput = sInputSceneSafeRecallFilter;
using tMix = sMixSceneSafeRecallFilter;
// Inputs in the message form: processing flags first, then the six shared ones.
const int kInputMessageOrder[] = {tInput::eTrim, tInput::eStereoImage, tInput::ePreampModel, tInput::eHPF,
                                  tInput::eInsert, tInput::ePEQ, tInput::eDynamics, tInput::eDelay,
                                  tInput::eDirectOut, tInput::eGain, tInput::eMute, tInput::eImageControls,
                                  tInput::eRouting, tInput::eDCA, tInput::eNameColour};
// Files put the six shared flags before the processing ones, unlike the record's own order that
// messages use. Reordering this table would send bytes of existing files to the wrong flags.
const int kMixFileOrder[] = {tMix::eGain, tMix::eMute, tMix::eImageControls, tMix::eRouting, tMix::eDCA,
                             tMix::eNameColour, tMix::eExternalInputTrim, tMix::eInsert, tMix::ePEQ,
                             tMix::eDynamics, tMix::eDelay, tMix::eGEQ};
} // namespace StageBoxSceneFilterLayout

// Bytes() and the record accessors expose the object as raw bytes, so padding or a moved member
// must stop the build. The offsets add up: 128 inputs of 15 flags end at 1920, 11 configuration
// bytes lead to 1931, and 64 mixes of 12 flags end at 2699.
static_assert(sizeof(cStageBoxSceneSafesOrRecallFilter) == cStageBoxSceneSafesOrRecallFilter::kSize, "flat block");
static_assert(offsetof(cStageBoxSceneSafesOrRecallFilter, mMixerConfiguration) ==
                  cStageBoxSceneSafesOrRecallFilter::kMixerConfigurationOffset,
              "configuration after the inputs");
static_assert(offsetof(cStageBoxSceneSafesOrRecallFilter, mMix) == cStageBoxSceneSafesOrRecallFilter::kMixOffset,
              "mix records");
static_assert(offsetof(cStageBoxSceneSafesOrRecallFilter, mFX) == cStageBoxSceneSafesOrRecallFilter::kFXOffset,
              "FX records");
static_assert(offsetof(cStageBoxSceneSafesOrRecallFilter, mFXSend) ==
                  cStageBoxSceneSafesOrRecallFilter::kFXSendOffset,
              "FX send records");
static_assert(offsetof(cStageBoxSceneSafesOrRecallFilter, mFXReturn) ==
                  cStageBoxSceneSafesOrRecallFilter::kFXReturnOffset,
              "FX return records");
static_assert(offsetof(cStageBoxSceneSafesOrRecallFilter, mDCA) == cStageBoxSceneSafesOrRecallFilter::kDCAOffset,
              "DCA records");

void cStageBoxSceneSafesOrRecallFilter::Reset()
{
    // The default object would also replace the configuration that gives the mix records their
    // numbering, so it is saved first and put back.
    const sMixerConfigurationSettings settings = mMixerConfiguration;
    *this = cStageBoxSceneSafesOrRecallFilter();
    mMixerConfiguration = settings;
}

// The pointers refer to this object's own members and must not outlive it. Message callers pass
// kFileVersion, which yields all 3291 flags.
std::vector<bool*> cStageBoxSceneSafesOrRecallFilter::Layout(eForm form, int version)
{
    using namespace StageBoxSceneFilterLayout;
    std::vector<bool*> flags;
    flags.reserve(kFlagCount);
    for (auto& input : mInput) {
        if (form == eMessageForm) {
            for (int index : kInputMessageOrder)
                flags.push_back(&input.mFlag[index]);
        } else {
            // Files before version 4 have no preamp model byte, so each input takes 14 bytes
            // instead of 15, 128 fewer in total.
            for (int index = 0; index < tInput::eCount; ++index)
                if (version >= 4 || index != tInput::ePreampModel)
                    flags.push_back(&input.mFlag[index]);
        }
    }
    for (auto& mix : mMix) {
        for (int i = 0; i < tMix::eCount; ++i)
            flags.push_back(&mix.mFlag[form == eMessageForm ? i : kMixFileOrder[i]]);
    }
    SceneFilterLayout::Append(flags, mFX);
    SceneFilterLayout::Append(flags, mFXSend);
    SceneFilterLayout::Append(flags, mFXReturn);
    SceneFilterLayout::Append(flags, mDCA);
    using tOther = sStageBoxOtherSceneSafeRecallFilter;
    // Version 1 has a byte after the patch bay flag that belongs to no flag here; the null keeps
    // the following bytes aligned.
    if (version == 1) {
        flags.push_back(&mOther.mFlag[tOther::ePatchBay]);
        flags.push_back(nullptr);
        for (int i = tOther::eOutputPolarity; i <= tOther::eFXGlobalTap; ++i)
            flags.push_back(&mOther.mFlag[i]);
    } else {
        const int last = version == 2 ? tOther::eFXGlobalTap : tOther::eDigitalOutputSampleRate;
        for (int i = 0; i <= last; ++i)
            flags.push_back(&mOther.mFlag[i]);
    }
    SceneFilterLayout::Append(flags, mPreamp);
    if (version >= 3)
        SceneFilterLayout::Append(flags, mExpanderPreamp);
    if (version >= 5)
        for (bool& flag : mIPControllers.mFlag)
            flags.push_back(&flag);
    return flags;
}

// Length of the flag block including its sentinel, without version byte and configuration: version
// 5 has 3291 flags plus 1. Version 4 lacks the 32 IP controller flags, giving 3260. Each number
// has to stay one more than the size of Layout for the same version, because Read uses that size
// as the sentinel's index.
int cStageBoxSceneSafesOrRecallFilter::BlockLength(int version)
{
    switch (version) {
    case 1: return 3065;
    case 2: return 3067;
    case 3: return 3132;
    case 4: return 3260;
    case 5: return 3292;
    default: return 0;
    }
}

namespace StageBoxSceneFilterWalk {
// Calls visit(mix) for the first mix of every bus of the configuration.
template <class tVisit>
void ForEachBus(const sMixerConfigurationSettings& settings, int limit, tVisit visit)
{
    // A stereo bus takes two mixes and is visited once, by its left one: with 0 and 1 a stereo
    // pair and 2 mono, visit gets 0, 2 and then 3.
    for (int mix = 0; mix < limit;) {
        visit(static_cast<UBYTE>(mix));
        mix += settings.IsMixChannelStereoLHS(static_cast<UBYTE>(mix)) ? 2 : 1;
    }
}
} // namespace StageBoxSceneFilterWalk

// Flags of mixes and FX sends count only if settings has them; the other records are tested
// regardless of settings.
bool cStageBoxSceneSafesOrRecallFilter::AreAnyFiltersSet(const sMixerConfigurationSettings& settings) const
{
    for (const auto& input : mInput)
        if (input.AreAnyFiltersSet())
            return true;
    bool any = false;
    StageBoxSceneFilterWalk::ForEachBus(mMixerConfiguration, kMixes, [&](UBYTE mix) {
        // mMix is indexed by the filter's own configuration, so the key is looked up there and
        // only its existence is asked of settings.
        const sChannelStripKey key = mMixerConfiguration.GetChannelStripKeyFromMixNumber(mix);
        if (settings.DoesMixChannelExist(key) && mMix[mix].AreAnyFiltersSet())
            any = true;
    });
    if (any)
        return true;
    for (const auto& fx : mFX)
        if (fx.AreAnyFiltersSet())
            return true;
    const int sends = settings.mNumberOfMonoFXSends + settings.mNumberOfStereoFXSends;
    for (int i = 0; i < sends && i < kFXSends; ++i)
        if (mFXSend[i].AreAnyFiltersSet())
            return true;
    for (const auto& ret : mFXReturn)
        if (ret.AreAnyFiltersSet())
            return true;
    for (const auto& dca : mDCA)
        if (dca.AreAnyFiltersSet())
            return true;
    if (mOther.AreAnyFiltersSet())
        return true;
    for (const auto& preamp : mPreamp)
        if (preamp.AreAnyFiltersSet())
            return true;
    for (const auto& preamp : mExpanderPreamp)
        if (preamp.AreAnyFiltersSet())
            return true;
    return mIPControllers.AreAnyFiltersSet();
}

// Merges by index and keeps this filter's configuration, so the mix flags only line up if both
// filters use the same mix numbering.
void cStageBoxSceneSafesOrRecallFilter::Or(const cStageBoxSceneSafesOrRecallFilter& other)
{
    for (int i = 0; i < kInputs; ++i)
        mInput[i].Or(other.mInput[i]);
    for (int i = 0; i < kMixes; ++i)
        mMix[i].Or(other.mMix[i]);
    for (int i = 0; i < kFXUnits; ++i)
        mFX[i].Or(other.mFX[i]);
    for (int i = 0; i < kFXSends; ++i)
        mFXSend[i].Or(other.mFXSend[i]);
    for (int i = 0; i < kFXReturns; ++i)
        mFXReturn[i].Or(other.mFXReturn[i]);
    for (int i = 0; i < kDCAs; ++i)
        mDCA[i].Or(other.mDCA[i]);
    mOther.Or(other.mOther);
    for (int i = 0; i < kPreamps; ++i) {
        mPreamp[i].Or(other.mPreamp[i]);
        mExpanderPreamp[i].Or(other.mExpanderPreamp[i]);
    }
    mIPControllers.Or(other.mIPControllers);
}

int cStageBoxSceneSafesOrRecallFilter::AddSceneSafesOrRecallFilterToQZNetMessage(cQZNetMessage& message,
                                                                                  int& position) const
{
    // Growing once up front, for 3291 flags and 11 configuration bytes, makes room for all the
    // writes below.
    SceneFilterLayout::GrowMessage(message, position + kMessageLength);
    // The layout only reads through the pointers.
    auto& self = const_cast<cStageBoxSceneSafesOrRecallFilter&>(*this);
    for (bool* flag : self.Layout(eMessageForm, kFileVersion))
        message.SetDataBufferUBYTE(BoolToUBYTE(*flag), position++);
    position = mMixerConfiguration.PackQZNetMessage(message, static_cast<UWORD>(position));
    return position;
}

int cStageBoxSceneSafesOrRecallFilter::GetSceneSafesOrRecallFilterFromQZNetMessage(const cQZNetMessage& message,
                                                                                    int& position)
{
    if (position < 0 || message.GetLength() < position + kMessageLength) {
        QZ_ERROR("Truncated StageBox SceneSafesOrRecallFilter message: %d bytes from %d", message.GetLength(),
                 position);
        return position;
    }
    for (bool* flag : Layout(eMessageForm, kFileVersion))
        *flag = UBYTEToBool(message.GetDataBufferUBYTE(position++));
    position = mMixerConfiguration.UnpackQZNetMessage(message, static_cast<UWORD>(position));
    return position;
}

// Moves each bus's flags to the mix number the same bus has in settings; buses missing there lose
// theirs. A bus at mix 4 that settings puts at mix 6 has mMix[4] copied to fitted[6].
void cStageBoxSceneSafesOrRecallFilter::FitFilterToMixerConfig(const sMixerConfigurationSettings& settings)
{
    if (!(mMixerConfiguration != settings))
        return;
    // A separate array is needed because old and new numbers overlap: writing in place could
    // overwrite a record not yet moved.
    sMixSceneSafeRecallFilter fitted[kMixes];
    StageBoxSceneFilterWalk::ForEachBus(mMixerConfiguration, kMixes, [&](UBYTE mix) {
        const sChannelStripKey key = mMixerConfiguration.GetChannelStripKeyFromMixNumber(mix);
        if (!settings.DoesMixChannelExist(key))
            return;
        const UBYTE target = settings.GetNumberOfMixChannel(key);
        if (target < kMixes)
            fitted[target] = mMix[mix];
    });
    for (int i = 0; i < kMixes; ++i)
        mMix[i] = fitted[i];
    // Set last, since the walk and the key lookup above depend on the old numbering.
    mMixerConfiguration = settings;
}

bool cStageBoxSceneSafesOrRecallFilter::Read(QIODevice& device)
{
    char versionByte = 0;
    const int version = device.read(&versionByte, 1) == 1 ? static_cast<UBYTE>(versionByte) : -1;
    if (version < 1 || version > 5) {
        QZ_ERROR("Invalid StageBox Scene Safes Or Recall Filter Version: %d", version);
        return false;
    }
    // The configuration and the flag block are taken together or not at all.
    cStageBoxSceneSafesOrRecallFilter read;
    if (!MixerConfigurationCodec::Read(device, read.mMixerConfiguration))
        return false;
    const int length = BlockLength(version);
    const QByteArray block = device.read(length);
    if (block.size() != length) {
        QZ_ERROR("Truncated SceneSafesOrRecallFilter");
        return false;
    }
    // Flags an older version lacks are not in the list, so they keep the value of a newly made
    // filter.
    const std::vector<bool*> layout = read.Layout(eFileForm, version);
    SceneFilterLayout::Decode(layout, block.constData());
    const int decoded = static_cast<int>(layout.size());
    // The list is one shorter than the block, so its size is the sentinel's index, 3291 for
    // version 5. A mismatch is only logged; the flags are still taken.
    if (static_cast<UBYTE>(block[decoded]) != kFileSentinel)
        QZ_ERROR("Unexpected StageBox Scene Safes Data length: %d", decoded + 1 - length);
    *this = read;
    return true;
}

bool cStageBoxSceneSafesOrRecallFilter::operator==(const cStageBoxSceneSafesOrRecallFilter& other) const
{
    auto& a = const_cast<cStageBoxSceneSafesOrRecallFilter&>(*this);
    auto& b = const_cast<cStageBoxSceneSafesOrRecallFilter&>(other);
    return SceneFilterLayout::Equal(a.Layout(eMessageForm, kFileVersion), b.Layout(eMessageForm, kFileVersion)) &&
           mMixerConfiguration == other.mMixerConfiguration;
}

void cStageBoxSceneSafesOrRecallFilter::Write(QIODevice& device) const
{
    const char version = static_cast<char>(kFileVersion);
    device.write(&version, 1);
    device << mMixerConfiguration;
    // The layout only reads through the pointers.
    auto& self = const_cast<cStageBoxSceneSafesOrRecallFilter&>(*this);
    std::vector<char> block;
    SceneFilterLayout::Encode(self.Layout(eFileForm, kFileVersion), block);
    block.push_back(static_cast<char>(kFileSentinel));
    device.write(block.data(), static_cast<qint64>(block.size()));
}

QIODevice& operator<<(QIODevice& device, const cStageBoxSceneSafesOrRecallFilter& filter)
{
    filter.Write(device);
    return device;
}

// Drops Read's result: a failure leaves the filter unchanged, and a caller that needs to know of
// it must use Read.
QIODevice& operator>>(QIODevice& device, cStageBoxSceneSafesOrRecallFilter& filter)
{
    filter.Read(device);
    return device;
}

namespace SceneFilterLayout {

void Decode(const tLayout& layout, const char* bytes)
{
    for (size_t i = 0; i < layout.size(); ++i)
        if (layout[i])
            *layout[i] = UBYTEToBool(static_cast<UBYTE>(bytes[i]));
}

// Appends to what bytes already holds, so a caller may put a header in front. A null entry still
// writes a 0 to keep later positions; the extra reserved byte leaves room for the sentinel.
void Encode(const tLayout& layout, std::vector<char>& bytes)
{
    bytes.reserve(bytes.size() + layout.size() + 1);
    for (const bool* flag : layout)
        bytes.push_back(static_cast<char>(flag ? BoolToUBYTE(*flag) : 0));
}

void GrowMessage(cQZNetMessage& message, int end)
{
    if (message.GetLength() >= end)
        return;
    // Growing past the capacity replaces the buffer: keep what the caller wrote.
    const std::vector<UBYTE> kept(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
    message.SetLength(static_cast<UWORD>(end));
    if (!kept.empty())
        std::memcpy(message.GetDataBuffer(), kept.data(), kept.size());
}

} // namespace SceneFilterLayout
