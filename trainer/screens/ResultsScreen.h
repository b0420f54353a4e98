#pragma once

#include "core/FreshKeys.h"
#include "core/Leaving.h"
#include "core/Navigator.h"
#include "core/TrainerState.h"
#include "ports/Ports.h"
#include "ui/InputMoments.h"
#include "ui/ScreenWindow.h"

#include <QHash>
#include <QPixmap>

class QLabel;
class QPushButton;
class QTimer;

namespace fingrel {

// Рез: the results screen. One line per level worked (kept for the whole run),
// the verdict of the last drill, the way back to the title screen and the way
// out through the leaving service (the results log) and the printout.
class ResultsScreen : public ScreenWindow, public ResultsBoard {
    Q_OBJECT
public:
    // inputs: the program's latest input times; without them the screen still
    // refuses auto-repeats and releases of keys it did not see pressed.
    ResultsScreen(TrainerState& state, Ports ports, Navigator& navigator, Leaving& leaving,
                  const InputMoments* inputs = nullptr, QWidget* parent = nullptr);

    void activate() override;

    // ResultsBoard
    void setLevelLine(LevelId level, const QString& line) override;
    void setVerdict(const QString& text) override;
    void setGoodPictureVisible(bool visible) override;
    void setPoorPictureVisible(bool visible) override;
    void lockWithMessage(const QString& message) override;

    // Click handlers and the end timer (also called directly by tests).
    void В_начало_Click();
    void Выход_Click(); // the record, then the print question
    void Да_Click();
    void Нет_Click();
    void ОК_Click(); // print, end
    void Timer1_Timer();

    QLabel* levelLabel(LevelId level) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Keys pressed before the screen appeared do not reach its buttons.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Controls; // the tables of the controls
    template <class Rows> void makeLabels(const Rows& rows);
    void showNotice(const QString& text);
    void placeNotice();
    void setCentredText(QLabel* label, const QString& text);
    void fitPictures();
    void writeRecord();
    // The header, the level lines and the verdict, as a screen reader says
    // them with the button that has the focus when the screen appears.
    void tellResults();
    QString resultsSpoken() const;

    TrainerState& state_;
    Ports ports_;
    Navigator& navigator_;
    Leaving& leaving_;
    const InputMoments* inputs_;
    FreshKeys freshKeys_;
    bool locked_ = false;
    Int16 timerTicks_ = 0;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QHash<int, QLabel*> levelLabels_;
    QLabel* Оценка = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Хотите = nullptr;
    QPushButton* Да = nullptr;
    QPushButton* Нет = nullptr;
    QPushButton* ОК = nullptr;
    QPushButton* В_начало = nullptr;
    QPushButton* Выход = nullptr;
    QTimer* Timer1 = nullptr;
    QLabel* notice_ = nullptr; // Сообщение: where the record or the page went instead
    QStringList notices_;
    QPixmap background_;
};

} // namespace fingrel
