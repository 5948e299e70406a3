/*
 * Builds the storage image and status manager before each test, and destroys the net objects ahead
 * of the storage because several are constructed on a reference to it. Derived fixtures hand
 * objects to Own and keep raw pointers. MakeMapper has to run before Coefficient, which reads
 * through mMapper.
 */
#pragma once
// A small fixture for the surface's audio objects: a storage image in the
// temporary folder, the surface's expander status manager whose card types
// the test sets, and the channel mapper behind the surface's inputs.
#include "KRX/KRXCommon/Expanders/CorvexStatusManager.h"
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/Surface/Core/AudioIO/SurfaceAESSampleRateSelectorDriver.h"
#include "KRX/Surface/Core/AudioIO/SurfaceChannelMapper.h"
#include "KRX/Surface/Core/AudioIO/SurfaceOutputPolarity.h"

#include "QZNet/Core/QZNetMethods.h"

#include "support/NetObjectFixture.h"

class cSurfaceAudioTest : public cNetObjectFixture
{
protected:
    static constexpr UBYTE kAnalogueCard = 1;
    static constexpr UBYTE kDigitalCard = 2;

    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        // The image is a file in the test's folder, so a second manager opened on the same path
        // finds what the first stored.
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Surface SRAM", 0x10000, false, true);
        mStatus = Own(std::make_unique<cCorvexStatusManager>(nullptr, "Surface Corvex Status Manager"));
    }
    void DestroyObjects() override
    {
        cNetObjectFixture::DestroyObjects();
        mStorage.reset();
    }
    // Marks device 0 present, then sets the type of its four slots; 0 is passed for a slot with
    // neither kind of card.
    void FitCards(UBYTE slot0, UBYTE slot1, UBYTE slot2, UBYTE slot3)
    {
        const UBYTE types[4] = {slot0, slot1, slot2, slot3};
        mStatus->UpdateDevicePresent(0, true);
        for (UBYTE s = 0; s < 4; ++s)
            mStatus->UpdateIOCard(0, s, types[s]);
    }
    cSurfaceChannelMapper* MakeMapper()
    {
        mMapper = Own(std::make_unique<cSurfaceChannelMapper>(*mStorage, mStatus));
        return mMapper;
    }
    // The object's answer to a status request.
    std::vector<UBYTE> Status(cNetObject* object)
    {
        if (!mClient)
            mClient = Probe("Status Client");
        Send(mClient, object, M_ALL_GET_CURRENT_STORE, {});
        const auto replies = mClient->DataReceivedWithMethod(M_REPLY_OK);
        // The probe keeps earlier replies, so the last one is the answer to this request; no reply
        // at all gives an empty vector.
        return replies.empty() ? std::vector<UBYTE>{} : replies.back();
    }
    SLONG Coefficient(int index) const { return SLONG(mMapper->GetCoefficient(index).mValue); }
    static SLONG Linear(GAIN gain) { return gCoeffLookup.GetCoeffS4d27(gain, 0, 0); }

    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cCorvexStatusManager* mStatus = nullptr;
    cProbeNetObject* mClient = nullptr;
    cSurfaceChannelMapper* mMapper = nullptr;
};
