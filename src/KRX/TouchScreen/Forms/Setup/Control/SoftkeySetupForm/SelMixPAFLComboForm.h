/*
 * Declares the form for the combination type and its scene, along with the struct of widgets that
 * the form allocates and deletes. No selected value is stored in a field; the setters and getters
 * work on the lists.
 */
#pragma once
// The combination a Sel/Mix PAFL key works (Sel Mix PAFL, Mix PAFL or Sel
// PAFL) and the scene it may recall with it.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/SoftSettings/SoftFunction.h"

#include <QWidget>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cTextDisplay;

class Ui_cSelMixPAFLComboForm
{
public:
    void setupUi(QWidget* form);

    cLabeledComponent* mTypeSelectComponent = nullptr;
    cTextDisplay* mTypeLabel = nullptr;
    cListSelectionWidget* mTypeSelect = nullptr;
    cLabeledComponent* mSceneSelectComponent = nullptr;
    cTextDisplay* mSceneLabel = nullptr;
    cListSelectionWidget* mSceneSelect = nullptr;
};

class cSelMixPAFLComboForm : public QWidget
{
    Q_OBJECT
public:
    // What GetSelectedScene returns for "No Scene". It lies outside 1 to 500, so it cannot be
    // mistaken for a scene, and SetSelectedScene accepts it back.
    static constexpr UWORD kNoScene = 0xFFFF;
    static const char* const kTypeNames[3];

    cSelMixPAFLComboForm(cFormBase* page, const QString& prefix, QWidget* parent);
    ~cSelMixPAFLComboForm() override;

    void Reset();
    void SetSelectedComboType(ePAFLComboType type);
    ePAFLComboType GetSelectedComboType() const;
    void SetSelectedScene(UWORD scene);
    UWORD GetSelectedScene() const;

    Ui_cSelMixPAFLComboForm* GetUI() const { return mUI; }

signals:
    void FormControlsChanged();
    // Carries the row just chosen, cast to the type. FormControlsChanged follows it.
    void PAFLComboTypeChanged(ePAFLComboType Type);

public slots:
    void SelectedTypeChanged(int index);

private:
    void CreateUI(cFormBase* page);
    void CreateDrivers(const QString& prefix);

    Ui_cSelMixPAFLComboForm* mUI;
    cListboxControlDriverWrapper* mTypeDriver = nullptr;
    cListboxControlDriverWrapper* mSceneDriver = nullptr;
};
