// The baseline of the editor's start: a Qt application that shows one empty
// full-screen window and runs until it is told to end.
#include <QApplication>
#include <QWidget>

#include <csignal>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    std::signal(SIGTERM, [](int) { std::_Exit(0); });
    QWidget window;
    window.showFullScreen();
    return application.exec();
}
