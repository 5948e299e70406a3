// The colour selector (its row of buttons, which signals a press and a change
// of selection, and the glow the owner moves) and the name and colour popup
// over a real channel model: its title, sizes and rectangle, the name cut to
// its length, the colour applied to the channel, stepping and Tab.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/TouchScreen/Core/ChannelColourSelectWidget.h"
#include "KRX/TouchScreen/Core/QuickNameWidget.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/NameAndColourPopup.h"
#include "KRX/TouchScreen/Forms/NameEditWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "ChannelModelTestSupport.h"
#include "ScreenFactorTestSupport.h"
#include "TextFitTestSupport.h"

#include <QGraphicsDropShadowEffect>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using ColourSelectTest = cKeyboardTestOn<cQZNetTest>;

// Collects the indices of the buttons whose glow is enabled, in ascending order. Comparing the
// whole list with {3} therefore proves both that button 3 glows and that the other seven are dark.
std::vector<int> Shadowed(const cChannelColourSelectWidget& selector)
{
    std::vector<int> lit;
    for (int i = 0; i < cChannelColourSelectWidget::kNumberOfColours; ++i) {
        if (selector.GetShadow(i)->isEnabled())
            lit.push_back(i);
    }
    return lit;
}

TEST_F(ColourSelectTest, TheButtonsSitInColourOrderAtTheirSize)
{
    cChannelColourSelectWidget selector;
    EXPECT_EQ(selector.sizeHint(), QSize(355, 40));
    EXPECT_EQ(selector.minimumSizeHint(), QSize(355, 40));
    selector.SetButtonSize(30);
    // The width is a 10 pixel margin, eight buttons of 30, seven gaps of 5 and another margin: 10
    // + 240 + 35 + 10 = 295. The height is 10 + 30 + 10 = 50.
    EXPECT_EQ(selector.size(), QSize(295, 50));
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        cSwitchWidget* button = selector.GetButton(i);
        EXPECT_EQ(button->objectName(), QString("mColourSelectButton%1").arg(i));
        // Each button starts one size plus the 5 pixel gap after the last, so button 7 begins at
        // 10 + 35 * 7 = 255 and ends 10 pixels short of the 295 width.
        EXPECT_EQ(button->geometry(), QRect(10 + 35 * i, 10, 30, 30));
        // The selected face has the thicker outline: its ring of silver reaches further in.
        const QImage up = button->GetSwitchImages()->GetUpPixmap(0).toImage();
        const QImage selected = button->GetSwitchImages()->GetUpPixmap(1).toImage();
        ASSERT_EQ(up.size(), QSize(30, 30));
        EXPECT_EQ(up.pixelColor(0, 0).alpha(), 0);
        // The middle pixel ties a button's position to the colour value of the same number.
        // Reordering either the buttons or the enum breaks the match, and a press would then
        // report a colour other than the one on the face.
        EXPECT_EQ(up.pixelColor(15, 15).rgb(), cProjectUIUtility::GetQColour(eLCDBacklightColours(i)).rgb());
        EXPECT_NE(up.pixelColor(15, 2), selected.pixelColor(15, 2));
    }
    // Wider buttons after a resize, in the same places relative to each other.
    selector.SetButtonSize(50);
    EXPECT_EQ(selector.GetButton(7)->geometry(), QRect(10 + 55 * 7, 10, 50, 50));
    // The face pictures have to be made again for the new size, not just the widget geometry: a 30
    // pixel picture left on a 50 pixel button fails here.
    EXPECT_EQ(selector.GetButton(7)->GetSwitchImages()->GetUpPixmap(0).size(), QSize(50, 50));
}

// A press emits the user signal each time and the change signal when the selection really moves.
// The glow is left alone until SetSelectedColour is called, so it stands for the colour the owner
// has confirmed and not for the last press.
TEST_F(ColourSelectTest, APressSignalsTheUserAndAChangeWhileTheGlowWaitsForTheOwner)
{
    cChannelColourSelectWidget selector;
    selector.SetButtonSize(30);
    selector.show();
    std::vector<int> user, changed;
    QObject::connect(&selector, &cChannelColourSelectWidget::UserColourSelection,
                     [&](eLCDBacklightColours colour) { user.push_back(int(colour)); });
    QObject::connect(&selector, &cChannelColourSelectWidget::ColourSelectionChanged,
                     [&](eLCDBacklightColours colour) { changed.push_back(int(colour)); });

    QTest::mouseClick(selector.GetButton(3), Qt::LeftButton);
    EXPECT_EQ(user, std::vector<int>{3});
    EXPECT_EQ(changed, std::vector<int>{3});
    EXPECT_EQ(selector.GetSelectedColour(), eLCDBacklightColours(3));
    EXPECT_EQ(selector.GetButton(3)->GetCurrentState(), 1);
    EXPECT_TRUE(Shadowed(selector).empty());

    // The same button again: the user pressed it, nothing changed.
    QTest::mouseClick(selector.GetButton(3), Qt::LeftButton);
    EXPECT_EQ(user.size(), 2);
    EXPECT_EQ(changed.size(), 1);

    // The owner shows the channel's colour: the glow follows, even onto the selected button.
    selector.SetSelectedColour(eLCDBacklightColours(3));
    // Colour 3 was already selected by the press, so no change is signalled, yet the glow still
    // has to move. An early return for an unchanged colour would leave the button dark.
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(Shadowed(selector), std::vector<int>{3});
    selector.SetSelectedColour(eLCDBacklightColours(6));
    // A colour set by the owner does signal a change (3 to 6), but the user list stays at two
    // entries, as checked further down. A listener to the user signal thus doesn't take the
    // owner's update for a press.
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(Shadowed(selector), std::vector<int>{6});
    EXPECT_EQ(selector.GetButton(3)->GetCurrentState(), 0);

    // An index past the eighth button is refused.
    ExpectError("Too many buttons");
    // Valid indices run from 0 to 7, so 8 is the first one refused. Both entry points check the
    // range themselves, and neither emits its signal for a bad index.
    selector.RadioSelectionChanged(8);
    ExpectError("Too many buttons");
    selector.UserRadioSelection(9);
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(user.size(), 2);
    // So is a channel colour past the last: the shown colour and glow stay.
    ExpectError("Colour 8 is not one of the selector's");
    selector.SetSelectedColour(eLCDBacklightColours(8));
    EXPECT_EQ(selector.GetSelectedColour(), eLCDBacklightColours(6));
    EXPECT_EQ(Shadowed(selector), std::vector<int>{6});
}

class NameAndColourPopupTest : public cChannelModelTest
{
protected:
    // Input 0 starts a stereo pair, which gives the title test its "1/2" numbering. Tests that
    // need a mono channel use an input further along, such as 4.
    std::vector<int> StereoPairs() const override { return {0}; }
    // A stepping popup for an input, shown at the size of its rectangle.
    std::unique_ptr<cNameAndColourPopup> ShowForInput(int input)
    {
        // The order matters: a channel given before SetFormBase is ignored, and the rectangle
        // depends on the kind of channel, so the resize comes after both. The layouts are settled
        // last, so that callers can read final positions.
        auto popup = std::make_unique<cNameAndColourPopup>(nullptr, true);
        popup->SetFormBase(mForm.get());
        popup->ChangeChannel(Channel(eInputChannelStrip, input));
        popup->resize(popup->GetPopupRect().size());
        popup->show();
        SettleLayouts();
        return popup;
    }
    // Puts the whole text into the keyboard at once and applies it, which is the step that carries
    // the name to the channel.
    void TypeAndApply(cNameAndColourPopup& popup, const QString& text)
    {
        popup.GetNameEditWidget()->GetKeyboard()->SetText(text);
        popup.GetNameEditWidget()->Apply();
    }
};

TEST_F(NameAndColourPopupTest, NothingIsBuiltOrShownBeforeItsForm)
{
    cNameAndColourPopup popup(nullptr, true);
    EXPECT_EQ(popup.GetHelpTag(), "NameAndColourPopup");
    popup.ChangeChannel(Channel(eInputChannelStrip, 4));
    popup.Display();
    popup.Close();
    // The channel passed in above was not kept, because there was no form yet. An owner has to set
    // the form first and then choose the channel.
    EXPECT_EQ(popup.GetChannel(), nullptr);
    EXPECT_FALSE(popup.IsDisplayed());
    EXPECT_EQ(popup.GetNameEditWidget(), nullptr);
    EXPECT_TRUE(mForm->mCalls.isEmpty());
}

TEST_F(NameAndColourPopupTest, ItsSizeAndRectangleFollowSteppingAndTheKindOfChannel)
{
    struct sCase {
        bool stepping;
        eChannelStripType type;
        int height;
        int rectHeight;
    };
    // Stepping adds 40 pixels (512 to 552). The wedge and IEM cases hide the name editor and
    // shrink the popup to 138, while the rectangle keeps the full height for its stepping mode.
    const sCase cases[] = {
        {true, eInputChannelStrip, 552, 552},     {false, eInputChannelStrip, 512, 512},
        {true, eMonoWedgeChannelStrip, 138, 552}, {false, eStereoIEMChannelStrip, 138, 512},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.type);
        cNameAndColourPopup popup(nullptr, c.stepping);
        popup.SetFormBase(mForm.get());
        EXPECT_EQ(popup.objectName(), "cNameAndColourPopup");
        // The popup has not been shown yet, so isVisible would be false for both cases. isHidden
        // tells whether the button itself was hidden.
        EXPECT_EQ(popup.GetPrevButton()->isHidden(), !c.stepping);
        EXPECT_EQ(popup.GetColourSelect()->size(), QSize(455, 70));
        EXPECT_EQ(popup.GetBackSwitch()->size(), QSize(55, 30));
        cChannel* channel = Channel(c.type, 0);
        ASSERT_NE(channel, nullptr);
        popup.ChangeChannel(channel);
        EXPECT_EQ(popup.height(), c.height);
        EXPECT_EQ(popup.GetNameEditWidget()->isHidden(), c.height == 138);
        const int width = popup.width();
        // The rectangle is centred on (512, 384). With stepping its top is 384 - 276 = 108 for the
        // input and for the 138 high wedge popup alike, so the place on screen doesn't jump
        // between kinds of channel.
        EXPECT_EQ(popup.GetPopupRect(), QRect(512 - width / 2, 384 - c.rectHeight / 2, width, c.rectHeight));
        // A touch just below a short popup is still inside its rectangle.
        popup.Display();
        // For a rectangle 552 high the bottom edge is at 384 + 276 = 660: a touch at 658 keeps the
        // popup open and one at 662 closes it.
        popup.ExternalCloseRequest(QPoint(512, 384 + c.rectHeight / 2 - 2));
        EXPECT_TRUE(popup.IsDisplayed());
        popup.ExternalCloseRequest(QPoint(512, 384 + c.rectHeight / 2 + 2));
        EXPECT_FALSE(popup.IsDisplayed());
    }
    // Stepping turned on later gives the taller popup.
    cNameAndColourPopup popup(nullptr, false);
    popup.SetFormBase(mForm.get());
    // No channel has been chosen here, so the new height has to come from the stepping switch
    // alone and not wait for ChangeChannel.
    popup.EnablePrevNext(true);
    EXPECT_EQ(popup.height(), 552);
    EXPECT_FALSE(popup.GetNextButton()->isHidden());
}

TEST_F(NameAndColourPopupTest, TextFitEveryTextReadsWhole)
{
    const auto popup = ShowForInput(4);
    EXPECT_EQ(TextCutsUnder(popup.get(), "name and colour"), "");
    popup->hide();
}

// The quick-name row under the keyboard is as wide as the keyboard at every
// scale: its width, taken from the keyboard already scaled, was scaled again
// with the popup, so at 1.4 its right cells and Store ran past the popup's
// edge and at 0.7 its cells lay over one another.
TEST_F(NameAndColourPopupTest, EveryQuickNameCellShowsWholeAndApartAtEveryScale)
{
    // The scale is shared by the whole process and is put back after the loop. The checks inside
    // are EXPECTs for that reason: a failing ASSERT would return early and leave later tests at
    // the wrong scale.
    const double before = cScreenScaling::GetScalingFactor();
    for (const double factor : {0.7, 1.04, 1.4}) {
        cScreenAtFactor::Use(factor);
        const std::string where = "at " + std::to_string(factor);
        {
            // The popup is built after the factor is set and destroyed at the end of this inner
            // block, so no popup lives through a change of scale.
            const auto popup = ShowForInput(1);
            const cQuickNameWidget* grid = popup->GetNameEditWidget()->GetQuickNameGrid();
            const QWidget* keyboard = popup->GetNameEditWidget()->GetKeyboard();
            EXPECT_EQ(grid->width(), keyboard->width()) << where;
            EXPECT_EQ(grid->x(), keyboard->x()) << where;
            QList<cSwitchWidget*> keys = grid->GetCells();
            keys.append(grid->GetStoreButton());
            QList<QRect> placed;
            for (const cSwitchWidget* key : keys) {
                const QRect own = key->rect();
                // Qt clips a child to each of its ancestors, so the key is mapped into every
                // parent up to the popup. Checking against the popup alone would miss a cell cut
                // off by the grid in between.
                for (const QWidget* up = key->parentWidget(); up; up = up->parentWidget()) {
                    EXPECT_TRUE(up->rect().contains(QRect(key->mapTo(up, own.topLeft()), own.size())))
                        << where << ": " << key->objectName().toStdString() << " is cut by "
                        << up->objectName().toStdString();
                    if (up == popup.get())
                        break;
                }
                const QRect onPopup(key->mapTo(popup.get(), QPoint(0, 0)), key->size());
                for (const QRect& other : placed)
                    EXPECT_FALSE(onPopup.intersects(other)) << where << ": " << key->objectName().toStdString();
                // Added after the comparison, otherwise the key would be found to overlap itself.
                // Each pair is compared once, and cells that merely touch don't count as
                // intersecting.
                placed.append(onPopup);
            }
            popup->hide();
        }
        Pump();
    }
    cScreenAtFactor::Use(before);
}

TEST_F(NameAndColourPopupTest, ItGoesOnTheGlobalLayerOnceAndComesOffOnClose)
{
    cNameAndColourPopup popup(nullptr, false);
    popup.SetFormBase(mForm.get());
    popup.ChangeChannel(Channel(eInputChannelStrip, 4));
    popup.Display();
    popup.Display();
    const QRect r = popup.GetPopupRect();
    // Display was called twice, yet the form received a single add, with exactly the popup's own
    // rectangle.
    EXPECT_EQ(mForm->mCalls, QStringList({QString("add cNameAndColourPopup %1,%2 %3x%4 layer 6 blocking")
                                              .arg(r.x())
                                              .arg(r.y())
                                              .arg(r.width())
                                              .arg(r.height())}));
    QTest::mouseClick(popup.GetBackSwitch(), Qt::LeftButton);
    EXPECT_FALSE(popup.IsDisplayed());
    popup.Close();
    // One add and one remove: the Close after the back switch finds the popup already off the
    // layer and must not ask the form to remove it again.
    EXPECT_EQ(mForm->mCalls.size(), 2);
    EXPECT_EQ(mForm->mCalls.last(), "remove cNameAndColourPopup");
}

TEST_F(NameAndColourPopupTest, TheTitleNamesTheChannelItsTypeAndNumbers)
{
    cChannel* mono = Channel(eInputChannelStrip, 4);
    cChannel* pair = Channel(eInputChannelStrip, 0);
    ASSERT_TRUE(pair->IsStereo());
    ASSERT_FALSE(mono->IsStereo());
    mono->SetName("Kick");
    pair->SetName("Keys");
    // Channel indices count from 0 and titles from 1, so index 4 reads "Ip 5" and the pair at
    // index 0 reads "Ip 1/2".
    EXPECT_EQ(cNameAndColourPopup::TitleString(mono), "Kick\nIp 5");
    EXPECT_EQ(cNameAndColourPopup::TitleString(pair), "Keys\nIp 1/2");
    EXPECT_EQ(cNameAndColourPopup::TitleString(nullptr), "");
    cChannel* main = Channel(eMainChannelStrip, 0);
    ASSERT_NE(main, nullptr);
    // A main channel has no input number: its second line is the description of its main type.
    EXPECT_EQ(cNameAndColourPopup::TitleString(main),
              main->GetName() + "\n" + cProjectUIUtility::GetMainChannelTypeDescription(0));
}

TEST_F(NameAndColourPopupTest, ANameIsCutToEightAndAColourGoesToTheChannel)
{
    cNameAndColourPopup popup(nullptr, false);
    popup.SetFormBase(mForm.get());
    cChannel* channel = Channel(eInputChannelStrip, 4);
    popup.ChangeChannel(channel);
    TypeAndApply(popup, "Snare Top 12");
    // The cut counts characters, the space included: the twelve of "Snare Top 12" become the eight
    // of "Snare To". The title is refreshed by the same Apply.
    EXPECT_EQ(channel->GetName(), "Snare To");
    EXPECT_EQ(popup.GetTitle(), "Snare To\nIp 5");

    // A colour press sets the channel's colour, and the glow and title panel follow at once.
    QTest::mouseClick(popup.GetColourSelect()->GetButton(4), Qt::LeftButton);
    EXPECT_EQ(channel->GetColour(), eLCDBacklightColours(4));
    EXPECT_TRUE(popup.GetColourSelect()->GetShadow(4)->isEnabled());

    // Reports of another channel change nothing; the shown one's refresh the title.
    cChannel* other = Channel(eInputChannelStrip, 7);
    // The channel in the last argument decides whether a report counts. This one is for input 7,
    // so the colour 4 chosen for input 4 stays selected.
    popup.ChannelColourChanged(eLCDBacklightColours(2), Qt::green, other);
    EXPECT_EQ(popup.GetColourSelect()->GetSelectedColour(), eLCDBacklightColours(4));
    channel->SetName("Snare");
    popup.ChannelNameChanged("Snare", channel);
    EXPECT_EQ(popup.GetTitle(), "Snare\nIp 5");
}

TEST_F(NameAndColourPopupTest, TabStepsWithSteppingAndGoesToTheDialogWithout)
{
    cNameAndColourPopup stepping(nullptr, true);
    stepping.SetFormBase(mForm.get());
    cChannel* first = Channel(eInputChannelStrip, 4);
    stepping.ChangeChannel(first);
    QSignalSpy tabs(&stepping, &cNameAndColourPopup::TabPressed);
    stepping.GetNameEditWidget()->GetKeyboard()->SetText("Tom 1");
    // The text was typed but not applied, so Tab has to store it on the channel being left before
    // it steps. In the other order "Tom 1" would land on the next channel.
    stepping.OnTabPressed();
    EXPECT_EQ(first->GetName(), "Tom 1");
    EXPECT_EQ(stepping.GetChannel(), mHolder->GetChannelManager()->GetNextChannel(first));
    EXPECT_NE(stepping.GetChannel(), first);
    stepping.OnBacktabPressed();
    EXPECT_EQ(stepping.GetChannel(), first);
    // With stepping on, the popup handles Tab itself and emits nothing, so a listening dialog
    // doesn't move its focus as well.
    EXPECT_EQ(tabs.count(), 0);

    cNameAndColourPopup plain(nullptr, false);
    plain.SetFormBase(mForm.get());
    plain.ChangeChannel(first);
    QSignalSpy plainTabs(&plain, &cNameAndColourPopup::TabPressed);
    QSignalSpy plainBacktabs(&plain, &cNameAndColourPopup::BacktabPressed);
    // Without stepping the popup stays on its channel and passes each key on as one signal,
    // leaving the move to whoever listens.
    plain.OnTabPressed();
    plain.OnBacktabPressed();
    EXPECT_EQ(plain.GetChannel(), first);
    EXPECT_EQ(plainTabs.count(), 1);
    EXPECT_EQ(plainBacktabs.count(), 1);
}

} // namespace
