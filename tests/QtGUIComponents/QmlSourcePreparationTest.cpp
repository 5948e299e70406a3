// A file prepared on the engine's loader thread ahead of its load: the view's
// load takes what was compiled instead of reading the files again.
#include "QmlControlsTestSupport.h"
#include "QtGUIComponents/qml/QmlSourcePreparation.h"
#include "support/TestFiles.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QDir>

namespace {

using QmlSourcePreparationTest = cQmlControlsFixture;

// A page using a type of its own folder, each in the version given.
QUrl WritePage(const QString& folder, const char* colour, const char* version)
{
    WriteTestFile(folder, "Part.qml",
                  QByteArray("import QtQuick 2.3\nItem { objectName: \"part\"; property string version: \"") + version +
                      "\" }\n");
    return QUrl::fromLocalFile(WriteTestFile(
        folder, "page.qml",
        QByteArray("import QtQuick 2.3\nRectangle { color: \"") + colour + "\"\n  Part {}\n}\n"));
}

// The loader hands its result back through this thread's loop.
bool WaitUntilCompiled(const cQmlSourcePreparation& preparation)
{
    QDeadlineTimer deadline(20000);
    while (preparation.IsLoading() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return !preparation.IsLoading();
}

TEST_F(QmlSourcePreparationTest, TheLoadUsesWhatThePreparationCompiled)
{
    // A folder of its own: the engine keeps every file it has compiled.
    const QString folder = TempPath() + "/prepared";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QUrl url = WritePage(folder, "#102030", "first");
    cQmlSourcePreparation preparation(cQQuickWidgetWithOwnContext::GetQmlEngine(), url, "import QtQuick 2.3\n");
    EXPECT_EQ(preparation.GetUrl(), url);
    ASSERT_TRUE(WaitUntilCompiled(preparation));
    ASSERT_TRUE(preparation.IsReady());
    // The files change on the disk after their compile: a load that read
    // them again would show the second version.
    WritePage(folder, "#405060", "second");

    cQQuickWidgetWithOwnContext view;
    ASSERT_TRUE(view.setSource(url));
    QQuickItem* root = view.rootObject();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->property("color").value<QColor>(), QColor("#102030"));
    QObject* part = root->findChild<QObject*>("part");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->property("version").toString(), "first") << "the type the page uses was compiled with it";
    EXPECT_TRUE(cControlMessages::Messages().isEmpty()) << cControlMessages::Messages().join('\n').toStdString();
}

} // namespace
