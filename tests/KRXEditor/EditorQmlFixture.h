#pragma once
// The editor window's QML on the real engine, as the program has it: its
// types registered, its bundle, the program's painters and fonts, and every
// QML warning or error caught.
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXEditor/QmlAssignmentsUtility.h"
#include "KRX/KRXEditor/SurfaceQmlModel.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "support/QZTestFixture.h"
#include "support/QmlMessageCatcher.h"

#include <QObject>
#include <QQuickItem>
#include <QStringList>


extern cSystemBuilder* gSystemBuilder;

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

// The window's model on the largest surface, as the program has it on one.
class cLargestSurfaceQmlModel : public cSurfaceQmlModel
{
public:
    cLargestSurfaceQmlModel() { mHardware.SetUnitType(eUnitTypeMavrelSurface); }
    const cSurfaceHardwareDiscoveryBase* GetSurfaceHardware() const override { return &mHardware; }
    cSurfaceHardwareDiscoveryBase mHardware;
};

// What the window reads of the application object.
class cViewApplication : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* surfaceQmlBackEnd MEMBER mBackEnd CONSTANT)
    Q_PROPERTY(float maxButtonSizeMM MEMBER mMaxButtonSizeMM CONSTANT)
    Q_PROPERTY(float widthScalingFactor MEMBER mWidthScalingFactor)
    Q_PROPERTY(float heightScalingFactor MEMBER mHeightScalingFactor)
public:
    QObject* mBackEnd = nullptr;
    float mMaxButtonSizeMM = 15;
    float mWidthScalingFactor = 1;
    float mHeightScalingFactor = 1;
};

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

    // Lets the picture's held links go and forgets them, leaving the builder
    // idle and the program's own model current, as at start.
    static void ReleasePictureLinks()
    {
        cQmlAssignmentsUtility::ProcessDelayedAssignments();
        gSystemBuilder->AbortAllLinksAndExitbusy();
        cQmlAssignmentsUtility::ResetDelayedAssignments();
        cSurfaceQmlModel::SetCurrent(nullptr);
    }

    // The nth item below `from` of that object name, or null.
    static QQuickItem* FindItem(QQuickItem* from, const QString& name, int nth = 0)
    {
        QList<QQuickItem*> found;
        Collect(from, name, found);
        return nth < found.size() ? found[nth] : nullptr;
    }
    static void Collect(QQuickItem* from, const QString& name, QList<QQuickItem*>& found)
    {
        for (QQuickItem* child : from->childItems()) {
            if (child->objectName() == name)
                found.append(child);
            Collect(child, name, found);
        }
    }

    cQmlMessageCatcher mCatcher;
};
