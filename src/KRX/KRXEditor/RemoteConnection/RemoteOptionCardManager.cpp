/*
 * Gathers option card numbers by port from incoming messages and signals when enough are known.
 * CreateConnection queues the link, EntrypointMessage passes kCardsParameter messages to the
 * parser, and the parser fills a map that OptionCardId reads under the same mutex.
 */
#include "KRX/KRXEditor/RemoteConnection/RemoteOptionCardManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteLinkPath.h"

cRemoteOptionCardManager::cRemoteOptionCardManager(bool MixRackOnly, QObject* parent)
    : QObject(parent), cNetObject(EDITOR_OPTION_CARD_MANAGER_NAME, 1, false, false), mMixRackOnly(MixRackOnly)
{
}

cRemoteOptionCardManager::~cRemoteOptionCardManager() { Unregister(); }

void cRemoteOptionCardManager::CreateConnection(std::string HostPrefix, std::string ObjectName, UBYTE Remove)
{
    RemoteLinkPath::QueueOneWayLink(HostPrefix + ObjectName, GetObjectName(), kCardsParameter, Remove);
}

UBYTE cRemoteOptionCardManager::OptionCardId(UBYTE Port) const
{
    std::lock_guard<std::mutex> guard(mLock);
    const auto found = mOptionCards.find(Port);
    return found == mOptionCards.end() ? 0 : found->second;
}

void cRemoteOptionCardManager::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kCardsParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    OptionCardsMessage(message);
}

void cRemoteOptionCardManager::OptionCardsMessage(const cQZNetMessage& message)
{
    const UWORD length = message.GetLength();
    if (length < 1) {
        QZ_ERROR("Option card message without a count");
        return;
    }
    const UBYTE count = message.GetDataBufferUBYTE(0);
    // A count byte is followed by two bytes per card, port then card, so five cards need 11 bytes.
    // A shorter message is dropped before the map is touched.
    if (length < 1 + 2 * count) {
        QZ_ERROR("Option card message of %u bytes too short for %u cards", length, count);
        return;
    }
    bool complete;
    {
        std::lock_guard<std::mutex> guard(mLock);
        for (int i = 0; i < count; ++i) {
            const UBYTE port = message.GetDataBufferUBYTE(1 + 2 * i);
            const UBYTE card = message.GetDataBufferUBYTE(2 + 2 * i);
            // A port the units do not have would count towards the five and
            // end the wait before a real port was reported.
            if (port >= kNumberOfPorts) {
                QZ_ERROR("Option card reported for port %u, which does not exist", port);
                continue;
            }
            mOptionCards[port] = card;
        }
        // Entries build up over several messages and a repeated port overwrites its card, so the
        // size counts distinct ports. With mMixRackOnly, one well-formed message is enough, even
        // with a count of 0.
        complete = mMixRackOnly || mOptionCards.size() == kNumberOfPorts;
    }
    // Emitted after the guard is released, since a directly connected slot calling OptionCardId
    // would lock the same non-recursive mutex again.
    if (complete)
        emit OptionCardsReceived();
}
