// Every QML file of the program's resource bundles, found at run time, made
// alone with its defaults on the shared engine with the program's registered
// types, and the components on its popups that nothing makes when it is
// alone, and a list popup's rows, which only a driver's list makes: any QML
// warning or error fails it.
#include "support/QmlEngineRelease.h"
#include "support/QmlUnsizedTexts.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/East/EastSetupQuickForm.h"
#include "KRX/TouchScreen/Forms/IO/PatchingMatrixWidget.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrAdvancedSetupWidget.h"
#include "KRX/TouchScreen/Forms/South/SouthConfigQmlRegistration.h"
#include "QtGUIComponents/QZNetDrivers/QMLListBoxBackend.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"
#include "support/QZTestFixture.h"
#include "EditorQmlFixture.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QDir>
#include <QDirIterator>
#include <QFontMetricsF>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSet>
#include <QStandardPaths>
#include <QQuickItem>
#include <QSGTexture>
#include <QSGTextureProvider>


namespace {

// Files whose types the program does not register, and styles, which are no
// items (a control loads them: see the group box below).
const QStringList kNotLoadable{"CompGraph.qml",           "QZNetCompGraph.qml",      "DotMatrixDisplay.qml",
                               "EditorGroupBoxStyle.qml", "EditorComboBoxStyle.qml", "EditorCheckBoxStyle.qml"};

// Every QML source of the bundles, the program's own, as its lines.
QList<QPair<QString, QStringList>> BundledQmlSources()
{
    QList<QPair<QString, QStringList>> sources;
    QDirIterator it(":/", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.startsWith(":/qt-project.org"))
            continue;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        sources.append({path, QString::fromUtf8(file.readAll()).split('\n')});
    }
    return sources;
}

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

// The height of a line of the font on a paint device of the given density:
// a font sized in points grows with it, one sized in pixels keeps its height.
qreal QmlLoadLineHeightAtDpi(const QFont& font, int dpi)
{
    QImage device(4, 4, QImage::Format_ARGB32);
    device.setDotsPerMeterX(qRound(dpi / 0.0254));
    device.setDotsPerMeterY(qRound(dpi / 0.0254));
    return QFontMetricsF(font, &device).height();
}

// Whether the item stands on a popup: the popups' own files and the pages
// that hold one.
bool QmlLoadOnPopup(QQuickItem* item)
{
    for (; item; item = item->parentItem())
        if (item->inherits("cQuickPopupMessage"))
            return true;
    return false;
}

// The Component blocks on a popup that nothing has made: neither a loader
// that shows one, nor a view or repeater that makes one a row. (A loader that
// is not active waits for what the program gives the popup: the I/O screen's
// test opens each part of its socket popups with a socket that has it.)
// Each comes with the item to make it on.
QList<QPair<QQmlComponent*, QQuickItem*>> QmlLoadUnmadePopupComponents(QQuickItem* root)
{
    QSet<QQmlComponent*> held;
    for (QQuickItem* item : root->findChildren<QQuickItem*>())
        if (auto* component = item->property("sourceComponent").value<QQmlComponent*>())
            held.insert(component);
    QList<QPair<QQmlComponent*, QQuickItem*>> unmade;
    for (QQmlComponent* component : root->findChildren<QQmlComponent*>()) {
        QObject* owner = component->parent();
        if (held.contains(component) || (owner && owner->property("delegate").value<QQmlComponent*>() == component))
            continue;
        QObject* host = owner;
        while (host && !qobject_cast<QQuickItem*>(host))
            host = host->parent();
        auto* item = host ? qobject_cast<QQuickItem*>(host) : root;
        if (QmlLoadOnPopup(item))
            unmade.append({component, item});
    }
    return unmade;
}

// Makes the component on the item, as a loader would, lets it settle, adds
// its texts without a pixel size, and removes it again.
void QmlLoadOpenComponent(const QString& where, QQmlComponent* component, QQuickItem* on, QStringList& unsized)
{
    QObject* made = component->beginCreate(component->creationContext());
    if (auto* item = qobject_cast<QQuickItem*>(made))
        item->setParentItem(on);
    component->completeCreate();
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
    if (auto* item = qobject_cast<QQuickItem*>(made))
        CollectQmlTextsWithoutPixelSize(where, item, unsized);
    if (made)
        made->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A QML file of the test's own, written to `path`; an empty address when it
// cannot be written.
QUrl QmlLoadWriteFile(const QString& path, const char* text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0)
        return QUrl();
    return QUrl::fromLocalFile(path);
}

class QmlLoadTest : public cEditorQmlTest
{
};

TEST_F(QmlLoadTest, EveryBundledFileLoadsAloneWithoutWarnings)
{
    // The south area's module and its views' types, as the program registers them.
    RegisterSouthConfigQmlTypes();
    // The I/O screen's types, as its widget registers them.
    cPatchingMatrixWidget::RegisterQmlTypes();
    // The soft rotary setup's module, as its page registers it.
    cEastSetupQuickForm::RegisterQmlTypes();
    // The remote-controller picture's type, as its widget registers it.
    cIPCtlrAdvancedSetupWidget::RegisterQmlTypes();
    const QStringList files = BundledQmlFiles();
    for (const char* east : {":/East/EastSetupForm.qml", ":/East/EastListItem.qml"})
        ASSERT_TRUE(files.contains(east)) << east;
    ASSERT_TRUE(files.contains(":/qml/main.qml"));
    ASSERT_TRUE(files.contains(":/qml/PopupMessage.qml"));
    ASSERT_TRUE(files.contains(":/qml/Popup.qml"));
    ASSERT_TRUE(files.contains(":/qml/BlockingLayer.qml"));
    ASSERT_TRUE(files.contains(":/qml/controls/Rotary.qml"));
    ASSERT_TRUE(files.contains(":/qml/TargetHighlight.qml"));
    ASSERT_TRUE(files.contains(":/qml/ListenHighlight.qml"));
    for (const char* page : {":/qml/InitialSystemSetupDialog.qml", ":/qml/SystemSetupPage.qml", ":/qml/OfflineSetupPage.qml",
                             ":/qml/ZvSetupItem.qml", ":/qml/ConnectionTab.qml"})
        ASSERT_TRUE(files.contains(page)) << page;
    ASSERT_TRUE(files.contains(":/qml/KRXCompGraph.qml"));
    ASSERT_TRUE(files.contains(":/qml/KRXCompDragHandle.qml"));
    ASSERT_TRUE(files.contains(":/qml/QZNetKRXCompGraph.qml"));
    ASSERT_TRUE(files.contains(":/Processing/Overview/MultiChannelWidget.qml"));
    ASSERT_TRUE(files.contains(":/Routing/RoutingScreen.qml"));
    ASSERT_TRUE(files.contains(":/Setup/MuteGroups/MuteGroups.qml"));
    for (const char* picture : {":/Setup/IPController/Qml/Lumo6AdvancedSetup.qml",
                                ":/Setup/IPController/Qml/Lumo8AdvancedSetup.qml"})
        ASSERT_TRUE(files.contains(picture)) << picture;
    for (const char* io : {":/IO/IOScreen.qml", ":/IO/InputPatchingMatrix.qml", ":/IO/OutputPatchingMatrix.qml",
                           ":/IO/TieLinePatchingMatrix.qml", ":/IO/Cell.qml", ":/IO/CellHighlighter.qml",
                           ":/IO/CellRegion.qml", ":/IO/RowHeaderCell.qml", ":/IO/RackFXHeader.qml",
                           ":/IO/ColumnHeaderCell.qml", ":/IO/GroupHeader.qml", ":/IO/ChannelGroupHeader.qml",
                           ":/IO/SubTabBar.qml", ":/IO/VSubTabBar.qml", ":/IO/InputSocketInfoPopup.qml",
                           ":/IO/OutputSocketInfoPopup.qml"})
        ASSERT_TRUE(files.contains(io)) << io;
    ASSERT_TRUE(files.contains(":/Processing/Overview/MultiChannelStripGlowSelect.qml"));
    ASSERT_TRUE(files.contains(":/Processing/Overview/MultiChannelInputStrip.qml"));
    ASSERT_TRUE(files.contains(":/Processing/Overview/MultiChannelMixOutputStrip.qml"));
    ASSERT_TRUE(files.contains(":/Processing/Overview/MultiChannelFXStrip.qml"));
    for (const char* strip : {":/Processing/Overview/MultiChannelDCAStrip.qml",
                              ":/Processing/Overview/MultiChannelMonitorStrip.qml",
                              ":/Processing/Overview/MultiChannelMemberRow.qml"})
        ASSERT_TRUE(files.contains(strip)) << strip;
    ASSERT_TRUE(files.contains(":/South/Views/Meters/SouthMeterBank.qml"));
    ASSERT_TRUE(files.contains(":/South/Views/Meters/SouthChannelStrip.qml"));
    for (const char* south : {":/South/SouthSetupForm.qml", ":/South/DropList.qml", ":/South/SouthListItem.qml",
                              ":/South/ExpandingListItem.qml", ":/South/NoSelectionMessage.qml",
                              ":/South/Views/SeparatePEQ/SeparateGraphsConfig.qml",
                              ":/South/Views/UnifiedPEQ/UnifiedGraphConfig.qml",
                              ":/South/Views/PEQValues/ValuesOnlyConfig.qml",
                              ":/South/Views/Meters/SouthMetersConfig.qml"})
        ASSERT_TRUE(files.contains(south)) << south;
    for (const char* sim : {":/Lumo6Sim.qml", ":/Lumo8Sim.qml", ":/Lumo6SimChannelStrip.qml", ":/Lumo8SimChannelStrip.qml",
                            ":/Lumo6SimUtilityStrip.qml", ":/Lumo8SimUtilityStrip.qml", ":/Lumo6SimLayerKeysStrip.qml",
                            ":/IPCtlrButton.qml", ":/LCDScreen.qml", ":/LCDTextWidget.qml", ":/LCDButtonWidget.qml",
                            ":/LCDFaderWidget.qml", ":/LCDMeterWidget.qml", ":/LCDHorizontalSliderWidget.qml"})
        ASSERT_TRUE(files.contains(sim)) << sim;
    // Made alone, the highlights find no managers to connect to.
    AllowError("Could not get Copy Paste Reset Manager");
    AllowError("Could not get Listen Manager");
    // Made alone, the DCA strip has no member switches to follow.
    AllowError("Couldn't get driver holder");
    // One window for every file: its scene graph and shaders are made once
    // rather than once per file, which was most of this test's time. Each
    // file still loads alone: its tree is gone, through an empty item, before
    // the next file loads, and what its going says is counted as its own.
    const QUrl blank = QmlLoadWriteFile(TempPath() + "/blank.qml", "import QtQuick 2.3\nItem {}\n");
    ASSERT_FALSE(blank.isEmpty());
    cQQuickWidgetWithOwnContext view;
    view.resize(400, 300);
    ASSERT_TRUE(view.setSource(blank));
    view.show();
    QStringList unsizedTexts;
    for (const QString& path : files) {
        cQmlMessageCatcher::Take();
        const bool loaded = view.setSource(QUrl("qrc" + path));
        EXPECT_TRUE(loaded) << path.toStdString();
        QPointer<QQuickItem> root = loaded ? view.rootObject() : nullptr;
        if (loaded) {
            EXPECT_NE(root, nullptr) << path.toStdString();
        }
        // Images and bindings settle within a bounded number of passes.
        for (int pass = 0; pass < 20; ++pass)
            QCoreApplication::processEvents();
        if (root)
            CollectQmlTextsWithoutPixelSize(path, root, unsizedTexts);
        // What a popup holds but has not made: its texts count too.
        if (root)
            for (const auto& unmade : QmlLoadUnmadePopupComponents(root))
                QmlLoadOpenComponent(path + " (a component on its popup)", unmade.first, unmade.second, unsizedTexts);
        ASSERT_TRUE(view.setSource(blank)) << path.toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(root.isNull()) << path.toStdString() << " outlived its load";
        const QStringList messages = cQmlMessageCatcher::Take();
        EXPECT_TRUE(messages.isEmpty()) << path.toStdString() << ": " << messages.join("\n").toStdString();
    }
    // Qt turns a point size into pixels by the screen's dpi while the items
    // keep the console's pixels: every text a file makes is sized in pixels.
    unsizedTexts.removeDuplicates();
    EXPECT_TRUE(unsizedTexts.isEmpty()) << unsizedTexts.size() << " texts without a pixel size:\n"
                                        << unsizedTexts.join('\n').toStdString();
}

// The program's files come compiled in its binary: a file of each bundle
// compiles on a fresh engine without its text being compiled again, which
// would leave the compiled copy in the engine's cache folder.
TEST_F(QmlLoadTest, EachBundlesFilesLoadCompiledFromTheBinary)
{
    cIPCtlrAdvancedSetupWidget::RegisterQmlTypes();
    const QString cacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/qmlcache";
    ASSERT_TRUE(cacheFolder.startsWith(TempPath())) << cacheFolder.toStdString();
    QQmlEngine engine;
    for (const char* file : {"qrc:/qml/main.qml", "qrc:/qml/controls/PEQ.qml", "qrc:/qml/TargetHighlight.qml",
                             "qrc:/LCDScreen.qml"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(QFile::exists(QUrl(file).path().prepend(':'))) << "the source stays in the bundle";
        QQmlComponent component(&engine, QUrl(file));
        for (int pass = 0; pass < 200 && component.isLoading(); ++pass)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
    }
    const QStringList compiledAtRunTime = QDir(cacheFolder).entryList({"*.qmlc"}, QDir::Files);
    EXPECT_TRUE(compiledAtRunTime.isEmpty()) << compiledAtRunTime.join(' ').toStdString();
}

// The I/O screen and the routing screen show one background picture. From a
// factor of 1 up both draw the picture's own pixels, so the pixmap cache must
// hand both the one decoded copy (one texture in a window) rather than keep
// two; below 1 the I/O screen still decodes it at its drawn size.
TEST_F(QmlLoadTest, TheIOAndRoutingScreensShareOneDecodedBackground)
{
    cPatchingMatrixWidget::RegisterQmlTypes();
    const QUrl file = QmlLoadWriteFile(TempPath() + "/twobackgrounds.qml",
                                       "import QtQuick 2.3\n"
                                       "Item {\n"
                                       "    width: 1100; height: 1700\n"
                                       "    Loader { objectName: \"ioHost\"; source: \"qrc:/IO/IOScreen.qml\" }\n"
                                       "    Loader { objectName: \"routingHost\"; y: 850;"
                                       " source: \"qrc:/Routing/RoutingScreen.qml\" }\n"
                                       "}\n");
    ASSERT_FALSE(file.isEmpty());
    const QUrl background("qrc:/Backgrounds/Background01.png");
    struct Case { double scale; bool shared; QSize ioSourceSize; };
    for (const Case& c : {Case{1.0, true, QSize(1024, 768)}, Case{1.04, true, QSize(1024, 768)},
                          Case{0.94, false, QSize(963, 722)}}) {
        SCOPED_TRACE(c.scale);
        auto* context = new QQmlContext(cQQuickWidgetWithOwnContext::GetQmlEngine()->rootContext());
        context->setContextProperty("_screenScalingFactor", c.scale);
        cQQuickWidgetWithOwnContext view(context, nullptr);
        context->setParent(&view);
        view.resize(1100, 1700);
        ASSERT_TRUE(view.setSource(file));
        view.show();
        for (int pass = 0; pass < 20; ++pass)
            QCoreApplication::processEvents();
        QQuickItem* images[2] = {};
        const char* hosts[2] = {"ioHost", "routingHost"};
        for (int i = 0; i < 2; ++i) {
            QQuickItem* host = FindItem(view.rootObject(), hosts[i]);
            ASSERT_NE(host, nullptr) << hosts[i];
            for (QQuickItem* item : host->findChildren<QQuickItem*>())
                if (item->inherits("QQuickImage") && item->property("source").toUrl() == background && !images[i])
                    images[i] = item;
            ASSERT_NE(images[i], nullptr) << hosts[i] << " shows no background";
            ASSERT_EQ(images[i]->property("status").toInt(), 1) << hosts[i] << " background not ready";
        }
        EXPECT_EQ(images[0]->property("sourceSize").toSize(), c.ioSourceSize);
        // Renders once, so the images' textures exist in the view's window.
        ASSERT_FALSE(view.grabFramebuffer().isNull());
        QSGTextureProvider* io = images[0]->textureProvider();
        QSGTextureProvider* routing = images[1]->textureProvider();
        ASSERT_TRUE(io && routing && io->texture() && routing->texture());
        EXPECT_EQ(io->texture() == routing->texture(), c.shared)
            << "I/O " << io->texture()->textureSize().width() << " x " << io->texture()->textureSize().height()
            << ", routing " << routing->texture()->textureSize().width() << " x "
            << routing->texture()->textureSize().height();
    }
}

// A list selection's popup makes its rows only from its driver's list, so a
// file made alone shows none: here a bar over the real list backend opens its
// popup on a list of three. Each row shows its text in pixels of the
// console's size, whole inside the row's picture, and the list's current row
// is the one its driver holds.
TEST_F(QmlLoadTest, TheListPopupsRowsShowTheDriversTextsInPixelsAndWhole)
{
    const QUrl file = QmlLoadWriteFile(
        TempPath() + "/listpopup.qml",
        "import QtQuick 2.3\nimport \"qrc:/qml/controls\"\n"
        "Item { id: page; width: 500; height: 400\n"
        "  ListSelectionWidget { objectName: \"bar\"; x: 20; y: 20; driver: listDriver; popupParent: page }\n"
        "}\n");
    ASSERT_FALSE(file.isEmpty());
    const QStringList rows{"Pre Fader", "Post Fader (Stereo Linked)", "Off"};
    cQMLListBoxBackend driver(nullptr, rows, {0, 1, 2}, nullptr);
    driver.setCurrentIndex(1);
    cQmlMessageCatcher::Take();
    cQQuickWidgetWithOwnContext view;
    view.GetOwnContext()->setContextProperty("listDriver", &driver);
    view.resize(500, 400);
    ASSERT_TRUE(view.setSource(file));
    view.show();
    for (int pass = 0; pass < 20; ++pass)
        QCoreApplication::processEvents();
    QQuickItem* bar = FindItem(view.rootObject(), "bar");
    ASSERT_NE(bar, nullptr);
    auto* popup = bar->property("popup").value<QQuickItem*>();
    ASSERT_NE(popup, nullptr) << "the bar makes its popup once it has a parent for it";
    popup->setVisible(true);
    for (int pass = 0; pass < 20; ++pass)
        QCoreApplication::processEvents();

    QList<QQuickItem*> texts;
    Collect(popup, "listItemText", texts);
    QStringList shown;
    for (QQuickItem* text : texts)
        shown << text->property("text").toString();
    EXPECT_EQ(shown, rows);
    const qreal scale = view.engine()->rootContext()->contextProperty("_fontScalingFactor").toReal();
    ASSERT_GT(scale, 0);
    for (QQuickItem* text : texts) {
        SCOPED_TRACE(text->property("text").toString().toStdString());
        EXPECT_EQ(text->property("font").value<QFont>().pixelSize(), qRound(12 * scale));
        const QQuickItem* row = text->parentItem();
        const QQuickItem* picture = FindItem(const_cast<QQuickItem*>(row), "listItemBackground");
        ASSERT_NE(picture, nullptr);
        EXPECT_LE(text->implicitWidth(), picture->width()) << "the text runs past its row";
        EXPECT_LE(text->implicitHeight(), picture->height()) << "the text is cut by its row";
        EXPECT_EQ(row->property("state").toString(), text->property("text") == rows[1] ? "Selected" : "Normal");
    }
    QStringList unsized;
    CollectQmlTextsWithoutPixelSize("the list popup", popup, unsized);
    EXPECT_TRUE(unsized.isEmpty()) << unsized.join('\n').toStdString();
    popup->setVisible(false);
    const QStringList messages = cQmlMessageCatcher::Take();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// The highlights', the labelled rotary's and the first-run dialog's texts,
// measured on a screen of twice the density: each line keeps its height.
TEST_F(QmlLoadTest, TextsKeepTheirHeightOnAScreenOfTwiceTheDensity)
{
    AllowError("Could not get Copy Paste Reset Manager");
    AllowError("Could not get Listen Manager");
    struct Case { const char* file; const char* textName; };
    const Case cases[] = {
        {"qrc:/qml/ListenHighlight.qml", nullptr},
        {"qrc:/qml/TargetHighlight.qml", nullptr},
        {"qrc:/qml/controls/LabelledRotary.qml", "rotaryLabel"},
        {"qrc:/qml/InitialSystemSetupDialog.qml", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        cQQuickWidgetWithOwnContext view;
        ASSERT_TRUE(view.setSource(QUrl(c.file)));
        QList<QQuickItem*> texts;
        for (QQuickItem* item : view.rootObject()->findChildren<QQuickItem*>())
            // The bundle's own texts: Qt's group box keeps a hidden one of its
            // own that only measures the title.
            if (item->inherits("QQuickText") && (!c.textName || item->objectName() == c.textName) &&
                qmlContext(item) && qmlContext(item)->baseUrl().toString().startsWith("qrc:/"))
                texts << item;
        ASSERT_FALSE(texts.isEmpty());
        for (QQuickItem* text : texts) {
            const QFont font = text->property("font").value<QFont>();
            EXPECT_EQ(QmlLoadLineHeightAtDpi(font, 192), QmlLoadLineHeightAtDpi(font, 96))
                << text->property("text").toString().toStdString();
        }
    }
    // Each view went in the pass that made it: the work its items left for
    // the next pass finds them gone and does nothing, without a script error.
    QCoreApplication::processEvents();
    const QStringList messages = cQmlMessageCatcher::Take();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// Qt turns a point size into pixels by the screen's dpi, so a text sized in
// points grows on a denser screen while the widgets, sized in pixels, keep
// the console's sizes: every bundled file sizes its texts in pixels.
TEST_F(QmlLoadTest, NoBundledFileSizesATextInPoints)
{
    const QRegularExpression points("\\bpointSize(F)?\\b");
    QStringList found;
    const QList<QPair<QString, QStringList>> sources = BundledQmlSources();
    for (const auto& [path, lines] : sources)
        for (int line = 0; line < lines.size(); ++line)
            if (points.match(lines[line]).hasMatch())
                found << QString("%1:%2: %3").arg(path).arg(line + 1).arg(lines[line].trimmed());
    EXPECT_GT(sources.size(), 100);
    EXPECT_TRUE(found.isEmpty()) << found.size() << " texts sized in points:\n" << found.join('\n').toStdString();
}

// A text left to Qt's automatic format reads a user's name such as "<b>x</b>"
// or "a<br>b" as markup: every text of the bundles says its format.
TEST_F(QmlLoadTest, EveryBundledTextSaysItsFormat)
{
    // Inline components too: a page's own text component sets the format for all its uses.
    const QRegularExpression opening("^\\s*(component\\s+\\w+\\s*:\\s*)?(Text|Label)\\s*\\{");
    const QRegularExpression format("^\\s*textFormat\\s*:");
    const QRegularExpression quoted("\"(\\\\.|[^\"\\\\])*\"");
    QStringList found;
    int texts = 0;
    for (auto [path, lines] : BundledQmlSources()) {
        for (QString& line : lines)
            line = line.replace(quoted, "\"\"").section("//", 0, 0);
        for (int start = 0; start < lines.size(); ++start) {
            if (!opening.match(lines[start]).hasMatch())
                continue;
            ++texts;
            bool said = lines[start].contains("textFormat");
            int depth = 0;
            for (int line = start; line < lines.size(); ++line) {
                if (depth == 1 && format.match(lines[line]).hasMatch())
                    said = true;
                depth += lines[line].count('{') - lines[line].count('}');
                if (depth <= 0)
                    break;
            }
            if (!said)
                found << QString("%1:%2").arg(path).arg(start + 1);
        }
    }
    EXPECT_GT(texts, 100);
    EXPECT_TRUE(found.isEmpty()) << found.size() << " texts in the automatic format:\n"
                                 << found.join('\n').toStdString();
}

TEST_F(QmlLoadTest, GroupBoxesTakeTheEditorStyle)
{
    const QUrl file = QmlLoadWriteFile(
        TempPath() + "/groupbox.qml",
        "import QtQuick 2.3\nimport QtQuick.Controls 1.3\nimport \"qrc:/qml\"\n"
        "Item { width: 300; height: 200\n"
        "  GroupBox { objectName: \"framed\"; title: \"Mix rack\"; width: 140; height: 100; style: EditorGroupBoxStyle {} }\n"
        "  GroupBox { objectName: \"flat\"; flat: true; x: 150; width: 140; height: 100; style: EditorGroupBoxStyle {} }\n"
        "}\n");
    ASSERT_FALSE(file.isEmpty());
    cQmlMessageCatcher::Take();
    cQQuickWidgetWithOwnContext view;
    ASSERT_TRUE(view.setSource(file));
    view.show();
    for (int pass = 0; pass < 20; ++pass)
        QCoreApplication::processEvents();
    auto frameOf = [&](const char* box) {
        return view.rootObject()->findChild<QQuickItem*>(box)->findChild<QQuickItem*>("groupBoxFrame");
    };
    ASSERT_NE(frameOf("framed"), nullptr);
    ASSERT_NE(frameOf("flat"), nullptr);
    EXPECT_TRUE(frameOf("framed")->isVisible());
    EXPECT_FALSE(frameOf("flat")->isVisible());
    QQuickItem* plate = view.rootObject()->findChild<QQuickItem*>("framed")->findChild<QQuickItem*>("groupBoxTitlePlate");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->property("color").value<QColor>(), QColor(75, 89, 91));
    EXPECT_TRUE(cQmlMessageCatcher::Take().isEmpty());
}

} // namespace
