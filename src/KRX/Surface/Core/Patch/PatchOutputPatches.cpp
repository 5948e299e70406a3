/*
 * Answers which source feeds a surface output by translating the strips' table into the patch
 * mirror's own table and reading the entry there. While no mirror is attached, the answer is a
 * default-constructed source.
 */
#include "KRX/Surface/Core/Patch/PatchOutputPatches.h"

#include "KRX/Surface/Core/Patch/ChannelMapperDiscovery.h"

sAudioSource cPatchOutputPatches::GetOutputSource(eOutputTable table, UBYTE output) const
{
    if (!mDiscovery)
        return sAudioSource();
    cChannelMapperDiscovery::ePatchTable mirrorTable;
    switch (table) {
    case eLocalOutputs: mirrorTable = cChannelMapperDiscovery::eLocalOutputTable; break;
    case eCorvex1Outputs: mirrorTable = cChannelMapperDiscovery::eCorvex1OutputTable; break;
    case eCorvex2Outputs: mirrorTable = cChannelMapperDiscovery::eCorvex2OutputTable; break;
    case eGVekOutputs: mirrorTable = cChannelMapperDiscovery::eGVekOutputTable; break;
    case eXqOutputs: mirrorTable = cChannelMapperDiscovery::eXqOutputTable; break;
    // A table with no counterpart in the mirror reads the same as a missing mirror.
    default: return sAudioSource();
    }
    // The mirror answers no source for an index past the table.
    return mDiscovery->GetEntry(mirrorTable, output);
}
