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

class cEditorQmlTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        RegisterMetaTypes();
        EditorMain::InitEditorResources();
        // The controls' pictures come from the program's own painters.
        mInstalledPainters = gProjectGraphicsFactory == nullptr;
        if (mInstalledPainters)
            InitGraphicsGlobals();
        // Some painters letter their pictures, as the program's fonts allow.
        cTouchScreenFontManager::Init(1.0f);
        cQmlMessageCatcher::Take();
    }
    void TearDown() override
    {
        cTouchScreenFontManager::Cleanup();
        if (mInstalledPainters)
            UnInitGraphicsGlobals();
        cQZNetTest::TearDown();
    }

    cQmlMessageCatcher mCatcher;
    bool mInstalledPainters = false;
};
