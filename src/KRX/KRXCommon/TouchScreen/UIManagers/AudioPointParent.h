#pragma once
// Mixed into the interface objects that own points (channels, sockets, FX
// units, PAFL buses): they claim points by type and number and are told when
// the patch of their points changed. The parent does not own the points.
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"

#include <QList>
#include <QString>
#include <QVarLengthArray>

// A parent's points in the order claimed. Most parents (every socket) hold
// one point, which a QList would put in a block of its own; a channel or an
// FX unit claims at most three of a kind (an input's direct output and its
// two insert sends), and a room of one grew to the heap twice for each of
// them as a model was made. Three kept in place cover every parent.
template <class tPoint> using tClaimedPoints = QVarLengthArray<tPoint*, 3>;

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
    // A list of the points, in order: read rarely, so made on request.
    QList<cAudioSendPoint*> GetSendPoints() const { return {mSendPoints.begin(), mSendPoints.end()}; }

protected:
    eAudioPointParent mParentType;
    tClaimedPoints<cAudioSendPoint> mSendPoints;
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
    // A list of the points, in order: read rarely, so made on request.
    QList<cAudioReceivePoint*> GetReceivePoints() const { return {mReceivePoints.begin(), mReceivePoints.end()}; }

protected:
    eAudioPointParent mParentType;
    tClaimedPoints<cAudioReceivePoint> mReceivePoints;
};
