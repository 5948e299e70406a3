#pragma once
// One FX unit of the mix rack as the patch model sees it: it owns its two
// inputs and two outputs, tells the channels when its send or return is
// "short" (fed straight from an FX send bus, feeding an FX return), keeps its
// FX return fed from its outputs while they feed only outputs and returns,
// and frees the inserts it serves when it is made another channel's insert.
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioPointParent.h"

#include <QObject>

#include <atomic>

class cFXUnit : public QObject, public cAudioReceivePointParent, public cAudioSendPointParent
{
    Q_OBJECT
    Q_PROPERTY(bool IsFXReturnShort READ IsFXReturnShort NOTIFY FXReturnIsShort)
public:
    cFXUnit(UBYTE unit, cAudioSendReceivePointManager* manager);

    void ReceivePointUpdated() override;
    void SendPointUpdated() override;
    void ValidateReceivePointChanges() override { ValidateAllChanges(); }
    void ValidateSendPointChanges() override { ValidateAllChanges(); }

    UBYTE GetFXUnitNumber() const { return mFXUnitNumber; }
    bool IsFXSendShort() const { return mFXSendIsShort; }
    bool IsFXReturnShort() const { return mFXReturnIsShort; }
    // Input or output i + 1 (i = 0, 1); null, logged, otherwise.
    cAudioReceivePoint* GetAudioReceivePoint(UBYTE i) const;
    cAudioSendPoint* GetAudioSendPoint(UBYTE i) const;

    // The effect type loaded in the unit (an eFXUnitType; 0, the empty rack,
    // until the rack reports another). Read on any thread.
    SLONG GetSFXUnitType() const { return mFXUnitType.load(std::memory_order_acquire); }
    // Stores the type the rack reports and, when it changed, tells the forms.
    void SetFXUnitType(SLONG type);

    bool CheckIfFXSendIsShort() const;
    bool CheckIfFXReturnIsShort() const;
    QList<cAudioSendReceivePointManager::sASRPMTask> CreateUnassignInsertReturnTasks() const;
    QList<cAudioSendReceivePointManager::sASRPMTask> FXShortReturnValidation() const;
    void ValidateAllChanges();
    static bool IsInsertReturn(int targetType);

signals:
    void FXSendIsShort(bool);
    void FXReturnIsShort(bool);
    void ReceivePointUpdated(cFXUnit* FXUnit);
    void SendPointUpdated(cFXUnit* FXUnit);
    // The effect program of the unit changed type; then its effect type.
    void IFXDSPProgTypeChanged(cFXUnit* FXUnit);
    void EFXUnitTypeChanged(cFXUnit* FXUnit);

private:
    UBYTE mFXUnitNumber;
    cAudioSendReceivePointManager* mManager;
    cAudioReceivePoint* mFXReturnLeftReceivePoint;
    cAudioReceivePoint* mFXReturnRightReceivePoint;
    // Set on whichever thread ends a patch batch, read by channels on the GUI thread.
    std::atomic<bool> mFXSendIsShort{false};
    std::atomic<bool> mFXReturnIsShort{false};
    std::atomic<SLONG> mFXUnitType{0};
};
