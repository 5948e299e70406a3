#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthValueView.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthValuePanel.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace SouthValueViewLocal {
const char* const kTitles[cSouthPEQBand::kBands] = {"LF", "LM", "HM", "HF"};
const char* const kPanelNames[cSouthPEQBand::kBands] = {"mPanelLF", "mPanelLM", "mPanelHM", "mPanelHF"};
} // namespace SouthValueViewLocal

cSouthValueView::cSouthValueView(int viewId, const cSouthConfigDataBase* config, QWidget* parent)
    : QWidget(parent), cSouthConfigurable(config), mViewId(viewId)
{
    setObjectName("SouthValueView");
    setWindowTitle("Form");
    resize(kWidth, kHeight);
    setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("mSouthBorderFormLayout");
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    mSouthPanel = new cStyledPanel(this);
    mSouthPanel->setObjectName("mSouthPanel");
    layout->addWidget(mSouthPanel);
    auto* row = new QHBoxLayout(mSouthPanel);
    row->setObjectName("horizontalLayout");
    row->setSpacing(5);
    row->setContentsMargins(4, 4, 4, 0);
    for (size_t band = 0; band < mPanels.size(); ++band) {
        mPanels[band] = new cSouthValuePanel(mSouthPanel);
        mPanels[band]->setObjectName(SouthValueViewLocal::kPanelNames[band]);
        row->addWidget(mPanels[band]);
    }
    CreateUI();
}

cSouthValueView::~cSouthValueView() = default;

void cSouthValueView::CreateUI()
{
    mSouthPanel->SetStyle("TRANSPARENT");
    for (size_t band = 0; band < mPanels.size(); ++band) {
        mPanels[band]->Init(mViewId, cSouthPEQBand::kLFMode + int(band),
                            QCoreApplication::translate("cUICommonTr", SouthValueViewLocal::kTitles[band]));
        mPanels[band]->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    }
    mHighlights = cSouthPEQBand::MakeHighlights(this);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cSouthValueView::ChangeChannel);
    ChangeChannel(holder->GetCurrentlySelectedChannel());
}

void cSouthValueView::ChangeChannel(cChannel* channel)
{
    const bool peq = channel && (channel->HasPEQ() || channel->HasFXUnitPEQ());
    for (cSouthValuePanel* panel : mPanels)
        panel->setVisible(peq);
}
