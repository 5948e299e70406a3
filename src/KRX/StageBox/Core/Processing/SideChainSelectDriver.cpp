/*
 * Ties one side chain select to its pair of FPGA flag words. Resets, refreshes and the recall
 * filter are passed down to the select object, whose source decision comes back through SetSource
 * and ends as two coefficient writes.
 */
#include "KRX/StageBox/Core/Processing/SideChainSelectDriver.h"

#include "KRX/StageBox/Core/FPGAAudioProc.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KRX/StageBox/Core/Processing/SideChainSelect.h"

cSideChainSelectDriver::cSideChainSelectDriver(const char* name, cChannelMapper* mapper, eAudioChannelType type,
                                               UBYTE number, bool compressor, cNonVolatileStorageManager& storage,
                                               cFPGAAudioProc* processor, UWORD flagBase, bool forceDefaults)
    : mProcessor(processor), mFlagBase(flagBase)
{
    // Constructing the select runs a source refresh that calls SetSource on this driver while
    // mAudioObject is not yet assigned. That works because SetSource uses only mProcessor and
    // mFlagBase, which are initialised before.
    mAudioObject = new cSideChainSelect(name, this, mapper, type, number, compressor, storage, forceDefaults);
}

cSideChainSelectDriver::~cSideChainSelectDriver()
{
    DestroyAudioObject();
}

cSideChainSelect* cSideChainSelectDriver::GetSideChainSelect() const
{
    return static_cast<cSideChainSelect*>(mAudioObject);
}

void cSideChainSelectDriver::IdentifyAndRefresh()
{
    if (cSideChainSelect* select = GetSideChainSelect())
        select->IdentifyAndRefresh();
}

void cSideChainSelectDriver::Reset()
{
    if (cSideChainSelect* select = GetSideChainSelect())
        select->Reset();
}

void cSideChainSelectDriver::RefreshSource()
{
    if (cSideChainSelect* select = GetSideChainSelect())
        select->RefreshSource();
}

void cSideChainSelectDriver::SetRecallFilter(bool filtered)
{
    if (cSideChainSelect* select = GetSideChainSelect())
        select->SetRecallFilter(filtered);
}

void cSideChainSelectDriver::SetSource(bool stereo, bool own)
{
    if (!mProcessor)
        return;
    // The stereo flag sits at the base address and the own-signal flag in the next word; a set
    // flag is unity, 2^28.
    mProcessor->WriteCoefficientMemory(mFlagBase, stereo ? ULONG(ProcessingMaths::kUnity) : 0);
    mProcessor->WriteCoefficientMemory(UWORD(mFlagBase + 1), own ? ULONG(ProcessingMaths::kUnity) : 0);
}
