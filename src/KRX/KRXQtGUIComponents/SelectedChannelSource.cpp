/*
 * Keeps the registered object in a QPointer, which turns null by itself when that object is
 * destroyed, so Source and Connect then find none.
 */
#include "KRX/KRXQtGUIComponents/SelectedChannelSource.h"

#include <QPointer>

namespace SelectedChannelSourceLocal {
QPointer<QObject> gSource;
} // namespace SelectedChannelSourceLocal

void cSelectedChannelSource::SetSource(QObject* source)
{
    SelectedChannelSourceLocal::gSource = source;
}

QObject* cSelectedChannelSource::Source()
{
    return SelectedChannelSourceLocal::gSource.data();
}

bool cSelectedChannelSource::Connect(QObject* receiver, const char* slot)
{
    QObject* source = Source();
    if (!source)
        return false;
    // Matched by name at run time; a mismatch gives false too.
    return bool(QObject::connect(source, SIGNAL(ChannelChanged(cChannel*)), receiver, slot));
}
