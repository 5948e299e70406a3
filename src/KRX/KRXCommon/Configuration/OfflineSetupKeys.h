#pragma once
// The settings keys of the offline system: the models, option cards and
// expanders the editor builds when it runs without a real unit. The offline
// system manager writes them; the identity objects, option card slots and
// expander objects read them when they are built.
#include <QString>

namespace OfflineSetupKeys {
constexpr const char* kMixRackID = "Setup/MixRackID";
constexpr const char* kConsoleID = "Setup/ConsoleID";
constexpr const char* kMixRackOptionCards = "Setup/MixRackOptionCards";
constexpr const char* kSurfaceOptionCards = "Setup/SurfaceOptionCards";
constexpr const char* kShowInitialSetup = "Setup/ShowInitialSetup";

// Expander ports 0 and 1 are the mix rack's, 2 the surface's; slots 0 to 3.
inline QString Zv32Connected(int port) { return QString("Zv32 %1 Connected").arg(port); }
inline QString Zv32CardId(int port, int slot) { return QString("Zv32 %1/Slot %2 CardId").arg(port).arg(slot); }
} // namespace OfflineSetupKeys
