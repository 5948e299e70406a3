#pragma once
// The touch screen's copy of the status of the 32 remote-controller slots of
// one holder (the mix rack's or the surface's), kept by sync links; and the
// requests that assign a controller unit to a slot or reset a slot, sent to
// the holder once its first status has told where it is.
#include "KRX/KRXCommon/IPController/IPCtlrManagerBase.h"
#include "KRX/KRXCommon/SoftControls/IPControllerManagerType.h"
#include "QZNet/Core/NetObject.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

struct sIPStatus
{
    eIPConnectionState mState = eIPNotConnected;
    bool mError = false;
    QString mTargetName;
    QString mUnitName;
};

class cIPCtlrStatusManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD kNumberOfParameters = 32;
    static constexpr int kSlotsPerModel = 16;
    static constexpr UWORD M_LUMO6_STATUS = 0x1000;
    static constexpr UWORD M_LUMO8_STATUS = 0x1010;
    static constexpr UWORD M_SET_TARGET_HOST_NAME = 256;
    static constexpr UWORD M_RESET_SLOT = 262;

    cIPCtlrStatusManager(const char* Name, const char* HolderPath);
    ~cIPCtlrStatusManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;

    // GUI thread.
    sIPStatus GetIPStatus(eIPControllerManagerType type, UWORD Slot) const;
    int GetIndexOfIPControllerName(eIPControllerManagerType type, QString Name) const;
    bool IsIPControllerNameCurrentlyInUse(QString Name) const;
    void AssignUnitToSlot(eIPControllerManagerType type, UBYTE Slot, QString Name);
    void ResetSlot(eIPControllerManagerType type, UBYTE Slot);

signals:
    void IPCtlrStatusChanged(eIPControllerManagerType IPControllerManagerType, UWORD Slot);

private:
    void CreateAssignments(const char* HolderPath);
    void StoreStatus(eIPControllerManagerType type, UWORD Slot, cQZNetMessage& message);
    bool HolderAddress(UWORD& connectionId, UWORD& handle) const;

    // The records are written on the dispatch thread and read on the GUI thread.
    mutable QMutex mMutex;
    sIPStatus mStatus[2][kSlotsPerModel];
    // Both halves of the holder's address in one word, published together.
    std::atomic<ULONG> mHolderAddress{0xFFFFFFFF};
    std::atomic<bool> mHolderKnown{false};
};
