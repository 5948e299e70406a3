#pragma once
// What the remote link areas read of, and change in, the running editor: the
// remote mix rack's configurations, the local surface's layout, the local gang
// links and remote-controller device linking, and the metering repeater. The
// default instance reaches the application object, the local identity and
// the discovery; tests give their own.
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"

#include <string>
#include <vector>

class cMeteringRepeaterBase;

class cRemoteLinkSystem
{
public:
    virtual ~cRemoteLinkSystem() = default;

    // The process's instance, reading the application object.
    static cRemoteLinkSystem& Default();

    // The remote mix rack's configurations: those the local mix rack's
    // identity holds, which it shares with the unit while linked; the
    // discovery object's without a local identity, empty without either.
    virtual sMixerConfigurationSettings GetRemoteMixerConfiguration() const;
    virtual sIPStereoConfigurationData GetRemoteInputStereoConfiguration() const;

    // The bank switcher name of each fader bank of the local surface model, in
    // bank-list order, and its number of soft keys.
    virtual std::vector<std::string> GetSurfaceBankSwitcherNames() const;
    virtual int GetSurfaceNumberOfSoftKeys() const;

    // The local mix rack's channel ganging. False for "prevented" when there
    // is no ganging object.
    virtual bool IsLocalGangLinkingPrevented() const;
    // Removes the local gang links, then stops further gang linking.
    virtual void SuspendLocalGangLinks();
    // Allows gang linking again, then makes the local gang links anew.
    virtual void ResumeLocalGangLinks();

    // Local remote-controller device linking of the mix rack's holder and,
    // when `surfaceToo`, of the surface's.
    virtual void SetLocalDeviceLinking(bool on, bool surfaceToo);

    // Null on a pass that made no repeater.
    virtual cMeteringRepeaterBase* GetMeteringRepeater() const;
    // Switches the local mix rack's "Metering Sources" on or off, by its own
    // message; nothing on a pass without one.
    virtual void SetLocalMetering(bool on);
};
