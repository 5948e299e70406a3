// The title bar: its background made again after a size or colour change,
// the title centred and the sub-title drawn only when set.
#include "KRX/KRXQtGUIComponents/ToolbarWidget.h"
#include "GraphicsFixture.h"

namespace {

// Counts the backgrounds it is asked to make; a flat grey background.
class CountingToolbar : public cToolbarWidget
{
public:
    using cToolbarWidget::cToolbarWidget;
    int mMade = 0;

protected:
    void CreatePixmaps() override
    {
        ++mMade;
        mBackground = QPixmap(size());
        mBackground.fill(QColor(90, 90, 90));
    }
    QPixmap GetBackgroundPixmap() const override { return mBackground; }

private:
    QPixmap mBackground;
};

class ToolbarWidgetTest : public cGraphicsTest
{
protected:
    // Columns of the picture that differ from the background grey.
    static QList<int> InkColumns(const QImage& image)
    {
        QList<int> columns;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) != qRgb(90, 90, 90)) {
                    columns.append(x);
                    break;
                }
        return columns;
    }
};

TEST_F(ToolbarWidgetTest, BackgroundIsMadeAgainOnlyWhenOutdated)
{
    CountingToolbar bar(nullptr);
    bar.resize(400, 40);
    bar.show();
    bar.SetTitle("Mixer");
    bar.grab();
    const int first = bar.mMade;
    EXPECT_GE(first, 1);
    bar.SetTitle("Scenes");
    bar.grab();
    EXPECT_EQ(bar.mMade, first) << "a new title keeps the background";
    bar.SetForegroundColour(Qt::white);
    bar.grab();
    EXPECT_EQ(bar.mMade, first + 1);
    bar.resize(500, 40);
    bar.grab();
    EXPECT_EQ(bar.mMade, first + 2);
}

TEST_F(ToolbarWidgetTest, TitleCentredAndSubTitleAfterIt)
{
    CountingToolbar bar(nullptr);
    bar.resize(600, 40);
    bar.SetForegroundColour(Qt::white);
    bar.SetTitle("Scenes");
    const QList<int> titleOnly = InkColumns(bar.grab().toImage());
    ASSERT_FALSE(titleOnly.isEmpty());
    EXPECT_NEAR((titleOnly.first() + titleOnly.last()) / 2.0, 300, 3);

    bar.SetSubTitle("Recall");
    const QList<int> both = InkColumns(bar.grab().toImage());
    // The sub-title starts at 1.35 title widths + 11 from the bar's left.
    const int titleWidth = titleOnly.last() - titleOnly.first() + 1;
    EXPECT_LT(both.first(), titleOnly.first());
    EXPECT_NEAR(both.first(), cToolbarWidget::SubTitleLeft(titleWidth), 4);
    EXPECT_EQ(cToolbarWidget::SubTitleLeft(100), 146);

    cTitleToolbar title(nullptr);
    title.resize(200, 30);
    title.grab();
    EXPECT_FALSE(title.ArePixmapsOutdated());
}

} // namespace
