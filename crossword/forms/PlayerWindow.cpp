#include "PlayerWindow.h"

#include "PlayerRules.h"
#include "QuestionText.h"
#include "Twips.h"
#include "WindowTexts.h"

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

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, QRect twips) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    setGeometryTwips(button, twips.x(), twips.y(), twips.width(), twips.height());
    return button;
}

} // namespace

PlayerWindow::PlayerWindow(Navigator& navigator, const CrosswordPorts& ports, const QString& crosswordPath,
                           const CrosswordDocument& solution)
    : CrosswordWindow(u"Form1"_s, playerGridDesign(), navigator), dialogs_(ports.dialogs), solution_(solution),
      crosswordPath_(crosswordPath) {
    buildControls();
    buildMenus(ports);

    setWindowTitle(captionWithPath(crosswordPath));
    styleQuestions(Qt::AlignLeft, 12, kBlack);
    combo1_->clear();
    errorCount_ = 0;
    attemptCount_ = 0;
    command1_->setEnabled(false);
    command2_->setEnabled(true);
    grid().captionLastLetterKey();

    questionText_ = solution_.questionText;
    grid().questionBox()->setPlainText(questionTextForDisplay(questionText_));

    // Only the crossword's own cells are shown, with their numbers; the
    // answers never are.
    auto applyShownRule = [this](int i) {
        const CellRecord& cell = solution_.cells[i];
        const bool shown = !cell.letter.isEmpty();
        grid().letterCell(i)->setVisible(shown);
        grid().numberLabel(i)->setText(cell.number);
        grid().numberLabel(i)->setVisible(shown && !cell.number.isEmpty());
    };
    applyShownRule(0);
    grid().buildCrosswordGrid();
    for (int i = 1; i < kCellCount; ++i) {
        grid().setCellBackground(i, kWhite);
        applyShownRule(i);
    }
    // A click on the number in a cell's corner does what a click on the cell does.
    connect(&grid(), &CrosswordGrid::letterCellClicked, this, &PlayerWindow::cell_Click);
    connect(&grid(), &CrosswordGrid::numberLabelClicked, this, &PlayerWindow::cell_Click);
}

void PlayerWindow::buildControls() {
    QWidget* area = clientArea();
    command1_ = makeButton(area, u"Command1"_s, u"назад"_s, {9480, 9600, 1215, 435});
    command2_ = makeButton(area, u"Command2"_s, u"закончить"_s, {13860, 9600, 1215, 435});
    connect(command1_, &QPushButton::clicked, this, &PlayerWindow::Command1_Click);
    connect(command2_, &QPushButton::clicked, this, &PlayerWindow::Command2_Click);

    label3_ = new CellLabel(u"попыток - ошибок"_s, area);
    label3_->setObjectName(u"Label3"_s);
    label3_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setGeometryTwips(label3_, 11580, 9480, 1575, 255);
    connect(label3_, &CellLabel::doubleClicked, this, &PlayerWindow::Label3_DblClick);
    grid().closePadsOnPress(label3_);

    combo1_ = new QComboBox(area);
    combo1_->setObjectName(u"Combo1"_s);
    setGeometryTwips(combo1_, 11580, 9720, 1575, 315);

    grid().letterPad()->raise();
}

void PlayerWindow::buildMenus(const CrosswordPorts& ports) {
    QMenu* crossword = addMenu(u"crossvord"_s, u"Кроссворд"_s);
    connect(addItem(crossword, u"menuopen"_s, u"Открыть..."_s), &QAction::triggered, this,
            &PlayerWindow::menuopen_Click);
    addSeparator(crossword, u"menuline1"_s);
    addPrintCommands(crossword, ports);
    addSeparator(crossword, u"menuprintline"_s);
    addSharedCommands(crossword, u"menuline2"_s);
}

void PlayerWindow::styleQuestions(Qt::Alignment alignment, int points, const QColor& colour) {
    QTextEdit* box = grid().questionBox();
    QFont font = box->font();
    font.setPointSize(points);
    box->setFont(font);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colour);
    box->setPalette(palette);
    QTextOption option = box->document()->defaultTextOption();
    option.setAlignment(alignment);
    box->document()->setDefaultTextOption(option);
}

void PlayerWindow::cell_Click(int index) {
    grid().setSelectedCell(index);
    if (command2_->isEnabled())
        grid().placeLetterPad(index);
    else
        grid().questionBox()->setPlainText(backHintText());
}

void PlayerWindow::Command2_Click() {
    grid().hidePads();
    std::array<QString, kCellCount> typed;
    std::array<bool, kCellCount> shown{};
    for (int i = 0; i < kCellCount; ++i) {
        typed[i] = grid().letterCell(i)->text();
        shown[i] = !grid().letterCell(i)->isHidden();
    }
    const CheckResult check = checkGrid(typed, shown, solution_);
    for (int i = 0; i < kCellCount; ++i)
        if (shown[i])
            grid().setCellBackground(i, check.wrong[i] ? kYellow : kWhite);
    errorCount_ = static_cast<std::int16_t>(errorCount_ + check.errors);

    styleQuestions(Qt::AlignHCenter, 22, kBlue);
    command2_->setEnabled(false);

    ++attemptCount_;
    combo1_->addItem(attemptLine(attemptCount_, errorCount_));
    combo1_->setCurrentIndex(combo1_->count() - 1);

    if (errorCount_ == 0) {
        grid().questionBox()->setPlainText(solvedText());
        command1_->setEnabled(false);
        for (int i = 0; i < kCellCount; ++i) {
            grid().letterCell(i)->setEnabled(false);
            grid().numberLabel(i)->setEnabled(false);
        }
    } else {
        grid().questionBox()->setPlainText(notSolvedText(errorCount_));
        command1_->setEnabled(true);
    }
}

void PlayerWindow::Command1_Click() {
    command2_->setEnabled(true);
    command1_->setEnabled(false);
    styleQuestions(Qt::AlignLeft, 12, kBlack);
    grid().questionBox()->setPlainText(questionTextForDisplay(questionText_));
    errorCount_ = 0;
    // Wrong letters go; their yellow stays until the next check.
    for (int i = 0; i < kCellCount; ++i)
        if (grid().cellBackground(i) == kYellow)
            grid().letterCell(i)->clear();
}

void PlayerWindow::menuopen_Click() {
    grid().hidePads();
    const std::optional<QString> path = dialogs_.chooseFileToOpen(this, crosswordOpenFilter());
    if (!path)
        return;
    navigator().openPlayer(*path, this);
}

void PlayerWindow::Label3_DblClick() {
    navigator().showAbout();
}

} // namespace crossword
