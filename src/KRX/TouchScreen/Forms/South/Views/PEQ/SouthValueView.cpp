/*
 * Builds a row of band panels with three highlight overlays, and shows or hides the panels by the
 * selected channel. The constructor makes the panels first, because the row layout and CreateUI
 * both work on them, and scales the overlays last, once CreateUI has made them. From then on
 * ChangeChannel does the work, driven by the UI manager holder's signal.
 */
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthValueView.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthValuePanel.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "KRX/TouchScreen/Highlights/ListenHighlightWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QCoreApplication>

#include <initializer_list>

cSouthValueView::cSouthValueView(int viewId, const cSouthConfigDataBase* config, QWidget* parent)
    : QWidget(parent), cSouthConfigurable(config), mViewId(viewId)
{
    std::array<QWidget*, cSouthPEQBand::kBands> row{};
    for (size_t band = 0; band < mPanels.size(); ++band)
        row[band] = mPanels[band] = new cSouthValuePanel(this);
    mSouthPanel = cSouthPEQBand::LayOutBandRow(this, "SouthValueView", row, "mPanel");
    CreateUI();
    // The overlays are placed in base units and, left unscaled, stopped short
    // of the HF band on a screen of another factor; they are scaled as the
    // graph views scale theirs. The value panels scale themselves, so only
    // the overlays are scaled here.
    const std::initializer_list<QWidget*> overlays{mHighlights.mPEQ, mHighlights.mFXPEQ, mHighlights.mListen};
    for (QWidget* overlay : overlays)
        cScreenScaling::ScaleOnce(overlay);
}

cSouthValueView::~cSouthValueView() = default;

void cSouthValueView::CreateUI()
{
    mSouthPanel->SetStyle("TRANSPARENT");
    // Array index, mode and title token step together: index 2 gives kLFMode + 2, the HM panel.
    for (size_t band = 0; band < mPanels.size(); ++band) {
        mPanels[band]->Init(mViewId, cSouthPEQBand::kLFMode + int(band),
                            QCoreApplication::translate("cUICommonTr", cSouthPEQBand::Token(UBYTE(band))));
        mPanels[band]->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    }
    mHighlights = cSouthPEQBand::MakeHighlights(this);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cSouthValueView::ChangeChannel);
    // The signal reports later changes only, so the channel already selected is applied by hand
    // here.
    ChangeChannel(holder->GetCurrentlySelectedChannel());
}

// Without a channel, or with one that has neither its own PEQ nor an FX unit PEQ, every band panel
// is hidden; the view itself stays.
void cSouthValueView::ChangeChannel(cChannel* channel)
{
    const bool peq = channel && (channel->HasPEQ() || channel->HasFXUnitPEQ());
    for (cSouthValuePanel* panel : mPanels)
        panel->setVisible(peq);
}
