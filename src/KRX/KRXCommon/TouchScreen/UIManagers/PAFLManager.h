#pragma once
// Holds the 64 PAFL objects, one per PAFL output point.
#include "Common/Qt/QZTypes.h"

#include <QList>
#include <QObject>

class cAudioSendReceivePointManager;
class cPAFLObject;

class cPAFLManager : public QObject
{
public:
    static constexpr int kNumberOfPAFLObjects = 64;

    explicit cPAFLManager(cAudioSendReceivePointManager* manager);

    void NewMixerConfiguration();
    // Null for 64 and above.
    cPAFLObject* GetPAFLObject(UBYTE index) const;

private:
    QList<cPAFLObject*> mPAFLObjects;
};
