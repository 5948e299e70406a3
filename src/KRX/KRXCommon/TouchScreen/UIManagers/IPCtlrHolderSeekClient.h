#pragma once
// What the touch screen's per-slot clients of a remote-controller holder
// share: the holder is sought once by path, and a form selects the slot a
// client reads and writes; nothing is sent before the holder is found.
#include "KRX/KRXCommon/SoftControls/IPControllerManagerType.h"
#include "QZNet/Core/SeekObject.h"

#include <QObject>

#include <atomic>

class cIPCtlrHolderSeekClient : public QObject, public cSeekObject
{
    Q_OBJECT
public:
    cIPCtlrHolderSeekClient(const char* Name, const char* HolderPath);
    ~cIPCtlrHolderSeekClient() override;

    void FoundObject(const char* Path, UWORD Connection, UWORD Handle) override;
    bool IsHolderFound() const { return mHolderFound.load(); }
    eIPControllerManagerType GetSelectedModel() const { return mSelectedModel.load(std::memory_order_relaxed); }
    UBYTE GetSelectedSlot() const { return mSelectedSlot.load(std::memory_order_relaxed); }

protected:
    // Selects the slot and asks the holder for its values with `method`;
    // `notFound` is logged instead when the holder is not found yet.
    void SelectDevice(eIPControllerManagerType type, UBYTE Slot, UWORD method, const char* notFound);
    // Sends model, slot and `bytes` to the holder; false (nothing sent) before it is found.
    bool SendToHolder(UWORD method, const QByteArray& bytes);

private:
    std::atomic<eIPControllerManagerType> mSelectedModel{eIPControllerLumo6};
    std::atomic<UBYTE> mSelectedSlot{0};
    std::atomic<ULONG> mHolderAddress{0xFFFFFFFF};
    std::atomic<bool> mHolderFound{false};
};
