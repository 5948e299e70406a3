#pragma once
// The event log page of the utility setup. Made once by the touch-screen
// dialog and kept across rebuilds of the interface. Its event log clients
// ("Event Log Form <source> Event Log Client") take the whole history and the
// copy controls, and are what a remote connection links the unit's logs to.
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cEventLogAggregator;

class cEventLogForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr const char* kEventLogPrefix = "Event Log Form";

    explicit cEventLogForm(QWidget* parent);
    ~cEventLogForm() override;

    cEventLogAggregator* GetEventLogAggregator() const { return mEventLogAggregator; }
    // Asked to bring the most recent error of an event log source into view
    // (0 the mix rack, 1 to 3 the surface and the touch screens); remembered
    // until the page lists the entries.
    void CentreOnMostRecentError(UBYTE source) { mCentredSource = source; }
    int GetCentredSource() const { return mCentredSource; }

private:
    cEventLogAggregator* mEventLogAggregator = nullptr;
    int mCentredSource = -1;
};
