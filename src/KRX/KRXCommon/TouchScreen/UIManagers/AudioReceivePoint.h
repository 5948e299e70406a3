#pragma once
// A place audio can be patched to, fed by exactly one send point (the muted
// point when unpatched). Its feed changes only by the send and receive point
// manager, under the manager's model lock; texts and the strip key change on
// whichever thread renames a channel, so they are locked.
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioPointBase.h"

#include <QMutex>
#include <QObject>
#include <QString>

class cAudioSendPoint;
class cAudioReceivePointParent;
class cAudioSendReceivePointManager;

class cAudioReceivePoint : public QObject, public cAudioPointBase<cAudioReceivePoint, cAudioReceivePointParent>
{
    Q_OBJECT
public:
    cAudioReceivePoint(UBYTE type, UWORD number, cAudioSendReceivePointManager* manager);
    ~cAudioReceivePoint() override;

    void SetParent(cAudioReceivePointParent* parent, bool validateOnChange);

    void SetSendPoint(cAudioSendPoint* sendPoint);
    void Unassign();
    // Unassign on every one of points, the muted point's list sorted once.
    // Points no one can have connected to yet (a manager's, as it makes
    // them) have no feed texts heard, so none is asked.
    static void UnassignAll(const QList<cAudioReceivePoint*>& points, bool feedTextsMayBeHeard = true);
    cAudioSendPoint* GetSendPoint() const { return mSendPoint; }
    QString GetSendPointsParentBasedName() const;
    void SendPointChangesComplete();

    bool Equals(cAudioReceivePoint* other) const { return other == this; }
    static bool AudioTargetCompare(cAudioReceivePoint* a, cAudioReceivePoint* b);
    // The order a send point keeps its list in: AudioTargetCompare, with
    // targets of equal rank ordered by type, so that it can be searched.
    static bool ListOrder(cAudioReceivePoint* a, cAudioReceivePoint* b);
    // Sorts points by ListOrder, each point's order worked out once.
    static void SortInListOrder(QList<cAudioReceivePoint*>& points);
    // Lower ranks first in a send point's list.
    static int SortRank(eAudioTargetType type);
    void PrintSendPoint() const;

    const sAudioTarget& GetAudioTarget() const { return mAudioTarget; }
    QString CreateDescription() const;
    QString CreateShortDescription() const;
    QString CreateParentBasedName() const;
    sChannelStripKey CurrentChannelStripKey() const;
    // The feeding point hears of a new description and name (the name
    // matters to it while this is its first point).
    void DescriptionPassedOn(const QString& text);
    void ParentBasedNamePassedOn(const QString& text);

signals:
    void DescriptionChanged(QString Description, cAudioReceivePoint* AudioReceivePoint);
    void ParentBasedNameChanged(QString ParentBasedName, cAudioReceivePoint* cAudioReceivePoint);
    void SendPointsParentBasedNameChanged(QString ParentBasedName, cAudioReceivePoint* cAudioReceivePoint);
    void SendPointHasChanged(cAudioReceivePoint* AudioReceivePoint);

public slots:
    void UpdateSendPointsParentBasedName(QString Text, cAudioSendPoint* AudioSendPoint);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    bool FeedTextsHeard() const;

    cAudioSendPoint* mSendPoint = nullptr;
    const sAudioTarget mAudioTarget;
    cAudioSendReceivePointManager* mManager;
};
