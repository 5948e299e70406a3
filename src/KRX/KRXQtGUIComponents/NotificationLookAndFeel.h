#pragma once
// What a notification strip looks like and what touching it does; the
// notification manager of the touch screen fills it per message.
#include <QColor>
#include <QMetaType>
#include <QString>

#include <cstdint>

// What a touch released on a notification asks for.
enum eNotificationTaskType : int32_t {
    eNotificationTaskNone = 0,
    // Cancels listening; its strip keeps room above the text for the
    // blinking listen indicator.
    eNotificationTaskCancelListen = 4,
};

struct sNotificationLookAndFeel
{
    eNotificationTaskType mTaskType = eNotificationTaskNone;
    // The border colour; transparent draws no border.
    QColor mColour = QColor(0, 0, 0, 0);
    QString mIconKey;
    bool mAnimateIcon = false;
    bool mClickable = false;
};

Q_DECLARE_METATYPE(eNotificationTaskType)
Q_DECLARE_METATYPE(sNotificationLookAndFeel)
