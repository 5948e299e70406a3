// The QML plumbing of the editor: the list model of objects and the view with
// a context of its own on the shared engine.
#include "QtGUIComponents/qml/QMLEngineManager.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"
#include "support/QZTestFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlContext>
#include <QQuickItem>

namespace {

// Checks object rows in a list model and QML files loaded into views that share one engine. The
// model test fills its rows with small objects whose two values are fixed at construction and
// exposed as properties, which the model offers as roles. The view tests write their QML to a
// temporary folder, load it with setSource and read the results back as properties of the root
// item. Since Q_OBJECT stands in a source file here, the moc output is included at the end.
class cListItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(int level READ level CONSTANT)
public:
    // The parent defaults to null, and that decides ownership in the model test: a parentless item
    // is adopted by the model, while one with a parent keeps it.
    cListItem(const QString& label, int level, QObject* parent = nullptr)
        : QObject(parent), mLabel(label), mLevel(level)
    {
    }
    QString label() const { return mLabel; }
    int level() const { return mLevel; }

private:
    QString mLabel;
    int mLevel;
};

class QmlComponentsTest : public cQZNetTest
{
protected:
    // The file is closed, and so flushed, when the local QFile goes out of scope, before the
    // caller can load the returned address.
    QUrl WriteQml(const QString& name, const QByteArray& text)
    {
        const QString path = TempPath() + "/" + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text);
        return QUrl::fromLocalFile(path);
    }
};

TEST_F(QmlComponentsTest, ListModelRowsRolesAndOwnership)
{
    QQmlObjectListModel<cListItem> model(nullptr, "label");
    QObject keeper;
    auto* kept = new cListItem("kept", 1, &keeper);
    model.append(new cListItem("first", 3));
    model.append(kept);
    // Inserting at 0 shifts the others down, so the rows are now zero, first, kept.
    model.insert(0, new cListItem("zero", 7));
    ASSERT_EQ(model.count(), 3);
    EXPECT_EQ(model.at(0)->label(), "zero");
    // Valid rows are 0 to 2; get answers null on either side, including at the count itself.
    EXPECT_EQ(model.get(-1), nullptr);
    EXPECT_EQ(model.get(3), nullptr);
    EXPECT_EQ(kept->parent(), &keeper);
    EXPECT_EQ(model.at(1)->parent(), &model);

    const QHash<int, QByteArray> roles = model.roleNames();
    // QHash::key gives 0, which is Qt::DisplayRole, for a name it lacks; the label "first" would
    // then convert to 0 and not match 3.
    const int levelRole = roles.key("level");
    const int objectRole = roles.key("qtObject");
    EXPECT_EQ(model.data(model.index(1), levelRole).toInt(), 3);
    EXPECT_EQ(model.data(model.index(2), objectRole).value<QObject*>(), kept);
    EXPECT_EQ(model.data(model.index(0), Qt::DisplayRole).toString(), "zero");

    // Row 2 is the item owned by keeper, so it must outlive its removal; row 5 is past the end and
    // changes nothing.
    model.remove(2);
    model.remove(5);
    EXPECT_EQ(model.count(), 2);
    EXPECT_EQ(kept->parent(), &keeper);
}

TEST_F(QmlComponentsTest, EachViewSeesOnlyItsOwnContextProperties)
{
    const QUrl url = WriteQml("probe.qml", "import QtQuick 2.15\nItem { property string seen: _name }\n");
    cQQuickWidgetWithOwnContext first;
    cQQuickWidgetWithOwnContext second;
    EXPECT_EQ(first.engine(), second.engine());
    EXPECT_EQ(first.engine(), cQMLEngineManager::Instance()->GetEngine());
    // Set before loading, because the binding to _name is evaluated while the item is created.
    first.GetOwnContext()->setContextProperty("_name", "first");
    second.GetOwnContext()->setContextProperty("_name", "second");
    ASSERT_TRUE(first.setSource(url));
    ASSERT_TRUE(second.setSource(url));
    EXPECT_EQ(first.rootObject()->property("seen").toString(), "first");
    EXPECT_EQ(second.rootObject()->property("seen").toString(), "second");
    // A second file replaces the first.
    const QUrl other = WriteQml("other.qml", "import QtQuick 2.15\nItem { objectName: \"other\" }\n");
    ASSERT_TRUE(first.setSource(other));
    EXPECT_EQ(first.rootObject()->objectName(), "other");
}

TEST_F(QmlComponentsTest, ABrokenFileIsReportedAndLeavesTheViewEmpty)
{
    // The binding has no value and the brace is never closed, so the text fails to parse.
    const QUrl url = WriteQml("broken.qml", "import QtQuick 2.15\nItem { width: \n");
    cQQuickWidgetWithOwnContext view;
    ExpectError("Could not load ");
    EXPECT_FALSE(view.setSource(url));
    EXPECT_EQ(view.rootObject(), nullptr);
}

// The connection page's state machine takes its transitions by guards; Qt
// keeps such a file's compiled form past the engine's end, which the leak
// check's rule for Qt's own allocations must cover (this test, under the
// sanitizers, fails at exit where it does not).
TEST_F(QmlComponentsTest, ADeclarativeStateMachineFollowsItsGuards)
{
    const QUrl url = WriteQml("guarded.qml", R"(
import QtQuick 2.5
import QtQml.StateMachine 1.0 as DSM
Item {
    id: root
    signal go(bool yes)
    property string step: ""
    DSM.StateMachine {
        running: true
        initialState: idle
        DSM.State {
            id: idle
            onEntered: root.step = "idle"
            DSM.SignalTransition { signal: root.go; guard: yes; targetState: busy }
        }
        DSM.State {
            id: busy
            onEntered: root.step = "busy"
            DSM.SignalTransition { signal: root.go; guard: !yes; targetState: idle }
        }
    }
}
)");
    cQQuickWidgetWithOwnContext view;
    ASSERT_TRUE(view.setSource(url));
    QObject* root = view.rootObject();
    ASSERT_NE(root, nullptr);
    // The machine starts and takes its transitions on posted events.
    auto settle = [] {
        // Handling one event can post another, so the queue is run a fixed few times.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    settle();
    EXPECT_EQ(root->property("step").toString(), "idle");
    struct Case { bool yes; const char* state; };
    // Order matters, as each case starts in the state the last one left: false keeps idle, true
    // moves to busy, a second true fails the guard !yes and stays, false returns to idle.
    const Case cases[] = {{false, "idle"}, {true, "busy"}, {true, "busy"}, {false, "idle"}};
    for (const Case& c : cases) {
        // The signal exists only in the QML, so it is emitted by name through the meta-object.
        QMetaObject::invokeMethod(root, "go", Q_ARG(bool, c.yes));
        settle();
        EXPECT_EQ(root->property("step").toString(), c.state) << c.yes;
    }
}

} // namespace

#include "QmlComponentsTest.moc"
