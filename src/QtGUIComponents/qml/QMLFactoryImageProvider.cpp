/*
 * Turns an image id from QML into a call of one graphics factory operation. requestPixmap strips
 * the border prefix, walks kRules until a rule's word fits the key, adjusts the size or style for
 * the few operations that need it, and calls the operation through its member pointer. A new row
 * in the table must stand before any shorter word that would catch its keys first. A key that fits
 * no rule falls through to the log line and the marker picture.
 */
#include "QtGUIComponents/qml/QMLFactoryImageProvider.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/IOScreenCellSize.h"

namespace QMLFactoryImageProviderLocal {

using tOperation = QPixmap (cGraphicsFactoryInterface::*)(QSize, QString);

// CONTAINS finds the word anywhere in the key, so such a rule can catch keys that a later PREFIX
// rule would also fit: METER_STYLE_TINY_METER goes to GetMeterGradient, not GetScaledMeter.
enum class eMatch { PREFIX, CONTAINS };

struct sRule
{
    const char* mText;
    eMatch mMatch;
    // Null means the operation is worked out from the key once the rule has matched.
    tOperation mOperation;
};

// Order matters wherever one word begins another: the longer word comes first.
const sRule kRules[] = {
    {"ICON", eMatch::PREFIX, &cGraphicsFactoryInterface::GetIcon},
    {"CELLREGION", eMatch::PREFIX, &cGraphicsFactoryInterface::GetCellRegion},
    {"CELL_STEREO", eMatch::PREFIX, &cGraphicsFactoryInterface::GetCell},
    {"CELL", eMatch::PREFIX, &cGraphicsFactoryInterface::GetCell},
    {"SLIDER", eMatch::PREFIX, &cGraphicsFactoryInterface::GetListboxSlider},
    {"GR_METER", eMatch::CONTAINS, &cGraphicsFactoryInterface::GetMeterGradient},
    {"TINY_METER", eMatch::CONTAINS, &cGraphicsFactoryInterface::GetMeterGradient},
    {"METER_STYLE_", eMatch::PREFIX, &cGraphicsFactoryInterface::GetScaledMeter},
    {"METER_STEREO_STYLE_", eMatch::PREFIX, &cGraphicsFactoryInterface::GetScaledStereoMeter},
    {"METER_SCALE", eMatch::PREFIX, &cGraphicsFactoryInterface::GetSeparateMeterScale},
    {"BUTTON", eMatch::PREFIX, &cGraphicsFactoryInterface::GetButtonPixmap},
    {"TAB", eMatch::PREFIX, &cGraphicsFactoryInterface::GetTabBackground},
    {"ROTARY_DIAL", eMatch::PREFIX, &cGraphicsFactoryInterface::GetRotaryDial},
    {"ROTARY", eMatch::PREFIX, &cGraphicsFactoryInterface::GetRotary},
    {"PANEL", eMatch::PREFIX, &cGraphicsFactoryInterface::GetPanel},
    {"PAN", eMatch::PREFIX, &cGraphicsFactoryInterface::GetPanWidgetBase},
    {"LIST_SELECTION_HANDLE", eMatch::PREFIX, &cGraphicsFactoryInterface::GetListSelectionWidgetHandle},
    {"LIST_SELECTION", eMatch::PREFIX, &cGraphicsFactoryInterface::GetListSelectionWidgetBase},
    {"LIST_ITEM", eMatch::PREFIX, &cGraphicsFactoryInterface::GetListboxItemBackground},
    {"LIST_BOX_BACKGROUND", eMatch::PREFIX, &cGraphicsFactoryInterface::GetListboxBackground},
    {"FX_BUTTON_LOGO_OFF", eMatch::PREFIX, &cGraphicsFactoryInterface::GetIcon},
    {"COPY_INDICATOR_ICON", eMatch::PREFIX, &cGraphicsFactoryInterface::GetIcon},
    {"PASTE_INDICATOR_ICON", eMatch::PREFIX, &cGraphicsFactoryInterface::GetIcon},
    {"RESET_INDICATOR_ICON", eMatch::PREFIX, &cGraphicsFactoryInterface::GetIcon},
    {"LISTEN_INDICATOR_ICON", eMatch::PREFIX, &cGraphicsFactoryInterface::GetIcon},
    // The fader rule picks its operation from the key's words (below).
    {"FADER_STYLE_", eMatch::PREFIX, nullptr},
    {"EDITOR_ARROW", eMatch::PREFIX, &cGraphicsFactoryInterface::GetCustomWidget},
    {"GLOW_EFFECT", eMatch::PREFIX, &cGraphicsFactoryInterface::GetCustomWidget},
};

const char kBorderImagePrefix[] = "BI_";
// What a button key loses before it reaches the button painter: "BUTTON_".
constexpr int kButtonPrefixLength = 7;
// The listbox slider is one fixed design size, whatever QML asks.
const QSize kSliderSize(40, 20);

bool Matches(const QString& key, const sRule& rule)
{
    const QLatin1String text(rule.mText);
    return rule.mMatch == eMatch::PREFIX ? key.startsWith(text) : key.contains(text);
}

} // namespace QMLFactoryImageProviderLocal

cQMLFactoryImageProvider::cQMLFactoryImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Pixmap, QQuickImageProvider::ForceAsynchronousImageLoading)
{
}

cQMLFactoryImageProvider::~cQMLFactoryImageProvider() = default;

QPixmap cQMLFactoryImageProvider::requestPixmap(const QString& id, QSize* size, const QSize& requestedSize)
{
    using namespace QMLFactoryImageProviderLocal;
    QString key = id;
    // Border images ask for no size: their pictures come at the size the rule
    // gives, or at whatever the item asked, valid or not.
    if (key.startsWith(QLatin1String(kBorderImagePrefix))) {
        // sizeof counts the closing null, hence the minus one: three characters go, and BI_PANEL
        // becomes PANEL.
        key.remove(0, int(sizeof(kBorderImagePrefix)) - 1);
    } else if (requestedSize.width() <= 0 || requestedSize.height() <= 0) {
        // An ordinary key needs a usable size to be painted at, so no rule is tried and size is
        // left as it was.
        return QPixmap();
    }

    for (const sRule& rule : kRules) {
        // The first fitting rule decides, because the loop returns from it: PANEL_X stops at PANEL
        // and never reaches PAN.
        if (!Matches(key, rule))
            continue;
        cGraphicsFactory* factory = cGraphicsFactory::Instance();
        // The requested size and the whole key go to the operation unless a branch below replaces
        // them.
        QSize passedSize = requestedSize;
        QString style = key;
        tOperation operation = rule.mOperation;
        if (operation == &cGraphicsFactoryInterface::GetCellRegion) {
            // The region spans three cells each way, whatever QML asked: a cell size of 20 would
            // give 60 by 60.
            const int side = 3 * cIOScreenCellSize::mIOScreenCellSize;
            passedSize = QSize(side, side);
        } else if (operation == &cGraphicsFactoryInterface::GetListboxSlider) {
            passedSize = kSliderSize;
        } else if (operation == &cGraphicsFactoryInterface::GetButtonPixmap) {
            // BUTTON_RED reaches the painter as RED.
            style = key.mid(kButtonPrefixLength);
        } else if (!operation) {
            // KNOB is tested first and so wins in a key holding both words. With neither, the
            // operation stays null and the result is a null pixmap.
            if (key.contains(QLatin1String("KNOB")))
                operation = &cGraphicsFactoryInterface::GetFaderKnob;
            else if (key.contains(QLatin1String("BACKGROUND")))
                operation = &cGraphicsFactoryInterface::GetFaderBackground;
        }
        const QPixmap pixmap = operation ? (factory->*operation)(passedSize, style) : QPixmap();
        if (size)
            *size = pixmap.isNull() ? QSize(0, 0) : pixmap.size();
        return pixmap;
    }

    QZ_ERROR("Unhandled style in cQMLFactoryImageProvider: %s", qPrintable(key));
    if (size)
        *size = requestedSize;
    // Only a border image key can get here with an unusable size, as other keys returned at the
    // top.
    if (requestedSize.width() <= 0 || requestedSize.height() <= 0)
        return QPixmap();
    QPixmap marker(requestedSize);
    marker.fill(QColor(255, 0, 255));
    return marker;
}
