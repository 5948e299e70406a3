// "Library File Manager": the library file read as untrusted input, the
// requests and their checks, what clients and linked objects receive, and
// the USB libraries following the drive.
#include "LibraryFileManagerFixture.h"
#include "ShowTestSupport.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Surface/LibraryData.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/Surface/Core/ShowManagement/LibraryFileManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimerEvent>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

using tLFM = cLibraryFileManager;

// One compressor library record as the file holds it.
QByteArray LibraryTestRecord(const QByteArray& name, const QByteArray& bytes = "1,a0,0,")
{
    return "[Library]\n[Library Data Version]\n2\n[Comp]\n" + name + "\n2\n[Library Object Compressor]\n6\n" + bytes +
           "\n\n";
}

std::vector<UBYTE> LibraryTestNameField(const char* name)
{
    std::vector<UBYTE> field(19, 0);
    memcpy(field.data(), name, std::min<size_t>(strlen(name), 19));
    return field;
}

std::vector<UBYTE> LibraryTestKey(const char* name, UBYTE location, UBYTE type)
{
    std::vector<UBYTE> data = LibraryTestNameField(name);
    data.push_back(location);
    data.push_back(type);
    return data;
}

// A compressor library: one entry.
std::vector<UBYTE> LibraryTestLibrary(const char* name, UBYTE location, const std::vector<UBYTE>& entry)
{
    std::vector<UBYTE> data = LibraryTestKey(name, location, eLibraryTypeComp);
    data.push_back(1);
    data.push_back(static_cast<UBYTE>(entry.size() >> 8));
    data.push_back(static_cast<UBYTE>(entry.size() & 0xFF));
    data.insert(data.end(), entry.begin(), entry.end());
    return data;
}

std::vector<UBYTE> LibraryTestUpdate(const char* oldName, UBYTE oldLocation, const char* newName, UBYTE newLocation)
{
    std::vector<UBYTE> data = LibraryTestKey(oldName, oldLocation, eLibraryTypeComp);
    const std::vector<UBYTE> name = LibraryTestNameField(newName);
    data.insert(data.end(), name.begin(), name.end());
    data.push_back(newLocation);
    return data;
}

class LibraryFileManagerTest : public cLibraryFileManagerFixture
{
protected:
    QString DriveFile() const { return TempPath() + "/stick/" + cFileLocations::USBLibraryFilePath(); }
    // The client linked as the interface's library client links.
    void LinkClient()
    {
        for (UWORD p : {0x1000, 0x1005})
            CreateAssignmentsUtility(tLFM::kObjectName, p, "Library Client", p, false, 0, 0);
        for (UWORD p : {0x1001, 0x1002, 0x1003, 0x1006, 0x1007, 0x1008})
            CreateAssignmentsUtility(tLFM::kObjectName, p, "Library Client", p, true, 0, 0);
        LinkAll();
        mClient->ClearReceived();
    }
    QStringList Names(eLibraryLocation location) const
    {
        QStringList names;
        for (const auto& library : *mManager->GetLibrariesList(location))
            names << library->GetKey().mName;
        return names;
    }
    void Send(UWORD method, const std::vector<UBYTE>& data = {})
    {
        mClient->ClearReceived();
        mClient->Send(0, mManager->GetHandle(), method, data);
        Pump();
    }
    void PlugUSB(bool present)
    {
        const QString folder = TempPath() + "/stick";
        QDir().mkpath(folder);
        if (!present) {
            mUSB->DisconnectUSB();
            Pump();
        } else {
            ChooseDrive(folder);
        }
    }
    // The user's choice of a folder as the drive, then one poll of it.
    void ChooseDrive(const QString& folder)
    {
        mUSB->SetUSBFileLocations(folder, folder);
        Pump();
        PollUSB();
    }
    void PollUSB()
    {
        QTimerEvent event(mUSB->GetPollTimerId());
        QCoreApplication::sendEvent(mUSB.get(), &event);
        Pump();
    }
    std::vector<UWORD> Methods() const
    {
        std::vector<UWORD> methods;
        for (const auto& message : Params(mClient.get()))
            methods.push_back(message.mMethod);
        return methods;
    }

};

TEST_F(LibraryFileManagerTest, LibraryFilesAreReadAsUntrustedInput)
{
    const struct {
        const char* mWhat;
        QByteArray mFile;
        QStringList mNames;
        const char* mError;
    } cases[] = {
        {"current", "2\n" + LibraryTestRecord("Vocal") + LibraryTestRecord("Kick"), {"Vocal", "Kick"}, nullptr},
        {"marked version", "{START_QZ_VERSION}2{END_QZ_VERSION}\n" + LibraryTestRecord("Vocal"), {"Vocal"}, nullptr},
        {"version modulo 256", "258\n" + LibraryTestRecord("Vocal"), {"Vocal"}, nullptr},
        {"legacy", "1\n[Library]\nOld Gate\nGATE\n1,2,\n3,\n", {"Old Gate"}, nullptr},
        {"unknown version", "3\n" + LibraryTestRecord("Vocal"), {}, "Library Version 3 unsuported"},
        {"no number", "two\n" + LibraryTestRecord("Vocal"), {}, "Library Version 0 unsuported"},
        {"end marker damaged", "{START_QZ_VERSION}2{END_QZ_VERSION!\n" + LibraryTestRecord("Vocal"), {},
         "Library Version 0 unsuported"},
        {"duplicate key", "2\n" + LibraryTestRecord("Vocal", "1,") + LibraryTestRecord("Vocal", "2,"), {"Vocal"},
         "Library not unique. Name: \"Vocal\"  Loc: 1  Type: \"Comp\""},
        {"case counts", "2\n" + LibraryTestRecord("Vocal") + LibraryTestRecord("vocal"), {"Vocal", "vocal"}, nullptr},
        {"broken record", "2\n[Library]\nrubbish\n" + LibraryTestRecord("Kick"), {"Kick"}, "could not be read: dropped"},
        {"record cut short", "2\n[Library]\n[Library Data Version]\n2\n[Comp]\n", {}, "could not be read: dropped"},
        // Names the name rules refuse are kept, never sent (below).
        {"path in a name", "2\n" + LibraryTestRecord("../up") + LibraryTestRecord("a/b"), {"../up", "a/b"}, nullptr},
        {"space at an end", "2\n" + LibraryTestRecord(" Lead") + LibraryTestRecord("Trail ") + LibraryTestRecord("Mid dle"),
         {" Lead", "Trail ", "Mid dle"}, nullptr},
        {"binary", QByteArray("2\n[Library]\n\x00\xff\x01[Library]\n", 22), {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        AllowError("Invalid Conversion");
        AllowError("No Library Data Version label found");
        AllowError("could not be read");
        if (c.mError)
            ExpectError(c.mError);
        WriteFile(UserFile(), c.mFile);
        Make();
        EXPECT_EQ(Names(eLibraryLocationUser), c.mNames);
        // Reading never rewrites the file.
        EXPECT_EQ(ReadFile(UserFile()), c.mFile);
        VerifyAndClearErrors();
    }
    // The legacy record's two entries.
    WriteFile(UserFile(), "1\n[Library]\nOld Gate\nGATE\n1,2,\n3,\n");
    Make();
    const cLibraryData* gate = mManager->GetLibraryData(sLibraryKey("Old Gate", eLibraryLocationUser, eLibraryTypeGate));
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->GetAllLibraryData(), (QList<QList<UBYTE>>{{1, 2}, {3}}));
}

TEST_F(LibraryFileManagerTest, MissingOrEmptyFilesAreStartedAndChangesRewriteTheFile)
{
    Make();
    EXPECT_EQ(ReadFile(UserFile()), QByteArray("2\n"));
    EXPECT_EQ(ReadFile(FactoryFile()), QByteArray("2\n"));

    WriteFile(UserFile(), "{START_QZ_VERSION}2{END_QZ_VERSION}\n" + LibraryTestRecord("Vocal"));
    Make();
    Send(tLFM::M_ADD, LibraryTestLibrary("Kick", eLibraryLocationUser, {7, 8}));
    EXPECT_EQ(ReadFile(UserFile()), "2\n" + LibraryTestRecord("Vocal") + LibraryTestRecord("Kick", "7,8,"));
    // Nothing is left beside the file by the write.
    EXPECT_EQ(QDir(TempPath() + "/user").entryList(QDir::Files), QStringList{"Library.dat"});

    // An unknown version stays on disk until a user library changes.
    WriteFile(UserFile(), "3\n" + LibraryTestRecord("Lost"));
    ExpectError("Library Version 3 unsuported");
    Make();
    EXPECT_EQ(ReadFile(UserFile()), "3\n" + LibraryTestRecord("Lost"));
    Send(tLFM::M_ADD, LibraryTestLibrary("New", eLibraryLocationUser, {1}));
    EXPECT_EQ(ReadFile(UserFile()), "2\n" + LibraryTestRecord("New", "1,"));
}

TEST_F(LibraryFileManagerTest, RequestsAreAnsweredWithTheirLocationsLibraries)
{
    WriteFile(FactoryFile(), "2\n" + LibraryTestRecord("Factory A") + LibraryTestRecord("Factory B"));
    WriteFile(UserFile(), "2\n" + LibraryTestRecord("Mine"));
    Make();
    Send(tLFM::M_REQUEST_USER);
    EXPECT_EQ(Methods(), (std::vector<UWORD>{0x1000, 0x1002}));
    const auto user = mClient->DataReceivedWithMethod(0x1002);
    ASSERT_EQ(user.size(), 1u);
    EXPECT_EQ(user[0], LibraryTestLibrary("Mine", eLibraryLocationUser, {1, 0xa0, 0}));

    Send(tLFM::M_REQUEST_FACTORY);
    const auto factory = mClient->DataReceivedWithMethod(0x0103);
    ASSERT_EQ(factory.size(), 2u);
    EXPECT_EQ(factory[1], LibraryTestLibrary("Factory B", eLibraryLocationFactory, {1, 0xa0, 0}));
    EXPECT_TRUE(mClient->DataReceivedWithMethod(0x1000).empty());

    Send(tLFM::M_REQUEST_USB);
    EXPECT_TRUE(mClient->Received().empty());
}

TEST_F(LibraryFileManagerTest, StoreRenameMoveAndDeleteKeepTheListsAndFilesInStep)
{
    WriteFile(UserFile(), "2\n" + LibraryTestRecord("A") + LibraryTestRecord("B") + LibraryTestRecord("C"));
    Make();
    LinkClient();

    // A store of an existing library replaces its data in place.
    Send(0x1002, LibraryTestLibrary("A", eLibraryLocationUser, {9}));
    EXPECT_EQ(Names(eLibraryLocationUser), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(ReadFile(UserFile()), "2\n" + LibraryTestRecord("A", "9,") + LibraryTestRecord("B") + LibraryTestRecord("C"));
    EXPECT_TRUE(Methods().empty()); // the sender is not told its own request
    // Each later write shows the library as it is now.
    Send(0x1002, LibraryTestLibrary("B", eLibraryLocationUser, {8}));
    EXPECT_EQ(ReadFile(UserFile()), "2\n" + LibraryTestRecord("A", "9,") + LibraryTestRecord("B", "8,") + LibraryTestRecord("C"));

    // A rename moves the library to the end.
    Send(0x1003, LibraryTestUpdate("A", eLibraryLocationUser, "Z", eLibraryLocationUser));
    EXPECT_EQ(Names(eLibraryLocationUser), (QStringList{"B", "C", "Z"}));

    // A rename onto a taken key, or of a missing library, changes nothing.
    ExpectError("Library not unique. Name: \"C\"  Loc: 1  Type: \"Comp\"");
    Send(0x1003, LibraryTestUpdate("B", eLibraryLocationUser, "C", eLibraryLocationUser));
    ExpectError("Library not found. Name: \"Q\"  Loc: 1  Type: \"Comp\"");
    Send(0x1003, LibraryTestUpdate("Q", eLibraryLocationUser, "R", eLibraryLocationUser));
    EXPECT_EQ(Names(eLibraryLocationUser), (QStringList{"B", "C", "Z"}));

    // A move to the factory location rewrites both files.
    Send(0x1003, LibraryTestUpdate("B", eLibraryLocationUser, "B", eLibraryLocationFactory));
    EXPECT_EQ(Names(eLibraryLocationFactory), QStringList{"B"});
    EXPECT_EQ(ReadFile(FactoryFile()), "2\n" + LibraryTestRecord("B", "8,"));
    EXPECT_EQ(ReadFile(UserFile()), "2\n" + LibraryTestRecord("C") + LibraryTestRecord("Z", "9,"));

    Send(0x1001, LibraryTestKey("C", eLibraryLocationUser, eLibraryTypeComp));
    Send(0x1001, LibraryTestKey("nobody", eLibraryLocationUser, eLibraryTypeComp));
    EXPECT_EQ(ReadFile(UserFile()), "2\n" + LibraryTestRecord("Z", "9,"));

    // A clear from a remote unit empties memory only.
    Send(0x1000);
    EXPECT_TRUE(Names(eLibraryLocationUser).isEmpty());
    EXPECT_EQ(ReadFile(UserFile()), "2\n" + LibraryTestRecord("Z", "9,"));
}

TEST_F(LibraryFileManagerTest, ChangesFromOneLinkedObjectReachTheOthers)
{
    Make();
    LinkClient();
    cProbeNetObject remote("Remote Library File Manager", 10);
    CreateAssignmentsUtility(tLFM::kObjectName, 0x1002, "Remote Library File Manager", 0x1002, true, 0, 0);
    LinkAll();
    remote.Send(0, mManager->GetHandle(), 0x1002, LibraryTestLibrary("Shared", eLibraryLocationUser, {5}));
    Pump();
    EXPECT_EQ(mClient->DataReceivedWithMethod(0x1002),
              (std::vector<std::vector<UBYTE>>{LibraryTestLibrary("Shared", eLibraryLocationUser, {5})}));
    EXPECT_TRUE(remote.DataReceivedWithMethod(0x1002).empty());
}

TEST_F(LibraryFileManagerTest, MalformedRequestsAreRefusedWithoutEffect)
{
    const QByteArray file = "2\n" + LibraryTestRecord("Keep");
    WriteFile(UserFile(), file);
    Make();
    LinkClient();

    std::vector<UBYTE> unterminated = LibraryTestLibrary("x", eLibraryLocationUser, {1});
    std::fill(unterminated.begin(), unterminated.begin() + 19, 'n');
    std::vector<UBYTE> countPastEnd = LibraryTestLibrary("Two", eLibraryLocationUser, {1});
    countPastEnd[21] = 2;
    std::vector<UBYTE> lengthPastEnd = LibraryTestLibrary("Long", eLibraryLocationUser, {1, 2});
    lengthPastEnd.pop_back();
    std::vector<UBYTE> unknownType = LibraryTestLibrary("New", eLibraryLocationUser, {1});
    unknownType[20] = 11;
    std::vector<UBYTE> noEntries = LibraryTestKey("New", eLibraryLocationUser, eLibraryTypeComp);
    noEntries.push_back(0);
    std::vector<UBYTE> keyWithoutType = LibraryTestKey("Keep", eLibraryLocationUser, eLibraryTypeComp);
    keyWithoutType.pop_back();
    std::vector<UBYTE> halfLength = LibraryTestLibrary("Half", eLibraryLocationUser, {});
    halfLength.pop_back();
    std::vector<UBYTE> renameUnterminated = LibraryTestUpdate("Keep", eLibraryLocationUser, "x", eLibraryLocationUser);
    std::fill(renameUnterminated.begin() + 21, renameUnterminated.begin() + 40, 'n');

    const struct {
        const char* mWhat;
        UWORD mMethod;
        std::vector<UBYTE> mData;
        const char* mError;
    } cases[] = {
        {"add at location 3", 0x1002, LibraryTestLibrary("New", 3, {1}), "Unhandled Location: 3"},
        {"delete at location 7", 0x1001, LibraryTestKey("Keep", 7, eLibraryTypeComp), "Unhandled Location: 7"},
        {"move to location 3", 0x1003, LibraryTestUpdate("Keep", eLibraryLocationUser, "Keep", 3), "Unhandled Location: 3"},
        {"unknown type", 0x1002, unknownType, "Unknown library type 11"},
        {"name without end", 0x1002, unterminated, "not ended within its 19 bytes"},
        {"new name without end", 0x1003, renameUnterminated, "not ended within its 19 bytes"},
        {"name with a path", 0x1002, LibraryTestLibrary("../x", eLibraryLocationUser, {1}), "folder separator"},
        {"name with a line break", 0x1002, LibraryTestLibrary("a\nb", eLibraryLocationUser, {1}), "control characters"},
        {"empty name", 0x1001, LibraryTestKey("", eLibraryLocationUser, eLibraryTypeComp), "empty"},
        {"short key", 0x1001, {'K', 0, 0}, "Message too short"},
        {"key without its type", 0x1001, keyWithoutType, "Message too short"},
        {"entry length cut in half", 0x1002, halfLength, "entry 0 of 1 lies past the message's end"},
        {"short library", 0x1002, LibraryTestKey("New", eLibraryLocationUser, eLibraryTypeComp), "Message too short"},
        {"short update", 0x1003, LibraryTestKey("Keep", eLibraryLocationUser, eLibraryTypeComp), "Message too short"},
        {"entry count past the end", 0x1002, countPastEnd, "entry 1 of 2 lies past the message's end"},
        {"entry length past the end", 0x1002, lengthPastEnd, "entry 0 of 2 bytes runs past"},
        {"entries not of the type", 0x1002, noEntries, "Unexpected data sizes, 0 != 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        ExpectError(c.mError);
        Send(c.mMethod, c.mData);
        EXPECT_EQ(Names(eLibraryLocationUser), QStringList{"Keep"});
        EXPECT_TRUE(Names(eLibraryLocationFactory).isEmpty());
        EXPECT_EQ(ReadFile(UserFile()), file);
        EXPECT_TRUE(Methods().empty()); // never passed on
        VerifyAndClearErrors();
    }
}

TEST_F(LibraryFileManagerTest, ALibraryTooLongForOneMessageIsKeptButNotSent)
{
    Make();
    Send(0x1002, LibraryTestLibrary("Huge", eLibraryLocationUser, std::vector<UBYTE>(40000, 1)));
    Send(0x1002, LibraryTestLibrary("Small", eLibraryLocationUser, {1}));
    EXPECT_EQ(Names(eLibraryLocationUser), (QStringList{"Huge", "Small"}));
    ExpectError("Library \"Huge\" does not fit one message: not sent");
    Send(tLFM::M_REQUEST_USER);
    EXPECT_EQ(Methods(), (std::vector<UWORD>{0x1000, 0x1002}));
}

// A library whose name the name rules refuse (written by another unit or
// another program) is kept in its file through every later write and is
// never sent: a change to another library does not lose it.
TEST_F(LibraryFileManagerTest, ALibraryWithARefusedNameIsKeptInItsFileButNotSent)
{
    const QByteArray odd = LibraryTestRecord(" Lead") + LibraryTestRecord("a/b") + LibraryTestRecord("Tab\tName") +
                           LibraryTestRecord(QByteArray(19, 'Y'));
    WriteFile(UserFile(), "2\n" + LibraryTestRecord("Kick") + odd);
    Make();
    Send(tLFM::M_ADD, LibraryTestLibrary("New", eLibraryLocationUser, {7}));
    EXPECT_EQ(ReadFile(UserFile()), "2\n" + LibraryTestRecord("Kick") + odd + LibraryTestRecord("New", "7,"));
    Send(0x1001, LibraryTestKey("Kick", eLibraryLocationUser, eLibraryTypeComp));
    EXPECT_EQ(ReadFile(UserFile()), "2\n" + odd + LibraryTestRecord("New", "7,"));
    ExpectError("begins or ends with a space");
    ExpectError("holds a folder separator");
    ExpectError("Library name \"TabName\" is empty or holds control characters: not sent");
    // Lists would show it cut to 18 bytes, a name no request finds.
    ExpectError("Library name \"YYYYYYYYYYYYYYYYYYY\" is longer than 18 bytes: not sent");
    Send(tLFM::M_REQUEST_USER);
    EXPECT_EQ(Methods(), (std::vector<UWORD>{0x1000, 0x1002}));
    const auto sent = mClient->DataReceivedWithMethod(0x1002);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], LibraryTestLibrary("New", eLibraryLocationUser, {7}));
}

TEST_F(LibraryFileManagerTest, TheUSBLibrariesFollowTheDrive)
{
    WriteFile(DriveFile(), "2\n" + LibraryTestRecord("On Stick"));
    Make();
    LinkClient();
    PlugUSB(true);
    EXPECT_EQ(Names(eLibraryLocationUSB), QStringList{"On Stick"});
    EXPECT_EQ(Methods(), (std::vector<UWORD>{0x1005, 0x1007}));

    mClient->ClearReceived();
    mClient->Send(0, mManager->GetHandle(), 0x1007, LibraryTestLibrary("Added", eLibraryLocationUSB, {3}));
    Pump();
    EXPECT_EQ(ReadFile(DriveFile()), "2\n" + LibraryTestRecord("On Stick") + LibraryTestRecord("Added", "3,"));
    Send(tLFM::M_REQUEST_USB);
    EXPECT_EQ(mClient->DataReceivedWithMethod(0x1007).size(), 2u);

    mClient->ClearReceived();
    PlugUSB(false);
    EXPECT_TRUE(Names(eLibraryLocationUSB).isEmpty());
    EXPECT_TRUE(mManager->GetLibraryFilePath(eLibraryLocationUSB).isEmpty());
    EXPECT_EQ(Methods(), (std::vector<UWORD>{0x1005}));

    // A drive without a library file: none is written until one is added.
    QFile::remove(DriveFile());
    PlugUSB(true);
    EXPECT_FALSE(QFile::exists(DriveFile()));
    EXPECT_TRUE(Names(eLibraryLocationUSB).isEmpty());
}

// The user chooses a second folder as the drive: libraries are exported to
// and imported from that folder's file, and the first drive's is left alone.
// A folder chosen that is missing takes the earlier drive's libraries away at
// once, and is offered when it appears.
TEST_F(LibraryFileManagerTest, TheChosenSecondDriveIsTheOneWrittenAndRead)
{
    const QString second = TempPath() + "/second drive";
    const QString secondFile = second + "/" + cFileLocations::USBLibraryFilePath();
    WriteFile(UserFile(), "2\n" + LibraryTestRecord("Mine"));
    WriteFile(DriveFile(), "2\n" + LibraryTestRecord("On First"));
    WriteFile(secondFile, "2\n" + LibraryTestRecord("On Second"));
    Make();
    LinkClient();
    PlugUSB(true);
    ASSERT_EQ(Names(eLibraryLocationUSB), QStringList{"On First"});

    ChooseDrive(second);
    EXPECT_EQ(Names(eLibraryLocationUSB), QStringList{"On Second"});
    EXPECT_EQ(mManager->GetLibraryFilePath(eLibraryLocationUSB), secondFile);
    Send(tLFM::M_ADD_USB, LibraryTestLibrary("Exported", eLibraryLocationUSB, {3}));
    EXPECT_EQ(ReadFile(secondFile), "2\n" + LibraryTestRecord("On Second") + LibraryTestRecord("Exported", "3,"));
    Send(tLFM::M_UPDATE_USB, LibraryTestUpdate("On Second", eLibraryLocationUSB, "Imported", eLibraryLocationUser));
    EXPECT_EQ(Names(eLibraryLocationUser), (QStringList{"Mine", "Imported"}));
    EXPECT_EQ(ReadFile(secondFile), "2\n" + LibraryTestRecord("Exported", "3,"));
    EXPECT_EQ(ReadFile(DriveFile()), "2\n" + LibraryTestRecord("On First"));

    // A folder that is not there: nothing of the first drive is listed, and
    // nothing written to the drive lands on it.
    const QString later = TempPath() + "/later drive";
    const QString laterFile = later + "/" + cFileLocations::USBLibraryFilePath();
    ChooseDrive(TempPath() + "/stick");
    ASSERT_EQ(Names(eLibraryLocationUSB), QStringList{"On First"});
    mClient->ClearReceived();
    ChooseDrive(later);
    EXPECT_TRUE(Names(eLibraryLocationUSB).isEmpty());
    EXPECT_TRUE(mManager->GetLibraryFilePath(eLibraryLocationUSB).isEmpty());
    EXPECT_EQ(Methods(), (std::vector<UWORD>{tLFM::M_CLEAR_USB}));
    Send(tLFM::M_ADD_USB, LibraryTestLibrary("Lost", eLibraryLocationUSB, {4}));
    EXPECT_TRUE(Names(eLibraryLocationUSB).isEmpty());
    EXPECT_EQ(ReadFile(DriveFile()), "2\n" + LibraryTestRecord("On First"));
    EXPECT_FALSE(QFileInfo::exists(later));

    // It appears with a library file of its own: offered at the next poll.
    WriteFile(laterFile, "2\n" + LibraryTestRecord("On Later"));
    PollUSB();
    EXPECT_EQ(Names(eLibraryLocationUSB), QStringList{"On Later"});

    // Removed while chosen: its libraries leave the lists, the user's stay.
    ASSERT_TRUE(QDir(later).removeRecursively());
    mClient->ClearReceived();
    PollUSB();
    EXPECT_TRUE(Names(eLibraryLocationUSB).isEmpty());
    EXPECT_EQ(Methods(), (std::vector<UWORD>{tLFM::M_CLEAR_USB}));
    EXPECT_EQ(ReadFile(UserFile()), "2\n" + LibraryTestRecord("Mine") + LibraryTestRecord("Imported"));
    EXPECT_FALSE(QFileInfo::exists(later));
}

// The chosen drive's folder goes and a library is sent to the drive before
// the next poll has seen it: not written, the folder not made again, and the
// list of the drive told what it holds.
TEST_F(LibraryFileManagerTest, ADriveGoneBeforeThePollSawItIsNotMadeAgain)
{
    const QString second = TempPath() + "/second drive";
    WriteFile(second + "/" + cFileLocations::USBLibraryFilePath(), "2\n" + LibraryTestRecord("On Second"));
    WriteFile(UserFile(), "2\n" + LibraryTestRecord("Keep"));
    Make();
    LinkClient();
    ChooseDrive(second);
    ASSERT_EQ(Names(eLibraryLocationUSB), QStringList{"On Second"});
    ASSERT_TRUE(QDir(second).removeRecursively());

    ExpectError("the USB drive has gone");
    Send(tLFM::M_ADD_USB, LibraryTestLibrary("Added", eLibraryLocationUSB, {3}));
    EXPECT_FALSE(Names(eLibraryLocationUSB).contains("Added"));
    EXPECT_FALSE(QFileInfo::exists(second));
    ExpectError("the USB drive has gone");
    Send(tLFM::M_UPDATE, LibraryTestUpdate("Keep", eLibraryLocationUser, "Keep", eLibraryLocationUSB));
    EXPECT_EQ(Names(eLibraryLocationUser), QStringList{"Keep"}) << "the moved library stays";
    EXPECT_EQ(ReadFile(UserFile()), "2\n" + LibraryTestRecord("Keep"));
    EXPECT_FALSE(QFileInfo::exists(second));
}

// A drive whose library file, or the folder holding it, is a link leading
// off the drive: the file it leads to is neither listed nor written, or a
// stick made so could have any file of the unit read and overwritten.
TEST_F(LibraryFileManagerTest, ALibraryFileLinkLeadingOffTheDriveIsNotUsed)
{
    const QString outside = TempPath() + "/outside/Other.dat";
    const QByteArray outsideText = "2\n" + LibraryTestRecord("Outside");
    WriteFile(outside, outsideText);
    const QString second = TempPath() + "/second drive";
    const QString secondFile = second + "/" + cFileLocations::USBLibraryFilePath();
    Make();
    LinkClient();
    struct sCase {
        const char* what;
        QString link;
        QString target;
    } const cases[] = {
        {"the file", secondFile, outside},
        {"its folder", QFileInfo(secondFile).absolutePath(), QFileInfo(outside).absolutePath()},
        // No folder is made where the drive's save folder leads.
        {"the save folder", QFileInfo(QFileInfo(secondFile).absolutePath()).absolutePath(),
         QFileInfo(outside).absolutePath()},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(second).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(c.link).absolutePath()));
        ASSERT_TRUE(QFile::link(c.target, c.link));
        PlugUSB(false);
        ExpectError("leads off the USB drive: not used");
        ChooseDrive(second);
        VerifyAndClearErrors();
        EXPECT_TRUE(Names(eLibraryLocationUSB).isEmpty());
        EXPECT_TRUE(mManager->GetLibraryFilePath(eLibraryLocationUSB).isEmpty());
        Send(tLFM::M_ADD_USB, LibraryTestLibrary("Added", eLibraryLocationUSB, {3}));
        EXPECT_TRUE(Names(eLibraryLocationUSB).isEmpty());
        EXPECT_EQ(ReadFile(outside), outsideText);
        EXPECT_EQ(QDir(QFileInfo(outside).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"Other.dat"});
    }

    // A drive chosen through a link of its own is the folder it leads to.
    const QString real = TempPath() + "/real drive";
    WriteFile(real + "/" + cFileLocations::USBLibraryFilePath(), "2\n" + LibraryTestRecord("Real"));
    ASSERT_TRUE(QFile::link(real, TempPath() + "/linked drive"));
    PlugUSB(false);
    ChooseDrive(TempPath() + "/linked drive");
    EXPECT_EQ(Names(eLibraryLocationUSB), QStringList{"Real"});
}

// A drive that cannot take a change (read-only, full, pulled): the change is
// taken back and every linked object is sent what the drive holds, so no
// list shows a copy, a rename or a delete that did not happen, and a library
// moved to the drive stays where it was instead of being lost.
TEST_F(LibraryFileManagerTest, AChangeTheDriveCannotTakeIsTakenBackEverywhere)
{
    WriteFile(UserFile(), "2\n" + LibraryTestRecord("Keep"));
    WriteFile(DriveFile(), "2\n" + LibraryTestRecord("On Stick"));
    Make();
    LinkClient();
    PlugUSB(true);
    ASSERT_EQ(Names(eLibraryLocationUSB), QStringList{"On Stick"});
    // Nothing can be written where the drive's file was.
    ASSERT_TRUE(QFile::remove(DriveFile()));
    ASSERT_TRUE(QDir().mkpath(DriveFile()));
    AllowError("Could not write file");
    AllowError("Could not open file");

    struct sCase {
        const char* what;
        UWORD method;
        std::vector<UBYTE> data;
    } const cases[] = {
        {"copy to the drive", 0x1007, LibraryTestLibrary("Added", eLibraryLocationUSB, {3})},
        {"move to the drive", 0x1008, LibraryTestUpdate("Keep", eLibraryLocationUser, "Keep", eLibraryLocationUSB)},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        mClient->ClearReceived();
        mClient->Send(0, mManager->GetHandle(), c.method, c.data);
        Pump();
        EXPECT_FALSE(Names(eLibraryLocationUSB).contains("Added"));
        EXPECT_FALSE(Names(eLibraryLocationUSB).contains("Keep"));
        EXPECT_EQ(Names(eLibraryLocationUser), QStringList{"Keep"}) << "the moved library stays";
        EXPECT_EQ(ReadFile(UserFile()), "2\n" + LibraryTestRecord("Keep"));
        // The requester is sent the drive's libraries anew: it had shown its own request as done.
        const std::vector<UWORD> methods = Methods();
        EXPECT_NE(std::find(methods.begin(), methods.end(), UWORD(0x1005)), methods.end());
        for (const auto& added : mClient->DataReceivedWithMethod(0x1007))
            EXPECT_NE(added, c.data);
    }
    EXPECT_GE(ErrorCount("Could not write file") + ErrorCount("Could not open file"), 2);
}

// The drive's file cannot be read for a while (a folder in its place, or the
// drive gone before the poll missed it): a refused change keeps the drive's
// other libraries listed, and once the file is back the next change is
// written beside them instead of in place of them.
TEST_F(LibraryFileManagerTest, AChangeRefusedWhileTheDrivesFileIsUnreadableKeepsItsOtherLibraries)
{
    const QByteArray onStick = "2\n" + LibraryTestRecord("On Stick") + LibraryTestRecord("Also On Stick");
    WriteFile(DriveFile(), onStick);
    Make();
    LinkClient();
    PlugUSB(true);
    ASSERT_EQ(Names(eLibraryLocationUSB), (QStringList{"On Stick", "Also On Stick"}));
    AllowError("Could not open file");
    AllowError("Could not write file");

    struct sCase {
        const char* what;
        UWORD method;
        std::vector<UBYTE> data;
    } const cases[] = {
        {"copy to the drive", 0x1007, LibraryTestLibrary("Refused", eLibraryLocationUSB, {3})},
        {"rename on the drive", 0x1008,
         LibraryTestUpdate("On Stick", eLibraryLocationUSB, "Refused", eLibraryLocationUSB)},
        {"delete on the drive", 0x1006, LibraryTestKey("Also On Stick", eLibraryLocationUSB, eLibraryTypeComp)},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QFile::rename(DriveFile(), DriveFile() + ".aside"));
        ASSERT_TRUE(QDir().mkpath(DriveFile()));
        mClient->ClearReceived();
        mClient->Send(0, mManager->GetHandle(), c.method, c.data);
        Pump();
        EXPECT_EQ(Names(eLibraryLocationUSB), (QStringList{"On Stick", "Also On Stick"}));
        EXPECT_EQ(mClient->DataReceivedWithMethod(0x1007).size(), 2u) << "the requester is sent them anew";

        ASSERT_TRUE(QDir().rmdir(DriveFile()));
        ASSERT_TRUE(QFile::rename(DriveFile() + ".aside", DriveFile()));
        EXPECT_EQ(ReadFile(DriveFile()), onStick);
    }

    Send(0x1007, LibraryTestLibrary("Next", eLibraryLocationUSB, {4}));
    EXPECT_EQ(ReadFile(DriveFile()), onStick + LibraryTestRecord("Next", "4,"));
}

TEST_F(LibraryFileManagerTest, AShowsLibraryFileReplacesTheUserLibrariesUnlessItCannotBeRead)
{
    WriteFile(UserFile(), "2\n" + LibraryTestRecord("Before"));
    Make();
    LinkClient();
    const QString show = TempPath() + "/show/Library.dat";

    WriteFile(show, "5\n" + LibraryTestRecord("Show"));
    QFile unreadable(show);
    ASSERT_TRUE(unreadable.open(QIODevice::ReadOnly | QIODevice::Text));
    ExpectError("Library Version 5 unsuported");
    mManager->LoadUserLibrariesFromShowFile(unreadable);
    Pump();
    EXPECT_EQ(Names(eLibraryLocationUser), QStringList{"Before"});
    EXPECT_EQ(ReadFile(UserFile()), "2\n" + LibraryTestRecord("Before"));
    EXPECT_TRUE(Methods().empty());

    WriteFile(show, "2\n" + LibraryTestRecord("Show 1") + LibraryTestRecord("Show 2"));
    QFile readable(show);
    ASSERT_TRUE(readable.open(QIODevice::ReadOnly | QIODevice::Text));
    mManager->LoadUserLibrariesFromShowFile(readable);
    Pump();
    EXPECT_EQ(Names(eLibraryLocationUser), (QStringList{"Show 1", "Show 2"}));
    EXPECT_EQ(ReadFile(UserFile()), "2\n" + LibraryTestRecord("Show 1") + LibraryTestRecord("Show 2"));
    EXPECT_EQ(Methods(), (std::vector<UWORD>{0x1000, 0x1002, 0x1002}));
}

TEST_F(LibraryFileManagerTest, ALinkAskingForTheLocalLibrariesGetsTheUserSet)
{
    WriteFile(UserFile(), "2\n" + LibraryTestRecord("Mine"));
    Make();
    CreateAssignmentsUtility(tLFM::kObjectName, tLFM::M_SYNC_LOCAL, "Library Client", 0x1004, false, 0, 1);
    mClient->ClearReceived();
    LinkAll();
    EXPECT_EQ(Methods(), (std::vector<UWORD>{0x1000, 0x1002}));
}

} // namespace
