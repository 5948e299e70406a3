#pragma once
// Mixed into the interface objects that own points (channels, sockets, FX
// units, PAFL buses): they claim points by type and number and are told when
// the patch of their points changed. The parent does not own the points.
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"

#include <QList>
#include <QString>

class cAudioSendPointParent
{
public:
    explicit cAudioSendPointParent(eAudioPointParent parentType) : mParentType(parentType) {}
    virtual ~cAudioSendPointParent();

    virtual void SendPointUpdated() = 0;
    virtual void ClaimChildSource(eAudioSourceType type, UWORD number, cAudioSendReceivePointManager* manager,
                                  bool validateOnChange);
    virtual void ReleaseAllSendPoints();
    virtual void ValidateSendPointChanges() {}
    // The name a socket shows its points by; other owners have none.
    virtual QString GetOwnerName() const { return QString(); }

    QList<cAudioSendReceivePointManager::sASRPMTask> CreateUnassignSendPointTasks() const;
    void PrintSendPoints() const;

    eAudioPointParent GetParentType() const { return mParentType; }
    const QList<cAudioSendPoint*>& GetSendPoints() const { return mSendPoints; }

protected:
    eAudioPointParent mParentType;
    QList<cAudioSendPoint*> mSendPoints;
};

class cAudioReceivePointParent
{
public:
    explicit cAudioReceivePointParent(eAudioPointParent parentType) : mParentType(parentType) {}
    virtual ~cAudioReceivePointParent();

    virtual void ReceivePointUpdated() = 0;
    virtual void ClaimChildTarget(eAudioTargetType type, UWORD number, cAudioSendReceivePointManager* manager,
                                  bool validateOnChange);
    virtual void ReleaseAllReceivePoints();
    virtual void ValidateReceivePointChanges() {}
    virtual QString GetOwnerName() const { return QString(); }

    QList<cAudioSendReceivePointManager::sASRPMTask> CreateUnassignReceivePointTasks() const;
    void PrintReceivePoints() const;

    eAudioPointParent GetParentType() const { return mParentType; }
    const QList<cAudioReceivePoint*>& GetReceivePoints() const { return mReceivePoints; }

protected:
    eAudioPointParent mParentType;
    QList<cAudioReceivePoint*> mReceivePoints;
};
