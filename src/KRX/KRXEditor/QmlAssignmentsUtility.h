#pragma once
// The links that QML items ask for. Until the surface of the pass exists
// they are held back, in order, and sent to the system builder all at once
// when the application has completed (ProcessDelayedAssignments); a new pass
// holds them back again (ResetDelayedAssignments). QML reaches the utility as
// the singleton "QmlAssignmentsUtility".
#include "Common/Qt/QZTypes.h"

#include <QObject>
#include <QString>

#include <mutex>
#include <vector>

class QJSEngine;
class QQmlEngine;

class cQmlAssignmentsUtility : public QObject
{
    Q_OBJECT
public:
    static cQmlAssignmentsUtility* Instance();
    static QObject* GetQmlAssignmentUtility(QQmlEngine* engine, QJSEngine* scriptEngine);

    static void ProcessDelayedAssignments();
    static void ResetDelayedAssignments();

    Q_INVOKABLE void createAssignment(const QString& sourcePath, int sourceParameter, const QString& destinationPath,
                                      int destinationParameter, bool bidirectional, bool remove, bool sync);

    bool IsDelaying() const;
    int GetHeldCount() const;

private:
    struct sHeldLink {
        std::string mSource;
        UWORD mSourceParameter;
        std::string mDestination;
        UWORD mDestinationParameter;
        bool mBidirectional;
        UBYTE mRemove;
        UBYTE mSync;
    };

    cQmlAssignmentsUtility() = default;
    static void Send(const sHeldLink& link);

    mutable std::mutex mLock;
    bool mDelaying = true;
    std::vector<sHeldLink> mHeld;
};
