#pragma once
// One settings area tied to its namesake on a real unit: turns object names
// into link commands and hands them to the system builder. The builder makes
// the links; from then on the objects exchange values by themselves.
//
// By default the remote object is the source (its value is pulled into the
// editor when the link is made); with the local side master the two paths are
// exchanged. Status values only the unit can know, event logs and meters are
// written from the unit whatever the master flag.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXEditor/ParameterLink/RemoteLinkSystem.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <vector>
#include <string>

class cSystemBuilder;

// Parameters first to last, queued ascending with one sync flag and direction.
struct sRemoteLinkRun
{
    UWORD mFirst;
    UWORD mLast;
    UBYTE mSync = 1;
    bool mTwoWay = true;
};

class cRemoteParameterLink
{
public:
    // Longest text copied whole into a path field; longer ones are logged and cut.
    static constexpr size_t kPathWarningLength = 126;
    static constexpr size_t kNameBufferSize = 64;

    explicit cRemoteParameterLink(cRemoteLinkSystem& system = cRemoteLinkSystem::Default());
    virtual ~cRemoteParameterLink();

    // A surface prefix of "/" alone means no surface: it is kept empty.
    virtual void CreateAssignments(const std::string& stageBoxPrefix, const std::string& surfacePrefix,
                                   bool localIsMaster);
    virtual void CreateStaticAssignments() = 0;
    // What the area held off in the local system while linked comes back
    // once every connection has ended.
    virtual void AllowSuppressedLocalState() {}
    virtual void CreateInitialInputAndMixerConfigAssignments() {}
    virtual void CreateMixerConfigurationDependentAssignments() {}
    virtual void RemoveMixerConfigurationDependentAssignments() {}
    virtual void CreateInputConfigurationDependentAssignments() {}
    virtual void RemoveInputConfigurationDependentAssignments() {}

    // Fills both paths: the remote one (the rack's or the surface's prefix
    // and the name) and the local name, exchanged when the local side is master.
    void CreateSourceAndDestForLinkParam(const char* objectName, sParameterLinkingCommand& command, bool onStageBox);
    // The name is `format` with the 1-based number (index 0 gives 01).
    void CreateSourceAndDestForLinkParam(const char* format, sParameterLinkingCommand& command, UBYTE index,
                                         bool onStageBox);
    void StringToParamLinkingCommand(std::string& remote, std::string& local, sParameterLinkingCommand& command);
    // The unit's object is the source whatever the master flag.
    void MakeSlaveLinkCreateSourceAndDestForLinkParam(const char* objectName, sParameterLinkingCommand& command,
                                                      bool onStageBox);

    const std::string& GetStageBoxPrefix() const { return mStageBoxPrefix; }
    const std::string& GetSurfacePrefix() const { return mSurfacePrefix; }
    bool GetLocalIsMaster() const { return mLocalIsMaster; }

    // Copies `text` into a path field, logging and cutting one that is too long.
    static void CopyPath(char (&field)[sParameterLinkingCommand::kPathSize], const std::string& text, bool source);

protected:
    bool HasSurface() const { return !mSurfacePrefix.empty(); }
    std::string RemotePath(const char* objectName, bool onStageBox) const;
    static std::string FormatName(const char* format, int number);

    // Queues `command` with both parameters `parameter` and the given flags.
    void Queue(sParameterLinkingCommand& command, UWORD parameter, UBYTE sync = 1, bool twoWay = true);
    // Queues first to last, ascending.
    void QueueRange(sParameterLinkingCommand& command, UWORD first, UWORD last, UBYTE sync = 1, bool twoWay = true);
    void QueueRuns(sParameterLinkingCommand& command, const std::vector<sRemoteLinkRun>& runs);
    // The object's paths, then first to last.
    void LinkRange(const char* objectName, bool onStageBox, UWORD first, UWORD last, UBYTE sync = 1);

    std::string mStageBoxPrefix;
    std::string mSurfacePrefix;
    bool mLocalIsMaster = false;
    cSystemBuilder* mSystemBuilder;
    cRemoteLinkSystem& mSystem;
};
