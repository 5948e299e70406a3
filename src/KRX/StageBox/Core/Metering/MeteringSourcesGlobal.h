/*
 * Declares the net object behind the two meter source settings, whose values live in storage
 * memory and are reached through pointers.
 */
#pragma once
// "Global Metering Sources": which pick-off point the channel meters of the
// inputs and of the mixes show. A stored setting for the screens; nothing in
// the engine reads it.
#include "QZNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// These numbers are kept in storage and sent as single bytes, so existing ones must keep their
// meaning and new ones must fit in a byte. Values 1 to 9 belong to inputs, 10 to 18 to mixes.
enum eMeterType : ULONG {
    eMeterPostDigitalAttenuation = 1,
    eMeterInputPostPreamp = 2,
    eMeterPostGatePEQ = 3,
    eMeterInputPostCompressor = 4,
    eMeterPostDelay = 5,
    eMeterPostGateSidechain = 6,
    eMeterInputPostCompressorSidechain = 7,
    eMeterGateGainReduction = 8,
    eMeterInputCompGainReduction = 9,
    eMeterMixPostPreamp = 10,
    eMeterPostMixMatrix = 11,
    eMeterPostPEQ = 12,
    eMeterPostGEQ = 13,
    eMeterMixPostCompressor = 14,
    eMeterPostFader = 15,
    eMeterPostInsertReturn = 16,
    eMeterMixPostCompressorSidechain = 17,
    eMeterMixCompGainReduction = 18,
};

// Method numbers count per object: 0x1000 sets the input source here but switches metering on or
// off in cMeteringSources.
enum eMeteringSourcesGlobalMethod : UWORD {
    M_METERING_INPUT_SOURCE = 0x1000,
    M_METERING_MIX_SOURCE = 0x1001,
};

class cMeteringSourcesGlobal : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 2;
    static constexpr UBYTE kStatusVersion = 2;
    static constexpr UWORD kStatusLength = 3;

    explicit cMeteringSourcesGlobal(cNonVolatileStorageManager& storage);
    ~cMeteringSourcesGlobal() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);

    ULONG GetInputMeterSource() const { return *mInputSource; }
    ULONG GetMixMeterSource() const { return *mMixSource; }

private:
    // All four point into memory handed out by the storage manager; the destructor does not free
    // them.
    UWORD* mHeadGuard;
    ULONG* mInputSource;
    ULONG* mMixSource;
    UWORD* mTailGuard;
};
