/*
 * Sorts the successive replies of a scene download by their order of arrival, so Start must run
 * before each new download to set the count back to zero.
 */
#include "KRX/TouchScreen/Forms/Scenes/SceneDownloadAssembler.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMessage.h"

#include <algorithm>

void cSceneDownloadAssembler::Start()
{
    mReplies = 0;
    mLength = 0;
    mHeader.clear();
    mData.clear();
}

cSceneDownloadAssembler::eStep cSceneDownloadAssembler::Take(const cQZNetMessage& message, const char* receiver)
{
    // The count stops at 3, so every reply after the length is treated as data however many come.
    const UBYTE step = mReplies;
    if (mReplies < 3)
        ++mReplies;
    if (step == 0) {
        mHeader = QByteArray(reinterpret_cast<const char*>(message.GetDataBuffer()),
                             std::min<int>(message.GetLength(), kHeaderLength));
        return STEP_MORE;
    }
    if (step == 1)
        return STEP_MORE; // the recall filter: not kept here
    if (step == 2) {
        if (!message.RequireLength(4, receiver))
            return STEP_REFUSED;
        mLength = message.GetDataBufferULONG(0);
        if (mLength > kMaxSceneData) {
            QZ_ERROR("%s: scene data of %lu bytes refused, at most %lu", receiver, static_cast<unsigned long>(mLength),
                     static_cast<unsigned long>(kMaxSceneData));
            return STEP_REFUSED;
        }
        mData.reserve(int(mLength));
        // An empty scene has no chunks to wait for and is complete at once.
        return mLength == 0 ? STEP_COMPLETE : STEP_MORE;
    }
    // With 1000 bytes announced and 900 held, a chunk of 256 adds only its first 100.
    const ULONG room = mLength - ULONG(mData.size());
    const ULONG take = std::min<ULONG>(room, message.GetLength());
    mData.append(reinterpret_cast<const char*>(message.GetDataBuffer()), int(take));
    return ULONG(mData.size()) >= mLength ? STEP_COMPLETE : STEP_MORE;
}
