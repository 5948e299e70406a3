/*
 * Stores scene safe flags in public bool arrays, so tests can both drive the table model and look
 * straight at what it wrote. The base model turns a row and column into an item and an object
 * number, then calls the protected overrides, which read or write one array element. A preamp item
 * takes a longer path: it goes back into the base with a channel strip key and returns through the
 * setter of the preamp it was resolved to. The overrides check no bounds, so the numbers they are
 * given must fit the arrays.
 */
#pragma once
// A scene safes table model over plain arrays, as a derived model keeps its
// items: the Preamp item of inputs and mixes goes to the preamp patched to the
// channel, items can be switched off, and the expander status is the test's.
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/TouchScreen/Forms/Scenes/SceneSafesTableModelBase.h"

#include <set>

class cTestSafesModel : public cSceneSafesTableModelBase
{
public:
    using tSafes = cSceneSafesTypes;
    using cSceneSafesTableModelBase::cSceneSafesTableModelBase;

    // Every item set anywhere, cleared, and how many writes there were.
    int CountSet() const
    {
        // Counts the flags that are true now, not writes: setting one flag twice still gives 1.
        int n = 0;
        // Taking the array by reference keeps its bounds, so one lambda serves every
        // two-dimensional shape; each true adds 1.
        auto add = [&n](const auto& array) {
            for (const auto& row : array)
                for (bool value : row)
                    n += value;
        };
        // Preamp safes set through the model don't show up here but in the preamp arrays below. A
        // full row toggle of a mono aux with a patched rack preamp gives 12 from mMix plus 1 from
        // mRackPre, 13 in all.
        add(mInput), add(mMix), add(mFX), add(mFXSend), add(mFXReturn), add(mDCA), add(mMute), add(mMIDI), add(mIP);
        for (bool v : mSoftkey)
            n += v;
        // Going through pointers loses the array sizes, so the 64 here must match both
        // declarations.
        for (const bool* array : {mRackPre, mRackCorvex})
            for (int i = 0; i < 64; ++i)
                n += array[i];
        for (int i = 0; i < 8; ++i)
            n += mSurfacePre[i];
        for (int i = 0; i < 32; ++i)
            n += mSurfaceCorvex[i];
        for (bool v : mRackOther)
            n += v;
        for (bool v : mSurfaceOther)
            n += v;
        return n;
    }

    // Indexed by item, then by channel from 0: mInput[15][127] is the last item of input 128.
    // Direct writes bypass setData and its signals.
    bool mInput[16][128] = {};
    // The second index is the mix number, not the table row; a stereo bus takes two neighbouring
    // numbers.
    bool mMix[13][64] = {};
    bool mFX[2][16] = {};
    bool mFXSend[5][16] = {};
    // Two channels per table row: row 3 covers channels 6 and 7.
    bool mFXReturn[6][32] = {};
    bool mDCA[4][24] = {};
    bool mMute[2][8] = {};
    bool mMIDI[2][32] = {};
    bool mIP[4][16] = {};
    bool mSoftkey[26] = {};
    bool mRackPre[64] = {};
    bool mSurfacePre[8] = {};
    // Link B's inputs follow link A's 32, so input 6 of link B is 32 + 5 = 37.
    bool mRackCorvex[64] = {};
    bool mSurfaceCorvex[32] = {};
    bool mRackOther[11] = {};
    bool mSurfaceOther[9] = {};
    // Item numbers that are switched off; an empty set leaves every item enabled.
    std::set<int> mDisabledInputItems;
    std::set<int> mDisabledIPItems;
    // Not owned: whoever sets these must keep the managers alive for as long as the model may use
    // them.
    const cCorvexStatusManager* mSurfaceExpanders = nullptr;
    const cCorvexStatusManager* mRackExpanders = nullptr;

protected:
    bool InputSafeTypeEnabled(tSafes::eInputSafeType item) const override { return !mDisabledInputItems.count(item); }
    bool IPControllerSafeTypeEnabled(tSafes::eIPControllerSafeType item) const override
    {
        return !mDisabledIPItems.count(item);
    }
    const cCorvexStatusManager* SurfaceExpanderStatus() const override { return mSurfaceExpanders; }
    const cCorvexStatusManager* StageBoxExpanderStatus() const override { return mRackExpanders; }

    void SetInputData(tSafes::eInputSafeType item, UBYTE channel, bool value) override
    {
        // The flag belongs to the preamp, not the channel, so repatching a channel changes which
        // flag it shows.
        if (item == kPreampItem)
            SetMicPreData(sChannelStripKey(eInputChannelStrip, channel), value);
        else
            mInput[item][channel] = value;
    }
    bool GetInputData(tSafes::eInputSafeType item, UBYTE channel) const override
    {
        // Must branch just as the setter does; the preamp row of mInput is never written by it.
        return item == kPreampItem ? GetMicPreData(sChannelStripKey(eInputChannelStrip, channel))
                                   : mInput[item][channel];
    }
    void SetMixData(tSafes::eMixSafeType item, UBYTE mix, bool value) override
    {
        // Preamps are looked up by channel strip, so the mix number is converted to a key first.
        if (item == kPreampItem)
            SetMicPreData(MixKey(mix), value);
        else
            mMix[item][mix] = value;
    }
    bool GetMixData(tSafes::eMixSafeType item, UBYTE mix) const override
    {
        return item == kPreampItem ? GetMicPreData(MixKey(mix)) : mMix[item][mix];
    }
    void SetFXData(tSafes::eFXSafeType item, UBYTE unit, bool value) override { mFX[item][unit] = value; }
    bool GetFXData(tSafes::eFXSafeType item, UBYTE unit) const override { return mFX[item][unit]; }
    void SetFXSendData(tSafes::eFXSendSafeType item, UBYTE send, bool value) override { mFXSend[item][send] = value; }
    bool GetFXSendData(tSafes::eFXSendSafeType item, UBYTE send) const override { return mFXSend[item][send]; }
    void SetFXReturnData(tSafes::eFXReturnSafeType item, UBYTE channel, bool value) override
    {
        mFXReturn[item][channel] = value;
    }
    bool GetFXReturnData(tSafes::eFXReturnSafeType item, UBYTE channel) const override
    {
        return mFXReturn[item][channel];
    }
    void SetDCAData(tSafes::eDCASafeType item, UBYTE dca, bool value) override { mDCA[item][dca] = value; }
    bool GetDCAData(tSafes::eDCASafeType item, UBYTE dca) const override { return mDCA[item][dca]; }
    void SetMuteGroupData(tSafes::eMuteGroupSafeType item, UBYTE group, bool value) override
    {
        mMute[item][group] = value;
    }
    bool GetMuteGroupData(tSafes::eMuteGroupSafeType item, UBYTE group) const override { return mMute[item][group]; }
    void SetSoftkeyData(UBYTE key, bool value) override { mSoftkey[key] = value; }
    bool GetSoftkeyData(UBYTE key) const override { return mSoftkey[key]; }
    void SetMIDIStripData(tSafes::eMIDIStripSafeType item, UBYTE strip, bool value) override
    {
        mMIDI[item][strip] = value;
    }
    bool GetMIDIStripData(tSafes::eMIDIStripSafeType item, UBYTE strip) const override { return mMIDI[item][strip]; }
    void SetIPControllerData(tSafes::eIPControllerSafeType item, UBYTE slot, bool value) override
    {
        mIP[item][slot] = value;
    }
    bool GetIPControllerData(tSafes::eIPControllerSafeType item, UBYTE slot) const override { return mIP[item][slot]; }
    // The preamp setters from here on are where a resolved preamp item finally lands.
    void SetStageBoxMicPreData(UBYTE preamp, bool value) override { mRackPre[preamp] = value; }
    bool GetStageBoxMicPreData(UBYTE preamp) const override { return mRackPre[preamp]; }
    void SetSurfaceMicPreData(UBYTE preamp, bool value) override { mSurfacePre[preamp] = value; }
    bool GetSurfaceMicPreData(UBYTE preamp) const override { return mSurfacePre[preamp]; }
    void SetStageBoxCorvexMicPreData(UBYTE input, bool value) override { mRackCorvex[input] = value; }
    bool GetStageBoxCorvexMicPreData(UBYTE input) const override { return mRackCorvex[input]; }
    void SetSurfaceCorvexMicPreData(UBYTE input, bool value) override { mSurfaceCorvex[input] = value; }
    bool GetSurfaceCorvexMicPreData(UBYTE input) const override { return mSurfaceCorvex[input]; }
    // The enum type alone picks the overload, and with it the array; equal numeric values of the
    // two enums are different items.
    void SetOtherData(tSafes::eStageBoxOtherSafeType item, bool value) override { mRackOther[item] = value; }
    void SetOtherData(tSafes::eSurfaceOtherSafeType item, bool value) override { mSurfaceOther[item] = value; }
    bool GetOtherData(tSafes::eStageBoxOtherSafeType item) const override { return mRackOther[item]; }
    bool GetOtherData(tSafes::eSurfaceOtherSafeType item) const override { return mSurfaceOther[item]; }

private:
    static sChannelStripKey MixKey(UBYTE mix)
    {
        // Asks for the configuration on every call, so the key follows the current bus layout:
        // with 4 mono and 2 stereo groups and 2 mono and 1 stereo FX sends ahead of the auxes, mix
        // 10 is the first mono aux. The discovery object has to exist by then.
        return cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetMixerConfiguration().GetChannelStripKeyFromMixNumber(
            mix);
    }
};
