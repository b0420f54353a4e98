#include "forms/EditorWindow.h"

#include "forms/Accessibility.h"
#include "grid/Controls.h"
#include "grid/TwipsPlacement.h"
#include "model/CrosswordFile.h"
#include "model/CrosswordOpen.h"
#include "model/EditorPassword.h"
#include "model/QuestionText.h"
#include "model/WindowTexts.h"

#include <QMenu>
#include <QPushButton>
#include <QTextDocument>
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
    // krossword, as the editor's design names it (the player's is crossvord).
    QMenu* crossword = addMenu(u"krossword"_s, u"Кроссворд"_s);
    addItems<EditorWindow>(crossword,
                           {
                               {u"menuopen", u"Открыть...", &EditorWindow::menuopen_Click},
                               {u"menunew", u"Создать", &EditorWindow::menunew_Click},
                               {u"menuline1"},
                               {u"menusave1", u"Сохранить", &EditorWindow::menusave1_Click},
                               {u"menusave2", u"Сохранить как...", &EditorWindow::menusave2_Click},
                               {u"menupassword", u"Сменить пароль...", &EditorWindow::menupassword_Click},
                           });
    addExportCommand(crossword);
    addSeparator(crossword, u"menuline2"_s);
    addTeacherCommands(crossword);
    addSharedCommands(crossword, u"menuline3"_s);
}

CrosswordDocument EditorWindow::document() const {
    // The questionText in document_ is not kept up to date, since showDocument() copies only the
    // cells; it is filled in here from the box. Code that needs the whole crossword has to call
    // this method and not read document_ directly.
    CrosswordDocument document = document_;
    document.questionText = questionTextFromDisplay(grid().questions());
    return document;
}

void EditorWindow::Label1_Click(int index) {
    // The number pad goes away before the letter pad is placed; Label2_Click() does the reverse,
    // so the two do not stand open together.
    Frame2->hide();
    grid().setSelectedCell(index);
    grid().placeLetterPad(index);
}

void EditorWindow::Label2_Click(int index) {
    grid().letterPad()->hide();
    // The pad's committed signal carries only the number, so the cell has to be selected here for
    // commitNumber() to find it later.
    grid().setSelectedCell(index);
    moveTwips(Frame2, numberPadPosition(index, positionTwips(grid().numberLabel(index))));
    Frame2->raise();
    Frame2->show();
    // The pad starts from the number the cell already has, so clicking the display key at once
    // commits the same number again.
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

// The preview hides widgets and leaves document_ alone, so saving during a preview still writes
// the whole crossword. A number in a cell without a letter is hidden too, but kept.
// Command1_Click() and showDocument() bring the cells back.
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

EditorWindow::PasswordEntry EditorWindow::askPassword(const QString& title) {
    const std::optional<QString> entry =
        ports_.inputBox.askSecret(this, title, u"введите пароль"_s, QPoint(3800, 5000));
    if (!entry)
        return PasswordEntry::Cancelled;
    return editorPasswordAccepted(*entry, ports_.passwords.editorPasswordHash(), ports_.date.today())
               ? PasswordEntry::Right
               : PasswordEntry::Wrong;
}

bool EditorWindow::passwordGiven(const QString& title) {
    return askPassword(title) == PasswordEntry::Right;
}

void EditorWindow::menuopen_Click() {
    grid().hidePads();
    if (!mayDropWork())
        return;
    // A wrong password is told as such; the caption stays as it was.
    switch (askPassword(u"открытие кроссворда"_s)) {
    case PasswordEntry::Right:
        break;
    case PasswordEntry::Wrong:
        ports_.messages.showMessage(this, programCaption(), u"Пароль неверен: кроссворд не открыт."_s);
        return;
    case PasswordEntry::Cancelled:
        return;
    }
    const std::optional<QString> path = ports_.dialogs.chooseFileToOpen(this, crosswordOpenFilter());
    if (!path)
        return;
    const OpenedCrossword read = openCrosswordFile(*path);
    if (!read.ok()) {
        ports_.messages.showMessage(this, programCaption(), u"Кроссворд не открыт. "_s + read.error);
        // An ipuz file that cannot be taken changes nothing at all. A crossword
        // file that cannot be read leaves the grid and the questions as they
        // were, belonging to no file now: "Сохранить" asks for a name rather
        // than putting them over the file that could not be read.
        if (!read.imported) {
            documentPath_.clear();
            setWindowTitle(captionUnsaved());
        }
        return;
    }
    QTextEdit* box = grid().questionBox();
    box->clear();
    grid().setQuestionFontSize(12);
    // An imported crossword is saved as a crossword file under a new name.
    documentPath_ = read.imported ? QString() : *path;
    showDocument(read.document);
    savedDocument_ = document();
    setWindowTitle(captionWithPath(*path));
}

// Neither documentPath_ nor savedDocument_ is touched here. A caller that wants the shown
// crossword to count as unchanged has to set savedDocument_ afterwards, as menuopen_Click() does.
void EditorWindow::showDocument(const CrosswordDocument& document) {
    document_.cells = document.cells;
    for (int i = 0; i < kCellCount; ++i) {
        grid().letterCell(i)->show();
        grid().numberLabel(i)->show();
        grid().showLetter(i, document_.cells[i].letter);
        grid().showNumber(i, document_.cells[i].number);
    }
    grid().setQuestions(questionTextForDisplay(document.questionText));
}

void EditorWindow::menunew_Click() {
    grid().hidePads();
    if (!mayDropWork())
        return;
    // The navigator replaces this window with the new editor, so nothing may follow that uses this
    // window's members.
    navigator().openEditor();
}

bool EditorWindow::mayClose() {
    grid().hidePads();
    return mayDropWork();
}

bool EditorWindow::mayDropWork() {
    if (!hasUnsavedChanges())
        return true;
    switch (ports_.messages.askSaveChanges(this, programCaption(), saveChangesQuestion())) {
    case SaveChangesAnswer::Save:
        // The work may go only if it really reached the file: a dismissed file dialog or a failed
        // write gives false, and the caller stops as it does on a cancel.
        return documentPath_.isEmpty() ? saveAs() : save();
    case SaveChangesAnswer::Discard:
        return true;
    case SaveChangesAnswer::Cancel:
        return false;
    }
    // An answer outside the three cases is treated as a cancel, which keeps the work.
    return false;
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

bool EditorWindow::saveAs() {
    const std::optional<QString> path = ports_.dialogs.chooseFileToSave(this, crosswordFileFilter());
    if (!path)
        return false;
    // A save that fails leaves the crossword with the file it had and the
    // caption as it was: the name chosen holds nothing of it.
    const QString earlier = documentPath_;
    documentPath_ = *path;
    if (!save()) {
        documentPath_ = earlier;
        return false;
    }
    setWindowTitle(captionWithPath(documentPath_));
    return true;
}

// Needs a documentPath_ that is not empty; the callers check this or go through saveAs(). One
// snapshot serves both the file and savedDocument_, so the two agree. After a failed write
// savedDocument_ stays as it was and the work still counts as unsaved.
bool EditorWindow::save() {
    const CrosswordDocument written = document();
    const WriteResult result = writeCrosswordFile(documentPath_, written);
    if (!result.written()) {
        ports_.messages.showMessage(this, programCaption(), describeWriteFailure(result));
        return false;
    }
    savedDocument_ = written;
    return true;
}

void EditorWindow::menupassword_Click() {
    grid().hidePads();
    const QString title = u"смена пароля"_s;
    // The editor opens without a password; changing it needs the one that holds.
    const std::optional<QString> current =
        ports_.inputBox.askSecret(this, title, u"введите пароль"_s, QPoint(3800, 5000));
    if (!current)
        return;
    if (!editorPasswordAccepted(*current, ports_.passwords.editorPasswordHash(), ports_.date.today())) {
        ports_.messages.showMessage(this, programCaption(), u"Пароль неверен; пароль не изменён."_s);
        return;
    }
    const std::optional<QString> first = ports_.inputBox.askSecret(
        this, title, u"новый пароль (не короче четырёх знаков)"_s, QPoint(3800, 5000));
    if (!first)
        return;
    const std::optional<QString> second =
        ports_.inputBox.askSecret(this, title, u"новый пароль ещё раз"_s, QPoint(3800, 5000));
    if (!second)
        return;
    const QString problem = newEditorPasswordProblem(*first, *second);
    if (!problem.isEmpty()) {
        ports_.messages.showMessage(this, programCaption(), problem + u" Пароль не изменён."_s);
        return;
    }
    const QString hash = hashEditorPassword(*first);
    if (hash.isEmpty() || !ports_.passwords.storeEditorPasswordHash(hash)) {
        ports_.messages.showMessage(this, programCaption(),
                                    u"Пароль не удалось сохранить в настройках; пароль не изменён."_s);
        return;
    }
    ports_.messages.showInformation(this, programCaption(), u"Пароль изменён."_s);
}

void EditorWindow::menuhelp1_Click() {
    grid().hidePads();
    // A wrong or dismissed password is not reported here; the general help opens instead.
    if (passwordGiven(u"справка для учителя"_s))
        navigator().showTeacherHelp();
    else
        navigator().showHelp();
}

} // namespace crossword
