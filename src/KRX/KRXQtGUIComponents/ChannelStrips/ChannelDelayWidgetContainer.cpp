/*
 * Lays out one delay editor per channel of the given strip types in a scrollable grid, under a
 * permission overlay. CreateUI rebuilds the whole tree when the configuration changes and keeps
 * mChannels and mEditors parallel, so an index in one fits the other. A selected channel that
 * belongs to the grid is remembered, scrolled into view and, if the user has the right and the
 * page is showing, connected to external control. A permission change first disconnects every
 * field and then replays the current selection through the same path.
 */
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelDelayWidgetContainer.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelDelayWidget.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/UserPermissionSource.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
double ContainerScale()
{
    return cScreenScaling::GetScalingFactor();
}
} // namespace

cChannelDelayWidgetContainer::cChannelDelayWidgetContainer(QRect Geometry, QList<eChannelStripType> Types,
                                                           QSize EditorSize, UBYTE Columns, cFormBase* Parent)
    : QWidget(Parent),
      mForm(Parent),
      mColumns(std::max<UBYTE>(Columns, 1)),
      mEditorSize(EditorSize),
      mTypes(Types),
      mHorizontalSpacing(UBYTE(int(8 * ContainerScale()))),
      mVerticalSpacing(UBYTE(int(5 * ContainerScale())))
{
    // Geometry must be set before the first build, which reads rect(), width() and height().
    setGeometry(Geometry);
    ConfigurationChanged();
    if (cUIManagerHolder::HasInstance()) {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cChannelDelayWidgetContainer::ChangeChannel);
        // The signal reports later changes only, so the current selection is applied by hand.
        ChangeChannel(holder->GetCurrentlySelectedChannel());
    }
    if (cUserPermissionSource* permissions = cUserPermissionSource::Get())
        connect(permissions, &cUserPermissionSource::PermissionChanged, this,
                &cChannelDelayWidgetContainer::PermissionChanged);
}

eUserPermissions cChannelDelayWidgetContainer::GetUserPermission() const
{
    if (mTypes.isEmpty())
        return eUP_NumberOfPermissions;
    // The first type decides for the whole container, so the types passed in should need the same
    // right. Groups count as input delay here. For eUP_NumberOfPermissions no right applies, and
    // UserHasPermission answers true.
    switch (mTypes.first()) {
    case eInputChannelStrip:
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
        return eUP_InputDelay;
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMainChannelStrip:
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip:
        return eUP_MixDelay;
    default:
        return eUP_NumberOfPermissions;
    }
}

bool cChannelDelayWidgetContainer::SelectedChannelIsValid(cChannel* Channel) const
{
    return Channel && mChannels.contains(Channel);
}

cChannelDelayWidget* cChannelDelayWidgetContainer::EditorOf(cChannel* Channel) const
{
    const int index = mChannels.indexOf(Channel);
    // A channel outside the grid gives index -1 and so a null editor; callers check for it.
    return index >= 0 && index < mEditors.size() ? mEditors[index] : nullptr;
}

void cChannelDelayWidgetContainer::ConfigurationChanged()
{
    CreateUI();
}

void cChannelDelayWidgetContainer::CreateUI()
{
    const double s = ContainerScale();
    mEditors.clear();
    mChannels.clear();
    // The old editors go with their scroll area, at once: their drivers are
    // net objects named after the channels, and the new editors take the
    // same names.
    mContent = nullptr;
    mGrid = nullptr;
    mBlocking = nullptr;
    delete mScrollArea;
    mScrollArea = nullptr;
    mScrollArea = new cFlickableScrollArea(this);
    mScrollArea->setGeometry(rect());
    mScrollArea->mVerticalFlick = true;
    mScrollArea->mVerticalFlickThreshold = int(60 * s);
    mScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The scroll area took the old content with it.
    mContent = new QWidget();
    auto* vertical = new QVBoxLayout(mContent);
    vertical->setContentsMargins(0, 0, 0, 0);
    auto* horizontal = new QHBoxLayout();
    horizontal->setContentsMargins(0, 0, 0, 0);
    vertical->addLayout(horizontal);
    mGrid = new QGridLayout();
    mGrid->setContentsMargins(0, 0, 0, 0);
    horizontal->addLayout(mGrid);

    if (cUIManagerHolder::HasInstance() && cUIManagerHolder::Instance()->GetChannelManager())
        for (eChannelStripType type : mTypes)
            mChannels += cUIManagerHolder::Instance()->GetChannelManager()->GetChannels(type);

    for (int k = 0; k < mChannels.size(); ++k) {
        auto* editor = new cChannelDelayWidget(mEditorSize, mChannels[k], nullptr);
        mEditors.append(editor);
        // No scrolling while a value is dragged.
        connect(editor->GetValueField(), &cValueWidget::DraggingChanged, mScrollArea,
                &cFlickableScrollArea::SetSurpressScrolling);
        // Fills row by row: with 4 columns, editor 5 lands in row 1, column 1.
        mGrid->addWidget(editor, k / mColumns, k % mColumns);
        mGrid->setRowMinimumHeight(k / mColumns, mEditorSize.height());
    }
    // Rounds up: 10 channels in 4 columns give 13 / 4 = 3 rows.
    const int rows = (mChannels.size() + mColumns - 1) / mColumns;
    mGrid->setVerticalSpacing(mVerticalSpacing);
    // A grid lower than the container uses the fixed gap. Otherwise the spare width is shared out:
    // at scale 1, width 1000 and 4 editors of 200 give (1000 - 20 - 800) / 4 = 45.
    if (rows * mEditorSize.height() + (rows - 1) * mVerticalSpacing < height())
        mGrid->setHorizontalSpacing(mHorizontalSpacing);
    else
        mGrid->setHorizontalSpacing(int((width() - 20 * s - mColumns * mEditorSize.width()) / mColumns));
    horizontal->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    vertical->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    mBlocking = new cPermissionBlockingWidget(mContent, mPopupForm ? mPopupForm : mForm, GetUserPermission());
    mScrollArea->setWidget(mContent);
    connect(mBlocking, &cPermissionBlockingWidget::PermissionBlocked, this,
            &cChannelDelayWidgetContainer::PermissionBlocked);
    // A child made while its parent is visible stays hidden until shown, as on a rebuild. Coming
    // after setWidget, this shows the content as well.
    mScrollArea->show();
}

void cChannelDelayWidgetContainer::SetPopupForm(cFormBase* Form)
{
    // Remembered as well as applied, so that the next rebuild uses it; null falls back to the
    // owning form.
    mPopupForm = Form;
    if (mBlocking)
        mBlocking->SetParentForm(Form ? Form : mForm);
}

bool cChannelDelayWidgetContainer::UserHasPermission() const
{
    const eUserPermissions permission = GetUserPermission();
    if (permission == eUP_NumberOfPermissions)
        return true;
    // Without a permission source the answer is no, except for types that need no right.
    cUserPermissionSource* permissions = cUserPermissionSource::Get();
    return permissions && permissions->GetCurrentUserPermission(permission);
}

void cChannelDelayWidgetContainer::ChangeChannel(cChannel* Channel)
{
    if (!SelectedChannelIsValid(Channel))
        return;
    // Must be stored first: both calls below read it. Scrolling needs no permission; taking
    // external control does.
    mCurrentChannel = Channel;
    ScrollToChannel();
    if (UserHasPermission() && mShowing)
        ConnectUnitField();
}

void cChannelDelayWidgetContainer::ScrollToChannel()
{
    cChannelDelayWidget* editor = EditorOf(mCurrentChannel);
    if (!editor)
        return;
    // Forces pending layout work, so that y() below is up to date even right after a build.
    mContent->adjustSize();
    if (QLayout* layout = mContent->layout())
        layout->activate();
    const double s = ContainerScale();
    const int visible = int(600 * s - 55 * s);
    QScrollBar* bar = mScrollArea->verticalScrollBar();
    const int position = bar->value();
    const int top = editor->y();
    const int bottom = editor->y() + editor->height();
    // An editor in full view is left alone. At scale 1, 545 pixels count as visible: from position
    // 0, an editor from 500 to 620 scrolls to 500.
    if (bottom <= position + visible && top >= position)
        return;
    bar->setValue(top);
}

void cChannelDelayWidgetContainer::ConnectUnitField()
{
    cChannelDelayWidget* editor = EditorOf(mCurrentChannel);
    if (!editor || !editor->GetValueField())
        return;
    // Releasing all fields first leaves at most the selected one connected.
    for (cChannelDelayWidget* other : mEditors)
        other->GetValueField()->DisconnectedFromExternalControl();
    editor->GetValueField()->ConnectedToExternalControl();
}

void cChannelDelayWidgetContainer::PermissionChanged()
{
    // Without the right, ChangeChannel connects nothing, so the old field must be released here.
    for (cChannelDelayWidget* editor : mEditors)
        editor->GetValueField()->DisconnectedFromExternalControl();
    if (cUIManagerHolder::HasInstance())
        ChangeChannel(cUIManagerHolder::Instance()->GetCurrentlySelectedChannel());
}

void cChannelDelayWidgetContainer::PermissionBlocked()
{
    mScrollArea->StopScroll();
}

// Each editor checks the unit itself.
void cChannelDelayWidgetContainer::DelayUnitsChanged(UBYTE Unit)
{
    for (cChannelDelayWidget* editor : mEditors)
        editor->DelayUnitsChanged(Unit);
}

void cChannelDelayWidgetContainer::SetTemperature(float Celsius)
{
    for (cChannelDelayWidget* editor : mEditors)
        editor->SetTemperature(Celsius);
}
