/*
 * Puts the surface's prefix before fixed base names once, at construction, and hands the stored
 * result out by bank as a QString.
 */
#include "KRX/KRXCommon/TouchScreen/RemoteSurfaceHardwareDiscovery.h"

#include "Common/Qt/DebugTrace.h"

#include <cstdio>

cRemoteSurfaceHardwareDiscovery::cRemoteSurfaceHardwareDiscovery(const char* prefix)
{
    static const char* const kBaseNames[kNumberOfBanks] = {"Channel Left Bank Switcher",
                                                           "Channel Middle Bank Switcher",
                                                           "Channel Right Bank Switcher"};
    // A null prefix counts as an empty one. snprintf cuts a name to 127 characters, which leaves
    // room for the terminator.
    for (int bank = 0; bank < kNumberOfBanks; ++bank)
        snprintf(mBankSwitcherNames[bank], kNameLength, "%s%s", prefix ? prefix : "", kBaseNames[bank]);
}

QString cRemoteSurfaceHardwareDiscovery::GetBankSwitcherName(eBank bank) const
{
    if (bank >= kNumberOfBanks) {
        QZ_ERROR("Unknown Bank %d", static_cast<int>(bank));
        return QString("");
    }
    return QString::fromLatin1(mBankSwitcherNames[bank]);
}
