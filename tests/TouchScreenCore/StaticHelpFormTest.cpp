// The plain help page: its size, its tag, and a panel of the page's style
// filling it with nothing inside.
#include "KRX/TouchScreen/Forms/StaticHelpForm.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "UnitPanelsTestSupport.h"

#include <QHBoxLayout>
#include <QImage>
#include <QWidget>

#include <memory>

namespace {

class StaticHelpFormTest : public cUnitPanelsTest
{
};

TEST_F(StaticHelpFormTest, AGreyBluePanelFillsThePageUnderItsHelpTag)
{
    auto form = std::make_unique<cStaticHelpForm>("Some help text", "MixerConfig", nullptr);
    form->show();
    EXPECT_EQ(form->objectName(), "cStaticHelpForm");
    EXPECT_EQ(form->size(), QSize(790, 510));
    EXPECT_EQ(form->GetHelpTag(), "MixerConfig");
    const Ui_cStaticHelpForm* ui = form->GetUi();
    ASSERT_NE(ui->mPanel, nullptr);
    EXPECT_EQ(ui->mPanel->objectName(), "mPanel");
    EXPECT_EQ(ui->mPanel->GetBaseStyle(), "GREY_BLUE_BACKGROUND_SILVER_BORDER");
    EXPECT_EQ(ui->mPanel->geometry(), QRect(0, 0, 790, 510));
    EXPECT_EQ(ui->mMainLayout->spacing(), 5);
    EXPECT_EQ(ui->mMainLayout->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(ui->horizontalLayout->objectName(), "horizontalLayout");
    EXPECT_EQ(ui->horizontalLayout->spacing(), 5);
    EXPECT_EQ(ui->horizontalLayout->contentsMargins(), QMargins(10, 10, 10, 10));
    EXPECT_EQ(ui->horizontalLayout->count(), 0);

    // The page shows exactly a panel of that style alone, and a page under
    // another tag looks the same.
    QWidget host;
    host.resize(790, 510);
    auto* alone = new cStyledPanel(&host);
    alone->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    alone->setGeometry(0, 0, 790, 510);
    host.show();
    const QImage page = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(page, host.grab().toImage().convertToFormat(QImage::Format_RGB32));
    cStaticHelpForm other("", "Network", nullptr);
    other.show();
    EXPECT_EQ(other.grab().toImage().convertToFormat(QImage::Format_RGB32), page);
    // Not a blank picture: the border differs from the middle.
    EXPECT_NE(page.pixel(0, 255), page.pixel(395, 255));
}

} // namespace
