// The baseline of the editor's start to its first full frame: a Qt Quick
// window with nothing in it, shown full screen, that writes the same line the
// editor's first-frame trace writes once its first frame has been swapped to
// the screen, and runs until it is told to end.
#include <QGuiApplication>
#include <QQuickWindow>

#include <csignal>
#include <cstdio>
#include <ctime>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    std::signal(SIGTERM, [](int) { std::_Exit(0); });
    QQuickWindow window;
    window.setColor(Qt::black);
    bool reported = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&reported] {
        if (reported)
            return;
        reported = true;
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        std::fprintf(stderr, "First full frame: 0 ms since start, %lld ms CPU\n",
                     static_cast<long long>(cpu.tv_sec) * 1000 + cpu.tv_nsec / 1000000);
        std::fflush(stderr);
    }, Qt::QueuedConnection);
    window.showFullScreen();
    return application.exec();
}
