#pragma once
// Fixture of the channel-strip editor's tests: a local mix rack with the
// worked-example mixer (2 mono and 1 stereo group, 2 mono and 1 stereo FX
// send, 2 mono and 1 stereo aux, LR main, 2 mono and 1 stereo matrix) and
// input pairs 2 (inputs 5/6) and 63 (127/128) stereo; the UI manager holder's
// channel model over stand-ins of the surface and the rack; the font managers
// and picture factories as the program entry makes them, at the scaling
// factor the test asks for.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/RemoteSurfaceHardwareDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "UIManagers/HolderPeersStandIn.h"
#include "support/MixerConfigurations.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <QApplication>
#include <QTest>

#include <cmath>
#include <memory>

// A strip key from plain numbers, for tables of cases.
inline sChannelStripKey Key(int type, int number)
{
    return {eChannelStripType(type), UBYTE(number)};
}

class cChannelStripsTest : public cQZNetTest
{
protected:
    // The screen scaling factor of the test; 1 unless a test says otherwise.
    virtual double Factor() const { return 1.0; }
    virtual std::vector<int> StereoInputPairs() const { return {2, 63}; }
    virtual sMixerConfigurationSettings Mixer() const { return WorkedExampleMixerConfiguration(); }

    void SetUp() override
    {
        cQZNetTest::SetUp();
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(Factor());
        cProjectFontManager::Init(float(Factor()));
        InitGraphicsGlobals();
        AllowError("Not painted yet");
        cDiscovery::Instance()->Connect("", nullptr, false);
        cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        cQZNetMessage pairs(64);
        FillInputPairsMessage(pairs, StereoInputPairs());
        ASSERT_TRUE(rack->StoreInputStereoConfiguration(&pairs));
        cQZNetMessage mixer = MixerConfigurationMessage(Mixer());
        ASSERT_TRUE(rack->StoreMixerConfiguration(&mixer));
        // The local surface, whose banks the bank switcher manager takes.
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetRemoteSurfaceHardwareDiscovery()
            ->SetSurfaceUnitType(eUnitTypeMavrelSurface);
        mPeers = std::make_unique<sHolderPeersStandIn>();
        mHolder = cUIManagerHolder::Instance();
        mHolder->InitialEnquiryComplete();
        LinkAll();
        Pump();
        ASSERT_NE(mHolder->GetChannelManager(), nullptr);
    }
    void DestroyObjects() override
    {
        mWindow.reset();
        cUIManagerHolder::DeleteInstance();
        mPeers.reset();
        cSurfaceDiscovery::DeleteInstance();
        cDiscovery::DeleteInstance();
    }
    void TearDown() override
    {
        cQZNetTest::TearDown();
        UnInitGraphicsGlobals();
        cProjectFontManager::Cleanup();
        cScreenScaling::ResetForTests();
    }

    cChannel* Channel(eChannelStripType type, int number) const
    {
        return mHolder->GetChannelManager()->GetChannel(type, UBYTE(number));
    }
    static int S(double value) { return int(std::trunc(value * cScreenScaling::GetScalingFactor())); }
    // A shown top-level window the test's widgets can live in.
    QWidget* Window()
    {
        if (!mWindow) {
            mWindow = std::make_unique<QWidget>();
            mWindow->resize(1024, 768);
            mWindow->show();
            QApplication::processEvents();
        }
        return mWindow.get();
    }
    // Delivers Qt's deferred deletes too.
    static void Flush()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    std::unique_ptr<sHolderPeersStandIn> mPeers;
    cUIManagerHolder* mHolder = nullptr;
    std::unique_ptr<QWidget> mWindow;
};

// The same at the factor 1.5 of a larger touch screen.
class cChannelStripsTestLarge : public cChannelStripsTest
{
protected:
    double Factor() const override { return 1.5; }
};
