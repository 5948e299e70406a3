/*
 * Nests two layouts, the page's around the panel and the panel's around the strips, and hands back
 * the panel and its layout for the caller to fill; Qt's parent links own them, so the returned
 * struct frees nothing.
 */
#include "KRX/TouchScreen/Forms/Metering/MeterPageFrame.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QHBoxLayout>

sMeterPageFrame sMeterPageFrame::Make(QWidget* page, const QMargins& panelMargins, bool scaled)
{
    sMeterPageFrame frame;
    auto* outer = new QHBoxLayout(page);
    outer->setContentsMargins(10, 10, 10, 10);
    frame.mPanel = new cStyledPanel(page);
    frame.mPanel->setObjectName("mPanel");
    frame.mPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    outer->addWidget(frame.mPanel);
    frame.mLayout = new QHBoxLayout(frame.mPanel);
    frame.mLayout->setContentsMargins(panelMargins);
    if (scaled) {
        cScreenScaling::ScaleLayout(outer);
        cScreenScaling::ScaleLayout(frame.mLayout);
    }
    return frame;
}
