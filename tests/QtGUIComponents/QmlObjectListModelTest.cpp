// The QML object list model: roles from properties, row changes from notify
// signals, moves, uid lookup, ownership, and what it refuses.
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "SignalLog.h"
#include "support/QZTestFixture.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>


namespace {

// Drives the list model with small QObject items and watches it from outside, through role data,
// recorded model signals and, in one test, a QML Repeater. An item's setter emits its notify
// signal, the model turns that into dataChanged for the item's row and roles, and views update
// from there. Ownership runs through the tests as well: an item appended without a parent becomes
// the model's child and is deleted later once removed, while one with a parent stays with it.
// Items on the stack or under another owner are therefore taken out before they die.
class cModelItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY levelChanged)
public:
    // The parent decides who deletes the item: left null, the model takes it over on append.
    explicit cModelItem(const QString& name, QObject* parent = nullptr) : QObject(parent), mName(name) {}
    QString name() const { return mName; }
    void setName(const QString& name)
    {
        // Emits on a real change only, so one setter call with a new value stands for exactly one
        // notification when the tests count dataChanged.
        if (name != mName) {
            mName = name;
            emit nameChanged();
        }
    }
    // Exists for its name: "index" is reserved in QML delegates, and the role test expects the
    // model to leave it out.
    int index() const { return 0; }
    int level() const { return mLevel; }
    void setLevel(int level)
    {
        if (level != mLevel) {
            mLevel = level;
            emit levelChanged();
        }
    }
signals:
    void nameChanged();
    void levelChanged();

private:
    QString mName;
    int mLevel = 0;
};

// A QObject that is not a cModelItem, for offering the wrong type through the untyped base class.
class cOtherItem : public QObject
{
    Q_OBJECT
};

// Collects Qt warnings for one test.
class cWarningCatcher
{
public:
    // One catcher at a time: sPrevious is static, so a nested one would save Handle as the
    // previous handler and the original would never be put back.
    cWarningCatcher() { sPrevious = qInstallMessageHandler(&cWarningCatcher::Handle); }
    ~cWarningCatcher() { qInstallMessageHandler(sPrevious); }
    // The list outlives the catcher, so a test clears it before it starts counting.
    static QStringList& Messages()
    {
        static QStringList sMessages;
        return sMessages;
    }

private:
    // Messages are kept here and not passed on to the previous handler.
    static void Handle(QtMsgType, const QMessageLogContext&, const QString& message) { Messages().append(message); }
    static inline QtMessageHandler sPrevious = nullptr;
};

using tModel = QQmlObjectListModel<cModelItem>;

class QmlObjectListModelTest : public cTraceTest
{
protected:
    QStringList Names(const tModel& model) const
    {
        QStringList names;
        for (int row = 0; row < model.count(); ++row)
            names.append(model.at(row)->name());
        return names;
    }
    // The items have no parent, so the model adopts them and the tests need not delete them.
    void Fill(tModel& model, const QStringList& names)
    {
        for (const QString& name : names)
            model.append(new cModelItem(name));
    }
};

TEST_F(QmlObjectListModelTest, PropertiesBecomeRolesAndReservedNamesAreSkipped)
{
    cWarningCatcher::Messages().clear();
    // Installed before the model is made, so a warning raised by its construction is caught as
    // well as one from roleNames().
    cWarningCatcher catcher;
    tModel model;
    const QHash<int, QByteArray> roles = model.roleNames();
    // Numbering starts at Qt::UserRole, which is 256, for the object itself; the properties follow
    // in meta-object order, with the inherited objectName first.
    EXPECT_EQ(roles.value(256), "qtObject");
    EXPECT_EQ(roles.value(257), "objectName");
    EXPECT_EQ(roles.value(258), "name");
    // The skipped "index" keeps its number: it would be 259, and level stays at 260 instead of
    // moving up.
    EXPECT_FALSE(roles.contains(259));
    EXPECT_EQ(roles.value(260), "level");
    // The display role appears only when the constructor is given a property for it, as the next
    // test does.
    EXPECT_FALSE(roles.contains(Qt::DisplayRole));
    EXPECT_EQ(model.roleForName("level"), 260);
    EXPECT_EQ(model.roleForName("index"), -1);
    ASSERT_EQ(cWarningCatcher::Messages().size(), 1);
    const QString warning = cWarningCatcher::Messages().first();
    EXPECT_TRUE(warning.contains("Can't have") && warning.contains("index") &&
                warning.contains("QQmlObjectListModel<") && warning.contains("cModelItem>"))
        << warning.toStdString();
}

TEST_F(QmlObjectListModelTest, DataAndSetDataGoThroughTheProperties)
{
    // The second argument names the property that also answers for Qt::DisplayRole, so "name" can
    // be read under both 0 and 258.
    tModel model(nullptr, "name");
    auto* item = new cModelItem("kick");
    model.append(item);
    EXPECT_EQ(model.roleNames().value(Qt::DisplayRole), "display");
    const QModelIndex row = model.index(0);
    EXPECT_EQ(model.data(row, Qt::DisplayRole).toString(), "kick");
    EXPECT_EQ(model.data(row, 258).toString(), "kick");
    EXPECT_EQ(model.data(row, 256).value<QObject*>(), item);
    // Row 1 does not exist, so index(1) is itself invalid and data() gives an empty variant; 259
    // is the gap left by the skipped property.
    EXPECT_FALSE(model.data(model.index(1), 258).isValid());
    EXPECT_FALSE(model.data(row, 259).isValid());
    EXPECT_TRUE(model.setData(row, 7, 260));
    EXPECT_EQ(item->level(), 7);
    // The object role is read-only, and 999 belongs to no property.
    EXPECT_FALSE(model.setData(row, QVariant(), 256));
    EXPECT_FALSE(model.setData(row, 1, 999));
}

TEST_F(QmlObjectListModelTest, APropertyChangeReportsItsRowAndRoles)
{
    tModel model(nullptr, "name");
    Fill(model, {"a", "b"});
    auto changed = RecordSignal(&model, &QAbstractItemModel::dataChanged);
    model.at(1)->setName("renamed");
    ASSERT_EQ(int(changed->size()), 1);
    EXPECT_EQ(std::get<0>((*changed)[0]).row(), 1);
    EXPECT_EQ(std::get<1>((*changed)[0]).row(), 1);
    // One rename reports two roles, 258 for "name" and 0 for Qt::DisplayRole, because "name" is
    // the display property here; level reports 260 alone.
    EXPECT_EQ(std::get<2>((*changed)[0]), (QVector<int>{258, 0}));
    model.at(0)->setLevel(3);
    ASSERT_EQ(int(changed->size()), 2);
    EXPECT_EQ(std::get<0>((*changed)[1]).row(), 0);
    EXPECT_EQ(std::get<2>((*changed)[1]), (QVector<int>{260}));
    // A removed item is no longer heard.
    cModelItem keep("kept");
    model.append(&keep);
    // The item lives on after its removal, so its next signal shows whether the model has really
    // disconnected from it.
    model.remove(&keep);
    keep.setLevel(9);
    EXPECT_EQ(int(changed->size()), 2);
}

// The rows' changes reach a view made after the rows were added, through its
// role bindings, and so do those of a row added later: the model follows its
// items once something listens to it.
TEST_F(QmlObjectListModelTest, AViewMadeAfterTheRowsFollowsTheirChangesByRole)
{
    tModel model;
    Fill(model, {"a", "b"});
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.0\n"
                      "Item {\n"
                      "    property var rows: null\n"
                      "    property alias repeater: repeater\n"
                      "    Repeater { id: repeater; model: rows\n"
                      "        delegate: Item { property string shown: name + '/' + level } }\n"
                      "}\n",
                      QUrl("qrc:/list-model-test.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    // The cast makes the variant hold a plain QObject*, which QML can use as a model. Until this
    // assignment rows is null and the Repeater has nothing to show.
    root->setProperty("rows", QVariant::fromValue(static_cast<QObject*>(&model)));
    auto* repeater = root->property("repeater").value<QQuickItem*>();
    ASSERT_NE(repeater, nullptr);
    // Reads the text the delegates show, not the model's data, so a change that was never
    // announced would appear here as stale text.
    const auto Shown = [&] {
        QStringList shown;
        const int count = repeater->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem* item = nullptr;
            // Called by name through the meta-object, since the Repeater is held only as a
            // QQuickItem.
            QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
            shown.append(item ? item->property("shown").toString() : QString("none"));
        }
        return shown;
    };
    EXPECT_EQ(Shown(), (QStringList{"a/0", "b/0"}));
    model.at(1)->setName("renamed");
    model.at(0)->setLevel(4);
    // No event loop runs in between: the signal updates the role bindings directly.
    EXPECT_EQ(Shown(), (QStringList{"a/4", "renamed/0"}));
    model.append(new cModelItem("c"));
    model.at(2)->setLevel(7);
    EXPECT_EQ(Shown(), (QStringList{"a/4", "renamed/0", "c/7"}));
    root.reset();
}

// The target is a gap counted in the rows as they stand before the move: the item goes in front of
// the row that has that number. For 0 to 3, A goes in front of D and ends up in row 2; 4, the row
// count, means the end.
TEST_F(QmlObjectListModelTest, MoveFollowsTheRowCountedBeforeTheMove)
{
    struct sCase
    {
        int mFrom, mTo;
        QStringList mAfter;
        // False where the order would not change: a row moved onto itself, or in front of its own
        // successor as in 1 to 2. Such a move must emit no rowsMoved.
        bool mAnnounced;
    };
    const sCase cases[] = {
        {0, 3, {"B", "C", "A", "D"}, true},
        {3, 0, {"D", "A", "B", "C"}, true},
        {0, 4, {"B", "C", "D", "A"}, true},
        {2, 2, {"A", "B", "C", "D"}, false},
        {1, 2, {"A", "B", "C", "D"}, false},
    };
    for (const sCase& c : cases) {
        tModel model;
        Fill(model, {"A", "B", "C", "D"});
        auto moved = RecordSignal(&model, &QAbstractItemModel::rowsMoved);
        auto counted = RecordSignal(&model, &QQmlObjectListModelBase::countChanged);
        model.move(c.mFrom, c.mTo);
        EXPECT_EQ(Names(model), c.mAfter) << c.mFrom << "->" << c.mTo;
        EXPECT_EQ(int(moved->size()), c.mAnnounced ? 1 : 0) << c.mFrom << "->" << c.mTo;
        EXPECT_EQ(int(counted->size()), 0);
    }
}

TEST_F(QmlObjectListModelTest, OutOfRangeAndRepeatedAddsAreRefused)
{
    tModel model;
    Fill(model, {"A", "B"});
    auto counted = RecordSignal(&model, &QQmlObjectListModelBase::countChanged);
    auto inserted = RecordSignal(&model, &QAbstractItemModel::rowsInserted);

    // Null, a foreign type and a remove outside the rows are dropped without adding a row or
    // changing the count.
    model.append(static_cast<cModelItem*>(nullptr));
    cOtherItem stranger;
    // Goes through the base class because the typed append does not accept a cOtherItem.
    static_cast<QQmlObjectListModelBase&>(model).append(&stranger);
    model.remove(-1);
    model.remove(2);
    EXPECT_EQ(int(counted->size()), 0);

    // With two rows an insert may name 0, 1 or 2, where 2 appends; hence 3 and -1 are refused.
    ExpectError("List model insert at 3 outside 0..2 refused");
    ExpectError("List model insert at -1 outside 0..2 refused");
    cModelItem outside("X");
    model.insert(3, &outside);
    model.insert(-1, &outside);
    ExpectError("List model already holds this item");
    model.append(model.at(0));
    // 2 is a valid target but not a valid source, since the last row is 1; in the second case the
    // target 3 lies past the end.
    ExpectError("List model move of row 2 to 0 outside 0..2 refused");
    ExpectError("List model move of row 0 to 3 outside 0..2 refused");
    model.move(2, 0);
    model.move(0, 3);
    EXPECT_EQ(Names(model), (QStringList{"A", "B"}));
    EXPECT_EQ(int(counted->size()), 0);
    EXPECT_EQ(int(inserted->size()), 0);

    model.insert(2, &outside);
    model.prepend(new cModelItem("P"));
    EXPECT_EQ(Names(model), (QStringList{"P", "A", "B", "X"}));
    // One for the insert and one for the prepend; the refused calls added nothing.
    EXPECT_EQ(int(counted->size()), 2);
    // Once removed or cleared, an item may be listed again.
    model.remove(&outside);
    model.insert(1, &outside);
    EXPECT_EQ(Names(model), (QStringList{"P", "X", "A", "B"}));
    model.clear();
    model.append(&outside);
    EXPECT_EQ(Names(model), (QStringList{"X"}));
    // The item is declared after the model and so destroyed first; this leaves no row pointing at
    // it.
    model.remove(&outside);
}

TEST_F(QmlObjectListModelTest, AListAppendsAsOneInsertionLeavingOutRepeats)
{
    tModel model;
    Fill(model, {"A"});
    auto counted = RecordSignal(&model, &QQmlObjectListModelBase::countChanged);
    auto inserted = RecordSignal(&model, &QAbstractItemModel::rowsInserted);
    QObject owner;
    auto* kept = new cModelItem("K", &owner);
    auto* fresh = new cModelItem("F");
    // The item already held and a repeat inside the list are left out, logged.
    ExpectError("List model already holds this item");
    // Of five entries only K and F are new, so one insertion covers rows 1 to 2 and the count is
    // announced once.
    model.append(QList<cModelItem*>{kept, model.at(0), fresh, kept, nullptr});
    EXPECT_EQ(Names(model), (QStringList{"A", "K", "F"}));
    ASSERT_EQ(int(inserted->size()), 1);
    EXPECT_EQ(std::get<1>(inserted->at(0)), 1);
    EXPECT_EQ(std::get<2>(inserted->at(0)), 2);
    EXPECT_EQ(int(counted->size()), 1);
    // An existing parent is respected, while the parentless item is taken over by the model.
    EXPECT_EQ(kept->parent(), &owner);
    EXPECT_EQ(fresh->parent(), &model);
    // Nothing to add: no announcement.
    model.append(QList<cModelItem*>{});
    // The only entry is already held, so nothing is left after filtering and no empty insertion
    // may be announced.
    model.append(QList<cModelItem*>{fresh});
    EXPECT_EQ(int(inserted->size()), 1);
    EXPECT_EQ(int(counted->size()), 1);
    // Its owner is destroyed before the model, and would delete the item while it was still
    // listed.
    model.remove(kept);
}

TEST_F(QmlObjectListModelTest, ClearAnnouncesOnceAndOnlyWhenSomethingGoes)
{
    tModel model;
    auto counted = RecordSignal(&model, &QQmlObjectListModelBase::countChanged);
    model.clear();
    EXPECT_EQ(int(counted->size()), 0);
    Fill(model, {"A", "B", "C"});
    // Drops the three announcements made by filling, so that the next count belongs to clear()
    // alone.
    counted->clear();
    model.clear();
    EXPECT_EQ(int(counted->size()), 1);
    EXPECT_TRUE(model.isEmpty());
    EXPECT_EQ(model.getFirst(), nullptr);
    EXPECT_EQ(model.getLast(), nullptr);
}

TEST_F(QmlObjectListModelTest, AdoptedItemsAreDeletedLaterOthersAreKept)
{
    QObject owner;
    auto* owned = new cModelItem("owned", &owner);
    // A QPointer turns null when its object is deleted, which makes the moment of deletion
    // visible.
    QPointer<cModelItem> adopted = new cModelItem("adopted");
    tModel model;
    model.append(owned);
    model.append(adopted.data());
    EXPECT_EQ(adopted->parent(), &model);
    EXPECT_EQ(model.getFirst(), owned);
    EXPECT_EQ(model.getLast(), adopted.data());
    EXPECT_TRUE(model.contains(owned));
    EXPECT_EQ(model.indexOf(adopted.data()), 1);
    const QVariantList list = model.toVarArray();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[1].value<cModelItem*>(), adopted.data());

    // Both ways of removing are used: by row for the adopted item, by pointer for the owned one.
    model.remove(1);
    model.remove(owned);
    // Still valid while the removal is announced; gone once the loop runs.
    EXPECT_FALSE(adopted.isNull());
    // Deferred deletes are not delivered by themselves while no event loop runs, so they are sent
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(adopted.isNull());
    EXPECT_EQ(owned->parent(), &owner);
}

TEST_F(QmlObjectListModelTest, UidFindsTheItemAndFollowsRenames)
{
    // The third argument names the property used as the lookup key; the empty second one leaves
    // the display role unset.
    tModel model(nullptr, QByteArray(), "name");
    Fill(model, {"x", "z"});
    cModelItem* first = model.at(0);
    EXPECT_EQ(model.get(QString("x")), first);
    first->setName("y");
    // A rename must drop the old key as well as add the new one, or "x" would still find the item.
    EXPECT_EQ(model.get(QString("x")), nullptr);
    EXPECT_EQ(model.get(QString("y")), first);
    model.remove(0);
    // Removal takes the key out too, so the lookup cannot return an item that is about to be
    // deleted; the remaining item is found although its row moved from 1 to 0.
    EXPECT_EQ(model.get(QString("y")), nullptr);
    EXPECT_EQ(model.get(QString("z")), model.at(0));
}

} // namespace

#include "QmlObjectListModelTest.moc"
