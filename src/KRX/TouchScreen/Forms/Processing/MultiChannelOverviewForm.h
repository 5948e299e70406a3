#pragma once
// The "Bank" page of the processing screen: the strips of the surface bank
// and layer last worked on, in one QML view.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cMultiChannelWidget;

// The page's generated layout: the one view, inset by ten pixels.
class Ui_cMultiChannelOverviewForm
{
public:
    void setupUi(QWidget* form);

    cMultiChannelWidget* widget = nullptr;
};

class cMultiChannelOverviewForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cMultiChannelOverviewForm(QWidget* parent);
    ~cMultiChannelOverviewForm() override;

    cMultiChannelWidget* GetWidget() const { return mUi->widget; }

private:
    Ui_cMultiChannelOverviewForm* mUi;
};
