/*
 * Provides the three lists with which the user walks to a backup file: volumes, folders and the
 * *.mdb files of one folder. The lists do not know each other; each signals a choice, and the
 * owner of the lists passes it on. Paths are kept with native separators and turned back before
 * QDir reads them.
 */
#include "launcher/ui/browser.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QStorageInfo>

namespace dovrin::launcher::ui {

DriveList::DriveList(QWidget *parent) : QComboBox(parent)
{
    QStringList roots;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !volume.rootPath().startsWith(u"/proc"_qs)
            && !volume.rootPath().startsWith(u"/sys"_qs) && !volume.rootPath().startsWith(u"/dev"_qs)
            && !volume.rootPath().startsWith(u"/run"_qs))
            roots << QDir::toNativeSeparators(volume.rootPath());
    // On Unix this adds the root, on Windows the drive letters. Both usually repeat a mounted
    // volume, hence the removal of duplicates.
    for (const QFileInfo &drive : QDir::drives())
        roots << QDir::toNativeSeparators(drive.absoluteFilePath());
    roots.removeDuplicates();
    roots.sort();
    addItems(roots);
    connect(this, &QComboBox::activated, this, [this](int index) { emit driveChosen(itemText(index)); });
}

void DriveList::showDriveOf(const QString &path)
{
    const QString root = QDir::toNativeSeparators(QStorageInfo(path).rootPath());
    // A volume mounted after the list was filled, or one the constructor left out, is appended so
    // that it can be shown.
    int index = findText(root);
    if (index < 0) {
        addItem(root);
        index = count() - 1;
    }
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
}

FolderList::FolderList(QWidget *parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        // A successful setPath() refills the list and so deletes `item`; the signal therefore
        // carries m_path.
        if (setPath(item->data(Qt::UserRole).toString()))
            emit pathChanged(m_path);
    });
}

// Emits no signal, so code that calls this has to refresh the file list itself.
bool FolderList::setPath(const QString &folder)
{
    const QFileInfo info(QDir::fromNativeSeparators(folder.trimmed()));
    if (folder.trimmed().isEmpty() || !info.isDir())
        return false;
    m_path = QDir::toNativeSeparators(QDir::cleanPath(info.absoluteFilePath()));
    fill();
    return true;
}

void FolderList::fill()
{
    clear();
    QFileIconProvider icons;
    const QIcon folderIcon = icons.icon(QFileIconProvider::Folder);
    // The chain from the root down to the open folder, each one step further in.
    QStringList chain;
    // For /data/meets the chain becomes /, /data, /data/meets. A failing cdUp() also ends the
    // loop.
    for (QDir d(QDir::fromNativeSeparators(m_path));;) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp())
            break;
    }
    int depth = 0;
    for (const QString &folder : chain) {
        const QString name = QDir(folder).isRoot() ? QDir::toNativeSeparators(folder) : QFileInfo(folder).fileName();
        auto *item = new QListWidgetItem(folderIcon, QString(depth * 2, u' ') + name, this);
        item->setData(Qt::UserRole, QDir::toNativeSeparators(folder));
        ++depth;
    }
    // The open folder is the last row at this point, so it must be selected before the subfolders
    // are added.
    setCurrentRow(count() - 1);
    const QFileInfoList subfolders =
        QDir(QDir::fromNativeSeparators(m_path))
            .entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &sub : subfolders) {
        auto *item = new QListWidgetItem(folderIcon, QString(depth * 2, u' ') + sub.fileName(), this);
        item->setData(Qt::UserRole, QDir::toNativeSeparators(sub.absoluteFilePath()));
    }
}

FileList::FileList(QWidget *parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { emit fileClicked(item->text()); });
}

void FileList::setFolder(const QString &folder)
{
    m_folder = folder;
    clear();
    QDir dir(QDir::fromNativeSeparators(folder));
    dir.setNameFilters({u"*.mdb"_qs});
    addItems(dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

} // namespace dovrin::launcher::ui
