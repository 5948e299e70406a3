// Making a row of the surface picture's painted keys: 300 FactoryButton2
// keys, each given its driver and a label, made and taken down, with their
// labels on their faces or in a layer above them; against the same pictures
// and labels made as bare items in the same run (an Image and a Text on an
// Item per key). No window: only the making is timed.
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

void RunMaking(benchmark::State& state, const char* qml)
{
    InitProjectResources();
    cTouchScreenFontManager::Init(1.0f);
    InitGraphicsGlobals();
    RegisterQtGUIComponentsQmlTypes();
    QQmlEngine* engine = cQMLEngineManager::Instance()->GetEngine();
    QQmlComponent component(engine);
    component.setData(QString::fromLatin1(qml).arg(kKeys).toUtf8(), QUrl("qrc:/qml/KeysBench.qml"));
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
    state.SetItemsProcessed(state.iterations() * kKeys);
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
