#pragma once
// Moved to KRXCommon, where the shared objects use it too.
#include "KRX/KRXCommon/NetObjects/OwnMessage.h"
