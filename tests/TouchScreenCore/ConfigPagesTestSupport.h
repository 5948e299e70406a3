#pragma once
// Fixture of the configuration pages' tests: the processing pages' fixture
// (fonts, object network, a mix rack of the worked example configuration and
// the UI manager holder) with apply services that record what the pages ask
// of the system and answer only when the test says so.
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/TouchScreen/Forms/Setup/Config/ConfigApplyServices.h"
#include "ProcessingTestSupport.h"

#include <QStringList>

#include <memory>
#include <vector>

class cFakeConfigApplyServices : public cConfigApplyServices
{
public:
    bool IsSystemBusy() const override { return mBusy; }
    void SetSystemBusy() override
    {
        mCalls << "busy";
        if (!mBusy) {
            mBusy = true;
            emit SystemBusyChanged(true);
        }
    }
    void StoreCurrentSettings() override { mCalls << "store"; }
    void RecallCurrentSettings() override { mCalls << "recall"; }
    bool SendMixerConfiguration(const sMixerConfigurationSettings& settings) override
    {
        mCalls << "send mixer";
        mSentMixer.push_back(settings);
        return true;
    }
    bool SendInputConfiguration(const sInputConfigurationSettings& settings) override
    {
        mCalls << "send inputs";
        mSentInputs.push_back(settings);
        return true;
    }
    void EndBusy()
    {
        mBusy = false;
        emit SystemBusyChanged(false);
    }

    bool mBusy = false;
    QStringList mCalls;
    std::vector<sMixerConfigurationSettings> mSentMixer;
    std::vector<sInputConfigurationSettings> mSentInputs;
};

class cConfigPageTest : public cProcessingPageTest
{
protected:
    void DestroyPages() override
    {
        DestroyConfigPages();
        mHolderForm.reset();
    }
    virtual void DestroyConfigPages() {}

    // Shows the page in a form holder, so its popups and keyboards have layers.
    template <class tPage>
    tPage* Hold(tPage* page)
    {
        mHolderForm = std::make_unique<cFormHolder>(eTouchScreenUnified, page, QSize(790, 600));
        return page;
    }
    // A new configuration reported by the rack, as the interface takes it over.
    void RackReports(const sMixerConfigurationSettings& settings)
    {
        cQZNetMessage mixer = MixerConfigurationMessage(settings);
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&mixer);
        emit mHolder->MixerConfigurationChanged(false);
        Pump();
    }
    void RackReportsPairs(const std::vector<int>& stereoPairs)
    {
        cQZNetMessage message(64);
        FillInputPairsMessage(message, stereoPairs);
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreInputStereoConfiguration(&message);
        emit mHolder->InputConfigurationChanged();
        Pump();
    }

    cFakeConfigApplyServices mServices;
    std::unique_ptr<cFormHolder> mHolderForm;
};
