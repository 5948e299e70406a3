#include "KRX/KRXEditor/QmlAssignmentsUtility.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/SystemBuilder.h"

#include <QQmlEngine>

cQmlAssignmentsUtility* cQmlAssignmentsUtility::Instance()
{
    // Lives as long as the process; QML is told never to delete it.
    static cQmlAssignmentsUtility* const sInstance = [] {
        auto* utility = new cQmlAssignmentsUtility();
        QQmlEngine::setObjectOwnership(utility, QQmlEngine::CppOwnership);
        return utility;
    }();
    return sInstance;
}

QObject* cQmlAssignmentsUtility::GetQmlAssignmentUtility(QQmlEngine*, QJSEngine*) { return Instance(); }

void cQmlAssignmentsUtility::Send(const sHeldLink& link)
{
    CreateAssignmentsUtility(link.mSource.c_str(), link.mSourceParameter, link.mDestination.c_str(),
                             link.mDestinationParameter, link.mBidirectional, link.mRemove, link.mSync);
}

void cQmlAssignmentsUtility::ProcessDelayedAssignments()
{
    cQmlAssignmentsUtility* self = Instance();
    std::vector<sHeldLink> held;
    {
        std::lock_guard<std::mutex> lock(self->mLock);
        self->mDelaying = false;
        held.swap(self->mHeld);
    }
    for (const sHeldLink& link : held)
        Send(link);
}

void cQmlAssignmentsUtility::ResetDelayedAssignments()
{
    cQmlAssignmentsUtility* self = Instance();
    std::lock_guard<std::mutex> lock(self->mLock);
    self->mDelaying = true;
}

void cQmlAssignmentsUtility::createAssignment(const QString& sourcePath, int sourceParameter,
                                              const QString& destinationPath, int destinationParameter,
                                              bool bidirectional, bool remove, bool sync)
{
    if (sourcePath.isEmpty() || destinationPath.isEmpty() || sourceParameter < 0 || sourceParameter > 0xFFFF ||
        destinationParameter < 0 || destinationParameter > 0xFFFF) {
        QZ_ERROR("Refused a QML link from \"%s\" 0x%X to \"%s\" 0x%X", qPrintable(sourcePath), sourceParameter,
                 qPrintable(destinationPath), destinationParameter);
        return;
    }
    const sHeldLink link{sourcePath.toStdString(), UWORD(sourceParameter), destinationPath.toStdString(),
                         UWORD(destinationParameter), bidirectional, UBYTE(remove ? 0xFF : 0), UBYTE(sync ? 1 : 0)};
    {
        std::lock_guard<std::mutex> lock(mLock);
        if (mDelaying) {
            mHeld.push_back(link);
            return;
        }
    }
    Send(link);
}

bool cQmlAssignmentsUtility::IsDelaying() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return mDelaying;
}

int cQmlAssignmentsUtility::GetHeldCount() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return int(mHeld.size());
}
