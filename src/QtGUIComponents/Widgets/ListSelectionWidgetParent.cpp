/*
 * Keeps a duplicate-free list of selection bars, so that a single removal drops a bar from it
 * completely.
 */
#include "QtGUIComponents/Widgets/ListSelectionWidgetParent.h"

void cListSelectionWidgetParent::AddListSelectionWidget(cListSelectionWidget* widget)
{
    if (!mListSelectionWidgets.contains(widget))
        mListSelectionWidgets.append(widget);
}

void cListSelectionWidgetParent::RemoveListSelectionWidget(cListSelectionWidget* widget)
{
    mListSelectionWidgets.removeOne(widget);
}
