/*
 * Draws the selected channel's four PEQ bands on one graph, with a row of band titles and type
 * icons beneath. The constructor builds the widgets, and CreateUI then styles them, names the
 * graph and queues the links that carry values from the channel selector to it. From then on the
 * links keep the curve current, so a channel change only has to show or hide the widgets.
 */
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthUnifiedPEQView.h"

#include "KRX/KRXCommon/Surface/SouthConfig/SouthConfigData.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/LabelledPEQWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

cSouthUnifiedPEQView::cSouthUnifiedPEQView(int viewId, const cSouthConfigDataBase* config, QWidget* parent)
    : QWidget(parent), cSouthConfigurable(config), mViewId(viewId),
      mGraphName(QByteArray("South View ") + QByteArray::number(viewId) + " Combined PEQ Graph Widget")
{
    setObjectName("SouthUnifiedPEQView");
    setWindowTitle("Form");
    resize(kWidth, kHeight);
    setAutoFillBackground(false);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout_2");
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    mSouthPanel = new cStyledPanel(this);
    mSouthPanel->setObjectName("mSouthPanel");
    outer->addWidget(mSouthPanel);
    auto* layout = new QVBoxLayout(mSouthPanel);
    layout->setObjectName("verticalLayout");
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    mFullRangePEQ = new cLabelledPEQWidget(mSouthPanel);
    mFullRangePEQ->setObjectName("mFullRangePEQ");
    // Before scaling, the graph leaves 166 - 127 = 39 pixels for the title row, which needs at
    // least 36: its top margin of 4 and the panels' minimum height of 32.
    mFullRangePEQ->setFixedSize(kWidth, kGraphHeight);
    layout->addWidget(mFullRangePEQ, 1);
    auto* row = new QHBoxLayout();
    row->setObjectName("horizontalLayout");
    row->setSpacing(5);
    row->setContentsMargins(4, 4, 4, 0);
    for (size_t band = 0; band < mTitlePanels.size(); ++band) {
        const QString token = QString::fromLatin1(cSouthPEQBand::Token(UBYTE(band)));
        mTitlePanels[band] = new cStyledPanel(mSouthPanel);
        mTitlePanels[band]->setObjectName("mPEQPanel" + token);
        mTitlePanels[band]->setMinimumHeight(32);
        mTypeSwitches[band] = new cSwitchWidget(mTitlePanels[band]);
        mTypeSwitches[band]->setObjectName("mBandTypeSwitch" + token);
        // The switch is placed by hand, not by a layout: 28 pixels high at y 2, it leaves 2 pixels
        // free above and below in a panel 32 high.
        mTypeSwitches[band]->setGeometry(4, 2, 28, 28);
        row->addWidget(mTitlePanels[band]);
    }
    layout->addLayout(row);
    CreateUI();
    // Scaling comes after CreateUI so that it finds the whole widget tree built.
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
}

// The widgets are children of the view, so the QWidget base deletes them, after the mTypeDrivers
// members have gone.
cSouthUnifiedPEQView::~cSouthUnifiedPEQView() = default;

void cSouthUnifiedPEQView::CreateUI()
{
    const QByteArray selector = cSouthPEQBand::SelectorPath();
    mSouthPanel->SetStyle("TRANSPARENT");
    for (size_t band = 0; band < mTitlePanels.size(); ++band) {
        const QString title = QCoreApplication::translate("cUICommonTr", cSouthPEQBand::Token(UBYTE(band)));
        // Band 0 is mode 9 and takes the style "PEQ_BAND_1"; band 3 is mode 12 and takes
        // "PEQ_BAND_4".
        mTitlePanels[band]->SetStyle(cSouthPEQBand::StyleOfMode(cSouthPEQBand::kLFMode + int(band)));
        mTitlePanels[band]->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
        // The title size is multiplied by the factor here, and the cast drops any fraction: a
        // factor of 1.5 gives 48, and 1.33 gives 42.
        mTitlePanels[band]->SetTitle(title, UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                                     Qt::AlignHCenter);
        // The switch drivers are named as the separate panels' are, from the
        // untranslated band token.
        mTypeDrivers[band].Init(mTypeSwitches[band], UBYTE(band),
                                cSouthPEQBand::PanelName(mViewId, QString::fromLatin1(cSouthPEQBand::Token(UBYTE(band)))),
                                selector.constData());
    }

    // The graph gets its name here, before the links that address it by that name are queued.
    mFullRangePEQ->Init(mGraphName.constData(), 0, PEQ_MODE_FOUR_BANDS);
    for (UBYTE band = 0; band < cSouthPEQBand::kBands; ++band)
        CreateMultiBandAssignments(band, selector.constData(), mGraphName.constData(), 0);
    mFullRangePEQ->Link(selector.constData(), 0);
    // A disabled widget gets no mouse or keyboard input from Qt, which keeps the graph display
    // only.
    mFullRangePEQ->setEnabled(false);

    mHighlights = cSouthPEQBand::MakeHighlights(this);
    // Called during construction, so this class's own version runs even if a subclass overrides
    // it.
    Reconfigure();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cSouthUnifiedPEQView::ChangeChannel);
    ChangeChannel(holder->GetCurrentlySelectedChannel());
}

// The selector steps by 5 per band but the graph by 1: for band 2 the gain goes from 4137 + 10 =
// 4147 to 4102 + 2 = 4104. The band must be below 4, because the graph's groups lie side by side
// and a gain for band 4 would land on 4106, the frequency of band 0. It uses no view state, so the
// two names are enough to add or remove links.
void cSouthUnifiedPEQView::CreateMultiBandAssignments(UBYTE band, const char* selector, const char* graph,
                                                      UBYTE remove)
{
    using B = cSouthPEQBand;
    CreateAssignmentsUtility(selector, B::Parameter(B::kRange, band), graph, UWORD(kGraphRange + band), false, remove,
                             1);
    CreateAssignmentsUtility(selector, B::Parameter(B::kFrequency, band), graph, UWORD(kGraphFrequency + band), true,
                             remove, 1);
    CreateAssignmentsUtility(selector, B::Parameter(B::kWidth, band), graph, UWORD(kGraphWidth + band), true, remove,
                             1);
    CreateAssignmentsUtility(selector, B::Parameter(B::kGain, band), graph, UWORD(kGraphGain + band), true, remove, 1);
    // A removal takes the band bypass link away with the others.
    CreateAssignmentsUtility(selector, B::Parameter(B::kBandBypass, band), graph, UWORD(kGraphBandBypass + band),
                             true, remove, 1);
    // This bypass covers the whole PEQ and has no band offset, so every band names the same pair,
    // 4155 to 4099.
    CreateAssignmentsUtility(selector, B::kPEQBypass, graph, kGraphBypass, true, remove, 1);
    // Only the outer bands have a type: HF goes from 4157 to 4114 + 3 = 4117, and the two bells
    // are skipped.
    if (const UWORD type = B::TypeParameter(band))
        CreateAssignmentsUtility(selector, type, graph, UWORD(kGraphType + band), false, remove, 1);
}

void cSouthUnifiedPEQView::Reconfigure()
{
    // A null record or one of another kind fails the cast and turns the setting off.
    const auto* record = dynamic_cast<const cUnifiedGraphsConfigData*>(GetConfig());
    mFullRangePEQ->SetShowValuesOnChannelChange(record && record->mShowValuesOnChannelSelect);
}

void cSouthUnifiedPEQView::ChangeChannel(cChannel* channel)
{
    // A null channel counts as having no PEQ, and an FX unit's PEQ counts as much as the channel's
    // own.
    const bool peq = channel && (channel->HasPEQ() || channel->HasFXUnitPEQ());
    mFullRangePEQ->setVisible(peq);
    for (cStyledPanel* panel : mTitlePanels)
        panel->setVisible(peq);
}
