#include <QCoreApplication>

#include <gtest/gtest.h>

// The main of the tests of rules: an application object for Qt Core, no
// display and no widgets.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
