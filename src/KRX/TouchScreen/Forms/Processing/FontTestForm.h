#pragma once
// Three font test panels side by side, for a developer to compare text
// styles on the touch screen. Nothing in the program opens it.
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <array>

class cFontTestWidget;

class cFontTestForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cFontTestForm(QWidget* parent);

    cFontTestWidget* GetWidget(int column) const { return mWidgets.at(size_t(column)); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<cFontTestWidget*, 3> mWidgets{};
};
