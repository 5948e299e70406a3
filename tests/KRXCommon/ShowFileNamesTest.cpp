/*
 * Pins the texts of file names and settings keys by comparing the constants and the name functions
 * with literals written out here.
 */
#include "KRX/KRXCommon/SettingsKeys.h"
#include "KRX/KRXCommon/ShowFileNames.h"

#include "support/QZTestFixture.h"

// The texts are what stored files and settings already hold: a change here
// loses the user's files and settings.
TEST(ShowFileNamesTest, FileNamesAndKeysKeepTheirTexts)
{
    // Keys with placeholders are compared after filling in. An arg call replaces the
    // lowest-numbered marker left, so for the slot card 2 is the expander and 3 the slot.
    const std::pair<QString, const char*> cases[] = {
        {LIBRARY_FILE_NAME, "Library.dat"},
        {VERSION_FILE_NAME, "Version.txt"},
        {CUE_LIST_FILE_NAME, "Cuelist.dat"},
        {LAST_LOADED_CUE_LIST_FILE_NAME, "LastLoadedCuelist.dat"},
        {QUICK_NAME_FILE_NAME, "ChannelQuickName.dat"},
        {PREFERENCES_FILE_NAME, "Preferences.dat"},
        {SCENE_UPDATE_FILTERS_FILE_NAME, "SceneUpdateFilters.dat"},
        {SETTING_MIX_RACK_ID, "Setup/MixRackID"},
        {SETTING_CONSOLE_ID, "Setup/ConsoleID"},
        {SETTING_USB_DRIVE, "Setup/USBDrive"},
        {SETTING_MAIN_WINDOW_GEOMETRY, "MainWindowGeometry"},
        {SETTING_MIX_RACK_OPTION_CARDS, "Setup/MixRackOptionCards"},
        {SETTING_SURFACE_OPTION_CARDS, "Setup/SurfaceOptionCards"},
        {SETTING_SELECTED_BANK_INDEX, "SelectedBankIndex"},
        {SETTING_SELECTED_BANK_VISIBLE, "SelectedBankVisible"},
        {SETTING_SHOW_INITIAL_SETUP, "Setup/ShowInitialSetup"},
        {SETTING_LAST_CONNECTED_UNIT, "Last Connected Unit"},
        {SETTING_EXPANDER_CONNECTED.arg(2), "Zv32 2 Connected"},
        {SETTING_EXPANDER_SLOT_CARD.arg(2).arg(3), "Zv32 2/Slot 3 CardId"},
    };
    // A mismatch does not end the loop, so one run lists all texts that differ.
    for (const auto& c : cases)
        EXPECT_EQ(c.first, QString::fromLatin1(c.second));
}

TEST(ShowFileNamesTest, NumberedFileNames)
{
    // Indexes count from 0 and names from 1. Custom files take the plain number, user profiles pad
    // it to three digits, so 9 becomes 010, and profile 0 has the fixed name Admin.
    EXPECT_EQ(CustomMeteringFileName(0), "Custom1.dat");
    EXPECT_EQ(CustomMeteringFileName(3), "Custom4.dat");
    EXPECT_EQ(UserProfileFileName(0), "Admin.prof");
    EXPECT_EQ(UserProfileFileName(1), "User 002.prof");
    EXPECT_EQ(UserProfileFileName(9), "User 010.prof");
    EXPECT_EQ(UserProfileFileName(127), "User 128.prof");
}
