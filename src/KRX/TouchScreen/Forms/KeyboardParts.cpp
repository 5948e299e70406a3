/*
 * Builds and styles the widgets the on-screen keyboards have in common, leaving key legends and
 * signal connections to the caller. SetUpFrame comes first, because it makes the panel and the
 * column that hold the header, the action button row and the rest. Pad keys are then made as
 * children of a panel, and CollectKeyboardKeys finds them there to give the list whose positions
 * identify the keys.
 */
#include "KRX/TouchScreen/Forms/KeyboardParts.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QSpacerItem>

namespace {
const char* const kKeyboardEditStyleSheet =
    " QLineEdit {\n     border: 2px solid black;\n     border-radius: 10px;\n     padding: 0 8px;\n"
    "     background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
    "                                       stop: 0 #f6f7fa, stop: 1 #dadbde);\n     color: black;\n"
    "     selection-background-color: darkgray;\n }\n";
} // namespace

QList<QPair<cSwitchWidget*, eMessageResult>> CreateKeyboardActionButtons(const sButtonDetail* buttons,
                                                                         QWidget* parent, QBoxLayout* layout)
{
    QList<QPair<cSwitchWidget*, eMessageResult>> made;
    if (!buttons)
        return made;
    const double factor = cScreenScaling::GetScalingFactor();
    // The count is tested before the entry is read, so a list of three full entries needs no empty
    // one at its end, while a shorter list does.
    for (int index = 0; index < kMaxKeyboardActionButtons && buttons[index] != BUTTON_NONE; ++index) {
        const sButtonDetail& detail = buttons[index];
        auto* button = new cSwitchWidget(parent);
        ApplySwitchStyleByName(button, detail.switchStyle);
        button->SetLabelText(QCoreApplication::translate("Button Labels", detail.text.toUtf8().constData()));
        // The object name uses the untranslated text, so it stays the same whatever language the
        // label is shown in.
        button->setObjectName(QStringLiteral("%1 Button %2").arg(detail.text).arg(index));
        // The products are cut to whole pixels: at factor 1.25 a width of 90 gives 112 (from
        // 112.5) and the height is 50.
        button->setFixedSize(int(detail.width * factor), int(40 * factor));
        if (layout)
            layout->addWidget(button, 0, Qt::AlignRight);
        made.append(qMakePair(button, detail.result));
    }
    return made;
}

void TakeKeyboardFocus(QWidget* form, QWidget* edit)
{
    if (!form || !edit)
        return;
    form->activateWindow();
    // focusWidget() also reports the child that last took the focus while the window was inactive,
    // so a line edit the user had chosen keeps it. Focus on the form itself, on a button or on
    // nothing moves to the given edit.
    QWidget* focus = form->focusWidget();
    if (focus && focus != form && form->isAncestorOf(focus) && qobject_cast<QLineEdit*>(focus))
        return;
    edit->setFocus(Qt::OtherFocusReason);
}

void StyleKeyboardLineEdit(QLineEdit* edit)
{
    edit->setStyleSheet(QString::fromLatin1(kKeyboardEditStyleSheet));
    edit->setFont(cFontManager::Instance()->mFont12.mQFont);
}

cSwitchWidget* MakeKeyboardBackspaceKey(QWidget* parent, cImageWidget** icon)
{
    auto* key = new cSwitchWidget(parent);
    key->setObjectName(QStringLiteral("btnBackSpace"));
    key->setMinimumSize(96, 44);
    key->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* image = new cImageWidget(key);
    image->setObjectName(QStringLiteral("mBackspaceIcon"));
    // In a key of 96 x 44 this centres the 50 x 9 icon: 22 left and 24 right, 18 above and 17
    // below. No layout holds the icon, so a change of key size needs new numbers here.
    image->setGeometry(22, 18, 50, 9);
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (icon)
        *icon = image;
    return key;
}

void AddKeyboardHeader(QBoxLayout* parentLayout, QHBoxLayout** header, QHBoxLayout** actions)
{
    auto* headerLayout = new QHBoxLayout();
    headerLayout->setObjectName(QStringLiteral("mHeaderLayout"));
    // The expanding spacer takes up the spare width and so pushes the action buttons to the right;
    // its height keeps the row 40 high even without buttons.
    headerLayout->addItem(new QSpacerItem(0, 40, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    auto* actionLayout = new QHBoxLayout();
    actionLayout->setObjectName(QStringLiteral("mActionButtonLayout"));
    actionLayout->setSpacing(10);
    headerLayout->addLayout(actionLayout);
    // Adding the layouts hands their ownership to the parent layout. The two output pointers must
    // not be null, unlike the optional icon pointer of the Backspace key.
    parentLayout->addLayout(headerLayout);
    *header = headerLayout;
    *actions = actionLayout;
}

void StyleKeyboardControlKey(cSwitchWidget* key)
{
    key->SetStyle(QStringLiteral("TEXT_ENTRY_BUTTON"));
    key->SetNumberOfStates(1);
    key->SetMomentary(true);
}

QGridLayout* MakeKeyboardKeyGrid()
{
    // The grid has no parent yet: the caller must add it to a layout or widget, which then owns
    // it.
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("mButtonLayout"));
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(3);
    return grid;
}

cKeyboardKey* MakeKeyboardPadKey(QWidget* parent, const QString& name)
{
    // The key is still blank here and types nothing until its Init gives it a character set and
    // place.
    auto* key = new cKeyboardKey(parent);
    key->setObjectName(name);
    key->setMinimumSize(48, 44);
    key->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return key;
}

QList<cKeyboardKey*> CollectKeyboardKeys(const QWidget* panel)
{
    QList<cKeyboardKey*> keys;
    // Only direct children are seen, normally in order of creation. QWidget's raise() and lower()
    // reorder this list, so using them on a key before collecting would change the index its press
    // reports.
    for (QObject* child : panel->children()) {
        if (auto* key = qobject_cast<cKeyboardKey*>(child))
            keys.append(key);
    }
    return keys;
}

void cKeyboardUiParts::SetUpFrame(QWidget* form, const QString& formName, int width, int height)
{
    if (form->objectName().isEmpty())
        form->setObjectName(formName);
    form->resize(width, height);

    mMainPanel = new cStyledPanel(form);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    // The panel is placed by hand and the form gets no layout here, so resizing the form later
    // does not resize the panel.
    mMainPanel->setGeometry(0, 0, width, height);

    verticalLayout = new QVBoxLayout(mMainPanel);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    AddKeyboardHeader(verticalLayout, &mHeaderLayout, &mActionButtonLayout);
}
