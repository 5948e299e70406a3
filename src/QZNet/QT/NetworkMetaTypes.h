#pragma once
// Types carried by the network layer's queued signals.
#include <QMetaType>

#include <string>

Q_DECLARE_METATYPE(std::string)
