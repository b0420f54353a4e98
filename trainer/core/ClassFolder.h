#pragma once

// The class folder: a shared folder (a Samba or NFS mount) the administrator
// names in the system-wide settings, key log/classFolder of
// /etc/xdg/fingrel/fingrel.conf. Each record is then also appended to
// <folder>/<computer>-<account>.txt, so no two computers ever append to one
// file over the network. The copy is made after the local log and never
// instead of it; a missing, read-only, full or hung share costs the student at
// most the deadline on leaving.

#include "log/LogSettings.h"

#include <QByteArray>
#include <QString>

#include <chrono>

namespace fingrel {

inline constexpr std::chrono::milliseconds kClassFolderDeadline{3000};

// The system-wide settings file and the class folder it names, looked up as
// the class report looks them up.
using resultslog::classFolderSetting;
using resultslog::systemSettingsFile;

// "<computer>-<account>.txt", with anything that cannot be part of a file
// name replaced by "_".
QString classFolderFileName(const QString& computer, const QString& account);
// The name for this computer and the account running the trainer.
QString thisClassFolderFileName();
// The same for the key record: "<computer>-<account>-клавиши.jsonl".
QString classFolderKeyFileName(const QString& computer, const QString& account);
QString thisClassFolderKeyFileName();
// This computer's host name and the account running the trainer.
QString thisComputerName();
QString thisAccountName();

enum class ClassFolderResult { NotSet, Written, Failed, TimedOut };

// Appends the record to the file with one write on a worker thread and waits
// for it at most the deadline. The folder is never created (an unmounted share
// must not fill the local disk), nothing but a plain file is written, and a
// record the share took only in part is taken back.
ClassFolderResult appendWithDeadline(const QString& file, const QByteArray& record,
                                     std::chrono::milliseconds deadline);

// The record to this computer's file in the class folder, when one is set.
ClassFolderResult copyToClassFolder(const QByteArray& record,
                                    const QString& settingsFile = systemSettingsFile(),
                                    std::chrono::milliseconds deadline = kClassFolderDeadline);
// The same for a file of the given name in the class folder.
ClassFolderResult copyToClassFolderFile(const QString& fileName, const QByteArray& record,
                                        const QString& settingsFile, std::chrono::milliseconds deadline);

} // namespace fingrel
