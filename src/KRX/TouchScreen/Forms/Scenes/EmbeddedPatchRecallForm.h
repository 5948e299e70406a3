#pragma once
// The embedded recall editor of the scene being stored: a popup over its
// owner's form area. It names the scene and tells its owner while it shows;
// the list of embedded recalls comes with the embedded recall objects.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cStyledPanel;
class cSwitchWidget;

class cEmbeddedPatchRecallForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cEmbeddedPatchRecallForm(cFormBase* owner);

    // 0-based; the title shows it counted from 1.
    void SetStoreSceneNumber(int sceneIndex);
    QString GetTitle() const;
    bool IsDisplaying() const { return mDisplaying; }
    int GetStoreSceneNumber() const { return mSceneIndex; }

signals:
    void DisplayingState(bool Displaying);

public slots:
    void Display();
    void Close();
    void ExternalCloseRequest(QPoint Pos);

private:
    cFormBase* mOwner;
    int mSceneIndex = -1;
    bool mDisplaying = false;
    cStyledPanel* mPanel = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
};
