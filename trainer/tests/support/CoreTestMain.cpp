#include <QCoreApplication>

#include <gtest/gtest.h>

// The main of the tests of the rules: no display and no widgets, only the
// application object Qt Core expects.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
