#pragma once
// Which net object holds each kind of copied setting for a channel, and the
// channel questions copy, paste and reset ask: does it exist, is it stereo,
// does its source have a preamp.
#include "KRX/KRXCommon/ChannelMapper/AudioSource.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/CopyPaste/CopyPasteResetTypes.h"

#include <string>

class cCopyPasteResetContext;

class cCopyPasteResetHelpers
{
public:
    static constexpr int kNameSize = 128;

    // The process's instance, made on first use.
    static cCopyPasteResetHelpers* Instance();
    static void DeleteInstance();

    cCopyPasteResetHelpers() = default;
    virtual ~cCopyPasteResetHelpers() = default;

    // Not owned; none until the mix rack has answered.
    void SetHelpers(const cCopyPasteResetContext* context) { mContext = context; }
    const cCopyPasteResetContext* GetContext() const { return mContext; }

    // Writes the name (at most kNameSize with its end) and returns true; false
    // with an empty name, the reason logged, when the channel has no such object.
    bool GetDataNetObjectName(UBYTE dataType, const sChannelStripKey& key, bool rightSide, char* name) const;

    bool ChannelExists(const sChannelStripKey& key) const;
    bool ChannelIsStereo(const sChannelStripKey& key) const;
    static bool IsMixChannel(const sChannelStripKey& key);
    static bool ChannelCanHaveAudioSource(const sChannelStripKey& key);
    bool ChannelHasPreamp(const sChannelStripKey& key) const;
    sAudioSource GetChannelAudioSource(const sChannelStripKey& key) const;
    bool AudioSourceHasPreamp(const sAudioSource& source) const;
    bool GetPreampNetObjectNameFromAudioSource(const sAudioSource& source, char* name) const;

    static const char* GetMixTypeName(UBYTE type);
    static const char* GetLeftRightString(bool rightSide) { return rightSide ? "Right" : "Left"; }

private:
    std::string Prefix() const;
    UBYTE MixNumber(const sChannelStripKey& key) const;
    // "prefix what, type Channel nn side".
    bool MixName(const char* what, const sChannelStripKey& key, bool rightSide, char* name) const;
    // The prefix, `what`, the channel (n + 1, two digits at least) and `suffix`.
    bool InputName(const char* what, const sChannelStripKey& key, char* name, const char* suffix = "") const;
    static bool Fail(char* name, const char* format, int type);

    bool GetPreampNetObjectName(const sChannelStripKey& key, bool rightSide, char* name) const;
    bool GetDigitalAttenuatorNetObjectName(const sChannelStripKey& key, bool rightSide, char* name) const;
    bool GetPEQNetObjectName(const sChannelStripKey& key, bool rightSide, char* name) const;
    bool GetPEQIntermediateNetObjectName(const sChannelStripKey& key, char* name) const;
    bool GetGEQNetObjectName(const sChannelStripKey& key, bool rightSide, char* name) const;
    bool GetCompressorNetObjectName(const sChannelStripKey& key, bool rightSide, char* name) const;
    bool GetCompressorSCSourceNetObjectName(const sChannelStripKey& key, bool rightSide, char* name) const;
    bool GetDelayNetObjectName(const sChannelStripKey& key, bool rightSide, char* name) const;
    bool GetFXUnitPEQNetObjectName(const sChannelStripKey& key, bool rightSide, char* name) const;
    bool GetFXUnitPEQIntermediateNetObjectName(const sChannelStripKey& key, char* name) const;

    const cCopyPasteResetContext* mContext = nullptr;
};
