/*
 * Loads the setup QML into a dialog that blocks the caller until closed, then takes that time out
 * of the start-up measurement.
 */
#include "KRX/KRXEditor/InitialSystemSetupDialog.h"

#include "KRX/KRXCommon/SettingsKeys.h"
#include "KRX/KRXEditor/EditorMain.h"

#include <QDialog>
#include <QQmlContext>
#include <QSettings>

#include <memory>

cInitialSystemSetupDialog::cInitialSystemSetupDialog(QDialog* parent) : cQQuickWidgetWithOwnContext(parent)
{
    // Set before the source, so that the QML finds it while loading.
    GetOwnContext()->setContextProperty(kParentProperty, parent);
    setResizeMode(QQuickWidget::SizeViewToRootObject);
    setSource(QUrl(kQmlFile));
}

cInitialSystemSetupDialog::~cInitialSystemSetupDialog() = default;

bool cInitialSystemSetupDialog::ShowIfRequested()
{
    // A missing key counts as true.
    if (!QSettings().value(SETTING_SHOW_INITIAL_SETUP, true).toBool())
        return false;
    auto dialog = std::make_unique<QDialog>();
    auto* content = new cInitialSystemSetupDialog(dialog.get());
    dialog->setWindowFlags(Qt::FramelessWindowHint);
    dialog->setFixedSize(content->sizeHint());
    // The result does not matter: the system is built from whatever the
    // settings hold now.
    const qint64 openedAt = sClock();
    dialog->exec();
    // Opened at 5000 and closed at 9000, the start moves on by 4000 ms.
    gApplicationStartTime += sClock() - openedAt;
    // Deleting the child first detaches it from the dialog, which then does not delete it again.
    delete content;
    dialog.reset();
    return true;
}
