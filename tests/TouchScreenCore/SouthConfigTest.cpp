// The south view configurations: their list message both ways, the meter
// configuration's signals, the change list and its compaction, the list model's
// edits, and the client that carries lists to and from the surface's store.
#include "KRX/TouchScreen/Forms/South/SouthConfigClient.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigModel.h"
#include "KRX/TouchScreen/Forms/South/SouthMeterConfig.h"
#include "QtGUIComponents/QZNetDrivers/QMLListBoxBackend.h"
#include "QZNet/Core/QZNetMessage.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;

// Wraps raw bytes as a message of method 0x1000, the parameter under which the stores in these
// tests keep their lists.
cQZNetMessage MessageOf(const tBytes& bytes)
{
    cQZNetMessage message;
    message.mMethod = 0x1000;
    message.SetData(bytes.data(), static_cast<UWORD>(bytes.size()));
    return message;
}

// The configurations read from a list message, as the setup form reads them.
QList<cSouthConfigBase*> ReadList(const cQZNetMessage& message, QObject* parent)
{
    // Meant for lists that should be accepted, since a refusal fails the expectation inside. The
    // tests for refused lists call ReadConfigList themselves.
    QList<cSouthConfigBase*> configs;
    EXPECT_TRUE(cSouthConfigBase::ReadConfigList(message, parent, configs));
    return configs;
}

// Sets up both stores as probes that record what they receive. The client is made on request,
// because its screen type decides which store it talks to.
class SouthConfigTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        // The client finds its store by name, so these names must match what StoreName gives for
        // the screen types under test.
        mStore = std::make_unique<cProbeNetObject>("South Processing Config Manager", 1);
        mSettingsStore = std::make_unique<cProbeNetObject>("South Settings Config Manager", 1);
        // The two lists differ on purpose: the first list a client receives tells which store it
        // linked to. They are set before a client exists, so the sync reply of its link carries
        // them.
        mStore->SetParameter(0x1000, {1, 2}, false);
        mSettingsStore->SetParameter(0x1000, {1, 3, 2, 5, 15}, false);
    }
    void DestroyObjects() override
    {
        // The client goes before the stores it is linked to.
        mClient.reset();
        mOwnerObject.reset();
        mStore.reset();
        mSettingsStore.reset();
    }
    // A linked client of the screen type; the store's sync reply delivered.
    void MakeLinkedClient(eTouchScreenType type)
    {
        mClient = std::make_unique<cSouthConfigClient>("South Config Client Pr", type, nullptr);
        // Attached before Link, so that the list delivered by the link itself is counted.
        mSpy = std::make_unique<QSignalSpy>(mClient.get(), &cSouthConfigClient::NewConfigMessage);
        mClient->Link();
        LinkAll();
        Pump();
    }
    // Sends a list through the client and returns the bytes that arrived. It watches the
    // processing store, so it needs MakeLinkedClient to have run with a screen type that uses that
    // store.
    tBytes Sent(const QList<cSouthConfigBase*>& configs)
    {
        // Forgets earlier traffic, so that the count of one below refers to this send alone.
        mStore->ClearReceived();
        mClient->SendConfigMessage(configs);
        Pump();
        const auto sent = mStore->DataReceivedWithMethod(0x1000);
        EXPECT_EQ(sent.size(), 1u);
        // The failed expectation above does not stop the function, and back() on an empty vector
        // is undefined.
        return sent.empty() ? tBytes() : sent.back();
    }

    std::unique_ptr<cProbeNetObject> mStore;
    std::unique_ptr<cProbeNetObject> mSettingsStore;
    std::unique_ptr<cSouthConfigClient> mClient;
    std::unique_ptr<QSignalSpy> mSpy;
    std::unique_ptr<QObject> mOwnerObject = std::make_unique<QObject>();
    // A reference into mOwnerObject, so it must be declared after it: members are initialised in
    // order of declaration. It is good until DestroyObjects.
    QObject& mOwner = *mOwnerObject;
};

// A list is a leading 1 followed by the records, with no count and no record lengths. Kinds 0 and
// 1 are a kind byte and a flag, kind 2 is the kind byte alone, and kind 3 adds the bank, the input
// point and the mix point.
TEST_F(SouthConfigTest, ListsEncodeAsTheStoreKeepsThem)
{
    MakeLinkedClient(eTouchScreenProcessing);
    struct sCase {
        const char* mName;
        std::vector<int> mKinds;
        tBytes mExpected;
    };
    // Three records make 1 + 2 + 2 + 1 = 6 bytes, and five meters make 1 + 5 * 4 = 21. New meters
    // start at bank 0 with points 5 and 15.
    const sCase cases[] = {
        {"processing default", {0, 1, 2}, {1, 0, 0, 1, 0, 2}},
        {"empty", {}, {1}},
        {"five meters", {3, 3, 3, 3, 3}, {1, 3, 0, 5, 15, 3, 0, 5, 15, 3, 0, 5, 15, 3, 0, 5, 15, 3, 0, 5, 15}},
    };
    for (const sCase& c : cases) {
        QList<cSouthConfigBase*> configs;
        for (int kind : c.mKinds)
            configs.append(cSouthConfigBase::CreateConfig(kind, &mOwner));
        EXPECT_EQ(Sent(configs), c.mExpected) << c.mName;
        // Deletes them now instead of leaving them to the owner; a QObject takes itself off its
        // parent's list when deleted, so nothing is freed twice.
        qDeleteAll(configs);
    }
    // The settings default: meters of Inputs and of Mixes.
    cSouthMeterConfig inputs(&mOwner), mixes(&mOwner);
    mixes.setBank(2);
    EXPECT_EQ(Sent({&inputs, &mixes}), (tBytes{1, 3, 0, 5, 15, 3, 2, 5, 15}));
}

// Decoding depends on each kind knowing its own length, because the list does not say where a
// record ends.
TEST_F(SouthConfigTest, ListsDecodeKindByKindAndSkipAnUnknownKind)
{
    // Reads as 1 1 (unified graph, flag on), 3 4 3 12 (meters: bank 4, input point 3, mix point
    // 12) and 0 0 (separate graphs, flag off), after the leading 1.
    const QList<cSouthConfigBase*> configs = ReadList(MessageOf({1, 1, 1, 3, 4, 3, 12, 0, 0}), &mOwner);
    ASSERT_EQ(configs.size(), 3);
    EXPECT_EQ(configs[0]->GetType(), cSouthConfigBase::SouthUnifiedGraph);
    EXPECT_TRUE(static_cast<cUnifiedGraphsConfig*>(configs[0])->GetShowValuesOnChannelSelect());
    auto* meters = static_cast<cSouthMeterConfig*>(configs[1]);
    EXPECT_EQ(meters->GetBank(), 4);
    EXPECT_EQ(meters->GetBankName(), "User 2");
    EXPECT_EQ(meters->GetInputMeterPoint(), 3);
    EXPECT_EQ(meters->GetMixMeterPoint(), 12);
    // A meter configuration counts as dirty as soon as it has been read, with no edit made.
    EXPECT_TRUE(meters->IsDirty());
    EXPECT_EQ(configs[2]->GetType(), cSouthConfigBase::SouthSeparateGraphs);
    EXPECT_EQ(ReadList(MessageOf({1}), &mOwner).size(), 0);

    // Kind 7 yields nothing; the next byte (2) is read as a kind of its own.
    ExpectError("Unhandled south view type");
    const QList<cSouthConfigBase*> skipped = ReadList(MessageOf({1, 7, 2}), &mOwner);
    ASSERT_EQ(skipped.size(), 1);
    EXPECT_EQ(skipped[0]->GetType(), cSouthConfigBase::SouthValuesOnly);
    // The first kind past the last one known is just as unknown.
    ExpectError("Unhandled south view type");
    // Kind 4 uses up just its own byte; then 0 1 is read as separate graphs with the flag on.
    const QList<cSouthConfigBase*> past = ReadList(MessageOf({1, 4, 0, 1}), &mOwner);
    ASSERT_EQ(past.size(), 1);
    EXPECT_EQ(past[0]->GetType(), cSouthConfigBase::SouthSeparateGraphs);
    EXPECT_TRUE(static_cast<cSeparateGraphsConfig*>(past[0])->GetShowValuesOnChannelSelect());
}

// Setting the flag to a new value gives one flag signal and one edit; setting the value it already
// has gives neither.
TEST_F(SouthConfigTest, AGraphFlagSetToWhatItHoldsIsNoEdit)
{
    MakeLinkedClient(eTouchScreenProcessing);
    cSeparateGraphsConfig separate(&mOwner);
    cUnifiedGraphsConfig unified(&mOwner);
    // The casts give both list entries one type, which the loop needs to deduce its initializer
    // list.
    for (cSouthGraphConfigBase* config : {static_cast<cSouthGraphConfigBase*>(&separate),
                                          static_cast<cSouthGraphConfigBase*>(&unified)}) {
        QSignalSpy flags(config, &cSouthGraphConfigBase::ShowValuesOnChannelSelectChanged);
        QSignalSpy edits(config, &cSouthConfigBase::ConfigChanged);
        // The flag starts out false, so this must count as no change.
        config->setShowValuesOnChannelSelect(false);
        EXPECT_EQ(flags.count(), 0);
        EXPECT_EQ(edits.count(), 0);
        config->setShowValuesOnChannelSelect(true);
        ASSERT_EQ(flags.count(), 1);
        EXPECT_TRUE(flags.at(0).at(0).toBool());
        EXPECT_EQ(edits.count(), 1);
        config->setShowValuesOnChannelSelect(true);
        EXPECT_EQ(flags.count(), 1);
        EXPECT_EQ(edits.count(), 1);
        // The kind byte and the flag, whatever the flag's value.
        EXPECT_EQ(config->GetConfigData()->CalculateMessageLength(), 2);
    }
    EXPECT_EQ(Sent({&separate, &unified}), (tBytes{1, 0, 1, 1, 1}));
}

// Tells a record that ends too early, which refuses the list, from an unknown kind, which is
// skipped while the rest is kept.
TEST_F(SouthConfigTest, AListWithARecordCutShortIsRefusedWhole)
{
    struct sCase {
        tBytes mBytes;
        bool mAccepted;
        int mCount;
    };
    // In the second case the values-only record is whole, but kind 0 after it lacks its flag, so
    // the good record is given up as well and the result stays empty. In the last case 9 is
    // skipped and 2 is still read.
    const sCase cases[] = {
        {{1, 3, 0, 5}, false, 0},
        {{1, 2, 0}, false, 0},
        {{1, 2, 3, 0, 5, 15}, true, 2},
        {{1}, true, 0},
        {{1, 9, 2}, true, 1},
    };
    AllowError("Unhandled south view type");
    AllowError("refused");
    for (const sCase& c : cases) {
        QList<cSouthConfigBase*> configs;
        EXPECT_EQ(cSouthConfigBase::ReadConfigList(MessageOf(c.mBytes), &mOwner, configs), c.mAccepted)
            << c.mBytes.size();
        EXPECT_EQ(configs.size(), c.mCount) << c.mBytes.size();
    }
    // Exactly the two refused cases report a refusal; the unknown kind has an error text of its
    // own.
    EXPECT_EQ(ErrorCount("refused"), 2);
    VerifyAndClearErrors();
}

TEST_F(SouthConfigTest, ARecordCutShortIsRefusedWithoutReadingPastTheEnd)
{
    AllowError("South display record");
    cQZNetMessage message = MessageOf({1, 3, 0, 5});
    // Starts behind the leading 1, on the kind byte. The function moves it forward as it reads,
    // and it must not end up past the message.
    int position = 1;
    EXPECT_EQ(cSouthConfigBase::GetBaseConfigFromMessage(message, position, &mOwner), nullptr);
    EXPECT_LE(position, message.GetLength());
    EXPECT_GE(ErrorCount("South display record"), 1);
}

// Bank changes are announced in a fixed order: bank, name, inputs flag, mixes flag. Dirtiness is
// collected in a list of its own, so its place among the others is not pinned.
TEST_F(SouthConfigTest, MeterBankChangeAnnouncesNameContentsAndDirtiness)
{
    cSouthMeterConfig config(&mOwner);
    QList<QString> order;
    QObject::connect(&config, &cSouthMeterConfig::BankChanged, [&](cSouthMeterConfigData::eSouthMeterBank b) {
        order << QString("Bank %1").arg(int(b));
    });
    QObject::connect(&config, &cSouthMeterConfig::BankNameChanged, [&](QString n) { order << "Name " + n; });
    QObject::connect(&config, &cSouthMeterConfig::ContainsInputsChanged,
                     [&](bool v) { order << QString("Inputs %1").arg(v); });
    QObject::connect(&config, &cSouthMeterConfig::ContainsMixesChanged,
                     [&](bool v) { order << QString("Mixes %1").arg(v); });
    QList<QString> dirty;
    QObject::connect(&config, &cSouthConfigBase::ConfigChanged, [&](bool d) { dirty << QString("Dirty %1").arg(d); });

    config.setBank(1);
    // The FX bank holds neither inputs nor mixes, so both flags are announced as 0.
    EXPECT_EQ(order, (QList<QString>{"Bank 1", "Name FX", "Inputs 0", "Mixes 0"}));
    EXPECT_EQ(dirty, QList<QString>{"Dirty 1"});
    order.clear();
    dirty.clear();
    config.setBank(1);
    EXPECT_TRUE(order.isEmpty());
    EXPECT_TRUE(dirty.isEmpty());

    // The back end drives the same slot; the record follows.
    static_cast<cQMLListBoxBackend*>(config.GetMeterTypeBackend())->setValue(5);
    EXPECT_EQ(config.GetBank(), 5);
    EXPECT_EQ(config.GetBankName(), "User 3");
    EXPECT_TRUE(config.GetContainsInputs());
    EXPECT_TRUE(config.GetContainsMixes());
    EXPECT_EQ(static_cast<const cSouthMeterConfigData*>(config.GetConfigData())->mBank, 5);

    dirty.clear();
    // The edits above already made the configuration dirty, so marking it again is silent.
    // ConfigChangedSlot, in contrast, announces the edit even then.
    config.SetDirty(true);
    EXPECT_TRUE(dirty.isEmpty());
    config.ConfigChangedSlot();
    EXPECT_EQ(dirty, QList<QString>{"Dirty 1"});
    config.SetDirty(false);
    EXPECT_EQ(dirty.last(), "Dirty 0");
    EXPECT_EQ(cSouthMeterConfig::BankName(9), "");
}

// Checks the lists the setup form offers. Their rows are not the stored values: among the mix
// points row 1 stands for 16 while row 3 stands for 13, so a row number must not be written into
// the record.
TEST_F(SouthConfigTest, MeterPointListsOfferThePointsInOrderAndDriveTheRecord)
{
    const cQZNetMessage message = MessageOf({1, 3, 6, 3, 13});
    int position = 1;
    // Read without a parent, so the unique_ptr is the one owner.
    std::unique_ptr<cSouthConfigBase> read(cSouthConfigBase::GetBaseConfigFromMessage(message, position, nullptr));
    ASSERT_TRUE(read);
    auto* config = static_cast<cSouthMeterConfig*>(read.get());
    auto* banks = static_cast<cQMLListBoxBackend*>(config->GetMeterTypeBackend());
    auto* inputs = static_cast<cQMLListBoxBackend*>(config->GetInputMeterPointBackend());
    auto* mixes = static_cast<cQMLListBoxBackend*>(config->GetMixMeterPointBackend());
    EXPECT_EQ(banks->descriptions(),
              (QStringList{"Inputs", "FX", "Mixes", "User 1", "User 2", "User 3", "User 4"}));
    EXPECT_EQ(inputs->descriptions(), (QStringList{"Post Preamp", "Post Gate/PEQ", "Post Compressor", "Post Delay"}));
    EXPECT_EQ(mixes->descriptions(), (QStringList{"Post Preamp", "Post Insert Return", "Post PEQ", "Post GEQ",
                                                  "Post Compressor", "Post Fader"}));
    // Each list shows what the record holds.
    EXPECT_EQ(banks->currentDescription(), "User 4");
    EXPECT_EQ(inputs->currentDescription(), "Post Gate/PEQ");
    EXPECT_EQ(mixes->currentDescription(), "Post GEQ");

    // A choice in either point list is an edit of the record.
    QSignalSpy edits(config, &cSouthConfigBase::ConfigChanged);
    mixes->setCurrentIndex(1);
    EXPECT_EQ(config->GetMixMeterPoint(), 16);
    EXPECT_EQ(edits.count(), 1);
    inputs->setCurrentIndex(2);
    EXPECT_EQ(config->GetInputMeterPoint(), 4);
    EXPECT_EQ(edits.count(), 2);
    const auto* record = static_cast<const cSouthMeterConfigData*>(config->GetConfigData());
    EXPECT_EQ(record->mInputMeterPoint, 4);
    EXPECT_EQ(record->mMixMeterPoint, 16);

    // Mixes holds mixes only: each content flag is told its own value.
    QSignalSpy hasInputs(config, &cSouthMeterConfig::ContainsInputsChanged);
    QSignalSpy hasMixes(config, &cSouthMeterConfig::ContainsMixesChanged);
    // Mixes gives false for inputs and true for mixes, so a swapped pair of arguments shows up
    // here; the FX bank, with false for both, could not reveal it.
    config->setBank(2);
    ASSERT_EQ(hasInputs.count(), 1);
    ASSERT_EQ(hasMixes.count(), 1);
    EXPECT_FALSE(hasInputs.at(0).at(0).toBool());
    EXPECT_TRUE(hasMixes.at(0).at(0).toBool());

    // A bank past the last named one has no name.
    EXPECT_EQ(cSouthMeterConfig::BankName(6), "User 4");
    EXPECT_EQ(cSouthMeterConfig::BankName(7), "");
    EXPECT_EQ(cSouthMeterConfig::BankName(-1), "");
}

// ---- change list and model ----

using tChange = cSouthConfigChange;

// The record is a local that dies on return, so the change must take its own copy of it. A toRow
// of -1 goes with tasks that have no second row.
tChange Make(tChange::eTask task, int row, int toRow = -1, int bank = 0)
{
    cSouthMeterConfigData record(static_cast<cSouthMeterConfigData::eSouthMeterBank>(bank));
    return tChange(task, &record, row, toRow);
}

// Pins which neighbouring changes fold. Moving 0 to 2 and then removing 2 is the same as removing
// 0; moving 0 to 2 and 2 to 1 is one move from 0 to 1. A remove followed by an add stays as two,
// since the new item is not the old one.
TEST(SouthConfigChangeTest, CompactFoldsNeighboursThatMeetInAPair)
{
    struct sCase {
        const char* mName;
        QList<tChange> mIn;
        QString mOut;
    };
    // Three changes fold down to one, so folding is repeated on its own result. In "pairs apart"
    // the last two would cancel if they met, but the two Adds form the first pair and the Remove
    // is left over, so the list stays as it was.
    const sCase cases[] = {
        {"add then remove", {Make(tChange::eAdd, 2), Make(tChange::eRemove, 2)}, ""},
        {"add then move", {Make(tChange::eAdd, 0), Make(tChange::eMove, 0, 2)}, "Add @ 2"},
        {"three changes", {Make(tChange::eChange, 0), Make(tChange::eChange, 0), Make(tChange::eChange, 0)},
         "Change 0"},
        {"pairs apart", {Make(tChange::eAdd, 0), Make(tChange::eAdd, 1), Make(tChange::eRemove, 1)},
         "Add @ 0, Add @ 1, Remove 1"},
        {"move then remove", {Make(tChange::eMove, 0, 2), Make(tChange::eRemove, 2)}, "Remove 0"},
        {"move then move", {Make(tChange::eMove, 0, 2), Make(tChange::eMove, 2, 1)}, "Move from 0 to 1"},
        {"change then remove", {Make(tChange::eChange, 1), Make(tChange::eRemove, 1)}, "Remove 1"},
        {"rows differ", {Make(tChange::eChange, 1), Make(tChange::eRemove, 0)}, "Change 1, Remove 0"},
        {"remove then add", {Make(tChange::eRemove, 0), Make(tChange::eAdd, 0)}, "Remove 0, Add @ 0"},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(tChange::DescribeResult(tChange::Compact(c.mIn)), c.mOut) << c.mName;

    // The folded Add and the last Change carry the newest settings.
    const QList<tChange> added = tChange::Compact({Make(tChange::eAdd, 1, -1, 0), Make(tChange::eChange, 1, -1, 4)});
    // The Add made with bank 0 absorbs the Change to bank 4: it is still an Add, and now inserts
    // with bank 4.
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added[0].GetTask(), tChange::eAdd);
    EXPECT_EQ(static_cast<const cSouthMeterConfigData*>(added[0].GetRecord())->mBank, 4);
    const QList<tChange> changed = tChange::Compact(
        {Make(tChange::eChange, 0, -1, 1), Make(tChange::eChange, 0, -1, 2), Make(tChange::eChange, 0, -1, 3)});
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(static_cast<const cSouthMeterConfigData*>(changed[0].GetRecord())->mBank, 3);
    // Copies own their records.
    tChange copy = changed[0];
    // Different pointers show that copying a change also copies its record, so either may be
    // destroyed first.
    EXPECT_NE(copy.GetRecord(), changed[0].GetRecord());
    // A change may be made without a record, and a task number outside the enum still gives a
    // description.
    EXPECT_EQ(tChange(tChange::eTask(9), nullptr, 0).Describe(), "Unknown task");
}

// Works on the model alone, with no client or store, and watches both its change list and its
// signal.
class SouthConfigModelTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mModel = std::make_unique<cSouthConfigModel>();
        mSpy = std::make_unique<QSignalSpy>(mModel.get(), &cSouthConfigModel::ConfigModelChanged);
    }
    void DestroyObjects() override
    {
        // The spy goes before the model it watches.
        mSpy.reset();
        mModel.reset();
    }
    // Three items (separate graphs, unified graph, meters), changes acknowledged.
    void Three()
    {
        mModel->insertView(0, 0);
        mModel->insertView(1, 1);
        mModel->insertView(2, 3);
        // Acknowledging empties the change list and the spy is cleared too, so a test sees just
        // what it does itself.
        mModel->AcknowledgeChanges();
        mSpy->clear();
    }
    // The kinds from the first row to the last, which is enough to follow a move because the three
    // items differ in kind.
    QList<int> Types() const
    {
        QList<int> types;
        for (int i = 0; i < mModel->count(); ++i)
            types << mModel->at(i)->GetType();
        return types;
    }
    QString Changes() const { return cSouthConfigChange::DescribeResult(mModel->GetChanges()); }

    std::unique_ptr<cSouthConfigModel> mModel;
    std::unique_ptr<QSignalSpy> mSpy;
};

// The target of moveView is the gap to insert into, counted before the item is taken out. Moving 0
// to 3 therefore lands on row 2, and 0 to 1 is where the item already sits. Moving up needs no
// correction, so 2 to 0 lands on 0.
TEST_F(SouthConfigModelTest, MovesRecordTheRowTheItemLandsOn)
{
    struct sCase {
        int mFrom, mTo;
        QString mChanges;
        QList<int> mTypes;
    };
    // Rows out of range are clamped: 9 acts as 3, the end of the list, and -4 as 0, which with
    // target 2 lands on row 1.
    const sCase cases[] = {
        {0, 1, "", {0, 1, 3}},
        {1, 1, "", {0, 1, 3}},
        {0, 3, "Move from 0 to 2", {1, 3, 0}},
        {2, 0, "Move from 2 to 0", {3, 0, 1}},
        {0, 9, "Move from 0 to 2", {1, 3, 0}},
        {-4, 2, "Move from 0 to 1", {1, 0, 3}},
    };
    for (const sCase& c : cases) {
        // Empties the model left by the previous case. The removals this records are wiped again
        // by the acknowledgement in Three.
        mModel->clear();
        Three();
        mModel->moveView(c.mFrom, c.mTo);
        EXPECT_EQ(Changes(), c.mChanges) << c.mFrom << " " << c.mTo;
        EXPECT_EQ(Types(), c.mTypes) << c.mFrom << " " << c.mTo;
        // One signal for a move that happens and none for one that leaves the order alone.
        EXPECT_EQ(mSpy->count(), c.mChanges.isEmpty() ? 0 : 1);
    }
}

TEST_F(SouthConfigModelTest, InsertRemoveEditAndClearAreRecorded)
{
    mModel->insertView(0, 0);
    // Row 9 is past the end, so the view goes to the end and is recorded at the row it really got,
    // 1.
    mModel->insertView(9, 3);
    EXPECT_EQ(Changes(), "Add @ 0, Add @ 1");
    EXPECT_EQ(Types(), (QList<int>{0, 3}));
    EXPECT_EQ(mSpy->count(), 2);

    ExpectError("Not a valid south view type");
    mModel->insertView(0, 4);
    EXPECT_EQ(mModel->count(), 2);
    // The refused kind adds no row and no change, yet the signal is still sent, which makes three.
    EXPECT_EQ(mSpy->count(), 3);
    VerifyAndClearErrors();

    // A settings edit records a Change carrying the settings as they now stand.
    static_cast<cSouthMeterConfig*>(mModel->at(1))->setBank(2);
    ASSERT_EQ(mModel->GetChanges().size(), 3);
    EXPECT_EQ(mModel->GetChanges().last().Describe(), "Change 1");
    EXPECT_EQ(static_cast<const cSouthMeterConfigData*>(mModel->GetChanges().last().GetRecord())->mBank, 2);
    // The edit's own record is a copy: a later edit leaves it alone.
    static_cast<cSouthMeterConfig*>(mModel->at(1))->setBank(3);
    // The second edit was recorded as a further change; the one at index 2 keeps bank 2 as it
    // stood then.
    EXPECT_EQ(static_cast<const cSouthMeterConfigData*>(mModel->GetChanges().at(2).GetRecord())->mBank, 2);

    ExpectError("Row out of range 2 2 ");
    const int before = mSpy->count();
    mModel->removeView(2);
    // As with the refused insert, the signal comes although nothing was removed. The change list
    // stays at four: two adds and two edits.
    EXPECT_EQ(mSpy->count(), before + 1);
    EXPECT_EQ(mModel->GetChanges().size(), 4);
    VerifyAndClearErrors();

    mModel->AcknowledgeChanges();
    mModel->insertView(2, 2);
    mModel->AcknowledgeChanges();
    mModel->clear();
    // Removed from the last row upwards, so each recorded row still exists when the changes are
    // replayed in order.
    EXPECT_EQ(Changes(), "Remove 2, Remove 1, Remove 0");
    EXPECT_EQ(mModel->count(), 0);
}

TEST_F(SouthConfigModelTest, AppendedViewsAreAddedAfterTheLastRowAndFollowed)
{
    Three();
    QObject owner;
    cSouthConfigBase* a = cSouthConfigBase::CreateConfig(2, &owner);
    cSouthConfigBase* b = cSouthConfigBase::CreateConfig(0, &owner);
    // The null entry is passed over without using up a row, so b lands on row 4, not 5.
    mModel->AppendViews({a, nullptr, b});
    EXPECT_EQ(Changes(), "Add @ 3, Add @ 4");
    // Unlike insertView, appending records its changes without sending the signal.
    EXPECT_EQ(mSpy->count(), 0);
    // The model must listen to appended views as it does to inserted ones, and find the edited
    // one's current row.
    static_cast<cSeparateGraphsConfig*>(b)->setShowValuesOnChannelSelect(true);
    EXPECT_EQ(mModel->GetChanges().last().Describe(), "Change 4");
    // Empties the model while owner, the parent given to both configurations, is still alive.
    mModel->clear();
}

// ---- client ----

TEST_F(SouthConfigTest, ClientLinksBothWaysToItsScreensStoreAndKeepsTheLatestList)
{
    MakeLinkedClient(eTouchScreenProcessing);
    // The sync reply of the link is the first list.
    ASSERT_EQ(mSpy->count(), 1);
    // The list that SetUp put into the processing store.
    EXPECT_EQ(cProbeNetObject::Bytes(mClient->GetConfigMessage()), (tBytes{1, 2}));

    // Two changes are made before the pump. Neither is merged away: each brings a signal, three
    // with the link's own, and the later list is the one kept.
    mStore->SetParameter(0x1000, {1, 0, 1}, true);
    mStore->SetParameter(0x1000, {1, 3, 1, 5, 15}, true);
    Pump();
    EXPECT_EQ(mSpy->count(), 3);
    EXPECT_EQ(cProbeNetObject::Bytes(mClient->GetConfigMessage()), (tBytes{1, 3, 1, 5, 15}));

    // Another method is the framework's, never a list.
    ExpectError("Unknown Method");
    mStore->Send(0, mClient->GetHandle(), 0x0200, {});
    Pump();
    EXPECT_EQ(mSpy->count(), 3);
    EXPECT_EQ(cProbeNetObject::Bytes(mClient->GetConfigMessage()), (tBytes{1, 3, 1, 5, 15}));

    // Sending reaches the store; the client does not keep what it sent.
    cValuesOnlyConfig values(&mOwner);
    EXPECT_EQ(Sent({&values}), (tBytes{1, 2}));
    // A processing client must leave the other store alone.
    EXPECT_TRUE(mSettingsStore->DataReceivedWithMethod(0x1000).empty());
    // The client still holds the last list that came from the store, so what it sent does not
    // count as received.
    EXPECT_EQ(cProbeNetObject::Bytes(mClient->GetConfigMessage()), (tBytes{1, 3, 1, 5, 15}));
}

// The screen type alone picks the store: settings has its own, unified shares the processing one,
// and external has an empty name.
TEST_F(SouthConfigTest, SettingsScreensUseTheSettingsStoreAndExternalOnesNone)
{
    MakeLinkedClient(eTouchScreenSettings);
    ASSERT_EQ(mSpy->count(), 1);
    // The settings store's list from SetUp, which the processing store does not hold.
    EXPECT_EQ(cProbeNetObject::Bytes(mClient->GetConfigMessage()), (tBytes{1, 3, 2, 5, 15}));
    mClient.reset();

    EXPECT_EQ(cSouthConfigClient::StoreName(eTouchScreenUnified), "South Processing Config Manager");
    EXPECT_TRUE(cSouthConfigClient::StoreName(eTouchScreenExternal).isEmpty());
    mClient = std::make_unique<cSouthConfigClient>("South Config Client Ex", eTouchScreenExternal, nullptr);
    const int queued = Queued();
    mClient->Link();
    // With no store to link to, Link must return without queueing a message.
    EXPECT_EQ(Queued(), queued);
}

} // namespace
