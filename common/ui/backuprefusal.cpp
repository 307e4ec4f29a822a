/*
 * Turns the result of an earlier check of a backup's target into a warning in the user's language.
 * refuseBackupTarget() returns true once it has warned, so the caller must not write the backup,
 * and false without a message when there is no refusal. It checks nothing itself: the reason, the
 * refused parts of the name and the path come from the target, while the folder is passed in for
 * the message alone.
 */
#include "common/ui/backuprefusal.h"

#include "common/db/backuptarget.h"
#include "common/ui/messages.h"

namespace dovrin::ui {

QString backupNameTooLong(Language l)
{
    // The limit is in bytes of the file system's encoding: a letter such as "ë" takes two.
    return tr(l,
              u"Die naam van die rugsteun is te lank vir 'n lêernaam: hoogstens %1 letters, minder met letters "
              u"soos ë. Tik 'n korter naam.",
              u"The backup's name is too long for a file name: %1 letters at most, fewer with letters such as ë. "
              u"Type a shorter name.")
        .arg(db::kMostBackupNameBytes);
}

bool refuseBackupTarget(QWidget *parent, Language l, const db::BackupTarget &target, const QString &folder,
                        const std::optional<BiText> &overLive)
{
    const BiText ownFile(
        u"Die rugsteun kan nie oor een van die program se eie lêers geskryf word nie. Kies 'n ander naam.\n",
        u"The backup cannot be written over one of the program's own files. Choose another name.\n");
    switch (target.refusal) {
    case db::BackupRefusal::None: return false;
    case db::BackupRefusal::BadName: {
        // With no refused part to name, the warning asks for a name instead; this also keeps the
        // list below from being empty when takeLast() runs.
        if (target.refused.isEmpty()) {
            warn(parent, l, tr(l, u"Tik 'n naam vir die rugsteun.", u"Type a name for the backup."));
            return true;
        }
        QStringList named;
        for (const QString &part : target.refused) {
            // Characters below code 32 have no visible shape, so a phrase stands for them. A tab
            // and a line feed give the same phrase, which is then listed once.
            const QString said = part.size() == 1 && part.at(0).unicode() < 32
                ? tr(l, u"'n beheerteken", u"a control character")
                : u'"' + part + u'"';
            if (!named.contains(said))
                named << said;
        }
        // Counted before takeLast() shortens the list, as it chooses between "them" and "it".
        // Refused parts : ? : * become ":", "?" or "*", while a single part stands alone without
        // "or".
        const bool several = named.size() > 1;
        const QString last = named.takeLast();
        const QString list = named.isEmpty() ? last : named.join(u", "_qs) + tr(l, u" of ", u" or ") + last;
        warn(parent, l,
             (several ? tr(l,
                           u"Die naam van die rugsteun mag nie %1 bevat nie: 'n lêernaam kan hulle nie hou nie. "
                           u"Tik die naam daarsonder.",
                           u"The backup's name may not hold %1: a file name cannot hold them. "
                           u"Type the name without them.")
                      : tr(l,
                           u"Die naam van die rugsteun mag nie %1 bevat nie: 'n lêernaam kan dit nie hou nie. "
                           u"Tik die naam daarsonder.",
                           u"The backup's name may not hold %1: a file name cannot hold it. "
                           u"Type the name without it."))
                 .arg(list));
        return true;
    }
    case db::BackupRefusal::NameTooLong: warn(parent, l, backupNameTooLong(l)); return true;
    // The caller's overLive text, when given, replaces the general one. The path is appended
    // directly, so that text has to bring its own closing line break, as ownFile does.
    case db::BackupRefusal::LiveFile: warn(parent, l, overLive.value_or(ownFile).in(l) + target.path); return true;
    case db::BackupRefusal::SuiteFile: warn(parent, l, ownFile.in(l) + target.path); return true;
    case db::BackupRefusal::FolderMissing:
        warn(parent, l, tr(l, u"Die gids bestaan nie:\n", u"The folder does not exist:\n") + folder);
        return true;
    }
    // Each case above returns, so this is reached just by a value outside the listed ones, which
    // counts as no refusal.
    return false;
}

} // namespace dovrin::ui
