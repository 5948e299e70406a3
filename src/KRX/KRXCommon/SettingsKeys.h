#pragma once
// The keys the editor keeps its own settings under, shared by the code that
// writes them and the code that reads them. A key with %1 or %2 is completed
// with QString::arg (decimal, no leading zeros). Each source file that
// includes this header has its own copies.
#include <QString>

// int: the offline mix rack's model (3 when absent).
static const QString SETTING_MIX_RACK_ID = QStringLiteral("Setup/MixRackID");
// int: the offline control surface's model.
static const QString SETTING_CONSOLE_ID = QStringLiteral("Setup/ConsoleID");
// URL: the drive or folder used as the USB drive.
static const QString SETTING_USB_DRIVE = QStringLiteral("Setup/USBDrive");
// byte array: the main window's geometry.
static const QString SETTING_MAIN_WINDOW_GEOMETRY = QStringLiteral("MainWindowGeometry");
// string lists: the option cards fitted to the offline rack and surface.
static const QString SETTING_MIX_RACK_OPTION_CARDS = QStringLiteral("Setup/MixRackOptionCards");
static const QString SETTING_SURFACE_OPTION_CARDS = QStringLiteral("Setup/SurfaceOptionCards");
// int (-1 when absent) and bool (false when absent): the bank the surface picture shows.
static const QString SETTING_SELECTED_BANK_INDEX = QStringLiteral("SelectedBankIndex");
static const QString SETTING_SELECTED_BANK_VISIBLE = QStringLiteral("SelectedBankVisible");
// bool: show the first-run setup at start (true when absent).
static const QString SETTING_SHOW_INITIAL_SETUP = QStringLiteral("Setup/ShowInitialSetup");
// string: the unit the editor connected to last.
static const QString SETTING_LAST_CONNECTED_UNIT = QStringLiteral("Last Connected Unit");
// bool per I/O expander (%1 from 0).
static const QString SETTING_EXPANDER_CONNECTED = QStringLiteral("Zv32 %1 Connected");
// unsigned card identifier per expander and slot (%2 from 0); 0 when absent.
static const QString SETTING_EXPANDER_SLOT_CARD = QStringLiteral("Zv32 %1/Slot %2 CardId");
