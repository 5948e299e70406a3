#pragma once
// A place audio can be taken from. It feeds any number of receive points and
// holds the invalid-target point alone when it feeds nothing. Only the send
// and receive point manager changes its list, under the manager's model lock;
// screens read the list on the GUI thread, so it has its own lock. Texts and
// the strip key change on whichever thread renames a channel, so they are
// locked too.
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioPointBase.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

class cAudioReceivePoint;
class cAudioSendPointParent;
class cAudioSendReceivePointManager;

class cAudioSendPoint : public QObject, public cAudioPointBase<cAudioSendPoint, cAudioSendPointParent>
{
    Q_OBJECT
public:
    cAudioSendPoint(UBYTE type, UWORD number, cAudioSendReceivePointManager* manager);
    ~cAudioSendPoint() override;

    void SetParent(cAudioSendPointParent* parent, bool validateOnChange);

    void AddReceivePoint(cAudioReceivePoint* receivePoint);
    // As many AddReceivePoint calls in this order, with one sort for all:
    // a new model feeds every target from the muted point at once.
    void AddReceivePoints(const QList<cAudioReceivePoint*>& receivePoints);
    void RemoveReceivePoint(cAudioReceivePoint* receivePoint);
    void ValidateList();

    // A copy of the list, sharing its data: const, so that a loop over it
    // reads the shared data instead of copying it whole (most send points
    // share the manager's one placeholder list).
    const QList<cAudioReceivePoint*> GetReceivePoints() const;
    cAudioReceivePoint* GetFirstReceivePoint() const;
    // Whether a point this one feeds has an owner, read in place.
    bool FeedsAnOwnedPoint() const;
    QString GetReceivePointsParentBasedName() const;
    QString GetConcatenatedReceivePointDescriptions() const;

    void ReceivePointChangesComplete();
    void UnassignAll();
    bool Equals(cAudioSendPoint* other) const { return other == this; }
    bool IsStereoRightHandSide() const;
    void PrintReceivePoints() const;

    const sAudioSource& GetAudioSource() const { return mAudioSource; }
    QString CreateDescription() const;
    QString CreateShortDescription() const;
    QString CreateParentBasedName() const;
    sChannelStripKey CurrentChannelStripKey() const;
    // The points it feeds hear of a new name; nothing else is told of a description.
    void ParentBasedNamePassedOn(const QString& text);
    void DescriptionPassedOn(const QString&) {}

signals:
    void DescriptionChanged(QString Description, cAudioSendPoint* AudioSendPoint);
    void ParentBasedNameChanged(QString ParentBasedName, cAudioSendPoint* AudioSendPoint);
    void FirstReceivePointsParentBasedNameChanged(QString ParentBasedName, cAudioSendPoint* AudioSendPoint);
    void ConcatenatedReceivePointDescriptionsChanged(QString Descriptions, cAudioSendPoint* AudioSendPoint);
    void ReceivePointHasChanged(cAudioSendPoint* AudioSendPoint);

public slots:
    void UpdateFirstReceivePointsParentBasedName(QString Text, cAudioReceivePoint* ReceivePoint);
    void ReceivePointDescriptionChanged(QString, cAudioReceivePoint*);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    void ReportChange();
    // True when a change of a fed point's texts is passed on to a listener.
    bool FedTextsHeard() const;
    QString ConcatenatedDescriptionsLocked() const;

    QList<cAudioReceivePoint*> mReceivePoints;
    mutable QMutex mReceivePointsMutex;
    const sAudioSource mAudioSource;
    cAudioSendReceivePointManager* mManager;
};
