#pragma once
// Where the graphs below the interface's managers learn of a change of the
// selected channel: the manager holder registers itself here once it exists,
// and a widget connects its slot to the holder's ChannelChanged(cChannel*)
// signal by name. GUI thread only.
#include <QObject>

class cSelectedChannelSource
{
public:
    cSelectedChannelSource() = delete;

    // The object whose ChannelChanged(cChannel*) signal announces a new
    // selection; null when there is none.
    static void SetSource(QObject* source);
    static QObject* Source();
    // Connects the signal to `slot` (a SLOT(...) string taking a cChannel*);
    // false, connecting nothing, while no source is registered.
    static bool Connect(QObject* receiver, const char* slot);
};
