#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthPEQPanel.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/CompactValueWidget.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/SinglePEQWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthPEQBand.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

cSouthPEQPanel::cSouthPEQPanel(QWidget* parent) : cStyledPanel(parent)
{
    setObjectName("cSouthPEQPanel");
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
    title->addWidget(mBandTypeSwitch);
    title->addItem(new QSpacerItem(40, 28, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mWidthLabel = new cTextDisplay(this);
    mWidthLabel->setObjectName("mWidthLabel");
    mWidthLabel->setMinimumWidth(30);
    title->addWidget(mWidthLabel);
    mWidthValue = new cCompactValueWidget(this, 0);
    mWidthValue->setObjectName("mWidthValue");
    mWidthValue->setMinimumWidth(20);
    title->addWidget(mWidthValue);
    layout->addLayout(title);

    auto* body = new QVBoxLayout();
    body->setObjectName("mBodyLayout");
    body->setContentsMargins(4, 0, 4, 4);
    mPEQGraph = new cSinglePEQWidget(this);
    mPEQGraph->setObjectName("mPEQGraph");
    body->addWidget(mPEQGraph, 1);
    layout->addLayout(body, 1);
}

cSouthPEQPanel::~cSouthPEQPanel() = default;

void cSouthPEQPanel::Init(int viewId, int mode, QString title)
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mMode = mode;
    mBand = cSouthPEQBand::BandOfMode(mode);
    mPanelStyle = cSouthPEQBand::StyleOfMode(mode);
    mPanelName = cSouthPEQBand::PanelName(viewId, title);
    if (!mPanelStyle.isEmpty())
        SetStyle(mPanelStyle);
    SetFont(fonts->mPanelTitleStyle);
    SetTitle(title, UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal, Qt::AlignHCenter);

    const QByteArray graph = mPanelName + " PEQ Graph Widget";
    mPEQGraph->Init(graph.constData(), ePEQModes(mode), false);

    mWidthLabel->SetFontStyle(fonts->mLabelStyle);
    mWidthLabel->SetText(tr("Width:"));
    mWidthLabel->SetAlignment(Qt::AlignVCenter);
    mWidthValue->Init(fonts->mLabelStyle, cValueWidgetBase::DISPLAY_STYLE_TEXT_ONLY);
    mWidthValue->setAttribute(Qt::WA_TransparentForMouseEvents);
    mWidthDriver = new cUserControlDataRepresenter(mWidthValue, ("Small " + mPanelName + " Width Driver").constData(),
                                                   cProjectUIUtility::GetPEQWidthRepresentedData(),
                                                   cFormBase::GetExternalControllerManager(), cUserControl::LINEAR,
                                                   false, nullptr);

    CreateBandAssignments(mBand, cSouthPEQBand::SelectorPath().constData(), graph.constData());
}

void cSouthPEQPanel::CreateBandAssignments(UBYTE band, const char* selector, const char* graph)
{
    using B = cSouthPEQBand;
    mTypeDrivers.Init(mBandTypeSwitch, band, mPanelName, selector, this, [this](int type) { UpdateEQType(type); });
    mWidthDriver->Link(selector, B::Parameter(B::kWidth, band), 0, true);

    CreateAssignmentsUtility(selector, B::Parameter(B::kRange, band), graph, kGraphRange, false, 0, 1);
    CreateAssignmentsUtility(selector, B::Parameter(B::kFrequency, band), graph, kGraphFrequency, true, 0, 1);
    CreateAssignmentsUtility(selector, B::Parameter(B::kWidth, band), graph, kGraphWidth, true, 0, 1);
    CreateAssignmentsUtility(selector, B::Parameter(B::kGain, band), graph, kGraphGain, true, 0, 1);
    CreateAssignmentsUtility(selector, B::Parameter(B::kBandBypass, band), graph, kGraphBandBypass, true, 0, 1);
    CreateAssignmentsUtility(selector, B::kPEQBypass, graph, kGraphBypass, true, 0, 1);
    if (const UWORD type = B::TypeParameter(band))
        CreateAssignmentsUtility(selector, type, graph, kGraphType, false, 0, 1);

    mPEQGraph->Link(selector, B::Parameter(B::kFrequency, band), B::Parameter(B::kGain, band), 0);
}

void cSouthPEQPanel::UpdateEQType(int type)
{
    mEQType = type;
    const bool width = type < 1 || type > 4;
    mWidthLabel->setVisible(width);
    mWidthValue->setVisible(width);
}

void cSouthPEQPanel::SwitchToFullRange(bool full)
{
    if (full)
        mPEQGraph->SetFreqRange(cSouthPEQBand::kFullRangeLower, cSouthPEQBand::kFullRangeUpper);
    else
        mPEQGraph->SetFreqRange(cSouthPEQBand::NormalLower(mBand), cSouthPEQBand::NormalUpper(mBand));
}

void cSouthPEQPanel::SetShowValuesWhenChangingChannel(bool show) { mPEQGraph->SetShowValuesOnChannelChange(show); }
