#pragma once
// Fixture of the preamp and insert pages' tests: the whole patch model with
// the engine's real channel mapper (inputs 1 and 2 a stereo pair), the font
// managers and picture factories, the rack's real preamp option manager, and
// stand-ins for the surface's channel selector, the metering repeater and the
// two scene safe managers that the pages link to, so every link is made.
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/StageBox/Core/Processing/PreAmpOptionManager.h"
#include "KRX/TouchScreen/Core/ExternalControllerManager.h"
#include "KeyboardTestSupport.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "UIManagers/PatchModelFixture.h"

#include <QTest>

class cFrontEndPageTest : public cKeyboardTestOn<PatchModelTest>
{
protected:
    static constexpr UWORD kSelectorParameters = 128;

    void SetUp() override
    {
        cKeyboardTestOn<PatchModelTest>::SetUp();
        if (IsSkipped())
            return;
        mSelector = Probe("Control Surface Channel Selector Lite", kSelectorParameters);
        for (UWORD p = 0; p < kSelectorParameters; ++p)
            mSelector->SetParameter(UWORD(4096 + p), {0}, false);
        // The word parameters: width, gain, trim and the model's knobs, at 0 dB.
        for (UWORD p : {4096, 4103, 4104, 4113, 4117, 4118})
            mSelector->SetParameter(p, {0x80, 0x00}, false);
        mSelector->SetParameter(4116, {0, 0}, false);
        mMeters = Probe("Metering Repeater", 2400);
        mRackSafes = Probe("Scene safe manager", 3600);
        mSurfaceSafes = Probe("Surface Scene Safe Manager", 200);
        for (cProbeNetObject* safes : {mRackSafes, mSurfaceSafes})
            for (UWORD p = 0; p < safes->GetNumberOfParameters(); ++p)
                safes->SetParameter(UWORD(4096 + p), {0}, false);
        // The engine links a socket patched to an insert return to the rack's
        // zero dB preamp settings.
        mZerodB = Probe("Zero dB Mic-Pre", 3);
        for (UWORD p = 4096; p < 4099; ++p)
            mZerodB->SetParameter(p, {0}, false);
        if (!gRegistryRouter->FindObjectByName("PreAmp Option Manager"))
            mOptions = Own(std::make_unique<cPreAmpOptionManager>(*mStorage));
        LinkAll();
        mPermissions.mGranted = {eUP_ControlSetup, eUP_InputPreamp, eUP_MixExtIp, eUP_InputPatchbay,
                                 eUP_OutputAndFXPatchbay};
        mPreviousSource = cUserPermissionSource::Get();
        cUserPermissionSource::Register(&mPermissions);
    }
    void DestroyObjects() override
    {
        DestroyPages();
        cUserPermissionSource::Register(mPreviousSource);
        PatchModelTest::DestroyObjects();
    }
    // The test's pages, before the model goes.
    virtual void DestroyPages() {}
    // The selector's four PEQ bands, each given the same frequency, gain,
    // width and type.
    void SetFourPEQBands()
    {
        for (UWORD band = 0; band < 4; ++band) {
            const UWORD base = UWORD(4135 + 5 * band);
            mSelector->SetParameter(base, {0x00, 0x0C}, false);
            mSelector->SetParameter(UWORD(base + 1), {0x60, 0x00}, false);
            mSelector->SetParameter(UWORD(base + 2), {0x80, 0x00}, false);
            mSelector->SetParameter(UWORD(base + 3), {0x29, 0xCB, 0xDD, 0x2E, 0}, false);
        }
    }

    void Select(cChannel* channel)
    {
        cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(channel);
        Settle();
    }
    // Links made, messages and Qt's events delivered, values shown.
    void Settle()
    {
        LinkAll(2000);
        Tick();
        Pump();
    }
    cAudioSendPoint* Point(eAudioSourceType type, UWORD number) const { return mPoints->GetSendPoint(type, number); }
    cAudioSendPoint* SourceOf(cChannel* channel) const { return channel->GetInputSource(); }
    cChannel* FirstMix() const
    {
        for (cChannel* channel : mChannels->GetAllMixOutputChannels())
            if (channel->IsValid() && !channel->IsFXSend() && channel->IsMixKind())
                return channel;
        return nullptr;
    }
    cChannel* FirstValid(const QList<cChannel*>& channels) const
    {
        for (cChannel* channel : channels)
            if (channel->IsValid())
                return channel;
        return nullptr;
    }
    // A tap as a finger makes it: press and release at the centre.
    static void Tap(QWidget* widget)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }
    // The selector's value of a parameter, as the last message to it set it.
    std::vector<UBYTE> LastSentToSelector(UWORD parameter) const
    {
        const std::vector<std::vector<UBYTE>> data = mSelector->DataReceivedWithMethod(parameter);
        return data.empty() ? std::vector<UBYTE>() : data.back();
    }

    cProbeNetObject* mSelector = nullptr;
    cProbeNetObject* mMeters = nullptr;
    cProbeNetObject* mZerodB = nullptr;
    cProbeNetObject* mRackSafes = nullptr;
    cProbeNetObject* mSurfaceSafes = nullptr;
    cPreAmpOptionManager* mOptions = nullptr;
    cUserPermissionSource* mPreviousSource = nullptr;
};

// The same with the screen's rotary: the holder makes the editor's external
// controller manager, and a probe stands in for the surface's rotary object
// it links the attached control to.
template <typename tPageTest> class cWithScreenRotary : public tPageTest
{
protected:
    void SetUp() override
    {
        cUIManagerHolder::SetExternalControllerManagerFactory(
            []() -> cExternalControllerManagerBase* { return new cExternalControllerManager(); });
        tPageTest::SetUp();
        if (this->IsSkipped())
            return;
        mRotary = this->Probe("Control Surface Settings TFT Rotary", 8);
        for (UWORD p = 0; p < 8; ++p)
            mRotary->SetParameter(UWORD(4096 + p), {0x80, 0x00}, false);
        this->LinkAll();
    }
    void TearDown() override
    {
        tPageTest::TearDown();
        cUIManagerHolder::SetExternalControllerManagerFactory(nullptr);
    }
    cExternalControllerManagerBase* Rotary() const
    {
        return cUIManagerHolder::Instance()->GetExternalControllerManager();
    }

    cProbeNetObject* mRotary = nullptr;
};
