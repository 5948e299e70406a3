/*
 * Ties a listed unit's selection to the connection interface, which hears of each change.
 */
#include "KRX/KRXEditor/RemoteConnection/QmlUnit.h"

#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionManagerInterface.h"

cQmlUnit::cQmlUnit(sUnit Unit, cRemoteConnectionManagerInterface* Interface)
    : QObject(Interface), mUnit(std::move(Unit)), mMixRack(mUnit.mFindString == QLatin1String(kMixRackFindString))
{
    if (Interface)
        connect(this, &cQmlUnit::selectedChanged, Interface, &cRemoteConnectionManagerInterface::SelectedUnitChanged);
}

cQmlUnit::~cQmlUnit() { SetSelected(false); }

QString cQmlUnit::ipAddress() const
{
    if (mUnit.mHostAddress.isNull())
        return QString();
    return mUnit.mHostAddress.toString().remove(QStringLiteral("::ffff:"));
}

void cQmlUnit::SetSelected(bool selected)
{
    // An unchanged value emits nothing, so destroying an unselected row stays silent and a binding
    // that writes the same value back cannot loop.
    if (selected == mSelected)
        return;
    mSelected = selected;
    emit selectedChanged();
}
