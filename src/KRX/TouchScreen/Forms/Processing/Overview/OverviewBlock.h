#pragma once
// What every block of the overview pages shares: the titled panel that covers
// the block, and the names of the objects its links reach.
#include <QByteArray>
#include <QString>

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
} // namespace OverviewBlock
