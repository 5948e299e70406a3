/*
 * Looks up a unit's identity object by path, sends it one request per item and keeps the answers
 * in members behind the getters. FindNolbaBoxIdentification comes first: StoreNolbaBoxId takes the
 * connection and handle from its answer, and SendIdentityRequest addresses the later requests with
 * them. Nothing here waits for a reply or matches it to its request; that is left to the derived
 * class, which calls the fitting Store method. The MIDI channel goes another way: it arrives in
 * its own message and is passed on to other objects.
 */
#include "KRX/KRXCommon/Surface/DiscoveryObjectBase.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/QZString.h"
#include "QZNet/Core/Syscall.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace DiscoveryObjectBaseLocal {
constexpr int kFindPathLength = 135;
// The 49-byte settings record has the DHCP flag at byte 0, then three 16-byte fields at 1, 17 and
// 33, each with 15 characters of address and one byte to spare.
constexpr int kIPOffset = 1;
constexpr int kMaskOffset = 17;
constexpr int kGatewayOffset = 33;

void StripTrailingBlanks(char* text)
{
    for (size_t n = strlen(text); n > 0 && text[n - 1] == ' '; --n)
        text[n - 1] = '\0';
}
} // namespace DiscoveryObjectBaseLocal

cDiscoveryObjectBase::cDiscoveryObjectBase(const char* name, const char* host, const char* identityObjectName,
                                           UWORD numberOfParameters, bool onTickScan)
    : cNetObject(name, numberOfParameters, onTickScan, false), mIdentityConnection(INVALID_CONNECTION),
      mIdentityHandle(INVALID_HANDLE), mVersionMajor(0), mVersionMinor(0), mVersionPatch(0), mVersionLetter(' '),
      mVersionHasLetter(false), mVersionText(nullptr), mIdentityFound(false), mMIDIChannel(0),
      mBootStatus(kBootStatusUnknown), mDHCP(false), mUnitType(eUnitTypeNone)
{
    // At most 16 characters of the host are kept, so with the slash and the NUL the prefix needs
    // no more than its 18 bytes. Without a host it stays empty, and a path then starts with the
    // object's name.
    char hostName[kHostNameLength + 1];
    strlcpy(hostName, host ? host : "", sizeof(hostName));
    if (hostName[0])
        snprintf(mHostPrefix, sizeof(mHostPrefix), "%s/", hostName);
    else
        mHostPrefix[0] = '\0';
    strlcpy(mIdentityObjectName, identityObjectName ? identityObjectName : "", sizeof(mIdentityObjectName));
    mIPAddress[0] = mSubnetMask[0] = mGateway[0] = '\0';
    mUnitTypeString[0] = '\0';
    mUnitName[0] = '\0';
}

void cDiscoveryObjectBase::CopyBoundedText(char* target, size_t size, const cQZNetMessage& message, int offset,
                                           int length)
{
    // The smallest of three limits counts: the field, the data left, and the target less its NUL.
    // An offset past the end gives a negative rest, which max turns into 0, so the target becomes
    // an empty string.
    const int available = std::max(0, std::min<int>(length, message.GetLength() - offset));
    const int count = std::min<int>(available, static_cast<int>(size) - 1);
    int i = 0;
    for (; i < count; ++i) {
        const char c = static_cast<char>(message.GetDataBufferUBYTE(offset + i));
        if (c == '\0')
            break;
        target[i] = c;
    }
    target[i] = '\0';
}

cDiscoveryObjectBase::~cDiscoveryObjectBase()
{
    Unregister();
    delete[] mVersionText;
}

void cDiscoveryObjectBase::FindObject(const char* path)
{
    cQZNetMessage message;
    // The + 1 sends the terminating NUL along with the path.
    message.SetLength(static_cast<UWORD>(strlen(path) + 1));
    message.SetDataBufferString(path, 0);
    message.mConnectionId = LOCAL_CONNECTION;
    message.mDestination = REGISTRY_HANDLE;
    message.mSource = mHandle;
    message.mMethod = M_REG_FIND_OBJECT;
    SyscallSendMessage(message);
}

void cDiscoveryObjectBase::FindNolbaBoxIdentification()
{
    char path[DiscoveryObjectBaseLocal::kFindPathLength + 1];
    snprintf(path, sizeof(path), "%s%s", mHostPrefix, mIdentityObjectName);
    FindObject(path);
}

bool cDiscoveryObjectBase::StoreNolbaBoxId(cQZNetMessage* message)
{
    if (!message->RequireLength(2, mObjectName))
        return false;
    const UWORD handle = message->GetDataBufferUWORD(0);
    if (handle == INVALID_HANDLE || message->mConnectionId == INVALID_CONNECTION) {
        QZ_ERROR("%s: the identity search answered no handle", mObjectName);
        return false;
    }
    // The handle is in the data, but the connection is the one the reply came in on.
    mIdentityConnection.store(message->mConnectionId, std::memory_order_relaxed);
    mIdentityHandle.store(handle, std::memory_order_relaxed);
    mIdentityFound.store(true, std::memory_order_relaxed);
    return true;
}

// Needs a successful StoreNolbaBoxId first: until then both address fields are invalid.
void cDiscoveryObjectBase::SendIdentityRequest(UWORD method, const void* data, UWORD length)
{
    cQZNetMessage message;
    message.SetData(data, length);
    message.mConnectionId = GetIdentityConnection();
    message.mDestination = GetIdentityHandle();
    message.mSource = mHandle;
    message.mMethod = method;
    SyscallSendMessage(message);
}

void cDiscoveryObjectBase::FindUnitType() { SendIdentityRequest(M_REQUEST_UNIT_TYPE); }
void cDiscoveryObjectBase::FindBootStatus() { SendIdentityRequest(M_REQUEST_BOOT_STATUS); }
void cDiscoveryObjectBase::FindVersionString() { SendIdentityRequest(M_REQUEST_VERSION); }
void cDiscoveryObjectBase::FindUnitName() { SendIdentityRequest(M_REQUEST_UNIT_NAME); }
void cDiscoveryObjectBase::FindNetworkSettings() { SendIdentityRequest(M_REQUEST_NETWORK_SETTINGS); }

bool cDiscoveryObjectBase::StoreUnitType(cQZNetMessage* message)
{
    if (!message->RequireLength(1, mObjectName))
        return false;
    CopyBoundedText(mUnitTypeString, sizeof(mUnitTypeString), *message, 0,
                                              message->GetLength());
    const eUnitType type = UnitTypes::FromTypeString(mUnitTypeString);
    // An unknown type still returns true, since false stands for a reply too short to use.
    // mUnitType keeps its earlier value, and the version is not parsed.
    if (type == eUnitTypeNone) {
        QZ_ERROR("Connection to unknown unit type '%s' is not supported", mUnitTypeString);
        return true;
    }
    mUnitType = type;
    // "V<major>.<minor><patch digit or letter>" after the last capital V.
    const char* v = strrchr(mUnitTypeString, 'V');
    // The shortest form, such as "V1.92", has five characters; with fewer, v[1] to v[4] could run
    // past the text.
    if (!v || strlen(v) < 5) {
        QZ_ERROR("%s: no version in the unit type '%s'", mObjectName, mUnitTypeString);
        return true;
    }
    // "V1.92" gives major 1, minor 9 and patch 2, while "V1.9b" gives 1, 9 and the letter b. v[2]
    // is the dot.
    mVersionMajor = static_cast<UBYTE>(v[1] - '0');
    mVersionMinor = static_cast<UBYTE>(v[3] - '0');
    if (v[4] >= '0' && v[4] <= '9') {
        mVersionPatch = static_cast<UBYTE>(v[4] - '0');
    } else {
        mVersionLetter = v[4];
        mVersionHasLetter = true;
    }
    return true;
}

bool cDiscoveryObjectBase::StoreBootStatus(cQZNetMessage* message)
{
    if (!message->RequireLength(1, mObjectName))
        return false;
    mBootStatus = message->GetDataBufferUBYTE(0);
    return true;
}

bool cDiscoveryObjectBase::StoreVersionString(cQZNetMessage* message)
{
    // The version text is as long as the reply (NULs included), at most 255 bytes.
    const int length = std::min<int>(message->GetLength(), kVersionTextLength);
    // The new text is complete before the old one is freed. A pointer got earlier from
    // GetVersionText is dead after that. An empty reply stores an empty text.
    char* text = new char[length + 1];
    if (length > 0)
        memcpy(text, message->GetDataBuffer(), static_cast<size_t>(length));
    text[length] = '\0';
    delete[] mVersionText;
    mVersionText = text;
    return true;
}

bool cDiscoveryObjectBase::StoreUnitName(cQZNetMessage* message)
{
    if (!message->RequireLength(kUnitNameLength, mObjectName))
        return false;
    // All 16 bytes are copied, and the extra NUL closes a name that fills them.
    memcpy(mUnitName, message->GetDataBuffer(), kUnitNameLength);
    mUnitName[kUnitNameLength] = '\0';
    return true;
}

bool cDiscoveryObjectBase::StoreNetworkSettings(cQZNetMessage* message)
{
    // 48 bytes are enough, as the gateway's 15 characters end at byte 47; the last byte of the
    // full record is only padding.
    if (!message->RequireLength(kNetworkSettingsLength - 1, mObjectName))
        return false;
    mDHCP = message->GetDataBufferUBYTE(0) != 0;
    CopyBoundedText(mIPAddress, sizeof(mIPAddress), *message,
                                              DiscoveryObjectBaseLocal::kIPOffset, kAddressLength);
    CopyBoundedText(mSubnetMask, sizeof(mSubnetMask), *message,
                                              DiscoveryObjectBaseLocal::kMaskOffset, kAddressLength);
    CopyBoundedText(mGateway, sizeof(mGateway), *message,
                                              DiscoveryObjectBaseLocal::kGatewayOffset, kAddressLength);
    // SetNetworkSettings pads its fields with blanks, so an address in that form must lose them
    // before it can be shown or compared as plain text.
    DiscoveryObjectBaseLocal::StripTrailingBlanks(mIPAddress);
    DiscoveryObjectBaseLocal::StripTrailingBlanks(mSubnetMask);
    DiscoveryObjectBaseLocal::StripTrailingBlanks(mGateway);
    return true;
}

bool cDiscoveryObjectBase::StoreMIDIChannelNumber(cQZNetMessage* message)
{
    if (!message->RequireLength(1, mObjectName))
        return false;
    mMIDIChannel = message->GetDataBufferUBYTE(0);
    return true;
}

void cDiscoveryObjectBase::SetUnitName(const char* name)
{
    strlcpy(mUnitName, name ? name : "", sizeof(mUnitName));
    // All 17 bytes are sent, with zeros after the name, so the length doesn't depend on the name.
    char data[kUnitNameLength + 1] = {};
    memcpy(data, mUnitName, strlen(mUnitName));
    SendIdentityRequest(M_SET_UNIT_NAME, data, sizeof(data));
}

void cDiscoveryObjectBase::SetNetworkSettings(bool dhcp, const char* ip, const char* mask, const char* gateway)
{
    mDHCP = dhcp;
    strlcpy(mIPAddress, ip ? ip : "", sizeof(mIPAddress));
    strlcpy(mSubnetMask, mask ? mask : "", sizeof(mSubnetMask));
    strlcpy(mGateway, gateway ? gateway : "", sizeof(mGateway));
    char record[kNetworkSettingsLength];
    memset(record, ' ', sizeof(record));
    record[0] = dhcp ? 1 : 0;
    memcpy(record + DiscoveryObjectBaseLocal::kIPOffset, mIPAddress, strlen(mIPAddress));
    memcpy(record + DiscoveryObjectBaseLocal::kMaskOffset, mSubnetMask, strlen(mSubnetMask));
    memcpy(record + DiscoveryObjectBaseLocal::kGatewayOffset, mGateway, strlen(mGateway));
    SendIdentityRequest(M_SET_NETWORK_SETTINGS, record, sizeof(record));
}

void cDiscoveryObjectBase::SetMIDIChannelNumber(UBYTE channel)
{
    mMIDIChannel = channel;
    InformOtherObjectsOfNewMIDISetting();
}

void cDiscoveryObjectBase::InformOtherObjectsOfNewMIDISetting()
{
    cQZNetMessage message(1);
    message.SetDataBufferUBYTE(mMIDIChannel, 0);
    message.mConnectionId = INVALID_CONNECTION;
    message.mDestination = INVALID_HANDLE;
    message.mSource = mHandle;
    message.mMethod = M_MIDI_CHANNEL;
    InformOtherObjects(message);
}

void cDiscoveryObjectBase::EntrypointMessage(cQZNetMessage& message)
{
    // Only stored here. Passing it on is left to SetMIDIChannelNumber, so a received channel isn't
    // sent out again.
    if (message.mMethod == M_MIDI_CHANNEL) {
        StoreMIDIChannelNumber(&message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}
