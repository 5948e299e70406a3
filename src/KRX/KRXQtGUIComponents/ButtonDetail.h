#pragma once
// The buttons of popups and on-screen keyboards. A receiver reads a set in
// order and stops at the first entry equal to BUTTON_NONE in all four fields,
// or at the end of the set (four entries for popups, three for keyboards).
#include <QMetaType>
#include <QString>

#include <array>

enum eMessageResult : qint32
{
    MESSAGE_RESULT_POSITIVE_ACTION = 0,
    MESSAGE_RESULT_NEGATIVE_ACTION = 1,
    MESSAGE_RESULT_NO_ACTION = 2,
    MESSAGE_RESULT_CUSTOM_ACTION = 3,
};
// Results travel in queued signals.
Q_DECLARE_METATYPE(eMessageResult)

struct sButtonDetail
{
    // Caption, untranslated.
    QString text;
    // What pressing the button reports.
    eMessageResult result;
    // Nominal width from which the popup picks a size class; 0 only for the terminator.
    qint32 width;
    // Graphics factory style key of the button's switch.
    QString switchStyle;

    bool operator==(const sButtonDetail& other) const
    {
        return text == other.text && result == other.result && width == other.width &&
               switchStyle == other.switchStyle;
    }
    bool operator!=(const sButtonDetail& other) const { return !(*this == other); }
};

inline const sButtonDetail BUTTON_NONE{QString(), MESSAGE_RESULT_NO_ACTION, 0, QStringLiteral("MOMENTARY_DEFAULT")};
inline const sButtonDetail BUTTON_CANCEL_RED{QStringLiteral("Cancel"), MESSAGE_RESULT_NO_ACTION, 80,
                                             QStringLiteral("MOMENTARY_RED")};
inline const sButtonDetail BUTTON_CANCEL{QStringLiteral("Cancel"), MESSAGE_RESULT_NO_ACTION, 80,
                                         QStringLiteral("MOMENTARY_DEFAULT")};
inline const sButtonDetail BUTTON_RETURN{QStringLiteral("Return"), MESSAGE_RESULT_NO_ACTION, 80,
                                         QStringLiteral("MOMENTARY_DEFAULT")};
inline const sButtonDetail BUTTON_OK{QStringLiteral("OK"), MESSAGE_RESULT_POSITIVE_ACTION, 80,
                                     QStringLiteral("MOMENTARY_GREEN")};
inline const sButtonDetail BUTTON_APPLY{QStringLiteral("Apply"), MESSAGE_RESULT_POSITIVE_ACTION, 80,
                                        QStringLiteral("MOMENTARY_GREEN")};
inline const sButtonDetail BUTTON_DISCARD{QStringLiteral("Discard"), MESSAGE_RESULT_NEGATIVE_ACTION, 80,
                                          QStringLiteral("MOMENTARY_RED")};
inline const sButtonDetail BUTTON_YES{QStringLiteral("Yes"), MESSAGE_RESULT_POSITIVE_ACTION, 80,
                                      QStringLiteral("MOMENTARY_GREEN")};
inline const sButtonDetail BUTTON_NO{QStringLiteral("No"), MESSAGE_RESULT_NEGATIVE_ACTION, 80,
                                     QStringLiteral("MOMENTARY_RED")};

using tPopupButtons = std::array<sButtonDetail, 4>;
using tKeyboardButtons = std::array<sButtonDetail, 3>;

// Popup sets: the definitions above are built first, so the sets copy them.
inline const tPopupButtons POPUP_BUTTONS_NONE{BUTTON_NONE, BUTTON_NONE, BUTTON_NONE, BUTTON_NONE};
inline const tPopupButtons POPUP_BUTTONS_OK{BUTTON_OK, BUTTON_NONE, BUTTON_NONE, BUTTON_NONE};
inline const tPopupButtons POPUP_BUTTONS_OK_CANCEL{BUTTON_OK, BUTTON_CANCEL_RED, BUTTON_NONE, BUTTON_NONE};
inline const tPopupButtons POPUP_BUTTONS_YES_NO{BUTTON_YES, BUTTON_NO, BUTTON_NONE, BUTTON_NONE};
inline const tPopupButtons POPUP_BUTTONS_APPLY_DISCARD_CANCEL{BUTTON_APPLY, BUTTON_DISCARD, BUTTON_CANCEL,
                                                              BUTTON_NONE};
inline const tPopupButtons POPUP_BUTTONS_DISCARD_CANCEL{BUTTON_DISCARD, BUTTON_CANCEL, BUTTON_NONE, BUTTON_NONE};
inline const tPopupButtons POPUP_BUTTONS_DISCARD_RETURN{BUTTON_DISCARD, BUTTON_RETURN, BUTTON_NONE, BUTTON_NONE};

// Keyboard sets.
inline const tKeyboardButtons KEYBOARD_BUTTONS_APPLY{BUTTON_APPLY, BUTTON_NONE, BUTTON_NONE};
inline const tKeyboardButtons KEYBOARD_BUTTONS_APPLY_CANCEL{BUTTON_APPLY, BUTTON_CANCEL_RED, BUTTON_NONE};

// The buttons of a set up to its terminator, in order.
template <std::size_t N>
int CountButtons(const std::array<sButtonDetail, N>& set)
{
    int count = 0;
    while (count < int(N) && set[std::size_t(count)] != BUTTON_NONE)
        ++count;
    return count;
}
