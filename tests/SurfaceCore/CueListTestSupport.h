/*
 * Builds one or two scene intermediaries in the test process and wires them up by object name.
 * Starting a side creates its unit's managers first, then the intermediary, then calls LinkAll;
 * Connect needs both sides and so comes after StartBoth. The managers outlast a restart, so a test
 * can drop an intermediary and start it again on the same cue-list folder. Lists come in two byte
 * forms that must not be mixed up: files are packed low byte first, messages are 1,000 bytes with
 * the high byte first.
 */
#pragma once
// Fixture of the cue-list tests: intermediaries without scene managers, each
// with its own storage image and cue-list folder, a scene client listening to
// the local one, and helpers for cue-list files and messages.
#include "KRX/KRXCommon/Scene/KRXSceneStorageManager.h"
#include "KRX/StageBox/Core/Scenes/KRXStageBoxSceneManager.h"
#include "KRX/StageBox/Core/Scenes/StageBoxSceneHost.h"
#include "KRX/Surface/Core/Scenes/KRXSurfaceSceneManager.h"
#include "KRX/Surface/Core/Scenes/SceneManagerIntermediate.h"
#include "KRX/Surface/Core/Scenes/SceneManagerIntermediateHost.h"

#include "SurfaceSceneTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// One host serves both intermediaries and the rack's scene manager. It grants every permission and
// reports no lock or confirmation, so that neither stands between a test's message and its effect.
class cCueListTestRoot : public cSceneManagerIntermediateHost, public cStageBoxSceneHost
{
public:
    sMixerConfigurationSettings GetMixerConfiguration() const override { return sMixerConfigurationSettings(); }
    sInputConfigurationSettings GetInputConfiguration() const override { return sInputConfigurationSettings(); }
    std::vector<std::string> GetOptionCardObjectNames() const override { return {}; }
    void SetRecallFilters(cStageBoxSceneSafesOrRecallFilter&) override {}
    bool GetCurrentUserPermission(eUserPermissions) override { return true; }
    void PermissionBlocked() override {}
    bool AreSceneControlsDisabled() override { return false; }
    bool IsSceneEditConfirmationOn() override { return false; }
    void ControlBlocked() override {}
};

class cCueListTest : public cSurfaceSceneTest
{
protected:
    typedef cSceneManagerIntermediate tIM;
    typedef std::vector<std::pair<UWORD, tSceneBytes>> tInforms;

    // The intermediaries go before the managers they link to. The stores are kept here, because
    // the managers were given plain pointers to them.
    void DestroyObjects() override
    {
        mLocal.reset();
        mPeer.reset();
        mManagers.clear();
        mRack.reset();
        cSurfaceSceneTest::DestroyObjects();
    }
    void TearDown() override
    {
        // The peer's storage image and the stores are released last, since the intermediary and
        // the managers were built on them.
        cSurfaceSceneTest::TearDown();
        mPeerStorage.reset();
        mStores.clear();
    }
    // The scene managers and the objects an intermediary links to on its unit.
    void Unit(const QString& prefix, const char* folder)
    {
        // Both units share one rack manager. Whichever unit is set up first creates it, so its
        // name carries no prefix.
        if (!mRack) {
            mStores.push_back(std::make_unique<cKRXSceneStorageManager>(Folder("Rack")));
            mRack = std::make_unique<cKRXStageBoxSceneManager>("StageBox Scene Manager", &mRoot, mStores.back().get());
        }
        // Growing this vector moves only the owning pointers, so the store addresses already
        // handed to managers stay valid.
        mStores.push_back(std::make_unique<cKRXSceneStorageManager>(Folder(folder) + "Surface/"));
        const std::string manager = (prefix + "Surface Scene Manager").toStdString();
        mManagers.push_back(std::make_unique<cKRXSurfaceSceneManager>(manager.c_str(), nullptr, mStores.back().get()));
        for (const char* name : {"Preferences Manager", "Surface Scene Select"}) {
            mUnitNames.push_back((prefix + name).toStdString());
            cProbeNetObject* probe = Probe(mUnitNames.back().c_str(), 0x20);
            for (UWORD p : {0x1009, 0x100A, 0x100B})
                probe->SetParameter(p, {0}, false);
        }
    }
    QString Folder(const char* unit) const { return TempPath() + "/" + unit + "/Scenes/"; }
    // The local intermediary, listened to by the scene client.
    void StartLocal()
    {
        // The flag keeps a restart from creating a second set of managers and probes under the
        // same names.
        if (!mLocalUnit)
            Unit(QString(), "Local");
        mLocalUnit = true;
        // The assignment builds the new intermediary before it destroys an old one, so a test that
        // restarts this side resets mLocal first.
        mLocal = std::make_unique<cSceneManagerIntermediate>(*mStorage, &mRoot, QString(), Folder("Local"));
        LinkAll();
        Listen(tIM::kObjectName, mClient, tIM::P_RECALLED, 0x20);
    }
    void StartPeer()
    {
        // The old peer has to go before its storage image is replaced below, as it was built with
        // a reference to that image.
        mPeer.reset();
        mPeerStorage =
            std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Peer SRAM", 0x10000, false, true);
        if (!mPeerUnit)
            Unit(QString("Peer "), "Peer");
        mPeerUnit = true;
        mPeer = std::make_unique<cSceneManagerIntermediate>(*mPeerStorage, &mRoot, QString("Peer "), Folder("Peer"));
        LinkAll();
    }
    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        // Opening a QFile does not create missing folders, so the parent path is made first.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // A failed assertion leaves only this helper and not the calling test. The macro also
        // needs the void return type.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        // The marker text lets a comparison tell a missing file from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // A cue list file of these entries.
    static QByteArray ListFile(std::initializer_list<UWORD> entries)
    {
        // The entries 3 and 0x0102 give the bytes 01 03 00 02 01, where the first is the version.
        QByteArray bytes(1, '\x01');
        for (UWORD e : entries) {
            bytes.append(static_cast<char>(e & 0xFF));
            bytes.append(static_cast<char>(e >> 8));
        }
        return bytes;
    }
    // The 1,000-byte message form of a list.
    static tSceneBytes ListMessage(std::initializer_list<UWORD> entries)
    {
        // Pairs that are not filled stay 0xFFFF. The entry 3 alone gives 00 03 and then 998 bytes
        // of 0xFF. Callers pass at most 500 entries, two bytes each.
        tSceneBytes bytes(1000, 0xFF);
        size_t at = 0;
        for (UWORD e : entries) {
            bytes[at++] = static_cast<UBYTE>(e >> 8);
            bytes[at++] = static_cast<UBYTE>(e & 0xFF);
        }
        return bytes;
    }
    static tSceneBytes NameField(const char* name)
    {
        // At most 20 characters are copied into 21 zero bytes, so a longer name is cut and the
        // last byte stays 0 as the terminator.
        tSceneBytes field(21, 0);
        for (size_t i = 0; name[i] && i < 20; ++i)
            field[i] = static_cast<UBYTE>(name[i]);
        return field;
    }
    static tSceneBytes Action(UBYTE action, const char* name)
    {
        // The braces make a vector holding the one action byte, not a vector of that size. With
        // the name field behind it the message is 1 + 21 = 22 bytes.
        tSceneBytes data = {action};
        const tSceneBytes field = NameField(name);
        data.insert(data.end(), field.begin(), field.end());
        return data;
    }
    // Empty entries are dropped wherever they stand, so a gap in the list does not show in the
    // result. A test about positions has to read the list itself.
    static std::vector<UWORD> Packed(const UWORD* list)
    {
        std::vector<UWORD> packed;
        for (int i = 0; i < CueListFile::kEntries; ++i)
            if (list[i] != CueListFile::kEmpty)
                packed.push_back(list[i]);
        return packed;
    }
    void ToLocal(UWORD method, const tSceneBytes& data = {}) { Send(mClient, mLocal.get(), method, data); }
    // Both intermediaries, the peer's file statuses listened to, and the
    // local one given the peer ("Peer " names, its own folder and image).
    static constexpr const char* kPeerPath = "Peer Scene Manager Intermediate";

    void StartBoth()
    {
        StartLocal();
        StartPeer();
        // The listener is made once and reused when a test starts both sides again.
        if (!mPeerListener)
            mPeerListener = Probe("Peer Listener", 0x40);
        CreateAssignmentsUtility(kPeerPath, tIM::P_CUE_FILE_STATUS, "Peer Listener", tIM::P_CUE_FILE_STATUS, false, 0,
                                 0);
        LinkAll();
        // What the client received during start-up is dropped, so a test sees only what its own
        // steps cause.
        mClient->ClearReceived();
    }
    // Both intermediaries must be running. The pump and the linking come before the check, so the
    // peer can be reached by the time it is made.
    void Connect(bool localLeads)
    {
        mLocal->SetRemoteSceneManagerIntermediate(kPeerPath, localLeads);
        Pump();
        LinkAll();
        ASSERT_TRUE(mLocal->IsRemoteFound());
    }

    // Members are destroyed in reverse order, so the host, the storage image and the stores are
    // declared ahead of the objects that use them.
    cCueListTestRoot mRoot;
    std::unique_ptr<cNonVolatileStorageManager> mPeerStorage;
    std::unique_ptr<cSceneManagerIntermediate> mLocal;
    std::unique_ptr<cSceneManagerIntermediate> mPeer;
    std::vector<std::unique_ptr<cKRXSceneStorageManager>> mStores;
    std::unique_ptr<cKRXStageBoxSceneManager> mRack;
    std::vector<std::unique_ptr<cKRXSurfaceSceneManager>> mManagers;
    std::vector<std::string> mUnitNames;
    bool mLocalUnit = false;
    bool mPeerUnit = false;
    cProbeNetObject* mPeerListener = nullptr;
};
