#include "RealPorts.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    fingrel::QtSound sound;
    fingrel::X11KeyboardLayout layout;
    fingrel::X11Pointer pointer;
    fingrel::QtMessagePump pump;
    fingrel::QtScreen screen;
    fingrel::QtPrinter printer;
    fingrel::SystemClock clock;
    fingrel::StdRandom random;
    fingrel::QtProgram program;
    fingrel::Ports ports{sound, layout, pointer, pump, screen, printer, clock, random, program};
    (void)ports;
    return 0;
}
