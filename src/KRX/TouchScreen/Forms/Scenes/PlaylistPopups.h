#pragma once
// The small popups of the cue list editor, each listing the names of the
// stored cue-list files as the scene client reports them: load one as the
// current cue list, delete stored ones, or save the edited list over one.
// They are plain widgets on the editor's local layer (layer 2, blocking);
// they close with their second button, after their action, or when the user
// presses anywhere outside them.
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"

#include <QRect>
#include <QWidget>

class cFormBase;
class cKRXListboxWidget;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cSceneManagerIntermediateClient;
class cStyledPanel;
class cSwitchWidget;

class cPlaylistPopupBase : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kLayer = 2;

    cFormBase* GetParentForm() const { return mParentForm; }
    cKRXListboxWidget* GetList() const { return mList; }
    cSwitchWidget* GetActionButton() const { return mActionButton; }
    cSwitchWidget* GetCloseButton() const { return mCloseButton; }
    cStyledPanel* GetPanel() const { return mPanel; }
    QRect GetDisplayRect() const { return mGeometry; }

public slots:
    void SetPlaylistFilenames();
    void SelectedItemChanged();
    void ExternalCloseRequest(QPoint Pos);
    virtual void Display();
    void Close();

protected:
    struct sLook
    {
        const char* mClassName;
        QString mTitle;
        const char* mActionStyle;
        QString mActionLabel;
        QString mCloseLabel;
        const char* mDriverName;
    };
    cPlaylistPopupBase(cFormBase* parent, cSceneManagerIntermediateClient* client, const sLook& look);

    virtual void ActionPressed() = 0;
    QString SelectedName() const;

    cSceneManagerIntermediateClient* mClient;
    cFormBase* mParentForm;
    cStyledPanel* mPanel = nullptr;
    cKRXListboxWidget* mList = nullptr;
    cSwitchWidget* mActionButton = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    QRect mGeometry;
};

// "Load Cue Lists": makes the chosen stored list the current one.
class cLoadPlaylistForm : public cPlaylistPopupBase
{
    Q_OBJECT
public:
    explicit cLoadPlaylistForm(cFormBase* parent, cSceneManagerIntermediateClient* client = nullptr);

public slots:
    void OkButtonPressed() { ActionPressed(); }
    void CancelButtonPressed() { Close(); }

protected:
    void ActionPressed() override;
};

// "Manage Cue Lists": deletes stored lists and stays open.
class cManagePlaylistForm : public cPlaylistPopupBase
{
    Q_OBJECT
public:
    explicit cManagePlaylistForm(cFormBase* parent, cSceneManagerIntermediateClient* client = nullptr);

public slots:
    void DeleteButtonPressed() { ActionPressed(); }
    void CloseButtonPressed() { Close(); }
    void Display() override;

protected:
    void ActionPressed() override;
};

// "Update Cue List": saves the edited list over the chosen stored one after a
// Yes to its question; the list opens on the loaded file.
class cUpdatePlaylistForm : public cPlaylistPopupBase
{
    Q_OBJECT
public:
    explicit cUpdatePlaylistForm(cFormBase* parent, cSceneManagerIntermediateClient* client = nullptr);

    cPopupMessage* GetConfirmation() const { return mConfirmation; }

public slots:
    void UpdateButtonPressed() { ActionPressed(); }
    void CancelButtonPressed() { Close(); }
    void SelectCurrentCueList();
    void Display() override;
    void PopupResult(cPopupMessage* Source, eMessageResult Result);

protected:
    void ActionPressed() override;

private:
    cPopupMessage* mConfirmation = nullptr;
};
