#pragma once
// The touch screen's client of the surface's "Custom Metering Manager Name":
// follows the four custom meter views through links, sends a view the
// operator edits to the manager, and offers the views to the interface. Its
// own copy changes only when the manager informs it back.
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelStripKeyMetaType.h"
#include "QZNet/Core/SeekObject.h"

#include <QList>
#include <QMetaType>
#include <QObject>

#include <atomic>

typedef QList<QList<sChannelStripKey>> tCustomMeterSet;

class cCustomMeteringManagerClient : public QObject, public cSeekObject
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "Custom Metering Manager Client Name";
    static constexpr const char* kManagerName = "Custom Metering Manager Name";
    static constexpr int kNumberOfViews = 4;
    static constexpr UWORD M_SET_VIEW = 256;
    // Rows and strips are counted in single bytes on the way.
    static constexpr int kMostRows = 255;
    static constexpr int kMostStrips = 255;

    explicit cCustomMeteringManagerClient(QObject* parent = nullptr);
    ~cCustomMeteringManagerClient() override;

    void CreateAssignments();
    void FoundObject(const char* Path, UWORD Connection, UWORD Handle) override;
    void EntrypointMessage(cQZNetMessage& message) override;

    bool IsManagerFound() const;
    tCustomMeterSet GetCustomMetering(UBYTE CustomViewIndex) const;

    // Writes the set in its wire form; false (logged, message untouched)
    // when it has more rows or strips than the form can count.
    static bool AddCustomeMetersToMessage(cQZNetMessage& message, const tCustomMeterSet& Strips);
    // Reads a set, checking every count against the data; false (logged)
    // when the data ends before the counts do.
    static bool ReadCustomMeters(const cQZNetMessage& message, tCustomMeterSet& Strips);
    void GetCustomeMetersFromMessage(cQZNetMessage& message, UBYTE Index);

signals:
    void CustomMeteringChanged(tCustomMeterSet Strips, UBYTE CustomViewIndex);
    void PrivateCustomMeteringSet(tCustomMeterSet Strips, UBYTE CustomViewIndex);

public slots:
    // Sends the set to the manager; refused (logged) before the manager is
    // found, for an index above 3 and for a set too large to send.
    void SetCustomMetering(tCustomMeterSet Strips, UBYTE CustomViewIndex);
    void NewCustomMeteringSet(tCustomMeterSet Strips, UBYTE CustomViewIndex);

private:
    // Connection id (high half) and handle (low half), written by the
    // message thread when found, read by the GUI thread when sending.
    std::atomic<ULONG> mManagerAddress;
    tCustomMeterSet mSets[kNumberOfViews];
};

