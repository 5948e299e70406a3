#pragma once
// The "Cue List Editor" page of the scenes screen. For now it shows the
// current cue list's scenes, in order, and follows the scene client's cue
// list; editing the list comes with the editor's own controls.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cKRXListboxWidget;
class cSceneManagerIntermediateClient;
class cStyledPanel;

class cScenePlaylistForm : public cFormBase
{
    Q_OBJECT
public:
    cScenePlaylistForm(cSceneManagerIntermediateClient* client, QWidget* parent);

    cKRXListboxWidget* GetCueList() const { return mCueList; }

public slots:
    void CuelistChanged();

private:
    cSceneManagerIntermediateClient* mClient;
    cStyledPanel* mPanel = nullptr;
    cKRXListboxWidget* mCueList = nullptr;
};
