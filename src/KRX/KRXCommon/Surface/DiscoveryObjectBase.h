#pragma once
// The asking side of a unit's identity: finds the identity object of a host by
// name, sends it the identity requests and keeps the answers so that the rest
// of the system reads them locally. Derived classes drive the requests.
#include "KRX/KRXCommon/Surface/UnitType.h"
#include "QZNet/Core/NetObject.h"

#include <atomic>

class cDiscoveryObjectBase : public cNetObject
{
public:
    enum eEvent : UBYTE { eEventReplyOK = 0, eEventReplyFail = 1, eEventTimer = 2 };
    enum eIdentityRequest : UWORD {
        M_REQUEST_UNIT_TYPE = 256,
        M_REQUEST_BOOT_STATUS = 257,
        M_REQUEST_VERSION = 258,
        M_REQUEST_UNIT_NAME = 259,
        M_SET_UNIT_NAME = 260,
        M_REQUEST_NETWORK_SETTINGS = 261,
        M_SET_NETWORK_SETTINGS = 262,
    };
    static constexpr UWORD M_MIDI_CHANNEL = 0x1000;
    static constexpr int kHostNameLength = 16;
    static constexpr int kIdentityNameLength = 63;
    static constexpr int kUnitTypeStringLength = 65;
    static constexpr int kUnitNameLength = 16;
    static constexpr int kAddressLength = 15;
    static constexpr int kNetworkSettingsLength = 49;
    static constexpr int kVersionTextLength = 255;
    static constexpr ULONG kBootStatusUnknown = 16;

    cDiscoveryObjectBase(const char* name, const char* host, const char* identityObjectName,
                         UWORD numberOfParameters, bool onTickScan);
    ~cDiscoveryObjectBase() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    virtual void SendChangeBusyMessageMessage(char* text) = 0;

    void FindObject(const char* path);
    void FindNolbaBoxIdentification();
    // Each Store returns false (with a logged error) for a reply too short to hold its answer.
    bool StoreNolbaBoxId(cQZNetMessage* message);
    void FindUnitType();
    void FindBootStatus();
    void FindVersionString();
    void FindUnitName();
    void FindNetworkSettings();
    bool StoreUnitType(cQZNetMessage* message);
    bool StoreBootStatus(cQZNetMessage* message);
    bool StoreVersionString(cQZNetMessage* message);
    bool StoreUnitName(cQZNetMessage* message);
    bool StoreNetworkSettings(cQZNetMessage* message);
    bool StoreMIDIChannelNumber(cQZNetMessage* message);
    void SetUnitName(const char* name);
    void SetNetworkSettings(bool dhcp, const char* ip, const char* mask, const char* gateway);
    void SetMIDIChannelNumber(UBYTE channel);
    void InformOtherObjectsOfNewMIDISetting();

    const char* GetHostPrefix() const { return mHostPrefix; }
    const char* GetIdentityObjectName() const { return mIdentityObjectName; }
    bool IsIdentityFound() const { return mIdentityFound.load(std::memory_order_relaxed); }
    UWORD GetIdentityConnection() const { return mIdentityConnection.load(std::memory_order_relaxed); }
    UWORD GetIdentityHandle() const { return mIdentityHandle.load(std::memory_order_relaxed); }
    UBYTE GetVersionMajor() const { return mVersionMajor; }
    UBYTE GetVersionMinor() const { return mVersionMinor; }
    UBYTE GetVersionPatch() const { return mVersionPatch; }
    char GetVersionLetter() const { return mVersionLetter; }
    bool HasVersionLetter() const { return mVersionHasLetter; }
    const char* GetVersionText() const { return mVersionText ? mVersionText : ""; }
    UBYTE GetMIDIChannel() const { return mMIDIChannel; }
    ULONG GetBootStatus() const { return mBootStatus; }
    bool IsDHCP() const { return mDHCP; }
    const char* GetIPAddress() const { return mIPAddress; }
    const char* GetSubnetMask() const { return mSubnetMask; }
    const char* GetGateway() const { return mGateway; }
    const char* GetUnitTypeString() const { return mUnitTypeString; }
    eUnitType GetUnitType() const { return mUnitType; }
    const char* GetUnitName() const { return mUnitName; }

protected:
    // Copies at most `length` bytes of the data from `offset`, stopping at a
    // NUL, and terminates: never reads past the data nor writes past `size`.
    static void CopyBoundedText(char* target, size_t size, const cQZNetMessage& message, int offset, int length);
    // Sends a request of no data (or of `length` bytes) to the identity.
    void SendIdentityRequest(UWORD method, const void* data = nullptr, UWORD length = 0);

    // Written on the message thread when found, read by the GUI thread.
    std::atomic<UWORD> mIdentityConnection;
    std::atomic<UWORD> mIdentityHandle;
    UBYTE mVersionMajor;
    UBYTE mVersionMinor;
    UBYTE mVersionPatch;
    char mVersionLetter;
    bool mVersionHasLetter;
    char* mVersionText;
    std::atomic<bool> mIdentityFound;
    UBYTE mMIDIChannel;
    char mHostPrefix[kHostNameLength + 2];
    char mIdentityObjectName[kIdentityNameLength + 1];
    ULONG mBootStatus;
    bool mDHCP;
    char mIPAddress[kAddressLength + 1];
    char mSubnetMask[kAddressLength + 1];
    char mGateway[kAddressLength + 1];
    char mUnitTypeString[kUnitTypeStringLength + 1];
    eUnitType mUnitType;
    char mUnitName[kUnitNameLength + 1];
};
