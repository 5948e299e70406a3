// Every QML file of the program's resource bundles, found at run time, made
// alone with its defaults on the shared engine with the program's registered
// types: any QML warning or error fails it.
#include "support/QmlEngineRelease.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"
#include "support/QZTestFixture.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QQuickItem>

#include <mutex>

namespace {

// Files whose types the program does not register.
const QStringList kNotLoadable{"CompGraph.qml", "QZNetCompGraph.qml", "DotMatrixDisplay.qml"};

class cQmlMessageCatcher
{
public:
    cQmlMessageCatcher() { sPrevious = qInstallMessageHandler(&cQmlMessageCatcher::Handle); }
    ~cQmlMessageCatcher() { qInstallMessageHandler(sPrevious); }
    static QStringList Take()
    {
        std::lock_guard<std::mutex> lock(sMutex);
        QStringList messages = sMessages;
        sMessages.clear();
        return messages;
    }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg) {
            std::lock_guard<std::mutex> lock(sMutex);
            sMessages.append(message);
        }
        if (sPrevious)
            sPrevious(type, context, message);
    }
    static inline QtMessageHandler sPrevious = nullptr;
    static inline std::mutex sMutex;
    static inline QStringList sMessages;
};

QStringList BundledQmlFiles()
{
    QStringList files;
    QDirIterator it(":/", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Qt's own bundled files are not the program's.
        if (path.startsWith(":/qt-project.org") || kNotLoadable.contains(it.fileName()))
            continue;
        files.append(path);
    }
    files.sort();
    return files;
}

class QmlLoadTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        RegisterMetaTypes();
        EditorMain::InitEditorResources();
        // The controls' pictures come from the program's own painters.
        mInstalledPainters = gProjectGraphicsFactory == nullptr;
        if (mInstalledPainters)
            InitGraphicsGlobals();
        // Some painters letter their pictures, as the program's fonts allow.
        cTouchScreenFontManager::Init(1.0f);
    }
    void TearDown() override
    {
        cTouchScreenFontManager::Cleanup();
        if (mInstalledPainters)
            UnInitGraphicsGlobals();
        cTraceTest::TearDown();
    }
    bool mInstalledPainters = false;
};

TEST_F(QmlLoadTest, EveryBundledFileLoadsAloneWithoutWarnings)
{
    const QStringList files = BundledQmlFiles();
    ASSERT_TRUE(files.contains(":/qml/main.qml"));
    ASSERT_TRUE(files.contains(":/qml/PopupMessage.qml"));
    ASSERT_TRUE(files.contains(":/qml/Popup.qml"));
    ASSERT_TRUE(files.contains(":/qml/BlockingLayer.qml"));
    ASSERT_TRUE(files.contains(":/qml/controls/Rotary.qml"));
    ASSERT_TRUE(files.contains(":/qml/TargetHighlight.qml"));
    ASSERT_TRUE(files.contains(":/qml/ListenHighlight.qml"));
    // Made alone, the highlights find no managers to connect to.
    AllowError("Could not get Copy Paste Reset Manager");
    AllowError("Could not get Listen Manager");
    cQmlMessageCatcher catcher;
    for (const QString& path : files) {
        cQmlMessageCatcher::Take();
        {
            cQQuickWidgetWithOwnContext view;
            view.resize(400, 300);
            const bool loaded = view.setSource(QUrl("qrc" + path));
            EXPECT_TRUE(loaded) << path.toStdString();
            if (loaded) {
                EXPECT_NE(view.rootObject(), nullptr) << path.toStdString();
            }
            view.show();
            // Images and bindings settle within a bounded number of passes.
            for (int pass = 0; pass < 20; ++pass)
                QCoreApplication::processEvents();
        }
        const QStringList messages = cQmlMessageCatcher::Take();
        EXPECT_TRUE(messages.isEmpty()) << path.toStdString() << ": " << messages.join("\n").toStdString();
    }
}

} // namespace
