#pragma once
// A caption above or below a control, both centred: cLabeledComponentLayout
// does the geometry, cLabeledComponent is the widget that holds the pair.
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QLayout>
#include <QString>
#include <QWidget>

enum eLabelAlignment {
    LABEL_ABOVE = 0,
    LABEL_BELOW = 1,
};

class cLabeledComponentLayout : public QLayout
{
public:
    cLabeledComponentLayout(int spacing, eLabelAlignment alignment, QWidget* parent = nullptr);
    ~cLabeledComponentLayout() override;

    void SetLabel(QWidget* label);
    void SetComponent(QWidget* component);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // The label's minimum size and the component's size hint, -1 when absent.
    QSize LabelSize() const;
    QSize ComponentSize() const;

    eLabelAlignment mAlignment;
    QLayoutItem* mLabel = nullptr;
    QLayoutItem* mComponent = nullptr;
};

class cLabeledComponent : public QWidget
{
    Q_OBJECT

public:
    explicit cLabeledComponent(QWidget* parent = nullptr);
    cLabeledComponent(QString label, const sFontStyle& style, QWidget* component, QWidget* parent = nullptr);
    cLabeledComponent(QWidget* label, QWidget* component, QWidget* parent = nullptr);

    // Makes a caption display of the text and style; returns it.
    QWidget* Init(QString label, const sFontStyle& style, QWidget* component, int spacing = 2,
                  eLabelAlignment alignment = LABEL_ABOVE);
    // Names the label after this widget and lays the pair out; returns the label.
    QWidget* Init(QWidget* label, QWidget* component, int spacing = 2, eLabelAlignment alignment = LABEL_ABOVE);

protected:
    void paintEvent(QPaintEvent* event) override;
};
