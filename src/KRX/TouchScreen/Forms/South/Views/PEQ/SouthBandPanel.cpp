/*
 * Lays out the title row and body shared by the band panels and ties a panel to its band. A
 * derived class calls InitBand first, because InitBandType passes on the band and panel name set
 * there. Types reported by the driver then arrive in UpdateEQType, which leaves the visible effect
 * to ShowEQType.
 */
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthBandPanel.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthPEQBand.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

cSouthBandPanel::cSouthBandPanel(const char* name, QWidget* parent) : cStyledPanel(parent)
{
    setObjectName(name);
    resize(kWidth, kHeight);
    setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    mTitleLayout = new QHBoxLayout();
    mTitleLayout->setObjectName("mTitleLayout");
    mTitleLayout->setSpacing(0);
    mTitleLayout->setContentsMargins(4, 2, 4, 2);
    mBandTypeSwitch = new cSwitchWidget(this);
    mBandTypeSwitch->setObjectName("mBandTypeSwitch");
    mBandTypeSwitch->setFixedSize(28, 28);
    mTitleLayout->addWidget(mBandTypeSwitch);
    mTitleLayout->addItem(new QSpacerItem(40, 28, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(mTitleLayout);

    mBodyLayout = new QVBoxLayout();
    mBodyLayout->setObjectName("mBodyLayout");
    mBodyLayout->setContentsMargins(4, 0, 4, 4);
    // Stretch 1 gives the body the height that the title row doesn't need.
    layout->addLayout(mBodyLayout, 1);
}

void cSouthBandPanel::InitBand(int viewId, int mode, const QString& title)
{
    // The mode is kept as given even when it is no band mode, while mBand then falls back to 0 and
    // mPanelStyle is empty.
    mMode = mode;
    mBand = cSouthPEQBand::BandOfMode(mode);
    mPanelStyle = cSouthPEQBand::StyleOfMode(mode);
    mPanelName = cSouthPEQBand::PanelName(viewId, title);
    if (!mPanelStyle.isEmpty())
        SetStyle(mPanelStyle);
    // The scaled value is cut to a whole UBYTE: a factor of 1.5 gives 48.
    SetTitle(title, UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal, Qt::AlignHCenter);
}

void cSouthBandPanel::InitBandType(const char* selector)
{
    mTypeDrivers.Init(mBandTypeSwitch, mBand, mPanelName, selector, this, [this](int type) { UpdateEQType(type); });
}

void cSouthBandPanel::UpdateEQType(int type)
{
    // Stored first, so a ShowEQType override that calls GetEQType sees the new type.
    mEQType = type;
    ShowEQType(type);
}
