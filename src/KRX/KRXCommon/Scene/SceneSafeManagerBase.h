#pragma once
// What the rack's and the surface's scene safe managers share: the safes
// record kept in the storage image between its two guard words, the status
// (version 1 and the record's message form), the one-byte flag messages to a
// new link and to every linked object. tFilter is a trivially copyable safes
// record whose bytes are its storage form.
#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/SoftControls/IPControllerManagerType.h"
#include "KRX/KRXCommon/Scene/SceneSafeRecallFilterRecords.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/NetObject.h"

#include <new>
#include <type_traits>

template <class tFilter>
class cSceneSafeManagerBase : public cNetObject
{
    static_assert(std::is_trivially_copyable<tFilter>::value, "kept in the storage image");

public:
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 1 + tFilter::kMessageLength;

    cSceneSafeManagerBase(const char* name, UWORD numberOfParameters, cNonVolatileStorageManager& storage,
                          const sStorageGuardPair& guards)
        : cNetObject(name, numberOfParameters, false, false)
    {
        mHeadGuard = storage.Allocate<UWORD>();
        void* block = storage.AllocateBBSRAM(sizeof(tFilter));
        mTailGuard = storage.Allocate<UWORD>();
        mFilter = static_cast<tFilter*>(block);
        if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
            mFilter = new (block) tFilter();
            mStorageWasReset = true;
            cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
        }
    }

    // One byte, 0 or 1, with the method to every linked object.
    void InformOtherObjectsOfSceneSafeChange(UWORD method, bool value)
    {
        mInformMessage.mConnectionId = 0xFFFF;
        mInformMessage.mDestination = 0xFFFF;
        mInformMessage.mSource = mHandle;
        mInformMessage.mMethod = method;
        mInformMessage.SetLength(1);
        mInformMessage.SetDataBufferUBYTE(BoolToUBYTE(value), 0);
        InformOtherObjects(mInformMessage);
    }

    void GetStatus(cQZNetMessage& request)
    {
        mSystemMessage.SetLength(kStatusLength);
        mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
        int position = 1;
        mFilter->AddSceneSafesOrRecallFilterToQZNetMessage(mSystemMessage, position);
        mSystemMessage.mSource = mHandle;
        ReplyWithSystemMessage(request);
    }

    // Version 1 replaces the whole record, nobody told; false when refused.
    bool SetStatus(cQZNetMessage& message)
    {
        if (!message.RequireLength(1, mObjectName))
            return false;
        if (message.GetDataBufferUBYTE(0) != kStatusVersion) {
            QZ_ERROR("Version mismatch");
            return false;
        }
        if (!message.RequireLength(kStatusLength, mObjectName))
            return false;
        int position = 1;
        mFilter->GetSceneSafesOrRecallFilterFromQZNetMessage(message, position);
        return true;
    }

    // Sixteen controllers of each type; the record changes, nobody is told.
    void SetIPControllersSafe(eIPControllerManagerType type, UBYTE controller, bool value)
    {
        if (type != eIPControllerLumo6 && type != eIPControllerLumo8) {
            QZ_ERROR("Unhandled eIPControllerManagerType %d", static_cast<int>(type));
            return;
        }
        const int perType = sIPControllersSceneSafeRecallFilter::kPerType;
        if (controller < perType)
            mFilter->mIPControllers.mFlag[type * perType + controller] = value;
    }

    const tFilter& GetSafes() const { return *mFilter; }

protected:
    // The current value of one flag parameter to a new link.
    void SendFlagValue(UWORD connectionId, UWORD handle, UWORD destinationMethod, bool value)
    {
        mSystemMessage.mConnectionId = connectionId;
        mSystemMessage.mDestination = handle;
        mSystemMessage.mSource = mHandle;
        mSystemMessage.mMethod = destinationMethod;
        mSystemMessage.SetLength(1);
        mSystemMessage.SetDataBufferUBYTE(BoolToUBYTE(value), 0);
        SendSystemMessage();
    }

    UWORD* mHeadGuard;
    tFilter* mFilter;
    UWORD* mTailGuard;
    // The guards were wrong at start: the record holds its defaults.
    bool mStorageWasReset = false;
};
