#pragma once
// A labelled drop-down list choosing one layer of the selected remote
// controller of one side: "1" up to the controller's number of layers. It is
// rebuilt (back to the first layer) whenever that number changes, reports
// every change of selection and can be driven by the external rotary.
#include "Common/Qt/QZTypes.h"

#include <QWidget>

class cFormBase;
class cIPCtlrUIManager;
class cLabeledComponent;
class cListboxControlDriverWrapper;
class cListSelectionWidget;

class Ui_cLayerSelectSubForm
{
public:
    void setupUi(QWidget* form);

    cLabeledComponent* mLayerComponent = nullptr;
};

class cLayerSelectSubForm : public QWidget
{
    Q_OBJECT
public:
    cLayerSelectSubForm(cFormBase* owner, bool mixRackSide, QWidget* parent);
    ~cLayerSelectSubForm() override;

    void Reset();
    // The layer counted from 0.
    UBYTE GetSelectedLayerIndex() const;
    void SetSelectedLayerIndex(UBYTE index);

    cListSelectionWidget* GetLayerList() const { return mLayerList; }
    cListboxControlDriverWrapper* GetListDriver() const { return mListDriver; }
    const Ui_cLayerSelectSubForm& GetUi() const { return *mUi; }

signals:
    void FormControlsChanged();

public slots:
    void NumberOfLayersChanged(UBYTE NumberOfLayers);
    void LayerNumberSelectionChanged(int Index);

private:
    void CreateUI();
    void PopulateLayerCombo();

    Ui_cLayerSelectSubForm* mUi;
    cFormBase* mOwner;
    bool mMixRackSide;
    cIPCtlrUIManager* mUIManager = nullptr;
    cListSelectionWidget* mLayerList = nullptr;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    UBYTE mNumberOfLayers = 0;
};
