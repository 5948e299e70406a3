#pragma once
// A remote-controller manager holder as the root that owns it sees it: the
// rack's ("StageBox IP Ctlr Manager Holder") and the surface's ("Surface IP
// Ctlr Manager Holder") are each told of the mix rack's configuration changes
// and of the remote-controller part of every recall filter, and pass them on
// to the 32 managers they hold. The holders come with the remote-controller
// layer, above both roots, so each root creates its holder through a factory
// of this type given to it at start-up.
#include <functional>
#include <memory>

class cNonVolatileStorageManager;
struct sIPControllersSceneSafeRecallFilter;

class cIPCtlrManagerHolder
{
public:
    static constexpr const char* kStageBoxHolderName = "StageBox IP Ctlr Manager Holder";
    static constexpr const char* kSurfaceHolderName = "Surface IP Ctlr Manager Holder";

    // Creates a holder registered under `name`, keeping its managers' settings in `storage`.
    using tFactory =
        std::function<std::unique_ptr<cIPCtlrManagerHolder>(const char* name, cNonVolatileStorageManager& storage)>;

    virtual ~cIPCtlrManagerHolder() = default;
    // `resetAll` (the rack) or `showRecall` (the surface): the flag that came with the new configuration.
    virtual void MixerConfigurationChanged(bool resetAll) = 0;
    virtual void InputConfigurationChanged() = 0;
    virtual void SetRecallFilter(const sIPControllersSceneSafeRecallFilter& filter) = 0;
};
