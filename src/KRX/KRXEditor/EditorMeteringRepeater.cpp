/*
 * Binds the inherited ballistics pointers to words of the storage image, or of the object's own
 * array without one, and falls back to defaults when the guards around them do not match.
 */
#include "KRX/KRXEditor/EditorMeteringRepeater.h"

#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"

namespace EditorMeteringRepeaterLocal {
// Each stored word is its own block of the image, taken in this order.
enum eStoredWord { eGuardBefore, eRise, eFall, eHold, eGuardAfter, eStoredWords };
} // namespace EditorMeteringRepeaterLocal

cEditorMeteringRepeater::cEditorMeteringRepeater(const char* name, cNonVolatileStorageManager* storage)
    : cTouchScreenMeteringRepeater(name, false)
{
    using namespace EditorMeteringRepeaterLocal;
    UWORD* words[eStoredWords];
    // eStoredWords is 5, the length of mUnstored: another word needs both to grow.
    for (int i = 0; i < eStoredWords; ++i)
        words[i] = storage ? static_cast<UWORD*>(storage->AllocateBBSRAM(sizeof(UWORD))) : &mUnstored[i];
    mGuardBefore = words[eGuardBefore];
    mRise = reinterpret_cast<SWORD*>(words[eRise]);
    mFall = reinterpret_cast<SWORD*>(words[eFall]);
    mHold = words[eHold];
    mGuardAfter = words[eGuardAfter];
    const bool valid =
        storage && storage->AreSentinelsCorrect(mGuardBefore, mGuardAfter, StorageGuards::kEditorMeteringRepeater);
    // Without storage this branch runs too. The guards are written last, so they never vouch for
    // values not yet set.
    if (!valid) {
        LoadDefaults();
        cNonVolatileStorageManager::WriteSentinels(mGuardBefore, mGuardAfter, StorageGuards::kEditorMeteringRepeater);
    }
}

void cEditorMeteringRepeater::SetPAFLNumber(UBYTE number)
{
    // Stored first, because the assignment reads the member.
    mPAFLNumber = number;
    AssignPAFLPeakMeteringIndexes();
}

void cEditorMeteringRepeater::AssignPAFLPeakMeteringIndexes()
{
    SelectPAFLPeakMeters(mPAFLNumber, RackMixerConfiguration());
}
