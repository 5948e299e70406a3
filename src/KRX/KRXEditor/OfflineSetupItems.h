#pragma once
// The rows of the offline setup's combo boxes: a unit model, an option card
// type, an expander card type. Each is made once by the offline system
// manager, its parent, and never changes.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Surface/UnitType.h"

#include <QObject>
#include <QString>

class cUnitType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(eUnitType type READ type CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
public:
    cUnitType(eUnitType type, const QString& name, QObject* parent) : QObject(parent), mType(type), mName(name) {}
    eUnitType type() const { return mType; }
    QString name() const { return mName; }
    int value() const { return mType; }

private:
    eUnitType mType;
    QString mName;
};

// An option card or expander card type: its identifier and its name.
class cOfflineCardType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(UBYTE ident READ ident CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
public:
    cOfflineCardType(UBYTE ident, const QString& name, QObject* parent) : QObject(parent), mIdent(ident), mName(name)
    {
    }
    UBYTE ident() const { return mIdent; }
    QString name() const { return mName; }
    int value() const { return mIdent; }

private:
    UBYTE mIdent;
    QString mName;
};

// A card type of the I/O ports.
class cIOPortCardType : public cOfflineCardType
{
    Q_OBJECT
public:
    using cOfflineCardType::cOfflineCardType;
};

// A card type of the Zv32 expanders' slots.
class cZv32Card : public cOfflineCardType
{
    Q_OBJECT
public:
    using cOfflineCardType::cOfflineCardType;
};
