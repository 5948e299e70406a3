#pragma once
// The rack's remote-controller manager holder ("StageBox IP Ctlr Manager
// Holder") as the audio core sees it: it is told of configuration changes and
// of the remote-controller part of every recall filter. The holder comes with
// the remote-controller layer; the audio core creates it through
// cAudioCoreSeld::tIPCtlrHolderFactory at its place in the construction order.
struct sIPControllersSceneSafeRecallFilter;

class cIPCtlrManagerHolder
{
public:
    static constexpr const char* kStageBoxHolderName = "StageBox IP Ctlr Manager Holder";

    virtual ~cIPCtlrManagerHolder() = default;
    virtual void MixerConfigurationChanged(bool resetAll) = 0;
    virtual void InputConfigurationChanged() = 0;
    virtual void SetRecallFilter(const sIPControllersSceneSafeRecallFilter& filter) = 0;
};
