/*
 * Draws eight colour buttons in a row and turns radio button indices into channel colours and
 * back. Every layout pass computes the button size first, then redraws each button's images at
 * that size, then places the buttons. Taps and selection changes arrive from the radio container
 * and leave as colour signals, while the glow moves only when SetSelectedColour is called. Button
 * order, radio index and colour value are one and the same number, so the three must stay in step.
 */
#include "KRX/TouchScreen/Core/ChannelColourSelectWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/FillStyle.h"
#include "KRX/KRXQtGUIComponents/ProjectGradients.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace ColourSelectLocal {
// Design sizes: the whole row, its outer margin and the gap between buttons.
constexpr double kHintWidth = 355.0;
constexpr double kHintHeight = 40.0;
constexpr double kMargin = 10.0;
constexpr double kGap = 5.0;
constexpr float kPressedFactor = 0.95f;
} // namespace ColourSelectLocal

// Builds the buttons in colour order, because the index the radio container reports is cast
// straight to a colour.
cChannelColourSelectWidget::cChannelColourSelectWidget(QWidget* parent) : QWidget(parent)
{
    mRadio = new cRadioButtonContainer(this);
    for (int i = 0; i < kNumberOfColours; ++i) {
        auto* button = new cSwitchWidget(this);
        button->setObjectName(QStringLiteral("mColourSelectButton%1").arg(i));
        button->SetNumberOfStates(2);
        button->SetState(0);
        auto* shadow = new QGraphicsDropShadowEffect(button);
        shadow->setColor(QColor(255, 255, 255, 255));
        shadow->setBlurRadius(20);
        // With no offset the blurred white shadow spreads evenly on all sides and reads as a glow.
        shadow->setOffset(0, 0);
        shadow->setEnabled(false);
        // The button takes ownership of its effect, and an effect can serve only one widget, hence
        // one shadow per button.
        button->setGraphicsEffect(shadow);
        mButtons[size_t(i)] = button;
        mShadows[size_t(i)] = shadow;
        mRadio->AddButton(button);
    }
    connect(mRadio, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cChannelColourSelectWidget::RadioSelectionChanged);
    connect(mRadio, qOverload<UBYTE>(&cRadioButtonContainer::UserButtonSelection), this,
            &cChannelColourSelectWidget::UserRadioSelection);
    // Gives the buttons images and positions at once, without waiting for the first resize event.
    CreateColourButtons();
}

// Members are destroyed before the QWidget base deletes its children, so without this loop mImages
// would be freed while the buttons still pointed into it.
cChannelColourSelectWidget::~cChannelColourSelectWidget()
{
    // The buttons paint with the images this selector owns: let them go first.
    for (cSwitchWidget*& button : mButtons) {
        // The radio container is itself a child and outlives this loop, so it has to let go of
        // each button before the delete.
        mRadio->RemoveButton(button);
        delete button;
        button = nullptr;
    }
}

QSize cChannelColourSelectWidget::sizeHint() const
{
    using namespace ColourSelectLocal;
    const double s = cScreenScaling::GetScalingFactor();
    return QSize(int(std::lround(kHintWidth * s)), int(std::lround(kHintHeight * s)));
}

QSize cChannelColourSelectWidget::minimumSizeHint() const { return sizeHint(); }

void cChannelColourSelectWidget::SetButtonSize(int n)
{
    // 55 is seven gaps of 5 plus two margins of 10, and 20 is the two margins again. For n = 40
    // the selector is 375 by 60, and at scale 1 the layout gets back (375 - 55) / 8 = 40.
    setFixedSize(8 * n + 55, n + 20);
    // A hidden selector gets its resize event only when shown; lay out now so
    // the buttons have their size from the start.
    if (!isVisible())
        CreateColourButtons();
}

void cChannelColourSelectWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    CreateColourButtons();
}

void cChannelColourSelectWidget::CreateColourButtons()
{
    using namespace ColourSelectLocal;
    const double s = cScreenScaling::GetScalingFactor();
    // Kept as a double so that rounding does not add up along the row. At scale 1 and width 355 it
    // is 37.5: buttons are 37 wide, and button 3 starts at int(112.5 + 15 + 10) = 137.
    const double buttonWidth = (width() - 35.0 * s - 20.0 * s) * 0.125;
    const double buttonHeight = height() - 20.0 * s;
    // Must be set before the images are made, since they are drawn at this size. A selector
    // smaller than its margins and gaps gives 0, not a negative size.
    mButtonSize = QSize(std::max(0, int(buttonWidth)), std::max(0, int(buttonHeight)));
    CreateSwitchImages();
    for (int i = 0; i < kNumberOfColours; ++i) {
        cSwitchWidget* button = mButtons[size_t(i)];
        button->SetSwitchImages(mImages[size_t(i)].get());
        button->setFixedSize(mButtonSize);
        button->move(int(i * buttonWidth + i * kGap * s + kMargin * s), int(kMargin * s));
    }
}

void cChannelColourSelectWidget::CreateSwitchImages()
{
    using namespace ColourSelectLocal;
    for (int i = 0; i < kNumberOfColours; ++i) {
        const QColor colour = cProjectUIUtility::GetQColour(static_cast<eLCDBacklightColours>(i));
        auto images = std::make_unique<cSwitchImages>(2);
        images->SetPixmap(0, cSwitchImages::UP, CreateColourButtonPixmap(colour, 0));
        images->SetPixmap(1, cSwitchImages::UP, CreateColourButtonPixmap(colour, 1));
        // The pressed and disabled pictures are derived from the UP ones, so both UP pixmaps have
        // to be set first.
        cProjectUIUtility::SetDownPixmapsFromUpPixmaps(images.get(), kPressedFactor);
        cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(images.get());
        // The button still points at the old images until it is given these.
        mButtons[size_t(i)]->SetSwitchImages(images.get());
        // The move frees the previous image set, which is why it comes after the button has
        // switched over.
        mImages[size_t(i)] = std::move(images);
    }
}

QPixmap cChannelColourSelectWidget::CreateColourButtonPixmap(const QColor& colour, int kind) const
{
    const double s = cScreenScaling::GetScalingFactor();
    // An empty size still yields a 1 by 1 transparent pixmap, because a painter cannot work on a
    // null one.
    QPixmap pixmap(mButtonSize.isEmpty() ? QSize(1, 1) : mButtonSize);
    pixmap.fill(Qt::transparent);
    if (mButtonSize.isEmpty())
        return pixmap;
    // State 0 gets a thin ring and state 1 one twice as thick, so the selected button differs even
    // without its glow.
    const double outline = kind == 0 ? s : kind == 1 ? 2.0 * s : 0.0;
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.setBrush(colour);
    QPen pen(cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(mButtonSize)), outline, Qt::SolidLine,
             Qt::SquareCap, Qt::BevelJoin);
    // A pen of width 0 would still draw a one pixel line in Qt, so no outline needs NoPen.
    painter.setPen(outline > 0 ? pen : QPen(Qt::NoPen));
    // The stroke is centred on the ellipse's edge, so the inset keeps it inside the pixmap: with
    // outline 2 on a 40 pixel button the ellipse runs from 2 to 38 and the ring from 1 to 39.
    painter.drawEllipse(QRectF(outline, outline, mButtonSize.width() - 2 * outline, mButtonSize.height() - 2 * outline));
    return pixmap;
}

void cChannelColourSelectWidget::SetSelectedColour(eLCDBacklightColours colour)
{
    const int index = int(colour);
    // Checked as an int before the cast to UBYTE, which would wrap 256 round to button 0.
    if (index < 0 || index >= kNumberOfColours) {
        QZ_ERROR("Colour %d is not one of the selector's", index);
        return;
    }
    mRadio->SetSelectedButtonIndex(UBYTE(index));
    MoveShadowTo(index);
}

void cChannelColourSelectWidget::MoveShadowTo(int index)
{
    for (int i = 0; i < kNumberOfColours; ++i)
        mShadows[size_t(i)]->setEnabled(i == index);
}

eLCDBacklightColours cChannelColourSelectWidget::GetSelectedColour() const
{
    return static_cast<eLCDBacklightColours>(mRadio->GetSelectedButtonIndex());
}

void cChannelColourSelectWidget::UserRadioSelection(UBYTE Index)
{
    // The index is unsigned, so only the upper bound needs a test: 7 is passed on, 8 is logged and
    // dropped.
    if (Index >= kNumberOfColours) {
        QZ_ERROR("Too many buttons");
        return;
    }
    emit UserColourSelection(static_cast<eLCDBacklightColours>(Index));
}

void cChannelColourSelectWidget::RadioSelectionChanged(UBYTE Index)
{
    if (Index >= kNumberOfColours) {
        QZ_ERROR("Too many buttons");
        return;
    }
    emit ColourSelectionChanged(static_cast<eLCDBacklightColours>(Index));
}
