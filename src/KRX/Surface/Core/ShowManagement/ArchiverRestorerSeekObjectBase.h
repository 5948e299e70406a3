#pragma once
// Base of the areas held by one engine object: a seek object that finds the
// object once, by name, and remembers where it lives.
#include "KRX/Surface/Core/ShowManagement/ArchiverRestorerBase.h"
#include "QZNet/Core/SeekObject.h"

class cArchiverRestorerSeekObjectBase : public cArchiverRestorerBase, public cSeekObject
{
public:
    // tickScan: the area bounds a wait of its own on the registry tick.
    explicit cArchiverRestorerSeekObjectBase(const char* name, bool tickScan = false);
    ~cArchiverRestorerSeekObjectBase() override;

    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

    bool IsFound() const { return mFound; }
    UWORD GetFoundConnectionId() const { return mFoundConnectionId; }
    UWORD GetFoundHandle() const { return mFoundHandle; }

protected:
    bool mFound;
    UWORD mFoundConnectionId;
    UWORD mFoundHandle;
};
