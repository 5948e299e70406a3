// Making a row of the surface picture's painted keys: 300 FactoryButton2
// keys, each given its driver and a label, made and taken down, with their
// labels on their faces or in a layer above them; against the same pictures
// and labels made as bare items in the same run (an Image and a Text on an
// Item per key). The same for the strips' meters, against their pictures
// and masks as bare items, and for their faders with a meter down the
// track. No window: only the making is timed.
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ProjectResources.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/qml/QMLEngineManager.h"
#include "QtGUIComponents/qml/QmlTypeRegistration.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

#include <memory>

namespace QmlKeysBenchFile {

constexpr int kKeys = 300;

const char* const kKeysQml =
    "import QtQuick 2.3\nimport \"qrc:/qml/controls\"\n"
    "Item { id: row\n"
    "  property QtObject shared: QtObject { property bool value: false; function setValue(v) { value = v; } }\n"
    "  Repeater { model: %1\n"
    "    FactoryButton2 { x: index; width: 50; height: 26; driver: row.shared;"
    " styleText: \"BUTTON_EDITOR_RED_RECT_BUTTON\"; buttonName: \"Mute\" } } }\n";

// The same keys drawing their labels in one layer above all of the faces, as
// the surface picture's strips draw them.
const char* const kLayerKeysQml =
    "import QtQuick 2.3\nimport \"qrc:/qml/controls\"\n"
    "Item { id: row\n"
    "  property QtObject shared: QtObject { property bool value: false; function setValue(v) { value = v; } }\n"
    "  Repeater { model: %1\n"
    "    FactoryButton2 { x: index; width: 50; height: 26; driver: row.shared; labelLayer: labels;"
    " styleText: \"BUTTON_EDITOR_RED_RECT_BUTTON\"; buttonName: \"Mute\" } }\n"
    "  Item { id: labels; width: 400; height: 30 } }\n";

const char* const kPicturesQml =
    "import QtQuick 2.3\n"
    "Item {\n"
    "  Repeater { model: %1\n"
    "    Item { x: index; width: 50; height: 26\n"
    "      Image { anchors.fill: parent; sourceSize.width: 50; sourceSize.height: 26;"
    " source: \"image://graphicsfactory/BUTTON_EDITOR_RED_RECT_BUTTON *OFF*\" }\n"
    "      Text { anchors.centerIn: parent; text: \"Mute\"; font.pixelSize: 12 } } } }\n";

// The strips' meters: 100 FactoryMeters, each given its driver while it is
// made, as a strip gives its channel's; against the same picture and two
// masks made as bare items.
constexpr int kMeters = 100;

const char* const kMetersQml =
    "import QtQuick 2.3\nimport \"qrc:/qml/controls\"\n"
    "Item { id: row\n"
    "  property QtObject shared: QtObject { property real value: 0.5; property real peak: 0.8;"
    " property int bottomOfMeter: -15360; property int topOfMeter: 0 }\n"
    "  Repeater { model: %1\n"
    "    FactoryMeter { x: 10 * index; width: 8; height: 100; driver: row.shared; inverted: index % 2;"
    " style: \"METER_STYLE_EDITOR_FADER_STRIP\" } } }\n";

const char* const kMeterPicturesQml =
    "import QtQuick 2.3\n"
    "Item {\n"
    "  Repeater { model: %1\n"
    "    Rectangle { x: 10 * index; width: 8; height: 100; color: \"transparent\"\n"
    "      Image { anchors.fill: parent; sourceSize.width: 8; sourceSize.height: 100;"
    " source: \"image://graphicsfactory/METER_STYLE_EDITOR_FADER_STRIP Min:**-10752** Max:**4608**_ACTIVE\" }\n"
    "      Rectangle { width: parent.width; height: 20; color: Qt.rgba(0, 0.1, 0, 1) }\n"
    "      Rectangle { y: 21; width: parent.width; height: 29; color: Qt.rgba(0, 0.1, 0, 1) } } } }\n";

// The strips' faders, each with its meter down the track.
constexpr int kFaders = 50;

const char* const kFadersQml =
    "import QtQuick 2.3\nimport \"qrc:/qml/controls\"\n"
    "Item { id: row\n"
    "  property QtObject shared: QtObject { property real value: 0.5; property real peak: 0.8;"
    " property int bottomOfMeter: -15360; property int topOfMeter: 0 }\n"
    "  Repeater { model: %1\n"
    "    FactoryFaderMeter { x: 40 * index; width: 40; height: 280; style: \"FADER_STYLE_EDITOR\";"
    " meter.style: \"METER_STYLE_EDITOR_FADER_STRIP\"; meter.driver: row.shared } } }\n";

void RunMaking(benchmark::State& state, const char* qml, int count = kKeys)
{
    InitProjectResources();
    cTouchScreenFontManager::Init(1.0f);
    InitGraphicsGlobals();
    RegisterQtGUIComponentsQmlTypes();
    QQmlEngine* engine = cQMLEngineManager::Instance()->GetEngine();
    QQmlComponent component(engine);
    component.setData(QString::fromLatin1(qml).arg(count).toUtf8(), QUrl("qrc:/qml/KeysBench.qml"));
    if (!component.isReady()) {
        state.SkipWithError(component.errorString().toLocal8Bit().constData());
        return;
    }
    for (auto _ : state) {
        std::unique_ptr<QObject> row(component.create());
        benchmark::DoNotOptimize(row.get());
        if (!row) {
            state.SkipWithError("the row was not made");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace QmlKeysBenchFile

void BM_QmlFactoryKeysMade(benchmark::State& state) { QmlKeysBenchFile::RunMaking(state, QmlKeysBenchFile::kKeysQml); }
BENCHMARK(BM_QmlFactoryKeysMade)->Unit(benchmark::kMillisecond);

void BM_QmlFactoryKeysMade_InALabelLayer(benchmark::State& state)
{
    QmlKeysBenchFile::RunMaking(state, QmlKeysBenchFile::kLayerKeysQml);
}
BENCHMARK(BM_QmlFactoryKeysMade_InALabelLayer)->Unit(benchmark::kMillisecond);

void BM_QmlFactoryKeysMade_PicturesAndLabelsAlone(benchmark::State& state)
{
    QmlKeysBenchFile::RunMaking(state, QmlKeysBenchFile::kPicturesQml);
}
BENCHMARK(BM_QmlFactoryKeysMade_PicturesAndLabelsAlone)->Unit(benchmark::kMillisecond);

void BM_QmlFactoryMetersMade(benchmark::State& state)
{
    QmlKeysBenchFile::RunMaking(state, QmlKeysBenchFile::kMetersQml, QmlKeysBenchFile::kMeters);
}
BENCHMARK(BM_QmlFactoryMetersMade)->Unit(benchmark::kMillisecond);

void BM_QmlFactoryMetersMade_PicturesAndMasksAlone(benchmark::State& state)
{
    QmlKeysBenchFile::RunMaking(state, QmlKeysBenchFile::kMeterPicturesQml, QmlKeysBenchFile::kMeters);
}
BENCHMARK(BM_QmlFactoryMetersMade_PicturesAndMasksAlone)->Unit(benchmark::kMillisecond);

void BM_QmlFactoryFaderMetersMade(benchmark::State& state)
{
    QmlKeysBenchFile::RunMaking(state, QmlKeysBenchFile::kFadersQml, QmlKeysBenchFile::kFaders);
}
BENCHMARK(BM_QmlFactoryFaderMetersMade)->Unit(benchmark::kMillisecond);
