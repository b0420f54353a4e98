#pragma once

#include <QString>
#include <QStringList>

namespace fingrel {

// The paragraphs of the help screen, in order, without line ends: the four
// about the trainer and the closing credit.
const QStringList& helpParagraphs();

// The caption of the help text: every paragraph followed by CR LF, the last one too.
QString helpText();

} // namespace fingrel
