#pragma once
// "Channel Ganging": the rack's 16 channel gangs, kept in the storage image.
// For each ganged processing attribute it queues bidirectional links between
// the same parameters of the members' processing objects; for fader, mute,
// pans and routing it copies the first member's mixer settings to the others
// when the gang is linked, and the mixers ask it about membership afterwards.
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/StageBox/Core/Mixers/ChannelGangingBase.h"
#include "QZNet/Core/NetObject.h"

#include <functional>

class cNonVolatileStorageManager;

class cChannelGangingMaster : public cNetObject, public cChannelGangingBase
{
public:
    static constexpr const char* kObjectName = "Channel Ganging";
    static constexpr int kNumberOfGangs = 16;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kRecordLength = 1 + sChannelGang::kMembers + sChannelGang::kAttributeCount;
    static_assert(kRecordLength == sChannelGang::kMessageLength, "one gang message for both ends");
    static constexpr UWORD kStatusLength = 1 + kNumberOfGangs * kRecordLength;
    static constexpr UBYTE kLink = 0;
    static constexpr UBYTE kRemove = 255;
    // The attribute flags in record order.
    enum eAttribute { eTrim, ePolarity, eFilter, eGate, ePEQ, eCompressor, eGEQ, eSpare, eDelay };

    explicit cChannelGangingMaster(cNonVolatileStorageManager& storage);
    ~cChannelGangingMaster() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void NewChannelGang(UBYTE gang, const sChannelGang& newGang);
    void LinkGang(UBYTE gang, UBYTE remove);
    void LinkGangs();
    void UnlinkGangs();
    bool GetPreventGangLinking() const { return mPreventLinking; }
    void SetPreventGangLinking(bool prevent) { mPreventLinking = prevent; }
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    void NewInputStereoConfiguration();
    // Brings the later members of every input gang to the first member's
    // fader, mute, pans and routing again, links untouched: the engine calls
    // it once the inputs of a changed pair have their fresh mixer settings,
    // which they take after the gangs were linked again.
    void CopyInputGangMixerSettings();
    void NewMixerConfiguration();

    bool IsInputInGang(UBYTE input) const override;
    UBYTE GetInputGangNumber(UBYTE input) const override;
    bool IsMixInGang(UBYTE bus) const override;
    UBYTE GetMixGangNumber(UBYTE bus) const override;
    const sChannelGang* GetGang(UBYTE gang) const override;
    void InformOtherObjectsOfNewGangSettings(UBYTE gang);

    void GangGates(UBYTE remove, const char* first, const char* second);
    void GangCompressors(UBYTE remove, const char* first, const char* second);
    void GangGEQs(UBYTE remove, const char* first, const char* second);

    // The gang record of a message or status at an offset.
    static void PackGang(const sChannelGang& gang, UBYTE* out);
    static sChannelGang UnpackGang(const UBYTE* in);
    static sChannelGang DefaultGang();

private:
    void SetStatus(const cQZNetMessage& message);
    void GetStatus(const cQZNetMessage& request);
    // Empties the slots that hold the right input of a stereo pair: the pair
    // is ganged by its left input, and a pair made of a ganged input and one
    // that was not must not bring the other into the gang. True when a slot
    // changed.
    static bool FitInputGangToStereoPairs(sChannelGang& gang);
    bool FindMixGang(UBYTE bus, UBYTE& gangNumber) const;
    void LinkProcessing(const sChannelGang& gang, UBYTE master, UBYTE member, UBYTE remove);
    void LinkInputs(const sChannelGang& gang, UBYTE master, UBYTE member, UBYTE remove);
    void LinkMixes(const sChannelGang& gang, const char* typeName, const char* side, UBYTE master, UBYTE member,
                   UBYTE remove);
    static constexpr int kNameSize = 96;
    // Prints the two members' object names: the input format or the mix object's name.
    using tNamer = std::function<void(const char* inputFormat, const char* mixObject, char* first, char* second)>;
    void LinkAttributes(const sChannelGang& gang, UBYTE remove, bool input, const tNamer& namer);
    void CopyMixerSettings(const sChannelGang& gang, UBYTE master, UBYTE member);
    // Calls act(first member, member) for each usable member after the first
    // (a mix gang's members whose mix the configuration has; every member of
    // an input gang), in slot order.
    void ForEachLaterMember(const sChannelGang& gang, const std::function<void(UBYTE master, UBYTE member)>& act) const;
    static bool SameGang(const sChannelGang& a, const sChannelGang& b);

    sMixerConfigurationSettings mConfiguration;
    UWORD* mHeadGuard;
    sChannelGang* mGangs;
    UWORD* mTailGuard;
    bool mRecallFilter = false;
    bool mPreventLinking = false;
};
