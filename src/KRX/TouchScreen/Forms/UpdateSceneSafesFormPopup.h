#pragma once
// The touch-screen dialog's pull-out of the scene range update: it comes up
// from the south edge over the whole screen, on the dialog's global layer,
// follows the current scene while it is closed so that it opens on it, and
// brings its own help while it is open. It carries the range form: opening
// loads the update filters, closing saves them.
#include "Common/Qt/QZTypes.h"
#include "KRX/TouchScreen/Core/PopupMenuBase.h"

class cUpdateSceneSafesForm;
class cUserInterfaceDialog;

class cUpdateSceneSafesFormPopup : public cPopupMenuBase
{
    Q_OBJECT
public:
    static constexpr const char* kHelpTag = "UpdateSceneSafes";
    static constexpr int kLayer = 7;

    explicit cUpdateSceneSafesFormPopup(cUserInterfaceDialog* dialog);
    ~cUpdateSceneSafesFormPopup() override;

    // Set while the form shows one of its messages: the popup then stays shut.
    void SetBlocked(bool blocked) { mBlocked = blocked; }
    bool IsBlocked() const { return mBlocked; }
    // The scene the range starts and ends on when the popup opens.
    UWORD GetRangeScene() const { return mRangeScene; }
    cUpdateSceneSafesForm* GetForm() const { return mForm; }
    cUserInterfaceDialog* GetDialog() const { return mDialog; }

public slots:
    void Open() override;
    void Close() override;
    void SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber, UWORD GoSceneIndex,
                             UWORD GoSceneNumber);

protected:
    void AddToLayer() override;
    void RemoveFromLayer() override;

private:
    cUpdateSceneSafesForm* mForm = nullptr;
    bool mBlocked = false;
    cUserInterfaceDialog* mDialog;
    // The help tag is on the dialog from the opening until the closing.
    bool mHelpPushed = false;
    UWORD mRangeScene = 0;
};
