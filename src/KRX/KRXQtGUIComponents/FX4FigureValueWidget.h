#pragma once
// A value shown as four separate figures side by side, one text display each,
// like the digits of a four-digit readout: the first four characters of the
// value text its interpreter gives (tap-delay times above all, whose format
// pads to four figures). The units are not shown. The two displays of the
// value widget base show the third and fourth figures.
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <memory>

class cFX4FigureValueWidget : public cValueWidgetBase
{
    Q_OBJECT
public:
    cFX4FigureValueWidget(const sFontStyle& style, sValueWidgetImages* images, QWidget* parent);

    void ConnectToValueInterpreter(cValueInterpreterQObject* interpreter) override;

    // Display 0 to 3 (first to fourth figure); null for any other index.
    cTextDisplay* GetFigureDisplay(int index) const;

signals:
    void FirstValueTextChanged(QString ValueText);
    void SecondValueTextChanged(QString ValueText);
    void ThirdValueTextChanged(QString ValueText);
    void FourthValueTextChanged(QString ValueText);

public slots:
    void LayoutTextDisplays() override;
    // Texts of fewer than four characters are logged and change nothing.
    void TextChanged(QString Text);

private:
    // Gives the four figures a smaller font while the widest figure of the
    // style's font is wider than a column, the style's own again once it fits.
    void FitFigures(int column);

    cTextDisplay* mFirstFigure = nullptr;
    cTextDisplay* mSecondFigure = nullptr;
    // The style the figures were given, and the smaller record they show
    // while that style's figures do not fit their columns.
    sFontStyle mGivenStyle;
    std::unique_ptr<sFont> mFittedFont;
};
