#pragma once

#include "forms/CrosswordProgram.h"
#include "model/CrosswordFile.h"
#include "platform/fakes/FakePorts.h"
#include "tests/support/QtPrinters.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace crossword::testing {

// A program on fake ports with a folder for crossword files.
class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() : program(fakes.ports(), {dir.path(), dir.path()}, [this] { ++quits; }) {}

    QString writeCrossword(const QString& name, const CrosswordDocument& document) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(writeCrosswordFile(path, document).written());
        return path;
    }

    // Lets windows that were replaced go.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir dir;
    FakeCrosswordPorts fakes;
    int quits = 0;
    CrosswordProgram program;
};

// Fills cell i through the pop-up pad: a click on the cell, then on key k.
inline void typeWithPad(CrosswordGrid& grid, int index, int key) {
    QTest::mouseClick(grid.letterCell(index), Qt::LeftButton, {}, QPoint(5, 20));
    QTest::mouseClick(grid.letterKey(key), Qt::LeftButton);
}

// The letter key that carries this letter.
inline int keyOf(QChar letter) {
    return letter.unicode() - u'а' + 1;
}

} // namespace crossword::testing
