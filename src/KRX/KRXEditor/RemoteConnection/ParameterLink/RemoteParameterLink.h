#pragma once
// The base of every settings area's remote links. While the editor is
// connected, each local object is tied to its namesake on the unit: this base
// turns an object name into the two paths of a link command (the unit's
// object is its host prefix and name, the local one its name alone) and
// decides which side is the source. The areas queue the commands on the
// system builder, which makes the links; the objects then exchange values
// themselves.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <string>

class cSystemBuilder;

class cRemoteParameterLink
{
public:
    cRemoteParameterLink();
    virtual ~cRemoteParameterLink();

    // Stores the prefixes (a surface prefix of "/" alone means no surface and
    // is stored empty) and the master flag, then makes the static links and
    // the links of the current configurations.
    virtual void CreateAssignments(const std::string& StageBoxPrefix, const std::string& SurfacePrefix,
                                   bool LocalIsMaster);
    virtual void CreateStaticAssignments() = 0;
    virtual void CreateInitialInputAndMixerConfigAssignments() {}
    virtual void CreateMixerConfigurationDependentAssignments() {}
    virtual void RemoveMixerConfigurationDependentAssignments() {}
    virtual void CreateInputConfigurationDependentAssignments() {}
    virtual void RemoveInputConfigurationDependentAssignments() {}

    // Fills the paths of `Command` for the object: the unit's copy on the mix
    // rack (`OnStageBox`) or on the surface, and the local one. Parameters and
    // flags are left as they are.
    void CreateSourceAndDestForLinkParam(const char* ObjectName, sParameterLinkingCommand& Command,
                                         bool OnStageBox);
    // The same with the name formatted from `Format` and the arguments
    // Index + 1, Index, OnStageBox ("%02d" gives the 1-based number).
    void CreateSourceAndDestForLinkParam(const char* Format, sParameterLinkingCommand& Command, UBYTE Index,
                                         bool OnStageBox);
    // The remote object is the source unless the local side is master, in
    // which case the two texts change places.
    void StringToParamLinkingCommand(std::string& Remote, std::string& Local, sParameterLinkingCommand& Command);

    const std::string& GetStageBoxPrefix() const { return mStageBoxPrefix; }
    const std::string& GetSurfacePrefix() const { return mSurfacePrefix; }
    bool GetLocalIsMaster() const { return mLocalIsMaster; }

protected:
    // The unit's path of an object: its host prefix and name.
    std::string RemotePath(const char* ObjectName, bool OnStageBox) const;
    // Queues a command on the builder (two-way when `Bidirectional`).
    void AddLinkCommand(const sParameterLinkingCommand& Command, bool Bidirectional = true);

    std::string mStageBoxPrefix;
    std::string mSurfacePrefix;
    bool mLocalIsMaster = false;
    cSystemBuilder* mSystemBuilder;
};
