#pragma once
// An object that stands in for an engine object in the benchmarks: answers
// every new link with a value wide enough for any copy and counts the
// parameter messages it receives.
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/QZNetMethods.h"

class cEngineBenchObject : public cNetObject
{
public:
    explicit cEngineBenchObject(const char* name) : cNetObject(name, 0x40, false, false) {}
    ~cEngineBenchObject() override { Unregister(); }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        const UBYTE zeros[21] = {};
        mSystemMessage.mConnectionId = connectionId;
        mSystemMessage.mDestination = handle;
        mSystemMessage.mMethod = destinationMethod;
        mSystemMessage.SetData(zeros, sizeof zeros);
        SendSystemMessage();
    }
    // Parameter messages are counted; the direct outputs' private method too.
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE || message.mMethod == 258)
            ++mCount;
        else
            cNetObject::EntrypointMessage(message);
    }
    long mCount = 0;
};
