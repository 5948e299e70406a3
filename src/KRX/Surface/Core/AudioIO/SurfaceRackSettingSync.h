#pragma once
// A surface object that follows one setting of the mix rack: it links the
// rack's object (named with the rack's path prefix) to its own parameter
// 0x1000, asking for the current value at once, and hands each value on.
#include "QZNet/Core/NetObject.h"

#include <string>

class cSurfaceRackSettingSync : public cNetObject
{
public:
    static constexpr UWORD kValue = 0x1000;

    cSurfaceRackSettingSync(const char* name, const char* rackPrefix, const char* rackObject);
    ~cSurfaceRackSettingSync() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    // Queues the link from the rack's object again.
    void CreateAssignments();

protected:
    virtual void Apply(UBYTE value) = 0;

private:
    std::string mSourceName;
};
