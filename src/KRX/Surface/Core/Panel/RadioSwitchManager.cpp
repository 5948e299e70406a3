/*
 * Keeps one choice among a row of linked keys. Key reports arrive through EntrypointMessage and go
 * to MemberStateChanged, which moves the choice, writes the key states back and informs
 * subscribers of the new selection. A selection or suppression can also arrive as a message of its
 * own; it updates the keys and is then passed on to the other objects. The selection has to stay
 * below the member count.
 */
#include "KRX/Surface/Core/Panel/RadioSwitchManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstdio>

// The four extra parameters are the ids 0x1000 to 0x1003 ahead of the first member, so a row of 5
// keys needs 9.
cRadioSwitchManager::cRadioSwitchManager(const char* name, const char* memberFormat, UBYTE members)
    : cNetObject(name, static_cast<UWORD>(members + 4), false, false),
      mMembers(members),
      mMemberFormat(memberFormat),
      mSelection(0),
      mPreviousSelection(0),
      mSuppressed(false)
{
    // Needs mMembers and mMemberFormat, so it runs after both are set.
    CreateAssignments();
}

cRadioSwitchManager::~cRadioSwitchManager() { Unregister(); }

void cRadioSwitchManager::CreateAssignments()
{
    char member[sParameterLinkingCommand::kPathSize];
    for (int i = 0; i < mMembers; ++i) {
        // Key names count from 1 while members count from 0: member 0 is linked to the key
        // numbered 1. A name longer than the buffer is cut.
        snprintf(member, sizeof(member), mMemberFormat.constData(), i + 1);
        CreateAssignmentsUtility(mObjectName, static_cast<UWORD>(M_MEMBER_0 + i), member, PARAMETER_BASE, true, 0, 1);
    }
}

void cRadioSwitchManager::InformByte(UWORD method, UBYTE value) { InformBytes(method, &value, 1); }

void cRadioSwitchManager::WriteMember(UBYTE member, bool on)
{
    if (member < mMembers)
        InformByte(static_cast<UWORD>(M_MEMBER_0 + member), on ? 1 : 0);
}

// Passes the byte on unchanged, without turning it into 0 or 1, and leaves the selection as it is.
void cRadioSwitchManager::SetSwitchState(UBYTE member, UBYTE value)
{
    if (member < mMembers)
        InformByte(static_cast<UWORD>(M_MEMBER_0 + member), value);
}

void cRadioSwitchManager::MemberStateChanged(UBYTE member, bool on)
{
    // From selection 0 and previous 0, pressing member 2 darkens key 0, lights key 2 and reports
    // 2. Pressing the member already chosen changes nothing, but the press is still reported, as
    // is one made while suppressed.
    if (on) {
        if (mSuppressed) {
            WriteMember(member, false);
        } else if (member != mSelection) {
            // The old key is darkened and remembered before mSelection is overwritten, which is
            // the only record of it.
            WriteMember(mSelection, false);
            mPreviousSelection = mSelection;
            mSelection = member;
            WriteMember(member, true);
            InformByte(M_SELECTION, mSelection);
        }
        InformByte(M_LAST_PRESSED, member);
        return;
    }
    // The two choices swap, so switching off can go back and forth: with selection 2 and previous
    // 0, key 2 going off selects 0, and key 0 going off then selects 2.
    if (member == mSelection && member != mPreviousSelection) {
        mSelection = mPreviousSelection;
        mPreviousSelection = member;
        WriteMember(mSelection, true);
        InformByte(M_SELECTION, mSelection);
    } else if (mSelection == mPreviousSelection) {
        // The only choice cannot be switched off.
        WriteMember(mSelection, true);
    }
}

void cRadioSwitchManager::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == M_SELECTION) {
        if (!message.RequireLength(1, mObjectName))
            return;
        const UBYTE selection = message.GetDataBufferUBYTE(0);
        // An out-of-range selection is refused before it is stored or passed on, since it would
        // match no key.
        if (selection >= mMembers) {
            QZ_ERROR("Radio Switch %s, Out-of-range, %d", mObjectName, selection);
            return;
        }
        if (selection != mSelection) {
            const UBYTE old = mSelection;
            mSelection = selection;
            // While suppressed, the new choice is only stored; its key lights when suppression
            // ends.
            if (!mSuppressed) {
                WriteMember(old, false);
                WriteMember(selection, true);
            }
        }
        InformOtherObjects(message);
        return;
    }
    if (method == M_SUPPRESSED) {
        if (!message.RequireLength(1, mObjectName))
            return;
        mSuppressed = UBYTEToBool(message.GetDataBufferUBYTE(0));
        // The choice itself survives suppression: its key goes dark when it starts and is lit
        // again when it ends.
        WriteMember(mSelection, !mSuppressed);
        InformOtherObjects(message);
        return;
    }
    if (method >= M_MEMBER_0 && method < M_MEMBER_0 + mMembers) {
        if (!message.RequireLength(1, mObjectName))
            return;
        MemberStateChanged(static_cast<UBYTE>(method - M_MEMBER_0), UBYTEToBool(message.GetDataBufferUBYTE(0)));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cRadioSwitchManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    UBYTE value = 0;
    if (sourceMethod == M_SELECTION)
        value = mSelection;
    else if (sourceMethod == M_SUPPRESSED)
        value = mSuppressed ? 1 : 0;
    else if (sourceMethod >= M_MEMBER_0 && sourceMethod < M_MEMBER_0 + mMembers)
        value = (sourceMethod - M_MEMBER_0) == mSelection ? 1 : 0;
    else {
        // The last press is not stored, so a request for it goes to the base class with every
        // other id not handled above.
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendBytes(connectionId, handle, destinationMethod, &value, 1);
}
