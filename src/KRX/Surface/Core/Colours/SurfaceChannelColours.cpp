/*
 * Gathers the channel colours of eleven name-colour managers into one flat byte table, with
 * kBlocks mapping each strip type to its stretch of 470 entries. The constructor clears the table
 * and links every colour to a parameter of this object, and arriving messages then fill it.
 * Changes are stored silently until the last colour parameter arrives; from then on the listener
 * is told of each change and reads colours back by type and number.
 */
#include "KRX/Surface/Core/Colours/SurfaceChannelColours.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/Surface/Core/Colours/SurfaceChannelColoursListener.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstdio>
#include <cstring>

// A name-colour manager of n channels keeps the names at its first n
// parameters and the colours after them, so channel i's colour is 0x1000 + n + i.
const cSurfaceChannelColours::sColourBlock cSurfaceChannelColours::kBlocks[kNumberOfBlocks] = {
    {eInputChannelStrip, 128, 0, "Input Channel Name Colour Manager", 0x1080},
    {eMonoGroupChannelStrip, 64, 128, "Mono Group Channel Name Colour Manager", 0x1040},
    {eStereoGroupChannelStrip, 32, 192, "Stereo Group Channel Name Colour Manager", 0x1020},
    {eMonoAuxChannelStrip, 64, 224, "Mono Aux Channel Name Colour Manager", 0x1040},
    {eStereoAuxChannelStrip, 32, 288, "Stereo Aux Channel Name Colour Manager", 0x1020},
    {eMonoFXSendChannelStrip, 16, 320, "Mono FX Send Channel Name Colour Manager", 0x1010},
    {eStereoFXSendChannelStrip, 16, 336, "Stereo FX Send Channel Name Colour Manager", 0x1010},
    {eMainChannelStrip, 6, 352, "Main Channel Name Colour Manager", 0x1006},
    {eMonoMatrixChannelStrip, 64, 358, "Mono Matrix Channel Name Colour Manager", 0x1040},
    {eStereoMatrixChannelStrip, 32, 422, "Stereo Matrix Channel Name Colour Manager", 0x1020},
    {eFXReturnChannelStrip, 16, 454, "FX Return Channel Name Colour Manager", 0x1010},
};

cSurfaceChannelColours::cSurfaceChannelColours(cSurfaceChannelColoursListener* listener,
                                               cStageBoxDiscoveryObjectBase* stageBox)
    : cNetObject(kObjectName, kNumberOfColours, false, false), mListener(listener), mAllReceived(false)
{
    // Cleared before the links are made, so a colour read before its message arrives is 0 and not
    // a stray value.
    std::memset(mColours, 0, sizeof(mColours));
    CreateAssignments(stageBox);
}

cSurfaceChannelColours::~cSurfaceChannelColours() { Unregister(); }

void cSurfaceChannelColours::CreateAssignments(cStageBoxDiscoveryObjectBase* stageBox)
{
    // Without a stage box the manager names are used with no prefix.
    const char* prefix = stageBox ? stageBox->GetHostPrefix() : "";
    char source[sParameterLinkingCommand::kPathSize];
    // Table order matters: the FX return colours are linked last, and EntrypointMessage takes the
    // arrival of kLastColourParameter as the end of the first synchronisation.
    for (const sColourBlock& block : kBlocks) {
        snprintf(source, sizeof(source), "%s%s", prefix, block.mManagerName);
        // Mono group 3, for example, links source parameter 0x1043 to PARAMETER_BASE + 131.
        for (int i = 0; i < block.mChannels; ++i)
            CreateAssignmentsUtility(source, static_cast<UWORD>(block.mSourceParameter + i), kObjectName,
                                     static_cast<UWORD>(PARAMETER_BASE + block.mFirstIndex + i), false, 0, 1);
    }
}

// Finds the type's block and adds the number to its first index, so mono matrix 3 reads entry 361.
// A type without a block is traced as an error and gives eLCDBacklightOff.
UBYTE cSurfaceChannelColours::GetChannelColour(eChannelStripType type, UBYTE number)
{
    for (const sColourBlock& block : kBlocks) {
        if (block.mType != type)
            continue;
        // A number past the type's channels would read another type's colour
        // or beyond the table.
        if (number >= block.mChannels)
            return eLCDBacklightOff;
        return mColours[block.mFirstIndex + number];
    }
    QZ_ERROR("Object deosn't know the colour of this type of channel!");
    return eLCDBacklightOff;
}

void cSurfaceChannelColours::StoreChannelColour(UBYTE* colour, UWORD index, UBYTE value)
{
    if (colour[index] == value)
        return;
    // Stored before the listener is told, so that it reads the new colour. Until mAllReceived is
    // set, the first flood of values causes no redraws.
    colour[index] = value;
    if (mAllReceived && mListener)
        mListener->UpdateChannelColours();
}

void cSurfaceChannelColours::LastColourRecieved()
{
    // Later messages for the last colour come through here as well; setting the flag again changes
    // nothing, but the listener is told each time.
    mAllReceived = true;
    if (mListener)
        mListener->UpdateChannelColours();
}

void cSurfaceChannelColours::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < PARAMETER_BASE || method > kLastColourParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A message without a data byte is dropped, so an empty one for the last colour does not end
    // the synchronisation.
    if (!message.RequireLength(1, mObjectName))
        return;
    const UWORD index = static_cast<UWORD>(method - PARAMETER_BASE);
    if (method == kLastColourParameter) {
        // The last link's value ends the first synchronisation; it redraws
        // once, changed or not.
        mColours[index] = message.GetDataBufferUBYTE(0);
        LastColourRecieved();
        return;
    }
    StoreChannelColour(mColours, index, message.GetDataBufferUBYTE(0));
}
