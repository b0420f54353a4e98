/*
 * Each request opens a modal Qt window on the stack, runs it with exec and turns the outcome into
 * a plain value, where nullopt, false or Cancel stands for a closed window. The file dialogs also
 * share state through the settings: startFolder reads the folder that remember stored after the
 * last accepted choice. The shell methods show no window; they hand a path to the desktop or
 * search its application entries.
 */
#include "platform/RealPorts.h"

#include "model/Twips.h"
#include "model/WindowTexts.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QUrl>

#include <algorithm>

namespace crossword {

using namespace Qt::StringLiterals;

namespace {

// Used for both reading and storing, so startFolder finds what remember wrote.
QString lastFolderKey() {
    return u"dialogs/lastFolder"_s;
}

// Runs the dialog. The path is made absolute, so it stays valid if the working directory changes
// later.
std::optional<QString> chosenFile(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
}

} // namespace

QString QtFileDialogs::startFolder() const {
    // Read from the user's file alone, unlike dialogs/startFolder below, which may also come from
    // the computer's file. Each candidate must still be an existing folder, so a deleted or
    // unmounted one falls through to the next.
    const QString remembered = readSettingsValue(settings_.user, lastFolderKey());
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    // The folder a school names for every account, such as the teacher's
    // shared crosswords.
    const QString shared = settings_.value(u"dialogs/startFolder"_s).trimmed();
    if (!shared.isEmpty() && QFileInfo(shared).isDir())
        return shared;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// Stores the folder, not the file: "/home/a/words/x.txt" leaves "/home/a/words". A failed write
// goes unreported, and the next dialog then starts from what was stored before.
void QtFileDialogs::remember(const QString& path) const {
    storeSettingsValue(settings_.user, lastFolderKey(), QFileInfo(path).absolutePath());
}

std::optional<QString> QtFileDialogs::chooseFileToOpen(QWidget* parent, const QString& filter) {
    QFileDialog dialog(parent, QString(), startFolder(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Qt's own dialog, which speaks Russian with Qt's translations; a desktop's
    // native one would follow the system's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Only an accepted choice is remembered; cancelling leaves the last folder as it was.
    const std::optional<QString> path = chosenFile(dialog);
    if (path)
        remember(*path);
    return path;
}

std::optional<QString> QtFileDialogs::chooseFileToSave(QWidget* parent, const QString& filter,
                                                       const QString& suggestedName) {
    QFileDialog dialog(parent, QString(), startFolder(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Without a suggestion the name is kept as typed: no extension is added.
    // The dialog adds the suggestion's, so that it asks before replacing the
    // file the name ends up with.
    dialog.setDefaultSuffix(QFileInfo(suggestedName).suffix());
    // With "школа.pdf" suggested the default suffix is "pdf", so typing "класс" gives "класс.pdf".
    // An empty suggestion has an empty suffix, which turns the addition off.
    if (!suggestedName.isEmpty())
        dialog.selectFile(suggestedName);
    const std::optional<QString> path = chosenFile(dialog);
    if (path)
        remember(*path);
    return path;
}

// An accepted but empty entry comes back as an empty string, so callers can tell it from a
// cancelled box, which gives nullopt.
std::optional<QString> QtInputBox::askSecret(QWidget* parent, const QString& title, const QString& prompt,
                                             QPoint topLeftTwips) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setTextValue(QString());
    // Wide enough for the window manager to draw the whole title: it uses a
    // bold face of its own, often larger, beside an icon and three buttons.
    QFont titleFont = dialog.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    // Multiplying before dividing matters in integer arithmetic, as 13 / 10 alone would be 1. A
    // title 200 pixels wide in a font 20 high gives 200 * 13 / 10 + 8 * 20 = 420.
    const int titleWidth = metrics.horizontalAdvance(title) * 13 / 10 + 8 * metrics.height();
    // The box keeps its layout's size, so the line it holds is made wide.
    if (auto* entry = dialog.findChild<QLineEdit*>()) {
        // The layout adds its left and right margins around the entry, so they are taken off the
        // width wanted. With margins of 9 each, a box of 420 needs an entry of 402; for a short
        // title the entry's own minimum wins.
        const int margins = dialog.style()->pixelMetric(QStyle::PM_LayoutLeftMargin) +
                            dialog.style()->pixelMetric(QStyle::PM_LayoutRightMargin);
        entry->setMinimumWidth(std::max(entry->minimumSizeHint().width(), titleWidth - margins));
    }
    // The position arrives in twips, while move expects pixels.
    dialog.move(twipsToPixels(topLeftTwips.x()), twipsToPixels(topLeftTwips.y()));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

// The path is made absolute first, because a file URL built from a relative one would not locate
// the file. True means that the request was accepted, not that the document was shown.
bool DesktopShell::openDocument(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool DesktopShell::canOpen(const QString& path) const {
    // The type is judged by the name's extension alone, so the file need not exist yet. An unknown
    // extension yields the default type, for which the answer is no.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return false;
    // Applications may declare the type by any of its names.
    const QStringList names = QStringList{type.name()} + type.aliases();
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString& folder : folders) {
        const QDir dir(folder);
        const QStringList entries = dir.entryList({u"*.desktop"_s}, QDir::Files);
        for (const QString& entry : entries) {
            QFile file(dir.filePath(entry));
            // An unreadable entry is skipped, so it cannot hide a match in a later one.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            while (!file.atEnd()) {
                const QString line = QString::fromUtf8(file.readLine()).trimmed();
                if (!line.startsWith(u"MimeType="_s))
                    continue;
                // "MimeType=" is 9 characters long. "MimeType=application/pdf;image/png;" gives
                // the two types, and skipping empty parts drops the one after the last semicolon.
                // The first match ends the whole search.
                const QStringList declared = line.mid(9).split(u';', Qt::SkipEmptyParts);
                for (const QString& name : names)
                    if (declared.contains(name))
                        return true;
            }
        }
    }
    return false;
}

void QtMessages::showMessage(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::warning(parent, title, text);
}

void QtMessages::showInformation(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::information(parent, title, text);
}

// The button texts are set here, so they are Russian even without Qt's translations. "Нет" is the
// default button, so pressing Enter at once does not confirm.
bool QtMessages::askYesNo(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(u"Да"_s);
    box.button(QMessageBox::No)->setText(u"Нет"_s);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool QtPrinting::previewAndPrint(QWidget* parent, const QString& title,
                                 const std::function<void(QPagedPaintDevice&)>& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(u"Предварительный просмотр: "_s + title);
    // The preview asks for the pages whenever it needs them, for instance after a change of page
    // setup and again for printing, so paint may run several times and must draw the same pages
    // each time. Capturing it by reference holds because exec returns before paint goes out of
    // scope.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter* target) { paint(*target); });
    return preview.exec() == QDialog::Accepted;
}

SaveChangesAnswer QtMessages::askSaveChanges(QWidget* parent, const QString& title, const QString& question) {
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(u"Сохранить"_s, QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(u"Не сохранять"_s, QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(u"Отмена"_s, QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Named explicitly so that Escape and closing the window count as "Отмена".
    box.setEscapeButton(cancel);
    box.exec();
    // The buttons are custom ones, so the answer is found by comparing the clicked button rather
    // than from exec's result. Whatever is neither save nor discard ends as Cancel, which loses no
    // work.
    if (box.clickedButton() == save)
        return SaveChangesAnswer::Save;
    if (box.clickedButton() == discard)
        return SaveChangesAnswer::Discard;
    return SaveChangesAnswer::Cancel;
}

QDate SystemDate::today() const {
    return QDate::currentDate();
}

} // namespace crossword
