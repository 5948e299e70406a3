#pragma once
// What the small option forms of a soft-key function share: the names of
// their drivers (the page's prefix and a fixed suffix, cut to what a net
// object's name holds) and the screen's external-controller manager, so the
// hardware rotary can be attached to any of their values.
#include <QByteArray>
#include <QString>

class QObject;

class cExternalControllerManagerBase;
class cSwitchWidget;
class cLabeledComponent;
class cTextDisplay;
class QWidget;
class cFormBase;
class cListSelectionWidget;

class cSoftkeyOptionFormUtility
{
public:
    // A net object's name holds 63 characters.
    static constexpr int kMaximumNameLength = 63;

    static QByteArray DriverName(const QString& prefix, const char* suffix);
    static cExternalControllerManagerBase* Controllers();
    // The option forms' one switch look, with its label.
    static void StyleSwitch(cSwitchWidget* button, const QString& label);
    // The label (a text display of the generated tree) above the control, in
    // the label font.
    static void LabelAbove(cLabeledComponent* holder, cTextDisplay* label, const QString& text, QWidget* control);
    // A drop-down list hosted by the owning page, in the list fonts.
    static void InitList(cListSelectionWidget* list, cFormBase* page);
    // The 500 scenes, by number and name, in one repaint.
    static void AddSceneEntries(cListSelectionWidget* list, QObject* owner);
    static constexpr int kScenes = 500;
};
