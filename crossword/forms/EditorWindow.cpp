#include "EditorWindow.h"

#include "Accessibility.h"
#include "Controls.h"
#include "CrosswordFile.h"
#include "EditorPassword.h"
#include "QuestionText.h"
#include "TwipsPlacement.h"
#include "WindowTexts.h"

#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

namespace crossword {

using namespace Qt::StringLiterals;

EditorWindow::EditorWindow(Navigator& navigator, const CrosswordPorts& ports)
    : CrosswordWindow(u"Form4"_s, editorGridDesign(), navigator), ports_(ports) {
    QWidget* area = clientArea();
    Command1 = makeButton(area, u"Command1"_s, u"назад"_s, kCommand1Twips);
    Command2 = makeButton(area, u"Command2"_s, u"показать"_s, kCommand2Twips);
    connect(Command1, &QPushButton::clicked, this, &EditorWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &EditorWindow::Command2_Click);

    Frame2 = new NumberPad(area);
    grid().addPad(Frame2);
    connect(Frame2, &NumberPad::committed, this, &EditorWindow::commitNumber);
    buildMenus();

    setWindowTitle(programCaption());
    documentPath_.clear();
    grid().captionLastLetterKey();
    grid().buildCrosswordGrid();
    connect(&grid(), &CrosswordGrid::letterCellClicked, this, &EditorWindow::Label1_Click);
    connect(&grid(), &CrosswordGrid::numberLabelClicked, this, &EditorWindow::Label2_Click);
    connect(&grid(), &CrosswordGrid::letterChosen, this, &EditorWindow::acceptLetter);
    connect(&grid().keyboard(), &GridKeyboard::keyPressed, this, &EditorWindow::Label1_KeyPress);
    prepareForKeyboardAndReaders(this);
}

void EditorWindow::buildMenus() {
    QMenu* crossword = addMenu(u"krossword"_s, u"Кроссворд"_s);
    addItems<EditorWindow>(crossword, {
                                          {u"menuopen", u"Открыть...", &EditorWindow::menuopen_Click},
                                          {u"menunew", u"Создать", &EditorWindow::menunew_Click},
                                          {u"menuline1"},
                                          {u"menusave1", u"Сохранить", &EditorWindow::menusave1_Click},
                                          {u"menusave2", u"Сохранить как...", &EditorWindow::menusave2_Click},
                                          {u"menuline2"},
                                      });
    addSharedCommands(crossword, u"menuline3"_s);
}

CrosswordDocument EditorWindow::document() const {
    CrosswordDocument document = document_;
    document.questionText = questionTextFromDisplay(grid().questions());
    return document;
}

void EditorWindow::Label1_Click(int index) {
    Frame2->hide();
    grid().setSelectedCell(index);
    grid().placeLetterPad(index);
}

void EditorWindow::Label2_Click(int index) {
    grid().letterPad()->hide();
    grid().setSelectedCell(index);
    moveTwips(Frame2, numberPadPosition(index, positionTwips(grid().numberLabel(index))));
    Frame2->raise();
    Frame2->show();
    Frame2->setDisplay(document_.cells[index].number);
}

void EditorWindow::commitNumber(const QString& number) {
    const int index = grid().selectedCell();
    document_.cells[index].number = number;
    grid().showNumber(index, number);
}

void EditorWindow::acceptLetter(int index, const QString& letter) {
    document_.cells[index].letter = letter;
    grid().showLetter(index, letter);
}

void EditorWindow::Command2_Click() {
    grid().hidePads();
    for (int i = 0; i < kCellCount; ++i) {
        if (document_.cells[i].letter.isEmpty()) {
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
    const std::optional<QString> path = ports_.dialogs.chooseFileToOpen(this, crosswordFileFilter());
    if (!path)
        return;
    QTextEdit* box = grid().questionBox();
    box->clear();
    grid().setQuestionFontSize(12);
    documentPath_ = *path;

    const ReadResult read = readCrosswordFile(documentPath_);
    if (read.complete()) {
        document_.cells = read.document.cells;
        for (int i = 0; i < kCellCount; ++i) {
            grid().letterCell(i)->show();
            grid().numberLabel(i)->show();
            grid().showLetter(i, document_.cells[i].letter);
            grid().showNumber(i, document_.cells[i].number);
        }
        grid().setQuestions(questionTextForDisplay(read.document.questionText));
    } else {
        // The grid keeps what it had; the teacher is told why nothing changed.
        ports_.messages.showMessage(this, programCaption(),
                                    u"Кроссворд не открыт. "_s + describeReadFailure(read.status));
    }
    setWindowTitle(captionWithPath(documentPath_));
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
    const WriteResult result = writeCrosswordFile(documentPath_, document());
    if (!result.written())
        ports_.messages.showMessage(this, programCaption(), describeWriteFailure(result));
}

} // namespace crossword
