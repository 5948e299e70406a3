/*
 * Links one rack setting to this object's own parameter and gives each received value to the
 * derived class through Apply.
 */
#include "KRX/Surface/Core/AudioIO/SurfaceRackSettingSync.h"

#include "QZNet/Core/ParameterLinkingCommand.h"

// A null prefix leaves the bare object name; rackObject itself must not be null. mSourceName has
// to be complete before CreateAssignments reads it.
cSurfaceRackSettingSync::cSurfaceRackSettingSync(const char* name, const char* rackPrefix, const char* rackObject)
    : cNetObject(name, 1, false, false), mSourceName(std::string(rackPrefix ? rackPrefix : "") + rackObject)
{
    CreateAssignments();
}

cSurfaceRackSettingSync::~cSurfaceRackSettingSync()
{
    Unregister();
}

void cSurfaceRackSettingSync::CreateAssignments()
{
    CreateAssignmentsUtility(mSourceName.c_str(), kValue, mObjectName, kValue, false, 0, 1);
}

void cSurfaceRackSettingSync::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kValue) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.RequireLength(1, mObjectName))
        Apply(message.GetDataBufferUBYTE(0));
}
