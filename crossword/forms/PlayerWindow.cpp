/*
 * Runs one student's attempt at a crossword. The progress lives in state_, a value that
 * typeLetter, checkAnswers and goBack replace as a whole; the show methods then redraw the
 * letters, marks and buttons from it. A handler therefore updates state_ first and redraws
 * afterwards. The question box is shared between the questions, the check's result and a hint, so
 * the questions are kept apart in questionText_.
 */
#include "forms/PlayerWindow.h"

#include "forms/Accessibility.h"
#include "grid/Controls.h"
#include "grid/TwipsPlacement.h"
#include "model/PlayerRules.h"
#include "model/PlayerState.h"
#include "model/QuestionText.h"
#include "model/WindowTexts.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

namespace crossword {

using namespace Qt::StringLiterals;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);

} // namespace

// The solution is copied, but dialogs_ is only a reference into ports, so the dialog port must
// outlive the window. buildControls comes first because the later steps use Combo1 and the two
// buttons.
PlayerWindow::PlayerWindow(Navigator& navigator, const CrosswordPorts& ports, const QString& crosswordPath,
                           const CrosswordDocument& solution)
    : CrosswordWindow(u"Form1"_s, playerGridDesign(), navigator), dialogs_(ports.dialogs),
      solution_(solution), crosswordPath_(crosswordPath) {
    buildControls();
    buildMenus(ports);

    setWindowTitle(captionWithPath(crosswordPath));
    styleQuestions(Qt::AlignLeft, 12, kBlack);
    Combo1->clear();
    state_ = PlayerState{};
    showPhase();
    grid().captionLastLetterKey();

    // Kept because results and hints overwrite the question box; Command1_Click restores the
    // questions from here.
    questionText_ = solution_.questionText;
    grid().setQuestions(questionTextForDisplay(questionText_));

    // Only the crossword's own cells are shown, with their numbers; the
    // answers never are.
    auto applyShownRule = [this](int i) {
        const CellRecord& cell = solution_.cells[i];
        const bool shown = cellInCrossword(solution_, i);
        grid().letterCell(i)->setVisible(shown);
        grid().showNumber(i, cell.number);
        grid().numberLabel(i)->setVisible(shown && !cell.number.isEmpty());
    };
    applyShownRule(0);
    grid().buildCrosswordGrid();
    for (int i = 1; i < kCellCount; ++i) {
        grid().setCellBackground(i, kWhite);
        applyShownRule(i);
    }
    // A click on the number in a cell's corner does what a click on the cell does.
    connect(&grid(), &CrosswordGrid::letterCellClicked, this, &PlayerWindow::Label1_Click);
    connect(&grid(), &CrosswordGrid::numberLabelClicked, this, &PlayerWindow::Label2_Click);
    connect(&grid(), &CrosswordGrid::letterChosen, this, &PlayerWindow::acceptLetter);
    connect(&grid().keyboard(), &GridKeyboard::keyPressed, this, &PlayerWindow::Label1_KeyPress);
    prepareForKeyboardAndReaders(this);
}

void PlayerWindow::buildControls() {
    QWidget* area = clientArea();
    Command1 = makeButton(area, u"Command1"_s, u"назад"_s, kCommand1Twips);
    Command2 = makeButton(area, u"Command2"_s, u"закончить"_s, kCommand2Twips);
    connect(Command1, &QPushButton::clicked, this, &PlayerWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &PlayerWindow::Command2_Click);

    Label3 = makeLabel(area, u"Label3"_s, u"попыток - ошибок"_s, {11580, 9480, 1575, 255},
                       Qt::AlignHCenter | Qt::AlignTop);
    connect(Label3, &CellLabel::doubleClicked, this, &PlayerWindow::Label3_DblClick);
    grid().closePadsOnPress(Label3);

    Combo1 = new QComboBox(area);
    Combo1->setObjectName(u"Combo1"_s);
    setGeometryTwips(Combo1, {11580, 9720, 1575, 315});

    // Siblings created later stack on top in Qt, so the pad is raised after the controls above
    // exist; otherwise they could cover it.
    grid().letterPad()->raise();
}

void PlayerWindow::buildMenus(const CrosswordPorts& ports) {
    // The player's design names its «Кроссворд» menu crossvord, the editor's
    // krossword: two windows drawn apart, each name kept as its design has it.
    QMenu* crossword = addMenu(u"crossvord"_s, u"Кроссворд"_s);
    addItems<PlayerWindow>(crossword,
                           {{u"menuopen", u"Открыть...", &PlayerWindow::menuopen_Click}, {u"menuline1"}});
    addPrintCommands(crossword, ports);
    addSeparator(crossword, u"menuprintline"_s);
    addSharedCommands(crossword, u"menuline2"_s);
}

// Alignment goes into the document's default text option, so it holds for whatever text is put in
// the box afterwards. The existing option is read and changed so that its other settings survive.
void PlayerWindow::styleQuestions(Qt::Alignment alignment, int points, const QColor& colour) {
    grid().setQuestionFontSize(points);
    QTextEdit* box = grid().questionBox();
    setColour(box, QPalette::Text, colour);
    QTextOption option = box->document()->defaultTextOption();
    option.setAlignment(alignment);
    box->document()->setDefaultTextOption(option);
}

void PlayerWindow::Label2_Click(int index) {
    Label1_Click(index);
}

// Outside the solving phase the hint replaces whatever the box shows, including the result of the
// check, and no letter can be chosen.
void PlayerWindow::Label1_Click(int index) {
    grid().setSelectedCell(index);
    if (state_.phase == PlayerPhase::Solving)
        grid().placeLetterPad(index);
    else
        grid().questionBox()->setPlainText(backHintText());
}

// The cell shows what typeLetter stored, not the letter passed in, so the grid cannot drift from
// state_. The keyboard handler passes an empty letter to erase.
void PlayerWindow::acceptLetter(int index, const QString& letter) {
    state_ = typeLetter(state_, index, letter);
    grid().showLetter(index, state_.typed[index]);
}

void PlayerWindow::showLetters() {
    for (int i = 0; i < kCellCount; ++i)
        grid().showLetter(i, state_.typed[i]);
}

void PlayerWindow::showMarks() {
    for (int i = 0; i < kCellCount; ++i)
        if (cellInCrossword(solution_, i))
            grid().setCellBackground(i, state_.wrong[i] ? kYellow : kWhite);
}

// While solving only "закончить" is enabled, while errors are shown only "назад", and once solved
// neither. The cells disabled here are not enabled again in this window, so a solved crossword
// stays closed to input.
void PlayerWindow::showPhase() {
    Command1->setEnabled(state_.phase == PlayerPhase::ErrorsShown);
    Command2->setEnabled(state_.phase == PlayerPhase::Solving);
    if (state_.phase == PlayerPhase::Solved) {
        for (int i = 0; i < kCellCount; ++i) {
            grid().letterCell(i)->setEnabled(false);
            grid().numberLabel(i)->setEnabled(false);
        }
    }
}

void PlayerWindow::Command2_Click() {
    grid().hidePads();
    // Must precede the rest: the marks, the attempts line, the message and the buttons all read
    // the state returned here.
    state_ = checkAnswers(state_, solution_);
    showMarks();
    styleQuestions(Qt::AlignHCenter, 22, kBlue);
    Combo1->addItem(attemptLine(state_.attemptCount, state_.errorCount));
    // Selects the line just added, so the closed list shows the latest attempt.
    Combo1->setCurrentIndex(Combo1->count() - 1);
    grid().questionBox()->setPlainText(
        state_.phase == PlayerPhase::Solved ? solvedText() : notSolvedText(state_.errorCount));
    showPhase();
}

// goBack changes only the state, so the buttons, the question style, the questions and the letters
// are each redrawn from it here.
void PlayerWindow::Command1_Click() {
    state_ = goBack(state_);
    showPhase();
    styleQuestions(Qt::AlignLeft, 12, kBlack);
    grid().questionBox()->setPlainText(questionTextForDisplay(questionText_));
    // Wrong letters go; their yellow stays until the next check.
    showLetters();
}

void PlayerWindow::menuopen_Click() {
    grid().hidePads();
    const std::optional<QString> path = dialogs_.chooseFileToOpen(this, crosswordOpenFilter());
    if (!path)
        return;
    // On success this window is replaced, so nothing after the call may use its members. On
    // failure the player stays as it was.
    navigator().openPlayer(*path, this);
}

void PlayerWindow::Label3_DblClick() {
    navigator().showAbout();
}

} // namespace crossword
