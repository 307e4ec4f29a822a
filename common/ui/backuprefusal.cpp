#include "common/ui/backuprefusal.h"

#include "common/db/backuptarget.h"
#include "common/ui/messages.h"

namespace dovrin::ui {

bool refuseBackupTarget(QWidget *parent, Language l, const db::BackupTarget &target, const QString &folder,
                        const std::optional<BiText> &overLive)
{
    const BiText ownFile(
        u"Die rugsteun kan nie oor een van die program se eie lêers geskryf word nie. Kies 'n ander naam.\n",
        u"The backup cannot be written over one of the program's own files. Choose another name.\n");
    switch (target.refusal) {
    case db::BackupRefusal::None: return false;
    case db::BackupRefusal::BadName:
        warn(parent, l,
             tr(l, u"Tik 'n naam vir die rugsteun sonder gidse of * en ? daarin.",
                u"Type a name for the backup without folders, * or ? in it."));
        return true;
    case db::BackupRefusal::LiveFile: warn(parent, l, overLive.value_or(ownFile).in(l) + target.path); return true;
    case db::BackupRefusal::SuiteFile: warn(parent, l, ownFile.in(l) + target.path); return true;
    case db::BackupRefusal::FolderMissing:
        warn(parent, l, tr(l, u"Die gids bestaan nie:\n", u"The folder does not exist:\n") + folder);
        return true;
    }
    return false;
}

} // namespace dovrin::ui
