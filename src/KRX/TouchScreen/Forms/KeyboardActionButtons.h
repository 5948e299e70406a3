#pragma once
// The action buttons of the on-screen keyboards, made from a button list that
// ends at the empty detail (at most three are read).
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"

#include <QList>
#include <QPair>

class QBoxLayout;
class QWidget;
class cSwitchWidget;

constexpr int kMaxKeyboardActionButtons = 3;

// One styled switch per entry, named "<label> Button <index>", labelled with
// the translated text, of fixed size (width x factor) by (40 x factor), added
// right-aligned to the layout in list order. Null buttons give none.
QList<QPair<cSwitchWidget*, eMessageResult>> CreateKeyboardActionButtons(const sButtonDetail* buttons,
                                                                         QWidget* parent, QBoxLayout* layout);
