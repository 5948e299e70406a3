// The library, custom meter, quick-name and preferences areas: the surface's
// own files copied into the show byte for byte, and handed whole to their
// owners at a recall.
#include "ShowTestSupport.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Surface/LibraryData.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/Surface/Core/ShowManagement/CustomMeteringShowLoader.h"
#include "KRX/Surface/Core/ShowManagement/LibraryFileManager.h"
#include "KRX/Surface/Core/ShowManagement/PreferencesShowLoader.h"
#include "KRX/Surface/Core/ShowManagement/QuickNameShowLoader.h"
#include "KRX/Surface/Core/ShowManagement/ShowSurfaceInterface.h"
#include "KRX/Surface/Core/ShowManagement/SurfaceFileArchiverRestorers.h"

#include <QDir>
#include <QTextStream>

#include <memory>

namespace {

// The fixture is itself the surface interface handed to each archiver, and also the owner of the
// meter pages, quick names and preferences. Those three roles only record what they are given,
// while the library manager is a real one. The archivers run directly and finish within the call,
// so no test here has to pump messages.
class SurfaceFileArchiversTest : public cQZNetTest,
                                 protected cShowTestFiles,
                                 public cShowSurfaceInterface,
                                 public cCustomMeteringShowLoader,
                                 public cQuickNameShowLoader,
                                 public cPreferencesShowLoader
{
protected:
    cShowRecallSceneInterface* GetSceneManagerIntermediate() override { return nullptr; }
    // Null until MakeLibraries has run, so the library area has no owner in tests that skip it.
    // The flag below governs the other three.
    cLibraryFileManager* GetLibraryFileManager() override { return mLibraries.get(); }
    cCustomMeteringShowLoader* GetCustomMeteringManager() override { return mWithOwners ? this : nullptr; }
    cQuickNameShowLoader* GetQuickNameManager() override { return mWithOwners ? this : nullptr; }
    cPreferencesShowLoader* GetPreferencesManager() override { return mWithOwners ? this : nullptr; }
    // The meter and quick-name loaders declare the same function, so this one override answers for
    // both. The recorded path tells which area called.
    void LoadFromShowFile(const QDir& folder) override { mFoldersLoaded << folder.absolutePath(); }
    void LoadFromShowFile(QTextStream& stream) override { mPreferencesLoaded << stream.readAll(); }

    void DestroyObjects() override
    {
        // The library manager was given a plain pointer to the USB manager, so it must go first.
        mLibraries.reset();
        mUSB.reset();
    }
    // May be called again to make a manager that reads a user library file written since. The old
    // manager is released before the new one is built, and the USB manager is kept.
    void MakeLibraries()
    {
        if (!mUSB)
            mUSB = std::make_unique<cUSBHotPlugFileManager>();
        mLibraries.reset();
        mLibraries = std::make_unique<cLibraryFileManager>(mUSB.get(), TempPath() + "/factory/Library.dat",
                                                           cFileLocations::UserLibraryFilePath());
        LinkAll();
    }
    QDir ShowFolder() const { return QDir(TempPath() + "/Tmp/Show"); }
    QString InShow(const QString& relative) const { return TempPath() + "/Tmp/Show/" + relative; }

    bool mWithOwners = true;
    std::unique_ptr<cUSBHotPlugFileManager> mUSB;
    std::unique_ptr<cLibraryFileManager> mLibraries;
    QStringList mFoldersLoaded;
    QStringList mPreferencesLoaded;
};

TEST_F(SurfaceFileArchiversTest, StoringCopiesTheCurrentFilesByteForByte)
{
    // Not a valid library, and no library manager exists in this test: storing copies the file
    // without an owner and without parsing it.
    const QByteArray library = "2\n[Library]\nnot read by the archiver\n";
    // The length is given because the bytes are not plain text: five letters, 0x01, a line feed
    // and 0xFF make 8. A copy that went through text decoding could change them.
    const QByteArray preferences("prefs\x01\n\xff", 8);
    WriteFile(cFileLocations::UserLibraryFilePath(), library);
    WriteFile(cFileLocations::CustomMetersDirectory() + "Custom1.dat", "page 1");
    // Page 2 is left out on purpose, so a copy that stopped at the first gap would lose page 3.
    WriteFile(cFileLocations::CustomMetersDirectory() + "Custom3.dat", "page 3");
    WriteFile(cFileLocations::QuickNameDirectory() + "ChannelQuickName.dat", "names");
    WriteFile(cFileLocations::PreferencesFilePath(), preferences);
    // A copy left from an earlier store is replaced.
    WriteFile(InShow("Preferences/Preferences.dat"), "stale");

    cLibraryArchiverRestorer(this).Archive(ShowFolder());
    cCustomMeteringArchiverRestorer(this).Archive(ShowFolder());
    cQuickNameArchiverRestorer(this).Archive(ShowFolder());
    cPreferencesArchiverRestorer preferencesArchiver(this);
    preferencesArchiver.Archive(ShowFolder());
    EXPECT_TRUE(preferencesArchiver.GetArchiveComplete());

    // Comparing the whole tree, folders included, also catches any file that should not have been
    // written.
    EXPECT_EQ(TreeBelow(ShowFolder().absolutePath()),
              (QStringList{"CustomMetering", "CustomMetering/Custom1.dat", "CustomMetering/Custom3.dat", "Libraries",
                           "Libraries/Library.dat", "Preferences", "Preferences/Preferences.dat", "QuickName",
                           "QuickName/ChannelQuickName.dat"}));
    EXPECT_EQ(ReadFile(InShow("Libraries/Library.dat")), library);
    EXPECT_EQ(ReadFile(InShow("CustomMetering/Custom3.dat")), QByteArray("page 3"));
    EXPECT_EQ(ReadFile(InShow("QuickName/ChannelQuickName.dat")), QByteArray("names"));
    EXPECT_EQ(ReadFile(InShow("Preferences/Preferences.dat")), preferences);
}

TEST_F(SurfaceFileArchiversTest, AShowWithoutTheFilesLeavesTheAreasAlone)
{
    MakeLibraries();
    // Removing a missing file returns false, so this relies on the user library existing once the
    // manager has been made.
    ASSERT_TRUE(QFile::remove(cFileLocations::UserLibraryFilePath()));
    cLibraryArchiverRestorer libraries(this);
    libraries.Archive(ShowFolder());
    // The folder is created even with nothing to copy, so the recall below meets an empty folder,
    // not a missing one.
    EXPECT_TRUE(QDir(InShow("Libraries")).exists());
    EXPECT_TRUE(QDir(InShow("Libraries")).entryList(QDir::Files).isEmpty());

    WriteFile(cFileLocations::UserLibraryFilePath(),
              "2\n[Library]\n[Library Data Version]\n2\n[Comp]\nMine\n2\n[Library Object Compressor]\n6\n1,\n\n");
    // Made anew so that the manager holds the one entry just written. If the recall cleared or
    // reloaded the libraries from nothing, the count below would not be 1.
    MakeLibraries();
    libraries.Restore(ShowFolder(), 6);
    cPreferencesArchiverRestorer(this).Restore(ShowFolder(), 6);
    EXPECT_EQ(mLibraries->GetLibrariesList(eLibraryLocationUser)->size(), 1u);
    // The owner is not called at all, as opposed to being handed an empty text.
    EXPECT_TRUE(mPreferencesLoaded.isEmpty());
}

TEST_F(SurfaceFileArchiversTest, ARecallHandsTheShowsCopiesToTheirOwners)
{
    MakeLibraries();
    WriteFile(InShow("Libraries/Library.dat"),
              "2\n[Library]\n[Library Data Version]\n2\n[Comp]\nFrom Show\n2\n[Library Object Compressor]\n6\n5,\n\n");
    WriteFile(InShow("Preferences/Preferences.dat"), "the preferences");

    cLibraryArchiverRestorer(this).Restore(ShowFolder(), 6);
    cCustomMeteringArchiverRestorer(this).Restore(ShowFolder(), 6);
    cQuickNameArchiverRestorer(this).Restore(ShowFolder(), 6);
    cPreferencesArchiverRestorer(this).Restore(ShowFolder(), 6);

    // An ASSERT, because the next line reads the first element.
    ASSERT_EQ(mLibraries->GetLibrariesList(eLibraryLocationUser)->size(), 1u);
    EXPECT_EQ(mLibraries->GetLibrariesList(eLibraryLocationUser)->at(0)->GetKey().mName, "From Show");
    // The recall replaces the user's library file as well as the list in memory.
    EXPECT_EQ(ReadFile(cFileLocations::UserLibraryFilePath()), ReadFile(InShow("Libraries/Library.dat")));
    // This show has neither folder, yet both owners are called with their paths, in the order of
    // the recalls above. Coping with a missing folder is therefore left to the owner.
    EXPECT_EQ(mFoldersLoaded, (QStringList{InShow("CustomMetering"), InShow("QuickName")}));
    EXPECT_EQ(mPreferencesLoaded, QStringList{"the preferences"});
}

TEST_F(SurfaceFileArchiversTest, ARecallWithoutAnOwnerIsLogged)
{
    // Takes away three owners; the library manager is absent because MakeLibraries is not called.
    mWithOwners = false;
    // The library and preferences files must be there, since a recall without them stays quiet and
    // would not reach the owner check. The two folder areas report without any files.
    WriteFile(InShow("Libraries/Library.dat"), "2\n");
    WriteFile(InShow("Preferences/Preferences.dat"), "p");
    ExpectError("no owner for the user libraries");
    ExpectError("no owner for the custom meter pages");
    ExpectError("no owner for the quick names");
    ExpectError("no owner for the preferences");
    cLibraryArchiverRestorer(this).Restore(ShowFolder(), 6);
    cCustomMeteringArchiverRestorer(this).Restore(ShowFolder(), 6);
    cQuickNameArchiverRestorer(this).Restore(ShowFolder(), 6);
    cPreferencesArchiverRestorer(this).Restore(ShowFolder(), 6);
}

} // namespace
