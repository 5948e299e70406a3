#include "QtGUIComponents/qml/QmlSourcePreparation.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {
// Nothing is made of it: only its imports matter.
constexpr const char* kImportsBody = "QtObject {}\n";
} // namespace

cQmlSourcePreparation::cQmlSourcePreparation(QQmlEngine* engine, const QUrl& url, const QByteArray& imports)
    : mUrl(url), mComponent(nullptr)
{
    // A module's plugin is set up for each engine on the engine's own
    // thread: the loader stops at every plugin it meets first until this
    // thread's event loop serves it, and a start reaches its loop only after
    // its whole pass, so a file started here alone would wait there. Its
    // plugins are imported first, synchronously (the loader loads them while
    // this thread serves their set-up); the loader then reads and compiles
    // the file and the files it uses without stopping, while this thread
    // goes on with the start.
    if (!imports.isEmpty()) {
        QQmlComponent importsOnly(engine);
        importsOnly.setData(imports + kImportsBody, url.resolved(QUrl(QStringLiteral("imports-ahead.qml"))));
    }
    mComponent = new QQmlComponent(engine, url, QQmlComponent::Asynchronous);
}

cQmlSourcePreparation::~cQmlSourcePreparation() { delete mComponent; }

bool cQmlSourcePreparation::IsLoading() const { return mComponent->isLoading(); }

bool cQmlSourcePreparation::IsReady() const { return mComponent->isReady(); }
