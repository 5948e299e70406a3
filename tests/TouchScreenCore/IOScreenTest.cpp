// The I/O screen as the user meets it: the widget that hosts it, the screen's
// pages and texts, the socket back ends and popups, and the form with its
// options, full screen and name and colour popup.
#include "IOPatchingTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/TouchScreen/Forms/IO/AESInSRCBypassController.h"
#include "KRX/TouchScreen/Forms/IO/PatchingMatrixHeaderRegions.h"
#include "KRX/TouchScreen/Forms/IO/DigitalOutputSRCListBoxBackend.h"
#include "KRX/TouchScreen/Forms/IO/IOOptionsForm.h"
#include "KRX/TouchScreen/Forms/IO/MicPreController.h"
#include "KRX/TouchScreen/Forms/IO/QuickInputMatrix.h"
#include "KRX/TouchScreen/Forms/IOForm.h"
#include "KRX/TouchScreen/Forms/NameAndColourPopup.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/Widgets/IOScreenCellSize.h"
#include "QtGUIComponents/qml/QMLFactoryImageProvider.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "support/DebugLineCatcher.h"
#include "support/QmlMessageCatcher.h"
#include "support/QmlUnsizedTexts.h"

#include <QDeadlineTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QJSValue>
#include <QPointer>
#include <QTest>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// One queued link command seen from the side that matched the search: the path found there, its
// parameter, and whether the command removes the link instead of making it. mDestination holds the
// source path when it was the source that matched.
struct sIOLink {
    std::string mDestination;
    UWORD mParameter;
    bool mRemove;
};

// Lists the queued link commands, in queue order, whose source or destination path contains the
// fragment. The source is tried first, so a command that matches on both sides is counted once,
// with its source parameter. The match is a plain substring, so a name that is also part of
// another object's path brings in that object's links too.
std::vector<sIOLink> IOQueuedLinksTo(const std::string& fragment)
{
    std::vector<sIOLink> links;
    for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands()) {
        const std::string source = c.mSourcePath, destination = c.mDestinationPath;
        if (source.find(fragment) != std::string::npos)
            links.push_back({source, c.mSourceParameter, c.mRemove != 0});
        else if (destination.find(fragment) != std::string::npos)
            links.push_back({destination, c.mDestinationParameter, c.mRemove != 0});
    }
    return links;
}

// Hosts the matrix widget in a plain frame, or the whole I/O form, for one test. The helpers build
// on each other: MakeWidget creates the widget hidden, ShowInputsPage shows it and waits for the
// page, and ShowInputMatrix takes the matrix out of that page.
class IOScreenTest : public cIOMatrixTest
{
protected:
    void SetUp() override
    {
        cIOMatrixTest::SetUp();
        // When the base fixture has skipped or failed there is no model to test on. TearDown still
        // runs then, and copes because its pointers are null.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The help host is a static pointer to a member of this fixture, so TearDown has to clear
        // it before the fixture dies.
        cOverrideHelpTagHost::SetInstance(&mHelp);
        // The engine's socket objects are not built here: links to them wait.
        AllowError("Can't find");
        AllowError("mSourcePath");
        AllowError("SourceParam");
    }
    // The order matters. Pictures are settled while the widget still exists, and the widget is
    // deleted before the frame, because the frame is its Qt parent and would delete it a second
    // time. The events left by the deletions run before the help host is taken away.
    void TearDown() override
    {
        if (mWidget)
            SettleSouthSetupPictures(mWidget.get());
        mForm.reset();
        mWidget.reset();
        mFrame.reset();
        QCoreApplication::processEvents();
        cOverrideHelpTagHost::SetInstance(nullptr);
        cIOMatrixTest::TearDown();
    }
    // Gives the widget unshown, so that a test can look at it before its first showing. The
    // fixture keeps the ownership. It is meant to be called once a test, since the frame it
    // replaces would take the earlier widget with it.
    cPatchingMatrixWidget* MakeWidget()
    {
        mFrame = std::make_unique<QWidget>();
        mFrame->resize(1024, 768);
        mWidget = std::make_unique<cPatchingMatrixWidget>(mFrame.get());
        mWidget->resize(1024, 768);
        return mWidget.get();
    }
    // A socket popup as a header cell opens it: made on the widget with the
    // socket as its backend, parented to the screen, then shown with its
    // title and message (not blocking, the close button shown).
    static constexpr const char* kInputPopup = "qrc:/IO/InputSocketInfoPopup.qml";
    static constexpr const char* kOutputPopup = "qrc:/IO/OutputSocketInfoPopup.qml";
    // A part of a socket's popup, and the socket it opens for.
    struct sPopupPart {
        const char* mPopup;
        const char* mPart;
        cSocket* mSocket;
    };
    // The socket, present and of the type given.
    static cSocket* Present(cSocket* socket, cSocket::eSocketType type)
    {
        socket->setExists(true);
        socket->SetSocketType(type);
        return socket;
    }
    // Creation is split in two so that the backend is set before completeCreate: the popup's
    // completion handlers then already find the socket. The caller owns the popup, as
    // setParentItem places it in the screen's item tree without taking ownership. Returns null,
    // with a failure recorded, when the document does not load.
    std::unique_ptr<QQuickItem> OpenSocketPopup(const char* url, cSocket* socket, const QString& title,
                                                const QString& message)
    {
        QQmlComponent component(cQQuickWidgetWithOwnContext::GetQmlEngine(), QUrl(url));
        QObject* made = component.beginCreate(mWidget->GetOwnContext());
        EXPECT_NE(made, nullptr) << component.errorString().toStdString();
        if (!made)
            return nullptr;
        std::unique_ptr<QQuickItem> popup(qobject_cast<QQuickItem*>(made));
        popup->setProperty("backend", QVariant::fromValue<QObject*>(socket));
        component.completeCreate();
        popup->setParentItem(mWidget->rootObject());
        // Functions declared in QML are invoked with QVariant arguments, so even the booleans and
        // the empty texts are wrapped.
        QMetaObject::invokeMethod(popup.get(), "showMessage", Q_ARG(QVariant, title), Q_ARG(QVariant, message),
                                  Q_ARG(QVariant, "INFORMATION"), Q_ARG(QVariant, false), Q_ARG(QVariant, QVariant()),
                                  Q_ARG(QVariant, QVariant()), Q_ARG(QVariant, ""), Q_ARG(QVariant, ""),
                                  Q_ARG(QVariant, true));
        return popup;
    }
    // The three pages, built in the background, within a bound.
    QQuickItem* WaitForPage(QQuickItem* root, const char* loader)
    {
        auto* page = root->findChild<QQuickItem*>(loader);
        QDeadlineTimer bound(30000);
        while (page && !page->property("item").value<QObject*>() && !bound.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return page ? qobject_cast<QQuickItem*>(page->property("item").value<QObject*>()) : nullptr;
    }
    // The widget shown on its Inputs page; that page, null when it is not built.
    QQuickItem* ShowInputsPage()
    {
        cPatchingMatrixWidget* widget = MakeWidget();
        mFrame->show();
        QQuickItem* root = widget->rootObject();
        QQuickItem* inputs = root ? WaitForPage(root, "ioInputPage") : nullptr;
        if (inputs)
            root->findChild<QObject*>("ioMainTabs")->setProperty("currentTabId", 1);
        return inputs;
    }
    // The input matrix of the Inputs page shown, null when it is not built.
    cQuickInputMatrix* ShowInputMatrix()
    {
        QQuickItem* inputs = ShowInputsPage();
        return inputs ? inputs->property("matrix").value<cQuickInputMatrix*>() : nullptr;
    }
    // An item that does not exist counts as not shown, the same as a hidden one.
    static bool Shown(QQuickItem* root, const char* name)
    {
        auto* item = root->findChild<QQuickItem*>(name);
        return item && item->isVisible();
    }

    // Members are destroyed in reverse order of declaration, so the help host outlives the form,
    // the widget and the frame, and the frame outlives its child widget.
    cSouthSetupHelpHost mHelp;
    std::unique_ptr<QWidget> mFrame;
    std::unique_ptr<cPatchingMatrixWidget> mWidget;
    std::unique_ptr<cIOForm> mForm;
};

// Follows the widget from construction to first showing, then checks the types it keeps from being
// created in QML, its option and permission signals, its tab changes and its popup requests.
TEST_F(IOScreenTest, TheWidgetPublishesItselfAndGuardsItsTypes)
{
    cPatchingMatrixWidget* widget = MakeWidget();
    EXPECT_EQ(widget->objectName(), "cPatchingMatrixWidget");
    QQmlContext* context = widget->GetOwnContext();
    EXPECT_EQ(context->contextProperty("_config").value<QObject*>(), widget);
    EXPECT_EQ(context->contextProperty("_ioCellSize").toInt(), cIOScreenCellSize::mIOScreenCellSize);
    // The pages wait for the screen's first showing, not its construction.
    EXPECT_FALSE(context->contextProperty("_load").toBool());
    QCoreApplication::processEvents();
    EXPECT_FALSE(context->contextProperty("_load").toBool());
    // The root item is there before the showing, but its page loaders are inactive. The same
    // loader is looked at again after show().
    QQuickItem* hiddenRoot = widget->rootObject();
    ASSERT_NE(hiddenRoot, nullptr);
    EXPECT_FALSE(hiddenRoot->findChild<QQuickItem*>("ioOutputPage")->property("active").toBool());
    mFrame->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(context->contextProperty("_load").toBool());
    EXPECT_TRUE(hiddenRoot->findChild<QQuickItem*>("ioOutputPage")->property("active").toBool());
    EXPECT_TRUE(context->contextProperty("_application").isValid());
    EXPECT_NE(widget->micPreController(), nullptr);

    QQmlEngine* engine = cQQuickWidgetWithOwnContext::GetQmlEngine();
    // Types that QML may name but not create. The last field is a part of the reason the engine
    // must give, so a failure for another cause, such as a misspelt module, does not pass.
    const struct {
        const char* mModule;
        const char* mType;
        const char* mReason;
    } refusals[] = {
        {"QZItems", "MicPreController", "cPatchingMatrixWidget owns this object"},
        {"QZItems", "AESInSRCBypassController", "cPatchingMatrixWidget owns this object"},
        {"QZItems", "RoutingMatrix", "Only the derived classes may be instantiated"},
        {"QZDrivers", "Channel", "Cannot instantiate channels"},
    };
    for (const auto& refusal : refusals) {
        QQmlComponent component(engine);
        // Builds a two-line document for each type, for example an import of QZItems 1.0 followed
        // by "MicPreController {}". With such a type create() returns null and the reason is in
        // errorString().
        component.setData(QByteArray("import QtQuick 2.0\nimport ") + refusal.mModule + " 1.0\n" + refusal.mType +
                              " {}\n",
                          QUrl());
        std::unique_ptr<QObject> made(component.create());
        EXPECT_EQ(made, nullptr) << refusal.mType;
        EXPECT_TRUE(component.errorString().contains(refusal.mReason)) << component.errorString().toStdString();
    }

    // Options: a change emits once, the same value nothing.
    QSignalSpy warn(widget, &cPatchingMatrixWidget::WarnReassignChanged);
    // Starting from off, the first call changes the value, the second repeats it and the third
    // changes it back: two signals for three calls.
    widget->setWarnReassign(true);
    widget->setWarnReassign(true);
    widget->setWarnReassign(false);
    EXPECT_EQ(warn.size(), 2);

    // Permissions: 10, 31 and 0 only, each to its own signal.
    QSignalSpy preamp(widget, &cPatchingMatrixWidget::haveInputPreAmpPermissionChanged);
    QSignalSpy routing(widget, &cPatchingMatrixWidget::haveOutputInsertFXRoutingPermissionChanged);
    QSignalSpy audio(widget, &cPatchingMatrixWidget::haveAudioPermissionChanged);
    // The first refusal concerns a right the widget does not report, so the single routing signal
    // counted below belongs to the second.
    mPermissions.Refuse(eUP_Utility);
    mPermissions.Refuse(eUP_OutputAndFXPatchbay);
    EXPECT_EQ(routing.size(), 1);
    // The two counts are added, so a signal from either of the other permissions fails the check.
    EXPECT_EQ(preamp.size() + audio.size(), 0);
    EXPECT_FALSE(widget->haveOutputInsertFXRoutingPermission());
    mPermissions.Refuse(eUP_InputPreamp);
    mPermissions.Refuse(eUP_AudioSettings);
    EXPECT_EQ(preamp.size(), 1);
    EXPECT_EQ(audio.size(), 1);

    // The main tabs: 0 to 2 reach the form, anything else is logged.
    QSignalSpy tabs(widget, &cPatchingMatrixWidget::InputOutputTabChanged);
    // The expected error is announced before the call that logs it. Tab 3 emits nothing, which
    // leaves one signal after both calls.
    ExpectError("Unknown tab id 3");
    widget->inputOutputTabChanged(3);
    widget->inputOutputTabChanged(1);
    ASSERT_EQ(tabs.size(), 1);
    EXPECT_EQ(tabs[0][0].toInt(), int(cPatchingMatrixWidget::eInputs));

    // Only a channel opens a name and colour popup.
    QSignalSpy popup(widget, &cPatchingMatrixWidget::showNameAndColourPopup);
    // A socket is requested first and must emit nothing. The one signal counted therefore comes
    // from the channel, and its argument is checked to be that channel.
    widget->requestNameAndColourPopup(Input(cSocket::LOC_MIXRACK_LOCAL, 0));
    widget->requestNameAndColourPopup(Channel(eMonoAuxChannelStrip, 1));
    ASSERT_EQ(popup.size(), 1);
    EXPECT_EQ(popup[0][0].value<cChannel*>(), Channel(eMonoAuxChannelStrip, 1));
}

// Reads the title, tabs and pages through their object names, then switches assign mode, Shift and
// the permission. Each mode is put back before the next part, because the texts shown depend on
// the combination.
TEST_F(IOScreenTest, TheScreenShowsItsTabsPagesAndModes)
{
    cPatchingMatrixWidget* widget = MakeWidget();
    mFrame->show();
    QQuickItem* root = widget->rootObject();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->findChild<QObject*>("ioTitleText")->property("text").toString(), "I/O");
    QObject* tabs = root->findChild<QObject*>("ioMainTabs");
    EXPECT_EQ(tabs->property("tabNameList").toStringList(), QStringList({"Outputs", "Inputs", "Tie Lines"}));
    EXPECT_EQ(tabs->property("currentTabId").toInt(), 0);
    // The pages are built in the background, so all three are waited for before their visibility
    // is compared. Being built does not make a page visible: only the current tab's page is.
    QQuickItem* outputs = WaitForPage(root, "ioOutputPage");
    QQuickItem* inputs = WaitForPage(root, "ioInputPage");
    QQuickItem* ties = WaitForPage(root, "ioTieLinePage");
    ASSERT_NE(outputs, nullptr);
    ASSERT_NE(inputs, nullptr);
    ASSERT_NE(ties, nullptr);
    EXPECT_TRUE(outputs->isVisible());
    EXPECT_FALSE(inputs->isVisible());
    auto* inputMatrix = inputs->property("matrix").value<cQuickMatrix*>();
    ASSERT_NE(inputMatrix, nullptr);
    EXPECT_EQ(inputMatrix->objectName(), "cQuickInputMatrix");
    EXPECT_EQ(ties->property("matrix").value<QObject*>()->objectName(), "cQuickTieLineMatrix");

    // Assign mode off: no bar, taps patch, the area navigates.
    EXPECT_FALSE(Shown(root, "ioModeText"));
    EXPECT_TRUE(inputMatrix->mayAssign());
    EXPECT_FALSE(inputMatrix->dragAssignActive());
    // On: the editor's navigate text; Shift patches by drag.
    widget->setAssignMode(true);
    EXPECT_TRUE(Shown(root, "ioModeText"));
    EXPECT_EQ(root->findChild<QObject*>("ioModeText")->property("text").toString(),
              "Navigate mode: Hold Shift for Patch Mode");
    // In assign mode a tap patches only while Shift is held. With the mode off, as checked above,
    // a tap patches at once and dragging does not.
    EXPECT_FALSE(inputMatrix->mayAssign());
    root->setProperty("shiftPressed", true);
    EXPECT_EQ(root->findChild<QObject*>("ioModeText")->property("text").toString(), "Patch mode");
    EXPECT_TRUE(inputMatrix->mayAssign());
    EXPECT_TRUE(inputMatrix->dragAssignActive());
    // Shift and assign mode go back to off, so that the next part sees the effect of the
    // permission alone.
    root->setProperty("shiftPressed", false);
    widget->setAssignMode(false);

    // Without the page's permission: the view-only text alone.
    mPermissions.Refuse(eUP_OutputAndFXPatchbay);
    EXPECT_TRUE(Shown(root, "ioViewOnlyText"));
    EXPECT_EQ(root->findChild<QObject*>("ioViewOnlyText")->property("text").toString(),
              "You do not have permission to edit these controls. View only");
    EXPECT_FALSE(Shown(root, "ioLeftPatchButton"));

    // Zoom belongs to each page and survives switching.
    outputs->setProperty("zoomFactor", 0.5);
    tabs->setProperty("currentTabId", 1);
    EXPECT_TRUE(inputs->isVisible());
    EXPECT_FALSE(outputs->isVisible());
    tabs->setProperty("currentTabId", 0);
    EXPECT_DOUBLE_EQ(outputs->property("zoomFactor").toDouble(), 0.5);
}

// Taps a socket header, a row header and a row's tick at zoom 0.3. Each tap must only bring the
// zoom to 0.8 and open neither a socket popup nor the name and colour or the assignment popup.
TEST_F(IOScreenTest, FarOutATapOnAHeaderZoomsInAndOpensNothing)
{
    cIOManualAnimationDriver driver;
    ASSERT_TRUE(driver.Take()) << "another animation driver runs Qt's animations";
    QQuickItem* inputs = ShowInputsPage();
    ASSERT_NE(inputs, nullptr);
    cPatchingMatrixWidget* widget = mWidget.get();
    QQuickItem* root = widget->rootObject();
    auto* matrix = inputs->property("matrix").value<cQuickMatrix*>();
    ASSERT_NE(matrix, nullptr);
    QQuickItem* header =
        matrix->GetColumnHeaderRegion(cSocket::LOC_MIXRACK_LOCAL)->headerItem(Input(cSocket::LOC_MIXRACK_LOCAL, 2));
    ASSERT_NE(header, nullptr);
    // A patched row, tapped on its name and on its tick.
    cIORow* row = matrix->RowToChannel(1);
    ASSERT_NE(row, nullptr);
    // The row has to be patched for the third case, since its tick does not exist otherwise.
    matrix->assign(row, Input(cSocket::LOC_MIXRACK_LOCAL, 5), true);
    QCoreApplication::processEvents();
    QQuickItem* rowHeader = matrix->GetRowHeaderRegion(eGroupingInputChannels)->GetRowHeaderItems().value(1);
    ASSERT_NE(rowHeader, nullptr);
    QQuickItem* tick = rowHeader->findChild<QQuickItem*>("ioRowTick");
    ASSERT_NE(tick, nullptr);
    QSignalSpy named(widget, &cPatchingMatrixWidget::showNameAndColourPopup);
    auto* confirm = inputs->findChild<QQuickItem*>("ioConfirmPopup");
    ASSERT_NE(confirm, nullptr);
    // mAcross is the part of the item's width at which the tap lands. The row is tapped at 0.3,
    // away from the tick at its right end.
    const struct {
        const char* mName;
        QQuickItem* mItem;
        double mAcross;
    } cases[] = {{"socket", header, 0.5}, {"row", rowHeader, 0.3}, {"tick", tick, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        // Set again in each pass, as the tap of the pass before left the page at 0.8.
        inputs->setProperty("zoomFactor", 0.3);
        driver.Advance(0);
        // The point is mapped after the zoom is set, because the item's place on the screen
        // depends on it.
        const QPoint at = c.mItem->mapToScene(QPointF(c.mItem->width() * c.mAcross, c.mItem->height() / 2)).toPoint();
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        // Ten steps of 100 ms give the zoom a full second to arrive.
        for (int step = 0; step < 10; ++step)
            driver.Advance(100);
        EXPECT_NEAR(inputs->property("zoomFactor").toDouble(), 0.8, 0.01);
        EXPECT_EQ(header->property("popup").value<QObject*>(), nullptr);
        EXPECT_EQ(root->findChild<QObject*>("ioInputSocketInfoPopup"), nullptr);
        EXPECT_EQ(named.size(), 0);
        EXPECT_FALSE(confirm->isVisible());
    }
    SettleSouthSetupPictures(widget);
    // The widget is dropped here and not in TearDown, because the driver is local to this test and
    // has to be released after the widget's animations are gone. TearDown then finds the pointer
    // null.
    mWidget.reset();
    driver.Release();
}

// The headers' taps, at the zoom a user works at: a socket's popup is made
// on the first tap and goes when it closes; a row's tick tells its patch,
// the rest of the row opens its name and colour.
TEST_F(IOScreenTest, TapsOnHeadersOpenTheirPopups)
{
    // Follows a socket header's popup from tap to deletion, then a patched row, whose tick and
    // name lead to different popups.
    QQuickItem* inputs = ShowInputsPage();
    ASSERT_NE(inputs, nullptr);
    cPatchingMatrixWidget* widget = mWidget.get();
    QQuickItem* root = widget->rootObject();
    auto* matrix = inputs->property("matrix").value<cQuickInputMatrix*>();
    ASSERT_NE(matrix, nullptr);
    // Turns a point in an item's own coordinates into the scene coordinates in which the clicks
    // are sent.
    auto centre = [](QQuickItem* item, QPointF at) { return item->mapToScene(at).toPoint(); };

    QQuickItem* header =
        matrix->GetColumnHeaderRegion(cSocket::LOC_MIXRACK_LOCAL)->headerItem(Input(cSocket::LOC_MIXRACK_LOCAL, 2));
    ASSERT_NE(header, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                      centre(header, QPointF(header->width() / 2, header->height() / 2)));
    // A QPointer becomes null when its object is deleted, which is how the test sees below that
    // the closed popup is really gone.
    QPointer<QQuickItem> popup = header->property("popup").value<QQuickItem*>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), "ioInputSocketInfoPopup");
    EXPECT_TRUE(popup->isVisible());
    // Sockets are counted from 0 in the model and from 1 in the titles: index 2 is shown as Input
    // 3.
    EXPECT_EQ(popup->property("title").toString(), "MixRack Input 3 Information");
    EXPECT_EQ(root->findChild<QQuickItem*>("ioInputSocketInfoPopup"), popup.data());
    // Open, a second request makes no second popup and says so.
    {
        cDebugLineCatcher debug;
        QMetaObject::invokeMethod(header, "openPopup");
        EXPECT_EQ(debug.Take(), QStringList{"wtf?"});
    }
    EXPECT_EQ(header->property("popup").value<QQuickItem*>(), popup.data());
    EXPECT_EQ(root->findChildren<QQuickItem*>("ioInputSocketInfoPopup").size(), 1);
    QMetaObject::invokeMethod(popup.data(), "hideMessage");
    // The header forgets its popup at once, while the object itself lives until its deferred
    // deletion.
    EXPECT_EQ(header->property("popup").value<QObject*>(), nullptr);
    // processEvents does not run deferred deletions posted at the same event loop level, so they
    // are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(popup.isNull());
    {
        // Closed in the pass that opened it: its controls' late placing finds
        // it gone and leaves it, without a script error.
        cDebugLineCatcher warnings(QtWarningMsg);
        // Opened and closed without an event pass in between, so work that the popup queued while
        // opening runs only after its deletion.
        QMetaObject::invokeMethod(header, "openPopup");
        QObject* again = header->property("popup").value<QObject*>();
        ASSERT_NE(again, nullptr);
        QMetaObject::invokeMethod(again, "hideMessage");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        EXPECT_EQ(warnings.Take(), QStringList());
    }

    // A patched row: its tick tells where from, its name opens the popup.
    cIORow* row = matrix->RowToChannel(1);
    ASSERT_NE(row, nullptr);
    matrix->assign(row, Input(cSocket::LOC_MIXRACK_LOCAL, 5), true);
    QCoreApplication::processEvents();
    auto* rows = matrix->GetRowHeaderRegion(eGroupingInputChannels);
    ASSERT_NE(rows, nullptr);
    QQuickItem* rowHeader = rows->GetRowHeaderItems().value(1);
    ASSERT_NE(rowHeader, nullptr);
    auto* tick = rowHeader->findChild<QQuickItem*>("ioRowTick");
    ASSERT_TRUE(tick && tick->isVisible());
    QSignalSpy named(widget, &cPatchingMatrixWidget::showNameAndColourPopup);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                      centre(tick, QPointF(tick->width() / 2, tick->height() / 2)));
    auto* confirm = inputs->findChild<QQuickItem*>("ioConfirmPopup");
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->isVisible());
    EXPECT_EQ(confirm->property("title").toString(), "Channel " + row->ChannelNumber() + " Information");
    EXPECT_TRUE(confirm->property("message").toString().contains(") is assigned to "));
    EXPECT_EQ(named.size(), 0);
    // Closes the popup so that the next tap reaches the row, and so that the last check can tell
    // it has not been opened again.
    QMetaObject::invokeMethod(confirm, "hideMessage");
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                      centre(rowHeader, QPointF(rowHeader->width() / 3, rowHeader->height() / 2)));
    ASSERT_EQ(named.size(), 1);
    // The popup is asked for the model channel behind the row and not for the row object.
    EXPECT_EQ(named[0][0].value<cChannel*>(), qobject_cast<cChannel*>(row->raw()));
    EXPECT_FALSE(confirm->isVisible());
}

// A socket cell is its frame and number: the region's one tap area below
// the cells takes a press on a cell, and taps it only when the release is
// on the same cell; a press elsewhere in the region is not taken.
TEST_F(IOScreenTest, OneTapAreaPerHeaderTapsTheSocketCellPressedAndReleased)
{
    // Checks the structure first (one child a cell, one tap area under the cells), then three
    // gestures: a press and release on different cells, a tap on the title, and an ordinary tap.
    cQuickInputMatrix* matrix = ShowInputMatrix();
    ASSERT_NE(matrix, nullptr);
    cPatchingMatrixWidget* widget = mWidget.get();
    cPatchingMatrixColumnHeaderRegion* region = matrix->GetColumnHeaderRegion(cSocket::LOC_MIXRACK_LOCAL);
    ASSERT_NE(region, nullptr);
    QQuickItem* first = region->headerItem(Input(cSocket::LOC_MIXRACK_LOCAL, 2));
    QQuickItem* second = region->headerItem(Input(cSocket::LOC_MIXRACK_LOCAL, 3));
    ASSERT_TRUE(first && second);
    const QList<QQuickItem*> pieces = first->childItems();
    ASSERT_EQ(pieces.size(), 1);
    EXPECT_EQ(pieces[0]->objectName(), "ioSocketNumber");
    const QList<QQuickItem*> areas = region->findChildren<QQuickItem*>("ioHeaderTapArea");
    ASSERT_EQ(areas.size(), 1);
    // Among siblings of equal z the first child item is painted first and lies lowest.
    EXPECT_EQ(region->childItems().first(), areas[0]) << "the tap area is below the cells";

    auto centreOf = [](QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); };
    // Looks at both cells and also at the whole item tree, so a popup that was made but not
    // recorded on its cell is noticed as well.
    auto noPopup = [&] {
        return first->property("popup").value<QObject*>() == nullptr
               && second->property("popup").value<QObject*>() == nullptr
               && widget->rootObject()->findChild<QObject*>("ioInputSocketInfoPopup") == nullptr;
    };
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, centreOf(first));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, centreOf(second));
    EXPECT_TRUE(noPopup()) << "pressed on one cell, released on another";
    // The title over the cells takes no tap.
    const QPoint title = region->mapToScene(QPointF(2.5 * first->width(), first->height() / 2)).toPoint();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, title);
    EXPECT_TRUE(noPopup()) << "a tap on the title";
    // The press was refused, not merely ignored at its release, so the area must not be left
    // pressed.
    EXPECT_FALSE(areas[0]->property("pressed").toBool());
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, centreOf(second));
    QObject* popup = second->property("popup").value<QObject*>();
    ASSERT_NE(popup, nullptr);
    // The popup belongs to the cell under the tap: index 3, shown as Input 4, while the first cell
    // still has none.
    EXPECT_EQ(popup->property("title").toString(), "MixRack Input 4 Information");
    EXPECT_EQ(first->property("popup").value<QObject*>(), nullptr);
    QMetaObject::invokeMethod(popup, "hideMessage");
}

// A row's header cell is its texts: its tick is made while the row is
// patched, on top at the right end, and dropped when it is not. The region's
// one tap area passes a tap on to the row, which tells whether it landed on
// the tick: there it tells the patch, elsewhere (and where the tick would be
// while unpatched) it opens the name and colour.
TEST_F(IOScreenTest, ARowHasItsTickOnlyWhilePatchedAndItsRegionTapsTheRowOrTheTick)
{
    // Compares the cell's child items and the result of taps in three states: not yet patched,
    // patched, and unpatched again.
    QQuickItem* inputs = ShowInputsPage();
    ASSERT_NE(inputs, nullptr);
    auto* matrix = inputs->property("matrix").value<cQuickInputMatrix*>();
    ASSERT_NE(matrix, nullptr);
    cPatchingMatrixWidget* widget = mWidget.get();
    cPatchingMatrixRowHeaderRegion* region = matrix->GetRowHeaderRegion(eGroupingInputChannels);
    ASSERT_NE(region, nullptr);
    const QList<QQuickItem*> areas = region->findChildren<QQuickItem*>("ioHeaderTapArea");
    ASSERT_EQ(areas.size(), 1);
    EXPECT_EQ(region->childItems().first(), areas[0]) << "the tap area is below the rows";
    cIORow* row = matrix->RowToChannel(1);
    ASSERT_NE(row, nullptr);
    // The first checks need an unpatched row, so a configuration that starts with it patched stops
    // here.
    ASSERT_FALSE(row->Assigned());
    QQuickItem* cell = region->GetRowHeaderItems().value(1);
    ASSERT_NE(cell, nullptr);
    auto* confirm = inputs->findChild<QQuickItem*>("ioConfirmPopup");
    ASSERT_NE(confirm, nullptr);
    // The names of the cell's child items in stacking order. Comparing the whole list shows both
    // that no tick is there and that nothing else was left behind.
    auto pieces = [&] {
        QStringList names;
        for (QQuickItem* item : cell->childItems())
            names << item->objectName();
        return names;
    };
    const QStringList texts{"ioRowStereo", "ioRowName", "ioRowPart"};
    EXPECT_EQ(pieces(), texts);
    QSignalSpy named(widget, &cPatchingMatrixWidget::showNameAndColourPopup);
    auto tapAt = [&](QPointF at) {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, cell->mapToScene(at).toPoint());
    };
    // The tick is a square with 4 s free above and below it. In a cell 50 high with s = 1 its side
    // is 50 - 8 = 42.
    const double side = cell->height() - 8 * cell->property("s").toDouble();
    // The tick's centre lies half a cell height from the right end. The spot is worked out from
    // the cell alone, so it can be tapped while there is no tick.
    const QPointF tickSpot(cell->width() - cell->height() / 2, cell->height() / 2);
    const QPointF nameSpot(cell->width() / 3, cell->height() / 2);
    tapAt(tickSpot);
    EXPECT_EQ(named.size(), 1) << "the tick's place, unpatched";
    EXPECT_FALSE(confirm->isVisible());

    cSocket* socket = Input(cSocket::LOC_MIXRACK_LOCAL, 5);
    // The second round patches a row whose tick has already been dropped once, so the tick has to
    // be made anew and dropped again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The counts below start from zero in each round.
        named.clear();
        matrix->assign(row, socket, true);
        QCoreApplication::processEvents();
        auto* tick = cell->findChild<QQuickItem*>("ioRowTick");
        ASSERT_TRUE(tick && tick->isVisible());
        EXPECT_EQ(cell->childItems().last(), tick) << "the tick is on top";
        // For a cell 50 high with s = 1 the margin is (50 - 42) / 2 = 4, so the tick runs from 46
        // to 4 pixels before the right end and from 4 to 46 down.
        EXPECT_EQ(QRectF(tick->position(), tick->size()),
                  QRectF(cell->width() - (cell->height() - side) / 2 - side, (cell->height() - side) / 2, side, side));
        EXPECT_EQ(tick->property("source").toUrl(), QUrl("image://graphicsfactory/ICON_TICK"));
        // The picture is requested at the size it is shown, so it is not scaled.
        EXPECT_EQ(tick->property("sourceSize").toSizeF(), QSizeF(side, side));
        tapAt(tickSpot);
        EXPECT_TRUE(confirm->isVisible());
        EXPECT_EQ(confirm->property("title").toString(), "Channel " + row->ChannelNumber() + " Information");
        EXPECT_EQ(named.size(), 0);
        // The confirmation must be closed before the name is tapped, because that tap is also
        // checked to leave it closed.
        QMetaObject::invokeMethod(confirm, "hideMessage");
        tapAt(nameSpot);
        EXPECT_EQ(named.size(), 1);
        EXPECT_FALSE(confirm->isVisible());

        matrix->assign(row, socket, false);
        QCoreApplication::processEvents();
        EXPECT_FALSE(row->Assigned());
        EXPECT_EQ(cell->findChild<QQuickItem*>("ioRowTick"), nullptr);
        EXPECT_EQ(pieces(), texts);
        tapAt(tickSpot);
        // Two by now: one from the name while patched and one from the tick's place after the tick
        // has gone.
        EXPECT_EQ(named.size(), 2);
        EXPECT_FALSE(confirm->isVisible());
    }
}

// Patches a row, requests another socket for it, and answers the question first with Cancel and
// then with Reassign.
TEST_F(IOScreenTest, TheReassignmentPopupAsksAndPatchesOnlyOnReassign)
{
    cPatchingMatrixWidget* widget = MakeWidget();
    mFrame->show();
    QQuickItem* root = widget->rootObject();
    QQuickItem* inputs = WaitForPage(root, "ioInputPage");
    ASSERT_NE(inputs, nullptr);
    auto* matrix = inputs->property("matrix").value<cQuickInputMatrix*>();
    ASSERT_NE(matrix, nullptr);
    root->findChild<QObject*>("ioMainTabs")->setProperty("currentTabId", 1);
    widget->setWarnReassign(true);
    cIORow* row = matrix->RowToChannel(0);
    // assign patches directly. The question is tied to requestAssign, which is used for the second
    // socket.
    matrix->assign(row, Input(cSocket::LOC_MIXRACK_LOCAL, 2), true);
    QCoreApplication::processEvents();
    matrix->requestAssign(row, Input(cSocket::LOC_MIXRACK_LOCAL, 4), true);
    auto* popup = inputs->findChild<QQuickItem*>("ioConfirmPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->property("title").toString(), "Reassignment");
    EXPECT_EQ(popup->property("okText").toString(), "Reassign");
    EXPECT_EQ(popup->property("cancelText").toString(), "Cancel");
    EXPECT_TRUE(popup->property("message").toString().contains(" is already assigned to "));
    // While the question is open the old patch must still stand.
    EXPECT_TRUE(matrix->CrosspointAssigned(row, Input(cSocket::LOC_MIXRACK_LOCAL, 2)));
    // The answers are JavaScript functions kept in the popup's properties. Calling them directly
    // replaces the taps on the buttons and lets both answers be tried on one question: after
    // Cancel the first socket stays, after Reassign the row is on the other one.
    popup->property("negativeResponse").value<QJSValue>().call();
    EXPECT_TRUE(matrix->CrosspointAssigned(row, Input(cSocket::LOC_MIXRACK_LOCAL, 2)));
    popup->property("positiveResponse").value<QJSValue>().call();
    QCoreApplication::processEvents();
    EXPECT_TRUE(matrix->CrosspointAssigned(row, Input(cSocket::LOC_MIXRACK_LOCAL, 4)));
}

// The shared controllers are checked through the command queue: each step empties it, performs one
// link or unlink, and reads which link commands were queued for which socket.
TEST_F(IOScreenTest, OneControllerServesEveryPopupLinkingOnlyTheOpenSocket)
{
    cPatchingMatrixWidget* widget = MakeWidget();
    cMicPreController* micPre = widget->micPreController();
    cSocket* a = Input(cSocket::LOC_MIXRACK_LOCAL, 0);
    cSocket* b = Input(cSocket::LOC_MIXRACK_LOCAL, 1);
    // The preamp names are the path fragments by which the queue is searched.
    const std::string nameA = a->GetPreampName(), nameB = b->GetPreampName();
    // Empties the queue, so that only the commands of the next step are counted.
    gSystemBuilder->AbortAllLinksAndExitbusy();
    micPre->link(a);
    std::vector<sIOLink> links = IOQueuedLinksTo(nameA);
    // Linking a preamp queues three links, for parameters 0x1003, 0x1002 and 0x1001 in this order.
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].mParameter, 0x1003);
    EXPECT_EQ(links[1].mParameter, 0x1002);
    EXPECT_EQ(links[2].mParameter, 0x1001);
    gSystemBuilder->AbortAllLinksAndExitbusy();
    // Moving to the second socket needs no unlink by the caller: the three links of the first are
    // removed and three for the second are queued.
    micPre->link(b);
    links = IOQueuedLinksTo(nameA);
    ASSERT_EQ(links.size(), 3u);
    for (const sIOLink& link : links)
        EXPECT_TRUE(link.mRemove);
    EXPECT_EQ(IOQueuedLinksTo(nameB).size(), 3u);
    gSystemBuilder->AbortAllLinksAndExitbusy();
    micPre->unlink();
    // The three commands for the second socket's links. After the next emptying of the queue, a
    // second unlink must add none.
    EXPECT_EQ(IOQueuedLinksTo(nameB).size(), 3u);
    gSystemBuilder->AbortAllLinksAndExitbusy();
    micPre->unlink(); // nothing left to remove
    EXPECT_TRUE(IOQueuedLinksTo(nameB).empty());
    EXPECT_FALSE(micPre->IsLinked());

    QSignalSpy pad(micPre, &cMicPreController::padChanged);
    // The pad starts off, so setting it off is no change and emits nothing.
    micPre->setPad(false);
    EXPECT_EQ(pad.size(), 0);
    micPre->setPad(true);
    EXPECT_EQ(pad.size(), 1);
    EXPECT_TRUE(micPre->pad());

    // The one SRC bypass control and each sample rate list move from socket
    // to socket the same way: the old socket's link goes, the new one's comes.
    const auto expectMoves = [](const char* what, const std::string& from, const std::string& to,
                                const std::function<void()>& moveTo, const std::function<void()>& unlink) {
        SCOPED_TRACE(what);
        // An empty fragment is found in every path, which would count links that belong to other
        // objects.
        ASSERT_FALSE(from.empty());
        // With equal names both searches would return the removal and the new link together.
        ASSERT_NE(from, to);
        // Discards the commands of the link made before the call, which would otherwise be counted
        // with the move.
        gSystemBuilder->AbortAllLinksAndExitbusy();
        moveTo();
        std::vector<sIOLink> away = IOQueuedLinksTo(from);
        ASSERT_EQ(away.size(), 1u);
        EXPECT_TRUE(away[0].mRemove);
        EXPECT_EQ(away[0].mParameter, 0x1000);
        std::vector<sIOLink> onto = IOQueuedLinksTo(to);
        ASSERT_EQ(onto.size(), 1u);
        EXPECT_FALSE(onto[0].mRemove);
        EXPECT_EQ(onto[0].mParameter, 0x1000);
        gSystemBuilder->AbortAllLinksAndExitbusy();
        unlink();
        onto = IOQueuedLinksTo(to);
        ASSERT_EQ(onto.size(), 1u);
        EXPECT_TRUE(onto[0].mRemove);
        EXPECT_TRUE(IOQueuedLinksTo(from).empty());
    };
    cAESInSRCBypassController* bypass = widget->aesInSRCBypassController();
    // The two sockets must have different digital input names, as expectMoves asserts. Sockets 0
    // and 2 are used, both here and for the outputs below.
    cSocket* firstIn = Input(cSocket::LOC_MIXRACK_CORVEX_12, 0);
    cSocket* secondIn = Input(cSocket::LOC_MIXRACK_CORVEX_12, 2);
    bypass->link(firstIn);
    expectMoves("SRC bypass", firstIn->GetDigitalInputName(), secondIn->GetDigitalInputName(),
                [&] { bypass->link(secondIn); }, [&] { bypass->unlink(); });
    QSignalSpy bypassed(bypass, &cAESInSRCBypassController::srcBypassChanged);
    bypass->setSrcBypass(true);
    // Repeats the same value, so only one change is counted below.
    bypass->setSrcBypass(true);
    EXPECT_TRUE(bypass->srcBypass());
    EXPECT_EQ(bypassed.size(), 1);

    cDigitalOutputSRCListBoxBackend outputRates;
    cSocket* firstOut = Output(cSocket::LOC_MIXRACK_CORVEX_12, 0);
    cSocket* secondOut = Output(cSocket::LOC_MIXRACK_CORVEX_12, 2);
    outputRates.link(firstOut);
    expectMoves("sample rate", firstOut->GetDigitalOutputName(), secondOut->GetDigitalOutputName(),
                [&] { outputRates.link(secondOut); }, [&] { outputRates.unlink(); });

    // The sample rates: highest first, "48kHz" sends 1; every list has its own name.
    const int before = cDigitalOutputSRCListBoxBackend::mUId;
    cDigitalOutputSRCListBoxBackend rates;
    cDigitalOutputSRCListBoxBackend other;
    EXPECT_EQ(cDigitalOutputSRCListBoxBackend::mUId, before + 2);
    EXPECT_EQ(rates.descriptions(), QStringList({"96kHz", "88.2kHz", "48kHz", "44.1kHz"}));
    // The index counts down from the highest rate while the value counts up from the lowest: index
    // 2 of the four gives 1, and index 0 gives 3.
    rates.setCurrentIndex(2);
    EXPECT_EQ(rates.value(), 1);
    rates.setCurrentIndex(0);
    EXPECT_EQ(rates.value(), 3);
}

// Asks the popup's warningText function directly, with one popup whose backend is replaced for
// each case.
TEST_F(IOScreenTest, SocketPopupsTellWhyASocketIsMissing)
{
    MakeWidget();
    QQmlComponent component(cQQuickWidgetWithOwnContext::GetQmlEngine(), QUrl("qrc:/IO/OutputSocketInfoPopup.qml"));
    std::unique_ptr<QObject> popup(component.create(mWidget->GetOwnContext()));
    ASSERT_NE(popup, nullptr) << component.errorString().toStdString();
    cSocket* expander = Output(cSocket::LOC_MIXRACK_CORVEX_12, 0);
    cSocket* input = Input(cSocket::LOC_MIXRACK_CORVEX_12, 0);
    // The slot type is told apart before the device. With another type marked as fitted, an input
    // or output slot names the card that is there and an empty slot says that no card is fitted.
    // Without that mark, the same empty slot reads as a device that is not connected.
    const struct {
        cSocket* mSocket;
        bool mOther;
        cSocket::eCorvexSlotType mSlot;
        const char* mText;
    } cases[] = {
        {expander, true, cSocket::CorvexInputSlot,
         "This output socket is not available because an input card is fitted instead."},
        {input, true, cSocket::CorvexOutputSlot,
         "This input socket is not available because an output card is fitted instead."},
        {expander, true, cSocket::CorvexEmptySlot, "This output socket is not available because there is no card fitted."},
        {expander, false, cSocket::CorvexEmptySlot, "This output socket is not available because the device is not connected."},
    };
    for (const auto& c : cases) {
        // All three properties are set in each case, since the same output socket serves three of
        // them and would keep the values of the case before.
        c.mSocket->setExists(false);
        c.mSocket->setOtherTypeFitted(c.mOther);
        c.mSocket->setSlotType(c.mSlot);
        popup->setProperty("backend", QVariant::fromValue<QObject*>(c.mSocket));
        QVariant text;
        // A QML function returns its result as a QVariant, so the return argument has to be one
        // too.
        QMetaObject::invokeMethod(popup.get(), "warningText", Q_RETURN_ARG(QVariant, text));
        EXPECT_EQ(text.toString(), c.mText);
    }
}

// Why a socket is missing is told inside its popup, below the message, the
// icon and the popup's own controls, whatever the popup holds besides.
TEST_F(IOScreenTest, TheMissingSocketsWarningLiesInsideItsPopupBelowTheRest)
{
    // Opens popups for four missing sockets and compares rectangles, all in the popup's own
    // coordinates, to see that the warning has the lowest place and still lies inside the frame.
    MakeWidget();
    // Runs while the table is being filled, so all four sockets are missing before the first popup
    // opens.
    auto missing = [](cSocket* socket) {
        socket->setExists(false);
        return socket;
    };
    const struct {
        const char* mPopup;
        cSocket* mSocket;
    } cases[] = {
        {"qrc:/IO/InputSocketInfoPopup.qml", missing(Input(cSocket::LOC_MIXRACK_CORVEX_12, 3))},
        {"qrc:/IO/OutputSocketInfoPopup.qml", missing(Output(cSocket::LOC_MIXRACK_CORVEX_12, 2))},
        // With the polarity controls above it.
        {"qrc:/IO/OutputSocketInfoPopup.qml", missing(Output(cSocket::LOC_MIXRACK_LOCAL, 4))},
        // With the preamp's column beside the message.
        {"qrc:/IO/InputSocketInfoPopup.qml", missing(Input(cSocket::LOC_MIXRACK_LOCAL, 5))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mPopup) + " " + c.mSocket->GetName().toStdString());
        ASSERT_NE(c.mSocket, nullptr);
        std::unique_ptr<QQuickItem> popup =
            OpenSocketPopup(c.mPopup, c.mSocket, c.mSocket->GetName() + " Information", "Assignments:\nUnassigned");
        ASSERT_NE(popup, nullptr);
        // Changes of layout can follow from one another over several event passes, so a few are
        // run before anything is measured.
        for (int pass = 0; pass < 5; ++pass)
            QCoreApplication::processEvents();
        auto* warning = popup->findChild<QQuickItem*>("ioExistenceWarningText");
        ASSERT_NE(warning, nullptr);
        const QRectF shown = warning->mapRectToItem(popup.get(), QRectF(0, 0, warning->width(), warning->height()));
        // An empty or collapsed warning would meet the position checks below, so it must have a
        // real height first.
        EXPECT_GT(shown.height(), 10.0);
        EXPECT_GE(shown.top(), 0.0);
        EXPECT_LE(shown.bottom(), popup->height()) << "the popup's frame ends above the warning";
        // Nothing else of the popup's content reaches down to it.
        auto* content = popup->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(content, nullptr);
        for (QQuickItem* item : popup->findChildren<QQuickItem*>()) {
            // Leaves out what cannot overlap in a meaningful way: hidden and empty items, the
            // warning itself, and the items that contain it or lie in it. Of the rest, the direct
            // children of the content and the preamp controls are compared.
            if (!item->isVisible() || item->height() <= 0 || item == warning || item->isAncestorOf(warning) ||
                warning->isAncestorOf(item) || !(item->parentItem() == content || item->objectName() == "ioMicPreControls"))
                continue;
            const QRectF other = item->mapRectToItem(popup.get(), QRectF(0, 0, item->width(), item->height()));
            EXPECT_LE(other.bottom(), shown.top()) << item->objectName().toStdString() << " "
                                                   << item->metaObject()->className();
        }
        popup.reset();
        QCoreApplication::processEvents();
    }
}

// A popup left open while its card is taken out or its expander goes away
// drops its controls: it is then drawn as one opened on the missing socket,
// not at the height of the controls it no longer holds with the warning below
// an empty space. Put back, it is as one opened on the present socket again.
TEST_F(IOScreenTest, AnOpenPopupWhoseSocketGoesAndComesBackIsDrawnAsAFreshOne)
{
    // Each case draws three layouts: the present socket's, the open popup's after the socket went,
    // and a new popup's on the missing socket. The second must equal the third, and once the
    // socket is back the open popup must equal the first again.
    MakeWidget();
    const char* const inputs = kInputPopup;
    const char* const outputs = kOutputPopup;
    // Each socket is made present with a type for which its popup opens the named part. Without
    // that part there would be nothing to drop when the socket goes.
    const sPopupPart cases[] = {
        {inputs, "ioMicPreControls", Present(Input(cSocket::LOC_MIXRACK_CORVEX_34, 5), cSocket::SOCKET_XLR)},
        {inputs, "ioAesInControls", Present(Input(cSocket::LOC_MIXRACK_IO_PORT_A, 3), cSocket::SOCKET_AES)},
        {outputs, "ioSampleRateControls", Present(Output(cSocket::LOC_MIXRACK_IO_PORT_A, 2), cSocket::SOCKET_AES)},
    };
    auto settle = [] {
        for (int pass = 0; pass < 5; ++pass)
            QCoreApplication::processEvents();
    };
    // The popup's height and where its parts lie in it.
    auto layout = [](QQuickItem* popup) {
        // Writes the layout as one text, so that a single comparison covers the height and the
        // parts, and a failure prints both in full. A part at 10, 20 that is 300 wide and 40 high
        // reads "popupMessage 10.0,20.0 300.0x40.0". One decimal is enough to compare and hides
        // rounding noise.
        QStringList shown{QString::number(popup->height(), 'f', 1)};
        for (const char* name : {"popupMessage", "ioExistenceWarningText", "ioMicPreControls", "ioAesInControls",
                                 "ioSampleRateControls"}) {
            auto* item = popup->findChild<QQuickItem*>(name);
            // A loader keeps its object name when it holds no item, so an empty one is passed over
            // as if it were absent.
            if (!item || !item->isVisible() || (item->inherits("QQuickLoader") && !item->property("item").value<QObject*>()))
                continue;
            const QRectF at = item->mapRectToItem(popup, QRectF(0, 0, item->width(), item->height()));
            shown << QString("%1 %2,%3 %4x%5")
                         .arg(name)
                         .arg(at.x(), 0, 'f', 1)
                         .arg(at.y(), 0, 'f', 1)
                         .arg(at.width(), 0, 'f', 1)
                         .arg(at.height(), 0, 'f', 1);
        }
        return shown.join(" | ").toStdString();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mPopup) + " " + c.mPart);
        ASSERT_NE(c.mSocket, nullptr);
        const QString title = c.mSocket->GetName() + " Information";
        std::unique_ptr<QQuickItem> open = OpenSocketPopup(c.mPopup, c.mSocket, title, "Assignments:\nUnassigned");
        ASSERT_NE(open, nullptr);
        settle();
        auto* part = open->findChild<QQuickItem*>(c.mPart);
        ASSERT_NE(part, nullptr);
        // Makes sure the case starts with its controls open, or the comparison would pass without
        // testing the change.
        ASSERT_NE(part->property("item").value<QObject*>(), nullptr) << "the present socket opens no controls";
        const std::string present = layout(open.get());

        c.mSocket->setExists(false);
        settle();
        // Opened with the same title and message as the first, since the texts also take part in
        // the height.
        std::unique_ptr<QQuickItem> fresh = OpenSocketPopup(c.mPopup, c.mSocket, title, "Assignments:\nUnassigned");
        ASSERT_NE(fresh, nullptr);
        settle();
        ASSERT_NE(fresh->findChild<QQuickItem*>("ioExistenceWarningText"), nullptr);
        EXPECT_EQ(layout(open.get()), layout(fresh.get()));
        // The second popup is gone before the socket returns, so only the first one reacts to the
        // change.
        fresh.reset();
        QCoreApplication::processEvents();

        c.mSocket->setExists(true);
        settle();
        EXPECT_EQ(layout(open.get()), present);
        open.reset();
        QCoreApplication::processEvents();
    }
}

// First a preamp socket's popup, checked for its layout and for the controller's link while it is
// open and after it is gone. Then AES sockets, for the title over their converter control.
TEST_F(IOScreenTest, TheInputPopupLinksItsControlsWhileOpenAndNamesTheAESPair)
{
    cPatchingMatrixWidget* widget = MakeWidget();
    cSocket* socket = Input(cSocket::LOC_MIXRACK_LOCAL, 0);
    ASSERT_TRUE(socket->HasPreamp());
    // One component serves the whole test: the AES popups below are made from it again.
    QQmlComponent component(cQQuickWidgetWithOwnContext::GetQmlEngine(), QUrl("qrc:/IO/InputSocketInfoPopup.qml"));
    QObject* made = component.beginCreate(widget->GetOwnContext());
    ASSERT_NE(made, nullptr) << component.errorString().toStdString();
    std::unique_ptr<QQuickItem> popup(qobject_cast<QQuickItem*>(made));
    popup->setProperty("backend", QVariant::fromValue<QObject*>(socket));
    component.completeCreate();
    popup->setParentItem(widget->rootObject());
    QMetaObject::invokeMethod(popup.get(), "showMessage", Q_ARG(QVariant, "MixRack Input 1 Information"),
                              Q_ARG(QVariant, "Assignments:\nA\nB"), Q_ARG(QVariant, "INFORMATION"),
                              Q_ARG(QVariant, false), Q_ARG(QVariant, QVariant()), Q_ARG(QVariant, QVariant()),
                              Q_ARG(QVariant, ""), Q_ARG(QVariant, ""), Q_ARG(QVariant, true));
    QCoreApplication::processEvents();
    auto* controls = popup->findChild<QQuickItem*>("ioMicPreControls");
    ASSERT_NE(controls, nullptr);
    EXPECT_GT(controls->height(), 100.0);
    // The lower edge of the controls, in the popup's coordinates, must not lie below the popup's
    // own.
    EXPECT_GE(popup->height(), controls->mapToItem(popup.get(), QPointF(0, controls->height())).y());
    // The widget's one controller must be linked, and to this socket, as soon as the popup is
    // open.
    EXPECT_TRUE(widget->micPreController()->IsLinked());
    EXPECT_EQ(widget->micPreController()->GetSocket(), socket);
    QStringList texts;
    // Text items are recognised by having a textFormat property, whatever their type or name, and
    // only visible ones are read.
    for (QQuickItem* item : popup->findChildren<QQuickItem*>())
        if (item->isVisible() && item->metaObject()->indexOfProperty("textFormat") >= 0)
            texts << item->property("text").toString();
    EXPECT_TRUE(texts.contains("48V (Hold)")) << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains("Pad"));
    // The assignments stand beside the controls, not under "48V (Hold)".
    auto* message = popup->findChild<QQuickItem*>("popupMessage");
    ASSERT_NE(message, nullptr);
    const QRectF controlsRect = controls->mapRectToItem(popup.get(), QRectF(0, 0, controls->width(), controls->height()));
    const QRectF messageRect = message->mapRectToItem(popup.get(), QRectF(0, 0, message->width(), message->height()));
    EXPECT_GE(messageRect.left(), controlsRect.right());
    EXPECT_GT(messageRect.width(), 100.0);
    // The controls must not start above the box that holds the message, with one pixel allowed for
    // rounding.
    EXPECT_GE(controlsRect.top(), message->parentItem()->parentItem()->mapToItem(popup.get(), QPointF()).y() - 1);
    // Saves a picture of the open popup only when the environment variable names a folder. It has
    // no part in the checks.
    if (const char* dir = getenv("VORDA_TEST_CAPTURE")) {
        widget->resize(900, 700);
        widget->show();
        QCoreApplication::processEvents();
        widget->grab().save(QString(dir) + "/input-socket-popup.png");
    }
    // Destroying the popup is what ends the link, as no unlink is called here.
    popup.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(widget->micPreController()->IsLinked());

    // An AES input's popup names its converter by the pair of sockets it serves.
    const QList<cSocket*> sockets = Sockets()->GetInputSockets(cSocket::LOC_MIXRACK_IO_PORT_A);
    // The table below uses indexes up to 5.
    ASSERT_GE(sockets.size(), 6);
    // Counted from 0, an even socket pairs with the next, an odd one with the one before.
    const struct {
        int mIndex;
        const char* mTitle;
    } cases[] = {{0, "AES In 1/2 SRC"}, {1, "AES In 1/2 SRC"}, {4, "AES In 5/6 SRC"}, {5, "AES In 5/6 SRC"}};
    for (const auto& c : cases) {
        // The socket is made an AES one before its popup is created. Index 4 and index 5 form one
        // pair, shown counting from 1 as 5/6, so both give the same title.
        socket = sockets[c.mIndex];
        socket->setExists(true);
        socket->SetSocketType(cSocket::SOCKET_AES);
        ASSERT_TRUE(socket->HasSRCBypass());
        made = component.beginCreate(widget->GetOwnContext());
        ASSERT_NE(made, nullptr) << component.errorString().toStdString();
        std::unique_ptr<QQuickItem> aes(qobject_cast<QQuickItem*>(made));
        aes->setProperty("backend", QVariant::fromValue<QObject*>(socket));
        component.completeCreate();
        aes->setParentItem(widget->rootObject());
        // No message is shown on this popup: the title is already there once the component is
        // complete.
        QCoreApplication::processEvents();
        auto* title = aes->findChild<QQuickItem*>("ioAesInTitle");
        ASSERT_NE(title, nullptr) << c.mIndex;
        EXPECT_EQ(title->property("text").toString(), c.mTitle) << c.mIndex;
        aes.reset();
        QCoreApplication::processEvents();
    }
}

// In the editor the socket's gain is turned with the mouse, as every rotary
// of the screens: the popup opened from the fourth local socket's header
// takes a drag to the right as more gain on that socket's preamp.
TEST_F(IOScreenTest, InTheEditorTheMouseTurnsTheSocketPopupsGain)
{
    // Opens the popup by a tap on the header, so the controller is linked the way a user links it,
    // then drags across the rotary with single mouse events.
    cQuickInputMatrix* matrix = ShowInputMatrix();
    ASSERT_NE(matrix, nullptr);
    cPatchingMatrixWidget* widget = mWidget.get();
    cSocket* socket = Input(cSocket::LOC_MIXRACK_LOCAL, 3);
    ASSERT_TRUE(socket && socket->HasPreamp());
    QQuickItem* header = matrix->GetColumnHeaderRegion(cSocket::LOC_MIXRACK_LOCAL)->headerItem(socket);
    ASSERT_NE(header, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                      header->mapToScene(QPointF(header->width() / 2, header->height() / 2)).toPoint());
    auto* popup = header->property("popup").value<QQuickItem*>();
    ASSERT_NE(popup, nullptr);
    QCoreApplication::processEvents();
    // The gain read below belongs to the controller's current socket, so that socket has to be the
    // tapped one first.
    ASSERT_EQ(widget->micPreController()->GetSocket(), socket);
    auto* gain = qobject_cast<cQMLContinuousControllerBackend*>(widget->micPreController()->gainBackend());
    ASSERT_NE(gain, nullptr);
    auto* rotary = popup->findChild<QQuickItem*>("ioGainRotary");
    ASSERT_NE(rotary, nullptr);
    auto* area = rotary->findChild<QQuickItem*>("rotaryMouseArea");
    ASSERT_TRUE(area && area->isVisible());
    auto* label = rotary->findChild<QQuickItem*>("rotaryLabel");
    ASSERT_NE(label, nullptr);
    const double before = gain->Value();
    const QString shownBefore = label->property("text").toString();

    // One degree of the 270 per pixel, as the rotaries of the other screens.
    const QPoint from = area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
    // Builds the event by hand in order to carry the held button. The buttons of a mouse event are
    // the state after it, so a release has none while a press and a move still have the left one.
    auto send = [widget](QEvent::Type type, QPoint at) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, from);
    // Six moves of 10 pixels, so the drag arrives in steps and ends 60 pixels to the right.
    for (int step = 1; step <= 6; ++step)
        send(QEvent::MouseMove, from + QPoint(10 * step, 0));
    send(QEvent::MouseButtonRelease, from + QPoint(60, 0));
    QCoreApplication::processEvents();
    // 60 of 270 degrees is about 0.222 of the full range, so a gain of 0.5 would go to 0.722. The
    // sum is capped at 1, where the rotary ends.
    EXPECT_NEAR(gain->Value(), std::min(1.0, before + 60.0 / 270.0), 1e-3);
    // The label has to follow the value, not only the backend.
    EXPECT_NE(label->property("text").toString(), shownBefore);
    QMetaObject::invokeMethod(popup, "hideMessage");
}

TEST_F(IOScreenTest, BlockTitlesStayInTheVisiblePartOfTheirBlock)
{
    // Blocks of 40 cells (2000 pixels) seen through header strips 600 long.
    QQuickItem* root = LoadDocument(
        "import QtQuick 2.0\nimport \"qrc:/IO\"\n"
        "Item { width: 3000; height: 3000\n"
        "  QtObject { id: zoomArea; objectName: \"zoomArea\"; property real zoom: 1\n"
        "    property point offset: Qt.point(0, 0); property point origin: Qt.point(0, 0) }\n"
        "  Item { id: columnHeaderClip; width: 600; height: 50 }\n"
        "  Item { id: rowHeaderClip; width: 50; height: 600 }\n"
        "  Item { objectName: \"columns\"\n"
        "    GroupHeader { widthInCells: 40; titleText: \"MixRack Inputs\" } }\n"
        "  Item { objectName: \"rows\"\n"
        "    ChannelGroupHeader { heightInCells: 40; titleText: \"Input Channels\" } }\n"
        "}\n");
    ASSERT_NE(root, nullptr);
    // The headers find zoomArea and the two clip items of the document by their ids. The object
    // name serves only for the test to reach it.
    QObject* zoom = root->findChild<QObject*>("zoomArea");
    // Where the title must be: centred in the visible part, or held 4 s from the start or the end
    // of its block.
    enum eIOPin { eIOCentred, eIOAtStart, eIOAtEnd };
    // The block's place in its strip, the zoom, and the visible part of the
    // block (in the block's own pixels) the title centres in, unless that
    // would bring it nearer than 4 s to an end of the block.
    const struct {
        // A block at -700 in a strip of 600 shows its pixels 700 to 1300, so the title centres at
        // 1000. In the last case pixel x appears at origin + offset + (x - origin) * zoom: with
        // zoom 0.5, offset -400 and origin 400, pixel 400 lands on 0 and pixel 1600 on 600.
        double mBlockAt;
        double mZoom;
        double mOffset;
        double mOrigin;
        eIOPin mPin;
        double mFrom;
        double mTo;
    } cases[] = {
        {0, 1, 0, 0, eIOCentred, 0, 600},          {-700, 1, 0, 0, eIOCentred, 700, 1300},
        {-1900, 1, 0, 0, eIOAtEnd, 1900, 2000},    {500, 1, 0, 0, eIOAtStart, 0, 100},
        {0, 0.5, -400, 400, eIOCentred, 400, 1600},
    };
    // The same cases run along x for the column titles and along y for the row titles.
    for (const char* strip : {"columns", "rows"}) {
        const bool horizontal = QString(strip) == "columns";
        auto* block = root->findChild<QQuickItem*>(strip);
        ASSERT_NE(block, nullptr);
        QQuickItem* header = block->childItems().value(0);
        ASSERT_NE(header, nullptr);
        auto* title = header->findChild<QQuickItem*>(horizontal ? "ioGroupTitle" : "ioChannelGroupTitle");
        ASSERT_NE(title, nullptr);
        const double s = header->property("s").toDouble();
        const double length = horizontal ? header->width() : header->height();
        // 40 cells of 50 pixels. The places in the table are worked out for this length.
        ASSERT_DOUBLE_EQ(length, 2000);
        for (const auto& c : cases) {
            zoom->setProperty("zoom", c.mZoom);
            // Offset and origin are set only along the strip being tested, and the other axis
            // stays at 0.
            zoom->setProperty("offset", horizontal ? QPointF(c.mOffset, 0) : QPointF(0, c.mOffset));
            zoom->setProperty("origin", horizontal ? QPointF(c.mOrigin, 0) : QPointF(0, c.mOrigin));
            horizontal ? block->setX(c.mBlockAt) : block->setY(c.mBlockAt);
            // The rows' title reads upwards: its width lies along the block.
            const double centre =
                horizontal ? title->x() + title->width() / 2 : title->y() + title->height() / 2;
            const double half = title->width() / 2;
            // A centred case proves something only when the title with 4 s on either side fits in
            // the visible part. The large number switches this condition off for the cases in
            // which the title is held at an end.
            ASSERT_LT(2 * half + 8 * s, c.mTo - c.mFrom + (c.mPin == eIOCentred ? 0 : 1e6)) << strip;
            switch (c.mPin) {
            case eIOCentred:
                EXPECT_NEAR(centre, (c.mFrom + c.mTo) / 2, 0.5) << strip << " at " << c.mBlockAt;
                break;
            case eIOAtStart:
                EXPECT_NEAR(centre - half, 4 * s, 0.5) << strip << " at " << c.mBlockAt;
                break;
            case eIOAtEnd:
                EXPECT_NEAR(centre + half, length - 4 * s, 0.5) << strip << " at " << c.mBlockAt;
                break;
            }
        }
    }
}

TEST_F(IOScreenTest, SwitchingLocationGroupsClosesOneAndReopensTheOther)
{
    // Six mix-rack locations then five surface ones, as on the Inputs page;
    // ids unlike positions. The stand-in matrix grants every request.
    const QString document =
        "import QtQuick 2.0\nimport \"qrc:/IO\"\n"
        "Item {\n"
        "  QtObject { id: matrix; objectName: \"matrix\"; property int relayouts: 0\n"
        "    function relayoutSubRegionsHorizontally() { relayouts++; } }\n"
        "  SubTabBar { objectName: \"bar\"; tabCount1: 6; property var requests: []\n"
        "    tabNameList: [\"L0\", \"L1\", \"L2\", \"L3\", \"L4\", \"L5\", \"S0\", \"S1\", \"S2\", \"S3\", \"S4\"]\n"
        "    tabDataList: [10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20]\n"
        "    onTabPressed: { requests = requests.concat([tabId + (active ? '+' : '-') + (noRelayout ? 'q' : '')]);\n"
        "                    tabChange(tabId, active); } }\n"
        "}\n";
    // Filled by load and used by the functions below, which hold them by reference and so work on
    // the document loaded last.
    QQuickItem* bar = nullptr;
    QObject* matrix = nullptr;
    // The tabs are made by repeaters: they hang in the item tree only.
    std::function<QQuickItem*(QQuickItem*, const QString&)> find = [&](QQuickItem* in, const QString& name) {
        for (QQuickItem* child : in->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = find(child, name))
                return found;
        }
        return static_cast<QQuickItem*>(nullptr);
    };
    // The mode goes into the configuration before the document is loaded, so the new tab bar
    // starts with it. Each load makes a new bar and matrix, and both pointers are fetched again.
    auto load = [&](bool radio) {
        mConfig->insert("RadioMode", radio);
        QQuickItem* root = LoadDocument(document);
        bar = root ? root->findChild<QQuickItem*>("bar") : nullptr;
        matrix = root ? root->findChild<QObject*>("matrix") : nullptr;
    };
    // Taps a tab (it tells its id, as a press does) and returns the requests it made.
    auto tap = [&](const QString& tab) {
        // Cleared before the tap, so that the returned list holds this tap's requests alone.
        bar->setProperty("requests", QVariantList());
        QQuickItem* item = find(bar, tab);
        EXPECT_NE(item, nullptr) << tab.toStdString();
        if (item)
            QMetaObject::invokeMethod(item, "clicked", Q_ARG(int, item->property("tabId").toInt()));
        return bar->property("requests").toStringList();
    };
    auto active = [&](int id) {
        QQuickItem* tab = find(bar, QString("ioSocketTab_%1").arg(id));
        EXPECT_NE(tab, nullptr) << id;
        return tab && tab->property("active").toBool();
    };

    // Free mode: the open set of each group comes back as it was.
    load(false);
    ASSERT_NE(bar, nullptr);
    // A request reads as the tab id, then + for open or - for closed, then q when the matrix is
    // told not to lay out yet. "12+" opens location 12 beside 10, which was open from the start.
    EXPECT_EQ(tap("ioSocketTab_12"), QStringList({"12+"}));
    // The six mix-rack locations are closed first, then the surface ones are set, with 16 as the
    // only one open. All eleven requests are quiet, and the matrix is laid out once at the end
    // instead of eleven times.
    EXPECT_EQ(tap("ioSurfaceTab"), QStringList({"10-q", "11-q", "12-q", "13-q", "14-q", "15-q", "16+q", "17-q", "18-q",
                                                "19-q", "20-q"}));
    EXPECT_EQ(matrix->property("relayouts").toInt(), 1);
    EXPECT_FALSE(active(10));
    EXPECT_TRUE(active(16));
    EXPECT_EQ(tap("ioSocketTab_18"), QStringList({"18+"}));
    // 10 and 12 come back open, the set that was left when the surface group was chosen.
    EXPECT_EQ(tap("ioMixRackTab"), QStringList({"16-q", "17-q", "18-q", "19-q", "20-q", "10+q", "11-q", "12+q", "13-q",
                                                "14-q", "15-q"}));
    // The surface group now reopens 16 and also 18, which was opened on the earlier visit.
    EXPECT_EQ(tap("ioSurfaceTab"), QStringList({"10-q", "11-q", "12-q", "13-q", "14-q", "15-q", "16+q", "17-q", "18+q",
                                                "19-q", "20-q"}));
    // One layout for each of the three group switches. The taps on single tabs ask for none
    // through this function.
    EXPECT_EQ(matrix->property("relayouts").toInt(), 3);

    // Radio mode: one location a group, the one open last, laid out at once.
    load(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(tap("ioSocketTab_13"), QStringList({"13+"}));
    QMetaObject::invokeMethod(bar, "tabChange", Q_ARG(int, 10), Q_ARG(bool, false)); // the matrix closes the old one
    // The closing requests are still quiet, but those for the group being opened are not, unlike
    // in free mode.
    EXPECT_EQ(tap("ioSurfaceTab"), QStringList({"10-q", "11-q", "12-q", "13-q", "14-q", "15-q", "16+", "17-", "18-",
                                                "19-", "20-"}));
    // 13 was the mix rack's open location, so it is the one reopened, and 10 stays closed.
    EXPECT_EQ(tap("ioMixRackTab"), QStringList({"16-q", "17-q", "18-q", "19-q", "20-q", "10-", "11-", "12-", "13+",
                                                "14-", "15-"}));
    EXPECT_TRUE(active(13));
    EXPECT_FALSE(active(10));
    EXPECT_EQ(matrix->property("relayouts").toInt(), 2);
}

// Requests the pictures from the provider directly, without a screen, and checks that each one is
// painted and has the right size.
TEST_F(IOScreenTest, EveryPictureTheScreenAsksForIsPainted)
{
    cQMLFactoryImageProvider provider;
    const struct {
        const char* mKey;
        QSize mAsked;
        // The size the picture must have. It equals the size asked for, except for BI_CELLREGION,
        // which is asked for without a size and comes as a square of three cells a side.
        QSize mGiven;
    } keys[] = {
        {"TAB_TITLE", {115, 36}, {115, 36}},
        {"BI_CELLREGION", {}, {3 * cIOScreenCellSize::mIOScreenCellSize, 3 * cIOScreenCellSize::mIOScreenCellSize}},
        {"CELL", {50, 50}, {50, 50}},
        {"CELL_STEREO", {100, 50}, {100, 50}},
        {"CELL_INVALID", {50, 50}, {50, 50}},
        {"CELL_STEREO_INVALID", {100, 50}, {100, 50}},
        {"ICON_TICK", {30, 30}, {30, 30}},
        {"ICON_CROSS", {30, 30}, {30, 30}},
    };
    for (const auto& key : keys) {
        QSize size;
        const QPixmap picture = provider.requestPixmap(key.mKey, &size, key.mAsked);
        EXPECT_FALSE(picture.isNull()) << key.mKey;
        EXPECT_EQ(picture.size(), key.mGiven) << key.mKey;
    }
    // A valid and an invalid mark differ.
    QSize size;
    EXPECT_NE(provider.requestPixmap("CELL", &size, {50, 50}).toImage(),
              provider.requestPixmap("CELL_INVALID", &size, {50, 50}).toImage());
}

// Goes through the form's life in order: the start from known preferences, radio mode, full screen
// on, a change of tab, and full screen off. The checks on help tags and sizes rely on the steps
// before them.
TEST_F(IOScreenTest, TheFormKeepsTheOptionsFullScreenAndHelpInStep)
{
    // A fresh system's preferences: off, off, off and radio mode on.
    cPreferencesManagerClient* client = mHolder->GetPreferencesManagerClient();
    client->SetIOConfirmReassign(0);
    client->SetIOAssignMode(0);
    client->SetIOFullscreen(0);
    client->SetIORadioMode(1);
    // The preferences are set and their events delivered before the form is built, so the form
    // starts from them.
    QCoreApplication::processEvents();
    mForm = std::make_unique<cIOForm>(nullptr);
    cIOForm& form = *mForm;
    cIOOptionsForm* options = form.GetOptionsForm();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(form.GetContextMenu()->objectName().contains("IO Patching Options"), true);
    Ui_cIOOptionsForm* ui = options->GetUi();
    EXPECT_EQ(ui->mWarnReassigningLabel->GetText(), "Confirm when reassigning");
    EXPECT_EQ(ui->mFullScreenLabel->GetText(), "Use full screen for Input/Output patching");
    EXPECT_EQ(ui->mRadioModeLabel->GetText(), "Allow multiple tabs");
    // The switches show them; radio mode's is shown off.
    EXPECT_FALSE(options->GetWarnReassign());
    EXPECT_FALSE(options->GetAssignMode());
    EXPECT_FALSE(options->GetFullScreen());
    EXPECT_TRUE(options->GetRadioMode());
    // The switch is labelled "Allow multiple tabs", the opposite of radio mode, so it shows 0
    // while GetRadioMode is true.
    EXPECT_EQ(ui->mRadioModeSwitch->GetDisplayState(), 0);
    EXPECT_TRUE(form.GetPatchingMatrixWidget()->RadioMode());
    QCoreApplication::processEvents(); // the queued full-screen preference
    EXPECT_FALSE(form.IsFullScreen());
    EXPECT_EQ(form.size(), QSize(790, 600));

    // Pressing "Allow multiple tabs" sends radio mode off and the widget follows.
    ui->mRadioModeSwitch->SetState(0);
    // The press goes to the preferences and comes back to the widget through queued events.
    // SetState takes radio mode's own value, so 0 here turns radio mode off.
    QCoreApplication::processEvents();
    EXPECT_FALSE(mHolder->GetPreferencesManagerClient()->GetIORadioMode());
    EXPECT_FALSE(form.GetPatchingMatrixWidget()->RadioMode());

    // Full screen from the preference: one override tag, the larger size.
    form.UpdateHelpForTab(cPatchingMatrixWidget::eInputs);
    // Clears the tags collected so far, so the single tag below comes from the change to full
    // screen.
    mHelp.mTags.clear();
    ui->mFullScreenSwitch->SetState(1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.IsFullScreen());
    // The size of the full screen is 1024 by 768 times the scaling factor, with each side rounded
    // to whole pixels.
    const QSize full(qRound(1024 * cScreenScaling::GetScalingFactor()), qRound(768 * cScreenScaling::GetScalingFactor()));
    EXPECT_EQ(form.size(), full);
    EXPECT_EQ(form.GetPatchingMatrixWidget()->size(), full);
    EXPECT_TRUE(form.GetPatchingMatrixWidget()->fullScreen());
    EXPECT_EQ(mHelp.mTags, QStringList({"IO-Inputs-FullScreen"}));
    EXPECT_EQ(form.GetContextMenu()->GetHelpTag(), "IOPatchOptions-FullScreen");
    form.ShowFullScreen(true); // already so: nothing
    EXPECT_EQ(mHelp.mTags.size(), 1);
    form.UpdateHelpForTab(cPatchingMatrixWidget::eTieLines);
    // The tag of the new tab replaces the old one, since the list still holds a single entry.
    EXPECT_EQ(mHelp.mTags, QStringList({"IO-TieLines-FullScreen"}));
    form.ShowFullScreen(false);
    EXPECT_TRUE(mHelp.mTags.isEmpty());
    EXPECT_EQ(form.size(), QSize(790, 600));
    EXPECT_EQ(form.GetContextMenu()->GetHelpTag(), "IOPatchOptions");
    // QRect built from two points includes both corners: 0 to 789 is 790 pixels wide and 40 to 639
    // is 600 high, the form's normal size placed 40 down.
    EXPECT_EQ(form.GetContextMenuSetupGeometry(), QRect(QPoint(0, 40), QPoint(789, 639)));
}

// Opened on a system whose options were changed before: the switches and the
// matrix widget start from the stored choices, not from the switches' own.
TEST_F(IOScreenTest, TheOptionsOpenShowingTheStoredChoices)
{
    // Confirmation, assign mode and radio mode are each the opposite of the fresh system in the
    // test before. A form that ignored the stored values and started from those defaults would
    // fail here.
    cPreferencesManagerClient* client = mHolder->GetPreferencesManagerClient();
    client->SetIOConfirmReassign(1);
    client->SetIOAssignMode(1);
    client->SetIOFullscreen(0);
    client->SetIORadioMode(0);
    QCoreApplication::processEvents();
    mForm = std::make_unique<cIOForm>(nullptr);
    cIOOptionsForm* options = mForm->GetOptionsForm();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->GetWarnReassign());
    EXPECT_TRUE(options->GetAssignMode());
    EXPECT_FALSE(options->GetRadioMode());
    // "Allow multiple tabs" is radio mode off: shown on.
    EXPECT_EQ(options->GetUi()->mRadioModeSwitch->GetDisplayState(), 1);
    // The widget is asked as well as the options form, because the choices must reach both without
    // a switch being pressed.
    EXPECT_TRUE(mForm->GetPatchingMatrixWidget()->WarnReassign());
    EXPECT_TRUE(mForm->GetPatchingMatrixWidget()->AssignMode());
    EXPECT_FALSE(mForm->GetPatchingMatrixWidget()->RadioMode());
}

// First the table from kind of channel to permission number, then the popup's behaviour as rights
// are withdrawn while it is open.
TEST_F(IOScreenTest, NameAndColourNeedsTheRightOfTheChannelsKind)
{
    // Some kinds share a right: aux and group both need 16, FX send and FX return both need 25.
    // The wedge gives 0.
    const std::pair<cChannel*, int> kinds[] = {
        {Channel(eInputChannelStrip, 0), 9},      {Channel(eMonoFXSendChannelStrip, 0), 25},
        {Channel(eMonoAuxChannelStrip, 0), 16},   {Channel(eMonoGroupChannelStrip, 0), 16},
        {Channel(eDCAChannelStrip, 0), 23},       {Channel(eFXReturnChannelStrip, 0), 25},
        {Channel(eMIDIChannelStrip, 0), 37},      {Channel(eMonoWedgeChannelStrip, 0), 0},
    };
    for (const auto& kind : kinds) {
        ASSERT_NE(kind.first, nullptr) << kind.second;
        EXPECT_EQ(cIOForm::NameAndColourPermissionForChannel(kind.first), kind.second) << kind.second;
    }
    // The form stands alone here, without the holder its popup's layer is in.
    AllowError("mFormHolder is NULL");
    mForm = std::make_unique<cIOForm>(nullptr);
    cChannel* aux = Channel(eMonoAuxChannelStrip, 0);
    // A null channel must be ignored and must not even cause the popup to be made.
    mForm->showNameAndColourPopup(nullptr);
    EXPECT_EQ(mForm->GetNameAndColourPopup(), nullptr); // made when first needed
    mForm->showNameAndColourPopup(aux);
    EXPECT_TRUE(mForm->GetNameAndColourPopup()->IsDisplayed());
    EXPECT_EQ(mForm->GetNameAndColourPopup()->GetChannel(), aux);
    // The open popup shows an aux, whose right is the mix one. Losing the DCA right leaves it
    // open, and losing the mix right closes it.
    mPermissions.Refuse(eUP_DCANameAndColour); // another kind's right
    EXPECT_TRUE(mForm->GetNameAndColourPopup()->IsDisplayed());
    mPermissions.Refuse(eUP_MixNameAndColour);
    EXPECT_FALSE(mForm->GetNameAndColourPopup()->IsDisplayed());
    mForm->showNameAndColourPopup(aux); // refused now
    // The popup object stays in existence after it was closed, so the check is that it is not
    // displayed and not that it is null.
    EXPECT_FALSE(mForm->GetNameAndColourPopup()->IsDisplayed());
}

// The socket popups' parts that show only for some sockets (the preamp, the
// digital input's converter bypass, the polarity, the Xq stereo link, the
// output's sample rate converter, and why a socket is not available), each
// opened as a header cell opens its popup: made on the screen with the socket
// as its backend, then shown. Loaded alone a popup has no socket and opens
// none of them. Every part of each popup opens for one of the sockets, its
// texts are sized in pixels and nothing warns.
TEST_F(IOScreenTest, EverySocketPopupPartOpensForASocketThatHasIt)
{
    // Made before the widget, so that messages are caught from the beginning.
    cQmlMessageCatcher messages;
    MakeWidget();
    auto missing = [](cSocket* socket) {
        socket->setExists(false);
        return socket;
    };
    const char* const inputs = kInputPopup;
    const char* const outputs = kOutputPopup;
    // Each line pairs a part with a socket prepared to have it: present and of the right type, or
    // missing for the warning. A new part in either popup needs a line here, or the comparison
    // after the loop fails.
    const sPopupPart states[] = {
        {inputs, "ioMicPreControls", Input(cSocket::LOC_MIXRACK_LOCAL, 0)},
        {inputs, "ioAesInControls", Present(Input(cSocket::LOC_MIXRACK_IO_PORT_A, 2), cSocket::SOCKET_AES)},
        {inputs, "ioExistenceWarning", missing(Input(cSocket::LOC_MIXRACK_CORVEX_12, 0))},
        {outputs, "ioPolarityControls", Output(cSocket::LOC_MIXRACK_LOCAL, 0)},
        {outputs, "ioStereoLinkControls", Present(Output(cSocket::LOC_MIXRACK_XQ, 0), cSocket::SOCKET_XLR)},
        {outputs, "ioSampleRateControls", Present(Output(cSocket::LOC_MIXRACK_IO_PORT_A, 0), cSocket::SOCKET_AES)},
        {outputs, "ioExistenceWarning", missing(Output(cSocket::LOC_MIXRACK_CORVEX_12, 0))},
    };
    // Per popup, its loaders and those that opened.
    std::map<std::string, std::set<std::string>> parts;
    // Both maps gather over all the states, because no single socket is expected to open every
    // part of its popup.
    std::map<std::string, std::set<std::string>> opened;
    QStringList unsized;
    // Throws away what was caught while the screen was built, so that the messages read in the
    // loop come from the popups.
    cQmlMessageCatcher::Take();
    for (const auto& state : states) {
        SCOPED_TRACE(std::string(state.mPopup) + " " + state.mPart);
        ASSERT_NE(state.mSocket, nullptr);
        std::unique_ptr<QQuickItem> popup =
            OpenSocketPopup(state.mPopup, state.mSocket, state.mSocket->GetName() + " Information", "Assignments:\nA");
        ASSERT_NE(popup, nullptr);
        for (int pass = 0; pass < 5; ++pass)
            QCoreApplication::processEvents();
        for (QQuickItem* item : popup->findChildren<QQuickItem*>()) {
            // Only loaders with a component of their own count as parts.
            if (!item->inherits("QQuickLoader") || !item->property("sourceComponent").value<QQmlComponent*>())
                continue;
            parts[state.mPopup].insert(item->objectName().toStdString());
            // A loader that is present but has no item belongs to a part this socket does not
            // open.
            if (item->property("item").value<QObject*>())
                opened[state.mPopup].insert(item->objectName().toStdString());
        }
        EXPECT_EQ(opened[state.mPopup].count(state.mPart), 1u) << "the socket does not open this part";
        CollectQmlTextsWithoutPixelSize(state.mPopup, popup.get(), unsized);
        // The popup is destroyed before the messages are taken, so warnings raised while it closes
        // are counted for its state too.
        popup.reset();
        QCoreApplication::processEvents();
        const QStringList warned = cQmlMessageCatcher::Take();
        EXPECT_TRUE(warned.isEmpty()) << warned.join("\n").toStdString();
    }
    // Comparing the sets for each popup finds a part that was seen but never opened, which the
    // check on the single states cannot show.
    for (const auto& popup : parts)
        EXPECT_EQ(opened[popup.first], popup.second) << popup.first << ": a part that no socket opens";
    // The same document is opened for several sockets, so one unsized text would otherwise be
    // listed several times.
    unsized.removeDuplicates();
    EXPECT_TRUE(unsized.isEmpty()) << unsized.join('\n').toStdString();
}

} // namespace
