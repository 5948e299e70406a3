#pragma once
// The settings records of the four views of the surface screens' south area
// (separate graphs, unified graphs, values only, meters). A record travels in
// messages between the surface's south configuration manager and the
// interface, and is kept as one comma-separated line of text: the view type,
// then the record's values, each followed by a comma.
#include "Common/Qt/QZTypes.h"

#include <QString>
#include <QStringList>

class cQZNetMessage;
class QTextStream;

class cSouthConfigDataBase
{
public:
    enum eSouthViewType : int {
        eSeparateGraphs = 0,
        eUnifiedGraphs = 1,
        eValuesOnly = 2,
        eMeters = 3,
        eNumberOfViewTypes = 4
    };

    explicit cSouthConfigDataBase(eSouthViewType type) : meViewType(type) {}
    virtual ~cSouthConfigDataBase() {}

    virtual cSouthConfigDataBase* Clone() const = 0;
    // Bytes of the record after its type byte.
    virtual UWORD CalculateConfigMessageLength() const = 0;
    virtual void FillMessageWithConfig(cQZNetMessage& message, int& position) const = 0;
    // The record's text after the type; the base writes nothing.
    virtual void Serialise(QTextStream& stream) const;

    eSouthViewType GetViewType() const { return meViewType; }

    UWORD CalculateMessageLength() const { return static_cast<UWORD>(1 + CalculateConfigMessageLength()); }
    // Writes the type byte and the record, advancing the position. A message
    // too short for the record is left untouched and the error logged.
    void FillMessage(cQZNetMessage& message, int& position) const;

    // Values of text each view type needs after its type.
    static int TextValuesNeeded(eSouthViewType type);

    // The caller owns every record these return; null when refused (logged).
    static cSouthConfigDataBase* FactoryCreateConfigData(eSouthViewType type);
    static cSouthConfigDataBase* FactoryCreateConfigData(const cQZNetMessage& message, int& position,
                                                         eSouthViewType type);
    static cSouthConfigDataBase* GetBaseConfigFromMessage(const cQZNetMessage& message, int& position);
    static cSouthConfigDataBase* DeserialiseConfig(QString text);

protected:
    eSouthViewType meViewType;
};

QTextStream& operator<<(QTextStream& stream, const cSouthConfigDataBase& config);

class cSeparateGraphsConfigData : public cSouthConfigDataBase
{
public:
    cSeparateGraphsConfigData();
    // Reads the record's bytes after the type byte; the caller checked the length.
    cSeparateGraphsConfigData(const cQZNetMessage& message, int& position);
    // Takes the values from the front of the list; a missing value keeps its default.
    explicit cSeparateGraphsConfigData(const QStringList& values);

    cSouthConfigDataBase* Clone() const override { return new cSeparateGraphsConfigData(*this); }
    UWORD CalculateConfigMessageLength() const override { return 1; }
    void FillMessageWithConfig(cQZNetMessage& message, int& position) const override;
    void Serialise(QTextStream& stream) const override;

    bool mShowValuesOnChannelSelect;
};

class cUnifiedGraphsConfigData : public cSouthConfigDataBase
{
public:
    cUnifiedGraphsConfigData();
    cUnifiedGraphsConfigData(const cQZNetMessage& message, int& position);
    explicit cUnifiedGraphsConfigData(const QStringList& values);

    cSouthConfigDataBase* Clone() const override { return new cUnifiedGraphsConfigData(*this); }
    UWORD CalculateConfigMessageLength() const override { return 1; }
    void FillMessageWithConfig(cQZNetMessage& message, int& position) const override;
    void Serialise(QTextStream& stream) const override;

    bool mShowValuesOnChannelSelect;
};

class cValuesOnlyConfigData : public cSouthConfigDataBase
{
public:
    cValuesOnlyConfigData();
    cValuesOnlyConfigData(const cQZNetMessage& message, int& position);
    explicit cValuesOnlyConfigData(const QStringList& values);

    cSouthConfigDataBase* Clone() const override { return new cValuesOnlyConfigData(*this); }
    UWORD CalculateConfigMessageLength() const override { return 0; }
    void FillMessageWithConfig(cQZNetMessage& message, int& position) const override {}
};

class cSouthMeterConfigData : public cSouthConfigDataBase
{
public:
    enum eSouthMeterBank {
        eInputs = 0,
        eFX = 1,
        eMixes = 2,
        eUser1 = 3,
        eUser2 = 4,
        eUser3 = 5,
        eUser4 = 6
    };
    // Meter points (meter types of the metering repeater) shown by default.
    static constexpr int kDefaultInputMeterPoint = 5;
    static constexpr int kDefaultMixMeterPoint = 15;

    cSouthMeterConfigData();
    explicit cSouthMeterConfigData(eSouthMeterBank bank);
    cSouthMeterConfigData(const cQZNetMessage& message, int& position);
    explicit cSouthMeterConfigData(const QStringList& values);

    cSouthConfigDataBase* Clone() const override { return new cSouthMeterConfigData(*this); }
    UWORD CalculateConfigMessageLength() const override { return 3; }
    void FillMessageWithConfig(cQZNetMessage& message, int& position) const override;
    void Serialise(QTextStream& stream) const override;

    // True unless the bank is FX or Mixes.
    bool ContainsInputs() const;

    eSouthMeterBank mBank;
    // Meter types of the metering repeater, kept as plain numbers.
    int mInputMeterPoint;
    int mMixMeterPoint;
};
