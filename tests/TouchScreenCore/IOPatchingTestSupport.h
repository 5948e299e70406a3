#pragma once
// The patching matrices on the worked-example channel model, built from a
// small document of their own: a matrix with its two header surfaces, a
// stand-in for the widget's options ("_config") and a confirmation popup
// that records what it is asked, so each test sees exactly what the matrix
// asks of the screen.
#include "ChannelModelTestSupport.h"
#include "SouthSetupFormTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SocketManager.h"
#include "KRX/TouchScreen/Forms/IO/PatchingMatrixWidget.h"
#include "KRX/TouchScreen/Forms/IO/QuickMatrix.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/qml/QmlTypeRegistration.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QVariantAnimation>

#include <memory>

// Animations move only when the test says: a driver whose clock the test sets.
class cIOManualAnimationDriver : public QAnimationDriver
{
public:
    qint64 elapsed() const override { return mTime; }
    // Installs this clock and keeps it running with an animation that never
    // ends, so that it is the only one from the first step on. Qt takes one
    // driver at a time: false when another one already holds its animations
    // (the first to be installed keeps them), whose clock would then run on
    // real time under the test.
    bool Take()
    {
        install();
        mKeepRunning.setDuration(1000);
        mKeepRunning.setLoopCount(-1);
        mKeepRunning.start();
        Advance(0);
        return isRunning();
    }
    void Release()
    {
        mKeepRunning.stop();
        uninstall();
    }
    // Animations start on the next pass of the event loop, then run on this clock.
    void Advance(int ms)
    {
        QCoreApplication::processEvents();
        advance();
        mTime += ms;
        advance();
    }
    qint64 mTime = 0;

private:
    QVariantAnimation mKeepRunning;
};

class cIOMatrixTest : public cChannelModelTest
{
protected:
    void SetUp() override
    {
        cChannelModelTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The drivers' types the popups use, as the program registers them.
        RegisterQtGUIComponentsQmlTypes();
        cPatchingMatrixWidget::RegisterQmlTypes();
        mConfig = std::make_unique<QQmlPropertyMap>();
        mConfig->insert("RadioMode", false);
        mConfig->insert("WarnReassign", false);
    }
    // The view goes, its pictures painted, before the graphics factory does.
    void TearDown() override
    {
        ReleaseView();
        cChannelModelTest::TearDown();
    }
    void ReleaseView()
    {
        if (mView)
            SettleSouthSetupPictures(mView.get());
        mView.reset();
    }
    void DestroyObjects() override
    {
        ReleaseView();
        QCoreApplication::processEvents();
        mConfig.reset();
        cChannelModelTest::DestroyObjects();
    }
    // Pair 1 (inputs 3 and 4) is stereo: visible rows 0, 1 mono, 2 stereo, 3 mono.
    std::vector<int> StereoPairs() const override { return {1}; }

    // A matrix of the QML type given, built with its regions and cells.
    cQuickMatrix* MakeMatrix(const char* type, bool build = true)
    {
        QQuickItem* root = LoadDocument(
            QString("import QtQuick 2.0\nimport QZItems 1.0\n"
                    "Item { width: 4000; height: 4000\n"
                    "  Item { id: columnHeaders; objectName: \"columnHeaders\" }\n"
                    "  Item { id: rowHeaders; objectName: \"rowHeaders\" }\n"
                    "  QtObject { id: confirmPopup; objectName: \"confirmPopup\"\n"
                    "    property var asked: []\n"
                    "    function showConfirmationMessage(c, s) { asked = asked.concat(['single ' + c.ShortName + ' ' + s.Name]); }\n"
                    "    function showMultipleConfirmationMessage(m) { asked = asked.concat(['multiple ' + m]); } }\n"
                    "  %1 { id: matrix; objectName: \"matrix\"; cellSize: 50;\n"
                    "       columnHeaderSurface: columnHeaders; rowHeaderSurface: rowHeaders }\n"
                    "}\n")
                .arg(type));
        auto* matrix = root ? root->findChild<cQuickMatrix*>("matrix") : nullptr;
        EXPECT_NE(matrix, nullptr);
        if (matrix && build)
            matrix->updateChildren();
        return matrix;
    }
    // A document of the test's own, in a view with the widget's options
    // ("_config") and cell size; its root item, null when it does not load.
    QQuickItem* LoadDocument(const QString& text)
    {
        // One file a text: the engine keeps what it compiled by address.
        QFile file(TempPath() + QString("/document-%1.qml").arg(qHash(text)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        file.close();
        ReleaseView();
        mView = std::make_unique<cQQuickWidgetWithOwnContext>();
        mView->GetOwnContext()->setContextProperty("_config", mConfig.get());
        mView->GetOwnContext()->setContextProperty("_ioCellSize", 50);
        EXPECT_TRUE(mView->setSource(QUrl::fromLocalFile(file.fileName())));
        return mView->rootObject();
    }
    QStringList Asked() const
    {
        QObject* popup = mView->rootObject()->findChild<QObject*>("confirmPopup");
        return popup->property("asked").toStringList();
    }
    static QPointF CellCentre(int row, int column) { return QPointF(column * 50 + 25, row * 50 + 25); }
    static void Mouse(QQuickItem* item, QEvent::Type type, QPointF at)
    {
        QMouseEvent event(type, at, at, Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(item, &event);
    }
    // A press on one cell, a move to another and a release there.
    static void Drag(QQuickItem* item, int fromRow, int fromColumn, int toRow, int toColumn)
    {
        Mouse(item, QEvent::MouseButtonPress, CellCentre(fromRow, fromColumn));
        Mouse(item, QEvent::MouseMove, CellCentre(toRow, toColumn));
        Mouse(item, QEvent::MouseButtonRelease, CellCentre(toRow, toColumn));
    }
    cSocketManager* Sockets() const { return mHolder->GetSocketManager(); }
    cAudioSendReceivePointManager* Points() const { return mHolder->GetAudioSendReceivePointManager(); }
    cSocket* Input(cSocket::eSocketLocation location, int index) const
    {
        return Sockets()->GetInputSockets(location).value(index);
    }
    cSocket* Output(cSocket::eSocketLocation location, int index) const
    {
        return Sockets()->GetOutputSockets(location).value(index);
    }

    std::unique_ptr<QQmlPropertyMap> mConfig;
    std::unique_ptr<cQQuickWidgetWithOwnContext> mView;
};
