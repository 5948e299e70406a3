/*
 * Turns card lists reported by the mix rack and the surface into one record per I/O port. A list
 * enters through EntrypointMessage, is checked for length and split into port and card ID pairs,
 * and OptionCardIDReceived then swaps that port's record, passes its channel count to the size
 * sink and emits OptionCardChanged. Card IDs and records are shared between threads under mLock,
 * while the sink pointer is atomic.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIOptionCardManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/OptionCards/VekOptionCard.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <QMutexLocker>

#include <cstdio>

namespace UIOptionCardManagerLocal {
const char* RackPrefix()
{
    cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack ? rack->GetHostPrefix() : "";
}
const char* SurfacePrefix()
{
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface ? surface->GetHostPrefix() : "";
}
} // namespace UIOptionCardManagerLocal

// Both units' lists are linked to the same local parameter, so one handler serves them and the
// port number alone tells them apart. The host prefixes are read once, here: the paths do not
// follow a later change of prefix.
cUIOptionCardManager::cUIOptionCardManager() : cNetObject(kObjectName, 1, false, false)
{
    using namespace UIOptionCardManagerLocal;
    char path[sParameterLinkingCommand::kPathSize];
    snprintf(path, sizeof(path), "%s%s", RackPrefix(), kRackDiscoveryName);
    CreateAssignmentsUtility(path, M_CARD_LIST, GetObjectName(), M_CARD_LIST, false, 0, 1);
    snprintf(path, sizeof(path), "%s%s", SurfacePrefix(), kSurfaceDiscoveryName);
    CreateAssignmentsUtility(path, M_CARD_LIST, GetObjectName(), M_CARD_LIST, false, 0, 1);
}

cUIOptionCardManager::~cUIOptionCardManager()
{
    // Leaving the network comes before the deletes, so that no card list is handled while the
    // records are going.
    Unregister();
    for (cOptionCard*& card : mCards) {
        delete card;
        card = nullptr;
    }
    for (cOptionCard* card : mRetired)
        delete card;
}

void cUIOptionCardManager::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != M_CARD_LIST) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(1, GetObjectName()))
        return;
    const int count = message.GetDataBufferUBYTE(0);
    // Byte 0 is the number of ports, followed by a port and card ID pair for each. A list of 5
    // ports therefore needs 1 + 2 * 5 = 11 bytes, and pair 1 sits at bytes 3 and 4.
    if (message.GetLength() < 1 + 2 * count) {
        QZ_ERROR("%s: card list of %d bytes is too short for its %d ports", GetObjectName(), message.GetLength(),
                 count);
        return;
    }
    for (int i = 0; i < count; ++i)
        OptionCardIDReceived(message.GetDataBufferUBYTE(1 + 2 * i), message.GetDataBufferUBYTE(2 + 2 * i));
}

// Makes a new record on every report, even when the card ID is the one already stored, so a
// pointer fetched earlier is no longer the port's record afterwards.
void cUIOptionCardManager::OptionCardIDReceived(UBYTE port, UBYTE cardID)
{
    if (port >= kNumberOfPorts) {
        QZ_ERROR("%s: port %d out of range", GetObjectName(), port);
        return;
    }
    char name[sParameterLinkingCommand::kPathSize];
    cOptionCard* card;
    {
        // The whole swap runs under the lock: a getter on another thread gets the old record or
        // the new one, not the null between them.
        QMutexLocker lock(&mLock);
        mCardIDs[port] = cardID;
        // The old record leaves the network first: the new one takes its name.
        if (cOptionCard* old = mCards[port]) {
            old->Unregister();
            mRetired.push_back(old);
            mCards[port] = nullptr;
        }
        const eOptionCardType type = cOptionCard::TypeFromCardID(cardID);
        if (type == eVekOptionCard) {
            // Names count ports from 1, so port 0 becomes "Port 1". For the prefix, port 2 is
            // still the rack's and port 3 is the first of the surface's.
            snprintf(name, sizeof(name), "Vek Option Card, Port %d", port + 1);
            const char* prefix = port < kFirstSurfacePort ? UIOptionCardManagerLocal::RackPrefix()
                                                          : UIOptionCardManagerLocal::SurfacePrefix();
            card = new cVekOptionCard(port, name, prefix);
        } else {
            snprintf(name, sizeof(name), "No Option Card, Port %d", port + 1);
            card = new cOptionCard(type, name, 1, false);
        }
        mCards[port] = card;
    }
    // The lock is released by now, so the sink and the slots of the signal may call GetOptionCard
    // without blocking on it.
    if (cIOPortSizeSink* sink = mPortSizeSink.load(std::memory_order_acquire))
        sink->SetIOPortSize(port, card->GetMaximumSupportedChannels());
    else
        QZ_ERROR("Socket Manager not constructed");
    emit OptionCardChanged(port);
}

cOptionCard* cUIOptionCardManager::GetOptionCard(UBYTE port) const
{
    QMutexLocker lock(&mLock);
    return port < kNumberOfPorts ? mCards[port] : nullptr;
}

UBYTE cUIOptionCardManager::GetOptionCardID(UBYTE port) const
{
    QMutexLocker lock(&mLock);
    return port < kNumberOfPorts ? mCardIDs[port] : 0;
}

cVekOptionCard* cUIOptionCardManager::GetVekOptionCard(UBYTE port) const
{
    cOptionCard* card = GetOptionCard(port);
    // The type check is what makes the cast below valid: OptionCardIDReceived creates a
    // cVekOptionCard for this type and a plain cOptionCard for the others.
    if (!card || card->GetType() != eVekOptionCard) {
        QZ_ERROR("Option card is not Vek");
        return nullptr;
    }
    return static_cast<cVekOptionCard*>(card);
}
