#pragma once
// The south area configuration of one touch screen: the row of views (graphs,
// values, meters) chosen by the user. The surface makes two of these, "South
// Processing Config Manager" and "South Settings Config Manager". The list
// lives in memory and in a small text file of the data folder; parameter
// 0x1000 carries it whole, and a change there replaces it, rewrites the file
// and is passed on to the other linked objects. It is no part of scenes or
// shows.
#include "QZNet/Core/NetObject.h"

#include <QString>

#include <memory>
#include <vector>

class cSouthConfigDataBase;

class cSouthConfigManager : public cNetObject
{
public:
    enum eSouthScreen { eProcessingScreen = 0, eSettingsScreen = 1 };

    static constexpr const char* kProcessingName = "South Processing Config Manager";
    static constexpr const char* kSettingsName = "South Settings Config Manager";
    static constexpr UWORD M_CONFIG = 0x1000;
    static constexpr UBYTE kVersion = 1;

    cSouthConfigManager(const char* name, eSouthScreen screen);
    ~cSouthConfigManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void ReadFile();
    // Writes the list to the file; false (logged) when it could not.
    bool WriteFile();
    // Appends the screen's default views to the list.
    void LoadDefaults();
    // Packs the configuration block (version, then every view) into the message.
    void CreateStatusMessage(cQZNetMessage& message) const;
    // Replaces the list with the views the message carries from `position` on
    // and writes the file. A view of an unknown type, or one cut short, refuses
    // the whole message (logged): the list and the file stay as they were.
    bool StoreConfig(const cQZNetMessage& message, int position);

    const QString& GetFilePath() const { return mFilePath; }
    size_t GetNumberOfViews() const { return mConfigs.size(); }
    const cSouthConfigDataBase& GetView(size_t index) const { return *mConfigs[index]; }

private:
    typedef std::vector<std::unique_ptr<cSouthConfigDataBase>> tConfigList;

    eSouthScreen meScreen;
    QString mFilePath;
    tConfigList mConfigs;
    cQZNetMessage mOutMessage;
};
