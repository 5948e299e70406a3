#pragma once
// What every block of the overview pages shares: the titled panel that covers
// the block, and the names of the objects its links reach.
#include <QByteArray>
#include <QRect>
#include <QString>

#include "KRX/KRXCommon/Monitor/MonitorSourcePoint.h"
#include "KRX/KRXCommon/CopyPaste/CopyPasteResetTypes.h"

class QWidget;
class cStyledPanel;

namespace OverviewBlock {
// The block's titled panel "mPanel", of the block's own size in reference
// units.
cStyledPanel *MakePanel(QWidget *block, const QString &title);
// An engine object's name with the mix rack's prefix in front.
QByteArray RackObject(const char *name);
// A widget's rectangle in reference units; the page scales them all once.
void Place(QWidget *widget, const char *name, int x, int y, int width,
           int height);
// The transparent copy/paste/reset and listen overlays over an area, handed
// to the holder's managers that show them while their target is active.
// Icons in reference units.
void AddCopyPasteOverlay(QWidget* parent, const QRect& area, eCopyPasteResetTarget target, int iconWidth = 240,
                         int iconHeight = 40);
void AddListenOverlay(QWidget* parent, const QRect& area, eMonitorSourcePoint point, int iconWidth = 240,
                      int iconHeight = 40);
} // namespace OverviewBlock
