#pragma once
// Fixture of the Bank page's tests: a surface of one twelve-strip and two
// eight-strip banks, a mix rack of the worked example configuration with
// inputs 1 and 2 a stereo pair, the UI manager holder with its managers and
// channel model, and the page made on demand.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Socket.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SocketManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/Surface/Core/Identity/SurfaceIdentification.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"
#include "KRX/TouchScreen/Forms/Processing/MultiChannelOverviewForm.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/MultiChannelWidget.h"
#include "KeyboardTestSupport.h"
#include "QZNet/Core/RegistryRouter.h"
#include "support/ProbeNetObject.h"
#include "UIManagers/HolderPeersStandIn.h"
#include "support/MixerConfigurations.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QSignalSpy>

#include <memory>

namespace BankPageTest {
// Items made by a Repeater or a Loader hang in the visual tree only.
inline QQuickItem* FindItem(QQuickItem* item, const QString& name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = FindItem(child, name))
            return found;
    return nullptr;
}
} // namespace BankPageTest

constexpr int kStripsOfMiddleBank = 8;

// Items made by a Repeater or a Loader hang in the visual tree only.
inline QQuickItem* FindQuickItem(QQuickItem* item, const QString& name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = FindQuickItem(child, name))
            return found;
    return nullptr;
}

class cMultiChannelPageTest : public cKeyboardTestOn<cQZNetTest>
{
protected:
    void SetUp() override
    {
        cKeyboardTestOn<cQZNetTest>::SetUp();
        if (IsSkipped())
            return;
        // A surface of one twelve-strip and two eight-strip banks.
        mIdentity = std::make_unique<cSurfaceIdentification>(nullptr, eUnitTypeLindaroSurface);
        mIdentity->SetBootStatus(eHardwareOK);
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        cDiscovery::Instance()->Connect("", nullptr, false);
        cQZNetMessage mixer = MixerConfigurationMessage(WorkedExampleMixerConfiguration());
        ASSERT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&mixer));
        // Inputs 1 and 2 a stereo pair.
        cQZNetMessage stereo(64);
        std::vector<UBYTE> flags(64, 0);
        flags[0] = 1;
        stereo.SetData(flags.data(), 64);
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreInputStereoConfiguration(&stereo);
        Pump();
        mQuickNames = std::make_unique<cQuickNameManager>();
        mPeers = std::make_unique<sHolderPeersStandIn>(std::vector<int>{12, 8, 8},
                                                       cTouchScreenPeersStandIn::kRealQuickNameManager);
        mHolder = cUIManagerHolder::Instance();
        mHolder->InitialEnquiryComplete();
        LinkAll();
        Pump();
        ASSERT_NE(mHolder->GetChannelManager(), nullptr);
        ASSERT_NE(mHolder->GetUIBankSwitcherManager(), nullptr);
        AllowError("Can't find");
        AllowError("mSourcePath");
        AllowError("SourceParam");
    }
    void DestroyObjects() override
    {
        DestroyStrips();
        mForm.reset();
        LinkAll();
        mEngine.clear();
        cUIManagerHolder::DeleteInstance();
        mPeers.reset();
        mQuickNames.reset();
        cSurfaceDiscovery::DeleteInstance();
        cDiscovery::DeleteInstance();
        mIdentity.reset();
    }

    // The test's strip back ends, before the page and the holder go.
    virtual void DestroyStrips() {}

    cProbeNetObject* EngineProbe(const std::string& name, UWORD parameters)
    {
        if (auto* existing = dynamic_cast<cProbeNetObject*>(gRegistryRouter->FindObjectByName(name.c_str())))
            return existing;
        mEngine.push_back(std::make_unique<cProbeNetObject>(name.c_str(), parameters));
        return mEngine.back().get();
    }
    // Stand-ins of the engine objects of a channel that the strip links to,
    // holding values of the widths the drivers read.
    void EngineOf(cChannel* channel)
    {
        const std::vector<UBYTE> word{0x80, 0x00};
        EngineProbe(channel->GetDigitalAttenuatorName().toStdString(), 2)->SetParameter(4097, {0}, false);
        EngineProbe(channel->GetPreampModelAudioObjectName().toStdString(), 1)->SetParameter(4096, {0}, false);
        cProbeNetObject* gate = EngineProbe(channel->GetGateIntermediateName(), 6);
        gate->SetParameter(4096, word, false);
        gate->SetParameter(4099, word, false);
        gate->SetParameter(4101, {0}, false);
        cProbeNetObject* comp = EngineProbe(channel->GetCompIntermediateName(), 9);
        for (UWORD p : {4096, 4102})
            comp->SetParameter(p, word, false);
        // A ratio index, not a gain.
        comp->SetParameter(4098, {0x00, 0x05}, false);
        for (UWORD p : {4097, 4103, 4104})
            comp->SetParameter(p, {0}, false);
        // The filter and EQ intermediates the strip's curves link to: bypass
        // and type bytes, frequency, width and gain words, ranges of two words.
        cProbeNetObject* hpf = EngineProbe(channel->GetHPFIntermediateName(), 4);
        hpf->SetParameter(4097, {0}, false);
        hpf->SetParameter(4098, word, false);
        hpf->SetParameter(4099, {0}, false);
        cProbeNetObject* lpf = EngineProbe(channel->GetLPFIntermediateName(), 8);
        lpf->SetParameter(4099, {0}, false);
        lpf->SetParameter(4103, word, false);
        const int bands = channel->GetNumberOfParamEQBands();
        cProbeNetObject* peq = EngineProbe(channel->GetPEQIntermediateName(), UWORD(6 + 7 * bands));
        peq->SetParameter(4099, {0}, false);
        for (int i = 0; i < bands; ++i) {
            // Gain and frequency codes; the width an index into its table.
            peq->SetParameter(UWORD(4102 + i), word, false);
            peq->SetParameter(UWORD(4102 + bands + i), word, false);
            peq->SetParameter(UWORD(4102 + 2 * bands + i), {0x00, 0x10}, false);
            peq->SetParameter(UWORD(4102 + 3 * bands + i), {0}, false);
            peq->SetParameter(UWORD(4102 + 5 * bands + i), {0}, false);
            peq->SetParameter(UWORD(4102 + 6 * bands + i), {0x29, 0xCB, 0xDD, 0x2E}, false);
        }
        EngineProbe("Metering Repeater", 2304);
        for (int bank = 0; bank < 2; ++bank)
            for (UWORD strip = 0; strip < 12; ++strip)
                mPeers->mSurface.Switcher(bank)->SetParameter(UWORD(4257 + strip), {0x00, 37}, false);
        // The preamps' stand-ins hold one byte of gain and no pad.
        AllowError("Message too short: \"MultiChannel Ip Preamp");
        AllowError("Add Parameter out of range");
        AllowError("Remove Parameter out of range");
        AllowError("DestinationMethod: 4096, SourceMethod: 4099");
        AllowError(", Method: 4096");
    }

    // The first valid mix of a kind, or null.
    cChannel* MixOfType(eChannelStripType type) const
    {
        for (cChannel* channel : mHolder->GetChannelManager()->GetAllMixOutputChannels())
            if (channel->GetChannelStripKey().mType == type && channel->IsValid())
                return channel;
        return nullptr;
    }
    // An input socket with or without a preamp (and, without, no SRC), other
    // than `other`.
    cSocket* FindSocket(bool withPreamp, cSocket* other = nullptr) const
    {
        for (int location = 0; location < 8; ++location)
            for (cSocket* socket : mHolder->GetSocketManager()->GetInputSockets(cSocket::eSocketLocation(location)))
                if (socket != other && socket->GetSendPoint() && socket->HasPreamp() == withPreamp &&
                    (withPreamp || !socket->HasSRCBypass()) && socket->GetPreampName()[0])
                    return socket;
        return nullptr;
    }
    cChannel* Channel(eChannelStripType type, UBYTE number) const
    {
        return mHolder->GetChannelManager()->GetChannel(type, number);
    }
    // The surface's middle bank: the given keys on the first strips of
    // layer 0, and of layer 1 when given.
    void FillMiddleBank(const std::vector<sChannelStripKey>& keys,
                        const std::vector<sChannelStripKey>& secondLayer = {})
    {
        std::vector<UBYTE> table(size_t(kStripsOfMiddleBank * 12), 0);
        for (size_t layer = 0; layer < 2; ++layer) {
            const std::vector<sChannelStripKey>& shown = layer == 0 ? keys : secondLayer;
            for (size_t strip = 0; strip < shown.size(); ++strip) {
                const size_t at = 2 * (layer * kStripsOfMiddleBank + strip);
                table[at] = UBYTE(shown[strip].mType);
                table[at + 1] = shown[strip].mNumber;
                // The strips link to the engine objects of the channels they show.
                if (shown[strip].mType == eInputChannelStrip)
                    EngineOf(Channel(shown[strip].mType, shown[strip].mNumber));
            }
        }
        for (UWORD parameter : {UWORD(0x1001), UWORD(0x15B0)})
            mPeers->mSurface.Switcher(1)->SetParameter(parameter, table, true);
        LinkAll();
        Tick();
        Pump();
    }
    cMultiChannelWidget* MakePage()
    {
        mForm = std::make_unique<cMultiChannelOverviewForm>(nullptr);
        cMultiChannelWidget* widget = mForm->GetWidget();
        // The construction's own request holds the throttle until the timer.
        widget->ReleaseUpdateThrottle();
        return widget;
    }
    // The page showing the middle bank, its strips loaded and linked.
    cMultiChannelWidget* ShowMiddleBankPage()
    {
        cMultiChannelWidget* widget = MakePage();
        widget->StripSelected(0, eBankMiddle, 0);
        mForm->resize(790, 557);
        mForm->show();
        for (int pass = 0; pass < 20; ++pass)
            QCoreApplication::processEvents();
        LinkAll();
        Pump();
        return widget;
    }
    std::vector<sChannelStripKey> EightInputs() const
    {
        std::vector<sChannelStripKey> keys;
        for (UBYTE n = 0; n < kStripsOfMiddleBank; ++n)
            keys.emplace_back(eInputChannelStrip, n);
        return keys;
    }

    cUIManagerHolder* mHolder = nullptr;
    std::unique_ptr<cSurfaceIdentification> mIdentity;
    std::unique_ptr<cQuickNameManager> mQuickNames;
    std::unique_ptr<sHolderPeersStandIn> mPeers;
    std::unique_ptr<cMultiChannelOverviewForm> mForm;
    std::vector<std::unique_ptr<cProbeNetObject>> mEngine;
};

