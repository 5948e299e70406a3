#pragma once
// The mixers and per-bus processing of the mix rack. Which bus numbers exist
// depends on the mixer configuration (and, for the input mixer, on the input
// pairs), so these areas keep the configuration they linked with: a change
// removes the links of the kept copy, then makes those of the new one.
#include "KRX/KRXEditor/ParameterLink/RemoteParameterLink.h"

#include <vector>

// The buses of a mixer configuration as the mixer links walk them.
struct sRemoteLinkBusLayout
{
    explicit sRemoteLinkBusLayout(const sMixerConfigurationSettings& configuration);

    std::vector<UBYTE> mGroups;      // mono groups, then the left buses of the stereo groups
    std::vector<UBYTE> mAuxes;       // mono auxes, then the left buses of the stereo auxes
    std::vector<UBYTE> mFXSends;     // mono FX sends, then the left buses of the stereo FX sends
    std::vector<UBYTE> mActiveMains; // linked mains (the right of each stereo main pair left out)
    std::vector<UBYTE> mMatrices;    // mono matrices, then the left buses of the stereo matrices
};

class cInputMixerRemoteParameterLink : public cRemoteParameterLink
{
public:
    explicit cInputMixerRemoteParameterLink(cRemoteLinkSystem& system = cRemoteLinkSystem::Default());

    void CreateStaticAssignments() override {}
    void CreateInitialInputAndMixerConfigAssignments() override;
    void CreateMixerConfigurationDependentAssignments() override;
    void RemoveMixerConfigurationDependentAssignments() override { Link(0xFF); }
    void CreateInputConfigurationDependentAssignments() override;
    void RemoveInputConfigurationDependentAssignments() override { Link(0xFF); }

private:
    void Link(UBYTE remove);

    sIPStereoConfigurationData mStereoConfiguration;
    sMixerConfigurationSettings mMixerConfiguration;
};

class cMixMixerRemoteParameterLink : public cRemoteParameterLink
{
public:
    using cRemoteParameterLink::cRemoteParameterLink;

    void CreateAssignments(const std::string& stageBoxPrefix, const std::string& surfacePrefix,
                           bool localIsMaster) override
    {
        cRemoteParameterLink::CreateAssignments(stageBoxPrefix, surfacePrefix, localIsMaster);
    }
    void CreateStaticAssignments() override {}
    void CreateInitialInputAndMixerConfigAssignments() override { CreateMixerConfigurationDependentAssignments(); }
    void CreateMixerConfigurationDependentAssignments() override;
    void RemoveMixerConfigurationDependentAssignments() override { Link(1); }

private:
    void Link(UBYTE remove);

    sMixerConfigurationSettings mMixerConfiguration;
};

class cMixProcessingRemoteParameterLink : public cRemoteParameterLink
{
public:
    using cRemoteParameterLink::cRemoteParameterLink;

    void CreateStaticAssignments() override {}
    void CreateInitialInputAndMixerConfigAssignments() override { CreateMixerConfigurationDependentAssignments(); }
    void CreateMixerConfigurationDependentAssignments() override;
    // The links of the kept configuration come down like those of the other
    // dependent areas: left up, they would tie processing objects that the
    // new configuration gives to other buses.
    void RemoveMixerConfigurationDependentAssignments() override;

private:
    void Link(UBYTE remove);
    void LinkProcessingSet(const char* kind, int number, const char* side, UBYTE remove);
    void LinkSendSourceSelect(const char* kind, int number, const char* side, UBYTE remove);

    sMixerConfigurationSettings mMixerConfiguration;
    UBYTE mRemove = 0;
};

class cFXReturnMixerRemoteParameterLink : public cRemoteParameterLink
{
public:
    using cRemoteParameterLink::cRemoteParameterLink;

    void CreateAssignments(const std::string& stageBoxPrefix, const std::string& surfacePrefix,
                           bool localIsMaster) override
    {
        cRemoteParameterLink::CreateAssignments(stageBoxPrefix, surfacePrefix, localIsMaster);
    }
    void CreateStaticAssignments() override;
    void CreateInitialInputAndMixerConfigAssignments() override { CreateMixerConfigurationDependentAssignments(); }
    void CreateMixerConfigurationDependentAssignments() override;
    void RemoveMixerConfigurationDependentAssignments() override { Link(0xFF); }

private:
    void Link(UBYTE remove);

    sMixerConfigurationSettings mMixerConfiguration;
};

class cFXSendMixerRemoteParameterLink : public cRemoteParameterLink
{
public:
    using cRemoteParameterLink::cRemoteParameterLink;
    void CreateStaticAssignments() override;
};

class cPAFLSettingsRemoteParameterLink : public cRemoteParameterLink
{
public:
    using cRemoteParameterLink::cRemoteParameterLink;

    void CreateStaticAssignments() override;
    void CreateInitialInputAndMixerConfigAssignments() override { CreateMixerConfigurationDependentAssignments(); }
    void CreateMixerConfigurationDependentAssignments() override;
    void RemoveMixerConfigurationDependentAssignments() override { Link(1); }

private:
    void Link(UBYTE remove);

    sMixerConfigurationSettings mMixerConfiguration;
};
