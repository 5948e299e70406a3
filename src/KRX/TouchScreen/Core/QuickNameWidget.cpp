/*
 * Shows the stored names of one type as a grid of touch cells with a Store button. A press on a
 * cell lights it, remembers it as the selection and emits its label; Store only emits a request.
 * The owner answers through QuickNameEditSetText, which writes into the remembered cell and to the
 * client. Changes announced by the client come back through QuickNamesChanged and relabel the
 * cells from its list.
 */
#include "KRX/TouchScreen/Core/QuickNameWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalMapper>

cQuickNameWidget::cQuickNameWidget(eQuickNameType type, QWidget* parent)
    : QWidget(parent), mPanel(new cStyledPanel(this)), mGridLayout(new QGridLayout(mPanel)),
      mCellSignalMapper(new QSignalMapper(this)), mStoreButton(new cSwitchWidget(this)), mQuickNameType(type)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mPanel);
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mGridLayout->setContentsMargins(9, 9, 9, 9);
    mGridLayout->setSpacing(10);

    const sFontStyle& cellFont = cTouchScreenFontManager::Instance()->mQuickNameStyle;
    for (int index = 0; index < QuickNames::kNamesPerType; ++index) {
        auto* cell = new cSwitchWidget(mPanel);
        cell->setObjectName(QStringLiteral("mQuickNameCell%1").arg(index));
        cell->setFixedSize(mCellSize);
        cell->SetStyle(QStringLiteral("QUICK_NAME_BUTTON"));
        // Two states so that the touched cell can be shown lit.
        cell->SetNumberOfStates(2);
        cell->SetFonts(cellFont, cellFont, cellFont);
        cell->SetLabelText(QString());
        mCells.append(cell);
        // Each cell is mapped to itself, so CellReleased receives the touched switch. It is wired
        // to Pressed, so the cell lights as the finger goes down.
        mCellSignalMapper->setMapping(cell, cell);
        connect(cell, &cSwitchWidget::Pressed, mCellSignalMapper, QOverload<>::of(&QSignalMapper::map));
    }
    connect(mCellSignalMapper, &QSignalMapper::mappedWidget, this, &cQuickNameWidget::CellReleased);

    const cProjectFontManager* fonts = cProjectFontManager::Instance();
    mStoreButton->setParent(mPanel);
    mStoreButton->setObjectName(QStringLiteral("mStoreButton"));
    mStoreButton->setFixedSize(mCellSize);
    mStoreButton->SetStyle(QStringLiteral("BLUE_RECT_BUTTON"));
    mStoreButton->SetFonts(fonts->mStyleArial12_FFFFFF, fonts->mStyleArial12_FFFFFF, fonts->mStyleArial12_808080);
    mStoreButton->SetLabelText(tr("Store"));
    mStoreButton->SetNumberOfStates(1);
    mStoreButton->SetMomentary(true);
    connect(mStoreButton, &cSwitchWidget::Released, this, &cQuickNameWidget::StoreButtonPressed);

    PopulateGridLayout();
    // Queued, so the relabelling runs from the event loop of this widget's thread and not inside
    // the client's emit, whichever thread that comes from.
    if (cQuickNameManagerClient* client = Client())
        connect(client, &cQuickNameManagerClient::QuickNamesChanged, this, &cQuickNameWidget::QuickNamesChanged,
                Qt::QueuedConnection);
    UpdateCellNames();
}

cQuickNameManagerClient* cQuickNameWidget::Client()
{
    return cUIManagerHolder::Instance()->GetQuickNameManagerClient();
}

void cQuickNameWidget::SetQuickNameType(eQuickNameType type)
{
    mQuickNameType = type;
    UpdateCellNames();
}

void cQuickNameWidget::PopulateGridLayout()
{
    if (mColumns <= 0)
        return;
    // Fills row by row: with 8 columns index 9 goes to row 1, column 1, and index 14 to row 1,
    // column 6, which leaves column 7 of that row for Store.
    for (int index = 0; index < mCells.size(); ++index)
        mGridLayout->addWidget(mCells[index], index / mColumns, index % mColumns, Qt::AlignCenter);
    mGridLayout->addWidget(mStoreButton, mRows - 1, mColumns - 1, Qt::AlignCenter);
}

void cQuickNameWidget::UpdateCellNames()
{
    cQuickNameManagerClient* client = Client();
    const QStringList names = client ? client->GetQuickNames(mQuickNameType) : QStringList();
    // All or nothing: a missing client gives an empty list and ends here too, so names[index]
    // below stays in range.
    if (names.size() < mCells.size()) {
        QZ_ERROR("More buttons than quick names");
        return;
    }
    for (int index = 0; index < mCells.size(); ++index)
        mCells[index]->SetLabelText(names[index]);
}

void cQuickNameWidget::QuickNamesChanged(eQuickNameType Type)
{
    if (Type == mQuickNameType)
        UpdateCellNames();
}

void cQuickNameWidget::CellReleased(QWidget* Cell)
{
    auto* cell = qobject_cast<cSwitchWidget*>(Cell);
    if (!cell || !mCells.contains(cell))
        QZ_ERROR("A button has been linked that we have no record of!");
    // Only a switch can be lit and offer a name.
    if (!cell)
        return;
    // Emitted before the selection moves, so a directly connected slot that calls GetSelectedCell
    // still sees the previous cell.
    emit QuickNameSelected(cell->GetLabelText());
    if (mSelectedCell && mSelectedCell != cell)
        mSelectedCell->SetState(0);
    mSelectedCell = cell;
    mSelectedCell->SetState(1);
}

void cQuickNameWidget::StoreButtonPressed()
{
    emit RequestNewQuickName();
}

void cQuickNameWidget::QuickNameEditSetText(QString Text)
{
    // Without a touched cell there is nowhere to put the name, so it is dropped.
    if (!mSelectedCell)
        return;
    mSelectedCell->SetLabelText(Text);
    const int index = mCells.indexOf(mSelectedCell);
    // The cell's place in mCells is its index at the client; a selected switch that is not in the
    // list gives -1, which is sent as 255. Without a client just the label changes.
    if (cQuickNameManagerClient* client = Client())
        client->SetQuickNameAtIndex(mQuickNameType, Text, index < 0 ? UBYTE(255) : UBYTE(index));
}

QSize cQuickNameWidget::sizeHint() const
{
    return size();
}

QSize cQuickNameWidget::minimumSizeHint() const
{
    return QSize(90, 45);
}
