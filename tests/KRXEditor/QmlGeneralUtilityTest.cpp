// The colours of the editor's strip displays: the backlight colour of each
// colour code and the text colour readable on it.
#include "KRX/KRXCommon/Names/LCDBacklightColours.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXEditor/QmlGeneralUtility.h"
#include "support/QZTestFixture.h"

#include <QMetaType>
#include <QVariant>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

namespace {

struct sLCDCase {
    int mCode;
    QColor mDisplay;
    QColor mText;
};

const QColor kWhiteText(255, 255, 255);
const QColor kBlackText(0, 0, 0);
const QColor kUnlit(45, 45, 45);

class QmlGeneralUtilityTest : public cTraceTest
{
};

TEST_F(QmlGeneralUtilityTest, EachCodeGivesItsDisplayAndAReadableText)
{
    const sLCDCase cases[] = {
        {0, kUnlit, kWhiteText},
        {1, QColor(186, 49, 59), kWhiteText},
        {2, QColor(26, 153, 77), kBlackText},
        {3, QColor(242, 231, 95), kBlackText},
        {4, QColor(4, 65, 153), kWhiteText},
        {5, QColor(160, 45, 152), kWhiteText},
        {6, QColor(73, 200, 206), kBlackText},
        {7, QColor(230, 231, 232), kBlackText},
        // Codes no surface sends: an unlit display, but black text on it.
        {8, kUnlit, kBlackText},
        {-1, kUnlit, kBlackText},
        {255, kUnlit, kBlackText},
    };
    const cQmlGeneralUtility utility;
    for (const sLCDCase& c : cases) {
        SCOPED_TRACE(c.mCode);
        EXPECT_EQ(utility.getLCDColor(c.mCode), c.mDisplay);
        EXPECT_EQ(utility.getLCDColor(c.mCode).alpha(), 255);
        EXPECT_EQ(utility.getTextColorForLCDColor(c.mCode), c.mText);
        EXPECT_EQ(utility.getTextColorForLCDColor(c.mCode).alpha(), 255);
    }
}

TEST_F(QmlGeneralUtilityTest, QmlCreatesItsOwnAndReadsTheColours)
{
    RegisterMetaTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.3\nimport QZQml 1.0\n"
                      "QtObject {\n"
                      "  property QmlGeneralUtility utility: QmlGeneralUtility {}\n"
                      "  property color display: utility.getLCDColor(3)\n"
                      "  property color text: utility.getTextColorForLCDColor(3)\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("display").value<QColor>(), QColor(242, 231, 95));
    EXPECT_EQ(object->property("text").value<QColor>(), kBlackText);
}

// The name and colour manager reports a channel's colour on the message
// thread; the touch screen's widgets hear of it on theirs, through a queued
// signal, which Qt refuses for a type it does not know by that name.
TEST_F(QmlGeneralUtilityTest, TheColourTypeOfTheChannelsQueuedSignalIsKnownByName)
{
    RegisterMetaTypes();
    const int type = QMetaType::type("eLCDBacklightColours");
    ASSERT_NE(type, int(QMetaType::UnknownType));
    const eLCDBacklightColours cyan = eLCDBacklightCyan;
    QVariant carried(type, &cyan);
    EXPECT_EQ(*static_cast<const eLCDBacklightColours*>(carried.constData()), eLCDBacklightCyan);
}

// Queued signals and QML find these types by the names they were registered
// under; a name Qt does not know refuses the connection or the property.
TEST_F(QmlGeneralUtilityTest, ThePointerAndListTypesOfTheTouchScreenAreKnownByName)
{
    RegisterMetaTypes();
    const char* const names[] = {
        "QList<cUIBankSwitcherManager::sUIStripAssignmentEvent>",
        "cFXUnit *",
        "QQmlObjectListModel<cRoutingGroup>*",
    };
    for (const char* name : names)
        EXPECT_NE(QMetaType::type(name), int(QMetaType::UnknownType)) << name;
}

} // namespace
