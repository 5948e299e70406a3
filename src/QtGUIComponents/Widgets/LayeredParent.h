#pragma once
// What a form offers to the widgets that float above it: a numbered layer of
// its own layered area (inside its holder) and of the whole screen's. Higher
// layers lie above lower ones; the layered layout holds layers 0 to 10.
#include <QRect>

class QWidget;

enum eUILayer : int {
    UI_LAYER_BASE = 0,
    // Drop-down lists and popup messages.
    UI_LAYER_POPUP = 7,
    // The floating copy of a dragged tile.
    UI_LAYER_DRAG = 8,
    UI_LAYER_HELP = 9,
    UI_LAYER_TOP = 10,
};

class cLayeredParent
{
public:
    virtual ~cLayeredParent() = default;

    // With `blocking`, the widget sits on a backdrop whose touch is passed to
    // the widget's ExternalCloseRequest(QPoint).
    virtual void AddToLocalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) = 0;
    virtual void RemoveFromLocalLayer(QWidget* widget) = 0;
    virtual void AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) = 0;
    virtual void RemoveFromGlobalLayer(QWidget* widget) = 0;
};
