// The name entry: names applied cut to 8 characters, Cancel, picking and
// storing quick names, and the keys it passes on.
#include "KRX/TouchScreen/Core/QuickNameWidget.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/KeyboardKey.h"
#include "KRX/TouchScreen/Forms/NameEditWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QuickNameTestSupport.h"

#include <QLineEdit>

namespace {

// Runs a name entry widget on top of the quick name fixture and turns the signals it connects into
// words in mEvents. Make builds the widget, joins its signals to the list and shows it; a test
// then taps buttons, presses keys or picks cells and compares the whole list, so a missing, extra
// or misplaced signal shows up alike. Make leaves mEvents as it is, so a test with several stages
// clears the list between them. Button, Edit and Cell look into the current widget, so what they
// return is good only until the next Make.
class NameEditWidgetTest : public cQuickNameTest
{
protected:
    void TearDown() override
    {
        // Members are destroyed in reverse order, mEvents before mWidget; dropping the widget here
        // means no lambda can write to a list that is gone.
        mWidget.reset();
        cQuickNameTest::TearDown();
    }
    void Make(bool showCancel)
    {
        mWidget.reset(new cNameEditWidget(QUICK_NAME_TYPE_CHANNEL, showCancel));
        QObject::connect(mWidget.get(), &cNameEditWidget::NameApplied, [this](const QString& name) {
            mEvents << "applied " + name;
        });
        QObject::connect(mWidget.get(), &cNameEditWidget::Close, [this] { mEvents << "close"; });
        QObject::connect(mWidget.get(), &cNameEditWidget::TabPressed, [this] { mEvents << "tab"; });
        QObject::connect(mWidget.get(), &cNameEditWidget::BacktabPressed, [this] { mEvents << "backtab"; });
        QObject::connect(mWidget.get(), &cNameEditWidget::FocusNotRequired, [this] { mEvents << "focus"; });
        ShowActive(*mWidget);
    }
    cSwitchWidget* Button(const QString& name) const { return mWidget->findChild<cSwitchWidget*>(name); }
    QLineEdit* Edit() const { return mWidget->GetKeyboard()->GetUI()->mTextEdit; }
    cSwitchWidget* Cell(int index) const { return mWidget->GetQuickNameGrid()->GetCells().at(index); }

    std::unique_ptr<cNameEditWidget> mWidget;
    QStringList mEvents;
};

TEST_F(NameEditWidgetTest, ButtonsAndLayoutFollowTheCancelChoice)
{
    Make(false);
    EXPECT_NE(Button("Apply Button 0"), nullptr);
    EXPECT_EQ(Button("Cancel Button 1"), nullptr);
    Make(true);
    ASSERT_NE(Button("Cancel Button 1"), nullptr);
    EXPECT_EQ(Button("Cancel Button 1")->GetStyle(), "MOMENTARY_RED");
    EXPECT_EQ(mWidget->GetQuickNameGrid()->size(), QSize(mWidget->GetKeyboard()->sizeHint().width(), 100));
    // QRect::bottom() is top + height - 1: a keyboard at 0 and 300 high ends at 299, so a grid at
    // 304 leaves four free rows of pixels.
    EXPECT_GE(mWidget->GetQuickNameGrid()->y(), mWidget->GetKeyboard()->geometry().bottom() + 5);
    // The keyboard takes at most 8 channel-name characters.
    EXPECT_EQ(Edit()->maxLength(), 8);
}

TEST_F(NameEditWidgetTest, ApplyEmitsAtMostEightCharactersAndCancelOnlyCloses)
{
    Make(true);
    struct sCase {
        QString text;
        QString applied;
    };
    // "Overheads1" has ten characters and loses the last two. An empty name is still applied, with
    // nothing after "applied ".
    const sCase cases[] = {{"Overheads1", "Overhead"}, {"", ""}, {"Kick", "Kick"}};
    for (const sCase& c : cases) {
        mEvents.clear();
        mWidget->SetText(c.text);
        Tap(Button("Apply Button 0"));
        EXPECT_EQ(mEvents, QStringList({"applied " + c.applied})) << c.text.toStdString();
    }
    mEvents.clear();
    Tap(Button("Cancel Button 1"));
    EXPECT_EQ(mEvents, QStringList({"close"}));
    // Escape on a physical keyboard is the negative action: it closes too.
    mEvents.clear();
    mWidget->SetText("Vox");
    QTest::keyClick(Edit(), Qt::Key_Escape);
    EXPECT_EQ(mEvents, QStringList({"close"}));

    // An owner keeps a half-typed name the same way.
    mEvents.clear();
    mWidget->SetText("Bass");
    mWidget->Apply();
    EXPECT_EQ(mEvents, QStringList({"applied Bass"}));

    // Another keyboard's results and a custom action are not its own.
    mEvents.clear();
    cKeyboardForm other(QString(), KEYBOARD_BUTTONS_APPLY.data(), CHARSET_CHANNEL_NAME, 8);
    // The right action from the wrong keyboard, then the right keyboard with the wrong action:
    // each call breaks just one condition.
    mWidget->KeyboardResult(&other, MESSAGE_RESULT_POSITIVE_ACTION);
    mWidget->KeyboardResult(mWidget->GetKeyboard(), MESSAGE_RESULT_CUSTOM_ACTION);
    EXPECT_TRUE(mEvents.isEmpty());
}

TEST_F(NameEditWidgetTest, TypedTextReplacesTheSelectionAndTabIsPassedOn)
{
    Make(true);
    mWidget->SetText("Old");
    // SetText leaves the whole text selected, so the first key replaces it; without the selection
    // "Gtr" would be added to "Old".
    EXPECT_EQ(Edit()->selectedText(), "Old");
    QTest::keyClicks(Edit(), "Gtr");
    EXPECT_EQ(Edit()->text(), "Gtr");
    QTest::keyClick(Edit(), Qt::Key_Tab);
    QTest::keyClick(Edit(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Edit()->text(), "Gtr");
    EXPECT_EQ(mEvents, QStringList({"tab", "backtab"}));
    mWidget->hide();
    EXPECT_EQ(mEvents.last(), "focus");
}

TEST_F(NameEditWidgetTest, PickingACellReplacesTheTextUnlessItIsEmpty)
{
    Make(true);
    mWidget->SetText("Typed");
    Press(Cell(kNamedCells));
    EXPECT_EQ(mWidget->GetKeyboard()->GetText(), "Typed");
    Press(Cell(3));
    EXPECT_EQ(mWidget->GetKeyboard()->GetText(), "Name 3");
    // A picked name is left unselected, unlike one from SetText, so further keys would add to it.
    // The store test selects all for that reason.
    EXPECT_TRUE(Edit()->selectedText().isEmpty());
}

TEST_F(NameEditWidgetTest, StoreKeepsTheTypedNameAsTheLitQuickName)
{
    Make(true);
    mWidget->SetText("Old");
    QTest::keyClicks(Edit(), "Snare");
    Press(Cell(9));
    // Picking the cell put its name in the keyboard; type over it again.
    Edit()->selectAll();
    QTest::keyClicks(Edit(), "Snare");
    Tap(mWidget->GetQuickNameGrid()->GetStoreButton());
    EXPECT_EQ(Cell(9)->GetLabelText(), "Snare");
    // The cell shows the new name at once; the manager and the client are looked at only after the
    // pump.
    Pump();
    EXPECT_EQ(mManager->GetQuickName(9), "Snare");
    EXPECT_EQ(Client()->GetQuickNames(QUICK_NAME_TYPE_CHANNEL).at(9), "Snare");
    EXPECT_TRUE(mEvents.isEmpty());
}

} // namespace
