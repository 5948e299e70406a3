#pragma once
// Parts shared by the on-screen keyboards: the action buttons, made from a
// button list that ends at the empty detail (at most three are read), the
// Backspace key and the look of their edits.
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"

#include "KRX/TouchScreen/Forms/KeyboardKey.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QList>
#include <QPair>
#include <QSignalMapper>

class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QVBoxLayout;
class QWidget;
class cImageWidget;
class cStyledPanel;

constexpr int kMaxKeyboardActionButtons = 3;

// The widgets every keyboard's form has: the panel, its column with the
// header and action button row, the key grid and the Backspace key.
class cKeyboardUiParts
{
public:
    cStyledPanel* mMainPanel = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* mHeaderLayout = nullptr;
    QHBoxLayout* mActionButtonLayout = nullptr;
    QGridLayout* mButtonLayout = nullptr;
    cSwitchWidget* btnBackSpace = nullptr;
    cImageWidget* mBackspaceIcon = nullptr;

protected:
    // Names the form (unless named already) and sizes it, fills it with the
    // panel and gives the panel its column and header.
    void SetUpFrame(QWidget* form, const QString& formName, int width, int height);
};

// One styled switch per entry, named "<label> Button <index>", labelled with
// the translated text, of fixed size (width x factor) by (40 x factor), added
// right-aligned to the layout in list order. Null buttons give none.
QList<QPair<cSwitchWidget*, eMessageResult>> CreateKeyboardActionButtons(const sButtonDetail* buttons,
                                                                         QWidget* parent, QBoxLayout* layout);

// The computer's keyboard types where the on-screen keys type: a keyboard
// shown (by Open or straight onto a layer, as the login prompt is) takes the
// focus into its edit, unless one of its own edits holds it already, and
// makes its window the active one so the keys reach it.
void TakeKeyboardFocus(QWidget* form, QWidget* edit);

// The rounded light edit of the keyboards, in the text-entry font.
void StyleKeyboardLineEdit(QLineEdit* edit);
// The Backspace key, 96 x 44 at least, with its icon that lets presses through.
cSwitchWidget* MakeKeyboardBackspaceKey(QWidget* parent, cImageWidget** icon);

// A momentary one-state key in the text-entry style (Backspace and the like).
void StyleKeyboardControlKey(cSwitchWidget* key);

// The empty key grid, no horizontal and 3 vertical spacing.
QGridLayout* MakeKeyboardKeyGrid();
// One pad key of the given object name, 48 x 44 at least.
cKeyboardKey* MakeKeyboardPadKey(QWidget* parent, const QString& name);
// The pad keys among the panel's children, in child order.
QList<cKeyboardKey*> CollectKeyboardKeys(const QWidget* panel);

// The header row: a spacer 0 wide and 40 high, then the action button row
// (spacing 10); both returned through the pointers.
void AddKeyboardHeader(QBoxLayout* parentLayout, QHBoxLayout** header, QHBoxLayout** actions);

// Each key's press goes to the keyboard's KeyboardKeyClicked with the key's
// place in the list.
template <class Keyboard>
QSignalMapper* MapKeyboardKeys(Keyboard* keyboard, const QList<cKeyboardKey*>& keys)
{
    auto* mapper = new QSignalMapper(keyboard);
    for (int index = 0; index < keys.size(); ++index)
        mapper->setMapping(keys[index], index);
    for (cKeyboardKey* key : keys)
        QObject::connect(key, &cSwitchWidget::Pressed, mapper, QOverload<>::of(&QSignalMapper::map));
    QObject::connect(mapper, &QSignalMapper::mappedInt, keyboard, &Keyboard::KeyboardKeyClicked);
    return mapper;
}

// Each button's release goes to the keyboard's report slot of its result.
template <class Keyboard>
void ConnectKeyboardActionSwitch(Keyboard* keyboard, cSwitchWidget* button, eMessageResult result)
{
    switch (result) {
    case MESSAGE_RESULT_POSITIVE_ACTION:
        QObject::connect(button, &cSwitchWidget::Released, keyboard, &Keyboard::ReportPositiveAction);
        break;
    case MESSAGE_RESULT_NEGATIVE_ACTION:
        QObject::connect(button, &cSwitchWidget::Released, keyboard, &Keyboard::ReportNegativeAction);
        break;
    case MESSAGE_RESULT_NO_ACTION:
        QObject::connect(button, &cSwitchWidget::Released, keyboard, &Keyboard::ReportNoAction);
        break;
    case MESSAGE_RESULT_CUSTOM_ACTION:
        QObject::connect(button, &cSwitchWidget::Released, keyboard, &Keyboard::ReportCustomAction);
        break;
    }
}
