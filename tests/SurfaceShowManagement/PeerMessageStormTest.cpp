// A storm of malformed messages from a peer over show management: the show
// file manager, the library file manager, the USB watcher and the last-show
// manager are sent every method they might handle, cut short, padded and
// filled with noise and edge values, with shows and libraries stored. Nothing
// may crash or hang, and no stored show or library may be lost or changed:
// a key made of noise names no stored one.
#include "LibraryFileManagerFixture.h"
#include "ShowManagerFixture.h"
#include "ShowTestSupport.h"

#include "KRX/Surface/Core/ShowManagement/LibraryFileManager.h"
#include "support/PeerMessageStorm.h"

#include <QFile>

#include <map>

namespace {

QByteArray StormLibraryRecord(const QByteArray& name)
{
    return "[Library]\n[Library Data Version]\n2\n[Comp]\n" + name +
           "\n2\n[Library Object Compressor]\n6\n1,a0,0,\n";
}

class PeerMessageStormTest : public tPeerMessageStormTest<cShowManagerFixture>, protected cShowTestFiles
{
protected:
    void DestroyObjects() override
    {
        mLibraries.reset();
        tPeerMessageStormTest<cShowManagerFixture>::DestroyObjects();
    }
    QStringList LibraryNames(eLibraryLocation location) const { return LibraryNamesIn(*mLibraries, location); }

    std::unique_ptr<cLibraryFileManager> mLibraries;
};

TEST_F(PeerMessageStormTest, NoMessageLosesAStoredShowOrLibrary)
{
    const std::map<QString, QByteArray> shows = {
        {cFileLocations::UserShowDirectory() + "Matinee.tar.gz", "matinee"},
        {cFileLocations::UserShowDirectory() + "Evening.tar.gz", "evening"},
        {cFileLocations::InternalShowDirectory() + "Current.tar.gz", "current"},
        {DriveShows() + "Touring.tar.gz", "touring"},
    };
    for (const auto& [path, bytes] : shows)
        WriteFile(path, bytes);
    const QString factory = TempPath() + "/factory/Library.dat";
    const QString user = TempPath() + "/user/Library.dat";
    WriteFile(factory, "2\n" + StormLibraryRecord("Factory Vocal"));
    WriteFile(user, "2\n" + StormLibraryRecord("Lead Vocal") + StormLibraryRecord("Kick"));
    PlugUSB(true);
    Make();
    mLibraries = std::make_unique<cLibraryFileManager>(mUSB.get(), factory, user);
    LinkAll();
    VerifyAndClearErrors();

    cPeerMessageStorm storm(kSeed);
    // Show management's own objects; the rack's discovery object stands in
    // for a rack this fixture does not have.
    std::vector<sTarget> targets;
    for (const auto& target : cPeerMessageStorm::RegisteredObjects())
        if (target.mName != "StageBox Discovery Object" && target.mName != "QZNet System Builder")
            targets.push_back(target);
    ASSERT_EQ(targets.size(), 4u);
    const UWORD libraries = mLibraries->GetHandle();
    const auto leftOut = [&](const sTarget& target, UWORD method) {
        // Clearing a library location is a request to drop its libraries:
        // left out, as it does just that.
        return target.mHandle == libraries &&
               (method == cLibraryFileManager::M_CLEAR_USER || method == cLibraryFileManager::M_CLEAR_USB);
    };
    ASSERT_GT(Storm(storm, targets, leftOut), 10000);

    for (const auto& [path, bytes] : shows)
        EXPECT_EQ(ReadFile(path), bytes) << path.toStdString();
    for (const char* name : {"Matinee", "Evening"}) {
        const auto names = ListNames(eShowLocationUser);
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    EXPECT_TRUE(LibraryNames(eLibraryLocationUser).contains("Lead Vocal"));
    EXPECT_TRUE(LibraryNames(eLibraryLocationUser).contains("Kick"));
    EXPECT_EQ(LibraryNames(eLibraryLocationFactory), QStringList{"Factory Vocal"});
    // What the file holds now is read back whole by the next start.
    mLibraries.reset();
    mLibraries = std::make_unique<cLibraryFileManager>(mUSB.get(), factory, user);
    LinkAll();
    EXPECT_TRUE(LibraryNames(eLibraryLocationUser).contains("Lead Vocal"));
    EXPECT_TRUE(LibraryNames(eLibraryLocationUser).contains("Kick"));
}

} // namespace
