/*
 * Reads and corrects the teams' contact details and mails marked teams their lists.
 * saveTeamContacts compares the edited cells with the shown ones and writes the differences in one
 * transaction, which commits only without conflicts. mailTeamLists takes the teams one after
 * another: it checks the addresses, writes the list through printTeamMailList and hands one
 * message to the mail program, leaving one outcome per team in the run. teamMailSummary turns that
 * run into the closing message, so it can report only what the loop stored.
 */
#include "utilities/domain/teammail.h"

#include "common/core/paths.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"

#include <QDir>

namespace dovrin::utilities {

namespace {
// The order matches the indexes of contactField. saveTeamContacts pairs field and cell by the same
// number, so both must change together.
constexpr db::StoredName kContactFields[] = {db::col::Bestuurder, db::col::Tel, db::col::Epos};

QString contactField(const TeamContact &t, int i) { return i == 0 ? t.Bestuurder : i == 1 ? t.Tel : t.Epos; }

/// An address as one line of the closing message.
QString oneLine(QString text) { return text.replace(u'\r', u' ').replace(u'\n', u' '); }
} // namespace

std::vector<TeamContact> readTeamContacts(db::Database &meeting)
{
    return meet::asTeams<TeamContact>(meet::readTeamRows(meeting));
}

ContactsSave saveTeamContacts(db::Database &meeting, const std::vector<TeamContact> &shown,
                              const std::vector<TeamContact> &edited, db::OnConflict onConflict)
{
    ContactsSave out;
    // Opened before the loop so that rows already written are undone when a later team conflicts.
    db::Transaction tx(meeting);
    for (size_t i = 0; i < shown.size() && i < edited.size(); ++i) {
        const TeamContact &was = shown[i];
        QVariantHash loaded, ours;
        for (int f = 0; f < 3; ++f) {
            const QString field = kContactFields[f];
            const QVariant stored = was.stored.value(field);
            loaded.insert(field, stored);
            // A cell left as shown keeps the stored value, Null included.
            const QString typed = contactField(edited[i], f);
            ours.insert(field, typed == contactField(was, f) ? stored : QVariant(typed));
        }
        // A team with no changed cell is not written at all, so if it was deleted meanwhile it
        // does not show up in goneTeams either.
        if (loaded == ours)
            continue;
        const db::RowSave saved =
            db::saveChangedFields(meeting, db::table::AtlD20, was.rowId, loaded, ours, onConflict);
        if (saved.status == db::RowSave::Status::Conflicts)
            for (const auto &c : saved.conflicts) {
                // Both lists grow together, one element per conflict: a team with two conflicting
                // fields has its index in conflictTeams twice.
                out.conflicts.push_back(c);
                out.conflictTeams.push_back(int(i));
            }
        else if (saved.status == db::RowSave::Status::RowGone)
            out.goneTeams.push_back(int(i));
    }
    // Tested only after the whole loop, so the user sees the conflicts of all the teams at once
    // and not just the first.
    if (!out.conflicts.empty())
        return out; // rolled back whole: the user chooses first
    tx.commit();
    out.saved = true;
    return out;
}

int TeamMailRun::handedOver() const
{
    int n = 0;
    for (const auto &t : teams)
        n += t.kind == TeamMailOutcome::Kind::HandedOver ? 1 : 0;
    return n;
}

docs::ExportResult printTeamMailList(docs::PrintControl &printer, const TeamDocContext &c, const QString &path,
                                     const QString &teamName, const QString &abbreviation, const TeamSelection &team)
{
    std::vector<TeamRow> rows;
    // The groups are a temporary of this call, so the rows can be moved out instead of copied. An
    // abbreviation without a group leaves `rows` empty, and the notice is still printed.
    for (auto &[group, groupRows] : sourceTeamGroups(team))
        if (group == abbreviation) {
            rows = std::move(groupRows);
            break;
        }
    printer.setExportFile(path);
    printer.setOrientation(docs::Orientation::Landscape);
    printer.startDocument();
    printLogoHeader(printer, c, 4.0);
    printDateLine(printer, c);
    printSourceTeamNotice(printer, c, teamName, abbreviation, rows);
    const auto result = printer.endDocument();
    // mailTeamLists passes the same printer for each team, so the path must not stay set after its
    // document.
    printer.setExportFile({});
    return result;
}

QString teamMailSubject(Language l) { return tr(l, u"Spanlys", u"Team list"); }

TeamMailRun mailTeamLists(const std::vector<TeamMailRow> &marked, const TeamSelection &team, const TeamDocContext &c,
                          const QString &message, const QString &folder, const office::MailHandOff &mail)
{
    TeamMailRun run;
    docs::PrintControl printer;
    const QString fileName = tr(c.language, u"Spanlys.doc", u"TeamList.doc");
    // Numbers the folders, not the marked teams: when the second of three teams has no usable
    // address, the other two get folders 1 and 2.
    int n = 0;
    for (const TeamMailRow &row : marked) {
        TeamMailOutcome out;
        out.Naam = row.Naam;
        out.Afkort = row.Afkort;
        // Sorts each address into one of two lists, so a bad one does not keep the mail from the
        // others.
        for (const QString &a : office::splitAddresses(row.Epos))
            (office::checkAddress(a) == office::AddressProblem::None ? out.addresses : out.refused) << a;
        if (out.addresses.isEmpty()) {
            out.kind = TeamMailOutcome::Kind::NoAddress;
            run.teams.push_back(out);
            continue;
        }
        // Each team's list in a folder of its own: the mail program reads it later, and no list
        // written earlier, nor the saved notices, is overwritten.
        const QString path = joinPath(joinPath(folder, QString::number(++n)), fileName);
        out.document = printTeamMailList(printer, c, path, row.Naam, row.Afkort, team);
        if (!out.document.ok()) {
            out.kind = TeamMailOutcome::Kind::DocumentFailed;
            run.teams.push_back(out);
            continue;
        }
        const office::MailResult r = mail.send({out.addresses, teamMailSubject(c.language), message, {path}});
        // An accepted mail leaves `kind` at its initial HandedOver; only a failure overwrites it,
        // and the outcome is stored either way.
        if (!r.ok()) {
            out.kind = TeamMailOutcome::Kind::MailFailed;
            out.mailResult = r;
        }
        run.teams.push_back(out);
    }
    return run;
}

QString teamMailSummary(Language l, const TeamMailRun &run)
{
    const int n = run.handedOver();
    QString text = n == 1 ? tr(l, u"Die lys van 1 span is aan die e-posprogram oorhandig.",
                               u"The list of 1 team was handed to the mail program.")
                          : tr(l, u"Die lyste van %1 spanne is aan die e-posprogram oorhandig.",
                               u"The lists of %1 teams were handed to the mail program.")
                                .arg(n);
    QStringList missed, notUsed;
    for (const auto &t : run.teams) {
        const QString team = t.Naam + u" ("_qs + t.Afkort + u')';
        // Refused addresses a and b read "a", "b". With none refused this is a bare pair of
        // quotes, so the uses below test the list first.
        const QString refused = u'"' + oneLine(t.refused.join(u"\", \""_qs)) + u'"';
        using Kind = TeamMailOutcome::Kind;
        switch (t.kind) {
        case Kind::HandedOver: break;
        case Kind::NoAddress:
            missed << team + u": "_qs
                    + (t.refused.isEmpty()
                           ? tr(l, u"geen e-posadres nie", u"no e-mail address")
                           : tr(l, u"geen bruikbare e-posadres nie (%1)", u"no usable e-mail address (%1)")
                                 .arg(refused));
            break;
        case Kind::DocumentFailed:
            // Path and reason go in through one arg call, so a %2 inside the path is left as it
            // is. trimmed drops the end blank when the reason is empty.
            missed << team + u": "_qs
                    + tr(l, u"die lys kon nie geskryf word nie (%1) %2", u"the list could not be written (%1) %2")
                          .arg(QDir::toNativeSeparators(t.document.path), t.document.failure.reason(l))
                          .trimmed();
            break;
        case Kind::MailFailed: {
            const QString why = t.mailResult.status == office::MailResult::Status::NotStarted
                ? tr(l, u"die e-posprogram (xdg-email) kon nie begin word nie",
                     u"the mail program (xdg-email) could not be started")
                : tr(l, u"die e-posprogram het die boodskap nie aanvaar nie",
                     u"the mail program did not take the message");
            missed << team + u": "_qs + oneLine(t.addresses.join(u"; "_qs)) + u" - "_qs + why;
            break;
        }
        }
        // Teams without a usable address already have their refused ones named in `missed`. A team
        // whose document or mail failed can stand in both lists.
        if (t.kind != Kind::NoAddress && !t.refused.isEmpty())
            notUsed << team + u": "_qs + tr(l, u"%1 is nie gebruik nie", u"%1 not used").arg(refused);
    }
    // Each section appears only when it has lines; if both are empty the message is the counting
    // sentence alone.
    if (!missed.isEmpty())
        text += u"\r\n\r\n"_qs + tr(l, u"Geen e-pos vir:", u"No mail for:") + u"\r\n"_qs + missed.join(u"\r\n"_qs);
    if (!notUsed.isEmpty())
        text += u"\r\n\r\n"_qs + tr(l, u"Nie aan elke adres nie:", u"Not to every address:") + u"\r\n"_qs
            + notUsed.join(u"\r\n"_qs);
    return text;
}

} // namespace dovrin::utilities
