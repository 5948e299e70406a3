#pragma once
// Mouse events with their screen positions filled in (the short constructor
// takes the real cursor's), and a clock the test steps by hand.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <memory>

inline void Touch(QWidget& widget, QEvent::Type type, QPointF at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const QPointF screen = widget.mapToGlobal(at.toPoint());
    QMouseEvent event(type, at, screen, screen, button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// A millisecond clock the test advances.
struct cSteppedClock
{
    std::shared_ptr<qint64> mNow = std::make_shared<qint64>(1000000);
    void Advance(qint64 milliseconds) { *mNow += milliseconds; }
    std::function<qint64()> Source() const
    {
        auto now = mNow;
        return [now] { return *now; };
    }
};

// Mouse events one widget received, by type and position.
class cMouseRecorder : public QObject
{
public:
    struct sEvent
    {
        QEvent::Type mType;
        QPoint mPosition;
    };
    explicit cMouseRecorder(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseMove)
            mEvents.push_back({t, static_cast<QMouseEvent*>(event)->pos()});
        return false;
    }
    int Count(QEvent::Type type) const
    {
        int n = 0;
        for (const sEvent& e : mEvents)
            n += e.mType == type ? 1 : 0;
        return n;
    }
    std::vector<sEvent> mEvents;
};
