#pragma once
// "Surface Channel Colours": the surface's copy of the colour of every mixer
// channel, linked to the colour parameters of the mix rack's eleven
// name-colour managers, so strips colour themselves without asking the rack.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/Names/LCDBacklightColours.h"
#include "KRX/Surface/Core/Strips/SurfaceChannelsInterface.h"
#include "QZNet/Core/NetObject.h"

class cStageBoxDiscoveryObjectBase;
class cSurfaceChannelColoursListener;

class cSurfaceChannelColours : public cNetObject, public cSurfaceChannelColoursInterface
{
public:
    static constexpr const char* kObjectName = "Surface Channel Colours";
    static constexpr UWORD kNumberOfColours = 470;
    static constexpr UWORD kLastColourParameter = 0x1000 + kNumberOfColours - 1;

    // One channel type's colours: where they lie here and where they come from.
    struct sColourBlock {
        eChannelStripType mType;
        UBYTE mChannels;
        UWORD mFirstIndex;
        const char* mManagerName;
        UWORD mSourceParameter; // of the manager's channel 0
    };
    static constexpr int kNumberOfBlocks = 11;
    static const sColourBlock kBlocks[kNumberOfBlocks];

    // With no discovery object the rack in this process is linked.
    cSurfaceChannelColours(cSurfaceChannelColoursListener* listener, cStageBoxDiscoveryObjectBase* stageBox);
    ~cSurfaceChannelColours() override;

    void CreateAssignments(cStageBoxDiscoveryObjectBase* stageBox);
    // The stored colour; 0 for a type without colours or a number beyond the
    // type's channels.
    UBYTE GetChannelColour(eChannelStripType type, UBYTE number) override;
    void EntrypointMessage(cQZNetMessage& message) override;

    bool AllColoursReceived() const { return mAllReceived; }

private:
    void StoreChannelColour(UBYTE* colour, UWORD index, UBYTE value);
    void LastColourRecieved();

    cSurfaceChannelColoursListener* mListener;
    UBYTE mColours[kNumberOfColours];
    bool mAllReceived;
};
