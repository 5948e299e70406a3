#pragma once
// Shows a shelf band's frequency, width and gain boxes and enables its
// copy/paste/reset highlight as the band's EQ type allows: a shelf has no
// width, a pass filter neither width nor gain. The band's visibility driver
// calls SetState with each new type on the syscall thread, so the controls
// are only touched through thread-safe requests.
#include "QtGUIComponents/Widgets/UserControlVisibilityManager.h"

class cCPRHighlightWidget;
class cValueWidget;

class cEQUserControlVisibilityManager : public cUserControlVisibilityManagerInterface
{
    Q_OBJECT
public:
    // EQ types as the engine sends them; above 5 nothing is known.
    static constexpr UBYTE kHighestEQType = 5;

    cEQUserControlVisibilityManager(cExternalControllerManagerBase* manager, QObject* parent);

    void Init(cValueWidget* freq, cValueWidget* width, cValueWidget* gain, cCPRHighlightWidget* highlight);
    void SetState(UBYTE type) override;

private:
    cValueWidget* mFreqControl = nullptr;
    cValueWidget* mWidthControl = nullptr;
    cValueWidget* mGainControl = nullptr;
    cCPRHighlightWidget* mHighlight = nullptr;
};
