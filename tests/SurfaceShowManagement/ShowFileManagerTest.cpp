// "Show File Manager" outside store and recall: the lists, the sync, delete,
// rename, copy, the USB drive, the show-complete name and malformed requests.
#include "ShowManagerFixture.h"
#include "ShowTestSupport.h"

#include "KRX/KRXCommon/Diagnostics/DiskUtilities.h"
#include "KRX/Surface/Core/ShowManagement/Show.h"
#include "QZNet/Core/QZNetMethods.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QRegularExpression>

namespace {

class ShowFileManagerTest : public cShowManagerFixture, protected cShowTestFiles
{
protected:
    QString User(const QString& name) const { return cFileLocations::UserShowDirectory() + name; }
    QString Internal(const QString& name) const { return cFileLocations::InternalShowDirectory() + name; }
    // A request and the result its reply must carry.
    struct sRequestCase {
        UWORD mMethod;
        std::vector<UBYTE> mData;
        UWORD mReply;
        int mResult;
    };
};

TEST_F(ShowFileManagerTest, ListsShowArchivesByNameAndSearchesArchiveNamedFolders)
{
    WriteFile(User("B.tar.gz"), "b");
    WriteFile(User("a.tar.gz"), "a");
    WriteFile(User("C.TXT"), "c");
    WriteFile(User("Old.tar.gz/X.tar.gz"), "x");
    WriteFile(User("Old/Y.tar.gz"), "y");
    WriteFile(Internal("In.tar.gz"), "i");
    Make();
    EXPECT_STREQ(mManager->GetObjectName(), "Show File Manager");
    EXPECT_EQ(mManager->GetNumberOfParameters(), 9);
    EXPECT_EQ(ListNames(eShowLocationUser), (std::vector<std::string>{"a", "B", "X"}));
    EXPECT_EQ(ListNames(eShowLocationInternal), std::vector<std::string>{"In"});
    EXPECT_EQ(mManager->GetShowsList(eShowLocationInvalid), nullptr);

    // The sync goes to the requester only: every show, then the show-complete message.
    mClient->Send(0, mManager->GetHandle(), 0x1005, {'N', 'o', 'w', 0});
    Pump();
    const auto received = Request(cShowFileManager::M_SYNC, {});
    std::vector<UWORD> methods;
    for (const auto& m : received)
        methods.push_back(m.mMethod);
    EXPECT_EQ(methods, (std::vector<UWORD>{0x1001, 0x1001, 0x1001, 0x1001, 0x1004}));
    EXPECT_EQ(KeysReceived(0x1001), (std::vector<std::string>{"a@1", "B@1", "X@1", "In@4"}));
    EXPECT_EQ(received.back().GetLength(), 18);
    std::vector<UBYTE> complete(18, 0);
    memcpy(complete.data() + 1, "Now", 3);
    EXPECT_EQ(cProbeNetObject::Bytes(received.back()), complete);
}

TEST_F(ShowFileManagerTest, KeysCarrySizeInWrappedKilobytesAndTheModificationTime)
{
    QFile big(User("Big.tar.gz"));
    QDir().mkpath(cFileLocations::UserShowDirectory());
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(70000000));
    big.close();
    WriteFile(User("Small.tar.gz"), QByteArray(3000, 's'));
    Make();
    const auto* list = mManager->GetShowsList(eShowLocationUser);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(list->at(0)->GetShowKey().mSize, 2823); // 68,359 KB wrapped at 65,536
    EXPECT_EQ(list->at(1)->GetShowKey().mSize, 2);
    EXPECT_TRUE(QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d\\d  \\d\\d:\\d\\d:\\d\\d(AM|PM)$")
                    .match(list->at(1)->GetShowKey().mLastModified)
                    .hasMatch())
        << list->at(1)->GetShowKey().mLastModified.toStdString();
}

// The key's time reads as on the console whatever the user's locale. ctest
// runs this once more under a Turkish locale, whose PM is "ÖS"
// (VORDA_TEST_LOCALE names the system locale that run must have).
TEST(ShowKeyLocaleTest, TheLastModifiedTimeReadsAMOrPMUnderAnyLocale)
{
    const QByteArray locale = qgetenv("VORDA_TEST_LOCALE");
    if (!locale.isEmpty()) {
        ASSERT_EQ(QLocale::system().name(), QString::fromLatin1(locale));
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct sCase {
        const char* mName;
        QTime mTime;
        const char* mExpected;
    };
    const sCase cases[] = {{"Evening", QTime(21, 10, 33), "03.01.27  09:10:33PM"},
                           {"Morning", QTime(9, 5, 0), "03.01.27  09:05:00AM"}};
    for (const sCase& c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.mName) + ".tar.gz");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write("show");
        file.flush(); // a write after the time would set it again
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2027, 1, 3), c.mTime), QFileDevice::FileModificationTime));
        file.close();
        const cShow show(QFileInfo(path), eShowLocationUser);
        EXPECT_EQ(show.GetShowKey().mLastModified.toStdString(), c.mExpected) << c.mName;
    }
}

TEST_F(ShowFileManagerTest, DeleteRemovesTheFileAndTheEntry)
{
    AllowError("Show details: ");
    WriteFile(User("One.tar.gz"), "1");
    WriteFile(User("Two.tar.gz"), "2");
    Make();
    EXPECT_EQ(RequestResult(259, KeyBytes("One", 1), 266), 0);
    EXPECT_FALSE(QFile::exists(User("One.tar.gz")));
    EXPECT_EQ(KeysReceived(0x1002), std::vector<std::string>{"One@1"});
    EXPECT_EQ(ListNames(eShowLocationUser), std::vector<std::string>{"Two"});

    ExpectError("Error Removing Show File");
    QFile::remove(User("Two.tar.gz"));
    EXPECT_EQ(RequestResult(259, KeyBytes("Two", 1), 266), 1);
    EXPECT_EQ(ListNames(eShowLocationUser), std::vector<std::string>{"Two"});

    ExpectError("Cannot delete show, no show with this name exists.");
    ExpectError("Show not found for Key");
    EXPECT_EQ(RequestResult(259, KeyBytes("two", 1), 266), 2);
}

TEST_F(ShowFileManagerTest, RenameMovesTheFileWithinItsFolder)
{
    AllowError("Show details: ");
    WriteFile(User("One.tar.gz"), "1");
    WriteFile(User("Two.tar.gz"), "2");
    Make();
    EXPECT_EQ(RequestResult(260, RenameBytes("One", 1, "one"), 267), 0); // case counts
    EXPECT_EQ(ReadFile(User("one.tar.gz")), QByteArray("1"));
    EXPECT_EQ(KeysReceived(0x1002), std::vector<std::string>{"One@1"});
    EXPECT_EQ(KeysReceived(0x1001), std::vector<std::string>{"one@1"});

    ExpectError("Cannot rename show, a show with this name already exists.");
    EXPECT_EQ(RequestResult(260, RenameBytes("one", 1, "Two"), 267), 1);

    WriteFile(User("Unlisted.tar.gz"), "u"); // on disk but not listed: the move refuses to replace it
    ExpectError("Unable to rename file");
    EXPECT_EQ(RequestResult(260, RenameBytes("one", 1, "Unlisted"), 267), 2);
    EXPECT_EQ(ReadFile(User("Unlisted.tar.gz")), QByteArray("u"));

    // Names that would leave the folder or confuse the suffix are refused.
    AllowError("refused");
    AllowError("not a show file name");
    AllowError("Show name in message");
    for (const char* bad : {"a.b", "..", "x/y", "x\\y", "tab\there", ""}) {
        EXPECT_EQ(RequestResult(260, RenameBytes("one", 1, bad), 267), 2) << bad;
        EXPECT_EQ(ReadFile(User("one.tar.gz")), QByteArray("1")) << bad;
    }
    ExpectError("Cannot rename show, no show with this name exists.");
    ExpectError("Show not found for Key");
    EXPECT_EQ(RequestResult(260, RenameBytes("Gone", 1, "New"), 267), 3);
}

TEST_F(ShowFileManagerTest, CopyGoesBetweenTheUserShowsAndTheDrive)
{
    AllowError("Show details: ");
    WriteFile(User("Mine.tar.gz"), "mine");
    WriteFile(Internal("Kept.tar.gz"), "kept");
    Make();
    // No drive: nothing is copied to a folder relative to wherever we are.
    ExpectError("no drive present");
    EXPECT_EQ(RequestResult(261, KeyBytes("Mine", 1), 268), 2);

    PlugUSB(true);
    WriteFile(DriveShows() + "Stick.tar.gz", "stick");
    mClient->Send(0, mManager->GetHandle(), 0x1006, {1});
    Pump();
    EXPECT_EQ(RequestResult(261, KeyBytes("Mine", 1), 268), 0);
    EXPECT_EQ(ReadFile(DriveShows() + "Mine.tar.gz"), QByteArray("mine"));
    EXPECT_EQ(KeysReceived(0x1001), std::vector<std::string>{"Mine@2"});
    EXPECT_EQ(RequestResult(261, KeyBytes("Kept", 4), 268), 0);
    EXPECT_EQ(RequestResult(261, KeyBytes("Stick", 2), 268), 0);
    EXPECT_EQ(KeysReceived(0x1001), std::vector<std::string>{"Stick@1"});
    EXPECT_EQ(ReadFile(User("Stick.tar.gz")), QByteArray("stick"));

    ExpectError("Cannot copy show, a show with this name already exists.");
    EXPECT_EQ(RequestResult(261, KeyBytes("Mine", 1), 268), 1);
    ExpectError("Cannot copy show, no show with this name exists.");
    ExpectError("Show not found for Key");
    EXPECT_EQ(RequestResult(261, KeyBytes("Gone", 1), 268), 3);
}

TEST_F(ShowFileManagerTest, TheDriveStateRebuildsTheUSBList)
{
    Make();
    WriteFile(DriveShows() + "S1.tar.gz", "1");
    WriteFile(DriveShows() + "S2.tar.gz", "2");
    PlugUSB(true);
    std::vector<UWORD> methods;
    for (const auto& m : Params(mClient.get()))
        methods.push_back(m.mMethod);
    EXPECT_EQ(methods, (std::vector<UWORD>{0x1000, 0x1001, 0x1001}));
    EXPECT_EQ(mClient->DataReceivedWithMethod(0x1000), std::vector<std::vector<UBYTE>>{{2}});
    EXPECT_EQ(ListNames(eShowLocationUSB), (std::vector<std::string>{"S1", "S2"}));

    mClient->ClearReceived();
    PlugUSB(false);
    EXPECT_EQ(mClient->DataReceivedWithMethod(0x1000), std::vector<std::vector<UBYTE>>{{2}});
    EXPECT_TRUE(ListNames(eShowLocationUSB).empty());
}

// The user chooses a second folder as the drive: the shows listed, stored,
// copied and deleted there are that folder's, and the first keeps its own.
TEST_F(ShowFileManagerTest, TheChosenSecondDriveIsTheOneListedWrittenAndRead)
{
    AllowError("Show details: ");
    const QString second = TempPath() + "/second drive";
    const QString secondShows = second + "/" + cFileLocations::USBShowDirectory();
    WriteFile(User("Mine.tar.gz"), "mine");
    WriteFile(DriveShows() + "OnFirst.tar.gz", "first");
    WriteFile(secondShows + "OnSecond.tar.gz", "second");
    Make();
    PlugUSB(true);
    ASSERT_EQ(ListNames(eShowLocationUSB), std::vector<std::string>{"OnFirst"});

    mClient->ClearReceived();
    ChooseDrive(second);
    EXPECT_EQ(ListNames(eShowLocationUSB), std::vector<std::string>{"OnSecond"});
    EXPECT_EQ(KeysReceived(0x1001), std::vector<std::string>{"OnSecond@2"});

    // Exported: a copy and a store land on the second drive only.
    EXPECT_EQ(RequestResult(cShowFileManager::M_COPY, KeyBytes("Mine", eShowLocationUser), cShowFileManager::M_COPY_RESULT), cShowFileManager::eCopied);
    EXPECT_EQ(RequestResult(cShowFileManager::M_STORE, KeyBytes("Stored", eShowLocationUSB), cShowFileManager::M_STORE_RESULT), cShowFileManager::eArchiveAccepted);
    Pump();
    EXPECT_EQ(ReadFile(secondShows + "Mine.tar.gz"), QByteArray("mine"));
    EXPECT_TRUE(QFileInfo(secondShows + "Stored.tar.gz").isFile());
    EXPECT_EQ(QDir(DriveShows()).entryList(QDir::Files), QStringList{"OnFirst.tar.gz"});
    EXPECT_EQ(ListNames(eShowLocationUSB), (std::vector<std::string>{"OnSecond", "Mine", "Stored"}));
    // Imported: the second drive's show comes into the user shows.
    EXPECT_EQ(RequestResult(cShowFileManager::M_COPY, KeyBytes("OnSecond", eShowLocationUSB), cShowFileManager::M_COPY_RESULT), cShowFileManager::eCopied);
    EXPECT_EQ(ReadFile(User("OnSecond.tar.gz")), QByteArray("second"));
    EXPECT_EQ(RequestResult(cShowFileManager::M_DELETE, KeyBytes("Mine", eShowLocationUSB), cShowFileManager::M_DELETE_RESULT), cShowFileManager::eDeleted);
    EXPECT_FALSE(QFileInfo::exists(secondShows + "Mine.tar.gz"));

    // The chosen drive's folder goes: its shows leave the lists, nothing can
    // be copied to it, and the user's shows and the first drive are kept.
    ASSERT_TRUE(QDir(second).removeRecursively());
    mClient->ClearReceived();
    PollUSB();
    EXPECT_TRUE(ListNames(eShowLocationUSB).empty());
    EXPECT_EQ(mClient->DataReceivedWithMethod(0x1000), std::vector<std::vector<UBYTE>>{{eShowLocationUSB}});
    ExpectError("no drive present");
    EXPECT_EQ(RequestResult(cShowFileManager::M_COPY, KeyBytes("Mine", eShowLocationUser), cShowFileManager::M_COPY_RESULT), cShowFileManager::eCopyFileError);
    ExpectError("Cannot store show to USB: no drive present");
    EXPECT_EQ(RequestResult(cShowFileManager::M_STORE, KeyBytes("Late", eShowLocationUSB), cShowFileManager::M_STORE_RESULT), cShowFileManager::eArchiveBadLocation);
    EXPECT_FALSE(QFileInfo::exists(second));
    EXPECT_EQ(ReadFile(User("Mine.tar.gz")), QByteArray("mine"));
    EXPECT_EQ(ReadFile(DriveShows() + "OnFirst.tar.gz"), QByteArray("first"));

    // It comes back, with a show put on it meanwhile: listed at the next poll.
    WriteFile(secondShows + "Back.tar.gz", "back");
    PollUSB();
    EXPECT_EQ(ListNames(eShowLocationUSB), std::vector<std::string>{"Back"});
}

// A folder chosen as the drive that is not there (yet): the shows of the
// drive chosen before must leave the lists at once, or a delete of one of
// them removes it from a drive the user has left.
TEST_F(ShowFileManagerTest, ChoosingAMissingFolderTakesTheEarlierDrivesShowsAway)
{
    AllowError("Show details: ");
    WriteFile(DriveShows() + "OnFirst.tar.gz", "first");
    Make();
    PlugUSB(true);
    ASSERT_EQ(ListNames(eShowLocationUSB), std::vector<std::string>{"OnFirst"});

    const QString later = TempPath() + "/later drive";
    mClient->ClearReceived();
    ChooseDrive(later);
    EXPECT_TRUE(ListNames(eShowLocationUSB).empty());
    EXPECT_EQ(mClient->DataReceivedWithMethod(0x1000), std::vector<std::vector<UBYTE>>{{eShowLocationUSB}});
    ExpectError("Cannot delete show, no show with this name exists.");
    ExpectError("Show not found for Key");
    EXPECT_EQ(RequestResult(cShowFileManager::M_DELETE, KeyBytes("OnFirst", eShowLocationUSB), cShowFileManager::M_DELETE_RESULT), cShowFileManager::eDeleteNoSuchShow);
    EXPECT_EQ(ReadFile(DriveShows() + "OnFirst.tar.gz"), QByteArray("first"));

    // The folder appears later with a show of its own: offered at the next poll.
    WriteFile(later + "/" + cFileLocations::USBShowDirectory() + "Later.tar.gz", "later");
    PollUSB();
    EXPECT_EQ(ListNames(eShowLocationUSB), std::vector<std::string>{"Later"});
}

// The chosen drive's folder goes and a show is sent to the drive before the
// next poll has seen it: refused, and the folder is not made again (on the
// disk that held its mount point) with the show in it reported as written.
TEST_F(ShowFileManagerTest, ADriveGoneBeforeThePollSawItIsNotMadeAgain)
{
    AllowError("Show details: ");
    const QString second = TempPath() + "/second drive";
    WriteFile(User("Mine.tar.gz"), "mine");
    QDir().mkpath(second);
    Make();
    ChooseDrive(second);
    ASSERT_TRUE(mUSB->IsUSBPresent());
    ASSERT_TRUE(QDir(second).removeRecursively());

    ExpectError("Cannot copy show to USB: no drive present");
    EXPECT_EQ(RequestResult(cShowFileManager::M_COPY, KeyBytes("Mine", eShowLocationUser),
                            cShowFileManager::M_COPY_RESULT),
              cShowFileManager::eCopyFileError);
    ExpectError("Cannot store show to USB: no drive present");
    EXPECT_EQ(RequestResult(cShowFileManager::M_STORE, KeyBytes("Late", eShowLocationUSB),
                            cShowFileManager::M_STORE_RESULT),
              cShowFileManager::eArchiveBadLocation);
    Pump();
    EXPECT_FALSE(QFileInfo::exists(second));
    EXPECT_TRUE(ListNames(eShowLocationUSB).empty());
    EXPECT_EQ(ReadFile(User("Mine.tar.gz")), QByteArray("mine"));
}

// A drive whose shows folder is a link leading off the drive: the folder it
// leads to is neither listed nor written, or a stick made so could have the
// unit's own shows deleted as the drive's and shows written anywhere.
TEST_F(ShowFileManagerTest, AShowsFolderLinkLeadingOffTheDriveIsNotUsed)
{
    AllowError("Show details: ");
    const QString outside = TempPath() + "/outside shows";
    const QString second = TempPath() + "/second drive";
    const QString secondShows = second + "/" + cFileLocations::USBShowDirectory();
    WriteFile(User("Mine.tar.gz"), "mine");
    WriteFile(outside + "/Outside.tar.gz", "outside");
    const QString showsLink = QDir::cleanPath(secondShows);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(showsLink).absolutePath()));
    ASSERT_TRUE(QFile::link(outside, showsLink));
    Make();
    ExpectError("leads off the USB drive: not used");
    ChooseDrive(second);
    VerifyAndClearErrors();
    EXPECT_TRUE(ListNames(eShowLocationUSB).empty());

    AllowError("Show details: ");
    AllowError("no drive present");
    AllowError("no show with this name exists");
    AllowError("Show not found for Key");
    EXPECT_EQ(RequestResult(cShowFileManager::M_COPY, KeyBytes("Mine", eShowLocationUser),
                            cShowFileManager::M_COPY_RESULT),
              cShowFileManager::eCopyFileError);
    EXPECT_EQ(RequestResult(cShowFileManager::M_STORE, KeyBytes("Late", eShowLocationUSB),
                            cShowFileManager::M_STORE_RESULT),
              cShowFileManager::eArchiveBadLocation);
    EXPECT_EQ(RequestResult(cShowFileManager::M_DELETE, KeyBytes("Outside", eShowLocationUSB),
                            cShowFileManager::M_DELETE_RESULT),
              cShowFileManager::eDeleteNoSuchShow);
    Pump();
    EXPECT_EQ(QDir(outside).entryList(QDir::Files), QStringList{"Outside.tar.gz"});
    EXPECT_EQ(ReadFile(outside + "/Outside.tar.gz"), QByteArray("outside"));
}

TEST_F(ShowFileManagerTest, TheDrivesFilesWhoseNamesAreNoShowNamesAreLeftOut)
{
    Make();
    for (const char* file : {"Good.tar.gz", " Lead.tar.gz", "Trail .tar.gz", "a..b.tar.gz"})
        WriteFile(DriveShows() + file, "x");
    ExpectError("Show file \" Lead.tar.gz\" on the USB drive skipped");
    ExpectError("Show file \"Trail .tar.gz\" on the USB drive skipped");
    ExpectError("Show file \"a..b.tar.gz\" on the USB drive skipped");
    AllowError("begins or ends with a space");
    AllowError("folder separator");
    PlugUSB(true);
    VerifyAndClearErrors();
    EXPECT_EQ(ListNames(eShowLocationUSB), std::vector<std::string>{"Good"});
    // Nor can a show be given such a name.
    AllowError("begins or ends with a space");
    AllowError("Cannot rename show to \"\": not a show file name");
    EXPECT_EQ(RequestResult(260, RenameBytes("Good", 2, " Good"), 267), 2);
    EXPECT_EQ(RequestResult(260, RenameBytes("Good", 2, "Good "), 267), 2);
    EXPECT_EQ(ListNames(eShowLocationUSB), std::vector<std::string>{"Good"});
}

// A drive is searched through its folders named like shows; a link among
// them that leads back to a folder already searched is searched once, not
// again and again until the stack runs out.
TEST_F(ShowFileManagerTest, AFolderLinkOnTheDriveThatLeadsBackIsSearchedOnce)
{
    Make();
    WriteFile(DriveShows() + "Good.tar.gz", "x");
    WriteFile(DriveShows() + "Inner.tar.gz/Deep.tar.gz", "y");
    ASSERT_TRUE(QFile::link(DriveShows(), DriveShows() + "Loop.tar.gz"));
    ASSERT_TRUE(QFile::link(DriveShows() + "Inner.tar.gz", DriveShows() + "Inner.tar.gz/Back.tar.gz"));
    PlugUSB(true);
    EXPECT_EQ(ListNames(eShowLocationUSB), (std::vector<std::string>{"Good", "Deep"}));
}

// A show file, or a folder searched for shows, on the drive that is a link
// leading off it is left out: a stick made so would have any file of the
// unit copied into the user's shows as one of its own.
TEST_F(ShowFileManagerTest, AShowLinkLeadingOffTheDriveIsLeftOut)
{
    const QString outside = TempPath() + "/outside";
    WriteFile(outside + "/Secret.dat", "secret");
    WriteFile(outside + "/Deep.tar.gz", "deep");
    WriteFile(DriveShows() + "Good.tar.gz", "x");
    ASSERT_TRUE(QFile::link(outside + "/Secret.dat", DriveShows() + "Away.tar.gz"));
    ASSERT_TRUE(QFile::link(outside, DriveShows() + "Far.tar.gz"));
    Make();
    ExpectError("Show file \"Away.tar.gz\" on the USB drive skipped: it leads off the drive");
    ExpectError("Show file \"Far.tar.gz\" on the USB drive skipped: it leads off the drive");
    PlugUSB(true);
    VerifyAndClearErrors();
    EXPECT_EQ(ListNames(eShowLocationUSB), std::vector<std::string>{"Good"});
    AllowError("Show details: ");
    AllowError("no show with this name exists");
    AllowError("Show not found for Key");
    EXPECT_EQ(RequestResult(cShowFileManager::M_COPY, KeyBytes("Away", eShowLocationUSB),
                            cShowFileManager::M_COPY_RESULT),
              cShowFileManager::eCopyNoSuchShow);
    EXPECT_FALSE(QFileInfo::exists(User("Away.tar.gz")));
}

// The shows folder's files are held to the same rule: a name with a line
// break was listed and drawn over two lines.
TEST_F(ShowFileManagerTest, TheShowsFoldersFilesWhoseNamesAreNoShowNamesAreLeftOutToo)
{
    QDir().mkpath(cFileLocations::UserShowDirectory());
    for (const char* file : {"Good.tar.gz", "U\nnl.tar.gz", "tab\there.tar.gz"})
        WriteFile(User(file), "x");
    ExpectError("Show file \"Unl.tar.gz\" in the shows folder skipped: not a show name");
    ExpectError("Show file \"tabhere.tar.gz\" in the shows folder skipped: not a show name");
    Make();
    VerifyAndClearErrors();
    EXPECT_EQ(ListNames(eShowLocationUser), std::vector<std::string>{"Good"});
}

TEST_F(ShowFileManagerTest, TheShowCompleteNameFollowsTheRack)
{
    Make();
    // The rack's manager passes a name on: kept, passed to the other subscribers.
    std::vector<UBYTE> complete(18, 0);
    memcpy(complete.data() + 1, "Matinee", 7);
    mClient->Send(0, mLastShow->GetHandle(), 0x1000, complete);
    Pump();
    EXPECT_EQ(mLastShow->GetLastShowName(), "Matinee");
    EXPECT_EQ(mManager->GetCurrentShowName(), "Matinee");
    // Passed on to the client, not back to the rack's manager.
    EXPECT_EQ(mClient->DataReceivedWithMethod(0x1004), std::vector<std::vector<UBYTE>>{complete});

    // A message without its terminator changes nothing.
    ExpectError("without a terminated name");
    mClient->Send(0, mManager->GetHandle(), 0x1004, {0, 'X', 'Y'});
    Pump();
    EXPECT_EQ(mManager->GetCurrentShowName(), "Matinee");

    // The name at start-up is kept, not passed on.
    mClient->ClearReceived();
    mClient->Send(0, mManager->GetHandle(), 0x1005, {'E', 'v', 'e', 0});
    Pump();
    EXPECT_EQ(mManager->GetCurrentShowName(), "Eve");
    EXPECT_TRUE(mClient->DataReceivedWithMethod(0x1004).empty());

    // A name longer than the message holds goes out as its first 16 bytes and
    // the terminator that ends the 18 bytes.
    const char* longName = "Saturday Matinee Late";
    std::vector<UBYTE> named(longName, longName + strlen(longName) + 1);
    mClient->Send(0, mManager->GetHandle(), 0x1005, named);
    Pump();
    mClient->ClearReceived();
    Request(256, {});
    std::vector<UBYTE> expected(18, 0);
    memcpy(expected.data() + 1, longName, 16);
    EXPECT_EQ(mClient->DataReceivedWithMethod(0x1004), std::vector<std::vector<UBYTE>>{expected});
}

TEST_F(ShowFileManagerTest, ShortOrUnterminatedRequestsAreRefusedUnread)
{
    WriteFile(User("One.tar.gz"), "1");
    Make();
    std::vector<UBYTE> unterminated = KeyBytes("One", 1);
    std::fill(unterminated.begin(), unterminated.begin() + 17, 'A');
    const sRequestCase cases[] = {
        {257, std::vector<UBYTE>(40, 0), 263, 3},
        {258, KeyBytes("One", 1), 265, 4}, // the force flag is part of the layout
        {259, std::vector<UBYTE>(5, 0), 266, 2},
        {260, KeyBytes("One", 1), 267, 3},
        {261, {}, 268, 3},
        {257, unterminated, 263, 3},
        {259, unterminated, 266, 2},
    };
    AllowError("too short");
    AllowError("Short message");
    AllowError("length");
    AllowError("malformed show key");
    AllowError("Show name in message");
    for (const auto& c : cases)
        EXPECT_EQ(RequestResult(c.mMethod, c.mData, c.mReply), c.mResult) << c.mMethod;
    EXPECT_TRUE(QFile::exists(User("One.tar.gz")));
    EXPECT_EQ(ErrorCount("malformed show key") + ErrorCount("Show name in message"), 2 * 2);
}

// A location byte that names no location is refused with a log before any
// list or folder is chosen from it.
TEST_F(ShowFileManagerTest, RequestsForAnUnknownLocationAreRefused)
{
    WriteFile(User("One.tar.gz"), "1");
    Make();
    const sRequestCase cases[] = {
        {257, KeyBytes("New", 255), 263, 3},
        {258, RecallBytes("One", 255, false), 265, 4},
        {259, KeyBytes("One", 255), 266, 2},
        {260, RenameBytes("One", 255, "Two"), 267, 3},
    };
    for (const auto& c : cases) {
        ExpectError("Show location 255 in message is unknown");
        ExpectError("malformed show key");
        EXPECT_EQ(RequestResult(c.mMethod, c.mData, c.mReply), c.mResult) << c.mMethod;
        VerifyAndClearErrors();
    }
    EXPECT_TRUE(QFile::exists(User("One.tar.gz")));
    EXPECT_FALSE(QFile::exists(User("New.tar.gz")));
    EXPECT_FALSE(QFile::exists(User("Two.tar.gz")));
}

TEST_F(ShowFileManagerTest, FreeSpaceAndUnlistedMethods)
{
    Make();
    const bool enough = DetermineFreeDiskSpace(cFileLocations::DataDirectory()) >= 100LL * 1024 * 1024;
    EXPECT_EQ(RequestResult(262, {}, 269), enough ? 1 : 0);
    ExpectError("Unknown Method: 263");
    Request(263, {0});
    EXPECT_TRUE(mClient->Received().empty());
}

} // namespace
