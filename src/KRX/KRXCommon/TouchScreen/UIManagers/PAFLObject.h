#pragma once
// One PAFL output point as the patching screens see it: object n owns PAFL
// send point n (2k and 2k+1 are the sides of bus k+1), and the first four own
// the external PAFL inputs. It tells the screens whether its bus exists, is
// fed from outside and feeds anything.
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioPointParent.h"

#include <QColor>
#include <QObject>
#include <QString>

class cPAFLObject : public QObject, public cAudioReceivePointParent, public cAudioSendPointParent
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ GetName CONSTANT)
    Q_PROPERTY(QString ShortName READ GetShortName CONSTANT)
    Q_PROPERTY(bool Stereo READ IsStereo CONSTANT)
    Q_PROPERTY(bool LeftHandSide READ IsLeftHandSide CONSTANT)
    Q_PROPERTY(QColor Colour READ GetColour CONSTANT)
    Q_PROPERTY(bool IsValid READ IsValid NOTIFY IsValidChanged)
    Q_PROPERTY(bool HasExtInputAssigned READ HasExtInputAssigned NOTIFY HasExtInputAssignedChanged)
    Q_PROPERTY(bool IsAssignedToOutput READ IsAssignedToOutput NOTIFY IsAssignedToOutputChanged)
public:
    cPAFLObject(QObject* parent, UBYTE number, cAudioSendReceivePointManager* manager);

    void ValidateReceivePointChanges() override;
    void ValidateSendPointChanges() override;
    void ReceivePointUpdated() override;
    void SendPointUpdated() override;

    void AssignIsValid();
    cAudioSendPoint* GetExtInputSendPoint() const;
    bool HasExtInputAssigned() const;
    QList<cAudioReceivePoint*> GetOutputReceivePoints() const;
    bool IsAssignedToOutput() const;
    QList<cAudioSendReceivePointManager::sASRPMTask> PAFLInputValidation() const { return {}; }
    QList<cAudioSendReceivePointManager::sASRPMTask> PAFLOutputValidation() const { return {}; }

    UBYTE GetNumber() const { return mNumber; }
    QString GetName() const { return mName; }
    QString GetShortName() const { return mShortName; }
    bool IsStereo() const { return true; }
    bool IsLeftHandSide() const { return mLeftHandSide; }
    QColor GetColour() const { return mColour; }
    bool IsValid() const { return mIsValid; }

signals:
    void ReceivePointUpdated(cPAFLObject*);
    void SendPointUpdated(cPAFLObject*);
    void IsValidChanged(bool);
    void HasExtInputAssignedChanged(bool);
    void IsAssignedToOutputChanged(bool);

private:
    UBYTE mNumber;
    cAudioSendReceivePointManager* mManager;
    QString mName;
    QString mShortName;
    QColor mColour;
    bool mIsValid = false;
    bool mLeftHandSide = false;
};
