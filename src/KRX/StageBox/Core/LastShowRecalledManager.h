#pragma once
// "Last Show Recalled Manager": the name of the show last recalled on the
// rack, kept in memory and in a one-line text file so it survives restarts.
// The show file manager reports each completed recall on 0x1000; a link to
// 0x1001 is answered with the stored name.
#include "QZNet/Core/NetObject.h"

#include <QString>

class cLastShowRecalledManager : public cNetObject
{
public:
    enum eLastShowParameters : UWORD {
        M_LAST_SHOW_RECALLED = 0x1000, // UBYTE (not interpreted), show name
        M_LAST_SHOW_NAME = 0x1001,     // show name
    };
    static constexpr int kMaxLinkNameLength = 16;

    cLastShowRecalledManager();
    ~cLastShowRecalledManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void ReadLastShowRecalled();
    void WriteLastShowRecalled(const QString& name);
    const QString& GetLastShowName() const { return mLastShowName; }

private:
    // The terminated string at offset, or null (logged) when the message holds none.
    QString NameFrom(const cQZNetMessage& message, int offset, bool& ok) const;

    QString mLastShowName;
};
