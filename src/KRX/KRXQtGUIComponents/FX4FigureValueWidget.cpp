#include "KRX/KRXQtGUIComponents/FX4FigureValueWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"

#include <QFontMetrics>

#include <algorithm>

cFX4FigureValueWidget::cFX4FigureValueWidget(const sFontStyle& style, sValueWidgetImages* images, QWidget* parent)
    : cValueWidgetBase(style, style, images, parent), mGivenStyle(style)
{
    mFirstFigure = new cTextDisplay(QString(), style, this);
    mSecondFigure = new cTextDisplay(QString(), style, this);
    // A new figure never moves the columns: only a new size or alignment does.
    disconnect(mValueDisplay, &cTextDisplay::UpdateVisuals, this, &cValueWidgetBase::LayoutTextDisplays);
    disconnect(mUnitsDisplay, &cTextDisplay::UpdateVisuals, this, &cValueWidgetBase::LayoutTextDisplays);
    UpdateSizes();
}

void cFX4FigureValueWidget::ConnectToValueInterpreter(cValueInterpreterQObject* interpreter)
{
    if (!interpreter)
        return;
    connect(interpreter, &cValueInterpreterQObject::ValueTextChanged, this, &cFX4FigureValueWidget::TextChanged);
    connect(this, &cFX4FigureValueWidget::FirstValueTextChanged, mFirstFigure, &cTextDisplay::TextChanged);
    connect(this, &cFX4FigureValueWidget::SecondValueTextChanged, mSecondFigure, &cTextDisplay::TextChanged);
    connect(this, &cFX4FigureValueWidget::ThirdValueTextChanged, mValueDisplay, &cTextDisplay::TextChanged);
    connect(this, &cFX4FigureValueWidget::FourthValueTextChanged, mUnitsDisplay, &cTextDisplay::TextChanged);
    interpreter->Broadcast();
}

cTextDisplay* cFX4FigureValueWidget::GetFigureDisplay(int index) const
{
    switch (index) {
    case 0:
        return mFirstFigure;
    case 1:
        return mSecondFigure;
    case 2:
        return mValueDisplay;
    case 3:
        return mUnitsDisplay;
    default:
        return nullptr;
    }
}

void cFX4FigureValueWidget::TextChanged(QString Text)
{
    if (Text.size() <= 3) {
        QZ_ERROR("TextChanged: %s", Text.toLocal8Bit().constData());
        return;
    }
    emit FirstValueTextChanged(Text.mid(0, 1));
    emit SecondValueTextChanged(Text.mid(1, 1));
    emit ThirdValueTextChanged(Text.mid(2, 1));
    emit FourthValueTextChanged(Text.mid(3, 1));
}

void cFX4FigureValueWidget::LayoutTextDisplays()
{
    if (!mFirstFigure || !mSecondFigure || !mValueDisplay || !mUnitsDisplay)
        return;
    Qt::Alignment alignment;
    switch (mTwinTextAlignment) {
    case cUIUtility::ALIGN_LEFT:
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
        break;
    case cUIUtility::ALIGN_CENTRE:
        alignment = Qt::AlignHCenter | Qt::AlignVCenter;
        break;
    case cUIUtility::ALIGN_RIGHT:
        alignment = Qt::AlignRight | Qt::AlignVCenter;
        break;
    }
    // The spare pixel of an odd width goes to the left of right-aligned figures.
    const int offset = mTwinTextAlignment == cUIUtility::ALIGN_RIGHT ? width() % 2 : 0;
    const int margin = mTextPadding;
    const int column = (width() - 2 * margin) / 4;
    cTextDisplay* const figures[4] = {mFirstFigure, mSecondFigure, mValueDisplay, mUnitsDisplay};
    for (int i = 0; i < 4; ++i) {
        figures[i]->SetAlignment(alignment);
        figures[i]->setGeometry(margin + offset + i * column, 0, column, height());
    }
    FitFigures(column);
}

void cFX4FigureValueWidget::FitFigures(int column)
{
    cTextDisplay* const figures[4] = {mFirstFigure, mSecondFigure, mValueDisplay, mUnitsDisplay};
    if (!mGivenStyle.mFont || !mGivenStyle.mColour)
        return;
    // The readout's seven-segment face stands in for a narrower one: its
    // figures can be wider than the columns the readout gives them, and a
    // figure wider than its column is cut at its left, so that "0005" reads
    // "3335". Such figures are drawn a few pixels smaller, never below 6.
    auto widest = [](const QFont& font) {
        const QFontMetrics metrics(font);
        int wide = 0;
        for (char figure = '0'; figure <= '9'; ++figure)
            wide = std::max(wide, metrics.horizontalAdvance(QLatin1Char(figure)));
        return wide;
    };
    const QFont& given = mGivenStyle.mFont->mQFont;
    int pixels = 0;
    const int wide = widest(given);
    if (column > 0 && given.pixelSize() > 0 && wide > column) {
        QFont smaller = given;
        for (pixels = std::max(6, given.pixelSize() * column / wide); pixels > 6; --pixels) {
            smaller.setPixelSize(pixels);
            if (widest(smaller) <= column)
                break;
        }
    }
    if (pixels == 0) {
        // The figures keep the given style until a smaller one was needed.
        if (mFittedFont) {
            for (cTextDisplay* figure : figures)
                figure->SetFontStyle(mGivenStyle);
            mFittedFont.reset();
        }
        return;
    }
    if (mFittedFont && mFittedFont->mQFont.pixelSize() == pixels)
        return;
    auto fitted = std::make_unique<sFont>();
    fitted->mQFont = given;
    fitted->mQFont.setPixelSize(pixels);
    for (cTextDisplay* figure : figures)
        figure->SetFontStyle(sFontStyle{fitted.get(), mGivenStyle.mColour});
    // The displays hold the new record before the old one goes.
    mFittedFont = std::move(fitted);
}
