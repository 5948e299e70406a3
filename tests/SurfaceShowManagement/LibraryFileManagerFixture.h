#pragma once
// The "Library File Manager" on its factory and user files in the test's
// folder, beside a USB watcher and a client probe.
#include "ShowTestSupport.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/Surface/LibraryData.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/Surface/Core/ShowManagement/LibraryFileManager.h"

#include <QStringList>

#include <memory>

// The names of a manager's libraries at one location, in its order.
inline QStringList LibraryNamesIn(const cLibraryFileManager& manager, eLibraryLocation location)
{
    QStringList names;
    for (const auto& library : *manager.GetLibrariesList(location))
        names << library->GetKey().mName;
    return names;
}

class cLibraryFileManagerFixture : public cQZNetTest, protected cShowTestFiles
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mUSB = std::make_unique<cUSBHotPlugFileManager>();
        mClient = std::make_unique<cProbeNetObject>("Library Client", 10);
    }
    void DestroyObjects() override
    {
        mManager.reset();
        mClient.reset();
        mUSB.reset();
    }
    QString FactoryFile() const { return TempPath() + "/factory/Library.dat"; }
    QString UserFile() const { return TempPath() + "/user/Library.dat"; }
    // A manager started again on the files as they are now.
    void Make()
    {
        mManager.reset();
        mManager = std::make_unique<cLibraryFileManager>(mUSB.get(), FactoryFile(), UserFile());
        LinkAll();
    }
    QStringList Names(eLibraryLocation location) const { return LibraryNamesIn(*mManager, location); }

    std::unique_ptr<cUSBHotPlugFileManager> mUSB;
    std::unique_ptr<cProbeNetObject> mClient;
    std::unique_ptr<cLibraryFileManager> mManager;
};
