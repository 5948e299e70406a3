// Painting the device status panel's notification list with 10,000 lines
// against one with 10, both scrolled to the same offset: only the rows in
// view are painted, so the long list should cost no more than the short one.
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/TouchScreen/Core/DeviceStatusNotification.h"
#include "KRX/TouchScreen/Core/NotificationListboxWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"

#include <benchmark/benchmark.h>

#include <QImage>

namespace {

// Fonts and pictures for the run of one benchmark.
struct sNotificationListBenchGlobals {
    sNotificationListBenchGlobals()
    {
        cTouchScreenFontManager::Init(1.0f);
        InitGraphicsGlobals();
    }
    ~sNotificationListBenchGlobals()
    {
        UnInitGraphicsGlobals();
        cTouchScreenFontManager::Cleanup();
    }
};

// 283 x 200, scrolled 100 pixels down (ten lines are longer than the box).
void NotificationListPaint(benchmark::State& state, int lines)
{
    sNotificationListBenchGlobals globals;
    cNotificationListboxWidget list(nullptr);
    for (int i = 0; i < lines; ++i)
        list.AddItem(new cDeviceStatusNotification(QString("Power %1 went offline").arg(i), DEVICE_STATUS_INFORMATION,
                                                   SCREEN_STATE_NO_CHANGE, true, false, "failed", "recovered", &list,
                                                   nullptr));
    list.setAttribute(Qt::WA_DontShowOnScreen);
    list.resize(283, 200);
    list.show();
    list.SetPixelsOffset(100);
    list.ValidateOffset();
    const int offset = list.GetPixelsOffset();
    QImage target(283, 200, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    for (auto _ : state) {
        list.render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(target.constBits());
    }
    if (offset != 100 || list.GetBox()->GetRowsPaintedLastTime() == 0)
        state.SkipWithError("the list was not scrolled or painted");
    list.RemoveAndDeleteAllItems();
}

void BM_NotificationListPaint_10000Lines(benchmark::State& state)
{
    NotificationListPaint(state, 10000);
}
BENCHMARK(BM_NotificationListPaint_10000Lines);

void BM_NotificationListPaint_10Lines(benchmark::State& state)
{
    NotificationListPaint(state, 10);
}
BENCHMARK(BM_NotificationListPaint_10Lines);

} // namespace
