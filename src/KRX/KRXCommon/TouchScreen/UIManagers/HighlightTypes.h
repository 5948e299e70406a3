#pragma once
// The copy/paste/reset and listen vocabulary as the touch screen's signals
// carry it: registered so that queued connections to highlights can pass it.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/CopyPaste/CopyPasteResetTypes.h"
#include "KRX/KRXCommon/Monitor/MonitorSourcePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelStripKeyMetaType.h"

#include <QMetaType>

// Registers the types below with Qt's meta-type system; safe to call often.
void RegisterHighlightMetaTypes();

Q_DECLARE_METATYPE(eCopyPasteResetTask)
Q_DECLARE_METATYPE(eCopyPasteResetTarget)
Q_DECLARE_METATYPE(eMonitorSourcePoint)
