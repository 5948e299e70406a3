#pragma once
// What a processing screen shows while no channel is selected: a picture with
// the words "No Channel Selected".
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cImageWidget;
class cTextDisplay;
class QVBoxLayout;

class cNoSelectionSplash : public cFormBase
{
    Q_OBJECT
public:
    explicit cNoSelectionSplash(QWidget* parent);
    ~cNoSelectionSplash() override;

    struct sUi {
        QVBoxLayout* verticalLayout = nullptr;
        cImageWidget* mSplashImage = nullptr;
        cTextDisplay* mNoSelectionText = nullptr;
    };
    const sUi& GetUi() const { return *mUi; }

private:
    sUi* mUi;
};
