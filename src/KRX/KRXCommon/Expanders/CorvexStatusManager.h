#pragma once
// A unit's view of the two expanders behind one expander link: it links to the
// link net object's two device records, splits each record into single
// parameters that other objects link to, and wraps every change of connection
// or card in its application's two calls.
#include "KRX/KRXCommon/Expanders/CorvexTypes.h"
#include "QZNet/Core/NetObject.h"

class cCorvexStatusApplication;

class cCorvexStatusManager : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 26;
    static constexpr UWORD kDeviceRecord = 4096;  // + port
    static constexpr UWORD kConnected = 4098;     // + port
    static constexpr UWORD kBoardId = 4100;
    static constexpr UWORD kUpdateState = 4102;
    static constexpr UWORD kLocked = 4104;
    static constexpr UWORD kPSU1Good = 4106;
    static constexpr UWORD kPSU2Good = 4108;
    static constexpr UWORD kLinkA = 4110;
    static constexpr UWORD kLinkB = 4112;
    static constexpr UWORD kCardType = 4114;      // + 4 port + slot
    static constexpr UWORD kRecordLength = 26;

    struct sCorvexDeviceStatus {
        bool mConnected = false;
        UBYTE mBoardId = 255;
        SLONG mUpdateState = 0;
        bool mLocked = false;
        bool mPSU1Good = false;
        bool mPSU2Good = false;
        UBYTE mLinkA = 0;
        UBYTE mLinkB = 0;
        UBYTE mCardType[CorvexLayout::kSlotsPerDevice] = {};
    };

    // A null application is allowed: the changes are then stored and informed only.
    cCorvexStatusManager(cCorvexStatusApplication* application, const char* name);
    ~cCorvexStatusManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Links the expander link net object's two device records to this object,
    // asking for their current values at once.
    void CreateAssignments(const char* netObjectName);
    void DeviceStatusMessageRecieved(UBYTE port, const cQZNetMessage& record);

    bool IsDeviceConnected(UBYTE port) const;
    bool IsAnalogueInputCard(UBYTE port, UBYTE slot) const;
    bool IsDigitalInputCard(UBYTE port, UBYTE slot) const;
    bool IsCardFitted(UBYTE port, UBYTE slot) const;
    UBYTE GetCardType(UBYTE port, UBYTE slot) const;
    const sCorvexDeviceStatus& GetDeviceStatus(UBYTE port) const { return mStatus[port % CorvexLayout::kPorts]; }

    bool UpdateDevicePresent(UBYTE port, bool present);
    bool UpdateIOCard(UBYTE port, UBYTE slot, UBYTE type);

    void InformPresentChanged(UBYTE port);
    void InformBoardIdChanged(UBYTE port);
    void InformUpdateStateChanged(UBYTE port);
    void InformLockedChanged(UBYTE port);
    void InformPSU1GoodChanged(UBYTE port);
    void InformPSU2GoodChanged(UBYTE port);
    void InformLinkAChanged(UBYTE port);
    void InformLinkBChanged(UBYTE port);
    void InformIOCardsChanged(UBYTE port);

private:
    // The current one-byte value of a parameter from kConnected on; false
    // for a parameter that has none.
    bool ParameterValue(UWORD method, UBYTE& value) const;
    void InformParameter(UWORD method);
    // Stores a value the application must hear about, wrapped in its two calls.
    template <typename tField, typename tValue>
    bool ChangeWrapped(UBYTE port, tField& field, tValue value);

    cCorvexStatusApplication* mApplication;
    sCorvexDeviceStatus mStatus[CorvexLayout::kPorts];
};
