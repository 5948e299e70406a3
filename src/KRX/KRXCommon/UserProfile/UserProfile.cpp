/*
 * Keeps a user's profile in fixed-size fields and converts it to and from a byte message in which
 * the later fields move with the lengths of the two texts. Packing and unpacking each work out
 * these positions themselves, so both must change together. Texts are stored through CopyCut,
 * which keeps them terminated and within their limits; comparing and packing rely on that.
 */
#include "KRX/KRXCommon/UserProfile/UserProfile.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Security/Encryption.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMessage.h"

#include <cstring>

namespace {
// Copies at most `limit` characters of a text and terminates the copy.
void CopyCut(char* destination, const char* source, int limit)
{
    // The destination needs limit + 1 bytes, because the terminator can land at index limit. A
    // null source gives an empty text.
    int n = 0;
    if (source) {
        while (n < limit && source[n] != '\0') {
            destination[n] = source[n];
            ++n;
        }
        // Names are UTF-8: a cut inside a character would store half of it,
        // which every later reading shows as a replacement character. Such a
        // character is left out whole; bytes that are not UTF-8 are cut as
        // they come.
        const auto byteAt = [source](int i) { return static_cast<unsigned char>(source[i]); };
        // A continuation byte just after the cut means a character may be split. With limit 16,
        // fifteen ASCII letters and a two-byte character stop at n = 16; lead becomes 15, and 15 +
        // 2 > 16, so n drops to 15.
        if (n == limit && n > 0 && (byteAt(n) & 0xC0) == 0x80) {
            int lead = n - 1;
            while (lead > 0 && n - lead < 4 && (byteAt(lead) & 0xC0) == 0x80)
                --lead;
            const unsigned char first = byteAt(lead);
            const int length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
            if (first >= 0xC0 && lead + length > n)
                n = lead;
        }
    }
    destination[n] = '\0';
}

// Length of the text at offset, cut to limit, when a terminator lies inside the
// data; -1 otherwise (a text running off the end of the message).
int CutStringLength(const cQZNetMessage& message, int offset, int limit)
{
    // This check comes first so that strlen cannot run past the message data.
    if (!message.HasStringAt(offset))
        return -1;
    const int length = static_cast<int>(strlen(message.GetDataBufferString(offset)));
    return length < limit ? length : limit;
}
} // namespace

// A fresh profile has every permission but is inactive. Failed unpacking also yields these values.
cUserProfile::cUserProfile()
    : mPasswordHash(BLANK_PASSWORD_HASH), mActive(false), mSceneToRecall(kNoScene)
{
    for (bool& p : mPermissions)
        p = true;
    memset(mName, 0, sizeof(mName));
    memset(mDescription, 0, sizeof(mDescription));
}

void cUserProfile::SetPermission(bool allowed, eUserPermissions permission)
{
    if (static_cast<unsigned>(permission) >= eUP_NumberOfPermissions) {
        QZ_ERROR("Unknown permission %d", static_cast<int>(permission));
        return;
    }
    mPermissions[permission] = allowed;
}

bool cUserProfile::HasPermission(eUserPermissions permission) const
{
    if (static_cast<unsigned>(permission) >= eUP_NumberOfPermissions) {
        // An unknown permission counts as refused, even for a profile that grants everything.
        QZ_ERROR("Unknown permission %d", static_cast<int>(permission));
        return false;
    }
    return mPermissions[permission];
}

void cUserProfile::CopyPermissions(const cUserProfile& other)
{
    memcpy(mPermissions, other.mPermissions, sizeof(mPermissions));
}

void cUserProfile::SetName(const char* name) { CopyCut(mName, name, kNameLength); }

void cUserProfile::SetDescription(const char* description)
{
    CopyCut(mDescription, description, kDescriptionLength);
}

bool cUserProfile::operator==(const cUserProfile& other) const
{
    for (int i = 0; i < eUP_NumberOfPermissions; ++i)
        if (mPermissions[i] != other.mPermissions[i])
            return false;
    // The texts are compared only up to their terminators, since a shorter name stored over a
    // longer one leaves old bytes behind it.
    return strncmp(mName, other.mName, kNameLength) == 0 && mPasswordHash == other.mPasswordHash &&
           mActive == other.mActive && strncmp(mDescription, other.mDescription, kDescriptionLength) == 0 &&
           mSceneToRecall == other.mSceneToRecall;
}

void cUserProfile::PackQZNetMessage(cUserProfile profile, cQZNetMessage& message)
{
    const int n = static_cast<int>(strlen(profile.mName));
    const int d = static_cast<int>(strlen(profile.mDescription));
    // The fixed 50 bytes are version 1, two terminators, hash 4, active flag 1, scene 2 and
    // permissions 40. For "Admin" without a description the length is 55: hash at 7, active flag
    // at 11, description at 12, scene at 13, permissions from 15 to 54.
    message.SetLength(static_cast<UWORD>(n + d + kFixedMessageBytes));
    int offset = 0;
    message.SetDataBufferUBYTE(kMessageVersion, offset++);
    message.SetDataBufferString(profile.mName, offset);
    offset += n + 1;
    message.SetDataBufferULONG(profile.mPasswordHash, offset);
    offset += 4;
    message.SetDataBufferUBYTE(BoolToUBYTE(profile.mActive), offset++);
    message.SetDataBufferString(profile.mDescription, offset);
    offset += d + 1;
    message.SetDataBufferUWORD(profile.mSceneToRecall, offset);
    offset += 2;
    for (int i = 0; i < eUP_NumberOfPermissions; ++i)
        message.SetDataBufferUBYTE(BoolToUBYTE(profile.mPermissions[i]), offset++);
}

cUserProfile cUserProfile::UnpackQZNetMessage(cQZNetMessage& message)
{
    cUserProfile profile;
    UnpackQZNetMessage(message, profile);
    return profile;
}

bool cUserProfile::UnpackQZNetMessage(cQZNetMessage& message, cUserProfile& result)
{
    // Resetting the result first means every early return leaves the caller a default profile, not
    // old contents.
    result = cUserProfile();
    cUserProfile profile;
    if (!message.RequireLength(1, "cUserProfile"))
        return false;
    if (message.GetDataBufferUBYTE(0) != kMessageVersion) {
        QZ_ERROR("Version mismatch");
        return false;
    }
    // The later fields sit after the texts as stored, that is after cutting.
    const int n = CutStringLength(message, 1, kNameLength);
    if (n < 0) {
        QZ_ERROR("User profile name is not terminated within %d bytes", message.GetLength());
        return false;
    }
    // Before the description come the version byte, the name with its terminator, four hash bytes
    // and the active flag: 1 + n + 1 + 4 + 1 = n + 7.
    const int descriptionOffset = n + 7;
    if (!message.RequireLength(static_cast<UWORD>(descriptionOffset + 1), "cUserProfile"))
        return false;
    const int d = CutStringLength(message, descriptionOffset, kDescriptionLength);
    if (d < 0) {
        QZ_ERROR("User profile description is not terminated within %d bytes", message.GetLength());
        return false;
    }
    // Only now are both text lengths known, so this one check covers all the fixed fields read
    // below.
    if (!message.RequireLength(static_cast<UWORD>(n + d + kFixedMessageBytes), "cUserProfile"))
        return false;

    CopyCut(profile.mName, message.GetDataBufferString(1), kNameLength);
    profile.mPasswordHash = message.GetDataBufferULONG(n + 2);
    profile.mActive = UBYTEToBool(message.GetDataBufferUBYTE(n + 6));
    CopyCut(profile.mDescription, message.GetDataBufferString(descriptionOffset), kDescriptionLength);
    profile.mSceneToRecall = message.GetDataBufferUWORD(n + d + 8);
    const int flags = n + d + 10;
    for (int i = 0; i < eUP_NumberOfPermissions; ++i)
        profile.mPermissions[i] = UBYTEToBool(message.GetDataBufferUBYTE(flags + i));
    result = profile;
    return true;
}

bool cUserProfile::KeepAdminFixedFields(const cUserProfile& stored, cUserProfile& profile)
{
    // The differences must be noted before the stored values overwrite them. Password, description
    // and scene are left as the caller asked and do not affect the answer.
    bool asked = profile.mActive != stored.mActive || strncmp(profile.mName, stored.mName, kNameLength) != 0;
    for (int p = 0; p < eUP_NumberOfPermissions; ++p)
        asked = asked || profile.mPermissions[p] != stored.mPermissions[p];
    profile.mActive = stored.mActive;
    profile.CopyPermissions(stored);
    profile.SetName(stored.mName);
    return asked;
}

cUserProfile cUserProfile::CreateAdminProfile()
{
    // Description and scene keep the constructor's values: an empty text and kNoScene.
    cUserProfile profile;
    profile.SetName("Admin");
    profile.mPasswordHash = BLANK_PASSWORD_HASH;
    profile.mActive = true;
    for (bool& p : profile.mPermissions)
        p = true;
    return profile;
}
