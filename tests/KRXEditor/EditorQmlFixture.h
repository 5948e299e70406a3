#pragma once
// The editor window's QML on the real engine, as the program has it: its
// types registered, its bundle, the program's painters and fonts, and every
// QML warning or error caught.
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "support/QZTestFixture.h"

#include <QStringList>

#include <mutex>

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

// The painters and fonts stay installed from the first editor QML test to the
// end of the binary: the engine paints pictures on its own thread, and a
// picture asked for by one test may still be painting when the next begins.
class cEditorQmlResources : public ::testing::Environment
{
public:
    static void Install()
    {
        if (sInstalled)
            return;
        sInstalled = true;
        sInstalledPainters = gProjectGraphicsFactory == nullptr;
        if (sInstalledPainters)
            InitGraphicsGlobals();
        // Some painters letter their pictures, as the program's fonts allow.
        cTouchScreenFontManager::Init(1.0f);
    }
    void TearDown() override
    {
        if (!sInstalled)
            return;
        cTouchScreenFontManager::Cleanup();
        if (sInstalledPainters)
            UnInitGraphicsGlobals();
        sInstalled = false;
    }

private:
    static inline bool sInstalled = false;
    static inline bool sInstalledPainters = false;
};

inline ::testing::Environment* const gEditorQmlResources = ::testing::AddGlobalTestEnvironment(new cEditorQmlResources);

class cEditorQmlTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        RegisterMetaTypes();
        EditorMain::InitEditorResources();
        cEditorQmlResources::Install();
        cQmlMessageCatcher::Take();
    }

    cQmlMessageCatcher mCatcher;
};
