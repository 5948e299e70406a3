/*
 * Answers each new link to a bench object with a zero and tallies incoming parameter messages
 * without keeping their values. The rack context serves strips from two public configuration
 * members, which a benchmark can fill in directly.
 */
#pragma once
// Stand-ins shared by the strip benchmarks: an engine or panel object that
// answers new links with a zero value and counts what it receives, and the
// mix rack's configurations.
#include "KRX/Surface/Core/Strips/StripServices.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/QZNetMessage.h"

class cStripBenchObject : public cNetObject
{
public:
    cStripBenchObject(const char* name, UWORD parameters) : cNetObject(name, parameters, false, false) {}
    // Unregisters while this class's overrides still apply; once the base destructor runs, virtual
    // calls no longer reach them.
    ~cStripBenchObject() override { Unregister(); }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        const UBYTE zeros[4] = {};
        mSystemMessage.mConnectionId = connectionId;
        mSystemMessage.mDestination = handle;
        mSystemMessage.mMethod = destinationMethod;
        mSystemMessage.SetData(zeros, sizeof zeros);
        SendSystemMessage();
    }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        // Only methods from PARAMETER_BASE up are counted and dropped; lower ones still need the
        // base class's handling.
        if (message.mMethod >= PARAMETER_BASE)
            ++sCount;
        else
            cNetObject::EntrypointMessage(message);
    }
    // One total for all instances, never reset here, so measure a run by the difference.
    static inline long sCount = 0;
};

class cStripBenchRack : public cStripRackContext
{
public:
    const char* GetMixRackPrefix() const override { return ""; }
    // Returns a reference into this object, so the rack must outlive its users.
    const sMixerConfigurationSettings& GetMixerConfiguration() const override { return mMixer; }
    const sInputConfigurationSettings& GetInputConfiguration() const override { return mInputs; }
    UBYTE GetChannelSelectorInstanceNumber() const override { return 0; }
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInputs;
};
