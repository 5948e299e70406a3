#pragma once
// The sample rate choice of a digital output pair, for the output socket
// information popup: a list box back end linked two ways to the socket's
// digital output object. Every instance names its net object with the next
// number of a process-wide counter, so two popups never share a name.
#include "QtGUIComponents/QZNetDrivers/QMLListBoxBackend.h"

class cSocket;

class cDigitalOutputSRCListBoxBackend : public cQMLListBoxBackend
{
    Q_OBJECT
public:
    static constexpr unsigned short kRateParameter = 0x1000;

    explicit cDigitalOutputSRCListBoxBackend(QObject* parent = nullptr);
    ~cDigitalOutputSRCListBoxBackend() override;

    // The text formatted with the counter, which then moves on; a new
    // 64-byte buffer the caller owns.
    static char* GetUniqueName(const char* format);
    static QStringList RateDescriptions();
    static QList<UBYTE> RateValues();

    Q_INVOKABLE void link(cSocket* Socket);
    Q_INVOKABLE void unlink();
    cSocket* GetSocket() const { return mSocket; }
    bool IsLinked() const { return mLinked; }

    static int mUId;

private:
    cSocket* mSocket = nullptr;
    bool mLinked = false;
};
