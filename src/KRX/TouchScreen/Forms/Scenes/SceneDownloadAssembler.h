#pragma once
// The replies of one scene download (method 261) put back together: the
// header, the recall filter, the data length, then the data in chunks. The
// data is refused beyond 300,000 bytes, and chunks past the announced length
// are cut, so a bad peer can neither grow the copy nor run it over.
#include "Common/Qt/QZTypes.h"

#include <QByteArray>

class cQZNetMessage;

class cSceneDownloadAssembler
{
public:
    static constexpr ULONG kMaxSceneData = 300000;
    static constexpr UWORD kHeaderLength = 328;
    enum eStep { STEP_MORE, STEP_COMPLETE, STEP_REFUSED };

    void Start();
    // One M_REPLY_OK of the download.
    eStep Take(const cQZNetMessage& message, const char* receiver);

    const QByteArray& GetData() const { return mData; }
    const QByteArray& GetHeader() const { return mHeader; }
    ULONG GetAnnouncedLength() const { return mLength; }

private:
    UBYTE mReplies = 0;
    ULONG mLength = 0;
    QByteArray mHeader;
    QByteArray mData;
};
