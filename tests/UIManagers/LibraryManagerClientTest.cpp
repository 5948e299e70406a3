// The library client against a recording stand-in of the surface's library
// file manager and engine objects that answer their status: stores read one
// object after another, recalls write the stored block back, and every change
// of the mirror reaches the manager on the next tick, byte for byte.
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QZNet/Core/QZNetMethods.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"
#include "support/SceneStatusObject.h"

#include <memory>

namespace {

using tLibraryClient = cLibraryManagerClient;

// Gives the fixed 19-byte name field that starts each library message, zero-filled behind the
// text. A name may have at most 18 bytes here, so that a zero still ends it; std::copy does not
// check the field's size.
std::vector<UBYTE> NameField(const char* name)
{
    std::vector<UBYTE> field(19, 0);
    std::copy(name, name + strlen(name), field.begin());
    return field;
}

// The fixture plays both of the client's partners: mManager stands for the file manager and
// mEngine holds the objects whose status is stored or recalled. mChanges collects the location of
// each LibraryChangedSignal, so a test can check which lists were announced, how often and in what
// order.
class LibraryManagerClientTest : public cQZNetTest
{
protected:
    // The manager exists before the client looks for it, and the signal is connected before the
    // first message is pumped, so that a change announced while linking would show in mChanges
    // too.
    void MakeClient()
    {
        mManager = std::make_unique<cProbeNetObject>("Library File Manager", 10);
        mClient = std::make_unique<tLibraryClient>();
        QObject::connect(mClient.get(), &tLibraryClient::LibraryChangedSignal,
                         [this](eLibraryLocation location) { mChanges.push_back(location); });
        LinkAll();
        Pump();
    }
    // The client goes first, while the manager and the engine objects it has linked to or
    // addressed still exist.
    void DestroyObjects() override
    {
        mClient.reset();
        mManager.reset();
        mEngine.clear();
    }
    // The returned pointer stays valid when further objects are added: the vector may move its
    // unique_ptrs, but the objects they own stay where they are.
    cStatusObject* Engine(const char* name, std::vector<UBYTE> status)
    {
        mEngine.push_back(std::make_unique<cStatusObject>(name, std::move(status)));
        return mEngine.back().get();
    }
    // Parameter messages the manager received from the client, in order.
    std::vector<cQZNetMessage> Sent() const
    {
        std::vector<cQZNetMessage> out;
        // The lower limit leaves out the 0x100 to 0x102 requests the client makes when it finds
        // the manager, and the source check leaves out messages from others.
        for (const cQZNetMessage& m : mManager->Received())
            if (m.mMethod >= 0x1000 && m.mSource == mClient->GetHandle())
                out.push_back(m);
        return out;
    }
    // Sends in the manager's name to the client's handle and pumps, so the client has handled the
    // message when this returns and the caller can check the mirror straight away.
    void Report(UWORD method, const std::vector<UBYTE>& data)
    {
        mManager->Send(LOCAL_CONNECTION, mClient->GetHandle(), method, data);
        Pump();
    }
    QStringList Names(eLibraryLocation location) const
    {
        QList<sLibraryKey> keys;
        mClient->GetLibraries(keys, location);
        QStringList names;
        for (const sLibraryKey& key : keys)
            names << key.mName;
        return names;
    }
    // A library the client holds already, as if stored earlier.
    void Hold(const sLibraryKey& key, QList<QList<UBYTE>> data)
    {
        // Nothing here deletes the library again after handing it to AddLibrary. Adding it this
        // way neither announces a change nor queues a message, so what a test later finds in
        // mChanges or Sent() comes from the call under test.
        auto* library = new cLibraryData(key);
        library->AddAllLibraryData(data);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // run on without the library.
        ASSERT_TRUE(mClient->AddLibrary(library));
    }

    std::unique_ptr<cProbeNetObject> mManager;
    std::unique_ptr<tLibraryClient> mClient;
    std::vector<std::unique_ptr<cStatusObject>> mEngine;
    std::vector<int> mChanges;
};

TEST_F(LibraryManagerClientTest, FindsTheManagerAsksForEveryLocationAndLinksItsChanges)
{
    MakeClient();
    EXPECT_TRUE(mClient->IsManagerFound());
    std::vector<UWORD> requests;
    // The range picks the requests below the parameter methods. The expected list also fixes their
    // order, and each must come without data.
    for (const cQZNetMessage& m : mManager->Received())
        if (m.mMethod >= 0x100 && m.mMethod < 0x1000) {
            requests.push_back(m.mMethod);
            EXPECT_EQ(m.GetLength(), 0);
        }
    EXPECT_EQ(requests, std::vector<UWORD>({0x100, 0x101, 0x102}));
    // The probe was made with 10 parameters, which are the methods 0x1000 to 0x1009. The client
    // must have subscribed once to each of them except 0x1004 and 0x1009.
    for (UWORD method = 0x1000; method <= 0x1009; ++method) {
        SCOPED_TRACE(method);
        const bool linked = method != 0x1004 && method != 0x1009;
        EXPECT_EQ(mManager->GetNumberOfInformListItems(method), linked ? 1 : 0);
    }
}

TEST_F(LibraryManagerClientTest, StoringReadsEachObjectAndAnnouncesTheLibraryOnce)
{
    MakeClient();
    Engine("Input 1 Gate", {1, 2, 3});
    Engine("Input 1 Gate Sidechain", {9});
    const sLibraryKey key("Drums", eLibraryLocationUser, eLibraryTypeGate);
    // A gate library has two objects, so two names are given. The position of a name in the list
    // decides the position of its block in the library.
    mClient->CreateLibrary(key, {"Input 1 Gate", "Input 1 Gate Sidechain"});
    // In the mirror at once, announced only when its first object arrives.
    EXPECT_EQ(Names(eLibraryLocationUser), QStringList({"Drums"}));
    EXPECT_TRUE(mChanges.empty());
    // One command is queued for each named object. They run one after the other in the Pump below,
    // which ends with the client idle again.
    EXPECT_EQ(mClient->GetQueuedCommandCount(), 2);
    Pump();
    EXPECT_EQ(mChanges, std::vector<int>({eLibraryLocationUser}));
    EXPECT_EQ(mClient->GetState(), tLibraryClient::eIdle);
    EXPECT_EQ(mClient->GetCopyOfLibraryDataList(key), QList<QList<UBYTE>>({{1, 2, 3}, {9}}));

    // The manager is sent an add after each stored object, on the next tick,
    // each carrying the library as it stands when sent.
    Tick();
    const std::vector<cQZNetMessage> sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    std::vector<UBYTE> expected = NameField("Drums");
    // After the name come location 1, type 1 and the object count 2, then each object as a
    // two-byte length, high byte first, and its bytes: 0 3 with 1 2 3, and 0 1 with 9. That makes
    // 19 + 11 = 30 bytes.
    expected.insert(expected.end(), {1, 1, 2, 0, 3, 1, 2, 3, 0, 1, 9});
    // Both messages are alike because they are built on the tick, when both objects have arrived.
    // If the first were built as soon as its object came, it would lack the 9.
    for (const cQZNetMessage& m : sent) {
        EXPECT_EQ(m.mMethod, 0x1002);
        EXPECT_EQ(cProbeNetObject::Bytes(m), expected);
    }

    // A second store waits behind a running one.
    mManager->ClearReceived();
    mChanges.clear();
    // An empty name queues no command, so these two stores make two commands in all and not four.
    // Each library is announced when its own first object arrives, hence two changes below.
    mClient->CreateLibrary(sLibraryKey("A", eLibraryLocationUser, eLibraryTypeGate), {"Input 1 Gate", ""});
    mClient->CreateLibrary(sLibraryKey("B", eLibraryLocationUser, eLibraryTypeGate), {"", "Input 1 Gate Sidechain"});
    EXPECT_EQ(mClient->GetQueuedCommandCount(), 2);
    Pump();
    EXPECT_EQ(mChanges, std::vector<int>({eLibraryLocationUser, eLibraryLocationUser}));
    // The skipped first object keeps its place as an empty block; without it the 9 would move to
    // the gate's position.
    EXPECT_EQ(mClient->GetCopyOfLibraryDataList(sLibraryKey("B", eLibraryLocationUser, eLibraryTypeGate)),
              QList<QList<UBYTE>>({{}, {9}}));
}

// An overwrite (a library stored again under its name) reaches the manager
// wherever the library lives, the drive's as the user memory's, or the drive
// keeps the old values while the screen shows the new ones.
TEST_F(LibraryManagerClientTest, AnOverwriteIsSentToTheManagerOnTheDriveAsInUserMemory)
{
    // The method depends on where the library lives, while the data has the same layout for both
    // and differs only in the location byte.
    const struct {
        eLibraryLocation location;
        UWORD method;
    } cases[] = {{eLibraryLocationUser, 0x1002}, {eLibraryLocationUSB, 0x1007}};
    MakeClient();
    Engine("Input 3 Gate", {7, 8});
    Engine("Input 3 Gate Sidechain", {5});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        mManager->ClearReceived();
        const sLibraryKey key("Kick", c.location, eLibraryTypeGate);
        // The old blocks differ from the engine's in content, and the first has the same length as
        // the new one, so a check of the length alone would not notice an overwrite that failed.
        Hold(key, {{1, 2}, {3}});
        mClient->UpdateLibrary(key, {"Input 3 Gate", "Input 3 Gate Sidechain"});
        Pump();
        ASSERT_EQ(mClient->GetCopyOfLibraryDataList(key), QList<QList<UBYTE>>({{7, 8}, {5}}));
        Tick();
        const std::vector<cQZNetMessage> sent = Sent();
        // Only the last message is compared. The update may send one for each stored object, and
        // the last one is what the manager is left with.
        ASSERT_FALSE(sent.empty());
        std::vector<UBYTE> expected = NameField("Kick");
        expected.insert(expected.end(), {UBYTE(c.location), eLibraryTypeGate, 2, 0, 2, 7, 8, 0, 1, 5});
        EXPECT_EQ(sent.back().mMethod, c.method);
        EXPECT_EQ(cProbeNetObject::Bytes(sent.back()), expected);
    }
}

TEST_F(LibraryManagerClientTest, AStoreAskedForWhileTheManagerIsSoughtStillRuns)
{
    mManager = std::make_unique<cProbeNetObject>("Library File Manager", 10);
    Engine("Input 3 Gate", {4});
    mClient = std::make_unique<tLibraryClient>();
    const sLibraryKey key("Early", eLibraryLocationUser, eLibraryTypeGate);
    // The store is asked for before LinkAll has let the client find its manager. The command must
    // stay queued until then and must not be dropped.
    mClient->CreateLibrary(key, {"Input 3 Gate", ""});
    LinkAll();
    Pump();
    EXPECT_EQ(mClient->GetState(), tLibraryClient::eIdle);
    EXPECT_EQ(mClient->GetCopyOfLibraryDataList(key), QList<QList<UBYTE>>({{4}, {}}));
}

TEST_F(LibraryManagerClientTest, StoresThatCannotRunAreLoggedAndLeaveTheMirrorAsTheyMust)
{
    MakeClient();
    const sLibraryKey gate("Vox", eLibraryLocationUser, eLibraryTypeGate);
    // One name is given for a type with two objects. Nothing is queued, but the library has
    // already entered the mirror by then and stays there.
    ExpectError("Unexpected data sizes, 1 != 2");
    mClient->CreateLibrary(gate, {"Input 1 Gate"});
    EXPECT_EQ(mClient->GetQueuedCommandCount(), 0);
    EXPECT_NE(mClient->GetLibraryData(gate), nullptr);

    ExpectError("Library not unique. Name: \"Vox\"  Loc: 1  Type: \"");
    // The key is taken by the store that failed just above, so this one is refused before its
    // object names matter.
    mClient->CreateLibrary(gate, {"", ""});
    const sLibraryKey empty("Empty", eLibraryLocationUser, eLibraryTypeGate);
    // With both names empty there is no object to wait for. As the announcement and the message to
    // the manager both hang on an arriving object, neither of them happens.
    mClient->CreateLibrary(empty, {"", ""});
    EXPECT_EQ(mClient->GetQueuedCommandCount(), 0);
    Pump();
    Tick();
    EXPECT_TRUE(mChanges.empty());
    EXPECT_TRUE(Sent().empty());

    // An object that refuses its status takes the whole library out of the mirror.
    Engine("Input 2 Gate", {1})->mRefuse = true;
    const sLibraryKey refused("Refused", eLibraryLocationUser, eLibraryTypeGate);
    ExpectError("Object Could not be Found by Library Manager Input 2 Gate during GetStatus");
    mClient->CreateLibrary(refused, {"Input 2 Gate", ""});
    Pump();
    EXPECT_EQ(mClient->GetLibraryData(refused), nullptr);
    // The store itself was never announced, since its first object did not arrive. The single
    // change comes from the library being taken out again.
    EXPECT_EQ(mChanges, std::vector<int>({eLibraryLocationUser}));

    // An object that is not there: logged, the library keeps what it has.
    AllowError("Can't find = No Such Object");
    ExpectError("Could Not Find Object Handle in Library Manager");
    // The command for the missing object must end as well, or the client would not return to idle
    // and later commands would wait behind it.
    mClient->UpdateLibrary(gate, {"No Such Object", ""});
    Pump();
    EXPECT_EQ(mClient->GetState(), tLibraryClient::eIdle);
    EXPECT_NE(mClient->GetLibraryData(gate), nullptr);
}

TEST_F(LibraryManagerClientTest, RecallWritesTheStoredBlockIntoTheNamedObject)
{
    MakeClient();
    cStatusObject* target = Engine("Input 5 Gate", {0});
    const sLibraryKey key("Kick", eLibraryLocationUser, eLibraryTypeGate);
    // Only the gate has a stored block and the sidechain's is empty. Of the three recalls that
    // follow, only the first can therefore reach the engine object.
    Hold(key, {{4, 5, 6}, {}});
    mClient->RecallObjectFromLibrary(key, eLibraryObjectGate, "Input 5 Gate");
    // No stored bytes, or an object of another type: nothing is queued.
    mClient->RecallObjectFromLibrary(key, eLibraryObjectGateSidechain, "Input 5 Gate");
    ExpectError("eLibraryObject 6 not found for eLibraryType 1");
    mClient->RecallObjectFromLibrary(key, eLibraryObjectCompressor, "Input 5 Gate");
    Pump();
    ASSERT_EQ(target->mSets.size(), 1u);
    EXPECT_EQ(target->mSets[0].first, M_ALL_SET_CURRENT_STORE);
    EXPECT_EQ(target->mSets[0].second, std::vector<UBYTE>({4, 5, 6}));

    // Deleted before its turn: logged, nothing sent.
    Engine("Input 6 Gate", {1, 1});
    Engine("Input 7 Gate", {1, 1});
    // This store only keeps the queue busy. The recall waits behind it, so DeleteLibrary, which
    // changes the mirror at once, removes the library before the recall has its turn and looks for
    // the block.
    mClient->CreateLibrary(sLibraryKey("Slow", eLibraryLocationUser, eLibraryTypeGate), {"Input 6 Gate", ""});
    mClient->RecallObjectFromLibrary(key, eLibraryObjectGate, "Input 7 Gate");
    mClient->DeleteLibrary(key);
    ExpectError("Library not found. Name: \"Kick\"  Loc: 1  Type: \"");
    ExpectError("Library Data Index does not exist in library!");
    Pump();
    // The last engine object made is Input 7 Gate, the recall's target.
    EXPECT_TRUE(mEngine.back()->mSets.empty());
}

TEST_F(LibraryManagerClientTest, CopyRenameAndDeleteAnswerAndQueueTheirChanges)
{
    MakeClient();
    const sLibraryKey user("Bright", eLibraryLocationUser, eLibraryTypePEQ);
    Hold(user, {{7, 7}});
    // Same name and location as the copy made below but another type. The type is part of the key,
    // so this library does not stand in the way of the copy.
    Hold(sLibraryKey("Bright", eLibraryLocationUSB, eLibraryTypeComp), {{1}});
    Hold(sLibraryKey("Warm", eLibraryLocationUser, eLibraryTypePEQ), {{8}});

    EXPECT_EQ(mClient->CopyLibrary(user, eLibraryLocationUSB), tLibraryClient::eCopied);
    // The first copy is in the mirror already although nothing has been sent yet, so the second
    // one finds it.
    EXPECT_EQ(mClient->CopyLibrary(user, eLibraryLocationUSB), tLibraryClient::eAlreadyExists);
    ExpectError("Library not found. Name: \"Gone\"");
    EXPECT_EQ(mClient->CopyLibrary(sLibraryKey("Gone", eLibraryLocationUser, eLibraryTypePEQ), eLibraryLocationUSB),
              tLibraryClient::eSourceNotFound);
    // The answers are 0 for renamed, 1 for a name already taken and 2 for a library that is not
    // there. A library's own present name counts as taken.
    EXPECT_EQ(mClient->ReNameLibrary(user, "Bright"), 1);
    EXPECT_EQ(mClient->ReNameLibrary(user, "Warm"), 1);
    EXPECT_EQ(mClient->ReNameLibrary(sLibraryKey("Gone", eLibraryLocationUser, eLibraryTypePEQ), "X"), 2);
    // 19 bytes of UTF-8, the last character across bytes 18 and 19: the name
    // sent keeps whole characters within 18.
    const QString longName = QString::fromUtf8("Sehr helles Gr\xC3\xBCn\xC3\xBC");
    EXPECT_EQ(mClient->ReNameLibrary(user, longName), 0);
    mClient->DeleteLibrary(sLibraryKey("Warm", eLibraryLocationUser, eLibraryTypePEQ));
    // One change for each call that succeeded, in call order: the copy on USB, then the rename and
    // the delete in user memory. The refused calls announce nothing.
    EXPECT_EQ(mChanges, std::vector<int>({eLibraryLocationUSB, eLibraryLocationUser, eLibraryLocationUser}));
    EXPECT_TRUE(Sent().empty());

    Tick();
    const std::vector<cQZNetMessage> sent = Sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].mMethod, 0x1007);
    // Byte 19 is the first one after the name field and holds the location. For a copy it must be
    // the target's and not the source's.
    EXPECT_EQ(sent[0].GetDataBufferUBYTE(19), eLibraryLocationUSB);
    EXPECT_EQ(sent[1].mMethod, 0x1003);
    std::vector<UBYTE> update = NameField("Bright");
    update.insert(update.end(), {1, eLibraryTypePEQ});
    // The text up to the n takes 17 bytes. The next character needs bytes 18 and 19, but the last
    // byte of the field must stay zero, so the character is left out whole and not split.
    const std::vector<UBYTE> cut = NameField("Sehr helles Gr\xC3\xBCn");
    update.insert(update.end(), cut.begin(), cut.end());
    // A rename carries the old key and then the new name and location: 19 + 1 + 1 + 19 + 1 = 41
    // bytes. The location is repeated because the same message can also move a library.
    update.push_back(1);
    EXPECT_EQ(cProbeNetObject::Bytes(sent[1]), update);
    EXPECT_EQ(sent[2].mMethod, 0x1001);
    std::vector<UBYTE> deletion = NameField("Warm");
    deletion.insert(deletion.end(), {1, eLibraryTypePEQ});
    EXPECT_EQ(cProbeNetObject::Bytes(sent[2]), deletion);
}

TEST_F(LibraryManagerClientTest, ChangesTheManagerCannotTakeAreRefusedWhenSent)
{
    MakeClient();
    const sLibraryKey factory("Stock", eLibraryLocationFactory, eLibraryTypeComp);
    Hold(factory, {{1}});
    // The mirror takes the rename and the delete at once, and the call even answers 0. The refusal
    // comes only on the tick, when the messages would be built.
    EXPECT_EQ(mClient->ReNameLibrary(factory, "Mine"), 0);
    EXPECT_NE(mClient->GetLibraryData(sLibraryKey("Mine", eLibraryLocationFactory, eLibraryTypeComp)), nullptr);
    mClient->DeleteLibrary(sLibraryKey("Mine", eLibraryLocationFactory, eLibraryTypeComp));
    ExpectError("Cannot rename factory libraries");
    ExpectError("Invalid lovation for delete: 0");
    Tick();
    EXPECT_TRUE(Sent().empty());

    // Up to 40,000 bytes a library is sent; one byte more and it is not.
    struct sCase {
        int bytes;
        bool sent;
    };
    // Three blocks of n bytes and three empty ones make 22 + 3 * (2 + n) + 3 * 2 bytes, where 22
    // is the name, location, type and count. For 13322 that is exactly 40,000, for 13323 it is
    // 40,003.
    const sCase cases[] = {{13000, true}, {13322, true}, {13323, false}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.bytes);
        mManager->ClearReceived();
        const sLibraryKey key(QString("Big %1").arg(c.bytes), eLibraryLocationUser, eLibraryTypeMix);
        const QList<UBYTE> block(QList<UBYTE>::fromVector(QVector<UBYTE>(c.bytes, 0x5A)));
        // The library is held on USB and then copied to user memory, because a held library is not
        // sent and the copy is what queues the message. The copy answers eCopied for the oversized
        // one too.
        Hold(sLibraryKey(key.mName, eLibraryLocationUSB, eLibraryTypeMix), {block, block, block, {}, {}, {}});
        ASSERT_EQ(mClient->CopyLibrary(sLibraryKey(key.mName, eLibraryLocationUSB, eLibraryTypeMix),
                                       eLibraryLocationUser),
                  tLibraryClient::eCopied);
        Tick();
        ASSERT_EQ(Sent().size(), c.sent ? 1u : 0u);
        if (c.sent)
            EXPECT_EQ(Sent()[0].GetLength(), 22 + 3 * (2 + c.bytes) + 3 * 2);
    }
}

TEST_F(LibraryManagerClientTest, TheManagersChangesKeepTheMirrorInStep)
{
    MakeClient();
    // One library message: name, location, type, count, then length and bytes per object.
    auto library = [](const char* name, UBYTE location, std::vector<UBYTE> object) {
        std::vector<UBYTE> data = NameField(name);
        // The high byte of the length is fixed at 0, so an object given here may have at most 255
        // bytes.
        data.insert(data.end(), {location, eLibraryTypeComp, 1, 0, UBYTE(object.size())});
        data.insert(data.end(), object.begin(), object.end());
        return data;
    };
    Report(0x103, library("Factory", 0, {1}));
    Report(0x1002, library("Mine", 1, {2}));
    // The same key again must replace the first block and not add a second library. It is still
    // announced, which gives the two 1s in the list of changes.
    Report(0x1002, library("Mine", 1, {3, 3}));
    Report(0x1007, library("Stick", 2, {}));
    EXPECT_EQ(Names(eLibraryLocationFactory), QStringList({"Factory"}));
    EXPECT_EQ(Names(eLibraryLocationUser), QStringList({"Mine"}));
    EXPECT_EQ(Names(eLibraryLocationUSB), QStringList({"Stick"}));
    EXPECT_EQ(mClient->GetCopyOfLibraryDataList(sLibraryKey("Mine", eLibraryLocationUser, eLibraryTypeComp)),
              QList<QList<UBYTE>>({{3, 3}}));
    EXPECT_EQ(mChanges, std::vector<int>({0, 1, 1, 2}));

    // Moved from the user location to USB.
    mChanges.clear();
    std::vector<UBYTE> move = NameField("Mine");
    move.insert(move.end(), {1, eLibraryTypeComp});
    const std::vector<UBYTE> newName = NameField("Moved");
    move.insert(move.end(), newName.begin(), newName.end());
    move.push_back(2);
    Report(0x1003, move);
    // A move changes two lists, so both locations are announced, the old one first.
    EXPECT_EQ(mChanges, std::vector<int>({1, 2}));
    EXPECT_EQ(Names(eLibraryLocationUSB), QStringList({"Stick", "Moved"}));

    std::vector<UBYTE> deletion = NameField("Stick");
    deletion.insert(deletion.end(), {2, eLibraryTypeComp});
    Report(0x1006, deletion);
    EXPECT_EQ(Names(eLibraryLocationUSB), QStringList({"Moved"}));
    mChanges.clear();
    // These two carry no data and empty a whole location, 0x1000 the user memory and 0x1005 the
    // USB drive. The move had already left the user memory empty, yet it is announced all the
    // same.
    Report(0x1000, {});
    Report(0x1005, {});
    EXPECT_TRUE(Names(eLibraryLocationUSB).isEmpty());
    EXPECT_EQ(mChanges, std::vector<int>({1, 2}));

    // Nothing the manager sends is trusted beyond its length.
    mChanges.clear();
    AllowError("too short");
    AllowError("not ended within");
    AllowError("ends inside its object");
    AllowError("unknown library type");
    AllowError("objects, its type");
    AllowError("Unhandled Location: 9");
    // The object's length still says 2, but only one byte follows.
    std::vector<UBYTE> overrun = library("Over", 1, {1, 2});
    overrun.pop_back();
    std::vector<UBYTE> unterminated(22, 'A');
    std::vector<UBYTE> badType = library("T", 1, {1});
    // Byte 20 is the type and byte 19 the location, directly after the name field.
    badType[20] = 77;
    std::vector<UBYTE> badLocation = library("L", 1, {1});
    badLocation[19] = 9;
    // The unterminated case has no zero in its 19 name bytes. The last case is 21 bytes long, one
    // short of the 22 that reach up to the object count.
    for (const std::vector<UBYTE>& bad : {overrun, unterminated, badType, badLocation, std::vector<UBYTE>(21, 0)})
        Report(0x1002, bad);
    Report(0x1001, {'A', 0});
    // A delete's 21 bytes sent as a rename: the old key is complete, but the new name and location
    // are missing.
    Report(0x1003, deletion);
    EXPECT_TRUE(mChanges.empty());
    EXPECT_TRUE(Names(eLibraryLocationUser).isEmpty());
}

TEST_F(LibraryManagerClientTest, UserMemoryIsFullAtTwoHundredAndFiftyLibraries)
{
    MakeClient();
    // With 249 held there is room for one more; the 250th fills the memory.
    for (int i = 0; i < 249; ++i)
        Hold(sLibraryKey(QString("L%1").arg(i), eLibraryLocationUser, eLibraryTypeComp), {{1}});
    EXPECT_TRUE(mClient->GetLocalLibraryMemoryFree());
    Hold(sLibraryKey("Last", eLibraryLocationUser, eLibraryTypeComp), {{1}});
    EXPECT_FALSE(mClient->GetLocalLibraryMemoryFree());
    QList<sLibraryKey> comps;
    mClient->GetLibraries(comps, eLibraryLocationUser, eLibraryTypeGate);
    EXPECT_TRUE(comps.isEmpty());
    mClient->GetLibraries(comps, eLibraryLocationUser, eLibraryTypeComp);
    EXPECT_EQ(comps.size(), 250);
    // The list keeps the order in which the libraries were added.
    EXPECT_EQ(comps.last().mName, "Last");
}

} // namespace
