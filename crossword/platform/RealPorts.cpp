#include "platform/RealPorts.h"

#include "model/EditorPassword.h"
#include "model/Twips.h"
#include "model/WindowTexts.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace crossword {

using namespace Qt::StringLiterals;

namespace {

QString passwordKey() {
    return u"editor/passwordHash"_s;
}
QString lastFolderKey() {
    return u"dialogs/lastFolder"_s;
}

QString readValue(const QString& fileName, const QString& key) {
    if (fileName.isEmpty())
        return {};
    const QVariant value = QSettings(fileName, QSettings::IniFormat).value(key);
    // An unquoted value with commas comes back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u", "_s);
    return value.toString();
}

bool storeValue(const QString& fileName, const QString& key, const QString& value) {
    if (fileName.isEmpty())
        return false;
    // QSettings makes the folder when it can; it says nothing when it cannot.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QSettings settings(fileName, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

std::optional<QString> chosenFile(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
}

} // namespace

SettingsFiles SettingsFiles::standard() {
    // The computer's file: the first crossword/crossword.conf of the
    // configuration folders (XDG_CONFIG_DIRS, else /etc/xdg).
    QString system = u"/etc/xdg/crossword/crossword.conf"_s;
    const QStringList dirs = qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts);
    for (const QString& dir : dirs) {
        const QString file = QDir(dir).filePath(u"crossword/crossword.conf"_s);
        if (QFileInfo(file).isFile()) {
            system = file;
            break;
        }
    }
    return {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                u"/crossword/crossword.conf"_s,
            system};
}

QString SettingsFiles::value(const QString& key) const {
    const QString own = readValue(user, key);
    return own.isEmpty() ? readValue(system, key) : own;
}

bool SettingsFiles::storeUsers(const QString& key, const QString& value) const {
    return storeValue(user, key, value);
}

bool SettingsFiles::storeSystems(const QString& key, const QString& value) const {
    return storeValue(system, key, value);
}

QString QtFileDialogs::startFolder() const {
    const QString remembered = readValue(settings_.user, lastFolderKey());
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

void QtFileDialogs::remember(const QString& path) const {
    storeValue(settings_.user, lastFolderKey(), QFileInfo(path).absolutePath());
}

std::optional<QString> QtFileDialogs::chooseFileToOpen(QWidget* parent, const QString& filter) {
    QFileDialog dialog(parent, QString(), startFolder(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Qt's own dialog, which speaks Russian with Qt's translations; a desktop's
    // native one would follow the system's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const std::optional<QString> path = chosenFile(dialog);
    if (path)
        remember(*path);
    return path;
}

std::optional<QString> QtFileDialogs::chooseFileToSave(QWidget* parent, const QString& filter) {
    QFileDialog dialog(parent, QString(), startFolder(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The name is kept as typed: no extension is added.
    dialog.setDefaultSuffix(QString());
    const std::optional<QString> path = chosenFile(dialog);
    if (path)
        remember(*path);
    return path;
}

std::optional<QString> QtInputBox::askSecret(QWidget* parent, const QString& title, const QString& prompt,
                                             QPoint topLeftTwips) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setTextValue(QString());
    dialog.move(twipsToPixels(topLeftTwips.x()), twipsToPixels(topLeftTwips.y()));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

bool DesktopShell::openDocument(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool DesktopShell::canOpen(const QString& path) const {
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
            if (!file.open(QIODevice::ReadOnly))
                continue;
            while (!file.atEnd()) {
                const QString line = QString::fromUtf8(file.readLine()).trimmed();
                if (!line.startsWith(u"MimeType="_s))
                    continue;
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
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChangesAnswer::Save;
    if (box.clickedButton() == discard)
        return SaveChangesAnswer::Discard;
    return SaveChangesAnswer::Cancel;
}

QDate SystemDate::today() const {
    return QDate::currentDate();
}

std::optional<QString> SettingsPasswordStore::editorPasswordHash() const {
    auto stored = [](const QString& file) -> std::optional<QString> {
        const QString hash = readValue(file, passwordKey());
        if (hash.isEmpty())
            return std::nullopt;
        return hash;
    };
    return effectiveEditorPasswordHash(stored(files_.user), stored(files_.system));
}

bool SettingsPasswordStore::storeEditorPasswordHash(const QString& hash) {
    return files_.storeUsers(passwordKey(), hash);
}

bool SettingsPasswordStore::storeSystemEditorPasswordHash(const QString& hash) {
    return files_.storeSystems(passwordKey(), hash);
}

QStringList SettingsAboutLines::aboutLines() const {
    static const QString keys[] = {u"about/organisation"_s, u"about/teacher"_s, u"about/site"_s,
                                   u"about/email"_s};
    QStringList lines = defaultAboutLines();
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = files_.value(keys[i]).trimmed();
        if (!line.isEmpty())
            lines[i] = line;
    }
    return lines;
}

} // namespace crossword
