// An empty Qt Widgets window: what any Qt program pays before it does anything.
// With --text the window shows one line of text, which adds what any program
// with words on screen pays too: the font configuration and one font.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto* line = new QLabel(QStringLiteral("Одна строка текста"), &window);
        line->move(20, 20);
    }
    window.show();
    return QApplication::exec();
}
