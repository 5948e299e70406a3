#pragma once
// The parent a drop-down selection bar centres its popup on: a layered parent
// that also knows its size and keeps the bars placed on it, so that it can
// close their popups when it is hidden. Not owned: a parent that outlives its
// bars removes them itself.
#include "QtGUIComponents/Widgets/LayeredParent.h"

#include <QList>

class cListSelectionWidget;

class cListSelectionWidgetParent : public cLayeredParent
{
public:
    ~cListSelectionWidgetParent() override = default;

    // The area in which popups are centred.
    virtual int ListSelectionWidgetParentWidth() const = 0;
    virtual int ListSelectionWidgetParentHeight() const = 0;

    // Appends the bar unless it is already registered.
    void AddListSelectionWidget(cListSelectionWidget* widget);
    // Removes its first occurrence, if any.
    void RemoveListSelectionWidget(cListSelectionWidget* widget);
    const QList<cListSelectionWidget*>& GetListSelectionWidgets() const { return mListSelectionWidgets; }

protected:
    QList<cListSelectionWidget*> mListSelectionWidgets;
};
