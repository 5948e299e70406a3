/*
 * Makes the two highlight back ends creatable from QML; the static local's initialiser runs the
 * whole sequence on the first call, bundle and meta types before the QML types, and C++ guarantees
 * it runs once even with concurrent callers.
 */
#include "KRX/TouchScreen/Highlights/HighlightQmlRegistration.h"

#include "KRX/TouchScreen/Highlights/ListenHighlightBackEnd.h"
#include "KRX/TouchScreen/Highlights/TargetHighlightBackEnd.h"

#include <QtQml>

// Outside any namespace, as the resource's initialiser needs.
static void InitHighlightResourcesOnce() { Q_INIT_RESOURCE(KRXQMLResources); }

void RegisterHighlightQmlTypes()
{
    static const bool sDone = [] {
        InitHighlightResourcesOnce();
        RegisterHighlightMetaTypes();
        qmlRegisterType<cTargetHighlightBackEnd>("QZQml", 1, 0, "TargetHighlightBackEnd");
        qmlRegisterType<cListenHighlightBackEnd>("QZQml", 1, 0, "ListenHighlightBackEnd");
        return true;
    }();
    (void)sDone;
}
