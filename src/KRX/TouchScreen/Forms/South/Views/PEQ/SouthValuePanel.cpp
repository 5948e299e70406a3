#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthValuePanel.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthPEQBand.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthValueDisplay.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

cSouthValuePanel::cSouthValuePanel(QWidget* parent) : cStyledPanel(parent)
{
    setObjectName("cSouthValuePanel");
    resize(kWidth, kHeight);
    setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* title = new QHBoxLayout();
    title->setObjectName("mTitleLayout");
    title->setSpacing(0);
    title->setContentsMargins(4, 2, 4, 2);
    mBandTypeSwitch = new cSwitchWidget(this);
    mBandTypeSwitch->setObjectName("mBandTypeSwitch");
    mBandTypeSwitch->setFixedSize(28, 28);
    mBandTypeSwitch->setMinimumWidth(26);
    title->addWidget(mBandTypeSwitch);
    title->addItem(new QSpacerItem(40, 28, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(title);

    auto* body = new QVBoxLayout();
    body->setObjectName("mBodyLayout");
    body->setContentsMargins(4, 0, 4, 4);
    mValueDisplay = new cSouthValueDisplay(this);
    mValueDisplay->setObjectName("mValueDisplay");
    body->addWidget(mValueDisplay, 1);
    layout->addLayout(body, 1);

    cScreenScaling::ScaleWidget(this);
}

cSouthValuePanel::~cSouthValuePanel() = default;

void cSouthValuePanel::Init(int viewId, int mode, QString title)
{
    mMode = mode;
    mBand = cSouthPEQBand::BandOfMode(mode);
    mPanelStyle = cSouthPEQBand::StyleOfMode(mode);
    mPanelName = cSouthPEQBand::PanelName(viewId, title);
    if (!mPanelStyle.isEmpty())
        SetStyle(mPanelStyle);
    SetTitle(title, UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal, Qt::AlignHCenter);
    mValueDisplay->Init((mPanelName + " PEQ Graph Widget").constData());
    CreateBandAssignments(mBand, cSouthPEQBand::SelectorPath().constData());
    cScreenScaling::ScaleWidgetUIChildren(this);
}

void cSouthValuePanel::CreateBandAssignments(UBYTE band, const char* selector)
{
    mValueDisplay->Link(selector, band);
    mTypeDrivers.Init(mBandTypeSwitch, band, mPanelName, selector, this, [this](int type) { UpdateEQType(type); });
}

void cSouthValuePanel::UpdateEQType(int type)
{
    mEQType = type;
    mValueDisplay->UpdateEQType(type);
}
