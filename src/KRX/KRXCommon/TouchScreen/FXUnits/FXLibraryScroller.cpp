/*
 * Keeps a sorted list of the FX library presets of one effect type and turns a controller position
 * into a recall of one of them. A library change rebuilds the list and forgets the last pick; a
 * position then indexes the list, and a pick that differs from the last one goes to the FX manager
 * named at construction. The list and the last index share one mutex. The name on display comes
 * from the unit, not from the pick.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXLibraryScroller.h"

#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

cFXLibraryScroller::cFXLibraryScroller(cFormBase* form, cFXUnit* unit, eFXUnitType type, const sFontStyle& style)
    : cUserControl(form), mType(type)
{
    const cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    // Unit numbers count from 0 and manager names from 1, so unit 0 gives "FX Manager 01", behind
    // the rack's prefix if there is a rack.
    mTargetName = QString::asprintf("%sFX Manager %02d", rack ? rack->GetHostPrefix() : "", unit->GetFXUnitNumber() + 1);
    SetMousePressRedirect(true);
    SetMouseReleaseRedirect(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mNameDisplay = new cTextDisplay(unit->GetProgramName(), style, this);
    mNameDisplay->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mNameDisplay->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    layout->addWidget(mNameDisplay);

    if (cLibraryManagerClient* client = cUIManagerHolder::Instance()->GetLibraryManagerClient())
        connect(client, &cLibraryManagerClient::LibraryChangedSignal, this, &cFXLibraryScroller::UpdateLibraryData,
                Qt::QueuedConnection);
    // The signal tells only of later changes, so the first fill is made here.
    UpdateLibraryData();

    connect(unit, &cFXUnit::ProgramNameChanged, mNameDisplay, &cTextDisplay::TextChanged);
    connect(this, &cUserControl::ConnectionChanged, mNameDisplay, &cTextDisplay::SetActive, Qt::QueuedConnection);
    new cPermissionBlockingWidget(this, form, eUP_Libraries);
}

cFXLibraryScroller::~cFXLibraryScroller() { SignalDeletion(); }

void cFXLibraryScroller::UpdateLibraryData()
{
    QList<sLibraryKey> kept;
    if (cLibraryManagerClient* client = cUIManagerHolder::Instance()->GetLibraryManagerClient()) {
        QList<sLibraryKey> keys;
        for (eLibraryLocation location : {eLibraryLocationFactory, eLibraryLocationUser, eLibraryLocationUSB})
            client->GetLibraries(keys, location, eLibraryTypeFX);
        for (const sLibraryKey& key : keys)
            if (cFXUnit::GetFXUnitTypeFromLibrary(key, client->GetCopyOfLibraryDataList(key)).type == mType)
                kept.append(key);
    }
    std::stable_sort(kept.begin(), kept.end(), &sLibraryKey::CaseInsensitiveLibraryCompare);
    // The list is gathered and sorted before the lock is taken, so readers wait only for the
    // exchange. Without a client the list becomes empty.
    QMutexLocker lock(&mListMutex);
    StorePosition(0.0f);
    // An old index means nothing in a new list; -1 lets the next position recall its preset even
    // if the index is the same as before.
    mLastRecalledIndex = -1;
    mPresets = kept;
}

QList<sLibraryKey> cFXLibraryScroller::GetPresets() const
{
    QMutexLocker lock(&mListMutex);
    return mPresets;
}

int cFXLibraryScroller::GetLastRecalledIndex() const
{
    QMutexLocker lock(&mListMutex);
    return mLastRecalledIndex;
}

void cFXLibraryScroller::UpdateToPos(float position)
{
    StorePosition(position);
    sLibraryKey key;
    int index = 0;
    {
        QMutexLocker lock(&mListMutex);
        const int n = mPresets.size();
        // With 10 presets 0.5 gives 0.5 * 10 - 1 = 4 and 1.0 gives 9, the last; 0.0 gives -1,
        // which the clamp lifts to 0. Applying max last makes an empty list give 0, not -1.
        index = int(std::trunc(double(position) * n - 1.0));
        index = std::max(0, std::min(index, n - 1));
        if (n > 0)
            key = mPresets.at(index);
        if (!key.IsValid() || index == mLastRecalledIndex)
            return;
        mLastRecalledIndex = index;
    }
    // The lock is released by now: a default QMutex is not recursive, so a call back into
    // GetPresets during the recall would otherwise deadlock.
    if (cLibraryManagerClient* client = cUIManagerHolder::Instance()->GetLibraryManagerClient())
        client->RecallObjectFromLibrary(key, eLibraryObjectFXUnit, mTargetName);
}

void cFXLibraryScroller::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    PublicToggleConnection();
    if (mShowAttachment)
        DisplayAsConnectedToExternalControl();
}

void cFXLibraryScroller::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mShowAttachment)
        DisplayAsDisconnectedFromExternalControl();
}
