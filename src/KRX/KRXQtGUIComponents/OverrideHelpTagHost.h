#pragma once
// The touch-screen dialog's help as the widgets below the shell reach it: its
// stack of help tags that override the help path (a menu that covers a form
// pushes its own tag while open), and the help put away (a tab change). The
// dialog registers itself; GUI thread only.
#include <QString>

class cOverrideHelpTagHost
{
public:
    virtual ~cOverrideHelpTagHost();

    virtual void PushOverrideHelpTag(const QString& tag) = 0;
    virtual void PopOverrideHelpTag() = 0;
    virtual void HideHelp() = 0;

    // The registered dialog, or null.
    static cOverrideHelpTagHost* Instance();
    static void SetInstance(cOverrideHelpTagHost* host);
};
