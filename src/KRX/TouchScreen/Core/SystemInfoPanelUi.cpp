/*
 * Builds the static widget tree of the panel: three side-by-side columns for devices, system
 * information and the clock. setupUi creates each widget through one small template, sizes it and
 * puts it in a layout, while two other helpers supply the stretching gaps and centred rows. The
 * widgets end up in members of the Ui struct, which the panel can use only once setupUi has run.
 * Those members are plain pointers: the widgets belong to their Qt parents and go when the panel
 * does, so nothing here is deleted by hand.
 */
#include "KRX/TouchScreen/Core/SystemInfoPanelUi.h"

#include "KRX/KRXQtGUIComponents/ClockWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QHBoxLayout>
#include <QMetaObject>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

template <class tWidget>
tWidget* SystemInfoPanelWidget(QWidget* parent, const char* name)
{
    // The parent is given at construction and owns the widget, so the returned pointer must not be
    // used after that parent is destroyed.
    auto* widget = new tWidget(parent);
    // The name has to be set before setupUi reaches its final connectSlotsByName, which finds
    // children by object name.
    widget->setObjectName(name);
    return widget;
}

QSpacerItem* SystemInfoPanelSpacer(Qt::Orientation orientation)
{
    // The gap grows only along the given direction, and there 40 is a preferred size that can
    // shrink. Across it, 20 is a minimum, so a vertical spacer keeps its column at least 20 wide.
    // The layout that receives the item takes ownership of it.
    return orientation == Qt::Vertical ? new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding)
                                       : new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// One widget centred between two spacers in its own row.
QHBoxLayout* SystemInfoPanelCentred(QWidget* widget, const char* name)
{
    // The row starts without a parent, so the caller must add it to a layout, which then owns it.
    // The row only positions the widget; the widget's own parent keeps it.
    auto* row = new QHBoxLayout();
    row->setObjectName(name);
    row->addItem(SystemInfoPanelSpacer(Qt::Horizontal));
    row->addWidget(widget);
    row->addItem(SystemInfoPanelSpacer(Qt::Horizontal));
    return row;
}

} // namespace

void Ui_cSystemInfoPanel::setupUi(QWidget* panel)
{
    // A name the caller has already given is kept.
    if (panel->objectName().isEmpty())
        panel->setObjectName("cSystemInfoPanel");
    // Only a starting size; a layout or parent that manages the panel may resize it afterwards.
    panel->resize(780, 554);
    horizontalLayout = new QHBoxLayout(panel);
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    mSystemStatusPanel = SystemInfoPanelWidget<cStyledPanel>(panel, "mSystemStatusPanel");
    mSystemStatusPanel->setMinimumSize(265, 210);
    mDevicesLayout = new QVBoxLayout(mSystemStatusPanel);
    mDevicesLayout->setObjectName("mDevicesLayout");
    mDevicesLayout->setSpacing(0);
    mDevicesLayout->setContentsMargins(36, 1, 0, 0);
    mStageBoxDeviceButton = SystemInfoPanelWidget<cSwitchWidget>(mSystemStatusPanel, "mStageBoxDeviceButton");
    mStageBoxDeviceButton->setMinimumHeight(50);
    mStageBoxStatusIcon = SystemInfoPanelWidget<cImageWidget>(mStageBoxDeviceButton, "mStageBoxStatusIcon");
    // The icon is a child of the button and in no layout, so its place is fixed. In a button 50
    // high, 10 above and 30 of icon leave 10 below, which centres it; a taller button would leave
    // it off centre. Its right edge, 180 + 30 = 210, fits the 229 that the column's minimum of 265
    // leaves after the 36 margin.
    mStageBoxStatusIcon->setGeometry(180, 10, 30, 30);
    mSurfaceDeviceButton = SystemInfoPanelWidget<cSwitchWidget>(mSystemStatusPanel, "mSurfaceDeviceButton");
    mSurfaceDeviceButton->setMinimumHeight(50);
    mSurfaceStatusIcon = SystemInfoPanelWidget<cImageWidget>(mSurfaceDeviceButton, "mSurfaceStatusIcon");
    mSurfaceStatusIcon->setGeometry(180, 10, 30, 30);
    // Nothing is put in this layout here. It is added between the surface button and the spacer,
    // so device rows inserted later appear below the surface and above the stretching gap.
    mCorvelDevicesLayout = new QVBoxLayout();
    mCorvelDevicesLayout->setObjectName("mCorvelDevicesLayout");
    mCorvelDevicesLayout->setSpacing(0);
    mDevicesLayout->addWidget(mStageBoxDeviceButton);
    mDevicesLayout->addWidget(mSurfaceDeviceButton);
    mDevicesLayout->addLayout(mCorvelDevicesLayout);
    mDevicesLayout->addItem(SystemInfoPanelSpacer(Qt::Vertical));

    mSystemInfoPanel = SystemInfoPanelWidget<cStyledPanel>(panel, "mSystemInfoPanel");
    auto* infoColumn = new QVBoxLayout(mSystemInfoPanel);
    infoColumn->setObjectName("verticalLayout_3");
    infoColumn->setContentsMargins(0, 0, 0, 0);
    mKRXLogo = SystemInfoPanelWidget<cImageWidget>(mSystemInfoPanel, "mKRXLogo");
    mKRXLogo->setMinimumSize(254, 71);
    auto* infoLayout = new QHBoxLayout();
    infoLayout->setObjectName("mSystemInfoLayout");
    infoLayout->setSpacing(5);
    infoLayout->setContentsMargins(10, 10, 10, 8);
    auto* labels = new QVBoxLayout();
    labels->setObjectName("mSystemInfoLabelLayout");
    labels->setSpacing(2);
    auto* texts = new QVBoxLayout();
    texts->setObjectName("mSystemInfoTextLayout");
    texts->setSpacing(2);
    mFirmwareVersionLabel = SystemInfoPanelWidget<cTextDisplay>(mSystemInfoPanel, "mFirmwareVersionLabel");
    mFirmwareVersionLabel->setMinimumSize(92, 10);
    mCurrentUserLabel = SystemInfoPanelWidget<cTextDisplay>(mSystemInfoPanel, "mCurrentUserLabel");
    mLastShowLabel = SystemInfoPanelWidget<cTextDisplay>(mSystemInfoPanel, "mLastShowLabel");
    mLastSceneLabel = SystemInfoPanelWidget<cTextDisplay>(mSystemInfoPanel, "mLastSceneLabel");
    mFirmwareVersionText = SystemInfoPanelWidget<cTextDisplay>(mSystemInfoPanel, "mFirmwareVersionText");
    mCurrentUserText = SystemInfoPanelWidget<cTextDisplay>(mSystemInfoPanel, "mCurrentUserText");
    mCurrentUserText->setMinimumSize(130, 10);
    mLastShowText = SystemInfoPanelWidget<cTextDisplay>(mSystemInfoPanel, "mLastShowText");
    mLastSceneText = SystemInfoPanelWidget<cTextDisplay>(mSystemInfoPanel, "mLastSceneText");
    // Labels and texts are two separate columns, so nothing ties a label to its value except
    // position. Both lists must keep the same order, and both columns the same spacing, or a value
    // ends up beside the wrong label.
    for (cTextDisplay* label : {mFirmwareVersionLabel, mCurrentUserLabel, mLastShowLabel, mLastSceneLabel})
        labels->addWidget(label);
    for (cTextDisplay* text : {mFirmwareVersionText, mCurrentUserText, mLastShowText, mLastSceneText})
        texts->addWidget(text);
    infoLayout->addLayout(labels);
    // With stretch 1 against the labels' 0, spare width goes to the values. The minimums set here
    // need 10 + 92 + 5 + 130 + 10 = 247, less than the 254 of the logo above.
    infoLayout->addLayout(texts, 1);
    infoColumn->addItem(SystemInfoPanelSpacer(Qt::Vertical));
    infoColumn->addLayout(SystemInfoPanelCentred(mKRXLogo, "mKRXLogoLayout"));
    infoColumn->addItem(SystemInfoPanelSpacer(Qt::Vertical));
    infoColumn->addLayout(infoLayout);
    infoColumn->addItem(SystemInfoPanelSpacer(Qt::Vertical));

    mClockPanel = SystemInfoPanelWidget<cStyledPanel>(panel, "mClockPanel");
    auto* clockColumn = new QVBoxLayout(mClockPanel);
    clockColumn->setObjectName("verticalLayout");
    clockColumn->setSpacing(0);
    mUsersButton = SystemInfoPanelWidget<cSwitchWidget>(mClockPanel, "mUsersButton");
    mLockButton = SystemInfoPanelWidget<cSwitchWidget>(mClockPanel, "mLockButton");
    mPowerDownButton = SystemInfoPanelWidget<cSwitchWidget>(mClockPanel, "mPowerDownButton");
    mUsersLabel = SystemInfoPanelWidget<cTextDisplay>(mClockPanel, "mUsersLabel");
    mLockLabel = SystemInfoPanelWidget<cTextDisplay>(mClockPanel, "mLockLabel");
    mPowerDownLabel = SystemInfoPanelWidget<cTextDisplay>(mClockPanel, "mPowerDownLabel");
    for (cSwitchWidget* button : {mUsersButton, mLockButton, mPowerDownButton})
        button->setMinimumSize(50, 50);
    for (cTextDisplay* label : {mUsersLabel, mLockLabel, mPowerDownLabel})
        label->setMinimumSize(40, 40);
    mClock = SystemInfoPanelWidget<cClockWidget>(mClockPanel, "mClock");
    mClock->setMinimumSize(205, 63);
    // The expanding gaps before each button and before the clock share the spare height, which
    // pushes the clock to the bottom. Spacing is 0, so each label sits directly under its button.
    clockColumn->addItem(SystemInfoPanelSpacer(Qt::Vertical));
    clockColumn->addLayout(SystemInfoPanelCentred(mUsersButton, "mUsersButtonLayout"));
    clockColumn->addLayout(SystemInfoPanelCentred(mUsersLabel, "mUsersLabelLayout"));
    clockColumn->addItem(SystemInfoPanelSpacer(Qt::Vertical));
    clockColumn->addLayout(SystemInfoPanelCentred(mLockButton, "mLockButtonLayout"));
    clockColumn->addLayout(SystemInfoPanelCentred(mLockLabel, "mLockLabelLayout"));
    clockColumn->addItem(SystemInfoPanelSpacer(Qt::Vertical));
    clockColumn->addLayout(SystemInfoPanelCentred(mPowerDownButton, "mPowerDownButtonLayout"));
    clockColumn->addLayout(SystemInfoPanelCentred(mPowerDownLabel, "mPowerDownLabelLayout"));
    clockColumn->addItem(SystemInfoPanelSpacer(Qt::Vertical));
    clockColumn->addWidget(mClock);

    // Spare width is divided between the first two columns; the clock column has stretch 0 and
    // stays near its preferred width.
    horizontalLayout->addWidget(mSystemStatusPanel, 1);
    horizontalLayout->addWidget(mSystemInfoPanel, 1);
    horizontalLayout->addWidget(mClockPanel, 0);
    // This must stay last, as it searches the children that exist by now for names matching slots
    // called on_name_signal. The slots declared in the panel's own class do not follow that
    // pattern, so they need explicit connections.
    QMetaObject::connectSlotsByName(panel);
}
