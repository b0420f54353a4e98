#pragma once

#include "Navigator.h"
#include "Ports.h"
#include "ResultsLog.h"
#include "ScreenWindow.h"
#include "TrainerState.h"

#include <QHash>

class QLabel;
class QPushButton;
class QTimer;

namespace fingrel {

// The ending of the header's greeting: "ая" after a surname ending in a
// lower-case а or я, "ый" otherwise.
QString greetingEnding(const QString& surname);
// "Уважаем" + ending + two spaces + surname + "!".
QString greeting(const QString& surname);

// Рез: the results screen. One line per level worked (kept for the whole run),
// the verdict of the last drill, the way back to the title screen and the way
// out through the results log and the printout.
class ResultsScreen : public ScreenWindow, public ResultsBoard {
    Q_OBJECT
public:
    ResultsScreen(TrainerState& state, Ports ports, Navigator& navigator, QStringList logPaths = resultsLogPaths(),
                  QWidget* parent = nullptr);

    void activate() override;

    // ResultsBoard
    void setLevelLine(LevelId level, const QString& line) override;
    void setVerdict(const QString& text) override;
    void setGoodPictureVisible(bool visible) override;
    void setPoorPictureVisible(bool visible) override;
    void lockWithMessage(const QString& message) override;

    // Click handlers and the end timer (also called directly by tests).
    void toTitleClicked(); // В_начало
    void exitClicked();    // Выход: log, then the print question
    void yesClicked();     // Да
    void noClicked();      // Нет
    void okClicked();      // ОК: print, end
    void timer1Tick();

    QLabel* levelLabel(LevelId level) const;
    // Where the log goes: the first of these that can be written.
    const QStringList& logPaths() const { return logPaths_; }
    // Where the last record went; empty before Выход or when nothing took it.
    const QString& writtenLog() const { return writtenLog_; }

    // What the student is told when the record did not go to the usual log or
    // the page did not go to a printer (the label Сообщение); empty otherwise.
    static QString logElsewhereNotice(const QString& writtenTo);
    static QString printElsewhereNotice(const PrintOutcome& outcome);

private:
    QLabel* makeLabel(const QString& name, const QString& caption, double points, bool bold = false);
    QPushButton* makeButton(const QString& name, const QString& caption, unsigned backColour, double points,
                            bool bold);
    void showNotice(const QString& text);
    void placeNotice();

    TrainerState& state_;
    Ports ports_;
    Navigator& navigator_;
    QStringList logPaths_;
    QString writtenLog_;
    bool locked_ = false;
    Int16 timerTicks_ = 0;

    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QHash<int, QLabel*> levelLabels_;
    QLabel* verdict_ = nullptr; // Оценка
    QLabel* image1_ = nullptr;
    QLabel* image2_ = nullptr;
    QLabel* question_ = nullptr; // Хотите
    QPushButton* yes_ = nullptr;
    QPushButton* no_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* toTitle_ = nullptr; // В_начало
    QPushButton* exit_ = nullptr;    // Выход
    QLabel* notice_ = nullptr;       // Сообщение: where the record or the page went instead
    QStringList notices_;
    QTimer* timer1_ = nullptr;
};

} // namespace fingrel
