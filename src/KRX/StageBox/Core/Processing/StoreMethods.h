#pragma once
// The store methods moved to KRXCommon, where the shared objects use them too.
#include "KRX/KRXCommon/NetObjects/StoreMethods.h"
