#pragma once
// A QML file read and compiled on the engine's loader thread ahead of its
// load, making nothing of it: a view that loads the file later finds its
// type compiled instead of waiting for the loader.
#include <QByteArray>
#include <QUrl>

class QQmlComponent;
class QQmlEngine;

class cQmlSourcePreparation
{
public:
    // `imports` holds a document's import lines: the modules with plugins
    // that the file and the files it uses import. They are imported on the
    // calling thread, the engine's, before the file's compile starts.
    cQmlSourcePreparation(QQmlEngine* engine, const QUrl& url, const QByteArray& imports);
    // Deleted before its load, it leaves the loader to finish the file into
    // the engine's cache, where a later load of the file finds it.
    ~cQmlSourcePreparation();
    cQmlSourcePreparation(const cQmlSourcePreparation&) = delete;
    cQmlSourcePreparation& operator=(const cQmlSourcePreparation&) = delete;

    const QUrl& GetUrl() const { return mUrl; }
    // True until the loader has handed the compiled file back to this thread.
    bool IsLoading() const;
    // True once the file is compiled without errors.
    bool IsReady() const;

private:
    QUrl mUrl;
    QQmlComponent* mComponent;
};
