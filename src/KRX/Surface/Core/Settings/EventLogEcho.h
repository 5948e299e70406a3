#pragma once
// Passes every message it receives on its eight parameters to the objects
// linked to them, and asks its linked objects for a sync (0x1004) when a new
// object links to 0x1001 or 0x1002. Whoever creates it names it.
#include "QZNet/Core/NetObject.h"

class cEventLogEcho : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 8;
    static constexpr UWORD M_FIRST = 0x1000;
    static constexpr UWORD M_SYNC_REQUEST = 0x1004;

    explicit cEventLogEcho(const char* name);
    ~cEventLogEcho() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Sends the sync request, without data, to every object linked to 0x1004.
    void RequestSync();

private:
    cQZNetMessage mOutMessage;
};
