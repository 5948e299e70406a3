// The option card host: a tab per I/O port of the unit, each port's page
// naming the card the option card manager reports and holding the card's
// own page (Vek, MADI, the Waves Mk 3 logo) or none.
#include "KRX/TouchScreen/Forms/Setup/Audio/MADIOptionCardForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/OptionCardForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/OptionCardParentForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/VekOptionCardForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/WavesOptionCardForm.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "support/ProbeNetObject.h"
#include "ChannelModelTestSupport.h"

#include <QPointer>

#include <memory>

namespace {

class OptionCardPagesTest : public cChannelModelTest
{
protected:
    void DestroyObjects() override
    {
        DestroyPages();
        mMADICard.reset();
        mVekStatus.reset();
        cChannelModelTest::DestroyObjects();
    }
    void DestroyPages() { mHolderWidget.reset(); }
    cOptionCardParentForm* Host(bool surface)
    {
        auto* host = new cOptionCardParentForm(surface, nullptr);
        mHolderWidget = std::make_unique<cFormHolder>(eTouchScreenUnified, host, QSize(790, 600));
        mHolderWidget->show();
        LinkAll();
        Pump();
        return host;
    }
    static QStringList Tabs(const cOptionCardParentForm* host)
    {
        QStringList labels;
        for (cTab* tab : host->GetTabGroup()->GetTabs())
            labels << tab->GetLabel();
        return labels;
    }
    cUIOptionCardManager* Cards() const { return cUIManagerHolder::Instance()->GetUIOptionCardManager(); }

    std::unique_ptr<cFormHolder> mHolderWidget;
    std::unique_ptr<cProbeNetObject> mMADICard;
    std::unique_ptr<cProbeNetObject> mVekStatus;
};

TEST_F(OptionCardPagesTest, TheRackHasThreePortsTheSurfaceTwoAndAnUnreportedPortIsNotDetected)
{
    cOptionCardParentForm* rack = Host(false);
    EXPECT_EQ(Tabs(rack), QStringList({"I/O Port 1", "I/O Port 2", "I/O Port 3"}));
    EXPECT_EQ(rack->GetUi().mTabWidget->GetActiveTab(), rack->GetTabGroup()->GetTab(0));
    ASSERT_EQ(rack->GetPortPages().size(), 3);
    EXPECT_TRUE(rack->GetPortPages()[0]->isVisible());
    EXPECT_EQ(rack->GetPortPages()[2]->GetPort(), 2);
    EXPECT_EQ(rack->GetHelpTag(), "IOPort");
    EXPECT_EQ(rack->GetPortPages()[1]->GetUi().mOptionCardTypeLabel->GetText().toStdString(), "Not Detected");
    EXPECT_EQ(rack->GetPortPages()[1]->GetCardPage(), nullptr);

    cOptionCardParentForm* surface = Host(true);
    EXPECT_EQ(Tabs(surface), QStringList({"I/O Port 4", "I/O Port 5"}));
    EXPECT_EQ(surface->GetPortPages()[1]->GetPort(), 4);
}

TEST_F(OptionCardPagesTest, EachCardTypeGetsItsNameAndPage)
{
    // The engine's set-up object of a MADI card in port 2.
    mMADICard = std::make_unique<cProbeNetObject>("MADI Set-up Option Card, 02", 8);
    // The engine's status of a Vek card in port 1, which the card's record follows.
    mVekStatus = std::make_unique<cProbeNetObject>("Vek Option Card Status. Option Card, 01", 8);
    for (UWORD p = 0; p < 8; ++p) {
        mMADICard->SetParameter(UWORD(4096 + p), {0}, false);
        mVekStatus->SetParameter(UWORD(4096 + p), {0}, false);
    }
    ASSERT_NE(Cards(), nullptr);
    // Card IDs as the rack's discovery reports them, for ports 1 to 3 in turn.
    struct sCase {
        UBYTE mCardID;
        const char* mName;
        const char* mPage; // class of the card page; null for none
    };
    const sCase cases[] = {
        {3, "Vek", "cVekOptionCardForm"}, {4, "MADI", "cMADIOptionCardForm"}, {11, "Dante", nullptr},
        {14, "Waves", nullptr},           {18, "Waves Mk 3", "cWavesOptionCardForm"}, {0, "No I/O Port Card Fitted", nullptr},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        // The MADI card sits in port 2, the others in port 1.
        const UBYTE port = c.mCardID == 4 ? 1 : 0;
        Cards()->OptionCardIDReceived(port, c.mCardID);
        LinkAll();
        cOptionCardParentForm* rack = Host(false);
        cOptionCardForm* page = rack->GetPortPages()[port];
        EXPECT_EQ(page->GetUi().mOptionCardTypeLabel->GetText().toStdString(), c.mName);
        QWidget* card = page->GetCardPage();
        if (c.mPage) {
            ASSERT_NE(card, nullptr);
            EXPECT_STREQ(card->metaObject()->className(), c.mPage);
        } else {
            EXPECT_EQ(card, nullptr);
        }
        if (auto* waves = qobject_cast<cWavesOptionCardForm*>(card)) {
            // The logo is drawn at its own size: the widget grows to it.
            EXPECT_EQ(waves->GetUi().mImageWidget->geometry(), QRect(50, 50, 267, 138));
            EXPECT_FALSE(waves->GetUi().mImageWidget->GetPixmap().isNull());
        }
        DestroyPages();
    }
}

// A card reported again while the host is open: the port's page is made anew,
// and the old card page's drop-down leaves nothing on the host (its popup,
// list and driver, its place among the host's drop-downs).
TEST_F(OptionCardPagesTest, ACardReportedWhileOpenRebuildsThePortPageAndLeavesNothingBehind)
{
    mVekStatus = std::make_unique<cProbeNetObject>("Vek Option Card Status. Option Card, 01", 8);
    mMADICard = std::make_unique<cProbeNetObject>("MADI Set-up Option Card, 01", 8);
    for (UWORD p = 0; p < 8; ++p) {
        mVekStatus->SetParameter(UWORD(4096 + p), {0}, false);
        mMADICard->SetParameter(UWORD(4096 + p), {0}, false);
    }
    Cards()->OptionCardIDReceived(0, 3);
    LinkAll();
    cOptionCardParentForm* rack = Host(false);
    auto popups = [rack] { return rack->findChildren<cListSelectionPopup*>().size(); };
    QWidget* first = rack->GetPortPages()[0]->GetCardPage();
    ASSERT_NE(first, nullptr);
    const int popupsBefore = popups();
    const int barsBefore = rack->GetListSelectionWidgets().size();
    QPointer<QWidget> old(first);

    Cards()->OptionCardIDReceived(0, 3);
    LinkAll();
    Pump();
    QCoreApplication::processEvents();
    EXPECT_TRUE(old.isNull());
    QWidget* again = rack->GetPortPages()[0]->GetCardPage();
    ASSERT_NE(again, nullptr);
    EXPECT_STREQ(again->metaObject()->className(), "cVekOptionCardForm");
    EXPECT_EQ(popups(), popupsBefore);
    EXPECT_EQ(rack->GetListSelectionWidgets().size(), barsBefore);
    for (cListSelectionWidget* bar : rack->GetListSelectionWidgets())
        EXPECT_TRUE(rack->isAncestorOf(bar));

    // A MADI card in its place: the Vek page goes, its popup with it.
    Cards()->OptionCardIDReceived(0, 4);
    LinkAll();
    Pump();
    QCoreApplication::processEvents();
    EXPECT_EQ(rack->GetPortPages()[0]->GetUi().mOptionCardTypeLabel->GetText().toStdString(), "MADI");
    ASSERT_NE(rack->GetPortPages()[0]->GetCardPage(), nullptr);
    EXPECT_STREQ(rack->GetPortPages()[0]->GetCardPage()->metaObject()->className(), "cMADIOptionCardForm");
    EXPECT_EQ(popups(), popupsBefore);
}

// At another scale a card page made for a later report is scaled as the host
// scales the pages it makes with it.
TEST_F(OptionCardPagesTest, AtAScaleOfOneAndAHalfALaterCardPageTakesTheFreshPagesGeometry)
{
    struct sScale {
        sScale()
        {
            cScreenScaling::ResetForTests();
            cScreenScaling::SetScalingFactor(1.5);
        }
        ~sScale() { cScreenScaling::ResetForTests(); }
    } scale;
    mMADICard = std::make_unique<cProbeNetObject>("MADI Set-up Option Card, 01", 8);
    for (UWORD p = 0; p < 8; ++p)
        mMADICard->SetParameter(UWORD(4096 + p), {0}, false);
    // Every widget of a card page, by name, where it lies in the page.
    auto geometries = [](const QWidget* page) {
        QStringList out;
        for (const QWidget* widget : page->findChildren<QWidget*>())
            if (!widget->objectName().isEmpty())
                out << QString("%1 %2,%3 %4x%5")
                           .arg(widget->objectName())
                           .arg(widget->x())
                           .arg(widget->y())
                           .arg(widget->width())
                           .arg(widget->height());
        return out;
    };
    cOptionCardParentForm* later = Host(false);
    Cards()->OptionCardIDReceived(0, 4);
    LinkAll();
    Pump();
    QCoreApplication::processEvents();
    QWidget* reported = later->GetPortPages()[0]->GetCardPage();
    ASSERT_NE(reported, nullptr);
    const QRect reportedRect = reported->geometry();
    const QStringList reportedWidgets = geometries(reported);
    DestroyPages();
    QWidget* fresh = Host(false)->GetPortPages()[0]->GetCardPage();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(reportedRect, fresh->geometry());
    EXPECT_EQ(reportedWidgets, geometries(fresh));
    EXPECT_EQ(fresh->width(), 952) << "635 at a scale of 1.5, rounded as the scaling rounds";
}

} // namespace
