// The version report: firmware texts from what the units sent or from their
// unit type strings, the model names, the factory version files, and the
// sixteen lines.
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/Surface/UnitType.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ApplicationSurfaceInterface.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/QZTestFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {

// Connect takes an application to call back. These empty overrides let discovery run without any
// reaction to its connection events.
class cQuietSurfaceApplication : public cApplicationSurfaceInterface
{
public:
    void SurfaceConnectionTimeout() override {}
    void SurfaceUnitTypeInvalid() override {}
    void SurfaceVersionMissmatch() override {}
    void SurfaceInitialEnquiryComplete() override {}
    void SurfacesConnectionState(eSurfaceApplicationState, eSurfaceConnectionFailedSubTypes) override {}
};

class UIFirmwareVersionsTest : public cQZNetTest
{
protected:
    void DestroyObjects() override
    {
        // Both discoveries are singletons that outlive a test unless deleted, and their stored
        // types and versions would then show in the next one.
        cSurfaceDiscovery::DeleteInstance();
        cDiscovery::DeleteInstance();
        gSystemBuilder->AbortAllLinksAndExitbusy();
    }
    // Both units' discovery objects, told their unit type strings.
    void MakeUnits(const char* surfaceType, const char* rackType)
    {
        // The error is allowed rather than expected, so a test passes whether or not it is logged.
        AllowError("Could not open help version file"); // no help is installed beside the tests
        // Both singletons are connected before their discovery objects are fetched to take the
        // type strings.
        cSurfaceDiscovery::Instance()->Connect("", &mApplication);
        cDiscovery::Instance()->Connect("", nullptr, false);
        Store(cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject(), surfaceType);
        Store(cDiscovery::Instance()->GetStageBoxDiscoveryObject(), rackType);
    }
    // Works through the base class, so it serves both surface and rack. The length is strlen plus
    // one because the terminating zero is sent with the text.
    static void Store(cDiscoveryObjectBase* discovery, const char* type)
    {
        cQZNetMessage message;
        message.SetData(type, UWORD(strlen(type) + 1));
        discovery->StoreUnitType(&message);
    }
    static QStringList Lines(const QString& report)
    {
        // The split leaves an empty piece after the last CR LF, so sixteen lines give seventeen
        // pieces. takeLast removes that piece and checks it in one step.
        QStringList lines = report.split("\r\n");
        EXPECT_EQ(lines.takeLast(), QString()); // every line ends with CR LF
        return lines;
    }
    // Passed by address to Connect, so it is a member of the fixture and still exists when
    // DestroyObjects deletes the discovery.
    cQuietSurfaceApplication mApplication;
};

TEST_F(UIFirmwareVersionsTest, FirmwareFromTheUnitTypeVersionAndModels)
{
    // No version string is stored in this test, so the firmware texts come from these types: the
    // word after the name, without the revision. "KRXStagebox V1.3X - Rev. 100" gives "V1.3X".
    MakeUnits("KRXKestrowSurface V1.3X", "KRXStagebox V1.3X - Rev. 100");
    const QString shows = cFileLocations::FactoryShowsVersionFile();
    // QFile creates a missing file but not a missing folder, so the path is made first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(shows).path()));
    // The factory folder is shared by every test binary of the build: the
    // version file goes with the test.
    struct sRemoveAfter {
        QString path;
        // Runs also when a failed ASSERT leaves the test early. As it is declared before the
        // QFile, it is destroyed after it, when the file is already closed.
        ~sRemoveAfter() { QFile::remove(path); }
    } removeAfter{shows};
    QFile file(shows);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only the first line counts, with its ends trimmed and each run of blanks or tabs reduced to
    // one space: "Shows 2.1 build 7".
    file.write("  Shows   2.1 \t build 7 \nsecond line\n");
    // Closing writes out the buffered text, which must be on disk before the report object reads
    // it.
    file.close();

    // The surface's five boards as its discovery object received them.
    cSurfaceDiscoveryObjectBase* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    const char* const boardVersions[] = {"PB 2.04", "DAB 1.10", "MFL 3.3", "MFM 3.4", "MFR 3.5"};
    for (int board = 0; board < cSurfaceDiscoveryObjectBase::eBoardCount; ++board) {
        cQZNetMessage reply;
        reply.SetData(boardVersions[board], UWORD(strlen(boardVersions[board]) + 1));
        ASSERT_TRUE(surface->StoreBoardVersion(cSurfaceDiscoveryObjectBase::eBoard(board), &reply));
    }

    // The texts are read right after construction, so the types, boards and version file must all
    // be in place before this line.
    cUIFirmwareVersions versions;
    EXPECT_EQ(versions.mSurfaceFirmware, "V1.3X");
    EXPECT_EQ(versions.mMixRackFirmware, "V1.3X");
    EXPECT_EQ(versions.mSurfaceModel, "Vorda Kestrow");
    EXPECT_EQ(versions.mMixRackModel, "Vorda Restavo");
    EXPECT_EQ(versions.mFactoryShows, "Shows 2.1 build 7");
    // The help set's and the factory library's version files the build ships.
    EXPECT_EQ(versions.mHelp, "Vorda Help 1.0");
    EXPECT_EQ(versions.mFactoryLibraries, "1.0");
    const QStringList lines = Lines(versions.GetAllVersionInfo());
    // A fatal check, because the at() calls below must not go past the end of the list.
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines.at(0), "TouchScreen Firmware: V1.30 - Rev. 27648");
    EXPECT_EQ(lines.at(2), "Surface Firmware: V1.3X");
    EXPECT_EQ(lines.at(3), "Surface Processing Board: PB 2.04");
    EXPECT_EQ(lines.at(4), "Surface Digital Audio Board: DAB 1.10");
    EXPECT_EQ(lines.at(5), "Surface Motor Fader Left: MFL 3.3");
    EXPECT_EQ(lines.at(6), "Surface Motor Fader Mid: MFM 3.4");
    EXPECT_EQ(lines.at(7), "Surface Motor Fader Right: MFR 3.5");
    EXPECT_EQ(lines.at(8), "Help: Vorda Help 1.0");
    EXPECT_EQ(lines.at(9), "Factory Shows: Shows 2.1 build 7");
    EXPECT_EQ(lines.at(10), "Factory Libraries: 1.0");
    // A line keeps its label even when there is no text to follow it, so the report's line numbers
    // stay fixed.
    EXPECT_EQ(lines.at(11), "Operating System: ");
    EXPECT_EQ(lines.at(12), "Bootloader: Bootloader version unavailable");
    EXPECT_EQ(lines.at(13), "MixRack: Vorda Restavo");
    EXPECT_EQ(lines.at(15), "MixRack DSP Board: ");
    const char* const labels[] = {"TouchScreen Firmware: ", "Surface: ", "Surface Firmware: ",
                                  "Surface Processing Board: ", "Surface Digital Audio Board: ",
                                  "Surface Motor Fader Left: ", "Surface Motor Fader Mid: ",
                                  "Surface Motor Fader Right: ", "Help: ", "Factory Shows: ", "Factory Libraries: ",
                                  "Operating System: ", "Bootloader: ", "MixRack: ", "MixRack Firmware: ",
                                  "MixRack DSP Board: "};
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(lines.at(i).startsWith(labels[i])) << i;
}

TEST_F(UIFirmwareVersionsTest, VersionStringSentWinsAndPatchDigitsShow)
{
    MakeUnits("KRXMavrelSurface V2.14", "KRXSaldrinStagebox V1.52");
    cQZNetMessage version;
    // The 14 covers just the characters, without a terminating zero, unlike the messages of Store;
    // the text must still come out whole.
    version.SetData("V1.52 - Rev. 9", 14);
    cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreVersionString(&version);
    cUIFirmwareVersions versions;
    EXPECT_EQ(versions.mSurfaceFirmware, "V2.14");
    // The string the rack sent replaces the V1.52 of its unit type, revision included. The surface
    // was given none and keeps the type's V2.14.
    EXPECT_EQ(versions.mMixRackFirmware, "V1.52 - Rev. 9");
    EXPECT_EQ(versions.mSurfaceModel, "Vorda Mavrel");
    EXPECT_EQ(versions.mMixRackModel, "Vorda Saldrin");
}

// The model texts are static functions of the type number, so no net objects are needed, only the
// error log.
class UIFirmwareModelTest : public cTraceTest
{
};

TEST_F(UIFirmwareModelTest, ModelTextsByUnitType)
{
    // Indexed by unit type, like the rack's table. The surface names its models at 8 to 10 and the
    // rack at 1 to 6; a type of the other kind gives a text marked with "!?" or, for the surface
    // at 4 to 7, nothing.
    const char* const surface[] = {"Type Unknown",  "Type MixRack!?", "Type MixRack!?", "Type MixRack!?",
                                   "",              "",               "",               "",
                                   "Vorda Kestrow", "Vorda Lindaro",  "Vorda Mavrel",   "Surface Type Unknown"};
    const char* const rack[] = {"Type Unknown",
                                "Vorda Palvik",
                                "Vorda Quorsen",
                                "Vorda Restavo",
                                "Vorda Saldrin",
                                "Vorda Tovrik",
                                "Vorda Ulmaro",
                                "MixRack Type Unknown !?",
                                "Surface Vorda Kestrow !?",
                                "Surface Vorda Lindaro !?",
                                "Surface Vorda Mavrel !?",
                                "Surface Type Unknown !?"};
    AllowError("Unhandled eUnitType: ");
    for (int type = 0; type < 12; ++type) {
        EXPECT_EQ(cUIFirmwareVersions::SurfaceModelText(type), QString(surface[type])) << type;
        EXPECT_EQ(cUIFirmwareVersions::MixRackModelText(type), QString(rack[type])) << type;
    }
    // One error for each empty surface text, types 4 to 7. The rack function handles all twelve
    // types without one.
    EXPECT_EQ(ErrorCount("Unhandled eUnitType: "), 4);
    // 12 is the first number past the tables: the text is empty and the error names the number.
    EXPECT_TRUE(cUIFirmwareVersions::MixRackModelText(12).isEmpty());
    EXPECT_EQ(ErrorCount("Unhandled eUnitType: 12"), 1);
}

} // namespace
