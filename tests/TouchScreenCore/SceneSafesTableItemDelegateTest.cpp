// The scene tables' cell delegates: the base's fixed sizes, its toggle on a
// release and its silence on tool tips; the safes delegate's "Safe" buttons,
// centred at their own size, blank where no cell is, and labelled by role 9
// where a cell carries its own text.
#include "KRX/TouchScreen/Forms/Scenes/SceneSafesTableItemDelegate.h"
#include "KeyboardTestSupport.h"

#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

namespace {

class SceneSafesTableItemDelegateTest : public cKeyboardTest
{
protected:
    // One cell painted into a transparent picture of the given size.
    QImage Paint(const cSceneSafesTableItemDelegate& delegate, const QModelIndex& index, QSize size = {160, 50})
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(QPoint(0, 0), size);
        delegate.paint(&painter, option, index);
        return image;
    }
};

TEST_F(SceneSafesTableItemDelegateTest, SizesAreFixedAndTheCellPicturesFollowTheScreen)
{
    cSceneSafesTableItemDelegate delegate;
    EXPECT_EQ(delegate.sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(110, 30));
    EXPECT_EQ(delegate.ItemSizeHint(), QSize(100, 30));
    EXPECT_EQ(delegate.GetOnPixmap().size(), QSize(100, 30));
    EXPECT_EQ(delegate.GetOffPixmap().size(), QSize(100, 30));
    EXPECT_NE(delegate.GetOnPixmap().toImage(), delegate.GetOffPixmap().toImage());
    cScreenScaling::ResetForTests();
    cScreenScaling::SetScalingFactor(1.5);
    EXPECT_EQ(delegate.ItemSizeHint(), QSize(150, 45));
    EXPECT_EQ(delegate.sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(110, 30));
    cScreenScaling::ResetForTests();
}

TEST_F(SceneSafesTableItemDelegateTest, ARelease_NotAPress_TogglesTheCellOnceAndToolTipsAreSwallowed)
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), false);
    cSceneSafesTableItemDelegate delegate;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_FALSE(delegate.editorEvent(&press, &model, QStyleOptionViewItem(), model.index(0, 0)));
    EXPECT_EQ(model.data(model.index(0, 0)), QVariant(false));
    EXPECT_TRUE(delegate.editorEvent(&release, &model, QStyleOptionViewItem(), model.index(0, 0)));
    EXPECT_EQ(model.data(model.index(0, 0)).toBool(), true);
    EXPECT_TRUE(delegate.editorEvent(&release, &model, QStyleOptionViewItem(), model.index(0, 0)));
    EXPECT_EQ(model.data(model.index(0, 0)).toBool(), false);

    QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), QPoint(5, 5));
    EXPECT_FALSE(delegate.event(&tip));
}

TEST_F(SceneSafesTableItemDelegateTest, CellsPaintTheirStateCentredAndTheirOwnLabel)
{
    cSceneSafesTableItemDelegate delegate;
    QStandardItemModel model(1, 5);
    model.setData(model.index(0, 1), true);
    model.setData(model.index(0, 2), false);
    model.setData(model.index(0, 3), true);
    model.setData(model.index(0, 3), QString("Lumo 3"), cSceneSafesTableItemDelegate::kLabelRole);
    model.setData(model.index(0, 4), true);
    model.setData(model.index(0, 4), QString(), cSceneSafesTableItemDelegate::kLabelRole);

    // No cell: nothing at all.
    QImage blank(QSize(160, 50), QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    EXPECT_EQ(Paint(delegate, model.index(0, 0)), blank);

    const QImage on = Paint(delegate, model.index(0, 1));
    const QImage off = Paint(delegate, model.index(0, 2));
    EXPECT_NE(on, blank);
    EXPECT_NE(on, off);
    // At its own size, centred: (160 - 100) / 2 and (50 - 30) / 2; nothing outside it.
    const QImage face = delegate.GetOnPixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(on.pixel(30 + 3, 10 + 3), face.pixel(3, 3));
    EXPECT_EQ(qAlpha(on.pixel(29, 25)), 0);
    EXPECT_EQ(qAlpha(on.pixel(130, 25)), 0);
    EXPECT_EQ(qAlpha(on.pixel(80, 9)), 0);

    // Its own text replaces "Safe"; an empty one leaves "Safe".
    EXPECT_NE(Paint(delegate, model.index(0, 3)), on);
    EXPECT_EQ(Paint(delegate, model.index(0, 4)), on);
}

} // namespace
