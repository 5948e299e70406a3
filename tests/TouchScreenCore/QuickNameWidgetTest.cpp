// The quick-name grid: its cells and Store button, the lit cell, a stored
// name reaching every grid of the type, and the changes it ignores.
#include "KRX/TouchScreen/Core/QuickNameWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QuickNameTestSupport.h"
#include "TextFitTestSupport.h"

#include <QGridLayout>

namespace {

// Presses cells and Store on real grids whose names come from the holder's client, which is linked
// to the surface's manager with ten names set. A press lights one cell and offers its name;
// storing then writes the new name to that cell and to the client at once. Other grids learn of it
// only after the message has gone through the manager, so the tests call Pump between the two
// checks. The returned grid pointers belong to mGrids and stay valid when more grids are added.
class QuickNameWidgetTest : public cQuickNameTest
{
protected:
    // The grids go first, because the base teardown deletes the holder and with it the client they
    // take their names from.
    void TearDown() override
    {
        mGrids.clear();
        cQuickNameTest::TearDown();
    }
    cQuickNameWidget* MakeGrid()
    {
        mGrids.emplace_back(new cQuickNameWidget(QUICK_NAME_TYPE_CHANNEL));
        mGrids.back()->resize(728, 100);
        mGrids.back()->show();
        return mGrids.back().get();
    }
    static QStringList Labels(const cQuickNameWidget* grid)
    {
        QStringList labels;
        for (const cSwitchWidget* cell : grid->GetCells())
            labels << cell->GetLabelText();
        return labels;
    }
    // One number for each cell in grid order: 1 for the lit cell, 0 for the others.
    static QList<int> States(const cQuickNameWidget* grid)
    {
        QList<int> states;
        for (const cSwitchWidget* cell : grid->GetCells())
            states << int(cell->GetCurrentState());
        return states;
    }

    std::vector<std::unique_ptr<cQuickNameWidget>> mGrids;
};

TEST_F(QuickNameWidgetTest, FifteenNamedCellsInTwoRowsOfEightWithStoreLast)
{
    cQuickNameWidget* grid = MakeGrid();
    ASSERT_EQ(grid->GetCells().size(), 15);
    EXPECT_EQ(Labels(grid), Client()->GetQuickNames(QUICK_NAME_TYPE_CHANNEL));
    // Index 9 is the last cell the fixture names; cells 10 to 14 hold empty names.
    EXPECT_EQ(Labels(grid).at(9), "Name 9");

    auto* layout = grid->findChild<QGridLayout*>();
    ASSERT_NE(layout, nullptr);
    // Gives column as x and row as y. A widget that is not in the layout leaves the starting
    // values, so it reads as (-1, -1) and fails the comparison.
    auto position = [layout](QWidget* widget) {
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        layout->getItemPosition(layout->indexOf(widget), &row, &column, &rowSpan, &columnSpan);
        return QPoint(column, row);
    };
    for (int index = 0; index < 15; ++index) {
        cSwitchWidget* cell = grid->GetCells().at(index);
        EXPECT_EQ(cell->size(), QSize(80, 35)) << index;
        EXPECT_EQ(cell->GetStyle(), "QUICK_NAME_BUTTON") << index;
        // Index 9 sits at column 1 of row 1 and index 14 at column 6, which leaves column 7 of
        // that row for Store.
        EXPECT_EQ(position(cell), QPoint(index % 8, index / 8)) << index;
    }
    EXPECT_EQ(position(grid->GetStoreButton()), QPoint(7, 1));
    EXPECT_EQ(grid->GetStoreButton()->size(), QSize(80, 35));
    EXPECT_EQ(grid->GetStoreButton()->GetLabelText(), "Store");
    // The minimum is one 80 x 35 cell plus 10 each way, while the size hint simply repeats the
    // current size.
    EXPECT_EQ(grid->minimumSizeHint(), QSize(90, 45));
    EXPECT_EQ(grid->sizeHint(), grid->size());
}

TEST_F(QuickNameWidgetTest, TextFitTheWidestNamesReadWhole)
{
    // Names reach the cells cut to eight characters: long ones of a show.
    const char* const names[] = {"Overhead", "Snare Bt", "Kick Sub", "Lead Vox", "Guitar L",
                                 "Keyboard", "Playback", "Talkback"};
    // Eight names fill fifteen cells by wrapping round: cell 8 gets "Overhead" again. They are set
    // and pumped before the grid exists, so it is filled from the client when it is made.
    for (int index = 0; index < 15; ++index)
        mManager->SetQuickNameAndInform(0, index, names[index % 8]);
    Pump();
    cQuickNameWidget* grid = MakeGrid();
    Pump();
    SettleLayouts();
    // Guards the next check: if the long names had not arrived, the short ones would fit and prove
    // nothing.
    ASSERT_EQ(Labels(grid).at(1), "Snare Bt");
    EXPECT_EQ(TextCutsUnder(grid, "quick names"), "");
}

TEST_F(QuickNameWidgetTest, TouchedCellIsLitOffersItsNameAndUnlightsThePrevious)
{
    cQuickNameWidget* grid = MakeGrid();
    QStringList offered;
    QObject::connect(grid, &cQuickNameWidget::QuickNameSelected, [&](const QString& name) { offered << name; });
    QList<int> expected;
    for (int index = 0; index < 15; ++index)
        expected << 0;

    // The expected list is kept whole and changed step by step, so a second lit cell anywhere
    // would fail the comparison.
    Press(grid->GetCells().at(4));
    expected[4] = 1;
    EXPECT_EQ(States(grid), expected);
    Press(grid->GetCells().at(12));
    expected[4] = 0;
    expected[12] = 1;
    EXPECT_EQ(States(grid), expected);
    // The lit cell touched again stays lit.
    Press(grid->GetCells().at(12));
    EXPECT_EQ(States(grid), expected);
    EXPECT_EQ(grid->GetSelectedCell(), grid->GetCells().at(12));
    // Cell 4 offers its name. Cell 12 is unnamed and offers an empty string, once for each of its
    // two presses, so a repeated touch is offered again.
    EXPECT_EQ(offered, QStringList({"Name 4", "", ""}));
}

TEST_F(QuickNameWidgetTest, StoreWritesTheLitCellOfEveryGridOfTheType)
{
    cQuickNameWidget* grid = MakeGrid();
    cQuickNameWidget* other = MakeGrid();
    // The owner answers Store with the typed name.
    QObject::connect(grid, &cQuickNameWidget::RequestNewQuickName, [grid] { grid->QuickNameEditSetText("Snare"); });

    // Without a lit cell Store changes nothing and sends nothing.
    Tap(grid->GetStoreButton());
    // Pump returning 0 shows that no message was waiting.
    EXPECT_EQ(Pump(), 0);
    EXPECT_EQ(Labels(grid), Labels(other));

    // Lighting cell 9 gives Store a target; the connected answer then sets the text directly from
    // within the signal.
    Press(grid->GetCells().at(9));
    Tap(grid->GetStoreButton());
    EXPECT_EQ(grid->GetCells().at(9)->GetLabelText(), "Snare");
    EXPECT_EQ(Client()->GetQuickNames(QUICK_NAME_TYPE_CHANNEL).at(9), "Snare");
    // The second grid still shows the old name here, because the change reaches it only with the
    // pumped message.
    EXPECT_EQ(other->GetCells().at(9)->GetLabelText(), "Name 9");
    Pump();
    EXPECT_EQ(other->GetCells().at(9)->GetLabelText(), "Snare");
    EXPECT_EQ(mManager->GetQuickName(9), "Snare");
    EXPECT_EQ(Labels(grid), Labels(other));
}

TEST_F(QuickNameWidgetTest, OtherTypesNeitherRefreshNorFillTheCells)
{
    cQuickNameWidget* grid = MakeGrid();
    const QStringList before = Labels(grid);
    // A change announced for another type leaves the cells, its own type refreshes them.
    mManager->SetQuickNameAndInform(0, 2, "Tom");
    Pump();
    EXPECT_EQ(grid->GetCells().at(2)->GetLabelText(), "Tom");
    // Plants a text in the label alone, not in the client. A refresh therefore shows itself by
    // bringing "Tom" back, and a missing refresh by leaving "stale".
    grid->GetCells().at(2)->SetLabelText(QString("stale"));
    grid->QuickNamesChanged(NUMBER_OF_QUICK_NAME_TYPES);
    EXPECT_EQ(grid->GetCells().at(2)->GetLabelText(), "stale");
    grid->QuickNamesChanged(QUICK_NAME_TYPE_CHANNEL);
    EXPECT_EQ(grid->GetCells().at(2)->GetLabelText(), "Tom");

    // A type the client holds no names of leaves the cells as they are.
    ExpectError("More buttons than quick names");
    // The value one past the last type is accepted as the grid's type, yet with no names to show
    // the cells are not cleared.
    grid->SetQuickNameType(NUMBER_OF_QUICK_NAME_TYPES);
    EXPECT_EQ(grid->GetQuickNameType(), NUMBER_OF_QUICK_NAME_TYPES);
    EXPECT_EQ(grid->GetCells().at(2)->GetLabelText(), "Tom");
    EXPECT_EQ(before.at(0), Labels(grid).at(0));
}

TEST_F(QuickNameWidgetTest, AButtonOfNoCellIsHandledButNeverStored)
{
    cQuickNameWidget* grid = MakeGrid();
    QStringList offered;
    QObject::connect(grid, &cQuickNameWidget::QuickNameSelected, [&](const QString& name) { offered << name; });
    Press(grid->GetCells().at(1));
    // Two states let this switch be lit like a cell, though it is in no grid.
    cSwitchWidget stranger;
    stranger.SetNumberOfStates(2);
    const sFontStyle& font = cTouchScreenFontManager::Instance()->mQuickNameStyle;
    stranger.SetFonts(font, font, font);
    stranger.SetLabelText(QString("Stranger"));
    ExpectError("A button has been linked that we have no record of!");
    // The unknown switch is logged but otherwise treated as a cell: it offers its label, becomes
    // the lit one and unlights cell 1.
    grid->CellReleased(&stranger);
    EXPECT_EQ(offered, QStringList({"Name 1", "Stranger"}));
    EXPECT_EQ(grid->GetCells().at(1)->GetCurrentState(), 0);
    EXPECT_EQ(stranger.GetCurrentState(), 1);

    // Storing into it reaches the client as no index at all.
    const QStringList before = Client()->GetQuickNames(QUICK_NAME_TYPE_CHANNEL);
    // 255 is what -1 becomes in an unsigned byte, and the client refuses it.
    ExpectError("Invalid quick name index: 255");
    grid->QuickNameEditSetText("Kick");
    // The label takes the text although the client refuses the store; nothing is sent and the
    // client's names stay as they were.
    EXPECT_EQ(stranger.GetLabelText(), "Kick");
    EXPECT_EQ(Pump(), 0);
    EXPECT_EQ(Client()->GetQuickNames(QUICK_NAME_TYPE_CHANNEL), before);

    // A widget that is no switch is refused outright.
    QWidget plain;
    // No name is offered, and the earlier selection stays in place.
    grid->CellReleased(&plain);
    EXPECT_EQ(grid->GetSelectedCell(), &stranger);
    EXPECT_EQ(offered.size(), 2);
    // Moves the selection off the stranger, which lives on this function's stack and is gone
    // before the grid is destroyed in TearDown.
    grid->CellReleased(grid->GetCells().at(0));
    EXPECT_EQ(stranger.GetCurrentState(), 0);
}

} // namespace
