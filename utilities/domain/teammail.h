#pragma once

#include "common/db/writes.h"
#include "common/meet/teamrow.h"
#include "common/office/mail.h"
#include "utilities/domain/teamdocs.h"

#include <QVariantHash>

#include <vector>

namespace dovrin::utilities {

/// A team of the meeting; the e-mail frame shows and corrects its manager, telephone and address.
struct TeamContact : meet::TeamRow {
    /// Teams with an address start out marked; an address of blanks alone is none.
    bool markedAtOpening() const { return !Epos.trimmed().isEmpty(); }
};

/// Every team, in name order.
std::vector<TeamContact> readTeamContacts(db::Database &meeting);

struct ContactsSave {
    bool saved = false; ///< false: nothing was written (see conflicts)
    std::vector<db::FieldConflict> conflicts; ///< fields another program changed too, under Report
    std::vector<int> conflictTeams; ///< their teams, by index in `shown`, one per conflict
    std::vector<int> goneTeams; ///< teams no longer in the file; the others are saved
};

/// Writes the manager, telephone and address that differ from what was shown, in one write that
/// rolls back whole; the name and abbreviation are never written. `edited` holds the same teams
/// as `shown`, in the same order.
ContactsSave saveTeamContacts(db::Database &meeting, const std::vector<TeamContact> &shown,
                              const std::vector<TeamContact> &edited,
                              db::OnConflict onConflict = db::OnConflict::Report);

/// A marked team of the frame, as its row stands.
struct TeamMailRow {
    QString Naam, Afkort, Epos;
};

/// What became of one team's mail.
struct TeamMailOutcome {
    enum class Kind {
        HandedOver, ///< its list went to the mail program, to all its usable addresses in one mail
        NoAddress, ///< no usable address: skipped
        DocumentFailed, ///< its list could not be written: skipped
        MailFailed, ///< the mail program refused or could not be started
    };
    Kind kind = Kind::HandedOver;
    QString Naam, Afkort;
    QStringList refused; ///< addresses of the team not used (no "@", a line break, ...)
    QStringList addresses; ///< the usable addresses its mail went to, or was meant for
    office::MailResult mailResult; ///< with MailFailed
    docs::ExportResult document; ///< with DocumentFailed
};

struct TeamMailRun {
    std::vector<TeamMailOutcome> teams;
    /// Teams whose mail went to the mail program.
    int handedOver() const;
};

/// The list of one source team as its mail carries it: the notice of that team alone, in a file
/// of its own.
docs::ExportResult printTeamMailList(docs::PrintControl &printer, const TeamDocContext &c, const QString &path,
                                     const QString &teamName, const QString &abbreviation, const TeamSelection &team);

/// The subject of every mail, in the form's language.
QString teamMailSubject(Language l);

/// Mails each marked team its list: the list is written into a folder of its own under `folder`,
/// and one message to all usable addresses of the team is handed to the mail program. A team that
/// fails does not stop the others.
TeamMailRun mailTeamLists(const std::vector<TeamMailRow> &marked, const TeamSelection &team, const TeamDocContext &c,
                          const QString &message, const QString &folder, const office::MailHandOff &mail);

/// The closing message: how many teams' mails were handed over, and each team that got none, or
/// not to every address, with the reason.
QString teamMailSummary(Language l, const TeamMailRun &run);

} // namespace dovrin::utilities
