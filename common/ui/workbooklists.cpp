/*
 * Backs a folder browser built from three widgets: a drive box, a folder list and a file list.
 * Entries show a decorated text but carry the bare root or folder name as item data, and the code
 * reads the data when it works out a path. A drive or folder the user activates becomes a path
 * that goes to the caller's `show`, while showWorkbookFolder refills the widgets and returns the
 * cleaned path that the next step can start from. The drive box has to be filled before
 * showWorkbookFolder can move it. The last function turns a reader error into a message in the
 * form's language.
 */
#include "common/ui/workbooklists.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStorageInfo>

namespace dovrin::ui {

void fillDriveList(QComboBox *drives)
{
    // QDir::drives gives the drive letters on Windows but only "/" on Unix, so mounted media have
    // to be added from the volume list.
    QStringList roots;
    for (const QFileInfo &d : QDir::drives())
        roots << QDir::cleanPath(d.absoluteFilePath());
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes()) {
        const QString root = v.rootPath();
        // The prefixes are the usual Linux mount points for media. The length test admits "C:/"
        // and also "/", which the contains check below drops when it is already listed.
        const bool media = root.startsWith(u"/media/"_qs) || root.startsWith(u"/mnt/"_qs)
            || root.startsWith(u"/run/media/"_qs) || root.size() <= 3; // "C:/"
        if (v.isValid() && media && !roots.contains(root))
            roots << root;
    }
    drives->clear();
    // The data keeps forward slashes, because showWorkbookFolder compares it with a cleaned path.
    for (const QString &root : roots)
        drives->addItem(QDir::toNativeSeparators(root), root);
}

QString driveFolder(const QComboBox *drives, int index, const QString &fallback)
{
    // An index outside the box, such as -1, gives an empty string here and so the fallback.
    const QString root = drives->itemData(index).toString();
    // The empty test comes first because QDir takes an empty path as the working directory, which
    // would pass as an existing drive.
    if (root.isEmpty() || !QDir(root).exists() || !QFileInfo(root).isReadable())
        return fallback;
    return root;
}

void followFolderChoices(QObject *context, QComboBox *drives, QListWidget *folders, std::function<QString()> shown,
                         std::function<QString()> fallback, std::function<void(const QString &)> show)
{
    fillDriveList(drives);
    // `activated` fires only on a user's choice, so filling the box or moving it from code does
    // not call `show`. Both connections end when `context` is destroyed.
    QObject::connect(drives, &QComboBox::activated, context,
                     [drives, fallback, show](int index) { show(driveFolder(drives, index, fallback())); });
    QObject::connect(folders, &QListWidget::itemActivated, context, [shown, show](QListWidgetItem *item) {
        // The ".." entry is simply joined on: from "/data/races" it gives "/data/races/..", which
        // showWorkbookFolder cleans to "/data".
        show(QDir(shown()).filePath(item->data(Qt::UserRole).toString()));
    });
}

QString showWorkbookFolder(const QString &folder, const QString &fallback, QComboBox *drives, QListWidget *folders,
                           QListWidget *files, const QStringList &patterns)
{
    QDir dir(folder);
    // The fallback is taken as it is, with no second test that it exists.
    if (!dir.exists())
        dir = QDir(fallback);
    const QString shown = QDir::cleanPath(dir.absolutePath());
    // The drive box follows to the longest root that holds the folder.
    int best = -1;
    for (int i = 0; i < drives->count(); ++i) {
        const QString root = drives->itemData(i).toString();
        // With the roots "/" and "/media/usb", the folder "/media/usb/races" starts with both, and
        // the longer one wins.
        if (shown.startsWith(root) && (best < 0 || root.size() > drives->itemData(best).toString().size()))
            best = i;
    }
    // When no root matches, the box stays on its present entry.
    if (best >= 0)
        drives->setCurrentIndex(best);

    folders->clear();
    if (!dir.isRoot()) {
        // Giving the list as parent appends the item and makes the list its owner.
        auto *up = new QListWidgetItem(u".."_qs, folders);
        up->setData(Qt::UserRole, u".."_qs);
    }
    for (const QString &sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        // The brackets are only for show. The data holds the plain name, so it can be joined to a
        // path.
        auto *item = new QListWidgetItem(QStringLiteral("[%1]").arg(sub), folders);
        item->setData(Qt::UserRole, sub);
    }

    // The blocker lasts until the function returns, so it also covers clearing the row below.
    const QSignalBlocker quiet(files); // a new list picks nothing
    files->clear();
    files->addItems(dir.entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase));
    files->setCurrentRow(-1);
    return shown;
}

// Each case gives the Afrikaans text first and the English second. `None` gives an empty string.
QString workbookProblem(sheets::Reader::Error error, Language l)
{
    using E = sheets::Reader::Error;
    switch (error) {
    case E::None: return {};
    case E::CannotOpen: return tr(l, u"Die lêer kan nie oopgemaak word nie.", u"The file cannot be opened.");
    case E::NotAWorkbook:
        return tr(l, u"Die lêer is nie 'n sigblad (.xlsx of .xls) nie.",
                  u"The file is not a workbook (.xlsx or .xls).");
    case E::Damaged:
        return tr(l, u"Die sigblad is beskadig en kan nie gelees word nie.",
                  u"The workbook is damaged and cannot be read.");
    case E::TooLarge:
        // The numbers go in after the language is picked, so both texts need the same
        // placeholders. The first arg fills %1, the second %2.
        return tr(l, u"Die sigblad is te groot: dit hou meer as %1 rye of %2 selle.",
                  u"The workbook is too large: it holds more than %1 rows or %2 cells.")
            .arg(sheets::Reader::MaxRows)
            .arg(sheets::Reader::MaxCells);
    case E::TooManyStrings:
        return tr(l, u"Die sigblad is te groot: dit hou meer as %1 verskillende tekste.",
                  u"The workbook is too large: it holds more than %1 distinct texts.")
            .arg(sheets::Reader::MaxSharedStrings);
    case E::NoSuchSheet:
        return tr(l, u"Die sigblad het nie die werkblaaie wat verwag word nie.",
                  u"The workbook lacks the expected worksheets.");
    case E::OlderFormat:
        return tr(
            l,
            u"Die sigblad is van 'n weergawe ouer as Excel 97 en word nie gelees nie: stoor dit as .xlsx en probeer weer.",
            u"The workbook is of a version older than Excel 97 and is not read: save it as .xlsx and try again.");
    case E::FileTooLarge:
        return tr(l, u"Die sigblad se lêer is te groot om te lees.", u"The workbook's file is too large to be read.");
    case E::TextTooLong:
        return tr(l,
                  u"'n Sel van die sigblad hou te lang teks (meer as %1 karakters), of die blad hou altesaam te veel teks.",
                  u"A cell of the workbook holds too long a text (more than %1 characters), or the sheet holds too much text in all.")
            .arg(sheets::Reader::MaxCellCharacters);
    case E::TagTooLarge:
        return tr(l, u"Die sigblad hou 'n element met eienskappe wat te groot is om te lees.",
                  u"The workbook holds an element whose attributes are too large to be read.");
    case E::TooDeep:
        return tr(l, u"Die sigblad se elemente staan te diep binne mekaar (meer as %1 vlakke).",
                  u"The workbook's elements stand too deep inside one another (more than %1 levels).")
            .arg(sheets::Reader::MaxNesting);
    case E::Encrypted:
        return tr(
            l,
            u"Die sigblad is met 'n wagwoord beskerm en kan nie gelees word nie: stoor dit sonder wagwoord en probeer weer.",
            u"The workbook is protected by a password and cannot be read: save it without a password and try again.");
    }
    // Reached only by a value that is none of the cases above.
    return {};
}

} // namespace dovrin::ui
