#pragma once
// A private home for the editor programs and launcher passes a benchmark
// starts: its settings, data and runtime folders in a temporary folder, with
// the first-run choice made, so that a pass builds the system at once.
#include <QDir>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

// A private home for the started programs and for the passes run here.
struct sEditorBenchHome {
    sEditorBenchHome()
    {
        for (const char* sub : {"home", "config", "data", "tmp"})
            QDir(mFolder.path()).mkpath(sub);
        // A user who has made the first-run choice: the window is the first
        // thing the program maps.
        QDir(mFolder.path()).mkpath("config/Tavro & Vesko");
        QSettings(mFolder.path() + "/config/Tavro & Vesko/Vorda Pellanor 1.30.conf", QSettings::IniFormat)
            .setValue("Setup/ShowInitialSetup", false);
        mOldData = qgetenv("XDG_DATA_HOME");
        mOldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_DATA_HOME", (mFolder.path() + "/data").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (mFolder.path() + "/config").toLocal8Bit());
    }
    ~sEditorBenchHome()
    {
        qputenv("XDG_DATA_HOME", mOldData);
        qputenv("XDG_CONFIG_HOME", mOldConfig);
    }
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", mFolder.path() + "/home");
        env.insert("XDG_CONFIG_HOME", mFolder.path() + "/config");
        env.insert("XDG_DATA_HOME", mFolder.path() + "/data");
        env.insert("XDG_RUNTIME_DIR", mFolder.path() + "/tmp");
        env.insert("TMPDIR", mFolder.path() + "/tmp");
        env.insert("QT_QPA_PLATFORM", "xcb");
        return env;
    }
    QTemporaryDir mFolder;
    QByteArray mOldData;
    QByteArray mOldConfig;
};
