/*
 * Declares the scene picker and the struct of its widgets. The form holds the chosen number
 * itself, so the getter does not depend on the list.
 */
#pragma once
// The scene that a scene-recall key recalls, chosen by number (1 to 500)
// from the list of scenes.
#include "Common/Qt/QZTypes.h"

#include <QWidget>

class cFormBase;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cTextDisplay;

class Ui_cPatchSelectForm
{
public:
    void setupUi(QWidget* form);

    cTextDisplay* mPatchLabel = nullptr;
    cListSelectionWidget* mPatchSelect = nullptr;
};

class cPatchSelectForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr UWORD kFirstPatch = 1;
    // Must agree with the number of rows that AddSceneEntries puts in the list, since a patch
    // number is converted straight to a row.
    static constexpr UWORD kLastPatch = 500;

    cPatchSelectForm(QString prefix, cFormBase* page, QWidget* parent);
    ~cPatchSelectForm() override;

    void Reset();
    void SetSelectedPatch(UWORD patch);
    UWORD GetSelectedPatch() const { return mSelectedPatch; }

    Ui_cPatchSelectForm* GetUI() const { return mUI; }

signals:
    void FormControlsChanged();

public slots:
    void SelectedPatchChanged();

private:
    void CreateUI();
    void CreateDrivers(QString prefix);

    Ui_cPatchSelectForm* mUI;
    cFormBase* mPage;
    // Counts from 1; the setup page takes 1 off when it builds the scene-recall setting.
    UWORD mSelectedPatch = kFirstPatch;
    cListboxControlDriverWrapper* mSceneDriver = nullptr;
};
