/*
 * Builds the parts that overview blocks have in common and keeps no state between calls. Widget
 * rectangles stay in reference units, because the page scales them later. Title heights and icon
 * sizes are not widget geometry, so they are multiplied by the screen factor here. The overlay
 * helpers create a widget, place it, and then hand it to the matching manager from the holder.
 */
#include "KRX/TouchScreen/Forms/Processing/Overview/OverviewBlock.h"

#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "KRX/TouchScreen/Highlights/ListenHighlightWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QCoreApplication>
#include <QHBoxLayout>

namespace OverviewBlock {

cStyledPanel *MakePanel(QWidget *block, const QString &title) {
  auto *panel = new cStyledPanel(block);
  panel->setObjectName("mPanel");
  panel->setGeometry(0, 0, block->width(), block->height());
  // The page scales the block and the panel one by one, each from its own
  // edges: at 0.70 the panel came out a pixel wider or taller than its block
  // and lost that border under the next block. It fills the block instead.
  auto *fill = new QHBoxLayout(block);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(panel);
  panel->SetStyle("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
  panel->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
  // The height is cut to a whole number, not rounded: at a factor of 0.70, 32 gives 22.4 and the
  // title bar gets 22.
  panel->SetTitle(title, UBYTE(32 * cScreenScaling::GetScalingFactor()),
                  Qt::Horizontal);
  return panel;
}

// The prefix stays empty while there is no discovery object or no stage box found, and the result
// is then the bare name.
QByteArray RackObject(const char *name) {
  const char *prefix = "";
  if (cDiscovery *discovery = cDiscovery::Instance())
    if (cStageBoxDiscoveryObjectBase *rack =
            discovery->GetStageBoxDiscoveryObject())
      prefix = rack->GetHostPrefix();
  return QByteArray(prefix) + name;
}

void Place(QWidget *widget, const char *name, int x, int y, int width,
           int height) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(x, y, width, height);
}

void AddCopyPasteOverlay(QWidget* parent, const QRect& area, eCopyPasteResetTarget target, int iconWidth,
                         int iconHeight)
{
    // The colour's alpha of 0 keeps the block visible beneath the overlay.
    auto* highlight = new cCPRHighlightWidget(parent, target, QString(), QString(), QColor(0, 0, 0, 0));
    highlight->setGeometry(area);
    highlight->SetIndicatorIconSize(QSize(cScreenScaling::Scaled(iconWidth), cScreenScaling::Scaled(iconHeight)));
    // Without a manager the overlay still exists on the parent, but nothing here connects it.
    if (cUICopyPasteResetManager* manager = cUIManagerHolder::Instance()->GetUICopyPasteResetManager())
        manager->ConnectCPRHighlightWidget(highlight);
}

void AddListenOverlay(QWidget* parent, const QRect& area, eMonitorSourcePoint point, int iconWidth, int iconHeight)
{
    auto* listen = new cListenHighlightWidget(parent, point, QCoreApplication::translate("cUICommonTr", "Listen"));
    listen->setGeometry(area);
    listen->SetIndicatorIconSize(QSize(cScreenScaling::Scaled(iconWidth), cScreenScaling::Scaled(iconHeight)));
    if (cUIListenManager* manager = cUIManagerHolder::Instance()->GetUIListenManager())
        manager->ConnectListenHighlightWidget(listen);
}

} // namespace OverviewBlock
