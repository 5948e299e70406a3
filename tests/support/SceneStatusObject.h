#pragma once
// A net object that stands for any object a scene holds.
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/QZNetMethods.h"

#include <utility>
#include <vector>

// An object with a status block of its own: answers get and update
// status, records what it is sent, and can be told to refuse.
class cStatusObject : public cNetObject
{
public:
    cStatusObject(const char* name, std::vector<UBYTE> status) : cNetObject(name, 1, false, false), mStatus(status) {}
    ~cStatusObject() override { Unregister(); }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        switch (message.mMethod) {
        case M_ALL_GET_CURRENT_STORE:
        case M_ALL_UPDATE_CURRENT_STORE:
            if (message.mMethod == M_ALL_UPDATE_CURRENT_STORE)
                mUpdates.push_back(Bytes(message));
            mSystemMessage.mSource = mHandle;
            if (mRefuse) {
                mSystemMessage.SetLength(0);
                mSystemMessage.mConnectionId = message.mConnectionId;
                mSystemMessage.mDestination = message.mSource;
                mSystemMessage.mMethod = M_REPLY_FAIL;
                SendSystemMessage();
                return;
            }
            mSystemMessage.SetData(mStatus.data(), static_cast<UWORD>(mStatus.size()));
            ReplyWithSystemMessage(message);
            return;
        case M_ALL_SET_CURRENT_STORE:
        case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
            mSets.push_back({message.mMethod, Bytes(message)});
            return;
        default: cNetObject::EntrypointMessage(message); return;
        }
    }
    static std::vector<UBYTE> Bytes(const cQZNetMessage& m)
    {
        return std::vector<UBYTE>(m.GetDataBuffer(), m.GetDataBuffer() + m.GetLength());
    }

    std::vector<UBYTE> mStatus;
    bool mRefuse = false;
    std::vector<std::pair<UWORD, std::vector<UBYTE>>> mSets;
    std::vector<std::vector<UBYTE>> mUpdates;
};
