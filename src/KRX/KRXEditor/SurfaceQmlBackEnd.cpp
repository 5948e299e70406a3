#include "KRX/KRXEditor/SurfaceQmlBackEnd.h"

cSurfaceQmlBackEnd::cSurfaceQmlBackEnd(QObject* parent) : QObject(parent) {}

cSurfaceQmlBackEnd::~cSurfaceQmlBackEnd() = default;

void cSurfaceQmlBackEnd::tabPressed() { emit focusMoveRequested(1); }

void cSurfaceQmlBackEnd::backTabPressed() { emit focusMoveRequested(-1); }
