/*
 * Routes the seven keys through one message entry, so that a new message releases the latched key.
 * EntrypointMessage calls ReleaseCurrentSwitch before it looks at the message, then forwards a
 * key's value and records the key, its value and whether it latched. UpdateNewObject reads that
 * record for a newly linked object. Key k is on parameter 0x1000 + k - 1, and the links, the
 * release and the entry all rely on this.
 */
#include "KRX/Surface/Core/Modes/SurfaceSwitchManager.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

namespace SurfaceSwitchManagerDetail {
struct sKeyLink {
    const char* mName;
    bool mBidirectional;
};
// In the order of the keys' numbers 1 to 7.
constexpr sKeyLink kKeyLinks[cSurfaceSwitchManager::kNumberOfKeys] = {
    {"Control Surface Setup Switch", true},
    {"Control Surface Listen Switch", true},
    {"Control Surface Copy Switch", false},
    {"Control Surface Paste Switch", false},
    {"Control Surface Reset Switch", true},
    {"Control Surface Safes Switch", false},
    {"Control Surface Freeze In Layers Switch", false},
};
} // namespace SurfaceSwitchManagerDetail

cSurfaceSwitchManager::cSurfaceSwitchManager(const char* name)
    : cNetObject(name, kNumberOfKeys, false, false)
{
    CreateStaticAssignments();
}

cSurfaceSwitchManager::~cSurfaceSwitchManager() { Unregister(); }

const char* cSurfaceSwitchManager::KeyObjectName(int k)
{
    if (k < 1 || k > kNumberOfKeys)
        return nullptr;
    return SurfaceSwitchManagerDetail::kKeyLinks[k - 1].mName;
}

void cSurfaceSwitchManager::CreateStaticAssignments()
{
    for (int k = 1; k <= kNumberOfKeys; ++k) {
        const auto& link = SurfaceSwitchManagerDetail::kKeyLinks[k - 1];
        CreateAssignmentsUtility(link.mName, 0x1000, mObjectName, static_cast<UWORD>(kFirstKeyParameter + k - 1),
                                 link.mBidirectional, 0, 0);
    }
}

void cSurfaceSwitchManager::ReleaseCurrentSwitch()
{
    // A key whose last value was not 1 stays recorded as current but has nothing to release.
    if (!mSwitchLatched || mCurrentSwitch == 0)
        return;
    if (mCurrentSwitch > kNumberOfKeys) {
        QZ_ERROR("Unhandled enum %d", mCurrentSwitch);
    } else {
        // Sent with no sender, so a key linked both ways hears it too.
        const UBYTE off = 0;
        InformBytes(static_cast<UWORD>(kFirstKeyParameter + mCurrentSwitch - 1), &off, 1);
    }
    mCurrentSwitch = 0;
    mSwitchLatched = false;
}

void cSurfaceSwitchManager::EntrypointMessage(cQZNetMessage& message)
{
    // With Setup latched, a 1 on 0x1004 first sends 0 on 0x1000, then is passed on and latches key
    // 5, Reset. A key message too short to hold a value still releases the old key.
    ReleaseCurrentSwitch();
    const UWORD method = message.mMethod;
    if (method >= kFirstKeyParameter && method < kFirstKeyParameter + kNumberOfKeys) {
        if (!message.RequireLength(1, mObjectName))
            return;
        mLastValue = message.GetDataBufferUBYTE(0);
        InformOtherObjects(message);
        mCurrentSwitch = static_cast<UBYTE>(method - kFirstKeyParameter + 1);
        mSwitchLatched = mLastValue == 1;
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cSurfaceSwitchManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    if (sourceMethod >= kFirstKeyParameter && sourceMethod < kFirstKeyParameter + kNumberOfKeys) {
        // Just the current key is answered; for the other keys the new object is sent nothing, not
        // even an off value.
        if (sourceMethod - kFirstKeyParameter + 1 == mCurrentSwitch)
            SendBytes(connectionId, handle, destinationMethod, &mLastValue, 1);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
