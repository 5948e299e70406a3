#pragma once
// A net object's name made from a user-chosen text and a fixed suffix: the
// text's 8-bit form is cut before the first character that would take the
// whole name past the network's 63 bytes, so a long name still registers,
// never ends in half a character, and keeps the suffix that tells the
// objects of one owner apart.
#include <QByteArray>
#include <QString>

QByteArray NetObjectNameText(const QString& text, const QByteArray& suffix = QByteArray());
