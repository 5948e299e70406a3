/*
 * Turns a band's EQ type into which of its boxes are shown and whether its highlight is enabled.
 * Init has to come first: a type that arrives earlier is dropped, not kept for later.
 */
#include "KRX/TouchScreen/Core/EQUserControlVisibilityManager.h"

#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

cEQUserControlVisibilityManager::cEQUserControlVisibilityManager(cExternalControllerManagerBase* manager,
                                                                 QObject* parent)
    : cUserControlVisibilityManagerInterface(manager, parent)
{
}

void cEQUserControlVisibilityManager::Init(cValueWidget* freq, cValueWidget* width, cValueWidget* gain,
                                           cCPRHighlightWidget* highlight)
{
    mFreqControl = freq;
    mWidthControl = width;
    mGainControl = gain;
    mHighlight = highlight;
    mInitialised = true;
}

void cEQUserControlVisibilityManager::SetState(UBYTE type)
{
    // An unknown type, 6 or more, leaves the controls as the last known type set them.
    if (!mInitialised || type > kHighestEQType)
        return;
    // 0 bell and 5 notch have all three; 1 and 2, the shelves, no width;
    // 3 and 4, the pass filters, neither width nor gain.
    const bool passFilter = type == 3 || type == 4;
    const bool hasWidth = type == 0 || type == 5;
    if (mFreqControl)
        SetControlVisibilty(mFreqControl, true);
    if (mWidthControl)
        SetControlVisibilty(mWidthControl, hasWidth);
    if (mGainControl)
        SetControlVisibilty(mGainControl, !passFilter);
    // Queued, so the change runs in the highlight's own thread; type 5 enables it, type 4 disables
    // it.
    if (mHighlight)
        QMetaObject::invokeMethod(mHighlight, "setEnabled", Qt::QueuedConnection, Q_ARG(bool, !passFilter));
}
