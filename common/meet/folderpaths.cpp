#include "folderpaths.h"

#include "core/paths.h"
#include "db/meetingfile.h"
#include "db/recordset.h"

#include <QDir>
#include <QStandardPaths>

namespace dovrin::meet {

QString defaultFolder(const QString &kind)
{
    const QString home = qEnvironmentVariable("DOVRIN_HOME");
    const QString root = !home.trimmed().isEmpty()
                             ? home.trimmed()
                             : joinPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), u"dovrin"_qs);
    return joinPath(root, kind);
}

bool ensureFolder(const QString &folder) { return !folder.isEmpty() && QDir().mkpath(folder); }

namespace {
QString orDefault(const QString &stored, const QString &kind)
{
    return stored.trimmed().isEmpty() ? defaultFolder(kind) : stored.trimmed();
}
} // namespace

QString FolderPaths::dataFolder() const { return orDefault(Data, u"Data"_qs); }
QString FolderPaths::backupFolder() const { return orDefault(Backup, u"Backup"_qs); }
QString FolderPaths::importFolder() const { return orDefault(Import, u"Import"_qs); }
QString FolderPaths::timingFolder() const { return orDefault(TimingFolder, u"Timing"_qs); }
QString FolderPaths::drawCardFolder() const
{
    return DrawCardFolder.trimmed().isEmpty() ? importFolder() : DrawCardFolder.trimmed();
}

QString FolderPaths::documentPath(const QString &baseName, const QString &extension) const
{
    return joinPath(dataFolder(), baseName + u'.' + extension);
}

FolderPaths readFolderPaths(const QString &programFolder, PathDefaults defaults)
{
    auto db = db::openInFolder(programFolder, u"Kvd07.mdb"_qs);
    db::Recordset rs(*db, db::Query(u"Paths"_qs));
    FolderPaths p;
    if (rs.eof()) {
        p.fromDefaults = true;
        if (defaults == PathDefaults::None)
            return p;
        const bool reports = defaults == PathDefaults::Reports;
        const QString folder = withClosingSeparator(programFolder);
        auto f = [&](const char16_t *name) { return reports ? folder : QString::fromUtf16(name); };
        p.Word = f(u"Word");
        p.Excel = f(u"Excel");
        p.Backup = f(u"Backup");
        p.System = f(u"System");
        p.Help = f(u"Outlook");
        p.Data = f(u"Data");
        p.Import = f(u"Import");
        p.Prog = u"Program"_qs;
        p.Team = u"Team"_qs;
        p.Stick = u"Stick"_qs;
        p.Draw = u"Draw"_qs;
        p.Sum = u"Summary"_qs;
        p.Rep = u"Report"_qs;
        p.xTeam = u"Team"_qs;
        p.xNTeam = u"NewTeam"_qs;
        // No Windows program names here: an empty name starts the desktop's opener.
        return p;
    }
    rs.moveFirst();
    QString *fields[] = {&p.WP, &p.Word, &p.SH, &p.Excel, &p.Outlook, &p.Help, &p.Import, &p.Backup, &p.Data,
                         &p.System, &p.Prog, &p.Team, &p.Stick, &p.Draw, &p.Sum, &p.Rep, &p.xTeam, &p.xNTeam};
    const char *names[] = {"WP", "Word", "SH", "Excel", "Outlook", "Help", "Import", "Backup", "Data",
                           "System", "Prog", "Team", "Stick", "Draw", "Sum", "Rep", "xTeam", "xNTeam"};
    for (size_t i = 0; i < std::size(names); ++i)
        if (rs.hasField(QLatin1String(names[i])))
            *fields[i] = rs.text(QLatin1String(names[i]));
    rs.moveNext();
    if (!rs.eof()) {
        p.TimingFolder = rs.text(u"Word"_qs);
        p.DrawCardFolder = rs.text(u"Excel"_qs);
    }
    return p;
}

} // namespace dovrin::meet
