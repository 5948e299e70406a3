// Widget popups: sizes from lines, title and buttons, placement on layer 7,
// results reported to the form, self-closing and external close; the progress
// bar that moves only in visible steps.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProgressBar.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreenCore/TextFitTestSupport.h"
#include "support/QZTestFixture.h"

#include <QPainter>

#include <memory>

namespace {

class ResultForm : public cFormBase
{
public:
    ResultForm() : cFormBase(nullptr) { setObjectName("ResultForm"); }
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override
    {
        mResults.append({source, result});
    }
    QList<QPair<cPopupMessage*, eMessageResult>> mResults;
};

class PopupMessageTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        // Popup keys ask for button faces that the project painter may not
        // paint yet; what these tests check does not depend on them.
        AllowError("Not painted yet: MOMENTARY_");
        UseScale(1.0);
    }
    void TearDown() override
    {
        mHolder.reset();
        TearDownGraphics();
        cScreenScaling::ResetForTests();
        cTraceTest::TearDown();
    }
    void UseScale(double s)
    {
        TearDownGraphics();
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(s);
        cProjectFontManager::Init(float(s));
        InitGraphicsGlobals();
        mGraphicsUp = true;
        mForm = new ResultForm;
        mHolder.reset(new cFormHolder(eTouchScreenUnified, mForm, QSize(int(790 * s), int(600 * s))));
        mHolder->AboutToShowForm();
    }
    void TearDownGraphics()
    {
        if (!mGraphicsUp)
            return;
        mHolder.reset();
        UnInitGraphicsGlobals();
        cImageManager::DeleteInstance();
        cProjectFontManager::Cleanup();
        mGraphicsUp = false;
    }
    cPopupMessage* Make(const QString& message, const tPopupButtons& buttons = POPUP_BUTTONS_OK,
                        eMessageIcon icon = eMessageIcon(5), const QString& title = "T")
    {
        return new cPopupMessage(mForm, title, message, buttons, icon, true, true);
    }
    int OnPopupLayer(QWidget* widget) const
    {
        return mHolder->GetLayout()->LayerWidgets(cPopupMessage::kPopupLayer).count(widget);
    }

    bool mGraphicsUp = false;
    ResultForm* mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(PopupMessageTest, NamedAfterTitleAndReceiverAndShownCentredOnLayerSeven)
{
    cPopupMessage* popup = Make("Hello");
    EXPECT_EQ(popup->objectName(), "cPopupMessage - T - NULL");
    EXPECT_EQ(popup->parentWidget(), mForm);
    EXPECT_TRUE(popup->isHidden());
    EXPECT_EQ(popup->Location(), QRect((790 - 300) / 2, (600 - 200) / 2, 300, 200));

    popup->Display();
    EXPECT_TRUE(popup->IsDisplaying());
    EXPECT_EQ(OnPopupLayer(popup), 1);
    ASSERT_EQ(mForm->GetLocalLayerWidgets().size(), 1);
    EXPECT_TRUE(mForm->GetLocalLayerWidgets()[0]->mBlocking);
    EXPECT_EQ(popup->geometry(), popup->Location());

    QWidget receiver;
    receiver.setObjectName("Receiver");
    cPopupMessage named(mForm, "Title", "m", POPUP_BUTTONS_NONE, eMessageIcon(5), false, false, &receiver);
    EXPECT_EQ(named.objectName(), "cPopupMessage - Title - Receiver");
    // The global layer centres in the whole screen.
    EXPECT_EQ(named.Location().topLeft(), QPoint((1024 - 300) / 2, (768 - 200) / 2));
    EXPECT_FALSE(named.IsSelfClosing());
}

TEST_F(PopupMessageTest, SizesFollowLinesButtonsAndScale)
{
    const struct {
        double scale;
        const char* message;
        const tPopupButtons* buttons;
        int lines;
        int buttonCount;
        QSize size;
    } cases[] = {
        {1.0, "one", &POPUP_BUTTONS_OK, 1, 1, {300, 200}},
        {1.0, "1\n2\n3\n4", &POPUP_BUTTONS_OK, 4, 1, {300, 200}},
        {1.0, "1\n2\n3\n4\n5", &POPUP_BUTTONS_OK, 5, 1, {300, 220}},
        {1.0, "a\n\nb", &POPUP_BUTTONS_OK, 3, 1, {300, 200}},
        // The button row is wider than the least width: 10 + 3 x (10 + 110).
        {1.0, "x", &POPUP_BUTTONS_APPLY_DISCARD_CANCEL, 1, 3, {370, 200}},
        // 303 and 221 are raised to even sizes.
        {1.01, "x", &POPUP_BUTTONS_OK, 1, 1, {304, 202}},
        {1.01, "1\n2\n3\n4\n5", &POPUP_BUTTONS_OK, 5, 1, {304, 222}},
        {1.5, "x", &POPUP_BUTTONS_NONE, 1, 0, {450, 300}},
    };
    for (const auto& c : cases) {
        UseScale(c.scale);
        cPopupMessage* popup = Make(c.message, *c.buttons);
        EXPECT_EQ(popup->size(), c.size) << c.message << " at " << c.scale;
        EXPECT_EQ(popup->Location().size(), c.size);
        EXPECT_EQ(popup->GetMessageLines().size(), c.lines);
        EXPECT_EQ(popup->GetButtons().size(), c.buttonCount);
        EXPECT_EQ(popup->width() % 2, 0);
        EXPECT_EQ(popup->height() % 2, 0);
    }
    UseScale(1.0);
    cPopupMessage* popup = Make("a\n\nb");
    EXPECT_EQ(popup->GetMessageLines()[1]->GetText(), "");
    EXPECT_EQ(popup->GetMessageLines()[1]->objectName(), "Message Label Line 2");
    // Three lines centred on the middle: 100 - 12 - 24.
    EXPECT_EQ(popup->GetMessageLines()[0]->y(), 64);
    EXPECT_EQ(popup->GetMessageLines()[2]->y(), 112);
}

TEST_F(PopupMessageTest, TextFitTitlesAndLinesReadWhole)
{
    // Each line's display is as wide as its text: rounded down, the last
    // word wrapped away ("Apply now?" showed "Apply").
    for (double scale : {1.0, 1.5}) {
        UseScale(scale);
        for (const char* message : {"Settings for this gang have not been applied.\nApply now?",
                                    "Apply now?", "Overwrite the existing file?", "1 %"}) {
            cPopupMessage* popup = Make(message, POPUP_BUTTONS_APPLY_DISCARD_CANCEL, eMessageIcon(5), "Unsaved Changes");
            popup->resize(popup->Location().size());
            EXPECT_EQ(TextCutsUnder(popup, QString("%1 at %2").arg(message).arg(scale)), "");
            delete popup;
        }
    }
    UseScale(1.0);
}

// A text whose last letter reaches past its advance ("w") needs that much
// more room, or the painter wraps its last word onto a second line that the
// display's height cuts ("Storing Show" read as a clipped "Storing" over "Show").
TEST_F(PopupMessageTest, TitlesAndLinesEndingInAnOverhangingLetterStayOnOneLine)
{
    for (double scale : {1.0, 1.5}) {
        UseScale(scale);
        for (const char* title : {"Storing Show", "Recalling Show", "Show Stored"}) {
            cPopupMessage* popup = Make("Error storing show\nDeleting show", POPUP_BUTTONS_OK, eMessageIcon(5), title);
            QList<cTextDisplay*> labels = popup->GetMessageLines();
            labels.prepend(popup->GetTitleLabel());
            for (cTextDisplay* label : labels) {
                SCOPED_TRACE(QString("%1 at %2").arg(label->GetText()).arg(scale).toStdString());
                // The same text in a display beside it with room to spare, cut to the label's size.
                const int spare = 20;
                cTextDisplay fresh(label->GetText(), label->GetFontStyle(), popup);
                fresh.resize(label->width() + 2 * spare, label->height());
                EXPECT_EQ(label->grab().toImage(), fresh.grab(QRect(spare, 0, label->width(), label->height())).toImage());
            }
            delete popup;
        }
    }
    UseScale(1.0);
}

TEST_F(PopupMessageTest, ButtonSizesAndPlaces)
{
    cPopupMessage* popup = Make("x");
    const struct {
        int minimum;
        QSize size;
    } cases[] = {{0, {84, 30}}, {79, {84, 30}}, {80, {110, 30}}, {105, {110, 30}},
                 {106, {140, 30}}, {135, {140, 30}}, {136, {180, 30}}, {200, {180, 30}}};
    for (const auto& c : cases)
        EXPECT_EQ(popup->GetButtonSize(c.minimum), c.size) << c.minimum;

    // Four buttons without an end marker all show; nothing after a marker is read.
    const sButtonDetail wide{"Wide", MESSAGE_RESULT_CUSTOM_ACTION, 200, "MOMENTARY_DEFAULT"};
    cPopupMessage* four = Make("x", tPopupButtons{wide, wide, wide, wide});
    ASSERT_EQ(four->GetButtons().size(), 4);
    EXPECT_EQ(four->width(), 10 + 4 * (10 + 180));
    EXPECT_EQ(four->GetButtons()[0]->objectName(), "Wide Button");
    EXPECT_EQ(four->GetButtons()[0]->geometry(), QRect(10, 200 - 30 - 10, 180, 30));
    cPopupMessage* cut = Make("x", tPopupButtons{BUTTON_OK, BUTTON_NONE, BUTTON_YES, BUTTON_NO});
    EXPECT_EQ(cut->GetButtons().size(), 1);
    // One 110 button in 300: gaps of 95.
    EXPECT_EQ(cut->GetButtons()[0]->x(), 95);
}

TEST_F(PopupMessageTest, IconsWidenTheLeastWidthOnlyWhenKnown)
{
    const QString title = "A title long enough to need the icon room";
    cPopupMessage* noIcon = Make("x", POPUP_BUTTONS_OK, eMessageIcon(5), title);
    cPopupMessage* warning = Make("x", POPUP_BUTTONS_OK, MESSAGE_ICON_WARNING, title);
    EXPECT_TRUE(cPopupMessage::GetIconPixmap(eMessageIcon(5)).isNull());
    EXPECT_FALSE(cPopupMessage::GetIconPixmap(MESSAGE_ICON_WARNING).isNull());
    EXPECT_EQ(cPopupMessage::IconKey(MESSAGE_ICON_POWER), "POWER");
    ASSERT_GT(noIcon->width(), 300) << "the title must decide the width here";
    EXPECT_GE(warning->width() - noIcon->width(), 20 + 44 - 1);
}

// Pages make many messages up front: those of one size draw on one shared
// panel, each with its own icon drawn over it.
TEST_F(PopupMessageTest, MessagesOfOneSizeShareTheirPanelAndDrawTheirIcon)
{
    cPopupMessage* warning = Make("x", POPUP_BUTTONS_OK, MESSAGE_ICON_WARNING);
    cPopupMessage* power = Make("y", POPUP_BUTTONS_OK, MESSAGE_ICON_POWER);
    ASSERT_EQ(warning->size(), power->size());
    const QPixmap panel = cGraphicsFactory::Instance()->GetPanel(warning->size(), "DEFAULT");
    ASSERT_FALSE(panel.isNull());
    EXPECT_EQ(warning->GetBackground().cacheKey(), panel.cacheKey());
    EXPECT_EQ(power->GetBackground().cacheKey(), panel.cacheKey());

    // Each message shows its own icon in its corner.
    const auto iconCorner = [](QWidget* popup) {
        return popup->grab(QRect(popup->width() - 20 - 44, 10, 44, 44)).toImage();
    };
    const QImage bare = panel.toImage().copy(QRect(warning->width() - 20 - 44, 10, 44, 44));
    EXPECT_NE(iconCorner(warning), iconCorner(power)) << "each message draws its own icon";
    EXPECT_NE(iconCorner(warning).convertToFormat(bare.format()), bare) << "the icon is drawn";
}

// Most messages a page makes up front are never shown: their panel is
// painted only when one first draws, and that first drawing is the panel
// with the icon over it, as before.
TEST_F(PopupMessageTest, APanelIsPaintedOnlyWhenItsMessageFirstDraws)
{
    cPopupMessage* warning = Make("x", POPUP_BUTTONS_OK, MESSAGE_ICON_WARNING, "A title wide enough for 372");
    cPopupMessage* plain = Make("y\nz\nw\nv\nu", POPUP_BUTTONS_OK);
    ASSERT_NE(warning->size(), plain->size());
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    EXPECT_TRUE(factory->GetPixmapByKey(warning->size(), "DEFAULT").isNull());
    EXPECT_TRUE(factory->GetPixmapByKey(plain->size(), "DEFAULT").isNull());

    const QImage drawn = warning->grab().toImage();
    const QPixmap panel = factory->GetPixmapByKey(warning->size(), "DEFAULT");
    ASSERT_FALSE(panel.isNull()) << "the first drawing asks for the panel";
    EXPECT_TRUE(factory->GetPixmapByKey(plain->size(), "DEFAULT").isNull()) << "only the drawn message's";
    EXPECT_EQ(warning->GetBackground().cacheKey(), panel.cacheKey());

    QPixmap expected = panel.copy();
    {
        QPainter painter(&expected);
        cDrawingUtility::SetHighQuality(painter);
        const QPixmap icon = cPopupMessage::GetIconPixmap(MESSAGE_ICON_WARNING);
        painter.drawPixmap(QPoint(warning->width() - icon.width() - 20, 10), icon);
    }
    // The children (title, lines, button) draw over the panel: compare the
    // icon's corner and a strip of the panel's edge they leave alone.
    const QRect corner(warning->width() - 20 - 44, 10, 44, 44);
    const QRect edge(0, 0, warning->width(), 6);
    const QImage want = expected.toImage().convertToFormat(drawn.format());
    EXPECT_EQ(drawn.copy(corner), want.copy(corner));
    EXPECT_EQ(drawn.copy(edge), want.copy(edge));
}

TEST_F(PopupMessageTest, ButtonsReportToTheFormAndCloseThePopup)
{
    cPopupMessage* popup = Make("Sure?", POPUP_BUTTONS_OK_CANCEL);
    popup->Display();
    emit popup->GetButtons()[1]->Released();
    ASSERT_EQ(mForm->mResults.size(), 1);
    EXPECT_EQ(mForm->mResults[0].first, popup);
    EXPECT_EQ(mForm->mResults[0].second, MESSAGE_RESULT_NO_ACTION);
    EXPECT_FALSE(popup->IsDisplaying());
    EXPECT_EQ(OnPopupLayer(popup), 0);

    popup->Display();
    emit popup->GetButtons()[0]->Released();
    EXPECT_EQ(mForm->mResults.last().second, MESSAGE_RESULT_POSITIVE_ACTION);

    popup->SetSelfClosing(false);
    popup->Display();
    popup->ReportNegativeAction();
    popup->ReportCustomAction();
    EXPECT_EQ(mForm->mResults.last().second, MESSAGE_RESULT_CUSTOM_ACTION);
    EXPECT_TRUE(popup->IsDisplaying());
    EXPECT_EQ(OnPopupLayer(popup), 1);
    popup->Close();
    EXPECT_EQ(OnPopupLayer(popup), 0);
}

TEST_F(PopupMessageTest, ExternalCloseOnlyOutsideAndWhenAllowed)
{
    cPopupMessage* popup = Make("x");
    popup->Display();
    const QPoint outside = popup->Location().topLeft() - QPoint(5, 5);
    popup->ExternalCloseRequest(outside);
    EXPECT_TRUE(mForm->mResults.isEmpty());
    popup->SetExternalCloseAllowed(true);
    popup->ExternalCloseRequest(popup->Location().center());
    EXPECT_TRUE(mForm->mResults.isEmpty());
    EXPECT_TRUE(popup->IsDisplaying());
    popup->ExternalCloseRequest(outside);
    ASSERT_EQ(mForm->mResults.size(), 1);
    EXPECT_EQ(mForm->mResults[0].second, MESSAGE_RESULT_NO_ACTION);
    EXPECT_FALSE(popup->IsDisplaying());
}

TEST_F(PopupMessageTest, ProgressBarInThePopup)
{
    auto* popup = new cPopupMessage(mForm, "T", "x", POPUP_BUTTONS_NONE, eMessageIcon(5), true, false, nullptr, true);
    ASSERT_NE(popup->GetProgressBar(), nullptr);
    EXPECT_EQ(popup->GetProgressBar()->geometry(), QRect(20, 160, 260, 20));
    popup->UpdateProgress(100);
    EXPECT_EQ(popup->GetProgressBar()->value(), 100);
    EXPECT_EQ(Make("x")->GetProgressBar(), nullptr);
}

TEST_F(PopupMessageTest, ProgressBarMovesOnlyByItsMinimumStep)
{
    cProgressBar bar(nullptr, 1);
    bar.resize(100, 10);
    EXPECT_EQ(bar.maximum(), 255);
    EXPECT_TRUE(bar.ArePixmapsReady());
    const struct {
        qint64 done, total;
        int value;
    } steps[] = {
        {0, 1000, 0},
        {5, 1000, 0},     // 1 of 255 is under a pixel at width 100: dropped
        {10, 1000, 0},    // 2 of 255: still under a pixel
        {12, 1000, 3},    // 3 of 255 adds up to a pixel
        {0, 0, 3},        // no total: ignored
        {500, -3, 3},     // negative total: ignored
        {5, 1000, 3},     // backwards: never
        {500, 1000, 127},
        {5000, 1000, 255}, // beyond the total fills the bar
    };
    for (const auto& s : steps) {
        bar.ProgressUpdate(s.done, s.total);
        EXPECT_EQ(bar.value(), s.value) << s.done << "/" << s.total;
    }
    cProgressBar other(nullptr, 1);
    other.resize(255, 10);
    other.ProgressUpdate(1, 3);
    EXPECT_EQ(other.value(), 85);
    other.Finished();
    EXPECT_EQ(other.value(), 255);

    // Painted: the filled part shows the bar picture, the rest the background.
    other.setValue(0);
    other.ProgressUpdate(1, 2);
    const QImage half = other.grab().toImage();
    const QImage empty = [&] {
        cProgressBar blank(nullptr, 1);
        blank.resize(255, 10);
        return blank.grab().toImage();
    }();
    EXPECT_EQ(half.pixel(200, 5), empty.pixel(200, 5));
    EXPECT_NE(half.pixel(60, 5), empty.pixel(60, 5));
}

} // namespace
