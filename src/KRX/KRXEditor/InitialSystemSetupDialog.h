#pragma once
// The first-run dialog's content: the QML that asks for the mix-rack and
// surface models, shown inside a frameless QDialog before the system is built
// for the first time (and at every start while the user keeps it on). The
// QML closes the dialog through "_parent" once the choice is stored.
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include <QDateTime>

class QDialog;

class cInitialSystemSetupDialog : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
public:
    static constexpr const char* kQmlFile = "qrc:/qml/InitialSystemSetupDialog.qml";
    static constexpr const char* kParentProperty = "_parent";

    explicit cInitialSystemSetupDialog(QDialog* parent);
    ~cInitialSystemSetupDialog() override;

    // Shows the dialog modally when the settings ask for it; true when shown.
    // The time the user spends in it is not start-up time: the program's
    // start time moves on by as much, so the boot report leaves it out.
    static bool ShowIfRequested();

    // The clock the time in the dialog is read from, in milliseconds.
    static inline qint64 (*sClock)() = &QDateTime::currentMSecsSinceEpoch;
};
