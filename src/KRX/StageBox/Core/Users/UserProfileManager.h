#pragma once
// The mix rack's keeper of the ten user profiles ("User Profile Manager"):
// one text file per profile in the user profile folder, one parameter per
// profile through which changed profiles arrive and are passed on. Profile 0 is
// the administrator, whose name, permissions and active flag never change.
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "QZNet/Core/NetObject.h"

#include <QString>

class QTextStream;

class cUserProfileManager : public cNetObject
{
public:
    static constexpr const char* kObjectName = "User Profile Manager";
    static constexpr int kNumberOfProfiles = 10;
    static constexpr int kFileVersion = 1;

    explicit cUserProfileManager(bool adminReset);
    ~cUserProfileManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    cUserProfile GetUserProfile(UWORD id) const;
    void SetUserProfile(const cUserProfile& profile, UWORD id);
    static cUserProfile GetDefaultUserProfile(UWORD id);
    void SetDefaultUserProfile(UWORD id);
    bool WriteDefaultUserProfile(UWORD id);
    bool WriteUserProfile(UWORD id);
    static bool WriteUserProfile(const QString& path, const cUserProfile& profile);
    static bool ReadUserProfile(const QString& path, cUserProfile& profile);
    void ReadAndStoreUserProfile(UWORD id);
    void ReadAndStoreAllUserProfiles();
    bool CreateMissingUserProfiles();
    static QString GetUserProfileFilePath(UWORD id);
    static void RemoveAdminUserProfileFile();
    static void RemoveAllUserProfilesFiles();
    void SendUserProfileMessage(UWORD id);
    void NewUserProfileMessage(cQZNetMessage& message, UWORD id);

private:
    static bool IsValidId(UWORD id);
    // Stores into the table; the administrator keeps its fixed fields.
    void Store(const cUserProfile& profile, UWORD id);

    cUserProfile mProfiles[kNumberOfProfiles];
};

// The file form of one profile, one field per line.
QTextStream& operator<<(QTextStream& stream, const cUserProfile& profile);
