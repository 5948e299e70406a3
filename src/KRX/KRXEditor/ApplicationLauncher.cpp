#include "KRX/KRXEditor/ApplicationLauncher.h"

#include <QCoreApplication>

std::atomic<bool> cApplicationLauncher::mRestartApplication{false};

void cApplicationLauncher::RequestApplicationRestart()
{
    mRestartApplication.store(true);
    QCoreApplication::quit();
}
