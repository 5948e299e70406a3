#pragma once
// The narrow scene list beside the main screen: the content of a scenes page
// of the East panel, and the whole West panel of the settings and external
// screens. It shows all scenes or the cue list, as the scene client chooses,
// marks the current and go scenes, makes a touched scene current and next and,
// with go-on-touch on, recalls it. On the East panel a swipe turns the page.
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QRect>
#include <QString>
#include <QVector>

class cEastWestSceneListWidgetPainter;
class cListboxControlDriverWrapper;
class cScenesListboxWidget;
class cStyledPanel;
class cTextDisplay;

class cEastWestSettingsSceneList : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kScenes = 500;
    static constexpr UWORD kNoScene = 0xFFFF;

    cEastWestSettingsSceneList(bool showTitle, bool detectSwipes, QRect geometry, QString panelStyle,
                               const char* externalControlName, QWidget* parent);
    ~cEastWestSettingsSceneList() override;

    // The selected item's scene; kNoScene, logged, without a selection.
    UWORD GetSelectedSceneNumber() const;
    // Drops the surface control that scrolls the list.
    void RequestDisconnection();
    void CueListSelected();

    bool IsTitleShown() const { return mShowTitle; }
    bool DetectsSwipes() const { return mDetectSwipes; }
    bool IsCueListShown() const { return mCueList; }
    QRect GetArea() const { return mArea; }
    QString GetPanelStyle() const { return mStyle; }
    QString GetListName() const { return mListName; }
    cScenesListboxWidget* GetList() const { return mList; }

signals:
    void SwipeLeft();
    void SwipeRight();

public slots:
    void SelectedSceneChanged(bool IndexChanged);
    void SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD, UWORD GoSceneIndex, UWORD);
    void ScenesListSelected();
    void UpdateCueListWidgetsToPlaylist();
    void SelectedListChanged(bool UseCueList);
    void SceneListItemClicked();
    void SceneHeaderChanged(UWORD SceneIndex);

private:
    void MarkIndexes(UWORD current, UWORD go);

    bool mShowTitle;
    bool mDetectSwipes;
    QRect mArea;
    QString mStyle;
    QString mListName;
    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mTitle = nullptr;
    cScenesListboxWidget* mList = nullptr;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    bool mCueList = false;
    QVector<cEastWestSceneListWidgetPainter*> mSceneItems;
    // Slot i: the item of cue entry i's scene, or null for an empty entry.
    QVector<cEastWestSceneListWidgetPainter*> mCueItems;
    QVector<UWORD> mCueScenes;
};
