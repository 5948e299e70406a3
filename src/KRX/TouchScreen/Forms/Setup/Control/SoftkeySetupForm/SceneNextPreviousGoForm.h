#pragma once
// Whether a scene key fires Go, steps to the next or to the previous scene,
// and for Go whether the selection then moves on.
#include "Common/Qt/QZTypes.h"

#include <QWidget>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cSwitchWidget;
class cTextDisplay;

enum eSceneNextPreviousGoMode { eSceneGo = 0, eSceneNext = 1, eScenePrevious = 2 };

class Ui_cSceneNextPreviousGoForm
{
public:
    void setupUi(QWidget* form);

    cLabeledComponent* mModeComponent = nullptr;
    cTextDisplay* mModeLabel = nullptr;
    cListSelectionWidget* mModeSelect = nullptr;
    cSwitchWidget* mAndNextButton = nullptr;
};

class cSceneNextPreviousGoForm : public QWidget
{
    Q_OBJECT
public:
    // The program-wide mode names, by mode.
    static const char* const kModeNames[3];

    cSceneNextPreviousGoForm(cFormBase* page, QWidget* parent);
    ~cSceneNextPreviousGoForm() override;

    void Reset();
    void SetMode(eSceneNextPreviousGoMode mode);
    eSceneNextPreviousGoMode GetMode() const;
    void SetAndNext(bool andNext);
    bool GetAndNext() const;

    Ui_cSceneNextPreviousGoForm* GetUI() const { return mUI; }

signals:
    void FormControlsChanged();

public slots:
    void ModeChanged(int index);

private:
    void CreateUI();

    Ui_cSceneNextPreviousGoForm* mUI;
};
