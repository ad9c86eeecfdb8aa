#pragma once
#include <QString>

// The per-user settings store, addressed by application, section and value
// name. Values are written through at once.
//
// The store is used only when it is a regular file, directly or through a
// link (the link stays, the file it leads to is updated), or missing (a new
// one is made). Anything else at its path (a named pipe, a device, a
// folder, a link to one of them or to nothing) is never opened: reads give
// the default, a save reports failure and writes nothing, a delete does
// nothing. A regular file larger than kLargestSettingsStore is treated the
// same way. No save or delete makes the store larger than that: one that
// would is not made, and the store stays as it was.
namespace platform {

// Far above the largest store the program writes (a few short values).
constexpr qint64 kLargestSettingsStore = 64 * 1024;

// The store of an application: its INI file in the settings folder, where
// QSettings(IniFormat, UserScope, app) keeps it.
QString settingsPath(const QString& app);

QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
// False when the store was not written: it could not be, or its lock was
// not to be had at once (the rule is stated at the store's write, in
// Settings.cpp).
bool SaveSetting(const QString& app, const QString& section, const QString& key,
                 const QString& value);
void DeleteSetting(const QString& app, const QString& section, const QString& key);

}  // namespace platform
