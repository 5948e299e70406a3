#pragma once
// A row of panel keys that act as one choice: one member lit, pressing another
// moves the choice, switching the chosen one off returns to the one before.
// The group reports the choice (0x1000) and every press (0x1003); member i is
// linked both ways to its key at 0x1004 + i.
#include "QZNet/Core/NetObject.h"

#include <QByteArray>

class cRadioSwitchManager : public cNetObject
{
public:
    enum : UWORD {
        M_SELECTION = 0x1000,
        M_SUPPRESSED = 0x1002,
        M_LAST_PRESSED = 0x1003,
        M_MEMBER_0 = 0x1004,
    };

    // Member i is the key named by the format with i + 1.
    cRadioSwitchManager(const char* name, const char* memberFormat, UBYTE members);
    ~cRadioSwitchManager() override;

    void CreateAssignments();
    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    // Informs the member's subscribers of the value; nothing in the surface calls it.
    void SetSwitchState(UBYTE member, UBYTE value);

    UBYTE GetSelection() const { return mSelection; }
    UBYTE GetPreviousSelection() const { return mPreviousSelection; }
    bool IsSuppressed() const { return mSuppressed; }
    UBYTE GetNumberOfMembers() const { return mMembers; }

protected:
    // A member reported its state.
    virtual void MemberStateChanged(UBYTE member, bool on);
    void WriteMember(UBYTE member, bool on);
    void InformByte(UWORD method, UBYTE value);

    UBYTE mMembers;
    QByteArray mMemberFormat;
    UBYTE mSelection;
    UBYTE mPreviousSelection;
    bool mSuppressed;
};
