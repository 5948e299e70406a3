#pragma once
// How the mix-rack discovery object reports to the application that hosts it.
// All calls come on the syscall thread.
class cApplicationStageboxInterface
{
public:
    virtual ~cApplicationStageboxInterface() = default;
    virtual void NewMixerConfiguration(bool skipSceneCheck, bool changed) = 0;
    virtual void NewInputConfiguration() = 0;
    virtual void StageBoxConnectionTimeout() = 0;
    virtual void StageBoxInitialEnquiryComplete() = 0;
    virtual void StageBoxVersionMissmatch() = 0;
    virtual void StageBoxUnitTypeInvalid() = 0;
};
