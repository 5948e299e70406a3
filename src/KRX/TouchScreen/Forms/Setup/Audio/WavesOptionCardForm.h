#pragma once
// The card page of a Waves Mk 3 option card: the card's logo only.
#include <QWidget>

class cImageWidget;

class Ui_cWavesOptionCardForm
{
public:
    cImageWidget* mImageWidget = nullptr;

    void setupUi(QWidget* form);
};

class cWavesOptionCardForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char* kLogo = ":/Logos/WavesLogo.png";

    explicit cWavesOptionCardForm(QWidget* parent);
    ~cWavesOptionCardForm() override;

    const Ui_cWavesOptionCardForm& GetUi() const { return *mUi; }

private:
    Ui_cWavesOptionCardForm* mUi;
};
