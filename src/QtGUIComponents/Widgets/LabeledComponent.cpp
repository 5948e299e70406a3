/*
 * Lays out a caption and a control as a centred pair, one above the other, and wraps the pair in a
 * widget. Each Init builds a layout, fills in both items and installs it with setLayout, and from
 * then on Qt drives it through sizeHint, minimumSize and setGeometry. These share LabelSize and
 * ComponentSize, so the space asked for and the space handed out follow the same numbers. The
 * layout owns its two layout items but not the widgets inside them, which belong to their parent
 * widget.
 */
#include "QtGUIComponents/Widgets/LabeledComponent.h"

#include "QtGUIComponents/Widgets/TextDisplay.h"

cLabeledComponentLayout::cLabeledComponentLayout(int spacing, eLabelAlignment alignment, QWidget* parent)
    : QLayout(parent), mAlignment(alignment)
{
    setSpacing(spacing);
    setContentsMargins(0, 0, 0, 0);
}

cLabeledComponentLayout::~cLabeledComponentLayout()
{
    // QLayout leaves its items to the subclass. Deleting a QWidgetItem does not delete its widget.
    delete mLabel;
    delete mComponent;
}

void cLabeledComponentLayout::SetLabel(QWidget* label)
{
    delete mLabel;
    mLabel = new QWidgetItem(label);
    addChildWidget(label);
    invalidate();
}

void cLabeledComponentLayout::SetComponent(QWidget* component)
{
    addChildWidget(component);
    addItem(new QWidgetItem(component));
}

// Qt's generic entry point fills the component's place and takes ownership of the item; an earlier
// component's item is deleted, while its widget lives on.
void cLabeledComponentLayout::addItem(QLayoutItem* item)
{
    delete mComponent;
    mComponent = item;
    invalidate();
}

int cLabeledComponentLayout::count() const
{
    return (mLabel ? 1 : 0) + (mComponent ? 1 : 0);
}

QLayoutItem* cLabeledComponentLayout::itemAt(int index) const
{
    if (index == 0)
        return mLabel;
    if (index == 1)
        return mComponent;
    return nullptr;
}

// The caller becomes the owner of the returned item; the swap leaves null behind, so the
// destructor will not delete it again.
QLayoutItem* cLabeledComponentLayout::takeAt(int index)
{
    QLayoutItem* item = nullptr;
    if (index == 0)
        std::swap(item, mLabel);
    else if (index == 1)
        std::swap(item, mComponent);
    return item;
}

Qt::Orientations cLabeledComponentLayout::expandingDirections() const
{
    return {};
}

// The label counts with its minimum size but the component with its size hint, so the caption gets
// no more room than it needs.
QSize cLabeledComponentLayout::LabelSize() const
{
    if (!mLabel)
        return QSize(-1, -1);
    const QSize size = mLabel->minimumSize();
    return QSize(qMax(size.width(), -1), qMax(size.height(), -1));
}

QSize cLabeledComponentLayout::ComponentSize() const
{
    if (!mComponent)
        return QSize(-1, -1);
    const QSize size = mComponent->sizeHint();
    return QSize(qMax(size.width(), -1), qMax(size.height(), -1));
}

// The wider of the two sets the width, and the heights add up with the spacing: a 40 by 12 label
// and a 60 by 20 component with spacing 2 need 60 by 34, plus the margins.
QSize cLabeledComponentLayout::minimumSize() const
{
    const QSize label = LabelSize();
    const QSize component = ComponentSize();
    int width = qMax(component.width(), label.width());
    int height = component.height();
    if (mLabel)
        height += spacing() + label.height();
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

QSize cLabeledComponentLayout::sizeHint() const
{
    return minimumSize();
}

void cLabeledComponentLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRect inner = rect.marginsRemoved(contentsMargins());
    const int w = inner.width();
    const int h = inner.height();
    const QSize label = LabelSize();
    auto centredX = [&](int itemWidth) {
        // An item wider than the area starts at its left edge instead of at a negative offset.
        const int offset = (w - itemWidth) / 2;
        return offset > 0 ? inner.x() + offset : inner.x();
    };
    if (mLabel) {
        // In an area 50 high, a label 12 high lies at y 0 when above and at y 38 when below.
        const int y = mAlignment == LABEL_BELOW ? inner.y() + h - label.height() : inner.y();
        mLabel->setGeometry(QRect(centredX(label.width()), y, label.width(), label.height()));
    }
    if (mComponent) {
        QSize size = ComponentSize();
        const Qt::Orientations expanding = mComponent->expandingDirections();
        // A component that expands takes the full width, or the height the label and spacing leave
        // over: 50 - (12 + 2) = 36. Otherwise it keeps its size hint.
        if (expanding & Qt::Horizontal)
            size.setWidth(w);
        if (expanding & Qt::Vertical)
            size.setHeight(mLabel ? h - (label.height() + spacing()) : h);
        const int y = (mAlignment == LABEL_ABOVE && mLabel) ? inner.y() + label.height() + spacing() : inner.y();
        mComponent->setGeometry(QRect(centredX(size.width()), y, size.width(), size.height()));
    }
}

cLabeledComponent::cLabeledComponent(QWidget* parent) : QWidget(parent) {}

cLabeledComponent::cLabeledComponent(QString label, const sFontStyle& style, QWidget* component, QWidget* parent)
    : QWidget(parent)
{
    Init(std::move(label), style, component, 2, LABEL_ABOVE);
}

cLabeledComponent::cLabeledComponent(QWidget* label, QWidget* component, QWidget* parent) : QWidget(parent)
{
    Init(label, component, 2, LABEL_ABOVE);
}

QWidget* cLabeledComponent::Init(QString label, const sFontStyle& style, QWidget* component, int spacing,
                                 eLabelAlignment alignment)
{
    // The caption text also names an unnamed widget, and must do so before the other Init derives
    // the label's name: "Gain" gives "Gain Label".
    if (objectName().isEmpty())
        setObjectName(label);
    auto* display = new cTextDisplay(label, style, this);
    return Init(display, component, spacing, alignment);
}

QWidget* cLabeledComponent::Init(QWidget* label, QWidget* component, int spacing, eLabelAlignment alignment)
{
    label->setObjectName(objectName() + " Label");
    // The layout has no parent yet, so it is setLayout that makes label and component children of
    // this widget. Both must be in the layout by then. A widget accepts one layout, so call Init
    // once.
    auto* layout = new cLabeledComponentLayout(spacing, alignment);
    layout->SetLabel(label);
    layout->SetComponent(component);
    setLayout(layout);
    return label;
}

void cLabeledComponent::paintEvent(QPaintEvent*) {}
