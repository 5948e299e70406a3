// The show client and the real show file manager together: a store or a
// rename whose name no show file may have is answered with its refusal on the
// tick that takes the request, and nothing on disk or in the lists changes.
#include "../SurfaceShowManagement/ShowManagerFixture.h"
#include "../SurfaceShowManagement/ShowTestSupport.h"

#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ShowManagerClient.h"

#include <QSignalSpy>

#include <memory>

namespace {

class ShowNameRefusalTest : public cShowManagerFixture, protected cShowTestFiles
{
protected:
    void MakeWithClient()
    {
        Make();
        mShows = std::make_unique<cShowManagerClient>();
        LinkAll();
        Pump();
        ASSERT_TRUE(mShows->IsManagerFound());
    }
    void DestroyObjects() override
    {
        mShows.reset();
        cShowManagerFixture::DestroyObjects();
    }
    QStringList UserFiles() const { return TreeBelow(cFileLocations::UserShowDirectory()); }
    QStringList ClientNames() const
    {
        QList<sShowKey> shows;
        mShows->GetShows(shows, eShowLocationUser);
        QStringList names;
        for (const sShowKey& key : shows)
            names << key.mName;
        return names;
    }

    std::unique_ptr<cShowManagerClient> mShows;
};

TEST_F(ShowNameRefusalTest, AStoreOrRenameUnderANameNoFileMayHaveIsRefusedOnTheNextTick)
{
    WriteFile(cFileLocations::UserShowDirectory() + "Gig.tar.gz", "gig");
    MakeWithClient();
    ASSERT_EQ(ClientNames(), QStringList{"Gig"});
    const QStringList filesBefore = UserFiles();
    AllowError("refused");
    AllowError("not a show file name");
    AllowError("Show details: ");

    struct sCase {
        const char* mName;
        UBYTE mStoreResult;
        UBYTE mRenameResult;
    };
    // The first four the client cannot put in a key; the dot passes the key
    // and is refused by the manager: both come back the same way.
    const sCase cases[] = {
        {"Ab ", cShowManagerClient::kStoreNameRefused, cShowManagerClient::kRenameNameRefused},
        {" Ab", cShowManagerClient::kStoreNameRefused, cShowManagerClient::kRenameNameRefused},
        {" ", cShowManagerClient::kStoreNameRefused, cShowManagerClient::kRenameNameRefused},
        {"a/b", cShowManagerClient::kStoreNameRefused, cShowManagerClient::kRenameNameRefused},
        {"a.b", cShowManagerClient::kStoreNameRefused, cShowManagerClient::kRenameNameRefused},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.mName + "\"");
        QSignalSpy stored(mShows.get(), &cShowManagerClient::ShowArchiveResultRecieved);
        QSignalSpy renamed(mShows.get(), &cShowManagerClient::ShowRenameResultRecieved);

        mShows->CreateShow(sShowKey(c.mName, eShowLocationUser, 0, QString()));
        Tick();
        ASSERT_EQ(stored.size(), 1);
        EXPECT_EQ(stored.at(0).at(0).value<UBYTE>(), c.mStoreResult);

        mShows->RenameShow(sShowKey("Gig", eShowLocationUser, 0, QString()), c.mName);
        Tick();
        ASSERT_EQ(renamed.size(), 1);
        EXPECT_EQ(renamed.at(0).at(0).value<UBYTE>(), c.mRenameResult);

        EXPECT_EQ(UserFiles(), filesBefore);
        EXPECT_EQ(ClientNames(), QStringList{"Gig"});
    }
}

} // namespace
