/*
 * Puts a show file manager on the object network and lets a test talk to it as a client would.
 * SetUp creates the USB manager, the last-show manager and the client probe, but the show manager
 * exists only after Make, which the request helpers need to have run. Requests go out through the
 * client probe, the network is pumped, and the answers are read back from what the probe
 * collected. The scripted areas write to the fixture's journal, so a test can check the order in
 * which the manager called them.
 */
#include "ShowManagerFixture.h"

#include "ShowTestSupport.h"

#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/Surface/Core/ShowManagement/MIDISettingsArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/Show.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <QCoreApplication>
#include <QTimerEvent>

#include <cstring>

void cScriptedArchiver::Archive(QDir showFolder)
{
    mJournal->push_back("archive " + mName);
    // A held-back area still writes its file, but reports itself incomplete until it is abandoned
    // or the test sets the flag.
    mArchiveDone = !mHoldBack;
    cShowTestFiles::WriteFile(showFolder.absolutePath() + "/" + QString::fromStdString(mName) + "/" +
                                   QString::fromStdString(mName) + ".dat",
                               QByteArray::fromStdString(mName));
}

void cScriptedArchiver::Restore(QDir showFolder, UBYTE showVersion)
{
    // The file's content goes into the journal, so the entry shows what came back: area "First"
    // restored at version 2 with its own file gives "restore First v2 First".
    const QByteArray bytes = cShowTestFiles::ReadFile(showFolder.absolutePath() + "/" + QString::fromStdString(mName) +
                                                       "/" + QString::fromStdString(mName) + ".dat");
    mJournal->push_back("restore " + mName + " v" + std::to_string(showVersion) + " " + bytes.toStdString());
    mRestoreDone = !mHoldBack;
}

void cScriptedArchiver::AbandonArchive()
{
    mJournal->push_back("abandon archive " + mName);
    mArchiveDone = true;
}

void cScriptedArchiver::AbandonRestore()
{
    mJournal->push_back("abandon restore " + mName);
    mRestoreDone = true;
}

void cShowManagerFixture::SetUp()
{
    cShowRackFixture::SetUp();
    mUSB = std::make_unique<cUSBHotPlugFileManager>();
    mLastShow = std::make_unique<cLastShowRecalledManager>();
    mClient = std::make_unique<cProbeNetObject>("Show Client", 9);
    Pump();
}

void cShowManagerFixture::DestroyObjects()
{
    // The manager goes first because it can reach mUSB through this fixture. Its areas go with it,
    // so mFirst and mLast dangle from here on.
    mManager.reset();
    mClient.reset();
    mLastShow.reset();
    mUSB.reset();
    cShowRackFixture::DestroyObjects();
}

void cShowManagerFixture::Make()
{
    // Without this, a second Make would construct the new manager while the old one was still
    // alive.
    mManager.reset();
    tShowArchiverList areas;
    auto first = std::make_unique<cScriptedArchiver>("First", &mJournal);
    auto last = std::make_unique<cScriptedArchiver>("Last", &mJournal, 1000);
    // The raw pointers are taken before the moves empty the unique_ptrs, and hold only as long as
    // the manager keeps its areas.
    mFirst = first.get();
    mLast = last.get();
    areas.push_back(std::move(first));
    areas.push_back(std::make_unique<cMIDISettingsArchiverRestorer>());
    areas.push_back(std::move(last));
    mManager = std::make_unique<cShowFileManager>(this, this, std::move(areas));
    for (UWORD p = 0; p < 9; ++p)
        CreateAssignmentsUtility("Show File Manager", static_cast<UWORD>(0x1000 + p), "Show Client",
                                 static_cast<UWORD>(0x1000 + p), false, 0, 0);
    LinkAll();
    // Drops whatever linking delivered, so a test sees only later messages.
    mClient->ClearReceived();
}

void cShowManagerFixture::PlugUSB(bool present)
{
    const QString folder = TempPath() + "/stick";
    QDir().mkpath(folder);
    // Unplugging leaves the folder and its files on disk, so plugging in again finds the same
    // shows.
    if (!present) {
        mUSB->DisconnectUSB();
        Pump();
        return;
    }
    ChooseDrive(folder);
}

void cShowManagerFixture::ChooseDrive(const QString& folder)
{
    mUSB->SetUSBFileLocations(folder, folder);
    Pump();
    PollUSB();
}

void cShowManagerFixture::PollUSB()
{
    // An event with the manager's own timer id runs its poll at once, without waiting for the real
    // timer.
    QTimerEvent event(mUSB->GetPollTimerId());
    QCoreApplication::sendEvent(mUSB.get(), &event);
    Pump();
}

std::vector<cQZNetMessage> cShowManagerFixture::Request(UWORD method, const std::vector<UBYTE>& data)
{
    mClient->ClearReceived();
    mClient->Send(0, mManager->GetHandle(), method, data);
    Pump();
    return mClient->Received();
}

int cShowManagerFixture::RequestResult(UWORD method, const std::vector<UBYTE>& data, UWORD replyMethod)
{
    Request(method, data);
    const auto replies = mClient->DataReceivedWithMethod(replyMethod);
    EXPECT_EQ(replies.size(), 1u) << "request " << method;
    // A reply that isn't exactly one byte also gives -1, which no real byte value can equal.
    if (replies.size() != 1 || replies[0].size() != 1)
        return -1;
    return replies[0][0];
}

std::vector<UBYTE> cShowManagerFixture::KeyBytes(const char* name, UBYTE location)
{
    std::vector<UBYTE> bytes(41, 0);
    // At most 16 bytes are copied, so byte 16 stays zero and ends the name; the location follows
    // at 17.
    memcpy(bytes.data(), name, std::min<size_t>(strlen(name), 16));
    bytes[17] = location;
    return bytes;
}

std::vector<UBYTE> cShowManagerFixture::RenameBytes(const char* name, UBYTE location, const char* newName)
{
    std::vector<UBYTE> bytes = KeyBytes(name, location);
    // 58 is the 41-byte key plus 17 for the new name: up to 16 bytes from 41, with byte 57 left as
    // terminator.
    bytes.resize(58, 0);
    memcpy(bytes.data() + 41, newName, std::min<size_t>(strlen(newName), 16));
    return bytes;
}

std::vector<UBYTE> cShowManagerFixture::RecallBytes(const char* name, UBYTE location, bool force)
{
    std::vector<UBYTE> bytes = KeyBytes(name, location);
    bytes.push_back(force ? 1 : 0);
    return bytes;
}

std::vector<std::string> cShowManagerFixture::KeysReceived(UWORD method) const
{
    std::vector<std::string> names;
    for (const cQZNetMessage& message : mClient->ReceivedWithMethod(method)) {
        const sShowKey key = sShowKey::GetShowKeyFromMessage(message);
        names.push_back(key.mName.toStdString() + "@" + std::to_string(key.mLocation));
    }
    return names;
}

std::vector<std::string> cShowManagerFixture::ListNames(eShowLocation location) const
{
    std::vector<std::string> names;
    // A null list gives the same empty result as a list without shows.
    if (const auto* list = mManager->GetShowsList(location)) {
        for (const auto& show : *list)
            names.push_back(show->GetShowKey().mName.toStdString());
    }
    return names;
}
