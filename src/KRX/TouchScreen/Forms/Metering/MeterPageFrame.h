#pragma once
// The frame the meter pages share: a grey-blue panel 10 pixels inside the
// page, whose own horizontal layout holds the strips.
#include <QMargins>

class cStyledPanel;
class QHBoxLayout;
class QWidget;

struct sMeterPageFrame {
    cStyledPanel* mPanel = nullptr;
    QHBoxLayout* mLayout = nullptr;

    // Builds it on the page with the panel layout's margins; `scaled` scales
    // both layouts at once (pages that scale their whole tree later pass false).
    static sMeterPageFrame Make(QWidget* page, const QMargins& panelMargins, bool scaled);
};
