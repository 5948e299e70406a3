#pragma once
// The ready-made looks of the touch screen's tab bars. Each style is made on
// first use (after the screen scaling factor is set) and lives until the
// program ends; callers keep the pointer. GUI thread only.

#include "KRX/KRXQtGUIComponents/TabWidgetStyle.h"

class cTabWidgetStyles
{
public:
    cTabWidgetStyles() = delete;

    // Tabs along the top of a screen, each as long as its label.
    static const sTabWidgetStyle* title_tab_widget_style();
    // Tabs down the left edge over a grey-blue pane.
    static const sTabWidgetStyle* left_edge_tab_widget_style();
    // Tabs of about 70 pixels on every screen.
    static const sTabWidgetStyle* free_fixed_width_tab_widget_style();
    // Tabs of a fixed 130 along the top of a page, over a transparent pane
    // with a blue border (the mix delays and the setup hubs).
    static const sTabWidgetStyle* main_fixed_width_tab_widget_style();
    // The ganging editor's copies of the title and left-edge styles, with
    // their own fixed tab sizes; the general styles stay as they are.
    // Tabs along the top edge of a grey-blue pane, each as long as its label.
    static const sTabWidgetStyle* top_edge_tab_widget_style();
    // Tabs as long as their labels over a transparent pane with a blue border
    // (the option card pages' ports).
    static const sTabWidgetStyle* main_tab_widget_style();
    // The same with short tabs of a fixed 100 (the USB audio page's folders).
    static const sTabWidgetStyle* top_edge_short_tab_widget_style();
    static const sTabWidgetStyle* ganging_title_tab_widget_style();
    static const sTabWidgetStyle* ganging_left_edge_tab_widget_style();

    // Forgets every style, so that the next call builds it again at the
    // scaling factor and on the font records then in force. The styles point
    // into the touch screen's font manager, whose Cleanup calls this: a style
    // kept past it would measure with freed fonts. Pointers handed out before
    // dangle.
    static void Forget();
    // Test seam: the same as Forget.
    static void ResetForTests();
};
