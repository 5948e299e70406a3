#pragma once
// Framework method numbers of the object network and the method ranges.
#include "Common/Qt/QZTypes.h"

enum eQZNetFrameworkMethod : UWORD {
    M_INVALID_MESSAGE = 0,
    M_REG_TICK = 1,
    M_REPLY_OK = 2,
    M_REPLY_FAIL = 3,
    M_REG_FIND_OBJECT = 4,
    M_TEST_PRINT_REGISTRY = 5,
    M_OBJECT_ADD_TO_INFORM_LIST = 6,
    M_OBJECT_REMOVE_FROM_INFORM_LIST = 7,
    M_OBJECT_ADD_TO_DELETE_LIST = 8,
    M_OBJECT_DELETED = 9,
    M_ALL_SET_CURRENT_STORE = 10,
    M_ALL_GET_CURRENT_STORE = 11,
    M_ALL_COPY_DEFAULT_TO_CURRENT_STORE = 12,
    M_OBJECT_REMOVE_FROM_DELETE_LIST = 13,
    M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED = 14,
    M_ALL_UPDATE_CURRENT_STORE = 15,
    M_REG_TOCK = 16,
    M_TEST_PRINT_MESS_POOLS = 17,
};

static constexpr UWORD NON_PARAMETER_BASE = 256;
static constexpr UWORD PARAMETER_BASE = 0x1000;

static constexpr UWORD REGISTRY_HANDLE = 0;
static constexpr UWORD MAX_HANDLE = 60000;
static constexpr UWORD INVALID_HANDLE = 0xFFFF;
static constexpr UWORD LOCAL_CONNECTION = 0;
static constexpr UWORD INVALID_CONNECTION = 0xFFFF;
// Connections to other units have the ids 1 to MAX_CONNECTION.
static constexpr UWORD MAX_CONNECTION = 70;

// Name of a framework method (0 to 17) as the message dump prints it; null otherwise.
const char* QZNetFrameworkMethodName(UWORD method);

// Size of the payload of an inform-list request (methods 6 and 7).
static constexpr UWORD LINK_PAYLOAD_LENGTH = 10;
