/*
 * Maps modes and band numbers to the tokens, styles and limits of the four PEQ bands, and builds
 * what the band views have in common. Bands count from 0 for LF to 3 for HF, and that number
 * indexes the table behind the lookups. LayOutBandRow arranges the finished panels in a view, and
 * MakeHighlights adds the copy/paste and listen highlights over it.
 */
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthPEQBand.h"

#include "KRX/KRXCommon/CopyPaste/CopyPasteResetTypes.h"
#include "KRX/KRXCommon/Monitor/MonitorSourcePoint.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "KRX/TouchScreen/Highlights/ListenHighlightWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>

namespace SouthPEQBandLocal {
struct sBand {
    const char* token;
    const char* style;
    UWORD lower;
    UWORD upper;
};
// The row order is the band number and must follow the order of the modes, because BandOfMode gets
// the index by subtraction.
const sBand kBands[cSouthPEQBand::kBands] = {
    {"LF", "PEQ_BAND_1", 10699, 26007},
    {"LM", "PEQ_BAND_2", 14420, 36707},
    {"HM", "PEQ_BAND_3", 32098, 54709},
    {"HF", "PEQ_BAND_4", 41314, 56622},
};

bool IsBandMode(int mode) { return mode >= cSouthPEQBand::kLFMode && mode <= cSouthPEQBand::kHFMode; }

// Keeps the table index in range: band 3 stays 3, while 4 or more falls back to the LF row. UBYTE
// is unsigned, so no lower test is needed.
UBYTE Checked(UBYTE band) { return band < cSouthPEQBand::kBands ? band : 0; }
} // namespace SouthPEQBandLocal

// A result of 0 means either LF or no band mode at all. StyleOfMode tells them apart by returning
// an empty string for the latter.
UBYTE cSouthPEQBand::BandOfMode(int mode)
{
    return SouthPEQBandLocal::IsBandMode(mode) ? UBYTE(mode - kLFMode) : 0;
}

QString cSouthPEQBand::StyleOfMode(int mode)
{
    if (!SouthPEQBandLocal::IsBandMode(mode))
        return QString();
    return QString::fromLatin1(SouthPEQBandLocal::kBands[BandOfMode(mode)].style);
}

// Band 2 gives 32098, and an out-of-range band 7 gives the LF value 10699.
UWORD cSouthPEQBand::NormalLower(UBYTE band) { return SouthPEQBandLocal::kBands[SouthPEQBandLocal::Checked(band)].lower; }

UWORD cSouthPEQBand::NormalUpper(UBYTE band) { return SouthPEQBandLocal::kBands[SouthPEQBandLocal::Checked(band)].upper; }

const char* cSouthPEQBand::Token(UBYTE band) { return SouthPEQBandLocal::kBands[SouthPEQBandLocal::Checked(band)].token; }

// Needs a valid panel in each slot, in band order, as the slot number picks the token: prefix
// "mPanel" names slot 2 "mPanelHM". Adding a panel to the row also makes it a child of the
// returned panel.
cStyledPanel* cSouthPEQBand::LayOutBandRow(QWidget* view, const char* name, const std::array<QWidget*, kBands>& panels,
                                           const char* panelPrefix)
{
    view->setObjectName(name);
    view->setWindowTitle("Form");
    view->resize(kViewWidth, kViewHeight);
    view->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(view);
    layout->setObjectName("mSouthBorderFormLayout");
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* southPanel = new cStyledPanel(view);
    southPanel->setObjectName("mSouthPanel");
    layout->addWidget(southPanel);
    auto* row = new QHBoxLayout(southPanel);
    row->setObjectName("horizontalLayout");
    row->setSpacing(5);
    row->setContentsMargins(4, 4, 4, 0);
    for (UBYTE band = 0; band < kBands; ++band) {
        panels[band]->setObjectName(QString::fromLatin1(panelPrefix) + Token(band));
        row->addWidget(panels[band]);
    }
    return southPanel;
}

// View 3 with title "LF" gives "South View 3 LF". The band type drivers build their names from
// this, so the view id keeps equal bands of different views apart.
QByteArray cSouthPEQBand::PanelName(int viewId, const QString& title)
{
    return QByteArray("South View ") + QByteArray::number(viewId) + ' ' + title.toLocal8Bit();
}

QByteArray cSouthPEQBand::SelectorPath() { return cChannelPageBase::ChannelSelectorName(); }

// Zero tells the caller that the band has no selectable type. Out-of-range bands get zero too,
// instead of falling back to LF like the table lookups.
UWORD cSouthPEQBand::TypeParameter(UBYTE band)
{
    if (band == 0)
        return kLFType;
    if (band == kBands - 1)
        return kHFType;
    return 0;
}

cSouthPEQBand::sHighlights cSouthPEQBand::MakeHighlights(QWidget* view)
{
    const double s = cScreenScaling::GetScalingFactor();
    // The view's geometry is read once, so the view should have its size before this call. At a
    // factor of 1.5 a height of 276 becomes 276 + 4.5, cut to 280.
    const QRect area(view->x(), view->y(), view->width(), int(view->height() + 3 * s));
    // The icon size is rounded instead of cut; a factor of 1.5 gives 360 by 60.
    const QSize icon(int(std::lround(240 * s)), int(std::lround(40 * s)));
    const QColor transparent(0, 0, 0, 0);
    cUIManagerHolder* holder = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance() : nullptr;

    sHighlights highlights;
    highlights.mPEQ = new cCPRHighlightWidget(view, eCPRTargetPEQ, QString(), QString(), transparent);
    highlights.mFXPEQ = new cCPRHighlightWidget(view, eCPRTargetFXPEQ, QString(), QString(), transparent);
    // Both highlights cover the same area, one for each copy/paste target. Without a holder or
    // manager they are still made and returned, only not connected.
    for (cCPRHighlightWidget* highlight : {highlights.mPEQ, highlights.mFXPEQ}) {
        highlight->setObjectName("mCPRHighlightWidget");
        highlight->setGeometry(area);
        highlight->SetIndicatorIconSize(icon);
        if (holder && holder->GetUICopyPasteResetManager())
            holder->GetUICopyPasteResetManager()->ConnectCPRHighlightWidget(highlight);
    }
    highlights.mListen = new cListenHighlightWidget(
        view, eMonitorPEQ, QCoreApplication::translate("cUICommonTr", "Listen", "Processing control"));
    highlights.mListen->setGeometry(area);
    highlights.mListen->SetIndicatorIconSize(icon);
    if (holder && holder->GetUIListenManager())
        holder->GetUIListenManager()->ConnectListenHighlightWidget(highlights.mListen);
    return highlights;
}
