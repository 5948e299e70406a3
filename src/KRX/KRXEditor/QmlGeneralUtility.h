#pragma once
// Colours of the editor's strip displays for QML ("QmlGeneralUtility" of
// QZQml 1.0): the backlight colour of a channel colour code and a text colour
// that stays readable on it. Holds no state; each strip makes its own.
#include <QColor>
#include <QObject>

class cQmlGeneralUtility : public QObject
{
    Q_OBJECT
public:
    explicit cQmlGeneralUtility(QObject* parent = nullptr);

    // Codes 1 to 7 give their colour; every other value the dark grey of an
    // unlit display.
    Q_INVOKABLE QColor getLCDColor(int BacklightColor) const;
    // White on the dark colours (off, red, blue, magenta), black on the rest,
    // unknown codes included.
    Q_INVOKABLE QColor getTextColorForLCDColor(int BacklightColor) const;
};
