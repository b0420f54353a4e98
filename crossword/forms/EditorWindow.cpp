#include "EditorWindow.h"

#include "CrosswordFile.h"
#include "CrosswordOpen.h"
#include "EditorPassword.h"
#include "QuestionText.h"
#include "Twips.h"
#include "WindowTexts.h"

#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

namespace crossword {

using namespace Qt::StringLiterals;

EditorWindow::EditorWindow(Navigator& navigator, const CrosswordPorts& ports)
    : CrosswordWindow(u"Form4"_s, editorGridDesign(), navigator), ports_(ports) {
    QWidget* area = clientArea();
    command1_ = new QPushButton(u"назад"_s, area);
    command1_->setObjectName(u"Command1"_s);
    setGeometryTwips(command1_, 9480, 9600, 1215, 435);
    command2_ = new QPushButton(u"показать"_s, area);
    command2_->setObjectName(u"Command2"_s);
    setGeometryTwips(command2_, 13860, 9600, 1215, 435);
    connect(command1_, &QPushButton::clicked, this, &EditorWindow::Command1_Click);
    connect(command2_, &QPushButton::clicked, this, &EditorWindow::Command2_Click);

    numberPad_ = new NumberPad(area);
    grid().addPad(numberPad_);
    connect(numberPad_, &NumberPad::committed, this, &EditorWindow::commitNumber);
    buildMenus();

    setWindowTitle(programCaption());
    documentPath_.clear();
    grid().captionLastLetterKey();
    grid().buildCrosswordGrid();
    connect(&grid(), &CrosswordGrid::letterCellClicked, this, &EditorWindow::letterCell_Click);
    connect(&grid(), &CrosswordGrid::numberLabelClicked, this, &EditorWindow::numberLabel_Click);
}

void EditorWindow::buildMenus() {
    QMenu* crossword = addMenu(u"krossword"_s, u"Кроссворд"_s);
    connect(addItem(crossword, u"menuopen"_s, u"Открыть..."_s), &QAction::triggered, this,
            &EditorWindow::menuopen_Click);
    connect(addItem(crossword, u"menunew"_s, u"Создать"_s), &QAction::triggered, this,
            &EditorWindow::menunew_Click);
    addSeparator(crossword, u"menuline1"_s);
    connect(addItem(crossword, u"menusave1"_s, u"Сохранить"_s), &QAction::triggered, this,
            &EditorWindow::menusave1_Click);
    connect(addItem(crossword, u"menusave2"_s, u"Сохранить как..."_s), &QAction::triggered, this,
            &EditorWindow::menusave2_Click);
    addExportCommand(crossword);
    addSeparator(crossword, u"menuline2"_s);
    addTeacherCommands(crossword);
    addSharedCommands(crossword, u"menuline3"_s);
}

CrosswordDocument EditorWindow::documentOnScreen() const {
    CrosswordDocument document;
    for (int i = 0; i < kCellCount; ++i) {
        document.cells[i].letter = grid().letterCell(i)->text();
        document.cells[i].number = grid().numberLabel(i)->text();
    }
    document.questionText = questionTextFromDisplay(grid().questionBox()->toPlainText());
    return document;
}

void EditorWindow::letterCell_Click(int index) {
    numberPad_->hide();
    grid().setSelectedCell(index);
    grid().placeLetterPad(index);
}

void EditorWindow::numberLabel_Click(int index) {
    grid().letterPad()->hide();
    grid().setSelectedCell(index);
    QPoint at = positionTwips(grid().numberLabel(index));
    if (cellRow(index) == kGridSide - 1)
        at.ry() -= 500;
    moveTwips(numberPad_, at.x(), at.y());
    numberPad_->raise();
    numberPad_->show();
    numberPad_->setDisplay(grid().numberLabel(index)->text());
}

void EditorWindow::commitNumber(const QString& number) {
    grid().numberLabel(grid().selectedCell())->setText(number);
}

void EditorWindow::Command2_Click() {
    grid().hidePads();
    for (int i = 0; i < kCellCount; ++i) {
        if (grid().letterCell(i)->text().isEmpty()) {
            grid().letterCell(i)->hide();
            grid().numberLabel(i)->hide();
        }
    }
}

void EditorWindow::Command1_Click() {
    grid().hidePads();
    for (int i = 0; i < kCellCount; ++i) {
        grid().letterCell(i)->show();
        grid().numberLabel(i)->show();
    }
}

void EditorWindow::menuopen_Click() {
    grid().hidePads();
    const std::optional<QString> entry =
        ports_.inputBox.askSecret(this, u"открытие кроссворда"_s, u"введите пароль"_s, QPoint(3800, 5000));
    if (!entry ||
        !editorPasswordAccepted(*entry, ports_.passwords.editorPasswordHash(), ports_.date.today())) {
        setWindowTitle(captionWithPath(documentPath_));
        return;
    }
    const std::optional<QString> path = ports_.dialogs.chooseFileToOpen(this, crosswordOpenFilter());
    if (!path)
        return;
    const OpenedCrossword read = openCrosswordFile(*path);
    if (read.imported && !read.ok()) {
        // An ipuz file that cannot be taken changes nothing at all.
        ports_.messages.showMessage(this, programCaption(), u"Кроссворд не открыт. "_s + read.error);
        return;
    }
    QTextEdit* box = grid().questionBox();
    box->clear();
    QFont font = box->font();
    font.setPointSize(12);
    box->setFont(font);
    // An imported crossword is saved as a crossword file under a new name.
    documentPath_ = read.imported ? QString() : *path;

    if (read.ok()) {
        showDocument(read.document);
    } else {
        // The grid keeps what it had; the teacher is told why nothing changed.
        ports_.messages.showMessage(this, programCaption(), u"Кроссворд не открыт. "_s + read.error);
    }
    setWindowTitle(captionWithPath(*path));
}

void EditorWindow::showDocument(const CrosswordDocument& document) {
    for (int i = 0; i < kCellCount; ++i) {
        grid().letterCell(i)->show();
        grid().numberLabel(i)->show();
        grid().letterCell(i)->setText(document.cells[i].letter);
        grid().numberLabel(i)->setText(document.cells[i].number);
    }
    grid().questionBox()->setPlainText(questionTextForDisplay(document.questionText));
}

void EditorWindow::menunew_Click() {
    grid().hidePads();
    navigator().openEditor();
}

void EditorWindow::menusave1_Click() {
    grid().hidePads();
    if (documentPath_.isEmpty()) {
        saveAs();
        return;
    }
    save();
}

void EditorWindow::menusave2_Click() {
    grid().hidePads();
    saveAs();
}

void EditorWindow::saveAs() {
    const std::optional<QString> path = ports_.dialogs.chooseFileToSave(this, crosswordFileFilter());
    if (!path)
        return;
    documentPath_ = *path;
    save();
    setWindowTitle(captionWithPath(documentPath_));
}

void EditorWindow::save() {
    const WriteResult result = writeCrosswordFile(documentPath_, documentOnScreen());
    if (!result.written())
        ports_.messages.showMessage(this, programCaption(), describeWriteFailure(result));
}

} // namespace crossword
