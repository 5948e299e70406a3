#pragma once
// The page of one I/O port: the type of the card the port holds and, below
// it, that card's own page, chosen by the card type (a Vek, a MADI or a
// Waves Mk 3 card has one; other cards show their name only, a port without
// a record "Not Detected"). It is chosen when the page is made and again when
// the unit reports another card for the port while the page exists.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class QVBoxLayout;
class cTextDisplay;

class Ui_cOptionCardForm
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    cTextDisplay* mOptionCardTypeLabel = nullptr;
    QWidget* mOptionCardPanel = nullptr;

    void setupUi(QWidget* form);
};

class cOptionCardForm : public cFormBase
{
    Q_OBJECT
public:
    // The parent form is the page's parent and the card page's popup host.
    cOptionCardForm(int port, cFormBase* parentForm);
    ~cOptionCardForm() override;

    int GetPort() const { return mPort; }
    const Ui_cOptionCardForm& GetUi() const { return *mUi; }
    // The card page made for the port's card; null when its type has none.
    QWidget* GetCardPage() const;

private:
    // The type line and the card page of the port's current record.
    void ShowCard();
    // The card page of a record the port no longer has, with what it left on the host.
    void DropCardPage();

    Ui_cOptionCardForm* mUi;
    int mPort;
    cFormBase* mParentForm;
};
