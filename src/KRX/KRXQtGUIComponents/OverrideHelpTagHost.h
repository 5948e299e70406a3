#pragma once
// The touch-screen dialog's stack of help tags that override the help path,
// as the widgets below the shell reach it: a menu that covers a form pushes
// its own tag while open. The dialog registers itself; GUI thread only.
#include <QString>

class cOverrideHelpTagHost
{
public:
    virtual ~cOverrideHelpTagHost();

    virtual void PushOverrideHelpTag(const QString& tag) = 0;
    virtual void PopOverrideHelpTag() = 0;

    // The registered dialog, or null.
    static cOverrideHelpTagHost* Instance();
    static void SetInstance(cOverrideHelpTagHost* host);
};
