#pragma once
// Owns every channel the interface can show, made once whatever the mixer
// configuration: 128 inputs, 64 mixes, 32 FX returns, 24 DCAs, 8 mute groups,
// 3 monitors and 32 MIDI strips, neighbours paired for life. Answers which
// channel stands for a strip, lists channels for the forms, steps between
// them, and passes configuration changes on. The set never changes after
// construction, so lookups take no lock.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"

#include <QList>

#include <optional>

class cAudioSendReceivePointManager;
class cChannel;

class cChannelManager
{
public:
    static constexpr int kNumberOfInputs = 128;
    static constexpr int kNumberOfMixes = 64;
    static constexpr int kNumberOfFXReturns = 32;
    static constexpr int kNumberOfDCAs = 24;
    static constexpr int kNumberOfMuteGroups = 8;
    static constexpr int kNumberOfMIDIStrips = 32;
    static constexpr int kFirstMix = kNumberOfInputs;
    static constexpr int kFirstFXReturn = kFirstMix + kNumberOfMixes;
    static constexpr int kFirstDCA = kFirstFXReturn + kNumberOfFXReturns;
    static constexpr int kFirstMuteGroup = kFirstDCA + kNumberOfDCAs;
    static constexpr int kTableSize = kFirstMuteGroup + kNumberOfMuteGroups;

    explicit cChannelManager(cAudioSendReceivePointManager* manager);
    virtual ~cChannelManager();

    static void PairChannels(cChannel** channels, UBYTE count);

    cChannel* GetChannel(eChannelStripType type, UBYTE number) const;
    cChannel* GetChannel(sChannelStripKey key) const { return GetChannel(key.mType, key.mNumber); }
    QList<cChannel*> GetChannels(const QList<sChannelStripKey>& keys) const;
    QList<cChannel*> GetChannels(eChannelStripType type) const;

    QList<cChannel*> GetAllInputChannels() const;
    QList<cChannel*> GetAllMixOutputChannels() const;
    QList<cChannel*> GetAllFXSendChannels() const;
    QList<cChannel*> GetAllFXReturnChannels() const;
    QList<cChannel*> GetDCAChannels() const;
    QList<cChannel*> GetMuteGroupChannels() const;
    QList<cChannel*> GetMonitorChannels() const;
    QList<cChannel*> GetMIDIStripChannels() const;
    static QList<cChannel*> GetAllChannels(cChannel* const* channels, UBYTE count);

    QList<cChannel*> GetVisibleInputChannels() const;
    QList<cChannel*> GetVisibleMixOutputChannels() const;
    QList<cChannel*> GetVisibleFXReturnChannels() const;
    QList<cChannel*> GetVisibleFXSendChannels() const;
    QList<cChannel*> GetVisibleMonitorChannels() const;
    static QList<cChannel*> GetVisibleChannels(cChannel* const* channels, UBYTE count);
    static QList<cChannel*> GetVisibleChannels(cChannel* const* channels, UBYTE count, eChannelStripType type);
    void FilterChannelsByType(QList<cChannel*>& list, eChannelStripType type) const;

    cChannel* GetPreviousChannel(cChannel* channel) const;
    cChannel* GetNextChannel(cChannel* channel) const;

    void NewMixerConfiguration(bool);
    void NewInputConfiguration();
    // False while the mix rack holds a mixer configuration that the mix
    // channels do not stand for yet: a new one reaches the discovery object,
    // and so the mixes GetChannel finds for keys, before NewMixerConfiguration
    // makes the channels its mixes. A channel found then still carries the
    // old configuration's mix, and its engine objects' names.
    bool MixesStandForTheMixerConfiguration() const;

private:
    cChannel* const* Inputs() const { return &mChannels[0]; }
    cChannel* const* Mixes() const { return &mChannels[kFirstMix]; }
    cChannel* const* FXReturns() const { return &mChannels[kFirstFXReturn]; }

    cChannel* mChannels[kTableSize] = {};
    cChannel* mWedge = nullptr;
    cChannel* mIEMLeft = nullptr;
    cChannel* mIEMRight = nullptr;
    cChannel* mMIDIStrips[kNumberOfMIDIStrips] = {};
    cAudioSendReceivePointManager* mPointManager;
    // The configuration the mix channels were last made to stand for; none
    // before the first.
    std::optional<sMixerConfigurationSettings> mMixesConfiguration;
};
