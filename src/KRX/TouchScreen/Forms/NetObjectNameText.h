#pragma once
// A net object's name made from a user-chosen text: its 8-bit form, cut before
// the first character that would take it past the network's 63 bytes, so a
// long name still registers and never ends in half a character.
#include <QByteArray>
#include <QString>

QByteArray NetObjectNameText(const QString& text);
