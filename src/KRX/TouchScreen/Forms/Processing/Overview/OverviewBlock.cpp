#include "KRX/TouchScreen/Forms/Processing/Overview/OverviewBlock.h"

#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

namespace OverviewBlock {

cStyledPanel *MakePanel(QWidget *block, const QString &title) {
  auto *panel = new cStyledPanel(block);
  panel->setObjectName("mPanel");
  panel->setGeometry(0, 0, block->width(), block->height());
  panel->SetStyle("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
  panel->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
  panel->SetTitle(title, UBYTE(32 * cScreenScaling::GetScalingFactor()),
                  Qt::Horizontal);
  return panel;
}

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

} // namespace OverviewBlock
