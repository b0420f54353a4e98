#pragma once

// The question text is held with CR LF line ends, as in the file; text boxes
// work with plain LF.
//
// Every file ends with the one CR LF the writer adds after the text, and the
// reader gives every line back with its CR LF, that one included. The box
// shows the text without it, so an open followed by a save gives the same
// bytes, and a file of the original program shows what its author typed.

#include <QString>

namespace crossword {

QString questionTextForDisplay(const QString& questionText);
QString questionTextFromDisplay(const QString& shown);

// The text of a text box's document as typed (QTextDocument::toRawText):
// paragraph and line separators become LF, a no-break space stays one
// (where toPlainText would turn it into a plain space).
QString plainTextFromRaw(const QString& raw);

} // namespace crossword
