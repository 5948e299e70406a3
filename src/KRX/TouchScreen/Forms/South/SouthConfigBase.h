#pragma once
// The editable side of one south-area view: a QObject that QML edits through
// properties, owning the plain record that travels in the configuration list
// message and that the views copy. Every edit of a setting ends in
// ConfigChanged(true), which the list model turns into a change record.
#include "KRX/KRXCommon/Surface/SouthConfig/SouthConfigData.h"

#include <QObject>

class cQZNetMessage;

class cSouthConfigBase : public QObject
{
    Q_OBJECT
public:
    // The view kinds as QML sees them; same values as the record's kinds.
    enum eSouthViewTypeLocal {
        SouthSeparateGraphs = cSouthConfigDataBase::eSeparateGraphs,
        SouthUnifiedGraph = cSouthConfigDataBase::eUnifiedGraphs,
        SouthValuesOnly = cSouthConfigDataBase::eValuesOnly,
        SouthMeters = cSouthConfigDataBase::eMeters
    };
    Q_ENUM(eSouthViewTypeLocal)
    Q_PROPERTY(eSouthViewTypeLocal Type READ GetType CONSTANT)
    Q_PROPERTY(bool Dirty READ IsDirty WRITE SetDirty NOTIFY ConfigChanged)

    ~cSouthConfigBase() override;

    eSouthViewTypeLocal GetType() const;
    bool IsDirty() const { return mDirty; }
    // Never null in a valid configuration; owned.
    const cSouthConfigDataBase* GetConfigData() const { return mConfigData; }

    // The kind byte at `position`, then that kind's record; the position ends
    // after what was read. Null (logged) for an unknown kind, with the position
    // just past the kind byte, or when the record does not fit the message.
    static cSouthConfigBase* GetBaseConfigFromMessage(const cQZNetMessage& message, int& position,
                                                      QObject* parent);
    // Every configuration of a list message (version byte, then records),
    // parented to `parent`. The whole list is checked first: a record cut
    // short by the end of the data refuses the list (logged, false, nothing
    // made), so a damaged message never replaces a good list. An unknown kind
    // is logged and skipped and reading goes on at the next byte.
    static bool ReadConfigList(const cQZNetMessage& message, QObject* parent, QList<cSouthConfigBase*>& configs);
    // A configuration adopting `record` (pass a copy); null (logged, record
    // deleted) for an unknown kind.
    static cSouthConfigBase* CloneConfig(cSouthConfigDataBase* record, QObject* parent);
    // A fresh configuration of `type` with default settings; null (logged) for
    // an unknown kind.
    static cSouthConfigBase* CreateConfig(int type, QObject* parent);

signals:
    void ConfigChanged(bool Dirty);

public slots:
    void ConfigChangedSlot();
    void SetDirty(bool dirty);

protected:
    // Takes ownership of `record`.
    cSouthConfigBase(cSouthConfigDataBase* record, QObject* parent);
    cSouthConfigDataBase* MutableData() { return mConfigData; }

private:
    bool mDirty;
    cSouthConfigDataBase* mConfigData;
};

// The two PEQ graph kinds share one setting: show the values when the channel
// changes. The flag lives in the kind's own record.
class cSouthGraphConfigBase : public cSouthConfigBase
{
    Q_OBJECT
    Q_PROPERTY(bool ShowValuesOnChannelSelect READ GetShowValuesOnChannelSelect WRITE
                   setShowValuesOnChannelSelect NOTIFY ShowValuesOnChannelSelectChanged)
public:
    bool GetShowValuesOnChannelSelect() const { return mFlag && *mFlag; }

signals:
    void ShowValuesOnChannelSelectChanged(bool);

public slots:
    void setShowValuesOnChannelSelect(bool value);

protected:
    // Takes ownership of `record`; `flag` points into it, null when the record
    // is not of the kind (logged).
    cSouthGraphConfigBase(cSouthConfigDataBase* record, bool* flag, QObject* parent);

private:
    bool* mFlag;
};

class cSeparateGraphsConfig : public cSouthGraphConfigBase
{
    Q_OBJECT
public:
    explicit cSeparateGraphsConfig(QObject* parent = nullptr);
    cSeparateGraphsConfig(const cQZNetMessage& message, int& position, QObject* parent = nullptr);
    cSeparateGraphsConfig(cSouthConfigDataBase* record, QObject* parent = nullptr);
};

class cUnifiedGraphsConfig : public cSouthGraphConfigBase
{
    Q_OBJECT
public:
    explicit cUnifiedGraphsConfig(QObject* parent = nullptr);
    cUnifiedGraphsConfig(const cQZNetMessage& message, int& position, QObject* parent = nullptr);
    cUnifiedGraphsConfig(cSouthConfigDataBase* record, QObject* parent = nullptr);
};

class cValuesOnlyConfig : public cSouthConfigBase
{
    Q_OBJECT
public:
    explicit cValuesOnlyConfig(QObject* parent = nullptr);
    cValuesOnlyConfig(const cQZNetMessage& message, int& position, QObject* parent = nullptr);
    cValuesOnlyConfig(cSouthConfigDataBase* record, QObject* parent = nullptr);
};
