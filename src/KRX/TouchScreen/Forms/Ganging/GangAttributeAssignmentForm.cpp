/*
 * Lays out a two-row grid of labelled switches, each tied to one flag of a gang's attribute
 * record, and turns switch changes into an edited copy of that record. SetGangAttributes loads the
 * edited and the applied copy together; a later switch change reaches AttributeChanged, which
 * alters the edited copy alone and emits StateChanged so that a listener can compare the two. The
 * strip type decides which cells are visible but leaves the flags as they are, so a hidden cell
 * keeps its value in both copies.
 */
#include "KRX/TouchScreen/Forms/Ganging/GangAttributeAssignmentForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace GangAttributeLocal {
using tAttr = sChannelGang::sAttributes;
// Which strip types show a cell's processing.
bool CellShown(int flag, eChannelStripType type)
{
    // The tests below depend on the numeric order of eChannelStripType, so inserting or reordering
    // its values changes which cells appear.
    const int t = int(type);
    switch (flag) {
    case tAttr::eFilter:
    case tAttr::eGate: return t == eInputChannelStrip;
    case tAttr::eGEQ: return t > eInputChannelStrip;
    // Types 1 and 9 pass through the first range, while type 10 passes only if it lies above
    // eStereoMatrixChannelStrip.
    case tAttr::ePans: return (t >= 1 && t <= 9) || t > eStereoMatrixChannelStrip;
    default: return t != eNoChannelStrip;
    }
}
} // namespace GangAttributeLocal

cGangAttributeAssignmentForm::cGangAttributeAssignmentForm(QWidget* parent) : QWidget(parent)
{
    using tAttr = sChannelGang::sAttributes;
    if (objectName().isEmpty())
        setObjectName("cGangAttributeAssignmentForm");
    resize(619, 157);
    // BuildCell adds each panel to this grid, so the grid has to exist before the first cell is
    // built.
    mGrid = new QGridLayout(this);
    mGrid->setObjectName("gridLayout");
    BuildCell(0, 0, 0, "Trim", tr("Trim", "Processing control"), tAttr::eTrim);
    BuildCell(1, 0, 1, "Filter", tr("Filter"), tAttr::eFilter);
    BuildCell(2, 0, 2, "Gate", tr("Gate"), tAttr::eGate);
    BuildCell(3, 0, 3, "PEQ", tr("PEQ"), tAttr::ePEQ);
    BuildCell(4, 0, 4, "GEQ", tr("GEQ"), tAttr::eGEQ);
    BuildCell(5, 0, 5, "Comp", tr("Compressor"), tAttr::eCompressor);
    BuildCell(6, 1, 0, "Delay", tr("Delay"), tAttr::eDelay);
    BuildCell(7, 1, 1, "Fader", tr("Fader"), tAttr::eFader);
    BuildCell(8, 1, 2, "Mute", tr("Mute"), tAttr::eMute);
    BuildCell(9, 1, 3, "Pan", tr("Pans"), tAttr::ePans);
    BuildCell(10, 1, 4, "Routing", tr("Routing"), tAttr::eRouting);
    // The compressor's label is the widest.
    mCells[5].mPanel->layout()->setContentsMargins(0, 5, 0, 0);
    // Both copies start with every flag off.
    for (int i = 0; i < sChannelGang::kAttributeCount; ++i) {
        mApplied.Set(i, false);
        mEdited.Set(i, false);
    }
    // Runs last because it uses the panel of every cell; a cell left unbuilt would be a null
    // pointer here.
    SetGangChannelStripType(eNoChannelStrip);
}

cGangAttributeAssignmentForm::~cGangAttributeAssignmentForm() = default;

// The panel is a child of the form, and the label and switch are children of the panel, so Qt
// deletes them with the form and the destructor has nothing to free. The index must be unique and
// below kCells, since it selects the slot in mCells.
void cGangAttributeAssignmentForm::BuildCell(int index, int row, int column, const char* name, const QString& text,
                                             int flag)
{
    sCell& cell = mCells[index];
    cell.mFlag = flag;
    cell.mPanel = new cStyledPanel(this);
    cell.mPanel->setObjectName(QString("m%1Panel").arg(name));
    cell.mPanel->SetStyle("TRANSPARENT");
    auto* layout = new QVBoxLayout(cell.mPanel);
    layout->setSpacing(2);
    layout->setContentsMargins(layout->contentsMargins().left(), 5, layout->contentsMargins().right(),
                               layout->contentsMargins().bottom());
    cell.mLabel = new cTextDisplay(text, cTouchScreenFontManager::Instance()->mLabelStyle, cell.mPanel);
    cell.mLabel->setObjectName(QString("m%1Label").arg(name));
    cell.mLabel->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    layout->addWidget(cell.mLabel, 0, Qt::AlignHCenter);
    cell.mSwitch = new cSwitchWidget(cell.mPanel);
    cell.mSwitch->setObjectName(QString("m%1InOutButton").arg(name));
    cell.mSwitch->setMinimumSize(60, 30);
    ApplySwitchStyleByName(cell.mSwitch, "LATCHING_GREY_GREEN");
    layout->addWidget(cell.mSwitch, 0, Qt::AlignHCenter);
    mGrid->addWidget(cell.mPanel, row, column);
    // All switches share this one slot, which tells them apart by sender() and not by an argument.
    connect(cell.mSwitch, &cSwitchWidget::StateChangedSignal, this, &cGangAttributeAssignmentForm::AttributeChanged);
}

// Returns null for a flag that has no cell, so callers need to check the result.
cSwitchWidget* cGangAttributeAssignmentForm::SwitchOf(int flag) const
{
    for (const sCell& cell : mCells)
        if (cell.mFlag == flag)
            return cell.mSwitch;
    return nullptr;
}

// Taking the attributes by value matters: a caller may pass the reference from
// GetEditedAttributes, and switch reports during the loop write to mEdited, which would otherwise
// change the source while it is being read.
void cGangAttributeAssignmentForm::SetGangAttributes(sChannelGang::sAttributes attributes)
{
    for (const sCell& cell : mCells)
        cell.mSwitch->SetState(attributes.Get(cell.mFlag) ? 1 : 0);
    // Set after the switches: their own change reports must not leave the form dirty.
    mEdited = attributes;
    mApplied = attributes;
}

void cGangAttributeAssignmentForm::SetGangChannelStripType(eChannelStripType ChannelStripType)
{
    for (const sCell& cell : mCells)
        cell.mPanel->setVisible(GangAttributeLocal::CellShown(cell.mFlag, ChannelStripType));
}

// Has to be reached through a signal, because a direct call has no sender and ends in the error
// branch. StateChanged follows for any switch, even if the flag already had that value.
void cGangAttributeAssignmentForm::AttributeChanged(UBYTE State)
{
    auto* source = qobject_cast<cSwitchWidget*>(sender());
    if (!source) {
        QZ_ERROR("AttributeChanged() hit by non-cSwitchWidget. This should not happen.");
        return;
    }
    for (const sCell& cell : mCells)
        if (cell.mSwitch == source)
            mEdited.Set(cell.mFlag, State != 0);
    emit StateChanged();
}
