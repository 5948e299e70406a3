#pragma once
// The questions the surface's scene manager asks before a scene action begun
// on the surface itself (a recall by Go, a store of all settings, a new
// scene): a Yes/No popup over whatever the touch screen shows, whose answer
// goes back through the scene manager client. The form has no widgets of its
// own and no holder: it puts its popups on the dialog's global layer itself.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cPopupMessage;

class cSceneConfirmationPopupsForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr UWORD kNoScene = 0xFFFF;

    explicit cSceneConfirmationPopupsForm(QWidget* parent);
    ~cSceneConfirmationPopupsForm() override;

    void AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override;
    // Takes the widget off the dialog's layer and back as this form's child.
    void RemoveFromGlobalLayer(QWidget* widget) override;
    virtual void AddToGlobalLayer(sLayeredWidgetDetail detail);
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    cPopupMessage* GetSceneRecallConfirmationPopup() const { return mSceneRecallConfirmationPopup; }
    cPopupMessage* GetSceneStoreConfirmationPopup() const { return mSceneStoreConfirmationPopup; }
    cPopupMessage* GetNewSceneConfirmationPopup() const { return mNewSceneConfirmationPopup; }
    UWORD GetStoreSceneIndex() const { return mStoreSceneIndex; }
    UWORD GetNewSceneIndex() const { return mNewSceneIndex; }

public slots:
    void SceneRecallConfirmationRequest(UWORD SceneIndex);
    void SceneStoreAllConfirmationRequest(UWORD SceneIndex);
    void NewSceneConfirmationRequest(UWORD SceneIndex);

private:
    void ConnectSignalSlots();
    // Drops an earlier question of the same kind unanswered and asks the new one.
    void Ask(cPopupMessage*& popup, const QString& title, const QString& text);

    cPopupMessage* mSceneRecallConfirmationPopup = nullptr;
    cPopupMessage* mSceneStoreConfirmationPopup = nullptr;
    cPopupMessage* mNewSceneConfirmationPopup = nullptr;
    UWORD mStoreSceneIndex = kNoScene;
    UWORD mNewSceneIndex = kNoScene;
};
