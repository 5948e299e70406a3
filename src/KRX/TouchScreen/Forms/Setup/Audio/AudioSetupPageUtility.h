#pragma once
// What the audio setup pages share: the names of engine and surface objects
// with their unit prefixes, the mix rack's mixer configuration, and the
// look of their panels, labels and on/off switches.
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

class cExternalControllerManagerBase;
class cFormBase;
class cListSelectionWidget;
class cStyledPanel;
class cSurfaceDiscoveryObjectBase;
class cSwitchWidget;
class cTextDisplay;

class cAudioSetupPageUtility
{
public:
    static constexpr const char* kTitledPanelStyle = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
    static constexpr const char* kPlainPanelStyle = "GREY_BLUE_BACKGROUND_SILVER_BORDER";

    // A widget of a page's layout: named, at its base geometry.
    template <typename tWidget> static tWidget* Place(QWidget* parent, const char* name, int x, int y, int w, int h)
    {
        auto* widget = new tWidget(parent);
        widget->setObjectName(QString::fromLatin1(name));
        widget->setGeometry(x, y, w, h);
        return widget;
    }

    // The name with the surface's or the mix rack's unit prefix in front.
    static QByteArray SurfaceName(const QByteArray& name);
    static QByteArray RackName(const QByteArray& name);
    static cSurfaceDiscoveryObjectBase* SurfaceObject();
    static sMixerConfigurationSettings Mixer();
    static cExternalControllerManagerBase* Controllers();

    static QString CommonText(const char* text, const char* comment = nullptr);
    static void SetPanelTitle(cStyledPanel* panel, const QString& title);
    static void StyleTitledPanel(cStyledPanel* panel, const QString& title);
    // A latching "OFF"/"ON" switch.
    static void StyleOnOff(cSwitchWidget* key);
    // A value box over a list, 35 high, in the touch screen's list styles;
    // its popup carries the help tag.
    static cListSelectionWidget* MakeList(cFormBase* page, const char* helpTag);
    // A left-aligned, vertically centred label in the label font.
    static void StyleLabel(cTextDisplay* label, const QString& text);
};
