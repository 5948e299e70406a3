// The dot-matrix display's layout on a driver double: the program registers
// no dot-matrix driver, so the test gives QML one with the two members the
// display reads.
#include "QmlControlsTestSupport.h"

#include <QImage>
#include <QQmlEngine>
#include <QVariantList>

class cDotMatrixDriverDouble : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName MEMBER mNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(QVariantList bitData MEMBER mBitData NOTIFY bitDataChanged)
public:
    using QObject::QObject;
    QString mNetObjectName;
    QVariantList mBitData;

signals:
    void netObjectNameChanged();
    void bitDataChanged();
};

namespace {

using QmlDotMatrixDisplayTest = cQmlControlsFixture;

TEST_F(QmlDotMatrixDisplayTest, EachByteIsAColumnOfEightDotsFirstBitAtTheTop)
{
    qmlRegisterType<cDotMatrixDriverDouble>("QZDrivers", 1, 0, "DotMatrixDriver");
    QQuickItem* root = Load("Item { width: 500; height: 300\n"
                            "  property alias screen: lcd\n"
                            "  DotMatrixDisplay { id: lcd; width: 120; height: 300; aspectLength: 6; aspectHeight: 16;"
                            " netObjectName: \"LCD 1\" }\n}\n");
    ASSERT_NE(root, nullptr);
    auto* screen = root->property("screen").value<QQuickItem*>();
    auto* driver = screen->findChild<cDotMatrixDriverDouble*>("driver");
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->mNetObjectName, "LCD 1");

    // Two rows of six bytes; byte 7 is the second row's second column, and
    // its bit 2 the third dot down it.
    QVariantList bits;
    for (int i = 0; i < 2 * 6 * 8; ++i)
        bits.append(i == 7 * 8 + 2);
    driver->setProperty("bitData", bits);
    Settle();
    // The print area is 108 x 288 about the middle: dots of 18 pixels.
    auto centre = [](int column, int row) { return QPoint(6 + column * 18 + 9, 6 + row * 18 + 9); };
    const QImage frame = mView->grabFramebuffer();
    EXPECT_EQ(QColor(frame.pixel(centre(1, 10))), QColor("#303030"));
    for (const QPoint& unset : {centre(1, 9), centre(1, 11), centre(2, 10), centre(1, 2)})
        EXPECT_EQ(QColor(frame.pixel(unset)), QColor("#63E97E")) << unset.x() << "," << unset.y();
}

} // namespace

#include "QmlDotMatrixDisplayTest.moc"
