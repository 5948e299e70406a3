#pragma once
// One row of the connection page's list of units: a copy of what discovery
// found (address, name, the find string it answered) and whether the user
// has picked it. Row 0 of the list is the "Custom" entry, a unit with no
// address that stands for an address the user types.
#include "QZNet/QT/UnitFinder.h"

#include <QObject>
#include <QString>

class cRemoteConnectionManagerInterface;

class cQmlUnit : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString ipAddress READ ipAddress CONSTANT)
    Q_PROPERTY(QString findString READ findString CONSTANT)
    Q_PROPERTY(bool mixrack READ mixrack CONSTANT)
    Q_PROPERTY(bool selected READ selected WRITE SetSelected NOTIFY selectedChanged)
public:
    // The find string a mix rack answers; everything else listed is a surface.
    static constexpr const char* kMixRackFindString = "KRX Find";
    static constexpr const char* kSurfaceFindString = "KRX Surface Find";

    cQmlUnit(sUnit Unit, cRemoteConnectionManagerInterface* Interface);
    // A selected unit is deselected first, so the list recomputes whether
    // anything is still selected.
    ~cQmlUnit() override;

    const QString& name() const { return mUnit.mUnitName; }
    // The address as text, an IPv4 address mapped into IPv6 shown as plain IPv4.
    QString ipAddress() const;
    QString findString() const { return mUnit.mFindString; }
    bool mixrack() const { return mMixRack; }
    bool selected() const { return mSelected; }
    void SetSelected(bool selected);
    const sUnit& GetUnit() const { return mUnit; }

signals:
    void selectedChanged();

private:
    sUnit mUnit;
    bool mSelected = false;
    bool mMixRack;
};
