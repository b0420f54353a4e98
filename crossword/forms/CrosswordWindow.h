#pragma once

// The frame shared by the player and the editor: a window with a client
// area of 15240 x 10830 twips under its menu bar, sizable, with a minimise
// but no maximise button, opening centred; the grid on the client area.

#include "forms/Navigator.h"
#include "grid/CrosswordGrid.h"
#include "model/CrosswordDocument.h"
#include "platform/Ports.h"
#include "print/CrosswordSheet.h"

#include <QAction>
#include <QMainWindow>
#include <QRect>

#include <initializer_list>

#include <optional>

class QMenu;

namespace crossword {

class CrosswordWindow : public QMainWindow {
    Q_OBJECT
public:
    CrosswordWindow(const QString& objectName, const GridDesign& design, Navigator& navigator);

    CrosswordGrid& grid() { return *grid_; }
    const CrosswordGrid& grid() const { return *grid_; }
    QWidget* clientArea() const { return clientArea_; }

    // Centres the window on the screen and shows it.
    void showCentred();

    // The menu commands both windows share, by control and event.
    void menuend_Click();
    void menufont_Click();
    virtual void menuhelp1_Click();
    void menuhelp2_Click();
    void menuprint_Click(); // «Печать...»: the worksheet through the print preview
    void menupdf_Click();   // «Сохранить как PDF...»

protected:
    // Whether the window may go ("Выход", its close box); the editor asks
    // about unsaved work here.
    virtual bool mayClose() { return true; }
    void closeEvent(QCloseEvent* event) override;

    // Command1 and Command2 under the question box; their captions and
    // handlers are the window's.
    static constexpr QRect kCommand1Twips{9480, 9600, 1215, 435};
    static constexpr QRect kCommand2Twips{13860, 9600, 1215, 435};
    // The client area of the design, and how far down its controls reach
    // (the buttons' bottom and a margin).
    static constexpr int kClientWidthTwips = 15240;
    static constexpr int kClientHeightTwips = 10830;
    static constexpr int kContentBottomTwips = 9600 + 435 + 120;

    // One row of a menu: an item, or a separator when it has no caption.
    template <class Window> struct MenuRow {
        const char16_t* name;
        const char16_t* caption = nullptr;
        void (Window::*handler)() = nullptr;
    };
    template <class Window> void addItems(QMenu* menu, std::initializer_list<MenuRow<Window>> rows) {
        auto* window = static_cast<Window*>(this);
        for (const MenuRow<Window>& row : rows) {
            if (!row.caption)
                addSeparator(menu, QString::fromUtf16(row.name));
            else
                connect(addItem(menu, QString::fromUtf16(row.name), QString::fromUtf16(row.caption)),
                        &QAction::triggered, window, row.handler);
        }
    }

    QMenu* addMenu(const QString& name, const QString& caption);
    QAction* addMenuCommand(const QString& name, const QString& caption);
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption);
    void addSeparator(QMenu* menu, const QString& name);
    // "Выход" at the end of the crossword menu, then "Шрифт" and the help menu
    // (its separator named as the window names it).
    void addSharedCommands(QMenu* crossword, const QString& helpSeparatorName);
    // «Печать...» and «Сохранить как PDF...», then a separator.
    void addPrintCommands(QMenu* crossword, const CrosswordPorts& ports);
    // The crossword a sheet shows and the file it belongs to (for its title).
    virtual CrosswordDocument sheetDocument() const = 0;
    virtual QString sheetFilePath() const = 0;
    void printSheet(SheetKind kind);
    void saveSheetPdf(SheetKind kind);
    // The file to write something made of the crossword into (a PDF, an ipuz
    // file): the Save dialog suggests suggestedName, whose extension a name
    // typed without one gets; a file that is there already under the name
    // with the extension is replaced only when the user agrees. nullopt when
    // cancelled.
    std::optional<QString> chooseFileToMake(const CrosswordPorts& ports, const QString& filter,
                                            const QString& suggestedName);

    Navigator& navigator() { return navigator_; }

private:
    Navigator& navigator_;
    std::optional<CrosswordPorts> printPorts_;
    // "Выход" was allowed: the program's end closes the window unasked.
    bool closeAllowed_ = false;
    QWidget* clientArea_;
    CrosswordGrid* grid_;
};

} // namespace crossword
