#pragma once

#include "common/core/language.h"

#include <QString>

namespace dovrin::launcher {

/// The owner record, the single record of AtlD03 in Kvd13.mdb: the installation's owner and contact data.
struct OwnerData {
    QString name; ///< Eienaar: shown on every main form and handed to the modules
    QString address1; ///< Adr1
    QString address2; ///< Adr2
    QString place; ///< Plek
    QString postalCode; ///< Pcode
    QString telephone; ///< Telw
    QString fax; ///< Fax
    QString contact; ///< Kontak
    QString contactNumber; ///< Sel
    QString email; ///< Epos
};

/// What the launcher takes from the owner record when it starts.
struct OwnerStart {
    Language language = Language::Afrikaans; ///< F1: 0 Afrikaans, any other value English
    QString ownerName;
};

/// These throw db::Error when Kvd13.mdb, AtlD03 or its record cannot be read or written.
OwnerStart readOwnerStart(const QString &programFolder);
OwnerData readOwnerData(const QString &programFolder);
/// Writes every field as given, empty texts included; the record is never added or deleted.
void saveOwnerData(const QString &programFolder, const OwnerData &data);
/// Stores the launcher's own language (F1), which decides the next start's splash and main form.
void storeLauncherLanguage(const QString &programFolder, Language language);

} // namespace dovrin::launcher
