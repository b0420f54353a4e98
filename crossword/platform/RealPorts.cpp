#include "RealPorts.h"

#include "Twips.h"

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

#include <memory>

namespace crossword {

using namespace Qt::StringLiterals;

namespace {

QString settingsKey() {
    return u"editor/passwordHash"_s;
}

std::unique_ptr<QSettings> openSettings(const QString& fileName) {
    if (fileName.isEmpty())
        return std::make_unique<QSettings>(u"crossword"_s, u"crossword"_s);
    return std::make_unique<QSettings>(fileName, QSettings::IniFormat);
}

} // namespace

std::optional<QString> QtFileDialogs::chooseFileToOpen(QWidget* parent, const QString& filter) {
    QFileDialog dialog(parent, QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Qt's own dialog, which speaks Russian with Qt's translations; a desktop's
    // native one would follow the system's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
}

std::optional<QString> QtFileDialogs::chooseFileToSave(QWidget* parent, const QString& filter) {
    QFileDialog dialog(parent, QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDefaultSuffix(QString());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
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

QDate SystemDate::today() const {
    return QDate::currentDate();
}

std::optional<QString> SettingsPasswordStore::editorPasswordHash() const {
    const auto settings = openSettings(fileName_);
    const QString hash = settings->value(settingsKey()).toString();
    if (hash.isEmpty())
        return std::nullopt;
    return hash;
}

bool SettingsPasswordStore::storeEditorPasswordHash(const QString& hash) {
    const auto settings = openSettings(fileName_);
    settings->setValue(settingsKey(), hash);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

} // namespace crossword
