#pragma once
// A list entry naming one group of audio sources or destinations in the
// insert patching lists.
#include "QtGUIComponents/Widgets/ListItems.h"

enum eSourceSelection : int {
    eSourceUnassigned = 0,
    eSourceSurfaceSockets = 1,
    eSourceSurfaceZv56 = 2,
    eSourceSurfaceIOPort4 = 3,
    eSourceSurfaceIOPort5 = 4,
    eSourceMixRackSockets = 5,
    eSourceMixRackZv12 = 6,
    eSourceMixRackZv34 = 7,
    eSourceMixRackIOPort1 = 8,
    eSourceMixRackIOPort2 = 9,
    eSourceMixRackIOPort3 = 10,
    eSourceRackFX = 11,
};

class cSourcesListItem : public cTextListItem
{
    Q_OBJECT
public:
    cSourcesListItem(eSourceSelection Selection, QObject* parent = nullptr);

    eSourceSelection GetSelection() const { return mSelection; }
    // Translated; empty for a selection without a name.
    static QString CreateDescription(eSourceSelection Selection);

private:
    eSourceSelection mSelection;
};
