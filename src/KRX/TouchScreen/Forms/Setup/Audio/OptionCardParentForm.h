#pragma once
// The option cards of one unit: a tab per I/O port ("I/O Port 1" to "3" for
// the mix rack, "4" and "5" for the surface), each showing that port's page.
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QList>

class QVBoxLayout;
class cOptionCardForm;
class cStyledPanel;
class cTabGroup;
class cTabWidget;

class Ui_cOptionCardParentForm
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    cStyledPanel* mMainPanel = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    cTabWidget* mTabWidget = nullptr;

    void setupUi(QWidget* form);
};

class cOptionCardParentForm : public cFormBase
{
    Q_OBJECT
public:
    cOptionCardParentForm(bool surfacePorts, QWidget* parent);
    ~cOptionCardParentForm() override;

    const Ui_cOptionCardParentForm& GetUi() const { return *mUi; }
    const QList<cOptionCardForm*>& GetPortPages() const { return mPortPages; }
    cTabGroup* GetTabGroup() const { return mTabGroup; }

private:
    Ui_cOptionCardParentForm* mUi;
    cTabGroup* mTabGroup = nullptr;
    QList<cOptionCardForm*> mPortPages;
};
