/*
 * Keeps the offline unit models, option cards and expander setup in QSettings and turns the stored
 * identifiers into rows of the list models shown by the combo boxes. The constructor fills those
 * models first and runs the four loads afterwards, because a load finds its row by searching them.
 * Setters for models and expanders write the settings and then load again from there, so the rows
 * in memory follow what was stored. A change of cards goes on to request a restart, while an
 * expander change is passed to the discovery object of the unit that owns the port.
 */
#include "KRX/KRXEditor/OfflineSystemManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/SettingsKeys.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "QZNet/Core/Syscall.h"

#include <QSettings>
#include <QStringList>

namespace OfflineSystemManagerLocal {
constexpr UBYTE kNoCard = 0;
// EtherSound cards answer with either identifier; the list offers 2.
constexpr UBYTE kEtherSoundAlias = 8;
constexpr UBYTE kEtherSound = 2;
// 5 - 3 = 2: I/O ports 1 to 3 belong to the mix rack, 4 and 5 to the surface.
constexpr int kSurfaceIOPorts = cOfflineSystemManager::kIOPorts - cOfflineSystemManager::kMixRackIOPorts;

// The row whose value is `value`, -1 when no row has it.
template <class T> int RowOf(const QQmlObjectListModel<T>* model, int value)
{
    for (int row = 0; row < model->count(); ++row)
        if (model->at(row)->value() == value)
            return row;
    return -1;
}

// `count` entries of a stored card list: entries past them belong to no
// port, missing ones are no card.
QStringList CardEntries(const QSettings& settings, const QString& key, int count)
{
    QStringList defaults;
    for (int i = 0; i < count; ++i)
        defaults << QString::number(kNoCard);
    QStringList entries = settings.value(key, defaults).toStringList();
    // Padding keeps the positions fixed, since the surface's entries are appended behind the mix
    // rack's: a stored {"b"} with a count of 3 gives {"b", "0", "0"}, and port 4 still starts at
    // index 3.
    while (entries.size() < count)
        entries << QString::number(kNoCard);
    return entries.mid(0, count);
}

// Gives `count` identifiers from `first` on as hexadecimal text, the form LoadOptionCards()
// parses: 17 becomes "11", 63 becomes "3f". Positions past the end of `idents` give "0".
QStringList CardTexts(const QList<UBYTE>& idents, int first, int count)
{
    QStringList texts;
    for (int i = first; i < first + count; ++i)
        texts << QString::number(i < idents.size() ? idents.at(i) : kNoCard, 16);
    return texts;
}
} // namespace OfflineSystemManagerLocal

cOfflineSystemManager::cOfflineSystemManager(QObject* parent)
    : QObject(parent), mMixRackTypes(new QQmlObjectListModel<cUnitType>(this)),
      mSurfaceTypes(new QQmlObjectListModel<cUnitType>(this)),
      mIOPortCardTypes(new QQmlObjectListModel<cIOPortCardType>(this)),
      mZv32CardTypes(new QQmlObjectListModel<cZv32Card>(this))
{
    // The card rows' identifiers are read through their properties by the
    // models, whoever made this manager.
    static const int ubyteType = qRegisterMetaType<UBYTE>("UBYTE");
    (void)ubyteType;
    // The order of the appends sets the row numbers. The settings hold unit type values, not rows,
    // so reordering leaves stored choices valid.
    mSurfaceTypes->append(new cUnitType(eUnitTypeKestrowSurface, "Kestrow", this));
    mSurfaceTypes->append(new cUnitType(eUnitTypeLindaroSurface, "Lindaro", this));
    mSurfaceTypes->append(new cUnitType(eUnitTypeMavrelSurface, "Mavrel", this));
    mMixRackTypes->append(new cUnitType(eUnitTypePalvikStagebox, "Palvik", this));
    mMixRackTypes->append(new cUnitType(eUnitTypeQuorsenStagebox, "Quorsen", this));
    mMixRackTypes->append(new cUnitType(eUnitTypeRestavoStagebox, "Restavo", this));
    const std::pair<UBYTE, const char*> cards[] = {{63, "None"},    {3, "Vek"},     {4, "MADI"},
                                                   {2, "Ethersound"}, {11, "Dante"}, {14, "Waves 2"},
                                                   {15, "Waves"},   {17, "gigaVek"}, {18, "Waves 3"}};
    for (const auto& card : cards)
        mIOPortCardTypes->append(new cIOPortCardType(card.first, card.second, this));
    // LoadOptionCards() assigns by index, so the elements have to exist beforehand.
    for (int port = 0; port < kIOPorts; ++port)
        mOptionCardIndexes << 0;
    const std::pair<UBYTE, const char*> zv32Cards[] = {
        {0, "Empty"}, {3, "Digital In"}, {4, "Digital Out"}, {1, "Analogue In"}, {2, "Analogue Out"}};
    for (const auto& card : zv32Cards)
        mZv32CardTypes->append(new cZv32Card(card.first, card.second, this));
    for (int port = 0; port < kZv32Ports; ++port) {
        mZv32Connected << false;
        // LoadZv32Setup() writes the slots in place through a reference, so each port needs its
        // four elements here.
        mZv32CardIndexes.insert(port, QList<int>{0, 0, 0, 0});
    }
    LoadMixRackType();
    LoadSurfaceType();
    LoadOptionCards();
    LoadZv32Setup();
}

void cOfflineSystemManager::LoadMixRackType()
{
    // With nothing stored the default is Restavo, row 2. A value that no row has is still kept in
    // mMixRackUnitType, while the row becomes -1.
    mMixRackUnitType = eUnitType(QSettings().value(SETTING_MIX_RACK_ID, int(eUnitTypeRestavoStagebox)).toInt());
    mCurrentMixRackType = OfflineSystemManagerLocal::RowOf(mMixRackTypes, mMixRackUnitType);
    emit currentMixRackTypeChanged(mCurrentMixRackType);
}

void cOfflineSystemManager::LoadSurfaceType()
{
    mSurfaceUnitType = eUnitType(QSettings().value(SETTING_CONSOLE_ID, int(eUnitTypeKestrowSurface)).toInt());
    mCurrentSurfaceType = OfflineSystemManagerLocal::RowOf(mSurfaceTypes, mSurfaceUnitType);
    emit currentSurfaceTypeChanged(mCurrentSurfaceType);
}

void cOfflineSystemManager::LoadOptionCards()
{
    using namespace OfflineSystemManagerLocal;
    const QSettings settings;
    // Indexes 0 to 2 come from the mix rack's list, 3 and 4 from the surface's.
    const QStringList entries = CardEntries(settings, SETTING_MIX_RACK_OPTION_CARDS, kMixRackIOPorts) +
                                CardEntries(settings, SETTING_SURFACE_OPTION_CARDS, kSurfaceIOPorts);
    for (int port = 0; port < kIOPorts; ++port) {
        bool ok = false;
        // Read as hexadecimal: "11" is 17, which ends up as row 7. Text that does not parse counts
        // as no card.
        UBYTE ident = UBYTE(entries.at(port).toUInt(&ok, 16) & 0xFF);
        if (!ok)
            ident = kNoCard;
        if (ident == kEtherSoundAlias)
            ident = kEtherSound;
        // No row of this list has identifier 0, so a port without a card gets -1. A stored "8" has
        // become 2 by now and gets row 3.
        mOptionCardIndexes[port] = RowOf(mIOPortCardTypes, ident);
    }
}

void cOfflineSystemManager::LoadZv32Setup()
{
    const QSettings settings;
    for (int port = 0; port < kZv32Ports; ++port) {
        mZv32Connected[port] = settings.value(SETTING_EXPANDER_CONNECTED.arg(port), false).toBool();
        QList<int>& rows = mZv32CardIndexes[port];
        for (int slot = 0; slot < kZv32Slots; ++slot) {
            // Stored as a plain number, unlike the option cards' hexadecimal text. The default 0
            // is the Empty row, so an unset slot gets row 0.
            const UBYTE ident = UBYTE(settings.value(SETTING_EXPANDER_SLOT_CARD.arg(port).arg(slot), 0u).toUInt() & 0xFF);
            rows[slot] = OfflineSystemManagerLocal::RowOf(mZv32CardTypes, ident);
        }
    }
}

bool cOfflineSystemManager::showInitialSetup() const
{
    return QSettings().value(SETTING_SHOW_INITIAL_SETUP, true).toBool();
}

void cOfflineSystemManager::setShowInitialSetup(bool showInitialSetup)
{
    QSettings().setValue(SETTING_SHOW_INITIAL_SETUP, showInitialSetup);
    emit showInitialSetupChanged(showInitialSetup);
}

void cOfflineSystemManager::WriteUnitTypes(eUnitType mixRack, eUnitType surface)
{
    QSettings settings;
    settings.setValue(SETTING_MIX_RACK_ID, int(mixRack));
    settings.setValue(SETTING_CONSOLE_ID, int(surface));
}

void cOfflineSystemManager::setBasicOfflineSetup(eUnitType MixRackUnitType, eUnitType SurfaceUnitType,
                                                 bool ShowDialogOnStartup)
{
    WriteUnitTypes(MixRackUnitType, SurfaceUnitType);
    QSettings().setValue(SETTING_SHOW_INITIAL_SETUP, ShowDialogOnStartup);
    LoadMixRackType();
    LoadSurfaceType();
    // Emitted last, so that a receiver finds both models already reloaded.
    emit setupSelected();
}

void cOfflineSystemManager::setOfflineSetup(eUnitType MixRackUnitType, eUnitType SurfaceUnitType,
                                            cIOPortCardType* IOPortCard1, cIOPortCardType* IOPortCard2,
                                            cIOPortCardType* IOPortCard3, cIOPortCardType* IOPortCard4,
                                            cIOPortCardType* IOPortCard5)
{
    QList<UBYTE> idents;
    for (const cIOPortCardType* card : {IOPortCard1, IOPortCard2, IOPortCard3, IOPortCard4, IOPortCard5})
        idents << (card ? card->ident() : OfflineSystemManagerLocal::kNoCard);
    setOfflineSetup(MixRackUnitType, SurfaceUnitType, idents);
}

void cOfflineSystemManager::setOfflineSetup(eUnitType MixRackUnitType, eUnitType SurfaceUnitType,
                                            QList<UBYTE> IOPortCardIdents)
{
    using namespace OfflineSystemManagerLocal;
    // A wrong count is logged and the call goes on: {3, 4} stores "3", "4", "0" for the mix rack
    // and "0", "0" for the surface; entries past the fifth are ignored.
    if (IOPortCardIdents.size() != kIOPorts)
        QZ_ERROR("%d option card identifiers for %d I/O ports: missing ones stored as no card",
                 IOPortCardIdents.size(), kIOPorts);
    WriteUnitTypes(MixRackUnitType, SurfaceUnitType);
    {
        QSettings settings;
        settings.setValue(SETTING_MIX_RACK_OPTION_CARDS, CardTexts(IOPortCardIdents, 0, kMixRackIOPorts));
        settings.setValue(SETTING_SURFACE_OPTION_CARDS,
                          CardTexts(IOPortCardIdents, kMixRackIOPorts, kSurfaceIOPorts));
    }
    LoadMixRackType();
    LoadSurfaceType();
    // The QSettings object above is out of scope by now and its destructor has written pending
    // changes, so the request comes after the new choice is stored.
    cApplicationLauncher::RequestApplicationRestart();
}

void cOfflineSystemManager::setZv32Setup(UBYTE Port, bool Connected, cZv32Card* Card1, cZv32Card* Card2,
                                         cZv32Card* Card3, cZv32Card* Card4)
{
    if (Port >= kZv32Ports) {
        QZ_ERROR("No expander port %d", Port);
        return;
    }
    {
        // The new values are stored before the discovery object is told to load, and the lock is
        // not held during the writing.
        QSettings settings;
        settings.setValue(SETTING_EXPANDER_CONNECTED.arg(Port), Connected);
        int slot = 0;
        for (const cZv32Card* card : {Card1, Card2, Card3, Card4})
            settings.setValue(SETTING_EXPANDER_SLOT_CARD.arg(Port).arg(slot++),
                              uint(card ? card->ident() : OfflineSystemManagerLocal::kNoCard));
    }
    {
        // The discovery objects are net objects the message thread also runs.
        cSyscallPollLocker lock;
        // Ports 0 and 1 keep their numbers for the mix rack; port 2 becomes the surface's own port
        // 0. If the unit has no discovery object, the setup is stored and nothing is loaded.
        if (Port < kSurfaceZv32Port) {
            if (cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
                rack->LoadVirtualCorvexDevice(Port);
        } else if (cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()) {
            surface->LoadVirtualCorvexDevice(UBYTE(Port - kSurfaceZv32Port));
        }
    }
    LoadZv32Setup();
}

QList<UBYTE> cOfflineSystemManager::GetIOPortCardIdents() const
{
    QList<UBYTE> idents;
    // Translates rows back to identifiers, row 7 to 17. A port stored as 8 comes out as 2, because
    // the load replaced it.
    for (int row : mOptionCardIndexes) {
        const cIOPortCardType* card = mIOPortCardTypes->at(row);
        idents << (card ? card->ident() : OfflineSystemManagerLocal::kNoCard);
    }
    return idents;
}

int cOfflineSystemManager::currentOptionCardIndex(int Slot)
{
    if (Slot < 1 || Slot > kIOPorts) {
        QZ_ERROR("No I/O port %d", Slot);
        return -1;
    }
    // Port 4, the first of the surface, is element 3.
    return mOptionCardIndexes.at(Slot - 1);
}

bool cOfflineSystemManager::currentZv32Connected(int Port)
{
    if (Port < 0 || Port >= kZv32Ports) {
        QZ_ERROR("No expander port %d", Port);
        return false;
    }
    return mZv32Connected.at(Port);
}

int cOfflineSystemManager::currentZv32CardIndex(int Port, int Slot)
{
    if (Port < 0 || Port >= kZv32Ports || Slot < 0 || Slot >= kZv32Slots) {
        QZ_ERROR("No expander port %d slot %d", Port, Slot);
        return -1;
    }
    return mZv32CardIndexes.value(Port).at(Slot);
}
