#pragma once
// The names of the files shows, libraries, scenes, settings areas and user
// profiles are kept in, shared by the code that writes them and the code that
// reads them. Each source file that includes this header has its own copies.
#include <QString>

static const QString LIBRARY_FILE_NAME = QStringLiteral("Library.dat");
static const QString VERSION_FILE_NAME = QStringLiteral("Version.txt");
// %1 is the layout number counted from 1.
static const QString CUSTOM_METERING_FILE_NAME = QStringLiteral("Custom%1.dat");
static const QString CUE_LIST_FILE_NAME = QStringLiteral("Cuelist.dat");
static const QString LAST_LOADED_CUE_LIST_FILE_NAME = QStringLiteral("LastLoadedCuelist.dat");
static const QString QUICK_NAME_FILE_NAME = QStringLiteral("ChannelQuickName.dat");
static const QString PREFERENCES_FILE_NAME = QStringLiteral("Preferences.dat");
static const QString SCENE_UPDATE_FILTERS_FILE_NAME = QStringLiteral("SceneUpdateFilters.dat");
// %1 is the profile number plus 1 in three digits; profile 0 is "Admin".
static const QString USER_PROFILE_NAME_FORMAT = QStringLiteral("User %1");
static const QString USER_PROFILE_EXTENSION = QStringLiteral("prof");

// The file of custom meter layout `layout`, counted from 0.
inline QString CustomMeteringFileName(int layout)
{
    return CUSTOM_METERING_FILE_NAME.arg(layout + 1);
}

// "Admin.prof" for profile 0, "User 002.prof" for profile 1.
inline QString UserProfileFileName(int profile)
{
    const QString base =
        profile == 0 ? QStringLiteral("Admin") : USER_PROFILE_NAME_FORMAT.arg(profile + 1, 3, 10, QLatin1Char('0'));
    return base + QLatin1Char('.') + USER_PROFILE_EXTENSION;
}
