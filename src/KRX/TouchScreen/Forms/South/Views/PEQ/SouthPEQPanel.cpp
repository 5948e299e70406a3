/*
 * Puts a width readout in the band's title row and a single-band curve in its body, both fed from
 * the channel selector. The constructor only creates the widgets. Init then gives them fonts,
 * names, a driver and links, and has to run before a span change, which depends on the band. After
 * that the values arrive over the links, and callers only set the span and the show-values option.
 */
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
#include <QVBoxLayout>

cSouthPEQPanel::cSouthPEQPanel(QWidget* parent) : cSouthBandPanel("cSouthPEQPanel", parent)
{
    mWidthLabel = new cTextDisplay(this);
    mWidthLabel->setObjectName("mWidthLabel");
    mWidthLabel->setMinimumWidth(30);
    mTitleLayout->addWidget(mWidthLabel);
    mWidthValue = new cCompactValueWidget(this, 0);
    mWidthValue->setObjectName("mWidthValue");
    mWidthValue->setMinimumWidth(20);
    mTitleLayout->addWidget(mWidthValue);
    mPEQGraph = new cSinglePEQWidget(this);
    mPEQGraph->setObjectName("mPEQGraph");
    mBodyLayout->addWidget(mPEQGraph, 1);
}

void cSouthPEQPanel::Init(int viewId, int mode, QString title)
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    SetFont(fonts->mPanelTitleStyle);
    // Comes before the names and links below, which are built from GetPanelName and GetBand.
    InitBand(viewId, mode, title);

    // The graph is initialised under this name and the links below address it by the same name, so
    // both calls must get the same text.
    const QByteArray graph = GetPanelName() + " PEQ Graph Widget";
    mPEQGraph->Init(graph.constData(), ePEQModes(mode), false);

    mWidthLabel->SetFontStyle(fonts->mLabelStyle);
    mWidthLabel->SetText(tr("Width:"));
    mWidthLabel->SetAlignment(Qt::AlignVCenter);
    mWidthValue->Init(fonts->mLabelStyle, cValueWidgetBase::DISPLAY_STYLE_TEXT_ONLY);
    // The readout is display only: Qt passes mouse events to whatever lies beneath it.
    mWidthValue->setAttribute(Qt::WA_TransparentForMouseEvents);
    mWidthDriver = new cUserControlDataRepresenter(mWidthValue, ("Small " + GetPanelName() + " Width Driver").constData(),
                                                   cProjectUIUtility::GetPEQWidthRepresentedData(),
                                                   cFormBase::GetExternalControllerManager(), cUserControl::LINEAR,
                                                   false, nullptr);

    CreateBandAssignments(GetBand(), cSouthPEQBand::SelectorPath().constData(), graph.constData());
}

// Needs mWidthDriver, so it cannot run before Init has created it. Only the selector side moves
// with the band: for HF, band 3, the width is 4135 + 15 = 4150 and the gain 4137 + 15 = 4152,
// while the graph's numbers stay fixed because it draws one band.
void cSouthPEQPanel::CreateBandAssignments(UBYTE band, const char* selector, const char* graph)
{
    using B = cSouthPEQBand;
    InitBandType(selector);
    mWidthDriver->Link(selector, B::Parameter(B::kWidth, band), 0, true);

    // The range and the type pass false and run one way, from selector to graph; the other links
    // pass true.
    CreateAssignmentsUtility(selector, B::Parameter(B::kRange, band), graph, kGraphRange, false, 0, 1);
    CreateAssignmentsUtility(selector, B::Parameter(B::kFrequency, band), graph, kGraphFrequency, true, 0, 1);
    CreateAssignmentsUtility(selector, B::Parameter(B::kWidth, band), graph, kGraphWidth, true, 0, 1);
    CreateAssignmentsUtility(selector, B::Parameter(B::kGain, band), graph, kGraphGain, true, 0, 1);
    CreateAssignmentsUtility(selector, B::Parameter(B::kBandBypass, band), graph, kGraphBandBypass, true, 0, 1);
    CreateAssignmentsUtility(selector, B::kPEQBypass, graph, kGraphBypass, true, 0, 1);
    // A bell band gets 0 here and queues no type link.
    if (const UWORD type = B::TypeParameter(band))
        CreateAssignmentsUtility(selector, type, graph, kGraphType, false, 0, 1);

    mPEQGraph->Link(selector, B::Parameter(B::kFrequency, band), B::Parameter(B::kGain, band), 0);
}

void cSouthPEQPanel::ShowEQType(int type)
{
    // Type 2 hides label and number together; 0, or a number above 4, shows them.
    const bool width = type < 1 || type > 4;
    mWidthLabel->setVisible(width);
    mWidthValue->setVisible(width);
}

void cSouthPEQPanel::SwitchToFullRange(bool full)
{
    if (full)
        mPEQGraph->SetFreqRange(cSouthPEQBand::kFullRangeLower, cSouthPEQBand::kFullRangeUpper);
    else
        mPEQGraph->SetFreqRange(cSouthPEQBand::NormalLower(GetBand()), cSouthPEQBand::NormalUpper(GetBand()));
}

void cSouthPEQPanel::SetShowValuesWhenChangingChannel(bool show) { mPEQGraph->SetShowValuesOnChannelChange(show); }
