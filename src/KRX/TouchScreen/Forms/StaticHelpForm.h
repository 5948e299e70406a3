#pragma once
// A plain help page: a grey-blue panel with an empty content row, known to the
// help system by its tag. The text it is given is kept for nothing yet: what
// such a page shows of it is still to be settled.
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QString>

class QHBoxLayout;
class cStyledPanel;

struct Ui_cStaticHelpForm {
    QHBoxLayout* mMainLayout = nullptr;
    cStyledPanel* mPanel = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;

    void setupUi(QWidget* form);
};

class cStaticHelpForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr const char* kPanelStyle = "GREY_BLUE_BACKGROUND_SILVER_BORDER";

    cStaticHelpForm(QString text, QString helpTag, QWidget* parent);
    ~cStaticHelpForm() override;

    const Ui_cStaticHelpForm* GetUi() const { return mUi; }

private:
    Ui_cStaticHelpForm* mUi;
};
