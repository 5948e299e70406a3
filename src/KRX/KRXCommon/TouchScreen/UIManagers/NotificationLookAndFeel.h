#pragma once
// How a notice looks and what touching it does, passed by value in signals.
#include <QColor>
#include <QMetaType>
#include <QString>

// What a touch released on a popup asks for.
enum eNotificationTaskType : int {
    eNotificationTaskNone = 0,
    eNotificationTaskCancelListen = 4,
};

struct sNotificationLookAndFeel
{
    eNotificationTaskType mTask = eNotificationTaskNone;
    QColor mColour = QColor(0, 0, 0, 0);
    // Key of the indicator icon for the graphics factory; empty for none.
    QString mIcon;
    bool mAnimateIcon = false;
    bool mTouchSensitive = false;
};

Q_DECLARE_METATYPE(sNotificationLookAndFeel)
Q_DECLARE_METATYPE(eNotificationTaskType)
