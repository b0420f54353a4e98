// «Составить из списка...» in the editor: the window with the list, and the
// crossword it makes put on the grid as a new, unsaved one.

#include "forms/EditorWindow.h"
#include "forms/WordListWindow.h"
#include "model/WindowTexts.h"

namespace crossword {

void EditorWindow::menuwordlist_Click() {
    grid().hidePads();
    auto* window = findChild<WordListWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new WordListWindow(*this, ports_);
        // Over the question box, so the grid stays in sight.
        const QRect editor = frameGeometry();
        window->move(editor.right() - window->width(), editor.top());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

bool EditorWindow::takeGeneratedCrossword(const CrosswordDocument& made, bool askFirst) {
    grid().hidePads();
    if (askFirst && !mayDropWork())
        return false;
    grid().setQuestionFontSize(12);
    documentPath_.clear();
    showDocument(made);
    // A new crossword: nothing of it is saved yet.
    savedDocument_ = CrosswordDocument{};
    setWindowTitle(captionUnsaved());
    return true;
}

} // namespace crossword
