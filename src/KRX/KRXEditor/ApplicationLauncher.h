#pragma once
// Owns the editor's main window and runs the system in passes: each pass
// brings up the object network, builds the whole console through the
// application object, runs the event loop and tears everything down again.
// A pass that ends because a restart was asked for (a new offline rack,
// surface or card choice) is followed by a fresh one; the window, the remote
// connection manager and the unit finders outlive every pass.
#include <QObject>

#include <atomic>

class QApplication;
class QWidget;
class cMultiUnitFinder;
class cRemoteConnectionManager;
class cUnitFinder;

class cApplicationLauncher : public QObject
{
public:
    static constexpr const char* kMainWindowGeometryKey = "MainWindowGeometry";
    static constexpr int kMinimumWidth = 800;
    static constexpr int kMinimumHeight = 600;

    // Creates and shows the main window and restores its geometry.
    explicit cApplicationLauncher(QObject* parent = nullptr);
    // Saves the window's geometry and deletes the window.
    ~cApplicationLauncher() override;

    // Runs passes until one ends without a restart request; returns the exit
    // code of the last event loop.
    int exec(QApplication& application);

    // Ends the current pass and starts a new one. GUI thread.
    static void RequestApplicationRestart();
    static bool IsRestartRequested() { return mRestartApplication.load(); }
    static void ClearRestartRequest() { mRestartApplication.store(false); }
    // The boot report of a pass: fonts, the boot time since the process
    // started, the boot marker, the "System Started" event, ticks on.
    static void ApplicationStarted();

    void SetMainWindowGeometry();
    void SaveMainWindowGeometry();

    QWidget* GetMainWindow() const { return mMainWindow; }
    cRemoteConnectionManager* GetRemoteConnectionManager() const { return mRemoteConnectionManager; }
    int GetPassCount() const { return mPassCount; }

private:
    static std::atomic<bool> mRestartApplication;

    cRemoteConnectionManager* mRemoteConnectionManager = nullptr;
    QWidget* mMainWindow = nullptr;
    int mPassCount = 0;
};
