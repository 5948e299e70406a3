#pragma once
// A stand-in for the connection table: records what would leave the process and
// answers host look-ups from a table the test fills.
#include "QZNet/Core/NetworkLayer.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <map>
#include <string>
#include <vector>

class cFakeNetworkLayer : public cNetworkLayerInterface
{
public:
    cFakeNetworkLayer() { SetNetworkLayer(this); }
    ~cFakeNetworkLayer() override { SetNetworkLayer(nullptr); }

    void NetworkInitialise() override { ++mInitialised; }
    UWORD NetworkFindConnection(const char* host) override
    {
        mFindRequests.push_back(host);
        auto it = mHosts.find(host);
        return it == mHosts.end() ? 0xFFFF : it->second;
    }
    QByteArray NetworkGetHostNameFromConnId(UWORD connectionId) override
    {
        for (const auto& entry : mHosts)
            if (entry.second == connectionId)
                return QByteArray(entry.first.c_str());
        return QByteArray("");
    }
    void SendNetworkMessage(const cQZNetMessage& message) override { mSent.push_back(message); }
    void SendNetworkDatagramMessage(const cQZNetMessage& message) override { mDatagrams.push_back(message); }

    // The remote registry's answer to a find that left the process: the object is there under `handle`.
    static void AnswerFind(const cQZNetMessage& find, UWORD handle)
    {
        cQZNetMessage found;
        found.mConnectionId = find.mConnectionId;
        found.mDestination = find.mSource;
        found.mSource = 0;
        found.mMethod = M_REPLY_OK;
        found.SetLength(2);
        found.SetDataBufferUWORD(handle, 0);
        gRegistryRouter->PostLocalMessage(found);
    }

    std::map<std::string, UWORD> mHosts;
    std::vector<std::string> mFindRequests;
    std::vector<cQZNetMessage> mSent;
    std::vector<cQZNetMessage> mDatagrams;
    int mInitialised = 0;
};
