#pragma once
// The areas that are files the surface already keeps: stored by copying the
// current file into the show, recalled by handing the show's copy to the
// manager that owns the file, which applies it and rewrites its own file.
// None of them waits for anything.
//
// libraries: "Libraries/Library.dat", the user library file;
// custom metering: "CustomMetering/Custom1.dat" to "Custom4.dat";
// quick names: "QuickName/ChannelQuickName.dat";
// preferences: "Preferences/Preferences.dat".
#include "KRX/Surface/Core/ShowManagement/ArchiverRestorerBase.h"

class cShowSurfaceInterface;

// Base of the four: the surface that gives each owner at recall time.
class cSurfaceFileArchiverRestorer : public cArchiverRestorerBase
{
protected:
    explicit cSurfaceFileArchiverRestorer(cShowSurfaceInterface* surface) : mSurface(surface) {}
    // Logs that the owner is missing, naming the area.
    static void LogNoOwner(const char* area);

    cShowSurfaceInterface* mSurface;
};

class cLibraryArchiverRestorer : public cSurfaceFileArchiverRestorer
{
public:
    explicit cLibraryArchiverRestorer(cShowSurfaceInterface* surface) : cSurfaceFileArchiverRestorer(surface) {}
    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
};

class cCustomMeteringArchiverRestorer : public cSurfaceFileArchiverRestorer
{
public:
    static constexpr int kPages = 4;
    explicit cCustomMeteringArchiverRestorer(cShowSurfaceInterface* surface) : cSurfaceFileArchiverRestorer(surface) {}
    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
};

class cQuickNameArchiverRestorer : public cSurfaceFileArchiverRestorer
{
public:
    explicit cQuickNameArchiverRestorer(cShowSurfaceInterface* surface) : cSurfaceFileArchiverRestorer(surface) {}
    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
};

class cPreferencesArchiverRestorer : public cSurfaceFileArchiverRestorer
{
public:
    explicit cPreferencesArchiverRestorer(cShowSurfaceInterface* surface) : cSurfaceFileArchiverRestorer(surface) {}
    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
};
