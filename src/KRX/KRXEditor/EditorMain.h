#pragma once
// The editor's program entry and what it sets up for the whole process: one
// instance only, the registered types, the event logger's thread, the screen
// scaling factor, the settings' names. The launcher then runs the system.
#include <QtGlobal>

#include <functional>

class QString;
class cApplicationLauncher;

// Milliseconds since the epoch when this instance started.
extern qint64& gApplicationStartTime;

namespace EditorMain {
constexpr const char* kSharedMemoryKey = "VordaPellanorRunning";
constexpr const char* kOrganisationName = "Tavro & Vesko";
constexpr const char* kAlreadyRunningText =
    "Vorda Pellanor is already running. Only one instance of Vorda Pellanor can run at once.";

// The settings' application name: the product name, a space, the version
// without its "V".
QString ApplicationName();
// Puts the process's number formatting back to C's once QApplication has
// taken the user's locale; the other categories keep it.
void UseCNumberFormatting();
// The factor in fiftieths for a primary screen of the given height.
int ScalingStepsForScreenHeight(int screenHeight);
// Makes the editor's QML files reachable under "qrc:///qml/"; once per process.
void InitEditorResources();
} // namespace EditorMain

// The one place where meta-types and QML types are registered.
void RegisterMetaTypes();
// Stops the posting of ticks.
void ApplicationStopping();
// Releases the process-wide interface services in their order.
void Clearup();

// The whole program: returns the exit code of the last event loop, or 0 when
// another instance runs. `beforeRun` sees the launcher before its first pass
// (a driver of the program hooks in there).
int RunEditor(int argc, char** argv, const std::function<void(cApplicationLauncher&)>& beforeRun = nullptr);
