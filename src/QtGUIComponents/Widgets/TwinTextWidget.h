#pragma once
// A value text and its unit text side by side on one baseline, each in its own
// display and font style (a large number beside a small unit).
// cTwinTextLayout places the pair; cTwinTextWidget owns the two displays and
// feeds them from a value interpreter. GUI thread only.
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QColor>
#include <QLayout>
#include <QRect>
#include <QWidget>

class QWidgetItem;
class cTextDisplay;
class cUserControl;
class cValueInterpreterQObject;

class cTwinTextLayout : public QLayout
{
    Q_OBJECT
public:
    explicit cTwinTextLayout(QWidget* parent = nullptr);
    ~cTwinTextLayout() override;

    // Replaces the items held; the displays are neither reparented nor owned.
    void SetTextDisplays(cTextDisplay* first, cTextDisplay* second, cUIUtility::eAlignment alignment);

    // Items come only from SetTextDisplays.
    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

public slots:
    // A display's font size changed: place the pair again in the same rectangle.
    void FontSizeAdjusterChanged();

private:
    cTextDisplay* mFirstDisplay = nullptr;
    cTextDisplay* mSecondDisplay = nullptr;
    QWidgetItem* mFirstItem = nullptr;
    QWidgetItem* mSecondItem = nullptr;
    cUIUtility::eAlignment mAlignment = cUIUtility::ALIGN_CENTRE;
};

class cTwinTextWidget : public QWidget
{
    Q_OBJECT
public:
    // No displays and no layout until Init.
    explicit cTwinTextWidget(QWidget* parent = nullptr);
    cTwinTextWidget(const sFontStyle& valueStyle, const sFontStyle& unitsStyle, QWidget* parent = nullptr);

    void Init(const sFontStyle& valueStyle, const sFontStyle& unitsStyle);

    // The displays follow the interpreter's texts; its current texts arrive at once.
    void ConnectToValueInterpreter(cValueInterpreterQObject* interpreter);
    // Both texts take the active colour while the control looks attached.
    void ConnectToExternalControlState(cUserControl* control);
    void SetBackground(QColor colour);

    // The wiring every value and unit pair shares (value boxes and knobs too):
    // the texts follow the interpreter, whose current texts arrive at once;
    // both take the active colour, over one connection each, while the
    // control looks attached. Nothing without an interpreter or control.
    static void ConnectDisplaysToValueInterpreter(cValueInterpreterQObject* interpreter, cTextDisplay* value,
                                                  cTextDisplay* units);
    static void ConnectDisplaysToExternalControlState(cUserControl* control, cTextDisplay* value,
                                                      cTextDisplay* units);

    cTextDisplay* GetValueDisplay() const { return mValueDisplay; }
    cTextDisplay* GetUnitsDisplay() const { return mUnitsDisplay; }

signals:
    void MousePressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    cTextDisplay* mValueDisplay = nullptr;
    cTextDisplay* mUnitsDisplay = nullptr;
};
