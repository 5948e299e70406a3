// The offline system manager: what it reads from the settings, what it
// writes, the restart it asks for and the expanders it loads at once.
#include "KRX/KRXEditor/OfflineSystemManager.h"

#include "EditorSettingsFixture.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/SettingsKeys.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/EditorMain.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Must differ from 0, the code a restart request ends the loop with.
constexpr int kNoRestart = 7;

// Adds two things to the settings fixture: a way to see whether a call asked for a restart, and
// probe objects that record what is sent to the mix rack and to the surface.
class OfflineSystemManagerTest : public cEditorSettingsTest
{
protected:
    void DestroyObjects() override
    {
        // The probes go last, so they outlive the objects the base class destroys.
        cEditorSettingsTest::DestroyObjects();
        mRackIdentity.reset();
        mSurfaceIdentity.reset();
    }
    // The exit code of an event loop in which `action` runs: 0 when it asked
    // for a restart (which ends the loop), kNoRestart otherwise.
    static int LoopExitAround(const std::function<void()>& action)
    {
        // The action runs from a timer because QCoreApplication::exit() has no effect before the
        // loop is running. The second timer starts only when the action has returned, so a restart
        // request gets in first; without that timer, an action that asks for nothing would leave
        // exec() running for good. Both timers are locals, so one that has not fired cannot end a
        // later loop.
        QTimer start, end;
        start.setSingleShot(true);
        end.setSingleShot(true);
        QObject::connect(&start, &QTimer::timeout, [&] {
            action();
            end.start(0);
        });
        QObject::connect(&end, &QTimer::timeout, [] { QCoreApplication::exit(kNoRestart); });
        start.start(0);
        return QCoreApplication::exec();
    }
    // Stand-ins for both units' identities, found by their discovery objects.
    void FindBothIdentities()
    {
        // The probes must exist before the discovery objects connect, and the tick lets them be
        // found.
        mRackIdentity = std::make_unique<cProbeNetObject>("Nolba Box Identification", 7);
        mSurfaceIdentity = std::make_unique<cProbeNetObject>("Surface Identification", 7);
        cDiscovery::Instance()->Connect("", nullptr, false);
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        Tick();
        ASSERT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->IsIdentityFound());
        // Drops what the discovery itself sent, so that the tests can count messages from zero.
        mRackIdentity->ClearReceived();
        mSurfaceIdentity->ClearReceived();
    }

    // Null in the tests that do not call FindBothIdentities().
    std::unique_ptr<cProbeNetObject> mRackIdentity, mSurfaceIdentity;
};

// What each stored choice reads as: the row of every combo box and the card
// identifiers reported to the remote connection.
TEST_F(OfflineSystemManagerTest, StoredChoiceReadsAsRows)
{
    // mCardRows and mIdents list the five I/O ports in order: three of the mix rack, then two of
    // the surface. A port without a card has row -1 and identifier 0.
    struct sCase {
        const char* mWhat;
        QVariantMap mSettings;
        int mMixRack, mSurface;
        QList<int> mCardRows;
        QList<UBYTE> mIdents;
    };
    using L = QStringList;
    // Cards are stored as hexadecimal text and shown as rows of the card model. "3f" is 63, row 0;
    // "11" is 17, row 7; "10f" is 0x10F, of which the low 8 bits, 15, give row 6. A fourth rack
    // entry is ignored, so the surface's first card is still read for port 4.
    const std::vector<sCase> cases = {
        {"no settings", {}, 2, 0, {-1, -1, -1, -1, -1}, {0, 0, 0, 0, 0}},
        {"every port",
         {{"Setup/MixRackID", 1}, {"Setup/ConsoleID", 10}, {"Setup/MixRackOptionCards", L{"3f", "3", "4"}},
          {"Setup/SurfaceOptionCards", L{"11", "12"}}},
         0, 2, {0, 1, 2, 7, 8}, {63, 3, 4, 17, 18}},
        {"8 reads as EtherSound 2; not hexadecimal and empty read as no card",
         {{"Setup/MixRackOptionCards", L{"8", "zz", ""}}, {"Setup/SurfaceOptionCards", L{"2", "b"}}},
         2, 0, {3, -1, -1, 3, 4}, {2, 0, 0, 2, 11}},
        {"short lists: the missing ports have no card",
         {{"Setup/MixRackOptionCards", L{"4"}}, {"Setup/SurfaceOptionCards", L{}}}, 2, 0, {2, -1, -1, -1, -1},
         {4, 0, 0, 0, 0}},
        {"a long rack list does not move the surface's cards",
         {{"Setup/MixRackOptionCards", L{"3", "3", "3", "4"}}, {"Setup/SurfaceOptionCards", L{"e"}}}, 2, 0,
         {1, 1, 1, 5, -1}, {3, 3, 3, 14, 0}},
        {"models without a row: the second family, an unknown surface",
         {{"Setup/MixRackID", 5}, {"Setup/ConsoleID", 11}, {"Setup/MixRackOptionCards", L{"10f"}}}, -1, -1,
         {6, -1, -1, -1, -1}, {15, 0, 0, 0, 0}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        QSettings settings;
        // Removes the keys of the case before, which would otherwise show through where this case
        // leaves them out.
        settings.clear();
        for (auto it = c.mSettings.begin(); it != c.mSettings.end(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        // A new manager for each case, built once the settings are in place, so nothing carries
        // over from the last one.
        cOfflineSystemManager manager;
        EXPECT_EQ(c.mMixRack, manager.currentMixRackType());
        EXPECT_EQ(c.mSurface, manager.currentSurfaceType());
        // I/O ports count from 1, whereas expander ports and slots count from 0.
        QList<int> rows;
        for (int port = 1; port <= 5; ++port)
            rows << manager.currentOptionCardIndex(port);
        EXPECT_EQ(c.mCardRows, rows);
        EXPECT_EQ(c.mIdents, manager.GetIOPortCardIdents());
    }
}

// The rows QML shows, read through the models' property roles.
TEST_F(OfflineSystemManagerTest, ModelsOfferTheirRows)
{
    cOfflineSystemManager manager;
    auto cells = [](QAbstractListModel* model, const QByteArray& role) {
        // Looks the role number up by its name, as QML does; a name the model lacks gives -1.
        const int id = model->roleNames().key(role, -1);
        QVariantList values;
        for (int row = 0; row < model->rowCount(); ++row)
            values << model->data(model->index(row), id);
        return values;
    };
    auto column = [&](QAbstractListModel* model, const QByteArray& role) {
        QStringList texts;
        for (const QVariant& v : cells(model, role))
            texts << v.toString();
        return texts;
    };
    // An invalid value becomes -1, because toInt() would turn it into 0, which is a genuine
    // identifier of the expander cards.
    auto idents = [&](QAbstractListModel* model) {
        QList<int> values;
        for (const QVariant& v : cells(model, "ident"))
            values << (v.isValid() ? v.toInt() : -1);
        return values;
    };
    EXPECT_EQ((QStringList{"Palvik", "Quorsen", "Restavo"}), column(manager.mixRackTypes(), "name"));
    EXPECT_EQ((QStringList{"Kestrow", "Lindaro", "Mavrel"}), column(manager.surfaceTypes(), "name"));
    EXPECT_EQ((QStringList{"None", "Vek", "MADI", "Ethersound", "Dante", "Waves 2", "Waves", "gigaVek", "Waves 3"}),
              column(manager.ioPortCardTypes(), "name"));
    // The position in this list is the row that the other tests expect: identifier 2 is row 3, and
    // 11 is row 4. "None" is a card of its own with identifier 63, not the same as having no card
    // selected.
    EXPECT_EQ((QList<int>{63, 3, 4, 2, 11, 14, 15, 17, 18}), idents(manager.ioPortCardTypes()));
    EXPECT_EQ((QStringList{"Empty", "Digital In", "Digital Out", "Analogue In", "Analogue Out"}),
              column(manager.zv32CardTypes(), "name"));
    EXPECT_EQ((QList<int>{0, 3, 4, 1, 2}), idents(manager.zv32CardTypes()));
    // The parent deletes the items with the manager, and it also keeps the QML engine from taking
    // ownership of an item handed to it.
    EXPECT_EQ(&manager, manager.zv32CardTypes()->at(0)->parent());
}

// With nothing stored: no expanders, empty slots, the first-run dialog shown.
// Expander slots read their low 8 bits; a card with no row reads -1.
TEST_F(OfflineSystemManagerTest, ExpandersAndFirstRunFlag)
{
    {
        cOfflineSystemManager manager;
        for (int port = 0; port < 3; ++port) {
            EXPECT_FALSE(manager.currentZv32Connected(port));
            for (int slot = 0; slot < 4; ++slot)
                EXPECT_EQ(0, manager.currentZv32CardIndex(port, slot));
        }
        EXPECT_TRUE(manager.showInitialSetup());
        // A default-constructed QSettings files its values under these two names, so changing
        // either would leave the choices already stored out of reach.
        EXPECT_EQ("Tavro & Vesko", QSettings().organizationName());
        EXPECT_EQ("Vorda Pellanor 1.30", QSettings().applicationName());
    }
    QSettings settings;
    settings.setValue(SETTING_EXPANDER_CONNECTED.arg(1), true);
    // Expander identifiers run 0, 3, 4, 1, 2 by row. Identifier 1 is therefore row 3; 256 + 4
    // keeps only its low 8 bits, 4, which is row 2; 7 has no row and reads -1. Slot 3 is not
    // stored, so it reads as identifier 0, the empty row 0.
    settings.setValue(SETTING_EXPANDER_SLOT_CARD.arg(1).arg(0), 1);
    settings.setValue(SETTING_EXPANDER_SLOT_CARD.arg(1).arg(1), 256 + 4);
    settings.setValue(SETTING_EXPANDER_SLOT_CARD.arg(1).arg(2), 7);
    settings.setValue(SETTING_SHOW_INITIAL_SETUP, false);
    cOfflineSystemManager manager;
    EXPECT_TRUE(manager.currentZv32Connected(1));
    EXPECT_FALSE(manager.currentZv32Connected(2));
    EXPECT_EQ((QList<int>{3, 2, -1, 0}), (QList<int>{manager.currentZv32CardIndex(1, 0), manager.currentZv32CardIndex(1, 1),
                                                    manager.currentZv32CardIndex(1, 2), manager.currentZv32CardIndex(1, 3)}));
    EXPECT_FALSE(manager.showInitialSetup());
    // Starts as true so that the first call proves something: the flag is already false, and told
    // can only turn false if the signal is sent although nothing changed.
    bool told = true;
    QObject::connect(&manager, &cOfflineSystemManager::showInitialSetupChanged, [&](bool show) { told = show; });
    manager.setShowInitialSetup(false);
    EXPECT_FALSE(told);
    manager.setShowInitialSetup(true);
    EXPECT_TRUE(told);
    // A second manager reads the flag back, which shows that it was stored and not just kept in
    // the first one.
    EXPECT_TRUE(cOfflineSystemManager().showInitialSetup());
    // Out of range: refused with a log.
    ExpectError("No I/O port 6");
    ExpectError("No expander port 3");
    ExpectError("No expander port 0 slot 4");
    // I/O ports end at 5, expander ports at 2 and slots at 3, so each call is one past the end.
    // The expected errors are announced before the calls that log them.
    EXPECT_EQ(-1, manager.currentOptionCardIndex(6));
    EXPECT_FALSE(manager.currentZv32Connected(3));
    EXPECT_EQ(-1, manager.currentZv32CardIndex(0, 4));
}

// The cards are stored as lower-case hexadecimal, none as 0, and the
// application restarts to build the new system.
TEST_F(OfflineSystemManagerTest, OfflineSetupStoresCardsAndRestarts)
{
    cOfflineSystemManager manager;
    auto* cards = manager.ioPortCardTypes();
    // Collects every signal, so the check below also fails if the row is told twice.
    QList<int> rackRows;
    QObject::connect(&manager, &cOfflineSystemManager::currentMixRackTypeChanged, [&](int row) { rackRows << row; });
    const int exit = LoopExitAround([&] {
        // The cards go to ports 1 to 5 in argument order. Rows 0, 1 and 2 are identifiers 63, 3
        // and 4, stored as "3f", "3" and "4" for the rack; rows 7 and 8 are 17 and 18, stored as
        // "11" and "12" for the surface.
        manager.setOfflineSetup(eUnitTypeQuorsenStagebox, eUnitTypeMavrelSurface, cards->at(0), cards->at(1),
                                cards->at(2), cards->at(7), cards->at(8));
    });
    EXPECT_EQ(0, exit);
    // Exit code 0 alone could be an ordinary quit; the flag tells that a restart was meant.
    EXPECT_TRUE(cApplicationLauncher::IsRestartRequested());
    QSettings settings;
    EXPECT_EQ((QStringList{"3f", "3", "4"}), settings.value("Setup/MixRackOptionCards").toStringList());
    EXPECT_EQ((QStringList{"11", "12"}), settings.value("Setup/SurfaceOptionCards").toStringList());
    EXPECT_EQ(2, settings.value("Setup/MixRackID").toInt());
    EXPECT_EQ(10, settings.value("Setup/ConsoleID").toInt());
    // Model identifiers and rows differ: rack model 2 is row 1, and surface model 10 is row 2.
    EXPECT_EQ(QList<int>{1}, rackRows);
    EXPECT_EQ(2, manager.currentSurfaceType());

    // No card selected on a port stores no card; a short list of identifiers
    // is logged and its missing ports stored as no card.
    LoopExitAround([&] {
        // A null card is stored as "0", unlike the "None" card at row 0, which is stored as "3f".
        // Row 4 is identifier 11, hence "b", and row 3 is identifier 2.
        manager.setOfflineSetup(eUnitTypeRestavoStagebox, eUnitTypeKestrowSurface, nullptr, cards->at(4), nullptr,
                                nullptr, cards->at(3));
    });
    EXPECT_EQ((QStringList{"0", "b", "0"}), settings.value("Setup/MixRackOptionCards").toStringList());
    EXPECT_EQ((QStringList{"0", "2"}), settings.value("Setup/SurfaceOptionCards").toStringList());
    ExpectError("3 option card identifiers for 5 I/O ports");
    // The three identifiers fill ports 1 to 3, all on the rack, so both surface ports get "0". The
    // short list is still stored and still restarts the application.
    EXPECT_EQ(0, LoopExitAround([&] {
                  manager.setOfflineSetup(eUnitTypeRestavoStagebox, eUnitTypeKestrowSurface, QList<UBYTE>{17, 18, 3});
              }));
    EXPECT_EQ((QStringList{"11", "12", "3"}), settings.value("Setup/MixRackOptionCards").toStringList());
    EXPECT_EQ((QStringList{"0", "0"}), settings.value("Setup/SurfaceOptionCards").toStringList());
}

// The first-run choice: models and flag stored, both rows and the selection
// told, no restart, cards left alone.
TEST_F(OfflineSystemManagerTest, BasicSetupDoesNotRestart)
{
    // Stored beforehand so that the last check can tell cards left alone from cards overwritten
    // with none.
    QSettings().setValue("Setup/MixRackOptionCards", QStringList{"3", "4", "11"});
    cOfflineSystemManager manager;
    // One list for all three signals, so that their order is checked too.
    QStringList told;
    QObject::connect(&manager, &cOfflineSystemManager::currentMixRackTypeChanged,
                     [&](int row) { told << QString("rack %1").arg(row); });
    QObject::connect(&manager, &cOfflineSystemManager::currentSurfaceTypeChanged,
                     [&](int row) { told << QString("surface %1").arg(row); });
    QObject::connect(&manager, &cOfflineSystemManager::setupSelected, [&] { told << "selected"; });
    EXPECT_EQ(kNoRestart, LoopExitAround([&] {
                  manager.setBasicOfflineSetup(eUnitTypeRestavoStagebox, eUnitTypeLindaroSurface, false);
              }));
    // Both rows are told before the selection, so a receiver of setupSelected already has them.
    // Row 2 is also what an unset mix rack reads as, and it is told all the same.
    EXPECT_EQ((QStringList{"rack 2", "surface 1", "selected"}), told);
    QSettings settings;
    EXPECT_EQ(3, settings.value("Setup/MixRackID").toInt());
    EXPECT_EQ(9, settings.value("Setup/ConsoleID").toInt());
    EXPECT_FALSE(settings.value("Setup/ShowInitialSetup").toBool());
    EXPECT_EQ((QStringList{"3", "4", "11"}), settings.value("Setup/MixRackOptionCards").toStringList());
}

// An expander takes effect at once: ports 0 and 1 on the mix rack, port 2 on
// the surface as its expander 0. No card selected is an empty slot.
TEST_F(OfflineSystemManagerTest, ExpanderSetupLoadsTheExpanderAtOnce)
{
    // The expander messages go to the identities, which must be found before the setup is made.
    FindBothIdentities();
    cOfflineSystemManager manager;
    auto* cards = manager.zv32CardTypes();
    // Rows 1, 4 and 0 are identifiers 3, 2 and 0, and the null card counts as 0, which gives the
    // stored 3, 0, 2, 0.
    manager.setZv32Setup(2, true, cards->at(1), nullptr, cards->at(4), cards->at(0));
    Pump();
    // The one data byte is the expander's number within its unit: port 2 comes after the rack's
    // ports 0 and 1, so it is the surface's 0.
    EXPECT_EQ(mSurfaceIdentity->DataReceivedWithMethod(4102), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_TRUE(mRackIdentity->DataReceivedWithMethod(273).empty());
    QSettings settings;
    // The keys are spelt out here, so a changed key name, which would orphan stored setups, fails
    // the test.
    EXPECT_TRUE(settings.value("Zv32 2 Connected").toBool());
    EXPECT_EQ((QList<uint>{3, 0, 2, 0}),
              (QList<uint>{settings.value("Zv32 2/Slot 0 CardId").toUInt(), settings.value("Zv32 2/Slot 1 CardId").toUInt(),
                           settings.value("Zv32 2/Slot 2 CardId").toUInt(), settings.value("Zv32 2/Slot 3 CardId").toUInt()}));
    EXPECT_TRUE(manager.currentZv32Connected(2));
    EXPECT_EQ(4, manager.currentZv32CardIndex(2, 2));

    // Not connected, yet the cards are stored and the rack is still told to load expander 1;
    // otherwise a disconnection would take no effect until later.
    manager.setZv32Setup(1, false, cards->at(2), cards->at(2), cards->at(2), cards->at(2));
    Pump();
    EXPECT_EQ(mRackIdentity->DataReceivedWithMethod(273), (std::vector<std::vector<UBYTE>>{{1}}));
    EXPECT_EQ(2, manager.currentZv32CardIndex(1, 3));

    // A port no unit has: refused before anything is stored or sent.
    ExpectError("No expander port 3");
    manager.setZv32Setup(3, true, cards->at(1), cards->at(1), cards->at(1), cards->at(1));
    Pump();
    EXPECT_FALSE(settings.contains("Zv32 3 Connected"));
    // Still the single message each unit got from the two valid calls above.
    EXPECT_EQ(1u, mRackIdentity->DataReceivedWithMethod(273).size());
    EXPECT_EQ(1u, mSurfaceIdentity->DataReceivedWithMethod(4102).size());
}

} // namespace
