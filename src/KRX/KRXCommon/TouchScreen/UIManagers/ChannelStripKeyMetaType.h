#pragma once
// A channel strip key travels in queued signals between the dispatch thread
// and the forms.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"

#include <QMetaType>

Q_DECLARE_METATYPE(sChannelStripKey)
