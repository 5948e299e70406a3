#pragma once
// A place audio can be patched to, fed by exactly one send point (the muted
// point when unpatched). Its feed changes only by the send and receive point
// manager, under the manager's model lock; texts and the strip key change on
// whichever thread renames a channel, so they are locked.
#include "KRX/KRXCommon/ChannelMapper/AudioSource.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioPointTexts.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NameChangeListener.h"

#include <QMutex>
#include <QObject>
#include <QString>

class cAudioSendPoint;
class cAudioReceivePointParent;
class cAudioSendReceivePointManager;

class cAudioReceivePoint : public QObject, public cNameChangeListener
{
    Q_OBJECT
public:
    cAudioReceivePoint(UBYTE type, UWORD number, cAudioSendReceivePointManager* manager);
    ~cAudioReceivePoint() override;

    void NameChanged(sChannelStripKey key, QString name) override;

    void SetChannelStripKey();
    void UpdateDescription();
    void UpdateParentBasedName();
    void UpdateAllDescriptions();

    eAudioPointParent GetParentType() const;
    void SetParent(cAudioReceivePointParent* parent, bool validateOnChange);
    cAudioReceivePointParent* GetParent() const { return mParent; }

    void SetSendPoint(cAudioSendPoint* sendPoint);
    void Unassign();
    cAudioSendPoint* GetSendPoint() const { return mSendPoint; }
    QString GetSendPointsParentBasedName() const;
    void SendPointChangesComplete();

    bool Equals(cAudioReceivePoint* other) const { return other == this; }
    bool IsUpdated(cAudioReceivePointParent* parent);
    static bool AudioTargetCompare(cAudioReceivePoint* a, cAudioReceivePoint* b);
    // The order a send point keeps its list in: AudioTargetCompare, with
    // targets of equal rank ordered by type, so that it can be searched.
    static bool ListOrder(cAudioReceivePoint* a, cAudioReceivePoint* b);
    // Lower ranks first in a send point's list.
    static int SortRank(eAudioTargetType type);
    void PrintSendPoint() const;

    const sAudioTarget& GetAudioTarget() const { return mAudioTarget; }
    sChannelStripKey GetChannelStripKey() const { return mTexts.Key(); }
    QString GetDescription() const { return mTexts.Description(); }
    QString GetShortDescription() const { return mTexts.ShortDescription(); }
    QString GetParentBasedName() const { return mTexts.ParentBasedName(); }

    QString CreateDescription() const;
    QString CreateShortDescription() const;
    QString CreateParentBasedName() const;

signals:
    void DescriptionChanged(QString Description, cAudioReceivePoint* AudioReceivePoint);
    void ParentBasedNameChanged(QString ParentBasedName, cAudioReceivePoint* cAudioReceivePoint);
    void SendPointsParentBasedNameChanged(QString ParentBasedName, cAudioReceivePoint* cAudioReceivePoint);
    void SendPointHasChanged(cAudioReceivePoint* AudioReceivePoint);

public slots:
    void UpdateSendPointsParentBasedName(QString Text, cAudioSendPoint* AudioSendPoint);

private:
    bool mValidateOnChange = false;
    bool mUpdated = false;
    cAudioSendPoint* mSendPoint = nullptr;
    // The link to the feeding point's name; a handle, since the muted point
    // feeds thousands of targets and a search of its links would be long.
    QMetaObject::Connection mSendPointNameLink;
    cAudioReceivePointParent* mParent = nullptr;
    const sAudioTarget mAudioTarget;
    cAudioPointTexts mTexts;
    cAudioSendReceivePointManager* mManager;
};
