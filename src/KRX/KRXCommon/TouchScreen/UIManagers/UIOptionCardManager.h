#pragma once
// "UI Option Card Manager": which card sits in each I/O port of the mix rack
// (ports 0-2) and the surface (ports 3 and 4), as both units' option card
// discovery objects report it. One record per port, a Vek card's record
// following the card's mode; each report also sizes the port's sockets and
// is signalled, so that a page showing the port follows a card reported
// after it was made.
#include "KRX/KRXCommon/TouchScreen/OptionCards/OptionCard.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/IOPortSizeSink.h"
#include "QZNet/Core/NetObject.h"

#include <QMutex>
#include <QObject>

#include <atomic>
#include <vector>

class cVekOptionCard;

class cUIOptionCardManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "UI Option Card Manager";
    static constexpr const char* kRackDiscoveryName = "Stagebox Option Card Discovery";
    static constexpr const char* kSurfaceDiscoveryName = "Surface Option Card Discovery";
    static constexpr UWORD M_CARD_LIST = 0x1000;
    static constexpr UBYTE kNumberOfPorts = 5;
    // Ports below this are the mix rack's.
    static constexpr UBYTE kFirstSurfacePort = 3;

    cUIOptionCardManager();
    ~cUIOptionCardManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;

    cOptionCard* GetOptionCard(UBYTE port) const;
    // The port's record when it is a Vek card; null (logged) otherwise.
    cVekOptionCard* GetVekOptionCard(UBYTE port) const;
    UBYTE GetOptionCardID(UBYTE port) const;
    void OptionCardIDReceived(UBYTE port, UBYTE cardID);

    // Where port sizes go; until one is set they are logged as not set.
    void SetIOPortSizeSink(cIOPortSizeSink* sink) { mPortSizeSink.store(sink, std::memory_order_release); }

signals:
    // A port has a new record; emitted on the thread that took the report
    // (the network's), so receivers in the GUI thread get it queued.
    void OptionCardChanged(UBYTE port);

private:
    mutable QMutex mLock;
    UBYTE mCardIDs[kNumberOfPorts] = {};
    cOptionCard* mCards[kNumberOfPorts] = {};
    // Records a port has replaced: off the network, kept for the pages that
    // may still hold them until the manager goes.
    std::vector<cOptionCard*> mRetired;
    std::atomic<cIOPortSizeSink*> mPortSizeSink{nullptr};
};
