#pragma once

class QCoreApplication;

namespace crossword {

// Makes the toolkit's own texts (the buttons of message boxes, the file
// dialogs) Russian whatever the system's language is: installs Qt's Russian
// translations (qtbase_ru.qm from Qt's translations folder) into the program.
// False when they are not installed; the texts then stay as Qt has them.
bool installRussianQtTranslations(QCoreApplication& app);

} // namespace crossword
