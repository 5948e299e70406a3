#pragma once
// What the show file manager needs of the application object.
class cUSBHotPlugFileManager;

class cShowApplicationInterface
{
public:
    virtual ~cShowApplicationInterface() = default;
    // The application's USB hot-plug file manager; none when there is none.
    virtual cUSBHotPlugFileManager* GetUSBHotPlugFileManager() = 0;
};
