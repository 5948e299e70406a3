#pragma once
// An application for a discovery object that takes no notice of what the
// mix rack reports: for tests that need a discovery object, not its calls.
#include "KRX/KRXCommon/Surface/ApplicationStageboxInterface.h"

struct sQuietStageboxApplication : cApplicationStageboxInterface {
    void NewMixerConfiguration(bool, bool) override {}
    void NewInputConfiguration() override {}
    void StageBoxConnectionTimeout() override {}
    void StageBoxInitialEnquiryComplete() override {}
    void StageBoxVersionMissmatch() override {}
    void StageBoxUnitTypeInvalid() override {}
};
