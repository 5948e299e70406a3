/*
 * Backs the surface picture: it holds the banks, the soft key drivers, the selected channels and
 * the scene names, and tells its listeners when one of the selections or names changes. The
 * constructor fills the lists, restores the bank from the settings, then takes starting values
 * from the current cSurfaceQmlModel and follows its signals. Setters compare before they emit, so
 * an unchanged value causes no signal. Tab presses go through PerformTab to SelectNextStrip, which
 * walks strips and layers for the next channel. The destructor stores the bank before deleting
 * anything.
 */
#include "KRX/KRXEditor/SurfaceQmlBackEnd.h"

#include "KRX/KRXEditor/QmlAssignmentsUtility.h"
#include "KRX/KRXEditor/SurfaceQmlListModel.h"
#include "KRX/KRXEditor/SurfaceQmlModel.h"
#include "QZNet/Core/Syscall.h"

#include <QSettings>

namespace SurfaceQmlBackEndLocal {
constexpr UBYTE kSoftKeyLedReadDivider = 50;
constexpr int kLayers = cSurfaceQmlBank::kNumberOfLayers;

} // namespace SurfaceQmlBackEndLocal

cSurfaceQmlBackEnd::cSurfaceQmlBackEnd(QObject* parent)
    : QObject(parent), mBankList(new QQmlObjectListModel<cSurfaceQmlBank>(this)),
      mSoftkeySwitchDriverList(new QQmlObjectListModel<cQtSignalSlotSwitchNonPollingDriver>(this)),
      mSoftkeyLedDriverList(new QQmlObjectListModel<cQtSignalSlotSwitchDriver>(this))
{
    // The banks must be listed before the stored selection is loaded, because the stored index is
    // checked against the list's count.
    UpdateBankList();
    LoadSelectedBank();
    // Without a surface there is nothing for soft keys to link to.
    if (mBankList->count() > 0)
        CreateSoftkeyDrivers();

    cSurfaceQmlModel* model = cSurfaceQmlModel::Current();
    connect(model, &cSurfaceQmlModel::ChannelChanged, this, &cSurfaceQmlBackEnd::ChangeChannel);
    connect(model, &cSurfaceQmlModel::MixChannelChanged, this, &cSurfaceQmlBackEnd::ChangeMixChannel);
    // The mix may have been chosen before this back end was made: the
    // header's mix box shows it from the start, not from its next change.
    ChangeMixChannel(model->GetMixChannel());
    // Forced, so that the name is fetched even if the model's number equals the one already stored
    // here.
    SetCurrentSceneNumber(model->GetCurrentSceneNumber(), true);
    SetGoSceneNumber(model->GetGoSceneNumber(), true);
    // Queued, so the slot runs later from this object's event loop and not inside the model's
    // emit.
    connect(model, &cSurfaceQmlModel::SceneIndexesChanged, this, &cSurfaceQmlBackEnd::SceneIndexesChanged,
            Qt::QueuedConnection);
    connect(model, &cSurfaceQmlModel::SceneHeaderChanged, this, &cSurfaceQmlBackEnd::SceneHeaderChanged,
            Qt::QueuedConnection);
}

cSurfaceQmlBackEnd::~cSurfaceQmlBackEnd()
{
    // Must come before the selection is nulled and the banks are deleted, as the index is found by
    // searching the list for the selected bank.
    SaveSelectedBank();
    mSelectedBank = nullptr;
    // Nulled before the signal, so that a listener reading the property back gets null and lets go
    // of the channel.
    if (mSelectedChannel) {
        mSelectedChannel = nullptr;
        emit selectedChannelChanged();
    }
    if (mSelectedMixChannel) {
        mSelectedMixChannel = nullptr;
        emit selectedMixChannelChanged();
    }
    // The poll lock spans both deletions and has to be matched by the unlock below, so no early
    // return may come between them.
    SyscallMessagesPollLock();
    DeleteBanks();
    DeleteSoftkeyDrivers();
    SyscallMessagesPollUnLock();
}

void cSurfaceQmlBackEnd::UpdateBankList()
{
    // Emptying the list first makes a repeated call replace the banks where it would otherwise
    // append them a second time.
    DeleteBanks();
    for (eBank bank : cSurfaceQmlModel::Current()->GetSurfaceHardware()->GetBankList())
        mBankList->append(new cSurfaceQmlBank(bank, this));
}

void cSurfaceQmlBackEnd::LoadSelectedBank()
{
    QSettings settings;
    const int index = settings.value(kSelectedBankIndexKey, -1).toInt();
    mSelectedBankVisible = settings.value(kSelectedBankVisibleKey, false).toBool();
    // An index that no longer fits selects no bank: a stored 3 with only two banks gives null, as
    // does the default of -1.
    cSurfaceQmlBank* bank = index >= 0 && index < mBankList->count() ? mBankList->at(index) : nullptr;
    setSelectedBank(bank);
}

void cSurfaceQmlBackEnd::SaveSelectedBank() const
{
    // Written only when it differs from what is stored: each write rewrites
    // the settings file under its lock and syncs it to disk, and the picture
    // is taken down on every disconnection, most times with the bank unchanged.
    QSettings settings;
    const int index = mSelectedBank ? mBankList->indexOf(mSelectedBank) : -1;
    const QVariant storedIndex = settings.value(kSelectedBankIndexKey);
    const QVariant storedVisible = settings.value(kSelectedBankVisibleKey);
    // The validity test matters on the first save: a missing key converts to 0 and false, which
    // would look equal to bank 0 or a hidden bank and never be written.
    if (!storedIndex.isValid() || storedIndex.toInt() != index)
        settings.setValue(kSelectedBankIndexKey, index);
    if (!storedVisible.isValid() || storedVisible.toBool() != mSelectedBankVisible)
        settings.setValue(kSelectedBankVisibleKey, mSelectedBankVisible);
}

void cSurfaceQmlBackEnd::CreateSoftkeyDrivers()
{
    const cQmlAssignmentsUtility* utility = cQmlAssignmentsUtility::GetInstance();
    // Keys are numbered from 1 but list rows from 0, so key 1 has its drivers in row 0 of both
    // lists.
    for (int key = 1; key <= kNumberOfSoftKeys; ++key) {
        auto* switchDriver = new cQtSignalSlotSwitchNonPollingDriver();
        // The driver has its name before the link is requested for the same key; the LED driver
        // below follows the same order.
        switchDriver->setNetObjectName(utility->qmlControlSurfaceSoftKeySwitchName(key));
        mSoftkeySwitchDriverList->append(switchDriver);
        utility->createControlSurfaceSoftKeySwitchLink(key);

        auto* ledDriver = new cQtSignalSlotSwitchDriver(nullptr, SurfaceQmlBackEndLocal::kSoftKeyLedReadDivider);
        ledDriver->setNetObjectName(utility->qmlControlSurfaceSoftKeyLedName(key));
        mSoftkeyLedDriverList->append(ledDriver);
        utility->createControlSurfaceSoftKeyLedLink(key);
    }
}

void cSurfaceQmlBackEnd::DeleteBanks() { ClearAndDeleteSurfaceQmlItems(mBankList); }

void cSurfaceQmlBackEnd::DeleteSoftkeyDrivers()
{
    ClearAndDeleteSurfaceQmlItems(mSoftkeySwitchDriverList);
    ClearAndDeleteSurfaceQmlItems(mSoftkeyLedDriverList);
}

void cSurfaceQmlBackEnd::setSelectedBank(cSurfaceQmlBank* bank)
{
    if (bank == mSelectedBank)
        return;
    mSelectedBank = bank;
    emit selectedBankChanged();
}

void cSurfaceQmlBackEnd::setSelectedBankVisible(bool visible)
{
    if (visible == mSelectedBankVisible)
        return;
    mSelectedBankVisible = visible;
    emit selectedBankVisibleChanged();
}

void cSurfaceQmlBackEnd::ChangeChannel(QObject* Channel)
{
    if (Channel == mSelectedChannel)
        return;
    mSelectedChannel = Channel;
    emit selectedChannelChanged();
}

void cSurfaceQmlBackEnd::ChangeMixChannel(QObject* Channel)
{
    if (Channel == mSelectedMixChannel)
        return;
    mSelectedMixChannel = Channel;
    emit selectedMixChannelChanged();
}

// The first and third arguments are ignored; only the current and go scene numbers are used.
void cSurfaceQmlBackEnd::SceneIndexesChanged(UWORD, UWORD CurrentSceneNumber, UWORD, UWORD GoSceneNumber)
{
    SetCurrentSceneNumber(CurrentSceneNumber, false);
    SetGoSceneNumber(GoSceneNumber, false);
}

void cSurfaceQmlBackEnd::SceneHeaderChanged(UWORD SceneNumber)
{
    // Forced because the number is unchanged and only its name may differ. Two separate tests are
    // needed, as one scene can be both the go scene and the current one.
    if (SceneNumber == mGoSceneNumber)
        SetGoSceneNumber(SceneNumber, true);
    if (SceneNumber == mCurrentSceneNumber)
        SetCurrentSceneNumber(SceneNumber, true);
}

void cSurfaceQmlBackEnd::SetCurrentSceneNumber(UWORD number, bool force)
{
    SetSceneNumber(mCurrentSceneNumber, mCurrentSceneName, number, force, &cSurfaceQmlBackEnd::currentSceneNameChanged);
}

void cSurfaceQmlBackEnd::SetGoSceneNumber(UWORD number, bool force)
{
    SetSceneNumber(mGoSceneNumber, mGoSceneName, number, force, &cSurfaceQmlBackEnd::goSceneNameChanged);
}

// Shared by the current and go scenes, with the caller choosing the fields and the signal. The
// signal follows the name, not the number: going from scene 4 to 5 when both have the same name
// stores 5 and emits nothing.
void cSurfaceQmlBackEnd::SetSceneNumber(UWORD& stored, QString& storedName, UWORD number, bool force,
                                        void (cSurfaceQmlBackEnd::*nameChanged)())
{
    if (!force && number == stored)
        return;
    stored = number;
    const QString name = cSurfaceQmlModel::Current()->GetSceneName(number);
    if (name == storedName)
        return;
    storedName = name;
    emit(this->*nameChanged)();
}

void cSurfaceQmlBackEnd::tabPressed() { PerformTab(true); }

void cSurfaceQmlBackEnd::backTabPressed() { PerformTab(false); }

void cSurfaceQmlBackEnd::PerformTab(bool forward)
{
    // With no bank selected, the first tab press in either direction picks the first bank and goes
    // on to select a strip in it.
    if (!mSelectedBank && mBankList->count() > 0)
        setSelectedBank(mBankList->at(0));
    if (!mSelectedBank)
        return;
    // SelectNextStrip reads the direction from this member, so it has to be set before the call.
    mTabForward = forward;
    SelectNextStrip(GetSelectedStripIndex());
}

// Gives the first strip whose select switch is on, or -1 when none is. The selected bank is used
// unchecked, so it must not be null.
int cSurfaceQmlBackEnd::GetSelectedStripIndex() const
{
    const QQmlObjectListModel<cSurfaceQmlStrip>* strips = mSelectedBank->GetChannelStripList();
    for (int i = 0; i < strips->count(); ++i) {
        if (strips->at(i)->GetSelSwitchDriver()->GetValue())
            return i;
    }
    return -1;
}

void cSurfaceQmlBackEnd::SelectNextStrip(int start)
{
    using SurfaceQmlBackEndLocal::kLayers;
    cSurfaceQmlModel* model = cSurfaceQmlModel::Current();
    const eBank bank = mSelectedBank->GetBank();
    // With no layer on, the byte of all bits set: the walk then starts at
    // layer (255 + 6) mod 6, as the surface itself would.
    const UBYTE current = UBYTE(mSelectedBank->GetCurrentLayerIndex());
    const int strips = model->GetSurfaceHardware()->GetNumberOfStripsForBank(bank);
    for (int i = 0; i < kLayers; ++i) {
        // Adding kLayers keeps the backward sum from going negative. With six layers, going back
        // from layer 0 gives (0 + 6 - 1) % 6 = 5, and going forward from 5 gives (5 + 6 + 1) % 6 =
        // 0.
        const int layer = mTabForward ? (current + kLayers + i) % kLayers : (current + kLayers - i) % kLayers;
        // The selected strip itself is skipped: from strip 2 the walk begins at 3 forward or 1
        // backward. A start of -1 begins at strip 0 or at the last one, depending on the
        // direction.
        int strip = start != -1 ? (mTabForward ? start + 1 : start - 1) : (mTabForward ? 0 : strips - 1);
        for (; strip >= 0 && strip < strips; strip += mTabForward ? 1 : -1) {
            QObject* channel = model->GetTabTargetChannel(bank, UBYTE(layer), UBYTE(strip));
            if (!channel)
                continue;
            const QQmlObjectListModel<cQtSignalSlotSwitchDriver>* layers = mSelectedBank->GetLayerSwitchDrivers();
            // The layer is switched on before its channel is selected, and only once a channel has
            // been found, so a fruitless walk changes neither.
            if (layer < layers->count())
                layers->at(layer)->setValue(true);
            model->SelectChannel(channel);
            return;
        }
        // Later layers are entered from their end strip, since the selected position applies only
        // to the first layer walked.
        start = -1;
    }
}
