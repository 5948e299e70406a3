#pragma once
// A trace of the moment a pass's window first shows a whole frame: the main
// QML loaded, its scene rendered with every picture it shows loaded, the
// touch screen's miniature holding its first picture of the dialog, and the
// window composed after both. Started only when VORDA_TRACE_FIRST_FRAME is set,
// so that a start can be measured from outside the process: the line it
// writes carries the process's processor time so far.
#include <QObject>

#include <functional>

class QQuickWidget;
class QWidget;

class cFirstFrameTrace : public QObject
{
public:
    static constexpr const char* kEnvironmentName = "VORDA_TRACE_FIRST_FRAME";
    using tSink = std::function<void(const QByteArray&)>;

    static bool Enabled();
    // The sink used when none is given.
    static void WriteToStandardError(const QByteArray& line);
    // Watches the view (whose source has just loaded) until its first whole
    // frame has been composed, then writes one line to the sink (standard
    // error when none is given) and deletes itself.
    explicit cFirstFrameTrace(QQuickWidget* view, tSink sink = tSink());

    // The line, from the milliseconds since the program started and the
    // process's processor time in milliseconds.
    static QByteArray Line(qint64 sinceStartMs, qint64 cpuMs);
    // The processor time of every thread of this process so far.
    static qint64 ProcessCpuMs();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool PicturesLoaded() const;
    bool MiniaturesTaken() const;
    void Report();

    QQuickWidget* mView;
    // The view's top-level widget, whose repaint puts the frame on the
    // screen; it outlives the view.
    QWidget* mWindow;
    tSink mSink;
    bool mRendered = false;
    bool mReported = false;
};
